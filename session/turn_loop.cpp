#include "session/turn_loop.h"

#include <algorithm>

#include "character/age_clock.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "commands/eruptions.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "monsters/action_time.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/special_effects.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_kind_generators.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kActionEnergy = 1000;
constexpr int kTick = 100;
constexpr int kMinimumActionCost = 100;
constexpr int64_t kWorldProcessPeriod = 1000;

// How far (in game distance) the splashing of a spawning pool carries.
constexpr int kPoolHearingRange = 30;
// The longest description a multi-turn question shows.
constexpr size_t kMultiTurnDescriptionLimit = 203;

TurnLoopActors actors;
std::string multi_turn_description;

void RunPCTurn() {
  if (actors.pc_turn != nullptr) {
    actors.pc_turn();
  } else {
    PCTurn();
  }
}

int PCSpeed() { return actors.pc_speed != nullptr ? actors.pc_speed() : GetPCSpeed(); }

Monster* FindActingMonster(int32_t serial) {
  return actors.find_monster != nullptr ? actors.find_monster(serial)
                                        : FindMonsterBySerial(serial);
}

void RunMonsterTurn(Monster* monster) {
  if (actors.monster_turn != nullptr) {
    actors.monster_turn(monster);
  } else {
    MonsterTurn(monster);
  }
}

// The energy an action costs: the shares collected during the action scale
// a normal action, never below the minimum; the extra cost comes on top.
int ComputeActionCost() {
  int64_t slowness = 100 + static_cast<int64_t>(Game.PCActionSlowness);
  // Quickness shares are never negative; a denominator below 1 would only
  // come from a misuse and must not divide by zero.
  int64_t quickness = std::max<int64_t>(1, 100 + static_cast<int64_t>(Game.PCActionQuickness));
  int64_t cost = std::max<int64_t>(kMinimumActionCost, kActionEnergy * slowness / quickness) +
                 Game.PCActionExtraCost;
  return static_cast<int>(std::clamp<int64_t>(cost, INT32_MIN / 2, INT32_MAX / 2));
}

// The monster memory notes what the PC sees of an acting monster.
void NoteActingMonster(const Monster* monster, int speed) {
  RecordMonsterSpeed(monster, speed);
  RecordMonsterSeen(monster);
  int tile = GetTile(monster->x, monster->y);
  if (IsWallAt(monster->x, monster->y) && MonsterSpecialDefense(monster, 0x8) != 0) {
    RecordMonsterDefense(monster, 0x8);
  } else if (tile == kTileWater && MonsterSpecialDefense(monster, 0x10) != 0) {
    RecordMonsterDefense(monster, 0x10);
  } else if (tile == kTileMagma && MonsterSpecialDefense(monster, 0x400) != 0) {
    RecordMonsterDefense(monster, 0x400);
  }
}

}  // namespace

void SetTurnLoopActors(const TurnLoopActors& new_actors) { actors = new_actors; }

// ---- The loop ------------------------------------------------------------------

InteractionEventHandler GetEventHandler(const JsonNode* event) {
  int64_t type = JsonGetInt64(event, "0");
  if (type < 0 || type >= kInteractionEventTypeCount) {
    FatalError("Interaction event ID out of range: %ld [%ld-%ld].", static_cast<long>(type), 0L,
               static_cast<long>(kInteractionEventTypeCount));
  }
  return InteractionEventTypeTable[type].handler;
}

int RunEvent(JsonPtr event) {
  InteractionEventHandler handler = GetEventHandler(event.get());
  if (handler == nullptr) {
    FatalError("No interaction event handler found for event '%s'.",
               JsonEncode(event.get()).c_str());
  }
  return handler(std::move(event));
}

int ProcessNextEvent() {
  JsonPtr event = PopNextEvent();
  if (event == nullptr) FatalError("Event pipeline drained. This should never happen...");
  return RunEvent(std::move(event));
}

// ---- Handlers ------------------------------------------------------------------

