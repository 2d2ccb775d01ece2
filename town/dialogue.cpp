// The talk command and the dispatch of conversations. Who answers how is
// one table: a row per kind (or run of kinds) with a conversation of its
// own; every other kind says its chat line.
#include "town/dialogue.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "character/action_guard.h"
#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/chat_text_table.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/command_ids.h"
#include "state/genders.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/achievements.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/ancient_dwarf.h"
#include "town/cold_and_chaos_dialogues.h"
#include "town/debts.h"
#include "town/fighter_dialogues.h"
#include "town/minstrel_dialogues.h"
#include "town/order_dialogues.h"
#include "town/short_dialogues.h"
#include "town/small_quest_dialogues.h"
#include "town/traders.h"
#include "town/trainers.h"
#include "town/vezavoz_dialogues.h"
#include "town/wilderness_dialogues.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// TalkToMonster compares the two group numbers and the role with the monster's own fields before
// it looks at the kind, so these override the dispatch table.
constexpr int kWaitingHordeGroup = 7;
constexpr int kHirelingGroup = 9;
constexpr int kFreedPrisonerRole = 3;

// The monster's own flag words.
constexpr uint32_t kMonsterLonely = 0x10;
// This and the lonely bit are read by SpeakOfNeeds, which clears only the lonely one.
constexpr uint32_t kMonsterHungry = 0x20;
// Set once a lawful monster has given its alignment change for being spoken to, so that repeating
// the talk earns nothing more.
constexpr uint32_t kMonsterOneTimeMark = 0x400;


// Set by a conversation that is not held yet; the talk command then leaves
// the partner without its talked-to mark.
bool conversation_not_held = false;

// Both degrees of aggravation count. The chat line, the master thief and the peace offer share
// this test.
bool IsAngry(const Monster* monster) {
  return monster->attitude == kAttitudeAggravated ||
         monster->attitude == kAttitudeSlightlyAggravated;
}

bool IsPCFemale() { return Game.Identity.gender == kFemale; }
// Completes "hero%s" in the greetings given after the Chaos incursion is stopped, making "heroine"
// for a female PC.
const char* HeroEnding() { return IsPCFemale() ? "ine" : ""; }
bool IsPCChaosKnight() { return Game.Identity.classIndex == kChaosKnight; }

// A line said with the monster's cry verb; the text is never a format.

void SayOneOf(const Monster* monster, const char* const (&lines)[3]) {
  // The parameter takes an array of exactly three lines, matching the roll of 0 to 2. A shorter
  // braced list would still compile and leave a null pointer at the end, so give all three.
  Say(monster, lines[Random(3)]);
}

// The conversation when the partner is willing, else its refusal.
void WillingOr(Monster* monster, void (*talk)(Monster*), const char* refusal) {
  // Willingness is judged anew at each talk, so a partner whose attitude has changed gives its
  // refusal the next time.
  if (IsMonsterWillingToTalk(monster)) {
    talk(monster);
  } else {
    Say(monster, refusal);
  }
}

// Takes the monster only to fit the function type of the dispatch table.
void ReceiveNoResponse(Monster*) { PrintYouMessage("receive no response."); }

// Every kind without a row of its own.
void SayChatLine(Monster* monster) {
  // Anger comes first, so an angry monster never says its table line. The fire giant's remark
  // replaces its usual line only in the Tower of Flames.
  if (IsAngry(monster)) {
    PrintMessage("%s %s in anger!", GetMonsterSubjectName(monster).c_str(),
                 GetMonsterSoundVerb(monster).c_str());
  } else if (monster->type == kFireGiant && IsTowerOfFlamesLevel()) {
    Say(monster, "I enjoy the heat.");
  } else {
    // The kind is used directly as the index; CheckChatTextTable makes sure at initialization that
    // there are enough lines.
    Say(monster, MonsterChatTextTable[monster->type]);
  }
}

// A friendly or peaceful frog has one chance in ten of being the prince, and only for a female PC.
// The roll is made at each talk, so trying again can succeed.
void TalkToGiantFrog(Monster* monster) {
  const bool kindly =
      monster->attitude == kAttitudeFriendly || monster->attitude == kAttitudePeaceful;
  if (kindly && IsPCFemale() && Random(10) == 0) {
    TalkToFrogPrince(monster);
  } else {
    SayChatLine(monster);
  }
}

