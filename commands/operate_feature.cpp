/*
 * Lets the PC use whatever lies on its own square, and tells callers beforehand whether there is
 * something there to use. OperateFeature reads the feature under the PC and hands stairs to the
 * stairs commands, machines to the gambling code and levers to the two lever functions. A lever's
 * position is stored as the feature on its square, while its effect is kept in quest and game
 * flags. Outcomes that should not cost a turn end in TakeNoTime; paths that return without it
 * leave the action's time as it was.
 */
#include "commands/operate_feature.h"

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/player_character.h"
#include "commands/kick_search.h"
#include "commands/stairs.h"
#include "commands/surroundings.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/gambling.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// EndChaosKnight stores one of these two in Game.GameEndState, chosen by the PC's alignment group.
constexpr int kGameEndImmortalized = 13;
constexpr int kGameEndCeasedToExist = 14;

// The Chaos Knight who stopped the incursions cut the bond to its own
// powers and dies of it.
void EndChaosKnight() {
  PrintMessage("Suddenly realization dooms... while the icy grip of Death takes hold of your body!");
  EndMessageLine();
  PrintYouMessage("just closed your connection to the realms of your creation... effectively "
                  "cutting your very life bond.");
  EndMessageLine();
  // Only the chaotic group gets the bleak ending; every other group takes this branch.
  if (GetPCAlignmentGroup() != kChaoticGroup) {
    for (const char* line :
         {"Your valiant sacrifice has stopped the incursion of ChAoS!",
          "Bards for centuries will sing of your noble sacrifice and immortalize your deeds!",
          "The gods of Balance and Order eventually decide to welcome you among their ranks as an "
          "example of being able to overcome insurmountable odds.",
          "Thus you are truly immortalized!"}) {
      PrintMessage("%s", line);
      EndMessageLine();
    }
    Game.GameEndState = kGameEndImmortalized;
  } else {
    PrintMessage("You feel stupid...");
    EndMessageLine();
    PrintMessage("...and then cease to exist!");
    EndMessageLine();
    Game.GameEndState = kGameEndCeasedToExist;
  }
}

// Undoes PullLever: the magic lever becomes a plain one again, so the next use of this square
// pulls it.
void PushLever(int x, int y) {
  if (!AskDoYouWant("deactivate the lever", 0)) {
    TakeNoTime();
    return;
  }
  PlaceFeature(x, y, kFeatureLever);
  DrawSquare(x, y);
  // The early return keeps this lever apart from the incursion quest: neither its flag nor its
  // event is touched here.
  if (CurrentLevelKind() == kLevelKindDwarvenCity) {
    PrintYouMessage("push the lever.");
    EndMessageLine();
    PrintYouMessage("hear a grating sound far below your feet.");
    // The lever in the ancient dwarf's house holds the stone portal that
    // seals the lower dungeon.
    Quests().DwarvenLeverPulled = 0;
    return;
  }
  PrintYouMessage("push the lever. The brimming energies dissipate.");
  Game.Misc.ChaosIncursionStopped = 0;
  NotifyGameEvent(kLeverMovedEvent);
}

// Turns a plain lever into a magic one and, outside the dwarven city, checks whether it was the
// last. The square must be changed before the search below, or this lever would find itself and
// the quest could not be won.
void PullLever(int x, int y) {
  if (!AskDoYouWant("activate the lever", 0)) {
    TakeNoTime();
    return;
  }
  PlaceFeature(x, y, kFeatureMagicLever);
  DrawSquare(x, y);
  if (CurrentLevelKind() == kLevelKindDwarvenCity) {
    PrintYouMessage("pull the lever.");
    EndMessageLine();
    PrintYouMessage("hear a grating sound far below your feet.");
    Quests().DwarvenLeverPulled = 1;
    return;
  }
  PrintYouMessage("pull the lever. It starts to brim with magical energies.");
  int left_x = -1;
  int left_y = -1;
  FindFeature(kFeatureLever, &left_x, &left_y);
  // A coordinate other than -1 means a plain lever remains. With three levers, the first two pulls
  // return here; the third finds none and wins.
  if (left_x >= 0) return;
  PrintMessage("You hear an angry scream in the distance. Suddenly the incursions of chaotic "
               "energy seem to disappear. It seems that you have succeeded in your quest!");
  Game.Misc.ChaosIncursionStopped = 1;
  // The voices at the volcano now hold their offer for one who triumphed.
  if (Quests().UltimateQuestState == 0) Quests().UltimateQuestState = kUltimateOfferDue;
  NotifyGameEvent(kQuestWonEvent);
  // Comes last, so the quest flags and the event are already settled when the game end state is
  // set.
  if (Game.Identity.classIndex == kChaosKnight) EndChaosKnight();
}

}  // namespace

