// The turn loop with scripted actors: when the player acts at a speed, what
// an action costs, free actions, monsters' energy and rescheduling, the end
// of a session, and actions of several turns.
#include "session/turn_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/terminal.h"
#include "monsters/action_time.h"
#include "monsters/monster.h"
#include "state/corruption_ids.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::QuietFailure;

// What the scripted actors do and what they saw.
struct Script {
  // At 100 an action that costs 1000 energy comes every 1000 time units; 200 halves that gap and
  // 50 doubles it.
  int pc_speed = 100;
  std::function<void()> pc_turn;  // runs inside the player's turn
  std::vector<std::string> log;   // "pc@time" and "m<serial>@time"
  // Not owned: the tests keep the monsters as locals, and taking one off this list is how it dies
  // or leaves.
  std::vector<Monster*> monsters;
  std::vector<std::string> questions;
  std::vector<char> answers;  // given to the questions in turn
};
// The actors are free functions and lambdas without captures, so they reach the running test's
// script through this pointer. It is set only between SetUp and TearDown.
Script* script = nullptr;

// The defaults come before the test's own hook, so a hook can overrule them, for instance by
// setting PCActionTookTime back to 0 for a free action. The turns left have also been counted down
// by the time the hook runs.
void ScriptedPCTurn() {
  script->log.push_back("pc@" + std::to_string(Game.CurrentPointInTime));
  Game.PCActionTookTime = 1;
  if (MultiTurnState().MultiTurnActionTurnsLeft > 0) --MultiTurnState().MultiTurnActionTurnsLeft;
  if (script->pc_turn) script->pc_turn();
}

Monster* ScriptedFindMonster(int32_t serial) {
  for (Monster* monster : script->monsters) {
    if (monster->serial == serial) return monster;
  }
  // Null tells the turn loop that the monster is gone.
  return nullptr;
}

void ScriptedMonsterTurn(Monster* monster) {
  script->log.push_back("m" + std::to_string(monster->serial) + "@" +
                        std::to_string(Game.CurrentPointInTime));
  // The price of the turn is taken here, by the actor; without it the monster would still have the
  // energy to act again.
  monster->energy -= 1000;
}

char ScriptedQuestion(const std::string&, char, const std::string& title,
                      const std::string& question) {
  script->questions.push_back(title + ": " + question);
  // Once the answers run out the reply is 'N', so an unexpected question ends a long action
  // instead of prolonging it.
  char answer = script->answers.empty() ? 'N' : script->answers.front();
  if (!script->answers.empty()) script->answers.erase(script->answers.begin());
  return answer;
}

class TurnLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState();
    // Hit points must be above 0, or the player's first action would end the session.
    Game.Vitals.hitPoints = 20;
    Game.CurrentLevelRow = 1;
    script = &script_;
    TurnLoopActors actors;
    actors.pc_turn = ScriptedPCTurn;
    actors.pc_speed = [] { return script->pc_speed; };
    actors.find_monster = ScriptedFindMonster;
    actors.monster_turn = ScriptedMonsterTurn;
    SetTurnLoopActors(actors);
    DialogHooks dialogs;
    dialogs.ask_question = ScriptedQuestion;
    SetDialogHooks(dialogs);
    InitializeInteractionEvents();
  }
  void TearDown() override {
    FreeInteractionEvents();
    SetTurnLoopActors(TurnLoopActors());
    SetDialogHooks(DialogHooks());
    // The script is a member of the fixture and dies with it, so the pointer must not outlive the
    // test.
    script = nullptr;
  }

  // Runs events until the log holds `entries` entries.
  void RunUntilLogged(size_t entries) {
    // The guard ends the loop if the scripted actors never get their turns. The check after it
    // then fails, as it also does if one event logs more entries than were asked for.
    for (int guard = 0; script_.log.size() < entries && guard < 10000; ++guard) {
      ProcessNextEvent();
    }
    ASSERT_EQ(script_.log.size(), entries);
  }

  // The times of the logged entries.
  std::vector<int64_t> LoggedTimes() const {
    std::vector<int64_t> times;
    for (const std::string& entry : script_.log) {
      times.push_back(std::stoll(entry.substr(entry.find('@') + 1)));
    }
    return times;
  }

  Script script_;
};

