/*
 * Applies the effects that time has on the PC: worn items, corruptions, bleeding, burning iron and
 * natural healing. UpdatePCStatusEffects turns one step into a number of passes, more in the
 * wilderness, and hands it to the earlier steps and then to the later ones. The helpers that
 * return bool report whether the PC is still alive, and a false ends the whole update at once.
 * ActionNotes is shared by the passes of one call so that messages and mercies do not repeat. The
 * remaining public functions answer questions about worn affixes, heat and healing, or handle the
 * shop purse and the armor of anger.
 */
#include "character/turn_upkeep.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/level_atmosphere.h"
#include "character/mental_powers.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/status_upkeep.h"
#include "character/talents.h"
#include "state/level_change_words.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "magic/casting.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_status.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/special_dates.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kIronMaterial = 0;
constexpr int kRapidHealingTalent = 48;
constexpr int kWalkStopReasonDamage = 10;
constexpr int kWalkStopReasonRested = 18;

// Messages that come at most once per action.
struct ActionNotes {
  bool bleeding_band[3] = {};
  bool iron_message = false;
  // Set once a deadly iron burn has been softened, so a later pass of the same action can kill.
  bool iron_mercy = false;
  bool vitality_boost = false;
  // Stays true for the rest of the action once any pass has healed the PC.
  bool regenerated = false;
};

// The bleeding the status lines last showed; not saved.
int shown_bleeding = 0;

int RoomFeature() { return GetPCRoomFeature(); }

void StopAfterDamage() {
  InterruptPCUnlessParalyzed(0);
  InterruptWalkingUnlessAttacking(kWalkStopReasonDamage);
}

// The speed boost wears off and body heat drifts towards normal, except
// where the level itself keeps the PC hot or cold.
void CoolDown(int passes) {
  const bool tracks_heat = Game.Identity.race == kDrakeling || HasCorruption(kFrozenBloodCorruption);
  const int kind = CurrentLevelKind();
  const bool flames = IsTowerOfFlamesKind(kind);
  const bool ice = kind == kLevelKindIcy || IsIceQueenCastleKind(kind);
  bool boost_changed = false;
  for (int i = 0; i < passes; ++i) {
    const bool heat = tracks_heat && Game.PCBodyHeat != 0;
    // Stops early when nothing is left to count down, which matters for the 30 passes of a
    // wilderness step.
    if (Game.PCSpeedModifierWord <= 0 && !heat) break;
    if (Game.PCSpeedModifierWord > 0) {
      --Game.PCSpeedModifierWord;
      boost_changed = true;
    }
    if (heat) {
      const int h = Game.PCBodyHeat;
      // Heat moves one point towards 0 from either side: 5 becomes 4 and -5 becomes -4. An icy
      // level holds negative heat in place, and a level of flames holds positive heat.
      if ((h < 0 && !ice) || (h > 0 && !flames)) Game.PCBodyHeat -= h > 0 ? 1 : -1;
    }
  }
  // The message waits until after the loop so that it comes once. A boost of 40 ends 30 passes at
  // 10 and only slows the PC, while a boost of 12 is used up.
  if (boost_changed) {
    if (Game.PCSpeedModifierWord != 0) {
      PrintYouMessage("slow down somewhat.");
    } else {
      PrintMessage("Your speed is normal once more.");
    }
  }
}

// Whether the turn is one on which an aligned item pushes, and by how much.
bool AlignedItemPeriod(int status, int turn, int* roll) {
  // Status 0 pushes every 50 turns by 1 to 3, the uncursed status every 20 turns by 1 to 6, and
  // other values every 10 turns by 1 to 10. On turn 40 the last two push and the first does not.
  // The roll is not written when the result is false.
  const int period = status == 0 ? 50 : status == kUncursedStatus ? 20 : 10;
  if (turn % period != 0) return false;
  *roll = RollDice(status == 0 ? "1d3" : status == kUncursedStatus ? "1d6" : "1d10");
  return true;
}

bool BurnForAlignment(const char* message, const char* ending) {
  PrintYouMessage("%s", message);
  // The ending has to be in place before the damage, which may be the blow that kills.
  SetEndingDescription(ending);
  DamagePCUnchecked(RollDice("1d3"));
  StopAfterDamage();
  return IsPCAlive();
}

