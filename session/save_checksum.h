// The chunk container of saved games and temporary level files: the chunk
// header, the two running checksums that every field transfer updates, the
// checksum trailers between groups of chunks, and the saved game's first
// chunk (VARN). Each saved part of the game has its own chunk writer and
// reader in the module that owns the data; they all move their fields
// through a SaveFileStream and these headers.
//
// A file never stops the program: a short read, another tag or a version
// this build does not know gives false with the reason (the text shown when
// the file is refused) in `error`. Misuse by the game itself (a tag that is
// not four letters) is a FatalError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "core/chunk_framing.h"

namespace varn {

class SaveFileStream;

inline constexpr int kChecksumTrailerSize = 20;
// The VARN chunk is written at version 2 and read at 1 or 2; files of
// version 1 have no GEVT chunk.
inline constexpr int32_t kSaveFileVersion = 2;

// The running checksum of a saved-game file; bytes are folded into it only
// while it is enabled.
uint32_t GetSaveChecksum();
void SetSaveChecksum(uint32_t value);
int IsSaveChecksumEnabled();
void SetSaveChecksumEnabled(int enabled);
// The running checksum of a temporary level file: every transfer folds into
// it, with a shift that keeps the sign (so it differs from the save checksum
// from the first byte on).
int32_t GetLevelChecksum();
// 1 when the latest trailer comparison of a load found a mismatch.
extern int LastChecksumCheckFailed;
// The VARN version of the saved game being written (2) or read (1 or 2).
extern int32_t SaveFileVersion;

// Folds a buffer into the level checksum, and into the save checksum while
// it is enabled.
void FoldIntoChecksums(const void* data, size_t count);

// A stream folds the bytes it moves in bulk, later: it claims the folding
// before it moves bytes it has not folded, and every read or change of the
// checksums first lets the claiming stream fold what it moved, so the
// checksums always come out as if every byte had been folded at once.
void ClaimChecksumFolding(SaveFileStream* stream);
void ReleaseChecksumFolding(const SaveFileStream* stream);
void SettleChecksumFolding();
// Folds without settling: only for the stream's own pending bytes.
void FoldBytesNow(const void* data, size_t count);

void StartSaveChecksum();   // all ones, and enabled
void FinishSaveChecksum();  // complemented, and disabled
void StartLevelChecksum();  // all ones

// Writes a trailer for the current SaveChecksum (or, once the game is marked
// as tampered with, the marker words and a zero checksum), past the
// checksums. False when a word could not be written: "Checksum error 1A."
// in the tampered form, "Checksum error 1B." otherwise.
bool WriteChecksumTrailer(SaveFileStream& file, std::string* error = nullptr);
// Reads a trailer past the checksums: its checksum word becomes the
// SaveChecksum, and when the derived words do not match it, the SaveChecksum
// becomes 0 and the game is marked as tampered with for good. False on a
// short read ("Checksum error 2.").
bool ReadChecksumTrailer(SaveFileStream& file, std::string* error = nullptr);
// Reads an intermediate trailer written with `mask` and compares it with the
// running SaveChecksum, which it leaves as it was. A mismatch sets
// LastChecksumCheckFailed and marks the game as tampered with. False on a
// short read; the tampered mark is in the game state.
bool VerifyMaskedChecksumTrailer(SaveFileStream& file, uint32_t mask,
                                 std::string* error = nullptr);

// The VARN chunk: just its header.
bool WriteSaveFileHeader(ByteSink& file);
// Reads it into SaveFileVersion; a version other than 1 or 2 is refused with
// "Required save file version for this game: one of 1-2.\nActual save file
// version: %d".
bool ReadSaveFileHeader(ByteSource& file, std::string* error = nullptr);
// 1 when the file (at its start) begins with a VARN header of version 1 or
// 2, else 0; it reads exactly the 8 header bytes.
int IsValidSaveFile(ByteSource& file);

// The start-up step "Initializing debug mode": prepares the checksum lookup
// tables (once per run) and deletes VARN.DBG in the current folder.
void InitializeDebugMode();
void ShutdownDebugMode();
// The program's first step: the version text agrees with the version numbers.
void CheckVersionScheme();

}  // namespace varn
