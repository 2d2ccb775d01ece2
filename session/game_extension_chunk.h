// The GEXT chunk: the saved words of the game state that the PLYR chunk has
// no row for, each under its name. Written right after PLYR: the header
// (version 1), a 32-bit count, then for each word its name (a length byte
// and 1 to 31 printable letters) and its value (64-bit). A name this build
// does not know is kept and written back by the next save; a word the chunk
// lacks takes its new-game value. A save from before the chunk kept these
// words in rows of PLYR that belong to other words; they are read from
// there once. Words that have since got their slots of PLYR row 68, and the
// hidden mechanism's count under its older name, are read from the chunk
// once when a save still holds them here.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int32_t kExtensionChunkVersion = 1;
inline constexpr int kLongestExtensionName = 31;
inline constexpr int32_t kMostExtensionWords = 4096;

// The chunk of the one GameState, with the kept unknown words last.
bool SaveGameExtensionChunk(ByteSink& file);
// Reads what follows the PLYR chunk. When it is a GEXT chunk, its words go
// into the game state; otherwise the save is from before the chunk, the
// words are taken from their old rows, and `next_header` gets the 8 header
// bytes of the chunk that follows PLYR instead. Refuses, with the reason, a
// count outside 0..kMostExtensionWords, a bad name, a word given twice and a
// value its word cannot hold.
bool LoadGameExtensionChunk(ByteSource& file, std::string& next_header,
                            std::string* error = nullptr);

// The unknown words kept from the last loaded save belong to that game only.
void ForgetUnknownExtensionWords();

}  // namespace varn
