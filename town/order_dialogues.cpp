/*
 * Plays the talks of the servants of Order, a priest, two sages, an oracle and a guardian. They
 * are built as chains of tests with early returns, so the order of the tests decides which line is
 * heard. The PC's alignment group steers the servants and the priest, and the paladin and the
 * bishop share one way of turning on a crowned champion of Chaos. The bishop stores no progress:
 * he works out his advice from levels visited and monsters slain. The dying sage and the guardian
 * can be removed during their talk, so a caller must not use the monster pointer after those.
 */
#include "town/order_dialogues.h"

#include <initializer_list>
#include <string>

#include "character/alignment.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "town/quests.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/view.h"

namespace varn {

namespace {

// Counted in game turns from the last confession, whether or not that confession brought any
// favor.
constexpr int kConfessionWait = 250;
constexpr int kConfessionBlessing = 100;
constexpr int kLawfulGodGroup = 2;

// The bishop's fate flag: he has welcomed the PC.
constexpr uint32_t kFateBishopWelcomed = 0x1;
// The ancient sage's talk only reads this flag, to choose whether to greet the PC as an
// acquaintance; it does not set it.
constexpr uint32_t kSageMetBefore = kMonsterOneTimeEvent;

void SayAll(const Monster* monster, std::initializer_list<const char*> lines) {
  for (const char* line : lines) Say(monster, line);
}

// A servant of Order who sees a crowned champion of Chaos attacks at once.
void TurnOnTraitor(Monster* monster) {
  // Waking, the change of attitude and the attack order belong together here. Callers print their
  // last words first, so the PC learns the reason before the fight.
  monster->flags |= kMonsterAwake;
  monster->attitude = kAttitudeAggravated;
  OrderMonsterToAttack(monster, kTargetPC);
}

bool Visited(int kind) { return WasLevelKindVisited(kind) != 0; }
bool Slain(int kind) { return GetMonsterTypeDeathCount(kind) != 0; }

// Opens the steps that first send the PC after an element's temple, so the reason is told again
// for each orb.
constexpr const char* kOrbsLine =
    "Chaos created five elemental orbs, corrupting the very nature of our realm.";

// Must be at least the line count of the longest step in the table, now five; a longer step would
// not compile.
constexpr int kMostBishopStepLines = 5;

// One step of the bishop's road: told while its kind is unvisited (or its
// monster unslain) and, for the arena, while the PC is still young.
struct BishopStep {
  int level_kind;  // -1: the step waits for a slain monster instead
  // Read only when level_kind is negative; the steps that wait for a visit put -1 here.
  int monster_kind;
  const char* lines[kMostBishopStepLines];  // unused places are null
};

// Kind 0 is a real level kind, which is why a step without a level is marked with -1 and not with
// 0.
constexpr int kArenaLevelKind = 0;
constexpr int kArenaMostPCLevel = 8;

// The order of the entries is the road itself, since the first open step is the one told. An early
// step left undone hides all later ones: a PC who has never visited kind 3 keeps hearing about the
// dwarves, however deep he has been. Each guardian follows its temple, so with kind 7 visited and
// monster 160 alive the bishop asks for the snake.
const BishopStep kBishopSteps[] = {
    {kArenaLevelKind, -1,
     {"We have heard rumors about a strange kind of arena somewhere on the upper levels of the "
      "caverns of chaos.",
      "Find it and fight in that arena in order to become more powerful!"}},
    {3, -1,
     {"We have learned that the proud dwarvenfolk still is living in the caverns of chaos.",
      "A city of theirs is hidden deeper on the deeper levels. Find it and speak to the dwarves.",
      "They might have more information about the deeper levels of the caverns of chaos."}},
    {5, -1,
     {"A powerful sage of Order, Khelavaster the wise, ventured into the depth of the caverns of "
      "chaos.",
      "He seems to be lost.", "I dreamt of him lying wounded in some dark corner.",
      "Find him and try to help him."}},
    {7, -1,
     {kOrbsLine, "Water is the foundation of all our existence.",
      "Find the temple of water, eradicate its evil and recover its evil artifact."}},
    {-1, 160,
     {"Slay the snake from beyond in the chaos temple of elemental water in order to win the "
      "elemental orb of water!"}},
    {45, -1,
     {kOrbsLine, "Fire breathes life into everything.",
      "Visit the everburning tower made of flame and find the evil temple located in it."}},
    {9, -1,
     {"Visit the everburning tower made of flame and find the evil temple located in it.",
      "Defeat the fiery demons inhabiting it and recover its evil artifact."}},
    {-1, 170,
     {"Slay the ancient chaos wyrm in the chaos temple of elemental fire in order to win the "
      "elemental orb of fire!"}},
    {11, -1,
     {kOrbsLine, "Air guides our daily lives.",
      "Delve deeper into the caverns of chaos and find the corrupted temple of air.",
      "Vanquish its inhabitants and recover its evil artifact."}},
    {-1, 165,
     {"Slay the vile master summoner in the chaos temple of elemental air whose name I will not "
      "speak in order to win the elemental orb of air!"}},
    {14, -1,
     {kOrbsLine, "Earth shapes all of our physical reality.",
      "Delve much deeper into the caverns of chaos and find the corrupted temple of earth.",
      "Slay its inhabitants and recover its evil artifact."}},
    {-1, 174,
     {"Slay the ancient stone beast in the chaos temple of elemental earth in order to win the "
      "elemental orb of earth!"}},
    {80, -1,
     {kOrbsLine, "Mana unites all elements and nourishes our spirits.",
      "Delve very deep into the caverns of chaos and find the corrupted temple of mana.",
      "Slay its inhabitants and recover its evil artifact."}},
    {-1, 379,
     {"Slay the reviled archmage in the chaos temple of elemental mana in order to win the "
      "elemental orb of mana!"}},
    {15, -1,
     {"Travel to the deepest level of the caverns of chaos.",
      "A magical gate requiring five elemental keys is barring access to the solution to all our "
      "fears!",
      "Use what you have conquered and open the final pathway to doom or destiny!"}},
    {17, -1,
     {"Travel to the deepest level of the caverns of chaos.",
      "The Lord of Order has shown me something important in my dreams!",
      "Chaos has opened a portal from its realms to our world.",
      "Strong forces of Chaos guard that portal!",
      "Find a way to close it and stop the incursion of Chaos!"}},
};

bool IsBishopStepOpen(const BishopStep& step) {
  // The sign is tested first, because -1 is no level kind that could be looked up as visited.
  if (step.level_kind < 0) return !Slain(step.monster_kind);
  if (step.level_kind == kArenaLevelKind) {
    // The level limit keeps an optional arena from blocking the road: at level 9 the step closes
    // even if the arena was never found, and the next one gets its turn.
    return !Visited(kArenaLevelKind) && Game.Vitals.level <= kArenaMostPCLevel;
  }
  return !Visited(step.level_kind);
}

void GuideOnTheRoad(Monster* monster) {
  // The fate flag makes the welcome a one-time speech. There is no return after it, so a newcomer
  // also hears the first piece of advice in the same talk.
  if (!PCHasFateFlags(kFateBishopWelcomed, 0)) {
    SayAll(monster,
           {"Welcome to our young community. It even has no name so far but it is growing fast!",
            "We built it in a very short time due to the blessings of Order!",
            "My order has identified the source of Chaos violating our realm!",
            "It is located in the dungeon to the west and we will do our best to stop it.",
            "We call it the 'caverns of chaos' - a dark and sinister place."});
    SetPCFateFlags(kFateBishopWelcomed, 0);
  }
  // While this entry is zero the bishop gives just the general call to the caverns, and the step
  // table is not consulted.
  if (Game.LevelKeptTable[1][0] == 0) {
    Say(monster,
        "Travel to the caverns of chaos and explore them. They contain the answer to our prayers!");
    return;
  }
  for (const BishopStep& step : kBishopSteps) {
    if (IsBishopStepOpen(step)) {
      for (const char* line : step.lines) {
        // Steps with fewer than five lines leave the remaining places null, and those must be
        // skipped.
        if (line != nullptr) Say(monster, line);
      }
      // One step per talk; without this return every open step would be told at once.
      return;
    }
  }
  // Reached only when no step is open. The farewell still has to wait until the incursion is
  // stopped, since visiting the last level does not prove that.
  if (Game.Misc.ChaosIncursionStopped == 0) {
    Say(monster, "Persist! We are so close to victory!\n\nYou can change the course of history!");
    return;
  }
  SayAll(monster,
         {"I am proud and honored to meet thee again.\n\nA long way you had to walk...",
          "You persevered. You fought. You suffered. You won!", "You saved our world!",
          "Now go in peace, return to your people and reap the fruits of your mighty deeds!"});
}

// The first of the healing kinds the PC carries without knowing it.
constexpr int kPriestPotions[] = {kPotionOfCurePoison, kPotionOfHealing, kPotionOfExtraHealing,
                                  kPotionOfUltraHealing};

// Either hand will do, but the ring must be worn; one lying in the backpack does not count.
bool WearsRingOfTheHighKings() {
  return ItemTypeAtBodyPart(kRightRingPart) == kRingOfTheHighKings ||
         ItemTypeAtBodyPart(kLeftRingPart) == kRingOfTheHighKings;
}

}  // namespace

void TalkToPaladinOfOrder(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster, "Die, infidel!");
    return;
  }
  const int group = GetPCAlignmentGroup();
  if (group == kMonsterLawful) {
    Say(monster, "Blessed be thee!");
    return;
  }
  const std::string name = GetMonsterSubjectName(monster);
  if (group == kMonsterNeutral) {
    PrintMessage("%s eyes you with a stern gaze.", name.c_str());
    ForceMoreNow();
    Say(monster, "Try to convert to the right path lest ye will be damned!");
    return;
  }
  // Lawful and neutral PCs have already been answered, so from here on the talk is for a chaotic
  // one. An unseen paladin must not be described, hence the second wording.
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s eyes you with suspicion.", name.c_str());
  } else {
    PrintYouMessage("feel under scrutiny.");
  }
  // Without the crown a chaotic PC gets away with the stare; the paladin turns hostile only at a
  // crowned one.
  if (Game.PCIsCrowned == 0) return;
  ForceMoreNow();
  PrintMessage("Suddenly %s's eyes widen with shock!", GetMonsterDefiniteName(monster).c_str());
  ForceMoreNow();
  Say(monster, "You are a traitor of all we stand for!\n\n*Die!*");
  TurnOnTraitor(monster);
}

