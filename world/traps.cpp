// The two trap layers with their chunk, the names, colours and short texts,
// the builder's traps, searching and detection. What a trap does when it
// goes off is in trap_effects.cpp.
#include "world/traps.h"

#include <cstring>
#include <new>
#include <vector>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

// Keeps a trap kind and a door-trap kind for every map square in two byte layers, and names,
// saves, finds and lays the traps. The kinds only say what a trap would be; a feature or a door
// tile makes it present, so the builder and the searches change features and tiles and leave the
// layers alone. InitTrapMaps must size the layers before kinds are rolled, read, set or loaded,
// since nothing else here makes them grow to the map. The record defined here is filled and marked
// by the effects code.
DoorTrapBlowRecord DoorTrapBlow;

namespace {

constexpr int kTeleportTrap = 9;
constexpr uint32_t kLevelFlagCeilingTraps = 0x400;
// A random square is drawn this often before the candidates are scanned.
constexpr int kRandomSquareTries = 1000;

std::vector<int8_t> TrapMap;
std::vector<int8_t> DoorTrapMap;

struct TrapText {
  const char* name;
  const char* short_text;
  int color;
};

// The index is the kind number, so the order must not change. Kind 11, the pit with snakes, has
// the same texts as kind 0, so its name does not give the snakes away.
constexpr TrapText kTrapTexts[kTrapKindCount] = {
    {"a covered pit", "A pit trap.", 11},
    {"an arrow trap", "An arrow trap.", 15},
    {"a water trap", "A water trap.", 9},
    {"a stone block trap", "A stone trap.", 8},
    {"a spear trap", "A spear trap.", 6},
    {"a light trap", "A light trap.", 14},
    {"an acid trap", "An acid trap.", 2},
    {"a fireball trap", "An explosion trap.", 4},
    {"a loose board", "A hidden alarm.", 12},
    {"a teleportation trap", "A teleportation trap.", 10},
    {"a corruption trap", "A corruption trap.", 5},
    {"a covered pit", "A pit trap.", 11},
};
constexpr TrapText kCeilingTrapText = {"a ceiling trap", "A ceiling trap.", 1};

constexpr const char* kDoorTrapNames[kDoorTrapKindCount] = {
    "a booby trap", "a stone block trap", "a trick door trap", "a stunning rune", "a flash trap", "an explosive rune",
};

// The texts of the trap at (x, y); null for a kind outside the table.
const TrapText* TrapTextAt(int x, int y) {
  int kind = GetTrapTypeAt(x, y);
  if (kind < 0 || kind >= kTrapKindCount) return nullptr;
  if (kind == kTeleportTrap && HasLevelFlag(kLevelFlagCeilingTraps) != 0) return &kCeilingTrapText;
  return &kTrapTexts[kind];
}

template <typename T>
void AllocateLayer(std::vector<T>& layer, const char* what) {
  try {
    // Existing contents are overwritten with 0 as well, so a repeated call starts from blank
    // layers.
    layer.assign(static_cast<size_t>(MapSquareCount()), 0);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating the %s.", what);
  }
}

bool Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

// A square that already has a feature is refused, so a trap cannot replace a feature or be laid
// twice on one square.
bool IsTrapSite(int x, int y) { return IsOneOf(GetTile(x, y), {3, 10}) && !HasFeature(x, y); }

// A square for a scattered trap: drawn at random, and when the draws find
// none, the first candidate in map order; false when there is none at all.
bool FindTrapSquare(int* x, int* y) {
  // The draws and the scan below cover the same area. With a MapHeight of 25, Random(18) + 1 gives
  // rows 1 to 18, and the scan runs to 25 - 7 = 18.
  for (int tries = 0; tries < kRandomSquareTries; ++tries) {
    *x = Random(MapWidth - 2) + 1;
    *y = Random(MapHeight - 7) + 1;
    if (IsTrapSite(*x, *y)) return true;
  }
  // If the scan finds nothing, x and y end up outside the searched area, so the caller must test
  // the result before it uses them.
  for (*x = 1; *x <= MapWidth - 2; ++*x) {
    for (*y = 1; *y <= MapHeight - 7; ++*y) {
      if (IsTrapSite(*x, *y)) return true;
    }
  }
  return false;
}

// Whether a level gets traps, and how many, by the challenge's trap setting
// in a challenge game.
int RollScatteredTrapCount() {
  bool challenge = IsChallengeGame();
  int setting = challenge ? ChallengeTrapSetting() : 3;
  // Setting 0 means no traps. Settings 1, 2 and 3 let one level in six, three and two go on, a
  // negative setting counts as 3 here, and higher ones go on without a roll.
  if (setting == 0) return 0;
  if (setting == 1 && Random(6) != 0) return 0;
  if (setting == 2 && Random(3) != 0) return 0;
  if ((setting == 3 || setting < 0) && Random(2) != 0) return 0;
  // The base count is 0 to 3, so even a level that passed may get none. Setting 2 makes it -1 to
  // 2, where -1 counts as none in ScatterTraps; setting 5 gives 0 to 18 and setting 6 gives 20 to
  // 50.
  int count = Random(4);
  switch (setting) {
    case 1:
      return count / 2;
    case 2:
      return count - 1;
    case 4:
      return 3 * count;
    case 5:
      return 6 * count;
    case 6:
      return 10 * count + 20;
    default:
      return count;
  }
}

int SearchDifficultyBase() {
  int difficulty = -2 * GetPCAttribute(kPerception) - TrapFindingBonus() - 10 * (RollLuck() + RollBadLuck());
  // Both slots are looked at, so two such rings add up. Depending on its status a ring can also
  // make the search harder.
  for (int body_part : {8, 7}) {
    const Item* ring = GetItemAtBodyPart(body_part);
    if (ring != nullptr && ring->id == kRingOfSearching) difficulty += SelectByItemStatus(ring, -50, -20, 50);
  }
  return difficulty;
}

const char* FindOrdinal(int found) {
  if (found == 0) return "a";
  return found == 1 ? "another" : "yet another";
}

}  // namespace

