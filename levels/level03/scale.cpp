/*
 * Takes a dropped ball, plays its weighing and hands it back at a click. The path runs from weigh
 * through showWeight to takeBack, and the ball's flags record how far it has come. setUpScale
 * reads them to show a ball that was left on the scale.
 */
#include "levels/level03/scale.h"

#include "levels/framework/play/scene.h"
#include "levels/level03/items.h"

namespace pellorin::level03 {
namespace {

struct Ball {
    Item item;
    std::string_view place;
    Flag onScale;
    Flag weighed;
    Flag takenBack;
};

// Handlers keep references to these entries, which is sound because the array lives as long as the
// program.
constexpr Ball balls[]{
    {Football, "i1", "ball_hit1", "Clue7_Saw", "ball_taken11"},
    {Basketball, "i2", "ball_hit2", "Clue6_Saw", "ball_taken12"},
    {TennisBall, "i3", "ball_hit3", "Clue5_Saw", "ball_taken13"},
};
constexpr Condition panIsEmpty = "!ball_hit1 !ball_hit2 !ball_hit3";

void takeBack(Scene& scene, Clip& place, const Ball& ball) {
    // Until it lands it counts as on the scale, or a game stored in mid-flight would lose it.
    const auto landed = [&state = scene.state(), &ball] {
        state.set(ball.takenBack);
        state.set(ball.onScale, false);
    };
    // The place is cleared only if the pick-up is accepted. The onScale flag stays set until the
    // ball lands, so panIsEmpty keeps other balls off meanwhile.
    if (scene.play().pickUp(ball.item, landed))
        place.gotoAndStop(1);
}

void showWeight(Scene& scene, Clip& place, const Ball& ball) {
    place.gotoAndStop(place.frameCount());
    scene.state().set(ball.weighed);
    place.child("pt1").onClick([&scene, &place, &ball] { takeBack(scene, place, ball); });
}

// The flag is set before the animation, so a scene set up again in the middle of it goes straight
// to the last frame and still marks the ball as weighed.
void weigh(Scene& scene, Clip& place, const Ball& ball) {
    scene.state().set(ball.onScale);
    scene.animate(place, {.done = [&scene, &place, &ball] { showWeight(scene, place, ball); }});
}

} // namespace

void setUpScale(Scene& scene) {
    Clip& scale = scene.child("weightmechine");
    for (const Ball& ball : balls) {
        Clip& place = scale.child(ball.place);
        if (scene.state().isSet(ball.onScale))
            showWeight(scene, place, ball);
        scale.keep(scene.acceptDrop(scale, {.items = {ball.item}, .needs = panIsEmpty},
                                    [&scene, &place, &ball] { weigh(scene, place, ball); }));
    }
}

} // namespace pellorin::level03
