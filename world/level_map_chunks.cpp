// The level map's chunks: LVMP (the layers, with the rooms, traps and JSON
// objects inside) and LJSO (the JSON objects).
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/traps.h"

namespace varn {

namespace {

// SaveLevelMapChunk writes only this version, while LoadLevelMapChunk also accepts 1, whose flags
// take one byte per square. A change to the layout needs a new number and a branch in ReadLayers
// for the old one.
constexpr int kLevelMapVersion = 2;
constexpr int kLevelJsonVersion = 2;

// Little-endian fields gathered into one buffer, so a layer is one write.
// The buffer's memory is kept from one level to the next: a saved game
// writes dozens of maps in a row, and giving the memory back after each
// one costs more than writing it.
class FieldBuffer {
 public:
  // All instances share the one static vector, so only one may be in use at a time: constructing a
  // second would clear the first one's bytes. clear() drops the contents but keeps the capacity.
  FieldBuffer() : bytes_(Scratch()) { bytes_.clear(); }
  FieldBuffer(const FieldBuffer&) = delete;
  FieldBuffer& operator=(const FieldBuffer&) = delete;
  template <typename T>
  void Add(T value) {
    // The shifts work on the unsigned twin of T, so a negative value goes out as its two's
    // complement bytes, low byte first: int32_t 300 gives 2C 01 00 00 and int8_t -1 gives FF.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t k = 0; k < sizeof(T); ++k) bytes_.push_back(static_cast<unsigned char>(bits >> (8 * k)));
  }
  bool WriteTo(ByteSink& sink) { return bytes_.empty() || sink.WriteBytes(bytes_.data(), bytes_.size()); }

 private:
  static std::vector<unsigned char>& Scratch() {
    static std::vector<unsigned char> bytes;
    return bytes;
  }
  std::vector<unsigned char>& bytes_;
};

// Reads little-endian fields from a block read in one go.
class FieldReader {
 public:
  // Replaces the block and rewinds to its start. The Take calls that follow must fit the count
  // given here, since Take itself checks no bounds. A count of 0 succeeds without touching the
  // source.
  bool Fill(ByteSource& source, size_t count) {
    bytes_.resize(count);
    at_ = 0;
    return count == 0 || source.ReadBytes(bytes_.data(), count);
  }
  template <typename T>
  T Take() {
    std::make_unsigned_t<T> bits = 0;
    for (size_t k = 0; k < sizeof(T); ++k) {
      // Each byte is widened to T's unsigned type before the shift; for int64_t the last byte
      // moves up by 56 bits, more than an int could hold. 2C 01 00 00 comes back as 300.
      bits = static_cast<std::make_unsigned_t<T>>(bits | static_cast<std::make_unsigned_t<T>>(bytes_[at_ + k])
                                                             << (8 * k));
    }
    at_ += sizeof(T);
    return static_cast<T>(bits);
  }

 private:
  std::vector<unsigned char> bytes_;
  size_t at_ = 0;
};

bool Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

// Reads the tag and the version together, then compares the tag. The version is only handed back:
// each loader decides which numbers it accepts.
bool ReadHeader(ByteSource& source, const char* expected, int32_t* version, std::string* error) {
  char tag[4];
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, *version)) {
    return Fail(error, Format("The chunk '%s' ends too early.", expected));
  }
  if (std::memcmp(tag, expected, 4) != 0) {
    return Fail(error, Format("Expected chunk '%s' but found %s.", expected, ShownChunkTag(tag).c_str()));
  }
  return true;
}

bool IsMonsterItemKind(int type) { return type == kCorpse || type == kStatue; }

// Everything LVMP holds besides its nested chunks, read and checked before
// the level map changes.
struct LevelMapLayers {
  std::vector<int8_t> tiles;
  std::vector<int8_t> trail;
  std::vector<uint16_t> flags;
  std::vector<KnownTile> known_tiles;
  std::vector<KnownFeature> known_features;
  std::vector<KnownItem> known_items;
  std::vector<uint8_t> visibility;
  std::vector<uint8_t> previous_visibility;
  std::vector<int8_t> features;
};

