/*
 * Keeps the character setups of the game modes, a pair for each mode and a row of saved slots, and
 * stores them in one file. Setups begin from cleared defaults that a mode may then adjust, and the
 * setup for the current game is copied into CurrentGameSetup. Loading and saving work on byte
 * streams, with an options chunk inside each entry, and loaded entries replace the tables only
 * when the whole chunk has been read and checked. The tables hold no usable setups until
 * InitializeGameSetups or a reading of the file has run.
 */
#include "session/game_setups.h"

#include <cstring>

#include "character/player_character.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/text.h"
#include "core/user_text_file.h"
#include "core/windows.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/save_checksum.h"
#include "world/calendar.h"

namespace varn {

// Indexed by the method number stored in a setup, so the order is bound to the saved files as
// well. The code that looks up a name checks the range first.
const char* const AttributeMethodNames[kAttributeMethodCount] = {
    "spontaneous", "Fate-based",     "chaotic",      "fixed",
    "point-based", "question-based", "predetermined"};

// Both records of a mode get the same defaults and both go into the file; GetCurrentGameSetup
// works with record 0.
GameSetup GameSetupTable[kGameModeCount][2];
GameSetup SavedGameSetupTable[kSavedGameSetupCount];
CurrentSetup CurrentGameSetup;

namespace {

constexpr char kGameSetupTag[] = "GSUD";
// Far above the 2,000-odd bytes of a complete file.
constexpr long long kGameSetupFileLimit = 64 * 1024;
constexpr int kMostAttributeValue = 99;

// Every setup starts from the default options, no methods, no values and
// attributes of 10.
void ClearSetup(GameSetup& setup) {
  // Wiping the whole struct also clears any padding, which GameSetupsDiffer would compare along
  // with the fields. It has to come before the options are set. A method of 0 reads as
  // "spontaneous".
  std::memset(&setup, 0, sizeof setup);
  SetDefaultGameOptions(setup);
  setup.race = -1;
  setup.profession = -1;
  setup.gender = -1;
  setup.starSign = kNoStarSign;
  for (int32_t& value : setup.attributes) value = 10;
}

// The options of the tutorial and the standard game: hunger at half, the
// luck rule with its starting bonuses, and fewer talents.
void SetGentleOptions(GameSetup& setup) {
  setup.options[kGameOptionHunger] = 1;
  setup.options[kGameOptionLuck] = 2;
  setup.options[kGameOptionTalents] = 1;
}

bool IsIn(int32_t value, int32_t lowest, int32_t highest) {
  return value >= lowest && value <= highest;
}

// Keeps out numbers that could not serve as an index or a value later. -1 stands for "not chosen"
// in race, profession, gender and attributes, while the star sign has its own marker, accepted
// before its range is tested.
bool IsSoundSetup(const GameSetup& setup) {
  const int32_t methods[] = {setup.raceMethod, setup.professionMethod, setup.genderMethod,
                             setup.starSignMethod, setup.attributeMethod};
  for (int32_t method : methods) {
    if (!IsIn(method, 0, kAttributeMethodCount - 1)) return false;
  }
  if (!IsIn(setup.race, -1, kRaceCount - 1) || !IsIn(setup.profession, -1, kPCClassCount - 1) ||
      !IsIn(setup.gender, -1, 1)) {
    return false;
  }
  if (setup.starSign != kNoStarSign && !IsIn(setup.starSign, 0, kStarSignCount - 1)) return false;
  for (int32_t value : setup.attributes) {
    if (!IsIn(value, -1, kMostAttributeValue)) return false;
  }
  return true;
}

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

std::string GameSetupFilePath() { return GetPathSlot(DataFolder) + "/" + kGameSetupFileName; }

}  // namespace

// ResetAllGameSetups calls this for every mode number below kGameModeCount, so a new mode needs a
// case here or the first reset ends in the fatal error.
void SetGameSetupDefaults(int mode, GameSetup& setup) {
  switch (mode) {
    case kGameModeTutorial:
      SetTutorialSetupDefaults(setup);
      break;
    case kGameModeRoguelike:
    case kGameModeExploration:
    case kGameModeNetwork:
    case kGameModeCustomized:
      SetRoguelikeSetupDefaults(setup);
      break;
    case kGameModeChallenge:
      SetChallengeSetupDefaults(setup);
      break;
    case kGameModeStandard:
      SetStandardSetupDefaults(setup);
      break;
    default:
      FatalError("Unexpected game mode: %d.", mode);
  }
}

void SetTutorialSetupDefaults(GameSetup& setup) {
  ClearSetup(setup);
  SetGentleOptions(setup);
  setup.raceMethod = kMethodFixed;
  setup.professionMethod = kMethodFixed;
  setup.genderMethod = kMethodSpontaneous;
  setup.starSignMethod = kMethodFate;
  setup.attributeMethod = kMethodFate;
  setup.race = kHuman;
  setup.profession = kFighter;
}

void SetRoguelikeSetupDefaults(GameSetup& setup) { ClearSetup(setup); }

void SetStandardSetupDefaults(GameSetup& setup) {
  ClearSetup(setup);
  SetGentleOptions(setup);
  setup.starSignMethod = kMethodFate;
  setup.attributeMethod = kMethodFate;
}

void SetChallengeSetupDefaults(GameSetup& setup) {
  ClearSetup(setup);
  const ChallengeSetup& challenge = GetChallengeSetup();
  const bool fixed_gender = HasChallengeRule(kChallengeFixedGenderRule);
  setup.raceMethod = kMethodFixed;
  setup.professionMethod = kMethodFixed;
  setup.genderMethod = fixed_gender ? kMethodFixed : kMethodSpontaneous;
  setup.starSignMethod = kMethodFixed;
  setup.attributeMethod = kMethodFate;
  setup.race = challenge.race;
  setup.profession = challenge.profession;
  // Without the gender rule the gender stays at -1, and IsGameSetupComplete is false until one is
  // chosen.
  if (fixed_gender) setup.gender = challenge.gender;
  // Whole division counts full months: birthdays 0 to kDaysPerMonth - 1 give sign 0, and
  // kDaysPerMonth itself gives sign 1.
  setup.starSign = challenge.birthday / kDaysPerMonth;
}

void SetGameSetupPairDefaults(int mode) {
  SetGameSetupDefaults(mode, GameSetupOfMode(mode, 0));
  SetGameSetupDefaults(mode, GameSetupOfMode(mode, 1));
}

void ResetAllGameSetups() {
  for (int mode = 0; mode < kGameModeCount; ++mode) SetGameSetupPairDefaults(mode);
  for (GameSetup& slot : SavedGameSetupTable) SetRoguelikeSetupDefaults(slot);
}

void InitializeGameSetups() { ResetAllGameSetups(); }

// Returns the one shared CurrentGameSetup, which the next call overwrites. For the tutorial,
// standard and roguelike modes the mode's own record is first reset to its defaults, so values
// edited or loaded there do not carry into the game. The other modes copy the roguelike record as
// it stands, and useStoredValues tells the caller which case it got.
CurrentSetup& GetCurrentGameSetup() {
  const int mode = Game.GameMode;
  CurrentSetup& current = CurrentGameSetup;
  if (mode == kGameModeTutorial || mode == kGameModeStandard || mode == kGameModeRoguelike) {
    GameSetup& own = GameSetupOfMode(mode, 0);
    SetGameSetupDefaults(mode, own);
    current.setup = own;
    current.useStoredValues = 1;
    if (mode == kGameModeRoguelike) {
      // Changes only the copy: the record in the table keeps the cleared methods. With
      // Questioned_Attributes at "true" the attribute method stays as cleared, too.
      current.setup.starSignMethod = kMethodFate;
      if (!ConfigValueIs("Questioned_Attributes", "true")) {
        current.setup.attributeMethod = kMethodFate;
      }
    }
  } else {
    current.setup = GameSetupOfMode(kGameModeRoguelike, 0);
    current.useStoredValues = 0;
  }
  return current;
}

// Returns a reference into the table, so an assignment through it changes the stored setup.
GameSetup& GameSetupOfMode(int mode, int record) {
  if (mode < 0 || mode >= kGameModeCount || record < 0 || record > 1) {
    FatalError("Unexpected game mode: %d.", mode);
  }
  return GameSetupTable[mode][record];
}

bool IsGameSetupComplete(const GameSetup& setup) {
  return setup.race != -1 && setup.profession != -1 && setup.gender != -1 &&
         setup.starSign != kNoStarSign;
}

// Compares what was chosen and leaves out the methods and the options; GameSetupsDiffer takes in
// both.
bool GameSetupValuesDiffer(const GameSetup& a, const GameSetup& b) {
  return a.race != b.race || a.profession != b.profession || a.gender != b.gender ||
         a.starSign != b.starSign ||
         std::memcmp(a.attributes, b.attributes, sizeof a.attributes) != 0;
}

bool GameSetupsDiffer(const GameSetup& a, const GameSetup& b) {
  return std::memcmp(&a, &b, sizeof a) != 0;
}

// Zero gives " -", two characters wide like "+3" or "-1"; a two-digit value such as -12 takes
// three.
std::string ModifierText(int value) { return value == 0 ? " -" : Format("%+2d", value); }

std::string DescribeGameSetup(const GameSetup& setup) {
  auto method = [](int32_t number) {
    return IsIn(number, 0, kAttributeMethodCount - 1) ? AttributeMethodNames[number] : "unknown";
  };
  std::string line;
  // Names the value where one is set and the method otherwise, so a cleared setup begins
  // "Spontaneous starsign, spontaneous gender". The c_str() pointers must be used within the same
  // statement, because a temporary string ends with it.
  line += Format("%s starsign, ", setup.starSign != kNoStarSign ? MonthName(setup.starSign).c_str()
                                                                : method(setup.starSignMethod));
  line += Format("%s gender, ", setup.gender != -1 ? GenderWord(setup.gender).c_str()
                                                   : method(setup.genderMethod));
  line += Format("%s race, ",
                 setup.race != -1 ? RaceName(setup.race).c_str() : method(setup.raceMethod));
  line += Format("%s profession & ", setup.profession != -1 ? ClassName(setup.profession).c_str()
                                                            : method(setup.professionMethod));
  const int32_t* a = setup.attributes;
  if (setup.attributeMethod == kMethodPointBased && a[kStrength] != -1) {
    line +=
        Format("fixed attributes (St:%d, Le:%d, Wi:%d, Dx:%d, To:%d, Ch:%d, Ap:%d, Ma:%d, Pe:%d).",
               a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
  } else {
    line += Format("%s attributes", method(setup.attributeMethod));
  }
  const std::string code = GameOptionsCode(setup.options);
  if (!code.empty()) line += Format(" [VARN geek code: %s]", code.c_str());
  return CapitalizeFirst(line);
}

// ---- The setup file ---------------------------------------------------------

bool SaveGameSetupEntry(ByteSink& file, const GameSetup& setup) {
  // This order is the file format, and LoadGameSetupEntry lists the same fields in the same order;
  // a change to one needs the same change to the other and a new file version.
  const int32_t words[] = {setup.starSign,   setup.gender,           setup.race,
                           setup.profession, setup.starSignMethod,   setup.genderMethod,
                           setup.raceMethod, setup.professionMethod, setup.attributeMethod};
  for (int32_t word : words) {
    if (!WriteLittleEndian32(file, word)) return false;
  }
  for (int32_t value : setup.attributes) {
    if (!WriteLittleEndian32(file, value)) return false;
  }
  return SaveGameOptionsChunk(file, setup.options);
}

// Fills a local setup and assigns it only after the range check, so a failed read leaves `setup`
// as it was.
bool LoadGameSetupEntry(ByteSource& file, GameSetup& setup, std::string* error) {
  GameSetup read{};
  int32_t* words[] = {&read.starSign,   &read.gender,           &read.race,
                      &read.profession, &read.starSignMethod,   &read.genderMethod,
                      &read.raceMethod, &read.professionMethod, &read.attributeMethod};
  for (int32_t* word : words) {
    if (!ReadLittleEndian32(file, *word)) {
      SetError(error, "The game setup data is cut short.");
      return false;
    }
  }
  for (int32_t& value : read.attributes) {
    if (!ReadLittleEndian32(file, value)) {
      SetError(error, "The game setup data is cut short.");
      return false;
    }
  }
  if (!LoadGameOptionsChunk(file, read.options, error)) return false;
  if (!IsSoundSetup(read)) {
    SetError(error, "The game setup data holds values that no game setup can have.");
    return false;
  }
  setup = read;
  return true;
}

bool SaveGameSetupChunk(ByteSink& file) {
  if (!WriteChunkHeader(kGameSetupTag, kGameSetupFileVersion, file)) return false;
  // The stored count tells a program with more modes where the slots begin.
  if (!WriteLittleEndian32(file, int32_t{kGameModeCount})) return false;
  for (const auto& pair : GameSetupTable) {
    for (const GameSetup& setup : pair) {
      if (!SaveGameSetupEntry(file, setup)) return false;
    }
  }
  for (const GameSetup& slot : SavedGameSetupTable) {
    if (!SaveGameSetupEntry(file, slot)) return false;
  }
  return true;
}

// An older version and an unknown newer one both reset the tables and still return true, since the
// defaults are a usable result; only the newer one is announced. False means that the data could
// not be read or failed a check, and then the tables are untouched.
bool LoadGameSetupChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGameSetupTag, &version, file, error)) return false;
  if (version < kGameSetupFileVersion) {
    ResetAllGameSetups();
    return true;
  }
  if (version != kGameSetupFileVersion) {
    ShowInfoBox("Invalid game setup version",
                "The game found an invalid version of your game setup data (%d). This can happen "
                "if you mix different versions of VARN. It will now replace your saved game setup "
                "data with a default version.",
                version);
    ResetAllGameSetups();
    return true;
  }
  int32_t mode_count = 0;
  if (!ReadLittleEndian32(file, mode_count)) {
    SetError(error, "The game setup data is cut short.");
    return false;
  }
  if (!IsIn(mode_count, 0, kGameModeCount)) {
    SetError(error,
             Format("Illegal number of game modes stored: %d/%d.", mode_count, kGameModeCount));
    return false;
  }
  // Modes the file does not hold keep their defaults.
  GameSetup modes[kGameModeCount][2];
  std::memcpy(modes, GameSetupTable, sizeof modes);
  GameSetup slots[kSavedGameSetupCount];
  // With a stored count of 6, modes 0 to 5 are read and the slots follow at once.
  for (int mode = 0; mode < mode_count; ++mode) {
    for (GameSetup& setup : modes[mode]) {
      if (!LoadGameSetupEntry(file, setup, error)) return false;
    }
  }
  for (GameSetup& slot : slots) {
    if (!LoadGameSetupEntry(file, slot, error)) return false;
  }
  std::memcpy(GameSetupTable, modes, sizeof modes);
  std::memcpy(SavedGameSetupTable, slots, sizeof slots);
  return true;
}

