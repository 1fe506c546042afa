#pragma once

// What the playroom's toys do beyond the shared kinds.

namespace pellorin {
class Scene;
}

namespace pellorin::level10 {

/// The door upstairs, seen from the nursery, swings open the first time it is seen unlocked.
void openNurseryDoor(Scene& scene);

/// Once plugged in, the socket's switch turns the star lights on and off; each time they come on
/// the stars light one by one.
void armStarLights(Scene& scene);

/// The robot shows its screen again at a tap on its chest.
void armRobot(Scene& scene);

/// Each turn of the theatre's crank shows the next act, and after the fourth the first again.
void armTheatre(Scene& scene);

/// With the gold key in, the round door opens from the attic and the level ends.
void watchRoundDoor(Scene& scene);

} // namespace pellorin::level10
