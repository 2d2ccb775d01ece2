// Beings the folk of the Vuzirara Chain tell of, whom an adventurer may
// recall by name although no one meets them in the dungeons.
#include "data/named_being_table.h"

namespace varn {

namespace {

// Holds the legends as name and portrait pairs in a file-local array, which other code reaches
// only through the span defined at the end. Adjacent string literals join into one portrait with
// no line breaks inside it, so the space before each closing quote keeps words apart: "across the
// " and "Vuzirara" would otherwise run together. The entries view string literals, which live as
// long as the program, so nothing here is allocated or freed.
constexpr NamedBeing kNamedBeings[] = {
    {"Hasruun",
     "Hasruun is the old spirit of the high passes, older than the first road across the "
     "Vuzirara Chain. Shepherds say he rides the wind that comes down off the glaciers and "
     "turns back travellers who have not earned the way. Since the gateway of Chaos opened he "
     "has fallen silent, and the passes are colder for it."},
    {"Mother Ebbet",
     "Mother Ebbet is a herb-wife of the foothill villages who has bound more wounds than any "
     "surgeon alive. She is small, sharp-tongued and older than she admits, and she keeps a "
     "pot of bitter tea ready for anyone who comes back from the mountains. Adventurers swear "
     "that her scolding has saved more lives than her salves."},
    {"Tamsin Cairnwright",
     "Tamsin Cairnwright was the dwarven stonewright who cut the first tunnels beneath the "
     "chain and marked them with cairns that still stand. Her maps were lost when the deep "
     "halls fell to Chaos, but miners still follow her cairns and trust no other marks."},
    {"Corvane the Unmade",
     "Corvane the Unmade is the herald whom the forces of Chaos send ahead of their hosts. No "
     "two witnesses agree on his face, for it changes each time one looks away. Where he has "
     "passed the grass grows wrong and the wells taste of iron."},
    {"Ilsabet Thornwake",
     "Ilsabet Thornwake was a ranger of the lower valleys who went alone to find the source of "
     "the corruption, many years before anyone else dared. She never returned, but the arrows "
     "she left along the trail still point the way down."},
};

}  // namespace

// The span takes its length from the array, now 5, so a new entry needs no separate count. The
// extern declaration in the header gives this const object external linkage.
const std::span<const NamedBeing> NamedBeingTable = kNamedBeings;

}  // namespace varn