// Returns 1 on success and 0 after telling the player what failed. When reading, the defaults are
// put in place first, so a failed load leaves them standing. A missing file counts as success, as
// on a first start.
int SerializeGameSetupFile(int reading) {
  const std::string path = GameSetupFilePath();
  if (reading != 0) {
    ResetAllGameSetups();
    const BoundedFile file = ReadBoundedFile(path, kGameSetupFileLimit);
    if (file.result == FileReadResult::kMissing) return 1;
    std::string error;
    if (file.result == FileReadResult::kRead) {
      StringSource source(file.text);
      if (LoadGameSetupChunk(source, &error)) return 1;
    } else if (file.result == FileReadResult::kTooLarge) {
      error = "It is far larger than any game setup file.";
    } else if (file.result == FileReadResult::kNotPlain) {
      error = "It is not a plain file.";
    } else {
      error = Format("It cannot be read (%s).", std::strerror(file.error_number));
    }
    ShowInfoBox("Game setup file",
                "The game setup file '%s' could not be used: %s The default game setups are used "
                "instead.",
                path.c_str(), error.c_str());
    return 0;
  }
  // The chunk is built in memory first, so that the file is replaced in a single call instead of
  // growing entry by entry.
  StringSink sink;
  SaveGameSetupChunk(sink);
  if (ReplaceTextFile(path, sink.bytes()) != TextWriteResult::Done) {
    ShowInfoBox("Game setup file",
                "Could not finish writing the game setup to '%s'. The game setups saved before "
                "are kept.",
                path.c_str());
    return 0;
  }
  return 1;
}

}  // namespace varn
