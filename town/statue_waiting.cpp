/*
 * Carries out what happens when the PC waits at a magic statue. WaitAtStatue checks the trigger,
 * finds the row for the current statue kind in kWaitRows and calls its function, which takes
 * nothing and returns nothing. The functions work directly on the global Game record and through
 * the character, item and monster helpers. A row also settles the fate of the statue: it is spent,
 * recharged after a dice roll, crumbled, removed, or left as it was. Some helpers above the table
 * do this themselves, while for others the lambda in the row does it, so check both before
 * changing either.
 */
#include "town/statue_waiting.h"

#include <algorithm>
#include <memory>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "character/weapon_skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/magic_statue_table.h"
#include "data/skill_table.h"
#include "data/statue_kinds.h"
#include "items/equipment.h"
#include "items/item_filters.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/potion_effects.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/magic_statues.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "town/statue_effect_steps.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {

// A sip of pool water, as the pools give it (real_pool 0: no pool needed).
void PoolEffect(int x, int y, int real_pool);

namespace {

// Cause codes passed along with a change of hit points. The statue cause goes with the two effects
// that set hit points to a fixed low value, 0 in ReturnToDust and 1 for the withered mage.
constexpr int kHealingCause = 3;
constexpr int kStatueDamageCause = 5;
constexpr int kMeleeWeaponFilter = 27;
constexpr int kBald = 11;
constexpr int kRedHair = 12;
constexpr int kPaleSkin = 18;
// Fate flags.
constexpr uint32_t kFateNoFearOfDark = 0x4;
constexpr uint32_t kFateRaging = 0x40;

// Sets the value outright instead of adding to it, so the result does not depend on how badly the
// PC was hurt.
void RestoreHitPoints() { SetPCHitPoints(GetPCMaxHitPoints(), kHealingCause); }
void RestorePowerPoints() { SetPCPowerPoints(GetPCMaxPowerPoints()); }

bool HasIntrinsic(uint32_t bit) { return PCHasOwnOrInnateIntrinsic(bit); }

// The text goes through "%s", so a percent sign in it would be printed and not read as a format.
// Ending the line keeps the next message apart from this one.
void Say(const char* text) {
  PrintMessage("%s", text);
  EndMessageLine();
}

// Quickens the PC for a while; returns the bonus.
int QuickenPC() {
  // Random(n) gives 0 to n - 1. On level 1 the range is (1 + 5) * 2 = 12, so the bonus is 1 to 12;
  // on level 20 it is 1 to 50. The max treats level 0 or below as level 1.
  const int bonus = 1 + Random((std::max(1, GetDungeonLevel()) + 5) * 2);
  // Added to what is already there, so repeated quickenings stack. The crouching runner also needs
  // the returned bonus to work out its recharge time.
  Game.PCSpeedModifierWord += bonus;
  return bonus;
}

// The chaos monster the statue lets loose, stronger the more power the PC has.
void LetChaosOut() {
  Say("There appears to be an inscription at the bottom. Are those... claw marks?");
  CrumbleMagicStatue();
  // Power has to be read before it is set to 0 below, or the choice would fall on the rat each
  // time. The bounds are exclusive: 40 points bring the rat, 41 the plague bearer, 640 the
  // writhing mass and 641 the balor.
  const int power = Game.PowerPoints.powerPoints;
  const int type = power < 41    ? kChaosRat
                   : power < 81  ? kChaosPlagueBearer
                   : power < 161 ? kChaosSpawn
                   : power < 321 ? kChaosKnightMonster
                   : power < 641 ? kWrithingMassOfPrimalChaos
                                 : kBalor;
  // The PC loses all power even if no monster can be placed next to them.
  SetPCPowerPoints(0);
  Monster* monster = SummonMonsterNextToPC(type, kAttitudeAggravated);
  // A null monster means none was placed. One that the PC cannot see arrives without a message.
  if (monster != nullptr && CanPCSeeMonster(monster)) {
    PrintMessage("%s appears!", GetMonsterIndefiniteNameCapitalized(monster).c_str());
  }
}

// Strengthens the first companion fairy dragon found by one level, and tames a new one only when
// the whole list holds none. Further dragons after the first get nothing.
void FeedTheFairyDragon() {
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    Monster* monster = NextIteratedMonster();
    if (monster->type != kFairyDragon || monster->attitude != kAttitudeCompanion) continue;
    // Leaving the loop early, so the iteration is closed by hand before the monster is changed and
    // the function returns.
    EndMonsterIteration();
    RaiseMonsterLevels(monster, 1);
    PrintMessage("Your %s companion looks stronger.", GetMonsterLookName(monster).c_str());
    return;
  }
  SummonMonsterAnnounced(kFairyDragon, kAttitudeCompanion, "A tamed %s appears.");
}

