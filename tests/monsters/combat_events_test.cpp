// The combat events a front end would receive: none is built without one;
// with a front end attached each event carries its code and its members in
// their fixed order, with the panning and hit kind worked out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/platform.h"
#include "monsters/combat_events.h"
#include "tests/monsters/monster_fixture.h"

namespace varn::test {
namespace {

// Events are checked as the front end would get them: the fixture installs a receiver, the senders
// are called with plain squares, and the JSON objects that arrive are read back by key.
class CombatEventsTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // The PC's square differs from the squares the events below start from, and the visibility
    // test relies on (3, 4) being out of the PC's sight.
    PutPC(10, 5);
  }

  void TearDown() override {
    // The receiver holds a pointer to this fixture, so it must be detached before the fixture is
    // gone; an event sent later would otherwise write into a destroyed object.
    SetTestFrontEnd({}, {});
    MonsterTest::TearDown();
  }

  // A front end that takes every event sent.
  void AttachFrontEnd() {
    // The first function supplies the empty object an event is built in, the second takes
    // ownership of the finished event.
    SetTestFrontEnd([] { return JsonNewObject(); },
                    [this](std::unique_ptr<JsonNode> event) { sent_.push_back(std::move(event)); });
  }

  // Owns the events in the order they were sent; the tests rely on that order to match them by
  // index.
  std::vector<std::unique_ptr<JsonNode>> sent_;
};

// Every builder once, with squares on the map.
void SendOneOfEach() {
  // The order of these calls is fixed by the table of expected codes further down, which is
  // compared entry by entry. A new sender needs a row at the same place there, and a higher count
  // in the test without a front end.
  SendWeaponAttackEvent(3, 4, 4, 4, 2, 5, true, false);
  SendUnarmedAttackEvent(3, 4, 4, 4, false, false);
  SendBoltEvent(3, 4, 1);
  SendBallEvent(3, 4, 1);
  SendBallDistanceEvent(3, 4, 1, 2);
  SendBreathEvent(3, 4, 1);
  SendSpellEvent(3, 4, 1);
  SendSpellDistanceEvent(3, 4, 1, 2);
  SendMonsterSpellEvent(3, 4, 1);
  SendMonsterSpellTargetEvent(3, 4, 1);
  SendMentalPowerEvent(3, 4, 1);
  SendWaveEvent(3, 4, 1, 2);
  SendLightEvent(3, 4, 1, 2);
  SendSquareEffectEvent(3, 4, 2);
  SendDistanceEvent(3, 4, 2);
  SendItemEvent(3, 4, 7);
}

TEST_F(CombatEventsTest, WithoutAFrontEndNothingIsBuiltOrSent) {
  int asked = 0;
  int received = 0;
  SetTestFrontEnd(
      [&asked] {
        // Handing back a null object stands for "no front end": the builder must stop there, and
        // the counter proves that it did ask.
        ++asked;
        return std::unique_ptr<JsonNode>();
      },
      [&received](std::unique_ptr<JsonNode>) { ++received; });
  SendOneOfEach();
  EXPECT_EQ(asked, 16);  // each builder asks once, then gives up
  EXPECT_EQ(received, 0);
}

