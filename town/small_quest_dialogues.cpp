/*
 * Plays one conversation per call: the public functions test their conditions in a fixed order and
 * go no further once one has settled the talk. What must outlast a talk sits in the record behind
 * Quests() or in the PC's deed flags, so the next call resumes at the stored stage. The demented
 * ratling and the old crone share a counter: she sets her first task only once his count of wanted
 * artifacts is zero or less. Outcomes for the speaker are written to the monster itself, but a
 * satisfied crone is deleted, and her pointer is dead when the call returns.
 */
#include "town/small_quest_dialogues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/npc_trade.h"
#include "town/quests.h"
#include "world/calendar.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

// Quest numbers.
constexpr int kPuppyQuest = 23;

// The burly adventurer's old comrades know this word.
constexpr char kSecretWord[] = "Snowcap";
constexpr int kSecretWordAnswerLength = 50;
// He does not remember anyone of this level or below.
constexpr int kForgottenComradeLevel = 24;
// He joins as a companion with this mark.
constexpr uint32_t kJoinedCompanionMark = 0x8;

// RatlingArtifactsWanted.
constexpr int kArtifactsNotAsked = 1000;
// The first request spells this number out as the text "6", so the two must be changed together.
constexpr int kArtifactsAsked = 6;
// The hint is told on this many conversations; the last ends in anger.
constexpr int kLastPatientHint = -3;

// OldCroneQuestState.
constexpr int kCroneNotMet = -1;
// Between this value and kCroneSatisfied, the state names what she is waiting for now, not what
// she last received.
constexpr int kCroneWantsSkull = 0;
constexpr int kCroneWantsPotion = 1;
constexpr int kCroneWantsCorpse = 2;
constexpr int kCroneWantsScroll = 3;
constexpr int kCroneWantsWand = 4;
constexpr int kCroneSatisfied = 5;

// TinyGirlQuestState.
constexpr int kPuppyNotAsked = 0;
constexpr int kPuppyMissing = 1;
// Handled exactly like kPuppyMissing in TalkToTinyGirl.
constexpr int kPuppyStillMissing = 2;
constexpr int kPuppyReturned = 3;
constexpr int kPuppyDead = 4;
constexpr int kPuppyQuestDone = 5;
// The girl's marks: she attacks the one who killed her puppy, and she has
// no more candy to give.
constexpr uint32_t kGirlInnocentMark = kMonsterInnocent;
constexpr uint32_t kGirlOutOfCandy = kMonsterOneTimeEvent;
// This bit belongs to extra_flags, while the two marks above belong to flags; the words must not
// be mixed up.
constexpr uint32_t kGirlLonely = 0x10;
// More days than this since the start, and the puppy has been gone long.
constexpr int kPuppyLongGoneDays = 3;

constexpr int64_t kPuppyTruthAlignment = -600;
constexpr int64_t kPuppyGriefAlignment = 600;
constexpr int64_t kMedalAlignment = -1000;
constexpr int64_t kArenaMasterKillerAlignment = -500;

// A line said with the speaker's cry verb; the text is never a format.

bool IsPCChaotic() { return GetPCAlignmentGroup() == kChaoticGroup; }

// A message, then a "(more)" when the line is full.
void Tell(const std::string& text) {
  // The text goes in as an argument, so a percent sign inside a monster's name is printed and not
  // read as a format.
  PrintMessage("%s", C(text));
  MoreIfPending();
}

// Ownership of the item passes to the backpack. When the creation yields null, nothing is added
// and the talk goes on.
void GiveIntoBackpack(int kind) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item != nullptr) AddItemToBackpack(std::move(item));
}

void PutAt(int x, int y, int kind) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item != nullptr) AddItemAt(x, y, std::move(item));
}

// The anchor has to be set before the question is asked, since it ties the dialog to the speaker's
// square.
bool AskAnchored(const Monster* speaker, const char* question) {
  SetDialogAnchor(speaker->x, speaker->y);
  return AskDoYouWant("%s", 0, question);
}

// The monster leaves the level for good; it must not be touched afterwards.
void RemoveFromMap(Monster* monster) {
  // The position is copied first because the monster can no longer be read after the deletion, yet
  // its square still has to be redrawn.
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
}

// ---- Ratling rebel ----------------------------------------------------------------

