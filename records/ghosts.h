// Ghosts of former characters and the crypt they wait in.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "records/ghost_bonus.h"
#include "records/ghost_record.h"

namespace varn {

// Gives a record its empty values; the item slots keep what they hold.
void InitializeGhost(Ghost& ghost);

// The GHST chunk of one ghost, inside the game-state chunk: the header, the
// fields, then one ITEM chunk per carried item. The writer fails at the
// first failed write; the reader also refuses an unknown version, an item
// count outside 0..10 and texts without their end, with the reason.
bool SaveGhostChunk(ByteSink& file, const Ghost& ghost);
bool LoadGhostChunk(ByteSource& file, Ghost& ghost, std::string* error = nullptr);

// A ghost monster that found no room on its level goes back to the crypt.
void AddGhostToCrypt(int index);
// At the end of a session each ghost of the game may go to the crypt.
void MoveGhostsToCrypt();
// Whether the dead character returns as a ghost.
bool TryCreatePCGhost();
// Asked at the end of every level build: whether a ghost came to the level.
bool PlaceGhostOnNewLevel();

}  // namespace varn