TEST_F(CombatEventsTest, EachEventCarriesItsCodeFirstThenItsMembersInOrder) {
  AttachFrontEnd();
  SendOneOfEach();
  // One row for each call in SendOneOfEach, in the same order: the event code, then its keys as
  // they appear in the object, separated by blanks.
  const std::vector<std::pair<int, std::string>> expected = {
      {500, "type item_weapon_type item panning hit_type direction x y"},
      {505, "type panning hit_type direction x y"},
      {501, "type effect_type panning is_seen_by_pc is_heard_by_pc"},
      {550, "type damage_type panning is_seen_by_pc is_heard_by_pc"},
      {558, "type damage_type distance panning is_seen_by_pc is_heard_by_pc x y"},
      {551, "type effect_type panning is_seen_by_pc is_heard_by_pc"},
      {554, "type spell_number panning is_seen_by_pc is_heard_by_pc x y"},
      {555, "type spell_number panning distance is_seen_by_pc is_heard_by_pc x y"},
      {556, "type monster_spell panning is_seen_by_pc is_heard_by_pc x y"},
      {557, "type monster_spell panning is_seen_by_pc is_heard_by_pc x y"},
      {504, "type mental_power panning is_seen_by_pc is_heard_by_pc x y"},
      {559, "type effect_type distance panning is_seen_by_pc is_heard_by_pc x y"},
      {560, "type area_brightness distance panning is_seen_by_pc is_heard_by_pc x y"},
      {561, "type distance panning is_seen_by_pc is_heard_by_pc x y"},
      {562, "type distance panning is_seen_by_pc is_heard_by_pc x y"},
      {510, "type item panning x y"},
  };
  // The loop indexes the sent events by row, so a wrong count has to end the test here.
  ASSERT_EQ(sent_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string keys;
    // Joining the keys in their stored order checks presence, order and the absence of extra
    // members in one comparison, which lookups by name could not do.
    for (const auto& member : sent_[i]->children()) keys += (keys.empty() ? "" : " ") + member->key();
    EXPECT_EQ(JsonGetInt32(sent_[i].get(), "type"), expected[i].first);
    EXPECT_EQ(keys, expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "item_weapon_type"), 2);
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "item"), 5);
  // The hit kind is 0 for a miss, 1 for a hit and 2 for a critical hit. The weapon attack was sent
  // as a hit, the unarmed one as a miss.
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "hit_type"), 1);
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "direction"), 2);  // east
  EXPECT_EQ(JsonGetInt32(sent_[1].get(), "hit_type"), 0);
  EXPECT_EQ(JsonGetInt32(sent_[15].get(), "item"), 7);
}

TEST_F(CombatEventsTest, ACriticalHitIsReportedAsSuchEvenWithoutTheHitFlag) {
  AttachFrontEnd();
  // The hit flag is false and the critical flag true; the critical flag wins and gives kind 2.
  // Going from row 4 to row 3 in the same column is north.
  SendUnarmedAttackEvent(3, 4, 3, 3, false, true);
  SendWeaponAttackEvent(3, 4, 3, 3, -1, 12, true, true);
  ASSERT_EQ(sent_.size(), 2u);
  for (const auto& event : sent_) {
    EXPECT_EQ(JsonGetInt32(event.get(), "hit_type"), 2);
    EXPECT_EQ(JsonGetInt32(event.get(), "direction"), 0);  // north
  }
  // A weapon type of -1 goes through unchanged instead of being dropped or raised to zero.
  EXPECT_EQ(JsonGetInt32(sent_[1].get(), "item_weapon_type"), -1);
}

TEST_F(CombatEventsTest, ThePanningFollowsTheColumnAndIsCentredOffTheMap) {
  // The panning spreads columns 0 to 79 over 0 to 100, from far left to far right.
  EXPECT_EQ(GetEventPanning(0, 4), 0);
  EXPECT_EQ(GetEventPanning(79, 4), 100);
  EXPECT_EQ(GetEventPanning(-1, 4), 50);
  // Column 40 is on the map but row -3 is not: one bad coordinate is enough for the centre value.
  EXPECT_EQ(GetEventPanning(40, -3), 50);
  AttachFrontEnd();
  // A square off the map does not suppress the event; it is sent with the sound centred.
  SendBoltEvent(-1, 4, 3);
  SendItemEvent(79, 4, 3);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "panning"), 50);
  EXPECT_EQ(JsonGetInt32(sent_[1].get(), "panning"), 100);
}

TEST_F(CombatEventsTest, LightAndChangedSquaresCountAsSeenWhereThePCCannotSee) {
  AttachFrontEnd();
  SendLightEvent(3, 4, 1, 7);
  SendSquareEffectEvent(3, 4, 7);
  SendSpellEvent(3, 4, 3);   // light
  SendSpellEvent(3, 4, 40);  // the mystic shovel
  SendSpellEvent(3, 4, 1);
  SendBallEvent(3, 4, 1);
  ASSERT_EQ(sent_.size(), 6u);
  // The first four count as seen because of what they are: a light, a changed square and the two
  // special spells. The last two start from the same square and are not seen, which shows that the
  // square itself is out of view.
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(JsonGetBool(sent_[i].get(), "is_seen_by_pc")) << i;
  EXPECT_FALSE(JsonGetBool(sent_[4].get(), "is_seen_by_pc"));
  EXPECT_FALSE(JsonGetBool(sent_[5].get(), "is_seen_by_pc"));
  // Brightness and distance are both plain integers in the call, so the values 1 and 7 differ to
  // catch a swap.
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "area_brightness"), 1);
  EXPECT_EQ(JsonGetInt32(sent_[0].get(), "distance"), 7);
}

}  // namespace
}  // namespace varn::test
