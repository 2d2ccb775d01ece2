/*
 * Carries out the work of pick axes and hatchets. UsePickAxe turns away unfit tools and targets,
 * spends the digging turns, then hands over to DigDown for the PC's own square or DigAt for a
 * neighbouring one. UseHatchet offers to fell a tree under the PC and otherwise goes on to
 * BuildBridge, which needs a carried log. The long jobs run through WorkForTurns, and a false
 * result ends them before they change the map. Game turns pass meanwhile, so tiles, positions and
 * logs are looked at again afterwards. Clearing Game.PCActionTookTime marks a refusal that costs
 * no time.
 */
#include "items/digging.h"

#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/crafting_skills.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/teleportation.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kTileBridge = 33;
constexpr int kWearCheckDifficulty = 130;

// Doors and permanent stone count as targets although DigAt never opens them: the PC spends the
// turns, and the tool risks wear, before learning that it was in vain. The list must match the
// cases in DigAt.
bool IsDiggableTarget(int tile) {
  switch (tile) {
    case kTileRock: case kTilePermanentRock: case kTileLockedDoor: case kTileWall:
    case kTilePermanentWall: case kTileSecretDoor: case kTileClosedDoor:
    case kTileTrappedLockedDoor: case kTileFoundTrapDoor:
      return true;
    default: return false;
  }
}

void WieldHint(const Monster* monster) {
  PrintYouMessage("should wield your pick axe as a weapon to attack %s.",
                  GetMonsterDefiniteName(monster).c_str());
}

// Breaking takes two steps: only a failed Mining check leads to BreakUsedTool, which then makes
// rolls of its own.
void WearCheck(Item* pick_axe) {
  if (PCSkillCheck(kSkillMining, kWearCheckDifficulty) == 0) BreakUsedTool(pick_axe);
}

// The unpick axe swung at a square it cannot dig: a lone rock there is
// shattered, and may be woven into solid rock.
void SwingUnpickAxe(const Item* axe, int x, int y) {
  const std::string name = ItemName(axe);
  ItemListNode* pile = GetItemListAt(x, y);
  // The first node is a list head, so the items start at pile->next. The test wants exactly one
  // entry, holding a single piece, and that piece must be a rock; two rocks in one stack already
  // fail it.
  const bool lone_rock = pile != nullptr && pile->next != nullptr && pile->next->next == nullptr &&
                         pile->next->item->pieces == 1 && pile->next->item->id == kRock;
  if (!lone_rock) {
    PrintMessage("The %s vibrates strangely while you swing at empty air!", name.c_str());
    return;
  }
  // The rock is gone from here on, whichever outcome follows. Only the last branch gives something
  // back, in the form of a solid tile.
  DeleteItemListAt(x, y);
  DrawSquare(x, y);
  UpdateView();
  const int tile = GetTile(x, y);
  if (GetFeature(x, y) != kFeatureNone || tile == kTileBorder) {
    PrintMessage("The %s strikes the stones on the ground, shattering them, then as if by itself "
                 "lifts them into the air - where a sudden gust of wind disperses them!",
                 name.c_str());
  } else if (tile == kTileMagma) {
    PrintMessage("The %s strikes the stones on the ground, shattering them, to have the shards "
                 "consumed by the magma!",
                 name.c_str());
  } else if (tile == kTileWater) {
    PrintMessage("The %s strikes the stones on the ground, shattering them, causing the shards to "
                 "sink in the water!",
                 name.c_str());
  } else if (GetPCBaseAttribute(kMana) == 1) {
    PrintMessage("The %s strikes the stones on the ground, shattering them, but then slumps down "
                 "weakly!",
                 name.c_str());
  } else {
    // Weaving the rock can cost a point of Mana. A PC whose base Mana is 1 was caught by the
    // branch before, so the drain below is never applied at that value.
    PrintMessage("The %s strikes the stones on the ground, shattering them, then as if by itself "
                 "lifts them into the air and weaves a rune pattern that solidifies into a massive "
                 "piece of rock!",
                 name.c_str());
    ChangeTile(x, y, kTileRock);
    UpdateView();
    if (Random(4) == 0) {
      ChangePCAttribute(kMana, -1);
      PrintYouMessage("feel strangely drained!");
    }
  }
}

