// The fixed maps of the ice queen's castle, the second town and the deep and
// end-game realms, checked on their characters alone: each kind's legend,
// the staircases its links need, the squares the setups and the entries
// use, the settlement's shop, the ice fight, the ways between the castle's
// parts, and a walk from the arrival square to every open square.
#include "data/special_maps.h"
#include "world/castle_ways.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace varn {
namespace {

// Checks the realm maps as plain character grids, read straight from RealmMapTable without
// building a level. The kPlaces table ties a level kind to its map, its legend, the characters
// that block a walk and its staircase counts, and the helpers judge squares by that row. Landings
// turns a step over a castle part's edge into a square of the neighbouring part, StartsOf uses
// those squares or fixed arrivals or staircases as entries, and Walk floods the map from them. The
// tests share nothing but constant tables, so they can run in any order; a changed map usually
// needs its row here changed too.
struct Place {
  int kind;
  int map;
  const char* legend;  // every character the legend defines for the kind
  const char* walls;   // characters that give rock or wall tiles
  const char* water;   // characters that give water
  int ups;             // staircases the links need
  int downs;
};

// Characters shared by the castle parts, kinds 94 to 102. Their rows in kPlaces list just the
// additions, so Legend joins the two. The '=' here is open ground for IsWalkable, because the
// castle rows name no water.
constexpr const char* kIce = "*+,./<=>SX^_$";

// clang-format off
const Place kPlaces[] = {
    {89, 22, " #%*<>SX$&01", "#%*", "", 1, 0},
    {90, 23, "#%+,.:<=>SX^0123", "#%", "=", 1, 0},
    {94, 24, "1", "*", "", 0, 0},
    {95, 25, "0", "*", "", 0, 2},
    {96, 26, "0123", "*", "", 0, 0},
    {97, 27, "0", "*", "", 0, 0},
    {98, 28, "1234", "*", "", 0, 0},
    {99, 29, "", "*", "", 0, 0},
    {100, 30, "012&", "*", "", 0, 0},
    {101, 31, "", "*", "", 0, 0},
    {102, 32, "01", "*", "", 0, 0},
    {110, 33, "+,.<=>XY^~0", "", "=", 1, 0},
    {115, 34, "#%*+,-.<=>SXY^01234567", "#%*", "-5", 1, 1},
    {117, 35, "#%,./<=>SX01", "#%", "=", 1, 1},
    {118, 36, "#%,./<=>X0", "#%", "=", 1, 0},
    {109, 37, "#%,.<>X$9", "#%", "", 1, 0},
    {122, 38, "#%*+,./<=>SXY01234567ABCD", "#", "=", 1, 0},
    {123, 39, "#%*+,./<>SX^0123456789", "#%*", "", 1, 0},
    {124, 41, "#%,./<=>XY_0123", "#%", "=", 1, 0},
    {125, 42, "#%*+,./<>X$0123456", "#%*", "", 1, 0},
    {127, 43, "#%*+,.<>X12345", "#%*", "", 1, 0},
};
// clang-format on

// Where the entries from the wilderness put the PC; elsewhere the PC comes
// by the up staircase or through another part of the castle.
struct Square {
  // A level kind, as in Place::kind, not a map number. The struct also serves for the setup
  // squares and for the square a Landing was reached from.
  int kind;
  int x;
  int y;
};
// StartsOf looks here before it looks for staircases, so kind 90 is walked from (75, 8) although
// it has a '<'. Kind 94 is the one castle part listed; the other parts get their starts from their
// neighbours.
constexpr Square kArrivals[] = {{90, 75, 8},  {94, 73, 7},  {110, 74, 9}, {115, 3, 9},
                                {122, 1, 1},  {124, 1, 9},  {125, 75, 8}};
// Squares that must be bare '.' or ',', a stricter demand than being walkable.
constexpr Square kSetupSquares[] = {{94, 56, 7}, {94, 56, 10}, {118, 3, 9}};
// The kinds of kArrivals without 94: the walk from the arrival must come next to an 'X' in each of
// them.
constexpr int kLeftOverTheEdge[] = {90, 110, 115, 122, 124, 125};

// The range has no gaps: kinds 94 to 102 each have a row in kPlaces, and PlaceOfKind relies on
// that when a landing names one of them.
bool IsIce(int kind) { return kind >= 94 && kind <= 102; }

// The table starts at map kFirstRealmMap, hence the subtraction, and is indexed by row before
// column. Nothing is checked here, so a caller with a neighbour's coordinates must ask OnMap
// first.
char At(const Place& place, int x, int y) {
  return RealmMapTable[place.map - kFirstRealmMap][y][x];
}

bool OnMap(int x, int y) {
  return x >= 0 && x < kSpecialMapWidth && y >= 0 && y < kSpecialMapHeight;
}

// strchr also finds the terminating null of the set, so without the first test a '\0' square would
// belong to each set, even an empty one.
bool IsOneOf(char square, const char* set) { return square != '\0' && std::strchr(set, square); }

// Whatever does not block is open, including doors, traps and the digits of the legend. The same
// character can differ by kind: '5' is water in kind 115 but open in 122, and '*' is open in 122
// because its walls are '#' alone.
bool IsWalkable(const Place& place, int x, int y) {
  const char square = At(place, x, y);
  return square != 'X' && !IsOneOf(square, place.walls) && !IsOneOf(square, place.water);
}

std::string Legend(const Place& place) {
  return IsIce(place.kind) ? std::string(kIce) + place.legend : place.legend;
}

// Visits the eight squares around (x, y), not the square itself. At the rim it passes coordinates
// off the map, which the visitor has to handle.
template <typename Visit>
void ForNeighbours(int x, int y, Visit visit) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) visit(x + dx, y + dy);
    }
  }
}

