#include "levels/level09/figures.h"

#include "levels/framework/play/scene.h"
#include "levels/level09/items.h"

namespace pellorin::level09 {

void meetDoll(Scene& scene) {
    Clip& doll = scene.child("dol");
    const auto giveWheel = [&scene, &doll] { scene.offer(doll, Wheel); };
    if (scene.state().isSet("cone_hit6")) {
        doll.gotoAndStop(doll.frameCount());
        giveWheel();
        return;
    }

    const int wishing = doll.frameOf("wishing");
    if (!scene.state().isSet("clue6_saw"))
        doll.child("mc").onClick([&scene, &doll, wishing] {
            scene.state().set("clue6_saw");
            scene.animate(doll, {.rest = wishing});
        });

    doll.keep(scene.acceptDrop(doll, {.items = {IceCream}}, [&scene, &doll, wishing, giveWheel] {
        scene.state().set("cone_hit6");
        const bool hasWished = doll.currentFrame() == wishing;
        scene.animate(doll, {.from = hasWished ? wishing + 1 : doll.frameOf("eating"),
                             .locksInput = hasWished,
                             .done = giveWheel});
    }));
}

void meetDrummer(Scene& scene) {
    Clip* wish = scene.find("toy.txt_box");
    if (wish == nullptr)
        return;
    wish->hide();
    Clip& figure = scene.child("toy.hit1");
    figure.onClick([wish, &figure] {
        wish->show();
        figure.stopReacting();
    });
}

void watchDrummer(Scene& scene) {
    if (!scene.state().isSet("pop_hit2"))
        return;
    Clip& drummer = scene.child("drummer");
    drummer.onFrame(drummer.frameOf("cheers"), [&scene] {
        scene.animate(scene.child("great_txt"), {.done = [&scene] { scene.play().finish(0s); }});
    });
    scene.animate(drummer, {});
}

} // namespace pellorin::level09
