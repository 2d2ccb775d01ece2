// The summary of the character's life: the ending and its tale, the
// character's deeds, and the pager that shows them.
#include <algorithm>
#include <cctype>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/text.h"
#include "items/item_definition.h"
#include "monsters/kill_credit.h"
#include "records/game_log.h"
#include "state/ending_description.h"
#include "session/game_end.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "town/religion.h"
#include "world/location_names.h"

namespace varn {

namespace {

// Item kinds whose names are listed without a leading "the"; WriteArtifacts looks each artifact up
// here.
constexpr int kNoArtifactArticleKinds[] = {407, 543};
// Indexed by count minus 2, so it covers 2 to 9 only; WriteArtifacts handles 1 and anything from
// 10 up by itself.
constexpr const char* kCountWordTable[] = {"two", "three", "four", "five",
                                           "six", "seven", "eight", "nine"};

const std::string& DashLine() {
  static const std::string dashes(76, '-');
  return dashes;
}

// The corruption as the summary counts it.
int64_t CorruptionThousands() { return Game.Corruption.corruptionPoints / 1000; }

// Replaces every occurrence of the token. The search resumes behind the inserted value, so a value
// that contains its own token is not expanded again and the loop ends. The token must not be
// empty: an empty one matches at every position.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

// Fills a tale's words for this character; `extra` names the row's own.
std::string FillTale(const char* text,
                     std::initializer_list<std::pair<const char*, std::string>> extra = {}) {
  std::string filled = text;
  // The row's own words go in first, so their values may themselves hold {name} or the pronoun
  // words, which the steps below then fill. Matching is case-sensitive, which keeps {He} and {he}
  // apart.
  for (const auto& [token, value] : extra) filled = ReplaceAll(filled, token, value);
  filled = ReplaceAll(filled, "{name}", Game.Identity.name);
  filled = ReplaceAll(filled, "{He}", PCSubjectPronounCapitalized());
  filled = ReplaceAll(filled, "{he}", PCSubjectPronoun());
  filled = ReplaceAll(filled, "{His}", PCPossessivePronounCapitalized());
  filled = ReplaceAll(filled, "{his}", PCPossessivePronoun());
  return ReplaceAll(filled, "{him}", PCObjectPronoun());
}

// The text is passed as an argument and not as the format, so a percent sign in a tale or a name
// is printed as it stands.
void AddParagraph(const std::string& text) {
  AddGameLogText("%s\n", text.c_str());
  AddGameLogLine("");
}

void AddTaleHeading(const char* heading) {
  AddGameLogLine(DashLine());
  AddGameLogText("##############################%s further %s:\n",
                 PCPossessivePronounCapitalized().c_str(), heading);
  AddGameLogLine(DashLine());
  AddGameLogLine("");
}

// Returns null when no row has the end state. WriteEnding dereferences the result without a test,
// so every state it passes here needs a row in LifeTaleTable.
const LifeTale* FindTale(int end_state) {
  for (int n = 0; n < LifeTaleCount; ++n) {
    if (LifeTaleTable[n].end_state == end_state) return &LifeTaleTable[n];
  }
  return nullptr;
}

void WriteTale(const LifeTale& tale,
               std::initializer_list<std::pair<const char*, std::string>> extra = {}) {
  AddTaleHeading(tale.heading);
  // A tale may use fewer paragraphs than its row has room for; the unused entries are null and are
  // skipped.
  for (const char* paragraph : tale.paragraphs) {
    if (paragraph != nullptr) AddParagraph(FillTale(paragraph, extra));
  }
}

// The victory: the ruler's ending words and the tale of the homecoming.
void WriteHomecoming() {
  // Counted in thousands: 4,999,999 corruption points give 4999 and still earn the "great ruler"
  // words, 5,000,000 give 5000 and do not.
  const int64_t taint = CorruptionThousands();
  std::string ending = Format("saved the world with %s brave efforts%s", PCPossessivePronoun().c_str(),
                              taint <= 4999 ? " and became a great ruler" : "");
  if (Game.SaveCount == 0) {
    ending += Format(" without even stopping to save %sself", PCObjectPronoun().c_str());
  } else {
    ending += Format(" while saving %sself ", PCObjectPronoun().c_str()) +
              (Game.SaveCount == 1 ? std::string("but once") : Format("%d times", Game.SaveCount));
  }
  SetSummaryEndingDescription(ending);
  AddTaleHeading("life");
  AddParagraph(FillTale(HomecomingParagraph));
  // Row 0 of the closing table is for a ruler with a taint of 5000 or more, whatever the
  // alignment. Below that the row is 1 plus the alignment group, so group 2 takes row 3. The clamp
  // keeps the index inside 1 to 3.
  int closing = 0;
  if (taint < 5000) {
    const int group = std::clamp(GetPCAlignmentGroup(), 0, 2);
    closing = 1 + group;
  }
  // True while the age is below four fifths of the maximum age, worked out in whole numbers. With
  // a maximum of 100, age 79 gives 395 < 400 and the long-life text; age 80 gives 400 and the
  // late-years text.
  const bool young = GetPCAge() * 5 < Game.Misc.maximumAge * 4;
  const std::string old_age = FillTale(young ? LawfulRulerLongLife : LawfulRulerLateYears);
  AddParagraph(FillTale(HomecomingClosingTable[closing], {{"{old_age}", old_age}}));
}

std::string GoddessSuffix() { return Game.Identity.gender == kMale ? "" : "DeSs"; }

// Step 1 of the summary: the ending's words and the tale of what came after.
void WriteEnding() {
  const int state = Game.GameEndState;
  const bool stopped = Game.Misc.ChaosIncursionStopped != 0;
  // Most endings set the description that WriteLifeSummary prints afterwards, then add their tale.
  // Each case returns by itself, so exactly one ending is written.
  switch (state) {
    case kEndLeft:
      if (stopped) {
        WriteHomecoming();
      } else {
        SetSummaryEndingDescription("left the Vuzirara Chain never to come back");
      }
      return;
    case kEndChaosGod:
      SetSummaryEndingDescription("managed to become a ChAoS gOd" + GoddessSuffix());
      WriteTale(*FindTale(state), {{"{ine}", Game.Identity.gender == kMale ? "" : "ine"}});
      return;
    case kEndChaosGodWithWeapon:
      SetSummaryEndingDescription("managed to become the ultimate ChAoS gOd" + GoddessSuffix());
      WriteTale(*FindTale(state));
      return;
    case kEndChaosServant:
    case kEndChaosServantToo:
      SetSummaryEndingDescription(Format("died (after saving %s world)", PCPossessivePronoun().c_str()));
      WriteTale(*FindTale(state), {{"{ine}", Game.Identity.gender == kFemale ? "ine" : ""}});
      return;
    // These three endings write only their tale and leave the ending description as it already
    // was.
    case kEndAvatarOfBalance:
    case kEndAvatarOfOrder:
    case kEndIntoTheVoid:
      WriteTale(*FindTale(state));
      return;
    case kEndSelfSacrifice: {
      SetSummaryEndingDescription(
          Format("committed to the ultimate sacrifice by closing the Chaos Gate thusly ending %s "
                 "existence",
                 PCPossessivePronoun().c_str()));
      // One test picks both the power named in the tale and the closing paragraph: row 0 for a
      // lawful character, row 1 for everyone else.
      const bool lawful = GetPCAlignmentGroup() == kLawfulGroup;
      WriteTale(*FindTale(state), {{"{power}", lawful ? "Order" : "Balance"}});
      AddParagraph(FillTale(SacrificeClosingTable[lawful ? 0 : 1]));
      return;
    }
    case kEndCutOffFromCreation:
      SetSummaryEndingDescription(
          Format("snuffed out %s existence by closing the Chaos Gate becoming immortalized as the "
                 "most stupid follower of ChAoS ever",
                 PCPossessivePronoun().c_str()));
      WriteTale(*FindTale(state));
      return;
    default:
      // Any other ending keeps its description and gains the suffix if the incursion was stopped.
      // The search keeps the suffix from being added a second time when the summary is written
      // again.
      if (stopped && GetEndingDescription().find(" (after winning)") == std::string::npos) {
        SetSummaryEndingDescription(GetEndingDescription() + " (after winning)");
      }
      return;
  }
}

void WriteScoreLines() {
  const std::string he = PCSubjectPronounCapitalized();
  const int64_t score = GetFinalScore();
  const int level = Game.Vitals.level;
  // Level 1 is the starting point and no advance, so it is left out of the sentence.
  const std::string advanced = level >= 2 ? Format(" and advanced to level %d", level) : "";
  AddGameLogText("%s scored %lld point%s%s.\n", he.c_str(), static_cast<long long>(score),
                 score == 1 ? "" : "s", advanced.c_str());
  // The extra line appears only when the raw score is lower than the final score just printed.
  if (GetRawFinalScore() < score) {
    AddGameLogText("[OK, to be honest: %s scored %lld points!]\n", he.c_str(),
                   static_cast<long long>(GetRawFinalScore()));
  }
}

void WriteArtifacts() {
  const int created = CountCreatedArtifacts();
  if (created <= 0) return;
  const std::string his = PCPossessivePronoun();
  if (created == 1) {
    AddGameLogText("\nThe following artifact was generated during %s adventure:\n", his.c_str());
  } else {
    // Two artifacts read entry 0, "two", and nine read entry 7, "nine"; ten are written as "10".
    const std::string count = created < 10 ? kCountWordTable[created - 2] : std::to_string(created);
    AddGameLogText("\nThe following %s artifacts were generated during %s adventure:\n",
                   count.c_str(), his.c_str());
  }
  // This scan makes its own choice of kinds, so the list agrees with the number above only while
  // CountCreatedArtifacts counts by the same rule.
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!IsArtifactType(kind) || !WasItemTypeCreated(kind)) continue;
    const bool bare = std::find(std::begin(kNoArtifactArticleKinds), std::end(kNoArtifactArticleKinds),
                                kind) != std::end(kNoArtifactArticleKinds);
    AddGameLogText("##%s%s\n", bare ? "" : "the ", ItemTypeName(kind).c_str());
  }
  AddGameLogText("\n");
}

