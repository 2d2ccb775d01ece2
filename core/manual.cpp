/*
 * Turns the manual's source sections into one table of help lines and a table of sections that
 * point into it, then shows chapters from them in the pager. The tables are built on first use and
 * kept. A chapter is found by its label, its line range is wrapped into the shared help text
 * store, and a copy of that goes to the pager. The second half draws the keyboard controls screen,
 * whose keys come from the current bindings, and leads on to the manual, the keymap overview or
 * the readme.
 */
#include "core/manual.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/interface_events.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"

namespace varn {

// ShowManual picks a row by the distance of the typed letter from 'A', so the rows must stay in
// letter order without gaps. A label that matches no section shows up only when its chapter is
// opened, as a fatal error.
const std::array<ManualChapter, kManualChapterCount> ManualChapterTable = {{
    {'A', "INTRODUCTION_TO_VARN_0", "Introduction to VARN"},
    {'B', "GENERATING_A_PLAYER_CHARACTER_0", "Generating a Player Character"},
    {'C', "THE_HOROSCOPE_0", "The Horoscope"},
    {'D', "RACES_0", "Races"},
    {'E', "PROFESSIONS_0", "Professions"},
    {'F', "ALIGNMENT_0", "Alignment"},
    {'G', "SKILLS_0", "Skills"},
    {'H', "TALENTS_0", "Talents"},
    {'I', "WEAPON_SKILLS_0", "Weapon Skills"},
    {'J', "ATTRIBUTES_0", "Attributes"},
    {'K', "EXPERIENCE_AND_GAINING_LEVELS_0", "Experience and Gaining Levels"},
    {'L', "MAGIC_AND_SPELLS_0", "Magic & Spells"},
    {'M', "MINDCRAFT_0", "Mindcraft"},
    {'N', "CORRUPTIONS_0", "Corruptions"},
    {'O', "THE_GAME_IN_GENERAL_AND_THE_MONSTER_MEMORY_0",
     "The Game in General & The Monster Memory"},
    {'P', "GUIDE_FOR_BEGINNERS_HOW_TO_START_0", "Guide for Beginners (How to Start)"},
    {'Q', "CREDITS_0", "Credits"},
    {'R', "CUSTOMIZING_VARN_0", "Customizing VARN"},
}};

namespace {

constexpr const char* kWholeManualTitle = "The VARN Manual";

// Each section is a range of indexes into lines, from first_line up to but not including end_line.
// Ranges nest: a chapter's range covers its subsections, and section 0 covers everything.
struct ManualTables {
  std::vector<HelpLine> lines;
  std::vector<ManualSection> sections;
};

#ifdef VARN_TEST_SEAMS
std::vector<ManualSectionSource> override_sources;
#endif
std::optional<ManualTables> tables;

// A line that aligns columns with runs of blanks is a table row: it needs
// its full width and is best not wrapped.
bool IsTableRow(const std::string& line) {
  // The search for a double blank starts at the first other character, so indentation alone
  // doesn't make a table row: "    Some text" is none, "  Elf   12" is one.
  size_t start = line.find_first_not_of(' ');
  return start != std::string::npos && line.find("  ", start) != std::string::npos;
}

int16_t ClampedWidth(size_t width) {
  return static_cast<int16_t>(std::min<size_t>(width, 1000));
}

// Trailing blanks go first, so a line of blanks only ends up as an empty default line. For "  -
// Sword" the indentation is 4: two leading blanks and two for the bullet. The text keeps its own
// leading blanks.
HelpLine MakeHelpLine(std::string text) {
  size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  HelpLine line;
  if (text.empty()) return line;
  size_t leading = text.find_first_not_of(' ');
  // List entries hang: their continuation lines align with the entry's text.
  if (text.compare(leading, 2, "- ") == 0 || text.compare(leading, 2, "* ") == 0) leading += 2;
  line.indentation = static_cast<int16_t>(std::min<size_t>(leading, kMaxIndentation));
  if (IsTableRow(text)) line.width_hint = ClampedWidth(text.size());
  line.text = std::move(text);
  return line;
}

// Level 0 is underlined with '=', level 1 with '-', and deeper levels have no underline; from
// level 3 on the title is moved in by two blanks. One empty line ends every heading, so the body
// starts right after it.
void AddHeading(std::vector<HelpLine>& lines, int level, const std::string& title) {
  std::string text = level >= 3 ? "  " + title : title;
  lines.push_back({ClampedWidth(text.size()), 0, text});
  if (level == 0) lines.push_back({ClampedWidth(title.size()), 0, std::string(title.size(), '=')});
  if (level == 1) lines.push_back({ClampedWidth(title.size()), 0, std::string(title.size(), '-')});
  lines.push_back({});
}

// A number option's entry in the list of options is written "  Key: <range>"
// and shows the values and the default of the option's row, so that the
// manual keeps no range of its own.
constexpr std::string_view kRangeMark = ": <range>";

// For a number option Key with values 0 to 9, special value -1 and default 5, "  Key: <range>"
// becomes "  Key: -1, or 0 to 9 (5)". Lines without the mark pass unchanged.
std::string WithOptionRange(const std::string& line) {
  const size_t mark = line.find(kRangeMark);
  if (mark == std::string::npos) return line;
  const size_t start = line.find_first_not_of(' ');
  // The mark has to be the very end of the line. Trailing blanks are cut only later, in
  // MakeHelpLine, so a blank after the mark leads to the fatal error below.
  const int index =
      mark + kRangeMark.size() == line.size() ? FindOption(line.substr(start, mark - start)) : -1;
  // The index is tested first, so that -1 never reaches OptionValueRuleOf.
  if (index < 0 || OptionValueRuleOf(index).kind != OptionKind::Number) {
    FatalError("The manual line '%s' gives a range to no number option.", line.c_str());
  }
  const OptionValueRule rule = OptionValueRuleOf(index);
  std::string values = rule.has_range ? std::to_string(rule.minimum) + " to " +
                                            std::to_string(rule.maximum)
                                      : "a whole number";
  if (rule.has_special) values = std::to_string(rule.special_value) + ", or " + values;
  return line.substr(0, mark) + ": " + values + " (" + OptionDefinitionTable[index].default_value +
         ")";
}

void AddBody(std::vector<HelpLine>& lines, const char* body) {
  std::string text = body != nullptr ? body : "";
  size_t start = 0;
  // With <= the piece after the last newline counts too: "a\n" gives "a" and an empty line, and an
  // empty or null body gives one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(MakeHelpLine(WithOptionRange(text.substr(start, end - start))));
    start = end + 1;
  }
}

// The sources must come in reading order, because nesting is worked out from their levels alone.
// With levels 1, 2, 2, 1 the first section runs up to the fourth heading, and the second only up
// to the third.
ManualTables CompileManual(std::span<const ManualSectionSource> sources) {
  ManualTables compiled;
  compiled.sections.push_back({kWholeManualLevel, kWholeManualLabel, kWholeManualTitle, 0, 0});
  // Where each section's heading starts: a section ends where the next one
  // of its own or a higher rank begins.
  std::vector<int> heading_starts;
  for (const ManualSectionSource& source : sources) {
    // This separating line is added before the heading's start is noted, so it belongs to the
    // section above.
    if (!compiled.lines.empty()) compiled.lines.push_back({});
    heading_starts.push_back(static_cast<int>(compiled.lines.size()));
    const std::string title = source.title != nullptr ? source.title : "";
    AddHeading(compiled.lines, source.level, title);
    ManualSection section;
    section.level = source.level;
    section.label = source.label != nullptr ? source.label : "";
    section.title = title;
    // Taken after the heading, so a section's range leaves out its own title but holds the
    // headings of its subsections.
    section.first_line = static_cast<int>(compiled.lines.size());
    AddBody(compiled.lines, source.body);
    compiled.sections.push_back(std::move(section));
  }
  const int total = static_cast<int>(compiled.lines.size());
  compiled.sections[0].end_line = total;
  for (size_t i = 1; i < compiled.sections.size(); ++i) {
    ManualSection& section = compiled.sections[i];
    // Holds for a section that no later one of its own or a higher rank follows.
    section.end_line = total;
    for (size_t j = i + 1; j < compiled.sections.size(); ++j) {
      if (compiled.sections[j].level <= section.level) {
        // The whole-manual entry at index 0 has no heading start, hence the shift by one between
        // the two lists.
        section.end_line = heading_starts[j - 1];
        break;
      }
    }
  }
  return compiled;
}

// Compiles once and then returns the same tables, so references to lines and sections stay good
// between calls. The second half is appended to the first, and a section's range may run across
// the join.
const ManualTables& Tables() {
  if (!tables.has_value()) {
#ifdef VARN_TEST_SEAMS
    if (!override_sources.empty()) {
      tables = CompileManual(override_sources);
      return *tables;
    }
#endif
    std::vector<ManualSectionSource> sources;
    for (const ManualSectionSource& source : ManualSectionsFirstHalf()) sources.push_back(source);
    for (const ManualSectionSource& source : ManualSectionsSecondHalf()) sources.push_back(source);
    tables = CompileManual(sources);
  }
  return *tables;
}

// ---- The keyboard-controls screen ---------------------------------------------

constexpr CommandId kEssentialCommands[] = {107, 114, 116, 53};

// Brackets and colour codes add six bytes to the key text; KeyboardControlsLines counts on that
// for its column.
std::string KeyEntry(CommandId command) {
  return "[\x03\xcf" + CommandKeyText(command) + "\x03\xc6]";
}

// The keys of the compass: a command's one-key binding where it has one,
// so that the keypad reads as a keypad.
std::string CompassKey(CommandId command) {
  std::string single = SingleKeyOfCommand(command);
  return single.empty() ? CommandKeyText(command) : KeyNotationText(single);
}

// Clips on the right and leaves the last screen column free. A negative x is moved to column 0,
// which shifts the text instead of cutting its start.
void DrawCompassText(int x, int y, const std::string& text) {
  const int width = GetScreenWidth();
  if (x >= width - 1) return;
  MoveCursor(std::max(0, x), y);
  PrintScreenText("\x04%s\x04", CutScreenText(text, width - 1 - std::max(0, x)).c_str());
}

// The eight directions around the wait key, keypad fashion, centred on
// `center`: the middle row reads "W - K - E", and the columns of the other
// rows keep clear of the widest key in the middle column.
void DrawCompass(int center, int top) {
  const std::string wait = "- \x03\xcf" + CompassKey(kWaitCommand) + "\x03\xc6 -";
  const std::string north = CompassKey(46);
  const std::string south = CompassKey(41);
  const int middle = std::max({PrintableLength(wait), static_cast<int>(north.size()),
                               static_cast<int>(south.size())});
  // With middle 5 and center 10 the wait text fills columns 8 to 12, left keys end at 6 and right
  // keys start at 14, so one column stays blank on each side. A wider middle pushes both sides
  // outwards.
  const int left_end = center - (middle - 1) / 2 - 2;
  const int right_start = center + middle / 2 + 2;
  auto put_key = [](int x, int y, const std::string& text, int align) {
    // align: -1 ends at x, 0 centres on x, 1 starts at x.
    int length = PrintableLength(text);
    // A key of length 3 at x = 10 starts at 8 when it ends there, at 9 when centred and at 10 when
    // it starts there.
    int start = align < 0 ? x - length + 1 : (align == 0 ? x - (length - 1) / 2 : x);
    DrawCompassText(start, y, "\x03\xcf" + text + "\x03\xc6");
  };
  put_key(left_end, top, CompassKey(45), -1);
  put_key(center, top, north, 0);
  put_key(right_start, top, CompassKey(47), 1);
  DrawCompassText(center - 2, top + 1, "\\ | /");
  put_key(left_end, top + 2, CompassKey(43), -1);
  DrawCompassText(center - (PrintableLength(wait) - 1) / 2, top + 2, wait);
  put_key(right_start, top + 2, CompassKey(44), 1);
  DrawCompassText(center - 2, top + 3, "/ | \\");
  put_key(left_end, top + 4, CompassKey(40), -1);
  put_key(center, top + 4, south, 0);
  put_key(right_start, top + 4, CompassKey(42), 1);
}

}  // namespace

