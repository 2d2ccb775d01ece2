/*
 * Asks the player for a direction and returns 0 to 7, -2 for the own square or -1 for an abort.
 * AskDirection first tries the target of a queued command; failing that it fills the direction
 * window, reads commands until one fits, runs the hooks and puts the cursor back. The texts look
 * up the key bindings each time they are built. Two file-level flags record whether the question
 * is waiting and whether it stands on the message line.
 */
#include "core/direction_prompt.h"

#include <algorithm>

#include "core/colors.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/json.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"

namespace varn {

namespace {

// Keypad order; the middle entry is the wait command.
constexpr std::array<CommandId, 9> kKeypadCommands = {45, 46, 47, 43, kWaitCommand,
                                                      44, 40, 41, 42};
// Index of kWaitCommand in kKeypadCommands; the two must change together, since the loops below
// skip this entry when the own square is not allowed.
constexpr int kKeypadMiddle = 4;
// The window's frame, its padding and the key grid around the texts.
constexpr int kPromptDecoration = 4 + 4 + 6;

DirectionPromptHooks hooks;
bool question_active = false;
bool prompt_on_message_line = false;

// Looks at the keys typed rather than at the command they gave, so an abort does not depend on
// what the keymap binds to them.
bool IsAbortTyped() {
  return TypedSequenceIs("z") || TypedSequenceIs("Z") || TypedSequenceIs("\\S");
}

// A queued command with a target square: the direction to a neighbouring
// target, -2 for the PC's own square when allowed; -1 for a far target off
// the PC's row. Any other case asks (returns false).
bool AnswerFromQueuedTarget(bool allow_own_square, int& direction) {
  const QueuedCommand* pending = PendingCommand();
  int x = 0;
  int y = 0;
  if (pending == nullptr || pending->x < 0 || pending->y < 0 || !FindPCOnMap(&x, &y)) return false;
  // For a PC at (10, 5), a target at (11, 4) gives 1, north-east; (14, 5) is far but on the PC's
  // row and leads to the question, while (14, 8) aborts.
  int adjacent = AdjacentDirection(x, y, pending->x, pending->y);
  if (adjacent >= 0) {
    direction = adjacent;
  } else if (adjacent == kDirectionHere) {
    if (!allow_own_square) return false;
    direction = kDirectionHere;
  } else {
    if (pending->y == y) return false;
    direction = kDirectionAborted;
  }
  // Consumed only once it has given an answer; on the earlier returns of false the command stays
  // queued.
  ClearPendingCommand();
  return true;
}

// Row 1 takes keys 3 to 5. A missing key still takes one blank, so with one-character keys each
// row is five characters wide and the columns line up.
std::string GridRow(const std::array<std::string, 9>& keys, int row) {
  std::string text;
  for (int column = 0; column < 3; ++column) {
    const std::string& key = keys[static_cast<size_t>(row * 3 + column)];
    if (column > 0) text += ' ';
    text += key.empty() ? std::string(" ") : key;
  }
  return text;
}

}  // namespace

void SetDirectionPromptHooks(const DirectionPromptHooks& new_hooks) { hooks = new_hooks; }

const DirectionPromptHooks& GetDirectionPromptHooks() { return hooks; }

bool IsDirectionQuestionActive() { return question_active; }

bool IsDirectionPromptOnMessageLine() { return prompt_on_message_line; }

std::array<std::string, 9> DirectionPromptKeys(bool allow_own_square) {
  std::array<std::string, 9> keys;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (static_cast<int>(i) == kKeypadMiddle && !allow_own_square) continue;
    keys[i] = SingleKeyOfCommand(kKeypadCommands[i]);
  }
  return keys;
}

std::string DirectionQuestionText(bool allow_own_square) {
  std::string keys;
  for (size_t i = 0; i < kKeypadCommands.size(); ++i) {
    if (static_cast<int>(i) == kKeypadMiddle && !allow_own_square) continue;
    std::string key = SingleKeyOfCommand(kKeypadCommands[i]);
    // A single key that is missing or longer than one character drops the whole list, since the
    // keys are run together without separators.
    if (key.size() != 1) return kDirectionQuestionPlain;
    keys += key;
  }
  return Format(kDirectionQuestionWithKeys, keys.c_str());
}

