// The last step of every action of the PC: the turn counters and the events
// tied to the passing of turns (the tampered save's penalty, two one-time
// rewards, random teleports and the collapse of the dungeon).
#pragma once

namespace varn {

void AdvancePCTurnCounters();
// The papyrus scroll has made its first appearance in this game.
bool HasPapyrusAppeared();

}  // namespace varn