const std::vector<HelpLine>& HelpLineTable() { return Tables().lines; }

const std::vector<ManualSection>& ManualSectionTable() { return Tables().sections; }

#ifdef VARN_TEST_SEAMS
void UseManualSources(std::span<const ManualSectionSource> sources) {
  override_sources.assign(sources.begin(), sources.end());
  tables.reset();
}
#endif

// The first section with the label wins. An unknown label doesn't return to the caller but ends in
// FatalError.
const ManualSection& FindManualSection(const std::string& label) {
  for (const ManualSection& section : ManualSectionTable()) {
    if (section.label == label) return section;
  }
  FatalError("Requested unknown label '%s' from online manual.", label.c_str());
}

// Returns the shared store itself, not a copy, so a caller that needs the lines while other help
// may open has to copy them. The range is clamped to the line table; an empty range gives an empty
// text.
const std::vector<std::string>& BuildManualText(const ManualSection& section, int width) {
  FreeHelpText();
  const std::vector<HelpLine>& lines = HelpLineTable();
  const int end = std::min(section.end_line, static_cast<int>(lines.size()));
  for (int i = std::max(section.first_line, 0); i < end; ++i) {
    const HelpLine& line = lines[static_cast<size_t>(i)];
    // Empty lines skip the wrapper, so the gaps between paragraphs are kept as they are.
    if (line.text.empty()) {
      StoreHelpTextLine("");
      continue;
    }
    // Set anew for each line, so that the hanging indent of a list entry doesn't carry over to the
    // line after it.
    SetIndent(line.indentation);
    WrapText(line.text, width, [](const std::string& part) { StoreHelpTextLine(part); });
  }
  return HelpTextLines();
}

