// Ghosts of former characters: the game's ghost table, its GHST chunk, and
// the crypt (crypt.dat in the data folder) where ghosts wait between games.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "core/json.h"
#include "state/ghost_bonus.h"
#include "state/ghost_record.h"

namespace varn {

inline constexpr int kCryptSize = 100;
// The crypt's file is kCryptFileName (core/folders.h).
inline constexpr char kCryptLockName[] = "VARN_CR.LCK";

// The ghosts stored outside any game; it lives as long as the program.
struct CryptGhostPool {
  int16_t count = 0;  // the first `count` ghosts are used
  int16_t creation_kicker = 0;
  int16_t encounter_kicker = 0;
  Ghost ghosts[kCryptSize];
};

// Gives a record its empty values; the item slots keep what they hold.
void InitializeGhost(Ghost& ghost);

// The GHST chunk of one ghost, inside the game-state chunk: the header, the
// fields, then one ITEM chunk per carried item. The writer fails at the
// first failed write; the reader also refuses an unknown version, an item
// count outside 0..10 and texts without their end, with the reason.
bool SaveGhostChunk(ByteSink& file, const Ghost& ghost);
bool LoadGhostChunk(ByteSource& file, Ghost& ghost, std::string* error = nullptr);

// Whether the dead character returns as a ghost: never, in this game.
bool TryCreatePCGhost();
// Asked at the end of every level build: whether a ghost came to the level.
// None ever does.
bool PlaceLevelGhost();

// At the death of the character each ghost of the game goes back to the
// crypt with chance 80 in 100; the others stay in the table.
void MoveGhostsToCrypt();
// Lays the ghost of that table index in the crypt and empties its record.
void AddGhostToCrypt(int index);

// Stores a copy of the ghost in the crypt and rewrites crypt.dat; a set
// `halve_kicker` halves the creation kicker. While the crypt is not open,
// crypt.dat is read first, so that the ghosts stored by earlier games and
// by games running beside this one stay; all of it happens under the lock
// file shared by every game of the base folder. The file is replaced
// through a temporary file, so a failed write keeps the old one.
void AddCryptGhost(Ghost ghost, int halve_kicker);
// The slot for a new ghost: the next free one, or in a full crypt a random
// one (39 in 100) or else the oldest ghost's (the lowest slot on ties). The
// slot comes back initialised.
int ChooseCryptSlot();
// Writes crypt.dat from the pool alone; false (the old file untouched, a
// minor error shown) when it could not.
bool WriteCryptFile();
// Reads crypt.dat into the pool: a missing file gives an empty crypt; a file
// that cannot be used is renamed to crypt.dat.bad (or .bad1, ...) with a
// log line, and the crypt starts empty. False in that case.
bool ReadCryptFile();

// The crypt document and its parts; the caller owns what it gets.
JsonPtr CryptToJson(const CryptGhostPool& pool);
JsonPtr GhostToJson(const Ghost& ghost);
JsonPtr ItemToJson(const Item& item);
// The reverse; false for a document that does not describe a crypt (a wrong
// version, a member of the wrong kind, an unknown item kind or status).
// More than 100 ghosts or 10 items of a ghost are cut off.
bool CryptFromJson(const JsonNode* document, CryptGhostPool& pool);
bool GhostFromJson(const JsonNode* object, Ghost& ghost);
bool ItemFromJson(const JsonNode* object, Item& item);

// Keeping the crypt open across a game, and what an open crypt allows. The
// game itself never opens it. Only an open crypt is written back by these:
// a closed one in memory may be older than crypt.dat.
void OpenCrypt();
void CloseCrypt();
bool IsCryptOpen();
CryptGhostPool& CryptPool();
// Moves crypt ghost `slot` into the first free record of the ghost table,
// active; returns that record's index.
int ActivateCryptGhost(int slot);
// Takes a ghost out of the crypt, moving the later ones down a slot, and
// rewrites crypt.dat.
void RemoveCryptGhost(int slot);
// Moves a random crypt ghost into the buffer of the ghost for a friend.
void TakeRandomCryptGhost();
const Ghost& FriendGhostBuffer();
// Stores a friend's ghost; while the crypt is closed only a warning is
// logged.
void AddGhostFromFriend(const Ghost& ghost);

// Raising the dying character as a ghost. The chance (0 none) weighs the
// character, its death and the place; the name is the character's first
// name with an epithet; the items are its launcher and ammunition and some
// of what it carried, cursed and worn; the description is the text shown
// when the ghost is looked at.
int GhostCreationChance();
std::string ChristenGhost();
void ChooseGhostItems(Ghost& ghost);
std::string DescribeGhost(const Ghost& ghost);

// The crypt ghost that suits the current level and character best, -1 none.
int GetMostAppropriateGhostIndexForCurrentMap();
bool IsCryptGhostOnCurrentLevel();

}  // namespace varn