// Goes by the peaceful attitude alone, not by IsMonsterWillingToTalk; every other attitude gets
// the roar. Whether the PC is invisible only changes the words.
void TalkToRoyalGuardian(Monster* monster) {
  const bool sneaking = IsPCInvisible();
  if (monster->attitude == kAttitudePeaceful) {
    MonsterSays(monster, "mumbles", "%s",
                sneaking ? "A sneaky one, eh? Sneak around but knoweth that if thou shalt touch "
                           "my kings gold, ye art to die painfully!"
                         : "Marvel at the wealth of thy king but do not dare to defile it by "
                           "touching it with your filthy fingers!");
  } else {
    MonsterSays(monster, "roars", "%s",
                sneaking ? "No mercy for thieves!!!" : "No mercy for ye scoundrel!!!");
  }
}

// The subjects come in order of urgency and only the first that applies is raised: unwillingness,
// the guild balance, unpaid wares, then small talk.
void TalkToShopkeeper(Monster* monster) {
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "Me hates thieves!");
    return;
  }
  // Any balance other than zero goes there, since a negative one means a refund. Unpaid wares are
  // not mentioned until the balance is back at zero.
  if (Game.ShopDebt != 0) {
    TalkAboutGuildDebt(monster);
    return;
  }
  const int64_t unpaid = UnpaidCarriedItemsPrice();
  if (unpaid >= 1) {
    MonsterSays(monster, "says", "Don't forget to pay the %lld gold piece%s you owe me!",
                static_cast<long long>(unpaid), unpaid == 1 ? "" : "s");
    // The reminder leads straight into the wealth command, where the PC can pay at once.
    CommandId pay = kWealthCommand;
    DispatchFollowUpCommand(&pay);
    return;
  }
  if (CurrentLevelKind() == kLevelKindOutlawVillage) {
    MonsterSays(monster, "grunts", "%s", "Look around but don't forget to pay!");
    return;
  }
  // The remark tells the player roughly what the shop holds: 9 is "really low", 10 to 999 is
  // "low", and from 1000 on money is not mentioned. Paying for wares raises this account.
  const int64_t purse = CurrentLevelInfo().shop_account;
  MonsterSays(monster, "mumbles", "%s",
              purse < 10     ? "I seem to be really low on gold these days!"
              : purse < 1000 ? "I seem to be low on gold these days!"
                             : "Feel free to look around and tell me when ye notice any thieves!");
}

void TalkToMasterThiefOrNot(Monster* monster) {
  if (IsAngry(monster)) {
    Say(monster, "I'm also good at slitting throats!");
  } else if (!IsMonsterWillingToTalk(monster)) {
    // Reached only by a thief who is not angry but still unwilling, as anger was answered above.
    Say(monster, "Don't care for me business!");
  } else if ((monster->flags & kMonsterOwnName) != 0 && MonsterOwnName(monster) == "Zuduviz") {
    TalkToMasterThief(monster);
  } else {
    Say(monster, "I'm caring for my needs and that's all I want.");
  }
}

void TalkToSheriffOrNot(Monster* monster) {
  // A Chaos Knight is turned away before willingness is considered, so even a friendly sheriff has
  // nothing for one. Once the incursion is stopped, the congratulation replaces the sheriff's
  // conversation for good.
  if (IsPCChaosKnight()) {
    Say(monster, "Get outta here or I'll teach ya about law!");
  } else if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "Feel da hand of law!");
  } else if (Game.Misc.ChaosIncursionStopped != 0) {
    MonsterSaysQuoted(monster,
                      "Well met, hero%s! My eternal gratitude to your for restoring order! Now "
                      "return to your people and celebrate your mighty deed!",
                      HeroEnding());
  } else {
    TalkToSheriff(monster);
  }
}

void TalkToDruidOrNot(Monster* monster) {
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "No longer we shall talk... now we'll fight.");
    return;
  }
  // Unlike the sheriff, farmer and goodwife, the druid goes on to the usual conversation after the
  // congratulation, so the druid's quests stay reachable. The message line is ended between the
  // parts so that each is shown by itself.
  if (Game.Misc.ChaosIncursionStopped != 0) {
    MonsterSaysQuoted(monster,
                      "Greetings, hero%s! Balance shall prevail. You now really should go back "
                      "to your home lands and find peace!",
                      HeroEnding());
    EndMessageLine();
    Say(monster, "But until then...");
    EndMessageLine();
  }
  TalkToDruid(monster);
}