void TalkToMonkOfOrder(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster, "Let me give over your soul to the spirits of Order!");
    return;
  }
  const int turn = Game.Vitals.turnCounter;
  // The sum is made in 64 bits so that a late turn number cannot overflow. The wait is over only
  // when this value is below the current turn: after a confession on turn 1000 it is 1250, so turn
  // 1250 is still too soon and 1251 counts.
  const int64_t wait_over = static_cast<int64_t>(Game.LastConfessionTurn) + kConfessionWait;
  const std::string name = GetMonsterSubjectName(monster);
  const std::string pronoun = GetMonsterPronounCapitalized(monster);
  Say(monster, "Do you wish to confess your sins?");
  if (!AskDoYouWant("confess", 0)) {
    // Declining is judged by the same wait. A PC whose confession is due gets only sorrow, while
    // one who confessed within the wait is blessed. The turn of the last confession stays
    // unchanged either way.
    if (wait_over < turn) {
      PrintMessage("%s shakes %s head in sorrow.", name.c_str(),
                   GetMonsterPossessive(monster).c_str());
    } else {
      PrintMessage("%s nods and blesses you with a holy gesture!", name.c_str());
      AddPCBlessing(kConfessionBlessing);
    }
    return;
  }
  PrintYouMessage("confess your sins.");
  const int group = GetPCAlignmentGroup();
  // The further the PC stands from Order, the more a confession is worth: 5 when lawful, 25 when
  // neutral and 100 when chaotic.
  int amount = 0;
  if (group == kMonsterLawful) {
    PrintMessage("%s meditates with you on your sins and absolves you. %s seems to be content.",
                 name.c_str(), pronoun.c_str());
    amount = 5;
  } else if (group == kMonsterNeutral) {
    PrintMessage(
        "%s lectures you on your wrong perceptions and helps you recognize the order of the world "
        "behind your experiences. %s seems to be hopeful.",
        name.c_str(), pronoun.c_str());
    amount = 25;
  } else {
    PrintMessage("%s berates you on the fallacy of your deeds. %s seems to be angry.", name.c_str(),
                 pronoun.c_str());
    amount = 100;
  }
  // A confession too soon after the last one only restarts the wait.
  if (wait_over < turn) {
    // A lawful PC earns the favor with his own god. For the others it goes to the lawful god
    // group, which is not theirs, so the group has to be named.
    if (group == kMonsterLawful) {
      AddPCGodFavor(amount);
    } else {
      AddGodFavor(kLawfulGodGroup, amount);
    }
    ChangePCAlignment(amount);
  }
  // Set even when the confession brought nothing. Confessing on turn 1000 and again on 1200 moves
  // the next useful one from turn 1251 to 1451.
  Game.LastConfessionTurn = turn;
}

