#include "session/temporary_levels.h"

#include <cstdint>
#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/random.h"
#include "core/text.h"
#include "items/item_chunks.h"
#include "items/item_list.h"
#include "monsters/monster_chunks.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "session/integrity_constants.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "session/saved_games.h"
#include "world/level_grid.h"
#include "world/level_map.h"

namespace varn {

namespace {

constexpr char kLevelFileTag[] = "LEVL";
constexpr char kAllLevelsTag[] = "ALVL";
constexpr int32_t kLevelFileVersion = 1;

std::string LevelFilePath(int row, int column) {
  return GetPathSlot(ProcessFolder) + "/" + TemporaryLevelFileName(row, column);
}

bool Fail(std::string* error, std::string text) { return RefuseChunk(error, std::move(text)); }

// The level's position bytes: the low 8 bits under their masks.
uint8_t MaskedRow(int row) { return static_cast<uint8_t>(row & 0xFF) ^ LevelPositionMasks[0]; }
uint8_t MaskedColumn(int column) {
  return static_cast<uint8_t>(column & 0xFF) ^ LevelPositionMasks[1];
}

// Reads the current level's file. A copy into a saved game keeps the
// slot's check value: the file stays the one the game state expects, so
// play may go on after the save.
bool ReadCurrentLevelFile(bool draw_check_value, std::string* error) {
  SaveOperationScope marks;
  const int row = Game.CurrentLevelRow;
  const int column = Game.CurrentLevelColumn;
  const std::string name = TemporaryLevelFileName(row, column);
  SaveFileStream file;
  if (!file.OpenForReading(LevelFilePath(row, column))) {
    return Fail(error, Format("Couldn't open temporary level file '%s' [TLL].", name.c_str()));
  }
  StartLevelChecksum();
  int32_t version = 0;
  uint8_t position[2] = {0, 0};
  int16_t check_value = 0;
  if (!ReadChunkHeader(kLevelFileTag, &version, file, error)) return false;
  if (version != kLevelFileVersion) return Fail(error, InvalidChunkVersionMessage(kLevelFileTag, version));
  if (!ReadSaveBytes(position, sizeof position, file) || !ReadLittleEndian(file, check_value)) {
    return Fail(error, Format("The temporary level file '%s' ends too early [TLL].", name.c_str()));
  }
  const auto file_row = static_cast<int8_t>(position[0] ^ LevelPositionMasks[0]);
  const auto file_column = static_cast<int8_t>(position[1] ^ LevelPositionMasks[1]);
  LevelInfo& info = CurrentLevelInfo();
  if (file_row != static_cast<int8_t>(row) || file_column != static_cast<int8_t>(column) ||
      check_value != info.check_value) {
    MarkLevelFileCheckFailed();
    AbortForExternalProblem(
        "Could not restore the temporary level data for '%s' [TLL: MDL>%d-%d, SDL>%d-%d, TC>%d-%d].",
        name.c_str(), file_row, row, file_column, column, check_value, info.check_value);
  }
  if (draw_check_value) info.check_value = static_cast<int16_t>(Random(65530));
  if (!ReadLevelChunks(file, error)) return false;
  const int32_t running = GetLevelChecksum();
  unsigned char stored[4];
  if (!file.ReadRawBytes(stored, sizeof stored)) {
    return Fail(error, Format("Could not check the temporary level data for '%s' [TLL].", name.c_str()));
  }
  const auto stored_checksum = static_cast<int32_t>(
      static_cast<uint32_t>(stored[0]) | static_cast<uint32_t>(stored[1]) << 8 |
      static_cast<uint32_t>(stored[2]) << 16 | static_cast<uint32_t>(stored[3]) << 24);
  if (stored_checksum != running) {
    MarkLevelFileCheckFailed();
    AbortForExternalProblem("Could not verify the temporary level data for '%s' [TLL].", name.c_str());
  }
  if (!file.Close()) return Fail(error, Format("Error when trying to close '%s' [TLL].", name.c_str()));
  return true;
}

}  // namespace

std::string TemporaryLevelFileName(int row, int column) {
  return Format("%s%0*d_%d", "varn_tdl", 2, row, column);
}

bool WriteLevelChunks(ByteSink& file) {
  return SaveLevelMapChunk(file) && SaveLevelItemsChunk(file) && SaveLevelMonstersChunk(file) &&
         SaveAllMonsterInventoriesChunk(file);
}

bool ReadLevelChunks(ByteSource& file, std::string* error) {
  ClearLevel();
  DeleteAllMonsters();
  ClearLevelItems();
  ResetMonsterInventories();
  return LoadLevelMapChunk(file, error) && LoadLevelItemsChunk(file, error) &&
         LoadLevelMonstersChunk(file, error) && LoadAllMonsterInventoriesChunk(file, error);
}

bool SaveTemporaryLevel(std::string* error) {
  SaveOperationScope marks;
  const int row = Game.CurrentLevelRow;
  const int column = Game.CurrentLevelColumn;
  const std::string name = TemporaryLevelFileName(row, column);
  SaveFileStream file;
  if (GetPathSlot(ProcessFolder).empty() || !file.OpenForWriting(LevelFilePath(row, column))) {
    return Fail(error, Format("Couldn't open temporary level file '%s' [TSL]. %s", name.c_str(),
                              file.error().c_str()));
  }
  StartLevelChecksum();
  const uint8_t position[2] = {MaskedRow(row), MaskedColumn(column)};
  if (!WriteChunkHeader(kLevelFileTag, kLevelFileVersion, file) ||
      !WriteSaveBytes(position, sizeof position, file) ||
      !WriteLittleEndian(file, CurrentLevelInfo().check_value) || !WriteLevelChunks(file)) {
    return Fail(error, Format("Couldn't write temporary level file '%s' [TSL]. %s", name.c_str(),
                              file.error().c_str()));
  }
  const auto checksum = static_cast<uint32_t>(GetLevelChecksum());
  const unsigned char stored[4] = {
      static_cast<unsigned char>(checksum), static_cast<unsigned char>(checksum >> 8),
      static_cast<unsigned char>(checksum >> 16), static_cast<unsigned char>(checksum >> 24)};
  if (!file.WriteRawBytes(stored, sizeof stored)) {
    return Fail(error, Format("Could not check the temporary level data for '%s' [TSL].", name.c_str()));
  }
  if (!file.Close()) {
    return Fail(error, Format("Error when trying to close '%s' [TSL]. %s", name.c_str(),
                              file.error().c_str()));
  }
  return true;
}

bool LoadTemporaryLevel(std::string* error) { return ReadCurrentLevelFile(true, error); }

bool IsLevelInSavedGame(int row, int column) {
  if (row < 1 || row >= kLevelRows || column < 0 || column >= kLevelColumns) return false;
  if (Game.LevelKeptTable[row][column] != 0) return true;
  return row == Game.CurrentLevelRow && column == Game.CurrentLevelColumn &&
         IsNeverKeptLevelKind(LevelInfoAt(row, column).Kind);
}

ObjectCounterKeeper::ObjectCounterKeeper()
    : monster_serial_(GetMonsterSerialCounter()), item_uid_(GetItemUidCounter()) {}

ObjectCounterKeeper::~ObjectCounterKeeper() {
  SetMonsterSerialCounter(monster_serial_);
  SetItemUidCounter(item_uid_);
}

bool SaveAllLevelsChunk(SaveFileStream& file, int verbose) {
  ObjectCounterKeeper counters;
  const int16_t row = Game.CurrentLevelRow;
  const int16_t column = Game.CurrentLevelColumn;
  bool done = WriteChunkHeader(kAllLevelsTag, 1, file);
  for (int r = 1; r < kLevelRows && done; ++r) {
    for (int c = 0; c < kLevelColumns && done; ++c) {
      if (!IsLevelInSavedGame(r, c)) continue;
      Game.CurrentLevelRow = static_cast<int16_t>(r);
      Game.CurrentLevelColumn = static_cast<int16_t>(c);
      // The level file's bytes are no part of the saved game's checksum.
      SetSaveChecksumEnabled(0);
      done = ReadCurrentLevelFile(false, nullptr);
      SetSaveChecksumEnabled(1);
      if (!done) break;
      if (verbose != 0) ShowSaveProgressDot();
      done = WriteLevelChunks(file);
      if (!done) break;
      const uint32_t mask = LevelTrailerMask(LevelInfoAt(r, c).Kind, r, c);
      SetSaveChecksum(GetSaveChecksum() ^ mask);
      done = WriteChecksumTrailer(file);
      SetSaveChecksum(GetSaveChecksum() ^ mask);
      if (verbose != 0) ShowSaveProgressDot();
    }
  }
  Game.CurrentLevelRow = row;
  Game.CurrentLevelColumn = column;
  return done;
}

bool LoadAllLevelsChunk(SaveFileStream& file, int verbose, std::string* error) {
  const int16_t row = Game.CurrentLevelRow;
  const int16_t column = Game.CurrentLevelColumn;
  if (!IsLevelInSavedGame(row, column)) {
    return Fail(error, Format("The saved game holds no map of its current level %d/%d.", row, column));
  }
  if (!ReadChunkHeaderOfVersion(kAllLevelsTag, 1, file, error)) return false;
  ObjectCounterKeeper counters;
  bool done = true;
  for (int r = 1; r < kLevelRows && done; ++r) {
    for (int c = 0; c < kLevelColumns && done; ++c) {
      if (!IsLevelInSavedGame(r, c)) continue;
      Game.CurrentLevelRow = static_cast<int16_t>(r);
      Game.CurrentLevelColumn = static_cast<int16_t>(c);
      done = ReadLevelChunks(file, error) &&
             VerifyMaskedChecksumTrailer(file, LevelTrailerMask(LevelInfoAt(r, c).Kind, r, c), error);
      if (!done) break;
      if (verbose != 0) ShowSaveProgressDot();
      SetSaveChecksumEnabled(0);
      done = SaveTemporaryLevel(error);
      SetSaveChecksumEnabled(1);
      if (verbose != 0) ShowSaveProgressDot();
    }
  }
  Game.CurrentLevelRow = row;
  Game.CurrentLevelColumn = column;
  return done;
}

void PurgeTemporaryLevelFiles() {
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) DeleteFile(LevelFilePath(row, column));
  }
}

void DeleteTemporaryLevelFiles() {
  SaveOperationScope marks;
  if (!PathSlotExists(ProcessFolder)) return;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      const int kind = LevelInfoAt(row, column).Kind;
      if (Game.LevelKeptTable[row][column] == 0 && !IsNeverKeptLevelKind(kind)) continue;
      const std::string path = LevelFilePath(row, column);
      if (!FileExists(path) || DeleteFile(path) == 0) continue;
      const bool current = row == Game.CurrentLevelRow && column == Game.CurrentLevelColumn;
      if (kind != 65 && kind != 66 && !current) {
        FatalError("Couldn't delete '%s' [CUS].", TemporaryLevelFileName(row, column).c_str());
      }
    }
  }
}

}  // namespace varn
