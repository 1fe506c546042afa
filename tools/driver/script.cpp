/*
 * Interprets driver scripts, one command a line. Each line is split into words, which the command
 * takes in order, and is turned into calls on the driver or questions to the lookout. Included
 * scripts run through the same loop, nested. The first failure ends everything: it passes up as an
 * exception, and each script on the way puts its file, line number and line in front.
 */
#include "tools/driver/script.h"

#include "platform/backends/sdl/canvas.h"
#include "platform/core/split.h"
#include "tools/driver/lookout.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

namespace pellorin {

/// The words of one command, taken one after another.
class Script::Words {
public:
    // Everything from a '#' on is a comment, even in typed text. The words are views into the
    // line, which must outlive this object.
    explicit Words(std::string_view line)
        : words_(split(line.substr(0, line.find('#')), " \t\r")) {}

    bool atEnd() const { return next_ == words_.size(); }

    std::string word() {
        if (atEnd())
            throw std::runtime_error("the command needs more");
        return std::string(words_[next_++]);
    }

    // Takes all remaining words, joined by blanks, whatever separated them in the line; the result
    // is empty if none remain.
    std::string rest() {
        return fmt::to_string(
            fmt::join(std::span(words_).subspan(std::exchange(next_, words_.size())), " "));
    }

    /// The next word, which must be `prefix` and a number.
    float number(std::string_view prefix = {}) {
        const std::string text = word();
        const char* end = text.data() + text.size();
        float value = 0;
        // The number must reach to the end of the word: with the prefix "x", "x3" gives 3, while
        // "x3a" and "3" are refused.
        const std::from_chars_result allRead{end, std::errc()};
        if (!text.starts_with(prefix) ||
            std::from_chars(text.data() + prefix.size(), end, value) != allRead)
            throw std::runtime_error("cannot make sense of " + text);
        return value;
    }

    Driver::Place place() {
        // A leading letter means a name; anything else must be two numbers, so "120 45" is a
        // point. Braces fix the order of evaluation, so x is read before y. At the end of the
        // line, word() throws.
        if (atEnd() || std::isalpha(static_cast<unsigned char>(words_[next_][0])) != 0)
            return word();
        return Point{number(), number()};
    }

private:
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
};

void Script::runLine(std::string_view line) {
    Words words(line);
    if (words.atEnd())
        return;
    runCommand(words.word(), words);
    // Checked after the command has run: "release now" does release the pointer and then fails.
    if (!words.atEnd())
        throw std::runtime_error("cannot make sense of " + words.rest());
}

void Script::run(std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Set again for each line, because an included script leaves its own folder here.
        folder_ = file.parent_path();
        try {
            runLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}: {}", file.string(), number, line, error.what()));
        }
    }
}

void Script::runFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines)
        throw std::runtime_error("cannot read " + file.string());
    // Different spellings of one path must compare equal, or a script could include itself
    // unnoticed.
    const std::filesystem::path known = weakly_canonical(file);
    if (!running_.insert(known).second)
        throw std::runtime_error(file.string() + " includes itself");
    const Handle ended([&] { running_.erase(known); });
    run(lines, file);
}

void Script::runCommand(std::string_view command, Words& words) {
    static const std::map<std::string_view, void (Driver::*)()> plain{
        {"release", &Driver::release}, {"enter", &Driver::enter},
        {"back", &Driver::back},       {"background", &Driver::background},
        {"settle", &Driver::settle},   {"restart", &Driver::restart}};

    if (plain.contains(command)) {
        (driver_.*plain.at(command))();
    } else if (command == "tap") {
        const Driver::Place place = words.place();
        // "tap door x3" taps three times, and the driver finds the place anew for each tap.
        // Without a count it is one tap.
        for (int left = words.atEnd() ? 1 : static_cast<int>(words.number("x")); left > 0; --left)
            driver_.tap(place);
    } else if (command == "drag") {
        // Taken in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const Driver::Place from = words.place();
        driver_.drag(from, words.place());
    } else if (command == "press") {
        driver_.press(words.place());
    } else if (command == "move") {
        driver_.move(words.place());
    } else if (command == "type") {
        driver_.type(words.rest());
    } else if (command == "wait") {
        // Whole milliseconds; a fraction is cut off.
        driver_.wait(static_cast<int>(words.number()) * 1ms);
    } else if (command == "expect") {
        expect(words);
    } else if (command == "shot") {
        shoot(words);
    } else if (command == "targets") {
        printTargets();
    } else if (command == "include") {
        runFile(folder_ / words.word());
    } else {
        throw std::runtime_error("there is no such command");
    }
}

void Script::expect(Words& words) {
    using Reading = std::string (*)(const Clip&);
    static const std::map<std::string_view, Reading> readings{
        {"frame", [](const Clip& clip) { return std::to_string(clip.currentFrame()); }},
        {"text", [](const Clip& clip) { return clip.text(); }}};

    const std::string what = words.word();
    // For "screen" and "scene" this is the wanted label, not the name of a clip.
    const std::string name = words.word();
    const auto clip = [this, &name] { return lookout::shown(driver_.game().stage, name); };
    // Reads the value anew each time the driver asks, until it equals the wanted one. "expect
    // frame door 3" passes once the clip is on frame 3; if it stays on 2, the driver gives up with
    // "it is '2'".
    const auto expectValue = [this](const std::string& wanted, const auto& found) {
        driver_.expect([&] { return found() == wanted ? "" : fmt::format("it is '{}'", found()); });
    };

    if (what == "screen")
        expectValue(name, [this] { return driver_.screen(); });
    else if (what == "scene")
        expectValue(name, [this] { return driver_.scene(); });
    else if (what == "visible" || what == "hidden")
        expectValue(what, [&] { return clip() != nullptr ? "visible" : "hidden"; });
    else if (readings.contains(what))
        expectValue(words.rest(),
                    [&] { return clip() != nullptr ? readings.at(what)(*clip()) : "hidden"; });
    else
        throw std::runtime_error("cannot make sense of " + what);
}

void Script::shoot(Words& words) {
    const std::string file = words.word();
    // The size is optional, but a width without a height is an error. The file name is used as
    // written, not joined to the script's folder as for an include.
    const Point size = words.atEnd() ? Point{1200, 720} : Point{words.number(), words.number()};
    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    canvas.paint(driver_.game().stage.drawList());
    canvas.savePng(file);
}

void Script::printTargets() {
    const Stage& stage = driver_.game().stage;
    for (const Clip* target : lookout::targets(stage)) {
        const Rect box = stage.targetBounds(*target);
        out_ << fmt::format("target {} {:.0f} {:.0f} {:.0f} {:.0f}\n", target->path(), box.x, box.y,
                            box.width, box.height);
    }
    // Lets a program that feeds commands through a pipe read the list before it sends the next
    // one.
    out_.flush();
}

} // namespace pellorin
