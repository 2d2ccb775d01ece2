// The picture and the paragraphs of the prologue (data/new_character_texts.cpp).
#pragma once

namespace varn {

inline constexpr int kPrologueParagraphCount = 4;
inline constexpr int kProloguePictureHeight = 7;
// Lines of equal printable width, with colour codes, shown in literal mode.
extern const char* const ProloguePictureTable[kProloguePictureHeight];
extern const char* const PrologueParagraphTable[kPrologueParagraphCount];

}  // namespace varn
