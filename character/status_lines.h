// The status lines below (or above) the map: the PC's vital values and the
// condition line. Setters of the PC's values only raise a field's flag here;
// DrawStatusLines redraws the flagged fields.
//
// Layouts follow the message-buffer mode: in modes 0 and 1 two status rows
// (name, attributes and alignment; defence, hit points, power points,
// experience, the level's code and the dynamic field) and a condition row,
// in mode 2 one compact row with the conditions as single letters.
#pragma once

#include <cstdint>
#include <string>

#include "state/pc_record.h"

namespace varn {

struct StatusRedrawFlagSet {
  int condition = 0;
  int name = 0;
  int defence = 0;
  int power = 0;
  int alignment = 0;
  int hit_points = 0;
  int all = 0;  // every field; cleared at the end of DrawStatusLines
  int dynamic = 0;
  int experience = 0;
  int attribute[kAttributeCount] = {};
};
extern StatusRedrawFlagSet StatusRedrawFlags;

// Redraws the flagged fields (every field on a full redraw), then clears the
// full-redraw flag.
void DrawStatusLines();
void DrawStatusLinesAndRefresh();

// The field drawers: each draws its field for the current layout and clears
// its flag.
void DrawNameStatus();
void DrawAttributeStatus(int attribute);
void DrawAlignmentStatus();
void DrawLevelCodeStatus();
void DrawDefenceStatus();
// First lowers hit and power points above their maxima, and sounds the
// low-hit-point warning (Low_Hitpoint_Warning) once when the hit points fall
// below a fifth of the maximum (at most 15).
void DrawHitPointStatus();
void DrawPowerStatus();
void DrawExperienceStatus();
void DrawDynamicStatus();
// Modes 0 and 1: the condition row; mode 2: the condition letters.
void DrawConditionStatus();

// The condition words of modes 0 and 1 as they are shown: the long words,
// or the short ones when the long text would fill the row.
std::string ConditionText();
// The words in one form, before the first separator is dropped.
std::string ConditionWords(bool short_form);
// Mode 2: one character per condition, '-' where it does not hold.
std::string ConditionFlags();

// The value the dynamic field shows (DynamicDisplayOption); -1 for an
// unknown option.
int64_t DynamicDisplayValue();
std::string DynamicDisplayOptionText(int option);

}  // namespace varn
