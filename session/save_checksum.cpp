#include "session/save_checksum.h"

#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/text.h"
#include "session/game_state.h"
#include "session/integrity_constants.h"
#include "session/save_file_stream.h"

namespace varn {

uint32_t SaveChecksum = 0;
int SaveChecksumEnabled = 0;
int32_t LevelChecksum = 0;
int LastChecksumCheckFailed = 0;
int32_t SaveFileVersion = 0;

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionPatch = 0;
constexpr char kVersionText[] = "1.0.0";

constexpr char kSaveFileTag[] = "VARN";
constexpr char kDebugFileName[] = "VARN.DBG";

// Four bytes at a time: the state after four byte steps is a linear function
// of (state XOR the four bytes), plus, for the sign-keeping checksum, the old
// sign spread over the whole word. These tables hold that function byte by
// byte; SaveChecksumTable stays the one constant they come from.
struct FoldTables {
  uint32_t logical[4][256];
  uint32_t arithmetic[4][256];
};
FoldTables fold_tables;
bool fold_tables_prepared = false;

inline uint32_t StepLogical(uint32_t h, uint8_t byte) {
  return SaveChecksumTable[(h ^ byte) & 0xFFu] ^ (h >> 8);
}

inline uint32_t StepArithmetic(uint32_t h, uint8_t byte) {
  return SaveChecksumTable[(h ^ byte) & 0xFFu] ^
         static_cast<uint32_t>(static_cast<int32_t>(h) >> 8);
}

inline uint32_t SignSpread(uint32_t h) {
  return static_cast<uint32_t>(static_cast<int32_t>(h) >> 31);
}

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
      fold_tables.logical[k][x] = logical;
      fold_tables.arithmetic[k][x] = arithmetic ^ SignSpread(start);
    }
  }
  fold_tables_prepared = true;
}