// Reads the layers in the order SaveLevelMapChunk writes them, each block whole. The block sizes
// come from the current map size, not from the chunk, so that size must be set beforehand. In
// version 2 a square takes 2 + 2 + 16 + 28 + 2 = 50 bytes, or 80000 for 1600 squares, before the
// feature list.
bool ReadLayers(ByteSource& source, int version, LevelMapLayers& layers, std::string* error) {
  size_t n = static_cast<size_t>(MapSquareCount());
  const std::string short_read = "The level map ends too early.";
  FieldReader reader;

  if (!reader.Fill(source, 2 * n)) return Fail(error, short_read);
  layers.tiles.resize(n);
  layers.trail.resize(n);
  for (size_t i = 0; i < n; ++i) layers.tiles[i] = reader.Take<int8_t>();
  for (size_t i = 0; i < n; ++i) layers.trail[i] = reader.Take<int8_t>();
  for (size_t i = 0; i < n; ++i) {
    if (layers.tiles[i] < kTileRock || layers.tiles[i] > kTileVoid) {
      return Fail(error, Format("Invalid tile %d in the level map.", layers.tiles[i]));
    }
    if (layers.trail[i] < -1 || layers.trail[i] > 7) {
      return Fail(error, Format("Invalid trail %d in the level map.", layers.trail[i]));
    }
  }

  // Version 1 kept each square's flags in one signed byte.
  size_t flag_size = version == 1 ? 1 : 2;
  if (!reader.Fill(source, flag_size * n)) return Fail(error, short_read);
  layers.flags.resize(n);
  for (size_t i = 0; i < n; ++i) {
    layers.flags[i] = version == 1 ? static_cast<uint16_t>(static_cast<int16_t>(reader.Take<int8_t>()))
                                   : reader.Take<uint16_t>();
  }

  if (!reader.Fill(source, 16 * n)) return Fail(error, short_read);
  layers.known_tiles.resize(n);
  layers.known_features.resize(n);
  for (size_t i = 0; i < n; ++i) {
    layers.known_tiles[i].tile = reader.Take<int32_t>();
    layers.known_tiles[i].color = reader.Take<int32_t>();
  }
  for (size_t i = 0; i < n; ++i) {
    layers.known_features[i].feature = reader.Take<int32_t>();
    layers.known_features[i].color = reader.Take<int32_t>();
  }
  for (size_t i = 0; i < n; ++i) {
    // The lower limit is kTileUnknown, not kTileRock as for the real tiles, since a square may
    // never have been seen. Colours are taken as they come.
    if (layers.known_tiles[i].tile < kTileUnknown || layers.known_tiles[i].tile > kTileVoid) {
      return Fail(error, Format("Invalid remembered tile %d in the level map.", layers.known_tiles[i].tile));
    }
    if (layers.known_features[i].feature < kFeatureNone ||
        layers.known_features[i].feature > kFeatureHeroStatue) {
      return Fail(error, Format("Invalid remembered feature %d in the level map.",
                                layers.known_features[i].feature));
    }
  }

  // 28 bytes are five 32-bit fields and the 64-bit quantity without padding, so sizeof(KnownItem)
  // is no substitute for the number.
  if (!reader.Fill(source, 28 * n)) return Fail(error, short_read);
  layers.known_items.resize(n);
  for (KnownItem& item : layers.known_items) {
    item.type = reader.Take<int32_t>();
    item.color = reader.Take<int32_t>();
    item.special = reader.Take<int32_t>();
    item.quantity = reader.Take<int64_t>();
    item.stacks = reader.Take<int32_t>();
    item.known = reader.Take<int32_t>();
    // The drawing looks the kind up, and a statue's or corpse's monster kind.
    if (item.type < -1 || item.type >= kItemKindCount) {
      return Fail(error, Format("Invalid remembered item %d in the level map.", item.type));
    }
    if (IsMonsterItemKind(item.type) && (item.special < 0 || item.special >= kMonsterKindCount)) {
      return Fail(error, Format("Invalid monster kind %d of a remembered item.", item.special));
    }
  }

  layers.visibility.resize(n);
  layers.previous_visibility.resize(n);
  if (!source.ReadBytes(layers.visibility.data(), n) ||
      !source.ReadBytes(layers.previous_visibility.data(), n)) {
    return Fail(error, short_read);
  }

  int32_t count = 0;
  if (!ReadLittleEndian32(source, count)) return Fail(error, short_read);
  // Checked before the size is computed: a negative count would turn into a huge size_t, and the
  // writer lists a square once at most. 0 is valid and leaves the map without features.
  if (count < 0 || static_cast<size_t>(count) > n) {
    return Fail(error, Format("Invalid feature count %d in the level map.", count));
  }
  if (!reader.Fill(source, 6 * static_cast<size_t>(count))) return Fail(error, short_read);
  layers.features.assign(n, 0);
  for (int32_t k = 0; k < count; ++k) {
    int x = reader.Take<uint8_t>();
    int y = reader.Take<uint8_t>();
    int32_t feature = reader.Take<int32_t>();
    // The coordinates come from unsigned bytes and cannot be negative, so the upper limits
    // suffice; they must hold before the index below is formed.
    if (x >= MapWidth || y >= MapRows()) {
      return Fail(error, Format("Feature position (%d, %d) lies off the map.", x, y));
    }
    if (feature < kFeatureNone || feature > kFeatureHeroStatue)
      return Fail(error, Format("Invalid feature %d in the level map.", feature));
    // A square listed twice keeps the later feature.
    layers.features[x + y * MapWidth] = static_cast<int8_t>(feature);
  }
  return true;
}

