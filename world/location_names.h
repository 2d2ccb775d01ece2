// The names of the current level: a phrase for sentences about where the PC
// is ("died on level 3 of a shadowy dungeon") and the short code of the
// status line.
#pragma once

#include <string>

namespace varn {

// Every phrase but one begins with a blank, so callers write it straight
// after a word.
std::string CurrentLevelDescription();
// At most six characters.
std::string LevelShortCode();

}  // namespace varn