TEST_F(TurnLoopTest, ThePlayerActsAsOftenAsItsSpeedAllows) {
  struct Case {
    int speed;
    int64_t period;
  };
  for (const Case& c : {Case{100, 1000}, Case{200, 500}, Case{50, 2000}}) {
    SCOPED_TRACE(c.speed);
    // Emptying the queue keeps events scheduled at the previous speed from running in this case.
    FreeInteractionEvents();
    InitializeInteractionEvents();
    Game = GameState();
    Game.Vitals.hitPoints = 20;
    // Assigning to the member keeps its address, so the global pointer still leads to the fresh
    // script.
    script_ = Script();
    script_.pc_speed = c.speed;
    ScheduleStartEvents();
    RunUntilLogged(5);
    std::vector<int64_t> times = LoggedTimes();
    EXPECT_EQ(times[0], 0);  // the session's first action comes at once
    // The comparison starts with the second gap; the one right after the opening action is not
    // held to the period.
    for (size_t k = 2; k < times.size(); ++k) EXPECT_EQ(times[k] - times[k - 1], c.period);
    EXPECT_EQ(Game.LastActionCost, 1000);
  }
}

TEST_F(TurnLoopTest, AnActionCostsWhatItsSharesMakeOfANormalAction) {
  struct Case {
    int factor;
    int extra;
    int cost;
  };
  // A factor of 0 leaves the normal cost. The uneven results fit whole percents, rounded down: 750
  // gives 100000 / 750 = 133, and 100000 / 133 = 751. By the same sum 50 would come to 50, but the
  // share has a floor of 100; the extra cost is added after the floor, hence 1100.
  const Case cases[] = {
      {0, 0, 1000},   {500, 0, 500},    {1500, 0, 1500},  {2000, 0, 2000},
      {750, 0, 751},  {50, 0, 100},     {50, 1000, 1100}, {1005, 0, 1000},
      {950, 0, 952},  {999, 0, 1000},   {100, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    Game.PCEnergy = 1000;
    Game.PCActionTookTime = 0;
    Game.CurrentPointInTime = 0;
    script_.pc_turn = [&c] {
      AdjustPCActionTime(c.factor);
      Game.PCActionExtraCost += c.extra;
    };
    JsonPtr act = CreateGlobalEvent(nullptr, kDoAct);
    EXPECT_EQ(DoAct(std::move(act)), 0);
    EXPECT_EQ(Game.LastActionCost, c.cost);
    EXPECT_EQ(Game.PCEnergy, 1000 - c.cost);
    // The shares must be used up by the action, or they would leak into the cost of the next one.
    EXPECT_EQ(Game.PCActionSlowness + Game.PCActionQuickness + Game.PCActionExtraCost, 0);
  }
}

TEST_F(TurnLoopTest, FactorsCombineAsAQuotientAndTheSixteenthCorruptionSlowsEveryAction) {
  struct Case {
    std::vector<int> factors;
    bool corrupted;
    int cost;
  };
  // Slowing shares add up above the line and quickening ones below it. With 2000 and 800 that is
  // 1000 * 200 / 125 = 1600; two of 800 give 100000 / 150 = 666. The corruption adds 50 percent to
  // the slow side, so with 2000 it makes 250 percent, not 300.
  const Case cases[] = {
      {{2000, 800}, false, 1600}, {{2000, 2000}, false, 3000}, {{800, 800}, false, 666},
      {{}, true, 1500},           {{2000}, true, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    Game.Corruption.corruptionMask = c.corrupted ? uint64_t{1} << kStiffMusclesCorruption : 0;
    Game.PCEnergy = 1000;
    script_.pc_turn = [&c] {
      for (int factor : c.factors) AdjustPCActionTime(factor);
    };
    DoAct(CreateGlobalEvent(nullptr, kDoAct));
    EXPECT_EQ(Game.LastActionCost, c.cost);
  }
}

TEST_F(TurnLoopTest, AFreeActionLetsThePlayerActAgainBeforeAMonsterDueThen) {
  Monster monster;
  monster.serial = 7;
  monster.energy = 900;
  script_.monsters.push_back(&monster);
  Game.PCEnergy = 1000;
  ScheduleMonsterMove(&monster, 0);  // due 100
  Game.CurrentPointInTime = 100;
  // Both events are now due at 100, and the monster's was scheduled first, yet the player goes
  // ahead of it.
  ScheduleGlobalEventNow(kDoAct);
  int free_turns = 1;
  script_.pc_turn = [&free_turns] {
    // Only the first turn is free. The second keeps the default of 1 and is paid for, which lets
    // the monster in.
    if (free_turns-- > 0) Game.PCActionTookTime = 0;
  };
  RunUntilLogged(3);
  EXPECT_EQ(script_.log, (std::vector<std::string>{"pc@100", "pc@100", "m7@100"}));
}

TEST_F(TurnLoopTest, AMonsterSkipsTheTicksInWhichItCannotAct) {
  Monster slow;
  slow.serial = 3;
  slow.speed = 50;
  slow.energy = 950;
  script_.monsters.push_back(&slow);
  ScheduleMonsterMove(&slow, 0);
  RunUntilLogged(4);
  // Left with 0 energy it gains 20 ticks at once and acts at the next event.
  EXPECT_EQ(LoggedTimes(), (std::vector<int64_t>{100, 2200, 4200, 6200}));

  // A speed below 1 counts as 1.
  Monster stuck;
  stuck.serial = 4;
  stuck.speed = 0;
  stuck.energy = 999;
  script_.monsters = {&stuck};
  script_.log.clear();
  FreeInteractionEvents();
  InitializeInteractionEvents();
  Game.CurrentPointInTime = 0;
  ScheduleMonsterMove(&stuck, 0);
  RunUntilLogged(2);
  // One point of energy at 100 brings 999 to 1000. From 0 it then takes 1000 ticks of 100 units,
  // up to 100100, and the turn comes one event later.
  EXPECT_EQ(LoggedTimes(), (std::vector<int64_t>{100, 100200}));
}

TEST_F(TurnLoopTest, TheMoveOfAMonsterThatIsGoneIsDropped) {
  Monster monster;
  monster.serial = 12;
  ScheduleMonsterMove(&monster, 0);  // never found: dead or on another level
  EXPECT_EQ(ProcessNextEvent(), 0);
  // An empty queue shows that the move was not scheduled again.
  EXPECT_EQ(PopNextEvent(), nullptr);

  // One that dies in its own turn is dropped after it.
  monster.energy = 1000;
  script_.monsters.push_back(&monster);
  ScheduleMonsterMove(&monster, 0);
  TurnLoopActors actors;
  actors.find_monster = ScriptedFindMonster;
  // Clearing the list makes the search for serial 12 fail after the turn, although it succeeded
  // before it.
  actors.monster_turn = [](Monster*) { script->monsters.clear(); };
  SetTurnLoopActors(actors);
  EXPECT_EQ(ProcessNextEvent(), 0);
  EXPECT_EQ(PopNextEvent(), nullptr);
}

TEST_F(TurnLoopTest, ThePlayersActionEndsTheSessionWhenTheGameIsOver) {
  struct Case {
    int end_state;
    int hit_points;
    int result;
  };
  // Result 1 ends the session: either a nonzero end state or hit points of 0 or less is enough.
  for (const Case& c : {Case{0, 5, 0}, Case{3, 5, 1}, Case{0, 0, 1}, Case{0, -4, 1}}) {
    Game.PCEnergy = 1000;
    Game.GameEndState = c.end_state;
    Game.Vitals.hitPoints = c.hit_points;
    EXPECT_EQ(DoAct(CreateGlobalEvent(nullptr, kDoAct)), c.result);
  }
}

TEST_F(TurnLoopTest, PeriodicEventsComeBackEveryThousandUnits) {
  ScheduleGlobalEventAfter(kDoPassTime, 1000);
  ScheduleGlobalEventAfter(kDoProcessMagma, 1000);
  // Two events at each of 1000, 2000 and 3000 make six.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ProcessNextEvent(), 0);
  EXPECT_EQ(Game.CurrentPointInTime, 3000);
  // Popping an event moves the clock to its time, even though the event is never run.
  JsonPtr next = PopNextEvent();
  EXPECT_EQ(Game.CurrentPointInTime, 4000);
}

TEST_F(TurnLoopTest, AnInterruptedActionAsksWhetherToGoOn) {
  ScheduleStartEvents();
  // Interrupted after every turn; yes to the first question, no to the second.
  script_.pc_turn = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };
  script_.answers = {'Y', 'N'};
  Game.Vitals.turnCounterOnLevel = 10;
  PerformMultiTurnAction(3, "read the old map");
  // The first of three turns leaves 2, and the yes lets the second run, which leaves 1; the no
  // then stops the action. The wording follows the number, "turns" or "turn".
  EXPECT_EQ(script_.questions,
            (std::vector<std::string>{"Are you sure?: Do you want to read the old map (2 more "
                                      "turns)? [y/N]",
                                      "Are you sure?: Do you want to read the old map (1 more "
                                      "turn)? [y/N]"}));
  // Stopped means that the player declined to go on; aborted is kept for the death of the PC.
  EXPECT_EQ(MultiTurnState().MultiTurnActionStopped, 1);
  EXPECT_EQ(MultiTurnState().MultiTurnActionAborted, 0);
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_EQ(Game.Vitals.turnCounterOnLevel, 9);
  EXPECT_EQ(MultiTurnState().MultiTurnActionRunning + MultiTurnState().MultiTurnActionActive +
                MultiTurnState().MultiTurnActionInterrupted +
                MultiTurnState().MultiTurnActionTurnsLeft,
            0);
}

TEST_F(TurnLoopTest, AnActionOfSeveralTurnsEndsWithItsTurnsOrTheDeathOfThePC) {
  ScheduleStartEvents();
  PerformMultiTurnAction(3, "pray");
  EXPECT_EQ(script_.log.size(), 3u);
  EXPECT_TRUE(script_.questions.empty());
  EXPECT_EQ(MultiTurnState().MultiTurnActionStopped, 0);
  EXPECT_EQ(Game.PCActionTookTime, 0);  // the turns have paid already

  script_.log.clear();
  int turn = 0;
  script_.pc_turn = [&turn] {
    // Death in the second of four turns must keep the other two from running.
    if (++turn == 2) Game.Vitals.hitPoints = 0;
  };
  PerformMultiTurnAction(4, "dig");
  EXPECT_EQ(script_.log.size(), 2u);
  EXPECT_EQ(MultiTurnState().MultiTurnActionAborted, 1);
  EXPECT_EQ(MultiTurnState().MultiTurnActionStopped, 0);

  Game.Vitals.hitPoints = 5;
  PerformMultiTurnAction(1, "eat");
  // An action of a single turn is left for the caller to charge, unlike the longer one above.
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST(TurnLoopDeathTest, AnEventOfUnknownTypeCannotRun) {
  // The event's type is stored under the key "0"; 9 lies outside the range that the message
  // reports.
  JsonPtr event = JsonDecode(R"({"0":9})");
  EXPECT_EXIT((QuietFailure(), RunEvent(std::move(event))), testing::ExitedWithCode(1),
              LiteralPattern("Interaction event ID out of range: 9 [0-7]."));
}

}  // namespace
}  // namespace varn
