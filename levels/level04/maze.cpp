#include "levels/level04/maze.h"

#include "levels/framework/play/scene.h"
#include "levels/framework/puzzles/triggers.h"

namespace pellorin::level04 {
namespace {

/// The most the marble moves in a frame, in the run's own units.
constexpr float speed = 5;

struct Arrow {
    std::string_view button;
    Point direction;
};

constexpr Arrow arrows[]{{"S1", {0, -1}}, {"S2", {1, 0}}, {"S3", {-1, 0}}, {"S4", {0, 1}}};

class Maze {
public:
    Maze(Clip& run, Solved solved)
        : run_(run),
          walls_(run.child("maze")),
          end_(run.child("end")),
          marble_(run.child("player")),
          solved_(std::move(solved)) {}

    /// Moves the marble one frame's way, probing only along the line that it moves on: up to the
    /// wall ahead, to stop one unit short of it, or into the jar.
    void roll(Point direction) {
        if (reached_)
            return;
        const Point at = marble_.position();
        const float halfWidth = marble_.boundsIn(run_).width / 2;
        float step = speed;
        for (int k = 0; k < static_cast<int>(speed); ++k) {
            const Point probe =
                run_.localToStage(at + direction * (halfWidth + static_cast<float>(k)));
            if (walls_.covers(probe)) {
                step = static_cast<float>(k) - 1;
                break;
            }
            if (end_.covers(probe)) {
                arrive();
                return;
            }
        }
        marble_.setPosition(at + direction * step);
    }

private:
    void arrive() {
        reached_ = true;
        marble_.hide();
        end_.gotoAndStop(2);
        solved_(500ms);
    }

    Clip& run_;
    Clip& walls_;
    Clip& end_;
    Clip& marble_;
    Solved solved_;
    bool reached_ = false;
};

} // namespace

Handle armMaze(Scene&, Clip& run, Solved solved) {
    const auto maze = std::make_shared<Maze>(run, std::move(solved));
    std::vector<Handle> held;
    for (const Arrow& arrow : arrows)
        held.push_back(whileHeld(run.child(arrow.button),
                                 [maze, direction = arrow.direction] { maze->roll(direction); }));
    return together(std::move(held));
}

} // namespace pellorin::level04
