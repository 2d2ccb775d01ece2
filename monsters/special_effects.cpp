/*
 * Applies special effects to monsters, squares and blows, and picks monster kinds for other code.
 * Corruption passes from a screening of chaos beings and immune monsters, through a limit and
 * terrain test, to the replacement of the monster's whole record. Summoning reads a small shared
 * state that callers fill through the setters before the call; the call clears the attack order in
 * it but not the level bonus. Digging, item destruction and the carpenter's cure change a square
 * and then tell the player what the PC could see or hear of it.
 */
#include "monsters/special_effects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/monster_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/special_monsters.h"
#include "records/achievements.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// The repeats are the weights of an even draw over ten slots: 456 comes 1 time in 10, 457 2, 458 4
// and 459 3. RandomFungoidType draws its index with a literal 10, so a change of length here needs
// the same change there.
constexpr std::array<int, 10> kFungoidTable = {456, 457, 457, 458, 458, 458, 458, 459, 459, 459};


constexpr int kNoSummonTarget = kTargetNone;
// The upper limit on sweeps, so that a crowded or walled-in area cannot keep SummonMonsterGroup
// searching for ever.
constexpr int kSummonPasses = 20;

// Shared by the setters and the next SummonMonsterGroup call. The group resets target_serial when
// it ends, but level_bonus stays until it is set again, so a caller that raises it must put it
// back to 0 or later groups gain the levels too.
struct SummonState {
  int target_serial = kNoSummonTarget;
  int level_bonus = 0;
};
SummonState summon;

// The being of chaos a corrupted kind becomes.
int ChaosFormOf(const Monster* monster) {
  // A kind without a case here ends as the writhing mass, so new kinds can be transformed without
  // an entry.
  switch (monster->type) {
    case kRat: return kChaosRat;
    case kLargeSpider: return kChaosSpider;
    case kFloatingEye:
    case kMagebaneEye:
    case kStaringEye:
    case kMagedoomEye:
    case kEyeOfDestruction: return kChaosEye;
    case kCaveLizard:
    case kGiantLizard:
    case kFireLizard:
    case kKarmicLizard:
    case kLightningLizard: return kChaosLizard;
    default: break;
  }
  return kWrithingMassOfPrimalChaos;
}

// The rat is settled first, so the humanoid roll cannot touch it. A humanoid becomes a mutant one
// time in three; otherwise it goes through ChaosFormOf like the rest.
int TransformedType(const Monster* monster) {
  if (monster->type == kRat) return kChaosRat;
  if (MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 && Random(3) == 0) return kChaosMutant;
  return ChaosFormOf(monster);
}

// Chaos heals its own instead of changing them; true when the monster was
// one of them.
bool ChaosHealsItsOwn(Monster* monster, bool seen) {
  // The mass is healed to its maximum at once. At full health it still returns true, without a
  // message, so the corruption is swallowed and not added to its total.
  if (monster->type == kWrithingMassOfPrimalChaos) {
    if (monster->hit_points >= monster->max_hit_points) return true;
    if (seen) PrintMessage("%s seems to be revitalized!", C(GetMonsterSubjectName(monster)));
    SetMonsterHP(monster, monster->max_hit_points, kMonsterHPChaosHealing);
    return true;
  }
  // Other bearers of the corrupting touch regain 3d8, capped at the maximum: at 30 of 40 hit
  // points a roll of 14 gives 40, not 44.
  if (MonsterHasAbility(monster, kMonsterAbilityCorruptingTouch)) {
    if (monster->hit_points >= monster->max_hit_points) return true;
    if (seen) PrintMessage("%s seems to be refreshed!", C(GetMonsterSubjectName(monster)));
    SetMonsterHP(monster, std::min(monster->max_hit_points, monster->hit_points + RollDice("3d8")),
                 kMonsterHPChaosHealing);
    return true;
  }
  return false;
}

// The limit doubles with each step of size up to 4: size 0 gives 250, size 2 gives 1000, size 4 or
// more gives 4000. It must be exceeded, so a total of exactly 1000 leaves a monster of size 2 as
// it is. A rat needs no total at all.
bool IsTransformedBy(const Monster* monster) {
  const int size = std::min(4, GetMonsterTypeSize(monster->type));
  const int64_t threshold = int64_t{250} << size;
  if (monster->type != kRat && monster->corruption <= threshold) return false;
  // The terrain must suit too. A monster over its limit on water or magma keeps its total, and a
  // later corruption on fit ground can still transform it.
  const int tile = GetTile(monster->x, monster->y);
  return IsPassable(monster->x, monster->y) && tile != kTileWater && tile != kTileMagma &&
         tile != kTileBorder;
}

