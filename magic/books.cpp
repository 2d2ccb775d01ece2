// Books: each kind is read its own way. Spellbooks and the tomes of legends
// have modules of their own; the religious tracts, the bridge-building
// manual, the collected sayings and the weird tome are read here.
#include "magic/books.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/chaos_powers.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "items/identification.h"
#include "items/item_events.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/kind_effects.h"
#include "magic/spellbooks.h"
#include "magic/tome_of_legends.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/fortunes.h"
#include "town/religion.h"

namespace varn {

namespace {

constexpr int kBridgeManualTurns = 100;
// Below this the weird tome's letters only confuse.
constexpr int kWeirdTomeWillpower = 50;
// Below this a bard cannot even tell that the tunes hide a code.
constexpr int kWeirdTomeLearning = 60;
constexpr int kFullSkill = 100;
// The favour below which a god that lost favour to a tract grows angry.
constexpr int64_t kAngerFavor = -500;

constexpr const char* kPowerNames[] = {"Chaos", "Balance", "Order"};
constexpr const char* kDissolvingClouds[] = {"sulphur", "mist", "incense"};

// A long study the player broke off, or that the game ended for him.
bool WasStudyBrokenOff() {
  return MultiTurnState().MultiTurnActionStopped != 0 ||
         MultiTurnState().MultiTurnActionAborted != 0;
}

void Identify(Item* book) {
  IdentifyItem(book);
  book->known = 1;
}

// Studies over several turns; true when the study ran to its end.
bool StudyOverTurns(int turns, const char* description) {
  Game.ReadingInProgress = 1;
  RunMultiTurnAction(turns, description);
  Game.ReadingInProgress = 0;
  return !WasStudyBrokenOff();
}

int ReadBridgeManual(Item* manual) {
  PrintMessage("This book describes how to build bridges.");
  Identify(manual);
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  if (GetPCSkillSlot(kSkillBridgeBuilding) >= 0) {
    PrintMessage("It contains nothing of interest.");
    return 0;
  }
  if (!AskDoYouWant("read it now", 1)) return 0;
  PrintYouMessage("start to peruse the book.");
  if (StudyOverTurns(kBridgeManualTurns, "continue to read the book")) {
    PrintYouMessage("now understand the basics of building bridges.");
    LearnPCSkill(kSkillBridgeBuilding, RollDice("5d5"));
  }
  return 0;
}

int ReadCollectedWorks(Item* book) {
  if (book->known == 0) {
    PrintMessage("This book was written long ago by someone called Ostravik.");
    EndMessageLine();
  }
  PrintYouMessage("flip to a random page. It reads:");
  EndMessageLine();
  PrintMessage("Ostravik says '%s'", RandomFortune(1).c_str());
  Identify(book);
  if (Random(SelectByItemStatus(book, 6, 4, 2)) != 0) return 0;
  EndMessageLine();
  PrintMessage("The %s transforms into a fine mist.", ItemName(book).c_str());
  return 1;
}

int ReadWeirdTome() {
  PrintMessage("This book is filled with strange texts written in weird letters.");
  EndMessageLine();
  PrintMessage("You have difficulties concentrating on the text.");
  EndMessageLine();
  if (GetPCAttribute(kWillpower) < kWeirdTomeWillpower) {
    PrintYouMessage("try for a while but finally surrender in a pretty confused state.");
    AddPCConfusion(RollDice("20d100"));
    return 0;
  }
  PrintMessage("After a while you manage to focus your sight on the text.");
  EndMessageLine();
  if (GetPCSkill(kSkillLiteracy) < kFullSkill) {
    PrintMessage("Your understanding of the art of reading is too incomplete to understand the text.");
    EndMessageLine();
    return 0;
  }
  if (Game.Identity.classIndex != kBard || GetPCSkill(kSkillMusic) < kFullSkill) {
    PrintMessage("The tome seems to contain strange tunes you don't understand.");
    return 0;
  }
  PrintMessage("The text contains a strange collection of tunes, songs and instrumental pieces.");
  EndMessageLine();
  if (GetPCAttribute(kLearning) < kWeirdTomeLearning) {
    PrintYouMessage("have no idea, what all this means.");
    return 0;
  }
  PrintMessage(
      "It seems to be some kind of code, hinting at some ancient powerful magic, a scroll or "
      "something like that...");
  EndMessageLine();
  PrintYouMessage("fail to decipher it.");
  return 0;
}

// A god that lost favour to the tract and has little left grows angry; the
// PC's own god is calmed by nothing, another one by the PC's standing with
// its own god.
void StirAngryGod(int group) {
  const int64_t favor = GetGodFavor(group);
  if (favor >= kAngerFavor) return;
  PrintYouMessage("feel the anger of %s brewing...", kPowerNames[group]);
  if (group == GetPCAlignmentGroup()) {
    GodReaction(group, 1);
  } else if (std::llabs(favor) / 8 < GetPCGodFavor()) {
    PrintMessage("but you seem to be protected by the benevolence of %s.", PCDeityName().c_str());
  } else {
    GodReaction(group, 1);
  }
}

}  // namespace

int ReadReligiousTract(Item* tract, int group) {
  const int32_t start = Game.Vitals.turnCounter;
  // A tract from a file may claim no pages left: its study still takes a
  // turn, and it dissolves after it.
  const int turns = std::max(1, std::min(tract->charges, RollDice("20d10")));
  Identify(tract);
  const std::string god = GodName(group);
  if (group == kChaoticGroup) {
    PrintYouMessage("study the unholy scriptures of %s.", god.c_str());
  } else if (group == kNeutralGroup) {
    PrintYouMessage("learn the wise sayings of %s.", god.c_str());
  } else {
    PrintYouMessage("memorize the holy theorems of %s.", god.c_str());
  }
  SetBodyArmorWorn(0);
  const bool finished = StudyOverTurns(turns, "continue to read the religious texts");
  SetBodyArmorWorn(1);
  if (!finished || Game.Vitals.hitPoints <= 0) return 0;

  // A one-turn study is the reading turn itself, which is counted after
  // the command.
  const int64_t d = std::max<int64_t>(1, int64_t{Game.Vitals.turnCounter} - start);
  const bool whole = d == turns;
  const int64_t q = whole ? 1 : 3;
  const int64_t k = d / (whole || group == kChaoticGroup ? 10 : 30);
  int64_t others_change = 0;
  if (group == kChaoticGroup) {
    PrintYouMessage("feel an inner uproar!");
    AddCorruptionPoints(d);
    AddGodFavor(group, 2 * d);
    others_change = -2 * d;
  } else if (group == kNeutralGroup) {
    PrintYouMessage("feel more closely attuned to cosmic balance.");
    AddGodFavor(group, d);
  } else {
    PrintYouMessage("feel an increase in inner strength.");
    AddCorruptionPoints(-(d / q));
    AddGodFavor(group, d / (2 * q));
    others_change = -(d / 2);
  }
  if (others_change < 0) {
    for (int other = kChaoticGroup; other <= kLawfulGroup; ++other) {
      if (other != group) AddGodFavor(other, others_change);
    }
    for (int other = kChaoticGroup; other <= kLawfulGroup; ++other) {
      if (other != group) StirAngryGod(other);
    }
  }
  if (group == kChaoticGroup) {
    ChangePCAlignment(-k);
  } else if (group == kNeutralGroup) {
    NeutralizePCAlignment(k);
  } else {
    ChangePCAlignment(k);
  }

  if (tract->charges - d > 0) {
    tract->charges -= static_cast<int32_t>(d);
    return 0;
  }
  PrintMessage("As you learn the last bit of knowledge from this tract, it dissolves in a cloud of %s!",
               kDissolvingClouds[group]);
  return 1;
}

namespace {

using BookEffectRow = KindEffectRow<int (*)(Item*)>;

// A book without a row of its own is kept unread.
int ReadPlainBook(Item*) {
  PrintMessage("It contains nothing of interest.");
  return 0;
}

// 1 when the book is used up, 0 when it is kept.
constexpr BookEffectRow kBookEffectRows[] = {
    {kSpellbook, [](Item* book) { return ReadSpellbook(book) ? 1 : 0; }},
    {kBlackTomeOfZozirevazi,
     [](Item* book) {
       // The black tome never wears out.
       ReadSpellbook(book);
       return 0;
     }},
    {kTomeOfDonors,
     [](Item* book) {
       ReadTomeOfDonors(book, 1);
       return 0;
     }},
    {kRuinedLibram,
     [](Item* book) {
       ReadTomeOfDonors(book, 0);
       return 0;
     }},
    {kTractOfChaos, [](Item* book) { return ReadReligiousTract(book, kChaoticGroup); }},
    {kTractOfBalance, [](Item* book) { return ReadReligiousTract(book, kNeutralGroup); }},
    {kTractOfOrder, [](Item* book) { return ReadReligiousTract(book, kLawfulGroup); }},
    {kManualOfBridgeBuilding, ReadBridgeManual},
    {kCollectedWorksOfOstravik, ReadCollectedWorks},
    {kWeirdTome, [](Item*) { return ReadWeirdTome(); }},
};
static_assert(EachKindHasOneRow(kBookEffectRows), "a book kind has two effect rows");

}  // namespace

bool HasOwnBookEffect(int kind) { return FindKindEffectRow(kBookEffectRows, kind) != nullptr; }

int ReadBook(Item* book) {
  const BookEffectRow* row = FindKindEffectRow(kBookEffectRows, book->id);
  return (row != nullptr ? row->handler : ReadPlainBook)(book);
}

}  // namespace varn
