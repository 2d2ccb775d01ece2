// Distances from the PC and the paths of missiles: which squares a missile
// passes from a start square towards a target, whether the PC sees and the
// missile can cross them, and whether a monster on the target can be hit.
#pragma once

#include <vector>

namespace varn {

// The game distance from the PC's square (core/directions.h has the rule).
int DistanceToPC(int x, int y);
bool IsWithinRangeOfPC(int x, int y, int range);

struct MissilePathSquare {
  int x = 0;
  int y = 0;
  bool WithinRange = false;          // index < range
  bool WithinExtendedRange = false;  // range <= index < range + bonus
  bool SeenSoFar = false;            // the PC sees this square and all before it
  bool OpenSoFar = false;            // this square and all before it can be walked on
  bool StopsHere = false;            // a missile can end its flight here
};

struct MissilePath {
  int HitsInRange = 0;
  int HitsInExtendedRange = 0;
  int PathLength = 0;  // squares on the path, the start square not counted
  std::vector<MissilePathSquare> squares;  // PathLength entries
};

// What a trace asks about the squares it passes.
struct MissileSight {
  bool (*sees)(int x, int y) = nullptr;
  bool (*open)(int x, int y) = nullptr;
  // A monster stands there, is seen and does not lurk as a mimic.
  bool (*visible_monster)(int x, int y) = nullptr;
  int range_bonus = 0;
};

// Traces the path from (x1, y1) towards (x2, y2) and returns the one path
// record, overwritten by the next trace. A path holds only squares of the
// level map: a trace that would leave the map ends there.
const MissilePath& TraceMissilePathWith(const MissileSight& sight, int x1, int y1, int x2, int y2,
                                        int range);
// The PC's trace: its sight, the walkable squares, and a launcher's reach
// growing with Archery.
const MissilePath& TraceMissilePath(int x1, int y1, int x2, int y2, int range);
// The colour a square of a shown path takes by its range and sight.
int MissilePathSquareColor(const MissilePathSquare& square);
// Traces and draws the path ('*' per square, 'X' on the last), or with
// `show` false draws its squares from the map again.
void ShowMissilePath(int x1, int y1, int x2, int y2, int range, bool show);

}  // namespace varn
