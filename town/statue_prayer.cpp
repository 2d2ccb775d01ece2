/*
 * Answers prayers said at magic statues, through two entry points that each check their own
 * trigger and look up the current statue kind in their own table. PrayAtSpecialStatue runs its row
 * and then spends the statue itself, so its handlers contain only the effect. PrayAtStatue leaves
 * the statue's fate to the handler, which may spend it, recharge it, crumble it or leave it alone,
 * and its result tells the caller whether the prayer was taken. Handlers take no arguments and
 * work on the global game state, the current level and the statue's position. Both entry points
 * ask for a redraw of the status lines afterwards.
 */
#include "town/statue_prayer.h"

#include <algorithm>
#include <memory>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/burden_hunger_speed.h"
#include "character/teleportation.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/magic_statue_table.h"
#include "data/skill_table.h"
#include "data/statue_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/magic_statues.h"
#include "town/religion.h"
#include "town/statue_effect_steps.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/rooms.h"

namespace varn {

namespace {

// Item kinds.
constexpr int kWeaponCategory = 2;

// Passed to SetPCHitPoints as the reason for the change.
constexpr int kHealingCause = 3;
constexpr int kStatueDamageCause = 5;
// Taken from each undead monster in the room by BurnUndeadInRoom.
constexpr int kUndeadStatueDamage = 10;
// Lowest dexterity that escapes the raven's notice: 51 passes, 50 does not.
constexpr int kRavenDexterity = 51;
// Fate flag: a wilderness encounter is pending.
constexpr uint32_t kFateWildernessWatcher = 0x20;

// Sets the hit points straight to the current maximum. Shared by the nurse, the rotting healer and
// BurnUndeadInRoom.
void RestoreHitPoints() { SetPCHitPoints(GetPCMaxHitPoints(), kHealingCause); }

bool IsPCCursed() { return PCHasOwnOrInnateIntrinsic(kCursed); }
// Decides between reward and punishment in several handlers below, so read it before a handler
// adds kDoomed itself.
bool IsPCDoomed() { return PCHasOwnOrInnateIntrinsic(kDoomed); }

// Puts the whole sum into one item by setting its piece count before the drop. The kneeling
// merchant passes 5000 to 9999.
void DropGold(int pieces) {
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  gold->pieces = pieces;
  DropItemAtPCAnnounced(std::move(gold), 1);
}

// A doppelganger that grows with the depth takes the prisoner's place.
void FreePetrifiedPrisoner() {
  const int level = GetDungeonLevel();
  // Levels below 5 give the plain doppelganger, 5 to 10 the greater one and 11 or deeper the
  // ultimate one.
  const int type = level < 5 ? kDoppelganger : level <= 10 ? kGreaterDoppelganger : kUltimateDoppelganger;
  Monster* copy = SummonMonsterNextToPC(type, kAttitudeAggravated);
  // The summoning can yield no monster, and the story is told only if the PC sees the newcomer; an
  // unseen one arrives in silence.
  if (copy != nullptr && CanPCSeeMonster(copy)) {
    PrintMessage(
        "As %s relieves the prisoner from its petrified state, she suddenly transforms into a very "
        "known person.",
        PCDeityName().c_str());
  }
}

// Only the first message depends on seeing the statue. The intrinsic is granted either way.
void TellStatueSmiles() {
  if (PCSeesStatue()) {
    PrintMessage("The statue seems to smile at you for a second.");
  } else {
    PrintYouMessage("feel as if you are being smiled at.");
  }
  AddPCIntrinsics(kFateSmiles);
  PrintYouMessage("smile back.");
}

// A soul in the statue asks to be let out; helping it costs corruption.
void HearAgonizedSoul() {
  // Called with no monster as the speaker, since the voice belongs to the statue; the lead-in text
  // is adapted for a deaf PC.
  MonsterSays(nullptr, Format("From the other worlds you hear a whisper%s asking you",
                              IsPCDeaf() ? " in your mind " : "").c_str(),
              "%s", "Hero - I am in agony here, will you help me?");
  // The anchor holds for this one question. It is put back to -1, -1 right after the answer and
  // before the early return, so both paths leave it reset.
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  const bool help = AskDoYouWant("%s", 0, "help");
  SetDialogAnchor(-1, -1);
  // Refusing costs no corruption, but the table row still spends the statue after this function
  // returns.
  if (!help) {
    MonsterSays(nullptr, Format("You hear a vicious whisper%s", IsPCDeaf() ? " in your mind" : "").c_str(),
                "%s", "I will live again fools!");
    return;
  }
  if (PCSeesStatue()) {
    PrintMessage("The marble eyes open to reveal glowing balls of envy and pain.");
    EndMessageLine();
  }
  PrintMessage("You feel a soul rushing into your body battling for control!");
  EndMessageLine();
  PrintMessage("Resisting you tear yourself away from the statue.");
  RaiseCorruptionLevelBy(1);
  // Helping costs two corruption levels, or one if the PC has the total conversion corruption by
  // now. The test comes after the first raise, so it sees the result of that raise.
  if (!HasCorruption(kTotalConversionCorruption)) RaiseCorruptionLevelBy(1);
}

// Undead in the statue's room take damage; those it ends fall apart.
void BurnUndeadInRoom() {
  // Looked up from the statue's position, not the PC's. Without a room no monster is harmed, but
  // the healing at the end still happens.
  const Room* room = RoomAt(StatueX(), StatueY());
  if (room != nullptr) {
    BeginMonsterIteration();
    while (!IsMonsterIterationDone()) {
      Monster* monster = NextIteratedMonster();
      if (monster == nullptr || MonsterHasFlag(monster, kMonsterFlagUndead) == 0) continue;
      // Squares on the room's bounds do not count. With x1 = 10 and x2 = 20 only columns 11 to 19
      // are hit, and the rows work the same way.
      if (monster->x <= room->x1 || monster->x >= room->x2 || monster->y <= room->y1 ||
          monster->y >= room->y2) {
        continue;
      }
      // Subtracted directly, without a damage routine. A monster with 10 hit points drops to 0 and
      // collapses; one with 11 keeps 1 and stays.
      monster->hit_points -= kUndeadStatueDamage;
      if (monster->hit_points > 0) continue;
      // Seen deaths are named, unseen ones are only heard, and a deaf PC who sees nothing gets no
      // message. This must precede the deletion, as it still needs the monster.
      if (CanPCSeeMonster(monster)) {
        PrintMessage("%s suddenly collapses!", GetMonsterSubjectName(monster).c_str());
      } else if (!IsPCDeaf()) {
        PrintYouMessage("hear a thudding sound.");
      }
      DeleteMonsterAt(monster->x, monster->y);
    }
  }
  PrintMessage("Your condition improves a lot.");
  // Damage and interval are cleared together so that no half of the poison remains.
  Game.Misc.poisonDamage = 0;
  Game.Misc.poisonInterval = 0;
  Game.StatusCounters.sickness = 0;
  RestoreHitPoints();
}

// Doom works in the PC's favour here: a doomed PC gains paralysis resistance, anyone else becomes
// doomed and meets four grues. The statue crumbles on both paths, so the table row points straight
// at this function without spending.
void FaceTheGrues() {
  const bool doomed = IsPCDoomed();
  CrumbleMagicStatue();
  if (doomed) {
    AddPCIntrinsics(kParalysisResistance);
    PrintMessage("You feel an incredible surge of strength pass through you.");
    return;
  }
  PrintMessage("Something leaps out from behind you!");
  AddPCIntrinsics(kDoomed);
  // One hostile grue of each kind is tried; a summoning that fails is not repeated.
  for (int grue : {kAirGrue, kFireGrue, kWaterGrue, kStoneGrue}) {
    SummonMonsterNextToPC(grue, kAttitudeAggravated);
  }
}

// An undoomed PC gets one tame bear, a doomed one 4 to 8 hostile grizzlies without any message.
// The row spends the statue.
void CallBears() {
  if (!IsPCDoomed()) {
    SummonMonsterNextToPC(kBrownBear, kAttitudeCompanion);
    PrintMessage("A tame brown bear appears.");
    return;
  }
  const int bears = RollDice("4d2");
  for (int n = 0; n < bears; ++n) SummonMonsterNextToPC(kGrizzlyBear, kAttitudeAggravated);
}

// A weapon drawn as if the level were deeper, less so for an ill-fated PC.
void DropWeaponOfDeeperLevel() {
  // A reference to the live level record, so writing to it below changes the level itself until it
  // is restored.
  LevelInfo& info = CurrentLevelInfo();
  const int depth = info.DungeonLevel;
  // At depth 8 this gives 18, or 14 for a cursed PC. Doom halves the sum, to 9 or 7, so a PC who
  // is both draws below the real depth.
  int level = depth + (IsPCCursed() ? 6 : 10);
  if (IsPCDoomed()) level /= 2;
  // The weapon draw takes no level argument, so the level's own depth is changed for the length of
  // that one call. The lower bound of 1 guards against a sum that falls below it.
  info.DungeonLevel = std::max(1, level);
  const int kind = RandomIdOfTypeForLevel(kWeaponCategory);
  // Restore before anything else runs: an early return or another call between the two assignments
  // would work with the false depth.
  info.DungeonLevel = depth;
  // A negative kind means that no weapon was drawn, and nothing is dropped.
  if (kind >= 0) DropNewItemAtPC(kind);
}

void LookOfTheRaven() {
  PrintMessage("For a moment, you feel something looking at you...");
  EndMessageLine();
  // The clumsy are noticed and doomed, and get none of the gains below.
  if (GetPCAttribute(kDexterity) < kRavenDexterity) {
    PrintMessage("and eyes you with contempt as it notices you.");
    AddPCIntrinsics(kDoomed);
    return;
  }
  PrintMessage("but its gaze seems to pass over you.");
  // Stealth is improved only if the PC has a slot for it; the other two gifts do not depend on
  // that.
  if (GetPCSkillSlot(kSkillStealth) >= 0) ModifyPCSkill(kSkillStealth, 2, 1);
  ChangePCAttribute(kDexterity, 2);
  // Adds 10 to 100 turns of invisibility.
  AddPCInvisibility(RollDice("10d10"));
}

// The statue stays ready where no herbs can grow.
void GreenTheLevel() {
  // Planting comes first because the level flag checked next shows whether herbs are there.
  // Without the flag the function returns before the statue is touched.
  PlantHerbPatches();
  if (HasLevelFlag(kLevelFlagHerbs) == 0) {
    PrintYouMessage("sense a disturbance in the balance of nature!");
    return;
  }
  PrintMessage("As the statue disappears this area seems to become a much greener place!");
  CrumbleMagicStatue();
  // The body runs before the test, so at least one seed appears. Each further seed has a chance of
  // 2 in 3, about three in all on average.
  do {
    AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateItem(kPlantSeed));
  } while (Random(3) != 0);
}

// Takes the dice as text so that two statues can share it: 20d100 lasts 20 to 2000, 3d10 only 3 to
// 30. It spends the statue itself, so its rows must not.
void SilencePC(const char* dice) {
  AddPCMuteness(RollDice(dice));
  PrintYouMessage("suddenly can't speak any more.");
  SpendStatue();
}

struct PrayerRow {
  int kind;
  // In kPrayerGoesOnRows the caller spends the statue afterwards. In kPrayerAnswerRows the handler
  // alone decides, so one that does nothing about it leaves the statue as it was.
  void (*pray)();
};

// The statues that act on a prayer and let it go on.
constexpr PrayerRow kPrayerGoesOnRows[] = {
    {kChainedMaidenStatue, FreePetrifiedPrisoner},
    {kSunPaladinStatue,
     [] {
       PrintMessage("Your prayers are heard.");
       // Credits the neutral group by name, whatever the PC's own alignment; other rows use
       // AddPCGodFavor instead.
       AddGodFavor(kNeutralGroup, 1000);
     }},
    {kCherubStatue, TellStatueSmiles},
    {kNurseStatue, [] { RestoreHitPoints(); PrintYouMessage("feel healed."); }},
    {kJackalPriestStatue,
     [] {
       // This text names the jackal outright, while other callers leave a %s for the monster's
       // name.
       SummonMonsterAnnounced(kJackal, kAttitudeCompanion, "Suddenly a jackal appears.");
     }},
    {kYoungCoupleStatue,
     [] {
       PrintMessage("You are reminded of a love from your youth.");
       Game.Misc.magicalAge = 0;
     }},
};
// Checked at compile time. The two tables are checked separately, so a kind listed in both would
// go unnoticed here.
static_assert(HasOneRowPerKind(kPrayerGoesOnRows));

// The statues that answer a prayer in the god's stead. The nun, the pilgrim
// with the staff, the pilgrim at the empty plinth and the blind pilgrim take
// the prayer and do nothing.
constexpr PrayerRow kPrayerAnswerRows[] = {
    {kThirdEyeSeerStatue,
     [] {
       AddPCIntrinsics(kSeeInvisible);
       PrintMessage("Your eyes tingle.");
       SpendStatue();
     }},
    {kWingedMessengerStatue,
     [] {
       // Raises the base speed; the kneeling runner further down changes the speed modifier
       // instead.
       Game.PCBaseSpeedWord += 5;
       PrintYouMessage("speed up.");
       SpendStatue();
     }},
    {kKneelingMerchantStatue, [] { DropGold(5000 + Random(5000)); SpendStatue(); }},
    {kScrollPriestStatue,
     [] {
       DropNewItemAtPC(kPrayerScroll);
       // Favor of 200 to 500, since Random(301) ends at 300.
       AddPCGodFavor(200 + Random(301));
       SpendStatue();
     }},
    {kBowlMonkStatue,
     [] {
       AddPCNutrition(1500);
       PrintYouMessage("feel slightly more satiated.");
       // Recharged instead of spent: the statue can answer again after a delay of 20 to 2000,
       // rolled anew each time.
       RechargeStatueAfter("20d100");
     }},
    {kGauntFigureStatue,
     [] {
       PrintYouMessage("hunger for life!");
       SpendStatue();
       SetPCFateFlags(kFateHungryFeasts, 0);
       AddPCGodFavor(-500);
     }},
    {kRavenFigureStatue,
     [] {
       if (Game.Identity.classIndex == kElementalist || Game.Identity.classIndex == kWizard) {
         PrintMessage("The statue is engulfed in flames. You feel flames burning through you.");
         EndMessageLine();
         PrintMessage("Suddenly you feel more attuned to fire.");
       } else {
         // Every class except elementalist and wizard is teleported away and doomed.
         PrintMessage("You are suddenly lost.");
         TeleportPC(1);
         PrintMessage("You hear raven's caw from a distance. You feel very bad about it.");
         AddPCIntrinsics(kDoomed);
       }
       SpendStatue();
     }},
    {kBookOnHeadScholarStatue, [] { ChangePCAttribute(kLearning, 2); SpendStatue(); }},
    {kAthleteStatue,
     [] {
       // The index runs from 0 to kAttributeCount - 1, so any attribute can be the one trained.
       ChangePCAttribute(Random(kAttributeCount), 10);
       PrintYouMessage("feel trained.");
       SpendStatue();
     }},
    {kKneelingImpStatue,
     [] {
       SummonMonsterAnnounced(kLeastDaemon, kAttitudeAggravated, "A hostile %s appears.");
       SpendStatue();
     }},
    {kOwlStatue,
     [] {
       ChangePCAttribute(kLearning, 1);
       PrintYouMessage("feel knowledgable.");
       SpendStatue();
     }},
    {kTwoKneelingStatue, [] { SummonFriend(GetDungeonLevel()); SpendStatue(); }},
    {kAgonizedSoulStatue, [] { HearAgonizedSoul(); SpendStatue(); }},
    {kRottingHealerStatue,
     [] {
       PrintYouMessage("feel both healed and corrupted.");
       // Healing comes before the corruption is raised; both happen without any choice for the
       // player.
       RestoreHitPoints();
       RaiseCorruptionLevelBy(1);
       SpendStatue();
     }},
    {kManyEyedSageStatue,
     [] {
       PrintYouMessage("absorb eldritch knowledge and are altered by it!");
       ChangePCAttribute(kLearning, 2);
       ChangePCAttribute(kCharisma, -1);
       SpendStatue();
     }},
    {kNightGoddessStatue,
     [] {
       PrintYouMessage("are blessed by the goddess of the night!");
       AddPCIntrinsics(kSeeInvisible);
       SpendStatue();
     }},
    {kFirePriestStatue, [] { StatueFireball(); SpendStatue(); }},
    {kSalamanderScarfStatue, [] { AddPCIntrinsics(kFireResistance); SpendStatue(); }},
    {kSkullCrusherPriestStatue, [] { BurnUndeadInRoom(); SpendStatue(); }},
    {kKneelingRunnerStatue,
     [] {
       Game.PCSpeedModifierWord += 10;
       PrintYouMessage("quicken!");
       RechargeStatueAfter("20d100");
     }},
    {kBookBlessingPriestStatue,
     [] {
       // The walk starts after the list's head node, which is not read as an item. Only the
       // backpack list is visited.
       for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
         // Overwrites the status of each spellbook, whatever it was before; other items keep
         // theirs.
         if (node->item->id == kSpellbook) node->item->status = 2;
       }
       SpendStatue();
     }},
    {kFourShadowsStatue, FaceTheGrues},
    {kForestHunterStatue,
     [] {
       PrintYouMessage(
           "feel as if something terrifying will be watching over you in the wilderness.");
       SetPCFateFlags(kFateWildernessWatcher, 0);
     }},
    {kPetrifiedRatlingStatue,
     [] {
       PrintMessage(
           "*FOOLISH MORTAL! I'M NOT HERE TO BRING BACK TO LIFE YOUR PETRIFIED RATLING FRIENDS*");
       AddPCIntrinsics(kCursed);
       // Crumbles the statue in place of spending it.
       CrumbleMagicStatue();
     }},
    {kCentaurStatue,
     [] {
       PrintMessage("The sound of hooves trampling the ground rushes into your mind...");
       EndMessageLine();
       PrintMessage("and fades out with the sound of goblins gnashing her teeth.");
       SpendStatue();
     }},
    {kSorceressStatue,
     [] {
       // Filled to the maximum at the time of the prayer, and repeatable because the statue
       // recharges.
       SetPCPowerPoints(GetPCMaxPowerPoints());
       PrintYouMessage("feel full of power.");
       RechargeStatueAfter("20d100");
     }},
    {kLaughingJesterStatue, [] { PrintMessage("The statue laughs at you."); }},
    {kBardStatue,
     [] {
       std::unique_ptr<Item> lute = CreateItem(kLute);
       // One byte of the note buffer is kept for the terminator, so a longer text is cut. An
       // 80-byte buffer, for example, would take at most 79 characters.
       const size_t length = std::min(kStatueLuteNote.size(), sizeof lute->note - 1);
       kStatueLuteNote.copy(lute->note, length);
       // copy() writes no terminator, so it has to be added by hand at the copied length.
       lute->note[length] = '\0';
       DropItemAtPCAnnounced(std::move(lute), 2);
       SpendStatue();
     }},
    {kGemTraderStatue,
     [] {
       // Picks one of five consecutive item kinds, starting with the white glass. Those ids must
       // stay adjacent and in a block of five, or this drops something else.
       DropNewItemAtPC(kWorthlessPieceOfWhiteGlass + Random(5));
       SpendStatue();
     }},
    {kMotherBearStatue, [] { CallBears(); SpendStatue(); }},
    {kOfferedBladeStatue,
     [] {
       // An even chance of the sword or nothing; the statue is spent in both cases.
       if (Random(2) == 0) {
         PrintYouMessage("have a feeling of loss.");
       } else {
         DropNewItemAtPC(kSwordOfSharpness, kUncursedStatus);
       }
       SpendStatue();
     }},
    {kClimberStatue, [] { GrantStatueResolve(); SpendStatue(); }},
    {kSilentMonkStatue, [] { SilencePC("20d100"); }},
    {kTavernKeeperStatue, [] { DropNewItemAtPC(kPotionOfBooze, kUncursedStatus); SpendStatue(); }},
    {kTwistingSaintStatue, [] { RaiseCorruptionLevelBy(1); SpendStatue(); }},
    {kWaterfallStatue,
     [] {
       AddPCIntrinsics(kFireResistance);
       PrintYouMessage("cool down.");
       SpendStatue();
     }},
    {kHermitStatue, SpendStatue},
    {kGenerousLordStatue, [] { DropWeaponOfDeeperLevel(); SpendStatue(); }},
    {kIceQueenStatue,
     [] {
       ++Game.Vitals.hitPointRegenInterval;
       PrintYouMessage("feel very cold.");
       // Centred on the PC's own square with no caster, at a strength of 6 to 36.
       ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterNone, 3, RollDice("6d6"), false,
                   kElementCold);
       SpendStatue();
     }},
    {kBrokenChainSaintStatue,
     [] {
       // Either affliction is enough, and both are removed in one call. Only a PC free of both
       // receives the protection instead.
       if (IsPCCursed() || IsPCDoomed()) {
         RemovePCIntrinsics(kCursed | kDoomed);
         PrintYouMessage("suddenly feel at ease.");
       } else {
         AddPCIntrinsics(kFateSmiles);
         PrintYouMessage("feel protected!");
       }
       SpendStatue();
     }},
    {kWatcherStatue, [] { LookOfTheRaven(); SpendStatue(); }},
    {kKoboldChiefStatue,
     [] {
       PrintYouMessage("feel strangely drawn towards kobolds...");
       SetPCFateFlags(kFateKoboldFriends, 0);
       SpendStatue();
     }},
    {kDruidStatue, GreenTheLevel},
    {kOrcWarlordStatue,
     [] {
       // Chaotic alignment or orcish race is enough for a single tame orc; everyone else faces a
       // small group.
       if (GetPCAlignmentGroup() == kChaoticGroup || Game.Identity.race == kOrc) {
         SummonMonsterAnnounced(kOrcMonster, kAttitudeCompanion, "A tame %s appears.");
       } else {
         SummonSmallGroupOfType(kOrcMonster);
       }
       SpendStatue();
     }},
    {kSewnMouthStatue, [] { SilencePC("3d10"); }},
};
static_assert(HasOneRowPerKind(kPrayerAnswerRows));

}  // namespace

// Spends the statue even if the table has no row for its kind: once the trigger matches, the
// prayer uses it up. Nothing is returned, so the caller's prayer carries on.
void PrayAtSpecialStatue() {
  if (!IsStatueTriggered(kStatueTriggerPrayGoesOn)) return;
  if (const PrayerRow* row = FindStatueRow(kPrayerGoesOnRows, CurrentStatueKind())) row->pray();
  SpendStatue();
  StatusRedrawFlags.all = 1;
}

// Returns 0 when the prayer should be handled as usual and 1 when the statue has taken it. A kind
// without a row, such as the nun, still returns 1 and is not spent here.
int PrayAtStatue() {
  if (!IsStatueTriggered(kStatueTriggerPrayAnswers)) return 0;
  if (const PrayerRow* row = FindStatueRow(kPrayerAnswerRows, CurrentStatueKind())) row->pray();
  StatusRedrawFlags.all = 1;
  return 1;
}

}  // namespace varn
