// Five characters with small quests or tests of their own: the burly
// adventurer who joins an old comrade who knows the secret word, the
// ratling rebel who fights the arena, the demented ratling and the old
// crone of the trinity quest of Chaos, and the tiny girl who lost her
// puppy. Each is given the partner monster by the talk dispatch.
#pragma once

namespace varn {

struct Monster;

// The adventurer asks for the secret word and joins the PC who knows it.
void TalkToBurlyAdventurer(Monster* monster);
// The rebel's scroll of peace is given once per game.
void TalkToRatlingRebel(Monster* monster);
// The hint of the trinity; the fourth telling ends with an attack.
void TalkToDementedRatling(Monster* monster);
// The monster is gone afterwards once the crone has given her medal.
void TalkToOldCrone(Monster* monster);
void TalkToTinyGirl(Monster* monster);

}  // namespace varn