void DigDown(Item* pick_axe) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int tile = GetTile(x, y);
  const int feature = GetFeature(x, y);
  // Ice and bridges lie over water, so they are dealt with before the features and the level kind
  // are considered, and no pit is made.
  if (tile == kTileIce || tile == kTileBridge) {
    PrintYouMessage(tile == kTileIce ? "smash the ice!" : "shatter the bridge!");
    PrintMessage("The drop into the water is very short...");
    PlaceTile(x, y, kTileWater);
    if (tile == kTileIce) {
      SoakItemsIfWaterAt(x, y);
      PCInWater();
    }
  } else if ((feature != kFeatureNone && feature != kFeatureGrave &&
              feature != kFeatureSplendidGrave && feature != kFeatureGraniteGrave) ||
             CurrentLevelKind() == kLevelKindIcy) {
    // Graves are the only features that may be dug through. Any other feature under the PC, or an
    // icy level, stops the digging, though the wear check below still follows.
    PrintMessage("The ground is too hard.");
  } else {
    PrintYouMessage("dig a hole.");
    AddPCSkillMarks(kSkillMining, 1);
    Game.StatusFlags.PCInPit = 1;
    // DigGrave has to run while a grave is still on the square, because the pit placed next takes
    // its place.
    DigGrave(x, y);
    PlaceFeature(x, y, kFeaturePit);
    UpdateView();
  }
  // The tile is read afresh, since smashing ice or a bridge has turned it into water by now, and
  // in that case the tool is spared.
  if (PCSkillCheck(kSkillMining, kWearCheckDifficulty) == 0 && GetTile(x, y) != kTileWater) {
    BreakUsedTool(pick_axe);
  }
}

