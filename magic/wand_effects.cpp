// The effect of one zap: the broken and rechargeable items, the charge
// check, the shop's bill for a tested wand, and then the wand kind's own
// effect, which takes its charge where it says so.
#include "magic/wand_effects.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "core/colors.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/direction_prompt.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "items/wishes.h"
#include "magic/ball_explosions.h"
#include "magic/bolts.h"
#include "magic/casting.h"
#include "magic/detection.h"
#include "magic/earthquakes.h"
#include "magic/kind_effects.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "magic/staffs.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/magic_statues.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/statue_magic.h"
#include "town/shops.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

// Cleared at the start of ZapWandEffect, set by WrenchFinalCharge, and at the end widened to mean
// that the item is used up; it is also what ZapWandEffect returns.
int32_t FinalChargeWrenched = 0;

namespace {

// The test is for a level above this one, so the immunity starts at level 40.
constexpr int kAssassinMasteryLevel = 39;

// How a wand's effect ended: the closing steps run unless the player
// aborted the direction question.
enum class Outcome { kDone, kAborted };

// A value by the wand's status, written cursed / uncursed / blessed.
int ByStatus(const Item* wand, int cursed, int uncursed, int blessed) {
  // SelectByItemStatus takes the blessed value first, the reverse of the order used here.
  return SelectByItemStatus(wand, blessed, uncursed, cursed);
}

// A wrenched charge takes the count from 0 to -1, which ZapWandEffect reads as a wand that is used
// up.
void TakeCharge(Item* wand) { --wand->charges; }

// The format holds one %s for the object pronoun, so "killed %sself" becomes "killed himself".
// Callers set it before they deal the damage, because the text must be in place if that damage
// kills the PC.
void SetSelfEnding(const char* format) {
  SetEndingDescription(Format(format, C(PCObjectPronoun())).c_str());
}

// The square next to the PC in the direction.
void NextSquare(int direction, int* x, int* y) { StepPosition(PCX(), PCY(), x, y, direction); }

// Lives for one zap and borrows the wand. The title is made before the effect runs, so it shows
// the name the wand had before the zap could identify it.
struct Zap {
  Item* wand;
  std::string title;  // of the direction question
};

int AskZapDirection(const Zap& zap, bool own_square_allowed) {
  // An aborted question gives the turn back. Handlers ask before they call TakeCharge, so that it
  // costs no charge either.
  const int direction = AskDirection(zap.title, own_square_allowed);
  if (direction == kDirectionAborted) Game.PCActionTookTime = 0;
  return direction;
}

// The bolt flies and its trail is redrawn.
void ZapBolt(int direction, int range, const std::string& damage, const char* name,
             const char* short_name, int element, bool bounces, int color, int effect) {
  // The trail is found again from the direction, range, bouncing and effect, so both calls must
  // get the same values.
  FireBolt(direction, range, damage, name, short_name, element, bounces, color, effect);
  EraseBoltTrail(direction, range, bounces, effect);
}

// The ray flies under its own name only from an identified wand; true when
// the PC saw it work on a monster.
bool ZapRay(const Zap& zap, int direction, int range, int strength, int amount, char kind,
            const char* name, int color, int effect) {
  const bool known = KnownStateOfItem(zap.wand) != 0;
  const bool seen = FireRay(direction, range, strength, amount, kind, known ? name : "", color, effect);
  // Every ray but the web bounces, and the trail has to be erased along the same path.
  EraseBoltTrail(direction, range, kind != kRayWeb, effect);
  return seen;
}

// "%dd6+%%d" for a bolt of `dice` dice: the bolt adds its own bonus.
std::string BoltDice(int dice, int sides) { return Format("%dd%d+%%d", dice, sides); }

// ---- The wands that dig, knock and shape the ground ---------------------------------------

bool IsGraveFeature(int feature) {
  return feature == kFeatureGrave || feature == kFeatureSplendidGrave ||
         feature == kFeatureGraniteGrave;
}

void DigUnderPC(Item* wand) {
  const int x = PCX();
  const int y = PCY();
  const int feature = GetFeature(x, y);
  const int tile = GetTile(x, y);
  // Graves are tested first because they are features too, and the next check turns away any
  // square that has a feature. The charge is left to ZapDigging, which takes it whatever happens
  // here.
  if (IsGraveFeature(feature)) {
    DigGrave(x, y);
    PlaceFeature(x, y, kFeaturePit);
    IdentifyItem(wand);
    return;
  }
  if (Game.StatusFlags.PCInPit != 0 || feature != kFeatureNone ||
      (tile != kTileCorridor && tile != kTileRoomFloor)) {
    PrintMessage("Nothing happens.");
    return;
  }
  PrintMessage("Suddenly a hole opens beneath your feet.");
  // A hovering PC takes no damage and is not marked as being in the pit, but the pit is dug and
  // the wand identified in either case.
  if (IsPCLevitating()) {
    PrintYouMessage("safely hover above it!");
  } else {
    PrintYouMessage("fall into the pit!");
    // Set before the 3d6 damage, which may be the end of the PC.
    SetEndingDescription(
        Format("broke %s neck in a self-made hole", C(PCPossessivePronoun())).c_str());
    DamagePC(RollDice("3d6"));
    Game.StatusFlags.PCInPit = 1;
    UpdateView();
  }
  PlaceFeature(x, y, kFeaturePit);
  IdentifyItem(wand);
}

Outcome ZapDigging(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  if (!IsPCDeaf()) PrintYouMessage("hear a rumbling sound.");
  if (direction == kDirectionHere) {
    DigUnderPC(zap.wand);
  } else {
    // An uncursed wand at level 25 digs 5 + 2 = 7 squares far.
    const int range = ByStatus(zap.wand, 3, 5, 7) + PCLevel() / 10;
    DrawBeam(direction, range, false, kDarkGray, 0);
    // The wand is identified only when the PC saw the digging. The charge is spent either way.
    const bool seen = DigAlongBeam(direction, range);
    EraseBoltTrail(direction, range, false, 0);
    if (seen) {
      IdentifyItem(zap.wand);
    } else {
      PrintMessage("Nothing seems to happen.");
    }
  }
  TakeCharge(zap.wand);
  return Outcome::kDone;
}

Outcome ZapKnocking(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  if (direction == kDirectionHere) {
    PrintMessage("Your head bangs...");
  } else {
    const int range = ByStatus(zap.wand, 1, 2, 4) + PCLevel() / 10;
    // The beam works by the wand's status as well as its range; a blessed wand at level 30 reaches
    // 4 + 3 = 7 squares. Zapped at oneself, the wand stays unidentified but still loses its
    // charge.
    if (KnockAlongBeam(direction, range, zap.wand->status, zap.wand)) IdentifyItem(zap.wand);
  }
  TakeCharge(zap.wand);
  return Outcome::kDone;
}

const char* BuzzVerb() { return IsPCDeaf() ? "vibrates" : "buzzes"; }

Outcome ZapTrapCreation(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    const int x = PCX();
    const int y = PCY();
    if (GetTile(x, y) == kTileCorridor && GetFeature(x, y) == kFeatureNone) {
      // The trap is placed under the PC and sprung at once. The wand is identified before that,
      // while the outcome of the trap is still open.
      PlaceFeature(x, y, kFeatureHiddenTrap);
      if (PCCanSeeSquare(x, y)) IdentifyItem(zap.wand);
      ExecuteTrap(x, y);
    } else {
      PrintMessage("The wand %s for a second.", BuzzVerb());
    }
    return Outcome::kDone;
  }
  // Told before the square is looked at, so the message does not give away whether a trap was
  // made.
  PrintMessage("The wand %s for a short moment.", BuzzVerb());
  int x = 0;
  int y = 0;
  NextSquare(direction, &x, &y);
  const int tile = GetTile(x, y);
  const bool occupied = GetMonsterAt(x, y) != nullptr;
  if ((tile == kTileCorridor || tile == kTileRoomFloor) && GetFeature(x, y) == kFeatureNone) {
    PlaceFeature(x, y, kFeatureHiddenTrap);
    // A monster standing there springs the new trap at once, and the PC may recognize the wand by
    // it. On an empty square the trap appears without a word and the wand stays unidentified.
    if (occupied) {
      if (PCCanSeeSquare(x, y)) IdentifyItem(zap.wand);
      CheckMonsterTrapAt(x, y);
    }
  } else if (IsDoorAt(x, y) && !occupied && !HasItemsAt(x, y)) {
    // A door is turned into a trapped one only when nobody and nothing is in the doorway.
    ChangeTile(x, y, kTileTrappedLockedDoor);
  }
  return Outcome::kDone;
}

