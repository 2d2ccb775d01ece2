// The PC's per-turn upkeep and the turn counters that close every action.
#pragma once

namespace varn {

// The upkeep of a living PC after an action that took time: hunger, light,
// status counters, level sounds, eruptions.
void RunPCTurnUpkeep();
// The last step of every action: counts the turn (and the turns on the
// level) and runs the events tied to the passing of turns.
void AdvancePCTurnCounters();
// The papyrus scroll has made its first appearance in this game.
bool HasPapyrusAppeared();

}  // namespace varn