// ---- Layers and chunk --------------------------------------------------------------------

void InitTrapMaps() {
  AllocateLayer(TrapMap, "trap data");
  AllocateLayer(DoorTrapMap, "door trap data");
}

void FreeTrapMaps() {
  TrapMap.clear();
  DoorTrapMap.clear();
}

void RollTrapKinds(int x, int y) {
  size_t index = static_cast<size_t>(MapIndex(x, y));
  // Outside that one level kind all twelve kinds are equally likely, and as two of them are
  // covered pits, a pit comes up 2 times in 12. The kind is stored whether or not the square ever
  // gets a trap.
  TrapMap[index] = static_cast<int8_t>(
      CurrentLevelKind() == kLevelKindUnrealDungeon ? kTeleportTrap : Random(kTrapKindCount));
  DoorTrapMap[index] = static_cast<int8_t>(Random(kDoorTrapKindCount));
}

int GetTrapTypeAt(int x, int y) { return TrapMap[static_cast<size_t>(MapIndex(x, y))]; }

void SetTrapTypeAt(int x, int y, int kind) { TrapMap[static_cast<size_t>(MapIndex(x, y))] = static_cast<int8_t>(kind); }

int GetDoorTrapTypeAt(int x, int y) { return DoorTrapMap[static_cast<size_t>(MapIndex(x, y))]; }

void SetDoorTrapTypeAt(int x, int y, int kind) {
  DoorTrapMap[static_cast<size_t>(MapIndex(x, y))] = static_cast<int8_t>(kind);
}

// After the header come all trap kinds and then all door-trap kinds, one byte each in map index
// order. No count is written, so the loader has to know the map size already.
bool SaveTrapChunk(ByteSink& sink) {
  if (!WriteChunkTagAndVersion(sink, "LTRP", 1)) return false;
  for (const std::vector<int8_t>* layer : {&TrapMap, &DoorTrapMap}) {
    for (int8_t kind : *layer) {
      if (!sink.WriteBytes(&kind, 1)) return false;
    }
  }
  return true;
}

bool LoadTrapChunk(ByteSource& source, std::string* error) {
  // The four characters have no terminating zero, so the tag is compared by length and must not be
  // printed as a plain string.
  char tag[4];
  int32_t version = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version)) {
    return Fail(error, "The trap layers end too early.");
  }
  if (std::memcmp(tag, "LTRP", 4) != 0 || version != 1) {
    return Fail(error, Format("Found chunk %s with invalid version %d.", ShownChunkTag(tag).c_str(), version));
  }
  // The sizes come from the present layers, so these must already be allocated for the map being
  // loaded. With empty layers no kinds would be read at all.
  std::vector<int8_t> traps(TrapMap.size());
  std::vector<int8_t> door_traps(DoorTrapMap.size());
  if (!source.ReadBytes(traps.data(), traps.size()) || !source.ReadBytes(door_traps.data(), door_traps.size())) {
    return Fail(error, "The trap layers end too early.");
  }
  // The kinds later serve as indexes into the text tables and select the effect, where an unknown
  // one is a fatal error. Refusing it here turns that into an ordinary load failure.
  for (int8_t kind : traps) {
    if (kind < 0 || kind >= kTrapKindCount) return Fail(error, Format("Invalid trap kind %d in the level file.", kind));
  }
  for (int8_t kind : door_traps) {
    if (kind < 0 || kind >= kDoorTrapKindCount) {
      return Fail(error, Format("Invalid door trap kind %d in the level file.", kind));
    }
  }
  TrapMap = std::move(traps);
  DoorTrapMap = std::move(door_traps);
  return true;
}

// ---- Texts and colours ------------------------------------------------------------------------

int TrapColor(int x, int y) {
  const TrapText* text = TrapTextAt(x, y);
  if (text == nullptr) FatalError("Unknown trap type in 'TrapColor' (%d)", GetTrapTypeAt(x, y));
  return text->color;
}

