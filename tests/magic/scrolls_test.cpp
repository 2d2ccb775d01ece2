// Reading scrolls: the read command's free refusals, deciphering with
// Literacy, what one reading teaches a stack, and the scrolls whose rules
// guard against a wrong result (the level's depth, destroying items, the
// map fragments, the entropy's replacements, the pamphlet's text).
#include "magic/scrolls.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "character/skills.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/level_change_words.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;


// Reads scrolls in two ways: through the whole read command with typed keys and PlayTurn, or
// straight through ReadItemEffect on a scroll that lies in no backpack. The result of the effect
// is nonzero when the scroll is used up, and the messages tell which branch was taken. Literacy
// decides whether a reading is deciphered, so tests of a scroll's own rules set it to 100 to keep
// misreading out of the way. Chance is tested by many readings with wide margins, and Forget runs
// before each of them, as an earlier reading can teach the PC the kind.
constexpr const char* kMisread = "You don't manage to correctly decipher that scroll.";

class ScrollsTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
    CurrentLevelInfo().DungeonLevel = 5;
  }

  // The skills are cleared first so that the learned value does not add to an older one. A failed
  // ASSERT in this helper leaves only the helper, so the test is marked as failed but its body
  // goes on.
  static void SetLiteracy(int value) {
    ClearPCSkills();
    LearnPCSkill(kSkillLiteracy, value);
    ASSERT_EQ(GetPCSkill(kSkillLiteracy), value);
  }

  // A new single piece with the given status. The caller owns it until it is handed to the
  // backpack.
  static std::unique_ptr<Item> Scroll(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> scroll = test::Stack(kind, 1);
    scroll->status = status;
    return scroll;
  }

  // The kind as the PC has never met it.
  static void Forget(int kind) {
    // Known and identified are separate marks, and both have to go for the kind to count as unmet.
    SetItemTypeKnown(kind, false);
    SetItemTypeIdentified(kind, false);
  }

  // Reads a lone piece of the kind; the result and the messages.
  static int Read(int kind, int status, std::string* messages = nullptr) {
    // The scroll stays owned here and is freed on return whatever the result, so the effect only
    // reports that it was used up and must not delete it. The messages are collected even when the
    // caller does not ask for them.
    std::unique_ptr<Item> scroll = Scroll(kind, status);
    const int result = ReadItemEffect(scroll.get());
    const std::string text = Messages();
    if (messages != nullptr) *messages = text;
    return result;
  }
};

TEST_F(ScrollsTest, TheReadCommandRefusesForFree) {
  AddItemToBackpack(Scroll(kBlankScroll));
  struct Case {
    const char* what;
    void (*prepare)();
    const char* refusal;
  };
  // Each case has one obstacle only: the first two give literacy 50, so just sight or light is
  // missing, and the third stands in the light with eyes open but no skill.
  const Case cases[] = {
      {"blind", [] { SetLiteracy(50); AddPCBlindness(10); }, "You don't see anything."},
      {"dark", [] { SetLiteracy(50); SetSquareLit(20, 5, 0); UpdateView(); },
       "You do not have enough light to read anything."},
      {"illiterate", [] { ClearPCSkills(); }, "You don't know how to read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Blindness and darkness from the case before would otherwise give their own refusal here. The
    // view is updated again so that the relit square counts.
    Game.StatusCounters = {};
    SetSquareLit(20, 5, 1);
    UpdateView();
    c.prepare();
    // Only r is typed and no item letter, since the refusal has to come before the choice of a
    // scroll. A false PlayTurn means no time passed.
    Type("r");
    EXPECT_FALSE(PlayTurn());
    EXPECT_TRUE(Contains(Messages(), c.refusal));
  }
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kBlankScroll), 1);
}

TEST_F(ScrollsTest, EnoughLiteracyNeverMisreads) {
  struct Case {
    int literacy;
    int status;
  };
  // A blessed scroll is already sure at 50, while a cursed one needs 75. The cases sit on those
  // edges and inside the ranges above them.
  for (const Case c : {Case{50, kBlessedStatus}, Case{74, kBlessedStatus}, Case{75, kCursedStatus}, Case{100, kUncursedStatus}}) {
    SCOPED_TRACE(c.literacy);
    SetLiteracy(c.literacy);
    for (int reading = 0; reading < 60; ++reading) {
      Forget(kBlankScroll);
      std::string messages;
      Read(kBlankScroll, c.status, &messages);
      ASSERT_FALSE(Contains(messages, kMisread)) << reading;
    }
  }
  // Below those, the same scrolls are misread now and then.
  SetLiteracy(50);
  int misread = 0;
  for (int reading = 0; reading < 60; ++reading) {
    Forget(kBlankScroll);
    std::string messages;
    Read(kBlankScroll, kCursedStatus, &messages);
    misread += Contains(messages, kMisread) ? 1 : 0;
  }
  EXPECT_GT(misread, 0);
}

