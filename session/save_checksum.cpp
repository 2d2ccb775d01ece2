/*
 * Keeps two running 32-bit checksums over save data, one for the whole save and one for a level,
 * and handles the trailer and the version header of the file. Both checksums live in this file's
 * variables, and one stream at a time may hold moved bytes that are not folded in yet. The
 * functions that read or change a checksum therefore settle that stream first. A save checksum is
 * started, fed and then finished, and the trailer stores whatever value it holds at that moment.
 */
#include "session/save_checksum.h"

#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/text.h"
#include "core/version.h"
#include "state/game_state.h"
#include "session/integrity_constants.h"
#include "session/save_file_stream.h"

namespace varn {

// Set by VerifyMaskedChecksumTrailer alone; it keeps its old value when a trailer cannot be read.
int LastChecksumCheckFailed = 0;
int32_t SaveFileVersion = 0;

namespace {

constexpr char kVersionText[] = VARN_VERSION;

constexpr char kSaveFileTag[] = "VARN";
constexpr char kDebugFileName[] = "VARN.DBG";

uint32_t save_checksum = 0;
int save_checksum_enabled = 0;
uint32_t level_checksum = 0;
SaveFileStream* folding_stream = nullptr;  // holds moved bytes not folded yet

// Eight bytes at a time. The state after four byte steps is a linear
// function G of (state XOR the four bytes), plus, for the sign-keeping
// checksum, the old sign spread over the whole word (S). So after eight
// bytes w0, w1 from state h:
//   h8 = (G(G(u)) ^ S(G(u))) ^ G(w1) ^ (G(S(h)) ^ S(h)),  u = h ^ w0,
// where S is 0 for the save checksum. The tables hold both maps byte by
// byte: [0..3] the first, [4..7] G; SaveChecksumTable stays the one constant
// they come from.
struct FoldTables {
  uint32_t logical[8][256];
  uint32_t arithmetic[8][256];
  uint32_t arithmetic_sign;  // G(S(h)) ^ S(h) for a state with its sign set
};
FoldTables fold_tables;
bool fold_tables_prepared = false;

inline uint32_t StepLogical(uint32_t h, uint8_t byte) {
  return SaveChecksumTable[(h ^ byte) & 0xFFu] ^ (h >> 8);
}

// Differs from the logical step in what the shift brings in at the top: 0x80000000 becomes
// 0xFF800000 here and 0x00800000 there, before the table entry is mixed in.
inline uint32_t StepArithmetic(uint32_t h, uint8_t byte) {
  return SaveChecksumTable[(h ^ byte) & 0xFFu] ^
         static_cast<uint32_t>(static_cast<int32_t>(h) >> 8);
}

inline uint32_t SignSpread(uint32_t h) {
  return static_cast<uint32_t>(static_cast<int32_t>(h) >> 31);
}

// Takes the word apart into bytes, the lowest through table[first] and the highest through
// table[first + 3]. This works because the map is linear: the XOR of the four parts is the map of
// the whole word.
inline uint32_t Apply(const uint32_t (&table)[8][256], int first, uint32_t u) {
  return table[first][u & 0xFFu] ^ table[first + 1][(u >> 8) & 0xFFu] ^
         table[first + 2][(u >> 16) & 0xFFu] ^ table[first + 3][u >> 24];
}

// Finds G by stepping four zero bytes from a state in which a single byte is set. The second loop
// applies G to those results, so the upper half of the tables must be complete before it starts.
void PrepareFoldTables() {
  for (int k = 0; k < 4; ++k) {
    for (uint32_t x = 0; x < 256; ++x) {
      uint32_t start = x << (8 * k);
      uint32_t logical = start;
      uint32_t arithmetic = start;
      for (int step = 0; step < 4; ++step) {
        logical = StepLogical(logical, 0);
        arithmetic = StepArithmetic(arithmetic, 0);
      }
      fold_tables.logical[4 + k][x] = logical;
      // Takes the spread sign out again, leaving the pure G that the folds need. It matters just
      // for k = 3 and x of 128 or more: x = 0x80 starts from 0x80000000, whose spread is all ones.
      fold_tables.arithmetic[4 + k][x] = arithmetic ^ SignSpread(start);
    }
  }
  for (int k = 0; k < 4; ++k) {
    for (uint32_t x = 0; x < 256; ++x) {
      uint32_t logical = fold_tables.logical[4 + k][x];
      uint32_t arithmetic = fold_tables.arithmetic[4 + k][x];
      fold_tables.logical[k][x] = Apply(fold_tables.logical, 4, logical);
      fold_tables.arithmetic[k][x] =
          Apply(fold_tables.arithmetic, 4, arithmetic) ^ SignSpread(arithmetic);
    }
  }
  fold_tables.arithmetic_sign = Apply(fold_tables.arithmetic, 4, 0xFFFFFFFFu) ^ 0xFFFFFFFFu;
  fold_tables_prepared = true;
}

// Builds the word low byte first whatever the machine's byte order: 01 02 03 04 gives 0x04030201.
// The first byte must be lowest because the byte steps consume the state from that end.
inline uint32_t LoadWord(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline uint32_t FoldLogical(uint32_t h, uint32_t w0, uint32_t w1) {
  return Apply(fold_tables.logical, 0, h ^ w0) ^ Apply(fold_tables.logical, 4, w1);
}

// The sign comes from h before w0 is mixed in, as in the byte steps. Its spread is all ones or
// zero and so switches the constant on or off without a branch.
inline uint32_t FoldArithmetic(uint32_t h, uint32_t w0, uint32_t w1) {
  return Apply(fold_tables.arithmetic, 0, h ^ w0) ^ Apply(fold_tables.arithmetic, 4, w1) ^
         (SignSpread(h) & fold_tables.arithmetic_sign);
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

struct TrailerWords {
  uint32_t quotient;
  uint32_t difference;
  uint32_t product;
  uint32_t mixed;
};

// The words follow from the checksum alone, in unsigned arithmetic that wraps. If the divisor were
// 10, checksum 100 would give 10, 0xFFFFFFA6, 0xFFFFFC7C and 0x3DA. Writer and reader share this
// function, so a change to it makes existing trailers mismatch.
TrailerWords DeriveTrailerWords(uint32_t checksum) {
  TrailerWords words;
  words.quotient = checksum / TrailerDivisor;
  words.difference = words.quotient - checksum;
  words.product = words.quotient * words.difference;
  words.mixed = words.product ^ words.difference;
  return words;
}

void PutWord(unsigned char* bytes, uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[k] = static_cast<unsigned char>(value >> (8 * k));
}

}  // namespace

// Folds at once without settling, so bytes that came earlier must already be in. The level
// checksum takes the bytes in both branches, the save checksum just while enabled. 19 bytes become
// two folds of eight and three single steps, with the same result as 19 steps.
void FoldBytesNow(const void* data, size_t count) {
  if (!fold_tables_prepared) PrepareFoldTables();
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  uint32_t level = level_checksum;
  if (save_checksum_enabled != 0) {
    uint32_t save = save_checksum;
    for (; count >= 8; count -= 8, bytes += 8) {
      uint32_t w0 = LoadWord(bytes);
      uint32_t w1 = LoadWord(bytes + 4);
      save = FoldLogical(save, w0, w1);
      level = FoldArithmetic(level, w0, w1);
    }
    for (; count > 0; --count, ++bytes) {
      save = StepLogical(save, *bytes);
      level = StepArithmetic(level, *bytes);
    }
    save_checksum = save;
  } else {
    for (; count >= 8; count -= 8, bytes += 8) {
      level = FoldArithmetic(level, LoadWord(bytes), LoadWord(bytes + 4));
    }
    for (; count > 0; --count, ++bytes) level = StepArithmetic(level, *bytes);
  }
  level_checksum = level;
}

// Settles the previous holder before the new one takes over, because the checksums depend on the
// order of the bytes.
void ClaimChecksumFolding(SaveFileStream* stream) {
  if (folding_stream == stream) return;
  SettleChecksumFolding();
  folding_stream = stream;
}

// Drops the stream without folding what it still holds; a stream that is not the holder changes
// nothing.
void ReleaseChecksumFolding(const SaveFileStream* stream) {
  if (folding_stream == stream) folding_stream = nullptr;
}

void SettleChecksumFolding() {
  if (folding_stream == nullptr) return;
  SaveFileStream* stream = folding_stream;
  // Cleared before the call, so that a settle reached from inside the folding returns at once
  // instead of recursing.
  folding_stream = nullptr;
  stream->FoldPendingBytes();
}

void FoldIntoChecksums(const void* data, size_t count) {
  SettleChecksumFolding();
  FoldBytesNow(data, count);
}

uint32_t GetSaveChecksum() {
  SettleChecksumFolding();
  return save_checksum;
}

void SetSaveChecksum(uint32_t value) {
  SettleChecksumFolding();
  save_checksum = value;
}

int IsSaveChecksumEnabled() {
  SettleChecksumFolding();
  return save_checksum_enabled;
}

// Pending bytes must go in under the old setting, since folding looks at the switch when it runs
// and not when the bytes were moved.
void SetSaveChecksumEnabled(int enabled) {
  SettleChecksumFolding();
  save_checksum_enabled = enabled != 0 ? 1 : 0;
}

int32_t GetLevelChecksum() {
  SettleChecksumFolding();
  return static_cast<int32_t>(level_checksum);
}

void StartSaveChecksum() {
  SettleChecksumFolding();
  save_checksum = 0xFFFFFFFFu;
  save_checksum_enabled = 1;
}

// Settling must come before the inversion, or late bytes would be folded into the inverted value.
// A second call would undo the inversion.
void FinishSaveChecksum() {
  SettleChecksumFolding();
  save_checksum = ~save_checksum;
  save_checksum_enabled = 0;
}

void StartLevelChecksum() {
  SettleChecksumFolding();
  level_checksum = 0xFFFFFFFFu;
}

// Writes five words, low byte first: the four derived ones and the checksum. With the flag set it
// writes the marker words and checksum 0 instead. Checksum 0 derives four zeros, so a marker word
// other than zero makes ReadChecksumTrailer set the flag again.
bool WriteChecksumTrailer(SaveFileStream& file, std::string* error) {
  unsigned char bytes[kChecksumTrailerSize];
  bool tampered = Game.SaveTamperedFlag != 0;
  if (tampered) {
    for (int k = 0; k < 4; ++k) PutWord(bytes + 4 * k, TamperMarkerWords[k]);
    PutWord(bytes + 16, 0);
  } else {
    uint32_t checksum = GetSaveChecksum();
    TrailerWords words = DeriveTrailerWords(checksum);
    PutWord(bytes, words.quotient);
    PutWord(bytes + 4, words.difference);
    PutWord(bytes + 8, words.product);
    PutWord(bytes + 12, words.mixed);
    PutWord(bytes + 16, checksum);
  }
  if (!file.WriteRawBytes(bytes, sizeof bytes)) {
    SetError(error, tampered ? "Checksum error 1A." : "Checksum error 1B.");
    return false;
  }
  return true;
}

// Returns false just for a failed read; words that do not fit are reported through the flag and a
// checksum of 0. It overwrites the running save checksum, so a caller that still needs that value
// must keep it.
bool ReadChecksumTrailer(SaveFileStream& file, std::string* error) {
  unsigned char bytes[kChecksumTrailerSize];
  if (!file.ReadRawBytes(bytes, sizeof bytes)) {
    SetError(error, "Checksum error 2.");
    return false;
  }
  uint32_t stored[5];
  for (int k = 0; k < 5; ++k) stored[k] = LoadWord(bytes + 4 * k);
  SetSaveChecksum(stored[4]);
  TrailerWords words = DeriveTrailerWords(stored[4]);
  if (words.quotient != stored[0] || words.difference != stored[1] ||
      words.product != stored[2] || words.mixed != stored[3]) {
    SetSaveChecksum(0);
    Game.SaveTamperedFlag = 1;
  }
  return true;
}

bool VerifyMaskedChecksumTrailer(SaveFileStream& file, uint32_t mask, std::string* error) {
  uint32_t running = GetSaveChecksum();
  if (!ReadChecksumTrailer(file, error)) {
    SetSaveChecksum(running);
    return false;
  }
  // A running value of 0x12345678 with mask 0x0000FFFF matches a stored 0x1234A987. A mismatch
  // shows in the two variables, not in the return value, and the OR keeps an earlier mark even
  // when this trailer matches.
  int mismatch = running != (mask ^ GetSaveChecksum()) ? 1 : 0;
  LastChecksumCheckFailed = mismatch;
  Game.SaveTamperedFlag |= mismatch;
  SetSaveChecksum(running);
  return true;
}

bool WriteSaveFileHeader(ByteSink& file) {
  SaveFileVersion = kSaveFileVersion;
  return WriteChunkHeader(kSaveFileTag, kSaveFileVersion, file);
}

bool ReadSaveFileHeader(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kSaveFileTag, &version, file, error)) return false;
  if (version != 1 && version != 2) {
    SetError(error, Format("Required save file version for this game: one of 1-%d.\n"
                           "Actual save file version: %d",
                           kSaveFileVersion, version));
    return false;
  }
  // Reached after both checks, so a refused file leaves the previous version in place.
  SaveFileVersion = version;
  return true;
}

int IsValidSaveFile(ByteSource& file) {
  char tag[4];
  int32_t version = 0;
  if (!PeekChunkHeader(tag, &version, file)) return 0;
  // The tag has no terminator, hence the comparison of exactly four bytes.
  return std::memcmp(tag, kSaveFileTag, 4) == 0 && (version == 1 || version == 2) ? 1 : 0;
}

void InitializeDebugMode() {
  if (!fold_tables_prepared) PrepareFoldTables();
  DeleteFile(kDebugFileName);
}

void ShutdownDebugMode() {}

// The text must be the three numbers joined by dots and nothing more; any suffix ends in the fatal
// error.
void CheckVersionScheme() {
  std::string numbers = Format("%d.%d.%d", kVersionMajor, kVersionMinor, kVersionPatch);
  if (numbers != kVersionText) {
    FatalError("Inconsistent version scheme in VARN sources: '%s' string versus '%s' numericals!",
               kVersionText, numbers.c_str());
  }
}

}  // namespace varn
