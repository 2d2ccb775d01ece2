// The people of Vezavoz who give and reward quests: the village elder, the
// druid and the sheriff, the crime lord Hotzenplotz of the outlaw village
// and the mad doctor who does his favours.
#pragma once

namespace varn {

struct Monster;

void TalkToVillageElder(Monster* monster);
void TalkToDruid(Monster* monster);
void TalkToSheriff(Monster* monster);
void TalkToCrimeLord(Monster* monster);
void TalkToMadDoctor(Monster* monster);

// The PC sees the mad carpenter: once the elder has asked after him, the PC
// can tell him that the carpenter has gone mad.
void NoteMadCarpenterSeen();
// The mad carpenter died, by any hand: the elder may thank the PC for it.
void NoteMadCarpenterDeath();

}  // namespace varn
