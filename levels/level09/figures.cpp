#include "levels/level09/figures.h"

#include "levels/framework/play/scene.h"
#include "levels/level09/items.h"

#include <fmt/format.h>

namespace pellorin::level09 {
namespace {

/// Whether the item is in the strip, as the record's slots say: each slot that is in use holds, in
/// order, that it is in use, that it is seen, the item's number and its name.
bool isHeld(const Scene& scene, Item item) {
    for (int slot = 1; slot <= scene.settings().slotCount; ++slot) {
        const Value value = scene.state().record().get(fmt::format("inven{}", slot));
        const List* saved = value.list();
        if (saved != nullptr && saved->size() > 2 && (*saved)[0].toBool() &&
            (*saved)[2].toInt() == item)
            return true;
    }
    return false;
}

/// Which lollipop came first is kept nowhere. While it is the only one in his hands, it is the one
/// that has been taken and is no longer held; once he has both, the pink one is drawn first.
bool greenCameFirst(const Scene& scene) {
    const LevelState& state = scene.state();
    return state.isSet("pop_hit1") && state.isSet("pop_taken2") && !isHeld(scene, GreenLollipop);
}

} // namespace

void holdLollipops(Scene& scene) {
    holdLollipops(scene, "");
}

void holdLollipops(Scene& scene, std::string_view figure) {
    const auto show = [&scene, figure] {
        if (scene.state().isSet("pop_hit2"))
            return; // Both are in: what each hand shows stays as it was.
        const int order = greenCameFirst(scene) ? 2 : 1;
        for (const std::string_view hand : {"lolly", "lolly2"})
            if (Clip* lollipop = scene.find(fmt::format("{}{}", figure, hand)))
                lollipop->gotoAndStop(order);
    };
    show();
    scene.keep(scene.state().flagChanged.connect(show));
}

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
    holdLollipops(scene, "toy.man.");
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
    holdLollipops(scene, "drummer.");
    if (!scene.state().isSet("pop_hit2"))
        return;
    Clip& drummer = scene.child("drummer");
    drummer.onFrame(drummer.frameOf("cheers"), [&scene] {
        scene.animate(scene.child("great_txt"), {.done = [&scene] { scene.play().finish(0s); }});
    });
    scene.animate(drummer, {});
}

} // namespace pellorin::level09
