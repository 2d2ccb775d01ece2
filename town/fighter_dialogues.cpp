/*
 * Runs the conversations of the arena master, the ratling duelist, the dwarven veteran, the
 * drunken dwarf, the gladiator and Durek. Each talk function takes the partner, turns away a PC
 * who does not qualify, then picks its words from how far the matching quest word has come.
 * Progress lives in the shared record behind Quests() and in Game, so one talk writes the step
 * that the next talk reads. The helpers in the unnamed namespace carry out the longer steps:
 * fights, gifts, rewards and turning hostile. Most branches end the talk at once, so the order of
 * the tests decides which answer wins.
 */
#include "town/fighter_dialogues.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/fighter_dialogue_tables.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/arena.h"
#include "town/dialogue.h"
#include "town/quests.h"

namespace varn {

namespace {

// The arena master refuses more fights after this many wins.
constexpr int kArenaMostFights = 50;

// Durek's quest and the veteran's story, by their words.
constexpr int kDurekNotMet = 0;
// Durek has met the PC but holds fewer than two of his pieces. The state is left through
// AskToSlayTheSnake once DurekItemsReturned reaches 2.
constexpr int kDurekWaitsForGear = 1;
// Handled like a finished wait: the next talk makes the request without looking at the count of
// returned pieces again.
constexpr int kDurekGearBack = 2;
constexpr int kDurekWantsTheSnake = 3;
// The one state in which ReceiveTheHeart runs. That function stores kDurekDone whatever happened
// to the heart, so its gifts cannot be handed out twice.
constexpr int kDurekHasTheHeart = 4;
constexpr int kDurekDone = 5;
constexpr int kBothPiecesReturned = 2;
// Upper end of the clamp in TalkToDwarvenVeteran; a larger stored value gets the same closing
// words.
constexpr int kVeteranToldAll = 4;
// Size of the hint list and also the first step past it. It must stay equal to kDrunkenRiddleStep:
// a larger riddle step would leave a step that gets neither hint nor riddle.
constexpr int kDrunkenHintLines = 5;
constexpr int kDrunkenRiddleStep = 5;
constexpr int kDrunkenDoneStep = 6;
constexpr int kLongestGuess = 30;

// A line said with the speaker's cry verb; the text is never a format.

void SayAll(const Monster* monster, std::initializer_list<const char*> lines) {
  // The lines are spoken in list order, one Say for each, so a long speech is split by adding
  // entries to the list.
  for (const char* line : lines) Say(monster, line);
}

// Returns a std::string by value, so a caller can keep the name over several later messages, as
// PunishCheater does.
std::string SubjectName(const Monster* monster) { return GetMonsterSubjectName(monster); }

bool IsPCLawful() { return GetPCAlignmentGroup() == kMonsterLawful; }
bool IsPCChaosKnight() { return Game.Identity.classIndex == kChaosKnight; }
bool IsPCOfFoulRace() {
  const int race = Game.Identity.race;
  return race == kDarkElf || race == kOrc || race == kTroll;
}

// The monster turns on the PC for good.
void Attack(Monster* monster) {
  // Sets the awake bit without touching the other flags, then the attitude, then the order with
  // the PC as its target. Callers speak their last line before calling this and end the talk
  // afterwards.
  monster->flags |= kMonsterAwake;
  monster->attitude = kAttitudeAggravated;
  OrderMonsterToAttack(monster, kTargetPC);
}

// ---- The arena master ----------------------------------------------------------------------

// With 0 fights won and the opponent of a fight the PC ran from still
// standing, the master mocks the coward before the question.
void MockTheCoward(Monster* master) {
  SayAll(master, {"Let's see...\n\nUh?",
                  "Seems that the last coward left the arena in a hurry...\n\nWait a moment... "
                  "wasn't that you?"});
  Say(master, Game.Identity.race == kDrakeling ? "Goint to loose some more eggs in a hurry, are you?"
                                                : "Going to wet your pants once more, are you?");
  EndMessageLine();
  PrintYouMessage("notice roaring laughter from the ranks of the arena.");
  // The loss comes before OfferFight asks its question, so declining the fight does not spare the
  // PC. It is taken again on each talk while the wins are still 0 and an opponent is left.
  ChangePCAttribute(kCharisma, -2);
  EndMessageLine();
  Say(master,
      "Oh well, go and get whupped, if you like. Ya don't seem to have the guts to become a true "
      "champion, if ye ask me.\n\nStupid as ye are, ye probably won't ask me...\n\nAh, just go "
      "ahead!");
  PrintMessage("%s appears to be disgusted.", SubjectName(master).c_str());
  EndMessageLine();
}

// Both pieces have to be worn; the girdle or the plate mail alone does not spare the PC the last
// blow in PunishCheater.
bool WearsEterniumGirdleAndPlate() {
  return ItemTypeAtBodyPart(kGirdlePart) == kEterniumGirdle &&
         ItemTypeAtBodyPart(kBodyArmorPart) == kEterniumPlateMail;
}

// A PC who left a fight before its end is beaten and sent back to it; the
// opponent still waits there, so no new one comes.
void PunishCheater(Monster* master) {
  const std::string name = SubjectName(master);
  Say(master, "Hey, ye have left the arena before ending the fight!\n\nWe don't like no cheaters!");
  PrintMessage("%s whacks your head.", name.c_str());
  MoreIfPending();
  // The punishment is a ladder in which each resistance only leads to the next blow: stun, then
  // confusion, then paralysis. The first one that works ends it. A PC with stun resistance but no
  // confusion resistance is confused for 5d3, a roll from 5 to 15, and never reaches the knee.
  if (!PCHasIntrinsic(kStunResistance)) {
    AddPCStun(RollDice("5d3"));
  } else {
    PrintYouMessage("are not very impressed. The blow was pretty weak.");
    MoreIfPending();
    PrintMessage("%s seems to be annoyed.", name.c_str());
    MoreIfPending();
    PrintMessage("%s attacks you with a whirl of fluid motions in order to confuse you!",
                 GetMonsterPronounCapitalized(master).c_str());
    MoreIfPending();
    if (!PCHasIntrinsic(kConfusionResistance)) {
      AddPCConfusion(RollDice("5d3"));
    } else {
      PrintMessage(
          "This doesn't impress you either. It's pretty simple to see through those moves and "
          "you avoid any confusion.");
      MoreIfPending();
      PrintMessage("Now %s looks really annoyed.", GetMonsterDefiniteName(master).c_str());
      MoreIfPending();
      // Any one of these four conditions is enough to escape the last blow. Otherwise the
      // paralysis roll is 3d4, from 3 to 12.
      if (PCHasIntrinsic(kParalysisResistance) || Game.Identity.gender == kFemale ||
          Game.Identity.race == kDrakeling || WearsEterniumGirdleAndPlate()) {
        Say(master, "Bah! I won't waste more time on such a weakling!");
      } else {
        PrintMessage("%s suddenly lifts %s knee and hits you in a critical location!", name.c_str(),
                     GetMonsterPossessive(master).c_str());
        AddPCParalysis(RollDice("3d4"));
      }
    }
  }
  MoreIfPending();
  // Asks for a full status redraw after the blows, whichever rung of the ladder was reached.
  StatusRedrawFlags.all = 1;
  Say(master, "And now ye will fight!");
  // Unlike OfferFight, this goes in without a question and without SpawnArenaOpponent, because the
  // unfinished fight still has its opponent. The number of wins is left as it was.
  EnterArena();
}

// The question, asked at the PC; yes starts the next fight.
void OfferFight(Monster* master, int won) {
  // The anchor has to be set before the question below, since it tells the dialog where on the map
  // to appear.
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  // A refusal leaves here before anything is changed, so the PC can come back and be asked again.
  if (!AskDoYouWant("fight in the arena", 1)) return;
  Say(master, "Ze'll fight'll run till one of ya two is dead. Good luck!");
  // The reminder is skipped for the test fight at 0 wins and for a PC who is champion already, so
  // the number left is at least 1. With one win short of the title, left is 1 and the text reads
  // "1 more fight"; with three short it reads "3 more fights".
  if (won >= 1 && won < kArenaChampionFights) {
    const int left = kArenaChampionFights - won;
    MonsterSaysQuoted(master, "Keep in mind... %d more fight%s and ye'll be da new champion!", left,
                      left == 1 ? "" : "s");
  }
  EnterArena();
  SpawnArenaOpponent();
}

// ---- The drunken dwarf ---------------------------------------------------------------------

const DrunkenDwarfName* FindDrunkenDwarfName(const Monster* monster) {
  // A dwarf without a name of its own has no row, and neither has one whose name is not in the
  // table; both give nullptr, which the caller must test before using the row.
  if (!HasMonsterOwnName(monster)) return nullptr;
  const std::string name = MonsterOwnName(monster);
  for (const DrunkenDwarfName& row : DrunkenDwarfNameTable) {
    // The comparison is exact, including case, and the pointer leads into the table itself, so the
    // caller does not own it.
    if (name == row.name) return &row;
  }
  return nullptr;
}

bool IsRightGuess(const std::string& guess, const DrunkenDwarfName& row) {
  // Only the guess is lowercased, so the words in the table must be in lower case to be matched at
  // all. The whole text has to agree: for a row holding "twelve" and "12", "Twelve" and "12" are
  // right, while "level 12" is wrong.
  const std::string lower = LowercaseString(guess);
  return lower == row.answer_word || lower == row.answer_digits;
}

void AskTheRiddle(Monster* dwarf, const DrunkenDwarfName& row) {
  Say(dwarf, "Guess the level where part of the key to Durek is hidden?");
  const std::string guess =
      AskText(kLongestGuess, "Guess the level in the infinite dungeon",
              "Enter your guess about the level that contains the key to finding Durek:");
  // A wrong guess costs nothing but a taunt. The hint step stays at the riddle, so the next talk
  // asks again, with no limit on the tries.
  if (!IsRightGuess(guess, row)) {
    Say(dwarf, DrunkenDwarfTauntTable[Random(kDrunkenDwarfTauntCount)]);
    return;
  }
  // Replacing the -1 here marks the riddle as solved. From then on TalkToDrunkenDwarf answers from
  // this word and does not reach the hints or the riddle.
  Quests().DrunkenDwarfLevel = row.level;
  MonsterSaysQuoted(dwarf,
                    "Got it! Me knew ye art a bright one!\n\nVenture to the %dth level of the "
                    "infinite dungeon and be more careful than I was!\n\nYe'll find the key there!",
                    row.level);
  Quests().DrunkenDwarfHintStep = kDrunkenDoneStep;
}

// ---- The dwarven gladiator -----------------------------------------------------------------

bool WieldsRuneAxeAndShield() {
  // Both hands are read once and compared in either arrangement, so a left-handed PC with the axe
  // in the left and the shield in the right passes too.
  const int right = ItemTypeAtBodyPart(kRightHandPart);
  const int left = ItemTypeAtBodyPart(kLeftHandPart);
  return (right == kDwarvenRuneAxe && left == kDwarvenShield) ||
         (right == kDwarvenShield && left == kDwarvenRuneAxe);
}

void GiveMapFragment(Monster* gladiator) {
  // The fragment is owned here until it goes into the backpack. Its article and name must be taken
  // before that, because the pointer is given away by the std::move.
  std::unique_ptr<Item> fragment = CreateItem(kAntediluvianDwarvenMapFragment);
  const std::string article = ItemArticle(fragment.get());
  const std::string name = ItemName(fragment.get());
  // An empty article gets its own format; the other one would leave two spaces in a row before the
  // name.
  if (article.empty()) {
    PrintMessage("%s gives %s to you.", SubjectName(gladiator).c_str(), name.c_str());
  } else {
    PrintMessage("%s gives %s %s to you.", SubjectName(gladiator).c_str(), article.c_str(),
                 name.c_str());
  }
  AddItemToBackpack(std::move(fragment));
  // This word is what limits the gift to one: TalkToDwarvenGladiator tests it before the gear and
  // gives tips from then on.
  Quests().DwarvenGladiatorGiftGiven = 1;
}

// ---- Durek ---------------------------------------------------------------------------------

constexpr const char* kMeetThyMaker = "Prepare to meet thy maker...";

// The first meeting; false when Durek turned on the PC.
bool MeetDurek(Monster* durek) {
  SayAll(durek, {"Well met, young one!", "It has been ages since I last talked to someone."});
  const int race = Game.Identity.race;
  // The race is judged first and the class after it, and passing the first does not excuse from
  // the second. A lawful orc gets away with a sigh, but a lawful orc who is a Chaos Knight is
  // still attacked below.
  if (IsPCOfFoulRace()) {
    SayAll(durek, {"It's a shame that ye belong to one of the foul races...", "*Sigh*"});
    if (!IsPCLawful()) {
      Say(durek, kMeetThyMaker);
      Attack(durek);
      return false;
    }
  } else if (race == kRatling) {
    Say(durek, "Surprising that one of yer kin made it this far...\n\nCongratulations!");
  } else if (race == kDrakeling) {
    SayAll(durek, {"Yer kin still is around?\n\nWhat a surprise...",
                   "I am honored to meet one of thy race in my halls.\n\nIt was an honor to fight "
                   "besides your brethren against the Dark One.",
                   "As well as standing together in our war against Chaos."});
  }
  if (IsPCChaosKnight()) {
    Say(durek,
        "A shame that ye decided to tread upon such a rotten and foul path.\n\nCorruption ye "
        "enjoy?");
    // Being lawful only adds a speech for a Chaos Knight; the attack follows in both cases.
    if (IsPCLawful()) {
      Say(durek,
          "Pretend to be on the side of Order you do?\n\nDisgusting.\n\nI have fallen for that "
          "trick once. Never again.");
    }
    Say(durek, "Chaos means disruption, doesn't it?\n\nWell, let me dissolve your bodyparts...");
    Attack(durek);
    return false;
  }
  // Carrying either piece is enough for this line. With one piece returned and none carried,
  // neither branch speaks, and the meeting goes on without a word about the gear.
  if (CarriesItemOfType(kDwarvenRuneAxe) || CarriesItemOfType(kDwarvenShield)) {
    Say(durek,
        "As I see you are carrying something that belonged to me in my youth.\n\nHow I would love "
        "to have that back... so many memories...");
  } else if (Game.DurekItemsReturned <= 0) {
    Say(durek,
        "Oh, how I yearn for my old axe and shield. I wish I could lay my hands on them once "
        "more...");
  }
  // True lets the caller store the first quest state. After a false the state stays as it was, so
  // a later peaceful talk would count as a first meeting again.
  return true;
}

// His gear is back: he asks the PC to slay the stone dragon king.
void AskToSlayTheSnake(Monster* durek) {
  SayAll(durek,
         {"Finally my first equipment has returned to me. Thank you so much!\n\nCome back in a "
          "while and I will have something for you as a sign of gratitude!",
          "Well, a favor I would like to request from you.\n\nAn ancient vendetta unanswered is so "
          "far.\n\nA vile stone snake slaughtered blood of mine.",
          "\"Katharamandus\", the king of the stone dragons slaughtered a cousin of mine.\n\nI "
          "sense you saw the site of battle and thus will understand the havoc this foul snake "
          "wrecked.",
          "Katharamandus has to die for this. I tried to hunt him down in my days but he managed "
          "to evade me forever.",
          "Now I ask thee to slay that snake. And bring me his heart as proof of your deed. I "
          "will reward you greatly!",
          "He is hiding in caves in a small mountain range straight to the west of a pyramid in "
          "the center of the Vuzirara Chain."});
  // Reached from the first meeting, from the wait for the gear and from kDurekGearBack. Storing
  // the state here keeps the three ways in step.
  Quests().DurekQuestState = kDurekWantsTheSnake;
  // The caves he names show on the wilderness map from the next arrival
  // there.
  int32_t& caves = Quests().AntediluvianCaveState;
  // The word is only ever raised. If the PC has already got further with the caves, talking to
  // Durek must not set that back.
  if (caves < kAntediluvianCaveToldOf) caves = kAntediluvianCaveToldOf;
}

// Only picks the word "forehead" or "body" in the message of ReceiveTheHeart; the rewards are the
// same for each race.
bool HasTouchedForeheadRace() {
  const int race = Game.Identity.race;
  return race == kRatling || race == kDwarf || race == kGnome || race == kHurthling;
}

// The heart is his: thanks, gifts and his old gear improved, or woe when
// it was mixed with Chaos.
void ReceiveTheHeart(Monster* durek) {
  const QuestWords& quests = Quests();
  const std::string name = SubjectName(durek);
  // The pair of words has to be tested before HeartCorrupted alone, or a repaired heart would get
  // the apocalypse speech. Corrupted and repaired gives a pardon without gifts, corrupted only
  // gives the woe, and uncorrupted gives thanks and rewards whatever the repair word holds.
  if (quests.HeartCorrupted != 0 && quests.HeartDamageRepaired != 0) {
    SayAll(durek, {"Ye corrupted our most important artifact and tried to hide that before me?!?!?",
                   "Useless!\n\nI should punish thee... but as you returned that artifact to me I "
                   "will pardon you because you kind of repaired the damage you caused.",
                   "Go and don't bother me again."});
  } else if (quests.HeartCorrupted != 0) {
    SayAll(durek,
           {"Woe! *Woe!* *WOE!!!*",
            "What hast ye stupid pup done?!?!?\n\nAll of Redizizi now is at risk!\n\nYou will need "
            "to act fast or we all are doomed!",
            "Thundering fire will consume the world now that you have mixed one of the most "
            "powerful artifacts of my kind with elemental Chaos!",
            "I'm not sure how to save the world...",
            "They say that only true love burns as hot as volcano fire...\n\n...but I'm not sure "
            "how this could help...",
            "Now rush and try to fix the apocalypse you initiated!"});
  } else {
    Say(durek,
        "Ye have done a great favor to me!\n\nThanks for slaying that vile snake... the gratitude "
        "of dwarvenkind will be with you.");
    PrintMessage("%s touches your %s.", name.c_str(), HasTouchedForeheadRace() ? "forehead" : "body");
    // The three attribute gains, 2, 6 and 6, belong to the uncorrupted ending alone.
    ChangePCAttribute(kStrength, 2);
    ChangePCAttribute(kWillpower, 6);
    ChangePCAttribute(kToughness, 6);
    ForceMoreNow();
    SayAll(durek, {"And here are two trinkets you gave to me a while ago.\n\nIt was wonderful to "
                   "hold them once more.",
                   "I have improved them a little bit. As I no longer have any real use for them I "
                   "felt that you might want to have them back."});
    PrintMessage("%s drops a gleaming shield and axe in front of you!", name.c_str());
    // The improved pieces are new items laid on the PC's own square, not put in the backpack, so
    // the PC still has to pick them up.
    AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateRewardItem(kGleamingDwarvenRuneAxe));
    AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateRewardItem(kGleamingDwarvenShield));
    ForceMoreNow();
    // Having invoked the heart's power earns a scolding but takes nothing away; the gifts have
    // been given by now.
    if (quests.HeartPowerInvoked != 0) {
      SayAll(durek, {"*AHEM*", "One more thing...",
                     "Do not play with artifacts ever again if you don't comprehend their true "
                     "power!\n\nYou might have destroyed the world!"});
    }
  }
  // Stored after all three endings, so even a corrupted heart closes the quest, and later talks go
  // to SpeakAfterTheHeart.
  Quests().DurekQuestState = kDurekDone;
}