std::vector<std::string> DirectionPromptLines(const std::string& message, bool allow_own_square) {
  const std::array<std::string, 9> keys = DirectionPromptKeys(allow_own_square);
  std::string first = message + ".";
  // A message too long for the screen is cut, so that the key grid stays.
  const int room = std::max(10, WindowScreenColumns() - kPromptDecoration);
  if (static_cast<int>(first.size()) > room) first.resize(static_cast<size_t>(room));
  const std::array<std::string, 3> texts = {first, std::string(),
                                            DirectionQuestionText(allow_own_square)};
  size_t longest = std::string("Select a direction").size();
  if (DirectionWindow != nullptr) longest = DirectionWindow->title.size();
  // The widest of title, message and question sets the padding, plus four blanks, so all three
  // grid rows start in the same column.
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  std::vector<std::string> lines;
  for (int row = 0; row < 3; ++row) {
    std::string line = texts[static_cast<size_t>(row)];
    PadWithBlanks(line, static_cast<int>(longest) + 4);
    lines.push_back(line + GridRow(keys, row));
  }
  return lines;
}

int DirectionOfMoveCommand(CommandId command) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    if (DirectionCommand(direction) == command) return direction;
  }
  return -1;
}

int AskDirection(const std::string& message, bool allow_own_square) {
  int direction = kDirectionAborted;
  if (AnswerFromQueuedTarget(allow_own_square, direction)) return direction;

  const int saved_x = GetCursorX();
  const int saved_y = GetCursorY();
  const bool saved_visible = IsCursorVisible();
  const bool saved_keep_hidden = GetKeepCursorHidden();

  // Made on first use, as the other windows are, without the game's start-up.
  if (DirectionWindow == nullptr) CreateWindows();
  if (DirectionWindow == nullptr) {
    FatalError("A direction was asked for before the windows were created.");
  }
  Window& window = *DirectionWindow;
  ClearWindow(&window);
  for (const std::string& line : DirectionPromptLines(message, allow_own_square)) {
    AddWindowLine(&window, line);
  }
  // In modes other than 1 the window is still filled but marked hidden for the front end, and the
  // question is printed on the message line as well.
  const bool graphical = GetScreenDisplayMode() != 1;
  JsonPtr front_end = JsonNewObject();
  JsonSetBool(front_end.get(), "hide_window", graphical);
  SetWindowFrontEndData(&window, std::move(front_end));
  if (graphical) {
    FlushMessageLine();
    MoveCursor(0, MessageLineRow());
    SetInverseVideo(false);
    SetTextColor(7);
    PrintScreenText("%s.\n%s_", message.c_str(), DirectionQuestionText(allow_own_square).c_str());
    prompt_on_message_line = true;
  }
  ShowWindow(&window);
  SetCursorVisible(false);

  question_active = true;
  while (true) {
    CommandId command = ReadCommand(true, true);
    prompt_on_message_line = false;
    // Tested before the command is looked at, so z aborts even when the keymap makes it a move
    // key.
    if (IsAbortTyped()) {
      direction = kDirectionAborted;
      break;
    }
    direction = DirectionOfMoveCommand(command);
    if (direction >= 0) break;
    if (command == kWaitCommand && allow_own_square) {
      direction = kDirectionHere;
      break;
    }
  }
  question_active = false;

  // Neither an abort nor the own square gets in here; ReverseDirection stops the program on a
  // negative number. The reversal comes first, so that the PC faces the way that is returned.
  if (direction >= 0) {
    if (hooks.pc_in_reversing_room != nullptr && hooks.pc_in_reversing_room()) {
      direction = ReverseDirection(direction);
    }
    if (hooks.set_pc_facing != nullptr) hooks.set_pc_facing(direction);
  }
  SetMapRedrawSuppressed(false);
  SetKeepCursorHidden(saved_keep_hidden);
  if (IsCursorVisible() != saved_visible) SetCursorVisible(saved_visible);
  if (saved_x >= 0 && saved_y >= 0) MoveCursor(saved_x, saved_y);
  if (IsGameRunningForWindows()) {
    RedrawGameScreen();
  } else {
    ClearAndRefreshScreen();
  }
  return direction;
}

}  // namespace varn