// With literacy 1 and cursed scrolls, most of the 400 readings go wrong, which gives enough cases
// to judge a chance of one in four.
TEST_F(ScrollsTest, AMisreadScrollVanishesOneTimeInFourButNeverAWriting) {
  SetLiteracy(1);
  int misread = 0;
  int vanished = 0;
  for (int reading = 0; reading < 400; ++reading) {
    Forget(kBlankScroll);
    std::string messages;
    const int used_up = Read(kBlankScroll, kCursedStatus, &messages);
    // A reading that was deciphered says nothing about vanishing after a misreading, so it is left
    // out of both counts.
    if (!Contains(messages, kMisread)) continue;
    ++misread;
    vanished += used_up;
    // Checked on each misreading: the result may report the scroll as used up only when the
    // message says so, and the other way round.
    EXPECT_EQ(used_up != 0, Contains(messages, "disappears.")) << messages;
  }
  // The bounds are half and one and a half times the expected quarter. With 240 misread, about 60
  // should vanish and the test accepts 31 to 89. The minimum of 200 keeps chance from breaking
  // these bounds.
  ASSERT_GT(misread, 200);
  EXPECT_GT(vanished, misread / 8);
  EXPECT_LT(vanished, misread * 3 / 8);

  // These kinds carry a text and must survive a misreading, so one vanishing message in 40
  // readings of a kind fails the test.
  for (int kind : {kScrollOfInformation, kPapyrusScroll, kScrollOfWarning, kRatlingPamphlet, kCrumpledScroll, kAntediluvianScrollCoveredWithDwarvenRunes}) {
    SCOPED_TRACE(kind);
    for (int reading = 0; reading < 40; ++reading) {
      Forget(kind);
      std::string messages;
      Read(kind, kCursedStatus, &messages);
      ASSERT_FALSE(Contains(messages, "disappears.")) << messages;
    }
  }
}

TEST_F(ScrollsTest, OneReadingIdentifiesAWholeStack) {
  SetLiteracy(100);
  Forget(kScrollOfSatiation);
  AddItemToBackpack(test::Stack(kScrollOfSatiation, 3));
  // r reads and a picks the first backpack entry. One of the three pieces is used, and the two
  // left must still form one stack that now counts as known.
  Type("ra");
  EXPECT_TRUE(PlayTurn());
  EXPECT_TRUE(Contains(Messages(), "You feel slightly satiated."));
  ASSERT_EQ(BackpackEntryCount(), 1);
  const Item* stack = GetBackpackItem(0);
  EXPECT_EQ(stack->pieces, 2);
  EXPECT_EQ(stack->known, 1);
}

TEST_F(ScrollsTest, DangerAndPeaceKeepTheLevelWithin1To45) {
  SetLiteracy(100);
  struct Case {
    int kind;
    int status;
    int before;
    // The upper bound stands before the lower one, so {10, 12, 11} reads as from 10 to 11 or 12.
    int after_at_most;
    int after_at_least;
  };
  // A cursed danger scroll takes 44 to 45 exactly, however large its step, and 45 stays. A level
  // of 50 already lies beyond the range and is left alone, not pulled back to 45. Blessed peace
  // from 2 stops at 1, and uncursed peace from 20 lands on 16 to 19.
  const Case cases[] = {
      {kScrollOfDanger, kCursedStatus, 44, 45, 45}, {kScrollOfDanger, kUncursedStatus, 45, 45, 45}, {kScrollOfDanger, kCursedStatus, 50, 50, 50},
      {kScrollOfDanger, kBlessedStatus, 10, 12, 11}, {kScrollOfPeace, kBlessedStatus, 2, 1, 1},     {kScrollOfPeace, kCursedStatus, 1, 1, 1},
      {kScrollOfPeace, kUncursedStatus, 20, 19, 16},
  };
  for (const Case& c : cases) {
    // The kind alone would not tell the cases apart, as it repeats, so the starting level is added
    // to the trace number.
    SCOPED_TRACE(c.kind * 1000 + c.before);
    for (int reading = 0; reading < 10; ++reading) {
      // Each reading can move the level, so it is put back before the next one.
      CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(c.before);
      Read(c.kind, c.status);
      EXPECT_LE(GetDungeonLevel(), c.after_at_most);
      EXPECT_GE(GetDungeonLevel(), c.after_at_least);
    }
  }
}