void TalkToFarmer(Monster* monster) {
  if (Game.Misc.ChaosIncursionStopped != 0) {
    MonsterSaysQuoted(monster,
                      "Aye, hero%s! Well done! Now it's time to return to your people and reap "
                      "the rewards of your mighty deeds!",
                      HeroEnding());
    return;
  }
  const int roll = Random(3);
  if (roll == 0) {
    Say(monster, "There be lots of work on the farm. I best be getting back home.");
  } else if (roll == 1 && Game.Identity.classIndex != kFarmer) {
    // A PC who is a farmer is not told about turnips; that roll falls through to the wordless
    // answer, which then comes up two times in three.
    Say(monster, "No more turnips today, yer worship, I be all sold out.");
  } else {
    PrintMessage("The farmer tugs a forelock, then hawks, spits, and turns away.");
  }
}

void TalkToChild(Monster* monster) {
  if (IsPCChaosKnight()) {
    Say(monster, "*WAAAAAAH*!!!!");
    return;
  }
  switch (Random(3)) {
    case 0: Say(monster, "Gee, are you an adventurer?"); break;
    case 1: Say(monster, "Got any candy?"); break;
    default:
      // The child names the PC's race, capitalized, so the line differs from one character to
      // another.
      MonsterSaysQuoted(monster, "Mommy, Mommy! The %s is scaring me!",
                        CapitalizeFirst(RaceName(Game.Identity.race)).c_str());
      break;
  }
}

void TalkToGoodwife(Monster* monster) {
  if (Game.Misc.ChaosIncursionStopped != 0) {
    MonsterSaysQuoted(monster,
                      "Well met, hero%s! Thanks for saving us! Now you probably are going to "
                      "return to yur people, aren't you?",
                      HeroEnding());
    return;
  }
  SayOneOf(monster, {"Mustn't be late, there's still dinner to shop for.",
                     "Excuse me, I hear the shopkeeper has a sale on!",
                     "Adventurers, ha! They don't put food on the table!"});
}

void TalkToFoolOrNot(Monster* monster) {
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "RAAAAAARRRRRR!");
    return;
  }
  const int profession = Game.Identity.classIndex;
  const bool scholar = profession == kWizard || profession == kHealer ||
                       profession == kMerchant || profession == kFarmer ||
                       profession == kMindcrafter || profession == kNecromancer ||
                       profession == kElementalist;
  // A PC of these professions hears the hint only at the first talk. TalkCommand sets the
  // talked-to mark afterwards, so the second talk reaches TalkToFool, while other professions get
  // there at once.
  if ((monster->flags & kMonsterTalkedTo) == 0 && scholar) {
    Say(monster, "Walk to the north-west and retrieve one of the best!");
  } else {
    TalkToFool(monster);
  }
}

void TalkToBurlyAdventurerOrNot(Monster* monster) {
  // Tested before the Chaos Knight case, so an adventurer who already travels with such a PC is
  // not turned hostile by a talk.
  if (monster->attitude == kAttitudeCompanion) {
    Say(monster, "Aye, my friend, we'll persevere.");
  } else if (IsPCChaosKnight()) {
    Say(monster, "*DIE, YE VILE SCUM*");
    TurnHostile(monster);
  } else {
    WillingOr(monster, TalkToBurlyAdventurer, "Nay, no time for talking.");
  }
}

// These speeches add up rather than exclude each other: a Chaos Knight hears one more at the
// start, and the taunt about the trident is left out if that item has been created in this game.
void TalkToChaosGod(Monster* monster) {
  if (IsPCChaosKnight()) {
    Say(monster,
        "Uh, my little worm dares to raise a hand against me?\n\nCute...\n\nWell, it seems that "
        "I need to teach you an extra lesson...");
  }
  Say(monster,
      "Oh, you little fool!\n\nYou are nothing compared to the infinite might Chaos gives.\n\n"
      "It was fun to see you advance slowly and fight all those pity battles...\n\n...but now "
      "you shall find your master and your nemesis!\n\nHow can you even dare to challenge my "
      "might, undefeated in so many millennia?!?");
  if (!WasItemTypeCreated(kTridentOfTheRedRooster)) {
    Say(monster,
        "Bad luck for you that I hid the Trident of the Red Rooster so well, that you were "
        "unable to discover it!");
  }
  Say(monster, "And now...\n\n...pRePaRe To DiE iN a MoSt PaInFuL wAy!!!");
}

// One row of the dispatch: the kinds first..last talk through `talk`.
struct DialogueRow {
  // Both ends belong to the run, so a row for a single kind repeats its number. The function gets
  // the live monster and may change or remove it.
  int first;
  int last;
  void (*talk)(Monster*);
};

