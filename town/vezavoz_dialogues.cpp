/*
 * Runs the conversations of the village elder, the druid, the sheriff, the crime lord and the mad
 * doctor. Each talk reads the PC's level, the recorded deaths of named monsters and the shared
 * quest words, speaks the line that fits and writes the next stage back, so repeated talks step
 * through a quest. The words tie the speakers together: the elder's and the druid's first quests
 * shut each other out, and the crime lord's healer word is what the doctor checks. The two Note
 * functions let the carpenter's fate move the elder's stage. Rewards are laid on the PC's square,
 * and talks that can kill the PC test its hit points before going on.
 */
#include "town/vezavoz_dialogues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/npc_trade.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/calendar.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Item kinds of the rewards.
constexpr int kFrostBoltSpell = 29;


// Quest numbers.
constexpr int kCarpenterQuest = 8;
constexpr int kParkQuest = 9;
constexpr int kRaiderLordQuest = 20;
constexpr int kHotzenplotzQuest = 21;
constexpr int kKeethraxQuest = 35;
constexpr int kSheriffQuest = 36;

// The druid's lessons end at this level of the PC: a champion is sent on.
constexpr int kChampionLevel = 30;

// The quest words' values the conversations compare.
constexpr int kNotAsked = -1;  // the crime lord's and the sheriff's bounties
// The order of these values counts: TalkAboutTheSheriff takes anything above kKilledByPC as closed
// while the sheriff lives. The conversations here read kKilledByPC but do not assign it.
constexpr int kAsked = 0;
constexpr int kKilledByPC = 1;
constexpr int kReported = 2;
// Written to the crime lord's healer word by the mad doctor, so that his favour is given once.
constexpr int kFavourUsed = 3;

// Looked at only while DruidQuestGiven is kDruidHideoutFound. RewardKeethraxsEnd sets the last
// stage, which keeps the reward from being given twice.
enum DruidStage { kSearchKeethrax, kKeethraxFound, kKeethraxDead, kDruidRewarded };

// A line said with the speaker's cry verb; the text is never a format.

int Learning() { return GetPCAttribute(kLearning); }
bool IsChaosStopped() { return Game.Misc.ChaosIncursionStopped != 0; }
// A negative slot stands for a skill the PC does not have.
bool IsSkillKnown(int skill) { return GetPCSkillSlot(skill) >= 0; }

// Takes ownership of the item. A null item is dropped quietly, so callers can pass on a failed
// creation without testing it.
void PutOnPCSquare(std::unique_ptr<Item> item) {
  if (item != nullptr) AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

// A gift of the kind; a status of -1 keeps the one it was made with.
void GiveReward(int kind, int status = -1) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  // The null test must come before the field is written; the -1 default fails the second test and
  // leaves the status alone.
  if (item != nullptr && status >= 0) item->status = status;
  PutOnPCSquare(std::move(item));
}

void GiveGold(int64_t pieces) {
  std::unique_ptr<Item> gold = CreateRewardItem(kGoldPiece);
  // The whole sum is one item whose count is the amount, so 3000 gold is a single stack of 3000
  // pieces.
  if (gold != nullptr) gold->pieces = pieces;
  PutOnPCSquare(std::move(gold));
}

// ---- Village elder ----------------------------------------------------------------

void SayElderDoneLine(const Monster* elder) {
  Say(elder,
      "Now try to find the source of all this Chaos stuff!\n\nI believe that the origin of this "
      "great evil might lie in an ancient dungeon in the western central part of the "
      "mountains.\n\nLook out for a truly foreboding place.");
}