void SpeakAfterTheHeart(Monster* durek) {
  // The words are read afresh on each talk. If the damage is repaired after the heart was handed
  // over, Durek's answer changes from the plea to stop the apocalypse to a plain dismissal.
  const QuestWords& quests = Quests();
  if (quests.HeartCorrupted == 0) {
    Say(durek, "Maybe I have other important tasks for you later... we shall see...");
  } else if (quests.HeartDamageRepaired != 0) {
    Say(durek, "Go away before you cause more damage!");
  } else {
    SayAll(durek, {"Stop the apocalypse you have created or we all are doomed!",
                   "Remember: Only true love burns as hot as a volcano.\n\nWhatever that might be "
                   "good for..."});
  }
}

}  // namespace

void TalkToArenaMaster(Monster* monster) {
  // Comes before the count of wins is looked at, so an invisible PC neither uses up the first
  // greeting nor is punished for a fight left early.
  if (IsPCInvisible()) {
    if (CanPCSeeMonster(monster)) {
      // The remark about invisibility is dropped for a blind PC who still perceives the master.
      PrintMessage("He seems to regard you suspiciously%s.",
                   IsPCBlind() ? "" : " (despite your invisibility!)");
      EndMessageLine();
    }
    Say(monster,
        "Sorry, we've hired more than enough invisible stalkers. Look for a job elsewhere or come "
        "back when some of yer pals are used up.");
    return;
  }
  // A reference into the quest record, so the assignment in the first greeting below is kept for
  // the next talk.
  int& won = Quests().ArenaFightsWon;
  if (won >= kArenaMostFights) {
    Say(monster,
        "Ye have won more fights than anybody else.\n\nNobody is betting against ye any longer "
        "and we believe, that ye art invincible.\n\nSorry, no more fights.");
    return;
  }
  // A negative count stands for a PC the master has not greeted yet. The greeting sets it to 0 and
  // ends the talk, so the first fight can be offered on the second talk at the earliest.
  if (won < 0) {
    Say(monster,
        "Well met, stranger! Us is always looking for new talents... talents to fight in da arena "
        "and become rich and famous... art ye interested? Ask me, if ye wanna mutilate some "
        "baddies.");
    won = 0;
    return;
  }
  if (won == 0) {
    MonsterSaysQuoted(monster,
                      "Well met once more, %s.\n\nIf ye wanna fight, ye'll have to win a test "
                      "fight to make sure ye art worth some gold.",
                      Game.Identity.name);
    // With no win yet, running away brings mockery and then the usual question. With one win or
    // more, the same opponent left standing leads to PunishCheater, which asks nothing.
    if (IsArenaOpponentLeft() != 0) MockTheCoward(monster);
  } else if (IsArenaOpponentLeft() != 0) {
    PunishCheater(monster);
    return;
  } else {
    MonsterSaysQuoted(monster, "%s, %s! %s?", ArenaGreetingTable[Random(kArenaGreetingCount)],
                      Game.Identity.name,
                      won >= kArenaChampionFights ? "Wanna defend your championship once more"
                                                  : "Wanna fight again");
    EndMessageLine();
  }
  OfferFight(monster, won);
}

