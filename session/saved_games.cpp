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

bool SaveFileExists() {
  std::string path = GetPathSlot(SaveFolder) + "/" + SaveFileBaseName(Game.Identity.name) + ".svg";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace varn