// Called once VezavozElderQuestGiven is 2. The stage is a reference into the quest words, so
// assigning it moves the quest on. The keeper may be null.
void TalkAboutTheCarpenter(Monster* elder, const Monster* keeper) {
  int& stage = Quests().VezavozElderQuestStage;
  switch (stage) {
    case kElderFindCarpenter: Say(elder, "Try to find da village carpenter."); break;
    case kElderCarpenterMad:
      Say(elder, "He's gone mad? What a shame! Then end his suffering.");
      break;
    // A dead carpenter ends the quest with thanks alone; the alignment gain and the price favour
    // belong to the rescue below.
    case kElderCarpenterDead:
      Say(elder,
          "Ye relieved him. My thanks.\n\nNow ye should try to find the source of all this chaos "
          "and destroy it.");
      stage = kElderQuestDone;
      break;
    case kElderCarpenterBackHome:
      ChangePCAlignment(500);
      Say(elder, "Ye saved Yrrigs. You deserve our eternal gratitude.");
      // The price favour needs a shopkeeper who is there and a shop that is attended. Without
      // either, the quest still ends, but no favour is set and this talk cannot come back to grant
      // it.
      if (keeper != nullptr && IsShopAttended()) {
        // The plain naming mode has to be closed again right after the name is fetched, or it
        // would still be on for later messages.
        BeginPlainMonsterNamesInSentences();
        const std::string name = GetMonsterDefiniteName(keeper);
        EndPlainMonsterNames();
        MonsterSaysQuoted(elder, "I talked to %s and he will adjust his prices for ye.", C(name));
        Game.ElderPriceFavour = 1;
      }
      stage = kElderQuestDone;
      SayElderDoneLine(elder);
      break;
    case kElderQuestDone: SayElderDoneLine(elder); break;
    default: break;  // cured but not yet back home, or a value of no meaning
  }
}

// ---- Druid ------------------------------------------------------------------------

void SayChampionLine(const Monster* druid) {
  // Said to a PC below kChampionLevel. At level 20 the line ends in the dots; from 21 to 29 it
  // adds " soon."
  MonsterSaysQuoted(druid, "Aye, champion, yer time will come...%s", PCLevel() > 20 ? " soon." : "");
}

// Reached from kChampionLevel upward, when Keethrax's quest has not taken up the talk. Values
// other than -1 to 2 get the parting blessing.
void TalkAboutThePark(Monster* druid) {
  int& park = Quests().UnicornQuestState;
  switch (park) {
    case -1:
    case 0:
      Say(druid,
          "Search da beautiful park in the central forest of this valley.\n\nA good and noble "
          "creature there seeks yer help!");
      park = 0;
      AnnounceNewQuest(kParkQuest);
      break;
    case 1: Say(druid, "Visit da beautiful park!"); break;
    case 2: Say(druid, "Find da beautiful unicorn in da park."); break;
    default: Say(druid, "May Mother Redizizi always guide thy path!"); break;
  }
}

void RewardKeethraxsEnd(Monster* druid) {
  Say(druid, "Ah, you vanquished him.");
  if (PCLevel() >= kChampionLevel) Say(druid, "It took you a while, didn't it?");
  Say(druid, "We all owe you gratitude since you have destroyed a powerful force of darkness.");
  // With both skills known there is nothing left to teach, so the question is skipped and the
  // choice is power.
  const bool knows_both = IsSkillKnown(kSkillHerbalism) && IsSkillKnown(kSkillGardening);
  const char choice =
      knows_both ? 'P'
                 : AskQuestion("KP", 'X', "Select a reward", "%s",
                               "Do you want to be rewarded with\n\n    [K] Knowledge or\n    [P] "
                               "Power\n\nYour choice [KP]:");
  const std::string name = GetMonsterSubjectName(druid);
  // Only P leads to the items; whatever else the question returns counts as knowledge.
  if (choice == 'P') {
    Say(druid, "Take this as a sign of gratitude.");
    if (Game.Identity.classIndex == kDruid) {
      PrintMessage("%s puts down an amulet, a ring and a pair of bracers.", C(name));
      GiveReward(kAmuletOfBalance);
      GiveReward(kRingOfMinorElementalMastery);
      GiveReward(kBracersOfToughness);
    } else {
      PrintMessage("%s puts down a book and a wand.", C(name));
      GiveReward(kWandOfCold);
      std::unique_ptr<Item> book = CreateRewardItem(kSpellbook);
      // The kind alone is just a spellbook; the spell it holds is set through its special field,
      // which needs a book that was really created.
      if (book != nullptr) {
        book->special = kFrostBoltSpell;
        book->status = kBlessedStatus;
      }
      PutOnPCSquare(std::move(book));
    }
  } else {
    RunAchievementHook();
    // Herbalism goes first. The gardening branch is reached only when herbalism is known and
    // gardening is not, since knowing both has already forced the choice to P.
    if (!IsSkillKnown(kSkillHerbalism)) {
      PrintMessage("%s teaches you a lot about herbalism.", C(name));
      // With a Learning of 15 the fixed part is 15 + 10 = 25 here and 15 + 30 = 45 for gardening,
      // with the random part on top.
      LearnPCSkill(kSkillHerbalism, Random(20) + Learning() + 10);
    } else {
      PrintMessage("%s teaches you a lot about gardening.", C(name));
      LearnPCSkill(kSkillGardening, Random(20) + Learning() + 30);
    }
  }
  // From now on TalkAboutKeethrax returns false for this stage, so the druid moves on to the
  // champion line or the park.
  Quests().DruidQuestStage = kDruidRewarded;
  // A lawful PC is pushed further by 400; neutral and chaotic ones go through the neutralizing
  // call instead.
  if (GetPCAlignmentGroup() == kLawfulGroup) {
    ChangePCAlignment(400);
  } else {
    NeutralizePCAlignment(400);
  }
  Say(druid,
      "Now you must try to find the source of what recently has been unbalancing cosmic "
      "peace.\n\nMy messengers tell me about a dungeon to the west.");
  Say(druid,
      "Cross the river and find a cave entrance in a huge mountain range.\n\nIt must be a truly "
      "foreboding place that you have to find.");
}

