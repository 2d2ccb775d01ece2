// Kicking a magic statue. A statue that answers a kick may give, curse,
// teach, hurt, summon or crumble; the few that recharge kick back or spill
// their cask again after a while.
#include "town/statue_kicking.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/status_upkeep.h"
#include "character/teleportation.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/magic_statue_table.h"
#include "data/skill_table.h"
#include "data/statue_kinds.h"
#include "data/spell_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "items/wishes.h"
#include "magic/earthquakes.h"
#include "magic/spells.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/magic_statues.h"
#include "town/religion.h"
#include "town/statue_effect_steps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

// What a kicked statue is afterwards. A statue that crumbled or was
// removed is gone already; nothing more is written for it.
enum class After { kReady, kSpent, kRecharges, kGone };

// Gives 20 to 2000, about 1010 on average.
constexpr const char* kRechargeDice = "20d100";
constexpr uint32_t kFateForesight = 0x8;
constexpr uint32_t kFateNeckItch = 0x80;
constexpr uint32_t kMonsterFlagNamed = 0x1;
// KnockSwordLoose treats a group that is neither of these two as the middle way.
constexpr int kLawfulGroup = 2;
constexpr int kChaoticGroup = 0;
// Inclusive: ShatterIntoChange walks the corruption numbers 0 to 36.
constexpr int kLastRemovableCorruption = 36;
constexpr int kSkillMastery = 100;

// Item kinds.
constexpr std::array<int, 5> kKickWands = {kWandOfAcid, kWandOfLightning, kWandOfFire,
                                          kWandOfDoorCreation, kWandOfDigging};
constexpr std::array<int, 3> kLightGifts = {kWandOfLight, kScrollOfLight, kAmuletOfLight};
constexpr std::array<int, 5> kGardenGifts = {kApple, kMelon, kHerbSeed, kPlantSeed,
                                            kAlrauniaAntidote};

// Affixes.
constexpr int kSuffixOfTheSun = 5;
constexpr int kPrefixAshen = 22;
constexpr int kPrefixMurderous = 27;
constexpr int kSuffixOfSlaughtering = 2;
constexpr int kSuffixOfLightning = 4;
constexpr int kPrefixWicked = 1;
// An upper bound for Random, so the suffixes drawn are 0 to 17; the prefixes below run from 0 to
// 31 in the same way.
constexpr int kRandomSuffixes = 18;
constexpr int kRandomPrefixes = 32;

// Monster kinds.
constexpr std::array<int, 3> kSwordGuardians = {kSkeleton, kMummy, kZombie};
constexpr std::array<int, 5> kVermin = {kGiantCentipede, kClawBug, kGiantAntWorker,
                                       kGiantBeeWarrior, kGiantBeeWorker};

constexpr int kRevelation = 24;
constexpr int kFrostBolt = 29;
constexpr int kMysticShovel = 40;

bool IsDoomed() { return PCHasIntrinsic(kDoomed); }
bool IsCursed() { return PCHasIntrinsic(kCursed); }
// A skill counts as learned when it has a slot, whatever its value; a negative slot means it is
// unknown.
bool HasSkill(int skill) { return GetPCSkillSlot(skill) >= 0; }
int DungeonLevel() { return GetDungeonLevel(); }

void More(const char* text) {
  PrintMessage("%s", text);
  EndMessageLine();
}

// Each entry has the same chance. The size comes from the array's type, so the index stays in
// range when a list grows or shrinks.
template <size_t N>
int Draw(const std::array<int, N>& kinds) {
  return kinds[static_cast<size_t>(Random(static_cast<int>(N)))];
}

// An item made without random affixes, given the prefix and suffix (-1
// leaves one out), dropped with the status (kRandomStatus: one drawn).
constexpr int kRandomStatus = -1;
// The random status is drawn only here, when the item is dropped. If no item could be made,
// nothing is dropped or announced.
void DropAffixed(int kind, int prefix, int suffix, int status) {
  std::unique_ptr<Item> item = CreateItemWithAffixes(kind, prefix, suffix, true);
  if (item == nullptr) return;
  DropItemAtPCAnnounced(std::move(item), status == kRandomStatus ? RandomItemStatus() : status);
}

// The ending is written before the damage, because the damage may kill and the description must
// then already name this cause.
void HurtByKick(int damage, const std::string& ending) {
  SetEndingDescription(ending.c_str());
  ChangePCHitPoints(-damage, kHitPointsByDamage);
}

// Whole-number division rounds down: 41 hit points become 20.
void HalveHitPoints() { SetPCHitPoints(Game.Vitals.hitPoints / 2, kHitPointsByDamage); }

void BoomingVoice(const char* verb, const char* words) {
  PrintMessage("A booming voice%s %s: \"%s\"", IsPCDeaf() ? " in your mind" : "", verb, words);
}

// SummonHostiles takes a plain function without arguments, so each list needs a small function of
// its own around Draw.
int DrawVermin() { return Draw(kVermin); }
int DrawSwordGuardian() { return Draw(kSwordGuardians); }

// The gardener: herbs spring up around the statue.
void GrowHerbsAroundStatue() {
  // The position and the sight of the statue are taken before it crumbles, as they are asked of
  // the statue itself and are needed afterwards.
  const int x = StatueX();
  const int y = StatueY();
  const bool seen = PCSeesStatue();
  CrumbleMagicStatue();
  // One square above, one to the right and the three below. The statue's own square, now free,
  // gets no herb.
  const std::array<std::pair<int, int>, 5> squares = {
      {{x, y - 1}, {x + 1, y}, {x - 1, y + 1}, {x, y + 1}, {x + 1, y + 1}}};
  int placed = 0;
  for (const auto& [hx, hy] : squares) placed += PlaceHerbAt(hx, hy) != 0 ? 1 : 0;
  // With no herb placed, the statue has crumbled all the same, but the level is not flagged as
  // having herbs.
  if (placed == 0) {
    PrintMessage("Nothing happens.");
    return;
  }
  if (seen) {
    PrintMessage("Suddenly some herbs appear!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear some rustling.");
  }
  SetLevelFlag(kLevelFlagHerbs);
}

