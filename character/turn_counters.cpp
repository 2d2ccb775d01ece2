/*
 * Counts the PC's turns and sets off the events that depend on them. AdvancePCTurnCounters moves
 * the counters and the statue recharge first, then runs the rewards and random teleport if the
 * action took time, and ends with the collapse of the level. The two rewards keep their progress
 * in the quest record, where a flag or a negative countdown stops them from coming twice. Events
 * that find no room leave that record untouched and are tried again on a later turn.
 */
#include "character/turn_counters.h"

#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "state/level_change_words.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "monsters/special_monsters.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/magic_statues.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kEntropyEnd = 15;
constexpr int kNoTeleportFlag = 0x400;
// Random squares tried for the papyrus before it waits for a later turn.
constexpr int kPapyrusSearchLimit = 10000;

bool IsRavenBorn() { return Game.Birthday / 30 == kRavenSign; }

bool FitsPapyrus(int x, int y) {
  // IsOnMap must come first, since the tries around the PC can step over the edge of the map and
  // GetTile is called in the same condition.
  if (!IsOnMap(x, y) || !IsPassableTile(x, y, GetTile(x, y)) || IsMonsterAt(x, y)) return false;
  const int tile = GetTile(x, y);
  return tile != kTileWater && tile != kTileBorder && tile != kTileMagma;
}

// The papyrus's square: near a Raven-born PC first, then anywhere. The
// search is bounded; false when nothing fitted.
bool FindPapyrusSquare(int* x, int* y) {
  if (IsRavenBorn()) {
    // Twenty tries in the block of nine squares around the PC, whose own square counts too. That
    // is why the scroll can appear at the PC's feet.
    for (int n = 0; n < 20; ++n) {
      *x = Game.Vitals.x + Random(3) - 1;
      *y = Game.Vitals.y + Random(3) - 1;
      if (FitsPapyrus(*x, *y)) return true;
    }
  }
  for (int n = 0; n < kPapyrusSearchLimit; ++n) {
    *x = Random(MapWidth);
    *y = Random(MapRows());
    if (FitsPapyrus(*x, *y)) return true;
  }
  // After the random tries this sweep looks at every square, so false really means that none fits.
  // The loops count in the caller's variables: on success they hold the square, on failure they
  // lie past the edge and must not be used.
  for (*y = 0; *y < MapRows(); ++*y) {
    for (*x = 0; *x < MapWidth; ++*x) {
      if (FitsPapyrus(*x, *y)) return true;
    }
  }
  return false;
}

void ManifestPapyrus() {
  const int kind = CurrentLevelKind();
  // The scroll appears at levels 13 to 16, and not once a mummy lord has died. Leaving early does
  // not set the flag, so the next turn tries again.
  if (Game.Vitals.level < 13 || Game.Vitals.level > 16 || Quests().PapyrusManifested != 0 ||
      kind == kLevelKindDwarvenCity || kind == kLevelKindMovingForest ||
      kind == kLevelKindWilderness || kind == kLevelKindUnderwaterCave ||
      GetMonsterTypeDeathCount(kMummyLord) != 0) {
    return;
  }
  int x = 0;
  int y = 0;
  if (!FindPapyrusSquare(&x, &y)) return;
  std::unique_ptr<Item> scroll = CreateItem(kPapyrusScroll);
  scroll->flags |= kItemFixture;
  AddItemAt(x, y, std::move(scroll));
  // The flag is set as soon as the scroll lies on the map, before the return for a dead PC can
  // skip it.
  Quests().PapyrusManifested = 1;
  if (!IsPCAlive()) return;
  ForceMoreForNextMessage();
  EndMessageLine();
  const bool at_feet = x == Game.Vitals.x && y == Game.Vitals.y;
  PrintYouMessage("suddenly feel ancient magical energies manifest %s.",
                  at_feet ? "at your feet" : "in your vicinity");
  EndMessageLine();
}

void CountDownDragonReward() {
  int32_t& countdown = Quests().DragonRewardCountdown;
  // Zero means the reward is due and -1 that it was delivered, so neither may be counted down
  // further.
  if (countdown <= 0) return;
  // The comparison is strict: the countdown runs from level 16 for a Raven-born PC and from level
  // 36 for others.
  if (Game.Vitals.level > (IsRavenBorn() ? 15 : 35)) --countdown;
}

