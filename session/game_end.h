// The end of a game: final score, the summary of the character's life, the
// high-score entry and the farewell.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Monster;

// Called once per ended game by the outer loop: a saved game gets its
// race's farewell; any other ending its summary, high-score entry and
// report.
void FinishGame();

// Fills the final score and the raw score (the same before the clamp at 0).
void ComputeFinalScore();
int64_t GetFinalScore();
int64_t GetRawFinalScore();
// The carried items' value at the end, as the score counted it.
int64_t GetFinalItemsValue();

// The words that end the summary's sentence of how the character's game
// ended (at most 300 characters are kept). A quit keeps its words. The text
// is taken as it is: callers format names into it, so a name is never read
// as a format.
void SetEndingDescription(const char* text);
const std::string& GetEndingDescription();
// The ending text of a PC turned into something else by the monster's drain.
void SetTransformedEndingDescription(const Monster* monster);

// The summary's own ending words for the endings it describes; unlike
// SetEndingDescription it also rewrites a quit's.
void SetSummaryEndingDescription(const std::string& text);

// The rank that the high-score list gave the game, 0 for none.
int EnterHighscore();
// What the player is told about the high-score list; clears the screen.
void ReportGameOver(int rank);

// The summary in the pager, titled "Game Summary for '<name>'".
void ShowGameSummary();
// Appends the summary of the character's life to the game log.
void WriteLifeSummary();
void DescribeIntrinsicsForSummary();

// The final log's text, kept by FinishGame for the end-of-game menu; the
// menu frees it.
const std::string& GetFinalLogText();
void FreeFinalLogText();

// The per-game reset.
void ResetGameEnd();

// ---- Content ----------------------------------------------------------------

inline constexpr int kHomecomingClosingCount = 4;  // the taint, then chaotic, neutral, lawful
inline constexpr int kLongestLifeTale = 5;
inline constexpr int kSummaryIntrinsicCount = 27;

struct LifeTale {
  int end_state;
  const char* heading;  // "life", "fate" or "existence"
  const char* paragraphs[kLongestLifeTale];  // unused ones are null
};

struct SummaryIntrinsic {
  uint32_t bit;
  const char* line;  // pronoun, then the worn items' note
};

extern const char* const HomecomingParagraph;
extern const char* const HomecomingClosingTable[kHomecomingClosingCount];
extern const char* const LawfulRulerLongLife;
extern const char* const LawfulRulerLateYears;
extern const LifeTale LifeTaleTable[];
extern const int LifeTaleCount;
extern const char* const SacrificeClosingTable[2];
extern const SummaryIntrinsic SummaryIntrinsicTable[kSummaryIntrinsicCount];

}  // namespace varn
