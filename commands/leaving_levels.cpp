/*
 * Handles rift descents, levels given up for good, fresh levels and moving stairs, all working
 * directly on the global Game state and the level currently loaded. DescendRift turns a series of
 * climbing attempts into a count of missteps, and that count alone sets the length and harm of the
 * fall. AbandonLevel first lets the monsters go and then sweeps the floor for artifacts, so it has
 * to run while the old level is still loaded and Game still holds its row and column.
 * BuildAndPopulateLevel replaces the map, and ShiftStairsOnArrival needs the PC already standing
 * on the new one.
 */
#include "commands/leaving_levels.h"

#include <algorithm>
#include <memory>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_builder.h"
#include "world/level_dump.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kRiftAttempts = 27;
// The shifted stairway is drawn at most this many times; without a square
// the stairs stay as they are.
constexpr int kShiftTries = 10000;

bool IsChaosItemKind(int kind) {
  return kind == kCrownOfChaos || kind == kSceptreOfChaos || kind == kMedalOfChaos;
}

void SayYou(const char* text) {
  PrintYouMessage("%s", text);
  EndMessageLine();
}

void Say(const char* text) {
  PrintMessage("%s", text);
  EndMessageLine();
}

// The chances are tried in turn and the first success ends the attempt. A climbing set therefore
// helps only after both skill checks and the willpower roll have failed, and then 1 time in 4.
// With a willpower of 30 the second roll succeeds for 0 to 29, which is 30 in 100.
bool RiftAttemptSucceeds() {
  if (PCSkillCheck(kSkillClimbing, 200) != 0) return true;
  if (Random(100) < GetPCAttribute(kWillpower)) return true;
  if (PCSkillCheck(kSkillCourage, 1000) != 0) return true;
  return FindBestBackpackItemOfType(kClimbingSet) != nullptr && Random(4) == 0;
}

// Monsters that travel on and the bard whose music is lost.
void LetMonstersGo() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr) continue;
      if (monster->attitude == kAttitudePeaceful || monster->attitude == kAttitudeCompanion) {
        if (CanPCSeeMonster(monster)) {
          PrintYouMessage("leave %s behind.", GetMonsterDefiniteName(monster).c_str());
        }
        // The name was printed while the monster still stood on the map. It now leaves the list
        // and its cell before its position becomes -1, and only then joins the travelers. The cell
        // is cleared by the loop's x and y, not by the monster's own.
        UnlinkMonster(monster);
        ClearMonsterMapCell(x, y);
        monster->x = -1;
        monster->y = -1;
        DecrementLiveMonsterCount();
        AddTraveler(monster);
      } else if (monster->type == kQuicklingBard) {
        PrintYouMessage("feel a bit of music disappear from your life.");
      }
    }
  }
}

}  // namespace

int DescendRift() {
  PrintMessage("The rift is really deep.");
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  if (!AskDoYouWant("climb down", 0)) return 0;
  if (Game.Vitals.level < 18) {
    PrintYouMessage("do not feel experienced enough for this daunting task.");
    return 0;
  }
  // Low willpower stops the PC only if perception is above 5: willpower 15 with perception 6 is
  // turned away, willpower 15 with perception 5 goes on.
  if (GetPCAttribute(kWillpower) < 20 && GetPCAttribute(kPerception) > 5) {
    PrintYouMessage("do not feel headstrong enough!");
    return 0;
  }
  if (GetPCSkill(kSkillClimbing) < 100) {
    PrintYouMessage("don't trust your climbing skills enough to try this.");
    return 0;
  }
  int missteps = 0;
  // All 27 attempts are made even after a misstep, because the total decides how long the fall
  // lasts. Successful attempts train climbing in a fall too.
  for (int attempt = 0; attempt < kRiftAttempts; ++attempt) {
    if (RiftAttemptSucceeds()) {
      AddPCSkillMarks(kSkillClimbing, RollDice("1d4"));
    } else {
      ++missteps;
    }
  }
  if (missteps == 0) {
    SayYou("reach the bottom of the enormous rift after a very long descent.");
    for (int i = 0; i < 10; ++i) AdvanceGameClock(1);
    for (int attribute : {kStrength, kToughness, kDexterity, kPerception}) {
      AddPCAttributeExercise(attribute, 2000);
    }
    return 1;
  }
  SayYou("slip...");
  SayYou("fall...");
  if (missteps > 5) Say("...for a long time...");
  if (missteps > 10) Say("...a very long time...");
  if (missteps > 18) Say("...almost an eternity...");
  const bool feather_fall = HasCorruption(kVeryLightCorruption);
  Say(feather_fall ? "Blam!" : "*BLAMMMM!!!*");
  SayYou("have reached the bottom.");
  // Each roll costs 3 to 10 hit points and may crush carried items. With 12 missteps that is 12
  // rolls, or 12 / 5 = 2 with the corruption; 3 missteps give 0, raised to 1, so no fall is free.
  const int rolls = feather_fall ? std::max(1, missteps / 5) : missteps;
  for (int i = 0; i < rolls; ++i) {
    DamagePC(RollDice("1d8+2"));
    DamageCarriedItemsByElement(kElementCrushing, 200);
  }
  KillFallingFollowers();
  SetEndingDescription("was killed by falling down a deep rift");
  EndMessageLine();
  return 1;
}

