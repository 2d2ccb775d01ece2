// Shops in the real game. A new Fighter stands on the first dungeon level
// of the main dungeon, built for the test with a shop on it
// (tests/support/first_level_scene.h): the PC walks in (the way is found
// on the test build's level dump, VARN_TEST_LEVEL_DUMP), sees a ware's
// price, picks it up and pays for it with `$`, and then attacks the keeper,
// who raises the shop's alarm. A dungeon's guards come at its stairways,
// mostly out of sight; a village's come around their keeper, so a new
// character's attack on the keeper of Vezavoz shows them arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/monster_kinds.h"
#include "tests/support/fight_screens.h"
#include "tests/support/first_level_scene.h"
#include "tests/support/game_screens.h"
#include "tests/support/level_dump.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"
#include "tests/support/village_walk.h"

namespace varn::test {
namespace {

constexpr int kMapTopRow = 2;  // the screen row of the map's row 0, below the two message lines
constexpr int kTileCorridor = 3;
constexpr int kTileOpenDoor = 7;
constexpr int kTileClosedDoor = 9;
constexpr int kTileRoomFloor = 10;
constexpr int kTileBrokenDoor = 12;
constexpr int kTileGrass = 29;  // a village's open ground

constexpr std::chrono::seconds kLongestShopWalk{60};
// Shown should the PC die; the turn then ends there.
constexpr const char* kGameOver = "Game Summary for";

using Square = std::pair<int, int>;

// The dumped level as the walks read it.
struct ShopLevel {
  std::vector<std::string> rows;  // tile + 33 per square
  std::map<Square, int> items;  // how many lie on each square
  Square keeper{-1, -1};

  int TileAt(Square s) const {
    if (s.second < 0 || s.second >= static_cast<int>(rows.size()) || s.first < 0 ||
        s.first >= static_cast<int>(rows[s.second].size())) {
      return -1;
    }
    return rows[s.second][s.first] - 33;
  }
  bool IsWalkable(Square s) const {
    const int tile = TileAt(s);
    return tile == kTileRoomFloor || tile == kTileCorridor || tile == kTileOpenDoor ||
           tile == kTileClosedDoor || tile == kTileBrokenDoor || tile == kTileGrass;
  }
};

ShopLevel ReadDump(const std::string& path) {
  const DumpedLevel dumped = ReadLevelDump(path);
  ShopLevel level;
  level.rows = dumped.rows;
  for (const DumpedItem& item : dumped.items) ++level.items[{item.x, item.y}];
  for (const DumpedMonster& keeper : dumped.MonstersOfType(kShopkeeper)) level.keeper = {keeper.x, keeper.y};
  return level;
}

// The floor squares of the keeper's room: reached from his square without
// crossing a wall or a door.
std::set<Square> ShopFloor(const ShopLevel& level) {
  std::set<Square> inside = {level.keeper};
  std::vector<Square> open = {level.keeper};
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Square next{x + dx, y + dy};
        if (level.TileAt(next) != kTileRoomFloor || inside.count(next) != 0) continue;
        inside.insert(next);
        open.push_back(next);
      }
    }
  }
  return inside;
}

// The number-pad key of the step from a square onto a neighbour.
std::string StepKey(Square from, Square to) {
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", ".", "6"}, {"1", "2", "3"}};
  return kKeys[to.second - from.second + 1][to.first - from.first + 1];
}

// The first square of a shortest way from `from` to one of `targets`
// around the `blocked` squares; `from` itself when there is none.
Square FirstStep(const ShopLevel& level, Square from, const std::set<Square>& targets,
                      const std::set<Square>& blocked) {
  std::map<Square, Square> came_from = {{from, from}};
  std::queue<Square> open;
  open.push(from);
  while (!open.empty()) {
    const Square square = open.front();
    open.pop();
    if (targets.count(square) != 0) {
      Square step = square;
      while (came_from[step] != from) step = came_from[step];
      return step;
    }
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Square next{square.first + dx, square.second + dy};
        if (came_from.count(next) != 0 || !level.IsWalkable(next) || blocked.count(next) != 0) {
          continue;
        }
        came_from[next] = square;
        open.push(next);
      }
    }
  }
  return from;
}

