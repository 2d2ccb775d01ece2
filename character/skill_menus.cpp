/*
 * Draws skill rows, runs the menu for choosing, using and quick-marking skills, and writes the
 * learned skills to the game log. SkillQuickMarkMenu lets StartMenu fix the mode, then repeats
 * RebuildList, DrawMenu and a key prompt until a key produces a reaction, which it returns;
 * ChosenSkill gets the skill back out of it. DrawSkillRow serves the level-up screen as well. The
 * columns depend on the shared SkillNameWidth, which has to be set before the first row is drawn.
 */
#include "character/skill_menus.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "character/skill_advancement.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "records/game_log.h"
#include "state/command_ids.h"
#include "state/game_events.h"
#include "state/game_state.h"

namespace varn {

// Length of the longest name in the list being shown. Each list sets it afresh, so a value left
// over from another list would put the columns in the wrong place.
int SkillNameWidth = 0;

namespace {

constexpr int kLogRuleLength = 76;

void Put(int color, const char* text) {
  SetTextColor(color);
  PrintAtCursor("%s", text);
}

}  // namespace

// With level_up_form set, the row leaves out the quick mark and shows the reachable maximum, with
// the grade near the right edge. Otherwise grade and dice stand at columns counted from
// SkillNameWidth, and the skill must be learned, because GetSkillAdvancementScheme is fatal for
// others.
void DrawSkillRow(int row, int skill, char letter, int level_up_form, int selectable) {
  MoveCursor(0, row);
  const int row_color = selectable != 0 ? kYellow : kLightGray;
  const int slot = GetPCSkillSlot(skill);
  const int mark = slot >= 0 ? PCSkillList[slot].quickMark : -1;
  Put(row_color, " ");
  if (level_up_form == 0 && mark >= 0) {
    if (selectable != 0) {
      Put(kBrown, "{");
      SetTextColor(kYellow);
      PrintAtCursor("%d", mark);
      Put(kBrown, "}");
    } else {
      PrintAtCursor("{%d}", mark);
    }
  } else {
    // As wide as a mark in braces, so names line up whether or not a skill is marked.
    PrintAtCursor("   ");
  }
  const std::string name = SkillName(skill);
  if (selectable != 0) {
    SetTextColor(kYellow);
    PrintAtCursor(" %c%c ", letter - 'a' + 'A', letter);
    Put(kBrown, "- ");
    PrintAtCursor("%s", name.c_str());
  } else {
    SetTextColor(kLightGray);
    // Six blanks take the place of the two letters and the dash of a selectable row.
    PrintAtCursor("      %s", name.c_str());
  }
  PrintAtCursor(" ");
  // Counted once: without a screen the cursor never moves.
  const int dots = std::max(0, SkillNameWidth + 14 - GetCursorX());
  PrintAtCursor("%s", std::string(static_cast<size_t>(dots), '.').c_str());
  PrintAtCursor(" ");
  SetTextColor(kLightGray);
  PrintAtCursor("%3d", GetPCSkill(skill));
  if (level_up_form != 0) {
    // This check also guards the scheme lookup, since it passes only for learned skills.
    if (CanSkillAdvance(skill) != 0) {
      PrintAtCursor("  [Max.: %d, +%s]", GetSkillMaximum(skill),
                    GetSkillAdvancementScheme(skill).c_str());
    }
    ClearToEndOfLine();
    MoveCursor(MapWidth - 20, row);
    PrintAtCursor("(%s)", SkillGradeWord(skill).c_str());
    return;
  }
  ClearToEndOfLine();
  MoveCursor(SkillNameWidth + 21, row);
  PrintAtCursor("(%s)", SkillGradeWord(skill).c_str());
  MoveCursor(SkillNameWidth + 36, row);
  PrintAtCursor("[+%s]", GetSkillAdvancementScheme(skill).c_str());
  if (SkillTable[skill].needsManual != 0) {
    PrintAtCursor(CarriesSkillKit(skill) ? " (ma)" : " (mr)");
  }
}

namespace {

// The menu lists the skills usable at a square (choice) or every skill the
// PC has (assign); only in assign mode do digits set quick marks.
struct SkillMenu {
  bool assign = false;
  bool all_skills = false;
  int x = 0;
  int y = 0;
  // Comes from the list functions and is not freed here; null counts as an empty list.
  const UsableSkillList* list = nullptr;
  int first = 0;
  int page_size = 0;

