/*
 * Paints the full-screen pages that greet the player and waits for the keys that lead on.
 * ShowTitleScreen only draws and returns; ShowStartMenu adds its key line at the bottom of
 * whatever is on the screen and waits there, so the title has to be drawn first. The credits clear
 * the screen, which is why the menu paints the title again after them. Title, menu and credits
 * switch coloured text on before they print texts with colour codes inside. The two announcements
 * stand apart: one appears only within a range of dates, the other shows a random news text in a
 * pager.
 */
#include "session/start_screens.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "state/game_events.h"

namespace varn {

namespace {

// The colour codes of screen text, as they appear inside the texts.
#define BROWN "\x03\xc6"
// Each code stays a string literal of its own. A hex escape takes in every hex digit that follows,
// so "\xceC" written as one literal would swallow the 'C' of the credits key; joined from two
// literals it stays apart.
#define YELLOW "\x03\xce"
#define WHITE "\x03\xcf"

// The seven-line banner; the middle line carries `centre` in white.
void DrawBanner(const std::string& centre) {
  const int inner = 33;  // the room between the frame's inner runs
  std::string padded = centre;
  // An odd remainder goes to the right: a text of 9 characters gets 12 spaces on both sides, one
  // of 10 gets 11 and 12, and both fill the 33 columns. A text longer than 33 gets no padding and
  // pushes the frame's right edge outwards.
  int left = (inner - static_cast<int>(padded.size())) / 2;
  int right = inner - left - static_cast<int>(padded.size());
  padded = std::string(left > 0 ? left : 0, ' ') + padded + std::string(right > 0 ? right : 0, ' ');
  PrintCenteredLine(1, BROWN "_.*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*._");
  PrintCenteredLine(1, BROWN "*+*" YELLOW ".                               ." BROWN "*+*");
  PrintCenteredLine(1, BROWN "+*" YELLOW ".                                 ." BROWN "*+");
  PrintCenteredLine(1, BROWN "*" YELLOW " ." WHITE "%s" YELLOW ". " BROWN "*", padded.c_str());
  PrintCenteredLine(1, BROWN "+*" YELLOW ".                                 ." BROWN "*+");
  PrintCenteredLine(1, BROWN "*+*" YELLOW ".                               ." BROWN "*+*");
  PrintCenteredLine(1, BROWN "`*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*+*'");
}

// An empty string in alias or roles means "no such line" and is skipped when drawn. None of the
// pointers may be null, since their first character is read without a check.
struct CreditEntry {
  int color;
  const char* name;
  const char* alias;  // may be empty
  std::array<const char*, 2> roles;
};

// The people behind the game, each shown as an adventurer of their own.
const CreditEntry kCreditEntries[] = {
    {kYellow, "Oriel Vantasse", "the Lamplighter", {"design & code", "dungeon layouts"}},
    {12, "Maren Talsoe", "", {"monsters & items", "the bestiary's prose"}},
    {11, "Costa Virelle", "Old Costa", {"magic & the manual", ""}},
    {10, "Juna Abeldt", "", {"towns & quests", "dialogue"}},
    {13, "Piet Ormund", "the Tester", {"testing & balance", "bug hunting"}},
};
constexpr int kCreditCount = static_cast<int>(std::size(kCreditEntries));

// Puts the '@' at the given place, the name two rows below it, and the alias and roles on the rows
// after that. The row counter moves only when a line is printed, so an empty alias lets the roles
// move up and leaves no gap.
void DrawCreditEntry(const CreditEntry& entry, int column, int row) {
  auto print_centred = [&](int line_row, int color, const char* text) {
    // With column 40 a name of 11 characters starts at 40 - 5 - 1 = 34. The clamp to 0 below keeps
    // long texts near the left edge from starting off the screen.
    int start = column - static_cast<int>(std::string(text).size()) / 2 - 1;
    MoveCursor(start < 0 ? 0 : start, line_row);
    SetTextColor(color);
    PrintAtCursor("%s", text);
  };
  MoveCursor(column, row);
  SetTextColor(entry.color);
  PutChar('@');
  print_centred(row + 2, kWhite, entry.name);
  int next = row + 3;
  if (entry.alias[0] != '\0') print_centred(next++, kLightGray, entry.alias);
  for (const char* role : entry.roles) {
    if (role[0] != '\0') print_centred(next++, kDarkGray, role);
  }
}

void DrawCredits(const std::array<int, kCreditCount>& order) {
  int width = GetScreenWidth();
  int height = GetScreenHeight();
  // Places scale with the terminal: at 80 by 25 the upper two are (26,10) and (53,10), the lower
  // three (13,16), (40,16) and (66,16). A further credit entry needs a further anchor here and a
  // further number in the order array of ShowCredits.
  const std::pair<int, int> anchors[kCreditCount] = {
      {width / 3, 2 * height / 5},         {2 * width / 3, 2 * height / 5},
      {width / 6, 3 * height / 5 + 1},     {width / 2, 3 * height / 5 + 1},
      {5 * width / 6, 3 * height / 5 + 1},
  };
  ClearScreen();
  SetColoredText(true);
  MoveCursor(0, 1);
  DrawBanner("Team VARN");
  for (int k = 0; k < kCreditCount; ++k) {
    // The order maps entry to place, not place to entry: order[k] is the anchor at which entry k
    // stands, so it must hold each index once.
    const auto& [column, row] = anchors[order[static_cast<size_t>(k)]];
    DrawCreditEntry(kCreditEntries[k], column, row);
  }
  MoveCursor(0, height - 2);
  SetTextColor(kBrown);
  PrintCenteredLine(0, "--- [" YELLOW "C" BROWN "] More detailed credits --- [" YELLOW "Z_" BROWN
                       "] Exit screen ---");
  RefreshScreen();
  SetColoredText(false);
}

// Swaps places 1 to 4 among themselves. Index 0 is never drawn, so the first entry keeps the upper
// left anchor. Swapping keeps every index present exactly once, which DrawCredits relies on.
void Shuffle(std::array<int, kCreditCount>& order) {
  for (int swap = 0; swap < 10; ++swap) {
    int a = Random(4) + 1;
    int b = Random(4) + 1;
    std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
  }
}

// Neutral news of the game, one chosen at random at every start.
const char* const kNewsTexts[4][5] = {
    {"Welcome to Halvane " VARN_VERSION ".",
     "",
     "A wilderness, towns, designed levels and dungeons without end wait for",
     "you. The manual (press 'm' in the main menu) explains how the world works.",
     "Thank you for playing, and may your torch never gutter."},
    {"Your saved games, logs and settings live in the folder .varn.data of",
     "your home folder.",
     "",
     "Back it up now and then: a saved game is the only copy of a hero's life,",
     "and the dungeon does not give second chances."},
    {"Found a bug? Please write to bugs@halvane.example.",
     "",
     "The file varn.err in your data folder, written when something went",
     "badly wrong, tells us most of what we need. Section VII of the mini-FAQ",
     "in the main menu explains what else helps."},
    {"New to Halvane? Start with the tutorial game from the main menu.",
     "",
     "It is a shorter adventure with gentler foes, made for learning the keys.",
     "The 'Guide for Beginners' chapter of the manual walks you through your",
     "first steps."},
};

}  // namespace

void ShowTitleScreen() {
  int weekday, day, day_of_year, month, year;
  GetLocalDate(weekday, day, day_of_year, month, year);
  NotifyGameEvent(kTitleScreenShownEvent);
  SetCursorVisible(false);
  ClearScreen();
  SetColoredText(true);
  MoveCursor(0, 1);
  DrawBanner("Halvane (version " VARN_VERSION ")");
  PrintCenteredLine(1, " ");
  PrintCenteredLine(1, BROWN "Copyright (c) 2026 " YELLOW "the Halvane team");
  PrintCenteredLine(1, WHITE "A game by Oriel, Maren, Costa, Juna and Piet");
  PrintCenteredLine(1, YELLOW "Please report bugs to bugs@halvane.example");
  PrintCenteredLine(1, YELLOW "(follow the instructions in section VII of 'readme1st.txt')");
  PrintCenteredLine(1, BROWN "The game and its updates: https://halvane.example/");
  PrintCenteredLine(1, BROWN "News of the dungeon: https://halvane.example/news");
  PrintCenteredLine(1, BROWN "");
  PrintCenteredLine(1, YELLOW "");
  // Month 9 of 2012 is the first that passes; month 8 of that year still gets the clock warning.
  // The result only picks the closing lines and stops nothing.
  bool clock_is_plausible = year > 2012 || (year == 2012 && month > 8);
  if (clock_is_plausible) {
    PrintCenteredLine(1, WHITE "Halvane costs nothing and asks for nothing -- except, perhaps,");
    PrintCenteredLine(1, WHITE "a postcard. The main menu tells of the Postcard Quest.");
  } else {
    PrintCenteredLine(1, WHITE "Your computer's clock shows a date long before this game was made.");
    PrintCenteredLine(1, WHITE "The game runs all the same, but its calendar will be strange.");
  }
  RefreshScreen();
  SetColoredText(false);
}

int ShowStartMenu() {
  for (;;) {
    SetColoredText(true);
    SetTextColor(kBrown);
    MoveCursor(0, GetScreenHeight() - 2);
    PrintCenteredLine(0, "--- " YELLOW "P" BROWN "lay the Game --- " YELLOW "C" BROWN "redits ---");
    RefreshScreen();
    // The keys asked for here and the cases below must agree: a key added to this string without a
    // case would end in FatalError.
    char key = WaitForUpperKeyIn(" PSCQ");
    switch (key) {
      case ' ':
      case 'P':
      case 'Q':
        return key;
      case 'C':
        ShowCredits();
        ShowTitleScreen();
        break;
      case 'S':
        ShowTitleScreen();
        break;
      default:
        FatalError("Unexpected key '%c'.", key);
    }
  }
}

void ShowCredits() {
  std::array<int, kCreditCount> order = {0, 1, 2, 3, 4};
  for (;;) {
    // The order carries over from one round to the next, so coming back from the detailed credits
    // shuffles the last arrangement further.
    Shuffle(order);
    DrawCredits(order);
    NotifyGameEvent(kCreditsShownEvent);
    char key = WaitForUpperKeyIn(" ZC");
    switch (key) {
      case 'C':
        // The left event is sent before the detailed text opens, and the next round sends the
        // shown event again, so the two events stay paired.
        NotifyGameEvent(kCreditsLeftEvent);
        ShowCreditsText();
        break;
      case ' ':
      case 'Z':
        ClearScreen();
        NotifyGameEvent(kCreditsLeftEvent);
        return;
      default:
        FatalError("Unexpected key '%c'.", key);
    }
  }
}

void ShowAnnouncementScreen() {
  int weekday, day, day_of_year, month, year;
  GetLocalDate(weekday, day, day_of_year, month, year);
  // Runs from day 14 of month 1 to day 13 of month 2, both included, in 2019 alone. On other dates
  // the function returns before it touches the screen or waits for a key.
  bool in_window = year == 2019 && ((month == 1 && day >= 14) || (month == 2 && day <= 13));
  if (!in_window) return;
  ClearScreen();
  SetTextColor(kLightGray);
  MoveCursor(0, 2);
  PrintCenteredLine(1, "A word from the Halvane team");
  PrintScreenText(
      "\n\n\tThe lamps in the dungeon have been trimmed, the monsters fed and the traps "
      "oiled. This version of Halvane brings the whole of the world as it was designed: "
      "its towns, its wilderness and its deepest halls.\n\n\tThank you for playing.\n\n");
  MoveCursor(0, GetScreenHeight() - 2);
  PrintCenteredLine(0, "=== Press 'SPACE' to continue. ===");
  RefreshScreen();
  WaitForUpperKeyIn("OZC ");
  NotifyGameEvent(kAnnouncementLeftEvent);
  SetColoredText(false);
}

void ShowStoreAnnouncement() {
  const auto& text = kNewsTexts[Random(4)];
  // All five pointers of the row are turned into strings, so a shorter news text must be filled up
  // with "" entries; a left-out one would be null, which std::string cannot be built from.
  std::vector<std::string> lines(std::begin(text), std::end(text));
  ShowTextPager("Halvane " VARN_VERSION " -- News from the Halvane team", lines, false, '-', -1, -1, true,
                kLightGray, kNoPagerEvent, kNoPagerEvent);
}

}  // namespace varn
