#include "session/saved_games.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "character/age_clock.h"
#include "character/chaos_powers.h"
#include "character/mental_powers.h"
#include "character/skills.h"
#include "character/weapon_skills.h"
#include "commands/walking.h"
#include "core/chunk_framing.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_chunks.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_chunks.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "records/hints.h"
#include "session/game_extension_chunk.h"
#include "session/game_lock.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "session/integrity_constants.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "town/magic_statues.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr size_t kLongestBaseSource = 23;
constexpr size_t kBaseNameLength = 8;
constexpr char kTemporarySuffix[] = ".tmp";

int fatal_cleanup_skip = 0;
int auto_save_slot = 0;

std::string SaveFolderPath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

std::string CharacterFileName(const std::string& character_name, const std::string& extension) {
  return SaveFileBaseName(character_name) + extension;
}

// The name a file of the save folder is written under before it replaces
// its target: hidden, marked with the process, and never one a saved game
// could have.
std::string TemporaryNameOf(const std::string& name) {
  return "." + name + "." + std::to_string(GetProcessId()) + kTemporarySuffix;
}

// The process id of a temporary name of this kind, or 0.
int TemporaryNameProcess(const std::string& name) {
  const size_t suffix = name.size() - (sizeof kTemporarySuffix - 1);
  if (name.size() < 4 + sizeof kTemporarySuffix || name[0] != '.' ||
      name.compare(suffix, std::string::npos, kTemporarySuffix) != 0) {
    return 0;
  }
  const size_t dot = name.rfind('.', suffix - 1);
  if (dot == std::string::npos || dot + 1 >= suffix) return 0;
  int pid = 0;
  for (size_t k = dot + 1; k < suffix; ++k) {
    if (!std::isdigit(static_cast<unsigned char>(name[k])) || pid > 100000000) return 0;
    pid = pid * 10 + (name[k] - '0');
  }
  return pid;
}

// A failed save is told on the message line, with the place (the save
// folder) and the system's own words for the cause (the crash save, which
// runs while the program stops, only logs it). `shown` is the message as
// the screen shows it.
void SayProblem(int silent, const std::string& message, const std::string& shown,
                const std::string& reason, const std::string& cause) {
  LogError("%s %s", message.c_str(), reason.c_str());
  if (message.find("[ESA]") != std::string::npos) return;
  if (silent == 0 && IsScreenOpen()) RedrawGameScreen();
  if (cause.empty()) {
    PrintMessage("%s", shown.c_str());
  } else {
    PrintMessage("%s (%s: %s)", shown.c_str(), ShownFileName(GetPathSlot(SaveFolder)).c_str(),
                 cause.c_str());
  }
  EndMessageLine();
}

// Writes a file of the save folder: under a temporary name, synced, then
// renamed over the target and the folder synced. On any failure the
// temporary file goes and the target stays as it was; the message of the
// stage that failed (open, write, close) and the reason come back.
struct FolderWriteResult {
  bool written = false;
  int stage = 0;  // 0 open, 1 write, 2 close and rename
  std::string reason;
  std::string cause;  // the system's words, without the file's path
};

FolderWriteResult WriteSaveFolderFile(const std::string& name,
                                      const std::function<bool(SaveFileStream&)>& write) {
  FolderWriteResult result;
  if (GetPathSlot(SaveFolder).empty()) {
    result.reason = "There is no save folder.";
    return result;
  }
  const std::string temporary = SaveFolderPath(TemporaryNameOf(name));
  // A leftover of a killed program of the same number, or a planted link:
  // the name goes, whatever it pointed to stays as it is (the stream never
  // follows a link it writes through).
  unlink(temporary.c_str());
  SaveFileStream file;
  if (!file.OpenForWriting(temporary)) {
    result.reason = file.error();
    result.cause = std::strerror(file.error_number());
    return result;
  }
  result.stage = 1;
  bool done = write(file);
  if (done) {
    result.stage = 2;
    done = file.Sync() && file.Close();
  }
  if (done && !ReplaceFile(temporary, SaveFolderPath(name))) {
    done = false;
    result.cause = std::strerror(errno);
    result.reason = Format("Could not rename '%s': %s.", temporary.c_str(), result.cause.c_str());
  }
  if (!done) {
    if (result.reason.empty()) {
      result.reason = file.error();
      if (file.error_number() != 0) result.cause = std::strerror(file.error_number());
    }
    file.Close();
    DeleteFile(temporary);
    return result;
  }
  // The rename itself must outlive a crash: only then is the old copy gone.
  if (!SyncFolder(GetPathSlot(SaveFolder))) {
    LogWarning("Could not sync the save folder '%s': %s.", GetPathSlot(SaveFolder).c_str(),
               std::strerror(errno));
  }
  result.written = true;
  return result;
}