// A row whose kind talks only when willing, else says its refusal.
#define WILLING(kind, talk_to, refusal) \
  {kind, kind, [](Monster* m) { WillingOr(m, talk_to, refusal); }}

// Searched from the top, and the first row that covers a kind wins, so runs must not overlap. Rows
// built with WILLING test willingness here; a row naming its function directly leaves the matter
// to that function. The lambdas capture nothing, which lets them turn into plain function
// pointers.
constexpr DialogueRow kDialogueRows[] = {
    {kGiantFrog, kGiantFrog, TalkToGiantFrog},
    {45, 45,
     [](Monster* m) {
       SayOneOf(m, {"Pleased to meet me, I'm sure!", "Soon I'll be you, and you'll be nothing!",
                    "Face to face at last!"});
     }},
    {53, 56, [](Monster* m) { PrintMessage("%s remains silent.", GetMonsterSubjectName(m).c_str()); }},
    {57, 57, TalkToRoyalGuardian},
    {kShopkeeper, kShopkeeper, TalkToShopkeeper},
    {85, 85,
     [](Monster* m) {
       SayOneOf(m, {"Stand and deliver!", "Your money or your... eh, just show me the money.",
                    "Nice town they have here, be a shame if anything... happened to it."});
     }},
    WILLING(kPriestMonster, TalkToPriest, "I shall be the executor of the wrath of my deity! *DIE!*"),
    {100, 100,
     [](Monster* m) {
       if (IsMonsterWillingToTalk(m)) {
         // This conversation is given the dwarf's square rather than the monster itself.
         TalkToAncientDwarf(m->x, m->y);
       } else {
         Say(m, "Now ist not da time for talking!");
       }
     }},
    {101, 101,
     [](Monster* m) {
       // Written out instead of using WILLING because the refusal is grunted rather than said with
       // the monster's usual verb.
       if (IsMonsterWillingToTalk(m)) {
         TalkToWeaponmaster(m);
       } else {
         MonsterSays(m, "grunts", "%s", "Now learn the wonders of true armsmanship!");
       }
     }},
    {102, 102, TalkToDwarvenMystic},
    {103, 104,
     [](Monster* m) {
       PrintMessage("%s just observes you with a glimmer of insanity in its eyes.",
                    GetMonsterSubjectName(m).c_str());
     }},
    {107, 107, TalkToCatLord},
    {109, 109, TalkToBigCasinoGuard},
    WILLING(kArenaMaster, TalkToArenaMaster, "Now face me, ye bastard!"),
    {128, 128,
     [](Monster* m) {
       // An unwilling trader and one without stock both say that business is closed, but only the
       // second suggests coming back later.
       if (!IsMonsterWillingToTalk(m)) {
         Say(m, "Bussssiness iss closed!");
       } else if (m->trader_stock < 1) {
         Say(m, "Busssiness iss closed while me'sss waiting for new stuff.");
       } else {
         TalkToRatlingTrader(m);
       }
     }},
    WILLING(kRatlingRebel, TalkToRatlingRebel, "Stop bull fighting and protect animals!!!"),
    {kDwarvenInnkeeper, kDwarvenInnkeeper, TalkToDwarvenInnkeeper},
    {155, 155,
     [](Monster* m) {
       // The look can only be described if the PC sees the monster; otherwise the answer is bare
       // silence.
       if (CanPCSeeMonster(m)) {
         PrintMessage("%s regards you with eyes full of sorrow and pain.",
                      GetMonsterSubjectName(m).c_str());
       } else {
         PrintYouMessage("get no response.");
       }
     }},
    {175, 175, [](Monster* m) { TalkToDyingSage(m, 1); }},
    {195, 196, ReceiveNoResponse},
    {200, 200, ReceiveNoResponse},
    {202, 202,
     [](Monster* m) {
       SayOneOf(m, {"Losing face is a terrible thing, isn't it?",
                    "Why don't you just f-f-f-fade away!",
                    "I have taken your essence for myself, and now you must die."});
     }},
    {203, 203, ReceiveNoResponse},
    {233, 237, ReceiveNoResponse},
    {271, 271, TalkToRatlingDuelist},
    {278, 278,
     [](Monster* m) {
       PrintMessage("The manyfold babbling of %s confuses you!", GetMonsterDefiniteName(m).c_str());
       // Talking here does harm: the roll adds between 10 and 40 to the PC's confusion, 25 on
       // average.
       AddPCConfusion(RollDice("10d4"));
     }},
    {282, 282, TalkToFarmer},
    {283, 283, TalkToChild},
    {284, 284, TalkToGoodwife},
    {285, 285, TalkToDruidOrNot},
    WILLING(kGreatWaterDragon, TalkToGreatWaterDragon, "*DIE*"),
    WILLING(kBabyWaterDragon, TalkToBabyWaterDragon, "Sssss!"),
    {288, 293, ReceiveNoResponse},
    {294, 294, TalkToFoolOrNot},
    WILLING(kVillageElder, TalkToVillageElder, "Ye hast spoiled de peace of our village!"),
    WILLING(kEternalGuardian, TalkToEternalGuardian, "'Nough said."),
    WILLING(kDwarvenArtificer, TalkToDwarvenArtificer, "TaStE mY hAmMeR!"),
    WILLING(kHealerMonster, TalkToHealer, "I have nothin' to say!"),
    WILLING(kGreaterWhiteUnicorn, TalkToGreaterWhiteUnicorn, "Expect thy punishment!"),
    WILLING(kGreaterBlackUnicorn, TalkToGreaterBlackUnicorn, "ExPeCt To DiE!"),
    {312, 312, TalkToBeggar},
    WILLING(kCrimeLord, TalkToCrimeLord, "Ye'll never speak to anyone about this!"),
    {318, 318, TalkToMasterThiefOrNot},
    {319, 319, TalkToSheriffOrNot},
    WILLING(kMadMinstrel, TalkToMadMinstrel,
            "Hast ye seen the man with the harmonica? I need him now and here!"),
    WILLING(kCarpenter, TalkToCarpenter, "You deserve my gratitude but too much is too much!"),
    WILLING(kMadDoctor, TalkToMadDoctor, "What a luvely object to dissect!"),
    WILLING(326, TalkToCloakedRatling, "Yer alternatives are locked, wisehead!"),
    WILLING(kGrizzledGladiator, TalkToGrizzledGladiator, "Taste me blade!"),
    WILLING(kDwarvenSmith, TalkToDwarvenSmith, "Now ye art between hammer and anvil!"),
    WILLING(kGhostLibrarian, TalkToGhostLibrarian, "*Silenced be thee!*"),
    WILLING(kRatlingDealer, TalkToRatlingDealer, "No more deals!"),
    WILLING(kDementedRatling, TalkToDementedRatling, "Yum! Yum! Yum!"),
    WILLING(kOldBarbarian, TalkToOldBarbarian, "Damn traitor!"),
    {368, 368,
     [](Monster* m) {
       if (IsMonsterWillingToTalk(m)) {
         Say(m, "The sword *might* be mightier than the word!");
       } else {
         TalkToOracle(m);
       }
     }},
    WILLING(kOldCrone, TalkToOldCrone, "Time for harvest hast come!"),
    {371, 371, TalkToBurlyAdventurerOrNot},
    WILLING(372, TalkToMaliciousDoctor, "Time for experimentation!"),
    {373, 373, TalkToChaosGod},
    WILLING(kTinyGirl, TalkToTinyGirl, "Mom told me not to chat with strangers!"),
    WILLING(kAncientKarmicWyrm, TalkToKarmicWyrm, "*No luck, mortal!*"),
    {381, 381, TalkToAssassinPrince},
    {382, 382, TalkToQuicklingBard},
    WILLING(kAncientSage, TalkToAncientSage, "No, I believe that we no longer should talk."),
    {403, 403, [](Monster*) { PrintMessage("No response."); }},
    {414, 414, [](Monster*) { PrintMessage("No response."); }},
    {428, 428, TalkToIceQueen},
    {429, 429, TalkToChaosDiplomat},
    {431, 431, TalkToAntediluvianDwarf},
    {437, 437, TalkToDwarvenVeteran},
    {438, 438, TalkToDrunkenDwarf},
    {439, 439, TalkToDwarvenGladiator},
    {453, 453, TalkToStoneDragonKing},
    {456, 460, TalkToFungoid},
    {468, 468, TalkToPaladinOfOrder},
    {469, 469, TalkToMonkOfOrder},
    {470, 470, TalkToBishopOfOrder},
    {471, 471, TalkToGrayScribe},
    {472, 472, TalkToGrayMasterScribe},
    {473, 473, TalkToGreatGrayWyrm},
};