void ReadTheRunes() {
  // An illiterate PC, or one who cannot see their own square, is not even asked. The row spends
  // the statue all the same, as it does when the answer is no.
  if (GetPCSkill(kSkillLiteracy) <= 0 || !PCSeesOwnSquare()) return;
  const char answer = AskQuestion(
      "YN ", 'N', "Activate statue", "%s",
      "The foot of the statue contains a set of runes.\nDo you want to read them?\n\n    [y] Yes\n"
      "    [N] No\n\nYour choice [YN, N = default]:");
  if (answer != 'Y') return;
  // Learning decides the outcome in bands: below 10 nothing happens, 10 to 14 confuses for 10d3
  // (10 to 30), 15 to 19 teaches one random resistance, and 20 or more teaches all four.
  const int learning = GetPCAttribute(kLearning);
  if (learning < 10) {
    PrintYouMessage("do not understand the runes.");
  } else if (learning < 15) {
    PrintYouMessage("are confused about the complexity of the runes.");
    AddPCConfusion(RollDice("10d3"));
  } else if (learning < 20) {
    static constexpr const char* kElements[] = {"fire.", "ice.", "acid.", "shock."};
    // Runs parallel to kElements, and one roll indexes both: a 2 prints "acid." and grants
    // kAcidResistance. A new element must go at the same place in both arrays and raise the 4 in
    // Random(4).
    static constexpr uint32_t kResistances[] = {kFireResistance, kColdResistance, kAcidResistance,
                                                kShockResistance};
    const int element = Random(4);
    PrintYouMessage(
        "manage to partially understand the runes. You now understand the principles of %s",
        kElements[element]);
    AddPCIntrinsics(kResistances[element]);
  } else {
    PrintYouMessage(
        "understand the runes. You now fully comprehend the principles of the elements.");
    AddPCIntrinsics(kFireResistance | kColdResistance | kAcidResistance | kShockResistance);
  }
}

void DarkenThePC() {
  PrintMessage("Your eyes blacken momentarily as the statues darkness infuses you.");
  PrintYouMessage("feel changed.");
  ChangePCAlignment(-2000);
  // Pairs of an attribute and its signed change. The four gains add up to 10 points and the three
  // losses to 6, on top of the alignment shift above.
  static constexpr int kChanges[][2] = {{kLearning, 1},    {kWillpower, 3}, {kDexterity, 4},
                                        {kPerception, 2},  {kToughness, -1}, {kCharisma, -2},
                                        {kAppearance, -3}};
  for (const auto& change : kChanges) ChangePCAttribute(change[0], change[1]);
}

// The mithril piece that suits the PC's best weapon skill.
int MithrilGiftForBestSkill() {
  // Melee and thrown skills that suit the same kind of weapon share a gift, and the missile
  // launcher skills get ammunition instead of a launcher. A skill without a case of its own falls
  // through to the default and yields ore.
  switch (GetBestWeaponSkill()) {
    case kDaggersAndKnivesSkill: case kThrownDaggersSkill: return kMithrilDagger;
    case kClubsAndHammersSkill: case kThrownAxesSkill: case kThrownRocksAndClubsSkill:
      return kMithrilWarhammer;
    case kMacesAndFlailsSkill: return kMithrilMace;
    case kSwordsSkill: return kMithrilBroadsword;
    case kAxesSkill: return kMithrilBattleAxe;
    case kPoleArmsSkill: case kThrownSpearsSkill: return kMithrilSpear;
    case kTwohandedWeaponsSkill: return kMithrilTwoHandedSword;
    case kStavesSkill: return kMithrilShodQuarterstaff;
    case kSlingsSkill: return kMithrilSlingBullet;
    case kBowsSkill: return kMithrilArrow;
    case kCrossbowsSkill: return kMithrilQuarrel;
    case kBoomerangsSkill: return kMithrilDrakishScurgar;
    case kShieldsSkill: return kMediumMithrilShield;
    default: return kPieceOfMithrilOre;
  }
}

void WelcomeBack() {
  PrintYouMessage(
      "hear a voice%s: \"Welcome back to our lands. You are instrumental to our future. We could "
      "not have done it without you.\"",
      IsPCDeaf() ? " in your head" : "");
  // The statue is finished here, so the table can name this function directly with no lambda to
  // spend it.
  CrumbleMagicStatue();
  DropNewItemAtPC(MithrilGiftForBestSkill());
}

// Luck moves one step along doomed, cursed, lucky, fate smiles.
void ShiftLuck(bool up) {
  // One state is swapped for the next, testing from the worst upwards, and the else-if chain
  // limits each call to one step. A doomed PC needs three calls to reach fate smiles: doomed to
  // cursed, cursed to lucky, lucky to fate smiles. There is no neutral stop between cursed and
  // lucky, but a PC who starts with no luck at all becomes lucky.
  if (up) {
    if (HasIntrinsic(kDoomed)) {
      RemovePCIntrinsics(kDoomed);
      AddPCIntrinsics(kCursed);
    } else if (HasIntrinsic(kCursed)) {
      RemovePCIntrinsics(kCursed);
      AddPCIntrinsics(kLucky);
    } else if (HasIntrinsic(kLucky)) {
      RemovePCIntrinsics(kLucky);
      AddPCIntrinsics(kFateSmiles);
    } else {
      AddPCIntrinsics(kLucky);
    }
    PrintYouMessage("feel more lucky.");
    return;
  }
  // The same ladder downwards, tested from the best state: fate smiles to lucky, lucky to cursed,
  // cursed to doomed. A PC with none of these becomes cursed.
  if (HasIntrinsic(kFateSmiles)) {
    RemovePCIntrinsics(kFateSmiles);
    AddPCIntrinsics(kLucky);
  } else if (HasIntrinsic(kLucky)) {
    RemovePCIntrinsics(kLucky);
    AddPCIntrinsics(kCursed);
  } else if (HasIntrinsic(kCursed)) {
    RemovePCIntrinsics(kCursed);
    AddPCIntrinsics(kDoomed);
  } else {
    AddPCIntrinsics(kCursed);
  }
  PrintYouMessage("feel less lucky.");
}