void WriteMaskedTrailer(SaveFileStream& file, uint32_t mask, bool& done) {
  if (!done) return;
  SetSaveChecksum(GetSaveChecksum() ^ mask);
  done = WriteChecksumTrailer(file);
  SetSaveChecksum(GetSaveChecksum() ^ mask);
}

void ReadMaskedTrailer(SaveFileStream& file, uint32_t mask, bool& done, std::string* error) {
  if (done) done = VerifyMaskedChecksumTrailer(file, mask, error);
}

// Every per-square layer for the map size a loaded game was saved with.
void ReallocatePerSquareLayers() {
  ReallocateLevelMap();
  FitMonsterMapToLevel();
  FreeTracking();
  InitTracking();
}

// Bytes that were read ahead, then the file: a save from before the GEXT
// chunk has the display chunk's header where GEXT would stand.
class ReadAheadSource final : public ByteSource {
 public:
  ReadAheadSource(std::string ahead, ByteSource& rest) : ahead_(std::move(ahead)), rest_(rest) {}
  bool ReadBytes(void* data, size_t count) override {
    const size_t part = std::min(count, ahead_.size() - at_);
    std::memcpy(data, ahead_.data() + at_, part);
    at_ += part;
    return part == count || rest_.ReadBytes(static_cast<char*>(data) + part, count - part);
  }

 private:
  std::string ahead_;
  size_t at_ = 0;
  ByteSource& rest_;
};

bool ReadDisplayChunk(SaveFileStream& file, const std::string& read_ahead, std::string* error) {
  const int width = MapWidth;
  const int height = MapHeight;
  ReadAheadSource source(read_ahead, file);
  if (!LoadDisplayChunk(source, error)) return false;
  if (MapWidth != width || MapHeight != height) ReallocatePerSquareLayers();
  return CheckGameStatePositions(error);
}

// Every chunk between the trailers, in file order: a writer and a reader
// each. The dots of a verbose save follow each of them.
struct ChunkStep {
  bool (*save)(ByteSink&);
  bool (*load)(ByteSource&, std::string*);
};

bool SaveEventPipelines(ByteSink& file) { return SaveEventPipelinesChunk(file); }

// The game state: its rows, then the words it has no row for.
bool SaveGameStateChunks(ByteSink& file) {
  return SaveGameStateChunk(file) && SaveGameExtensionChunk(file);
}

const ChunkStep kSecondGroup[] = {
    {SaveEquipmentChunk, LoadEquipmentChunk},
    {SaveSpellChunk, LoadSpellChunk},
    {SaveGlobalItemChunk, LoadGlobalItemChunk},
    {SavePCSkillsChunk, LoadPCSkillsChunk},
};

const ChunkStep kThirdGroup[] = {
    {SaveMentalPowerMarks, LoadMentalPowerMarks},
    {SaveGlobalMonstersChunk, LoadGlobalMonstersChunk},
    {SaveBossChunk, LoadBossChunk},
    {SaveMagicStatues, LoadMagicStatues},
    {SaveAllMonsterMemoryChunk, LoadAllMonsterMemoryChunk},
    {SaveChaosChunk, LoadChaosChunk},
    {SaveGrlgChunk, LoadGrlgChunk},
    {SaveWeaponSkillsChunk, LoadWeaponSkillsChunk},
    {SaveHintsChunk, LoadHintsChunk},
};