inline uint32_t LoadWord(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline uint32_t FoldWord(const uint32_t (&table)[4][256], uint32_t u) {
  return table[0][u & 0xFFu] ^ table[1][(u >> 8) & 0xFFu] ^ table[2][(u >> 16) & 0xFFu] ^
         table[3][u >> 24];
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// A tag the game passes must be exactly four letters.
void CheckTagLength(const char* tag) {
  if (tag == nullptr || std::strlen(tag) != 4) {
    FatalError("Invalid chunk name length '%s'.", tag == nullptr ? "(null)" : tag);
  }
}

struct TrailerWords {
  uint32_t quotient;
  uint32_t difference;
  uint32_t product;
  uint32_t mixed;
};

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

void FoldIntoChecksums(const void* data, size_t count) {
  if (!fold_tables_prepared) PrepareFoldTables();
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  uint32_t level = static_cast<uint32_t>(LevelChecksum);
  if (SaveChecksumEnabled != 0) {
    uint32_t save = SaveChecksum;
    for (; count >= 4; count -= 4, bytes += 4) {
      uint32_t word = LoadWord(bytes);
      save = FoldWord(fold_tables.logical, save ^ word);
      level = FoldWord(fold_tables.arithmetic, level ^ word) ^ SignSpread(level);
    }
    for (; count > 0; --count, ++bytes) {
      save = StepLogical(save, *bytes);
      level = StepArithmetic(level, *bytes);
    }
    SaveChecksum = save;
  } else {
    for (; count >= 4; count -= 4, bytes += 4) {
      level = FoldWord(fold_tables.arithmetic, level ^ LoadWord(bytes)) ^ SignSpread(level);
    }
    for (; count > 0; --count, ++bytes) level = StepArithmetic(level, *bytes);
  }
  LevelChecksum = static_cast<int32_t>(level);
}

void StartSaveChecksum() {
  SaveChecksum = 0xFFFFFFFFu;
  SaveChecksumEnabled = 1;
}

void FinishSaveChecksum() {
  SaveChecksum = ~SaveChecksum;
  SaveChecksumEnabled = 0;
}

void StartLevelChecksum() { LevelChecksum = -1; }

bool WriteChunkHeader(const char* tag, int32_t version, ByteSink& file) {
  CheckTagLength(tag);
  char letters[5];
  std::memcpy(letters, tag, 5);
  return WriteChunkTagAndVersion(file, letters, version);
}

bool ReadChunkHeader(const char* expected_tag, int32_t* version, ByteSource& file,
                     std::string* error) {
  CheckTagLength(expected_tag);
  char tag[4];
  if (!ReadChunkTag(file, tag)) {
    SetError(error, Format("The file ends where chunk '%s' should begin.", expected_tag));
    return false;
  }
  if (std::memcmp(tag, expected_tag, 4) != 0) {
    SetError(error, Format("Expected chunk '%s' not found.", expected_tag));
    return false;
  }
  if (!ReadLittleEndian32(file, *version)) {
    SetError(error, Format("The file ends where chunk '%s' should begin.", expected_tag));
    return false;
  }
  return true;
}

bool PeekChunkHeader(char (&tag)[4], int32_t* version, ByteSource& file) {
  return ReadChunkTag(file, tag) && ReadLittleEndian32(file, *version);
}

std::string InvalidChunkVersionMessage(const char* tag, int32_t version) {
  return Format("Found chunk '%s' with invalid version %d.", tag, version);
}

bool WriteChecksumTrailer(SaveFileStream& file, std::string* error) {
  unsigned char bytes[kChecksumTrailerSize];
  bool tampered = Game.SaveTamperedFlag != 0;
  if (tampered) {
    for (int k = 0; k < 4; ++k) PutWord(bytes + 4 * k, TamperMarkerWords[k]);
    PutWord(bytes + 16, 0);
  } else {
    TrailerWords words = DeriveTrailerWords(SaveChecksum);
    PutWord(bytes, words.quotient);
    PutWord(bytes + 4, words.difference);
    PutWord(bytes + 8, words.product);
    PutWord(bytes + 12, words.mixed);
    PutWord(bytes + 16, SaveChecksum);
  }
  if (!file.WriteRawBytes(bytes, sizeof bytes)) {
    SetError(error, tampered ? "Checksum error 1A." : "Checksum error 1B.");
    return false;
  }
  return true;
}

bool ReadChecksumTrailer(SaveFileStream& file, std::string* error) {
  unsigned char bytes[kChecksumTrailerSize];
  if (!file.ReadRawBytes(bytes, sizeof bytes)) {
    SetError(error, "Checksum error 2.");
    return false;
  }
  uint32_t stored[5];
  for (int k = 0; k < 5; ++k) stored[k] = LoadWord(bytes + 4 * k);
  SaveChecksum = stored[4];
  TrailerWords words = DeriveTrailerWords(stored[4]);
  if (words.quotient != stored[0] || words.difference != stored[1] ||
      words.product != stored[2] || words.mixed != stored[3]) {
    SaveChecksum = 0;
    Game.SaveTamperedFlag = 1;
  }
  return true;
}

bool VerifyMaskedChecksumTrailer(SaveFileStream& file, uint32_t mask, std::string* error) {
  uint32_t running = SaveChecksum;
  if (!ReadChecksumTrailer(file, error)) {
    SaveChecksum = running;
    return false;
  }
  int mismatch = running != (mask ^ SaveChecksum) ? 1 : 0;
  LastChecksumCheckFailed = mismatch;
  Game.SaveTamperedFlag |= mismatch;
  SaveChecksum = running;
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
  SaveFileVersion = version;
  return true;
}

int IsValidSaveFile(ByteSource& file) {
  char tag[4];
  int32_t version = 0;
  if (!PeekChunkHeader(tag, &version, file)) return 0;
  return std::memcmp(tag, kSaveFileTag, 4) == 0 && (version == 1 || version == 2) ? 1 : 0;
}

void InitializeDebugMode() {
  if (!fold_tables_prepared) PrepareFoldTables();
  DeleteFile(kDebugFileName);
}

void ShutdownDebugMode() {}

void CheckVersionScheme() {
  std::string numbers = Format("%d.%d.%d", kVersionMajor, kVersionMinor, kVersionPatch);
  if (numbers != kVersionText) {
    FatalError("Inconsistent version scheme in VARN sources: '%s' string versus '%s' numericals!",
               kVersionText, numbers.c_str());
  }
}

}  // namespace varn
