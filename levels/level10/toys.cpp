/*
 * Runs the toys whose behaviour doesn't fit a puzzle step. Each function first checks the flag
 * that its puzzle sets, and does nothing without it. The three arm functions are named twice in
 * level10.cpp: as the puzzle's .then, so that the toy answers at once, and as the scene's .script,
 * so that it still does on a later visit.
 */
#include "levels/level10/toys.h"

#include "levels/framework/play/scene.h"

#include <algorithm>
#include <array>

namespace pellorin::level10 {

void openNurseryDoor(Scene& scene) {
    LevelState& state = scene.state();
    if (!state.isSet("open4"))
        return;
    Clip& door = scene.child("nurseryDoor");
    // The tin's lid shares this flag: with it left open, the door is simply found open.
    if (state.isSet("open5")) {
        door.gotoAndStop(door.frameCount());
        return;
    }
    // Set before the door moves, so that a player who leaves midway finds it open next time.
    state.set("open5");
    scene.animate(door, {});
}

void armStarLights(Scene& scene) {
    if (!scene.state().isSet("wire_hit1"))
        return;
    Clip& socket = scene.child("switchpoint");
    const int off = socket.frameOf("off");
    const int on = socket.frameOf("on");
    socket.gotoAndStop(scene.state().isSet("open1") ? on : off);

    socket.child("mc").onClick([&scene, &socket, off, on] {
        LevelState& state = scene.state();
        Clip& stars = scene.child("stars");
        if (state.isSet("open1")) {
            state.set("open1", false);
            socket.gotoAndStop(off);
            stars.gotoAndStop(1);
            return;
        }
        state.set("open1");
        socket.gotoAndStop(on);
        // The clue counts once the lights have run to their end. Switching them off clears open1
        // but leaves clue3_saw, so the dashboard stays armed.
        scene.animate(stars, {.done = [&scene] { scene.state().set("clue3_saw"); }});
    });
}

void armRobot(Scene& scene) {
    if (!scene.state().isSet("button_hit1"))
        return;
    Clip& robot = scene.child("toy");
    robot.child("mc").onClick(
        [&scene, &robot] { scene.animate(robot, {.from = robot.frameOf("replay")}); });
}

void armTheatre(Scene& scene) {
    if (!scene.state().isSet("liver_hit2"))
        return;
    Clip& theatre = scene.child("board");
    theatre.child("mc").onClick([&scene, &theatre] {
        const std::array acts{theatre.frameOf("act1"), theatre.frameOf("act2"),
                              theatre.frameOf("act3"), theatre.frameOf("act4")};
        const int shut = theatre.frameOf("shut");
        // From the curtain or any act to the next; after the last, the curtain closes and opens
        // again on the first.
        const auto shown = std::ranges::find(acts, theatre.currentFrame());
        const bool onCurtain = shown == acts.end();
        // onCurtain has to be tested first: `shown` is then the end of the array, and must not be
        // moved past it.
        const bool wrapsRound = !onCurtain && shown + 1 == acts.end();
        const int next = onCurtain || wrapsRound ? acts.front() : *(shown + 1);
        // From the curtain it takes four turns to get here: act1, act2, act3, act4. The ball box
        // is armed when the fourth has played out.
        const bool isFinale = next == acts.back();
        scene.animate(theatre, {.from = wrapsRound ? shut + 1 : theatre.currentFrame() + 1,
                                .rest = next,
                                .done = [&scene, isFinale] {
                                    if (isFinale)
                                        scene.state().set("clue10_saw");
                                }});
    });
}

void watchRoundDoor(Scene& scene) {
    if (!scene.state().isSet("key_hit3"))
        return;
    // The steps are nested so that they follow one another: door, closing text, end of the level.
    scene.animate(scene.child("roundDoor"), {.done = [&scene] {
                      scene.animate(scene.child("great_txt"),
                                    {.done = [&scene] { scene.play().finish(0s); }});
                  }});
}

} // namespace pellorin::level10