// The mad wizard: a learned skill forgotten, another learned or improved.
void ExchangeSkills() {
  int skill = 0;
  // Up to twenty draws look for a skill the PC knows. Bridge building is skipped without using up
  // a draw, so it can never be the one forgotten.
  for (int draws = 0; draws < 20;) {
    skill = Random(kSkillCount);
    if (skill == kSkillBridgeBuilding) continue;
    ++draws;
    if (HasSkill(skill)) break;
  }
  // After twenty misses the variable still holds the last skill drawn, which the PC lacks; the
  // test is repeated so that nothing is revoked then.
  if (skill != kSkillBridgeBuilding && HasSkill(skill)) {
    PrintYouMessage("lose the '%s' skill.", SkillName(skill).c_str());
    RevokePCSkill(skill);
  }
  // A fresh draw, independent of the first: it can land on the very skill just lost.
  skill = Random(kSkillCount);
  // A mastered skill can't improve, so the exchange ends here, and a skill lost above stays lost.
  if (GetPCSkill(skill) >= kSkillMastery) return;
  // The message has to be chosen before the learning below, after which the skill would count as
  // known in both cases.
  if (HasSkill(skill)) {
    PrintYouMessage("improve your knowledge in the '%s' skill.", SkillName(skill).c_str());
  } else {
    PrintYouMessage("learn the '%s' skill.", SkillName(skill).c_str());
  }
  LearnPCSkill(skill, 10000);
}

// The pool applies only to a skill already known; an unknown one is learned at 20 to 39 and the
// pool is ignored.
void LearnOrTrain(int skill, int pool) {
  if (HasSkill(skill)) {
    AddPCSkillPool(skill, pool);
  } else {
    LearnPCSkill(skill, 20 + Random(20));
  }
}

// The sleeping huntress: the archer wakes and sends the PC to sleep, healed.
void SleepingArcher() {
  More("Suddenly the statue shudders and appears to shake itself back to life!");
  More(
      "The long locks of hair turn jet black and flow about as she shakes her head fighting the "
      "drowsiness of an age old sleep.");
  More(
      "Her head then turns from side to side looking for prey. As she spots you she quickly "
      "readies an arrow!");
  More(
      "For a second you feel a strange sense of fascination as her eyes look deep into your "
      "eyes.");
  More(
      "Before you can react the magical arrow hits you in the chest! Waves of magic pour over "
      "you.");
  More("You feel drowsy. You smile before helplessly falling into a deep sleep.");
  // The sleep adds 6 to 48. Hit points and power points are then filled up to their maximum, so
  // the danger lies in lying asleep and not in the arrow.
  AddPCSleep(RollDice("6d8"));
  SetPCHitPoints(GetPCMaxHitPoints(), kHitPointsByHealing);
  SetPCPowerPoints(GetPCMaxPowerPoints());
  RemoveMagicStatue();
}

// The text is used as a format and must hold exactly one %s. Null means that no companion came, so
// a caller that marks the monster has to test for it.
Monster* SummonCompanion(int type, const std::string& name, const char* text) {
  Monster* monster = SummonMonsterNextToPC(type, kAttitudeCompanion);
  if (monster == nullptr) return nullptr;
  SetMonsterName(monster, name);
  if (CanPCSeeMonster(monster)) PrintMessage(text, GetMonsterLookName(monster).c_str());
  return monster;
}

// The knight with the sword: the sword the statue held, and its guardians by alignment.
void KnockSwordLoose() {
  PrintMessage("The force of your blow knocks the sword from the statue's hand.");
  const int group = GetPCAlignmentGroup();
  if (group == kLawfulGroup) {
    DropAffixed(kLongSword, -1, kSuffixOfTheSun, kBlessedStatus);
    // The number seen is dropped, so the guardians come without a message. A lawful PC faces 1 to
    // 3 of them, a chaotic one 2 to 6, and one in between none, for a plain sword.
    SummonHostiles(RollDice("1d3"), DrawSwordGuardian);
  } else if (group == kChaoticGroup) {
    DropAffixed(kLongSword, kPrefixAshen, -1, kCursedStatus);
    SummonHostiles(RollDice("2d3"), DrawSwordGuardian);
  } else {
    DropAffixed(kLongSword, -1, -1, kRandomStatus);
  }
}

// The sewer worker: every neighbour of the PC flees the stench.
void SpillSewage() {
  PrintMessage("Dirty smelly sewage spills all over you!");
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // The PC's own square is left out, and squares beyond the edge are sorted out before the
      // monster lookup.
      if ((dx == 0 && dy == 0) || !IsOnMap(PCX() + dx, PCY() + dy)) continue;
      Monster* monster = GetMonsterAt(PCX() + dx, PCY() + dy);
      if (monster == nullptr) continue;
      // The flight is set with 2d2, thus 2 to 4. Monsters the PC can't see flee as well, only
      // without the message.
      SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetPC, RollDice("2d2"));
      if (CanPCSeeMonster(monster)) {
        PrintMessage("%s flees in disgust!", GetMonsterSubjectName(monster).c_str());
      }
    }
  }
}