Square PCSquare(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  return {cursor.column, cursor.row - kMapTopRow};
}

bool IsMonsterGlyph(char c) { return c == '@' || std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The map squares of the other people ('@') and monsters (letters) on the
// screen: the keeper among them, who must not be bumped into on the way in.
std::set<Square> OtherPeople(const Terminal& term, bool people_only = false) {
  std::set<Square> people;
  const Square pc = PCSquare(term);
  for (int row = kMapTopRow; row < term.rows() - 3; ++row) {
    const std::string text = term.GetRowText(row);
    for (size_t column = 0; column < text.size(); ++column) {
      const char c = text[column];
      if (people_only ? c != '@' : !IsMonsterGlyph(c)) continue;
      const Square square{static_cast<int>(column), row - kMapTopRow};
      if (square != pc) people.insert(square);
    }
  }
  return people;
}

constexpr const char* kDoorQuestion = "SPACE to open, Z to abort]:";

// Waits until the game asks for a command, closing the keeper's greeting
// window, opening a door the PC bumped into and passing waiting messages
// on the way; every screen passed is added to `seen`.
::testing::AssertionResult SettleForACommand(Terminal& term, std::string* seen = nullptr) {
  for (int pass = 0; pass < 8; ++pass) {
    const auto shown = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return WaitsForACommand(term) || WaitsAtMore(term) || Contains(screen, "[Z] Exit") ||
                 Contains(screen, kDoorQuestion);
        },
        "a command, a message, a question or a window");
    if (!shown) return shown;
    const std::string screen = term.GetScreenText();
    if (seen != nullptr) *seen += screen;
    if (WaitsForACommand(term)) return ::testing::AssertionSuccess();
    term.SendText(WaitsAtMore(term) || Contains(screen, kDoorQuestion) ? " " : "Z");
    const auto gone = term.WaitFor([&] { return term.GetScreenText() != screen; }, "the screen changed");
    if (!gone) return gone;
  }
  return ::testing::AssertionFailure() << "no command asked for\n" << term.DescribeScreen();
}

// The key of a blow at a monster (a letter) beside the PC; empty without one.
// The walk fights whatever stands next to it rather than let it strike
// the PC's back all the way.
std::string BlowAtANeighbour(const Terminal& term) {
  const Square pc = PCSquare(term);
  for (const Square& monster : OtherPeople(term)) {
    const int dx = monster.first - pc.first;
    const int dy = monster.second - pc.second;
    const char glyph = term.GetRowText(monster.second + kMapTopRow)[monster.first];
    if (glyph != '@' && std::abs(dx) <= 1 && std::abs(dy) <= 1) return StepKey(pc, monster);
  }
  return "";
}

// A walk towards `targets` on the dumped level: each call settles the
// screen, then takes one step of a shortest way around the monsters in
// sight and the doors that stayed shut (through monsters only when no other
// way is left). Holds the screens passed since the last step.
class LevelWalk {
 public:
  // `fights`: monsters beside the PC are struck first (in a dungeon, where
  // they are hostile; a village's folk and beasts are left alone).
  LevelWalk(Terminal& term, const ShopLevel& level, bool fights)
      : term_(term), level_(level), fights_(fights) {}

  // Settles for a command; `seen` then holds every screen the last step led to.
  ::testing::AssertionResult Settle() {
    seen_.clear();
    return SettleForACommand(term_, &seen_);
  }
  const std::string& seen() const { return seen_; }

  // Whether the next step strikes a monster beside the PC.
  bool WouldStrike() const { return fights_ && !BlowAtANeighbour(term_).empty(); }

