// Plays the playthroughs given, painting into a real window, and prints what that costs.

#include "platform/backends/sdl/painter.h"
#include "shell/create_shell.h"
#include "tools/common/run_tool.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/lookout.h"
#include "tools/driver/script.h"

#include <SDL_image.h>

#include <fstream>
#include <iostream>

namespace pellorin {
namespace {

/// How long a finger rests on the glass in a quick tap.
constexpr Duration touchTime = 60ms;

using Times = std::vector<double>;

double millisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Sorts its own copy, so the caller's times keep their order. The index rounds down: of 31 times,
// 50 percent picks index 30 * 50 / 100 = 15, the middle one. With no times at all, `at` throws.
double percentile(Times times, int percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

// The limit is only printed beside the ratio; nothing here fails when it is passed. A figure of 30
// ms over a floor of 20 ms shows as 1.50x.
void report(std::string_view what, double figure, double floor, double limit) {
    fmt::print("{:<36}{:7.1f} ms   floor {:6.1f} ms   {:5.2f}x   limit {}x\n", what, figure, floor,
               figure / floor, limit);
}

// The entry must include its colon, as it is compared with whole words of the file. The number
// after it is in kibibytes, so 51200 gives 50. An entry that is not found gives 0.
double mebibytes(std::string_view entry) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != entry) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

// Times pile up in `taps_` and `drags_` over all the playthroughs, and `print` works on what they
// hold, so it comes last.
class Bench {
public:
    void play(const std::filesystem::path& playthrough) {
        // Declared before the driver, so that the folder is still there while the driver is
        // destroyed.
        const TemporaryFolder home;
        Driver driver({.home = home.path()}, createShell);
        const Handle preparing = driver.game().stage.picturesExpected.connect(
            [this](const auto& pictures) { painter_.prepare(pictures); });

        std::ifstream lines(playthrough);
        for (std::string line; std::getline(lines, line);) {
            // Only a tap with nothing after its name is timed here; one with a further argument
            // goes to the script below.
            if (line.starts_with("tap ") && line.find(' ', 4) == std::string::npos) {
                tap(driver, line.substr(4));
                continue;
            }
            // The item is dragged about for its times first, and then the script carries out the
            // same line in earnest. "drag item:3 lock" passes on "item:3". Each drag adds 40
            // times, so the sixth and later ones are not timed.
            if (line.starts_with("drag item:") && drags_.size() < 200)
                dragAbout(driver, line.substr(5, line.find(' ', 5) - 5));
            std::istringstream command(line);
            Script(driver, std::cout).run(command, playthrough);
        }
    }

    /// Enters the levels in turn, and leaves each from its first scene.
    void enterLevels(const std::vector<int>& levels, int entries) {
        const TemporaryFolder home;
        Driver driver({.home = home.path()}, createShell);
        driver.tap("Titlecontinue34");
        driver.tap("Titlecontinue");
        const auto tap = [&](const std::string& name) {
            driver.tap(name);
            driver.settle();
            show(driver);
        };
        Times resident;
        for (int entry = 0; entry < entries; ++entry) {
            tap(fmt::format("L{}", levels.at(entry % levels.size())));
            const auto shown = [&driver](const char* name) {
                return lookout::shown(driver.game().stage, name) != nullptr;
            };
            // Either way must end where `MainMeneumc` can be tapped, since the next round starts
            // from the grid.
            if (shown("continuebtn")) {
                tap("continuebtn");
            } else {
                // Levels name their Play button in their own way.
                tap(shown("playbtn") ? "playbtn" : "playbtn1");
                tap("backbtn");
            }
            tap("MainMeneumc");
            resident.push_back(mebibytes("VmRSS:"));
        }
        // Index 9 is the tenth entry, so there must be at least ten. Growth from there to the last
        // entry is memory that leaving a level did not give back.
        fmt::print("{:<36}{:7.1f} MiB  after 10: {:.1f} MiB\n",
                   fmt::format("resident after {} entries", entries), resident.back(),
                   resident.at(9));
    }