// The golden king: what lies around the statue turns into its weight in gold.
void TurnItemsIntoGold() {
  const int x = StatueX();
  const int y = StatueY();
  for (int sx = x - 1; sx <= x + 1; ++sx) {
    for (int sy = y - 1; sy <= y + 1; ++sy) {
      // Items on the statue's own square are left alone; only the eight squares around it are
      // searched.
      if ((sx == x && sy == y) || !IsOnMap(sx, sy) || !HasItemsAt(sx, sy)) continue;
      int64_t weight = 0;
      // Starts at the node after the head, so the head itself is not weighed. The sum must be
      // complete before the list is deleted.
      for (ItemListNode* node = GetItemListAt(sx, sy)->next; node != nullptr; node = node->next) {
        weight += ItemWeight(node->item);
      }
      DeleteItemListAt(sx, sy);
      std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
      // Items that weigh nothing in total are gone by now and leave no gold behind.
      if (gold == nullptr || weight <= 0) continue;
      // One gold piece for each unit of weight: two items of 40 and 15 leave 55 pieces. Each
      // square gets its own stack.
      gold->pieces = weight;
      AddItemAt(sx, sy, std::move(gold));
    }
  }
  // The message follows sight first and hearing second; a PC who neither sees the statue nor hears
  // gets none. It does not depend on anything having been changed.
  if (PCSeesStatue()) {
    PrintMessage("Suddenly all items transform into gold.");
  } else if (!IsPCDeaf()) {
    PrintMessage("You hear the sound of many coins falling onto the ground.");
  }
}

// The changing figure: the corruptions are thrown back and dealt anew.
void ShatterIntoChange() {
  More("The statue seems to shake violently.");
  More(
      "As the statue breaks it begins to scream... suddenly you realize you are the one "
      "screaming!");
  PrintYouMessage("feel changed.");
  // Kept before the corruptions are removed, because this many are to be dealt again at the end.
  const int levels = CorruptionLevel();
  // A PC without corruption has nothing to exchange and gains two levels instead.
  if (levels == 0) {
    RaiseCorruptionLevelBy(2);
  } else {
    for (int corruption = 0; corruption <= kLastRemovableCorruption; ++corruption) {
      const auto id = static_cast<CorruptionId>(corruption);
      if (HasCorruption(id)) LoseCorruption(id);
    }
    Game.Corruption.corruptionPoints = 0;
    // The order is reshuffled after the old corruptions are gone and before the new ones are
    // dealt. A PC at level 3 loses all, gets the points set to zero and is then raised by 3 again.
    ReshuffleCorruptionOrder();
    RaiseCorruptionLevelBy(levels);
  }
  RemoveMagicStatue();
}

// The smiling thief: a thief's talents.
void TeachBackstabbing() {
  // Three stages: an unknown skill is learned at 20 to 39, a known one below 100 is trained by a
  // pool of 20 to 39, and a master gets one of three related skills instead.
  if (!HasSkill(kSkillBackstabbing)) {
    LearnPCSkill(kSkillBackstabbing, 20 + Random(20));
  } else if (GetPCSkill(kSkillBackstabbing) < kSkillMastery) {
    AddPCSkillPool(kSkillBackstabbing, 20 + Random(20));
  } else {
    constexpr std::array<int, 3> kNext = {kSkillStealth, kSkillFindWeakness, kSkillPickPockets};
    LearnOrTrain(Draw(kNext), 50);
  }
  PrintYouMessage("feel more skillful.");
  // The lesson has a price for lawful characters alone: they become doomed as well, at whichever
  // stage they were.
  if (GetPCAlignmentGroup() == kLawfulGroup) {
    AddPCIntrinsics(kDoomed);
    PrintYouMessage("feel like running out of luck.");
  }
}

// Every single piece is put down by its own call, so pieces of one kind can differ in status. One
// announcement at the end covers them all: three figurines and three potions make six calls and
// one message.
void PutDownAnnounced(std::initializer_list<std::pair<int, int>> kinds_and_counts) {
  for (const auto& [kind, count] : kinds_and_counts) {
    for (int i = 0; i < count; ++i) PutDownAtPC(kind, RandomItemStatus());
  }
  AnnounceItemsAppear();
}

// The square of the kicked statue and the depth of its level.
struct Kick {
  int x;
  int y;
  int depth;
};
using KickAt = const Kick&;

// Lambdas without captures convert to this plain function pointer, so the whole table can be a
// constant. The returned value tells KickStatue what to do with the statue.
struct KickRow {
  int kind;
  After (*kick)(const Kick& at);
};

After CorruptTheKicker(const Kick&) {
  RaiseCorruptionLevelBy(1);
  return After::kSpent;
}

After BefriendTheKicker(const Kick&) {
  ChangePCAttribute(kCharisma, 1);
  PrintYouMessage("feel friendly.");
  return After::kSpent;
}

// The statue recharges instead of being spent, so it can kick back again later.
After KickBack(const Kick&) {
  PrintMessage("The statue kicks you back.");
  KnockPCBackFromStatue();
  return After::kRecharges;
}

After ShakeTheEarth(const Kick&) {
  CauseEarthquake(nullptr);
  return After::kSpent;
}

