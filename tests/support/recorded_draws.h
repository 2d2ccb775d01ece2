// The record cases whose lines come from random draws (the levels, the
// kits) draw from the kinds their record's heading names, so that a kind
// appended to a table moves only the records that list the kinds. The case's
// fixture holds a RecordDraws as a member: it is made before the fixture's
// SetUp, so the weights SetUp takes (monster generation, item frequencies)
// already leave the later kinds out.
//
//   class LevelRecord : public LevelTest {
//    protected:
//     test::RecordDraws draws_{"ordinary_levels"};
//   };
//   ... draws_.ExpectRecord("heading", lines);
//
// Header only: it reaches the game, which the core tests' support does not.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/drawn_kinds.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "items/item_definition.h"
#include "monsters/monster_generation.h"
#include "tests/support/recorded_lines.h"

namespace varn::test {

// Lifts a limit of LimitDrawnKinds: the kinds held back take their weights
// again, so no later case of the process draws without them.
inline void DrawFromEveryKindAgain() {
  const int first_held_back = DrawnItemKindCount();
  DrawFromEveryKind();
  for (int kind = first_held_back; kind < kItemKindCount; ++kind) {
    SetFrequencyOfType(kind, ItemDefinitionTable[kind].frequency);
  }
  RecomputeItemFrequencySums();
  ComputeMonsterGenerationWeights();
}

class RecordDraws {
 public:
  explicit RecordDraws(std::string_view name)
      : name_(name), drawn_(RecordedDrawnKinds(name, {kMonsterKindCount, kItemKindCount})) {
    LimitDrawnKinds(drawn_.counts.monster_kinds, drawn_.counts.item_kinds);
  }

  ~RecordDraws() { DrawFromEveryKindAgain(); }

  RecordDraws(const RecordDraws&) = delete;
  RecordDraws& operator=(const RecordDraws&) = delete;

  // ExpectRecord, with the line that names the kinds drawn from after the
  // heading; a record that cannot be drawn (a kind removed) fails with why.
  void ExpectRecord(std::string_view heading, const std::vector<std::string>& lines) const {
    if (!drawn_.problem.empty()) {
      ADD_FAILURE() << drawn_.problem;
      return;
    }
    test::ExpectRecord(name_,
                       std::string(heading) + "\n" +
                           DrawnKindsLine({DrawnMonsterKindCount(), DrawnItemKindCount()}),
                       lines);
  }

 private:
  std::string name_;
  RecordedDraws drawn_;
};

}  // namespace varn::test
