/*
 * Decodes AMF3 bytes into values by recursive descent, over a view of the input that shrinks as
 * bytes are taken. Strings, object layouts and objects each have a table that later references
 * index, so the tables must fill in exactly the order of the input. A running cost and depth are
 * kept along the way, and a reference pays again for all that it names. Every refusal is thrown as
 * `Malformed` and becomes an empty result in the outermost call.
 */
#include "platform/data/amf3.h"
#include "platform/data/amf3_format.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pellorin {
namespace amf3 {
namespace {

struct Malformed {};

/// How much a file may unfold to once its references are followed, in bytes of memory, roughly.
constexpr std::size_t budget = 32 << 20;

class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(asText(bytes)) {}

    Value value() {
        spend(sizeof(Value));
        reach(++depth_);
        Value result = valueOf(static_cast<Marker>(take(1)[0]));
        --depth_;
        return result;
    }

private:
    // The layout that objects of one class share. Its names point into the input, so they hold
    // only as long as those bytes do.
    struct Traits {
        std::string_view className;
        bool dynamic = false;
        std::vector<std::string_view> sealed;
    };

    /// An entry of the object table, with what it costs to refer to it.
    struct Known {
        Value value;
        std::size_t cost = 0;
        int height = 0;
    };

    Value valueOf(Marker marker) {
        switch (marker) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            // Null stays apart from undefined, so that it is written back as null.
            return Value(Foreign{{static_cast<char>(marker)}});
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            // Extends the sign of 29 bits: 0x1FFFFFFF becomes 0x0FFFFFFF, and less 0x10000000 that
            // is -1.
            return (static_cast<int>(u29()) ^ integerLimit) - integerLimit;
        case Marker::Double:
            return number();
        case Marker::String:
            return text();
        default:
            return referable(marker);
        }
    }

    Value referable(Marker marker) {
        // An even header is a reference, with the table index in the bits above. An odd one has
        // its contents following, and the other bits are a length or flags.
        const std::uint32_t header = u29();
        if ((header & 1) == 0) {
            const Known& known = entry(objects_, header >> 1);
            spend(known.cost);
            reach(depth_ + known.height);
            return known.value;
        }

        // Claimed before the contents are read, since the objects inside claim the slots after it.
        const std::size_t index = objects_.size();
        objects_.emplace_back();
        const std::size_t spentBefore = spent_;
        // Measured afresh to get this value's own height: if it is at depth 3 and its contents
        // reach 5, the height is 2, and a reference to it at depth 31 would reach 33 and be
        // refused.
        const int deepestBefore = std::exchange(deepest_, depth_);
        Value result = marker == Marker::Object  ? object(header >> 1)
                       : marker == Marker::Array ? array(header >> 1)
                                                 : Value(foreign(marker, header >> 1));
        const std::size_t cost = spent_ - spentBefore;
        // Records and foreign values share their storage when copied; a list is copied whole.
        if (result.list() != nullptr)
            spendOnCopy(cost);
        objects_[index] = {result, cost, deepest_ - depth_};
        reach(deepestBefore);
        return result;
    }

    Value object(std::uint32_t header) {
        // A copy, since objects among the members may add traits and so move the table.
        const Traits traits =
            (header & 1) == 0 ? entry(traits_, header >> 1) : newTraits(header >> 1);
        Record record;
        spend(traits.className.size() + sizeof(Traits));
        record.setClassName(std::string(traits.className));
        for (const std::string_view key : traits.sealed) {
            spend(key.size());
            record.set(key, value());
        }
        if (traits.dynamic)
            members(record);
        return record;
    }

    // Here bit 0 marks an externalisable class, bit 1 a dynamic one, and the rest count the sealed
    // names: 0b1110 is dynamic with 3 names.
    Traits newTraits(std::uint32_t header) {
        if ((header & 1) != 0)
            throw Malformed(); // Externalisable: only its own class could read it.
        Traits traits{text(), (header & 2) != 0};
        for (std::uint32_t left = header >> 2; left > 0; --left) {
            spend(sizeof(std::string_view));
            traits.sealed.push_back(text());
        }
        return traits_.emplace_back(std::move(traits));
    }

