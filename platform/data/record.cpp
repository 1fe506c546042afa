/*
 * Stores records and converts values leniently. A record is a shared pointer to a sorted map, so a
 * change made through one copy shows in all of them. Conversion to an integer, and to a Boolean
 * except from text, goes through the numeric one, which never gives NaN or infinity.
 */
#include "platform/data/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace pellorin {

struct Record::Data {
    std::string className;
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
};

Record::Record() : data_(std::make_shared<Data>()) {}

bool Record::has(std::string_view key) const {
    return data_->values.contains(key);
}

// A stored undefined value looks the same as a missing key; `has` tells them apart.
Value Record::get(std::string_view key) const {
    const auto found = data_->values.find(key);
    return found != data_->values.end() ? found->second : Value();
}

void Record::set(std::string_view key, Value value) {
    data_->values.insert_or_assign(std::string(key), std::move(value));
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> keys;
    keys.reserve(data_->values.size());
    for (const auto& [key, value] : data_->values)
        keys.push_back(key);
    return keys;
}

const std::string& Record::className() const {
    return data_->className;
}

void Record::setClassName(std::string name) {
    data_->className = std::move(name);
}

Value::Value(Foreign foreign) : held_(std::make_shared<const Foreign>(std::move(foreign))) {}

bool Value::isTrue() const {
    const auto* flag = std::get_if<bool>(&held_);
    return flag != nullptr && *flag;
}

// Text counts by its length alone, so "0" and "false" are true.
bool Value::toBool() const {
    if (const auto* text = std::get_if<std::string>(&held_))
        return !text->empty();
    return toNumber() != 0;
}

int Value::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined out of range: 3e9 gives 2147483647, and -2.7
    // gives -2.
    return static_cast<int>(std::clamp<double>(toNumber(), Limits::min(), Limits::max()));
}

double Value::toNumber() const {
    // Text is read as far as it forms a number: "12px" gives 12, and "px" leaves the 0.
    double number = isTrue() ? 1 : 0;
    if (const auto* held = std::get_if<double>(&held_))
        number = *held;
    else if (const auto* text = std::get_if<std::string>(&held_))
        std::from_chars(text->data(), text->data() + text->size(), number);
    return std::isfinite(number) ? number : 0;
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&held_))
        return *text;
    if (const auto* number = std::get_if<double>(&held_))
        return fmt::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&held_))
        return fmt::to_string(*flag);
    return {};
}

} // namespace pellorin