// The old record hands its inventory to the new one; the old keeps the copy
// (whose artifacts are not the game's own) and loses it with itself.
void HandOverInventory(Monster* old_monster, Monster* new_monster) {
  // Swapping leaves each record with one inventory, so that the original items live on with the
  // new monster. The copy flag has to change sides together with them.
  std::swap(old_monster->InventoryHook, new_monster->InventoryHook);
  ClearMonsterInventoryFlags(new_monster, kMonsterInventoryCopy);
  SetMonsterInventoryFlags(old_monster, kMonsterInventoryCopy);
}

// Replaces the record instead of changing its type in place. Whatever reads the old record, such
// as the messages, the inventory swap and the special drop, must come before DeleteMonsterAt, and
// the square must be vacated before the new record is placed on it. The caller's pointer is
// redirected after the deletion, because the old address is dead from then on.
void Transform(Monster** reference) {
  Monster* old_monster = *reference;
  const int x = old_monster->x;
  const int y = old_monster->y;
  const bool seen = CanPCSeeMonster(old_monster);
  Monster* chaos = CopyMonster(old_monster);
  // Keeps the copy off the list while two records share one serial; LinkMonster enters it once the
  // old one is gone.
  UnlinkMonster(chaos);
  chaos->type = TransformedType(old_monster);
  if (chaos->type == kWrithingMassOfPrimalChaos) chaos->gender = kMonsterGenderNeuter;
  chaos->attitude = kAttitudeAggravated;
  chaos->flags |= kMonsterAwake;
  chaos->ActionChanged = 1;
  if (seen) {
    PrintMessage(old_monster->type == kRat ? "%s suddenly looks pretty weird!"
                                               : "%s is horribly transformed into a being of raw Chaos!",
                 C(GetMonsterSubjectName(old_monster)));
  }
  // Asked of the old record, as the copy is already aggravated by now. The loss is felt even when
  // the square is out of sight.
  if (old_monster->attitude == kAttitudeCompanion) {
    PrintYouMessage("%sfeel a horrible loss!", PCCanSeeSquare(x, y) ? "suddenly " : "");
  }
  HandOverInventory(old_monster, chaos);
  // Transformation counts as the end of the old figure, so its special belongings fall here just
  // as at a death.
  DropSpecialDeathItems(old_monster);
  DeleteMonsterAt(x, y);
  *reference = chaos;
  // The new record shares the serial, so the old one's queued move is its
  // move: a second one would let it act twice as often.
  LinkMonster(chaos, false);
  ScheduleMonsterMove(chaos, 1);
  PlaceMonster(x, y, chaos);
  DrawSquare(x, y);
}

// One summoned monster on (x, y); true when it stands there.
bool PlaceSummoned(int x, int y, int type) {
  // The record is created first because the fitness test needs a monster to ask about. On an unfit
  // square it is deleted again, and the caller's count stays untouched.
  Monster* monster = CreateMonster(type);
  monster->attitude = kAttitudeAggravated;
  monster->flags |= kMonsterSummonedAlly | kMonsterAwake | kMonsterFreshArrival;
  monster->gained_levels += summon.level_bonus;
  monster->ActionChanged = 1;
  if (summon.target_serial != kNoSummonTarget) OrderMonsterToAttack(monster, summon.target_serial);
  if (IsSquareUnfitForMonster(monster, x, y)) {
    DeleteMonster(&monster);
    return false;
  }
  return PlaceMonster(x, y, monster) != nullptr;
}

// A list of what is allowed: a tile not named here, such as water or magma, gets no figure.
bool IsSummoningTile(int tile) {
  return tile == kTileCorridor || tile == kTileRoomFloor || tile == kTileBrokenDoor ||
         tile == kTileOpenDoor || tile == kTileGrass;
}

// The vortex test covers every type number from kFireVortex to kLastVortex, both included, so it
// relies on the vortices being numbered in one run.
bool IsSuitableStrongType(int type) {
  return type != kDwarfMonster && type != kFemaleDwarf && !IsSpecialDwarfType(type) &&
         GetMonsterTypeAlignment(type) != kMonsterLawful && !IsUniqueMonsterType(type) &&
         (type < kFireVortex || type > kLastVortex);
}