PagerReaction ShowManualChapter(const std::string& label) {
  const ManualSection& section = FindManualSection(label);
  // A copy: the store is refilled by any help text opened meanwhile.
  std::vector<std::string> lines = BuildManualText(section, kManualPagerWidth);
  PagerReaction reaction =
      ShowTextPager(section.title, lines, IsGameRunningForWindows(), '#', -1, -1, true,
                    kLightGray, kManualChapterOpenedEvent, kManualChapterClosedEvent);
  FreeHelpText();
  return reaction;
}

// Comes back to the menu after every chapter; Z or blank leaves it.
void ShowManual() {
  for (;;) {
    NotifyGameEvent(kManualMenuOpenedEvent);
    ShowScreenTitle("In-Game Manual_");
    PrintScreenText("\n\n");
    for (const ManualChapter& chapter : ManualChapterTable) {
      PrintScreenText("__________\x03\xc6[\x03\xce%c\x03\xc6] %s\n", chapter.letter, chapter.title);
    }
    PrintScreenText("__________\x03\xc6[\x03\xceZ\x03\xc6] Exit Manual\n");
    PrintScreenText("\n______Choose a letter:_");
    RefreshScreen();
    char key = WaitForUpperKeyIn("ABCDEFGHIJKLMNOPQRZ ");
    if (key == 'Z' || key == ' ') {
      NotifyGameEvent(kManualMenuLeftEvent);
      SetColoredText(false);
      return;
    }
    // Just the letters A to R get here, so the index stays within the table: 'C' gives row 2. A
    // new chapter needs its letter in the key list above as well.
    ShowManualChapter(ManualChapterTable[static_cast<size_t>(key - 'A')].label);
  }
}