void LaughingClown() {
  if (IsPCDeaf()) {
    PrintYouMessage("feel as being laughed at.");
  } else {
    PrintMessage("The clown laughs at you, the laughter echoes through the dungeon.");
  }
  // The effect reaches the room that holds the statue, found from the statue's position and not
  // the PC's. Where there is no room, the laughter is all that happens.
  const Room* room = RoomAt(StatueX(), StatueY());
  if (room != nullptr) TurnRoomMonsters(room, 1);
}

void TeachOrBanish() {
  // Teleport control marks the worthy student. Both branches finish the statue themselves, spent
  // after the banishment and crumbled after the lesson, so the row adds nothing.
  if (!HasIntrinsic(kTeleportControl)) {
    PrintYouQuotingMessage("hear a voice in your head: \"Don't waste my time!\".");
    TeleportPC(1);
    SpendStatue();
    return;
  }
  PrintYouQuotingMessage("hear a voice in your head: \"Welcome student, I have much to teach you...\".");
  AddPCAttributeExercise(kLearning, 5000);
  AddPCAttributeExercise(kWillpower, 2000);
  CrumbleMagicStatue();
}

void ReturnToDust() {
  // A single roll from 1 to 100 drives nested outcomes, each including the milder ones. Above 90
  // nothing happens; 90 or less costs a point of strength; 9 or less also takes an item; exactly 1
  // also dooms. A further one in ten then kills, which makes death 1 in 1000.
  const int d = 1 + Random(100);
  if (d > 90) return;
  ChangePCAttribute(kStrength, -1);
  PrintYouMessage("feel weaker.");
  if (d > 9) return;
  // Artifacts are left out of the draw. Null means there was nothing to take, and then a PC who
  // can see gets the dust message instead.
  Item* item = PickRandomNonArtifactBackpackItem();
  if (item != nullptr) {
    // The name has to be read while the item still exists, before the deletion below.
    PrintMessage("Your %s turns to dust.", ItemTypeNameByQuantity(item).c_str());
    DeleteItemFromBackpack(item);
  } else if (PCSeesOwnSquare()) {
    PrintMessage("Some dust drizzles from your backpack!");
  }
  if (d != 1) return;
  AddPCIntrinsics(kDoomed);
  PrintYouMessage("feel very bad.");
  if (Random(10) != 0) return;
  PrintMessage("A voice booms%s: \"FROM DUST WE ARE CREATED AND TO DUST WE SHALL RETURN\"",
               IsPCDeaf() ? " in your head" : "");
  // Set before hit points drop to 0, so that the description is in place when the PC dies.
  SetEndingDescription("was returned to dust by a magical statue");
  SetPCHitPoints(0, kStatueDamageCause);
}

void RedHair() {
  // A bald PC has no hair to colour, so the skin changes instead.
  if (Game.Misc.hairColour == kBald) {
    Game.Misc.complexion = kPaleSkin;
  } else {
    Game.Misc.hairColour = kRedHair;
  }
  // Learning works as a percentage chance to escape the sunburn: 30 escapes on rolls 0 to 29, and
  // 100 or more always escapes.
  if (Random(100) < GetPCAttribute(kLearning)) return;
  AddPCStun(RollDice("2d4"));
  // Asks for the resulting state instead of assuming it, so the message appears only if the PC
  // really is stunned.
  if (IsPCStunned()) PrintYouMessage("feel sunburned!");
}

void TrainWeaponSkills() {
  PrintYouMessage("gain some surprising insights into your combat abilities.");
  for (int skill = 0; skill < kWeaponSkillCount; ++skill) AddWeaponSkillMarks(nullptr, skill, 100);
}

// 1 when the PC carried gold for the statue to take.
bool TakeSomeGold() {
  Item* gold = FindBestBackpackItemOfType(kGoldPiece);
  // False tells the tax collector's row that nothing was taken, and the statue is then not spent.
  if (gold == nullptr || gold->pieces <= 0) return false;
  // Takes a fiftieth, rounded down, but at least one piece: 1000 pieces lose 20, and 49 lose 1.
  // The last single piece can go too, which is why an emptied stack is deleted next. The explicit
  // int64_t makes both arguments of max the same type.
  gold->pieces -= std::max<int64_t>(1, gold->pieces / 50);
  if (gold->pieces <= 0) DeleteItemFromBackpack(gold);
  PrintYouMessage("feel slightly less encumbered.");
  return true;
}

void ToggleConfusion() {
  // A true toggle: a second visit undoes the first. Nothing here or in the row spends or recharges
  // the statue.
  if (!IsPCConfused()) {
    AddPCConfusion(RollDice("10d3"));
    PrintYouMessage("feel confused.");
  } else {
    Game.StatusCounters.confusion = 0;
    PrintMessage("Your mind clears.");
  }
}

void ToggleSeeInvisible() {
  if (HasIntrinsic(kSeeInvisible)) {
    RemovePCIntrinsics(kSeeInvisible);
  } else {
    AddPCIntrinsics(kSeeInvisible);
  }
  PrintMessage("Your eyes tingle.");
}

void FeedOnThePC() {
  PrintYouMessage("feel some icy force feeding on you!");
  // Lowers the bonus first and then trims current hit points to the maximum read afterwards. The
  // min can only lower them: with a maximum of 50, a PC at 60 drops to 50 and one at 30 stays at
  // 30.
  Game.Vitals.hitPointBonus -= 20;
  SetPCHitPoints(std::min(Game.Vitals.hitPoints, GetPCMaxHitPoints()), kHealingCause);
  SetEndingDescription("was consumed by the ravenous hunger of a deadly statue");
  DropItemAtPCAnnounced(CreateItemWithAffixes(kAdamantiumBroadsword, 27, 17, true),
                        RandomItemStatus());
}

