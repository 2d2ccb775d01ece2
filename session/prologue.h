// The prologue of a new game: four pages under a picture of the mountains,
// each adding one paragraph of the story so far.
#pragma once

#include "data/prologue_texts.h"

namespace varn {

// SPACE turns the page, Enter skips the rest; nothing in a challenge game.
void ShowPrologue();

}  // namespace varn
