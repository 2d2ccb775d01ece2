// The text of the in-game manual and of the other compiled texts the pagers
// show. The manual is written as labelled sections; the manual module wraps a
// section for the screen when it is opened.
#pragma once

#include <span>

namespace varn {

struct ManualSectionSource {
  // 0 for a chapter of the chapter menu, 1..3 for its sub-sections.
  int level;
  // Unique; other parts of the game open a section by it ("THE_RACES").
  const char* label;
  const char* title;
  // One source line per paragraph or list entry, separated by '\n'. The
  // blanks a line starts with are its indentation (kept on every wrapped
  // line after the first as well); an empty line is an empty line.
  const char* body;
};

// The manual in reading order: the chapters A to I, then J to R, each
// followed by its sub-sections.
std::span<const ManualSectionSource> ManualSectionsFirstHalf();
std::span<const ManualSectionSource> ManualSectionsSecondHalf();

// The lines of the credits, the mini-FAQ and the postcard quest, each
// already short enough for an 80-column screen.
std::span<const char* const> CreditsLines();
std::span<const char* const> ReadmeLines();
std::span<const char* const> PostcardQuestLines();

}  // namespace varn
