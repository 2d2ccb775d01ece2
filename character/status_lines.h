// The status lines below the map and their redraw flags.
#pragma once

namespace varn {

// Set by the code that changes a value; the field's drawing clears it.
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
  int attribute[9] = {};
};
extern StatusRedrawFlagSet StatusRedrawFlags;

// Redraws the flagged fields.
void DrawStatusLines();

}  // namespace varn
