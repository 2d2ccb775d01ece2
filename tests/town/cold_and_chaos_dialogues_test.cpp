// The ice queen and the chaos diplomat who want each other dead, the
// dwarven artificer's tasks and the karmic wyrm's enemy, with the deaths
// that move their quests on.
#include "town/cold_and_chaos_dialogues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// The sign carries the side: law lies above zero, chaos below it.
constexpr int64_t kLawful = 2000;
constexpr int64_t kNeutral = 0;
constexpr int64_t kChaotic = -2000;

// The PC stands on (20, 5), and Partner puts a monster on (21, 5) unless told otherwise. Keys have
// to be queued with Type before the call that opens a box.
class ColdAndChaosTest : public test::TrainerTest {
 protected:
  static int64_t PiecesOnPCSquare(int kind) {
    return test::PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kind);
  }
  // A monster of the kind dies by no one's hand, two squares west of the PC.
  static void DieNearby(int kind, int role = 0) {
    Monster* monster = Partner(kind, 18, 5);
    // The role must be set before the kill, because the death code reads it to tell a named
    // monster from an ordinary one of the same kind.
    monster->special_role = role;
    KillMonsterAt(18, 5);
  }
  // The named item of the kind on the PC's square, or null.
  static const Item* NamedOnPCSquare(int kind, const char* name) {
    ItemListNode* list = GetItemListAt(Game.Vitals.x, Game.Vitals.y);
    // The walk starts behind the head node, which is not examined as an item, and the check for
    // null covers a square without a list. The nodes after the head are read without a further
    // check.
    for (ItemListNode* node = list != nullptr ? list->next : nullptr; node != nullptr;
         node = node->next) {
      if (node->item->id == kind && std::strcmp(node->item->christened_name, name) == 0) {
        return node->item;
      }
    }
    return nullptr;
  }
};

// The druid's death is recorded although no one has asked for it. The first talk then gives the
// task, sees that it is done and pays, so the quest state goes from 0 to 2 in one call.
TEST_F(ColdAndChaosTest, ADruidSlainBeforeTheFirstMeetingIsRewardedAtOnce) {
  DieNearby(kDruidMonster);
  EXPECT_EQ(Quests().VillageDruidSlain, 1);
  Monster* artificer = Partner(kDwarvenArtificer);
  Type(" ");  // the "New quest!" box
  TalkToDwarvenArtificer(artificer);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "ExTeRmInAtE tHe ViLlAgE dRuId In VeZaVoZ")) << said;
  EXPECT_TRUE(Contains(said, "HeY, yE aLrEaDy DiD tHaT!")) << said;
  EXPECT_EQ(PiecesOnPCSquare(kShieldOfRawSteel), 1);
  EXPECT_EQ(Quests().ArtificerQuestState, 2);
}

// Follows the artificer through two tasks. The state is 1 while the druid is wanted and 3 while
// the ancient dwarf is; each death completes its quest at once, but the reward waits for the next
// talk.
TEST_F(ColdAndChaosTest, TheArtificersTasksWaitForTheirDeathsAndCompleteOnThem) {
  Monster* artificer = Partner(kDwarvenArtificer);
  Type(" ");
  TalkToDwarvenArtificer(artificer);
  EXPECT_EQ(Quests().ArtificerQuestState, 1);
  EXPECT_EQ(PiecesOnPCSquare(kShieldOfRawSteel), 0);
  TalkToDwarvenArtificer(artificer);
  EXPECT_TRUE(Contains(Messages(), "ExTeRmInAtE tHe ViLlAgE dRuId")) << "reminded";

  // The key is queued before the death, not before the talk, because it is the death that opens
  // the box.
  Type(" ");  // "Quest completed!"
  DieNearby(kDruidMonster);
  EXPECT_EQ(Quests().QuestCompletedTable[31], 1);
  TalkToDwarvenArtificer(artificer);
  EXPECT_TRUE(Contains(Messages(), "CoNgRaTuLaTiOnS!"));
  EXPECT_EQ(PiecesOnPCSquare(kShieldOfRawSteel), 1);

  // The reward for the druid and the next task come in separate talks, so this call is needed
  // before the dwarf's death can complete quest 34.
  Type(" ");
  TalkToDwarvenArtificer(artificer);
  EXPECT_EQ(Quests().ArtificerQuestState, 3);
  Type(" ");
  DieNearby(kAncientDwarf);
  EXPECT_EQ(Quests().AncientDwarfSlain, 1);
  EXPECT_EQ(Quests().QuestCompletedTable[34], 1);
  TalkToDwarvenArtificer(artificer);
  EXPECT_TRUE(Contains(Messages(), "WeLl DoNe."));
  EXPECT_EQ(PiecesOnPCSquare(kAmuletOfRawSteel), 1);

  // The seraphim waits for a champion.
  Game.Vitals.level = 29;
  // At level 29 the artificer puts the PC off, and the state stays at 4 without a new task.
  TalkToDwarvenArtificer(artificer);
  EXPECT_TRUE(Contains(Messages(), "Be PaTiEnT."));
  EXPECT_EQ(Quests().ArtificerQuestState, 4);
}