void WriteSpeedLines() {
  const std::string he = PCSubjectPronounCapitalized();
  AddGameLogText("%s had a final speed score of %d (final base speed: %d).\n", he.c_str(),
                 GetPCSpeed(), GetPCBaseSpeed());
  const int cheats = Game.PCCheatDeathCount;
  if (cheats <= 0) return;
  const char* const kTimes[] = {"once", "twice", "thrice"};
  // Counts of 1 to 3 use entries 0 to 2, and 4 becomes "4 times". The return above keeps zero and
  // negative counts away from the index.
  const std::string times = cheats <= 3 ? kTimes[cheats - 1] : Format("%d times", cheats);
  AddGameLogText("%s cheated Death %s.\n", he.c_str(), times.c_str());
}

void WriteReligionLines() {
  const std::string he = PCSubjectPronounCapitalized();
  if (Game.GameEndState == kEndChaosGod) {
    AddGameLogText("%s was a Chaos God%s.\n", he.c_str(), Game.Identity.gender == kMale ? "" : "dess");
  } else {
    const int64_t favor = GetPCGodFavor();
    const std::string god = PCDeityName();
    // The bands are tested from the lowest favor up and the first match wins, so each test needs
    // only its upper bound. A favor of -3000 is "despised", -1000 "not very pious", -50 "not
    // particularly religious", 300 "religious" and 15000 "a messiah".
    if (favor < -3000) {
      AddGameLogText("%s was hated by %s.\n", he.c_str(), god.c_str());
    } else if (favor <= -1001) {
      AddGameLogText("%s was despised by %s.\n", he.c_str(), god.c_str());
    } else if (favor <= -51) {
      AddGameLogText("%s was not very pious.\n", he.c_str());
    } else if (favor <= 299) {
      AddGameLogText("%s was not particularly religious.\n", he.c_str());
    } else if (favor <= 999) {
      AddGameLogText("%s was religious.\n", he.c_str());
    } else if (favor <= 7999) {
      AddGameLogText("%s was a fervent follower of %s.\n", he.c_str(), god.c_str());
    } else if (favor <= 14999) {
      AddGameLogText("%s was a paragon of %s religion.\n", he.c_str(), PCPossessivePronoun().c_str());
    } else {
      AddGameLogText("%s was a messiah of %s.\n", he.c_str(), god.c_str());
    }
  }
  // Written for every ending, the Chaos God's included.
  const int64_t interventions = TotalDivineInterventions();
  if (interventions == 0) {
    AddGameLogText("%s did not ask for divine help.\n", he.c_str());
  } else {
    AddGameLogText("%s asked for %lld divine intervention%s.\n", he.c_str(),
                   static_cast<long long>(interventions), interventions == 1 ? "" : "s");
  }
}