// The statues that answer a kick. The donkey, the plain bench, the giant
// snail, the goat and the stone ball take every kick without a sign.
constexpr KickRow kKickRows[] = {
    {kGardenerStatue, [](KickAt) { GrowHerbsAroundStatue(); return After::kGone; }},
    {kCupJesterStatue,
     [](KickAt) {
       // The three outcomes are equally likely: enemies, a wand from the list, or speed.
       switch (Random(3)) {
         case 0: SummonHostileOpposition(); break;
         case 1: DropNewItemAtPC(Draw(kKickWands)); break;
         default:
           Game.PCBaseSpeedWord += 5;
           PrintYouMessage("feel faster.");
           break;
       }
       return After::kSpent;
     }},
    {kSmithAtAnvilStatue,
     [](KickAt) {
       // Draws 0 to 50 out of 0 to 99 give a suffix, so 51 in 100; the rest give a prefix. The
       // sword never gets both.
       if (Random(100) < 51) {
         DropAffixed(kLongSword, -1, Random(kRandomSuffixes), kRandomStatus);
       } else {
         DropAffixed(kLongSword, Random(kRandomPrefixes), -1, kRandomStatus);
       }
       return After::kSpent;
     }},
    {kTankardMonkStatue,
     [](KickAt) {
       // Confusion grows by 5 to 15 and alcohol by 5 to 25.
       AddPCConfusion(RollDice("5d3"));
       AddPCAlcohol(RollDice("5d5"));
       PrintMessage("You suddenly feel more powerful and quite dizzy. Also, your foot hurts.");
       AddPCBlessing(-1);
       Game.Vitals.hitPointRegenInterval += 2;
       return After::kSpent;
     }},
    {kSleepingCatStatue, [](KickAt) { SummonHostileAnnounced(kWildCat); return After::kSpent; }},
    {kMadWizardStatue, [](KickAt) { ExchangeSkills(); return After::kSpent; }},
    {kManyArmedStatue, CorruptTheKicker},
    {kTreeManStatue, CorruptTheKicker},
    {kHemisphereStatue,
     [](KickAt) {
       AddPCIntrinsics(kCursed);
       // The fireball comes while the statue still stands; only then does it crumble.
       StatueFireball();
       CrumbleMagicStatue();
       return After::kGone;
     }},
    {kWrestlerStatue,
     [](KickAt at) {
       CrumbleMagicStatue();
       // At least 5, and more only from depth 30 on: depth 12 gives 5, depth 40 gives 8.
       Game.Attributes.temporary[kStrength] += std::max(5, at.depth / 5);
       // The range grows with depth: at depth 10 this adds 1 to 30, at depth 40 it adds 1 to 90.
       Game.PCSpeedModifierWord += 1 + Random((at.depth + 5) * 2);
       PrintYouMessage("quicken.");
       return After::kGone;
     }},
    {kSleepingHuntressStatue, [](KickAt) { SleepingArcher(); return After::kGone; }},
    {kPouncingCatStatue,
     [](KickAt) {
       SummonCompanion(kWildCat, "Kamikaze", "Suddenly a tame %s appears.");
       return After::kSpent;
     }},
    {kHeadsmanStatue,
     [](KickAt) {
       // The statue stays ready, so this can be repeated with every kick.
       SetPCFateFlags(kFateNeckItch, 0);
       PrintMessage("Your neck skin itches!");
       return After::kReady;
     }},
    {kBlindfoldedManStatue,
     [](KickAt) {
       AddPCIntrinsics(kSeeInvisible);
       PrintMessage("Your eyes tingle.");
       return After::kSpent;
     }},
    {kDragonEggStatue,
     [](KickAt) {
       // The dragon comes with the standard attitude, neither as a companion nor already
       // aggravated. An unseen arrival is not announced.
       Monster* dragon = SummonMonsterNextToPC(kFairyDragon, kAttitudeStandard);
       if (dragon != nullptr && CanPCSeeMonster(dragon)) {
         PrintMessage("%s appears.", GetMonsterIndefiniteNameCapitalized(dragon).c_str());
       }
       return After::kSpent;
     }},
    {kWingedBootStatue,
     [](KickAt) {
       PrintYouMessage("seem to speed up!");
       Game.PCBaseSpeedWord += 1;
       return After::kSpent;
     }},
    {kCoweringFigureStatue,
     [](KickAt) {
       More(
           "You hesitate, and then suddenly kick the statue with full force. The statue "
           "shatters.");
       More(
           "You are annoyed by your own weaknesses, but immediately feel proud and confident again "
           "for overcoming them.");
       ChangePCAttribute(kCharisma, 5);
       ChangePCAttribute(kWillpower, 2);
       // Adds 1000, 2000 or 3000 points with equal chance.
       AddCorruptionPoints(1000 + 1000 * static_cast<int64_t>(Random(3)));
       ChangePCAlignment(-1250);
       // The statue is removed here, so the row must report kGone; kSpent would have KickStatue
       // write to a statue that no longer exists.
       RemoveMagicStatue();
       return After::kGone;
     }},
    {kCairnStatue,
     [](KickAt) {
       // Gives 3 to 6 rocks in one stack.
       DropStackAtPC(kRock, 2 + RollDice("1d4"), kBlessedStatus);
       CrumbleMagicStatue();
       return After::kGone;
     }},
    {kStoneDollStatue,
     [](KickAt) {
       if (PCSeesStatue()) PrintMessage("The eyes of the statue drop to the floor.");
       PutDownAnnounced({{kWorthlessPieceOfWhiteGlass, 2}});
       return After::kSpent;
     }},
    {kKickMeJesterStatue, BefriendTheKicker},
    {kBashfulYouthStatue, BefriendTheKicker},
    {kMirrorGazerStatue,
     [](KickAt) {
       // Misfortune is tested first, so a PC who is both cursed and lucky is only confused. One
       // with neither good nor bad luck is shown their self-knowledge.
       if (IsDoomed() || IsCursed()) {
         AddPCConfusion(RollDice("10d3"));
         PrintYouMessage("are confused.");
       } else if (PCHasIntrinsic(kFateSmiles) || PCHasIntrinsic(kLucky)) {
         ChangeSpellKnowledge(kRevelation, 20 + Random(20));
         PrintYouMessage("learn to understand yourself much better!");
       } else {
         ShowSelfKnowledge();
       }
       return After::kSpent;
     }},
    {kBellPenitentStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       More("Suddenly you hear a thousand bells ringing in your head.");
       More(
           "You fall onto the ground writhing in pain. And yet you feel good about what you just "
           "did.");
       // Sets the hit points to exactly 1, whatever they were, so the pain itself can't kill.
       SetPCHitPoints(1, kHitPointsByDamage);
       AddPCDeafness(100);
       // Both misfortunes are lifted in one call, even if the PC has just one of them or none.
       RemovePCIntrinsics(kCursed | kDoomed);
       ChangePCAttribute(kWillpower, 1);
       ChangePCAttribute(kAppearance, 1);
       DropStackAtPC(kGoldPiece, 100, kUncursedStatus);
       return After::kGone;
     }},
    {kCrackedRulerStatue, [](KickAt) { CrumbleMagicStatue(); return After::kGone; }},
    {kFadingTravellerStatue, [](KickAt) { TeleportPC(1); return After::kSpent; }},
    {kKnightWithSwordStatue, [](KickAt) { KnockSwordLoose(); return After::kSpent; }},
    {kKickingMuleStatue, KickBack},
    {kKickingHorseStatue, KickBack},
    {kCenserPriestStatue,
     [](KickAt) {
       PrintQuotingMessage("%s mumbles: \"Myrrh...\".", PCDeityName().c_str());
       return After::kRecharges;
     }},
    {kChaosEggStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       SummonHostileAnnounced(kWrithingMassOfPrimalChaos);
       return After::kGone;
     }},
    {kScornfulSageStatue, [](KickAt) { SummonHostileAnnounced(kDarkSage); return After::kSpent; }},
    {kMotherStatue,
     [](KickAt) {
       PrintMessage("A voice in your head says: \"Is this how you show love to your mother?\"");
       AddPCIntrinsics(kCursed);
       return After::kSpent;
     }},
    {kSquirrelKingStatue,
     [](KickAt) {
       BoomingVoice("bellows", "Ye have incurred the wrath of the Squirrel King!");
       EndMessageLine();
       PrintMessage("The stone squirrel companions spring to life and surround you!");
       SummonHostileOpposition();
       return After::kSpent;
     }},
    {kSheathedWarriorStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       // Made with a prefix and a suffix at once, unlike the smith's sword, which gets one of the
       // two.
       DropAffixed(kShortSword, kPrefixMurderous, kSuffixOfSlaughtering, kRandomStatus);
       return After::kGone;
     }},
    {kStrongmanStatue, [](KickAt) { ChangePCAttribute(kStrength, 1); return After::kSpent; }},
    {kFruitCartStatue,
     [](KickAt) {
       if (Random(2) == 0) {
         // Half of the kicks bring 2 or 3 vermin. The number the PC sees goes straight into the
         // announcement, which stays silent at zero.
         AnnounceEnemiesAppearing(SummonHostiles(2 + Random(2), DrawVermin));
       } else {
         // The other half bring 5 to 9 gifts, with kind and status drawn separately for each, and
         // one message for the lot.
         const int count = 5 + Random(5);
         for (int i = 0; i < count; ++i) {
           const int gift = Draw(kGardenGifts);
           PutDownAtPC(gift, RandomItemStatus());
         }
         AnnounceItemsAppear();
       }
       return After::kSpent;
     }},
    {kProphetStatue,
     [](KickAt) {
       PrintYouMessage("start foreseeing the future... at last half a second ahead...");
       SetPCFateFlags(kFateForesight, 0);
       return After::kSpent;
     }},
    {kBeltedPorterStatue,
     [](KickAt) {
       if (PCSeesStatue())
         PrintMessage("An old belt falls from the statue. It seems to still be useable...");
       DropNewItemAtPC(kGirdleOfCarrying, kCursedStatus);
       return After::kSpent;
     }},
    {kCrackedYouthStatue,
     [](KickAt at) {
       ChangePCAttribute(kAppearance, -1);
       // Sight of the square is checked while the statue still stands, since the message describes
       // its fall.
       if (PCCanSeeSquare(at.x, at.y)) {
         PrintMessage("The statue crumples to dust... and you feel damaged, too!");
       } else {
         PrintMessage(
             "Something seems to be crumpling to dust... and you feel that you also are "
             "deteriorating.");
       }
       CrumbleMagicStatue();
       return After::kGone;
     }},
    {kSewerWorkerStatue, [](KickAt) { SpillSewage(); return After::kSpent; }},
    {kSwordInStoneStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       DropNewItemAtPC(kMithrilLongSword);
       return After::kGone;
     }},
    {kTowerShieldKnightStatue,
     [](KickAt) {
       DropNewItemAtPC(kScrollOfDefense, kUncursedStatus); return After::kSpent;
     }},
    {kGenieLampStatue,
     [](KickAt) {
       if (Random(2) == 0) {
         PrintYouMessage("have been granted a wish.");
         // A result of 0 from the wish is answered with a message, so that the kick does not seem
         // to pass without an effect.
         if (MakeWish(1) == 0) PrintMessage("Nothing happens.");
       } else {
         SummonHostileAnnounced(kDjinni);
       }
       return After::kSpent;
     }},
    {kSweetsGnomeStatue,
     [](KickAt) {
       // The order of the tests ranks the luck: doomed gets 1 piece, cursed 2, plain 3, lucky 4
       // and fate's favourite 5. Bad luck wins over good, so a doomed and lucky PC gets 1.
       const int count = IsDoomed()                    ? 1
                         : IsCursed()                  ? 2
                         : PCHasIntrinsic(kFateSmiles) ? 5
                         : PCHasIntrinsic(kLucky)      ? 4
                                                       : 3;
       // The sweets form one stack, so the count is passed as pieces and given again to the
       // announcement.
       PutDownAtPC(kBitOfGnomishCandy, kUncursedStatus, count);
       AnnounceItemsAppearByCount(count);
       return After::kSpent;
     }},
    {kSunkenGiantStatue,
     [](KickAt) {
       PrintMessage("The statue does not budge.");
       // The kicker pays with a point of strength and half the hit points, rounded down.
       ChangePCAttribute(kStrength, -1);
       HalveHitPoints();
       return After::kSpent;
     }},
    {kCrouchingGiantStatue, ShakeTheEarth},
    {kStampingTitanStatue, ShakeTheEarth},
    {kSleepingMountainStatue, ShakeTheEarth},
    {kBlackCatStatue,
     [](KickAt) {
       AddPCIntrinsics(kDoomed);
       PrintMessage("Oops.");
       return After::kSpent;
     }},
    {kWhirlwindStatue,
     [](KickAt) {
       AddPCStun(RollDice("3d8"));
       TeleportPC(1);
       ChangePCAlignment(-2000);
       return After::kSpent;
     }},
    {kLikenessOfThePCStatue,
     [](KickAt) {
       PrintYouMessage("hurt yourself.");
       // The PC's own pronoun, as the clay figure has it: not every kicker is a he.
       HurtByKick(RollPCKickDamage(),
                  "broke " + PCPossessivePronoun() + " leg terminally by kicking a statue");
       return After::kSpent;
     }},
    {kStairwayStatue,
     [](KickAt at) {
       HalveHitPoints();
       // The PC lands five levels deeper in the same dungeon: a kick at depth 7 leads to 12. The
       // hit points are halved before the move, so the PC arrives weakened.
       SetDungeonLevel(Game.CurrentLevelRow, Game.CurrentLevelColumn, at.depth + 5, 1);
       PrintYouMessage("feel weak and overpowered.");
       return After::kSpent;
     }},
    {kThornsStatue,
     [](KickAt) {
       AddPCBleeding(10);
       PrintYouMessage("start to bleed intensely!");
       return After::kSpent;
     }},
    {kCobblerStatue,
     [](KickAt) {
       // Worn boots become blessed even if they were cursed. Without boots the lookup gives null
       // and the PC takes 1 to 3 damage instead.
       if (Item* boots = GetItemAtBodyPart(kBootsPart); boots != nullptr) {
         PrintMessage("Your feet feel relaxed.");
         boots->status = kBlessedStatus;
       } else {
         PrintMessage("Your feet hurt due to an electrical shock they receive!");
         HurtByKick(RollDice("1d3"), "was shocked to death by a foot massage");
       }
       return After::kSpent;
     }},
    {kGoldenKingStatue, [](KickAt) { TurnItemsIntoGold(); return After::kSpent; }},
    {kRearingHorseStatue,
     [](KickAt) {
       Game.PCBaseSpeedWord += 5;
       PrintYouMessage("feel faster.");
       return After::kSpent;
     }},
    {kLamplighterStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       DropNewItemAtPC(Draw(kLightGifts));
       return After::kGone;
     }},
    {kChurningShapeStatue,
     [](KickAt) {
       int visible = 0;
       // Counts 1 to 3 arrivals itself, since there is one fixed kind and SummonHostiles wants a
       // function that draws one. Failed or unseen arrivals do not raise the count.
       for (int i = RollDice("1d3"); i > 0; --i) {
         Monster* monster = SummonMonsterNextToPC(kWrithingMassOfPrimalChaos, kAttitudeAggravated);
         if (monster != nullptr && CanPCSeeMonster(monster)) ++visible;
       }
       AnnounceEnemiesAppearing(visible);
       return After::kSpent;
     }},
    {kDefiantWarriorStatue,
     [](KickAt) {
       GrantStatueResolve();
       SummonHostileOpposition();
       return After::kSpent;
     }},
    {kStormGiantStatue,
     [](KickAt at) {
       std::unique_ptr<Item> sword =
           CreateItemWithAffixes(kEterniumTwoHandedSword, kPrefixWicked, kSuffixOfLightning, true);
       if (sword != nullptr) {
         // The name must be read before the sword is moved to the floor, as the pointer is empty
         // afterwards. The sword lies at the statue's square, not under the PC.
         PrintMessage("%s %s appears at the feet of the statue!",
                      ItemArticleCapitalized(sword.get()).c_str(), ItemName(sword.get()).c_str());
         AddItemAt(at.x, at.y, std::move(sword));
       }
       return After::kSpent;
     }},
    {kUprightCoffinStatue,
     [](KickAt at) {
       // The depth is raised by two for the undead, so at depth 10 the call gets 12.
       SummonUndeadNextToPC(at.depth + 2);
       return After::kSpent;
     }},
    {kMinerStatue,
     [](KickAt) {
       PutDownAtPC(kWandOfDigging, kUncursedStatus);
       // The digging wand always comes; a curse and doom each add another wand. A PC with both
       // gets three, and the count must keep step for the message.
       int count = 1;
       if (IsCursed()) {
         PutDownAtPC(kWandOfDestruction, RandomItemStatus());
         ++count;
       }
       if (IsDoomed()) {
         PutDownAtPC(kWandOfEarthquakes, RandomItemStatus());
         ++count;
       }
       AnnounceItemsAppearByCount(count);
       return After::kSpent;
     }},
    {kEmptyCloakStatue,
     [](KickAt) {
       // Asked before the intrinsic is added, so a PC who was invisible already gets no message.
       // The PC's square is then redrawn to show the change.
       if (!IsPCInvisible()) PrintMessage("Suddenly you are invisible.");
       AddPCIntrinsics(kInvisible);
       DrawSquare(PCX(), PCY());
       return After::kSpent;
     }},
    {kMoneylenderStatue,
     [](KickAt) {
       switch (Random(3)) {
         case 0:
           // The training pool shrinks with level and stops at 3: level 6 gives 8, level 12 gives
           // 6, level 21 and above give 3. It matters only if the skill is known; a newcomer
           // starts at 20 to 39.
           LearnOrTrain(kSkillGemology, std::max(3, 10 - Game.Vitals.level / 3));
           PrintYouMessage("suddenly lust for gems!");
           break;
         case 1:
           LearnOrTrain(kSkillHaggling, std::max(3, 10 - Game.Vitals.level / 3));
           PrintYouMessage("feel price conscious.");
           break;
         // A stack of 2000 to 4999 gold pieces.
         default: DropStackAtPC(kGoldPiece, 2000 + Random(3000), kUncursedStatus); break;
       }
       return After::kSpent;
     }},
    {kBoredGolemStatue,
     [](KickAt) {
       More("The statue hums and vibrates for a moment, and then appears to come to life.");
       More("It slowly turns toward you and mutters: \"Zoop bing bada doop.\"");
       Monster* golem = SummonCompanion(kStoneGolem, "Doop", "A tame %s appears.");
       // The golem is null when none could be summoned. The statue is removed in either case.
       if (golem != nullptr) golem->flags |= kMonsterFlagNamed;
       RemoveMagicStatue();
       return After::kGone;
     }},
    {kGraveDiggerStatue,
     [](KickAt) {
       PrintYouMessage("learn the %s spell.", SpellDefinitionTable[kMysticShovel].name);
       ChangeSpellKnowledge(kMysticShovel, 20 + Random(20));
       return After::kSpent;
     }},
    {kBoundDemonStatue,
     [](KickAt) {
       Monster* moloch = SummonMonsterNextToPC(kMoloch, kAttitudeAggravated);
       // The name and its flag are set only on a moloch that really came. No message is printed
       // for it, even when the PC could see it.
       if (moloch != nullptr) {
         SetMonsterName(moloch, std::string(kStatueMolochName));
         moloch->flags |= kMonsterFlagNamed;
       }
       return After::kSpent;
     }},
    {kClayFigureStatue,
     [](KickAt) {
       PrintMessage("Ouch, that hurt! Much more than it should!");
       // A fixed 75, not a roll, so a PC with 75 hit points or fewer is in mortal danger. The
       // toughness is granted only after the damage and can't soften it.
       HurtByKick(75, "terminally shattered " + PCPossessivePronoun() +
                          " leg by kicking a magical statue");
       ChangePCAttribute(kToughness, 1);
       return After::kSpent;
     }},
    {kShroudedFigureStatue, [](KickAt) { SummonHostileAnnounced(kWraith); return After::kSpent; }},
    {kBoxerStatue,
     [](KickAt) {
       More(
           "The kick breaks off a piece of the statue's nose and a jagged crack runs across the "
           "statue's face.");
       More(
           "A few seconds later your own head rocks back from an invisible blow that breaks your "
           "nose.");
       ChangePCAttribute(kAppearance, -1);
       // The PC's own kick damage is rolled and turned back on the PC, so a stronger kicker is
       // hurt more.
       HurtByKick(RollPCKickDamage(), "was killed by a brutally broken nose");
       return After::kSpent;
     }},
    {kSealedPotStatue, [](KickAt) { StatueFireball(); return After::kSpent; }},
    {kRatCatcherStatue, [](KickAt) { SummonSmallGroupOfType(kGiantRat); return After::kSpent; }},
    {kBrutishWarriorStatue,
     [](KickAt) {
       // Exercise is taken from learning and mana and given to strength and toughness. Only the
       // two raised attributes are then handed on to ExperienceBoostsAttribute.
       AddPCAttributeExercise(kLearning, -3000);
       AddPCAttributeExercise(kMana, -3000);
       AddPCAttributeExercise(kStrength, 2000);
       AddPCAttributeExercise(kToughness, 2000);
       ExperienceBoostsAttribute(nullptr, kStrength);
       ExperienceBoostsAttribute(nullptr, kToughness);
       PrintYouMessage("feel different.");
       return After::kSpent;
     }},
    {kChangingFigureStatue, [](KickAt) { ShatterIntoChange(); return After::kGone; }},
    {kForgetfulOldManStatue,
     [](KickAt) {
       // Gives 2 to 4 scrolls, each put down singly with a status of its own.
       const int count = RollDice("2d2");
       for (int i = 0; i < count; ++i) PutDownAtPC(kScrollOfAmnesia, RandomItemStatus());
       AnnounceItemsAppearByCount(count);
       return After::kSpent;
     }},
    {kToymakerStatue,
     [](KickAt) {
       PutDownAnnounced({{kFigurineOfWondrousPower, 3}, {kPotionOfCharisma, 3}});
       return After::kSpent;
     }},
    {kBlueFruitTreeStatue,
     [](KickAt) {
       if (!IsPCDeaf()) PrintMessage("The foliage rustles.");
       DropStackAtPC(kSapphire, 1, RandomItemStatus());
       return After::kSpent;
     }},
    {kAlchemistStatue,
     [](KickAt) {
       CrumbleMagicStatue();
       DropNewItemAtPC(Random(2) == 0 ? kPotionOfCureCorruption : kPotionOfGainAttributes);
       return After::kGone;
     }},
    {kJackalGuardianStatue,
     [](KickAt) {
       // Nine kicks in ten do nothing and leave the statue ready, so a patient PC will reach the
       // tenth. That one brings a pack rolled with 5d4, 5 to 20 jackals, along with the cursed
       // amulet.
       if (Random(10) != 0) return After::kReady;
       SummonMonsterGroup(PCX(), PCY(), RollDice("5d4"), kJackal, 0, 0);
       PrintMessage("The statue breaks apart!");
       DropNewItemAtPC(kAmuletOfLifeSaving, kCursedStatus);
       RemoveMagicStatue();
       return After::kGone;
     }},
    {kSeaKingStatue,
     [](KickAt) {
       PutDownAnnounced({{kPotionOfStrength, 2}, {kTrident, 1}}); return After::kSpent;
     }},
    {kChaosServantStatue,
     [](KickAt) {
       DropNewItemAtPC(kPotionOfCureCorruption, kCursedStatus);
       // Asks for 3 to 12 servants, in return for a single cursed potion.
       SummonMonstersOfType(kGreaterChaosServant, 2 + RollDice("1d10"));
       return After::kSpent;
     }},
    {kTapsterStatue,
     [](KickAt) {
       if (PCSeesStatue()) {
         PrintMessage("A murky liquid spills from the cask making you drunk.");
       } else {
         PrintMessage("You feel drunk.");
       }
       AddPCAlcohol(RollDice("3d5"));
       // The cask fills again after the recharge, so the PC can come back for 3 to 15 more
       // alcohol.
       return After::kRecharges;
     }},
    {kFlickeringFigureStatue, [](KickAt) { AddPCIntrinsics(kTeleportitis); return After::kSpent; }},
    {kSmilingThiefStatue, [](KickAt) { TeachBackstabbing(); return After::kSpent; }},
    {kDancerStatue,
     [](KickAt) {
       PrintMessage("The statue rotates on its base and kicks you back!");
       KnockPCBackFromStatue();
       return After::kRecharges;
     }},
    {kVeryOldManStatue,
     [](KickAt) {
       Game.Misc.magicalAge += 10;
       PrintYouMessage("feel older.");
       return After::kSpent;
     }},
    {kGiantFootStatue, [](KickAt) { BoomingVoice("shouts", "Ow!"); return After::kReady; }},
    {kFrostMaidenStatue, [](KickAt) { PutDownAnnounced({{kRingOfIce, 2}}); return After::kSpent; }},
    {kIceMageStatue,
     [](KickAt) {
       ChangeSpellKnowledge(kFrostBolt, 20 + Random(20));
       PrintYouMessage("feel cold.");
       return After::kSpent;
     }},
    {kMiserlyDwarfStatue,
     [](KickAt) {
       for (int i = 0; i < BackpackEntryCount(); ++i) {
         Item* item = GetBackpackItem(i);
         // Only ingots of these three metals in the backpack are touched, and each entry is cursed
         // as a whole. An entry without an item is passed over, and no message tells the PC.
         if (item != nullptr && (item->id == kIronIngot || item->id == kMithrilIngot ||
                                 item->id == kAdamantiumIngot)) {
           item->status = kCursedStatus;
         }
       }
       return After::kSpent;
     }},
    {kWitchStatue,
     [](KickAt) {
       PrintYouMessage("feel cursed.");
       AddPCIntrinsics(kCursed);
       return After::kSpent;
     }},
    {kGemEyedIdolStatue,
     [](KickAt) {
       if (PCSeesStatue()) PrintMessage("One of the gleaming eyes is knocked loose.");
       DropStackAtPC(kSapphire, 1, RandomItemStatus());
       return After::kSpent;
     }},
    {kSunAndMoonGodStatue,
     [](KickAt) {
       // The favour is taken from the god of the PC's own alignment group, whichever that is.
       AddGodFavor(GetPCAlignmentGroup(), -4000); return After::kSpent;
     }},
    {kDesertKingStatue,
     [](KickAt) {
       if (!IsPCDeaf()) {
         PrintYouMessage("hear a distant scream of rage, echoing across the centuries.");
         EndMessageLine();
       }
       PrintMessage("Suddenly a hot gust of desert wind blows sand past you, stinging your eyes.");
       // Must be asked before the blindness is added, or the line would never be printed. A PC who
       // is blind already is spared the message but still gets 2 to 10 more.
       if (!IsPCBlind()) PrintYouMessage("are blinded!");
       AddPCBlindness(RollDice("2d5"));
       return After::kSpent;
     }},
};
// FindStatueRow stops at the first match, so a second row for a kind would silently never run.
// This stops the build instead.
static_assert(HasOneRowPerKind(kKickRows));