template <size_t N>
void SaveGroup(const ChunkStep (&steps)[N], SaveFileStream& file, int verbose, bool& done) {
  for (const ChunkStep& step : steps) {
    if (!done) return;
    done = step.save(file);
    if (verbose != 0) ShowSaveProgressDot();
  }
}

template <size_t N>
void LoadGroup(const ChunkStep (&steps)[N], SaveFileStream& file, int verbose, bool& done,
               std::string* error) {
  for (const ChunkStep& step : steps) {
    if (!done) return;
    done = step.load(file, error);
    if (verbose != 0) ShowSaveProgressDot();
  }
}

// The extensions of a character's files: save, backup, crash save and the
// auto-save slots.
bool IsSaveFileExtension(const std::string& extension) {
  if (extension == ".svg" || extension == ".bak" || extension == ".emg") return true;
  return extension.size() == 4 && extension.compare(0, 3, ".au") == 0 && extension[3] >= '1' &&
         extension[3] < '1' + kAutoSaveSlots;
}

// The file a save or load of this form uses.
std::string FormFileName(int silent, int auto_slot) {
  if (auto_slot != 0) return CurrentAutoSaveFileName();
  return silent != 0 ? PCBackupSaveFileName() : SaveFileName();
}

bool ContinuesAfterSaving() { return Game.GameOptions[kGameOptionContinueAfterSave] != 0; }

// Writes the game into `name` of the save folder. The game in memory is
// left as it was, so it can go on whatever happened.
bool WriteGameFile(const std::string& name, int verbose, const char* tag, int silent) {
  std::string reason;
  if (!SaveTemporaryLevel(&reason)) {
    const std::string message = Format("Couldn't save the temporary level! [%s]", tag);
    SayProblem(silent, message, message, reason, "");
    return false;
  }
  // The level now has its file, so the saved game carries it.
  if (!IsNeverKeptLevelKind(CurrentLevelKind())) {
    Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  }
  if (verbose != 0) ShowSaveProgressDot();
  const FolderWriteResult result =
      WriteSaveFolderFile(name, [verbose](SaveFileStream& file) { return WriteSaveGame(file, verbose); });
  if (result.written) return true;
  static const char* const kMessages[] = {"Couldn't open the save game '%s'! [%s]",
                                          "Couldn't save the game... what a shame! [%s]",
                                          "Couldn't close the save game... what a shame! [%s]"};
  const std::string message = result.stage == 0 ? Format(kMessages[0], name.c_str(), tag)
                                                : Format(kMessages[result.stage], tag);
  const std::string shown = result.stage == 0
                                ? Format(kMessages[0], ShownFileName(name).c_str(), tag)
                                : message;
  SayProblem(silent, message, shown, result.reason, result.cause);
  return false;
}

// What a refused load leaves: no level file of it, and a fresh game state.
void UndoRefusedLoad(int silent, const std::string& message, const std::string& reason) {
  PurgeTemporaryLevelFiles();
  RestartSubsystems(0);
  ReleaseGameLock();
  GameWasRestored = 0;
  LogError("%s %s", message.c_str(), reason.c_str());
  if (silent == 0) {
    ShowScreenNotice("Loading", reason.empty() ? message : message + "\n\n" + reason);
  }
}