// Role 2 marks Haggar among the frost giant jarls. The PC strikes neither of them, so the state
// may depend only on who died, not on who killed him.
TEST_F(ColdAndChaosTest, HaggarsDeathByAnyHandMovesTheQueensWordOn) {
  // The state is set directly to the point where the queen waits for Haggar's death, which skips
  // the talks that lead there.
  Quests().IceQueenQuestState = 3;
  DieNearby(kFrostGiantJarl);  // an ordinary jarl
  EXPECT_EQ(Quests().IceQueenQuestState, 3);
  EXPECT_EQ(JarlSlain(), 0);
  DieNearby(kFrostGiantJarl, 2);
  EXPECT_EQ(Quests().IceQueenQuestState, 4);
  EXPECT_EQ(JarlSlain(), 1);
}

TEST_F(ColdAndChaosTest, TheHaggarRewardAsksForTheDiplomatOnlyWhileHeLives) {
  struct Case {
    bool diplomat_dead;
    bool crime_lord_dead;
    int state_after;
    const char* asked;
  };
  // All three cases start from state 4. With the diplomat alive the queen asks for him (5); with
  // him dead she asks for the crime lord (6); with both dead she has nothing left to ask and the
  // state goes to 8.
  for (const Case& c :
       {Case{false, false, 5, "Get rid of that chaotic wormling in my parlor."},
        Case{true, false, 6, "Kill Hotzenplotz, the crime lord."}, Case{true, true, 8, nullptr}}) {
    // Both counts are written in each pass, zeros included, because the loop runs on one fixture
    // and nothing else resets them.
    SetMonsterTypeDeathCount(kChaosDiplomat, c.diplomat_dead ? 1 : 0);
    SetMonsterTypeDeathCount(kCrimeLord, c.crime_lord_dead ? 1 : 0);
    Game.Misc.alignment = kLawful;
    // The reward grants fire resistance. Without this reset the later passes would find the bit
    // from the first one and prove nothing.
    Game.Misc.PCIntrinsicFlags = 0;
    Quests().IceQueenQuestState = 4;
    Monster* queen = Partner(kIceQueen);
    // Only the request for the crime lord opens a box here, so only that case queues a key.
    if (c.state_after == 6) Type(" ");  // the "New quest!" box
    TalkToIceQueen(queen);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, "Welcome back, mortal!")) << said;
    EXPECT_TRUE(Contains(said, "Haggar is dead?")) << said;
    EXPECT_EQ(Quests().IceQueenQuestState, c.state_after);
    if (c.asked != nullptr) {
      EXPECT_TRUE(Contains(said, c.asked)) << said;
    }
    // In state 5 the crime lord must not be named yet; in the other two the dead diplomat must not
    // be mentioned. The check after this one adds that state 8 names neither.
    EXPECT_FALSE(Contains(said, c.state_after == 5 ? "Hotzenplotz" : "wormling")) << said;
    if (c.state_after == 8) {
      EXPECT_FALSE(Contains(said, "Hotzenplotz")) << said;
    }
    EXPECT_NE(Game.Misc.PCIntrinsicFlags & kFireResistance, 0u);
    EXPECT_EQ(PiecesOnPCSquare(kPotionOfCureCorruption), 4);
    // The items and the queen must go before the next pass, or the four potions would add up and
    // her square would still be taken.
    ClearLevelItems();
    DeleteMonsterAt(queen->x, queen->y);
  }
}

TEST_F(ColdAndChaosTest, AChaoticPCIsRefusedByTheQueenAndWelcomedByTheDiplomat) {
  Game.Misc.alignment = kChaotic;
  Monster* queen = Partner(kIceQueen);
  TalkToIceQueen(queen);
  EXPECT_TRUE(Contains(Messages(), "Repent your ways, puny Chaos wormling, and then come back."));
  EXPECT_EQ(Quests().IceQueenQuestState, 0);

  // The diplomat gets the square west of the PC because the queen still stands on the default one
  // to the east.
  Monster* diplomat = Partner(kChaosDiplomat, 19, 5);
  TalkToChaosDiplomat(diplomat);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "WeLcOmE bRoThEr!")) << said;
  EXPECT_TRUE(Contains(said, "KiLl ThE iCe QuEeN aNd Ye ShAlL bE rEwArDeD bY mY mAsTeR!")) << said;
  EXPECT_EQ(Quests().ChaosDiplomatQuestState, 1);

  // A neutral PC who took the diplomat's task is warned once.
  Game.Misc.alignment = kNeutral;
  Type(" ");  // the "New quest!" box
  TalkToIceQueen(queen);
  std::string first = Messages();
  EXPECT_TRUE(Contains(first, "Welcome, mortal!")) << first;
  EXPECT_TRUE(Contains(first, "Oh, you talked to the Chaos wormling?")) << first;
  EXPECT_EQ(Quests().IceQueenWarnedOfDiplomat, 1);
  EXPECT_EQ(Quests().IceQueenQuestState, 1);
  // The warning is given once: IceQueenWarnedOfDiplomat is now set, so the second talk brings the
  // greeting without the question about the diplomat.
  TalkToIceQueen(queen);
  std::string second = Messages();
  EXPECT_TRUE(Contains(second, "Welcome back, mortal!")) << second;
  EXPECT_FALSE(Contains(second, "Chaos wormling?")) << second;
}

