/*
 * Lets the PC gain skills, attribute exercise, healing or repairs from townspeople, in return for
 * gold, an item or a deed. A talk usually refuses unsuitable PCs first, then takes its payment,
 * lets the game clock run and only then grants the lesson, since the PC may die while time passes.
 * PassClockSteps reports that, and its callers stop before teaching. Progress that must last
 * between talks, such as the healer's remaining favors, the barbarian's challenge and the thieves
 * guild stage, lives in Quests(). Several functions hold references into it, so assigning to their
 * local name changes the stored state.
 */
#include "town/trainers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/info_tabs.h"
#include "data/item_kinds.h"
#include "state/hunger_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/gladiator_story_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/npc_trade.h"
#include "town/quests.h"

namespace varn {

namespace {

// RepairItem treats this category differently: a stack of missiles is repaired whole, while for
// anything else one piece is split off.
constexpr int kMissileCategory = 12;
// Items whose definition carries this flag cost ten times as much to mend; removing rust is not
// affected.
constexpr uint32_t kCostlyMendingFlag = 0x80000;

constexpr int kHealerHealings = 7;
constexpr int kBarbarianKillsNeeded = 500;
constexpr int kBarbarianScore = 20;
constexpr int kThiefTrialsForMembership = 30;
constexpr int kThievesGuildQuest = 19;

// The values are stored as plain numbers in Quests().BarbarianQuestState, and TalkToOldBarbarian
// moves through them in this order without going back. Inserting or reordering entries would
// change what a stored number means.
enum BarbarianState { kBarbarianNeverMet = -1, kBarbarianMet, kBarbarianChallenged, kBarbarianDone };
// Stored in Quests().ThievesGuildState as plain numbers, so the order matters here too.
enum GuildState { kGuildOutsider, kGuildProving, kGuildMember, kGuildHead };

// The kills of the first kill's kind that meet the old barbarian's challenge.
int64_t BarbarianChallengeTarget() {
  // A mark of 12 kills gives a target of 32. Kills made before the challenge are already in the
  // mark and so do not count towards it.
  return int64_t{Quests().BarbarianKillMark} + kBarbarianScore;
}

int Learning() { return GetPCAttribute(kLearning); }
bool IsPCDead() { return Game.Vitals.hitPoints <= 0; }
bool IsSkillKnown(int skill) { return GetPCSkillSlot(skill) >= 0; }

// The advancement dice of a learned skill (0 when not learned).
int SkillDice(int skill) { return SkillAdvancementDice(GetPCSkillSlot(skill)); }

// n forced clock steps; false when the PC did not live through them.
bool PassClockSteps(int n) {
  AdvanceGameClockTurns(n);
  return !IsPCDead();
}

// ---- Weaponmaster -------------------------------------------------------------

constexpr char kAttributeKeys[] = "SLWDTCP";
// Runs parallel to kAttributeKeys: the position of a key in that string is the index here. A new
// attribute needs an entry at the same place in both, and in the menu and the search length in
// TalkToWeaponmaster.
constexpr int kAttributeOfKey[] = {kStrength, kLearning,
                                   kWillpower, kDexterity, kToughness, kCharisma, kPerception};

// ---- Healer -------------------------------------------------------------------

bool PCNeedsHealing() {
  const PCStatusCounters& counters = Game.StatusCounters;
  return Game.Vitals.hitPoints < GetPCMaxHitPoints() || Game.Misc.bleeding != 0 ||
         counters.sickness != 0 || counters.stun != 0 || counters.confusion != 0 ||
         counters.muteness != 0 || counters.deafness != 0 || Game.Misc.poisonDamage != 0 ||
         Game.Misc.poisonInterval != 0 || counters.blindness != 0;
}

void HealPC(Monster* healer) {
  int& left = Quests().HealerHealingsLeft;
  // The quota is checked before the need, and a PC who is not hurt or ill is sent away below
  // without losing a favor.
  if (left <= 0) {
    MonsterSaysQuoted(healer,
                      "I already healed you the seven times I promised.\n\nI would dishonor my "
                      "gods if I were to heal you again.\n\nSorry.");
    return;
  }
  if (!PCNeedsHealing()) {
    MonsterSaysQuoted(healer, "You should save the favor for a time when I'll be able to help you.");
    return;
  }
  // The reference points at the stored count, so this uses up the favor at once. The messages at
  // the end report the count after this healing.
  --left;
  PrintMessage("%s touches you.", C(GetMonsterSubjectName(healer)));
  EndMessageLine();
  PrintYouMessage("feel much better.");
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  PCStatusCounters& counters = Game.StatusCounters;
  Game.Misc.bleeding = 0;
  counters.sickness = 0;
  counters.stun = 0;
  counters.confusion = 0;
  counters.muteness = 0;
  counters.deafness = 0;
  Game.Misc.poisonDamage = 0;
  Game.Misc.poisonInterval = 0;
  counters.blindness = 0;
  StatusRedrawFlags.all = 1;
  if (left >= 2) {
    MonsterSaysQuoted(healer, "I will be able to heal you %d more times.", left);
  } else if (left == 1) {
    MonsterSaysQuoted(healer, "I will be able to heal you one more time.");
  } else {
    MonsterSaysQuoted(healer, "I will no longer be able to heal you.");
  }
}

// The reward is laid on the square where the PC stands, not put into the backpack, so the PC still
// has to pick it up.
void PutRewardOnPCSquare(int kind, int status) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  item->status = status;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

void TeachHealing(Monster* healer) {
  int& mercy = Quests().HealerMercyShown;
  // Each act of mercy pays for one lesson. The mark is cleared at the end of every teaching
  // branch, so the PC has to earn it anew before the next one.
  if (mercy == 0) {
    if (GetPCAlignmentGroup() == kLawfulGroup) {
      MonsterSaysQuoted(healer,
                        "Ye art following da right path but to be taught ye'll need to prove yer "
                        "ability to exert mercy.");
    } else {
      MonsterSaysQuoted(healer,
                        "Before I will teach ye, ye need to prove that ye art able to exert mercy.");
    }
    return;
  }
  const std::string name = GetMonsterSubjectName(healer);
  const int value = GetPCSkill(kSkillHealing);
  // The reward depends on how far the skill has come. An unlearned skill is taught with 5d5, that
  // is 5 to 25. A known skill up to 99 first has its dice improved, and once the dice pass 8 it
  // gets another 5d5 instead. Above 99 only a potion is left to give.
  if (value == 0) {
    MonsterSaysQuoted(healer, "I will teach ye the art of Healing!");
    PrintMessage("%s softly touches your forehead.", C(name));
    LearnPCSkill(kSkillHealing, RollDice("5d5"));
  } else if (SkillDice(kSkillHealing) <= 8 && value <= 99) {
    MonsterSaysQuoted(healer, "I'll teach you more about the art of Healing.");
    PrintMessage("%s softly touches your forehead.", C(name));
    AdvanceSkill(kSkillHealing);
    MonsterSaysQuoted(healer, "You also might need this tool.");
    PutRewardOnPCSquare(kStethoscope, 2);
  } else if (value <= 99) {
    MonsterSaysQuoted(healer, "I'll teach you more details about tending injuries.");
    PrintMessage("%s softly touches your forehead.", C(name));
    LearnPCSkill(kSkillHealing, RollDice("5d5"));
  } else {
    MonsterSaysQuoted(healer, "There is nothing else I could teach ye.\n\nMaybe you can utilize this.");
    PrintMessage("%s drops some stuff.", C(name));
    PutRewardOnPCSquare(kPotionOfUltraHealing, 2);
  }
  mercy = 0;
}

// ---- Dwarven smith ------------------------------------------------------------

int64_t SmithingPrice() {
  int64_t price = IsPCFemale() ? 5250 : 5000;
  const int charisma = GetPCAttribute(kCharisma);
  // Each point of Charisma above 15 takes off one percent of the base price: Charisma 25 brings
  // 5000 down to 5000 - 50 * 10 = 4500.
  if (charisma > 15) price -= (price / 100) * (charisma - 15);
  // The surcharges multiply one another. A PC who is both cursed and doomed pays six times the
  // price, so 4500 becomes 27000, and an orc in that state pays 108000.
  if (PCHasIntrinsic(kCursed)) price *= 2;
  if (PCHasIntrinsic(kDoomed)) price *= 3;
  if (Game.Identity.race == kOrc) price *= 4;
  if (Game.Identity.race == kTroll) price *= 2;
  // A Charisma above 115 would push the discounted price below zero, and this stops it there.
  return std::max<int64_t>(price, 0);
}

// The repair of one backpack item; the text is said when nothing is damaged.
void RepairItem(Monster* smith, const char* text) {
  if (BackpackHasNoDamagedItem()) {
    MonsterSaysQuoted(smith, "%s", text);
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item to be repaired", kFilterDamaged);
  RedrawGameScreen();
  // A negative letter means nothing was chosen in the list.
  Item* chosen = choice.letter < 0 ? nullptr : GetBackpackItem(choice.letter);
  if (chosen == nullptr) {
    MonsterSaysQuoted(smith, "Then don't waste me time!");
    return;
  }
  // Work goes on with a copy because the original leaves the backpack below and may no longer
  // exist afterwards; chosen must not be used after that point.
  std::unique_ptr<Item> item = CopyItem(chosen);
  // Masking off the artifact bit makes artifact missiles count as missiles too. For other items
  // only one piece of a stack is repaired and paid for.
  if ((CategoryOfType(item->id) & ~kArtifactBit) != kMissileCategory) item->pieces = 1;
  // From here on the item is held by this function alone. Every way out has to put it back with
  // AddItemToBackpack, or the PC loses it; that includes refusing the price and lacking the gold.
  RemoveItemFromBackpack(item.get());
  const std::string subject = GetMonsterSubjectName(smith);
  const int64_t value = ItemValue(item.get()) * item->pieces;
  // Rust is dealt with first. An item that is both rusty and broken only has its rust offered for
  // removal in this talk, and mending needs another visit.
  if (item->rusty != 0) {
    // For an item worth 20, removing the rust costs 600 gold. Mending it would cost 3000, or 30000
    // with the costly flag.
    const int64_t price = value * 30;
    MonsterSaysQuoted(smith, "Removing da rust will cost %lld gold pieces!",
                      static_cast<long long>(price));
    if (AskSpeaker(smith, "get the rust removed", 0)) {
      if (CarriedGold() < price) {
        MonsterSaysQuoted(smith, "Then earn 'nough gold!");
        AddItemToBackpack(std::move(item));
        return;
      }
      PayGold(price);
      PrintMessage("%s works on the %s.", C(subject), C(ItemName(item.get())));
      AdvanceGameClockTurns(4);
      item->rusty = 0;
    }
  } else {
    int64_t price = value * 150;
    if ((GetItemDefinition(item->id).kind_flags & kCostlyMendingFlag) != 0) price *= 10;
    MonsterSaysQuoted(smith, "Mending will cost %lld gold pieces!", static_cast<long long>(price));
    if (AskSpeaker(smith, Format("have the %s mended", C(ItemName(item.get()))), 0)) {
      if (CarriedGold() >= price) {
        PayGold(price);
        PrintMessage("%s works on the %s.", C(subject), C(ItemName(item.get())));
        // The work takes longer for valuable items: a value of 20 takes 23 turns. The cap keeps
        // the 64-bit value within the range of the int parameter.
        AdvanceGameClockTurns(static_cast<int>(std::min<int64_t>(value + 3, 1000000)));
        item->broken = 0;
      } else {
        MonsterSaysQuoted(smith, "Then earn more gold!");
      }
    }
  }
  AddItemToBackpack(std::move(item));
}

// ---- Master thief -------------------------------------------------------------

struct ThiefLesson {
  char key;
  int skill;
  // The base for all three kinds of training: a first course costs 100 times this, a practical
  // lesson exactly this, and theory a multiple that grows with the PC's aptitude.
  int64_t price;  // per lesson
};

constexpr ThiefLesson kThiefLessons[] = {
    {'C', kSkillClimbing, 30},    {'D', kSkillDisarmTraps, 50}, {'T', kSkillDetectTraps, 35},
    {'L', kSkillListening, 20},   {'O', kSkillPickLocks, 50},   {'P', kSkillPickPockets, 60},
    {'S', kSkillStealth, 45},
};

void OfferThievesPicks(Monster* thief) {
  // Grows with the PC's level, so a PC of level 6 is asked for 3000 gold.
  const int64_t price = 500 * int64_t{Game.Vitals.level};
  SetDialogAnchor(thief->x, thief->y);
  const char answer = AskQuestion(
      "YN", 'N', C(SpeakerMenuTitle(thief)),
      "\"Would you like to buy thieves picks for but %lld gold pieces?\"\n\n    [Y] Yes\n    [N] "
      "No\n\nYour choice [YN, N = Default]:",
      static_cast<long long>(price));
  if (answer != 'Y') return;
  if (CarriedGold() < price) {
    MonsterSaysQuoted(thief, "Then get some more gold... ye know how to do that, don't ye?");
    return;
  }
  PayGold(price);
  MonsterSaysQuoted(thief, "Here ya go!");
  AddItemToBackpack(CreateRewardItem(kThievesPicks));
}

void JoinThievesGuild(Monster* thief) {
  if (Quests().ThiefTrialCount < kThiefTrialsForMembership) {
    MonsterSaysQuoted(thief,
                      "Me thinks that ye need some more practice before ye can become an "
                      "honorable member of our famous thieves guild.");
    return;
  }
  MonsterSaysQuoted(thief, "We need more %smen like ye!\n\nWelcome to our guild!",
                    IsPCFemale() ? "wo" : "");
  // The hint about the shopkeepers depends on Perception; joining does not.
  if (GetPCAttribute(kPerception) > 15) {
    PrintYouMessage("sense the pending wrath of the shopkeepers guild.");
    ForceMoreNow();
  }
  Quests().ThievesGuildState = kGuildMember;
  // A flag kept apart from the stage above. ThievesGuildJoined reads this one and ThiefQuestState
  // reads the stage, so both have to be set here.
  Quests().ThievesGuildMember = 1;
  AnnounceQuestCompleted(kThievesGuildQuest, "prove your thieving skills", 1250);
}

// The course that teaches a skill the PC does not have yet, at a fixed price: Climbing at 30 per
// lesson comes to 3000 gold.
void FirstThiefLessons(Monster* thief, const ThiefLesson& lesson) {
  const int64_t price = 100 * lesson.price;
  MonsterSaysQuoted(thief,
                    "Oh, by all the gods!\n\nYou really are a newbie, aren't ye?\n\nLearning dat "
                    "skill will cost ye %lld gold piece%s!",
                    static_cast<long long>(price), "s");
  if (!AskSpeaker(thief, "pay for the lessons", 0)) {
    MonsterSaysQuoted(thief, "Then don't waste me time.");
    return;
  }
  if (CarriedGold() < price) {
    MonsterSaysQuoted(thief, "Then try to get hold of that much money!");
    return;
  }
  PayGold(price);
  PrintYouMessage("train for many hours.");
  if (!PassClockSteps(10)) return;
  // One die for every five points of Learning, at least 1 and at most 12. Learning 17 rolls 3d5
  // and Learning 3 still rolls 1d5.
  LearnPCSkill(lesson.skill, RollDice("%dd5", std::clamp(Learning() / 5, 1, 12)));
}

void PracticalThiefLessons(Monster* thief, const ThiefLesson& lesson) {
  SetDialogAnchor(thief->x, thief->y);
  const int64_t lessons = AskNumber(
      10, 100, C(SpeakerMenuTitle(thief)),
      "How many lessons (%lld gold pieces per lesson) dost ye want?\"\n(ENTER = 10)",
      static_cast<long long>(lesson.price));
  // The answer is tested again although the prompt names a range, and here anything from 1 to 100
  // is accepted. The test comes before the multiplication, so the price cannot turn zero or
  // negative.
  if (lessons < 1 || lessons > 100) {
    MonsterSaysQuoted(thief, "Don't fool around with me!");
    return;
  }
  const int64_t price = lesson.price * lessons;
  if (CarriedGold() < price) {
    MonsterSaysQuoted(thief, "Earn some more money, will ye?");
    return;
  }
  PayGold(price);
  PrintYouMessage("train for several hours.");
  // One clock step for every ten lessons, but at least two: 40 lessons take 4 steps, while 10
  // lessons take 2.
  if (!PassClockSteps(std::max<int>(2, static_cast<int>(lessons / 10)))) return;
  // Practice adds one point to the skill's pool per lesson paid. Theory, by contrast, goes through
  // AdvanceSkill and works on the dice.
  AddPCSkillPool(lesson.skill, static_cast<int>(lessons));
}

void TheoreticalThiefLessons(Monster* thief, const ThiefLesson& lesson) {
  const int level = std::max(0, GetPCSkillAptitude(lesson.skill));
  // Aptitude 5 in a subject priced at 50 costs 50 * (5 / 2 + 1) * 20 = 3000 gold, where 5 / 2 is
  // rounded down to 2. A negative aptitude is treated as 0, so the price never falls below 20
  // lessons' worth.
  const int64_t price = lesson.price * ((level / 2) + 1) * 20;
  // Nine or more dice count as complete, and the talk ends before a price is mentioned.
  if (SkillDice(lesson.skill) >= 9) {
    MonsterSaysQuoted(thief, "Your theoretical knowledge on this subject is complete!");
    return;
  }
  const std::string skill_name = SkillName(lesson.skill);
  if (!AskSpeaker(thief,
                  Format("train your theoretical knowledge about '%s' for %lld gold pieces",
                         C(skill_name), static_cast<long long>(price)),
                  0)) {
    MonsterSaysQuoted(thief, "Then don't waste me time!");
    return;
  }
  if (CarriedGold() < price) {
    MonsterSaysQuoted(thief, "Earn more money, will ye?");
    return;
  }
  PayGold(price);
  PrintYouMessage("train for several hours.");
  if (!PassClockSteps(level + 1)) return;
  // The scheme is saved as text before the advance and compared afterwards, because that is how a
  // gain is recognized. The fee and the time are spent even when the text stays the same.
  const std::string before = GetSkillAdvancementScheme(lesson.skill);
  AdvanceSkill(lesson.skill);
  const std::string after = GetSkillAdvancementScheme(lesson.skill);
  if (after != before) {
    PrintYouMessage("increase your '%s' modifier from +%s to +%s.", C(skill_name), C(before),
                    C(after));
  } else {
    PrintYouMessage("fail to make any noticeable progress.");
  }
}

void TrainThief(Monster* thief) {
  MonsterSaysQuoted(thief, "Well met, %s.", IsPCFemale() ? "sister" : "brother");
  SetDialogAnchor(thief->x, thief->y);
  const char key = AskQuestion(
      "CDTLOPSZ", 'Z', C(SpeakerMenuTitle(thief)),
      "Would you like to be trained in\n\n    [C] Climbing,\n    [D] Disarming traps,\n    [T] "
      "Trap detection,\n    [L] Listening,\n    [O] Opening locks,\n    [P] Picking pockets or\n"
      "    [S] Stealth?\n\nYour choice [CDTLOPS, Z to abort]:");
  const ThiefLesson* lesson = nullptr;
  for (const ThiefLesson& row : kThiefLessons) {
    if (row.key == key) lesson = &row;
  }
  // No row matches Z, so backing out of the menu ends up here.
  if (lesson == nullptr) {
    MonsterSaysQuoted(thief, "Have a nice day!");
    return;
  }
  // A skill that is not known yet can only be started with the first course; the choice between
  // practice and theory needs a learned skill to build on.
  if (!IsSkillKnown(lesson->skill)) {
    FirstThiefLessons(thief, *lesson);
    return;
  }
  SetDialogAnchor(thief->x, thief->y);
  const char kind = AskQuestion("PTZ", 'Z', C(SpeakerMenuTitle(thief)),
                                "Do you want some\n\n    [P] practical or\n    [T] theoretical "
                                "training?\n\nYour choice [PT, Z to abort]:");
  if (kind == 'P') {
    PracticalThiefLessons(thief, *lesson);
  } else if (kind == 'T') {
    TheoreticalThiefLessons(thief, *lesson);
  } else {
    MonsterSaysQuoted(thief, "Oh forget it!");
  }
}

// The first talk with the guild master of a PC who has stolen nothing yet.
void GreetOutsider(Monster* thief) {
  if (GetPCAlignmentGroup() == kLawfulGroup) {
    MonsterSaysQuoted(thief, "Me thinks that we don't have anything to talk about.");
  } else {
    MonsterSaysQuoted(thief,
                      "Me thinks that ye should prove yer skill and valor before we talk about "
                      "business.");
    if (!IsSkillKnown(kSkillPickPockets)) {
      MonsterSaysQuoted(thief, "You nonetheless could use some training to be prepared for the "
                               "future.");
      if (AskSpeaker(thief, Format("train with %s", C(GetMonsterDefiniteName(thief))), 0)) {
        PrintYouMessage("train for some time.");
        PrintMessage("%s teaches you how to pick pockets.", C(GetMonsterSubjectName(thief)));
        ForceMoreNow();
        // The training is free, but it costs 20 clock steps and 100 points of alignment. The skill
        // starts at 1, and nothing is taught if the PC dies on the way.
        if (!PassClockSteps(20)) return;
        LearnPCSkill(kSkillPickPockets, 1);
        ChangePCAlignment(-100);
        if (IsPCDead()) return;
      }
    }
  }
  MonsterSaysQuoted(thief, "Bye.");
}

}  // namespace

// Turns gold into exercise marks, buying one step at a time while raising a local copy of the
// level, so that a large payment runs through ever dearer steps. Level 14 with 5000 gold buys two
// steps of 1000 marks for 1000 gold each and reaches 16, then one step of 500 marks for 2000 gold.
// The last 1000 gold add 1 mark, for 2501 in all.
int64_t WeaponmasterExerciseMarks(int level, int64_t gold) {
  int64_t marks = 0;
  int64_t g = gold;
  int l = level;
  while (l <= 15 && g > 1000) {
    marks += 1000;
    g -= 1000;
    ++l;
  }
  struct Stage {
    int low, high;
    int64_t price, marks;
  };
  constexpr Stage kStages[] = {
      {16, 20, 2000, 500}, {21, 25, 5000, 250}, {26, 30, 7500, 150}, {31, 35, 10000, 100}};
  // The stages must stay in ascending order without gaps, because a level that climbs past one
  // stage's upper end has to be picked up by the next entry in the same pass.
  for (const Stage& stage : kStages) {
    if (l < stage.low || l > stage.high) continue;
    while (g > stage.price && l <= stage.high) {
      marks += stage.marks;
      g -= stage.price;
      ++l;
    }
  }
  // What is left brings one mark per 1000 gold, and at least one mark even for a tiny sum. Above
  // level 35 no stage applies, and this is all the gold buys.
  return marks + std::max<int64_t>(1, g / 1000);
}

void TalkToWeaponmaster(Monster* monster) {
  if (Game.Identity.classIndex == kChaosKnight) {
    MonsterSays(monster, "spits at you",
                "Yer kind is not served here. Move out or I'll teach you a true practice lesson!");
    return;
  }
  if (!CanPCSeeMonster(monster)) {
    MonsterSays(nullptr, "Your hear a grunting voice",
                "Before ye can train, ye have to be able to see.");
    return;
  }
  MonsterSaysQuoted(monster, "Aye, training is good for ye!");
  SetDialogAnchor(monster->x, monster->y);
  const char key = AskQuestion(
      "SLWDTCPZ", 'Z', "Select an attribute to train",
      "Which attribute to you want to train?\n\n    [S] Strength\n    [L] Learning\n    [W] "
      "Willpower\n    [D] Dexterity\n    [T] Toughness\n    [C] Charisma\n    [P] "
      "Perception\n\nYour choice [SLWDTCP, Z = EXIT]:");
  // The search covers the seven letters but not the string's terminator. Z is not among them, so
  // leaving the menu gives a null pointer and costs nothing.
  const char* position = key == '\0' ? nullptr : std::char_traits<char>::find(kAttributeKeys, 7, key);
  if (position == nullptr) return;
  const int attribute = kAttributeOfKey[position - kAttributeKeys];
  const int64_t gold = CarriedGold();
  if (gold <= 0) {
    MonsterSaysQuoted(monster, "HarHarHar! Training ain't for free, %s!",
                      IsPCFemale() ? "lass" : "lad");
    return;
  }
  SetDialogAnchor(monster->x, monster->y);
  const int64_t paid =
      AskNumber(0, gold, "Pay for your tuition",
                "How much do you want to pay for your tuition (max = %lld, ENTER = 0)?",
                static_cast<long long>(gold));
  // Both limits are checked again after the prompt, so PayGold is only reached with an amount from
  // 1 up to the gold carried.
  if (paid > gold) {
    PrintYouMessage("don't have that much.");
    return;
  }
  if (paid < 1) {
    MonsterSaysQuoted(monster, "Very funny.");
    return;
  }
  PayGold(paid);
  PrintYouMessage("work hard on your %s.", C(AttributeName(attribute)));
  EndMessageLine();
  MonsterSaysQuoted(monster, "Soon ye'll reap the rewards of your persistence!");
  // Exercise already gathered counts towards the level: a base of 12 with 1200 marks is priced as
  // 12 + 1200 / 500 = 14. Paying in several small sums therefore does not keep the PC at the cheap
  // steps.
  const int level = GetPCBaseAttribute(attribute) + Game.Attributes.exercise[attribute] / 500;
  const int64_t marks = WeaponmasterExerciseMarks(level, paid);
  // The marks are 64-bit because gold is, so they are capped before they are narrowed to int.
  AddPCAttributeExercise(attribute, static_cast<int>(std::min<int64_t>(marks, INT32_MAX)));
}

void TalkToHealer(Monster* monster) {
  MonsterSaysQuoted(monster, "Well met, %s!", IsPCFemale() ? "sister" : "brother");
  EndMessageLine();
  // A chaotic PC can be healed but is never offered lessons, and hears about a used-up quota
  // before being asked.
  if (GetPCAlignmentGroup() == kChaoticGroup) {
    MonsterSaysQuoted(monster, "Even someone like you deserves mercy.");
    if (Quests().HealerHealingsLeft <= 0) {
      MonsterSaysQuoted(monster, "Sadly I am no longer able to grant you relief.");
      return;
    }
    MonsterSaysQuoted(monster, "Shall I heal you?");
    if (AskSpeaker(monster, "be healed", 1)) {
      HealPC(monster);
    } else {
      MonsterSaysQuoted(monster, "Fare thee well!");
    }
    return;
  }
  SetDialogAnchor(monster->x, monster->y);
  const char key = AskQuestion(
      "LHZ", 'Z', C(SpeakerMenuTitle(monster)),
      "\nWould you like to\n\n    [l] learn or be\n    [h] healed?\n\nYour choice [LH, Z = abort]:");
  if (key == 'H') {
    HealPC(monster);
  } else if (key == 'L') {
    TeachHealing(monster);
  } else {
    MonsterSaysQuoted(monster, "Fare thee well!");
  }
}

void TalkToCarpenter(Monster* monster) {
  MonsterSaysQuoted(monster,
                    "Greetings friend!\n\nCan I help ye by providing some training in bridge "
                    "building?");
  if (!AskSpeaker(monster, "train", 0)) return;
  PrintYouMessage("train for many hours.");
  int32_t& nutrition = Game.Misc.nutrition;
  // Training costs 350 nutrition but does not push the PC below -290: 1000 drops to 650 and 0
  // drops to -290. The outer minimum is for a PC who is already lower, say at -400. Without it the
  // floor would lift the value and training would feed the PC.
  nutrition = std::min(nutrition, std::max(-290, nutrition - 350));
  if (!PassClockSteps(20)) return;
  if (IsSkillKnown(kSkillBridgeBuilding)) {
    AddPCSkillPool(kSkillBridgeBuilding, 100);
  } else {
    LearnPCSkill(kSkillBridgeBuilding, RollDice("%dd5", std::min(Learning() / 5, 12)));
  }
}

void TalkToGrizzledGladiator(Monster* monster) {
  int source = -1;
  // The search also reports through source where the item was found, either the backpack or a body
  // part, and the removal below depends on that.
  const Item* gladius = FindBestCarriedItemOfType(kGoldenGladius, &source);
  if (gladius == nullptr) {
    MonsterSaysQuoted(monster, "%s", GladiatorStoryTable[Random(kGladiatorStoryCount)]);
    return;
  }
  MonsterSaysQuoted(monster,
                    "Hey, ya got da golden gladius?\n\nYe must be a promising fighter!\n\nI won two "
                    "of dose in me days...\n\nLost both of them when my home village was pillaged "
                    "by an elder chaos wyrm.\n\n*Damn*");
  MonsterSaysQuoted(monster,
                    "Lost everything on dat day!\n\nWife, children, dog, ...\n\n*Sniff*\n\nDost ye "
                    "want to exchange da gladius for some training I might give ye?");
  if (!AskSpeaker(monster, "exchange the gladius for training", 0)) {
    MonsterSaysQuoted(monster, "Oh well!");
    return;
  }
  if (source == kBackpackSource) {
    std::unique_ptr<Item> one = CopyItem(gladius);
    // Only one gladius is given up. Without this line the copy would carry the count of the whole
    // stack into the removal.
    one->pieces = 1;
    RemoveItemFromBackpack(one.get());
  } else {
    DeleteItemAtBodyPart(source);
  }
  MonsterSaysQuoted(monster,
                    "Okay, now listen...\"\n\nOver the next hours the old gladiator recounts a "
                    "number of interesting tricks to you.\n\nHe also shows some new weapon moves "
                    "to you.");
  if (!PassClockSteps(20)) return;
  // At least 1, so that the random range and the dice count below are never zero.
  const int learning = std::max(1, Learning());
  // With Learning 15 this gives Tactics 10 to 54, and the next line gives 20 to 64 for fighting
  // with two weapons. Backstabbing does not depend on Learning and gets 2 to 4.
  LearnPCSkill(kSkillTactics, Random(3 * learning) + 10);
  LearnPCSkill(kSkillTwoWeaponCombat, Random(3 * learning) + 20);
  LearnPCSkill(kSkillBackstabbing, Random(3) + 2);
  // Every weapon skill from 0 up to and including kStavesSkill gets its own roll, 15d10 for a
  // Learning of 15.
  for (int skill = 0; skill <= kStavesSkill; ++skill) {
    AddWeaponSkillMarks(nullptr, skill, RollDice("%dd10", learning));
  }
}

void TalkToDwarvenSmith(Monster* monster) {
  // What RepairItem says when the backpack holds nothing damaged. A PC who declines the lessons
  // hears a different line but is still offered repairs, whereas one who accepts and cannot pay is
  // sent off without them.
  const char* text = "Aye, little time but lots of hard work.";
  if (!IsSkillKnown(kSkillSmithing)) {
    const int64_t price = SmithingPrice();
    MonsterSaysQuoted(monster,
                      "Wouldst ye like to learn the art of Smithing for a meager fee of %lld gold "
                      "pieces?",
                      static_cast<long long>(price));
    if (!AskSpeaker(monster, "learn Smithing", 0)) {
      text = "Oh well. So let me resume me work.";
    } else if (CarriedGold() < price) {
      MonsterSaysQuoted(monster, "Then earn enough money!");
      return;
    } else {
      // Hunger is checked before payment, so a PC who has to go and eat first keeps the gold.
      if (GetPCHungerState() > kSatiatedState) {
        MonsterSaysQuoted(monster,
                          "Before we start training ye should eat a little more since I won't "
                          "tolerate breaks!");
        return;
      }
      PayGold(price);
      PrintYouMessage("train with %s for a long time.", C(GetMonsterDefiniteName(monster)));
      if (!PassClockSteps(100)) return;
      // The long training uses up 1200 nutrition, taken only after the PC has lived through the
      // 100 clock steps. Smithing then starts at 20 to 29.
      AddPCNutrition(-1200);
      LearnPCSkill(kSkillSmithing, Random(10) + 20);
      AddPCAttributeExercise(kStrength, 100);
      AddPCAttributeExercise(kToughness, 200);
      return;
    }
  }
  RepairItem(monster, text);
}

void TalkToOldBarbarian(Monster* monster) {
  if (GetPCAlignmentGroup() == kChaoticGroup) {
    MonsterSaysQuoted(monster, "Hrmpf!\n\nBuzz off!");
    return;
  }
  int& state = Quests().BarbarianQuestState;
  const std::string name = GetMonsterSubjectName(monster);
  // The type is negative as long as nothing has been killed, and it must not be used for a lookup
  // then.
  const int first_kills =
      Game.FirstKillType < 0 ? 0 : GetMonsterTypeKillCount(Game.FirstKillType);
  // This step and the next are separate tests, not alternatives, so a PC who already has 500 kills
  // passes from the greeting straight to the challenge in one talk.
  if (state == kBarbarianNeverMet) {
    MonsterSaysQuoted(monster, "Well met!");
    EndMessageLine();
    state = kBarbarianMet;
  }
  if (state == kBarbarianMet) {
    if (CountPCKills() < kBarbarianKillsNeeded) {
      MonsterSaysQuoted(monster,
                        "Come back when ye are less chicken and more hero%s.\n\nWe'll talk den.",
                        IsPCFemale() ? "ine" : "");
      return;
    }
    state = kBarbarianChallenged;
    // Remembers the count at the time of the challenge, so that only later kills of that kind are
    // counted. With 35 kills now, the PC has to reach 55.
    Quests().BarbarianKillMark = first_kills;
    MonsterSaysQuoted(monster,
                      "A true warrior ye art.\n\nSlay a score of da monster dat wuzz yer first "
                      "kill.\n\nIf ya manage dat, come back and I'll teach ye sumthing.");
    return;
  }
  if (state == kBarbarianChallenged) {
    // No kill of that kind since the challenge gets the mocking answer. Some but fewer than 20 get
    // the encouraging one below.
    if (first_kills == Quests().BarbarianKillMark) {
      MonsterSaysQuoted(monster, "A bit lazy us is, isn't us?");
      PrintMessage("%s watches you with a doubtful expression.", C(name));
      return;
    }
    if (first_kills < BarbarianChallengeTarget()) {
      MonsterSaysQuoted(monster, "Ye show promise but ye need to show more!");
      return;
    }
    // Set before the reward is chosen, so either reward is given only once and later talks end
    // with the plain greeting.
    state = kBarbarianDone;
    if (IsSkillKnown(kSkillCourage)) {
      MonsterSaysQuoted(monster, "Nice ta meet ya.");
      PrintMessage("%s looks at you intensively...", C(name));
      PrintMessage("...and appears to be very surprised!");
      MonsterSaysQuoted(monster,
                        "Hrmpf! Sadly I can't teach you anything.\n\nYe art pretty bright.\n\nMaybe "
                        "ye can use dis.");
      AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateRewardItem(kTwoHandedSword));
    } else {
      MonsterSaysQuoted(monster,
                        "I'll teach you sumthing 'bout courage.\n\nYou'll need all the courage ye "
                        "can summon.");
      PrintMessage("%s teaches you a lot about valor and courage.", C(name));
      AdvanceGameClockTurns(20);
      LearnPCSkill(kSkillCourage, 10);
    }
    return;
  }
  MonsterSaysQuoted(monster, "Nice to see ya again.");
}

bool IsBarbarianChallengeTarget(int64_t kills) {
  // Tests for equality, so with a mark of 12 it holds at exactly 32 kills and no longer at 33. A
  // caller that asks after each kill gets a yes once, and only while the challenge is open.
  return Quests().BarbarianQuestState == kBarbarianChallenged &&
         kills == BarbarianChallengeTarget();
}

void TalkToMasterThief(Monster* monster) {
  // This comes before everything else, so from state 1 on the thief neither sells nor teaches,
  // whatever the PC's standing in the guild. TurnHostile is skipped for one who is already
  // aggravated.
  if (Quests().SheriffMasterThiefState >= 1) {
    MonsterSaysQuoted(monster,
                      "You are not going to catch me alive... if you are going to live yourself "
                      "that is!");
    if (monster->attitude != kAttitudeAggravated) {
      TurnHostile(monster);
    }
    return;
  }
  if (GetPCAlignmentGroup() == kLawfulGroup) {
    MonsterSaysQuoted(monster, "Have a nice day, %s!", IsPCFemale() ? "ma'am" : "sirrah");
    return;
  }
  const int profession = Game.Identity.classIndex;
  int source = -1;
  // Only thieves and assassins without picks get this offer. It is an extra: the guild talk
  // follows whether or not they buy.
  if ((profession == kThief || profession == kAssassin) &&
      FindBestCarriedItemOfType(kThievesPicks, &source) == nullptr) {
    OfferThievesPicks(monster);
  }
  int& state = Quests().ThievesGuildState;
  switch (state) {
    case kGuildOutsider:
      MonsterSaysQuoted(monster, "Well met!");
      EndMessageLine();
      // A PC with at least one counted trial moves on to proving, and JoinThievesGuild judges the
      // count in the same talk. With 30 trials or more, an outsider thus becomes a member at once.
      if (Quests().ThiefTrialCount != 0) {
        state = kGuildProving;
        JoinThievesGuild(monster);
      } else {
        GreetOutsider(monster);
      }
      break;
    case kGuildProving: JoinThievesGuild(monster); break;
    case kGuildMember: TrainThief(monster); break;
    default: MonsterSaysQuoted(monster, "Huh?\n\nI must be undead..."); break;
  }
}

// The final score and the life story read these.
int ThievesGuildJoined() { return Quests().ThievesGuildMember; }
// Returns the raw stage number from GuildState, starting at 0 for an outsider.
int ThiefQuestState() { return Quests().ThievesGuildState; }

}  // namespace varn