bool RunAlignedNeck(int turn) {
  const int kind = ItemTypeAtBodyPart(kNeckPart);
  if (kind != kAmuletOfChaos && kind != kAmuletOfOrder) return true;
  int roll = 0;
  if (AlignedItemPeriod(StatusAtBodyPart(kNeckPart), turn, &roll)) {
    ChangePCAlignment(kind == kAmuletOfChaos ? -roll : roll);
    if (!IsPCAlive()) return false;
  }
  // The alignment is read after the push, so a push can carry the PC out of the burning range
  // within the same turn.
  const int a = Game.Misc.alignment;
  // Chaos burns from 1000 upwards and order from -1000 downwards. Unlike the push, the burn does
  // not wait for a period and comes on each call.
  if ((kind == kAmuletOfChaos && a >= 1000) || (kind == kAmuletOfOrder && a < -999)) {
    return BurnForAlignment("feel a burning pain around your neck!",
                            "was killed by an unaligned amulet");
  }
  // Between the two limits the amulet merely itches. A PC whose alignment suits the amulet feels
  // nothing.
  if (a > -1000 && a < 1000) PrintYouMessage("notice an itching feeling around your neck.");
  return true;
}

bool RunAlignedArmor(int turn) {
  const bool chaos = WornSuffixIs(kBodyArmorPart, " of chaos");
  const bool order = WornSuffixIs(kBodyArmorPart, " of order");
  const bool balance = WornSuffixIs(kBodyArmorPart, " of balance");
  if (!chaos && !order && !balance) return true;
  int roll = 0;
  if (AlignedItemPeriod(StatusAtBodyPart(kBodyArmorPart), turn, &roll)) {
    if (balance) {
      // Balance has no direction of its own, so the roll is passed without a sign.
      NeutralizePCAlignment(roll);
    } else {
      ChangePCAlignment(chaos ? -roll : roll);
    }
    if (!IsPCAlive()) return false;
  }
  const int a = Game.Misc.alignment;
  const bool neutral = a > -1000 && a < 1000;
  // Order and chaos burn at the opposite end of the scale, whereas balance burns at both ends and
  // leaves the middle alone.
  const bool burns = (order && a < -999) || (chaos && a >= 1000) || (balance && !neutral);
  if (burns) {
    return BurnForAlignment("feel a burning pain around on your skin!",
                            "was killed by an unaligned piece of armor");
  }
  if ((order || chaos) && neutral) PrintYouMessage("notice an itching feeling on your skin.");
  return true;
}

bool RunPlatinumGirdle() {
  // The girdle acts only on a PC marked as having transgressed; for anyone else it does nothing
  // here.
  if (Game.PCHasTransgressedFlag == 0 || ItemTypeAtBodyPart(kGirdlePart) != kPlatinumGirdle) {
    return true;
  }
  GetItemAtBodyPart(kGirdlePart)->status = 0;
  ForceMoreForNextMessage();
  PrintMessage("Your girdle squeezes your body with enormous strength!");
  DamagePCUnchecked(RollDice("8d6"));
  ChangePCAttribute(kDexterity, -1);
  SetEndingDescription("was squished by the mark of the failed paragon");
  return IsPCAlive();
}

void RunBracersOfPiety(int turn) {
  if (ItemTypeAtBodyPart(kBracersPart) != kBracersOfPiety) return;
  const int status = StatusAtBodyPart(kBracersPart);
  // On turn 1500 a status of 1 or above grants favor, as 500 and 250 both divide it, but status 0
  // has to wait for turn 2000.
  const int period = status == 0 ? 1000 : status == 1 ? 500 : 250;
  if (turn % period != 0) return;
  AddPCGodFavor(1);
  PrintYouMessage("feel more pious.");
}

