// Quest givers who set the PC against one side or the other: the ice queen
// and the chaos diplomat frozen in her castle, each wanting the other dead;
// the dwarven artificer, a servant of Chaos with three tasks; and the
// ancient karmic wyrm who wants an old enemy slain. Each is given the
// partner monster by the talk dispatch.
#pragma once

namespace varn {

struct Monster;

void TalkToIceQueen(Monster* monster);
// The queen's next favour after a reward: the crime lord, or the end of her
// chain when he is already dead.
void AskIceQueenFavour(Monster* monster);
// The monster is gone afterwards once it has paid for the queen's death.
void TalkToChaosDiplomat(Monster* monster);
void TalkToDwarvenArtificer(Monster* monster);
void TalkToKarmicWyrm(Monster* monster);

// A monster of any kind has died, by any hand: the words of these quests
// that follow deaths (the jarl, the diplomat, the crime lord, the village
// druid, the ancient dwarf, the seraphim of order).
void NoteColdAndChaosQuestDeath(const Monster* monster);

}  // namespace varn