// Keethrax's quest; true when the conversation ends with it.
bool TalkAboutKeethrax(Monster* druid) {
  // TalkToDruid asks this only while the elder's quest has not been given and the crime lord has
  // not asked for the healer's death. The level limit holds for the offer and the reminder, not
  // once the hideout is found: a level 35 PC can still collect the reward, but one who never found
  // the cave is passed on to the park.
  QuestWords& q = Quests();
  const bool young = PCLevel() < kChampionLevel;
  switch (q.DruidQuestGiven) {
    case 0:
      if (!young) return false;
      Say(druid,
          "Recently we have been plagued by the attacks of an evil sorcerer.\n\nHe once was a "
          "brother of my order but now has fallen for the dark powers.\n\nHe is a black druid "
          "corrupting the powers of nature and twisting them to suit his darker needs.");
      Say(druid,
          "His name is 'Keethrax'.\n\nFind him and defeat him.\n\"He has set up his headquarters "
          "in a sinister cave to the southeast.\n\nIf ye return with success I'll reward thee.");
      // Any value but 0 also closes other doors: the elder then only complains of hard times, and
      // the crime lord no longer brings up the healer.
      q.DruidQuestGiven = kDruidKeethraxAsked;
      // The cave she names shows on the wilderness map from the next
      // arrival there.
      if (q.SinisterCaveState == 0) q.SinisterCaveState = kSinisterCaveToldOf;
      AnnounceNewQuest(kKeethraxQuest);
      return true;
    case kDruidKeethraxAsked:
      if (!young) return false;
      Say(druid,
          "Find the sinister cave Keethrax uses as a hideout.\n\nIt's located to the "
          "southeast.\n\nFind Keethrax and slay him.\n\nReturn successfully and ye will be "
          "rewarded.");
      return true;
    case kDruidHideoutFound:
      switch (q.DruidQuestStage) {
        case kSearchKeethrax:
          Say(druid, "Search Keethrax in the cave you discovered. He must be somewhere.");
          return true;
        case kKeethraxFound: Say(druid, "So you discovered him?\n\nFine.\n\nFinish him off!"); return true;
        case kKeethraxDead: RewardKeethraxsEnd(druid); return true;
        // Reached after the reward; false lets TalkToDruid go on with its later topics.
        default: return false;
      }
    default: return false;
  }
}

// ---- Sheriff ----------------------------------------------------------------------

void PayForMorvuld(Monster* sheriff) {
  Say(sheriff,
      "Congratulations.\n\nYe freed the country of a dire scourge.\n\nThis will help to rebuild "
      "our commerce.\n\nTake dis money as a reward.");
  PrintMessage("%s puts down the money for you.", C(GetMonsterSubjectName(sheriff)));
  EndMessageLine();
  GiveGold(3000);
  // Closing the quest here makes the next visit come out as kNotSpoken, which opens the way to the
  // master thief's bounty.
  Quests().SheriffRaiderQuestGiven = 0;
  AnnounceQuestCompleted(kRaiderLordQuest, "slay Morvuld, the raider lord", 300);
  // An alignment of 750 gains 250, while 749 falls to the neutral test. A PC that meets neither
  // condition keeps its alignment.
  if (Game.Misc.alignment > 749) {
    ChangePCAlignment(250);
  } else if (GetPCAlignmentGroup() == kNeutralGroup) {
    NeutralizePCAlignment(250);
  }
}

