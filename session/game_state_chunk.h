// The PLYR chunk: the whole GameState, field by field in its fixed order,
// with the level records (LVNF), the game options (GMCP) and the ghosts
// (GHST) nested inside. It is written at version 31 and read at versions 1
// to 31; an older chunk lacks the fields later versions added, and the
// reader puts in their place what those games played with. Version 31 has
// the rows of version 30; its saved commands hold core's own ids as they
// stand today, where older versions held 120, 123 and 124.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/byte_stream.h"
#include "state/quest_record.h"

namespace varn {

struct GameState;
class SaveFileStream;

inline constexpr int32_t kGameStateChunkVersion = 31;
// A version-31 chunk without ghosts, its header included.
inline constexpr size_t kGameStateChunkBytes = 4783345;
// Counted from the chunk's header: where the LVNF chunk of slot 0 begins.
inline constexpr size_t kFirstLevelInfoOffset = 4121638;

// Row 68: the words of the arena, of Dovad's quest and of the quest givers,
// one a slot in the order of QuestNPCArenaSlots; the slots after the last
// word are written as 0 and not read. A save made while these words were
// kept by name has them in the GEXT chunk under `name` (and 0 in this row);
// a save from before that chunk had some of them in other slots of this
// row (`old_slot`, -1 for none), among other words.
inline constexpr int kQuestNPCArenaWords = 43;
struct QuestNPCArenaSlot {
  const char* name;
  int32_t QuestWords::*word;
  int old_slot;
};
std::span<const QuestNPCArenaSlot> QuestNPCArenaSlots();
// Row 68 as the last read of the chunk found it, for a save from before the
// GEXT chunk, whose row held other words.
const std::array<int32_t, kQuestNPCArenaWords>& QuestNPCArenaRowAsRead();

// Writes (reading 0) or reads (reading 1) the chunk of `record`; a peek
// (peek 1) reads only the name, race, class, gender, position, character
// level, turn and game mode. A read refuses a version it does not know and every
// count, index or coordinate no game could have saved, with the reason in
// `error`; a peek refuses quietly. Older chunks take the world places their
// version lacked, which acts on the one game record.
bool SerializeGameStateChunk(int reading, int peek, GameState& record, SaveFileStream& file,
                             std::string* error = nullptr);

// The chunk of the one GameState.
bool SaveGameStateChunk(ByteSink& file);
// Reads (peek 0) or peeks at (peek 1) the chunk into the one GameState; on
// success every level slot gets a new check value and the message-buffer
// mode is chosen again from the display mode.
bool LoadGameStateChunk(ByteSource& file, int peek, std::string* error = nullptr);

// The checks of a loaded game state that need the screen size it was saved
// with (known once the display chunk is read): the stored positions lie on
// the map.
bool CheckGameStatePositions(std::string* error);

}  // namespace varn