// Only moves vectors, so it cannot stop halfway and leave the map mixed from two levels. Layers
// that are not in the chunk, such as torch_light and row_starts, stay as they are.
void CommitLayers(LevelMapLayers& layers) {
  LevelMap& map = CurrentMap;
  map.tiles = std::move(layers.tiles);
  map.trail = std::move(layers.trail);
  map.flags = std::move(layers.flags);
  map.known_tiles = std::move(layers.known_tiles);
  map.known_features = std::move(layers.known_features);
  map.known_items = std::move(layers.known_items);
  map.visibility = std::move(layers.visibility);
  map.previous_visibility = std::move(layers.previous_visibility);
  map.features = std::move(layers.features);
}

// Older saves spelt the blood marks out.
struct KeyRename {
  const char* old_key;
  const char* new_key;
};
constexpr KeyRename kBloodKeyRenames[] = {{"blood_level", "bl"},
                                          {"blood_timestamp", "bt"},
                                          {"blood_visibility", "bv"},
                                          {"known_blood_level", "kbl"},
                                          {"known_blood_visibility", "kbv"}};

// Moves each old mark that is present to its short key: a blood_level of 3 becomes a bl of 3, and
// absent marks are skipped. A failure may leave some keys renamed, but LoadLevelJsonChunk then
// drops the object with its other locals.
bool ConvertVersionOneKeys(JsonNode* object, std::string* error) {
  for (const KeyRename& rename : kBloodKeyRenames) {
    const JsonNode* member = JsonFindMember(object, rename.old_key);
    if (member == nullptr) continue;
    if (member->tag() != JsonTag::kNumber) {
      return Fail(error, Format("The map mark '%s' is not a number.", rename.old_key));
    }
    int32_t value = JsonGetInt32(object, rename.old_key);
    JsonRemoveMember(object, rename.old_key);
    JsonSetInt32(object, rename.new_key, value);
  }
  return true;
}

bool LoadJsonObject(ByteSource& source, int version, JsonPtr& object, std::string* error) {
  std::string reason;
  if (!LoadJsonChunk(source, object, "while loading map", &reason)) return Fail(error, reason);
  // The game reads and writes members of these objects, so nothing else
  // may stand in their place.
  if (object == nullptr || object->tag() != JsonTag::kObject) {
    return Fail(error, "A map object of the level file is not a JSON object.");
  }
  return version != 1 || ConvertVersionOneKeys(object.get(), error);
}

}  // namespace

