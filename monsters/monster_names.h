// Names and pronouns of monsters for messages.
#pragma once

#include <string>

namespace varn {

struct Monster;

std::string GetMonsterIndefiniteNameCapitalized(const Monster* monster);  // "A goblin"
std::string GetMonsterPronounCapitalized(const Monster* monster);         // "He", "She", "It"
std::string GetMonsterDefiniteName(const Monster* monster);               // "the goblin"

}  // namespace varn
