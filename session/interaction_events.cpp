#include "session/interaction_events.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/directions.h"
#include "core/failure.h"
#include "core/text.h"
#include "monsters/monster.h"
#include "session/dungeon_shift.h"
#include "state/game_state.h"
#include "session/save_checksum.h"
#include "session/turn_loop.h"
#include "world/map_shift.h"

namespace varn {

const InteractionEventTypeRow InteractionEventTypeTable[kInteractionEventTypeCount] = {
    {"DoAct", DoAct, 1, true, 0, false, false, nullptr},
    {"DoPassTime", DoPassTime, 1, true, 1000, false, false, nullptr},
    {"DoMoveMonster", DoMoveMonster, 1, false, 0, false, false, nullptr},
    {"DoDisplayChatMessage", DoDisplayChatMessage, 1, false, 0, true, true, nullptr},
    {"DoShiftDungeon", DoShiftDungeon, 1, false, 1000, true, true, nullptr},
    {"DoProcessMagma", DoProcessMagma, 1, true, 1000, false, false, nullptr},
    {"DoSpawnFungoids", DoSpawnFungoids, 1, false, 1000, true, true, nullptr},
};

namespace {

constexpr int kLevelPipelineCount = kLevelGridRows * kLevelGridColumns;
constexpr char kEventChunkTag[] = "GEVT";

// One queued event. The order word keeps the insertion rule: a DoAct takes
// a word below every earlier one, so it goes before the events already due
// at its time; every other event takes a word above every earlier one, so
// it goes after them.
//
// A monster's move queued by QueueMonsterMove holds no event object until
// one is needed (to run it or to save it): its words say all the object
// would, and a level of several hundred monsters (the tree field has some
// 500) queues a move for each as it is built, many never run before the PC
// leaves. An object takes an allocation for each of its seven members.
struct EventPipelineEntry {
  int32_t type = 0;
  int64_t due = 0;
  int32_t monster_serial = -1;
  int64_t order = 0;
  int64_t created = 0;  // of a move without its object
  JsonPtr event;        // none for a move queued without its object
};

// The object of a move as QueueMonsterMove made it, member by member in the
// order it was made: saves keep their bytes.
JsonPtr MakeMonsterMoveEvent(int32_t serial, int64_t created, int64_t due) {
  JsonPtr event = CreateGlobalEvent(nullptr, kDoMoveMonster);
  JsonSetInt64(event.get(), "5", created);
  JsonSetInt32(event.get(), "4", serial);
  JsonSetInt64(event.get(), "3", due);
  return event;
}

// The entry's event object, made now for a move queued without one.
JsonPtr TakeEventObject(EventPipelineEntry& entry) {
  if (entry.event != nullptr) return std::move(entry.event);
  return MakeMonsterMoveEvent(entry.monster_serial, entry.created, entry.due);
}

bool RunsLater(const EventPipelineEntry& a, const EventPipelineEntry& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

// A binary heap on (due, order): the queue's first event is its top.
struct EventPipeline {
  std::vector<EventPipelineEntry> entries;

  bool empty() const { return entries.empty(); }
  const EventPipelineEntry& first() const { return entries.front(); }
  void Insert(EventPipelineEntry entry) {
    entries.push_back(std::move(entry));
    std::push_heap(entries.begin(), entries.end(), RunsLater);
  }
  JsonPtr Pop() {
    std::pop_heap(entries.begin(), entries.end(), RunsLater);
    JsonPtr event = TakeEventObject(entries.back());
    entries.pop_back();
    return event;
  }
  // The entries in the order they will run.
  std::vector<const EventPipelineEntry*> InOrder() const {
    std::vector<const EventPipelineEntry*> order;
    order.reserve(entries.size());
    for (const EventPipelineEntry& entry : entries) order.push_back(&entry);
    std::sort(order.begin(), order.end(),
              [](const EventPipelineEntry* a, const EventPipelineEntry* b) {
                return RunsLater(*b, *a);
              });
    return order;
  }
};

// Guards every walk and change of the queues. Never held while a handler
// runs or while the program stops (the crash save writes the queues).
std::mutex EventPipelineLock;
bool pipelines_active = false;
int64_t next_order = 1;
EventPipeline GlobalEventPipeline;
std::vector<EventPipeline> LevelEventPipelineTable(kLevelPipelineCount);

bool IsOnLevelGrid(int64_t row, int64_t column) {
  return row >= 0 && row < kLevelGridRows && column >= 0 && column < kLevelGridColumns;
}

EventPipeline* CurrentLevelPipeline() {
  if (!IsOnLevelGrid(Game.CurrentLevelRow, Game.CurrentLevelColumn)) return nullptr;
  return &LevelEventPipelineTable[Game.CurrentLevelRow * kLevelGridColumns +
                                  Game.CurrentLevelColumn];
}

// Times wrap instead of overflowing when a saved value is absurd.
int64_t AddTime(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

void CheckEventType(int64_t type) {
  if (type < 0 || type >= kInteractionEventTypeCount) {
    FatalError("Interaction event ID out of range: %ld [%ld-%ld].", static_cast<long>(type), 0L,
               static_cast<long>(kInteractionEventTypeCount));
  }
}

// Gives the entry its order word and queues it, under the caller's lock.
void InsertEntry(EventPipeline& pipeline, EventPipelineEntry entry) {
  entry.order = entry.type == kDoAct ? -next_order : next_order;
  ++next_order;
  if (InteractionEventTypeTable[entry.type].insert_hook != nullptr) {
    if (entry.event == nullptr) entry.event = TakeEventObject(entry);
    InteractionEventTypeTable[entry.type].insert_hook(entry.event.get());
  }
  pipeline.Insert(std::move(entry));
}

// Inserts under the caller's lock; the caller has checked the type.
int InsertEventIntoPipeline(EventPipeline& pipeline, JsonPtr& event, int free_when_refused) {
  if (!pipelines_active) {
    if (free_when_refused != 0) event.reset();
    return 0;
  }
  EventPipelineEntry entry;
  entry.type = JsonGetInt32(event.get(), "0");
  entry.due = JsonGetInt64(event.get(), "3");
  entry.monster_serial = entry.type == kDoMoveMonster ? JsonGetInt32(event.get(), "4") : -1;
  entry.event = std::move(event);
  InsertEntry(pipeline, std::move(entry));
  return 1;
}

void ClearEventPipeline(EventPipeline& pipeline) { pipeline.entries.clear(); }

void ClearAllPipelines() {
  for (EventPipeline& pipeline : LevelEventPipelineTable) ClearEventPipeline(pipeline);
  ClearEventPipeline(GlobalEventPipeline);
}

bool PipelineHasEventOfType(const EventPipeline& pipeline, int type) {
  return std::any_of(pipeline.entries.begin(), pipeline.entries.end(),
                     [type](const EventPipelineEntry& entry) { return entry.type == type; });
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// Why an event read from a saved game cannot be trusted, or empty. The game
// never makes such events, and queuing one would stop the program later.
std::string CheckLoadedEvent(const JsonNode* event) {
  if (event == nullptr || event->tag() != JsonTag::kObject) {
    return "Found an interaction event that is not an object.";
  }
  std::string text = JsonEncode(event);
  const JsonNode* type_member = JsonFindMember(event, "0");
  if (type_member == nullptr || type_member->tag() != JsonTag::kNumber ||
      type_member->number() < 0 || type_member->number() >= kInteractionEventTypeCount) {
    return "Found an interaction event of unknown type: '" + text + "'.";
  }
  int64_t row = JsonGetInt64(event, "1");
  int64_t column = JsonGetInt64(event, "2");
  bool global = row == -1 && column == -1;
  if (!InteractionEventTypeTable[type_member->number()].may_be_local && !global) {
    return "Found a global interaction event bound to a level: '" + text + "'.";
  }
  if (!global && !IsOnLevelGrid(row, column)) {
    return "Found an interaction event outside the level grid: '" + text + "'.";
  }
  if (JsonGetInt64(event, "5") > Game.CurrentPointInTime) {
    return "Found an interaction event made after the saved point in time " +
           std::to_string(Game.CurrentPointInTime) + ": '" + text + "'.";
  }
  return std::string();
}

}  // namespace

// ---- Set-up and tear-down ----------------------------------------------------

void InitializeInteractionEvents() {
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  ResetEventPipelines();
  pipelines_active = true;
}

void FreeInteractionEvents() {
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  ClearAllPipelines();
  pipelines_active = false;
}

void ResetEventPipelines() { ClearAllPipelines(); }

// ---- Queues --------------------------------------------------------------------

bool IsLocalEvent(const JsonNode* event) {
  return JsonGetInt16(event, "1") != -1 && JsonGetInt16(event, "2") != -1;
}

int PushEvent(JsonPtr& event, int free_when_refused) {
  int64_t delay = JsonGetInt64(event.get(), "9");
  if (delay != 0) {
    JsonSetInt64(event.get(), "3", AddTime(Game.CurrentPointInTime, delay));
    JsonSetInt64(event.get(), "9", 0);
  }
  CheckEventType(JsonGetInt64(event.get(), "0"));
  int row = JsonGetInt16(event.get(), "1");
  int column = JsonGetInt16(event.get(), "2");
  bool local = row != -1 && column != -1;  // IsLocalEvent
  if (local && !IsOnLevelGrid(row, column)) {
    FatalError("Interaction event outside the level grid: '%s'.",
               JsonEncode(event.get()).c_str());
  }
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  EventPipeline& pipeline = local ? LevelEventPipelineTable[row * kLevelGridColumns + column]
                                  : GlobalEventPipeline;
  return InsertEventIntoPipeline(pipeline, event, free_when_refused);
}

JsonPtr PopNextEvent() {
  JsonPtr event;
  {
    std::lock_guard<std::mutex> lock(EventPipelineLock);
    EventPipeline* level = CurrentLevelPipeline();
    if (level != nullptr && !level->empty() &&
        (GlobalEventPipeline.empty() || GlobalEventPipeline.first().due >= level->first().due)) {
      event = level->Pop();
    } else if (!GlobalEventPipeline.empty()) {
      event = GlobalEventPipeline.Pop();
    }
  }
  Game.CurrentPointInTime = event != nullptr ? JsonGetInt64(event.get(), "3") : 0;
  return event;
}

void RemoveGlobalEventsOfType(int type) {
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  std::vector<EventPipelineEntry>& entries = GlobalEventPipeline.entries;
  std::erase_if(entries, [type](const EventPipelineEntry& entry) { return entry.type == type; });
  std::make_heap(entries.begin(), entries.end(), RunsLater);
}

bool IsMonsterMoveQueued(const Monster* monster) {
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  return std::any_of(GlobalEventPipeline.entries.begin(), GlobalEventPipeline.entries.end(),
                     [monster](const EventPipelineEntry& entry) {
                       return entry.type == kDoMoveMonster &&
                              entry.monster_serial == monster->serial;
                     });
}

// ---- Making and scheduling events -------------------------------------------------

JsonPtr InitializeEventObject(JsonPtr event, int type) {
  CheckEventType(type);
  if (event == nullptr) event = JsonNewObject();
  JsonSetInt16(event.get(), "8", static_cast<int16_t>(InteractionEventTypeTable[type].key8));
  JsonSetInt32(event.get(), "0", type);
  JsonSetInt64(event.get(), "5", Game.CurrentPointInTime);
  return event;
}

JsonPtr InitializeLocalEventObject(JsonPtr event, int type, int row, int column) {
  CheckEventType(type);
  if (!InteractionEventTypeTable[type].may_be_local && (row != -1 || column != -1)) {
    FatalError("Trying to use a global-only event locally: %ld (%ld/%ld).",
               static_cast<long>(type), static_cast<long>(row), static_cast<long>(column));
  }
  event = InitializeEventObject(std::move(event), type);
  JsonSetInt16(event.get(), "1", static_cast<int16_t>(row));
  JsonSetInt16(event.get(), "2", static_cast<int16_t>(column));
  return event;
}

JsonPtr CreateGlobalEvent(JsonPtr event, int type) {
  return InitializeLocalEventObject(std::move(event), type, -1, -1);
}

JsonPtr CreateCurrentLevelEvent(int type) {
  CheckEventType(type);
  if (!InteractionEventTypeTable[type].may_be_local) {
    FatalError("Trying to use a global-only event locally: %ld (%ld/%ld).",
               static_cast<long>(type), static_cast<long>(Game.CurrentLevelRow),
               static_cast<long>(Game.CurrentLevelColumn));
  }
  return InitializeLocalEventObject(nullptr, type, Game.CurrentLevelRow, Game.CurrentLevelColumn);
}

void ScheduleEventAt(JsonPtr event, int64_t due) {
  JsonSetInt64(event.get(), "3", due);
  PushEvent(event, 1);
}

void ScheduleGlobalEventAfter(int type, int64_t delay) {
  ScheduleEventAt(CreateGlobalEvent(nullptr, type), AddTime(Game.CurrentPointInTime, delay));
}

void ScheduleGlobalEventNow(int type) { ScheduleGlobalEventAfter(type, 0); }

void ScheduleCurrentLevelEventAfter(int type, int64_t delay) {
  ScheduleEventAt(CreateCurrentLevelEvent(type), AddTime(Game.CurrentPointInTime, delay));
}

void RescheduleEventCopy(const JsonNode* event, int64_t delay) {
  JsonPtr copy = JsonDecode(JsonEncode(event));
  if (copy == nullptr) FatalError("Could not encode JSON object (%s).", "interaction event");
  JsonSetInt64(copy.get(), "5", Game.CurrentPointInTime);
  ScheduleEventAt(std::move(copy), AddTime(Game.CurrentPointInTime, delay));
}

int QueueMonsterMove(const Monster* monster, int only_when_none) {
  if (only_when_none != 0 && IsMonsterMoveQueued(monster)) return 1;
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  // Refused, as a pushed event is, while the queues are not active.
  if (!pipelines_active) return 1;
  EventPipelineEntry entry;
  entry.type = kDoMoveMonster;
  entry.created = Game.CurrentPointInTime;
  entry.due = AddTime(Game.CurrentPointInTime, 100);
  entry.monster_serial = monster->serial;
  InsertEntry(GlobalEventPipeline, std::move(entry));
  return 1;
}

void ScheduleStartEvents() {
  for (int type = 0; type < kInteractionEventTypeCount; ++type) {
    const InteractionEventTypeRow& row = InteractionEventTypeTable[type];
    if (!row.at_start) continue;
    bool queued;
    {
      std::lock_guard<std::mutex> lock(EventPipelineLock);
      queued = PipelineHasEventOfType(GlobalEventPipeline, type);
    }
    if (!queued) ScheduleGlobalEventAfter(type, row.start_delay);
  }
}

// ---- Level changes and dungeon shifts ---------------------------------------------

void RebaseLevelEvents() {
  std::unique_lock<std::mutex> lock(EventPipelineLock);
  EventPipeline* pipeline = CurrentLevelPipeline();
  if (pipeline == nullptr) return;
  const int64_t now = Game.CurrentPointInTime;
  // Check every event before changing any, so that a stop leaves the queue
  // whole for the crash save.
  for (const EventPipelineEntry& entry : pipeline->entries) {
    if (!InteractionEventTypeTable[entry.type].moved_on_return) continue;
    if (JsonGetInt64(entry.event.get(), "5") > now) {
      std::string text = JsonEncode(entry.event.get());
      lock.unlock();
      FatalError("Invalid interaction event creation point: '%s' compared to current point in "
                 "time %lld.",
                 text.c_str(), static_cast<long long>(now));
    }
  }
  std::vector<EventPipelineEntry> entries = std::move(pipeline->entries);
  ClearEventPipeline(*pipeline);
  std::sort(entries.begin(), entries.end(),
            [](const EventPipelineEntry& a, const EventPipelineEntry& b) { return RunsLater(b, a); });
  std::vector<JsonPtr> events;
  for (EventPipelineEntry& entry : entries) events.push_back(TakeEventObject(entry));
  for (JsonPtr& event : events) {
    if (InteractionEventTypeTable[JsonGetInt32(event.get(), "0")].moved_on_return) {
      int64_t created = JsonGetInt64(event.get(), "5");
      JsonSetInt64(event.get(), "3", AddTime(JsonGetInt64(event.get(), "3"), now - created));
      JsonSetInt64(event.get(), "5", now);
    }
    // The queues are active while a level is entered; the copy cannot be
    // refused.
    InsertEventIntoPipeline(*pipeline, event, 1);
  }
}

void ShiftEventCoordinates(int x1, int y1, int x2, int y2, int direction) {
  // StepPosition stops the program on a bad direction; check it first.
  int unused_x = 0;
  int unused_y = 0;
  StepPosition(0, 0, &unused_x, &unused_y, direction);
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  auto shift = [&](EventPipeline& pipeline) {
    for (EventPipelineEntry& entry : pipeline.entries) {
      JsonNode* event = entry.event.get();
      if (!JsonHasMember(event, "h") || !JsonHasMember(event, "i")) continue;
      int x = JsonGetInt32(event, "h");
      int y = JsonGetInt32(event, "i");
      if (x < x1 || x > x2 || y < y1 || y > y2) continue;
      StepPosition(x, y, &x, &y, direction);
      WrapMapPosition(&x, &y);
      JsonSetInt32(event, "h", x);
      JsonSetInt32(event, "i", y);
    }
  };
  shift(GlobalEventPipeline);
  if (EventPipeline* level = CurrentLevelPipeline()) shift(*level);
}

// ---- The GEVT chunk --------------------------------------------------------------

bool SaveEventPipelinesChunk(ByteSink& file, std::string* error) {
  std::lock_guard<std::mutex> lock(EventPipelineLock);
  int64_t count = static_cast<int64_t>(GlobalEventPipeline.entries.size());
  for (const EventPipeline& pipeline : LevelEventPipelineTable) {
    count += static_cast<int64_t>(pipeline.entries.size());
  }
  if (!WriteChunkHeader(kEventChunkTag, kEventChunkVersion, file) ||
      !WriteLittleEndian64(file, count)) {
    SetError(error, "Could not write the event data.");
    return false;
  }
  auto save = [&](const EventPipeline& pipeline) {
    for (const EventPipelineEntry* entry : pipeline.InOrder()) {
      JsonPtr made;
      const JsonNode* event = entry->event.get();
      if (event == nullptr) {
        made = MakeMonsterMoveEvent(entry->monster_serial, entry->created, entry->due);
        event = made.get();
      }
      if (!SaveJsonChunk(file, event, "while saving global event data", error)) return false;
    }
    return true;
  };
  if (!save(GlobalEventPipeline)) return false;
  for (const EventPipeline& pipeline : LevelEventPipelineTable) {
    if (!save(pipeline)) return false;
  }
  return true;
}

bool LoadEventPipelinesChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kEventChunkTag, &version, file, error)) return false;
  if (version != kEventChunkVersion) {
    SetError(error, InvalidChunkVersionMessage(kEventChunkTag, version));
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(EventPipelineLock);
    ResetEventPipelines();
  }
  auto refuse = [&](std::string reason) {
    std::lock_guard<std::mutex> lock(EventPipelineLock);
    ResetEventPipelines();
    SetError(error, std::move(reason));
    return false;
  };
  int64_t count = 0;
  if (!ReadLittleEndian64(file, count)) return refuse("Could not read the number of events.");
  if (count < 0) {
    return refuse("Found an invalid number of events: " + std::to_string(count) + ".");
  }
  // Read one event at a time: a damaged count runs into the end of the data.
  for (int64_t k = 0; k < count; ++k) {
    JsonPtr event;
    std::string reason;
    if (!LoadJsonChunk(file, event, "while loading global event data", &reason)) {
      return refuse(reason);
    }
    reason = CheckLoadedEvent(event.get());
    if (!reason.empty()) return refuse(reason);
    if (PushEvent(event, 0) == 0) {
      FatalError("Failed to push interaction event '%s'.", JsonEncode(event.get()).c_str());
    }
  }
  return true;
}

}  // namespace varn