TEST_F(ColdAndChaosTest, TheDiplomatPaysForTheQueensDeathAndVanishes) {
  // Neutral is exactly 0, so even a small shift towards chaos from the reward shows as a value
  // below it.
  Game.Misc.alignment = kNeutral;
  // A beauty's soul takes the diplomat's taint below a whole corruption.
  Game.Attributes.base[kAppearance] = 99;
  Quests().ChaosDiplomatQuestState = 1;
  Monster* diplomat = Partner(kChaosDiplomat);
  TalkToChaosDiplomat(diplomat);
  EXPECT_TRUE(Contains(Messages(), "ThE iCe BiTcH sTiLl LiVeS?!?"));

  // Raising the death count is enough: the diplomat goes by whether an ice queen has died, and
  // none has to be placed and killed.
  SetMonsterTypeDeathCount(kIceQueen, 1);
  TalkToChaosDiplomat(diplomat);
  EXPECT_TRUE(Contains(Messages(), "YoU sLaUgHtErEd ThE bItCh?"));
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_EQ(Quests().ChaosDiplomatQuestState, 2);
  EXPECT_EQ(IceQueenDiplomatState(), 2);
  EXPECT_LT(Game.Misc.alignment, kNeutral);
  EXPECT_GT(Game.Corruption.corruptionPoints, 0);
  const Item* spite = NamedOnPCSquare(kEterniumScimitar, "Spite");
  const Item* terror = NamedOnPCSquare(kEterniumScimitar, "Terror");
  const Item* wormskin = NamedOnPCSquare(kAdamantiumChainMail, "Wormskin");
  // The pointers are asserted before the checks below read through them, so a missing item ends
  // the test with a message and not with a crash.
  ASSERT_NE(spite, nullptr);
  ASSERT_NE(terror, nullptr);
  ASSERT_NE(wormskin, nullptr);
  EXPECT_EQ(spite->prefix, 20);
  EXPECT_EQ(spite->suffix, 1);
  EXPECT_EQ(terror->prefix, 17);
  EXPECT_EQ(terror->suffix, 14);
  EXPECT_EQ(wormskin->prefix, 62);
  EXPECT_EQ(wormskin->suffix, 27);
}

// The wyrm's state moves from 0 to 1 only on a down staircase and with the PC's consent; a refusal
// leaves it at 0, so the offer can be made again.
TEST_F(ColdAndChaosTest, TheWyrmTalksBusinessOnlyOnADownStaircase) {
  Monster* wyrm = Partner(kAncientKarmicWyrm);
  TalkToKarmicWyrm(wyrm);
  EXPECT_TRUE(Contains(Messages(), "Stand on the stairs... then we'll talk."));
  EXPECT_EQ(Quests().KarmicWyrmQuestState, 0);

  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureStairsDownSecond);
  Type("n");
  TalkToKarmicWyrm(wyrm);
  EXPECT_TRUE(Contains(Messages(), "You look as if you are busy right now."));
  EXPECT_EQ(Quests().KarmicWyrmQuestState, 0);
  Type("y ");  // agreed, then the "New quest!" box
  TalkToKarmicWyrm(wyrm);
  EXPECT_TRUE(Contains(Messages(), "*IMMEDIATELY!*"));
  EXPECT_EQ(Quests().KarmicWyrmQuestState, 1);

  TalkToKarmicWyrm(wyrm);
  EXPECT_TRUE(Contains(Messages(), "*DO YOUR JOB!*"));
  // Only the count is raised and no death code runs, so the quest is completed during the next
  // talk. The key for the box is therefore queued before that talk, unlike in the artificer's
  // tasks.
  SetMonsterTypeDeathCount(kAncientBlueWyrm, 1);
  Type(" ");  // "Quest completed!"
  TalkToKarmicWyrm(wyrm);
  EXPECT_TRUE(Contains(Messages(), "drops a huge heap of items in front of you."));
  EXPECT_EQ(PiecesOnPCSquare(kBlackRuneCoveredDagger), 1);
  EXPECT_EQ(Quests().KarmicWyrmQuestState, 2);
  EXPECT_EQ(Quests().QuestCompletedTable[24], 1);
}

}  // namespace
}  // namespace varn
