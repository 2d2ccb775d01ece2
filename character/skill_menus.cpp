#include "character/skill_menus.h"

#include "character/skill_advancement.h"
#include "character/skills.h"
#include "core/colors.h"
#include "core/terminal.h"
#include "items/equipment.h"

namespace varn {

int SkillNameWidth = 0;

namespace {

constexpr int kBrown = 6;
constexpr int kLightGray = 7;
constexpr int kYellow = 14;

void Put(int color, const char* text) {
  SetTextColor(color);
  PrintAtCursor("%s", text);
}

}  // namespace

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
    PrintAtCursor("      %s", name.c_str());
  }
  PrintAtCursor(" ");
  while (GetCursorX() <= SkillNameWidth + 13) PrintAtCursor(".");
  PrintAtCursor(" ");
  SetTextColor(kLightGray);
  PrintAtCursor("%3d", GetPCSkill(skill));
  if (level_up_form != 0) {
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

}  // namespace varn
