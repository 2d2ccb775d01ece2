// The end of a game: final score, the summary of the character's life, the
// high-score entry and the farewell.
#pragma once

#include <cstdint>
#include <string>

#include "data/life_summary_texts.h"
#include "state/ending_description.h"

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

// How the game ended, as the high-score entry tells it ("He was killed by
// a goblin on dungeon level 3.").
std::string HighscoreEndingSentence();
// The rank that the high-score list gave the game, 0 for none: the entry
// written, then the list shown when it took the game.
int EnterHighscore();
// The two halves: the entry alone, and the list with it.
int RecordHighscoreEntry();
void ShowEnteredHighscore();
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

}  // namespace varn