// Gives (x, y) pairs in reading order, top row first.
std::vector<std::pair<int, int>> SquaresOf(const Place& place, char square) {
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y < kSpecialMapHeight; ++y) {
    for (int x = 0; x < kSpecialMapWidth; ++x) {
      if (At(place, x, y) == square) found.emplace_back(x, y);
    }
  }
  return found;
}

// ---- The ways between the castle's parts ----------------------------------------------------

using Edge = AreaEdge;

// The west and north edges are two squares deep, the east and south edges one. Columns are tested
// before rows, so a corner belongs to west or east: (1, 0) is west, not north.
Edge EdgeOf(int x, int y) {
  if (x <= 1) return Edge::kWest;
  if (x >= kSpecialMapWidth - 1) return Edge::kEast;
  if (y <= 1) return Edge::kNorth;
  if (y >= kSpecialMapHeight - 1) return Edge::kSouth;
  return Edge::kNone;
}

// The fill around a castle part is border too; a border square beside a
// castle wall cannot be stepped on.
bool IsBorder(const Place& place, int x, int y) { return !OnMap(x, y) || At(place, x, y) == 'X'; }

// One wall among the eight neighbours is enough to refuse the step. Neighbours off the map hold no
// character and are skipped, so a border square outside the map is judged by its neighbours on the
// map.
bool CanStepOntoBorder(const Place& place, int x, int y) {
  if (!IsBorder(place, x, y)) return false;
  bool beside_wall = false;
  ForNeighbours(x, y, [&](int nx, int ny) {
    if (OnMap(nx, ny) && IsOneOf(At(place, nx, ny), place.walls)) beside_wall = true;
  });
  return !beside_wall;
}

const Place& PlaceOfKind(int kind) {
  for (const Place& place : kPlaces) {
    if (place.kind == kind) return place;
  }
  // ADD_FAILURE records the failure and goes on, and unlike the ASSERT macros it may stand in a
  // function that returns a value. The first row is returned so that the reference stays valid.
  ADD_FAILURE() << "no map for kind " << kind;
  return kPlaces[0];
}

// A square of the next part: part is its level kind, and x and y are in that part's own
// coordinates.
struct Landing {
  int part;
  int x;
  int y;
};

// Every square the PC can reach in the next part by stepping over an edge
// of `place` that leads on, with the square it came from.
std::vector<std::pair<Landing, Square>> Landings(const Place& place) {
  std::vector<std::pair<Landing, Square>> landings;
  for (int y = 0; y < kSpecialMapHeight; ++y) {
    for (int x = 0; x < kSpecialMapWidth; ++x) {
      if (!IsWalkable(place, x, y)) continue;
      bool steps_out = false;
      ForNeighbours(x, y, [&](int nx, int ny) {
        if (CanStepOntoBorder(place, nx, ny)) steps_out = true;
      });
      const Edge edge = EdgeOf(x, y);
      // NextCastlePart gives 0 where no part lies on that side. Squares away from the edges take 0
      // without asking it.
      const int next = edge == Edge::kNone ? 0 : NextCastlePart(place.kind, edge);
      if (!steps_out || next == 0) continue;
      // The coordinate along the edge is kept and the other jumps to the opposite side. Stepping
      // west from (1, 7) or from (0, 7) lands at (kSpecialMapWidth - 1, 7).
      Landing landing{next, x, y};
      if (edge == Edge::kWest) landing.x = kSpecialMapWidth - 1;
      if (edge == Edge::kEast) landing.x = 0;
      if (edge == Edge::kNorth) landing.y = kSpecialMapHeight - 1;
      if (edge == Edge::kSouth) landing.y = 0;
      landings.push_back({landing, Square{place.kind, x, y}});
    }
  }
  return landings;
}