#undef WILLING

const DialogueRow* FindDialogueRow(int kind) {
  for (const DialogueRow& row : kDialogueRows) {
    // A kind between the ends also matches, so kind 54 finds the row for 53 to 56. Kinds outside
    // every row give null and fall back to the chat line.
    if (kind >= row.first && kind <= row.last) return &row;
  }
  return nullptr;
}

// What the partner's state leaves it able to do; the first state that
// forbids talking answers for it.
bool PartnerCannotTalk(const Monster* monster) {
  const char* answer = nullptr;
  // Only one state is reported, in the order paralysis, confusion, stun and sleep: a monster both
  // stunned and asleep is said to be unable to focus. Each answer must hold exactly one %s, for
  // the name.
  if (monster->paralysis_timer != 0) {
    answer = "%s seems to be unable to move and utter anything.";
  } else if (monster->confusion_timer != 0) {
    answer = "%s stares at you dumbfundedly.";
  } else if (monster->stun_timer != 0) {
    answer = "%s seems to be unable to focus on your words.";
  } else if (monster->sleep_timer != 0) {
    answer = "%s just snores!";
  }
  if (answer == nullptr) return false;
  PrintMessage(answer, GetMonsterSubjectName(monster).c_str());
  return true;
}

// The lonely and the hungry speak of it before the conversation.
void SpeakOfNeeds(Monster* monster) {
  const uint32_t needs = monster->extra_flags;
  // Hunger is voiced only by a monster that is not lonely as well. One with both needs speaks of
  // its loneliness if it is peaceful or a companion, and otherwise says nothing of either.
  if ((needs & kMonsterHungry) != 0 && (needs & kMonsterLonely) == 0) {
    Say(monster, "Ugh, me's so hungry.");
    return;
  }
  if ((needs & kMonsterLonely) == 0 ||
      (monster->attitude != kAttitudePeaceful && monster->attitude != kAttitudeCompanion)) {
    return;
  }
  Say(monster, "Oh my, I'm so lonely and need some company.");
  const std::string name = GetMonsterDefiniteName(monster);
  SetDialogAnchor(monster->x, monster->y);
  // Declining leaves the lonely mark in place, so the monster asks again at the next talk. The
  // conversation itself follows either way.
  if (!AskDoYouWant("spend some time with %s", 0, name.c_str())) return;
  PrintYouMessage("spend some time with %s who seems to enjoy your company.", name.c_str());
  AdvanceGameClockTurns(100);
  // The hundred turns that just passed may have cost the PC's life, so the alignment change is
  // given only to a living PC.
  if (Game.Vitals.hitPoints > 0) ChangePCAlignment(20);
  monster->extra_flags &= ~kMonsterLonely;
}

