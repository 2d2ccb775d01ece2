// Small services about the squares around the PC (light, teleport targets,
// attunement), two luck and armour tests, and the Drakeling's acid spit.
#include "character/squares_light.h"

#include <algorithm>
#include <cstdlib>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_ageing.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/shop_watch.h"
#include "world/level_arrival.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kSuffixOfTheSea = 34;
constexpr int kAttitudeShopkeeperAtWork = 5;
constexpr uint32_t kFateSwimmingLuck = 0x80;

// This corruption gives the acid spit to a PC of another race, and lets the glob keep its damage
// bonus at level 1.
bool HasAcidCorruption() { return HasCorruption(kSulphurBreathCorruption); }

bool HearsClearly() { return !IsPCDeaf() && !ArePCEarsPlugged(); }

// A gremlin caught in the light burns.
void ScorchGremlin(int x, int y) {
  Monster* gremlin = GetMonsterAt(x, y);
  if (gremlin == nullptr || gremlin->type != kGremlin) return;
  // The record may be gone after the damage; the copy names it.
  Monster copy = *gremlin;
  // Sight and hearing are settled before the damage, because afterwards the gremlin may no longer
  // be there to ask about.
  const bool seen = CanPCSeeMonster(gremlin);
  // The Listening check is rolled even when the gremlin is seen, and a success trains the skill; a
  // PC who cannot hear skips it.
  const bool hears = HearsClearly() && PCSkillCheck(kSkillListening, 200) != 0;
  if (DamageMonsterAtIgnoringPV(x, y, RollDice("5d5")) != 0) {
    if (seen) {
      PrintMessage("%s is %s by the bright light!", Subject(&copy).c_str(),
                   GetKillVerb(&copy).c_str());
    } else if (hears) {
      PrintYouMessage("hear a horrible %s!", GetMonsterSoundNoun(&copy).c_str());
    }
    PCKilledMonster(&copy);
    return;
  }
  if (seen) {
    PrintMessage("%s is scorched by the bright light!", Subject(&copy).c_str());
  } else if (hears) {
    PrintYouMessage("hear a terrible %s!", GetMonsterSoundNoun(&copy).c_str());
  }
  // Reached only when the gremlin survived, so the live record is changed here and not the copy.
  gremlin->attitude = kAttitudeAggravated;
}

int RingOfTheFishBonus(int part) {
  if (ItemTypeAtBodyPart(part) != kRingOfTheFish) return 0;
  const int status = StatusAtBodyPart(part);
  return status == 2 ? 100 : status == 1 ? 80 : 60;
}

// A monster that the glob missed or survived may take offence.
void ReactToGlob(Monster* monster) {
  // Half of the time nothing happens, and a monster the PC cannot see does not react at all.
  if (Random(2) != 0 || !CanPCSeeMonster(monster)) return;
  // Worked out before the attitude is overwritten below; the alarm depends on the old one.
  const bool shopkeeper =
      monster->type == kShopkeeper && monster->attitude == kAttitudeShopkeeperAtWork;
  if (shopkeeper) {
    PrintMessage("%s seems to take offense!", Subject(monster).c_str());
  } else if (monster->attitude != kAttitudeAggravated) {
    if (!HearsClearly()) {
      PrintMessage("%s seems to grow angry!", Subject(monster).c_str());
    } else {
      PrintMessage("%s %s in anger!", Subject(monster).c_str(),
                   GetMonsterSoundVerb(monster).c_str());
    }
  }
  if (shopkeeper) RaiseShopAlarm();
  monster->attitude = kAttitudeAggravated;
  monster->extra_flags |= kMonsterHarmedByPC;
}