void TalkToBishopOfOrder(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster, "Die, scum!");
    return;
  }
  // Neutral PCs are guided just like lawful ones; only the chaotic go on to the scrutiny below.
  if (GetPCAlignmentGroup() != kMonsterChaotic) {
    GuideOnTheRoad(monster);
    return;
  }
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s eyes you with a steely gaze and troubled brows.",
                 GetMonsterSubjectName(monster).c_str());
  } else {
    PrintYouMessage("feel under close scrutiny.");
  }
  // An uncrowned chaotic PC is sent away to repent and can come back, as nothing about the bishop
  // is changed on this path.
  if (Game.PCIsCrowned == 0) {
    Say(monster, "Repent your sins, change your ways and then return!");
    return;
  }
  ForceMoreNow();
  PrintMessage("Suddenly %s scowls at you!", GetMonsterDefiniteName(monster).c_str());
  ForceMoreNow();
  Say(monster, "You are a traitor of the true Order of things!\n\n*Die!*");
  TurnOnTraitor(monster);
}

void TalkToPriest(Monster* monster) {
  if (GetPCAlignmentGroup() != GetMonsterAlignment(monster)) {
    Say(monster, "Ye oughta convert. Then we'll talk.");
    return;
  }
  // A favor level of exactly zero is refused as well; only a positive one opens the rest of the
  // talk.
  if (GodFavorLevel() <= 0) {
    MonsterSaysQuoted(monster, "Return here when ye hast shown more devotion to %s!",
                      PCDeityName().c_str());
    return;
  }
  for (int kind : kPriestPotions) {
    // The first match in table order wins and ends the talk. A PC carrying unknown potions of cure
    // poison and of extra healing learns about cure poison now and about extra healing on the next
    // visit.
    if (IsItemTypeKnown(kind) || !CarriesItemOfType(kind)) continue;
    MonsterSaysQuoted(monster, "Didst ye know that %s look like %s?", ItemTypePlural(kind).c_str(),
                      UnidentifiedPluralOfType(kind).c_str());
    IdentifyItemType(kind);
    return;
  }
  // Reached only when there is no potion left to name; the priest then picks one of two
  // pleasantries at random.
  if (Random(2) != 0) {
    MonsterSaysQuoted(monster, "It's good that thou dost remember to visit the house of %s.",
                      PCDeityName().c_str());
  } else {
    Say(monster, "Praise to the gods!");
  }
}