// Steps 5 to 9 of the talk with the partner on (x, y), in `direction` from
// the PC.
void HoldConversation(Monster* partner, int direction) {
  // Both sides turn to face each other before anything can fail, so even babbled words leave them
  // facing.
  SetPCFacing(direction);
  partner->Facing = ReverseDirection(direction);
  if (FailsToSpeakThroughTentacles()) {
    PrintMessage("Your tentacled mouth utters incoherent babbling!");
    return;
  }
  // Speaking to anyone but the ghost librarian breaks the library's silence, even if the partner
  // turns out to be asleep or paralysed. Babbling through tentacles returned earlier and does not
  // count.
  if (CurrentLevelKind() == kLevelKindAncientLibrary && partner->type != kGhostLibrarian) {
    Game.LibrarySilenceKept = 0;
  }
  // Addressing a lawful monster that is not on good terms with the PC shifts the PC's alignment by
  // 20, once per monster. The mark is set before the change and stays whatever comes of the talk.
  if (GetMonsterAlignment(partner) == kMonsterLawful && partner->attitude != kAttitudeFriendly && partner->attitude != kAttitudePeaceful &&
      partner->attitude != kAttitudeCompanion && (partner->extra_flags & kMonsterOneTimeMark) == 0) {
    partner->extra_flags |= kMonsterOneTimeMark;
    ChangePCAlignment(20);
    if (Game.Vitals.hitPoints < 0) return;
  }
  if (PartnerCannotTalk(partner)) return;
  // A monster fleeing from the PC may be offered peace first. An accepted offer is the whole
  // conversation; if none is made or the player declines, the normal talk goes on.
  if (partner->minor_action == kMonsterActionFlee && partner->minor_target == kTargetPC &&
      OfferPeace(partner)) {
    return;
  }
  SpeakOfNeeds(partner);
  EndMessageLine();
  TalkToMonster(partner);
}

}  // namespace