void GazeIntoEyes() {
  PrintMessage("The statue intensely gazes into your eyes!");
  // A male PC is stunned unless resistant, and blessed for 20d100 in either case. Any other gender
  // gets the raging flag and neither of those.
  if (Game.Identity.gender == kMale) {
    if (!HasIntrinsic(kStunResistance)) AddPCStun(RollDice("6d6"));
    AddPCBlessing(RollDice("20d100"));
  } else {
    PrintYouMessage("start raging!!!");
    SetPCFateFlags(kFateRaging, 0);
  }
}

void DarkElvenCompanion() {
  const int type = Random(2) == 0 ? kDarkElvenPrincess : kDarkElvenPriestess;
  // Alignment is tested before race, so a chaotic PC of any race gains a companion. A dark elf who
  // is not chaotic meets a neutral visitor, and everyone else an enemy.
  const int attitude = GetPCAlignmentGroup() == kChaoticGroup ? kAttitudeCompanion
                       : Game.Identity.race == kDarkElf       ? kAttitudeStandard
                                                              : kAttitudeAggravated;
  Monster* elf = SummonMonsterNextToPC(type, attitude);
  // Overwrites whatever gender the new monster came with, so that it fits a princess or priestess.
  if (elf != nullptr) elf->gender = kFemale;
}

void WarmLove() {
  // Both states are noted before the healing and the confusion below, which would otherwise hide
  // them. They choose the message only; the full healing and the 3d5 confusion come either way.
  const bool was_hurt = Game.Vitals.hitPoints < GetPCMaxHitPoints();
  const bool was_confused = IsPCConfused();
  RestoreHitPoints();
  AddPCConfusion(RollDice("3d5"));
  if (was_hurt && !was_confused) {
    PrintYouMessage("feel warmed by a wave of love... and confused.");
  } else {
    PrintYouMessage("feel irritated.");
  }
}

void MendWornItem() {
  // Draws a random body part up to 20 times and mends the first damaged item it meets. Parts can
  // be drawn twice, so a damaged item may be missed; then no message appears, yet the row still
  // spends the statue.
  for (int draw = 0; draw < 20; ++draw) {
    Item* item = GetItemAtBodyPart(Random(kBodyPartCount));
    // Passes over empty parts, artifacts and items that are neither rusty nor broken.
    if (item == nullptr || IsArtifact(item) || (item->rusty == 0 && item->broken == 0)) continue;
    item->rusty = 0;
    item->broken = 0;
    PrintYouMessage("hear a voice in your head: \"YE'LL NIID HELP! 'ERE! BASH DEM GUD!\"");
    return;
  }
}

void SmithsBlessing() {
  const int smithing = GetPCSkill(kSkillSmithing);
  Item* weapon = GetItemAtBodyPart(kRightHandPart);
  // A negative slot means the PC does not have the skill. Such a PC has the right-hand item broken
  // if it can break; below 50 the skill itself grows; from 50 on the statue turns to repairing the
  // weapon.
  if (GetPCSkillSlot(kSkillSmithing) < 0) {
    if (weapon != nullptr && ItemCanBeBroken(weapon)) {
      weapon->broken = 1;
      PrintMessage("Your %s breaks.", ItemTypeNameByQuantity(weapon).c_str());
    } else {
      PrintMessage("Nothing happens.");
    }
  } else if (smithing < 50) {
    // Adds 5 to 14 points.
    ModifyPCSkill(kSkillSmithing, 5 + Random(10), 0);
    PrintMessage("You gain new insights into the art of smithing.");
  } else if (weapon == nullptr || !ItemMatchesFilter(weapon, kMeleeWeaponFilter, "")) {
    // Only something that passes the melee weapon filter is repaired, so another item held in the
    // right hand gains nothing.
    PrintMessage("Nothing happens.");
  } else if (weapon->rusty != 0 || weapon->broken != 0) {
    weapon->rusty = 0;
    weapon->broken = 0;
    PrintMessage("Your %s is suddenly repaired.", ItemTypeNameByQuantity(weapon).c_str());
  } else {
    PrintMessage("Your %s vibrates slightly.", ItemTypeNameByQuantity(weapon).c_str());
  }
}

void GreenThumb() {
  if (PCSeesOwnSquare()) {
    PrintMessage("For a moment your thumb seems to turn green!");
  } else {
    PrintMessage("Your thumbs tingle!");
  }
  int32_t& interval = Game.LevelChanges.HerbGrowthInterval;
  // Cuts the interval to about four fifths. Dividing first drops the last digit: 100 becomes 80,
  // and 95 becomes 72. Working on a reference, this changes the game's own value.
  interval = interval / 10 * 8;
}

void Petrifier() {
  Say("As you get close to the statue you feel weak, and your vision blurs slightly.");
  Say("As you slump to the ground, tired and dizzy, you see the color of the statue going from "
      "dark to fair,");
  Say("coming to life in front of your eyes.");
  Say("The man whispers his thanks in an insidious voice, and disappears.");
  DropNewItemAtPC(kAmuletOfPetrificationResistance);
  // The price of the amulet: five points each, with no roll or resistance to soften it.
  ChangePCAttribute(kStrength, -5);
  ChangePCAttribute(kToughness, -5);
}