PagerReaction ShowRacesManual() { return ShowManualChapter("THE_RACES"); }

PagerReaction ShowHoroscopeManual() { return ShowManualChapter("THE_HOROSCOPE"); }

PagerReaction ShowProfessionsManual() {
  SetPagerStartLine(-1);
  return ShowManualChapter("PROFESSIONS");
}

PagerReaction ShowSkillsManual() { return ShowManualChapter("SKILLS"); }

PagerReaction ShowMagicManual() { return ShowManualChapter("MAGIC_AND_SPELLS"); }

PagerReaction ShowTalentsManual() { return ShowManualChapter("TALENTS"); }

// The key column is as wide as the longest key text among all commands shown, so the descriptions
// line up whatever keys the user has bound.
std::vector<std::string> KeyboardControlsLines(const std::vector<CommandId>& useful) {
  size_t widest = 0;
  for (CommandId command : kEssentialCommands) widest = std::max(widest, CommandKeyText(command).size());
  for (CommandId command : useful) widest = std::max(widest, CommandKeyText(command).size());
  // The colour codes around a key take six bytes, which every key shares.
  const int column = static_cast<int>(widest) + 6;
  auto entry = [&](CommandId command) {
    // The width of %*s counts bytes, colour codes included. If the longest key text has 6
    // characters, the column is 12; "Enter" with its codes takes 11 and gets one blank in front.
    return Format("  %*s %s", column, KeyEntry(command).c_str(), KeymapCommandDescription(command));
  };
  std::vector<std::string> lines = {"", "Essential commands:"};
  // The essential entries are placed by hand to set saving apart. kEssentialCommands serves the
  // width alone, so a command added there also needs its own line here.
  lines.push_back(entry(107));
  lines.push_back(entry(114));
  lines.push_back(entry(116));
  lines.push_back("");
  lines.push_back(entry(53));
  lines.push_back("");
  lines.push_back("Useful commands:");
  for (CommandId command : useful) lines.push_back(entry(command));
  return lines;
}