// Three parts, each with a fresh set of items: three clubs are too few and stay, four artifacts
// stay but one becomes cursed, and four clubs lose one.
TEST_F(ScrollsTest, ItemDestructionNeedsFourItemsAndSparesArtifacts) {
  SetLiteracy(100);
  for (int n = 0; n < 3; ++n) {
    std::unique_ptr<Item> dagger = test::Stack(kClub, 1);
    dagger->special = n;  // keeps them apart
    AddItemToBackpack(std::move(dagger));
  }
  std::string messages;
  Read(kScrollOfItemDestruction, kUncursedStatus, &messages);
  EXPECT_TRUE(Contains(messages, "The scroll turns to dust."));
  EXPECT_EQ(BackpackEntryCount(), 3);

  // Takes the first artifact kind outside category 18. The -1 stays if there is none, and the
  // ASSERT then stops the test before it is used as a kind.
  int artifact = -1;
  for (int kind = 0; kind < kItemKindCount && artifact < 0; ++kind) {
    if (IsArtifactType(kind) && CategoryOfType(kind) != 18) artifact = kind;
  }
  ASSERT_GE(artifact, 0);
  // Freeing and setting up the equipment again empties the backpack, so the clubs from the first
  // part do not count among the four.
  FreeEquipment();
  InitializeEquipment();
  for (int n = 0; n < 4; ++n) {
    std::unique_ptr<Item> item = test::Stack(artifact, 1);
    item->special = n;
    AddItemToBackpack(std::move(item));
  }
  Read(kScrollOfItemDestruction, kUncursedStatus, &messages);
  EXPECT_FALSE(Contains(messages, "to dust")) << messages;
  ASSERT_EQ(BackpackEntryCount(), 4);
  int cursed = 0;
  // Exactly one of the four pays with a curse, which shows that an artifact was chosen and spared,
  // not that nothing happened.
  for (int n = 0; n < 4; ++n) cursed += GetBackpackItem(n)->status == kCursedStatus ? 1 : 0;
  EXPECT_EQ(cursed, 1);

  // With four ordinary items, one of them is gone.
  FreeEquipment();
  InitializeEquipment();
  for (int n = 0; n < 4; ++n) {
    std::unique_ptr<Item> dagger = test::Stack(kClub, 1);
    dagger->special = n;
    AddItemToBackpack(std::move(dagger));
  }
  Read(kScrollOfItemDestruction, kUncursedStatus, &messages);
  EXPECT_TRUE(Contains(messages, "to dust!")) << messages;
  EXPECT_EQ(BackpackEntryCount(), 3);
}

TEST_F(ScrollsTest, TheSixthFragmentCombinesIntoTheMap) {
  SetLiteracy(100);
  AddItemToBackpack(test::Stack(kAntediluvianDwarvenMapFragment, 6));
  // r and a read the stack of fragments, and c answers the question that follows. All six
  // fragments must go and a single map take their place.
  Type("rac");
  EXPECT_TRUE(PlayTurn());
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "You now carry an ancient dwarven map.")) << messages;
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kAntediluvianDwarvenMapFragment), 0);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kAntediluvianDwarvenMap), 1);
}

TEST_F(ScrollsTest, MappingAKnownLevelTurnsToDustUnknown) {
  SetLiteracy(100);
  Forget(kScrollOfMagicMapping);
  RevealLevel();
  // The scroll is kept here instead of going through Read, because its known state is looked at
  // afterwards. It is used up, result 1, but must stay unknown since its effect was not seen.
  std::unique_ptr<Item> scroll = Scroll(kScrollOfMagicMapping);
  EXPECT_EQ(ReadItemEffect(scroll.get()), 1);
  EXPECT_TRUE(Contains(Messages(), "The scroll transforms into gray dust."));
  EXPECT_EQ(KnownStateOfItem(scroll.get()), 0);
}