void PaladinsWolf() {
  // Both conditions must hold. Anyone else, a paladin who is no longer lawful included, gets no
  // wolf and no message, and the row still spends the statue.
  if (GetPCAlignmentGroup() != kLawfulGroup || Game.Identity.classIndex != kPaladin) return;
  Monster* wolf = SummonMonsterNextToPC(kWolf, kAttitudeCompanion);
  if (wolf == nullptr) return;
  // At least 5 levels, and more from level 18 down: level 12 gives 5, level 18 gives 6 and level
  // 30 gives 10.
  RaiseMonsterLevels(wolf, std::max(5, GetDungeonLevel() / 3));
  if (CanPCSeeMonster(wolf)) PrintMessage("A tame wolf appears.");
}

void LearnUnknownSkill() {
  int skill = 0;
  // Looks for a skill the PC lacks, but gives up after 50 draws so that a PC who knows nearly
  // everything cannot stall the loop. In that case the last skill drawn is used although it is
  // already known.
  for (int draw = 0; draw < 50; ++draw) {
    skill = Random(kSkillCount);
    if (GetPCSkillSlot(skill) < 0) break;
  }
  // The new skill is granted with a value of 20 to 39.
  LearnPCSkill(skill, 20 + Random(20));
  PrintYouMessage("feel uplifted!");
}

void EaseTheWorstAilment() {
  // The order of the tests is the order of urgency, and a visit eases one ailment only. A PC who
  // is both poisoned and blind loses the poison and stays blind.
  if (IsPCPoisoned()) {
    Game.Misc.poisonDamage = 0;
    Game.Misc.poisonInterval = 0;
    PrintYouMessage("feel relieved.");
  } else if (IsPCSick()) {
    Game.StatusCounters.sickness = 0;
    PrintYouMessage("feel strengthened.");
  } else if (IsPCBlind()) {
    Game.StatusCounters.blindness = 0;
    PrintYouMessage("feel your eyes again!");
  } else if (GetPCHungerState() <= kVeryHungryState) {
    // Raises nutrition to 5000 but never lowers it, unlike the cook and the baker, who set a fixed
    // value.
    SetPCNutrition(std::max(Game.Misc.nutrition, 5000));
    PrintYouMessage("feel less ravenous.");
  } else {
    AddPCBlessing(RollDice("1d100"));
    PrintYouMessage("feel invigorated.");
  }
}

void ClimbTheStatue() {
  // Declining leaves the statue untouched, so it is neither spent nor removed.
  if (!AskDoYouWant("%s", 0, "climb the statue")) return;
  PrintYouMessage("start climbing the statue.");
  EndMessageLine();
  // Either corruption makes the PC light enough to reach the potion. Without one the statue always
  // topples.
  if (HasCorruption(kLeanBodyCorruption) || HasCorruption(kVeryLightCorruption)) {
    PrintYouMessage(
        "reach the top of the statue and realize that it is holding something in its "
        "outstretched hand.");
    EndMessageLine();
    PrintMessage("After carefully climbing out on the arm, you retrieve a potion.");
    DropNewItemAtPC(kPotionOfWillpower);
    SpendStatue();
    return;
  }
  PrintYouMessage(
      "are halfway up the statue and hanging from its outstretched arm when you realize its base "
      "is not mortared to the ground.");
  EndMessageLine();
  Say("The statue topples to the ground!");
  // Set before the blow, so that a death from the 3d5 damage (3 to 15) carries this text.
  SetEndingDescription("was killed by a toppling statue");
  HitPC(RollDice("3d5"));
  // The rocks are made one at a time, each a single piece with its own random status. Ownership
  // passes to the drop call, and one announcement after the loop covers all three.
  for (int n = 0; n < 3; ++n) {
    std::unique_ptr<Item> rock = CreateItem(kRock);
    rock->pieces = 1;
    DropItemAtPC(std::move(rock), RandomItemStatus());
  }
  AnnounceItemsAppear();
  // A toppled statue is taken away altogether, where the successful climb only spends it.
  RemoveMagicStatue();
}

void FreezingStatue() {
  Say("The air in your lungs seems to be cooling to an almost unbearable level.");
  Say("Ice crystals are starting to form on your skin and you gear.");
  PrintMessage("Perhaps you should leave before you freeze into a statue yourself.");
  // Takes from the base speed, while QuickenPC adds to the separate speed modifier.
  Game.PCBaseSpeedWord -= 5;
}

// Ties a statue kind to its effect. The plain function pointer accepts named functions and lambdas
// without captures, which also lets the table be constexpr.
struct WaitRow {
  int kind;
  void (*wait)();
};