int DoAct(JsonPtr event) {
  event.reset();
  // The next chance to act is scheduled at once: a tick later after a timed
  // action, else at this very point in time.
  bool took_time = Game.PCActionTookTime != 0 || MultiTurnState().MultiTurnActionTurnsLeft != 0;
  ScheduleGlobalEventAfter(kDoAct, took_time ? kTick : 0);

  // A web or a pit holds the PC only while it stands in it.
  int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  if (Game.StatusFlags.PCInWeb != 0 && feature != kFeatureWeb) Game.StatusFlags.PCInWeb = 0;
  if (Game.StatusFlags.PCInPit != 0 && feature != kFeaturePit) {
    Game.StatusFlags.PCInPit = 0;
    UpdateView();
  }

  if (Game.PCActionTookTime != 0 || Game.PCEnergy < kActionEnergy) Game.PCEnergy += PCSpeed();
  if (Game.PCEnergy < kActionEnergy) {
    RequestMoreAfterMessage();
    return 0;
  }

  ReopenChaosGate();
  RunPCTurn();

  if (Game.PCActionTookTime != 0) {
    if (HasCorruption(kStiffMusclesCorruption)) AdjustPCActionTime(1500);
    int cost = ComputeActionCost();
    Game.LastActionCost = cost;
    Game.PCEnergy -= cost;
    Game.PCActionSlowness = 0;
    Game.PCActionQuickness = 0;
    Game.PCActionExtraCost = 0;
  }
  ResetPerActionMonsterState();
  if (Game.PCActionTookTime == 0) {
    // A free action: the PC acts again now, before anything else due now.
    RemoveGlobalEventsOfType(kDoAct);
    ScheduleGlobalEventNow(kDoAct);
  }

  Game.WalkCarefullyActive =
      PCWalk().WalkActive != 0 && ConfigIsTrue("Walk_Carefully") ? 1 : 0;
  RequestMoreAfterMessage();
  return Game.GameEndState != 0 || HasCorruption(kTotalConversionCorruption) ||
                 HasCorruption(kChaosBeingCorruption) || !IsPCAlive()
             ? 1
             : 0;
}

int DoMoveMonster(JsonPtr event) {
  int32_t serial = JsonGetInt32(event.get(), "4");
  Monster* monster = FindActingMonster(serial);
  if (monster == nullptr) return 0;  // dead, or left on another level
  // A speed below 1 would stop the monster for good (and divide by zero).
  int speed = std::max(1, GetMonsterSpeed(monster));
  monster->energy += speed;
  if (monster->energy >= kActionEnergy) {
    SetMonsterActionRunning(true);
    if (CanPCSeeMonster(monster)) NoteActingMonster(monster, speed);
    Game.CurrentAttackerSerial = serial;
    ClearWebIfGone(monster);
    RunMonsterTurn(monster);
    monster = FindActingMonster(serial);
    InterruptWalkAfterMonsterTurn(monster);
    SetMonsterActionRunning(false);
    if (monster == nullptr) return 0;
  }
  // Skip the ticks in which the monster cannot reach 1000 energy: it gains
  // them now and acts at its next event.
  int64_t ticks = std::max<int64_t>(0, kActionEnergy - monster->energy) / speed;
  monster->energy += static_cast<int32_t>(speed * ticks);
  event = CreateGlobalEvent(std::move(event), kDoMoveMonster);
  JsonSetInt32(event.get(), "4", serial);
  ScheduleEventAt(std::move(event), Game.CurrentPointInTime + kTick * (ticks + 1));
  return 0;
}

int DoPassTime(JsonPtr event) {
  event.reset();
  AdvanceGameClock(0);
  if (CurrentLevelKind() == kLevelKindRuzazPalace && Random(10) == 0) ShiftPalaceCave();
  ApplyLevelEnvironment();
  ScheduleGlobalEventAfter(kDoPassTime, kWorldProcessPeriod);
  return 0;
}

int DoProcessMagma(JsonPtr event) {
  event.reset();
  if (HasLevelFlag(kLevelFlagMagma) != 0 && IsTowerOfFlamesLevel() == 0) ApplyMagmaToSquares();
  ScheduleGlobalEventAfter(kDoProcessMagma, kWorldProcessPeriod);
  return 0;
}

int DoDisplayChatMessage(JsonPtr event) {
  if (IsLocalEvent(event.get()) && (JsonGetInt16(event.get(), "1") != Game.CurrentLevelRow ||
                                    JsonGetInt16(event.get(), "2") != Game.CurrentLevelColumn)) {
    return 0;
  }
  PrintMessage("[*** %s ***] <<< %s >>>", JsonGetStringOr(event.get(), "6", "").c_str(),
               JsonGetStringOr(event.get(), "7", "").c_str());
  return 0;
}