// The raider lord's quest; false when the PC did not live through it, or
// when the master thief's bounty is not to be spoken of.
enum class RaiderTalk { kSpoken, kNotSpoken, kPCDead };

RaiderTalk TalkAboutMorvuld(Monster* sheriff) {
  // The word is 1 while the quest runs and 0 both before it and after it, so the deaths and the
  // PC's progress must tell those two apart.
  int& open = Quests().SheriffRaiderQuestGiven;
  const bool died = HasDied(kRaiderLord);
  const bool killed = HasPCKilled(kRaiderLord);
  // Offer and reminder share this test. A PC at level 5 with 5000 experience still hears it; level
  // 6 or 5001 experience does not, nor does anyone once the raider lord is dead.
  if (PCLevel() <= 5 && Game.Vitals.experience <= 5000 && !died) {
    MonsterSaysQuoted(sheriff,
                      "Listen!\n\nMorvuld, the raider is %sroaming the countryside.\n\nHe's a "
                      "nasty raider out on pillage.\n\nSlay him and ye'll receive a nice reward.",
                      open != 0 ? "still " : "");
    if (open == 0) {
      AnnounceNewQuest(kRaiderLordQuest);
      open = 1;
    }
    return RaiderTalk::kSpoken;
  }
  // Nothing was asked, or it is already settled, so even a kill by the PC earns nothing here.
  if (open == 0) return RaiderTalk::kNotSpoken;
  if (killed) {
    PayForMorvuld(sheriff);
    // The PC may no longer be alive after the payment; TalkToSheriff must then stop at once.
    return Game.Vitals.hitPoints <= 0 ? RaiderTalk::kPCDead : RaiderTalk::kSpoken;
  }
  // Both endings below close the quest without pay: someone else killed him, or the PC outgrew the
  // level or experience limit while he lived.
  if (died) {
    Say(sheriff,
        "I've been told that Morvuld was slaughtered by someone else.\n\nBut unfortunately, it "
        "wasn't you...\n\nTry to be faster in future quests.");
  } else {
    Say(sheriff,
        "Latest news indicate that Morvuld, the raider lord, no longer roams this part of the "
        "country.\n\nLet's pray that he's gone for good.\n\nYe no longer need to look for him.");
  }
  open = 0;
  return RaiderTalk::kSpoken;
}

// Called only when the raider lord was not spoken of, so the two bounties do not come up in the
// same talk.
void TalkAboutZuduviz(Monster* sheriff) {
  int& bounty = Quests().SheriffMasterThiefState;
  const bool gone = HasPCKilled(kMasterThief) || HasDied(kMasterThief);
  const int level = PCLevel();
  // The offer has a window: levels 6 to 9, at most 11999 experience, the thief alive and the
  // bounty word still 0. A PC who skips past it is not asked later.
  if (level >= 6 && level <= 9 && Game.Vitals.experience <= 11999 && !gone && bounty == 0) {
    Say(sheriff,
        "Find Zuduviz, the infamous master thief. Slay him. We need to end the activities of his "
        "vile thieves guild.");
    Say(sheriff, "Cutting off the head of that snake-like organization seems to be the best option.");
    Say(sheriff, "I heard he is hiding in that rotten bandit village to the south-west.");
    // Control runs on into the test below, so a fresh offer is followed at once by the order to
    // slay him.
    bounty = 1;
  }
  if (bounty != 1) return;
  // His death pays whoever caused it, unlike the raider lord's, provided the bounty was taken on
  // first.
  if (gone) {
    Say(sheriff, "Congratulations!\n\nZuduviz has been vanquished!");
    Say(sheriff, "Excellent!");
    Say(sheriff, "Here's the bounty on his head!");
    PrintMessage("%s drops a sack of gold at your feet!", C(GetMonsterSubjectName(sheriff)));
    // Marks the bounty as paid, so the test for 1 above turns later talks away.
    bounty = 2;
    GiveGold(7000);
  } else {
    Say(sheriff, "Slay Zuduviz, that damnable master thief hiding in that bandit hellhole to the "
                 "south-west!");
  }
}

