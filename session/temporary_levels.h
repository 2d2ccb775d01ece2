// Temporary level files: only the current level is held in memory, so a
// level the player leaves is written to a file in the process's own folder
// and read back on the way in; a saved game carries a copy of every such
// level in its ALVL chunk. The files are this process's scratch: nothing
// outlives the run, so they are never synced.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

class SaveFileStream;

// "varn_tdl", the row with at least two digits, '_', the column.
std::string TemporaryLevelFileName(int row, int column);

// Writes the current level (CurrentLevelRow, CurrentLevelColumn) to its
// file, replacing an old one. False, with the reason, when the file cannot
// be written.
bool SaveTemporaryLevel(std::string* error = nullptr);
// Reads the current level back from its file and gives the slot a new
// check value. False, with the reason, when the file is missing or cut
// short; a file that belongs to another level or another state of the
// game, or whose checksum fails, stops the program: someone has changed the
// process's own files.
bool LoadTemporaryLevel(std::string* error = nullptr);

// The four chunks of a level: the map (LVMP), its items (LITS), monsters
// (LMST) and their inventories (MAIV). The reader first empties the level
// in memory, and refuses what the game could not have written.
bool WriteLevelChunks(ByteSink& file);
bool ReadLevelChunks(ByteSource& file, std::string* error = nullptr);

// Whether a saved game carries the level of the slot: it is kept, or it is
// the current level of a kind that is never kept. Row 0 never is.
bool IsLevelInSavedGame(int row, int column);
// The ALVL chunk: every level the saved game carries, each with a trailer.
// The writer copies the levels from their files (the current one was just
// written); the reader writes their files anew.
bool SaveAllLevelsChunk(SaveFileStream& file, int verbose);
bool LoadAllLevelsChunk(SaveFileStream& file, int verbose, std::string* error = nullptr);

// Reading a level makes its monsters and items anew, which takes serial
// numbers and item ids. A level copied into or out of a saved game is no
// new level: while this lives, those counters are kept, and afterwards they
// stand where they stood.
class ObjectCounterKeeper {
 public:
  ObjectCounterKeeper() { Keep(); }
  ~ObjectCounterKeeper() { Restore(); }
  ObjectCounterKeeper(const ObjectCounterKeeper&) = delete;
  ObjectCounterKeeper& operator=(const ObjectCounterKeeper&) = delete;

 private:
  void Keep();
  void Restore();

  int32_t monster_serial_ = 0;
  int32_t item_uid_ = 0;
};

// Start-up: removes whatever level files the folder holds.
void PurgeTemporaryLevelFiles();
// Shut-down, between games and on a fatal stop: removes the files of the
// kept levels.
void DeleteTemporaryLevelFiles();

}  // namespace varn