TEST_F(ScrollsTest, TheLiteracyCheckReadsPlainlyOnlyAtFullLiteracy) {
  SetLiteracy(100);
  std::string messages;
  Read(kScrollOfLiteracyCheck, kUncursedStatus, &messages);
  EXPECT_TRUE(Contains(messages, "\"If you can read this, you must be pretty good.\"")) << messages;
  // One point below full literacy is enough to lose letters, and a blessed scroll does not help.
  // The exact text is compared, so the same letters have to drop out each time.
  SetLiteracy(99);
  Read(kScrollOfLiteracyCheck, kBlessedStatus, &messages);
  EXPECT_TRUE(Contains(messages, "\"f ou cn read ths, ou mst be pretty good.\"")) << messages;
}

TEST_F(ScrollsTest, APamphletOfANegativeSerialReadsOneOfTheFourTexts) {
  SetLiteracy(100);
  std::unique_ptr<Item> pamphlet = Scroll(kRatlingPamphlet);
  // In C++ the remainder of -3 by 4 is -3, which is no place in a list of four, so a negative
  // serial has to be brought into range first. The result 0 means the pamphlet is kept.
  pamphlet->uid = -3;
  EXPECT_EQ(ReadItemEffect(pamphlet.get()), 0);
  EXPECT_TRUE(Contains(Messages(), "Don't kill innocent creatures -- join RAPS!"));
}

// Durirod's invitation, which the papyrus shows the PC of levels 13 to 16,
// opens the pyramid's black gate; what it says to others opens nothing.
TEST_F(ScrollsTest, ThePapyrusInvitationOpensThePyramid) {
  SetLiteracy(100);
  const struct {
    int level;
    bool invited;
  } kCases[] = {{12, false}, {13, true}, {16, true}, {17, false}};
  for (const auto& c : kCases) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    // The permission is cleared for each case, or the one granted at level 13 would still stand at
    // 17.
    Quests().PyramidEntryAllowed = 0;
    std::string messages;
    Read(kPapyrusScroll, kUncursedStatus, &messages);
    EXPECT_EQ(Contains(messages, "VISIT MY PALACE IN THE ANCIENT PYRAMID"), c.invited)
        << c.level << ": " << messages;
    EXPECT_EQ(Quests().PyramidEntryAllowed != 0, c.invited) << c.level;
  }
}

// Four goblins stand diagonally around the PC and their serials are noted. Monsters made during
// the effect must not be engulfed in turn, or the message would appear more than four times.
TEST_F(ScrollsTest, EntropyReplacesEachMonsterOfTheLevelOnce) {
  SetLiteracy(100);
  SetLevelKind(-1);
  std::set<int> before;
  for (const int y : {4, 6}) {
    for (const int x : {19, 21}) {
      Monster* monster = PlaceMonster(x, y, CreateMonster(kGoblin));
      ASSERT_NE(monster, nullptr);
      monster->attitude = kAttitudeStandard;
      before.insert(monster->serial);
    }
  }
  UpdateView();
  std::string messages;
  Read(kScrollOfEntropy, kBlessedStatus, &messages);
  size_t engulfed = 0;
  // Counts how often the word appears. Each search starts one character past the last hit,
  // otherwise it would find the same one again.
  for (size_t at = messages.find("engulfed"); at != std::string::npos; at = messages.find("engulfed", at + 1)) {
    ++engulfed;
  }
  EXPECT_EQ(engulfed, before.size()) << messages;
  int after = 0;
  // The walk starts after the head, which is only an anchor of the list. No old serial may be
  // left, and the number of monsters must be the same as before.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    EXPECT_EQ(before.count(node->monster->serial), 0u);
    ++after;
  }
  EXPECT_EQ(after, static_cast<int>(before.size()));
}

TEST_F(ScrollsTest, EntropyNextToTheChaosGodStartsTheCountdown) {
  SetLiteracy(100);
  SetLevelKind(kLevelKindRuzazPalace);
  Monster* god = PlaceMonster(21, 5, CreateMonster(kElderChaosGod));
  ASSERT_NE(god, nullptr);
  UpdateView();
  // Two spaces are queued for pauses during the effect, and what is left of them is cleared after
  // the reading so that it does not reach later input.
  Type("  ");
  Read(kScrollOfEntropy, kUncursedStatus);
  test::command_keys.clear();
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_EQ(Game.CollapseCountdown, 18);
  EXPECT_EQ(ChaosVoidActive(), 1);
}

}  // namespace
}  // namespace varn