void OfferHotzenplotzBounty(Monster* sheriff) {
  Say(sheriff,
      "Greetings, adventurer.\n\nWelcome in us peaceful village.\n\nVenture to the outlaw "
      "hideout to the south-west, kill Hotzenplotz, da evil crime lord and ye will be rewarded.");
  Quests().SheriffHotzenplotzState = kAsked;
  AnnounceNewQuest(kHotzenplotzQuest);
}

void PayForHotzenplotz(Monster* sheriff) {
  Say(sheriff,
      "Congratulations! Ye have vanquished a dangerous foe!\n\nHotzenplotz has been a dangerous "
      "enemy for many years.\n\nTake dis reward as a sign of recognition of yer valor.");
  GiveReward(kAmuletOfOrder, kBlessedStatus);
  Quests().SheriffHotzenplotzState = kReported;
  AnnounceQuestCompleted(kHotzenplotzQuest, "slay Hotzenplotz", 500);
  ChangePCAlignment(350);
}

// Works on a word that starts at kNotAsked. A death the PC did not cause settles the matter before
// the stage is looked at, so no reward follows from any state.
void TalkAboutHotzenplotz(Monster* sheriff) {
  QuestWords& q = Quests();
  int& state = q.SheriffHotzenplotzState;
  const bool killed = HasPCKilled(kCrimeLord);
  if (HasDied(kCrimeLord) && !killed) {
    Say(sheriff, "Hotzenplotz's been slaughtered. What a good thing.");
    state = kReported;
    return;
  }
  switch (state) {
    case kNotAsked:
      // A PC who killed him before being asked is paid at once, at any level. Otherwise levels up
      // to 9 get a greeting and the offer starts at 10.
      if (killed) {
        PayForHotzenplotz(sheriff);
      } else if (PCLevel() <= 9) {
        MonsterSaysQuoted(sheriff, "Aye, %s. Abide by the laws and us'll be friends.",
                          IsPCFemale() ? "lass" : "lad");
      } else {
        OfferHotzenplotzBounty(sheriff);
      }
      break;
    case kAsked: Say(sheriff, "Try to find Hotzenplotz and slay him!"); break;
    case kKilledByPC: PayForHotzenplotz(sheriff); break;
    // The hint about Blup's mother stays until the baby dragon has been sent home or its mother
    // has been killed.
    case kReported:
      if (q.BabyDragonSentHome == 0 && q.WaterDragonMotherKilled == 0) {
        Say(sheriff, "Maybe ya could find Blup's mom.");
      } else {
        Say(sheriff, "Everything's fine in Vezavoz.");
      }
      break;
    default: OfferHotzenplotzBounty(sheriff); break;
  }
}

// ---- Crime lord -------------------------------------------------------------------

// The healer's task; true when it was spoken of.
bool TalkAboutTheHealer(Monster* lord) {
  // Runs from kNotAsked to kReported, where the crime lord keeps pointing to the doctor. Once the
  // doctor has set kFavourUsed, the default case returns false and the topic is over.
  int& healer = Quests().CrimeLordHealerState;
  switch (healer) {
    case kNotAsked:
      Say(lord,
          "Do me a favor...\n\nKill dat annoying healer living to the north-east...\n\nHe's so "
          "annoyingly goody goody. I can't stand him.");
      healer = kAsked;
      return true;
    case kAsked: Say(lord, "Try to kill da annoying healer!"); return true;
    case kKilledByPC:
      Say(lord, "Ah, ye killed da damned healer!\n\nVery good.\n\nVisit da doctor.\n\nHe might do "
                "ye a favor.");
      EndMessageLine();
      healer = kReported;
      return true;
    case kReported: Say(lord, "Visit da doctor."); return true;
    default: return false;
  }
}

