#pragma once

#include "levels/framework/design/puzzle.h"

#include <string>

namespace pellorin::level07 {

/// Whether typed text is the answer: the whole of it, small letters counting as capitals.
bool isAnswer(std::string_view typed, std::string_view answer);

// The suitcase's code panel, one stage to a frame. Each stage takes the code from its field or
// fields, by its tick button or Enter, and passes once its code is right and its clue has been
// seen; a wrong code says so for a moment.
Handle armBookStage(Scene& scene, Clip& panel, Solved solved);
Handle armCardStage(Scene& scene, Clip& panel, Solved solved);
Handle armPhoneStage(Scene& scene, Clip& panel, Solved solved);

} // namespace pellorin::level07