// A new monster that finds no room on the square is gone again, with what
// the PC noticed of it.
void TellCreationFailed(int x, int y) {
  const bool seen = PCCanSeeSquare(x, y);
  // A monster in the way is reported by sight or, failing that, by sound. On a free square that
  // did not suit the newcomer, only a PC who sees it is told anything, according to the tile.
  if (const Monster* occupant = GetMonsterAt(x, y); occupant != nullptr) {
    if (seen) {
      PrintMessage("%s seems to blur for a second.", C(GetMonsterSubjectName(occupant)));
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear a confused %s.", C(GetMonsterSoundNoun(occupant)));
    }
    return;
  }
  if (!seen) return;
  const int tile = GetTile(x, y);
  if (tile == kTileWater) {
    PrintMessage("A small fish appears.");
  } else if (tile == kTileBorder) {
    PrintMessage("A tiny fly appears.");
  } else {
    PrintMessage("For a moment you notice a ghostly figure.");
  }
}

Outcome ZapMonsterCreation(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  // On the PC's own square and on icy levels the charge is spent, but no monster is made.
  if (direction == kDirectionHere || CurrentLevelKind() == kLevelKindIcy) {
    PrintMessage("For a moment you feel like someone (or something?) else...");
    return Outcome::kDone;
  }
  // Bosses are kept out of this one random choice. No path may leave between the two calls, or the
  // selection would stay switched off.
  DisableBossSelection();
  // The charge is already gone, so the ones that remain count: a wand that held 5 charges on
  // dungeon level 3 asks for 3 + 4 = 7. On a wrenched charge the count is -1 and lowers the level
  // by one.
  Monster* monster = CreateRandomMonster(GetDungeonLevel() + zap.wand->charges);
  EnableBossSelection();
  int x = 0;
  int y = 0;
  NextSquare(direction, &x, &y);
  // The monster is made before the square is tested because CanMonsterEnter depends on the
  // monster.
  if (GetMonsterAt(x, y) == nullptr && CanMonsterEnter(monster, x, y)) {
    monster->attitude = kAttitudeAggravated;
    monster->flags |= kMonsterFreshArrival;
    // PlaceMonster may hand back another pointer or none, so its result replaces the old one and
    // is checked before use.
    monster = PlaceMonster(x, y, monster);
    if (monster == nullptr) return Outcome::kDone;
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("Suddenly %s appears!", C(GetMonsterIndefiniteName(monster)));
      IdentifyItem(zap.wand);
    }
    // The newcomer may have appeared on a trap; this is checked after the PC has been told of its
    // arrival.
    CheckMonsterTrapAt(x, y);
    return Outcome::kDone;
  }
  TellCreationFailed(x, y);
  // The monster was never placed on the level, so it has to be deleted here.
  DeleteMonster(&monster);
  return Outcome::kDone;
}

