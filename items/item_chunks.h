// The save chunks that carry items: ITEM (one item, nested in every chunk
// that stores items), LITS (the piles of the current level, in its
// temporary level file) and GITD (the per-game item knowledge and
// generation state, in the saved game).
//
// Writers return false at the first failed write. Readers return false on a
// short read, and refuse data the game could not have written (an unknown
// version, a kind or affix outside the tables, dice without a count, a
// stack without pieces, a text without its end, a pile off the map) with
// the reason in `error`, so that the level or the game is not loaded.
#pragma once

#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Item;

inline constexpr int kItemChunkVersion = 5;
// The bytes of an ITEM chunk of version 5 after its 8-byte header.
inline constexpr int kItemChunkPayloadBytes = 223;

// Why the game could not have written this item (an unknown kind, prefix,
// monster or spell, dice without a count, an empty stack, a text without
// its end); empty when it could.
std::string ItemProblem(const Item& item);
bool SaveItemChunk(ByteSink& sink, const Item& item);
// Reads versions 1 to 5 into the record (normally fresh from NewItem, whose
// uid the stored one replaces).
bool LoadItemChunk(ByteSource& source, Item& item, std::string* error = nullptr);
// Direction 0 writes, any other reads.
bool SerializeItemChunk(int direction, Item* item, ByteStream& file, std::string* error = nullptr);

// The level's piles. Read items take the knowledge of this game and merge
// with the stacks they now equal; a failed read keeps what it placed.
bool SaveLevelItemsChunk(ByteSink& sink);
bool LoadLevelItemsChunk(ByteSource& source, std::string* error = nullptr);

// The uid counter and, per kind, knowledge, weight, created count and
// appearance. A game of a release with fewer kinds leaves the rest unknown
// in their own appearance; nothing changes unless the whole chunk is sound.
bool SaveGlobalItemChunk(ByteSink& sink);
bool LoadGlobalItemChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