// The sheriff's task; true when it was spoken of.
bool TalkAboutTheSheriff(Monster* lord, bool another) {
  int& task = Quests().CrimeLordSheriffState;
  const bool dead = HasDied(kSheriff);
  // A living sheriff with a closed task leaves nothing to say, so this returns before the message
  // line is ended.
  if (!dead && task > kKilledByPC) return false;
  EndMessageLine();
  switch (task) {
    case kNotAsked:
      // A sheriff who died before the task was given closes it at once. The PC's own kill earns
      // praise but no amulet, which needs the kKilledByPC stage.
      if (dead && !HasPCKilled(kSheriff)) {
        Say(lord, "Didst ye hear dat something killed da sheriff in Vezavoz?\n\nMe likes such days.");
        task = kReported;
      } else if (dead) {
        Say(lord, "Ye slaughtered da sheriff?\n\nImpressive!");
        task = kReported;
      } else {
        // When the healer's task came up first, this reads "Ye also could do me another favor";
        // otherwise it is "Ye could do me a favor".
        MonsterSaysQuoted(lord,
                          "Ye %scould do me a%s favor, %s!\n\nKill da damned sheriff in "
                          "Vezavoz.\n\nSuch an annoying guy.\n\nI'll do ye a favor if ye succeed.",
                          another ? "also " : "", another ? "nother" : "",
                          IsPCFemale() ? "lass" : "bub");
        task = kAsked;
        AnnounceNewQuest(kSheriffQuest);
      }
      return true;
    case kAsked:
      if (dead) {
        Say(lord,
            "Da sheriff has been slaughtered.\n\nI'll do ye a favor if ye succeed.\n\nIf you had "
            "done it, I'd reward ye...\n\nBut this way it's nice, too.");
        task = kReported;
      } else {
        Say(lord, "Da sheriff still seems to be alife.\n\nChange dat!");
      }
      return true;
    case kKilledByPC:
      AnnounceQuestCompleted(kSheriffQuest, "kill the sheriff", 50);
      Say(lord, "Glueckwunsch!\n\nYe killed dis annoying sheriff.\n\nTake dis as a sign of me favor.");
      GiveReward(kAmuletOfChaos, kBlessedStatus);
      task = kReported;
      return true;
    default: return false;
  }
}

// ---- Mad doctor -------------------------------------------------------------------

void Pause() { EndMessageLine(); }

// Clears the head for the doctor's own helmet. With a bare head it does nothing and the procedure
// goes on.
void TakeOffHelmet(const std::string& name) {
  Item* helmet = GetItemAtBodyPart(kHeadPart);
  if (helmet == nullptr) return;
  const std::string helmet_name = ItemBaseName(helmet);
  // A cursed helmet is shown as stuck, its status becomes known and the curse is lifted before it
  // comes off. Blindness changes only the messages, not the result.
  if (helmet->status == kCursedStatus) {
    PrintMessage("%s tries to remove your %s.", C(name), C(helmet_name));
    PrintMessage("It seems to be stuck!");
    helmet->status_known = 1;
    if (IsPCBlind()) {
      PrintMessage("%s seems to fiddle with your %s.", C(name), C(helmet_name));
    } else {
      PrintMessage("%s seems to think for a second and then pulls a vial out of his jacket.",
                   C(name));
      PrintMessage("He coats your %s with the liquid.", C(helmet_name));
    }
    helmet->status = kUncursedStatus;
  }
  PrintMessage("%s removes your %s.", C(name), C(helmet_name));
  // Removal hands over ownership of the helmet, which then lies on the PC's square as an ordinary
  // item the player can take back.
  PutOnPCSquare(RemoveItemFromBodyPart(kHeadPart));
}

// The PC wakes on the first passable square of its row, from the left edge
// of the centred area, that no monster holds; with none, where it lay.
void CarryPCAlongRow() {
  const int y = Game.Vitals.y;
  for (int x = BoxLeft() + 1; x < MapWidth; ++x) {
    // The map test comes first, so the other two are asked only about squares that exist.
    if (!IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) continue;
    const int old_x = Game.Vitals.x;
    Game.Vitals.x = x;
    // Only the square left behind is redrawn here; DoTheDoctorsFavour updates the view once the PC
    // is awake.
    DrawSquare(old_x, y);
    return;
  }
}