// Reads the whole game; false with the message and reason of a refusal.
bool ReadGameFile(const std::string& name, int verbose, std::string& message, std::string& reason) {
  SaveFileStream file;
  if (!file.OpenForReading(SaveFolderPath(name))) {
    message = Format("Couldn't open the save game '%s'! [LA]", name.c_str());
    reason = file.error();
    return false;
  }
  message = "Couldn't load the game! [LA]";
  if (!ReadSaveGame(file, verbose, &reason)) {
    // A reader that stopped at the end of the file without a word of its
    // own still leaves the player a reason.
    if (reason.empty() && file.ran_short()) {
      reason = Format("The file ends too early, after %lld bytes.", file.bytes_read());
    } else if (reason.empty()) {
      reason = file.error().empty() ? "A part of the saved game could not be read." : file.error();
    }
    return false;
  }
  const uint32_t running = GetSaveChecksum();
  if (!ReadChecksumTrailer(file, &reason)) return false;
  LastChecksumCheckFailed = running != GetSaveChecksum() ? 1 : 0;
  Game.SaveTamperedFlag |= LastChecksumCheckFailed;
  if (!file.Close()) {
    message = "Couldn't close the save game... what a shame! [LA]";
    reason = file.error();
    return false;
  }
  ObjectCounterKeeper counters;
  if (!LoadTemporaryLevel(&reason)) {
    message = "Couldn't load the temporary level! [LA]";
    return false;
  }
  return true;
}

// The backup becomes the save again by a rename, which needs no room on a
// full disk; a save made meanwhile is never replaced. The chooser offers a
// backup that stays as it is.
void RecoverBackup(const std::string& backup, const std::string& save) {
  SaveFilePeek peek;
  if (!peek.Open(SaveFolderPath(backup))) {
    LogWarning("Could not scan '%s': %s.", backup.c_str(), peek.error().c_str());
    return;
  }
  if (IsValidSaveFile(peek) == 0) return;
  LogInfo("Recovering save game '%s' from '%s'", save.c_str(), backup.c_str());
  if (!RenameFileIfFree(SaveFolderPath(backup), SaveFolderPath(save))) {
    LogError("Could not recover '%s' from '%s' in '%s': %s.", save.c_str(), backup.c_str(),
             GetPathSlot(SaveFolder).c_str(), std::strerror(errno));
    return;
  }
  SyncFolder(GetPathSlot(SaveFolder));
}

void RemoveLeftoverTemporarySaves() {
  std::vector<std::string> leftovers;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    const int pid = TemporaryNameProcess(name);
    if (pid > 0 && (pid == GetProcessId() || !IsProcessRunning(pid))) leftovers.push_back(name);
  }
  CloseSaveFolderScan();
  for (const std::string& name : leftovers) DeleteSaveFile(name);
}

}  // namespace

// ---- Names ----------------------------------------------------------------------------

std::string SaveFileBaseName(const std::string& character_name) {
  std::string base = character_name.substr(0, kLongestBaseSource);
  base = base.substr(0, base.find('.'));
  for (char& c : base) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return base.substr(0, kBaseNameLength);
}

std::string BackupSaveFileName(const std::string& character_name) {
  return CharacterFileName(character_name, ".bak");
}

std::string EmergencySaveFileName(const std::string& character_name) {
  return CharacterFileName(character_name, ".emg");
}

std::string AutoSaveFileName(const std::string& character_name, int slot) {
  return CharacterFileName(character_name, ".au" + std::to_string(slot + 1));
}

std::string SaveFileName() { return CharacterFileName(Game.Identity.name, ".svg"); }
std::string PCBackupSaveFileName() { return BackupSaveFileName(Game.Identity.name); }
std::string PCEmergencySaveFileName() { return EmergencySaveFileName(Game.Identity.name); }
std::string PCAutoSaveFileName(int slot) { return AutoSaveFileName(Game.Identity.name, slot); }
std::string CurrentAutoSaveFileName() { return PCAutoSaveFileName(auto_save_slot); }
std::string ShownFileName(const std::string& name) { return "\x01" + name + "\x01"; }
int AutoSaveSlot() { return auto_save_slot; }
void NextAutoSaveSlot() { auto_save_slot = (auto_save_slot + 1) % kAutoSaveSlots; }

// ---- The save folder ----------------------------------------------------------------------

bool SaveFileExists() {
  if (SaveFileBaseName(Game.Identity.name).empty()) return false;
  SaveFileStream file;
  return file.OpenForReading(SaveFolderPath(SaveFileName()));
}

void DeleteSaveFile(const std::string& name) {
  const std::string path = SaveFolderPath(name);
  if (FileExists(path)) DeleteFile(path);
}

