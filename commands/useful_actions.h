// The context commands, what makes sense at one square of the map just now,
// and the useful-actions menu built from them: the lists of single squares
// are merged, with weights, into a list for the squares around the PC, and
// that one, with every other square the PC sees, into the useful actions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/directions.h"
#include "core/keymap.h"

namespace varn {

// Direction of a list build: the PC's own square, or none.
inline constexpr int kContextOwnSquare = -2;
inline constexpr int kContextNoDirection = -1;

struct ContextCommandEntry {
  int available = 0;
  int primary = 0;  // among the main things to do; sorts first
  CommandId command = 0;
  std::string key_text;  // the shortest binding's text
  std::string description;
  int target_x = -1;  // -1: no target square
  int target_y = -1;
  int16_t priority = 0;
  // The neighbours, as directions from the PC, whose lists offered it.
  std::array<int, kDirectionCount> directions{};
  int16_t direction_count = 0;
  // How many square lists and direct additions offered it.
  int16_t square_count = 0;
};

// One entry per command; while a list is built entry k belongs to command
// k, and a sorted list is only read.
struct ContextCommandList {
  int16_t available_count = 0;
  int16_t primary_count = 0;
  int16_t longest_description = 0;
  std::array<ContextCommandEntry, kKeymapCommandCount> entries;
  int16_t priority_counter = 0;
  int16_t priority_adjustment = 0;
  std::array<int, kKeymapCommandCount> added{};
};

void InitContextCommandList(ContextCommandList& list);
// Adds one command to a list being built; direction kContextOwnSquare for
// the PC's square, 0..7 a neighbour, kContextNoDirection none. Every call
// takes a place in the priority order unless the command is there already.
void AddContextCommand(int available, int x, int y, int direction, ContextCommandList& list,
                       CommandId command, int primary);
// The commands of the square (x, y), in a build of their own.
void BuildContextCommands(int direction, int x, int y, ContextCommandList& list);
// The aimed commands of a square, part of BuildContextCommands.
void AddRangedContextCommands(int own, int direction, int x, int y, ContextCommandList& list);
// The commands that belong to no square, in a build of their own.
void AddGeneralCommands(int direction, ContextCommandList& list, int primary);
// The per-square list of (x, y), sorted; it is rebuilt for every square, so
// each result must be merged before the next square is built.
const ContextCommandList& BuildSquareCommandList(int direction, int x, int y);
// Adds the available entries of `source` into `destination`, which must
// still be in command order; the square becomes the target of entries it
// adds when it lies two or more squares from the PC.
void MergeContextCommandList(int x, int y, int direction, const ContextCommandList& source,
                             ContextCommandList& destination, int weight);
// Below zero when `a` sorts before `b`.
int CompareContextCommands(const ContextCommandEntry& a, const ContextCommandEntry& b);
void SortContextCommands(ContextCommandList& list);
void SetContextCommandDescriptions(ContextCommandList& list);
void UpdateLongestContextDescription(ContextCommandList& list);
const ContextCommandList& BuildAroundPCCommandList();
const ContextCommandList& BuildUsefulActionsList();

// The menu's window for `count` entries whose longest description is
// `longest`: beside the PC when it stands in the left half and the window
// is narrow, else at column 4; a page shows `rows` entries.
struct UsefulActionsWindow {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int rows = 0;
};
UsefulActionsWindow PlaceUsefulActionsWindow(int count, int longest, int pc_x, int screen_width,
                                             int screen_height);
// The first entry shown after the paging key '+' or '-'.
int TurnUsefulActionsPage(int first, char key, int rows, int count);

// The menu of the useful actions: the chosen command, queued with its
// target square when it has one, or kNoCommand.
CommandId UsefulActionsMenu();
// Command 116: the menu, then the chosen command at once. Returns 1 when
// *command became another command to dispatch at once.
int UsefulActionsCommand(CommandId* command);

}  // namespace varn
