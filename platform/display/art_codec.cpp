/*
 * Turns drawings and packs into bytes and back. Writer and Reader walk the same `members`
 * functions, so both meet the fields in the same order; variable-length values are preceded by a
 * 32-bit count, and other plain values are copied as they lie in memory. Nothing in the bytes
 * names a field, so any change to a structure needs its art to be written anew.
 */
#include "platform/display/art_codec.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace pellorin {
namespace {

/// Each structure is described once, by a `members` function that serves reading and writing.
template <typename T, typename Structure>
concept Is = std::same_as<std::remove_const_t<T>, Structure>;

void members(auto& io, Is<Shape> auto& it) {
    io(it.bounds, it.bits);
}
void members(auto& io, Is<Picture> auto& it) {
    io(it.id, it.webp, it.place, it.shape);
}
void members(auto& io, Is<Words> auto& it) {
    io(it.pictures);
}
void members(auto& io, Is<Area> auto& it) {
    io(it.shape);
}
void members(auto& io, Is<FrameLabel> auto& it) {
    io(it.name, it.frame);
}
// Without this, an empty content would be copied as a plain value; so it adds nothing after the
// variant's index.
void members(auto&, Is<std::monostate> auto&) {}
// The order here is the order of the bytes. A new field of ClipArt has to be listed, or it is lost
// on the way.
void members(auto& io, Is<ClipArt> auto& it) {
    io(it.name, it.origin, it.touch, it.window, it.condition, it.frameCount, it.labels, it.loops,
       it.frames, it.keys, it.keySpace, it.content, it.children);
}

class Writer {
public:
    void operator()(const auto&... values) { (write(values), ...); }

    Bytes bytes;

private:
    template <typename T>
    void write(const T& value) {
        // A structure with a `members` function goes field by field. The rest, such as KeyFrame,
        // is copied whole, and the assertion stops a type that owns memory from being written as
        // pointers.
        if constexpr (requires { members(*this, value); }) {
            members(*this, value);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
            bytes.insert(bytes.end(), first, first + sizeof value);
        }
    }
    // A view needs its own overload, since a plain copy would store its address instead of what it
    // shows. Two bytes of text take six: four for the count, then the text.
    void write(ByteView run) {
        write(static_cast<std::uint32_t>(run.size()));
        bytes.insert(bytes.end(), run.begin(), run.end());
    }
    void write(const std::string& text) { write(asBytes(text)); }
    void write(const std::optional<Rect>& rect) {
        (*this)(rect.has_value(), rect.value_or(Rect{}));
    }
    template <typename T>
    void write(const std::vector<T>& list) {
        write(static_cast<std::uint32_t>(list.size()));
        for (const T& value : list)
            write(value);
    }
    template <typename... Kinds>
    void write(const std::variant<Kinds...>& value) {
        write(static_cast<std::uint32_t>(value.index()));
        std::visit([this](const auto& held) { this->write(held); }, value);
    }
};

class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (read(values), ...); }
    bool atEnd() const { return rest_.empty(); }

private:
    ByteView take(std::size_t count) {
        if (count > rest_.size())
            throw std::runtime_error("baked art is cut short");
        // Moves `rest_` past the run and returns the run itself, cut from the old view. The check
        // above has to come first, since both cuts need `count` bytes to be there.
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }
    std::uint32_t number() {
        std::uint32_t value = 0;
        read(value);
        return value;
    }

    template <typename T>
    void read(T& value) {
        if constexpr (requires { members(*this, value); })
            members(*this, value);
        else
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
    }
    // Not a copy: the view shows the input itself, so the input must outlive what was read.
    // Strings, in contrast, are copied.
    void read(ByteView& run) { run = take(number()); }
    void read(std::string& text) { text = asText(take(number())); }
    void read(std::optional<Rect>& rect) {
        // The writer stores a rectangle even when there is none, so it is read in either case and
        // then dropped; skipping it would put all later reads out of step.
        bool present = false;
        (*this)(present, rect.emplace());
        if (!present)
            rect.reset();
    }
    template <typename T>
    void read(std::vector<T>& list) {
        for (std::uint32_t left = number(); left > 0; --left)
            read(list.emplace_back());
    }
    template <typename... Kinds>
    void read(std::variant<Kinds...>& value) {
        const std::uint32_t wanted = number();
        // Tries the kinds from left to right and reads only the one whose place equals the stored
        // index: for 2, Words is the third kind and is the one emplaced.
        std::uint32_t index = 0;
        ((index++ == wanted ? read(value.template emplace<Kinds>()) : void()), ...);
    }

    ByteView rest_;
};

} // namespace

Bytes writeDrawing(const ClipArt& drawing) {
    Writer write;
    write(drawing);
    return std::move(write.bytes);
}

ClipArt readDrawing(ByteView bytes) {
    ClipArt drawing;
    Reader{bytes}(drawing);
    return drawing;
}

Bytes writePack(const Pack& pack) {
    Writer write;
    for (const auto& [name, contents] : pack)
        write(name, contents);
    return std::move(write.bytes);
}

Pack readPack(ByteView bytes) {
    Pack pack;
    // A pack has no count of its files, so names and contents are read in turn until the bytes run
    // out; no bytes give an empty pack.
    for (Reader read(bytes); !read.atEnd();) {
        std::string name;
        read(name);
        read(pack[name]);
    }
    return pack;
}

} // namespace pellorin