// The glob meets the monster at (x, y); true when the flight ends there.
bool GlobMeetsMonster(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  const int level = Game.Vitals.level;
  // The monster's DV + 2 must stay below the throw to be hit. At level 10 with Dexterity 15 the
  // throw is 15 to 34, so a DV of 20 escapes on 15 to 22, 8 cases of 20. A miss returns false and
  // the glob flies on.
  if (GetMonsterDVAt(x, y) + 2 >= Random(level + 10) + GetPCAttribute(kDexterity)) {
    PrintMessage("The glob nearly hits %s.", GetMonsterDefiniteName(monster).c_str());
    ReactToGlob(monster);
    return false;
  }
  const bool seen = CanPCSeeMonster(monster);
  if (seen) {
    PrintMessage("%s is hit by the acidic glob!", Subject(monster).c_str());
  } else if (!HearsClearly() || !IsSquareInView(x, y)) {
    // An unseen target gives this vague line if the PC cannot hear or the square is out of view;
    // otherwise the splash is heard.
    PrintMessage("The glob seems to hit something!");
  } else {
    PrintMessage("Splash!");
  }
  Monster copy = *monster;
  // Only a level 1 PC without the corruption goes without the bonus of 10.
  const int bonus = level == 1 && !HasAcidCorruption() ? 0 : 10;
  // Two dice at least, then one per three levels: level 12 rolls 4d6+10, 14 to 34 points.
  const int damage = RollDice("%dd6+%d", std::max(2, level / 3), bonus);
  // A result of 0 means that the monster lives, so `monster` may still be used; after a kill the
  // copy serves instead.
  if (ElementalDamageMonsterAt(x, y, kElementAcid, damage) == 0) {
    ReactToGlob(monster);
    return true;
  }
  PrintMessage("%s melts away!", Subject(&copy).c_str());
  PCKilledMonster(&copy);
  DisturbHive(copy.type);
  // A killed monster does not stop the glob, which may go on to strike another behind it.
  return false;
}

}  // namespace

void IlluminateAroundPC(int radius, int mode, int rooms_only) {
  // The loop asks which squares are in view, so the view must be current first. It is worked out
  // again after the loop, before the map is drawn with the new light.
  UpdateView();
  const int rows = MapRows();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (!IsWithinRangeOfPC(x, y, radius)) continue;
      if (rooms_only != 0 && !IsRoomAt(x, y)) continue;
      if (x != Game.Vitals.x || y != Game.Vitals.y) {
        SendLightEvent(x, y, mode, Distance(Game.Vitals.x, Game.Vitals.y, x, y));
      }
      // The PC's own square takes the light too: the scroll of light asks
      // it afterwards whether the reader now stands in the light.
      SetSquareLit(x, y, mode);
      // Squares out of view are lit or darkened too, but the PC does not learn them.
      if (IsSquareInView(x, y)) {
        MakeSquareKnown(x, y, 1);
        DrawSquare(x, y);
      }
      // Darkening, mode 0, leaves gremlins alone.
      if (mode == 1) ScorchGremlin(x, y);
    }
  }
  UpdateView();
  DrawMap();
}

void AgeItemsUnlessBusy() {
  if (MultiTurnState().MultiTurnActionRunning != 0) return;
  AgeItemsNearPC();
  AgeCarriedItems();
}

bool IsUnsuitableTeleportDestination(int x, int y) {
  if (!IsPassable(x, y)) return true;
  if (IsInTeleportProofRoom(x, y) && !IsInTeleportProofRoom(Game.Vitals.x, Game.Vitals.y)) {
    return true;
  }
  if (IsMonsterAt(x, y)) return true;
  // Being passable is not enough for a landing place, so these tiles are ruled out by name.
  const int tile = GetTile(x, y);
  return tile == kTileBorder || tile == kTileWater || tile == kTileMagma;
}

bool WearsNoProtection() {
  for (int part = 0; part < kBodyPartCount; ++part) {
    // An item with a PV modifier of 0 or less counts as no protection.
    if (GetItemAtBodyPart(part) != nullptr && PVModAtBodyPart(part) > 0) return false;
  }
  return true;
}

void AttuneToLevelByTeleport(int x, int y) {
  int stair_x = -1;
  int stair_y = -1;
  FindFeature(1, &stair_x, &stair_y);
  const int d = Distance(x, y, stair_x, stair_y);
  // The distance picks the loss in bands whose upper ends are 1, 10, 15, 20 and 30: 15 squares
  // cost 3 points, 31 squares cost 6. The counter stops at 0.
  const int loss = d < 2 ? 1 : d < 11 ? 2 : d < 16 ? 3 : d < 21 ? 4 : d < 31 ? 5 : 6;
  Game.AttunementCounter = std::max(0, Game.AttunementCounter - loss);
}

