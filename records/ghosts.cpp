// The ghost table of the game and its GHST chunk; the ghosts' way back to
// the crypt.
#include "records/ghosts.h"

#include <algorithm>
#include <cstring>

#include "core/chunk_framing.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/text.h"
#include "items/item_chunks.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr char kGhostTag[] = "GHST";
constexpr int32_t kGhostChunkVersion = 1;

// Always returns false, so a caller can set the message and leave in one statement. A null error
// pointer is allowed and drops the message.
bool Refuse(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

// Writes (Put) or reads (Get) the fields after the header, in chunk order.
template <typename Io>
bool TransferGhostFields(Io& io, Ghost& ghost) {
  // One list serves both directions, so saving and loading cannot fall out of step. Its order is
  // the file layout: moving, adding or resizing a field makes existing chunks unreadable under the
  // same version number. The chain stops at the first failed transfer.
  return io.Bytes(ghost.name, sizeof ghost.name) &&
         io.Bytes(ghost.description, sizeof ghost.description) && io.Value(ghost.available) &&
         io.Value(ghost.active) && io.Value(ghost.mdl) && io.Value(ghost.sdl) &&
         io.Value(ghost.level) && io.Value(ghost.edl) && io.Value(ghost.max_hits) &&
         io.Value(ghost.pv) && io.Value(ghost.dv) && io.Value(ghost.true_berserker) &&
         io.Values(ghost.attributes) && io.Value(ghost.speed) && io.Value(ghost.msa) &&
         io.Value(ghost.msd) && io.Value(ghost.msa_counter) && io.Value(ghost.msd_counter) &&
         io.Value(ghost.number_of_carried_items) && io.Value(ghost.magical_level) &&
         io.Value(ghost.spells) && io.Value(ghost.creation_date) && io.Value(ghost.type) &&
         io.Value(ghost.best_weapon_type) && io.Value(ghost.best_weapon_skill) &&
         io.Value(ghost.number_of_attacks) && io.Value(ghost.hit_bonus) &&
         io.Bytes(ghost.damage, sizeof ghost.damage) && io.Value(ghost.damage_bonus) &&
         io.Value(ghost.intelligence) && io.Value(ghost.missile_weapon) &&
         io.Value(ghost.missile) && io.Value(ghost.missile_range);
}

// Offers the same three member names as GhostReader, because TransferGhostFields calls them
// without knowing the direction. It only refers to the sink, which must outlive it.
struct GhostWriter {
  ByteSink& sink;
  bool Bytes(const void* data, size_t count) { return sink.WriteBytes(data, count); }
  template <typename T>
  bool Value(T value) { return WriteLittleEndian(sink, value); }
  template <typename T, size_t N>
  bool Values(const T (&values)[N]) {
    // Elements go out one by one, each in little-endian order, so the file does not depend on the
    // machine's byte order.
    for (T value : values) {
      if (!Value(value)) return false;
    }
    return true;
  }
};

struct GhostReader {
  ByteSource& source;
  bool Bytes(void* data, size_t count) { return source.ReadBytes(data, count); }
  template <typename T>
  bool Value(T& value) { return ReadLittleEndian(source, value); }
  template <typename T, size_t N>
  bool Values(T (&values)[N]) {
    for (T& value : values) {
      if (!Value(value)) return false;
    }
    return true;
  }
};

// Looks for the closing zero only within the given size, so it never reads past a field that lacks
// one.
bool HasEnd(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

}  // namespace

// Resets a slot to the empty state. The carried_items entries keep their old contents; the zero
// count is what keeps the loops here from reaching them.
void InitializeGhost(Ghost& ghost) {
  std::memset(ghost.name, 0, sizeof ghost.name);
  std::memset(ghost.description, 0, sizeof ghost.description);
  ghost.available = 0;
  ghost.active = 0;
  ghost.mdl = -1;
  ghost.sdl = -1;
  ghost.level = 0;
  ghost.edl = -1;
  ghost.max_hits = 0;
  ghost.pv = 0;
  ghost.dv = 0;
  ghost.true_berserker = 0;
  std::memset(ghost.attributes, 0, sizeof ghost.attributes);
  ghost.speed = 0;
  ghost.msa = 0;
  ghost.msd = 0;
  ghost.msa_counter = 0;
  ghost.msd_counter = 0;
  ghost.number_of_carried_items = 0;
  ghost.magical_level = 0;
  ghost.spells = 0;
  ghost.creation_date = 0;
  ghost.type = -1;
  ghost.best_weapon_type = -1;
  ghost.best_weapon_skill = 0;
  ghost.number_of_attacks = 0;
  ghost.hit_bonus = 0;
  std::memset(ghost.damage, 0, sizeof ghost.damage);
  ghost.damage_bonus = 0;
  ghost.intelligence = 64;
  // The empty value has to be negative, because DescribeGhost takes any id from 0 upwards as a
  // weapon.
  ghost.missile_weapon = -1;
  ghost.missile = -1;
  ghost.missile_range = 0;
}

bool SaveGhostChunk(ByteSink& file, const Ghost& ghost) {
  if (!WriteChunkHeader(kGhostTag, kGhostChunkVersion, file)) return false;
  // The shared field list takes a ghost it may change, since the reader fills it. The copy lets
  // the const ghost pass through the same code.
  Ghost copy = ghost;
  GhostWriter writer{file};
  if (!TransferGhostFields(writer, copy)) return false;
  // The clamp keeps the loop inside carried_items.
  const int items = std::max(0, std::min<int>(copy.number_of_carried_items, kGhostItemSlots));
  for (int k = 0; k < items; ++k) {
    if (!SaveItemChunk(file, copy.carried_items[k])) return false;
  }
  return true;
}

// Fills the ghost in place as it reads, so after a false result it may hold a mixture of old and
// new fields and should not be used.
bool LoadGhostChunk(ByteSource& file, Ghost& ghost, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGhostTag, &version, file, error)) return false;
  if (version != kGhostChunkVersion) {
    return Refuse(error, InvalidChunkVersionMessage(kGhostTag, version));
  }
  GhostReader reader{file};
  if (!TransferGhostFields(reader, ghost)) return Refuse(error, "The file ends inside a ghost.");
  // The count comes from the file and drives the loop that fills carried_items, so it must be
  // checked before any item is read.
  if (ghost.number_of_carried_items < 0 || ghost.number_of_carried_items > kGhostItemSlots) {
    return Refuse(error, Format("A ghost carries %d items; at most %d fit.",
                                ghost.number_of_carried_items, kGhostItemSlots));
  }
  // These fields are later read as C strings, which would run past the array without a closing
  // zero.
  if (!HasEnd(ghost.name, sizeof ghost.name) ||
      !HasEnd(ghost.description, sizeof ghost.description) ||
      !HasEnd(ghost.damage, sizeof ghost.damage)) {
    return Refuse(error, "A ghost's name, description or damage has no end.");
  }
  for (int k = 0; k < ghost.number_of_carried_items; ++k) {
    if (!LoadItemChunk(file, ghost.carried_items[k], error)) return false;
  }
  return true;
}

bool TryCreatePCGhost() { return false; }

bool PlaceLevelGhost() { return false; }

// Each active ghost has an 80 in 100 chance to move; the others stay in the table. Inactive slots
// consume no random number, because the active test comes first.
void MoveGhostsToCrypt() {
  for (int index = 0; index < kGhostTableSize; ++index) {
    if (Game.GhostTable[index].active != 0 && Random(100) < 80) AddGhostToCrypt(index);
  }
}

// Hands the ghost over before wiping its slot; the other order would store an empty ghost. Later
// slots do not shift down, so MoveGhostsToCrypt can keep counting upwards. The active flag is not
// checked here, which is left to the caller.
void AddGhostToCrypt(int index) {
  if (index < 0 || index >= kGhostTableSize) {
    ReportMinorError(1, "Invalid ghost index (%d/%d).", index, kGhostTableSize);
    return;
  }
  AddCryptGhost(Game.GhostTable[index], 0);
  InitializeGhost(Game.GhostTable[index]);
  // GhostCreationChance compares this count with the table size, so lowering it makes room for a
  // new ghost. The test keeps it from going below zero.
  if (Game.ActiveGhostCount > 0) --Game.ActiveGhostCount;
}

}  // namespace varn
