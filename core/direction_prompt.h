// The direction question: one of the eight directions, or the PC's own
// square, chosen with the move commands of the current keymap. The direction
// window shows the move keys laid out like a numeric keypad.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/keymap.h"

namespace varn {

inline constexpr const char* kDirectionQuestionWithKeys = "Which direction [%s, Z = ABORT]? ";
inline constexpr const char* kDirectionQuestionPlain = "Which direction [Z = ABORT]? ";

// What the question needs from the game besides the PC's square (which the
// text windows' hooks give). The question skips a hook left empty, as its
// own tests leave them; the game sets both.
struct DirectionPromptHooks {
  // The PC stands in a room whose permanent feature turns directions round.
  bool (*pc_in_reversing_room)() = nullptr;
  void (*set_pc_facing)(int direction) = nullptr;
};
void SetDirectionPromptHooks(const DirectionPromptHooks& hooks);
const DirectionPromptHooks& GetDirectionPromptHooks();

// Asks for a direction: 0..7, -1 (kDirectionAborted) when the player
// aborts with z, Z or SPACE, -2 (kDirectionHere) for the own square when it
// is allowed. A queued command with a target next to the PC answers at once.
int AskDirection(const std::string& message, bool allow_own_square);

// Set while the question waits for keys (the "(more)" prompt asks).
bool IsDirectionQuestionActive();
// Set when the question was printed on the message line, until the first
// command has been read (the look command asks).
bool IsDirectionPromptOnMessageLine();

// ---- The parts of the question, for tests ----------------------------------

// The single-key bindings of the move commands in keypad order: north-west,
// north, north-east, west, wait, east, south-west, south, south-east. An
// entry is empty when its command has no one-key binding; the wait entry is
// empty unless the own square is allowed.
std::array<std::string, 9> DirectionPromptKeys(bool allow_own_square);
// "Which direction [78946123, Z = ABORT]? " when every key above is one
// character, else "Which direction [Z = ABORT]? ".
std::string DirectionQuestionText(bool allow_own_square);
// The window's three lines: the message and '.', an empty line and the
// question, padded alike and followed by one row of the key grid each.
std::vector<std::string> DirectionPromptLines(const std::string& message, bool allow_own_square);
// The direction of a move command, -1 for every other command.
int DirectionOfMoveCommand(CommandId command);

}  // namespace varn