bool SaveLevelMapChunk(ByteSink& sink) {
  const LevelMap& map = CurrentMap;
  size_t n = static_cast<size_t>(MapSquareCount());
  if (!WriteChunkTagAndVersion(sink, "LVMP", kLevelMapVersion) ||
      !WriteLittleEndian32(sink, map.allocated_width)) {
    return false;
  }
  FieldBuffer buffer;
  for (size_t i = 0; i < n; ++i) buffer.Add(map.tiles[i]);
  for (size_t i = 0; i < n; ++i) buffer.Add(map.trail[i]);
  for (size_t i = 0; i < n; ++i) buffer.Add(map.flags[i]);
  for (const KnownTile& known : map.known_tiles) {
    buffer.Add(known.tile);
    buffer.Add(known.color);
  }
  for (const KnownFeature& known : map.known_features) {
    buffer.Add(known.feature);
    buffer.Add(known.color);
  }
  for (const KnownItem& known : map.known_items) {
    buffer.Add(known.type);
    buffer.Add(known.color);
    buffer.Add(known.special);
    buffer.Add(known.quantity);
    buffer.Add(known.stacks);
    buffer.Add(known.known);
  }
  for (uint8_t seen : map.visibility) buffer.Add(seen);
  for (uint8_t seen : map.previous_visibility) buffer.Add(seen);
  // The count precedes the list, so the features are counted in a pass of their own; both loops
  // must skip the same value.
  int32_t count = 0;
  for (int8_t feature : map.features) count += feature != kFeatureNone ? 1 : 0;
  buffer.Add(count);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      int8_t feature = map.features[MapIndex(x, y)];
      if (feature == kFeatureNone) continue;
      // Coordinates take one byte each, so the format reaches column and row 255 at most. With the
      // feature each entry has the 6 bytes ReadLayers expects.
      buffer.Add(static_cast<uint8_t>(x));
      buffer.Add(static_cast<uint8_t>(y));
      buffer.Add(static_cast<int32_t>(feature));
    }
  }
  // The buffer must go out first, since the nested chunks write to the sink themselves. The first
  // failure stops the chain.
  return buffer.WriteTo(sink) && SaveRoomsChunk(sink) && SaveTrapChunk(sink) && SaveLevelJsonChunk(sink);
}

bool LoadLevelMapChunk(ByteSource& source, std::string* error) {
  int32_t version = 0;
  if (!ReadHeader(source, "LVMP", &version, error)) return false;
  if (version != 1 && version != kLevelMapVersion) {
    return Fail(error, Format("Found chunk '%s' with invalid version %d.", "LVMP", version));
  }
  int32_t width = 0;
  if (!ReadLittleEndian32(source, width)) return Fail(error, "The level map ends too early.");
  // The layers are read for the current map size, so another width would put squares in the wrong
  // columns. A map saved at another size needs ReallocateLevelMap first.
  if (width != CurrentMap.allocated_width) {
    return Fail(error, Format("Incompatible screen geometry (%d/%d).", width, CurrentMap.allocated_width));
  }
  LevelMapLayers layers;
  if (!ReadLayers(source, version, layers, error)) return false;
  // The nested chunks come in the order they were saved; the layers read so far wait in the local
  // struct until all three have loaded.
  if (!LoadRoomsChunk(source, error) || !LoadTrapChunk(source, error) ||
      !LoadLevelJsonChunk(source, error)) {
    return false;
  }
  CommitLayers(layers);
  // Must follow CommitLayers, since it works on the map now in memory.
  RecomputeOpeningFlags();
  return true;
}

bool SaveLevelJsonChunk(ByteSink& sink) {
  if (!WriteChunkTagAndVersion(sink, "LJSO", kLevelJsonVersion)) return false;
  if (!SaveJsonChunk(sink, CurrentMap.level_object.get(), "while saving map")) return false;
  // One object per square in layer order, with no count or position stored; the loader relies on
  // the same number of squares.
  for (const JsonPtr& object : CurrentMap.square_objects) {
    if (!SaveJsonChunk(sink, object.get(), "while saving map")) return false;
  }
  return true;
}

bool LoadLevelJsonChunk(ByteSource& source, std::string* error) {
  int32_t version = 0;
  if (!ReadHeader(source, "LJSO", &version, error)) return false;
  if (version != 1 && version != kLevelJsonVersion) {
    return Fail(error, Format("Found chunk '%s' with invalid version %d.", "LJSO", version));
  }
  JsonPtr level_object;
  if (!LoadJsonObject(source, version, level_object, error)) return false;
  // Sized from the objects already allocated, as the chunk holds no count. Everything is read into
  // locals first, so a failure at any object leaves the current ones in place.
  std::vector<JsonPtr> square_objects(CurrentMap.square_objects.size());
  for (JsonPtr& object : square_objects) {
    if (!LoadJsonObject(source, version, object, error)) return false;
  }
  CurrentMap.level_object = std::move(level_object);
  CurrentMap.square_objects = std::move(square_objects);
  return true;
}

}  // namespace varn