void DeleteFinishedGameFiles() {
  if (SaveFileBaseName(Game.Identity.name).empty() || GetPathSlot(SaveFolder).empty()) return;
  DeleteSaveFile(SaveFileName());
  DeleteSaveFile(PCBackupSaveFileName());
  DeleteSaveFile(PCEmergencySaveFileName());
  for (int slot = 0; slot < kAutoSaveSlots; ++slot) DeleteSaveFile(PCAutoSaveFileName(slot));
  // The removals must outlive a crash, or the next start brings one back.
  SyncFolder(GetPathSlot(SaveFolder));
}

void RenameSaveFile(const std::string& old_name, const std::string& new_name) {
  const std::string from = SaveFolderPath(old_name);
  if (!FileExists(from)) return;
  if (!RenameFileIfFree(from, SaveFolderPath(new_name))) {
    LogWarning("Could not rename '%s' to '%s'.", old_name.c_str(), new_name.c_str());
  }
}

bool IsSaveBaseNameInUse(const std::string& character_name) {
  const std::string base = SaveFileBaseName(character_name);
  if (base.empty()) return false;
  if (IsBaseInPlayElsewhere(base)) return true;
  bool in_use = false;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    if (name.size() == base.size() + 4 && name.compare(0, base.size(), base) == 0 &&
        IsSaveFileExtension(name.substr(base.size()))) {
      in_use = true;
      break;
    }
  }
  CloseSaveFolderScan();
  return in_use;
}

// ---- Saving and loading -------------------------------------------------------------------

bool WriteSaveGame(SaveFileStream& file, int verbose) {
  StartSaveChecksum();
  bool done = WriteSaveFileHeader(file);
  if (verbose != 0) ShowSaveProgressDot();
  using Writer = bool (*)(ByteSink&);
  for (Writer save :
       std::initializer_list<Writer>{SaveGameStateChunks, SaveDisplayChunk, SaveEventPipelines}) {
    if (done) done = save(file);
    if (verbose != 0) ShowSaveProgressDot();
  }
  WriteMaskedTrailer(file, GroupMask[0], done);
  SaveGroup(kSecondGroup, file, verbose, done);
  WriteMaskedTrailer(file, GroupMask[1], done);
  SaveGroup(kThirdGroup, file, verbose, done);
  if (done) done = SaveAllLevelsChunk(file, verbose);
  WriteMaskedTrailer(file, GroupMask[2], done);
  FinishSaveChecksum();
  return done && WriteChecksumTrailer(file);
}

bool ReadSaveGame(SaveFileStream& file, int verbose, std::string* error) {
  StartSaveChecksum();
  bool done = ReadSaveFileHeader(file, error);
  if (verbose != 0) ShowSaveProgressDot();
  if (done) done = LoadGameStateChunk(file, 0, error);
  // A character whose name gives no file name could never be saved again,
  // and settling its files after the load would hide them.
  if (done && SaveFileBaseName(Game.Identity.name).empty()) {
    done = RefuseChunk(error, Game.Identity.name[0] == '\0'
                                  ? "The saved character has no name."
                                  : "The saved character's name begins with '.' and names no file.");
  }
  std::string read_ahead;
  if (done) done = LoadGameExtensionChunk(file, read_ahead, error);
  if (verbose != 0) ShowSaveProgressDot();
  if (done) done = ReadDisplayChunk(file, read_ahead, error);
  if (verbose != 0) ShowSaveProgressDot();
  if (done && SaveFileVersion == 1) {
    InitializeInteractionEvents();
  } else if (done) {
    done = LoadEventPipelinesChunk(file, error);
  }
  if (verbose != 0) ShowSaveProgressDot();
  ReadMaskedTrailer(file, GroupMask[0], done, error);
  LoadGroup(kSecondGroup, file, verbose, done, error);
  ReadMaskedTrailer(file, GroupMask[1], done, error);
  LoadGroup(kThirdGroup, file, verbose, done, error);
  if (done) done = LoadAllLevelsChunk(file, verbose, error);
  ReadMaskedTrailer(file, GroupMask[2], done, error);
  FinishSaveChecksum();
  return done;
}

