// Small steps that the kicked, zapped and spell-struck statues share beside
// those of the statues themselves: stacks dropped or put down at the PC's
// feet, and monsters that appear with their announcement.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// A stack of exactly `pieces` of the kind, dropped at the PC's feet with
// the announcement of one item.
void DropStackAtPC(int kind, int64_t pieces, int status);
// Pieces of the kind put at the PC's feet as one stack, unannounced.
void PutDownAtPC(int kind, int status, int64_t pieces = 1);

// A hostile monster of the type next to the PC, with "A hostile %s
// appears." when the PC sees it; null when no square was free.
Monster* SummonHostileAnnounced(int type);
// `count` hostile monsters, each of the type `draw_type` gives; returns how
// many of them the PC sees.
int SummonHostiles(int count, int (*draw_type)());
// "You notice one enemy appearing." or "... some enemies ..." by how many of
// the monsters the PC sees; nothing when it sees none.
void AnnounceEnemiesAppearing(int visible);

}  // namespace varn
