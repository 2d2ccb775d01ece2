// The turn loop: one step takes the next event from the pipelines and runs
// the handler of its type. Time comes in units; 100 units are one tick, and
// every tick an actor gains its speed in energy and acts at 1000. The
// player's action event (DoAct) charges the cost of each action; a free
// action lets the player act again at the same point in time. Actions that
// last several turns run the same loop nested (PerformMultiTurnAction).
#pragma once

#include <cstdint>
#include <string>

#include "core/json.h"
#include "session/interaction_events.h"

namespace varn {

struct Monster;

// Runs the next event; 1 ends the game session. Empty pipelines are a
// FatalError ("Event pipeline drained. This should never happen...").
int ProcessNextEvent();
int RunEvent(JsonPtr event);
// The handler of the event's type; a type outside 0..6 is a FatalError.
InteractionEventHandler GetEventHandler(const JsonNode* event);

// The handlers (DoShiftDungeon is in session/dungeon_shift.h).
int DoAct(JsonPtr event);
int DoPassTime(JsonPtr event);
int DoMoveMonster(JsonPtr event);
int DoDisplayChatMessage(JsonPtr event);
int DoProcessMagma(JsonPtr event);
int DoSpawnFungoids(JsonPtr event);

// A DoSpawnFungoids event for the current level, due in 1000.
void ScheduleFungoidSpawning();

// Runs the loop while an action of the player lasts `turns` turns. When
// something interrupts it, the player is asked "Do you want to <description>
// (<n> more turns)? [y/N]". Afterwards MultiTurnActionStopped tells whether
// the player stopped it and MultiTurnActionAborted whether the PC died.
void PerformMultiTurnAction(int turns, const std::string& description);
// The description of the running (or last) multi-turn action.
const std::string& MultiTurnActionDescription();

// Who acts in the loop. An empty member means the game's own turn; tests and
// benchmarks put scripted actors in their place.
struct TurnLoopActors {
  void (*pc_turn)() = nullptr;                         // PCTurn
  int (*pc_speed)() = nullptr;                         // GetPCSpeed
  Monster* (*find_monster)(int32_t serial) = nullptr;  // FindMonsterBySerial
  void (*monster_turn)(Monster* monster) = nullptr;    // MonsterTurn
};
void SetTurnLoopActors(const TurnLoopActors& actors);

}  // namespace varn