Outcome ZapDoorCreation(const Zap& zap) {
  // The PC's own square is not offered, since a door needs a square without anyone on it.
  const int direction = AskZapDirection(zap, false);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  int x = 0;
  int y = 0;
  NextSquare(direction, &x, &y);
  const int tile = GetTile(x, y);
  // The door replaces the tile, so the square must hold no monster, items or feature. A broken
  // door can be replaced as well as open floor.
  if ((tile == kTileBrokenDoor || tile == kTileCorridor || tile == kTileRoomFloor) &&
      GetMonsterAt(x, y) == nullptr && !HasItemsAt(x, y) && GetFeature(x, y) == kFeatureNone) {
    IdentifyItem(zap.wand);
    if (PCCanSeeSquare(x, y)) PrintMessage("Suddenly a door appears!");
    ChangeTile(x, y, RandomDoorTile());
  } else if (!IsPCDeaf()) {
    PrintMessage("The wand creaks for a split-second.");
  }
  return Outcome::kDone;
}

Outcome ZapTeleportation(const Zap& zap) {
  // On a level without teleportation the zap fails whatever the direction, so the charge goes
  // without a question.
  if ((CurrentLevelInfo().Flags & kLevelFlagNoTeleport) != 0) {
    TakeCharge(zap.wand);
    PrintMessage("Nothing happens.");
    return Outcome::kDone;
  }
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    if (TeleportPC(1)) IdentifyItem(zap.wand);
    return Outcome::kDone;
  }
  int x = 0;
  int y = 0;
  NextSquare(direction, &x, &y);
  // The PC recognizes the wand only by seeing the square empty after the monster has gone; a
  // monster that still stands there, or a square out of sight, proves nothing.
  if (TeleportMonsterAt(x, y, PCLevel(), 1) != 0 && PCCanSeeSquare(x, y) &&
      GetMonsterAt(x, y) == nullptr) {
    IdentifyItem(zap.wand);
  }
  return Outcome::kDone;
}

// ---- Bolts and blows of the elements --------------------------------------------------------

struct ElementWand {
  // Ties the row to the wand; a check below kWandEffectRows makes sure that every wand zapped as
  // an element has one.
  int kind;
  int dice_sides_self;  // of the zap at oneself
  const char* self_message;
  // A format for SetSelfEnding with one %s for the pronoun.
  const char* self_ending;
  const char* sound;
  const char* bolt_name;
  const char* short_name;
  int bolt_sides;
  int element;
  int color;
  int effect;
};

// The dice for oneself and for the bolt may differ: cold rolls eight-sided dice at the PC but
// six-sided ones in flight.
constexpr ElementWand kElementWands[] = {
    {kWandOfAcid, 8, "engulf yourself in a stream of acid!", "dissolved %sself with a wand of acid",
     "SPLASH!", "acid stream", "acid", 8, kElementAcid, kGreen, 6},
    {kWandOfCold, 8, "freeze yourself with a cone of ice!", "froze %sself with a cone of cold",
     "ZZZZKKKKKK!", "cone of cold", "ice", 6, kElementCold, kWhite, 2},
    {kWandOfFire, 6, "burn yourself with a cone of fire!",
     "transformed %sself into an ash heap with a wand of fire", "WOOOSH!", "fire cone", "fire", 6,
     kElementFire, kRed, 0},
};

// The search ends in FatalError only for a kind that kWandEffectRows does not send to
// ZapElementWand.
const ElementWand& ElementWandOf(int kind) {
  for (const ElementWand& wand : kElementWands) {
    if (wand.kind == kind) return wand;
  }
  FatalError("Trying to zap an unknown wand.");
}

// (k + L/3) dice of the element at the PC, k = 6/4/2 by status.
int RollSelfBlast(const Item* wand, int sides) {
  // A curse makes this worse and a blessing milder: at level 12 a cursed wand rolls 6 + 4 = 10
  // dice, an uncursed one 8, a blessed one 6.
  return RollDice("%dd%d", ByStatus(wand, 6, 4, 2) + PCLevel() / 3, sides);
}