std::string TrapStringAt(int x, int y) {
  // Every square has both kinds, so the door has to be tested first; otherwise a trapped door
  // would get the name of the floor trap rolled for it.
  if (IsDoorAt(x, y)) {
    int kind = GetDoorTrapTypeAt(x, y);
    if (kind < 0 || kind >= kDoorTrapKindCount) FatalError("Unknown door trap type in 'TrapStringAt' (%d)", kind);
    return kDoorTrapNames[kind];
  }
  const TrapText* text = TrapTextAt(x, y);
  if (text == nullptr) FatalError("Unknown trap type in 'TrapStringAt' (%d)", GetTrapTypeAt(x, y));
  return text->name;
}

std::string TrapShortText(int x, int y) {
  const TrapText* text = TrapTextAt(x, y);
  return text != nullptr ? text->short_text : "";
}

void ShowTrapShortText(int x, int y) {
  std::string text = TrapShortText(x, y);
  if (!text.empty()) PrintMessage("%s", text.c_str());
}

// ---- Searching and detection --------------------------------------------------------------------

int SearchForTraps() {
  int base = SearchDifficultyBase();
  int level = GetDungeonLevel();
  int found = 0;
  for (int x = Game.Vitals.x - 1; x <= Game.Vitals.x + 1; ++x) {
    for (int y = Game.Vitals.y - 1; y <= Game.Vitals.y + 1; ++y) {
      // The map test must come first, because the tile and feature reads below do no checking of
      // their own. A square with a monster on it is not searched.
      if (!IsOnMap(x, y) || IsMonsterAt(x, y)) continue;
      bool door_trap = GetTileUnchecked(x, y) == kTileTrappedLockedDoor;
      if (!door_trap && GetFeatureUnchecked(x, y) != kFeatureHiddenTrap) continue;
      // On level 10 a visible square adds 120 + 10 + 5 = 135 to the base, an unseen one 415.
      int difficulty = base + (PCCanSeeSquare(x, y) ? 120 : 400) + level + level / 2;
      if (PCSkillCheck(kSkillDetectTraps, difficulty) == 0) continue;
      ForceMoreForNextMessage();
      PrintYouMessage("discover %s trap!", FindOrdinal(found));
      EndMessageLine();
      ++found;
      int kind = GetTrapTypeAt(x, y);
      if (door_trap) {
        ChangeTile(x, y, kTileFoundTrapDoor);
        PrintMessage("It is %s.", TrapStringAt(x, y).c_str());
      } else if (kind == kTrapPit || kind == kTrapSnakePit) {
        // A found pit is opened at once, so stepping on it later leads to StepIntoPit. SpringPit,
        // and with it the snakes, no longer comes into play.
        PlaceFeature(x, y, kFeaturePit);
        PrintMessage("It is a pit.");
      } else {
        PlaceFeature(x, y, kFeatureKnownTrap);
        PrintMessage("It is %s.", TrapStringAt(x, y).c_str());
      }
    }
  }
  return found;
}

int DetectTrapsInView(int percent) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!PCCanSeeSquare(x, y)) continue;
      bool door_trap = GetTileUnchecked(x, y) == kTileTrappedLockedDoor;
      if (!door_trap && GetFeatureUnchecked(x, y) != kFeatureHiddenTrap) continue;
      if (Random(100) + 1 >= percent) continue;
      if (door_trap) {
        PlaceTile(x, y, kTileFoundTrapDoor);
      } else {
        // Unlike SearchForTraps, this turns a covered pit into a known trap and does not open it,
        // so it can still be sprung with its snakes.
        PlaceFeature(x, y, kFeatureKnownTrap);
      }
      DrawSquare(x, y);
      ++count;
    }
  }
  return count;
}

// ---- The builder ----------------------------------------------------------------------------------

void ScatterTraps() {
  for (int left = RollScatteredTrapCount(); left > 0; --left) {
    int x = 0;
    int y = 0;
    // Each trap placed uses up a square, so a small level may run out; the remaining traps are
    // then dropped.
    if (!FindTrapSquare(&x, &y)) return;
    PlaceFeature(x, y, kFeatureHiddenTrap);
  }
}

bool MakeTrappedRoom() {
  Room* room = FindPlainLitRoom();
  if (room == nullptr) return false;
  // The room is trapped one time in 50. A Doomed PC has a further chance of one in ten when that
  // fails, about 12 percent in all.
  if (Random(50) != 0 && !(PCHasIntrinsic(kDoomed) && Random(10) == 0)) return false;
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (IsDoorAt(x, y)) {
        PlaceTile(x, y, kTileTrappedLockedDoor);
      } else if (GetTileUnchecked(x, y) == kTileRoomFloor && !HasFeature(x, y)) {
        // Only the feature is placed. What each trap does was settled when the kinds were rolled,
        // so a room holds a mixture.
        PlaceFeature(x, y, kFeatureHiddenTrap);
      }
    }
  }
  SetRoomFlags(room, kRoomFlagTrapped);
  return true;
}

}  // namespace varn
