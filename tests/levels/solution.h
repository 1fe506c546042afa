#pragma once

#include "tools/driver/driver.h"

namespace pellorin {

/// One command of a level's playthrough, as it was met when that was played straight through.
struct Move {
    std::string command;
    std::string scene;
    int visit = 0;                     ///< Counts the changes of scene before it.
    std::filesystem::path storedAfter; ///< A home with the game as it was stored just after.
};

/// Plays the playthrough from an empty home, storing the game after each move into a copy of the
/// home under `scratch`, and calling `look` at rest before each. Gives the moves made in the
/// level's scenes.
std::vector<Move> recordSolution(const std::filesystem::path& playthrough,
                                 const std::filesystem::path& scratch,
                                 const std::function<void(Driver&)>& look);

/// Starts the game anew and continues the level's saved game, or starts one.
void resumeLevel(Driver& driver, int level);

/// Finishes the level from any state. A level's flags only ever get set, so it is enough to try the
/// solution's moves in order, walking to where each was made and passing over those done already.
void finishLevel(Driver& driver, std::span<const Move> solution);

/// The hot spots and buttons by which the current scene can be left now.
std::vector<std::string> waysOut(Driver& driver);

} // namespace pellorin
