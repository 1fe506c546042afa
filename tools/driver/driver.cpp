/*
 * Plays one headless game. A place is first resolved to a point, which for a name may mean waiting
 * or scrolling; then the event is announced, sent to the stage, and for pointer events followed by
 * one frame of waiting. All waiting for a condition goes through expect. A restart replaces the
 * game object, so a stage or clip taken from it earlier must not be used afterwards.
 */
#include "tools/driver/driver.h"

#include "tools/driver/lookout.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

constexpr Duration glance = Stage::framePeriod;

} // namespace

Driver::Driver(HeadlessOptions options, CreateRoot createRoot)
    : options_(std::move(options)), createRoot_(std::move(createRoot)) {
    restart();
}

void Driver::restart() {
    // The new game takes over the clock of the old one, so that wall time does not jump back. On
    // the first call, from the constructor, there is no old game.
    if (game_)
        options_.wallClock = game_->application.wallClock();
    // Destroys the old game before the new one is built; plain assignment would have both alive
    // for a moment.
    game_.reset();
    game_ = std::make_unique<HeadlessPlatform>(options_);
    game_->stage.setRoot(createRoot_(game_->platform()));
}

// The gate for player input: it refuses events after the game has quit and tells the idle watch
// that the player is active.
Stage& Driver::input() {
    if (game_->application.hasQuit)
        throw std::runtime_error("the game has quit");
    game_->application.idleWatch.noteInput();
    return game_->stage;
}

void Driver::move(const Place& place) {
    const Point point = pointFor(place);
    pointed.emit("move", point);
    input().pointerMoved(point);
    wait(glance);
}

void Driver::press(const Place& place) {
    const Point point = pointFor(place);
    pointed.emit("down", point);
    input().pointerDown(point);
    wait(glance);
}

void Driver::release() {
    if (game_->application.hasQuit)
        return; // It went with the press.
    pointed.emit("up", game_->stage.pointerPosition());
    input().pointerUp(game_->stage.pointerPosition());
    wait(glance);
}

void Driver::tap(const Place& place) {
    press(place);
    release();
}

void Driver::drag(const Place& from, const Place& to) {
    const Stage& stage = game_->stage;
    const Point start = pointFor(from);
    Point end;
    if (const auto* name = std::get_if<std::string>(&to)) {
        // The goal only has to be shown and overlap the stage. It need not take taps, unlike the
        // thing that is pressed.
        expect([&] {
            const Clip* goal = lookout::shown(stage, *name);
            return goal != nullptr && goal->bounds().overlaps(stageBounds)
                       ? ""
                       : *name + ": " + lookout::whyUnreachable(stage, *name);
        });
        const Clip* pressed = stage.targetAt(start);
        // The offset of the pointer from the centre of the pressed clip. If the press is 5 right
        // of that centre, the drag ends 5 right of the goal's centre, and the two centres meet.
        const Point grip = pressed != nullptr ? start - pressed->bounds().centre() : Point{};
        end = lookout::shown(stage, *name)->bounds().centre() + grip;
    } else {
        end = std::get<Point>(to);
    }

    press(start);
    // Moves in quarters, with a frame after each: from x 0 to x 100 the stage sees 25, 50, 75 and
    // 100.
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F})
        move(start + (end - start) * share);
    release();
}

void Driver::type(std::string_view text) {
    keyed.emit("type", text);
    input().typeText(text);
}

void Driver::enter() {
    keyed.emit("key", "Return");
    input().typeEnter();
}

void Driver::back() {
    keyed.emit("key", "Escape");
    // Called for its quit check and idle note only; the returned stage is not needed.
    input();
    game_->application.backPressed.emit();
    wait(glance);
}

void Driver::background() {
    game_->stage.pointerLost();
    game_->application.deactivated.emit();
    wait(glance);
}

void Driver::settle() {
    expect([this] { return game_->isSettled() ? "" : "the game does not come to rest"; });
}

// The objection is asked before any waiting, so a condition that already holds costs no time. It
// is asked once per frame and again for the message, so it must bear repeated calls.
void Driver::expect(const std::function<std::string()>& objection) {
    for (Duration waited{}; !objection().empty(); waited += glance) {
        if (waited >= patience_)
            throw std::runtime_error(objection());
        wait(glance);
    }
}

std::string Driver::screen() const {
    return std::string(game_->stage.root().currentLabel());
}

std::string Driver::scene() const {
    const auto levels = lookout::named(game_->stage, "gameMc");
    return std::string(levels.empty() ? "" : levels.front()->currentLabel());
}

Point Driver::pointFor(const Place& place) {
    const auto* name = std::get_if<std::string>(&place);
    if (name == nullptr)
        return std::get<Point>(place);
    if (name->starts_with("item:"))
        scrollIntoView(*name);

    const Stage& stage = game_->stage;
    std::optional<Point> point;
    // Several clips can bear the name; the first that can be reached wins. expect returns only
    // once the point is set, so it can be dereferenced below.
    expect([&]() -> std::string {
        for (const Clip* clip : lookout::named(stage, *name))
            if (point = lookout::reach(stage, *clip); point)
                return {};
        return fmt::format("cannot reach {}: {}", *name, lookout::whyUnreachable(stage, *name));
    });
    return *point;
}

void Driver::scrollIntoView(const std::string& item) {
    const Stage& stage = game_->stage;
    constexpr int mostTaps = 40;
    for (int taps = 0; taps < mostTaps; ++taps) {
        // A list still in motion would give a position that is soon out of date, so each round
        // waits for the tweens to end and looks the slot up anew.
        expect([&] {
            return lookout::shown(stage, item) && !stage.isTweening() ? "" : item + " is not held";
        });
        const Clip& slot = *lookout::shown(stage, item);
        const Rect window = slot.parent()->parent()->bounds();
        const Point centre = slot.bounds().centre();
        if (window.contains(centre))
            return;
        // A centre above the window needs scrollUp, otherwise scrollDown. After the last tap the
        // loop just ends, and pointFor then reports an item that cannot be reached.
        tap(centre.y < window.y ? "scrollUp" : "scrollDown");
    }
}

} // namespace pellorin