void RememberAncestors(int passes) {
  if (!HasCorruption(kApishLooksCorruption)) return;
  const bool wilderness = CurrentLevelKind() == kLevelKindWilderness;
  for (int i = 0; i < passes; ++i) {
    // Passes number 30 in the wilderness and 1 elsewhere, so with this break there is one roll per
    // call in both places.
    if (wilderness && i > 0) break;
    const int chance = Game.PCAncestorCounter != 0 ? 1000 : 20000;
    if (Random(chance) != 0) continue;
    const int* base = Game.Attributes.base;
    // With all five attributes at their floor there is nothing left to lose, and the event is
    // dropped before it can grant any strength.
    if (base[kLearning] <= 1 && base[kWillpower] <= 1 && base[kDexterity] <= 1 &&
        base[kAppearance] <= 0 && base[kCharisma] <= 0) {
      continue;
    }
    PrintYouMessage("suddenly remember your ancestors.");
    // Strength and Toughness rise only while the counter lasts. After that the memory is rarer, 1
    // in 20000, and brings losses alone.
    if (Game.PCAncestorCounter != 0) {
      --Game.PCAncestorCounter;
      ChangePCAttribute(kStrength, 1);
      ChangePCAttribute(kToughness, 1);
    }
    for (int attribute : {kLearning, kWillpower, kDexterity, kAppearance, kCharisma}) {
      ChangePCAttribute(attribute, -1);
    }
  }
}

void HateTheSun() {
  if (!HasCorruption(kSunHatredCorruption) || CurrentLevelKind() == kLevelKindWilderness) return;
  // At level 1 the chance is between 1 in 550 and 1 in 649. From level 10 on the first term is 0,
  // leaving 1 in 100 to 1 in 199.
  const int chance = std::max(0, 10 - Game.Vitals.level) * 50 + Random(100) + 100;
  if (Random(chance) != 0) return;
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (IsLitSquare(x, y) && !IsPCBlind() && !IsTorchLit(x, y)) {
    PrintYouMessage("vomit your hate of the sun into the world turning it dark!");
    InterruptPCUnlessParalyzed(0);
    if (PCWalk().WalkActive != 0) StopWalking(13);
  }
  // This runs even when the message was withheld, for example for a blind PC. The radius is 3 up
  // to corruption level 7 and half the level beyond that.
  IlluminateAroundPC(std::max(3, CorruptionLevel() / 2), 0, 0);
}

void BabblingMouth() {
  // The roll stands last, so it is made only when the mouth could act at all.
  if (!HasCorruption(kBabblingMouthCorruption) || Game.PowerPoints.powerPoints <= 0 ||
      CurrentLevelKind() == kLevelKindWilderness || Random(1000) != 0) {
    return;
  }
  // Disturbed mana ends the event here, before any Willpower, spell knowledge or power is touched.
  if (Game.ManaFlowDisturbedUntil > Game.Vitals.turnCounter) {
    PrintMessage(
        "The babbling mouth on your forehead spews forth arcane formulae which surprisingly fizzle "
        "away! It curses in ChAoSsPeEcH");
    EndMessageLine();
    return;
  }
  const int spell = RandomSpellbookSpell();
  PrintMessage("The babbling mouth on your forehead spews forth arcane formulae and activates a spell!");
  EndMessageLine();
  if (Random(10) == 0 && Game.Attributes.base[kWillpower] > 1) ChangePCAttribute(kWillpower, -1);
  ChangeSpellKnowledge(spell, 1 + Random(10));
  Game.PowerPoints.powerPoints = 0;
  StatusRedrawFlags.power = 1;
  PaySpellPower(spell, false, false);
  if (PCWalk().WalkActive != 0) StopWalking(13);
}

void EruptWorm() {
  const int kind = CurrentLevelKind();
  // The damper is the counter that UpdateEarlierPCStatusEffects lowers in each step, and no worm
  // erupts while it is above 0.
  if (CurrentLevelInfo().breeding_damper > 0 || kind == kLevelKindIcy ||
      kind == kLevelKindWilderness)
    return;
  int x = -1;
  int y = -1;
  if (!FindFreeAdjacentSquare(Game.Vitals.x, Game.Vitals.y, &x, &y)) return;
  Monster* worm = PlaceMonster(x, y, CreateMonster(233 + Random(5)));
  // Without a placed worm the PC takes no damage either, since the wound comes further down.
  if (worm == nullptr) return;
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("%s spouts from your skin and grows to great size with surprising speed!",
                 GetMonsterIndefiniteNameCapitalized(worm).c_str());
  } else {
    PrintMessage("Something spouts from your skin. You feel the presence of a friend.");
  }
  worm->attitude = kAttitudeCompanion;
  worm->flags |= kMonsterLeavesNothing | kMonsterGrownFromPC;
  if (GetRoomFeatureAt(x, y) == kRoomFeatureInsectEggs)
    RaiseMonsterLevels(worm, CurrentLevelInfo().DungeonLevel);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  DamagePCUnchecked(RollDice("1d3"));
  const std::string ending =
      "was killed by a maggot erupting from " + PCPossessivePronoun() + " skin";
  SetEndingDescription(ending.c_str());
  CheckMonsterTrapAt(x, y);
}

