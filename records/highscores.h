// The high-score files and their lock file.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

// What a finished game gives its high-score entry, in the entry's order.
// A game that is no challenge game passes an empty challenge code, 0xFFFF
// for the challenge race, class and birthday and 0xFF for the rest.
struct HighscoreEntryValues {
  std::string text1;  // "Gorm. L1 human fighter (M). ..."
  std::string text2;  // "He quit ..."
  std::string name;
  int level = 0;
  std::string race;
  std::string class_name;
  char sex = 'M';
  int64_t experience = 0;
  int turns = 0;
  std::string log;
  std::string date;
  int64_t timestamp = 0;
  int quit_cause = 0;  // the game's end state
  std::string quit_cause_text;
  int playing_time = 0;
  const std::string* version = nullptr;  // none: this program's version
  std::string system_id;
  std::string geek_code;  // the game options' code
  int challenge_week = -1;
  int challenge_year = -1;
  int game_mode = 0;
  std::string challenge_geek_code;
  int challenge_race = 0xFFFF;
  int challenge_class = 0xFFFF;
  int challenge_shop = 0xFF;
  int challenge_trap = 0xFF;
  int challenge_corruption = 0xFF;
  int challenge_hunger = 0xFF;
  int challenge_vault = 0xFF;
  int challenge_birthday = 0xFFFF;
  int challenge_special = 0xFF;
};

bool HighscoreLockHeld();
void FreeHighscores();
// The high-score list of the current game mode.
void ShowHighscores();

// Enters the game into the list of its mode (`id` none for a new entry);
// true when it was entered.
bool AddHighscoreEntry(const std::string* id, int64_t score, const HighscoreEntryValues& values);
// The lowest score of the list plus 1; -1 when the list cannot be known.
int64_t ScoreNeededForHighscore();
// How often the current challenge week was already finished.
int ChallengeFinishedCount();

}  // namespace varn
