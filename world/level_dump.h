// A plain-text picture of a newly built level for the end-to-end tests:
// compiled only into the build that carries the tests. When the variable
// VARN_TEST_LEVEL_DUMP names a file, every level built is written to it
// (replacing the one before):
//
//   level <row> <column> <kind> <width> <rows>
//   <one line per map row: each square's tile as the character 33 + tile>
//   item <x> <y> <item kind>          (one line per item, pile by pile)
//   feature <x> <y> <feature>         (one line per square with a feature)
//   monster <x> <y> <monster type> <attitude>
#pragma once

#ifdef VARN_TEST_SEAMS

namespace varn {

void WriteLevelDumpIfAsked();

}  // namespace varn

#endif  // VARN_TEST_SEAMS
