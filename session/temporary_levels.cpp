#include "session/temporary_levels.h"

#include <cstdint>
#include <cstdio>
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
#include "state/game_state.h"
#include "session/integrity_constants.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "session/saved_games.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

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

// Reads through to a source and keeps a copy of every byte read.
class CopyingSource final : public ByteSource {
 public:
  CopyingSource(ByteSource& source, std::string& copy) : source_(source), copy_(copy) {}
  bool ReadBytes(void* data, size_t count) override {
    if (!source_.ReadBytes(data, count)) return false;
    copy_.append(static_cast<const char*>(data), count);
    return true;
  }

 private:
  ByteSource& source_;
  std::string& copy_;
};

constexpr size_t kLevelFileHeadBytes = 8 + 2 + 2;  // LEVL header, position, check value
constexpr size_t kStoredChecksumBytes = 4;

// Opens a slot's file and reads its head. A file of another slot or of
// another state of the game stops the program: someone has changed the
// process's own files. A read into the level gives the slot a new check
// value; a copy into a saved game keeps it, so that the file stays the one
// the game state expects and play may go on after the save.
bool OpenLevelFile(SaveFileStream& file, int row, int column, bool draw_check_value,
                   std::string* error) {
  const std::string name = TemporaryLevelFileName(row, column);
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
  LevelInfo& info = LevelInfoAt(row, column);
  if (file_row != static_cast<int8_t>(row) || file_column != static_cast<int8_t>(column) ||
      check_value != info.check_value) {
    MarkLevelFileCheckFailed();
    AbortForExternalProblem(
        "Could not restore the temporary level data for '%s' [TLL: MDL>%d-%d, SDL>%d-%d, TC>%d-%d].",
        name.c_str(), file_row, row, file_column, column, check_value, info.check_value);
  }
  if (draw_check_value) info.check_value = static_cast<int16_t>(Random(65530));
  return true;
}

