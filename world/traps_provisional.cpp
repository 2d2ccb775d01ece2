// For now: the two kind layers are kept and saved, but no trap has a name,
// a colour of its own or an effect yet.
#include <cstring>
#include <vector>

#include "core/random.h"
#include "core/text.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/traps.h"

namespace varn {

namespace {

// Stores, saves and loads the two layers of trap kinds without giving them any effect: stepping on
// a trap or into a pit does nothing, and every square has the same name and colour. InitTrapMaps
// must run before kinds are rolled or read, since the layers are indexed without a check and
// loading takes its sizes from them.
std::vector<int8_t> trap_map;
std::vector<int8_t> door_trap_map;

}  // namespace

void InitTrapMaps() {
  trap_map.assign(MapSquareCount(), 0);
  door_trap_map.assign(MapSquareCount(), 0);
}

void FreeTrapMaps() {
  trap_map.clear();
  door_trap_map.clear();
}

void RollTrapKinds(int x, int y) {
  int index = MapIndex(x, y);
  // On level kind 70 every square gets kind 9; elsewhere the draw is even over 0 to 11.
  trap_map[index] = static_cast<int8_t>(CurrentLevelKind() == 70 ? 9 : Random(12));
  door_trap_map[index] = static_cast<int8_t>(Random(6));
}

int GetTrapTypeAt(int x, int y) { return trap_map[MapIndex(x, y)]; }

int TrapColor(int, int) { return 12; }

std::string TrapStringAt(int, int) { return "a trap"; }

void ExecuteTrap(int, int) {}

void StepIntoPit(int, int) {}

bool SaveTrapChunk(ByteSink& sink) {
  if (!WriteChunkTagAndVersion(sink, "LTRP", 1)) return false;
  // The trap kinds go first and no count is written, so LoadTrapChunk depends on this order and on
  // the map size.
  for (int8_t kind : trap_map) {
    if (!sink.WriteBytes(&kind, 1)) return false;
  }
  for (int8_t kind : door_trap_map) {
    if (!sink.WriteBytes(&kind, 1)) return false;
  }
  return true;
}

bool LoadTrapChunk(ByteSource& source, std::string* error) {
  char tag[4];
  int32_t version = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version)) {
    if (error != nullptr) *error = "The trap layers end too early.";
    return false;
  }
  if (std::memcmp(tag, "LTRP", 4) != 0 || version != 1) {
    // The precision in %.4s is needed because the tag has no terminating zero.
    if (error != nullptr) *error = Format("Found chunk '%.4s' with invalid version %d.", tag, version);
    return false;
  }
  // Both layers are read into copies, so data that ends too early leaves the present ones
  // unchanged.
  std::vector<int8_t> traps(trap_map.size());
  std::vector<int8_t> door_traps(door_trap_map.size());
  if (!source.ReadBytes(traps.data(), traps.size()) ||
      !source.ReadBytes(door_traps.data(), door_traps.size())) {
    if (error != nullptr) *error = "The trap layers end too early.";
    return false;
  }
  trap_map = std::move(traps);
  door_trap_map = std::move(door_traps);
  return true;
}

}  // namespace varn