Outcome ZapElementWand(const Zap& zap) {
  const ElementWand& kind = ElementWandOf(zap.wand->id);
  // The storm is checked before the question, since no direction would help. What the PC notices
  // depends on sight, then on hearing, then on smell.
  if (kind.kind == kWandOfFire && IsSnowStormLevel()) {
    if (PCSeesOwnSquare()) {
      PrintMessage("A small smoke cloud rises from this wand quickly to be dissipated by the ice storm.");
    } else if (IsPCDeaf()) {
      PrintYouMessage("smell a some smoke.");
    } else {
      PrintYouMessage("hear a minor muffled sound.");
    }
    return Outcome::kDone;
  }
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  if (direction == kDirectionHere) {
    PrintYouMessage("%s", kind.self_message);
    SetSelfEnding(kind.self_ending);
    ElementalDamagePC(RollSelfBlast(zap.wand, kind.dice_sides_self), kind.element);
  } else {
    PrintMessage("%s", kind.sound);
    // At level 15 an uncursed wand reaches 8 + 3 = 11 squares, and the bolt gets 5 + 6 = 11 dice:
    // "11d6+%d" for fire, "11d8+%d" for acid.
    const int range = ByStatus(zap.wand, 6, 8, 16) + PCLevel() / 5;
    ZapBolt(direction, range, BoltDice(PCLevel() / 3 + 6, kind.bolt_sides), kind.bolt_name,
            kind.short_name, kind.element, false, kind.color, kind.effect);
  }
  IdentifyItem(zap.wand);
  TakeCharge(zap.wand);
  return Outcome::kDone;
}

Outcome ZapMagicMissiles(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  if (direction == kDirectionHere) {
    PrintYouMessage("are hit by a glowing missile!");
    SetSelfEnding("magic missiled %sself to death");
    DamagePC(RollDice("2d4") + ByStatus(zap.wand, 4, 6, 10) + PCLevel() / 3);
  } else {
    PrintMessage("ZZAAAMMMM!");
    const int range = ByStatus(zap.wand, 4, 6, 10) + PCLevel() / 5;
    // At level 15 the missile rolls "7d4+%d". Unlike the cones of the element wands, it bounces.
    ZapBolt(direction, range, BoltDice(PCLevel() / 3 + 2, 4), "magic missile", "missile",
            kElementNone, true, kRed, 11);
  }
  IdentifyItem(zap.wand);
  TakeCharge(zap.wand);
  return Outcome::kDone;
}

// Shared by both lightning wands; they differ only in how the direction and the range are found.
void FireLightningBolt(int direction, int range) {
  PrintMessage("ZZAAAPPPP!");
  ZapBolt(direction, range, BoltDice(PCLevel() / 3 + 6, 6), "lightning bolt", "bolt",
          kElementLightning, true, kYellow, 4);
}

Outcome ZapLightning(const Zap& zap) {
  Item* wand = zap.wand;
  // A rusty wand strikes back one time in four. This comes before the direction question, so the
  // player cannot abort out of it.
  if (wand->rusty != 0 && Random(4) == 0) {
    PrintYouMessage("receive a high-voltage electrical shock from this wand!");
    SetSelfEnding("electrocuted %sself with a faulty wand of lightning");
    int damage = RollSelfBlast(wand, 6);
    // Resistance halves the roll before the elemental damage is worked out, rounding down: 31
    // becomes 15.
    if (PCShockResistanceLevel() > 0) damage /= 2;
    ElementalDamagePC(damage, kElementLightning);
    IdentifyItem(wand);
    TakeCharge(wand);
    return Outcome::kDone;
  }
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  IdentifyItem(wand);
  TakeCharge(wand);
  if (direction == kDirectionHere) {
    PrintYouMessage("zap yourself with a bolt of lightning!");
    SetSelfEnding("electrocuted %sself with a wand of lightning");
    ElementalDamagePC(RollSelfBlast(wand, 6), kElementLightning);
    return Outcome::kDone;
  }
  FireLightningBolt(direction, ByStatus(wand, 6, 8, 16) + PCLevel() / 5);
  // Only a bolt that flies off wakes the forest; the shocks to the PC return earlier.
  AwakenForest();
  return Outcome::kDone;
}

Outcome ZapBallLightning(const Zap& zap) {
  // The player is not asked: the direction is drawn, and the range grows by one square in ten
  // levels instead of five.
  FireLightningBolt(Random(kDirectionCount), ByStatus(zap.wand, 6, 8, 16) + PCLevel() / 10);
  TakeCharge(zap.wand);
  IdentifyItem(zap.wand);
  AwakenForest();
  return Outcome::kDone;
}

Outcome ZapFireballs(const Zap& zap) {
  // The charge goes before the storm is checked, so a fireball that fizzles out still costs one.
  TakeCharge(zap.wand);
  // Sight is noted once, before the fire, and chooses the message in both cases.
  const bool seen = PCSeesOwnSquare();
  if (IsSnowStormLevel()) {
    if (seen) {
      PrintMessage("A huge smoke cloud erupts from this wand quickly to be dissipated by the ice storm.");
    } else if (IsPCDeaf()) {
      PrintYouMessage("smell a lot of smoke.");
    } else {
      PrintYouMessage("hear a muffled sound.");
    }
    return Outcome::kDone;
  }
  IdentifyItem(zap.wand);
  if (seen) {
    PrintMessage("A huge fireball erupts from this wand.");
  } else if (IsPCDeaf()) {
    PrintYouMessage("feel a strong heat burst beneath you.");
  } else {
    PrintYouMessage("hear a big fiery explosion.");
  }
  EndMessageLine();
  FireballAroundPC(false);
  return Outcome::kDone;
}