bool IsPCWearingFurs() {
  // Only the piece worn as body armour counts; furs carried in the backpack do not provoke the
  // rebel.
  const int armour = ItemTypeAtBodyPart(kBodyArmorPart);
  return armour == kThickFurs || armour == kLightFurs;
}

void BlindTheFurWearer(const Monster* rebel) {
  Say(rebel, "Ye animal sssllayer! Ssssuffer!");
  Tell(Format("%s pulls a strange potion from %s clothes and sprays a liquid into your face.",
              C(GetMonsterSubjectName(rebel)), C(GetMonsterPossessive(rebel))));
  Tell("Your eyes burn like fire!");
  PrintYouMessage("can't see anything!");
  MoreIfPending();
  // Adds 41 to 140 to the blindness; the view is then updated so that the screen follows at once.
  AddPCBlindness(RollDice("1d100+40"));
  UpdateView();
}

void GiveTheScrollOfPeace(const Monster* rebel) {
  Say(rebel, "Take thisss. Sssspread the word of peace!");
  // A PC who can't see the rebel learns only that something was dropped, not that it is a scroll.
  PrintMessage(CanPCSeeMonster(rebel) ? "%s drops a scroll in front of your feet."
                                      : "%s drops something in front of your feet.",
               C(GetMonsterSubjectName(rebel)));
  PutAt(Game.Vitals.x, Game.Vitals.y, kScrollOfPeace);
  Game.PCDeedsFlags |= kDeedRebelScrollGiven;
  // The scroll is given whoever killed the arena master, but the alignment changes only for a PC
  // who did it personally.
  if (HasPCKilled(kArenaMaster)) ChangePCAlignment(kArenaMasterKillerAlignment);
}

// ---- Demented ratling -------------------------------------------------------------

void TellTheTrinityHint(Monster* ratling) {
  // A reference, so the decrement below is written into the quest record. The old value is kept
  // apart because both the greeting and the anger depend on it.
  int32_t& wanted = Quests().RatlingArtifactsWanted;
  const int32_t before = wanted;
  if (before == 0) {
    Say(ratling, "Listen, blob.");
    RunAchievementHook();
  } else {
    Say(ratling, "Ye again?\n\nA leeetle forgetful vee arre, aren't us?");
  }
  Say(ratling,
      "Visit da ancient stone circle in da middle of da darkest night.\n\nDen ya'll find ze "
      "entrance to a part of dat trinity.\n\nOriginaally it wuz built for all da "
      "alignmens...\n\n...and it prubably haz still zume other special effex.\n\nBut we are "
      "gonna uze it for us means, aye?");
  Tell(Format("%s winks to you.", C(GetMonsterSubjectName(ratling))));
  Say(ratling, "Get da part of ze trinity and try to win ze prize.");
  --wanted;
  // The counter goes on below zero to count the tellings: the first finds 0, the next -1 and -2,
  // and the fourth finds -3 and turns him hostile. It then stands at -4, so a later telling would
  // not set off the anger again.
  if (before != kLastPatientHint) return;
  EndMessageLine();
  Say(ratling, "*Enuff!*");
  ratling->attitude = kAttitudeAggravated;
  ratling->flags |= kMonsterAwake;
  ratling->ActionChanged = 1;
}

// ---- Tiny girl --------------------------------------------------------------------

void ThankForThePuppy(Monster* girl) {
  MonsterSaysQuoted(girl, "Me sayz thanks for getting back me puppy.\n\nYou is true hero%s!",
                    IsPCFemale() ? "ine" : "");
  // One talk in three brings candy, unless she has run out. Each gift then has one chance in four
  // of being her last.
  if (Random(3) != 0 || (girl->flags & kGirlOutOfCandy) != 0) return;
  Say(girl, "Take dis.");
  PrintMessage("%s hands you a bit of candy.", C(GetMonsterSubjectName(girl)));
  GiveIntoBackpack(kBitOfPlainCandy);
  if (Random(4) == 0) girl->flags |= kGirlOutOfCandy;
}