// A companion and an already aggravated duelist only answer. Any other attitude, even a friendly
// one, ends with the duelist turning hostile, so talking to it is never harmless then.
void TalkToRatlingDuelist(Monster* monster) {
  if (monster->attitude == kAttitudeCompanion) {
    Say(monster, "I will challenge all yer foesss, my friend!");
    return;
  }
  if (monster->attitude == kAttitudeAggravated) {
    Say(monster, "Only blood might remove the ssshame... fight, ye coward!");
    return;
  }
  if (CanPCSeeMonster(monster)) {
    Say(monster, "I challenge thee!");
    PrintMessage("%s slaps your face with a gauntlet.", SubjectName(monster).c_str());
  } else {
    // No monster is passed and a voice is named instead, so that the message does not give away
    // who is speaking to a PC who cannot see it.
    MonsterSays(nullptr, "You hear a squeaking voice", "%s", "I challenge thee!");
    PrintMessage("Something slaps your face.");
  }
  TurnHostile(monster);
}

void TalkToDwarvenVeteran(Monster* monster) {
  // Willingness is asked first, so the story word neither changes nor matters for a PC the veteran
  // rejects; hostility only chooses between the two rebuffs.
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, IsMonsterHostile(monster)
                     ? "Trouble ye hast sought, trouble ye hast found! Feel my blade!"
                     : "Don't waste me time with yer stink!");
    return;
  }
  int& story = Quests().AskedAboutDurek;
  // The clamp affects the choice only and is not stored: -3 is answered like 0, and 9 like 4.
  switch (std::clamp(story, 0, kVeteranToldAll)) {
    case 0:
      // The word is not advanced here, so talking to the veteran again and again stays at this
      // rebuff until the word has been raised to 1.
      SayAll(monster, {"Do I know ye? Does anyone I trust know ye? Don't think so... leave me alone!",
                       "I only want to speak to people who take efforts to learn about our "
                       "culture, history or our great legends like Durek."});
      break;
    case 1:
      SayAll(monster,
             {"Ah, ye hast talked to me old friend about Durek, I hear? It was a time of wars, "
              "those olden days. ",
              "Not as glorious as many pups nowadays seem to think. Lots of gore, death and grit.",
              "But the camaraderie among warriors was legendary in those days. Talk to me if you "
              "want to hear more about it."});
      // Moves on by one talk at a time, so the next one tells where the battlefield lies.
      story = 2;
      break;
    case 2:
      SayAll(monster,
             {"Yah, I fought with a mighty dwarven warrior in those wars. He was Durek-kin, can "
              "you believe it?",
              "He died in our final battle. Us just found a mangled corpse we buried on the field "
              "where the battle was fought.",
              "If ya wanna seek that site out, venture to the farthest areas in the northern "
              "central Vuzirara Chain."});
      story = kVeteranToldOfBattlefield;
      // The glade that leads onto the battlefield shows on the wilderness
      // map from the next arrival there.
      if (Quests().AntediluvianGladeState < kAntediluvianGladeToldOf) {
        // Raised only from a lower value, so hearing the story late does not undo what the PC has
        // already found out about the glade.
        Quests().AntediluvianGladeState = kAntediluvianGladeToldOf;
      }
      break;
    case 3:
      Say(monster,
          "Hast ye still not found ye olden battlefield? Since we last talked I continuously dream "
          "about it. A foreboding place...");
      break;
    default:
      SayAll(monster, {"You have been there? Incredible...",
                       "But don't tell me about it... I'd like to keep my memories like they "
                       "are... reality sometimes is not good."});
      break;
  }
}