// The water elemental brings the trident. It waits while no square next to
// the PC is truly free.
void DeliverDragonReward() {
  const int kind = CurrentLevelKind();
  if (Quests().DragonRewardCountdown != 0 || kind == kLevelKindWilderness ||
      kind == kLevelKindUnderwaterCave)
    return;
  int x = -1;
  int y = -1;
  int blocked = 1;
  if (!FindFreeSquareNear(Game.Vitals.x, Game.Vitals.y, &x, &y, &blocked) || blocked != 0) {
    return;
  }
  Monster* elemental = CreateMonster(kWaterElemental);
  std::unique_ptr<Item> trident = CreateRewardItem(kRuneCoveredTrident);
  trident->status = 2;
  ForceMoreForNextMessage();
  StopWalking(3);
  elemental = PlaceMonster(x, y, elemental);
  // The countdown is still 0 here, so a failed placement is repeated on a later turn. The trident
  // made above is destroyed on return and a new one is created then.
  if (elemental == nullptr) return;
  DrawSquare(x, y);
  const bool seen = PCCanSeeSquare(x, y);
  const bool deaf = IsPCDeaf();
  if (seen) {
    PrintMessage("%s suddenly streams out of some cracks in the ground.",
                 GetMonsterIndefiniteNameCapitalized(elemental).c_str());
  } else if (deaf) {
    PrintMessage("Someone crams something into your backpack!");
  } else {
    PrintYouMessage("suddenly hear a splashing sound directly besides you.");
  }
  EndMessageLine();
  const std::string name = CapitalizeFirst(GetMonsterDefiniteName(elemental));
  // A PC who hears or sees the elemental gets the trident on the floor. One who does neither would
  // not notice it there, so it goes into the backpack.
  if (!deaf) {
    MonsterSaysQuoted(elemental, "Here'ssss yer rewaaarrrd forr being niccce to Blup. Enjoy.");
    // The name has to be read before the trident is moved onto the map below, because the pointer
    // is empty afterwards.
    const std::string what = seen ? "a " + ItemName(trident.get()) : "something";
    PrintMessage("%s drops %s in front of you.", name.c_str(), what.c_str());
    AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(trident));
  } else if (seen) {
    EndMessageLine();
    PrintMessage("%s drops a trident in front of you.", name.c_str());
    AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(trident));
  } else {
    AddItemToBackpack(std::move(trident));
  }
  if (seen) PrintMessage("Then it disappears.");
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
  // A negative value stops both the countdown and the delivery for good. Leaving it at 0 would
  // bring another trident next turn.
  Quests().DragonRewardCountdown = -1;
}

void MaybeTeleportAtRandom() {
  if (Game.GameEndState != 0 || !IsPCAlive()) return;
  if (!PCHasIntrinsic(kTeleportitis) && !HasCorruption(kAstralAttunementCorruption)) return;
  // The inner roll picks a factor from 1 to 20, so the chance lies between 1 in 15 and 1 in 300.
  // Averaged over the factors it is about 1 in 83 per turn.
  if (Random(15 * (1 + Random(20))) != 0) return;
  if (CurrentLevelKind() == kLevelKindWilderness ||
      (CurrentLevelInfo().Flags & kNoTeleportFlag) != 0 || PCInLongAction() != 0) {
    return;
  }
  UpdateView();
  TeleportPC(1);
}

// The values 17 and 16 have a message of their own, while the lower bands repeat theirs each turn:
// 11 to 15, 6 to 10 and 1 to 5. Above 17 the countdown is silent.
const char* CollapseMessage(int value) {
  if (value == 17) return "A slight tremor shakes the entire dungeon.";
  if (value == 16) return "Rocks are starting to fall from the ceiling.";
  if (value >= 11) return "The level is shaking heavily!";
  if (value >= 6) return "The shrieking sound of rending stone fills the air!";
  if (value >= 1) return "Huge explosions are going off!";
  return nullptr;
}

void AdvanceCollapse() {
  if (ChaosVoidActive() == 0 || !IsPCAlive() || CurrentLevelKind() == kLevelKindWilderness) return;
  // The countdown drops before it is read, so a counter at 1 ends the game on this call.
  const int value = --Game.CollapseCountdown;
  if (value == 0) {
    PrintMessage("Everything suddenly goes white!");
    Game.GameEndState = kEntropyEnd;
    SetPCHitPoints(0, kHitPointsByDamage);
    const std::string ending = "was caught by the entropy " + PCSubjectPronoun() + " caused";
    SetEndingDescription(ending.c_str());
    return;
  }
  if (const char* message = CollapseMessage(value)) PrintMessage("%s", message);
  DissolveWorldAroundPC();
  // The fate flag makes this a single event. Until it is set, each turn of the collapse has a
  // chance of 1 in 100.
  if (Random(100) == 0 && !PCHasFateFlags(kFateSilencedGod, 0)) {
    ForceMoreForNextMessage();
    PrintYouMessage("feel as if no one is there anymore to hear you...");
    SetPCFateFlags(kFateSilencedGod, 0);
  }
}

}  // namespace

void AdvancePCTurnCounters() {
  ++Game.Vitals.turnCounter;
  ++Game.Vitals.turnCounterOnLevel;
  TickStatueRecharge();
  if (Game.PCActionTookTime != 0 && Game.Vitals.turnCounter > 1 && Game.Vitals.hitPoints != 0) {
    if (Game.SaveTamperedFlag != 0 && Random(500) == 0) ScatterCarriedItems();
    RaisePriestGhostRevenge();
    // The countdown runs before the delivery, so the trident can arrive on the very turn the
    // counter reaches 0.
    CountDownDragonReward();
    ManifestPapyrus();
    DeliverDragonReward();
    MaybeTeleportAtRandom();
  }
  StatusRedrawFlags.dynamic = 1;
  // This stands outside the condition above, so the collapse also moves on when the action took no
  // time.
  AdvanceCollapse();
}

bool HasPapyrusAppeared() { return Quests().PapyrusManifested != 0; }

}  // namespace varn
