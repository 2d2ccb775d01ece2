// How every message names a monster: the definite name ("the goblin",
// "Ok-Luth, the orc~"), the indefinite name ("an orc"), the look name and
// the pronouns. Names follow what the PC perceives: an unseen monster is
// "something", and "it" for the pronouns. Plain naming, switched on around
// texts that must name the monster whatever the PC sees (error reports,
// logs), turns the perception rules off.
//
// The '~' that ends a named monster's definite name is the apposition
// marker: the message formatter turns it into a comma or drops it before
// punctuation. A name is always a format argument, never a format.
#pragma once

#include <string>

namespace varn {

struct Monster;

// Plain names drop the apposition marker, for a name that stands alone (a
// list line, an error report); the sentence form keeps it, for a sentence
// that goes on after the name ("killed by Ok-Luth, the orc~ opening a
// door"). The end switches either off.
void BeginPlainMonsterNames();
void BeginPlainMonsterNamesInSentences();
void EndPlainMonsterNames();
bool IsPlainMonsterNames();

// The bare kind name: "dwarven zombie" for a zombie made from a dwarf.
std::string GetMonsterBaseName(const Monster* monster, int type);
// monster may be null: the name of the type alone.
std::string FormatMonsterDefiniteName(const Monster* monster, int type);
std::string FormatMonsterIndefiniteName(const Monster* monster, int type);
std::string GetMonsterDefiniteName(const Monster* monster);
std::string GetMonsterIndefiniteName(const Monster* monster);
// The definite name capitalised, for the start of a sentence.
std::string GetMonsterSubjectName(const Monster* monster);
inline std::string Subject(const Monster* monster) { return GetMonsterSubjectName(monster); }
std::string GetMonsterIndefiniteNameCapitalized(const Monster* monster);
// The look command's name; a null monster is fatal.
std::string GetMonsterLookName(const Monster* monster);

std::string GetMonsterPronoun(const Monster* monster);             // he, she, it
std::string GetMonsterPronounCapitalized(const Monster* monster);  // He, She, It
std::string GetMonsterObjectPronoun(const Monster* monster);       // him, her, it
std::string GetMonsterPossessive(const Monster* monster);          // his, her, its
std::string GetMonsterPossessiveCapitalized(const Monster* monster);

// The entry of the 88 listed names at the game state's cursor; the cursor
// moves on by one.
std::string NextListedOrcName();

}  // namespace varn