Outcome ZapFarSlaying(const Zap& zap) {
  const int power = GetPCPowerPoints();
  // Without power there is no number from 1 to power to ask for. The wand keeps its charge.
  if (power <= 0) {
    PrintYouMessage("don't seem to be able to activate this wand.");
    return Outcome::kDone;
  }
  const int64_t energy =
      AskNumber(1, power, "Zap wand",
                "How much energy do you want to use to activate it (1-%d, ENTER = 1)?", power);
  // An answer out of range ends the zap with charge and power untouched. What passes fits an int,
  // because power is one.
  if (energy < 1 || energy > power) {
    PrintMessage("This does not seem to work.");
    return Outcome::kDone;
  }
  const int n = static_cast<int>(energy);
  // Asked after the energy but before anything is paid, so aborting here costs neither power nor
  // charge.
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  SetPCPowerPoints(power - n);
  StatusRedrawFlags.power = 1;
  // Energy buys distance, not damage, which stays at 1d6. For 10 points the range is 50 cursed, 60
  // uncursed and 70 blessed, plus the PC's level.
  const int range = ByStatus(zap.wand, 2 * (n + 15), 3 * n + 30, 4 * n + 30) + PCLevel();
  PrintMessage("BLAAAMMMM!");
  ZapBolt(direction, range, "1d6", "energy ray", "ray", kElementNone, true, kRed, 14);
  IdentifyItem(zap.wand);
  return Outcome::kDone;
}

// ---- Rays and what they do to the PC ---------------------------------------------------------

Outcome ZapStunning(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    // A PC who resists learns nothing about the wand; one who is stunned recognizes it. The other
    // rays treat a zap at oneself in the same way.
    if (PCHasIntrinsic(kStunResistance)) {
      PrintMessage("Your head aches!");
    } else {
      PrintYouMessage("are stunned!");
      AddPCStun(RollDice("4d4"));
      IdentifyItem(zap.wand);
    }
    return Outcome::kDone;
  }
  const int range = ByStatus(zap.wand, 2, 4, 8) + PCLevel() / 5;
  // The strength is capped at 15: a range of 4 would give 16 and counts as 15, with an amount of
  // 12. A range of 2 gives 8 and 6.
  if (ZapRay(zap, direction, range, std::min(15, 4 * range), 3 * range, kRayStun, "stun ray",
             kLightBlue, 15)) {
    IdentifyItem(zap.wand);
  }
  return Outcome::kDone;
}

Outcome ZapParalyzation(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    const int toughness = GetPCAttribute(kToughness);
    // The intrinsic settles it without a draw. Otherwise 9 of the toughness + 10 results paralyze:
    // with a toughness of 15, a draw of 16 to 24 out of 0 to 24. The amulet of free action stops
    // even those.
    const bool resists = PCHasIntrinsic(kParalysisResistance) ||
                         !(Random(toughness + 10) > toughness &&
                           ItemTypeAtBodyPart(kNeckPart) != kAmuletOfFreeAction);
    if (resists) {
      PrintYouMessage("feel slightly stiff.");
    } else {
      PrintYouMessage("are paralyzed!");
      AddPCParalysis(RollDice("5d3"));
      IdentifyItem(zap.wand);
    }
    return Outcome::kDone;
  }
  const int range = ByStatus(zap.wand, 1, 2, 4) + PCLevel() / 10;
  if (ZapRay(zap, direction, range, 25, RollDice("5d5") + PCLevel() / 3, kRayParalysis,
             "paralyzation ray", kLightGreen, 17)) {
    IdentifyItem(zap.wand);
  }
  return Outcome::kDone;
}

Outcome ZapDeath(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    if (PCHasIntrinsic(kDeathRayResistance)) {
      PrintYouMessage("feel icy cold for a second.");
    } else {
      PrintYouMessage("are instantly slain.");
      SetSelfEnding("killed %sself with a death ray");
      // The hit points are set to 0 outright instead of rolling damage, so their number does not
      // matter; only the resistance tested above helps.
      SetPCHitPoints(0, kHitPointsByDamage);
      IdentifyItem(zap.wand);
    }
    return Outcome::kDone;
  }
  const int range = ByStatus(zap.wand, 1, 3, 6) + PCLevel() / 10;
  if (ZapRay(zap, direction, range, 0, 0, kRayDeath, "death ray", kDarkGray, 16)) {
    IdentifyItem(zap.wand);
  }
  return Outcome::kDone;
}