int IronBurnAt(int part, int weight) {
  return MaterialAtBodyPart(part) == kIronMaterial ? weight : 0;
}

// Worn iron burns a Mist Elf. False when the PC died.
bool BurnMistElfInIron(ActionNotes& notes) {
  if (Game.Identity.race != kMistElf) return true;
  const bool body = GetItemAtBodyPart(kBodyArmorPart) != nullptr;
  const bool gauntlets = GetItemAtBodyPart(kGauntletsPart) != nullptr;
  // Each iron piece adds its weight. A helmet and body armor give 4 + 8 = 12 and so 6 damage,
  // while a single ring gives 1, which halves to 0 and does not burn.
  int sum = IronBurnAt(kHeadPart, 4) + IronBurnAt(kNeckPart, 2) + IronBurnAt(kBodyArmorPart, 8) +
            IronBurnAt(kCloakPart, 2) + IronBurnAt(kRightRingPart, 1) +
            IronBurnAt(kLeftRingPart, 1) + IronBurnAt(kBracersPart, 3) +
            IronBurnAt(kGauntletsPart, 2) + IronBurnAt(kBootsPart, 4);
  // Body armor of any material keeps the girdle off the skin, and gauntlets do the same for
  // weapons and missiles below.
  if (!body) sum += IronBurnAt(kGirdlePart, 3);
  if (!gauntlets) {
    sum += IronBurnAt(kRightHandPart, 4) + IronBurnAt(kLeftHandPart, 4) +
           IronBurnAt(kMissileWeaponPart, 4) + IronBurnAt(kMissilesPart, 1);
  }
  int damage = sum / 2;
  if (damage < 1) return true;
  if (!notes.iron_message) {
    PrintMessage("Your skin is destroyed by the touch of impure metal!");
    notes.iron_message = true;
  }
  SetEndingDescription("was burned by the poisonous touch of impure metal");
  const int hp = Game.Vitals.hitPoints;
  // With 5 hit points and 6 damage the burn is cut to 4 and leaves the PC at 1. This happens once
  // per action, and a PC already at 1 gets no mercy.
  if (!notes.iron_mercy && hp > 1 && damage > hp) {
    damage = hp - 1;
    notes.iron_mercy = true;
  }
  DamagePCUnchecked(damage);
  if (Game.Vitals.hitPoints < hp) StopAfterDamage();
  return IsPCAlive();
}

// False when the PC bled to death.
bool Bleed(ActionNotes& notes) {
  // A reference, so the changes below act directly on the PC's record.
  int& b = Game.Misc.bleeding;
  if (b == 0) return true;
  if (Game.Identity.classIndex == kHealer && Game.Vitals.level == kMaxPCLevel) {
    PrintYouMessage("almost immediately recover from your bleeding wound%s.", b > 1 ? "s" : "");
    b = 0;
    return true;
  }
  InterruptWalkingUnlessAttacking(kWalkStopReasonDamage);
  ChangePCHitPoints(-b, kHitPointsByBleeding);
  // Bleeding of 1 to 3, 4 to 8 and 9 or more form the three bands. Each band speaks once per
  // action, which keeps a wilderness step from printing thirty lines.
  const int band = b <= 3 ? 0 : b <= 8 ? 1 : 2;
  if (!notes.bleeding_band[band]) {
    static constexpr const char* kBands[] = {"", "a lot of ", "a great deal of "};
    PrintYouMessage("lose %sblood!", kBands[band]);
    notes.bleeding_band[band] = true;
  }
  SetEndingDescription("died of blood loss");
  if (RoomFeature() == kRoomFeatureDriedBlood) {
    PrintMessage("Your blood loss suddenly increases!");
    // In such a room the wound grows by one each pass and the chances of closing it below are not
    // tried.
    ++b;
  } else if (Random(100) < GetPCAttribute(kToughness) || PCSkillCheck(kSkillFirstAid, 150) != 0) {
    --b;
  }
  if (b == 0) {
    PrintMessage("The bleeding stops.");
    StatusRedrawFlags.all = 1;
  } else {
    InterruptPCUnlessParalyzed(0);
    if (PCWalk().WalkActive != 0) StopWalking(kWalkStopReasonDamage);
  }
  return IsPCAlive();
}

