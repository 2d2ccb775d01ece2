// Quick hints: one-line reminders drawn over the map while the game waits
// for a command, naming the keys of a command that is useful right now, plus
// a few free-text lines. A command's line is offered until the player has
// used the command Quick_Hint_Limit times (10 unless set; 0 switches them
// off); tutorial games always offer them. The use counters outlast the game
// in varn.qhd. The same overlay shows why a walk was interrupted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/keymap.h"

namespace varn {

// The command ids the counters cover: one counter for each command of the
// key map.
inline constexpr int kQuickHintCommandCount = kKeymapCommandCount;
// The id of a line that belongs to no command.
inline constexpr int kQuickHintFreeText = kNoCommand;
// varn.qhd: a 32-bit version, then one 32-bit counter per command. A build
// with fewer commands wrote fewer counters, and the file holds no count:
// its size tells.
inline constexpr int32_t kQuickHintFileVersion = 7;

// How often the player used each command.
extern int32_t QuickHintCountTable[kQuickHintCommandCount];

// Start-up (from InitHints): sizes the box for the screen in use and reads
// the counters. Shut-down (from FreeHints): frees the box.
void InitQuickHints();
void FreeQuickHints();
// Clears the counters and flags, then reads varn.qhd from the data folder.
// A file of fewer counters (an older build's) gives the commands it lacks
// 0. A missing file, another version, an unreadable file, one that ends
// inside a counter or holds more counters than there are commands (a newer
// build's) leave the counters at 0 (all but the first two with a log line);
// the newer build's file is kept as it is, not written at the game's end.
void ReadQuickHintFile();
// Writes varn.qhd at the end of every game, through a temporary file and a
// rename; a failure is reported as a minor error and the old file stays.
// A newer build's file that the last read refused is left alone.
void WriteQuickHintFile();

// Whether the command's line may be added now: not yet offered this turn,
// and either a tutorial game or used fewer times than the limit.
bool MayShowQuickHint(int command);
// Adds a line: command id kQuickHintFreeText for a free text (added once,
// first), else a command line when MayShowQuickHint allows it and the
// command's own check does not refuse it here (the class powers and
// mindcraft, by their availability tests). True when a command line was
// added. The caller has checked that the box has room.
bool AddQuickHint(int command, const std::string& text);
// AddQuickHint when the box has room, else nothing.
void OfferQuickHint(int command, const char* text);
// A free-text line when the box has room.
void AddQuickHintLine(const std::string& text);
void MarkQuickHintOffered(int command);
// The key reader's count of a command the player chose; tutorial games
// count nothing.
void CountQuickHintUse(int command);

// Before a command is read: the walk's interruption line and the box.
void ShowInterruptionLine();
// After a command is read: erases what ShowInterruptionLine drew (and then
// forgets the interruption), empties the box, works out which commands
// became available and remembers gold and debt.
void ShowQuickHints();
// The backpack gold and the shop debt, for the next turn's change line.
void RememberGoldAndDebt();
int64_t QuickHintPreviousGold();
int64_t QuickHintPreviousDebt();
// The hints for the walk commands after a walk found no way on.
void OfferLeaveLevelHint();

// For commands 21, 20, 25, 23, 22, 75, 14, 93, 15 and 16: 0 when, after
// the last command was read, the command's line was allowed but the command
// could not be used; 1 otherwise (and for every other command).
int QuickHintAvailableFlag(int command);

// Two of those tests belong to the commands, which the flow hands in at
// start-up: a missile can be fired at a monster in view, a class power used.
struct QuickHintAvailabilityTests {
  bool (*can_fire_missile)() = nullptr;
  bool (*can_use_class_power)() = nullptr;
};
void SetQuickHintAvailabilityTests(const QuickHintAvailabilityTests& tests);
const QuickHintAvailabilityTests& GetQuickHintAvailabilityTests();
// False while no test is handed in.
bool CanFireMissileNow();
bool CanUseClassPowerNow();

// The box as it stands: the lines, in drawing order.
std::vector<std::string> QuickHintLines();
// Lines the box holds at most (screen height - 6).
int QuickHintBoxCapacity();

}  // namespace varn