Outcome ZapPoison(const Zap& zap) {
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  if (direction == kDirectionHere) {
    const int toughness = GetPCAttribute(kToughness);
    const bool master =
        Game.Identity.classIndex == kAssassin && PCLevel() > kAssassinMasteryLevel;
    // With a toughness of 15 the draw is 0 to 34 and 16 or more poisons, 19 chances in 35. The
    // intrinsic is tested first and saves the draw.
    if (!PCHasIntrinsic(kPoisonResistance) && Random(toughness + 20) > toughness && !master) {
      PrintYouMessage("are poisoned!");
      AddPCPoison(RollDice("3d6"), RollDice("2d3"));
      IdentifyItem(zap.wand);
    } else {
      PrintMessage("Your stomach burns for some seconds.");
    }
    return Outcome::kDone;
  }
  const int range = ByStatus(zap.wand, 3, 6, 10) + PCLevel() / 5;
  if (ZapRay(zap, direction, range, RollDice("1d6"), RollDice("5d6") + PCLevel() / 3, kRayPoison,
             "venomous ray", kLightMagenta, 18)) {
    IdentifyItem(zap.wand);
  }
  return Outcome::kDone;
}

void WebPC() {
  const bool seen = PCSeesOwnSquare();
  // The web is a feature of the square and needs an empty floor; elsewhere it falls off and the PC
  // stays free.
  if (!IsEmptyFloorSquare(PCX(), PCY())) {
    PrintMessage(seen ? "The webs do not seem to stick."
                      : "Something sticky clings to you for a second before falling off.");
    return;
  }
  if (seen) {
    PrintYouMessage("are covered with cobwebs.");
  } else {
    PrintMessage("Something sticky covers you from head to toes.");
  }
  PlaceFeature(PCX(), PCY(), kFeatureWeb);
  // The flag goes with the web feature just placed; one without the other would leave the PC held
  // by nothing, or free inside a web.
  Game.StatusFlags.PCInWeb = 1;
}

Outcome ZapWebbing(const Zap& zap) {
  // Refused before the question, so on an icy level the wand keeps its charge.
  if (CurrentLevelKind() == kLevelKindIcy) {
    PrintMessage("Nothing happens.");
    return Outcome::kDone;
  }
  const int direction = AskZapDirection(zap, true);
  if (direction == kDirectionAborted) return Outcome::kAborted;
  TakeCharge(zap.wand);
  // The wand is recognized by the webs leaving it, not by what they hit, which is why the result
  // of ZapRay is not used below.
  if (PCSeesOwnSquare()) {
    PrintMessage("Many cobwebs shoot out of the wand!");
    IdentifyItem(zap.wand);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a wooshing sound!");
  }
  if (direction == kDirectionHere) {
    // Webs around one's own body are noticed even by a PC who cannot see.
    IdentifyItem(zap.wand);
    WebPC();
    return Outcome::kDone;
  }
  const int range = ByStatus(zap.wand, 2, 4, 8) + PCLevel() / 5;
  ZapRay(zap, direction, range, 0, 0, kRayWeb, "large web", kLightGray, 13);
  return Outcome::kDone;
}

// ---- Wands without a direction ------------------------------------------------------------------

Outcome ZapWonder(const Zap& zap) {
  PrintMessage("This wand forces you to cast some spell!");
  TakeCharge(zap.wand);
  IdentifyItem(zap.wand);
  const int spell = RandomSpellbookSpell();
  // The wand's spell costs what an unknown spell cast from a book costs.
  PaySpellPower(spell, true, false);
  // The knowledge of the drawn spell changes by 1 to 10, after its cost has been paid.
  ChangeSpellKnowledge(spell, 1 + Random(10));
  return Outcome::kDone;
}

Outcome ZapLight(const Zap& zap) {
  // A blind PC notices nothing and does not identify the wand, but the charge is spent and the
  // surroundings are lit all the same.
  if (IsPCBlind()) {
    PrintMessage("Nothing happens.");
  } else {
    PrintMessage("Suddenly it seems to get brighter.");
    IdentifyItem(zap.wand);
  }
  TakeCharge(zap.wand);
  IlluminateAroundPC(ByStatus(zap.wand, 2, 4, 6) + PCLevel() / 10, 1, 0);
  return Outcome::kDone;
}

Outcome ZapWishing(const Zap& zap) {
  TakeCharge(zap.wand);
  // At status 0 the wish comes true half of the time; at any other status it is certain and no
  // draw is made. The charge is gone in either case.
  if (zap.wand->status != 0 || Random(2) == 0) {
    IdentifyItem(zap.wand);
    MakeWish(1);
  } else {
    PrintMessage("Nothing happens.");
  }
  return Outcome::kDone;
}

Outcome ZapTrapDetection(const Zap& zap) {
  TakeCharge(zap.wand);
  // An uncursed wand at level 10 searches with 80 + 10 = 90.
  const int found = DetectTrapsInView(ByStatus(zap.wand, 30, 80, 100) + PCLevel());
  if (found == 0) {
    PrintYouMessage("sense nothing special.");
  } else {
    PrintYouMessage("detect %s trap%s.", found == 1 ? "a" : "some", found == 1 ? "" : "s");
  }
  // Reached even when nothing was found, so the wand is always identified.
  IdentifyItem(zap.wand);
  return Outcome::kDone;
}

Outcome ZapDetection(const Zap& zap) {
  TakeCharge(zap.wand);
  switch (zap.wand->id) {
    case kWandOfItemDetection: DetectItems(); break;
    case kWandOfGoldDetection: DetectGold(); break;
    // Only three kinds are sent here by kWandEffectRows, so this is the monster detection. It
    // passes 1 for status 0 and 0 for the others.
    default: DetectMonsters(zap.wand->status == 0 ? 1 : 0); break;
  }
  IdentifyItem(zap.wand);
  return Outcome::kDone;
}