  ::testing::AssertionResult StepTowards(const std::set<Square>& targets) {
    const Square pc = PCSquare(term_);
    std::set<Square> blocked = OtherPeople(term_);
    for (const auto& [square, tries] : bumps_) {
      if (tries >= 3) blocked.insert(square);
    }
    Square step = FirstStep(level_, pc, targets, blocked);
    if (step == pc) step = FirstStep(level_, pc, targets, OtherPeople(term_, true));
    std::string key = fights_ ? BlowAtANeighbour(term_) : "";
    if (key.empty() && step != pc) key = StepKey(pc, step);
    if (key.empty()) {
      return ::testing::AssertionFailure() << "no way on from " << pc.first << "," << pc.second
                                           << "\n" << term_.DescribeScreen();
    }
    const int before = ShownMoves(term_);
    term_.SendText(key);
    auto taken = term_.WaitFor(
        [&] {
          const std::string screen = term_.GetScreenText();
          return ShownMoves(term_) > before || WaitsAtMore(term_) ||
                 Contains(screen, "[Z] Exit") || Contains(screen, kDoorQuestion) ||
                 Contains(screen, "Really attack");
        },
        "the step taken");
    if (taken && Contains(term_.GetScreenText(), "Really attack")) term_.SendText("y");
    if (taken && Contains(term_.GetScreenText(), kDoorQuestion)) ++bumps_[step];
    return taken;
  }

 private:
  Terminal& term_;
  const ShopLevel& level_;
  const bool fights_;
  std::map<Square, int> bumps_;  // a door that stays shut after a few tries is locked
  std::string seen_;
};

// Walks up to the '@' nearest to `near` (the keeper's square) until a step
// into him makes the game ask whether to attack him, says yes, and gathers
// that turn's messages. With `name`, the question must name the keeper: a
// villager who came between is not attacked, and a turn's rest lets him
// walk on.
::testing::AssertionResult AttackTheKeeper(Terminal& term, LevelWalk& walk, Square near,
                                           std::string* messages, const char* name = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestShopWalk;
  const auto distance = [](Square a, Square b) {
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
  };
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure() << "the keeper never reached\n" << term.DescribeScreen();
    }
    auto settled = walk.Settle();
    if (!settled) return settled;
    // Out of sight, he is sought where he stood.
    Square keeper = near;
    bool seen = false;
    for (const Square& person : OtherPeople(term, true)) {
      if (distance(person, near) <= 3 && (!seen || distance(person, near) < distance(keeper, near))) {
        keeper = person;
        seen = true;
      }
    }
    const Square pc = PCSquare(term);
    if (!seen || distance(pc, keeper) > 1 || walk.WouldStrike()) {
      std::set<Square> beside;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) beside.insert({keeper.first + dx, keeper.second + dy});
      }
      auto stepped = walk.StepTowards(beside);
      if (!stepped) return stepped;
      continue;
    }
    const int before = ShownMoves(term);
    term.SendText(StepKey(pc, keeper));
    auto bumped = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return Contains(screen, "Really attack") || ShownMoves(term) > before ||
                 WaitsAtMore(term) || Contains(screen, "[Z] Exit");
        },
        "a step into the keeper");
    if (!bumped) return bumped;
    if (!Contains(term.GetScreenText(), "Really attack")) continue;
    if (name == nullptr || Contains(term.GetScreenText(), std::string("Really attack ") + name)) break;
    term.SendText("n");
    if (auto declined = term.WaitForTextGone("Really attack"); !declined) return declined;
    std::string rest;
    if (auto rested = PlayTurn(term, ".", ShownMoves(term), kGameOver, &rest); !rested) return rested;
  }
  return PlayTurn(term, "y", ShownMoves(term), kGameOver, messages);
}

// The gold the wealth command says the PC carries; the box is closed again.
long long CarriedGold(Terminal& term) {
  term.SendText("$");
  // The whole sentence, to its full stop: the number is read from it.
  std::string screen;
  size_t at = std::string::npos;
  EXPECT_TRUE(term.WaitFor(
      [&] {
        screen = BoxWords(term.GetScreenText());
        at = screen.find("You are carrying ");
        return at != std::string::npos && screen.find('.', at) != std::string::npos;
      },
      "the gold carried"))
      << term.DescribeScreen();
  const long long gold = at == std::string::npos ? -1 : std::atoll(screen.c_str() + at + 17);
  term.SendText("Z");
  EXPECT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the wealth box closed"));
  return gold;
}

// The price in the first " (unpaid, <n>gp)" on the screen; -1 without one.
long long ShownPrice(const std::string& screen) {
  const size_t at = screen.find("(unpaid,");
  // The name may break onto the next message row after the comma.
  return at == std::string::npos ? -1 : std::atoll(screen.c_str() + at + 8);
}