    // The named members come first, up to an empty name, then the `length` unnamed ones. An array
    // with both does not fit a plain list, so it is kept as a foreign value.
    Value array(std::uint32_t length) {
        Record named;
        members(named);
        if (named.keys().empty())
            return values(length);
        return Value(Foreign{head(Marker::Array, length), named, values(length)});
    }

    Foreign foreign(Marker marker, std::size_t length) {
        std::string start = head(marker, length);
        switch (marker) {
        case Marker::Date:
            return {start.append(take(8))};
        case Marker::XmlDocument:
        case Marker::Xml:
        case Marker::ByteArray:
            return {start.append(take(length))};
        case Marker::IntVector:
        case Marker::UintVector:
            return {start.append(take(1 + length * 4))};
        case Marker::DoubleVector:
            return {start.append(take(1 + length * 8))};
        case Marker::ObjectVector:
            start.append(take(1));
            // The type name is spelt out again, since a reference into this input's string table
            // would mean nothing once written back.
            return {start + encodeText(text()), {}, values(length)};
        case Marker::Dictionary:
            // Keys and values alternate, two for each entry.
            return {start.append(take(1)), {}, values(length * 2)};
        default:
            throw Malformed();
        }
    }

    static std::string head(Marker marker, std::size_t length) {
        return static_cast<char>(marker) + encodeU29(length << 1 | 1);
    }

    void members(Record& record) {
        for (std::string_view key = text(); !key.empty(); key = text())
            record.set(key, value());
    }

    /// The count may be a lie, so nothing is set aside for it.
    List values(std::size_t count) {
        List list;
        while (list.size() < count)
            list.push_back(value());
        return list;
    }

    std::string_view text() {
        const std::uint32_t header = u29();
        if ((header & 1) == 0) {
            const std::string_view known = entry(strings_, header >> 1);
            spend(known.size());
            return known;
        }
        // The empty string gets no slot; with one, every later index would be off.
        return header == 1 ? std::string_view() : strings_.emplace_back(take(header >> 1));
    }

    double number() {
        std::uint64_t bits = 0;
        for (const char byte : take(8))
            bits = bits << 8 | static_cast<std::uint8_t>(byte);
        return std::bit_cast<double>(bits);
    }

    // Up to three bytes give seven bits each, their top bit saying that more follow; a fourth
    // gives all eight. 0x81 0x00 is 1 * 128 + 0 = 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<std::uint8_t>(take(1)[0]);
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | static_cast<std::uint8_t>(take(1)[0]);
    }

    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            throw Malformed();
        spend(count);
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    template <typename T>
    static const T& entry(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size())
            throw Malformed();
        return table[index];
    }

    void spend(std::size_t cost) {
        spent_ += cost;
        if (spent_ + copied_ > budget)
            throw Malformed();
    }

    /// The table's copy of a list is no part of the cost of what encloses the list.
    void spendOnCopy(std::size_t cost) {
        copied_ += cost;
        // Adds nothing, but checks the new total against the budget.
        spend(0);
    }

    void reach(int depth) {
        deepest_ = std::max(deepest_, depth);
        if (depth > deepestNesting)
            throw Malformed();
    }

    std::string_view rest_;
    std::vector<std::string_view> strings_;
    std::vector<Traits> traits_;
    std::vector<Known> objects_;
    std::size_t spent_ = 0;
    std::size_t copied_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

} // namespace
} // namespace amf3

std::optional<Record> readRecord(ByteView bytes) try {
    const Value value = amf3::Reader(bytes).value();
    return value.record() != nullptr ? std::optional(*value.record()) : std::nullopt;
} catch (const amf3::Malformed&) {
    return std::nullopt;
}

} // namespace pellorin