// Returns true just for L, which tells the caller that the player wants to look around. Every
// other key returns false, after the screen it opens, if any, has been left.
bool ShowKeyboardControls(const std::vector<CommandId>& useful) {
  const int width = GetScreenWidth();
  const int height = GetScreenHeight();
  std::vector<std::string> lines = KeyboardControlsLines(useful);
  const bool was_hidden = GetKeepCursorHidden();
  SetKeepCursorHidden(true);
  SetCursorVisible(false);

  ClearScreen();
  NotifyGameEvent(kKeyboardControlsOpenedEvent);
  SetTextColor(kBrown);
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  const std::string heading = "KEYBOARD CONTROLS_";
  // At width 80 this gives 30 dashes, the 18 characters of the heading and 31 dashes: 79 columns,
  // with the last one left free.
  const int left_run = std::max(0, (width - 19) / 2);
  const int right_run =
      std::max(0, width - 1 - left_run - static_cast<int>(heading.size()));
  MoveCursor(0, 0);
  PrintScreenText("%s%s%s", std::string(static_cast<size_t>(left_run), '-').c_str(),
                  heading.c_str(), std::string(static_cast<size_t>(right_run), '-').c_str());

  // The movement keys on the right half.
  const int panel = std::min(42, std::max(0, width - 38));
  // panel is 42 at 80 columns; at 60 it is 22, which still leaves 38 columns for this half. At 38
  // columns or fewer it drops to 0.
  MoveCursor(panel, 2);
  PrintScreenText("Movement commands:");
  // The compass takes rows 4 to 8, so the text below can start at row 9.
  DrawCompass(panel + 7, 4);
  // The margin makes the lines after each newline start at the panel instead of the screen's left
  // edge.
  SetLeftMargin(panel);
  MoveCursor(panel, 9);
  PrintScreenText("\nPrefix movement keys with '\x03\xcfw\x03\xc6' to move many squares.\n"
                  "Use '\x03\xcf%s\x03\xc6' to search for hidden doors and traps in suspicious "
                  "areas.\n\n",
                  CommandKeyText(kContinuousSearchCommand).c_str());
  PrintScreenText("Use the advanced keybindings once you\nfeel more comfortable with the basic\n"
                  "keybindings outlined here. They will\nspeed up your game play greatly.");
  SetLeftMargin(0);

  // The commands down the left half, literally so the key column stays
  // aligned; after the right half, whose margin blanks the rows it starts.
  int row = 1;
  for (const std::string& line : lines) {
    // The bottom row is kept for the key help, so on a low screen the commands that don't fit are
    // left out.
    if (row >= height - 1) break;
    MoveCursor(0, row++);
    // Cutting one short of the panel keeps a blank column between the halves.
    PrintScreenText("\x04%s\x04", CutScreenText(line, std::max(1, panel - 1)).c_str());
  }

  const std::string help =
      " [\x03\xcezZ \x03\xc6] Exit - [\x03\xceK\x03\xc6] Advanced keybindings - "
      "[\x03\xceM\x03\xc6] Manual - [\x03\xce"
      "F\x03\xc6] FAQ - [\x03\xceL\x03\xc6] Look ";
  // At width 80 the 73 visible characters of the help get 3 dashes on each side. On a narrower
  // screen the run stops at 0, since a negative length would be a huge string size.
  const int run = std::max(0, (width - 1 - PrintableLength(help)) / 2);
  const std::string dashes(static_cast<size_t>(run), '-');
  MoveCursor(0, height - 1);
  PrintScreenText("\x04%s%s%s\x04", dashes.c_str(), help.c_str(), dashes.c_str());
  RefreshScreen();

  char key = WaitForUpperKeyIn(" ZKMLF");
  NotifyGameEvent(kKeyboardControlsLeftEvent);
  SetColoredText(false);
  SetKeepCursorHidden(was_hidden);
  // What has to be drawn afterwards depends on where the screen was opened: the game screen during
  // a game, an empty screen before one.
  auto redraw = [] {
    if (IsGameRunningForWindows()) {
      RedrawGameScreen();
    } else {
      ClearAndRefreshScreen();
    }
  };
  switch (key) {
    case 'K':
      KeymapOverviewMenu();
      break;
    case 'M':
      ShowManual();
      break;
    case 'F':
      ShowReadme();
      break;
    case 'L':
      // Redrawn before returning, so that the caller starts looking with the game screen in view.
      redraw();
      return true;
    default:
      break;
  }
  redraw();
  return false;
}

}  // namespace varn