void TalkToDrunkenDwarf(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    PrintMessage("%s vomits at you!", SubjectName(monster).c_str());
    return;
  }
  QuestWords& quests = Quests();
  // Anything but -1 is a level won through the riddle. This comes before the name test, so another
  // drunken dwarf, even an unnamed one, gives this answer too.
  if (quests.DrunkenDwarfLevel != -1) {
    MonsterSaysQuoted(monster,
                      "Why should I care whether you explore the %dth level of the infinite "
                      "dungeon or not?",
                      quests.DrunkenDwarfLevel);
    return;
  }
  const DrunkenDwarfName* row = FindDrunkenDwarfName(monster);
  // Without a row there is no answer to check a guess against, so neither hints nor riddle can
  // start. The pointer is safe to follow only past this test.
  if (row == nullptr) {
    Say(monster,
        "Me's so confused... can't think clearly... I forgot something extremely important... oh "
        "nooooooo!");
    return;
  }
  // A dwarf that is neither hostile nor friendly only mumbles, and the hint step stays where it
  // is.
  if (!IsMonsterFriendly(monster)) {
    PrintMessage("%s mumbles incoherently under %s breath.", SubjectName(monster).c_str(),
                 GetMonsterPossessive(monster).c_str());
    return;
  }
  static constexpr const char* kHints[kDrunkenHintLines] = {
      "Me was so close.",
      "Me almost discovered the key to finding Durek and then I floundered.",
      "Me had me hands on the key... almost.",
      "But me got confused by those damned seemingly infinite dungeon levels in the eastern "
      "Vuzirara Chain.",
      "Me name's the key to the dungeon level you need to find. Funny, isn't it?",
  };
  // A saved game may hold any step: below the first counts as the first.
  const int step = std::max(0, quests.DrunkenDwarfHintStep);
  // Steps 0 to 4 index the list, and each talk moves on by one. The first talk says entry 0 and
  // stores 1, the fifth says entry 4 and stores 5, and the sixth asks the riddle.
  if (step < kDrunkenHintLines) {
    Say(monster, kHints[step]);
    quests.DrunkenDwarfHintStep = step + 1;
  } else if (step == kDrunkenRiddleStep) {
    AskTheRiddle(monster, *row);
  } else {
    // Taken when the step is past the riddle while the level word is still -1; the number
    // therefore comes from the dwarf's own row and not from the quest record.
    MonsterSaysQuoted(monster,
                      "I don't care whether you manage to find the key hidden on the %dth level of "
                      "the infinite dungeon. My fate turned sour there.\n\nLeave me alone!",
                      row->level);
  }
}