void TellOfThePuppysDeath(Monster* girl) {
  int32_t& state = Quests().TinyGirlQuestState;
  Say(girl, "Hast ya found me puppy?");
  // While the dog lives, or its death has not been recorded, she only asks her question and the
  // quest stays as it is.
  if (!HasDied(kCuteDog)) return;
  if (AskAnchored(girl, "tell her about it")) {
    // The second question is put only to a PC who killed the dog. Declining it leads to the same
    // weeping as an innocent PC's report, so the killer can hide the deed and is not attacked.
    if (HasPCKilled(kCuteDog) && AskAnchored(girl, "tell her the truth about your vile deed")) {
      MonsterSays(girl, "screams", "%s", "*YOU MONSTER!!!*");
      ChangePCAlignment(kPuppyTruthAlignment);
      OrderMonsterToAttack(girl, kTargetPC);
      girl->flags |= kGirlInnocentMark;
    } else {
      PrintMessage("%s begins to weep bitterly.", C(GetMonsterSubjectName(girl)));
      ChangePCAlignment(kPuppyGriefAlignment);
      girl->extra_flags |= kGirlLonely;
    }
    // Set by both the truth and the softened report; from then on she only sniffs. If the PC
    // declines to tell her, the state stays put and she asks again at the next talk.
    state = kPuppyDead;
  }
  AnnounceQuestCompleted(kPuppyQuest, "try rescuing the puppy dog", 0);
}

}  // namespace

void TalkToBurlyAdventurer(Monster* adventurer) {
  if (CanPCSeeMonster(adventurer)) {
    PrintMessage(
        "The bearded man adjusts his worn leather armor and well-handled sword before talking to "
        "you.");
    EndMessageLine();
  }
  if (IsPCChaotic()) {
    Say(adventurer, "Buzz off!");
    return;
  }
  // Level 24 is still turned away; level 25 is the first to be asked for the word.
  if (Game.Vitals.level <= kForgottenComradeLevel) {
    Say(adventurer, "Do I know you?");
    return;
  }
  Say(adventurer, "Your face looks strangely familiar.\n\nDo you know the secret word?\n\nSay it!");
  PrintMessage("You answer:_");
  const std::string answer = AskText(kSecretWordAnswerLength, "Your answer", "%s", "You say:");
  // Both sides are lowercased, so "SNOWCAP" passes too, but the whole answer must match: an added
  // word or blank fails. A wrong answer changes nothing, and the PC may try again.
  if (LowercaseString(answer) != LowercaseString(kSecretWord)) {
    Say(adventurer, "Nah, you must be someone else.");
    return;
  }
  Say(adventurer,
      "Hurray!\n\nI *knew* it.\n\n\n\nNow we'll bash the nasties once more, like in the good old "
      "time, won't we?\n\nLet's go!");
  adventurer->attitude = kAttitudeCompanion;
  adventurer->extra_flags |= kJoinedCompanionMark;
  adventurer->ActionChanged = 1;
}

void TalkToRatlingRebel(Monster* rebel) {
  // Tested before anything else, so a PC in furs gets neither note nor scroll. A rebel the PC
  // can't see lets the furs pass, as the attack is told as something seen.
  if (IsPCWearingFurs() && CanPCSeeMonster(rebel)) {
    BlindTheFurWearer(rebel);
    return;
  }
  if (!HasDied(kArenaMaster)) {
    Say(rebel, "*Help to ssstop thosse unrattishh fightsss!*");
    // No flag records the note, so each talk before the arena master's death has the same one
    // chance in three.
    if (Random(3) == 0) {
      PrintMessage("%s hands you a tattered note.", C(GetMonsterSubjectName(rebel)));
      GiveIntoBackpack(kRatlingPamphlet);
    }
    return;
  }
  Say(rebel,
      "Timess are wonderful ssince the arena massster has been killed. Nobody daress "
      "orrrganizing fightsss anymore!");
  if ((Game.PCDeedsFlags & kDeedRebelScrollGiven) == 0) GiveTheScrollOfPeace(rebel);
}

void TalkToDementedRatling(Monster* ratling) {
  if (!IsPCChaotic()) {
    Tell(Format("%s eyes you suspiciously.", C(GetMonsterSubjectName(ratling))));
    Say(ratling, "Nah! Ya art da wrong une.");
    PrintMessage("%s turns away.", C(GetMonsterPronounCapitalized(ratling)));
    return;
  }
  int32_t& wanted = Quests().RatlingArtifactsWanted;
  // The "not asked" value is 1000, which is also greater than 1, so it must be tested before the
  // branch that prints the remaining count.
  if (wanted == kArtifactsNotAsked) {
    wanted = kArtifactsAsked;
    MonsterSaysQuoted(ratling, "Gimme %s artifact%s and den us'll see.", "6", "s");
  } else if (wanted > 1) {
    MonsterSaysQuoted(ratling, "Gimme %d artifact%s and den us'll see.", wanted, "s");
  } else if (wanted == 1) {
    MonsterSaysQuoted(ratling, "Gimme %s artifact%s and den us'll see.", "one more", "");
  } else {
    TellTheTrinityHint(ratling);
  }
}