void FitPerSquareLayersToSizeInUse() {
  if (CurrentMap.allocated_width == MapWidth &&
      static_cast<int>(CurrentMap.row_starts.size()) == MapHeight) {
    return;
  }
  ReallocatePerSquareLayers();
}

bool SaveGame(int silent, int to_auto_slot) {
  AccumulatePlayingTime(1);
  if (SaveFileBaseName(Game.Identity.name).empty()) {
    const std::string message = "Couldn't save the game... what a shame! [SA]";
    SayProblem(silent, message, message, "The character's name gives no file name.", "");
    return false;
  }
  const int32_t save_count = Game.SaveCount;
  const NetworkGameState network = Game.NetworkGame;
  SaveOperationScope marks;
  if (silent == 0) {
    ++Game.SaveCount;
    Game.NetworkGame.friends = -1;
    Game.NetworkGame.friendsPlaying = -1;
    if (IsScreenOpen()) {
      ClearScreen();
      PrintScreenTextAndRefresh("Saving...");
    }
  }
  const bool written = WriteGameFile(FormFileName(silent, to_auto_slot), silent == 0, "SA", silent);
  if (!written) {
    // Nothing was saved, so the game goes on as it was.
    Game.SaveCount = save_count;
    Game.NetworkGame = network;
    return false;
  }
  if (silent == 0) {
    if (IsScreenOpen()) ClearScreen();
    if (!ContinuesAfterSaving()) SetGamePlaying(0);
    // The save is newer than any crash save of the character.
    if (to_auto_slot == 0) DeleteSaveFile(PCEmergencySaveFileName());
  }
  return true;
}

bool EmergencySaveGame() {
  if (LevelFileOperationInProgress() || LevelFileCheckFailed()) return false;
  if (SaveFileBaseName(Game.Identity.name).empty()) return false;
  SaveOperationScope marks;
  ++Game.SaveCount;
  if (IsScreenOpen()) ClearScreen();
  return WriteGameFile(PCEmergencySaveFileName(), 0, "ESA", 1);
}

// A load starts from modules as fresh as between two games: a load over a
// half-made character (the option Name naming a saved game) would find its
// starting kit still worn. The caller's words of the outer loop stay.
void StartModulesAfresh() {
  const std::string character_name = Game.Identity.name;
  const int restored = GameWasRestored;
  const int selection = GameSelectionState;
  RestartSubsystems(0);
  SetCharacterName(character_name);
  GameWasRestored = restored;
  GameSelectionState = selection;
}