Outcome ZapBunnySummoning(const Zap& zap) {
  TakeCharge(zap.wand);
  int x = 0;
  int y = 0;
  int blocked = 0;
  if (FindFreeSquareNearPC(&x, &y, &blocked)) {
    // PlaceMonster may fail and return null, which is tested before the bunny is named. A bunny
    // that came but cannot be seen gets the same message as one that did not come.
    Monster* bunny = PlaceMonster(x, y, CreateMonster(kBattleBunny));
    if (bunny != nullptr && PCCanSeeSquare(x, y)) {
      PrintMessage("A huge cylinder appears in front of you. Out of the cylinder hops %s.",
                   C(GetMonsterIndefiniteName(bunny)));
      IdentifyItem(zap.wand);
    } else {
      PrintYouMessage("sense a rush of air!");
    }
  } else if (!IsPCBlind()) {
    PrintMessage(
        "A bunny hops across your feet and quickly disappears into a hole in the ground which "
        "appears out of thin air and immediately disappears again!");
    IdentifyItem(zap.wand);
  } else if (IsPCDeaf()) {
    PrintMessage("There does not seem to be any effect.");
  } else {
    PrintYouMessage("hear a brief hopping sound.");
  }
  return Outcome::kDone;
}

int CountInsectsOnLevel() {
  int count = 0;
  // The list starts with a head that carries no monster of its own here, so the count begins at
  // the node after it.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if ((GetMonsterDefinition(node->monster->type).flags & kMonsterFlagInsect) != 0) ++count;
  }
  return count;
}

Outcome ZapZazed(const Zap& zap) {
  TakeCharge(zap.wand);
  // The message is a veiled count of the insects on the level: none, 1 or 2, 3 to 5, 6 to 9, and
  // 10 or more. The wand is not identified by it.
  const int insects = CountInsectsOnLevel();
  if (insects == 0) {
    PrintMessage("The wand reaffirms you with a soothing hum.");
  } else if (insects <= 2) {
    PrintYouMessage("feel calm... mostly.");
  } else if (insects <= 5) {
    PrintYouMessage("feel some concern.");
  } else if (insects <= 9) {
    PrintYouMessage("sense trouble brewing!");
  } else {
    PrintYouMessage("feel as if you are in deep kimmshee!");
  }
  return Outcome::kDone;
}

using WandEffectRow = KindEffectRow<Outcome (*)(const Zap&)>;

// A wand without a row of its own spends its charge on nothing.
Outcome ZapPlainWand(const Zap& zap) {
  TakeCharge(zap.wand);
  PrintMessage("Nothing happens.");
  return Outcome::kDone;
}

// Maps a wand kind to its handler. A handler decides for itself where the charge goes, so a new
// one has to call TakeCharge on the paths that should cost a charge, after any direction question.
constexpr WandEffectRow kWandEffectRows[] = {
    {kWandOfDigging, ZapDigging},
    {kWandOfKnocking, ZapKnocking},
    {kWandOfMagicMissiles, ZapMagicMissiles},
    {kWandOfLightning, ZapLightning},
    {kWandOfTrapCreation, ZapTrapCreation},
    {kWandOfMonsterCreation, ZapMonsterCreation},
    {kWandOfWonder, ZapWonder},
    {kWandOfTeleportation, ZapTeleportation},
    {kWandOfLight, ZapLight},
    {kWandOfStunning, ZapStunning},
    {kWandOfParalyzation, ZapParalyzation},
    {kWandOfDeath, ZapDeath},
    {kWandOfPoison, ZapPoison},
    {kWandOfWebbing, ZapWebbing},
    {kWandOfFireballs, ZapFireballs},
    {kWandOfEarthquakes,
     [](const Zap& zap) {
       CauseEarthquake(zap.wand);
       return Outcome::kDone;
     }},
    {kWandOfWishing, ZapWishing},
    {kWandOfDoorCreation, ZapDoorCreation},
    {kWandOfAcid, ZapElementWand},
    {kWandOfCold, ZapElementWand},
    {kWandOfFire, ZapElementWand},
    {kWandOfTrapDetection, ZapTrapDetection},
    {kWandOfDestruction,
     [](const Zap& zap) {
       TakeCharge(zap.wand);
       ZapWandOfDestruction(zap.wand);
       return Outcome::kDone;
     }},
    {kWandOfFarSlaying, ZapFarSlaying},
    {kWandOfBallLightning, ZapBallLightning},
    {kWandOfItemDetection, ZapDetection},
    {kWandOfGoldDetection, ZapDetection},
    {kWandOfMonsterDetection, ZapDetection},
    {kWandOfBunnySummoning, ZapBunnySummoning},
    {kWandOfPelloran, ZapZazed},
};
// A lookup hands back a single row, so a kind listed twice would leave one of its effects unused;
// the build stops instead.
static_assert(EachKindHasOneRow(kWandEffectRows), "a wand kind has two effect rows");