bool PCSwimLuckCheck() {
  // The difference of two rolls may be negative. A total of 0 or less fails for certain and 100 or
  // more succeeds for certain; if the rolls cancel out, one ring worth 80 gives 80 percent.
  int chance = RollLuck() - RollBadLuck();
  chance += RingOfTheFishBonus(kRightRingPart) + RingOfTheFishBonus(kLeftRingPart);
  if (SuffixAtBodyPart(kBodyArmorPart) == kSuffixOfTheSea) {
    const int status = StatusAtBodyPart(kBodyArmorPart);
    chance += status == 2 ? 100 : status == 1 ? 80 : 60;
  }
  if (PCHasFateFlags(kFateSwimmingLuck, 0)) {
    chance += 100;
    // The flag has one chance in ten to be used up, but this check keeps its bonus of 100 either
    // way.
    if (Random(10) == 0) ClearPCFateFlags(kFateSwimmingLuck, 0);
  }
  return Random(100) < chance;
}

int ShopLootingChance() {
  if (Game.Identity.classIndex != kThief || Game.Vitals.level < 18) return 0;
  const int unseen_penalty = IsPCInvisible() ? 0 : 30;
  // Dexterity 20 at level 18 gives 20 + 18 + 70 - 30 = 78 for a visible thief; invisible, the sum
  // of 108 is cut to 95.
  return std::min(95, GetPCAttribute(kDexterity) + Game.Vitals.level + 70 - unseen_penalty);
}

bool CanSpitAcidAt(int x, int y) {
  if (Game.Identity.race != kDrakeling && !HasAcidCorruption()) return false;
  // Confusion and stun have their own answers; a pit or a web holds the PC.
  if (CheckActionPossible(1, 1, 1, 1, 1, 1, 0, 0) == 0) return false;
  if (IsPCConfused() || IsPCStunned()) return false;
  const int dx = x - Game.Vitals.x;
  const int dy = y - Game.Vitals.y;
  if (dx == 0 && dy == 0) return false;
  // The glob flies along a row, a column or a diagonal: an offset of (3, -3) can be reached, (3,
  // 2) cannot. Range and obstacles are not looked at here.
  return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
}

void UseSpecialAbility() {
  if (Game.Identity.race != kDrakeling && !HasAcidCorruption()) {
    PrintYouMessage("don't possess any special abilities which are not automatically on.");
    // Nothing was done, so the turn is not spent. The refusals for confusion and stun below do not
    // reset this.
    Game.PCActionTookTime = 0;
    return;
  }
  if (CheckActionPossible(0, 1, 1, 1, 1, 1, 0, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCConfused()) {
    PrintYouMessage("are too confused to spit your acid.");
  } else if (IsPCStunned()) {
    PrintMessage("In your current state you would spit anything but acid if you tried to...");
  } else {
    SpitAcid();
  }
}

void SpitAcid() {
  const int direction = AskDirection("Spit acid", false);
  if (direction < 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  PrintYouMessage("spit a glob of %sacid.", HasAcidCorruption() ? "sulphuric " : "");
  // Strength 18 gives 4 squares; even a weak PC reaches 2.
  const int range = std::max(2, GetPCAttribute(kStrength) / 4);
  // Costs 55 to 100 nutrition whether or not the glob hits, but a spit given up at the direction
  // prompt is free.
  AddPCNutrition(-RollDice("5d10+50"));
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  bool survivor_hit = false;
  for (int step = 0; step < range; ++step) {
    // Tests the square the glob is leaving, at first the PC's own. The glob thus enters an
    // impassable square, and may hit a monster there, before it stops.
    if (!IsOnMap(x, y) || !IsPassable(x, y)) break;
    StepPosition(x, y, &x, &y, direction);
    if (IsSquareInView(x, y)) FlashGlyph(x, y, 2, '*');
    // The step may have left the map, so the bounds are tested again before the monster lookup.
    if (IsOnMap(x, y) && IsMonsterAt(x, y) && GlobMeetsMonster(x, y)) {
      survivor_hit = true;
      break;
    }
  }
  // Also printed after a kill, since only a surviving target ends the flight with the glob spent
  // on it.
  if (!survivor_hit && HearsClearly()) PrintMessage("Splush!");
}

}  // namespace varn
