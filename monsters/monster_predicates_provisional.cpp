// For now: no live monster record exists, so every read of one stops the program (a null monster gets its own fatal error).
#include "core/failure.h"
#include "monsters/monster_definition.h"

namespace varn {

namespace {

// FatalError has to end the program here: the value-returning functions below have no return
// statement after this call and rely on [[noreturn]] instead. Each caller passes its own name by
// hand, so a renamed function needs its string changed too.
[[noreturn]] void NoMonsterRecordYet(const char* operation) {
  FatalError("'%s' needs the live monster record, which is not available yet.", operation);
}

}  // namespace

uint32_t MonsterHasFlag(const Monster*, uint32_t) { NoMonsterRecordYet("MonsterHasFlag"); }
bool MonsterHasTrait(const Monster*, uint32_t) { NoMonsterRecordYet("MonsterHasTrait"); }
bool MonsterHasAbility(const Monster*, uint32_t) { NoMonsterRecordYet("MonsterHasAbility"); }

// The null test comes first, so a null monster is reported with its mask, for instance "(4)" for
// mask 4, instead of as an unavailable record. Neither path returns, so no caller ever receives a
// mask from here.
uint32_t MonsterSpecialDefense(const Monster* monster, uint32_t mask) {
  if (monster == nullptr) FatalError("Illegal call to 'MonsterSpecialDefense' (%u).", mask);
  NoMonsterRecordYet("MonsterSpecialDefense");
}

uint32_t MonsterHasBehaviour(const Monster*, uint32_t) {
  NoMonsterRecordYet("MonsterHasBehaviour");
}
signed char GetMonsterGlyph(const Monster*) { NoMonsterRecordYet("GetMonsterGlyph"); }
int GetMonsterColor(const Monster*) { NoMonsterRecordYet("GetMonsterColor"); }
int GetMonsterAlignment(const Monster*) { NoMonsterRecordYet("GetMonsterAlignment"); }
int GetMonsterSize(const Monster*) { NoMonsterRecordYet("GetMonsterSize"); }
// Takes a square instead of a monster, but the coordinates are ignored: the program stops whether
// or not anything stands there.
int GetMonsterSizeAt(int, int) { NoMonsterRecordYet("GetMonsterSizeAt"); }
int GetMonsterPerseverance(const Monster*) { NoMonsterRecordYet("GetMonsterPerseverance"); }
int GetMonsterPerseveranceAt(int, int) { NoMonsterRecordYet("GetMonsterPerseveranceAt"); }
int GetMonsterAggressionAt(int, int) { NoMonsterRecordYet("GetMonsterAggressionAt"); }
int GetMonsterHitDiceAt(int, int) { NoMonsterRecordYet("GetMonsterHitDiceAt"); }
int GetMonsterDefinitionPower(const Monster*) { NoMonsterRecordYet("GetMonsterDefinitionPower"); }
int GetMonsterDefinitionValue(const Monster*) { NoMonsterRecordYet("GetMonsterDefinitionValue"); }
int GetMonsterDefensePower(const Monster*, uint32_t) {
  NoMonsterRecordYet("GetMonsterDefensePower");
}
std::string GetMonsterSoundNoun(const Monster*) { NoMonsterRecordYet("GetMonsterSoundNoun"); }
std::string GetMonsterSoundVerb(const Monster*) { NoMonsterRecordYet("GetMonsterSoundVerb"); }
int GetCorpseChance(const Monster*) { NoMonsterRecordYet("GetCorpseChance"); }
bool RollMonsterSizeChance(const Monster*) { NoMonsterRecordYet("RollMonsterSizeChance"); }

// The one function here that can return. A null monster is a legal argument: the text is then
// built from type, gender and serial, none of which needs a record. With a real monster those
// three are ignored and the call ends the program.
std::string FormatMonsterDescription(const Monster* monster, int type, int gender, int serial) {
  if (monster == nullptr) return FormatMonsterTypeDescription(type, gender, serial);
  NoMonsterRecordYet("FormatMonsterDescription");
}

std::string GetMonsterDescription(const Monster*) { NoMonsterRecordYet("GetMonsterDescription"); }
std::string GetMonsterDescriptionOfKind(const Monster*) {
  NoMonsterRecordYet("GetMonsterDescriptionOfKind");
}

}  // namespace varn
