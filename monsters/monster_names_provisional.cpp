// For now: every monster is an unnamed creature.
#include "monsters/monster_names.h"

namespace varn {

std::string GetMonsterIndefiniteNameCapitalized(const Monster*) { return "A creature"; }
std::string GetMonsterPronounCapitalized(const Monster*) { return "It"; }
std::string GetMonsterDefiniteName(const Monster*) { return "the creature"; }

}  // namespace varn
