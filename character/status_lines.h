// The status lines below (or above) the map: the PC's vital values and the
// condition line. Setters of the PC's values only raise a field's flag here;
// DrawStatusLines redraws the flagged fields.
#pragma once

#include "character/pc_record.h"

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

void DrawStatusLines();
void DrawStatusLinesAndRefresh();

}  // namespace varn