void WakeStoneGiant(int x, int y) {
  // The giant needs an empty square, and even then it is woken only when Random(20) gives 0. DigAt
  // calls this after the rock has become corridor, so the giant appears in the opened square.
  if (IsMonsterAt(x, y) || CurrentLevelKind() == kLevelKindIcy || Random(20) != 0) return;
  Monster* giant = CreateMonster(kStoneGiant);
  if (giant == nullptr) return;
  giant->attitude = kAttitudeAggravated;
  giant->flags |= kMonsterAwake;
  // The result replaces the old pointer because the placement can fail and give null; the giant
  // may be used only after the test that follows.
  giant = PlaceMonster(x, y, giant);
  if (giant != nullptr && CanPCSeeMonster(giant)) {
    PrintMessage("You wake %s.", GetMonsterIndefiniteName(giant).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a grating sound!");
  }
}

void DigAt(Item* pick_axe, int x, int y) {
  // Each try costs 2 nutrition, even a vain one. A successful dig takes another 2d3 further down,
  // so it costs between 4 and 8 in all.
  AddPCNutrition(-2);
  const int tile = GetTile(x, y);
  switch (tile) {
    case kTileLockedDoor: case kTileClosedDoor: case kTileTrappedLockedDoor: case kTileFoundTrapDoor:
      PrintMessage("No effect.");
      break;
    case kTileRock: case kTileWall: case kTileSecretDoor: {
      const int strength = GetPCAttribute(kStrength);
      // More resistance makes success rarer. With strength 15, status 1 needs Random(20) below 15,
      // status 0 needs Random(30) below 15 and status 2 needs Random(16) below 15. For other
      // values the resistance is 0 and the rock always yields.
      const int resistance = pick_axe->status == 1 ? 5 : pick_axe->status == 0 ? strength
                             : pick_axe->status == 2 ? 1 : 0;
      if (Random(strength + resistance) < strength) {
        ExercisePCAttribute(kStrength);
        PrintYouMessage("smash the stones to pieces.");
        // The tile is opened first, so that the buried items and a woken giant come out onto a
        // corridor square and not into solid rock.
        ChangeTile(x, y, kTileCorridor);
        UncoverBuriedItems(x, y);
        AddPCSkillMarks(kSkillMining, 1);
        WakeStoneGiant(x, y);
        AddPCNutrition(-RollDice(std::string("2d3")));
      } else {
        PrintMessage("The rock resists.");
      }
      break;
    }
    case kTilePermanentRock: case kTilePermanentWall:
      PrintMessage("The stone is too hard.");
      break;
    default:
      // UsePickAxe lets only diggable tiles through, so this case means that the square changed
      // while the PC was working. Nothing was struck, and the return skips the wear check.
      if (const Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
        WieldHint(monster);
      } else {
        PrintYouMessage("swing at the empty air.");
      }
      return;
  }
  WearCheck(pick_axe);
}

// On the village's level a druid or the sheriff may forbid the felling;
// false when the PC gives in.
bool DefyVillageWardens() {
  // The druid speaks if he can see the PC; otherwise the sheriff is tried under the same
  // condition. If neither sees the PC, there is no warning and no question.
  Monster* warden = FindMonsterOfType(kDruidMonster);
  if (warden == nullptr || !MonsterCanSeePC(warden)) {
    warden = FindMonsterOfType(kSheriff);
    if (warden != nullptr && !MonsterCanSeePC(warden)) warden = nullptr;
  }
  if (warden != nullptr) {
    MonsterOrVoiceSays(warden, "yells", "A voice in your mind thunders", "%s",
                       "Stop! Thou art not permitted to cut down trees!");
    if (!AskDoYouWant("continue", 0)) return false;
    PrintMessage("%s seems to get angry!", GetMonsterSubjectName(warden).c_str());
    SetMinorMonsterAction(warden, kMonsterActionAttackTarget, kTargetPC, -1);
    ChangePCAlignment(-100);
  }
  // This loss applies to unwatched felling as well. Defying a warden costs 110 in total, while
  // giving in returned earlier and costs nothing.
  ChangePCAlignment(-10);
  return true;
}

// A rusty hatchet may break as the work starts; true when it did.
bool RustyHatchetBreaks(Item* hatchet) {
  // Greater strength makes a break more likely: with strength 20 the results 0 to 19 of Random(50)
  // break the hatchet. An item that can't be broken survives even then.
  if (hatchet->rusty == 0 || Random(50) >= GetPCAttribute(kStrength) || !ItemCanBeBroken(hatchet)) {
    return false;
  }
  PrintMessage("The %s breaks!", ItemName(hatchet).c_str());
  hatchet->broken = 1;
  return true;
}

// Felling: the tree falls and its log goes into the backpack. A PC carried
// off its square during the work finds no tree there and gets no log.
void CutDownTree(Item* hatchet) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  PrintYouMessage("start to cut down a tree.");
  if (RustyHatchetBreaks(hatchet)) return;
  const int turns =
      225 + GetPCAttribute(kStrength) / 5 - 2 * GetPCSkill(kSkillWoodcraft);
  if (!WorkForTurns(turns, "continue to cut down a tree")) return;
  // The work took many turns, so the position and the tree are compared with what they were at the
  // start.
  if (Game.Vitals.x != x || Game.Vitals.y != y || GetFeature(x, y) != kFeatureTree) return;
  PlaceFeature(x, y, kFeatureNone);
  DrawSquare(x, y);
  PrintMessage("The tree crashes to the ground.");
  PrintYouMessage("collect a log.");
  // The log belongs to this function until it is moved into the backpack. If it proves too heavy,
  // the early return destroys it, and the tree is gone all the same.
  std::unique_ptr<Item> log = CreateItem(kLog);
  log->pieces = 1;
  if (IsTooHeavyForPC(log.get())) {
    PrintYouMessage("are not able to carry that heavy log.");
    return;
  }
  AddItemToBackpack(std::move(log));
}

