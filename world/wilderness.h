// The wilderness map and its encounters. Each step on open terrain may
// bring a group of monsters, which the PC may evade, fight or ambush on a
// small local map built for the terrain (level kind 66); the hidden
// campsite, the weird jungle and friendly travellers are met on the way.
#pragma once

#include <span>

#include "data/encounter_tables.h"

namespace varn {

// The wilderness terrain of the last encounter square (the local map's
// type); plains for a word that names no terrain.
int EncounterTerrain();
// After a step on the wilderness map: perhaps an encounter; nonzero when
// one took the PC away.
int WildernessEncounter();
// The chance per 1000 that a step onto (x, y) of the wilderness map starts
// an encounter, before a curse multiplies it; 0 where none can start.
int EncounterChanceAt(int x, int y);
// 0 a group was chosen, 1 the PC was moved (campsite or jungle), 2 no
// encounter.
int ChooseEncounter();
// The PC's answer to the group: 1 it evaded, 0 a fight follows.
int EncounterPrompt();
// The PC leaves for a local map; `populate` places the monsters on it.
void EnterEncounterMap(void (*populate)());
// Places the chosen group around the centre of the local map.
void PopulateEncounter();
// A group of the weird jungle, placed and announced.
void PopulateJungle();
// A new stretch of the endless jungle in place of the current level, with
// the PC placed on it.
void EnterJungle();
// A local map without a group, built on the spot of the wilderness square
// under the PC.
void EnterEmptyWildernessArea();
// The ground of the local map for the remembered terrain.
void BuildEncounterArea();
void DrawEncounterRoad();
// A friendly traveller offers to come along.
void MeetTraveller();

// The group an encounter is resolved with: the table and its index (-1 no
// group), and whether the group ambushed the PC.
void SetEncounterGroup(std::span<const EncounterGroup> table, int index);
void SetEncounterAmbushed(bool ambushed);

// The square of the wilderness map where a journey begins (the tunnel the
// map marks with 'x'); (-1, -1) before the map is built.
void SetWildernessStartSquare(int x, int y);
void GetWildernessStartSquare(int* x, int* y);

}  // namespace varn
