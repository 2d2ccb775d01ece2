/*
 * Handles the option words of one game: their defaults, how far they scale the score, their short
 * code and their chunk in a file. A private reference copy decides whether a game counts as
 * customized, and it holds zeros until InitializeGameOptions has run. The short code rests on that
 * comparison, while the saving and loading functions must agree on the order of the words, which
 * is the order of the option indexes.
 */
#include "session/game_options.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"
#include "session/game_setups.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"

namespace varn {

namespace {

constexpr char kGameOptionsTag[] = "GMCP";

// The defaults the game's options are compared with.
GameOptionSet reference_options = {};

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

}  // namespace

void InitializeGameOptions() {
  std::memcpy(Game.GameOptions, kDefaultGameOptions, sizeof Game.GameOptions);
  std::memcpy(reference_options, kDefaultGameOptions, sizeof reference_options);
}

void SetDefaultGameOptions(GameSetup& setup) {
  std::memcpy(setup.options, kDefaultGameOptions, sizeof setup.options);
}

bool GameOptionsDiffer(const GameOptionSet& options) {
  return !std::equal(options, options + kGameOptionCount, reference_options);
}

// Starts from 100, raises it first and then cuts it down, dropping the fraction at each step, so
// the order of the steps shapes the result. With talents 0, monster strength 2, a nonzero continue
// option and the rest neutral, 110 becomes 165 and then 20; dividing first would give 13 and then
// 19.
int GameOptionsScoreFactor(const GameOptionSet& options) {
  // The working value is kept at 16 bits, as the score has always been.
  int16_t f = 100;
  if (options[kGameOptionTalents] == 1) {
    f = 105;
  } else if (options[kGameOptionTalents] == 0) {
    f = 110;
  }
  if (options[kGameOptionMonsterStrength] == 2) f = static_cast<int16_t>((3 * f) >> 1);
  if (options[kGameOptionTreasure] == 0) f = static_cast<int16_t>((3 * f) >> 1);
  if (options[kGameOptionCorruption] == 0) f = static_cast<int16_t>(f >> 1);
  if (options[kGameOptionHunger] == 0) {
    f = static_cast<int16_t>(f >> 2);
  } else if (options[kGameOptionHunger] == 1) {
    f = static_cast<int16_t>((4 * f) / 5);
  }
  if (options[kGameOptionContinueAfterSave] != 0) f = static_cast<int16_t>(f >> 3);
  if (options[kGameOptionMonsterStrength] == 0) f = static_cast<int16_t>(f >> 2);
  if (options[kGameOptionTreasure] == 2) f = static_cast<int16_t>(f >> 1);
  if (options[kGameOptionLuck] == 2) {
    f = static_cast<int16_t>((3 * f) / 10);
  } else if (options[kGameOptionLuck] == 1) {
    f = static_cast<int16_t>((6 * f) / 10);
  }
  // Stacked cuts can reach zero: from 100, corruption 0 gives 50, hunger 0 gives 12, the continue
  // option gives 1 and monster strength 0 gives 0, which is returned as 1.
  return std::max<int>(1, f);
}

std::string GameOptionsCode(const GameOptionSet& options) {
  if (!GameOptionsDiffer(options)) return std::string();
  // A value outside 0 to 2 adds no group to the code.
  auto by_level = [](int32_t value, const char* less, const char* same, const char* more) {
    return value == 1 ? same : value == 0 ? less : value == 2 ? more : "";
  };
  std::string code;
  code += options[kGameOptionCorruption] != 0 ? "C1 " : "C0 ";
  code += options[kGameOptionHunger] == 2 ? "H1 " : options[kGameOptionHunger] == 1 ? "H= " : "H0 ";
  code += by_level(options[kGameOptionMonsterStrength], "M< ", "M= ", "M> ");
  code += options[kGameOptionContinueAfterSave] == 0 ? "D+ " : "D- ";
  code += by_level(options[kGameOptionTreasure], "$< ", "$= ", "$> ");
  code += options[kGameOptionLuck] == 0 ? "R:) " : options[kGameOptionLuck] == 1 ? "R:/ " : "R:( ";
  code += options[kGameOptionTalents] == 0 ? "T0 " : options[kGameOptionTalents] == 1 ? "T= " : "T* ";
  return code;
}

bool SaveGameOptionsChunk(ByteSink& file, const GameOptionSet& options, std::string* error) {
  bool written = WriteChunkHeader(kGameOptionsTag, kGameOptionsChunkVersion, file);
  // The first failed write ends the loop; the bytes already sent stay in the sink.
  for (int k = 0; written && k < kGameOptionCount; ++k) {
    written = WriteLittleEndian32(file, options[k]);
  }
  if (!written) SetError(error, "Could not write the game options.");
  return written;
}

// Reads into a local copy that reaches `options` only after the last check, so a failed load
// leaves the caller's words as they were.
bool LoadGameOptionsChunk(ByteSource& file, GameOptionSet& options, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGameOptionsTag, &version, file, error)) return false;
  GameOptionSet read = {};
  bool complete = true;
  if (version == 2) {
    for (int k = 0; complete && k < kGameOptionCount; ++k) {
      complete = ReadLittleEndian32(file, read[k]);
    }
  } else if (version == 1) {
    // Version 1 knew hunger only as on or off, and had no luck or talent
    // rules: those take the values that played the same.
    int32_t hunger = 0;
    complete = ReadLittleEndian32(file, hunger);
    // Version 1 stores hunger first, then the words from corruption to treasure; the loop counts
    // on those indexes being consecutive.
    for (int k = kGameOptionCorruption; complete && k <= kGameOptionTreasure; ++k) {
      complete = ReadLittleEndian32(file, read[k]);
    }
    read[kGameOptionHunger] = hunger != 0 ? 2 : 0;
    read[kGameOptionLuck] = 0;
    read[kGameOptionTalents] = 2;
  } else {
    SetError(error, InvalidChunkVersionMessage(kGameOptionsTag, version));
    return false;
  }
  if (!complete) {
    SetError(error, "Could not read the game options.");
    return false;
  }
  // The talent rules know three modes and stop the game at any other.
  if (read[kGameOptionTalents] < 0 || read[kGameOptionTalents] > 2) {
    SetError(error, Format("The game options hold an unknown talent selection mode (%d).",
                           read[kGameOptionTalents]));
    return false;
  }
  std::memcpy(options, read, sizeof read);
  return true;
}

bool SerializeGameOptionsChunk(int reading, GameOptionSet& options, SaveFileStream& file,
                               std::string* error) {
  return reading != 0 ? LoadGameOptionsChunk(file, options, error)
                      : SaveGameOptionsChunk(file, options, error);
}

}  // namespace varn