int RegenerationInterval() {
  // The factors are applied in turn with whole-number division. An interval of 20 becomes 200 when
  // sick, 160 with the talent and 20 with a necklace of status 2.
  int interval = Game.Vitals.hitPointRegenInterval;
  if (IsPCSick()) interval *= 10;
  if (PCHasTalent(kRapidHealingTalent)) interval = interval * 4 / 5;
  if (ItemTypeAtBodyPart(kNeckPart) == kNecklaceOfRapidHealing) {
    const int status = StatusAtBodyPart(kNeckPart);
    if (status == 1) interval /= 2;
    if (status == 2) interval /= 8;
  }
  return interval;
}

bool CanRegenerateHere() {
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints() || RoomFeature() == kRoomFeatureDevoidOfLife)
    return false;
  // Standing in water blocks healing unless the PC can breathe it or floats above it.
  return GetTile(Game.Vitals.x, Game.Vitals.y) != kTileWater || PCHasIntrinsic(kWaterBreathing) ||
         IsPCLevitating();
}

// One pass of regeneration at turn t.
void Regenerate(int t, ActionNotes& notes) {
  if (!CanRegenerateHere()) return;
  if (WornPrefixIs(kBodyArmorPart, "rotting") && t % 10 != 0) return;
  // The divisor is 1, 2 or 3 at random, and a divisor of 1 always skips the pass. Turn 6 is
  // therefore always lost, turn 4 two times in three and turn 5 one time in three.
  if (HasCorruption(kDecayCorruption) && t % (1 + Random(3)) == 0) return;
  const int hp_before = Game.Vitals.hitPoints;
  const int max_hp = GetPCMaxHitPoints();
  const bool sick = IsPCSick();
  // The floor of 2 keeps the remainder from dividing by 0 after the necklace has cut a short
  // interval. On other turns the Healing skill gives a second chance.
  if (t % std::max(2, RegenerationInterval()) == 0 ||
      PCSkillCheck(kSkillHealing, sick ? 8000 : 1200) != 0) {
    ChangePCHitPoints(GetPCRegenerationAmount(), kHitPointsByHealing);
  }
  // The candle sign adds a second portion every 20 turns, or every 108 when sick, on top of the
  // normal one.
  if (Game.Vitals.hitPoints < max_hp && Game.Birthday / 30 == kCandleSign &&
      t % (sick ? 108 : 20) == 0) {
    ChangePCHitPoints(GetPCRegenerationAmount(), kHitPointsByHealing);
  }
  // Regenerating items do not follow the interval: each of them is worth one point per pass.
  ChangePCHitPoints(CountWornItemsWithProperty(kPropertyRegeneration), kHitPointsByRegeneration);
  if (HasCorruption(kFastHealingCorruption) && Game.Vitals.hitPoints < max_hp) {
    if (Random(1000) == 0) {
      PrintMessage("Your wounds leave scars.");
      ChangePCAttribute(Random(2) == 0 ? kDexterity : kAppearance, -1);
      ++PCScarCount();
    }
    if (t % 5 == 0) ChangePCHitPoints(1, kHitPointsByRegeneration);
  }
  if (Game.Vitals.hitPoints > hp_before) notes.regenerated = true;
  // The boost needs a pass that really healed, at one particular minute of the year. The note
  // stops it from coming again in later passes of the same action.
  if (notes.regenerated && !notes.vitality_boost && IsAugust30At1159() != 0) {
    notes.vitality_boost = true;
    EndMessageLine();
    PrintYouMessage(
        "suddenly feel an extreme boost to your vitality... as if some higher force had given you "
        "a chance for a second life!");
    ChangePCAttribute(kToughness, 4);
    ChangePCAttribute(kMana, 4);
    // The maximum is asked for again instead of using max_hp, because Toughness has just changed.
    SetPCHitPoints(GetPCMaxHitPoints(), kHitPointsByRealDate);
    StatusRedrawFlags.all = 1;
    EndMessageLine();
  }
  // True only in the pass that fills the hit points, so resting is interrupted once and not on
  // later turns at full health.
  if (hp_before < max_hp && Game.Vitals.hitPoints >= GetPCMaxHitPoints() && !HasPCMoved()) {
    InterruptWalkingUnlessAttacking(kWalkStopReasonRested);
  }
}

