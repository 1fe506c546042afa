#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pellorin {

class Value;
struct Foreign;
using List = std::vector<Value>;

/// A key-value record, as saves hold them. Copies of a `Record` are the same record: that is how a
/// level and the shell work on one state. Its storage is always made inside the platform library,
/// so a record outlives the module that filled it.
class Record {
public:
    /// A new, empty record.
    Record();

    bool has(std::string_view key) const;
    /// The value of `key`; an undefined value if there is none.
    Value get(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::vector<std::string> keys() const;
    bool isSameAs(const Record& other) const { return data_ == other.data_; }

    /// The type that another encoder gave the record; empty for the game's own.
    const std::string& className() const;
    void setClassName(std::string name);

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

/// Anything that a record can hold. The `to...` conversions are lenient, since saves come from
/// outside: they never fail, and give false, 0 or "" where nothing better can be made of the value.
class Value {
public:
    using Held = std::variant<std::monostate, bool, double, std::string, List, Record,
                              std::shared_ptr<const Foreign>>;

    Value() = default;
    Value(bool flag) : held_(flag) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(double number) : held_(number) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(List list) : held_(std::move(list)) {}
    Value(Record record) : held_(std::move(record)) {}
    explicit Value(Foreign foreign);

    bool toBool() const;
    int toInt() const;
    double toNumber() const;
    std::string toText() const;

    /// Whether it is the Boolean true itself.
    bool isTrue() const;
    /// Null unless the value is of that kind.
    const List* list() const { return std::get_if<List>(&held_); }
    const Record* record() const { return std::get_if<Record>(&held_); }
    const Held& held() const { return held_; }

private:
    Held held_;
};

/// A value of a kind that the game has no use for, such as a date. It is kept to be written back.
struct Foreign {
    std::string head; ///< Its encoding, up to the values inside it.
    std::optional<Record> named;
    List values;
};

} // namespace pellorin