// Reads the stored checksum at the end of a slot's file and closes it.
bool CloseLevelFile(SaveFileStream& file, int row, int column, std::string* error) {
  const std::string name = TemporaryLevelFileName(row, column);
  const int32_t running = GetLevelChecksum();
  unsigned char stored[kStoredChecksumBytes];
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

// Reads the current level's file into the level in memory.
bool ReadCurrentLevelFile(std::string* error) {
  SaveOperationScope marks;
  const int row = Game.CurrentLevelRow;
  const int column = Game.CurrentLevelColumn;
  SaveFileStream file;
  return OpenLevelFile(file, row, column, true, error) && ReadLevelChunks(file, error) &&
         CloseLevelFile(file, row, column, error);
}

// Reads the level chunks of a slot's file as they stand, with every check of
// a read: the bytes a saved game carries for the level. Parsing the level
// only to write the same bytes again would make a save of a long game slow.
bool ReadLevelFileChunks(int row, int column, std::string& chunks) {
  SaveOperationScope marks;
  SaveFileStream file;
  if (!OpenLevelFile(file, row, column, false, nullptr)) return false;
  const long long size = FileSize(LevelFilePath(row, column));
  const long long body = size - static_cast<long long>(kLevelFileHeadBytes + kStoredChecksumBytes);
  if (body < 0) return false;
  chunks.resize(static_cast<size_t>(body));
  return file.ReadBytes(chunks.data(), chunks.size()) && CloseLevelFile(file, row, column, nullptr);
}

// The head of a slot's file: the LEVL header, the masked position and the
// slot's check value.
std::string LevelFileHead(int row, int column) {
  StringSink head;
  const uint8_t position[2] = {MaskedRow(row), MaskedColumn(column)};
  WriteChunkHeader(kLevelFileTag, kLevelFileVersion, head);
  head.WriteBytes(position, sizeof position);
  WriteLittleEndian(head, LevelInfoAt(row, column).check_value);
  return head.bytes();
}

// The level chunks a saved game carries for a slot, read (and so checked)
// into the level, with the level checksum of the slot's file: it starts
// over the file's head and then takes the very bytes read, as both
// checksums fold every byte read.
struct CarriedLevel {
  std::string head;
  std::string chunks;
  int32_t checksum = 0;
};

bool ReadCarriedLevel(SaveFileStream& file, int row, int column, CarriedLevel& level,
                      std::string* error) {
  level.head = LevelFileHead(row, column);
  SetSaveChecksumEnabled(0);
  StartLevelChecksum();
  FoldIntoChecksums(level.head.data(), level.head.size());
  SetSaveChecksumEnabled(1);
  level.chunks.clear();
  CopyingSource copying(file, level.chunks);
  if (!ReadLevelChunks(copying, error)) return false;
  level.checksum = GetLevelChecksum();
  return true;
}

// Writes a slot's file: the level in memory, or a level a saved game
// carried, whose checksum is known already.
bool WriteLevelFile(int row, int column, const CarriedLevel* carried, std::string* error) {
  SaveOperationScope marks;
  const std::string name = TemporaryLevelFileName(row, column);
  SaveFileStream file;
  if (GetPathSlot(ProcessFolder).empty() || !file.OpenForWriting(LevelFilePath(row, column))) {
    return Fail(error, Format("Couldn't open temporary level file '%s' [TSL]. %s", name.c_str(),
                              file.error().c_str()));
  }
  uint32_t checksum = 0;
  bool written = false;
  if (carried != nullptr) {
    written = file.WriteRawBytes(carried->head.data(), carried->head.size()) &&
              file.WriteRawBytes(carried->chunks.data(), carried->chunks.size());
    checksum = static_cast<uint32_t>(carried->checksum);
  } else {
    StartLevelChecksum();
    const std::string head = LevelFileHead(row, column);
    written = file.WriteBytes(head.data(), head.size()) && WriteLevelChunks(file);
    checksum = static_cast<uint32_t>(GetLevelChecksum());
  }
  if (!written) {
    return Fail(error, Format("Couldn't write temporary level file '%s' [TSL]. %s", name.c_str(),
                              file.error().c_str()));
  }
  const unsigned char stored[kStoredChecksumBytes] = {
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

// Whether a name is the file name of some level slot, exactly as
// TemporaryLevelFileName forms it.
bool IsLevelSlotFileName(const std::string& name) {
  int row = 0;
  int column = 0;
  int used = 0;
  if (std::sscanf(name.c_str(), "varn_tdl%3d_%3d%n", &row, &column, &used) != 2) return false;
  return static_cast<size_t>(used) == name.size() && row >= 0 && row < kLevelRows && column >= 0 &&
         column < kLevelColumns && name == TemporaryLevelFileName(row, column);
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
  return WriteLevelFile(Game.CurrentLevelRow, Game.CurrentLevelColumn, nullptr, error);
}

bool LoadTemporaryLevel(std::string* error) { return ReadCurrentLevelFile(error); }

bool IsLevelInSavedGame(int row, int column) {
  if (row < 1 || row >= kLevelRows || column < 0 || column >= kLevelColumns) return false;
  if (Game.LevelKeptTable[row][column] != 0) return true;
  return row == Game.CurrentLevelRow && column == Game.CurrentLevelColumn &&
         IsNeverKeptLevelKind(LevelInfoAt(row, column).Kind);
}

void ObjectCounterKeeper::Keep() {
  monster_serial_ = GetMonsterSerialCounter();
  item_uid_ = GetItemUidCounter();
}

void ObjectCounterKeeper::Restore() {
  SetMonsterSerialCounter(monster_serial_);
  SetItemUidCounter(item_uid_);
}

bool SaveAllLevelsChunk(SaveFileStream& file, int verbose) {
  bool done = WriteChunkHeader(kAllLevelsTag, 1, file);
  std::string chunks;
  for (int r = 1; r < kLevelRows && done; ++r) {
    for (int c = 0; c < kLevelColumns && done; ++c) {
      if (!IsLevelInSavedGame(r, c)) continue;
      // The level file's bytes are no part of the saved game's checksum.
      SetSaveChecksumEnabled(0);
      done = ReadLevelFileChunks(r, c, chunks);
      SetSaveChecksumEnabled(1);
      if (!done) break;
      if (verbose != 0) ShowSaveProgressDot();
      done = file.WriteBytes(chunks.data(), chunks.size());
      if (!done) break;
      const uint32_t mask = LevelTrailerMask(LevelInfoAt(r, c).Kind, r, c);
      SetSaveChecksum(GetSaveChecksum() ^ mask);
      done = WriteChecksumTrailer(file);
      SetSaveChecksum(GetSaveChecksum() ^ mask);
      if (verbose != 0) ShowSaveProgressDot();
    }
  }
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
  CarriedLevel level;
  bool done = true;
  for (int r = 1; r < kLevelRows && done; ++r) {
    for (int c = 0; c < kLevelColumns && done; ++c) {
      // A level of a kind never kept is carried when it was the current one.
      Game.CurrentLevelRow = row;
      Game.CurrentLevelColumn = column;
      if (!IsLevelInSavedGame(r, c)) continue;
      Game.CurrentLevelRow = static_cast<int16_t>(r);
      Game.CurrentLevelColumn = static_cast<int16_t>(c);
      // Every level is read, so that the file refuses what no game could
      // have saved; its file then takes the very bytes that passed.
      done = ReadCarriedLevel(file, r, c, level, error) &&
             VerifyMaskedChecksumTrailer(file, LevelTrailerMask(LevelInfoAt(r, c).Kind, r, c), error);
      if (!done) break;
      if (verbose != 0) ShowSaveProgressDot();
      done = WriteLevelFile(r, c, &level, error);
      if (verbose != 0) ShowSaveProgressDot();
    }
  }
  Game.CurrentLevelRow = row;
  Game.CurrentLevelColumn = column;
  return done;
}

void PurgeTemporaryLevelFiles() {
  // One look at the folder instead of a removal for each of the 5,100
  // slots: a load restarts the modules, and the purge would cost it more
  // than reading the game.
  const std::string folder = GetPathSlot(ProcessFolder);
  if (folder.empty()) return;
  for (const std::string& name : FolderEntries(folder)) {
    if (IsLevelSlotFileName(name)) DeleteFile(folder + "/" + name);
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
      if (kind != kLevelKindInfiniteDungeon && kind != kLevelKindEncounter && !current) {
        FatalError("Couldn't delete '%s' [CUS].", TemporaryLevelFileName(row, column).c_str());
      }
    }
  }
}

}  // namespace varn