void TalkToDwarvenGladiator(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster,
        "Too cowardly to fight in the arena, ye scum?!?\n\nThen let's handle this right away on "
        "this spot!");
    return;
  }
  if (!IsMonsterFriendly(monster)) {
    Say(monster, "Don't bother me. I'm busy preparing for my next fight in the arena!");
    return;
  }
  // Tested before the gear, so a PC who has the gift gets a random tip no matter what is wielded.
  if (Quests().DwarvenGladiatorGiftGiven != 0) {
    Say(monster, GladiatorTipTable[Random(kGladiatorTipCount)]);
    return;
  }
  if (!WieldsRuneAxeAndShield()) {
    Say(monster, "Don't bother me unless you are armed and shielded with stuff I can respect!");
    return;
  }
  Say(monster,
      "Aye, nicely clad ye are. For one who so values our dwarven culture I do have a valuable "
      "gift...");
  const int race = Game.Identity.race;
  // Narrower than IsPCOfFoulRace: a dark elf receives the gift. The gift word stays 0 for orcs and
  // trolls, so they hear the praise and the refusal again each time they come armed this way.
  if (race == kOrc || race == kTroll) {
    Say(monster, "A shame that a bastard like you never will receive it. Now go to hell!");
    return;
  }
  GiveMapFragment(monster);
}