After KickEffect(int kind, int x, int y) {
  const KickRow* row = FindStatueRow(kKickRows, kind);
  // A kind without a row counts as ready: the kick has no effect, and the statue is neither spent
  // nor recharging. The depth is read here, before an effect can move the PC to another level.
  return row != nullptr ? row->kick(Kick{x, y, DungeonLevel()}) : After::kReady;
}

}  // namespace

// The question is anchored at the PC's square. The answer is turned into 1 for yes and 0 for no.
int ConfirmKickStatue() {
  SetDialogAnchor(PCX(), PCY());
  return AskReally("%s", 0, "kick the statue") ? 1 : 0;
}

int KickStatue(int x, int y) {
  // Returns 0 only when the PC backs out here. Once confirmed, the result is 1 even if nothing
  // happens.
  if (ConfirmKickStatue() == 0) return 0;
  // A statue that does not answer kicks is left before its kind is looked up, so it is not used up
  // by the attempt.
  if (!IsStatueTriggered(kStatueTriggerKick)) {
    PrintYouMessage("kick the statue but nothing happens.");
    return 1;
  }
  // The effect runs first and reports what became of the statue. Only for kSpent and kRecharges is
  // the statue written to afterwards; after kGone there is none left to change.
  switch (KickEffect(CurrentStatueKind(), x, y)) {
    case After::kSpent: SpendStatue(); break;
    case After::kRecharges: RechargeStatueAfter(kRechargeDice); break;
    case After::kReady:
    case After::kGone: break;
  }
  // Effects can change attributes, hit points, speed or status, so every status field is marked
  // for redrawing and the rows need not do it.
  StatusRedrawFlags.all = 1;
  return 1;
}

}  // namespace varn
