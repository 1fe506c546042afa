#pragma once

#include "platform/backends/headless/headless_platform.h"

namespace pellorin {

/// Plays a headless game as a player would: by looking, and with the pointer and the keys. Whatever
/// names a thing waits a bounded virtual time for it, and throws `std::runtime_error` with the
/// reason if it does not come.
class Driver {
public:
    /// A thing's name, or a point of the stage.
    using Place = std::variant<std::string, Point>;

    Driver(HeadlessOptions options, CreateRoot createRoot);

    /// Longer than any animation, and shorter than the game waits before it pauses.
    static constexpr Duration usualPatience = 20s;
    void setPatience(Duration patience) { patience_ = patience; }

    HeadlessPlatform& game() { return *game_; }
    /// As if killed: nothing is stored first.
    void restart();

    void move(const Place& place);
    void press(const Place& place);
    void release();
    void tap(const Place& place);
    /// Lets go with the centre of what was pressed over the centre of `to`.
    void drag(const Place& from, const Place& to);
    void type(std::string_view text);
    void enter();
    void back();
    void background();

    void wait(Duration time) { game_->wait(time); }
    void settle();
    /// Waits until `objection` has none.
    void expect(const std::function<std::string()>& objection);

    /// Tells each pointer event that is sent: "move", "down" or "up", and where.
    Signal<std::string_view, Point> pointed;
    /// Tells each key event: "type" with the text typed, or "key" with the name of the key.
    Signal<std::string_view, std::string_view> keyed;

    /// The label of the root, and that of the running level; empty if there is none.
    std::string screen() const;
    std::string scene() const;

private:
    Point pointFor(const Place& place);
    void scrollIntoView(const std::string& item);
    Stage& input();

    HeadlessOptions options_;
    CreateRoot createRoot_;
    std::unique_ptr<HeadlessPlatform> game_;
    Duration patience_ = usualPatience;
};

} // namespace pellorin