void TalkToDyingSage(Monster* monster, int dying) {
  if (!CanPCSeeMonster(monster)) {
    PrintMessage("Someone touches your face.");
    EndMessageLine();
    PrintYouMessage("can see again!");
    // The blindness is ended at once instead of running out. The status line and the view are then
    // refreshed, so that the rest of the scene is played with the PC's sight restored.
    Game.StatusCounters.blindness = 0;
    StatusRedrawFlags.all = 1;
    UpdateView();
  }
  PrintMessage("Khelavaster looks %s.", IsPCInvisible() ? "in your direction" : "at you");
  EndMessageLine();
  // The suffix completes the word: "hero" plus "ine" gives "heroine" for a female PC, and an empty
  // suffix leaves "hero".
  MonsterSaysQuoted(
      monster,
      "Aye, hero%s, at last some support.\n\nI have done what I could, but I ain't no warrior.",
      Game.Identity.gender == kFemale ? "ine" : "");
  // These passages are spoken in both versions of the speech, the calm one and the one broken by
  // coughs, so a change to one of them alters both.
  constexpr const char* kInformation =
      "Nonetheless I'll be able to give you some information that might help you in your "
      "quest.\n\nTo defeat the threat of Chaos you will have to close the gate.\n\nThe gate is "
      "protected by...";
  constexpr const char* kMagick =
      "...mighty magick cast to prevent anyone from entering.\n\nChaos corrupted the elements to "
      "fuel this magick.\n\nThe keys to break the lock are five powerful orbs...";
  constexpr const char* kOrbs =
      "Five elemental orbs --- once powerful artifacts of Balance --- now corrupted by Chaos!\n\n"
      "These orbs are the keys to the lock preventing your entrance to the metaplane, where the "
      "gate is kept.";
  constexpr const char* kTemples = "Four of them are kept under guard in four temples of elemental "
                                   "Chaos...";
  constexpr const char* kBelow =
      "...in the levels below. You have to penetrate the walls to those temples...";
  // In this version the sage survives: the method returns before the death scene and the monster
  // stays on the level.
  if (dying == 0) {
    SayAll(monster,
           {"Finally I have gotten to a stage where I'm no longer mighty enough to continue.",
            kInformation, kMagick, kOrbs, "Find those five orbs.", kTemples, kBelow,
            "Then you need to defeat the powerful guardians. Be careful. They are very strong "
            "and use mighty magicks.\n\nTake the orbs and use them to find the source of "
            "Chaos.\n\nMake sure that you look for the fiery one in the wilderness.\n\nAlso try "
            "to refrain from using the Chaos Orbs. While they contain powerful magicks, they "
            "also tarnish your soul."});
    return;
  }
  SayAll(monster, {"Finally the forces of Chaos have overwhelmed me.", kInformation, "*Cough*",
                   kMagick, "Oh, these pains!", kOrbs, "Find those...", "*Cough*",
                   "five orbs...", "*Cough*", kTemples, "*Cough*", kBelow, "*Cough*",
                   "...slay the guardian... evade or destroy the minions... take the orbs...",
                   "Last one... wilderness... hot...", "*COUGH*",
                   "...careful... orbs very powerful... contain mighty magicks...", "*COUGH*",
                   "...Chaos... danger..."});
  PrintMessage("Suddenly Khelavaster steadies himself and seems to be strong once more.");
  Say(monster, "Farewell! May your fight be successful!");
  EndMessageLine();
  PrintMessage("With this Khelavaster dies.");
  EndMessageLine();
  PrintMessage("His body disappears.");
  // This comes last because the pointer must not be used once the monster is dead. The messages
  // above name the sage in plain text and need nothing from it afterwards.
  KillMonsterAt(monster->x, monster->y);
}

