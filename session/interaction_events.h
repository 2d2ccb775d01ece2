// The event pipelines: game time runs through one global queue of scheduled
// events and one queue per level slot (51 rows x 100 columns). Every event
// is an InteractionEvent, a JSON object with one-character keys, so that
// events can be copied, saved and loaded as they are:
//
//   "0" type 0..6          "1", "2" level row and column (-1, -1 = global)
//   "3" due time           "4" the monster of a DoMoveMonster event
//   "5" creation time      "6", "7" title and text of a chat message
//   "8" the type's key-8 value (1)      "9" a relative delay, turned into a
//   due time when pushed  "a".."e" dungeon-shift data  "h", "i" a square
//
// Order within one queue: by due time; among events due at the same time a
// DoAct goes first, all others keep the order they were pushed in. A level
// event beats a global event due at the same time.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "core/json.h"
#include "state/flow_hooks.h"
#include "state/level_grid_record.h"

namespace varn {

struct Monster;

enum InteractionEventType : int {
  kDoAct = 0,
  kDoPassTime = 1,
  kDoMoveMonster = 2,
  kDoDisplayChatMessage = 3,
  kDoShiftDungeon = 4,
  kDoProcessMagma = 5,
  kDoSpawnFungoids = 6,
};
inline constexpr int kInteractionEventTypeCount = 7;

inline constexpr int kLevelGridRows = kLevelRows;
inline constexpr int kLevelGridColumns = kLevelColumns;
inline constexpr int kEventChunkVersion = 1;

// A handler owns the event it is given: it frees it or schedules it again.
// 1 ends the game session.
using InteractionEventHandler = int (*)(JsonPtr event);

struct InteractionEventTypeRow {
  const char* name;
  InteractionEventHandler handler;
  int key8;
  bool at_start;         // scheduled by ScheduleStartEvents
  int64_t start_delay;
  bool may_be_local;
  bool moved_on_return;  // moved in time by RebaseLevelEvents
  void (*insert_hook)(JsonNode* event);
};
extern const InteractionEventTypeRow InteractionEventTypeTable[kInteractionEventTypeCount];

// ---- Set-up and tear-down ----------------------------------------------------

// Empties every queue and lets events in. Start-up step; the save-game
// reader runs it too before loading.
void InitializeInteractionEvents();
// Frees every queued event and refuses events until the next initialisation.
void FreeInteractionEvents();
void ResetEventPipelines();

// ---- Queues --------------------------------------------------------------------

// Converts a relative delay "9", picks the queue by "1"/"2" and inserts.
// 1 when inserted, then `event` is empty. 0 when refused (the queues are not
// active): the event is freed when free_when_refused is set, else it stays
// with the caller. A local event outside the level grid is a FatalError.
int PushEvent(JsonPtr& event, int free_when_refused);
// The next event to run (none when both queues are empty); the game clock
// moves to its due time.
JsonPtr PopNextEvent();
bool IsLocalEvent(const JsonNode* event);
// Removes and frees every global event of the type.
void RemoveGlobalEventsOfType(int type);
// ScheduleMonsterMove and IsMonsterMoveScheduled (state/flow_hooks.h) reach
// these two.
bool IsMonsterMoveQueued(const Monster* monster);

// ---- Making and scheduling events (a type outside 0..6 is a FatalError) -------

// Fresh object when none is given: "8", "0" and "5" (now).
JsonPtr InitializeEventObject(JsonPtr event, int type);
// As above, then "1" and "2"; a global-only type at a position is fatal.
JsonPtr InitializeLocalEventObject(JsonPtr event, int type, int row, int column);
JsonPtr CreateGlobalEvent(JsonPtr event, int type);
JsonPtr CreateCurrentLevelEvent(int type);
// "3" = due; pushed, freed when refused.
void ScheduleEventAt(JsonPtr event, int64_t due);
void ScheduleGlobalEventAfter(int type, int64_t delay);
void ScheduleGlobalEventNow(int type);
void ScheduleCurrentLevelEventAfter(int type, int64_t delay);
// A deep copy of the event made now, due after `delay`; the original stays
// with the caller.
void RescheduleEventCopy(const JsonNode* event, int64_t delay);
// A DoMoveMonster event for the monster, due in 100; with only_when_none it
// does nothing when one is already queued. Always 1.
int QueueMonsterMove(const Monster* monster, int only_when_none);
// DoAct now, DoPassTime and DoProcessMagma in 1000, each only when the
// global queue has none of its type.
void ScheduleStartEvents();

// ---- Level changes and dungeon shifts ---------------------------------------------

// After the PC arrived on a level: its events of the types moved on return
// keep the delay they had when made, counted from now.
void RebaseLevelEvents();
// Moves the square "h"/"i" of every global and current-level event inside
// the rectangle one step in the direction, wrapped onto the map.
void ShiftEventCoordinates(int x1, int y1, int x2, int y2, int direction);

// ---- The GEVT chunk --------------------------------------------------------------

bool SaveEventPipelinesChunk(ByteSink& file, std::string* error = nullptr);
// Replaces the queues with the chunk's events. A chunk this build cannot
// trust is refused (false with the reason) and leaves the queues empty.
bool LoadEventPipelinesChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