// Both ends belong to the band: weights 500 and 1499 pass, 499 and 1500 do not.
bool IsInStrongBand(int type) {
  const int weight = MonsterTypeWeight(type);
  return weight >= 500 && weight <= 1499;
}

// A draw rejects types outside the weight band this often before it takes
// one anyway. The band's kinds may be ones the draw never gives here (the
// sea's own), so the draw gives up even when the band is not empty.
constexpr int kBandRejections = 10000;

// Unsuitable kinds are redrawn without being counted, so the loop relies on the level offering at
// least one suitable kind. Of the suitable kinds outside the band the first 10000 are refused and
// the next one is returned.
int DrawStrongType(int level) {
  int rejections = 0;
  for (;;) {
    const int type = RandomMonsterType(level);
    if (!IsSuitableStrongType(type)) continue;
    if (IsInStrongBand(type) || ++rejections > kBandRejections) return type;
  }
}

// The healer's words and the messages of the cure, as the PC witnesses it.
void TellCure(Monster* healer, Monster* carpenter) {
  // Sight is asked for each square separately, which gives four tellings. Both records must still
  // exist here, since their names and positions are read.
  const bool healer_seen = PCCanSeeSquare(healer->x, healer->y);
  const bool carpenter_seen = PCCanSeeSquare(carpenter->x, carpenter->y);
  if (healer_seen && carpenter_seen) {
    PrintMessage("%s touches %s.", C(GetMonsterSubjectName(healer)),
                 C(GetMonsterDefiniteName(carpenter)));
    ForceMoreNow();
    if (IsPCDeaf()) {
      PrintMessage("%s seems to talk soothingly to %s.", C(GetMonsterSubjectName(healer)),
                   C(GetMonsterDefiniteName(carpenter)));
    } else {
      PrintMessage("%s %s: \"Let me heal ye, friend.\"", C(GetMonsterSubjectName(healer)),
                   C(GetMonsterSoundVerb(healer)));
    }
    ForceMoreNow();
    PrintMessage("%s suddenly appears to be normal once more.", C(GetMonsterSubjectName(carpenter)));
    ForceMoreNow();
    PrintMessage("He bows to you and puts down some items before he leaves.");
  } else if (healer_seen) {
    PrintMessage("%s suddenly seems to touch someone in a soothing way.",
                 C(GetMonsterSubjectName(healer)));
    ForceMoreNow();
    PrintYouMessage("feel a great wave of relief rushing towards you.");
  } else if (carpenter_seen) {
    PrintMessage("Someone touches %s.", C(GetMonsterDefiniteName(carpenter)));
    ForceMoreNow();
    PrintMessage("He suddenly seems to be at peace.");
    ForceMoreNow();
    PrintMessage("Before he leaves he puts down some items.");
  } else {
    PrintYouMessage("feel a great wave of relief rushing through these tunnels.");
  }
}

void LeaveRewardAt(int x, int y, int kind, int status) {
  // Creation may yield no item, and then nothing is left. The status passed in replaces the one
  // the item was created with.
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item == nullptr) return;
  item->status = status;
  AddItemAt(x, y, std::move(item));
}

}  // namespace

// ---- Corruption ---------------------------------------------------------------------

void CorruptMonster(Monster** reference, int amount) {
  Monster* monster = *reference;
  if (monster == nullptr) return;
  const bool seen = CanPCSeeMonster(monster);
  // Chaos feeds on corruption before its immunity is asked: the beings of
  // chaos are all immune to it, and would never heal otherwise.
  if (ChaosHealsItsOwn(monster, seen)) return;
  // The player's monster memory learns of the immunity only if the monster was in view.
  if (MonsterSpecialDefense(monster, kMonsterDefenseCorruptionImmune) != 0) {
    if (seen) RecordMonsterDefense(monster, kMonsterDefenseCorruptionImmune);
    return;
  }
  // A chaotic unique is spared in silence, with no message, record or growing total. Uniques of
  // another alignment go on and can be transformed.
  if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 &&
      GetMonsterAlignment(monster) == kMonsterChaotic) {
    return;
  }
  // The total carries over between calls: two doses of 600 bring a monster of size 2 to 1200, past
  // its limit of 1000.
  monster->corruption += amount;
  if (seen) PrintMessage("%s seems to be corrupted.", C(GetMonsterSubjectName(monster)));
  // After this call `monster` may point to a deleted record, so code added below must read
  // *reference again.
  if (IsTransformedBy(monster)) Transform(reference);
}