// One piece of the log, looked up again where it was carried; nothing when
// it is gone.
void UseUpLog(Item* log, int uid, int source) {
  if (source == kBackpackSource) {
    if (IsInBackpack(log, uid)) UseOnePieceFromBackpack(log);
    return;
  }
  Item* held = GetItemAtBodyPart(source);
  // The log pointer may be stale after the work, so it is only compared and never read through.
  // The uid guards against another item that has come to lie at the same address.
  if (held == nullptr || held != log || held->uid != uid) return;
  if (held->pieces <= 1) {
    DeleteItemAtBodyPart(source);
  } else {
    --held->pieces;
  }
}

bool IsLogStillThere(const Item* log, int uid, int source) {
  if (source == kBackpackSource) return IsInBackpack(log, uid);
  const Item* held = GetItemAtBodyPart(source);
  return held != nullptr && held == log && held->uid == uid;
}

void BuildBridge(Item* hatchet, int source) {
  int log_source = -1;
  Item* log = FindBestCarriedItemOfType(kLog, &log_source);
  if (log == nullptr) {
    // Without a log, nothing is built. The hint depends on the PC's skill and, for an unskilled
    // PC, on whether the hatchet was used from the backpack, and the attempt takes no time.
    if (GetPCSkill(kSkillBridgeBuilding) > 0) {
      PrintYouMessage("should try to find some logs to be able to build a bridge.");
    } else if (source == kBackpackSource) {
      PrintYouMessage("should try to wield it.");
    } else {
      PrintYouMessage("are already using it to hack stuff.");
    }
    Game.PCActionTookTime = 0;
    return;
  }
  if (RustyHatchetBreaks(hatchet)) return;
  // The hatchet sets the base, the log shifts it by up to 20 either way, and 40 is added last. A
  // hatchet of status 2 with a log of status 0 gives 120 - 20 + 40 = 140.
  int difficulty = hatchet->status == 0 ? 80 : hatchet->status == 2 ? 120 : 100;
  if (log->status == 0) difficulty -= 20;
  if (log->status == 2) difficulty += 20;
  difficulty += 40;
  // The uid and name are saved while the log is known to exist: the uid is needed to recognise it
  // after the work, the name for the message on failure.
  const int log_uid = log->uid;
  const std::string log_name = ItemName(log);
  PrintYouMessage("start to build a bridge section.");
  // Both divisions drop the remainder. Skill 60 and Dexterity 18 give 40 - 12 - 3 = 25 turns.
  const int turns = 40 - GetPCSkill(kSkillBridgeBuilding) / 5 - GetPCAttribute(kDexterity) / 6;
  if (!WorkForTurns(turns, "continue to build a bridge section")) return;
  // The turns of the work may have taken the log away.
  if (!IsLogStillThere(log, log_uid, log_source)) return;
  if (PCSkillCheck(kSkillBridgeBuilding, difficulty) != 0) {
    AddPCSkillMarks(kSkillBridgeBuilding, 5);
    PrintYouMessage("build a bridge section from a log.");
    const int direction = AskDirection("Place bridge section", false);
    if (direction < 0) return;
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    // The map bounds are tested first, so that GetTile is not asked about a square off the map.
    if (IsOnMap(x, y) && GetTile(x, y) == kTileWater) {
      if (CurrentLevelKind() == kLevelKindWilderness) {
        PrintMessage("That body of water is too large to bridge it.");
      } else {
        ChangeTile(x, y, kTileBridge);
        PrintYouMessage("bridge this body of water.");
      }
    } else {
      PrintMessage("Your construction crumples.");
    }
  } else {
    PrintYouMessage("don't manage to create anything useful from the %s.", log_name.c_str());
  }
  // The log is used up whether the bridge stands, the construction crumples or the skill check
  // fails.
  UseUpLog(log, log_uid, log_source);
}

}  // namespace