// The statues that answer waiting. The immaculate man, the sleeping sentry,
// the weeping maiden, the sleeping hound, the knitting girl, the empty table,
// the waving girl and the lone gate only look on.
constexpr WaitRow kWaitRows[] = {
    {kChainedFigureStatue, LetChaosOut},
    {kLanternWomanStatue,
     [] {
       // A PC who is not cursed notices nothing, and the statue is not put on recharge.
       if (HasIntrinsic(kCursed)) {
         PrintYouMessage("suddenly feel at ease.");
         RemovePCIntrinsics(kCursed);
         RechargeStatueAfter("20d100");
       }
     }},
    {kSirenStatue, [] { SummonHostileOpposition(); SpendStatue(); }},
    {kCrouchingRunnerStatue,
     [] {
       const int bonus = QuickenPC();
       PrintYouMessage("quicken!");
       // A stronger boost means a longer rest: a bonus of 7 builds "1d10+7000", so 7001 to 7010.
       RechargeStatueAfter(Format("1d10+%d", bonus * 1000));
     }},
    {kWaitingRunnerStatue,
     [] {
       QuickenPC();
       PrintYouMessage("feel quickened!");
       SpendStatue();
     }},
    {kCookStatue,
     [] {
       // An absolute value, not a meal added on top: a PC who had more nutrition than this ends up
       // with less.
       SetPCNutrition(2600);
       PrintYouMessage("feel bloated!");
       RechargeStatueAfter("20d100");
     }},
    {kPorterStatue,
     [] {
       Say("The plaque below the statue reflects a ghostly image of a weary man before fading back "
           "into your own.");
       PrintYouMessage("notice your burden lightens slightly.");
       Game.Misc.capacityBase += 10;
       SpendStatue();
     }},
    {kShepherdStatue, [] { DropNewItemAtPC(kWaterproofBlanket); SpendStatue(); }},
    {kDozingOldManStatue,
     [] {
       PrintYouMessage("feel cozy!");
       Game.Misc.iceImmunityTurns = RollDice("4d6");
       RechargeStatueAfter("10d100");
     }},
    {kCandleSnufferStatue,
     [] {
       // Sight is checked before and after the change of light, with the view updated in between
       // so that the second check sees the new state. The message is for a PC who could see and
       // now cannot.
       const bool saw = PCSeesOwnSquare();
       IlluminateAroundPC(3, 0, 0);
       UpdateView();
       if (saw && !PCSeesOwnSquare()) PrintMessage("Suddenly you are engulfed by darkness!");
       SpendStatue();
     }},
    {kFishermanStatue, [] { PrintYouMessage("feel happy and content."); }},
    {kAppleGirlStatue,
     [] {
       PrintYouMessage("suddenly picture yourself biting into a tasty apple!");
       EndMessageLine();
       Say("It fills your mouth with a refreshing liquid!");
       PoolEffect(Game.Vitals.x, Game.Vitals.y, 0);
       SpendStatue();
     }},
    {kFairyDragonStatue, [] { FeedTheFairyDragon(); SpendStatue(); }},
    {kFourFacesStatue, [] { ReadTheRunes(); SpendStatue(); }},
    {kBlackKnightStatue, [] { DarkenThePC(); SpendStatue(); }},
    {kDrakelingWarriorStatue,
     [] {
       DropItemAtPCAnnounced(CreateItemWithAffixes(kDrakishScurgar, 34, 18, false), 0);
       SpendStatue();
     }},
    {kSleepingLibrarianStatue, [] { DropNewItemAtPC(kSpellbook); SpendStatue(); }},
    {kAgedKingStatue, WelcomeBack},
    {kBakerStatue,
     [] {
       SetPCNutrition(2501);
       PrintYouMessage("feel satiated.");
       RechargeStatueAfter("20d100");
     }},
    {kBareThroatedLadyStatue, [] { DropNewItemAtPC(kNecklaceOfTheOrrim); SpendStatue(); }},
    {kWheelOfFortuneStatue, [] { ShiftLuck(GetPCAttribute(kMana) >= 38); SpendStatue(); }},
    {kAstrologerStatue,
     [] {
       if (GetPCAlignmentGroup() == kChaoticGroup) {
         PrintYouMessage("have a feeling that the stars will soon be right.");
         AddPCIntrinsics(kLucky);
       } else {
         PrintYouMessage("feel confused.");
         AddPCConfusion(RollDice("10d3"));
       }
       SpendStatue();
     }},
    {kAppraiserStatue,
     [] {
       PrintYouMessage("feel enlightened!");
       IdentifyAllCarriedItems();
       SpendStatue();
     }},
    {kLonelyManStatue,
     [] {
       SummonMonsterNextToPC(RandomMonsterType(1), kAttitudeCompanion);
       SpendStatue();
     }},
    {kEvilClownStatue, [] { LaughingClown(); SpendStatue(); }},
    {kOldManAndBoyStatue,
     [] {
       Game.Misc.magicalAge = 0;
       AgePC(-5);
       PrintYouMessage("Feel younger");
       SpendStatue();
     }},
    {kAcrobatStatue,
     [] {
       ChangePCAttribute(kDexterity, 1);
       PrintYouMessage("feel very nimble.");
       SpendStatue();
     }},
    {kHalfThereTeacherStatue, TeachOrBanish},
    {kDustFigureStatue, [] { ReturnToDust(); SpendStatue(); }},
    {kWhiteHealerStatue,
     [] {
       // A chaotic PC is not healed and gets no message, but uses up the statue.
       if (GetPCAlignmentGroup() != kChaoticGroup) {
         RestoreHitPoints();
         PrintYouMessage("feel great.");
       }
       SpendStatue();
     }},
    {kGreatCatStatue,
     [] {
       Game.PCBaseSpeedWord += 5;
       PrintYouMessage("speed up.");
       SpendStatue();
     }},
    {kTwinFiguresStatue, [] { DuplicateRandomBackpackItem(); SpendStatue(); }},
    {kSunbatherStatue, [] { RedHair(); SpendStatue(); }},
    {kLuckyMerchantStatue,
     [] {
       AddPCIntrinsics(kLucky);
       PrintYouMessage("feel lucky.");
       // Belongs to the current level and not to the PC, and replaces the level's earlier
       // percentage instead of scaling it.
       CurrentLevelInfo().price_percentage = 90;
       SpendStatue();
     }},
    {kGrimWarriorStatue,
     [] {
       PrintYouMessage("feel determined!");
       // Goes into the temporary part of the attribute, unlike the rows that call
       // ChangePCAttribute.
       Game.Attributes.temporary[kWillpower] += RollDice("4d4");
       SpendStatue();
     }},
    {kThinkerStatue,
     [] {
       PrintYouMessage("feel enlightened!");
       ChangePCAttribute(kLearning, RollDice("1d4"));
       SpendStatue();
     }},
    {kSmilingHostStatue,
     [] {
       PrintYouMessage("feel friendly.");
       Game.Attributes.temporary[kCharisma] += RollDice("2d2");
       CrumbleMagicStatue();
     }},
    {kBeatenSoldierStatue,
     [] {
       ChangePCAttribute(kStrength, -1);
       ChangePCAttribute(kWillpower, -1);
       ChangePCAttribute(kLearning, -1);
       PrintMessage("Your morale drops.");
       SpendStatue();
     }},
    {kWeaponsMasterStatue, [] { TrainWeaponSkills(); SpendStatue(); }},
    {kTaxCollectorStatue,
     [] {
       if (TakeSomeGold()) SpendStatue();
     }},
    {kFacelessFigureStatue,
     [] {
       SummonMonsterAnnounced(kDoppelganger, kAttitudeAggravated,
                              "Suddenly a copy of yourself appears.");
       SpendStatue();
     }},
    {kJugglerStatue, ToggleConfusion},
    {kOneEyedLadyStatue, ToggleSeeInvisible},
    {kFrostSwordsmanStatue, [] { FeedOnThePC(); SpendStatue(); }},
    {kSandstoneFigureStatue,
     [] {
       PrintMessage("You are blinded by the dust eroding from the statue.");
       Game.DustInFaceFlag = 1;
       RechargeStatueAfter("20d100");
     }},
    {kWingedGuardianStatue,
     [] {
       AddPCIntrinsics(kFateSmiles);
       PrintYouMessage("feel protected!");
       SpendStatue();
     }},
    {kBurningEyedQueenStatue, [] { GazeIntoEyes(); SpendStatue(); }},
    {kDarkElvenThroneStatue, [] { DarkElvenCompanion(); SpendStatue(); }},
    {kClockHeadStatue,
     [] {
       PrintMessage("Suddenly you feel as if you were frozen in time!");
       AddPCParalysis(RollDice("4d4"));
       SpendStatue();
     }},
    {kLoversStatue, [] { WarmLove(); SpendStatue(); }},
    {kOrcSmithStatue, [] { MendWornItem(); SpendStatue(); }},
    {kHoodedSkeletonStatue,
     [] {
       AddPCIntrinsics(kDoomed);
       PrintYouMessage("feel as if your final days are upon you!");
       SpendStatue();
     }},
    {kFencingMasterStatue, [] { SummonSmallGroupOfType(kSwordsman); SpendStatue(); }},
    {kWitheredMageStatue,
     [] {
       RestorePowerPoints();
       // Leaves exactly 1 hit point however many the PC had, the price for full power points.
       SetPCHitPoints(1, kStatueDamageCause);
       PrintYouMessage("feel full of power and very weak at the same time.");
       SpendStatue();
     }},
    {kMeditatingMageStatue,
     [] {
       // A PC who cannot see their own square gets no effect, and the statue is kept for later.
       if (PCSeesOwnSquare()) {
         PrintYouMessage("are flooded with power!");
         RestorePowerPoints();
         AddPCParalysis(RollDice("4d4"));
         SpendStatue();
       }
     }},
    {kSilentMerchantStatue,
     [] {
       // Checked before muteness is added, so a PC who is already mute gets no message though the
       // duration still grows.
       if (!IsPCMute()) PrintYouMessage("suddenly can't speak any more.");
       AddPCMuteness(RollDice("20d100"));
       DuplicateRandomBackpackItem();
       SpendStatue();
     }},
    {kBeggarStatue,
     [] {
       std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
       gold->pieces = 1;
       DropItemAtPCAnnounced(std::move(gold), RandomItemStatus());
       SpendStatue();
     }},
    {kMasterSmithStatue, [] { SmithsBlessing(); SpendStatue(); }},
    {kLanternToTheSkyStatue,
     [] {
       // Clears both curses in one step and goes straight to lucky, where ShiftLuck would need two
       // steps from doomed.
       RemovePCIntrinsics(kCursed | kDoomed);
       AddPCIntrinsics(kLucky);
       PrintYouMessage("feel as if the light of Fate shines upon you favorably!");
       SpendStatue();
     }},
    {kVineGardenerStatue, [] { GreenThumb(); SpendStatue(); }},
    {kPiperStatue,
     [] {
       PrintMessage(
           "A dark and enchanting tune hangs in the air for a moment, and you feel your mind "
           "wander to forbidden places.");
       ChangePCAttribute(kCharisma, 1);
       ChangePCAttribute(kLearning, 1);
       RaiseCorruptionLevelBy(1);
       SpendStatue();
     }},
    {kWingedManStatue,
     [] {
       Game.PCBaseSpeedWord += 3;
       Game.PCSpeedModifierWord += 200;
       PrintYouMessage("feel as if the sky has become somewhat closer!");
       SpendStatue();
     }},
    {kRoofBearerStatue,
     [] {
       AddPCBlessing(2000);
       PrintYouMessage("feel supported.");
       SpendStatue();
     }},
    {kFireWalkerStatue,
     [] {
       AddPCIntrinsics(kStunResistance | kConfusionResistance | kFireResistance);
       PrintYouMessage("feel ready for the heat!");
       SpendStatue();
     }},
    {kShriekingBansheeStatue,
     [] {
       // Must come before the deafness is added, or every PC would get the message meant for the
       // deaf.
       if (IsPCDeaf()) {
         PrintMessage("Your ears tingle.");
       } else {
         PrintMessage(
             "Your ears are assaulted by a high-pitched screeching... then you hear nothing at "
             "all.");
       }
       AddPCDeafness(RollDice("10d10"));
       SpendStatue();
     }},
    {kAngryNobleStatue, [] { Petrifier(); SpendStatue(); }},
    {kWolfPaladinStatue, [] { PaladinsWolf(); SpendStatue(); }},
    {kSmilingFrogStatue,
     [] {
       AddPCIntrinsics(kLucky);
       if (!IsPCDeaf()) PrintYouMessage("suddenly hear a croaked \"Berep\".");
       PrintYouMessage("feel the urge to smile!");
       SpendStatue();
     }},
    {kFearfulFigureStatue,
     [] {
       SummonMonsterNextToPC(Random(2) == 0 ? kPixie : kInvisibleStalker, kAttitudeAggravated);
       // Printed whatever came of the summoning, as its result is not looked at, and it does not
       // give away which of the two monsters was chosen.
       PrintYouMessage("feel watched from behind.");
       SpendStatue();
     }},
    {kBraveChildStatue,
     [] {
       PrintYouMessage("no longer feel afraid of the dark.");
       // The flag is simply set again on a later visit; this row neither spends nor recharges the
       // statue.
       SetPCFateFlags(kFateNoFearOfDark, 0);
     }},
    {kSelfJugglerStatue,
     [] {
       for (int n = 0; n < 3; ++n) SwapRandomAttributes();
       SpendStatue();
     }},
    {kJudgeStatue,
     [] {
       // Only a lawful PC gains the 2 to 6 points of each kind, but the statue is spent for
       // everyone.
       if (GetPCAlignmentGroup() == kLawfulGroup) {
         ChangePCHitPoints(RollDice("2d3"), kHealingCause);
         SetPCPowerPoints(Game.PowerPoints.powerPoints + RollDice("2d3"));
         PrintYouMessage("feel righteous... and right!");
       }
       SpendStatue();
     }},
    {kOozingFigureStatue,
     [] {
       PrintYouMessage("suddenly feel tainted!");
       // The sum of two rolls lies between 0 and 1498, with both extremes rare.
       AddCorruptionPoints(Random(1000) + Random(500));
       SpendStatue();
     }},
    {kPlagueDoctorStatue,
     [] {
       // Each wait has a 5 in 100 chance of any effect; otherwise nothing is shown and the statue
       // is not spent.
       if (Random(100) < 5) {
         // Immunity prevents the sickness only. The message and the spending of the statue still
         // follow.
         if (!HasIntrinsic(kDiseaseImmunity)) {
           const int turns = RollDice("6d6");
           AddPCSickness(HasIntrinsic(kDiseaseResistance) ? turns * 4 : turns);
         }
         PrintYouMessage("feel decrepit.");
         SpendStatue();
       }
     }},
    {kTeacherOfTradesStatue, [] { LearnUnknownSkill(); SpendStatue(); }},
    {kPityingHealerStatue, [] { EaseTheWorstAilment(); SpendStatue(); }},
    {kFrozenTravellerStatue, [] { FreezingStatue(); SpendStatue(); }},
    {kFlaskBearerStatue, ClimbTheStatue},
    {kSerpentStatue,
     [] {
       PrintMessage("You reach for the gem.");
       CrumbleMagicStatue();
       DropNewItemAtPC(kWorthlessPieceOfGreenGlass, kUncursedStatus);
     }},
    {kGlowingMageStatue,
     [] {
       // Missing power is refilled first, and mana grows only for a PC already at the maximum.
       // With 10 of 40 points the PC gets 40 and no mana.
       if (Game.PowerPoints.powerPoints < GetPCMaxPowerPoints()) {
         RestorePowerPoints();
       } else {
         ChangePCAttribute(kMana, 1);
       }
       PrintYouMessage("feel more powerful.");
       SpendStatue();
     }},
    {kDrunkardStatue,
     [] {
       AddPCConfusion(RollDice("10d3"));
       AddPCAlcohol(RollDice("10d5"));
       PrintMessage("Your head hurts!");
       RechargeStatueAfter("20d100");
     }},
};
// Checked at compile time, so a table that breaks the rule stops the build instead of misbehaving
// in play.
static_assert(HasOneRowPerKind(kWaitRows));

}  // namespace

void WaitAtStatue() {
  // Leaves before anything is touched, the redraw flags included, when no statue is triggered by
  // waiting.
  if (!IsStatueTriggered(kStatueTriggerWait)) return;
  // A kind without a row gives null and simply has no effect.
  if (const WaitRow* row = FindStatueRow(kWaitRows, CurrentStatueKind())) row->wait();
  // Many effects write straight into Game fields such as speed, confusion or nutrition, so the
  // whole status display is marked for redrawing here once, instead of in each row.
  StatusRedrawFlags.all = 1;
}

}  // namespace varn