// ---- Summoned groups ----------------------------------------------------------------

void SetSummonTargetSerial(int serial) { summon.target_serial = serial; }
int GetSummonTargetSerial() { return summon.target_serial; }
void SetSummonedMonsterLevelBonus(int levels) { summon.level_bonus = levels; }
int GetSummonedMonsterLevelBonus() { return summon.level_bonus; }

// Sweeps the square area around (x, y) repeatedly and rolls for each square. A quarter of the
// count, held between 5 and 40, is the radius: a count of 8 gives 5, 60 gives 15 and 200 gives 40.
int SummonMonsterGroup(int x, int y, int count, int type, int announce, int needs_clear_line) {
  const int radius = std::min(40, std::max(5, count / 4));
  int remaining = count;
  int placed = 0;
  bool placed_in_view = false;
  // Another sweep starts while at least half the count is missing. Of 10 wanted, 6 placed leave 4,
  // which is under 5 and ends the search, so fewer than `count` may come. A count of 1 halves to 0
  // and runs through all sweeps; the test of `remaining` inside stops a second figure.
  for (int pass = 0; pass < kSummonPasses && remaining >= count / 2; ++pass) {
    for (int sx = x - radius; sx <= x + radius; ++sx) {
      for (int sy = y - radius; sy <= y + radius; ++sy) {
        // Both layers must exist: tiles may be laid before the monster map is.
        if (!IsOnMap(sx, sy) || !IsOnMonsterMap(sx, sy)) continue;
        // Squares near the middle are likelier: the chance is 1 in 3 on (x, y) itself, 1 in 7 at
        // distance 1 and 1 in 23 at distance 5.
        if (Random(Distance(sx, sy, x, y) * 4 + 3) != 0) continue;
        if (remaining <= 0 || (sx == Game.Vitals.x && sy == Game.Vitals.y) || IsMonsterAt(sx, sy) ||
            !IsSummoningTile(GetTile(sx, sy))) {
          continue;
        }
        if (needs_clear_line != 0 && !IsLinePassable(x, y, sx, sy)) continue;
        if (!PlaceSummoned(sx, sy, type)) continue;
        --remaining;
        ++placed;
        if (IsSquareInView(sx, sy)) placed_in_view = true;
      }
    }
  }
  UpdateView();
  if (placed_in_view && announce != 0) PrintMessage("Suddenly several figures appear out of nowhere!");
  // An order holds for one group; left in place, it would send the next, unrelated group after the
  // same target.
  summon.target_serial = kNoSummonTarget;
  return placed;
}

// ---- Digging and eating ------------------------------------------------------------------

void MonsterCrushesStone(Monster* monster, int x, int y) {
  const int tile = GetTile(x, y);
  // These two tiles are the only ones refused, so the caller must pass rock or wall: any other
  // tile would be turned into corridor as well.
  if (tile == kTilePermanentRock || tile == kTilePermanentWall) return;
  const int power = GetMonsterAbilityPower(monster, kMonsterAbilityDigs);
  // The power is the size of the roll, so a smaller one digs faster: 4 crushes rock one time in 4
  // and a wall one time in 20.
  if (Random(tile == kTileWall ? power * 5 : power) != 0) return;
  if (PCCanSeeSquare(x, y)) {
    PrintYouMessage("see %s crushing %s to dust!", C(GetMonsterDefiniteName(monster)),
                    tile == kTileWall ? "stone" : "rock");
    RecordMonsterAbility(monster, kMonsterAbilityDigs);
  } else if (!IsPCDeaf() && (Random(200) < GetPCAttribute(kPerception) ||
                             PCSkillCheck(kSkillListening, 200) != 0)) {
    // Reached when a roll below 200 falls under Perception, so 20 gives one chance in 10, or
    // failing that when the Listening check succeeds.
    PrintYouMessage("hear a grinding sound in the distance.");
  }
  ChangeTile(x, y, kTileCorridor);
  UncoverBuriedItems(x, y);
  // The opened square may let sight through to what lies behind it, so the view is worked out
  // again.
  if (IsSquareInView(x, y)) UpdateView();
}

