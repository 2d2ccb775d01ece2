/*
 * Shows the prologue page by page, redrawing the screen for each page, and reports its end as a
 * game event. A skipped prologue sends the event too, but a challenge game returns before that.
 */
#include "session/prologue.h"

#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "state/game_events.h"
#include "state/game_modes.h"

namespace varn {

namespace {

constexpr int kPromptWidth = 44;

void DrawProloguePage(int page) {
  ClearScreen();
  MoveCursor(0, 0);
  BeginLiteralText();
  for (const char* line : ProloguePictureTable) PrintCenteredLine(1, "%s", line);
  EndLiteralText();
  PrintScreenText("\n");
  // The screen was cleared, so the earlier paragraphs are printed again: page 2 prints paragraphs
  // 0, 1 and 2.
  for (int paragraph = 0; paragraph <= page; ++paragraph) {
    PrintScreenText("%s\n\n", PrologueParagraphTable[paragraph]);
  }
  // The prompt string is split before ENTER because its E would otherwise be read as part of the
  // hex escape.
  MoveCursor(MapWidth - kPromptWidth, MapHeight - 1);
  // Kept together, so that the prompt starts exactly at its column.
  PrintScreenText(
      "\x01[Press_\x03\xceSPACE\x03\xc7_to continue or_\x03\xce"
      "ENTER\x03\xc7_to skip]\x01");
  RefreshScreen();
}

}  // namespace

void ShowPrologue() {
  if (IsChallengeGame()) return;
  const bool was_colored = IsColoredText();
  SetColoredText(true);
  SetCursorVisible(false);
  for (int page = 0; page < kPrologueParagraphCount; ++page) {
    DrawProloguePage(page);
    const char key = WaitForKeyIn(" \n");
    if (key == '\n') break;
  }
  SetColoredText(was_colored);
  ClearScreen();
  NotifyGameEvent(kPrologueEndedEvent);
}

}  // namespace varn