  int Count() const { return list != nullptr ? list->count : 0; }
  int PageEnd() const { return std::min(Count(), first + page_size); }
  bool IsPaged() const { return Count() > page_size; }
};

// Switches back to brown after the keys, so it fits only into text printed in brown, as
// PrintCentredAt does.
std::string Keys(const std::string& keys) { return ColorCode(kYellow) + keys + ColorCode(kBrown); }

SkillMenu StartMenu() {
  SkillMenu menu;
  menu.x = Game.Vitals.x;
  menu.y = Game.Vitals.y;
  const QueuedCommand* pending = PendingCommand();
  // A pending command that names a square (-1 means none) limits the menu to the skills usable
  // there, and assign stays off even in the tab view. Without a square, the tab view or any
  // pending command brings up all skills, and with neither the list is for the PC's own square.
  if (pending != nullptr && pending->x != -1 && pending->y != -1) {
    menu.x = pending->x;
    menu.y = pending->y;
  } else {
    menu.all_skills = pending != nullptr || IsInfoTabViewOpen();
    menu.assign = IsInfoTabViewOpen();
  }
  return menu;
}

void RebuildList(SkillMenu& menu) {
  menu.list = menu.all_skills ? ListAllPCSkills() : ListUsableSkillsAt(menu.x, menu.y);
  // At most 21 rows keeps the row letters within a to u, which leaves W and Z free for wiping
  // marks and leaving. A higher limit would make them clash.
  menu.page_size = std::min({21, 41, MapHeight - 6, menu.Count()});
  // The list may have become shorter since the last drawing, so the first row is pulled back into
  // range; an empty list gives 0.
  menu.first = std::clamp(menu.first, 0, std::max(0, menu.Count() - menu.page_size));
  SkillNameWidth = menu.list != nullptr ? menu.list->longestName : 0;
}

void DrawMenuTitle(const std::string& title) {
  MoveCursor(0, 0);
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
    return;
  }
  const std::string shown = title.empty() ? "Skills" : title;
  // On 80 columns, "Skills" gets (80 - 6 - 2) / 2 = 36 dashes on each side.
  const std::string dashes(
      static_cast<size_t>(std::max(0, (MapWidth - static_cast<int>(shown.size()) - 2) / 2)), '-');
  SetTextColor(kBrown);
  PrintAtCursor("%s %s %s", dashes.c_str(), shown.c_str(), dashes.c_str());
}

void PrintCentredAt(int row, const std::string& text) {
  MoveCursor(0, row);
  SetTextColor(kBrown);
  PrintCenteredLine(0, "%s", text.c_str());
}

// Draws the page; returns the keys it answers to.
std::string DrawMenu(const SkillMenu& menu, const std::string& title) {
  ClearScreen();
  DrawMenuTitle(title);
  if (menu.first > 0) {
    MoveCursor(0, 2);
    SetTextColor(kYellow);
    PrintAtCursor("(more)");
  }
  std::string lower;
  std::string upper;
  for (int i = menu.first; i < menu.PageEnd(); ++i) {
    const char letter = static_cast<char>('a' + i - menu.first);
    DrawSkillRow(3 + i - menu.first, menu.list->entries[i].skill, letter, 0, 1);
    lower += letter;
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  if (menu.PageEnd() < menu.Count()) {
    MoveCursor(0, 3 + menu.PageEnd() - menu.first);
    SetTextColor(kYellow);
    PrintAtCursor("(more)");
  }
  // Centred without clearing its row, so a "(more)" at its start stays.
  if (menu.assign) {
    PrintCentredAt(MapHeight - 3,
                   "[" + Keys("0-9") + "] Quick-mark skill - [" + Keys("W") + "]ipe quick-marks");
  }
  if (!lower.empty()) {
    PrintCentredAt(MapHeight - 2, "[" + Keys(lower) + "]" +
                                      (title.empty() ? " Use skill" : " Choose skill") + " - [" +
                                      Keys(upper) + "] Specific skill help");
  }
  std::string last = menu.IsPaged() ? "[" + Keys("+-") + "] Page down/up" : "";
  const std::string view = InfoTabPromptText(last.empty() ? "" : "-");
  if (!view.empty()) last += (last.empty() ? "" : " - ") + view;
  if (!last.empty()) last += " - ";
  last += "[" + Keys("?") + "] Help - [" + Keys("Zz_") + "] Exit";
  PrintCentredAt(MapHeight - 1, last);
  RefreshScreen();
  std::string keys = lower + "?W";
  if (menu.IsPaged()) keys += "+-";
  // In assign mode every digit is a key, since any of them can be given out; otherwise only the
  // digits the list itself offers are accepted.
  keys += menu.assign ? std::string("0123456789")
                      : std::string(menu.list != nullptr ? menu.list->digits : "");
  return keys + InfoTabKeySet() + upper;
}

int SkillWithQuickMark(int digit) {
  const int learned = CountLearnedPCSkills();
  for (int slot = 0; slot < learned; ++slot) {
    if (PCSkillList[slot].quickMark == digit) return PCSkillList[slot].skill;
  }
  return NoSkill;
}

// Asks for the row that gets the digit.
void AssignQuickMark(const SkillMenu& menu, int digit) {
  MoveCursor(0, MapHeight - 2);
  ClearToEndOfLine();
  SetTextColor(kBrown);
  PrintScreenText("\tEnter the letter of the skill to quick-mark (Z to abort):_");
  RefreshScreen();
  std::string rows;
  for (int i = menu.first; i < menu.PageEnd(); ++i) rows += static_cast<char>('A' + i - menu.first);
  // Z can mean abort because rows never reach that letter. The key counts from the top of the
  // page: C on a page starting at entry 9 is entry 11.
  const char key = PromptUpperKeyIn(rows + "Z ");
  if (key == 'Z' || key == ' ') return;
  QuickMarkPCSkill(menu.list->entries[menu.first + key - 'A'].skill, digit);
}

void ClearQuickMarks() {
  // Clears the whole array, unlearned slots included; -1 stands for no mark.
  for (PCSkill& slot : PCSkillList) slot.quickMark = -1;
}

// The skill number travels in the reaction's letter, where ChosenSkill looks for it; no skill
// becomes a plain close.
InfoTabReaction Chosen(int skill) {
  InfoTabReaction reaction;
  if (skill == NoSkill) {
    SetInfoTabReaction(&reaction, kInfoTabClose);
  } else {
    SetInfoTabReactionLetter(&reaction, skill);
  }
  return reaction;
}

}  // namespace

InfoTabReaction SkillQuickMarkMenu(const std::string& title) {
  SelectInfoTab(kSkillsInfoTab);
  // The colour setting is changed only for this menu. The loop has no early return, so the
  // restoring lines at the end run on every way out.
  const bool was_colored = IsColoredText();
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  SkillMenu menu = StartMenu();
  InfoTabReaction reaction;
  std::string keys;
  bool draw = true;
  while (reaction.kind < 0) {
    if (draw) {
      // The list is rebuilt before each drawing, so marks just set or wiped are taken into
      // account.
      RebuildList(menu);
      keys = DrawMenu(menu, title);
    }
    draw = true;
    const char key = PromptKeyIn(keys);
    const int row =
        key >= 'a' && key <= 'z' ? key - 'a' : (key >= 'A' && key <= 'Z' ? key - 'A' : -1);
    if (key == '-' || key == '+') {
      const int first = menu.first;
      // Back moves one row less than a page, and forward stops at a full last page: with 30 skills
      // and 21 rows, '+' goes from 0 to 9. If the page did not move, the redraw is skipped.
      menu.first = key == '-' ? std::max(0, first - (menu.page_size - 1))
                              : std::min(first + menu.page_size, menu.Count() - menu.page_size);
      draw = menu.first != first;
    } else if (key == '?') {
      const PagerReaction manual = ShowManualChapter("SKILLS");
      // A tab key pressed inside the manual closes this menu too and is handed on as its reaction.
      if (manual.end == PagerEnd::TabKey) SetInfoTabReaction(&reaction, manual.tab_reaction);
    } else if (key == 'W') {
      ClearQuickMarks();
    } else if (InfoTabReactionForKey(key).kind >= 0) {
      reaction = InfoTabReactionForKey(key);
      if (reaction.kind == kInfoTabClose) reaction = Chosen(NoSkill);
    } else if (key >= '0' && key <= '9') {
      if (menu.assign) {
        AssignQuickMark(menu, key - '0');
      } else {
        // A digit that no skill carries closes the menu without a choice.
        reaction = Chosen(SkillWithQuickMark(key - '0'));
      }
    } else if (key >= 'a' && key <= 'z') {
      const int skill = menu.list->entries[menu.first + row].skill;
      // In assign mode a letter uses the skill at once, through the selected skill and the apply
      // command; otherwise the choice goes back to the caller.
      if (menu.assign) {
        SelectSkillToUse(skill);
        SetInfoTabReactionCommand(&reaction, kApplySkillCommand);
      } else {
        reaction = Chosen(skill);
      }
    } else if (row >= 0) {
      ShowHelpWindow(SkillTable[menu.list->entries[menu.first + row].skill].helpLabel);
    }
  }
  NotifyGameEvent(kSkillMenuClosedEvent);
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
  return reaction;
}

// Any other kind of reaction, or a letter outside the skill numbers, counts as no choice.
int ChosenSkill(const InfoTabReaction& reaction) {
  return reaction.kind == kInfoTabClose && reaction.letter >= 0 && reaction.letter < kSkillCount
             ? reaction.letter
             : NoSkill;
}

// The empty title gives the default heading and the "Use skill" prompt; whether digits assign
// marks is decided by StartMenu, not by the title.
InfoTabReaction ShowSkillsTab() { return SkillQuickMarkMenu(""); }

void LogSkills() {
  const int learned = CountLearnedPCSkills();
  SkillNameWidth = 0;
  for (int slot = 0; slot < learned; ++slot) {
    SkillNameWidth = std::max(
        SkillNameWidth, static_cast<int>(std::strlen(SkillTable[PCSkillList[slot].skill].name)));
  }
  const std::string rule(kLogRuleLength, '-');
  AddGameLogLine(rule);
  AddGameLogLine("                                   Skills");
  AddGameLogLine(rule);
  AddGameLogLine("");
  // Only lengthens a line, so an overlong entry pushes its later columns right and is never cut.
  auto pad = [](std::string& line, int length, char fill) {
    if (static_cast<int>(line.size()) < length) {
      line.append(static_cast<size_t>(length) - line.size(), fill);
    }
  };
  for (int slot = 0; slot < learned; ++slot) {
    const int skill = PCSkillList[slot].skill;
    std::string line = Format("  %s ", SkillTable[skill].name);
    // With a longest name of 12, a name of 5 takes 8 columns with its spaces and is dotted up to
    // 23; the value ends at 26 and the grade starts at 30.
    pad(line, SkillNameWidth + 11, '.');
    line += Format("%3d", GetPCSkill(skill));
    pad(line, SkillNameWidth + 18, ' ');
    line += "(" + SkillGradeWord(skill) + ")";
    pad(line, SkillNameWidth + 33, ' ');
    line += "[+" + GetSkillAdvancementScheme(skill) + "]";
    if (SkillTable[skill].needsManual != 0) line += CarriesSkillKit(skill) ? " (ma)" : " (mr)";
    AddGameLogLine(line);
  }
  AddGameLogText("\n");
}

}  // namespace varn