void MonsterDestroysItemAt(Monster* monster, int x, int y) {
  if (!HasItemsAt(x, y)) return;
  if (Random(GetMonsterAbilityValue(monster, kMonsterAbilityDestroysItems)) != 0) return;
  const int stacks = CountItemStacksAt(x, y);
  Item* item = GetListItem(GetItemListAt(x, y), stacks > 1 ? Random(stacks) : 0);
  // The stack is picked once. If it is an artifact or unpaid goods the attempt ends here, even
  // when other stacks lie on the square.
  if (IsArtifact(item) || item->unpaid != 0) return;
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("%s %s the %s.", C(GetMonsterSubjectName(monster)),
                 monster->type == kJuggernaut ? "crushes" : "dissolves", C(ItemName(item)));
    if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityDestroysItems);
  }
  DeleteItemAt(x, y, item);
  DrawSquare(x, y);
}

// ---- Amulets ---------------------------------------------------------------------------

void AmuletModifiesDamage(const Monster* monster, int* damage) {
  Item* amulet = GetItemAtBodyPart(kNeckPart);
  if (amulet == nullptr) return;
  const bool against_undead = amulet->id == kAmuletOfProtectionFromUndead || amulet->id == kCircletOfThePureMind;
  const bool applies = (against_undead && MonsterHasFlag(monster, kMonsterFlagUndead) != 0) ||
                       (amulet->id == kAmuletOfProtectionFromConstructs &&
                        MonsterHasFlag(monster, kMonsterFlagConstruct) != 0);
  if (!applies) return;
  // Must be read before `known` is set, or the message could not appear. A blind PC gets the
  // effect, and the amulet becomes known, without a message.
  const bool tell = amulet->known == 0 && !IsPCBlind();
  amulet->known = 1;
  const char* message = nullptr;
  // A cursed amulet raises the damage. A blow of 20 becomes 12 when blessed, 25 when cursed and 16
  // otherwise; the division drops fractions, so 7 becomes 4, 8 or 5.
  if (amulet->status == kBlessedStatus) {
    *damage = *damage * 3 / 5;
    message = "Your amulet glows in a golden light!";
  } else if (amulet->status == kCursedStatus) {
    *damage = *damage * 5 / 4;
    message = "Your amulet glows in a gray light!";
  } else {
    *damage = *damage * 4 / 5;
    message = "Your amulet glows in a silvery light!";
  }
  if (tell) PrintMessage("%s", message);
}

// ---- The mad carpenter ---------------------------------------------------------------------

void CureMadCarpenter(Monster* healer, Monster* carpenter) {
  Quests().HealerMercyShown = 1;
  TellCure(healer, carpenter);
  // The square is kept in locals because the carpenter's record is gone after DeleteMonsterAt,
  // while DrawSquare still needs the place.
  const int x = carpenter->x;
  const int y = carpenter->y;
  LeaveRewardAt(x, y, kManualOfBridgeBuilding, kBlessedStatus);
  LeaveRewardAt(x, y, kHatchet, kBlessedStatus);
  LeaveRewardAt(x, y, kOilOfRustRemoval, kCursedStatus);
  // Has to come before the deletion, while the carpenter still has an inventory to put down.
  DropMonsterInventory(carpenter);
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
  Quests().VezavozElderQuestStage = kElderCarpenterCured;
  ChangePCAlignment(1000);
  RunAchievementHook("carpenter_cured");
}

// ---- Kinds ---------------------------------------------------------------------------------

int RandomFungoidType() { return kFungoidTable[static_cast<size_t>(Random(10))]; }

// Keeps the kind of the highest level among 40 draws, which pulls the choice towards the strongest
// that the level offers. Of equals the first drawn stays.
int SelectStrongMonsterType() {
  // Four below the greater of PC level and dungeon level, but at least 1: level 12 at depth 20
  // gives 16, level 3 at depth 2 gives 1.
  const int level = std::max(1, std::max(static_cast<int>(Game.Vitals.level), GetDungeonLevel()) - 4);
  int best = -1;
  for (int draw = 0; draw < 40; ++draw) {
    const int type = DrawStrongType(level);
    if (best == -1 || GetMonsterTypeLevel(type) > GetMonsterTypeLevel(best)) best = type;
  }
  return best;
}

}  // namespace varn