// Steps 1 to 16 of the status step. False when the PC died.
bool UpdateEarlierPCStatusEffects(int passes) {
  const int turn = Game.Vitals.turnCounter;
  const bool wilderness = CurrentLevelKind() == kLevelKindWilderness;
  ActionNotes notes;

  UpdateWaitingCompanions(passes);
  for (int16_t* cooldown :
       {&Game.PaladinCureDiseaseTimer, &Game.PaladinHealingTouchTimer, &Game.SanctifyTimer}) {
    *cooldown = static_cast<int16_t>(std::max(0, *cooldown - passes));
  }
  static constexpr const char* kWeakening[] = {" of weakness", " of surrendering", " of fumbling"};
  static constexpr int kWeakened[] = {kStrength, kWillpower, kDexterity};
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    // Both hands are checked, so two such weapons drain twice. A wilderness step takes 30 points
    // per weapon instead of 1.
    for (int n = 0; n < 3; ++n) {
      if (WornSuffixIs(hand, kWeakening[n])) Game.Attributes.exercise[kWeakened[n]] -= passes;
    }
  }
  if (RoomFeature() == kRoomFeatureDullRoom) Game.Attributes.exercise[kLearning] -= passes;
  if (Game.Misc.iceImmunityTurns != 0) {
    Game.Misc.iceImmunityTurns = std::max(0, Game.Misc.iceImmunityTurns - passes);
    // Reached only when the counter was above 0 before, so the sneeze marks the moment the
    // immunity ends.
    if (Game.Misc.iceImmunityTurns == 0) PrintYouMessage("sneeze exactly once!");
  }
  int16_t& suppression = CurrentLevelInfo().breeding_damper;
  suppression = static_cast<int16_t>(std::max(0, suppression - passes));
  CoolDown(passes);
  // From here on a helper may kill the PC, and returning at once keeps the later steps from acting
  // on a dead one.
  if (!RunPlatinumGirdle()) return false;
  RunBracersOfPiety(turn);
  if (!RunAlignedNeck(turn)) return false;
  if (!RunAlignedArmor(turn)) return false;
  RememberAncestors(passes);
  HateTheSun();
  BabblingMouth();
  if (HasCorruption(kMaggotFleshCorruption) && Random(400) == 0) EruptWorm();
  // Covers the worm, the mouth and the other steps above that do not report a death themselves.
  if (!IsPCAlive()) return false;
  if (wilderness) {
    Game.Misc.PCRecentDamage = 0;
  } else if (turn % 2 == 1 && Game.Misc.PCRecentDamage > 0) {
    --Game.Misc.PCRecentDamage;
  }
  for (int i = 0; i < passes; ++i) {
    // Bleeding and iron come before healing, so a PC who dies in this pass cannot be healed back
    // by it.
    if (!Bleed(notes)) return false;
    if (Game.Misc.bleeding != shown_bleeding) {
      shown_bleeding = Game.Misc.bleeding;
      StatusRedrawFlags.condition = 1;
    }
    if (!BurnMistElfInIron(notes)) return false;
    // The turn is advanced by the pass number so that the interval tests see 30 successive turns.
    // With a fixed turn, all passes would hit an interval or all would miss it.
    Regenerate(turn + i, notes);
  }
  return IsPCAlive();
}

}  // namespace