int DoSpawnFungoids(JsonPtr event) {
  event.reset();
  Monster* overlord = LocateMonsterOfType(kFungoidOverlord);
  if ((overlord != nullptr && IsMonsterHostile(overlord)) ||
      GetMonsterTypeDeathCount(kFungoidOverlord) > 0) {
    int x = -1;
    int y = -1;
    FindFeature(kFeaturePool, &x, &y);
    if (x >= 0 && !IsMonsterAt(x, y) &&
        (x != Game.Vitals.x || y != Game.Vitals.y)) {
      Monster* fungoid = CreateMonster(RandomFungoidType());
      int before = Game.FungoidSpawnCount++;
      if (Game.FungoidSpawnCount > 10) EmpowerMonster(fungoid, (before - 9) / 3, 1);
      fungoid = PlaceMonster(x, y, fungoid);
      if (fungoid != nullptr) {
        if (CanPCSeeMonster(fungoid)) {
          UpdateView();
          PrintMessage(
              "%s rises from the depths of the slimy pool thrashing and blubbering. %s advances "
              "threateningly!",
              GetMonsterIndefiniteNameCapitalized(fungoid).c_str(),
              GetMonsterPronounCapitalized(fungoid).c_str());
        } else if (IsPCDeaf() == 0 &&
                   IsWithinRange(Game.Vitals.x, Game.Vitals.y, x, y, kPoolHearingRange)) {
          PrintYouMessage("hear aggressive splashing sounds in the distance!");
        }
      }
    }
  }
  ScheduleCurrentLevelEventAfter(kDoSpawnFungoids,
                                 static_cast<int64_t>(Random(10) + Random(10) + 2) * 500);
  return 0;
}

void ScheduleFungoidSpawning() { ScheduleCurrentLevelEventAfter(kDoSpawnFungoids, 1000); }

// ---- Actions of several turns ------------------------------------------------------

const std::string& MultiTurnActionDescription() { return multi_turn_description; }

void PerformMultiTurnAction(int turns, const std::string& description) {
  MultiTurnRecord& action = MultiTurnState();
  action.MultiTurnActionRunning = 1;
  action.MultiTurnActionActive = 1;
  multi_turn_description = description.substr(0, kMultiTurnDescriptionLimit);
  action.MultiTurnActionAborted = 0;
  action.MultiTurnActionStopped = 0;
  action.MultiTurnActionInterrupted = 0;
  bool said_no = false;

  if (turns > 1) {
    // The action begins undisturbed: what disturbed the PC before it (an
    // action refused a moment ago) is no cause to ask.
    Turn.PCDisturbed = 0;
    action.MultiTurnActionTurnsLeft = turns;
    int result = 0;
    do {
      // The player's own turns run inside, as DoAct events that count the
      // action down instead of reading a command.
      result = ProcessNextEvent();
      if (action.MultiTurnActionInterrupted != 0 && IsPCAlive() &&
          action.MultiTurnActionTurnsLeft > 0) {
        StatusRedrawFlags.all = 1;
        DrawStatusLines();
        int left = action.MultiTurnActionTurnsLeft;
        if (AskDoYouWant("%s (%d more turn%s)", 0, multi_turn_description.c_str(), left,
                         left == 1 ? "" : "s")) {
          // A yes settles the disturbance too: the next turn counts down,
          // and only a new disturbance asks again.
          action.MultiTurnActionInterrupted = 0;
          action.MultiTurnActionStopped = 0;
          Turn.PCDisturbed = 0;
          DrawMap();
        } else {
          said_no = true;
        }
        FlushMessageLine();
      }
    } while (action.MultiTurnActionTurnsLeft > 0 && action.MultiTurnActionInterrupted == 0 &&
             IsPCAlive() && Game.GameEndState == 0 && !said_no &&
             action.MultiTurnActionAborted == 0 && result == 0);
    --Game.Vitals.turnCounterOnLevel;
  }

  if (!IsPCAlive()) {
    action.MultiTurnActionStopped = 0;
    action.MultiTurnActionAborted = 1;
  } else {
    action.MultiTurnActionStopped = said_no && action.MultiTurnActionAborted == 0 ? 1 : 0;
  }
  // The turns that ran have spent their time already; only a refused or a
  // one-turn action leaves the calling turn to pay.
  Game.PCActionTookTime = turns == 1 || said_no ? 1 : 0;
  action.MultiTurnActionRunning = 0;
  action.MultiTurnActionActive = 0;
  action.MultiTurnActionInterrupted = 0;
  action.MultiTurnActionTurnsLeft = 0;
}

}  // namespace varn