void WriteAlignmentLines() {
  const std::string he = PCSubjectPronounCapitalized();
  // Both word tables below run from chaotic through neutral to lawful, in the order of the group
  // numbers; the clamp keeps the index within their three entries.
  const int group = std::clamp(GetPCAlignmentGroup(), 0, 2);
  if (Game.GameEndState == kEndChaosGod) {
    AddGameLogText("%s was Chaos personified.\n", he.c_str());
  } else if (Game.PCIsCrowned != 0) {
    const char* const kPowers[] = {"Chaos", "Balance", "Order"};
    AddGameLogText("%s was a holy champion of %s.\n", he.c_str(), kPowers[group]);
  } else {
    const char* const kWays[] = {"chaotically", "neutrally", "lawfully"};
    AddGameLogText("%s was %s aligned.\n", he.c_str(), kWays[group]);
    // Reached only by a character who is not crowned, so the champion line and the fallen champion
    // line never appear together.
    if (Game.PCFallenChampionFlag != 0) AddGameLogText("%s was a fallen champion.\n", he.c_str());
  }
  const int64_t taint = CorruptionThousands();
  // Fewer than 1000 corruption points round down to 0 and give no line. A taint of 1 to 999 is
  // "slightly tainted", 1000 to 4999 plain "tainted", and 5000 or more "severely tainted". Each
  // degree word brings its own trailing space.
  if (taint != 0) {
    const char* degree = taint < 1000 ? "slightly " : taint < 5000 ? "" : "severely ";
    AddGameLogText("%s was %stainted by Chaos.\n", he.c_str(), degree);
  }
}

}  // namespace

