// The monsters' saved chunks: MSTR holds one monster record, LMST the
// monsters of the current level (in its temporary level file), GMST the
// module's game-wide state (kill and death counts, counters, the followers
// waiting in the companion table and the travellers).
//
// A file never stops the program: a short read, another tag or version, or
// a value the game could not have written gives false with the reason in
// `error`, and the load that called the reader keeps the saved game.
#pragma once

#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Monster;

inline constexpr int kMonsterChunkBytes = 342;  // after the header


// The MSTR chunk of one record. The reader fills the record only when every
// field was read and is sound; `on_map` requires a position on the map, as
// every monster of a level has.
bool WriteMonsterChunk(const Monster& monster, ByteSink& file);
bool ReadMonsterChunk(Monster& monster, ByteSource& file, bool on_map,
                      std::string* error = nullptr);
// Writes (reading 0) or reads (reading 1) the chunk, as the saved game does.
bool SaveMonsterChunk(int reading, Monster* monster, ByteStream& file,
                      std::string* error = nullptr);

bool SaveLevelMonstersChunk(ByteSink& file);
bool LoadLevelMonstersChunk(ByteSource& file, std::string* error = nullptr);
bool SaveGlobalMonstersChunk(ByteSink& file);
bool LoadGlobalMonstersChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