void TalkToAncientSage(Monster* monster) {
  // Only an extra greeting; the talk goes on below and the PC still gets the answer that fits his
  // progress.
  if ((monster->flags & kSageMetBefore) != 0) {
    Say(monster, "Good to meet ye once more.\n\nI knew you were going to make it.");
  }
  const bool stopped = Game.Misc.ChaosIncursionStopped != 0;
  // Two facts choose between four answers: whether the sage's weapon was given and whether the
  // incursion has been stopped. This branch handles both outcomes for a PC with the weapon, so the
  // code after it is for one without.
  if ((Game.PCDeedsFlags & kDeedSageWeaponGiven) != 0) {
    if (!stopped) {
      Say(monster, "Ye have everything ye need for yer quest.");
      return;
    }
    SayAll(monster,
           {"Well done!",
            "While others might have chosen more dangerous and potentially more rewarding ways "
            "to end the menace of Chaos I applaud thee for thy mettle!",
            "It's most likely better for all of us that you resisted the lure to enter the Chaos "
            "gate and challenge what is beyond.",
            "Now leave this area to seek a happy life!", "I wish ye the best of luck for that!"});
    return;
  }
  if (!stopped) {
    Say(monster, "Maybe I will be of help to you. We shall see.");
    return;
  }
  SayAll(monster,
         {"Well done!",
          "While others might have sought ways to even greater power you haven chosen well by "
          "forstalling the advances of Chaos in a hopefully decisive manner.",
          "Now leave this area to seek a happy life!", "I wish ye the best of luck for your future!"});
}

