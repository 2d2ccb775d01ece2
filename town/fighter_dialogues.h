// The fighters: the arena master who sends the PC into the arena, the
// ratling duelist, and the dwarves of the old legends: the grizzled
// veteran, the drunken dwarf with his riddle, the dwarven gladiator and
// Durek the antediluvian dwarf. Each is given the partner monster by the
// talk dispatch.
#pragma once

namespace varn {

struct Monster;

// Introduces the arena at the first talk; later talks offer a fight and
// start it, or punish a PC who left the last fight before its end.
void TalkToArenaMaster(Monster* monster);
// A duelist that is not yet the PC's foe or friend challenges it.
void TalkToRatlingDuelist(Monster* monster);
// The veteran tells of Durek's last battle once the PC has asked about him.
void TalkToDwarvenVeteran(Monster* monster);
// Hints, then a riddle: the level his name hides.
void TalkToDrunkenDwarf(Monster* monster);
// A map fragment for a PC armed with the rune axe and the dwarven shield.
void TalkToDwarvenGladiator(Monster* monster);
// Durek wants his axe and shield back, then the stone dragon king's heart.
void TalkToAntediluvianDwarf(Monster* monster);

}  // namespace varn
