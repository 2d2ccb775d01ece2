// The in-game manual: its compiled tables of help lines and labelled
// sections (built from the manual's text at first use), the chapter menu,
// the chapters in the pager, and the keyboard-controls screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/keymap.h"
#include "core/manual_text.h"
#include "core/pager.h"

namespace varn {

// One line of the manual. `text` keeps its leading blanks; continuation
// lines of a wrapped line are indented by `indentation`. `width_hint` is the
// width a line needs to stay readable (table rows and headings), else 0.
struct HelpLine {
  int16_t width_hint = 0;
  int16_t indentation = 0;
  std::string text;  // empty for an empty line
};

inline constexpr int kWholeManualLevel = 255;
inline constexpr const char* kWholeManualLabel = "VARN_MANUAL";

// A labelled part of the manual: the lines first_line .. end_line - 1 of
// the help line table. A section holds the sections below it; its own
// heading stands before its first line (the pager and the help window show
// the title themselves).
struct ManualSection {
  int level = 0;  // 255 the whole manual, 0 a chapter, 1..3 below
  std::string label;
  std::string title;
  int first_line = 0;
  int end_line = 0;
};

struct ManualChapter {
  char letter;
  const char* label;
  const char* title;
};
inline constexpr int kManualChapterCount = 18;
extern const std::array<ManualChapter, kManualChapterCount> ManualChapterTable;

// The compiled tables; the whole manual is the first section.
const std::vector<HelpLine>& HelpLineTable();
const std::vector<ManualSection>& ManualSectionTable();
#ifdef VARN_TEST_SEAMS
// Tests build the tables from small sources of their own from now on; an
// empty list goes back to the manual's own text.
void UseManualSources(std::span<const ManualSectionSource> sources);
#endif

// The section with exactly this label; an unknown label stops the program
// ("Requested unknown label '%s' from online manual.").
const ManualSection& FindManualSection(const std::string& label);
// Fills the help text store with the section wrapped at `width` and returns
// the store's lines.
const std::vector<std::string>& BuildManualText(const ManualSection& section, int width);

// The wrap width of the manual's chapters in the pager.
inline constexpr int kManualPagerWidth = 78;

// A section in the pager under its title; returns how the pager was left.
PagerReaction ShowManualChapter(const std::string& label);
// The chapter menu, until the player leaves it.
void ShowManual();

// The chapters other screens open directly.
PagerReaction ShowRacesManual();
PagerReaction ShowHoroscopeManual();
// Also forgets a pager start line set for it.
PagerReaction ShowProfessionsManual();
PagerReaction ShowSkillsManual();
PagerReaction ShowMagicManual();
PagerReaction ShowTalentsManual();

// The lines of the keyboard-controls screen above its key help, as
// PrintScreenText takes them; `useful` are the useful commands of the moment
// (commands/useful_commands), in the order listed.
std::vector<std::string> KeyboardControlsLines(const std::vector<CommandId>& useful);
// The screen; K, M and F open the keymap overview, the manual and the
// mini-FAQ. True when the player asked for the look command with L: the
// game's screen is back and the caller looks.
bool ShowKeyboardControls(const std::vector<CommandId>& useful);

}  // namespace varn
