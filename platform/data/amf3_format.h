#pragma once

#include <cstdint>
#include <string>

namespace pellorin::amf3 {

enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// Integers have 29 bits, with a sign.
inline constexpr int integerLimit = 1 << 28;
inline constexpr int deepestNesting = 32;

/// The variable-length form of a 29-bit number.
std::string encodeU29(std::uint32_t number);
/// A string written out in full, not as a reference.
std::string encodeText(std::string_view text);

} // namespace pellorin::amf3