namespace {

bool HasExtension(const std::string& name, const char* extension) {
  const size_t length = std::strlen(extension);
  return name.size() >= length && name.compare(name.size() - length, length, extension) == 0;
}

// Whether the file is one of the auto-save slots ".au1" .. ".au5".
bool IsAutoSaveName(const std::string& name) {
  for (int slot = 0; slot < kAutoSaveSlots; ++slot) {
    if (HasExtension(name, (".au" + std::to_string(slot + 1)).c_str())) return true;
  }
  return false;
}

// After a player's load the file read becomes the character's backup (the
// game is then only in memory until it is saved again), and of the save and
// the crash save only the newer stays: one character is never continued on
// two branches. A crash save that is newer takes the save's place, and so
// does an auto-save, loaded as a crash save is.
void SettleCopiesAfterLoad(const std::string& name, bool consumed) {
  const std::string save = SaveFileName();
  const std::string crash = PCEmergencySaveFileName();
  const bool branch_loaded = HasExtension(name, ".emg") || IsAutoSaveName(name);
  const std::string other = branch_loaded ? save : crash;
  const long long other_time = FileModificationTime(SaveFolderPath(other));
  const bool other_is_newer = other_time > FileModificationTime(SaveFolderPath(name));
  const std::string target = consumed ? PCBackupSaveFileName() : save;
  if (branch_loaded && other_is_newer) {
    DeleteSaveFile(name);
  } else if (branch_loaded) {
    // The older save goes first: until the rename the copy loaded is there.
    DeleteSaveFile(save);
    if (!ReplaceFile(SaveFolderPath(name), SaveFolderPath(target))) {
      LogWarning("Couldn't remove save file '%s'! [LA]", name.c_str());
    }
  } else {
    if (consumed && FileExists(SaveFolderPath(name)) &&
        !ReplaceFile(SaveFolderPath(name), SaveFolderPath(target))) {
      LogWarning("Couldn't remove save file '%s'! [LA]", name.c_str());
    }
    if (other_time >= 0 && !other_is_newer) DeleteSaveFile(crash);
  }
  SyncFolder(GetPathSlot(SaveFolder));
}

// Reads the file of the save folder as the game. A player's load (consume)
// settles the character's files once the game was read whole, current
// level included.
bool LoadGameFile(const std::string& name, int consume, int silent) {
  std::string refusal;
  if (!TakeGameLock(Game.Identity.name, &refusal)) {
    UndoRefusedLoad(silent, refusal, "");
    return false;
  }
  StartModulesAfresh();
  std::string message;
  std::string reason;
  bool loaded = false;
  {
    SaveOperationScope marks(false);
    if (silent == 0 && IsScreenOpen()) {
      ClearScreen();
      PrintScreenTextAndRefresh("Loading...");
    }
    if (SaveFileBaseName(Game.Identity.name).empty()) {
      message = Format("Couldn't open the save game '%s'! [LA]", name.c_str());
      reason = "A name that begins with '.' names no saved game.";
    } else {
      loaded = ReadGameFile(name, silent == 0, message, reason);
    }
  }
  if (!loaded) {
    UndoRefusedLoad(silent, message, reason);
    return false;
  }
  SettleLoadedWalk();
  const bool consumed = consume != 0 && silent == 0 && !ContinuesAfterSaving();
  if (consume != 0 && silent == 0) SettleCopiesAfterLoad(name, consumed);
  if (silent == 0 && IsScreenOpen()) {
    ShowSaveProgressDot();
    ClearScreen();
  }
  ComputeMonsterGenerationWeights();
  if (consumed) NotifyGameEvent(kGameLoadedEvent);
  return true;
}

}  // namespace

bool LoadGame(int consume, int silent, int from_auto_slot) {
  return LoadGameFile(FormFileName(silent, from_auto_slot), consume, silent);
}

bool LoadSaveFolderGame(const std::string& file) { return LoadGameFile(file, 1, 0); }

std::string FindCharacterSaveFile() {
  const std::string base = SaveFileBaseName(Game.Identity.name);
  if (base.empty() || GetPathSlot(SaveFolder).empty()) return std::string();
  for (const char* extension : {".svg", ".emg", ".bak"}) {
    if (FileExists(SaveFolderPath(base + extension))) return base + extension;
  }
  return std::string();
}

void RecoverSaveGames() {
  RemoveLeftoverTemporarySaves();
  std::vector<std::string> backups;
  OpenSaveFolderScan();
  for (std::string name = NextFileWithExtension(".bak"); !name.empty();
       name = NextFileWithExtension(".bak")) {
    backups.push_back(name);
  }
  CloseSaveFolderScan();
  for (const std::string& backup : backups) {
    const std::string base = backup.substr(0, backup.size() - 4);
    const std::string save = base + ".svg";
    // The backup of a game that another program plays is that game's.
    if (!FileExists(SaveFolderPath(save)) && !IsBaseInPlayElsewhere(base)) RecoverBackup(backup, save);
  }
}

// ---- Progress ---------------------------------------------------------------------------------

void ShowSaveProgressDot() {
  if (IsScreenOpen()) PrintScreenTextAndRefresh(".");
}

void InitializeProcessControl() {}
void ShutdownProcessControl() {}
void ClearFatalCleanupSkip() { fatal_cleanup_skip = 0; }

}  // namespace varn
