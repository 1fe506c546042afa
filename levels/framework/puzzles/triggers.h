#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Lets the player work `clip` until `solved` is called or the handle is dropped. The handle is
/// empty while there is nothing to work yet.
Handle arm(const Trigger& trigger, Scene& scene, Clip& clip, const Solved& solved);

/// Leaves the parts of `clip` as they are once the trigger has fired, where they still show.
void showSolved(const Trigger& trigger, const Scene& scene, Clip& clip);

/// Runs `tapped` on each tap on `clip`, while the handle lasts.
Handle whileTappable(Clip& clip, Action tapped);

/// While the handle lasts, `held` runs on each frame from a press on `button` until the pointer is
/// let go, wherever that is.
Handle whileHeld(Clip& button, const Action& held);

/// A lock that waits for its clue and has no shutter over it answers a tap with a rattle, for the
/// rest of the visit.
void answerWhileWaiting(Scene& scene, Clip& lock);

/// One handle that keeps all of these.
Handle together(std::vector<Handle> handles);

} // namespace pellorin
