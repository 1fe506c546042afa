/*
 * Plays scripts on the "Study" fixture and compares the painted stage with librsvg's rendering of
 * the same SVG. `play` brings the game into a state, `flatPicture` draws the scene without what
 * that state does not show, and `expectToSee` compares the two square by square. The stage is
 * painted as it stands at the comparison, so the script must come first.
 */
#include "platform/backends/sdl/canvas.h"
#include "tools/baker/document.h"
#include "tools/baker/raster.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellorin {
namespace {

constexpr int width = 800 * bakeScale;
constexpr int height = 480 * bakeScale;

using Filter = std::function<bool(const baker::Element&)>;

// The element passed in is not tested itself, only what is below it. A child that goes takes its
// whole subtree along.
void leaveOut(baker::Element& element, const Filter& unseen) {
    std::erase_if(element.children, unseen);
    for (baker::Element& child : element.children)
        leaveOut(child, unseen);
}

/// The scene as librsvg draws it in one go: nothing cut out, and the lights blended by their
/// styles.
baker::Raster flatPicture(const std::string& scene, const Filter& unseen) {
    const std::filesystem::path project = PELLORIN_SOURCE_DIR;
    baker::Element svg =
        baker::Document(project / "tests/fixtures/study/art" / scene, project).root();
    // The markup is rendered on its own, and SVG elements are known by this namespace.
    svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    // Elements with `data-area` go in every case, whatever the caller's filter says.
    leaveOut(svg, [&](const auto& element) { return element.has("data-area") || unseen(element); });
    return {svg.markup(), width, height};
}

/// The mean difference of a channel, of 255, over a square.
double difference(const Canvas& canvas, const baker::Raster& flat, int left, int top, int side) {
    int sum = 0;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) {
            const Colour a = canvas.pixel(x, y);
            const baker::Pixel b = flat.at(x, y);
            sum +=
                std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        }
    // The sum covers three channels of each pixel, hence the 3.
    return sum / (3.0 * side * side);
}

class StudyTest : public testing::Test {
protected:
    void play(const std::string& commands) {
        std::istringstream lines(commands);
        Script(driver, std::cout).run(lines, "study");
    }

    /// Lossy encoding leaves a little noise; a sprite that is misplaced or unlit spoils a square.
    void expectToSee(const baker::Raster& flat) {
        Canvas canvas(width, height);
        canvas.paint(driver.game().stage.drawList());
        // Must divide both sides of the picture, or the last squares would read past its edge: 800
        // is 25 × 32 and 480 is 15 × 32.
        constexpr int side = 32;
        double mean = 0;
        for (int y = 0; y < height; y += side)
            for (int x = 0; x < width; x += side) {
                const double square = difference(canvas, flat, x, y, side);
                // A small sprite in the wrong place would hardly move the mean of the whole
                // picture, so each square has its own limit.
                EXPECT_LT(square, 10) << "at " << x / bakeScale << ", " << y / bakeScale;
                // Each square is weighted by its share of the area, so the sum is the mean of the
                // whole picture.
                mean += square * side * side / (width * height);
            }
        EXPECT_LT(mean, 3);
    }

    TemporaryFolder home;
    // Declared before the driver and so destroyed after it: the module's code must stay loaded
    // while the game that it created still exists.
    std::unique_ptr<Module> study =
        SharedObjectLoader(programFolder() / "fixtures", "").loadShipped("Study");
    Driver driver{{.home = home.path()}, [this](const Platform& platform) {
                      return study->create("Study", platform.moduleContext());
                  }};
};

TEST_F(StudyTest, TheKeyIsTakenAndLeavesTheLitFloorBehind) {
    expectToSee(flatPicture("room.svg", [](const auto&) { return false; }));
    play("tap key\n expect hidden key");
    // Named elements are left out of the reference, but the floor beneath must still be lit.
    expectToSee(flatPicture("room.svg", [](const auto& it) { return it.has("data-name"); }));
}

TEST_F(StudyTest, EachDialTurnsByItselfAndKeepsTheLight) {
    // All four dials end on frame 3. Two taps lead there from frame 1, and so do six on dial2,
    // which has gone round its four frames once. The two `expect` lines catch a tap that turns a
    // neighbour as well.
    play(R"(tap box
            tap dial1 x2
            expect frame dial1 3
            expect frame dial2 1
            tap dial2 x6
            tap dial3 x2
            tap dial4 x2
            wait 500)");
    // Keeps only elements whose `data-on` is exactly "3", and those without one.
    expectToSee(flatPicture("close_up.svg", [](const auto& it) {
        return it.has("data-on") && it.get("data-on") != "3";
    }));
    play("tap back\n expect visible key");
}

} // namespace
} // namespace pellorin
