// The message line: every game message is formatted, given its colour by
// the rules of varn.msg, and placed word by word on the message rows; a full
// line, or an ended line that must be read, waits with "(more)" for SPACE or
// Enter (Enter skips further waits until a message forces one). Finished
// rows go into the message history. This module also fixes the three screen
// layouts (where message rows, map and status lines lie) and offers message
// capture (collected into a text) and deferral (held back and shown later).
#pragma once

#include <string>

namespace varn {

// ---- Screen layouts ---------------------------------------------------------

// The message-buffer mode: 0 messages on top, status lines at the bottom;
// 1 messages, then status lines, then the map; 2 a compact status line on
// top and a message area with the newest history below the map. The word
// belongs to the saved game state, which copies it in and out.
int GetMessageBufferMode();
// Stores a mode without redrawing anything (loading a game); false, and no
// change, for a value other than 0, 1 or 2.
bool StoreMessageBufferMode(int mode);

// How "(more)" waits, 0..3: bit 0, any key ends the wait; bit 1, no wait
// while a monster acts. Saved with the game state like the mode above.
int GetMoreMode();
// False, and no change, for a value outside 0..3.
bool SetMoreMode(int mode);

int MessageLineRow();
int MapTopRow();
int StatusLineRow();
int ConditionLineRow();
// The map's top row of each layout for placing windows: 2, 5 or 1.
int WindowMapTopRow();
// Puts the cursor on map square (x, y).
void MoveCursorToMap(int x, int y);

// ---- Messages -----------------------------------------------------------------

void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Messages about the player are written without their subject: "You " is
// put in front of the formatted text.
void PrintYouMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// PrintMessage and PrintYouMessage for a sentence that ends on quoted
// words, which EndQuotedSentence (core/text.h) settles; varn.msg rules
// still match the format.
void PrintQuotingMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintYouQuotingMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The formatted text in double quotes.
void PrintQuotedMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Places a finished text on the message line; colour -1 is the default.
void PutMessageText(const std::string& text, int color);

// Ends the pending line: waits at "(more)" when it must, else flushes it.
void EndMessageLine();
void ShowMorePrompt();
void MoreIfPending();
// The pending line waits now, whatever skipped the earlier waits.
void ForceMoreNow();
// The next ended line waits, whatever skipped the earlier waits.
void ForceMoreForNextMessage();
void ClearForcedMore();
// Clears the Enter-skip of the "(more)" prompt (the yes/no questions do).
void ClearEnterSkip();
// The next ended line waits even while a monster acts.
void RequestMoreAfterMessage();
// Around scripted message sequences: Enter does not skip later waits.
void BeginUnskippableMessages();
void EndUnskippableMessages();
// Set while a monster's action is carried out.
void SetMonsterActionRunning(bool running);

// Commits the pending line to the history and clears the message rows.
void FlushMessageLine();
void ResetMessageLine();
// At every new game and load: the message cursor goes to the start of the
// line, the low-hit-point warning is taken back, and the next "(more)"
// waits as in a fresh program (no Enter-skip, forced or requested wait of
// the last game's prompts carries over).
void ResetMessageLineState();
// The status lines' low-hit-point warning has sounded and is not given again
// until the hit points have recovered.
bool IsLowHitPointWarningGiven();
void SetLowHitPointWarningGiven(bool given);
void HomeMessageCursor();
// Empties the line's text (the terminal layer does it when it opens).
void EmptyMessageLineText();

// Clears the screen; a pending line goes into the history without waiting.
void ClearScreen();
void ClearAndRefreshScreen();
// Mode 2: the newest history rows below the map, newest at the bottom.
void DrawMessageHistory();
// After each row added to the history: in mode 2 a full message area waits
// at "(more)" so that no row scrolls away unread.
void CheckMessageAreaFull();

// Deferral: messages are held (at most 10) while a fight or a missile is
// drawn, and shown afterwards.
inline constexpr int kMaxDeferredMessages = 10;
void BeginMessageDeferral();
void EndMessageDeferral();
void ShowDeferredMessages();

// Capture: messages are collected into one text instead of shown.
inline constexpr int kCaptureLimit = 2999;
void SetMessageCapture(bool on);
void ClearCapturedMessages();
const std::string& GetCapturedMessages();

// Whether a text reads as an unfinished sentence: false when empty or when
// it begins with '-' or '['; else decided by its last character that is
// neither white space nor a colour code (false for ! " ? ] [ : - . and when
// there is none).
bool IsSentenceOpen(const std::string& text);

// ---- State, for the game's hooks and for tests ------------------------------

bool IsMessagePending();
bool IsEnterSkipOn();
bool IsForcedMore();
bool IsUnskippable();
bool IsMonsterActionRunning();
int MessageColumn();
int MessageRow();
// The words on the current message row, with their colour codes.
const std::string& MessageLineText();

// What the message line needs from the game (core cannot see it). Every hook
// may be left empty.
struct MessageLineHooks {
  // The PC's hit points are below 0 or the game has ended: lines wait even
  // while monsters act.
  bool (*must_wait_for_more)() = nullptr;
  // The key recorder replays a recording: "(more)" does not wait.
  bool (*replaying_keys)() = nullptr;
  // Keys read at a "(more)" prompt are not recorded.
  void (*pause_key_recording)(bool paused) = nullptr;
};
void SetMessageLineHooks(const MessageLineHooks& hooks);
const MessageLineHooks& GetMessageLineHooks();

}  // namespace varn