void TalkToOracle(Monster* monster) {
  // All three pieces must be carried; with two of them the oracle still sends the PC away. Because
  // this comes before the alignment test, a PC of any alignment who has the full set hears the
  // prophecy.
  if (CarriesItemOfType(kCrownOfChaos) && CarriesItemOfType(kSceptreOfChaos) &&
      CarriesItemOfType(kMedalOfChaos)) {
    MonsterSaysQuoted(monster, "Oh woe, oh gods, why do I need to talk to %s?", Game.Identity.name);
    SayAll(monster,
           {"You have finally come, eh?\n\nSo be it...\n\n*Sigh*",
            "The forces of the trinity are united once more.\nNow find the gate and prepare "
            "yourself.\nYou need to be strong in resolve and unwavering in your beliefs.\nYou "
            "must be a champion of your vile cause.\nYou must display your prize.\nYou nearly "
            "must be one of them.\nWhen you begin to retard, the time has finally come.",
            "Step through the gate and be prepared for a mighty battle you probably can't "
            "win.\nIf you win you'll be more powerful than all the gods together.\nIf you "
            "lose...",
            "No, we won't go into that.", "Now go and destroy the world, ye pest!"});
    return;
  }
  // The group changes only the wording, with "...yet." kept for the chaotic; both ways end in the
  // same dismissal.
  if (GetPCAlignmentGroup() != kMonsterChaotic) {
    Say(monster, "The gods can't force me to talk to *you*!");
  } else {
    SayAll(monster, {"The gods can't force me to talk to *you*...", "...yet."});
  }
  Say(monster, "Go away and leave me in my misery.");
}

void TalkToEternalGuardian(Monster* monster) {
  // The ring is tested before the anger, so a PC without it is told about the High King's
  // permission even when the guardian is angry.
  if (!WearsRingOfTheHighKings()) {
    Say(monster,
        "Ye art not allowed to pass beyond this point.\n\nThe ancient High King needs to grant "
        "you permission for further travel.");
    return;
  }
  // Wearing the ring does not outweigh the anger: the guardian stays where it is and the pass flag
  // is left unset.
  if (IsEternalGuardianAngry()) {
    Say(monster, "Thou hast angered me. Thou shouldst calm that incarnation of anger.");
    return;
  }
  Say(monster, "You may pass.");
  // The name outlives the guardian for the last message.
  const std::string name = GetMonsterSubjectName(monster);
  // The position is copied for the same reason as the name, since the square has to be redrawn
  // after the guardian is deleted.
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
  PrintMessage("%s disappears.", name.c_str());
  // Set only after the guardian is gone, so a refusal never counts as leave to pass.
  // HighKingGuardianPassed reports this value.
  Game.GuardianLetPass = 1;
}

int HighKingGuardianPassed() { return Game.GuardianLetPass; }

}  // namespace varn
