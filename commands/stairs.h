// Stairs and arriving on a level. Only the current level is held in memory:
// a level change writes the level left to its temporary file, switches the
// current slot, reads the target back or builds it anew, and places the PC
// with ArriveOnLevel, which also runs the arrival events. Commands 26 and 27
// are free: the PC's first turn on the new level comes at once.
#pragma once

namespace varn {

// Command 26: down a stairway, or into the location under the PC on the
// wilderness map.
void DescendCommand();
// Command 27: up a stairway.
void AscendCommand();

// Mode 82 places the PC on the first square with `feature` (when not 0) or
// by the new level's kind; any other mode is a tile, and the PC goes to the
// first square with it. Returns 1.
int ArriveOnLevel(int feature, int mode);

// Reveal the level, put the PC on its up-stair (down-stair; on the
// wilderness map the first tile 42) and climb. "Not possible." when there is
// none or a monster stands there. Bound to no command.
void AscendToUpStair();
void DescendToDownStair();

// The PC remembers a way up (features 2, else 4) or down (1, else 3).
int IsUpStairKnown();
int IsDownStairKnown();

// The way down from the current level is barred (the sealed portal, the
// Darkforge's guards, ...): the refusal is told, and the answer is true.
bool IsDescentBarred();

// ---- The steps every level change shares ------------------------------------------

// A hostile monster next to the PC keeps it from leaving for the slot: the
// format gets its name, and the answer is true.
bool IsLevelChangeBlocked(int row, int column, const char* format);
// The level left is written to its temporary file, or abandoned when its
// kind is never kept (and the jungle when `abandon_jungle`). A level that
// cannot be written stops the program with the tag.
void StoreLevelLeft(const char* tag, bool abandon_jungle = false);
// The target becomes the current slot.
void SwitchToLevel(int row, int column);
// The target is read back from its file (a failure stops the program with
// the tag) or built with the arrival feature.
void LoadOrBuildLevel(int arrival, const char* load_tag);

}  // namespace varn
