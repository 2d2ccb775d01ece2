// Keys typed in advance for the creation screens of a roguelike character,
// which chooses its talents in the talent menu: how many menus come depends
// on the character, so a test puts kTalentMenus where they come. There each
// key asked for while the character is still being created is 'a' (the
// menu's first entry); the rest of the run is dropped once creation is over.
#pragma once

#include <deque>
#include <string>

#include "state/game_state.h"

namespace varn::test {

inline constexpr char kTalentMenuKey = '\x02';
inline constexpr int kMostTalentMenus = 6;
inline const std::string kTalentMenus(kMostTalentMenus, kTalentMenuKey);

// The next key of the queue, or -1 when none is left.
inline int TakeCreationKey(std::deque<int>& keys) {
  while (!keys.empty() && keys.front() == kTalentMenuKey) {
    keys.pop_front();
    if (Game.CharacterCreationActive != 0) return 'a';
  }
  if (keys.empty()) return -1;
  const int key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace varn::test