void TalkToOldCrone(Monster* crone) {
  int32_t& state = Quests().OldCroneQuestState;
  // Each refusal below returns with the state still at "not met", so she greets the PC afresh
  // until all the conditions hold.
  if (state == kCroneNotMet) {
    Say(crone, "Ah, your coming has been foretold.");
    const int32_t wanted = Quests().RatlingArtifactsWanted;
    if (!IsPCChaotic()) {
      Say(crone, "Mature and we'll talk.");
      return;
    }
    if (wanted == kArtifactsNotAsked) {
      Say(crone, "Meet da mutated one and we'll see.");
      return;
    }
    if (wanted > 0) {
      Say(crone, "Show yer worthiness to the mutated one and we'll see.");
      return;
    }
    // There is no return here: the switch below runs in the same talk and names the skull at once.
    state = kCroneWantsSkull;
  }
  // The switch only repeats the current wish. Talking does not move the state from one wish to the
  // next.
  switch (state) {
    case kCroneWantsSkull: Say(crone, "Bring me the skull of a giant boar and we'll see."); break;
    case kCroneWantsPotion:
      Say(crone, "Now I would like to get a potion of cure corruption.");
      break;
    case kCroneWantsCorpse: Say(crone, "This time ye shall find the corpse of a farmer."); break;
    case kCroneWantsScroll: Say(crone, "Now I need a scroll of danger."); break;
    case kCroneWantsWand: Say(crone, "Finally I'd like to get a wand of monster creation."); break;
    case kCroneSatisfied: {
      Say(crone,
          "Fine.\n\nThou hast done everything I asked ye to.\n\nYe shall be rewarded for yer "
          "perseverance.");
      PrintMessage("%s puts down a strange medal.", C(GetMonsterSubjectName(crone)));
      // The medal is laid on the crone's own square, so her position must be read before she is
      // removed.
      PutAt(crone->x, crone->y, kMedalOfChaos);
      ChangePCAlignment(kMedalAlignment);
      EndMessageLine();
      PrintMessage("Suddenly %s is gone.", C(GetMonsterDefiniteName(crone)));
      // Her name has to be printed before this call, and nothing after it may use the pointer.
      RemoveFromMap(crone);
      EndMessageLine();
      PrintMessage("Someone seems to be cackling in the distance...");
      break;
    }
    default: break;  // a value of no meaning
  }
}

void TalkToTinyGirl(Monster* girl) {
  int32_t& state = Quests().TinyGirlQuestState;
  switch (state) {
    case kPuppyNotAsked:
      Say(girl,
          "Hast ya seen my little doggie?\n\n't disappeared near da dark hole on da pass...\n\nMe "
          "fears it got lost.\n\nWould'cha gettit back to me?");
      // Day 3 still gets the plea to hurry; from day 4 on the dog has been gone for long.
      if (GameDayNumber() > kPuppyLongGoneDays) {
        Say(girl, "It's been gone for so long!");
      } else {
        Say(girl, "Hurry! Mommy sayz dere a bad bad things in da cave!");
      }
      state = kPuppyMissing;
      AnnounceNewQuest(kPuppyQuest);
      break;
    case kPuppyMissing:
    case kPuppyStillMissing: TellOfThePuppysDeath(girl); break;
    case kPuppyReturned:
      ThankForThePuppy(girl);
      AnnounceQuestCompleted(kPuppyQuest, "rescue the puppy dog", 250);
      // Moves past the reward stage, so the completion with its 250 is announced once. Later talks
      // repeat the thanks and may still bring candy.
      state = kPuppyQuestDone;
      break;
    case kPuppyDead: Say(girl, "*Sniff*"); break;
    case kPuppyQuestDone: ThankForThePuppy(girl); break;
    default: break;  // a value of no meaning
  }
}

}  // namespace varn
