// The map cursor and the look mode. The position cursor lets the player
// pick a square; the look mode describes, square by square, what the PC
// knows of the square under its cursor, jumps between the visible monsters
// and the spots of interest, and is the target cursor of every ranged
// action. Neither takes game time.
#pragma once

#include <string>

namespace varn {

// The position cursor's mode that offers the jumps to the staircases.
inline constexpr int kMapCursorStairJumps = 2;

// Lets the player pick a square (mode 0: any square); false when aborted.
bool PickMapPosition(int* x, int* y, int mode);
// From the square (x, y) onwards in reading order, wrapping round the map:
// the next square remembered as a staircase up (or down); false, and (x, y)
// unchanged, when there is none but the start square itself.
bool FindNextKnownStair(int* x, int* y, bool up);

// The look mode. With `targeting` set it is the target cursor: x and y get
// the square chosen with T, or (-1, -1); a pending target square is taken
// without asking, and `range` limits the missile path drawn. Without it
// x and y may be null. `monster_kind` (0 companions, 1 the others, 2 all)
// names the monsters that + and - visit; `mode` is only kept for the
// map-cursor word.
void LookMode(int* x, int* y, int targeting, int range, int monster_kind, int mode);
// Command 78: the look mode for looking, over all monsters.
void LookCommand();
// Looking is possible now: only blindness forbids it. Quiet.
bool CanLookNow();
// The square the look window described last; false before the first.
bool GetLastLookedPosition(int* x, int* y);

// The PC sees the square and it holds a feature or items, or the PC
// remembers a feature or an item there.
bool IsSpotOfInterest(int x, int y);
// The sentence of the square's remembered terrain, and of its remembered
// feature; empty when there is nothing to say.
std::string DescribeKnownTerrainAt(int x, int y);
std::string DescribeKnownFeatureAt(int x, int y);

// What the look window says of a square; empty texts are left out.
struct LookDescription {
  std::string terrain;
  std::string feature;
  std::string monster;  // the monster's name line, or "You." on the PC's square
  std::string slave_statistics;
  std::string wound;
  std::string fear;
  std::string attitude;
  std::string alignment;
  std::string experience;
  std::string bleeding;
  bool monster_memory = false;  // a visible, undisguised monster stands there
  std::string first_item;
  std::string second_item;
  bool several_stacks = false;  // the square is seen and holds more than one stack
  int stack_count = 0;
};
// Describes the square; records the monster there as seen, and clears the
// unpaid mark of the items it names outside an attended shop.
LookDescription BuildLookDescription(int x, int y);
// The first item line of a lurking mimic that shows itself as an item of
// the type: "A dagger.", with " (unpaid, <price>gp)" before the full stop
// when it lies in an attended shop (a price of 0 or more).
std::string MimicItemLine(int item_type, int unpaid_price);
// The item lines of a seen square with items, or of an unseen one with a
// remembered item, with the terrain and feature texts.
void DescribeItemsAt(bool seen, int x, int y, LookDescription* description);
// Fills the look window ("You see...", "You recall..." or "Looking
// hard...") with the square's description and draws it, waiting for no key.
void ShowLookWindow(int x, int y, bool target, int monsters, int spots);
// The memory page of the visible, undisguised monster on the square;
// nothing for any other square.
void ShowMonsterMemoryAt(int x, int y);
// The list of the items on a square the PC sees, titled "View item(s)".
void ViewItemsAt(int x, int y);

// While non-zero, the target cursor draws no missile path (a power that
// reaches any square sets it around its choice of a target).
extern int HideTargetPath;

// The state a graphical front end would read: a map cursor is open, and
// the mode it was opened with.
void SetMapCursorActive(int active);
int IsMapCursorActive();
void SetMapCursorMode(int mode);
int GetMapCursorMode();

}  // namespace varn