void AbandonLevel() {
  LetMonstersGo();
  bool moved_to_backpack = false;
  bool returned_to_pool = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      ItemListNode* head = GetItemListAt(x, y);
      // Counting down keeps the entries still to be visited in place when one is taken out.
      // HasItemsAt ends the loop as soon as the square has been emptied.
      for (int n = CountListEntries(head) - 1; n >= 0 && HasItemsAt(x, y); --n) {
        const Item* item = GetListItem(head, n);
        const int kind = item->id;
        if (IsArtifactTypeAvailable(kind) && !IsChaosItemKind(kind)) {
          // The level is gone for good: the artifact may be made again.
          ReturnArtifactToPool(kind);
          returned_to_pool = true;
        } else if (IsChaosItemKind(kind)) {
          SayYou("feel that you leave an essential part of Chaos behind...");
          Say("...forever.");
        } else if (IsArtifact(item)) {
          // The first copy tells TakeItemsFromSquare what to remove, the second goes to the
          // backpack. Neither depends on the item in the floor list, which may be gone after the
          // removal.
          std::unique_ptr<Item> copy = CopyItem(item);
          AddItemToBackpack(CopyItem(copy.get()));
          TakeItemsFromSquare(x, y, copy.get());
          moved_to_backpack = true;
          head = GetItemListAt(x, y);
        }
      }
    }
  }
  if (moved_to_backpack) SayYou("suddenly notice more stuff in your backpack.");
  if (returned_to_pool) SayYou("suddenly feel very stupid.");
  if (CurrentLevelKind() == kLevelKindInfinity) {
    PrintYouMessage("suddenly feel that you won't be able to find this place again...");
    PrintMessage("...ever.");
  }
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 0;
}

void BuildAndPopulateLevel(int /*arrival*/) {
  BuildLevel();
  PopulateLevel(GetDungeonLevel());
#ifdef VARN_TEST_SEAMS
  // Again with the level's first random monsters.
  WriteLevelDumpIfAsked();
#endif
}

void ShiftStairsOnArrival() {
  if (ItemTypeAtBodyPart(kNeckPart) == kAnkh) return;
  UpdateView();
  RedrawGameScreen();
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  int x = -1;
  int y = -1;
  // The new place must be a corridor square without a feature and more than 9 away from the PC. If
  // no draw fits, x stays -1 and nothing is changed or said.
  for (int tries = 0; tries < kShiftTries; ++tries) {
    const int cx = Random(MapWidth);
    const int cy = Random(MapRows());
    if (GetTile(cx, cy) == kTileCorridor && !HasFeature(cx, cy) &&
        Distance(cx, cy, pc_x, pc_y) > 9) {
      x = cx;
      y = cy;
      break;
    }
  }
  if (x < 0) return;
  if (PCCanSeeSquare(pc_x, pc_y)) {
    PrintMessage("Suddenly the stairs beneath your feet are covered by a huge stone block.");
  } else {
    PrintMessage("Something shifts beneath your feet!");
  }
  // The second message needs a clear view of the new square, with no monster or item covering it.
  // Both messages are chosen before the features change.
  if (PCCanSeeSquare(x, y) && !IsMonsterAt(x, y) && !HasItemsAt(x, y)) {
    PrintMessage("In the distance a part of the floor slides away revealing another stairway.");
  }
  PlaceFeature(pc_x, pc_y, 0);
  PlaceFeature(x, y, 1);
  // The screen was last drawn before the shift, so both changed squares are drawn again.
  DrawSquare(pc_x, pc_y);
  DrawSquare(x, y);
  EndMessageLine();
}

}  // namespace varn
