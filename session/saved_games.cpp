#include <cctype>
#include <cstdio>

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

bool SaveFileExists() {
  std::string path = GetPathSlot(SaveFolder) + "/" + SaveFileBaseName(Game.Identity.name) + ".svg";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace varn