// ---- Walking ---------------------------------------------------------------------------------

std::vector<std::pair<int, int>> StartsOf(const Place& place) {
  for (const Square& arrival : kArrivals) {
    if (arrival.kind == place.kind) return {{arrival.x, arrival.y}};
  }
  if (IsIce(place.kind)) {
    // A part of the castle is entered from its neighbours.
    std::vector<std::pair<int, int>> starts;
    // Gathers the landings of the castle parts that lead here. The list may hold duplicates and
    // blocked squares; Walk drops the blocked ones.
    for (const Place& other : kPlaces) {
      if (!IsIce(other.kind)) continue;
      for (const auto& [landing, from] : Landings(other)) {
        if (landing.part == place.kind) starts.emplace_back(landing.x, landing.y);
      }
    }
    return starts;
  }
  return SquaresOf(place, '<');
}

// A flood fill over eight directions, so diagonal steps between two walls count as ways. The
// result is indexed by row, then column.
std::vector<std::vector<bool>> Walk(const Place& place) {
  std::vector<std::vector<bool>> reached(kSpecialMapHeight,
                                         std::vector<bool>(kSpecialMapWidth, false));
  std::vector<std::pair<int, int>> open;
  for (const auto& [x, y] : StartsOf(place)) {
    if (!IsWalkable(place, x, y)) continue;
    reached[y][x] = true;
    open.emplace_back(x, y);
  }
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    ForNeighbours(x, y, [&](int nx, int ny) {
      // OnMap must come first, since neither reached nor At checks its indices.
      if (!OnMap(nx, ny) || reached[ny][nx] || !IsWalkable(place, nx, ny)) return;
      // Marking a square when it is pushed, not when it is popped, keeps it from being pushed
      // again by its other neighbours.
      reached[ny][nx] = true;
      open.emplace_back(nx, ny);
    });
  }
  return reached;
}

// ---- The tests -------------------------------------------------------------------------------

TEST(RealmMaps, EveryRowIsFullWidthAndTheGuildStartsAsRock) {
  for (int map = kFirstRealmMap; map < kSpecialMapCount; ++map) {
    for (int row = 0; row < kSpecialMapHeight; ++row) {
      const char* text = RealmMapTable[map - kFirstRealmMap][row];
      // A null row has to end the test here, because strlen would read through it.
      ASSERT_NE(text, nullptr) << "map " << map << " row " << row;
      EXPECT_EQ(std::strlen(text), static_cast<size_t>(kSpecialMapWidth))
          << "map " << map << " row " << row;
      if (map == kThievesGuildMap) {
        EXPECT_EQ(std::string(text), std::string(kSpecialMapWidth, '#')) << "row " << row;
      }
    }
  }
}