// Both mismatches are fatal, because chat lines are looked up by kind number and a wrong count
// would give monsters wrong lines or none. Entries beyond the last kind are accepted only if the
// first of them is null, which serves as an end mark.
void CheckChatTextTable(std::span<const char* const> table) {
  const int kinds = kMonsterKindCount;
  const int found = CountChatLines(table);
  if (found < kinds) {
    FatalError("Not enough chat texts available for the monsters (only %d of %d).", found, kinds);
  }
  if (static_cast<int>(table.size()) > kinds && table[kinds] != nullptr) {
    FatalError("Too many chat texts available for monsters.");
  }
}

void InitializeChatTexts() { CheckChatTextTable(MonsterChatTextTable); }

void ShutdownChatTexts() {}

// Answers quietly whether a talk could start, without prompting. The square must be on the map and
// next to the PC, and a mimic counts as nobody, just as TalkCommand treats it. A nonzero
// exclude_companions leaves companions out.
bool IsTalkableMonsterAt(int x, int y, int exclude_companions) {
  if (!IsOnMap(x, y)) return false;
  const Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || IsMonsterMimicking(monster) || !IsAdjacentToPC(x, y)) return false;
  if (CheckActionPossible(0, 1, 1, 1, 1, 1, 1, 1) == 0) return false;
  if (IsPCMute() || IsPCDeaf()) return false;
  return exclude_companions == 0 || monster->attitude != kAttitudeCompanion;
}

// Tries each neighbouring square and stops at the first that qualifies. Squares beyond the map
// edge are harmless, because IsTalkableMonsterAt checks the bounds first.
bool IsTalkableMonsterAround(int exclude_companions) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const int x = Game.Vitals.x + DirectionColumnStepTable[direction];
    const int y = Game.Vitals.y + DirectionRowStepTable[direction];
    if (IsTalkableMonsterAt(x, y, exclude_companions)) return true;
  }
  return false;
}

// Has an effect only when called during a conversation, since TalkCommand clears the flag both
// before and after holding one.
void MarkConversationNotHeld() { conversation_not_held = true; }

// Every refusal before the conversation starts, a cancelled prompt included, gives the turn back.
// Once HoldConversation is called, this function no longer touches the time taken, so babbling or
// a snoring partner does not restore the turn here.
void TalkCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCMute()) {
    PrintMessage("Your voice is gone!");
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCDeaf()) {
    PrintYouMessage("don't know how to communicate by sign language.");
    Game.PCActionTookTime = 0;
    return;
  }
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  int x = 0;
  int y = 0;
  // With a single visible neighbour the direction prompt is skipped and that monster is addressed.
  if (const Monster* lone = FindLoneVisibleNeighbour(-1); lone != nullptr) {
    x = lone->x;
    y = lone->y;
  } else {
    const int direction = AskDirection("Talk to someone", true);
    if (direction == kDirectionAborted) {
      Game.PCActionTookTime = 0;
      return;
    }
    if (direction == kDirectionHere) {
      PrintMessage("Talking to yourself again?");
      Game.PCActionTookTime = 0;
      return;
    }
    x = pc_x + DirectionColumnStepTable[direction];
    y = pc_y + DirectionRowStepTable[direction];
  }
  // Only a square on the map is looked at, now and after the talk: the
  // conversation may have removed the partner.
  Monster* partner = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  // A mimicking monster gets the same message as an empty square, so trying to talk does not give
  // it away.
  if (partner == nullptr || IsMonsterMimicking(partner)) {
    PrintMessage("There is nobody to talk to.");
    Game.PCActionTookTime = 0;
    return;
  }
  conversation_not_held = false;
  // The direction is worked out from the two squares, because no direction was asked for when a
  // lone neighbour was picked.
  HoldConversation(partner, DirectionTowards(pc_x, pc_y, x, y));
  // The square is looked up again because partner may no longer point to a living monster. The
  // mark goes to whoever stands there now, and is withheld if the conversation was reported as not
  // held.
  if (Monster* after = GetMonsterAt(x, y); after != nullptr && !conversation_not_held) {
    after->flags |= kMonsterTalkedTo;
  }
  conversation_not_held = false;
}