void UsePickAxe(Item* pick_axe) {
  if (pick_axe->broken != 0) {
    PrintYouMessage("should fix the %s first.", ItemName(pick_axe).c_str());
    Game.PCActionTookTime = 0;
    return;
  }
  if (CheckActionPossible(0, 1, 1, 1, 0, 0, 1, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  const int direction = AskDirection("Use pick axe", true);
  if (direction == kDirectionAborted) return;
  const bool own = direction == kDirectionHere;
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  if (!own) StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  // StepPosition can lead off the map, so this test must come before the tile is read.
  if (!IsOnMap(x, y)) {
    PrintYouMessage("swing at empty air!");
    return;
  }
  if (GetTile(x, y) == kTileMagma) {
    PrintYouMessage("can't dig in magma!");
    Game.PCActionTookTime = 0;
    return;
  }
  // Digging down skips these tests, as the PC stands on that square; DigDown makes its own choice
  // by tile and feature.
  if (!own) {
    if (const Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
      WieldHint(monster);
      return;
    }
    if (!IsDiggableTarget(GetTile(x, y))) {
      if (pick_axe->id == kUnpickAxe) {
        SwingUnpickAxe(pick_axe, x, y);
      } else {
        PrintYouMessage("swing at empty air!");
      }
      return;
    }
  }
  PrintYouMessage("start to dig.");
  AwakenStatueGuardians();
  // Skill shortens the work by one turn for each full 20 points: a Mining skill of 45 takes off 2.
  const int turns = 6 + Random(3) - GetPCSkill(kSkillMining) / 20;
  if (!WorkForTurns(turns, "continue to dig")) return;
  if (own) {
    DigDown(pick_axe);
  } else {
    DigAt(pick_axe, x, y);
  }
}

void BreakUsedTool(Item* tool) {
  bool breaks = false;
  // A rusty tool gets an extra roll before the ordinary one. Its chance is 1/6 + 5/6 * 1/40, or 3
  // in 16, against 1 in 40 for a tool without rust.
  if (tool->rusty != 0) breaks = Random(6) == 0;
  if (!breaks) breaks = Random(40) == 0;
  if (!breaks || !ItemCanBeBroken(tool)) return;
  PrintMessage("Your %s breaks!", ItemName(tool).c_str());
  tool->broken = 1;
}

void UseHatchet(Item* hatchet, int source) {
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (hatchet->broken != 0) {
    PrintYouMessage("should repair the %s!", ItemName(hatchet).c_str());
    Game.PCActionTookTime = 0;
    return;
  }
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // On the wilderness map a forest tile stands for a whole area and not for a single tree, so the
  // PC is told to enter it first. The key is named only if the command has one.
  if (CurrentLevelKind() == kLevelKindWilderness && GetTile(x, y) == kTileForest) {
    const std::string key = CommandKeyText(kDescendCommand);
    if (key.empty()) {
      PrintMessage("Zoom into this area to do so.");
    } else {
      PrintMessage("Zoom into this area to do so (by using the '%s' command).", key.c_str());
    }
    return;
  }
  if (GetFeature(x, y) == kFeatureTree && AskDoYouWant("cut down the tree", 0)) {
    // An overburdened PC can't fell the tree but may still build. A yes to the bridge question
    // falls through to BuildBridge at the end, just as declining to cut the tree does.
    if (GetPCBurdenLevel() > 2) {
      PrintYouMessage("are carrying too much to cut down a tree.");
      if (!AskDoYouWant("build a bridge", 0)) {
        Game.PCActionTookTime = 0;
        return;
      }
    } else {
      if (CurrentLevelKind() == kLevelKindVezavoz && !DefyVillageWardens()) return;
      CutDownTree(hatchet);
      return;
    }
  }
  BuildBridge(hatchet, source);
}

}  // namespace varn