TEST(RealmMaps, EveryCharacterIsDefinedForItsKind) {
  for (const Place& place : kPlaces) {
    const std::string legend = Legend(place);
    for (int y = 0; y < kSpecialMapHeight; ++y) {
      for (int x = 0; x < kSpecialMapWidth; ++x) {
        const char square = At(place, x, y);
        EXPECT_NE(legend.find(square), std::string::npos)
            << "kind " << place.kind << " has '" << square << "' at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(RealmMaps, StaircasesAreThoseTheLinksNeed) {
  for (const Place& place : kPlaces) {
    EXPECT_EQ(SquaresOf(place, '<').size(), static_cast<size_t>(place.ups)) << place.kind;
    EXPECT_EQ(SquaresOf(place, '>').size(), static_cast<size_t>(place.downs)) << place.kind;
  }
  // The guardhouse's first stair down (above row 8) and its second (below).
  const auto downs = SquaresOf(PlaceOfKind(95), '>');
  ASSERT_EQ(downs.size(), 2u);
  // The comparison of two truths holds when exactly one staircase is above row 8: rows 3 and 12
  // pass, 3 and 5 fail. Row 8 itself counts as below.
  EXPECT_NE(downs[0].second < 8, downs[1].second < 8);
}

TEST(RealmMaps, ArrivalAndSetupSquaresAreOpen) {
  for (const Square& square : kArrivals) {
    EXPECT_TRUE(IsWalkable(PlaceOfKind(square.kind), square.x, square.y)) << square.kind;
  }
  for (const Square& square : kSetupSquares) {
    const Place& place = PlaceOfKind(square.kind);
    EXPECT_TRUE(IsOneOf(At(place, square.x, square.y), ".,"))
        << square.kind << " (" << square.x << ", " << square.y << ")";
  }
}

TEST(RealmMaps, TheWalkFromTheArrivalReachesEveryOpenSquare) {
  for (const Place& place : kPlaces) {
    // Without a start the walk reaches nothing and each open square would fail by itself; this
    // stops with one message.
    ASSERT_FALSE(StartsOf(place).empty()) << place.kind;
    const auto reached = Walk(place);
    for (int y = 0; y < kSpecialMapHeight; ++y) {
      for (int x = 0; x < kSpecialMapWidth; ++x) {
        if (IsWalkable(place, x, y)) {
          EXPECT_TRUE(reached[y][x])
              << "kind " << place.kind << " leaves (" << x << ", " << y << ") unreached";
        }
      }
    }
  }
}

TEST(RealmMaps, PlacesLeftOverTheirEdgeHaveAnEdgeToStepOnto) {
  for (int kind : kLeftOverTheEdge) {
    const Place& place = PlaceOfKind(kind);
    const auto reached = Walk(place);
    int exits = 0;
    for (const auto& [x, y] : SquaresOf(place, 'X')) {
      ForNeighbours(x, y, [&](int nx, int ny) {
        // Counts pairs of an 'X' and a reached neighbour, so one square may count several times;
        // the check needs just one pair.
        if (OnMap(nx, ny) && reached[ny][nx]) ++exits;
      });
    }
    EXPECT_GT(exits, 0) << kind;
  }
}

TEST(RealmMaps, TheIceFightPitsItsTwoArmies) {
  const Place& grounds = PlaceOfKind(96);
  int attackers = 0;
  int defenders = 0;
  for (int y = 0; y < kSpecialMapHeight; ++y) {
    for (int x = 0; x < kSpecialMapWidth; ++x) {
      const char square = At(grounds, x, y);
      // Three characters stand for the attackers and '3' for the defenders. The totals below are
      // exact, so adding or removing one of these on the map of kind 96 means changing them.
      if (square >= '0' && square <= '2') ++attackers;
      if (square == '3') ++defenders;
    }
  }
  EXPECT_EQ(attackers, 37);
  EXPECT_EQ(defenders, 88);
}

TEST(RealmMaps, StepsBetweenCastlePartsLandOnOpenGround) {
  for (const Place& place : kPlaces) {
    if (!IsIce(place.kind)) continue;
    for (const auto& [landing, from] : Landings(place)) {
      EXPECT_TRUE(IsWalkable(PlaceOfKind(landing.part), landing.x, landing.y))
          << "from " << place.kind << " (" << from.x << ", " << from.y << ") to "
          << landing.part << " (" << landing.x << ", " << landing.y << ")";
    }
  }
  // Every join is used both ways.
  for (const Place& place : kPlaces) {
    if (!IsIce(place.kind)) continue;
    for (Edge edge : {Edge::kWest, Edge::kEast, Edge::kNorth, Edge::kSouth}) {
      const int next = NextCastlePart(place.kind, edge);
      if (next == 0) continue;
      bool used = false;
      for (const auto& [landing, from] : Landings(place)) {
        // Looks for a real landing in the part that NextCastlePart names. The way back is checked
        // when the loop comes to the other part.
        if (landing.part == next) used = true;
      }
      EXPECT_TRUE(used) << place.kind << " never leads to " << next;
    }
  }
}

TEST(RealmMaps, TheSettlementHasItsShopAndATownSquare) {
  const Place& town = PlaceOfKind(124);
  constexpr int kLeft = 19, kTop = 2, kWidth = 13, kHeight = 5, kDoorX = 25, kDoorY = 2;
  for (int y = kTop; y < kTop + kHeight; ++y) {
    for (int x = kLeft; x < kLeft + kWidth; ++x) {
      const bool border = x == kLeft || x == kLeft + kWidth - 1 || y == kTop || y == kTop + kHeight - 1;
      // The door lies in the top wall, so it must be tested before the border. The shop covers
      // columns 19 to 31 and rows 2 to 6.
      const char want = x == kDoorX && y == kDoorY ? '/' : border ? '#' : ',';
      EXPECT_EQ(At(town, x, y), want) << "(" << x << ", " << y << ")";
    }
  }
  EXPECT_TRUE(IsWalkable(town, kDoorX, kDoorY - 1));
  EXPECT_EQ(At(town, kDoorX - 1, kDoorY + 1), ',');

  int open = 0;
  int grass = 0;
  for (int y = 3; y <= 14; ++y) {
    for (int x = 3; x <= 73; ++x) {
      const bool in_shop = x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight;
      // Leaves out the shop, whose 11 x 3 floor would add 33 squares towards the 60 wanted of the
      // town square.
      if (in_shop || (x == 55 && y == 3) || !IsWalkable(town, x, y)) continue;
      ++open;
      if (At(town, x, y) == '.') ++grass;
    }
  }
  EXPECT_GE(open, 60);
  EXPECT_GT(grass, 0);
}

}  // namespace
}  // namespace varn