// Group and role are tested before kind, so a hireling whose kind has a row still talks as a
// hireling. The table comes next and the chat line last. For the innkeeper the announcement of the
// talk is left out.
void TalkToMonster(Monster* monster) {
  if (monster->type != kDwarvenInnkeeper) {
    if (CanPCSeeMonster(monster)) {
      PrintYouMessage("talk to %s.", GetMonsterDefiniteName(monster).c_str());
    } else {
      PrintYouMessage("talk to someone (or something).");
    }
  }
  if (monster->group == kWaitingHordeGroup) {
    TalkToWaitingHorde(monster);
  } else if (monster->special_role == kFreedPrisonerRole) {
    TalkToFreedPrisoner(monster);
  } else if (monster->group == kHirelingGroup) {
    TalkToHireling(monster);
  } else if (const DialogueRow* row = FindDialogueRow(monster->type); row != nullptr) {
    row->talk(monster);
  } else {
    SayChatLine(monster);
  }
}

// Looks at the table alone: a monster that talks because of its group or role is not counted here.
bool HasOwnDialogue(int kind) { return FindDialogueRow(kind) != nullptr; }

// Any friendly monster talks to a PC who is not a Chaos Knight. A Chaos Knight of chaotic
// alignment is heard only by friendly monsters that are chaotic too; one who has left that
// alignment is treated like anyone else.
bool IsMonsterWillingToTalk(Monster* monster) {
  if (!IsMonsterFriendly(monster)) return false;
  if (!IsPCChaosKnight()) return true;
  return GetPCAlignmentGroup() != kMonsterChaotic || GetMonsterAlignment(monster) == kMonsterChaotic;
}

// True means that the monster surrendered and the talk is over. False covers both a monster that
// does not qualify and a player who declines, and nothing about the monster has been changed by
// then.
bool OfferPeace(Monster* monster) {
  // A PC below a tenth of full health cannot offer peace: with a maximum of 80, 7 hit points are
  // too few and 8 are enough.
  if (Game.Vitals.hitPoints < GetPCMaxHitPoints() / 10) return false;
  if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0) return false;
  if (MonsterHasFlag(monster, kMonsterFlagDragon | kMonsterFlagHumanoid | kMonsterFlagDemon) == 0) {
    return false;
  }
  if (MonsterHasTrait(monster, kMonsterTraitMindless) || monster->type == kShopkeeper) return false;
  // Intelligence works as a percentage: a value of 30 lets the offer come up in 30 of 100 talks,
  // and 100 or more always passes. The roll is new at each attempt.
  if (Random(100) >= MonsterIntelligence(monster)) return false;
  if ((monster->flags & kMonsterArenaFighter) != 0) return false;
  // A monster gets one surrender only; the mark set below closes this path for any later talk.
  if ((monster->extra_flags & (kMonsterSurrendered | kMonsterAttackedAfterSurrender)) != 0) {
    return false;
  }
  // Peace makes sense only with an enemy, so the monster must be angry or have attacking the PC as
  // its major action.
  if (!IsAngry(monster) &&
      (monster->major_action != kMonsterActionAttack || monster->major_target != kTargetPC)) {
    return false;
  }
  const std::string name = GetMonsterDefiniteName(monster);
  PrintYouMessage("talk to %s.", name.c_str());
  EndMessageLine();
  SetDialogAnchor(monster->x, monster->y);
  if (!AskDoYouWant("offer peace", 0)) return false;
  PrintMessage("%s gladly accepts the chance to surrender.", GetMonsterSubjectName(monster).c_str());
  monster->extra_flags |= kMonsterSurrendered;
  // One chaotic monster in three ends up with the standard attitude instead of the peaceful one;
  // monsters of other alignments always become peaceful.
  monster->attitude = GetMonsterAlignment(monster) == kMonsterChaotic && Random(3) == 0
                          ? kAttitudeStandard
                          : kAttitudePeaceful;
  monster->ActionChanged = 1;
  const int64_t experience = GetKillExperience(monster);
  // A tenth of the kill experience, held between 50 and 200, goes to alignment: 1200 gives 120,
  // 300 is raised to 50 and 5000 is cut to 200. The PC also gains half the kill experience, 600 in
  // the first case.
  ChangePCAlignment(std::clamp<int64_t>(experience / 10, 50, 200));
  GainPCExperience(experience / 2);
  ++Game.SurrenderCount;
  RunAchievementHook();
  // The count was raised just above, so the reward comes with the third, sixth and ninth surrender
  // and so on, whichever monsters they were.
  if (Game.SurrenderCount % 3 == 0) RewardMonsterHealing(monster, 0);
  return true;
}

}  // namespace varn
