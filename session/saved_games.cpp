#include <cctype>
#include <cstdio>
#include <string>

#include "core/folders.h"
#include "session/game_state.h"
#include "session/saved_games.h"

namespace varn {

std::string SaveFileBaseName(const std::string& character_name) {
  std::string base = character_name.substr(0, 8);
  for (char& c : base) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return base;
}

bool IsCharacterNameInUse(const std::string& character_name) {
  const std::string base = SaveFileBaseName(character_name);
  bool in_use = false;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    if (name.substr(0, name.find('.')) == base) {
      in_use = true;
      break;
    }
  }
  CloseSaveFolderScan();
  return in_use;
}

namespace {

int auto_save_slot = 0;

std::string PCFileName(const char* extension) {
  return SaveFileBaseName(Game.Identity.name) + extension;
}

}  // namespace

std::string SaveFileName() { return PCFileName(".svg"); }
std::string PCBackupSaveFileName() { return PCFileName(".bak"); }
std::string PCEmergencySaveFileName() { return PCFileName(".emg"); }

std::string PCAutoSaveFileName(int slot) {
  return SaveFileBaseName(Game.Identity.name) + ".au" + std::to_string(slot + 1);
}

std::string CurrentAutoSaveFileName() { return PCAutoSaveFileName(auto_save_slot); }

void NextAutoSaveSlot() { auto_save_slot = (auto_save_slot + 1) % kAutoSaveSlots; }

void RenameSaveFile(const std::string& old_name, const std::string& new_name) {
  const std::string& folder = GetPathSlot(SaveFolder);
  RenameIfExists(folder + "/" + old_name, folder + "/" + new_name);
}

bool SaveFileExists() {
  std::string path = GetPathSlot(SaveFolder) + "/" + SaveFileBaseName(Game.Identity.name) + ".svg";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace varn