TEST(Shop, ThePCBuysAWareAndTheAttackedKeeperRaisesTheAlarm) {
  TempHome home;
  ASSERT_TRUE(SaveOnTheFirstLevel(home, DriverProgram("first_level_save"), {}, "shop"));
  const std::string dump = FirstLevelDump(home);
  Terminal term(home, {.arguments = {"-l", "Tester"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Tester"));
  // The first turn may still tell of the room (a smell, say).
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  const ShopLevel level = ReadDump(dump);
  ASSERT_GE(level.keeper.first, 0) << "no shopkeeper on the first level";
  const std::set<Square> floor = ShopFloor(level);
  // A ware that lies alone, whose square tells its price; left out once
  // found too dear.
  std::set<Square> wares;
  for (const Square& square : floor) {
    const auto lying = level.items.find(square);
    if (lying != level.items.end() && lying->second == 1) wares.insert(square);
  }
  ASSERT_FALSE(wares.empty());

  // In through the door onto the nearest ware the PC can pay for: a dearer
  // one is left where it lies.
  const long long gold_before = CarriedGold(term);
  const auto deadline = std::chrono::steady_clock::now() + kLongestShopWalk;
  LevelWalk walk(term, level, true);
  long long price = -1;
  for (;;) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << term.DescribeScreen();
    ASSERT_TRUE(walk.Settle());
    const Square pc = PCSquare(term);
    if (wares.count(pc) != 0 && Contains(walk.seen(), "Several items are lying here.")) {
      // Something slain on the way left its remains on the ware.
      wares.erase(pc);
      ASSERT_FALSE(wares.empty()) << "no ware left alone";
    } else if (wares.count(pc) != 0) {
      price = ShownPrice(walk.seen());
      ASSERT_GE(price, 0) << walk.seen();
      EXPECT_TRUE(Contains(walk.seen(), "gp)")) << walk.seen();
      if (price <= gold_before) break;
      wares.erase(pc);
      ASSERT_FALSE(wares.empty()) << "no ware the PC can pay for with " << gold_before;
    }
    ASSERT_TRUE(walk.StepTowards(wares));
  }

  // Picked up, which takes its turn (the game already read a command before
  // the key: the turn's end is the sign), and paid for. The keeper speaks up
  // about the first ware taken; his speech bubble is closed with z.
  const int moves_before = ShownMoves(term);
  term.SendText("p");
  ASSERT_TRUE(term.WaitForTexts({" mumbles", "[Z] Exit"})) << term.DescribeScreen();
  std::string picked;
  ASSERT_TRUE(PlayTurn(term, "z", moves_before, kGameOver, &picked));
  term.SendText("$");
  ASSERT_TRUE(term.WaitForText("Wanna pay your debts?")) << term.DescribeScreen();
  term.SendText("a");
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  EXPECT_EQ(CarriedGold(term), gold_before - price);

  // The keeper attacked: the alarm.
  std::string messages;
  ASSERT_TRUE(AttackTheKeeper(term, walk, level.keeper, &messages));
  EXPECT_TRUE(Contains(messages, "yells: \"Stop, ye thief!\"") ||
              Contains(messages, "An alarm gong is rung!"))
      << messages;
}

// In a village the guards come around the keeper, in the PC's sight.
TEST(Shop, TheAttackedKeeperOfVezavozCallsHisGuardsAroundHim) {
  TempHome home;
  const std::string dump = home.data() + "/level.dump";
  Terminal term(home, {.environment = {{"VARN_TEST_LEVEL_DUMP", dump}}});
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Wenna"));
  ASSERT_TRUE(WalkIntoVezavoz(term));
  const ShopLevel level = ReadDump(dump);
  ASSERT_GE(level.keeper.first, 0) << "no shopkeeper in the village";
  LevelWalk walk(term, level, false);
  std::string messages;
  // Vezavoz's keeper is always Munxip.
  ASSERT_TRUE(AttackTheKeeper(term, walk, level.keeper, &messages, "Munxip"));
  EXPECT_TRUE(Contains(messages, "yells: \"Stop, ye thief!\"") ||
              Contains(messages, "An alarm gong is rung!"))
      << messages;
  EXPECT_TRUE(Contains(messages, "Suddenly several figures appear out of nowhere!")) << messages;
}

}  // namespace
}  // namespace varn::test