// The PC pays for the Healing skill with attributes, confusion, stun and corruption. The skill
// comes last, so a PC that dies while unconscious gains nothing.
void DoTheDoctorsFavour(Monster* doctor) {
  const std::string name = GetMonsterSubjectName(doctor);
  Say(doctor,
      "Hotzenplotz send ya?\n\nOK, if he wants me to do you a favor...\n\nHe'll know what might "
      "be best for ye.");
  Pause();
  PrintMessage("*Grin*");
  Pause();
  PrintMessage("%s suddenly pricks your skin with a needle.", C(name));
  Pause();
  PrintYouMessage("feel unable to move.");
  Pause();
  TakeOffHelmet(name);
  PrintMessage("%s puts a strange helmet on your head.", C(name));
  if (!IsPCBlind()) PrintMessage("%s touches a jewel at the front of the helmet.", C(name));
  PrintYouMessage("lose consciousness.");
  Pause();
  AdvanceGameClockTurns(3);
  // The three turns that pass can kill the PC. Stopping here keeps a dead one from being changed,
  // moved and taught.
  if (Game.Vitals.hitPoints <= 0) return;
  ChangePCAttribute(kLearning, -(Random(3) + 1));
  ChangePCAttribute(kWillpower, -(Random(2) + 1));
  ChangePCAttribute(kAppearance, -(Random(3) + 1));
  // The dice give 10 to 100 for confusion, 2 to 8 for stun, and 40 to 420 corruption points.
  AddPCConfusion(RollDice("10d10"));
  AddPCStun(RollDice("2d4"));
  AddCorruptionPoints(RollDice("20d20+20"));
  CarryPCAlongRow();
  PrintYouMessage("wake up again.");
  UpdateView();
  LearnPCSkill(kSkillHealing, 60);
}

}  // namespace

void TalkToVillageElder(Monster* elder) {
  int keeper_x = 0;
  int keeper_y = 0;
  // May be null when no shopkeeper is found; the pointer goes on to the carpenter talk, which
  // tests it. The coordinates are not used here.
  const Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  GiveChaosSourceHint(elder);
  QuestWords& q = Quests();
  // The end of the Chaos threat overrides every quest, finished or not.
  if (IsChaosStopped()) {
    Say(elder,
        "Ye hast saved us!\n\nOur village will be eternally grateful to ye.\n\nNow ye should go "
        "home to your people.");
    return;
  }
  if (q.DruidQuestGiven != 0) {
    Say(elder, "Aye, life is hard these days. Monsters, wars and dangers abound.");
    return;
  }
  // 0 offers the quest, 1 sends the PC to look for the dungeon, and from 2 on the stage word
  // decides what is said.
  switch (q.VezavozElderQuestGiven) {
    case 0:
      Say(elder,
          "Us village is pestered by critters from da caves to the southeast.\n\nThe village "
          "carpenter tried to explore the dungeon but was not seen again.\n\nIt would be great if "
          "ye could discover his whereabouts.");
      q.VezavozElderQuestGiven = 1;
      AnnounceNewQuest(kCarpenterQuest);
      break;
    case 1: Say(elder, "Ye should try to find that small dungeon and explore it."); break;
    case 2: TalkAboutTheCarpenter(elder, keeper); break;
    default: break;
  }
}

void NoteMadCarpenterSeen() {
  QuestWords& q = Quests();
  // Only the first stage moves on, so seeing him again cannot undo a later one such as his death
  // or rescue.
  if (q.VezavozElderQuestGiven != 0 && q.VezavozElderQuestStage == kElderFindCarpenter) {
    q.VezavozElderQuestStage = kElderCarpenterMad;
  }
}

void NoteMadCarpenterDeath() {
  // A later death leaves a finished or saved carpenter's quest as it is.
  int32_t& stage = Quests().VezavozElderQuestStage;
  // Unlike the sighting above, this does not ask whether the quest was given, so a death before
  // the elder's request is kept for later.
  if (stage == kElderFindCarpenter || stage == kElderCarpenterMad) stage = kElderCarpenterDead;
}

