// The death check at the end of every action that took time: the chaotic
// Chaos Knight's gifts while the PC lives, and, when its hit points are
// gone, the ways back to life the game knows.
#pragma once

namespace varn {

// Called by EndPCAction only.
void CheckPCDeath();

// "die..." has been shown for the death in progress; every rescue clears it.
extern int DeathMessageShown;

}  // namespace varn