bool WornSuffixIs(int body_part, const char* suffix) {
  // A negative index means that no suffix is present. The names begin with a blank, as in " of
  // chaos", and the caller has to include it.
  const int worn = SuffixAtBodyPart(body_part);
  return worn >= 0 && SuffixName(worn) == suffix;
}

bool WornPrefixIs(int body_part, const char* prefix) {
  const int worn = PrefixAtBodyPart(body_part);
  return worn >= 0 && PrefixName(worn) == prefix;
}

// A shop whose purse went below zero: its keeper wants the sum back.
void ComplainAboutEmptyPurse() {
  LevelInfo& level = CurrentLevelInfo();
  if (level.shop_account >= 0 || !IsShopAttended()) return;
  int x = 0;
  int y = 0;
  Monster* keeper = FindShopkeeper(&x, &y);
  const Room* shop = RoomAt(x, y);
  // The keeper complains only when sharing a room with the PC. Otherwise the debt stays on the
  // account and is looked at again on the next call.
  if (keeper == nullptr || shop == nullptr || shop != RoomAt(Game.Vitals.x, Game.Vitals.y)) return;
  const long long purse = static_cast<long long>(level.shop_account);
  ForceMoreForNextMessage();
  MonsterSays(keeper, "curses",
              "\"Blast! My purse is %lld gold short. Mark it down as a loan of %lld to the shop "
              "at row %d, column %d, and may its debtor never sleep soundly.\"",
              purse, -purse, Game.CurrentLevelRow, Game.CurrentLevelColumn);
  // Clearing the account makes the complaint come once for each debt.
  level.shop_account = 0;
}

void ArmorOfAnger() {
  if (!WornSuffixIs(kBodyArmorPart, " of anger")) return;
  // The armor holds the tactic at 2 from both sides. The message tells which way it was moved, and
  // a PC already at 2 hears nothing.
  int& tactic = Game.Misc.tactic;
  if (tactic > 2) {
    tactic = 2;
    PrintYouMessage("feel anger swelling up in your bowels!");
  } else if (tactic < 2) {
    tactic = 2;
    PrintMessage("Your rage calms down a bit.");
  }
}

int GetPCHeatSpeedBonus() {
  if (Game.Identity.race != kDrakeling && !HasCorruption(kFrozenBloodCorruption)) return 0;
  const int h = Game.PCBodyHeat;
  // Any heat at all counts for at least 1, and cold slows twice as strongly: 50 gives 2, 5 gives
  // 1, -50 gives -5 and -5 gives -1.
  if (h > 0) return std::max(1, h / 20);
  if (h < 0) return -std::max(1, std::abs(h) / 10);
  return 0;
}

int GetPCRegenerationAmount() {
  const int cls = Game.Identity.classIndex;
  const int level = Game.Vitals.level;
  const int kind = CurrentLevelKind();
  int amount = 1;
  // The class lines replace the amount, while the sign, room and talent below add to it. A level
  // 12 Healer of the candle sign with the talent, in refreshing air, gets 3 + 1 + 3 + 1 = 8.
  if (cls == kBard && level >= 32) amount = 2;
  if (cls == kHealer) amount = level >= 12 ? 3 : 2;
  if (cls == kDruid && level >= 32 &&
      (kind == kLevelKindWilderness || kind == kLevelKindEncounter)) {
    amount = 2;
  }
  if (Game.Birthday / 30 == kCandleSign) ++amount;
  const int feature = GetPCRoomFeature();
  if (feature == kRoomFeatureRefreshingAir) {
    amount += 3;
  } else if (feature == kRoomFeatureHerbsAndAntiseptics) {
    amount += 1;
  }
  if (PCHasTalent(kRapidHealingTalent)) ++amount;
  return amount;
}

// The variable lives as long as the program, so its value would otherwise carry over from one game
// to the next.
void ResetShownBleeding() { shown_bleeding = 0; }

void UpdatePCStatusEffects() {
  // One step in the wilderness stands for 30 passes, which the timers, bleeding and healing all
  // follow.
  const int passes = CurrentLevelKind() == kLevelKindWilderness ? 30 : 1;
  // The later effects are skipped when the PC has died in the earlier ones.
  if (!UpdateEarlierPCStatusEffects(passes)) return;
  UpdateLaterPCStatusEffects(passes);
}
}  // namespace varn