// Writes the whole summary into the game log, section by section in reading order. WriteEnding has
// to come first, because it settles the ending description that the opening sentence prints.
void WriteLifeSummary() {
  WriteEnding();
  const std::string he = PCSubjectPronounCapitalized();
  const std::string his = PCPossessivePronoun();
  AddGameLogLine("");
  AddGameLogLine(DashLine());
  AddGameLogText("##############%s achievements during %s %s:\n",
                 PCPossessivePronounCapitalized().c_str(), his.c_str(), "battles");
  AddGameLogLine(DashLine());
  AddGameLogLine("");
  AddGameLogText("%s, the %s %s, %s.\n", Game.Identity.name, GetPCRaceAdjective().c_str(),
                 GetPCClassName().c_str(), GetEndingDescription().c_str());
  WriteScoreLines();
  WriteAchievementLines();
  // The same condition under which WriteEnding tells the homecoming, and the same limit of 4999
  // for the leader's words, so the two passages agree. Every other ending names the place where
  // the adventuring life ended.
  if (Game.Misc.ChaosIncursionStopped != 0 && Game.GameEndState == kEndLeft) {
    AddGameLogText("%s left the Vuzirara Chain after completing %s quest and became a %sfamous "
                   "hero%s.\n",
                   he.c_str(), his.c_str(),
                   CorruptionThousands() <= 4999 ? "great leader and " : "",
                   Game.Identity.gender == kFemale ? "ine" : "");
  } else {
    AddGameLogText("%s ended %s adventuring life %s.\n", he.c_str(), his.c_str(),
                   CurrentLevelDescription().c_str());
  }
  WriteKillCountLine();
  WriteArtifacts();
  DescribeIntrinsicsForSummary();
  WriteTalentLogText();
  WriteSpeedLines();
  WriteReligionLines();
  WriteAlignmentLines();
  WriteKilledMonsterList(1);
}

// Goes through the table twice: first to count what is held, which decides the plural and whether
// anything is written, then to print the lines in table order.
void DescribeIntrinsicsForSummary() {
  int held = 0;
  for (const SummaryIntrinsic& intrinsic : SummaryIntrinsicTable) {
    held += PCHasIntrinsic(intrinsic.bit) ? 1 : 0;
  }
  if (held == 0) return;
  const std::string he = PCSubjectPronounCapitalized();
  AddGameLogText("%s possessed the following intrinsic%s:\n", he.c_str(), held == 1 ? "" : "s");
  for (const SummaryIntrinsic& intrinsic : SummaryIntrinsicTable) {
    if (!PCHasIntrinsic(intrinsic.bit)) continue;
    // The table's line is itself the format string. It may ask for at most two strings, the
    // pronoun first and the source of the intrinsic second.
    AddGameLogText(intrinsic.line, he.c_str(), ItemIntrinsicSourceText(intrinsic.bit).c_str());
  }
}

// The game log serves as the buffer for the summary: it is cleared, filled, shown under the
// character's name, and cleared again once the display returns.
void ShowGameSummary() {
  ClearGameLog(1);
  WriteLifeSummary();
  ShowGameLog(nullptr, Format("Game Summary for '%s'", Game.Identity.name), 1, 1, 0, 0);
  ClearGameLog(0);
}

}  // namespace varn
