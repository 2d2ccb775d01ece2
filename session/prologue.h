// The prologue of a new game: four pages under a picture of the mountains,
// each adding one paragraph of the story so far.
#pragma once

namespace varn {

inline constexpr int kPrologueParagraphCount = 4;
inline constexpr int kProloguePictureHeight = 7;
// Lines of equal printable width, with colour codes, shown in literal mode.
extern const char* const ProloguePictureTable[kProloguePictureHeight];
extern const char* const PrologueParagraphTable[kPrologueParagraphCount];

// SPACE turns the page, Enter skips the rest; nothing in a challenge game.
void ShowPrologue();

}  // namespace varn
