// The command fixture with the real loop of multi-turn actions: the
// player's inner turns are a stand-in that counts the action down and the
// game's turn counter on, and that may let something happen in between
// (`during_action`).
#pragma once

#include <functional>

#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/turn_loop.h"
#include "tests/commands/command_fixture.h"

namespace varn::test {

inline std::function<void()> during_action;

inline void InnerTurn() {
  Game.PCActionTookTime = 1;
  if (MultiTurnState().MultiTurnActionTurnsLeft > 0) --MultiTurnState().MultiTurnActionTurnsLeft;
  ++Game.Vitals.turnCounter;
  if (during_action) during_action();
}

class MultiTurnTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    TurnLoopActors actors;
    actors.pc_turn = InnerTurn;
    actors.pc_speed = [] { return 100; };
    actors.find_monster = [](int32_t) -> Monster* { return nullptr; };
    actors.monster_turn = [](Monster*) {};
    SetTurnLoopActors(actors);
    InitializeInteractionEvents();
    ScheduleStartEvents();
    during_action = nullptr;
  }

  void TearDown() override {
    during_action = nullptr;
    FreeInteractionEvents();
    SetTurnLoopActors(TurnLoopActors());
    CommandTest::TearDown();
  }
};

}  // namespace varn::test
