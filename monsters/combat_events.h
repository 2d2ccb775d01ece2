// What combat and magic report to a graphical front end: a blow, a shot, a
// bolt, a breath, a spell, a mental power, light, an item put to use. Each
// builder asks the front-end channel for an event object and, when it gets
// one, fills in the event's members and sends it; with no front end
// attached (the terminal game) a builder does nothing at all.
#pragma once

namespace varn {

// A melee blow or a missile with a weapon (code 500) and without (505),
// from (x, y) at (tx, ty).
void SendWeaponAttackEvent(int x, int y, int tx, int ty, int weapon_type, int item_kind, bool hit,
                           bool critical);
void SendUnarmedAttackEvent(int x, int y, int tx, int ty, bool hit, bool critical);
// The PC's bolt (501), a ball (550, 558 with its radius), a monster's
// breath (551).
void SendBoltEvent(int x, int y, int effect);
void SendBallEvent(int x, int y, int damage_kind);
void SendBallDistanceEvent(int x, int y, int damage_kind, int distance);
void SendBreathEvent(int x, int y, int effect);
// The PC's spells (554, 555), a monster's spell at the caster's square
// (556) and at its target's (557), a mental power (504) and its wave (559).
void SendSpellEvent(int x, int y, int spell);
void SendSpellDistanceEvent(int x, int y, int spell, int distance);
void SendMonsterSpellEvent(int x, int y, int spell);
void SendMonsterSpellTargetEvent(int x, int y, int spell);
void SendMentalPowerEvent(int x, int y, int power);
void SendWaveEvent(int x, int y, int effect, int distance);
// Light (560), a square changed by a wand (561), a plain distance (562),
// the use of an item (510).
void SendLightEvent(int x, int y, int brightness, int distance);
void SendSquareEffectEvent(int x, int y, int distance);
void SendDistanceEvent(int x, int y, int distance);
void SendItemEvent(int x, int y, int item_kind);

// Where the square lies across the screen, 0 (left) to 100 (right); 50 for
// a square with a negative coordinate.
int GetEventPanning(int x, int y);

}  // namespace varn