void TalkToDruid(Monster* druid) {
  if (!IsChaosStopped()) {
    const int days = GameDayNumber();
    // The later stage is tested first: day 50 and beyond speak of corruption, days 30 to 49 only
    // of strange weather.
    if (days >= 50) {
      Say(druid, "Chaos hath already corrupted the weather, didst ye notice?");
    } else if (days >= 30) {
      Say(druid, "The weather is pretty strange lately.");
    }
  }
  GiveChaosSourceHint(druid);
  const QuestWords& q = Quests();
  const bool busy_elsewhere = q.VezavozElderQuestGiven != 0 || q.CrimeLordHealerState != kNotAsked;
  // When the PC is tied to the elder or the crime lord, the test stops before Keethrax is
  // mentioned, and the talk falls through to the champion line or the park.
  if (!busy_elsewhere && TalkAboutKeethrax(druid)) return;
  if (PCLevel() < kChampionLevel) {
    SayChampionLine(druid);
    return;
  }
  TalkAboutThePark(druid);
}

void TalkToSheriff(Monster* sheriff) {
  GiveChaosSourceHint(sheriff);
  const RaiderTalk raider = TalkAboutMorvuld(sheriff);
  if (raider == RaiderTalk::kPCDead) return;
  if (raider == RaiderTalk::kNotSpoken) TalkAboutZuduviz(sheriff);
  TalkAboutHotzenplotz(sheriff);
  // Tested after the bounty talk, so the lesson can follow in the same visit that settles
  // Hotzenplotz. His bounty may be settled by another's kill, but the raider lord must have fallen
  // to the PC. Knowing Law already keeps it from repeating.
  if (Quests().SheriffHotzenplotzState == kReported && HasPCKilled(kRaiderLord) &&
      !IsSkillKnown(kSkillLaw)) {
    EndMessageLine();
    Say(sheriff, "Since you have done a lot for us I'll teach you the laws of the country.");
    AdvanceGameClockTurns(20);
    LearnPCSkill(kSkillLaw, Random(Learning()) + 20);
  }
  EndMessageLine();
  Say(sheriff, "Ye know, we set bounties on the heads of criminals. Bring 'em in!");
  GiveChaosSourceHint(sheriff);
}

void TalkToCrimeLord(Monster* lord) {
  const QuestWords& q = Quests();
  const bool druid_started = q.DruidQuestGiven != 0;
  const bool healer_dead = HasDied(kHealerMonster);
  // Copied before the talk, because TalkAboutTheHealer may change the word and the wording for the
  // second task depends on its old value.
  const int healer_before = q.CrimeLordHealerState;
  bool spoke = false;
  // The healer's task is out if the druid's quest has begun, or if the healer died before it was
  // ever asked. A death after asking still lets the talk go on.
  const bool healer_task = !druid_started && !(healer_dead && healer_before == kNotAsked);
  // Besides that, the PC must have the elder's quest or be a chaos knight.
  if (healer_task && (q.VezavozElderQuestGiven != 0 || Game.Identity.classIndex == kChaosKnight)) {
    spoke = TalkAboutTheHealer(lord);
  }
  const bool another = spoke && (healer_before == kNotAsked || healer_before == kAsked);
  // The call stands left of the "or" so that it runs even when the healer was already spoken of;
  // swapped, it would be skipped.
  spoke = TalkAboutTheSheriff(lord, another) || spoke;
  if (!spoke && (q.CrimeLordHealerState == kReported || druid_started ||
                 q.VezavozElderQuestGiven == 0 || healer_dead)) {
    Say(lord, "Me? Me's just a peaceful citizen.");
  }
}

void TalkToMadDoctor(Monster* doctor) {
  int& favour = Quests().CrimeLordHealerState;
  // Only the crime lord's report opens the favour; every other value, kFavourUsed included, gets
  // the brush-off.
  if (favour != kReported) {
    Say(doctor, "Don't disturb me...\n\nI'm busy planning experiments.");
    return;
  }
  // Spent before either outcome, so neither the gifts nor the procedure can be had a second time.
  favour = kFavourUsed;
  // A PC who already knows Healing has nothing to gain from the procedure and gets two instruments
  // instead, without its harm.
  if (IsSkillKnown(kSkillHealing)) {
    Say(doctor, "Can't do anything for ye.\n\nHmm, maybe ye could use dis.");
    GiveReward(kStethoscope);
    GiveReward(kMithrilScalpel);
    return;
  }
  DoTheDoctorsFavour(doctor);
}

}  // namespace varn