void OperateFeature() {
  if (CheckActionPossible(0, 1, 1, 1, 1, 1, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  switch (GetFeature(x, y)) {
    case kFeatureStairsDown:
    case kFeatureStairsDownSecond:
      DescendCommand();
      TakeNoTime();
      return;
    case kFeatureStairsUp:
    case kFeatureStairsUpSecond:
      AscendCommand();
      TakeNoTime();
      return;
    case kFeatureChaosGate:
      PrintYouMessage("don't know what to do about it. Maybe you could enter it?");
      TakeNoTime();
      return;
    case kFeatureMachine:
    case kFeatureMachineSecond: {
      SetDialogAnchor(x, y);
      const int64_t stake = SlotMachineStake(x, y);
      // The cast makes the argument match %lld whatever type int64_t is on the platform. A stake
      // of 1 reads "1 gold piece", 20 reads "20 gold pieces".
      if (AskDoYouWant("try a game (just %lld gold piece%s for one game!)", 1, static_cast<long long>(stake),
                       stake >= 2 ? "s" : "")) {
        PlaySlotMachine();
      } else {
        PrintMessage("But you might be lucky...");
        TakeNoTime();
      }
      return;
    }
    case kFeatureStoneColumn:
    case kFeatureBonfire:
    case kFeatureWhirlwind:
    case kFeatureShimmeringPool:
      PrintYouMessage("don't see any obvious way to toy around with this.");
      TakeNoTime();
      return;
    // The magic lever is the one already pulled, so it can only be pushed back.
    case kFeatureMagicLever: PushLever(x, y); return;
    case kFeatureLever: PullLever(x, y); return;
    case kFeatureTree:
      // Shaking a tree uses up the turn, unlike the refusals above.
      PrintYouMessage("shake the tree. A few dead leaves are the sole fruit of your effort.");
      return;
    case kFeatureJungleTree:
      PrintYouMessage("shake and pull some of the branches.");
      if (Random(2) == 0) DropMonsterFromJungleTree();
      return;
    default: break;
  }
  // Terrain without a feature case of its own goes through DescendCommand too; both branches then
  // reach TakeNoTime.
  if (IsHandleableTerrainHere()) {
    DescendCommand();
  } else {
    PrintYouMessage("don't see anything specific to handle.");
  }
  TakeNoTime();
}

// Mirrors the cases of OperateFeature, so a feature added there belongs here as well. True
// promises only a specific response, which may be a mere refusal, as for a bonfire. Trees count
// only if include_trees is nonzero.
bool CanOperateFeatureHere(int include_trees) {
  if (CheckActionPossible(1, 1, 1, 1, 1, 1, 1, 0) == 0) return false;
  switch (GetFeature(Game.Vitals.x, Game.Vitals.y)) {
    case kFeatureStairsDown: case kFeatureStairsUp: case kFeatureStairsDownSecond:
    case kFeatureStairsUpSecond: case kFeatureChaosGate: case kFeatureMachine:
    case kFeatureMachineSecond: case kFeatureStoneColumn: case kFeatureBonfire:
    case kFeatureWhirlwind: case kFeatureShimmeringPool: case kFeatureMagicLever:
    case kFeatureLever:
      return true;
    case kFeatureTree:
    case kFeatureJungleTree:
      return include_trees != 0;
    default: return IsHandleableTerrainHere();
  }
}

}  // namespace varn