    // The peak is read before the floors are measured, so that their own textures do not count
    // towards it. The floors need `room_`, which `show` fills when a playthrough first comes to
    // "main1".
    void print() {
        fmt::print("{:<36}{:7.1f} MiB  limit 100 MiB\n", "resident at the most",
                   mebibytes("VmHWM:"));
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        // The floor for a tap is decoding the room's picture and making a texture of it. The
        // texture of the last round is kept, for the floor of a dragged frame below.
        const double decode = medianOf([&] {
            const Owned<SDL_Surface, SDL_FreeSurface> surface(
                IMG_Load_RW(SDL_RWFromConstMem(room_.data(), static_cast<int>(room_.size())), 1));
            texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
        });
        report(fmt::format("tap to scene, median of {}", taps_.size()), percentile(taps_, 50),
               decode, 1);
        report("tap to scene, 95th percentile", percentile(taps_, 95), decode, 1.5);

        const SDL_Rect whole{0, 0, 1280, 768};
        // A clip rectangle left over from painting would cut the copy down and make the floor too
        // low.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        report("a frame while dragging", percentile(drags_, 50), medianOf([&] {
                   SDL_RenderCopy(renderer_.get(), texture.get(), &whole, &whole);
                   SDL_RenderPresent(renderer_.get());
               }),
               2);
    }

private:
    // An odd number of rounds has a true middle, with 15 times on either side.
    static double medianOf(const Action& work) {
        Times times(31);
        std::ranges::generate(times, [&work] { return millisecondsOf(work); });
        return percentile(times, 50);
    }

    void show(Driver& driver) {
        const DrawList list = driver.game().stage.drawList();
        painter_.paint(list);
        SDL_RenderPresent(renderer_.get());
        if (driver.scene() == "main1" && room_.empty()) {
            // The bytes are copied because `print` needs them after the driver that showed them is
            // gone. The first thing drawn must be an image, or `std::get` throws.
            const ByteView background = std::get<DrawItem::Image>(list.front().what).picture->webp;
            room_.assign(background.begin(), background.end());
        }
    }

    /// Times whichever of the press and the release changes the scene.
    void tap(Driver& driver, const std::string& name) {
        // Work still pending from earlier is finished and painted first, or it would be charged to
        // the press.
        driver.settle();
        show(driver);
        for (const bool pressing : {true, false}) {
            const std::string before = driver.scene();
            const double time = millisecondsOf([&] {
                pressing ? driver.press(name) : driver.release();
                show(driver);
            });
            // A tap made while there was no scene yet is left out.
            if (!before.empty() && driver.scene() != before)
                taps_.push_back(time);
            // The finger rests between the two timed spans, so the wait is in neither.
            if (pressing)
                std::this_thread::sleep_for(touchTime);
        }
    }

    /// Across the scene, and then home without a drop.
    void dragAbout(Driver& driver, const std::string& item) {
        driver.press(item);
        for (int step = 0; step < 40; ++step)
            drags_.push_back(millisecondsOf([&] {
                // The pointer goes left from x = 700 to 700 - 15.3 * 39 = 103.3, at the same
                // height.
                driver.game().stage.pointerMoved({700 - 15.3F * static_cast<float>(step), 240});
                show(driver);
            }));
        driver.game().stage.pointerLost();
    }

    // The order of these members matters: the renderer needs the window, and the painter the
    // renderer. They are destroyed the other way round.
    Owned<SDL_Window, SDL_DestroyWindow> window_{SDL_CreateWindow("", 0, 0, 1280, 768, 0)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE)};
    Painter painter_{*renderer_};
    Bytes room_;
    Times taps_;
    Times drags_;
};

void run(const std::vector<std::string>& playthroughs) {
    returnFreedBitmapsToTheSystem();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    // Made only after `SDL_Init`, since its members open the window as they are initialised.
    Bench bench;
    std::vector<int> levels;
    for (const std::string& playthrough : playthroughs) {
        bench.play(playthrough);
        // The file name must be five characters and then the level's number: "level12.txt" gives
        // 12. Anything else there makes `substr` or `stoi` throw.
        levels.push_back(std::stoi(std::filesystem::path(playthrough).stem().string().substr(5)));
    }
    bench.enterLevels(levels, 100);
    bench.print();
}

} // namespace
} // namespace pellorin

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::run);
}