void TalkToAntediluvianDwarf(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster, "Ya rotten scumbag! You'll now pass into eternity!");
    return;
  }
  QuestWords& quests = Quests();
  const int returned = Game.DurekItemsReturned;
  // Negative values count as not met as well. A PC who has already returned both pieces goes
  // straight from here to kDurekWantsTheSnake and skips the two states in between.
  if (quests.DurekQuestState <= kDurekNotMet) {
    if (!MeetDurek(monster)) return;
    if (returned >= kBothPiecesReturned) {
      AskToSlayTheSnake(monster);
    } else {
      quests.DurekQuestState = kDurekWaitsForGear;
    }
    return;
  }
  // Judged anew on every later talk, since a PC accepted at the first meeting may have changed
  // alignment. An orc who was lawful then and no longer is gets attacked here, whatever the state
  // of the quest.
  if ((IsPCOfFoulRace() && !IsPCLawful()) || IsPCChaosKnight()) {
    Say(monster, kMeetThyMaker);
    Attack(monster);
    return;
  }
  // The cap sends any value above kDurekDone to the default branch with the closing words.
  switch (std::min(quests.DurekQuestState, kDurekDone)) {
    case kDurekWaitsForGear:
      if (returned <= 0) {
        Say(monster,
            "Oh, how I yearn for my old axe and shield. I wish I could lay my hands on them once "
            "more...");
      } else if (returned == 1) {
        Say(monster,
            "Oh, how I yearn for more of my old equipment. I wish I could lay my hands on it once "
            "more...");
      } else {
        AskToSlayTheSnake(monster);
      }
      break;
    case kDurekGearBack:
      AskToSlayTheSnake(monster);
      break;
    case kDurekWantsTheSnake:
      // Either count being nonzero is taken as the dragon's end. The state does not move here:
      // Durek asks for the heart on each talk until the word reads kDurekHasTheHeart.
      if (GetMonsterTypeDeathCount(kStoneDragonKing) != 0 ||
          GetMonsterTypeKillCount(kStoneDragonKing) != 0) {
        Say(monster,
            "Slaughtered the vile snake was? How wonderful!\n\nHast ye taken his heart?\n\nGive it "
            "to me!!!");
      } else {
        Say(monster,
            "Slay Katharamandus, the king of the stone dragons. He is hiding in caves to the west "
            "of the pyramid in the central Vuzirara Chain.");
      }
      break;
    case kDurekHasTheHeart:
      ReceiveTheHeart(monster);
      break;
    default:
      SpeakAfterTheHeart(monster);
      break;
  }
}

// The final score and the life summary read the heart's words.
int HeartCorrupted() { return Quests().HeartCorrupted; }
// Matters to the dialogue only together with HeartCorrupted; with that word at 0 Durek's answers
// are the same whatever this one holds.
int HeartDamageRepaired() { return Quests().HeartDamageRepaired; }

}  // namespace varn