// Runs while compiling. For each row handled by ZapElementWand it looks up every kind from first
// to last in kElementWands, so a forgotten entry breaks the build instead of reaching FatalError
// in play.
constexpr bool EveryElementWandHasItsElement() {
  for (const WandEffectRow& row : kWandEffectRows) {
    if (row.handler != ZapElementWand) continue;
    for (int kind = row.first; kind <= row.last; ++kind) {
      bool found = false;
      for (const ElementWand& wand : kElementWands) found = found || wand.kind == kind;
      if (!found) return false;
    }
  }
  return true;
}
static_assert(EveryElementWandHasItsElement(), "a wand zapped as an element has no row in kElementWands");

Outcome ZapWandKind(const Zap& zap) {
  const WandEffectRow* row = FindKindEffectRow(kWandEffectRows, zap.wand->id);
  // A kind without a row falls back to the plain wand, so the handler called here is never null.
  return (row != nullptr ? row->handler : ZapPlainWand)(zap);
}

// ---- The shop ---------------------------------------------------------------------------------

bool IsInAttendedShop() { return IsShopRoomAt(PCX(), PCY()) && IsShopAttended(); }

void ForbidFiddling() {
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  // The keeper is named only if there is one and the PC sees its square. The null check comes
  // first, because without a keeper the position may still be -1, -1.
  const std::string speaker =
      keeper != nullptr && PCCanSeeSquare(x, y) ? GetMonsterSubjectName(keeper) : "A voice";
  PrintMessage("%s %s", C(speaker), IsPCDeaf() ? "booms in your head:" : "booms:");
  if (Random(2) == 0) PrintMessage("\"Stop fiddling with my goods at once!\"");
  EndMessageLine();
}

// The shopkeeper bills the charge the test is about to use.
void BillTestedCharge(const Item* wand) {
  int x = -1;
  int y = -1;
  MonsterOrVoiceSays(FindShopkeeper(&x, &y), "booms", "A voice booms in your head", "%s",
                     Random(2) == 0 ? "I also charge for testing wands in me shop!"
                                    : "Ye will pay for that charge!");
  // Prices a copy of the wand with one charge fewer and bills the difference; the real wand is not
  // touched. If it costs 500 now and 450 with one charge less, the debt grows by 50. This must run
  // before the effect takes the charge.
  Item fewer = *wand;
  --fewer.charges;
  Game.ShopDebt += ItemShopPrice(wand) - ItemShopPrice(&fewer);
}

}  // namespace

// False for the wands that ZapPlainWand handles.
bool HasOwnWandEffect(int kind) { return FindKindEffectRow(kWandEffectRows, kind) != nullptr; }

int WrenchFinalCharge(Item* item) {
  // A wand with charges left needs no luck, and no draw is made.
  if (item->charges > 0) return 1;
  // With a luck roll of 4 and no bad luck, 5 of the 25 draws succeed. Without either, 1 does. Once
  // the bad luck exceeds the luck, none can.
  if (Random(25) < RollLuck() + 1 - RollBadLuck()) {
    PrintYouMessage("manage to wrench a final charge from the wand!");
    FinalChargeWrenched = 1;
    return 1;
  }
  return 0;
}

int ZapWandEffect(Item* item, const Item* copy, int slot) {
  // WrenchFinalCharge only sets this, so a value left from an earlier zap would report this item
  // as used up.
  FinalChargeWrenched = 0;
  int used_up = 0;
  // A broken item stops here, before its charges, the shop or luck are looked at.
  if (item->broken != 0) {
    PrintMessage("This %s currently is not functional.",
                 CategoryOfType(item->id) == kCategoryWands ? "wand" : "item");
  } else if (TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0) {
    // An unpaid rechargeable item is refused outright while the shop is attended, whereas a plain
    // wand may be tested and is billed for it.
    if (item->unpaid != 0 && IsInAttendedShop()) {
      ForbidFiddling();
    } else {
      used_up = ZapStaffEffect(item, copy, slot);
    }
  } else if (WrenchFinalCharge(item) == 0) {
    PrintMessage("Nothing happens.");
    // A failed zap shows that the wand is empty, so from now on its charges count as known.
    item->flags |= kItemChargesKnown;
  } else {
    // Has to come before the effect, since the bill compares the wand as it is with one charge
    // less.
    if (item->unpaid != 0 && IsInAttendedShop()) BillTestedCharge(item);
    item->flags |= kItemChargesKnown;
    const Zap zap{item, Format("Zap the %s", C(ItemName(item)))};
    // An aborted zap did nothing a statue or its guardians could notice;
    // a charge wrenched for it is spent all the same.
    if (ZapWandKind(zap) == Outcome::kAborted) return FinalChargeWrenched;
    ZapWandAtStatue(item);
  }
  // Broken, refused and empty items get here too; only an aborted direction question has returned
  // before this.
  AwakenStatueGuardians();
  // The item is used up when the staff effect says so, when a final charge was wrenched, or when
  // the count fell below 0. A wand going from 1 charge to 0 is kept: its next zap needs
  // WrenchFinalCharge to succeed, and then the result is 1.
  FinalChargeWrenched = used_up != 0 || FinalChargeWrenched != 0 || item->charges < 0 ? 1 : 0;
  return FinalChargeWrenched;
}

}  // namespace varn
