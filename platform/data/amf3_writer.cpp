/*
 * Encodes a record as AMF3 by visiting each value and appending its bytes to one string. No tables
 * are kept, so every string and object is marked as written in full. Foreign values go out with
 * the head they were read with, then the values inside.
 */
#include "platform/data/amf3.h"
#include "platform/data/amf3_format.h"

#include <bit>
#include <cmath>

namespace pellorin {
namespace amf3 {

std::string encodeU29(std::uint32_t number) {
    // Three bytes hold seven bits each; a fourth holds eight.
    const int lastBits = number < 1U << 21 ? 7 : 8;
    std::string bytes(1, static_cast<char>(number & ((1U << lastBits) - 1)));
    // A four-byte form is filled up to its length: 2^21 gives 80 C0 80 00, and without the leading
    // 80 it would be read as a three-byte number.
    for (number >>= lastBits; number != 0 || (lastBits == 8 && bytes.size() < 4); number >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(number | 0x80));
    return bytes;
}

std::string encodeText(std::string_view text) {
    return encodeU29(text.size() << 1 | 1).append(text);
}

namespace {

/// Writes everything in full: references are the writer's choice, and saves are small.
class Writer {
public:
    void write(const Value& value) {
        // Anything nested too deeply goes out as undefined. That keeps the output within the
        // reader's limit and ends the walk if a record contains itself.
        if (++depth_ > deepestNesting)
            mark(Marker::Undefined);
        else
            std::visit([this](const auto& held) { put(held); }, value.held());
        --depth_;
    }

    std::string bytes;

private:
    void mark(Marker marker) { bytes += static_cast<char>(marker); }

    void put(std::monostate) { mark(Marker::Undefined); }
    void put(bool flag) { mark(flag ? Marker::True : Marker::False); }

    void put(double number) {
        // Minus zero goes out as a double, as the integer form would lose its sign. So does NaN,
        // which equals nothing, not even itself.
        const bool whole = number == std::trunc(number) && !(number == 0 && std::signbit(number));
        if (whole && number >= -integerLimit && number < integerLimit) {
            mark(Marker::Integer);
            // Keeps the low 29 bits: -1 becomes 0x1FFFFFFF.
            bytes += encodeU29(static_cast<int>(number) & (2 * integerLimit - 1));
            return;
        }
        mark(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void put(const std::string& text) {
        mark(Marker::String);
        bytes += encodeText(text);
    }

    void put(const List& list) {
        mark(Marker::Array);
        bytes += encodeU29(list.size() << 1 | 1) + encodeText("");
        for (const Value& value : list)
            write(value);
    }

    void put(const Record& record) {
        // From the low bit: object in full, traits in full, not externalisable, dynamic. The
        // sealed count above them is 0.
        constexpr std::uint32_t dynamicWithoutSealedMembers = 0b1011;
        mark(Marker::Object);
        bytes += encodeU29(dynamicWithoutSealedMembers) + encodeText(record.className());
        putMembers(record);
    }

    void put(const std::shared_ptr<const Foreign>& foreign) {
        bytes += foreign->head;
        if (foreign->named)
            putMembers(*foreign->named);
        for (const Value& value : foreign->values)
            write(value);
    }

    void putMembers(const Record& record) {
        for (const std::string& key : record.keys()) {
            if (key.empty())
                continue; // It would end the list.
            bytes += encodeText(key);
            write(record.get(key));
        }
        bytes += encodeText("");
    }

    int depth_ = 0;
};

} // namespace
} // namespace amf3

Bytes writeRecord(const Record& record) {
    amf3::Writer writer;
    writer.write(record);
    return {writer.bytes.begin(), writer.bytes.end()};
}

} // namespace pellorin
