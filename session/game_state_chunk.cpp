/*
 * Moves the whole game record into and out of the PLYR chunk: a header with a version, then rows
 * whose order is the format. One set of transfer routines serves both directions, with a Fields
 * object choosing between reading and writing, so the two cannot drift apart. A full read takes
 * the layout of any known version, fills in what older ones lacked, then checks the values and
 * updates old command ids and world places. A peek fetches nine fields only, at places found by
 * writing the leading rows to a sink that counts bytes. Code after a full read relies on those
 * checks having passed.
 */
#include "session/game_state_chunk.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/keymap.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "records/challenge_game.h"
#include "records/ghosts.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "state/genders.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr char kGameStateTag[] = "PLYR";
// The world of versions 1 to 11: columns 0..4 and stair slots 0..4.
constexpr int kOldWorldColumns = 5;
constexpr int kOldWorldStairSlots = 5;
// Version 28 alone carries these records. They are stepped over as 14 x 9 = 126 bytes, so both
// numbers must stay as they are for its later rows to line up.
constexpr int kOlderStatueRecords = 14;
constexpr int kOlderStatueRecordBytes = 9;
// Modes 0 to 6 pass the check of a read chunk, both ends included.
constexpr int kHighestGameMode = 6;
constexpr int kHighestGameEndState = 15;
// Up to version 30 the saved commands held core's own ids as these numbers.
constexpr int kLastVersionOfOldCommandIds = 30;
// The ids 120, 123 and 124 are frozen as old files hold them. They must not follow the current
// constants, which may have other values.
constexpr CommandId kOldNoMatchCommand = 120;
constexpr CommandId kOldPauseMenuCommand = 123;
constexpr CommandId kOldNoCommand = 124;

// The order is the file's: a word keeps its slot for good.
constexpr QuestNPCArenaSlot kQuestNPCArenaSlots[] = {
    {"ArenaFightsWon", &QuestWords::ArenaFightsWon, -1},
    {"ArenaFightRunning", &QuestWords::ArenaFightRunning, 5},
    {"DovadQuestState", &QuestWords::DovadQuestState, 6},
    {"NecromancerSlain", &QuestWords::NecromancerSlain, -1},
    {"DovadBerserkerSlain", &QuestWords::DovadBerserkerSlain, -1},
    {"VezavozElderQuestGiven", &QuestWords::VezavozElderQuestGiven, -1},
    {"VezavozElderQuestStage", &QuestWords::VezavozElderQuestStage, 24},
    {"DruidQuestGiven", &QuestWords::DruidQuestGiven, -1},
    {"DruidQuestStage", &QuestWords::DruidQuestStage, -1},
    {"UnicornQuestState", &QuestWords::UnicornQuestState, 22},
    {"UnicornCureAvailable", &QuestWords::UnicornCureAvailable, -1},
    {"ArtificerQuestState", &QuestWords::ArtificerQuestState, -1},
    {"VillageDruidSlain", &QuestWords::VillageDruidSlain, -1},
    {"AncientDwarfSlain", &QuestWords::AncientDwarfSlain, -1},
    {"BarbarianQuestState", &QuestWords::BarbarianQuestState, -1},
    {"BarbarianKillMark", &QuestWords::BarbarianKillMark, -1},
    {"ThievesGuildState", &QuestWords::ThievesGuildState, -1},
    {"ThievesGuildMember", &QuestWords::ThievesGuildMember, -1},
    {"ThiefTrialCount", &QuestWords::ThiefTrialCount, 40},
    {"SheriffHotzenplotzState", &QuestWords::SheriffHotzenplotzState, -1},
    {"SheriffMasterThiefState", &QuestWords::SheriffMasterThiefState, 25},
    {"SheriffRaiderQuestGiven", &QuestWords::SheriffRaiderQuestGiven, -1},
    {"CrimeLordSheriffState", &QuestWords::CrimeLordSheriffState, -1},
    {"CrimeLordHealerState", &QuestWords::CrimeLordHealerState, -1},
    {"RatlingArtifactsWanted", &QuestWords::RatlingArtifactsWanted, -1},
    {"OldCroneQuestState", &QuestWords::OldCroneQuestState, -1},
    {"TinyGirlQuestState", &QuestWords::TinyGirlQuestState, 7},
    {"AssassinPrinceQuestState", &QuestWords::AssassinPrinceQuestState, -1},
    {"ChaosDiplomatQuestState", &QuestWords::ChaosDiplomatQuestState, -1},
    {"IceQueenQuestState", &QuestWords::IceQueenQuestState, 23},
    {"IceQueenWarnedOfDiplomat", &QuestWords::IceQueenWarnedOfDiplomat, -1},
    {"DurekQuestState", &QuestWords::DurekQuestState, -1},
};
// Row 68 is built in an array of kQuestNPCArenaWords entries indexed by slot, so a longer table
// would write past its end.
static_assert(std::size(kQuestNPCArenaSlots) <= kQuestNPCArenaWords);

// Row 68 exactly as the last successful full read found it, including slots that no word claims.
// It is all 0 before the first such read; writes and peeks leave it alone.
std::array<int32_t, kQuestNPCArenaWords> row68_as_read{};

// Keeps the first reason given: a text that is already there is not replaced, so a precise message
// from a nested routine survives the general one its caller adds. A null `error` is allowed. The
// constant false lets callers refuse and return in one statement.
bool Refuse(std::string* error, std::string text) {
  if (error != nullptr && error->empty()) *error = std::move(text);
  return false;
}

// A sink that keeps nothing and counts the bytes written to it.
class CountingSink final : public ByteSink {
 public:
  // Reporting success each time matters: one false would put the Fields object into its failed
  // state, and the rows after it would go uncounted.
  bool WriteBytes(const void*, size_t count) override {
    written_ += count;
    return true;
  }
  size_t written() const { return written_; }

 private:
  size_t written_ = 0;
};

// A field whose place in the rows a counting write looks for.
struct FieldMark {
  // Only the address is compared, never the content, so the mark must point at the very object
  // that the transfer routine passes.
  const void* field = nullptr;
  size_t position = 0;  // counted from the end of the chunk's header
  bool found = false;
};

// Moves the fields of the chunk in one direction. Every transfer after a
// failed one does nothing, so a routine can list its fields and ask once.
class Fields {
 public:
  // The constructor settles the direction: exactly one of the two pointers is set, and reading()
  // tests which.
  explicit Fields(ByteSink& sink) : sink_(&sink) {}
  explicit Fields(ByteSource& source) : source_(&source) {}

  // While the rows are written to `counter`, notes where each marked field
  // begins.
  void FindMarks(const CountingSink& counter, std::span<FieldMark> marks) {
    // Both the counter and the marks are borrowed, so they must outlive the transfers that follow.
    counter_ = &counter;
    marks_ = marks;
  }

  bool reading() const { return source_ != nullptr; }
  bool ok() const { return ok_; }
  // For routines that find a bad value or use the stream directly; from here on the transfers do
  // nothing and ok() stays false.
  void Fail() { ok_ = false; }
  ByteSink& sink() { return *sink_; }
  ByteSource& source() { return *source_; }

  void Bytes(void* data, size_t count) {
    if (!ok_) return;
    // The note comes before the bytes move, because the counter then still shows where this field
    // begins. Noted afterwards, every position would be too large by the field's own size.
    Note(data);
    ok_ = reading() ? source_->ReadBytes(data, count) : sink_->WriteBytes(data, count);
  }

  // Moves one integer as sizeof(T) bytes, low byte first. The type of a member is therefore part
  // of the file format: widening one from 16 to 32 bits would shift every row behind it.
  template <typename T>
  void Value(T& value) {
    static_assert(std::is_integral_v<T>);
    if (!ok_) return;
    Note(&value);
    ok_ = reading() ? ReadLittleEndian(*source_, value) : WriteLittleEndian(*sink_, value);
  }

  // An array of any rank, element by element with the last index fastest:
  // on a little-endian machine that is the array's own bytes.
  template <typename T, size_t N>
  void Values(T (&values)[N]) {
    using Element = std::remove_all_extents_t<T>;
    static_assert(std::is_integral_v<Element>);
    if constexpr (std::endian::native == std::endian::little) {
      Bytes(values, sizeof values);
    } else {
      // The elements lie in one block, so a single walk covers all ranks: an array [2][3] goes out
      // as [0][0], [0][1], [0][2], [1][0] and so on.
      Element* first = reinterpret_cast<Element*>(values);
      for (size_t k = 0; k < sizeof values / sizeof(Element); ++k) Value(first[k]);
    }
  }

  void Skip(size_t count) {
    // After a failure this test is false even for a reader, and control falls to the loop below,
    // which ok_ stops before its first turn.
    if (ok_ && reading()) {
      ok_ = source_->SkipBytes(count);
      return;
    }
    unsigned char scratch[4096];
    while (ok_ && count > 0) {
      size_t part = std::min(count, sizeof scratch);
      Bytes(scratch, part);
      count -= part;
    }
  }

 private:
  void Note(const void* field) {
    if (counter_ == nullptr) return;
    for (FieldMark& mark : marks_) {
      // The first transfer of an address wins, so a field that stood twice in the rows would be
      // found at its first place.
      if (!mark.found && mark.field == field) {
        mark.position = counter_->written();
        mark.found = true;
      }
    }
  }

  ByteSink* sink_ = nullptr;
  ByteSource* source_ = nullptr;
  // Once false it stays false, since each transfer returns before assigning it again.
  bool ok_ = true;
  const CountingSink* counter_ = nullptr;
  std::span<FieldMark> marks_;
};

// ---- The world part ------------------------------------------------------------------

void TransferLevelInfo(Fields& io, LevelInfo& info, std::string* error) {
  // The level info routines work on the stream itself and know nothing of ok_, so the test must be
  // made here. Without it a failed read would go on consuming bytes from a wrong place.
  if (!io.ok()) return;
  bool done = io.reading() ? ReadLevelInfoChunk(io.source(), info, error)
                           : WriteLevelInfoChunk(io.sink(), info);
  if (!done) io.Fail();
}

// Each table is stored whole before the next begins, all down rows before all down columns, and so
// on. The row and column of one stair are thus far apart in the file.
void TransferFullWorld(Fields& io, GameState& g) {
  io.Values(g.LevelConnections.down_row);
  io.Values(g.LevelConnections.down_column);
  io.Values(g.LevelConnections.up_row);
  io.Values(g.LevelConnections.up_column);
  io.Values(g.LevelKeptTable);
  io.Values(g.KillCountTable);
}

// Moves only the corner of the table that old worlds had: columns 0 to 4 and slots 0 to 4 of each
// row, 25 numbers a row. Entries outside it are not touched, which is why the caller resets the
// world first.
void TransferOldLinkTable(Fields& io, int16_t (&table)[kLevelRows][kLevelColumns][kStairSlots]) {
  for (auto& row : table) {
    for (int column = 0; column < kOldWorldColumns; ++column) {
      for (int slot = 0; slot < kOldWorldStairSlots; ++slot) io.Value(row[column][slot]);
    }
  }
}

// Versions 1 to 11 knew columns 0..4 and five stair slots; a read leaves
// the rest of the tables as the world reset put it. Only the peek's count
// of the rows writes this layout.
void TransferOldWorld(Fields& io, GameState& g) {
  // The resets belong to reading alone. The counting write also passes through here, and a reset
  // then would wipe the world during a mere peek.
  if (io.reading()) {
    ResetLevelExtras(6, kLevelColumns);
    ResetWorld();
  }
  TransferOldLinkTable(io, g.LevelConnections.down_row);
  TransferOldLinkTable(io, g.LevelConnections.down_column);
  TransferOldLinkTable(io, g.LevelConnections.up_row);
  TransferOldLinkTable(io, g.LevelConnections.up_column);
  for (auto& row : g.LevelKeptTable) {
    for (int column = 0; column < kOldWorldColumns; ++column) io.Value(row[column]);
  }
  for (auto& row : g.KillCountTable) {
    for (int column = 0; column < kOldWorldColumns; ++column) io.Value(row[column]);
  }
}

// Stores one nested chunk per level, row by row. Up to version 11 just columns 0 to 4 are present;
// on reading, the slots of later columns keep what they held.
void TransferLevelInfos(Fields& io, GameState& g, int version, std::string* error) {
  const int columns = version <= 11 ? kOldWorldColumns : kLevelColumns;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      TransferLevelInfo(io, g.LevelInfoTable[LevelSlotIndex(row, column)], error);
    }
  }
}

// ---- Values kept by other modules ------------------------------------------------------

void TransferMoreMode(Fields& io, std::string* error) {
  // The mode lives in another module, so a local copy travels. A write sends the current mode; a
  // read hands the stored one to the setter, which turns down unknown values. The setter runs at
  // once, so the mode stays changed even if a later row fails.
  int32_t mode = GetMoreMode();
  io.Value(mode);
  if (io.ok() && io.reading() && !SetMoreMode(mode)) {
    Refuse(error, Format("Found an unknown (more) mode %d.", mode));
    io.Fail();
  }
}

void TransferMessageBufferMode(Fields& io, std::string* error) {
  int32_t mode = GetMessageBufferMode();
  io.Value(mode);
  // Stored only after a successful read; the ok() test keeps a cut file from passing the copy
  // taken above back to the setter.
  if (io.ok() && io.reading() && !StoreMessageBufferMode(mode)) {
    Refuse(error, Format("Found an unknown message buffer mode %d.", mode));
    io.Fail();
  }
}

// The count goes first, then one nested chunk for each ghost.
void TransferGhosts(Fields& io, GameState& g, std::string* error) {
  io.Value(g.ActiveGhostCount);
  if (!io.ok()) return;
  // This bound must come before the loop, which indexes GhostTable by a number taken from the
  // file. A count equal to kGhostTableSize is still accepted.
  if (g.ActiveGhostCount > kGhostTableSize) {
    Refuse(error, Format("Found %d ghosts; at most %d are kept.", g.ActiveGhostCount, kGhostTableSize));
    io.Fail();
    return;
  }
  // A negative count holds no ghost.
  if (io.reading() && g.ActiveGhostCount < 0) g.ActiveGhostCount = 0;
  // Stops at the first bad ghost, because the next one's start is then unknown.
  for (int k = 0; k < g.ActiveGhostCount && io.ok(); ++k) {
    bool done = io.reading() ? LoadGhostChunk(io.source(), g.GhostTable[k], error)
                             : SaveGhostChunk(io.sink(), g.GhostTable[k]);
    if (!done) io.Fail();
  }
}

// The options form a chunk of their own inside this one. Like the other nested chunks they bypass
// ok_, so an earlier failure has to end the routine here.
void TransferGameOptions(Fields& io, GameState& g, std::string* error) {
  if (!io.ok()) return;
  bool done = io.reading() ? LoadGameOptionsChunk(io.source(), g.GameOptions, error)
                           : SaveGameOptionsChunk(io.sink(), g.GameOptions, error);
  if (!done) io.Fail();
}

// ---- The rows ------------------------------------------------------------------------

// Rows 13 to 33: the PC's vitals, attributes and status.
void TransferCharacterRows(Fields& io, GameState& g) {
  // From here through row 141 the sequence of calls is the file layout. Inserting, dropping or
  // swapping a line shifts all later rows in existing saves; new words belong in the appended
  // rows, behind a new version number.
  io.Value(g.PCCheatDeathCount);
  io.Value(g.PCCompanionLossCount);
  PCBonusBytes& bonus = g.Bonuses;
  io.Value(bonus.pvBonus);
  io.Value(bonus.speedBonus);
  io.Value(bonus.strengthBonus);
  io.Value(bonus.dexterityBonus);
  io.Value(bonus.toughnessBonus);
  io.Value(bonus.weaponSkillBonus);
  io.Value(bonus.damageBonus);
  PCVitals& v = g.Vitals;
  io.Value(v.hitPoints);
  io.Value(v.hitPointBonus);
  io.Values(v.hitPointsPerLevel);
  io.Value(v.hitPointDivisor);
  io.Value(v.hitPointRegenInterval);
  io.Value(v.powerRegenInterval);
  io.Values(v.ascensionFlags);
  io.Value(v.level);
  io.Value(v.turnCounter);
  io.Value(v.turnCounterOnLevel);
  io.Value(v.x);
  io.Value(v.y);
  io.Value(v.arrivalX);
  io.Value(v.arrivalY);
  io.Value(v.previousX);
  io.Value(v.previousY);
  io.Value(v.facing);
  io.Value(v.experience);
  io.Value(v.PCSkillAdvanceExperience);
  io.Value(v.PCScoreExperience);
  io.Value(v.CasinoWinnings);
  io.Value(v.GiftShopSpending);
  io.Value(v.CasinoStakes);
  io.Values(v.storyChoices);
  io.Value(v.chaosKnightStory);
  io.Values(g.Attributes.base);
  io.Values(g.Attributes.potential);
  io.Values(g.Attributes.totalChange);
  io.Values(g.Attributes.temporary);
  io.Values(g.Attributes.exercise);
  PCStatusCounters& c = g.StatusCounters;
  // The list transfers its members in the order written, so it is as binding as the separate calls
  // around it. It takes 32-bit signed words only; fields of other types need their own call.
  for (int32_t* counter : {&c.blindness, &c.stun, &c.confusion, &c.slowness, &c.paralysis,
                           &c.sickness, &c.deafness, &c.muteness, &c.sleep, &c.blessing,
                           &c.invisibility, &c.forcedVisibility}) {
    io.Value(*counter);
  }
  PCStatusFlags& f = g.StatusFlags;
  for (int32_t* word : {&f.PCInPit, &f.PCInWeb, &f.EarsPlugged, &f.grueWarning,
                        &f.fullViewRequest, &f.spareWord}) {
    io.Value(*word);
  }
  io.Value(g.PCEnergy);
  io.Values(g.PCLevelThresholdTable);
  io.Value(g.PCExerciseCountdown);
}

// Rows 35 to 52.
void TransferProgressRows(Fields& io, GameState& g) {
  io.Value(g.GameEndState);
  io.Value(g.PlayingSeconds);
  io.Value(g.PowerPoints.powerPoints);
  io.Values(g.PowerPoints.powerPointsPerLevel);
  io.Value(g.PowerPoints.powerPointBase);
  PCMiscState& m = g.Misc;
  io.Value(m.capacityBase);
  io.Value(m.iceImmunityTurns);
  for (int32_t* word : {&m.alcohol, &m.tactic, &m.poisonInterval, &m.poisonDamage, &m.nutrition,
                        &m.challengeNutritionRemainder}) {
    io.Value(*word);
  }
  io.Value(m.PCIntrinsicFlags);
  for (int32_t* word : {&m.PCAggravation, &m.merchantSpecialty, &m.bleeding, &m.PCRecentDamage,
                        &m.naturalAge, &m.magicalAge, &m.maximumAge, &m.tribeDepartureAge,
                        &m.eyeColour, &m.hairColour, &m.complexion, &m.heightCm, &m.weightKg,
                        &m.lastDrawRadius, &m.ChaosIncursionStopped, &m.scytheGuardianPlaced,
                        &m.climbingSetPlaced, &m.alignment}) {
    io.Value(*word);
  }
  // Arrays go out at their full declared length, with no count in front. Changing a dimension
  // therefore changes the layout just as a new field would.
  io.Values(m.GodFavor);
  io.Values(m.godFavourFloor);
  io.Value(g.FavorGainMark);
  io.Value(g.MonsterKillScoreWord);
}

// Row 68: each word at its slot, the free slots 0.
void TransferQuestNPCArenaRow(Fields& io, QuestWords& q) {
  constexpr size_t kSlots = std::size(kQuestNPCArenaSlots);
  // Starting from zeros makes unclaimed slots go out as 0 when writing, so whatever an earlier
  // read found in them is not carried into the new save.
  int32_t row[kQuestNPCArenaWords] = {};
  if (!io.reading()) {
    // A table entry's index is its slot. DovadQuestState is the third entry, so it has slot 2 and
    // fills bytes 8 to 11 of the row.
    for (size_t k = 0; k < kSlots; ++k) row[k] = q.*kQuestNPCArenaSlots[k].word;
  }
  io.Values(row);
  // A failed read must not reach the copies below, or a half-filled row would replace both the
  // quest words and the row kept for later.
  if (!io.reading() || !io.ok()) return;
  std::copy(std::begin(row), std::end(row), row68_as_read.begin());
  for (size_t k = 0; k < kSlots; ++k) q.*kQuestNPCArenaSlots[k].word = row[k];
}

// Rows 53 to 141.
void TransferStoryRows(Fields& io, GameState& g, std::string* error) {
  io.Value(g.WeatherValue);
  io.Value(g.WeatherChangeClock);
  io.Value(g.WeatherDrenchClock);
  // The buffer goes out whole, with whatever stands behind the terminator, so the row has the same
  // length for a short text and a long one.
  io.Bytes(g.RecallQueryText, sizeof g.RecallQueryText);
  io.Value(g.PCActionTookTime);
  io.Value(g.QuestCodeWord);
  io.Value(g.ExperienceRemainder);
  io.Value(g.SaveTamperedFlag);
  io.Value(g.ReservedWord59);
  io.Value(g.Quests.ElderQuestState);
  io.Values(g.Quests.ElderQuestWords);
  io.Value(g.ShopDebt);
  io.Value(g.MentalShieldActive);
  io.Value(g.RegenerationActive);
  io.Value(g.VolcanoActive);
  io.Value(g.EruptionsStopped);
  io.Value(g.NPCCodeWord);
  io.Value(g.ShopkeeperJustSpoke);
  io.Values(g.QuestAndNPCWords);
  io.Value(g.ArenaScreamCount);
  io.Value(g.StatueCodeWord);
  io.Value(g.QuestWord67);
  TransferQuestNPCArenaRow(io, g.Quests);
  io.Value(g.EncounterTerrain);
  io.Value(g.AttunementCounter);
  io.Value(g.Quests.KarmicWyrmQuestState);
  io.Values(g.QuestWords72);
  io.Value(g.CharacterCreationActive);
  io.Value(g.SaveCount);
  io.Value(g.GameArtifactKind);
  io.Value(g.PCIsCrowned);
  io.Values(g.ReligionWords);
  io.Value(g.GladeFound);
  io.Value(g.TeleportStartFlag);
  io.Value(g.ReligionWord79);
  io.Value(g.Corruption.corruptionPoints);
  io.Value(g.Corruption.corruptionMask);
  io.Value(g.HungerCodeWord);
  io.Value(g.ScoreCodeByte);
  io.Value(g.AlchemyWord);
  io.Values(g.RecipeTable.firstIngredients);
  io.Values(g.RecipeTable.secondIngredients);
  io.Values(g.RecipeTable.products);
  io.Value(g.CarryingSpellCounter);
  io.Value(g.SightSpellCounter);
  io.Value(g.Birthday);
  for (int32_t* word :
       {&g.Clock.ClockSeconds, &g.Clock.ClockMinutes, &g.Clock.ClockHours, &g.Clock.GameDay,
        &g.Clock.ClockYears, &g.WanderingNameCounter, &g.BirthOmen, &g.RememberedDayPhase,
        &g.PCAncestorCounter, &g.PCUpkeepTimer, &g.CompanionBetrayalCount, &g.InfiniteDungeonDepth,
        &g.DeepestInfiniteDungeonDepth}) {
    io.Value(*word);
  }
  io.Values(g.PCCommandWords);
  io.Value(g.PCBodyHeat);
  io.Value(g.PCSpeedModifierWord);
  io.Value(g.LastActionCost);
  io.Value(g.PCBashRequested);
  io.Value(g.PCMightyBlowRequested);
  io.Value(g.PCTremendousBlowRequested);
  io.Value(g.PaladinCureDiseaseTimer);
  io.Value(g.PaladinHealingTouchTimer);
  io.Value(g.SanctifyTimer);
  io.Value(g.DynamicDisplayOption);
  io.Value(g.PCFallenChampionFlag);
  io.Value(g.PCScoreWord97);
  io.Value(g.PCHasTransgressedFlag);
  io.Values(g.PCTalents);
  io.Value(g.NPCStartFlag);
  io.Value(g.NPCFlagWord);
  io.Value(g.NPCScoreByte);
  for (int32_t* word : {&g.ShopCodeWord, &g.GameNumber, &g.BugPlagueStopped,
                        &g.PCActionQuickness, &g.PCActionSlowness, &g.PCActionExtraCost,
                        &g.PCBaseSpeedWord, &g.WalkCarefullyActive, &g.GarrisonMonsterMark,
                        &g.GuardianMonsterMark, &g.MonsterViewChanged, &g.TeleportWish,
                        &g.SummonWish, &g.SplitBudget, &g.SpawnBudget, &g.InvisibleMonsterNear,
                        &g.InvisibleMonsterDistance, &g.HeardVortex, &g.MonsterDamageQuiet,
                        &g.LibrarySilenceTurns, &g.LibrarySilenceKept}) {
    io.Value(*word);
  }
  io.Value(g.ScoreValue109);
  for (int32_t* word : {&g.MultiTurn.MultiTurnActionStopped, &g.KeymapWord,
                        &g.MultiTurn.MultiTurnActionAborted, &g.MultiTurn.MultiTurnActionActive,
                        &g.FirstKillType, &g.ListedOrcNameCursor, &g.TrapWord114}) {
    io.Value(*word);
  }
  // This word stands in the middle of the rows though its value is kept elsewhere; moving the call
  // would displace everything from CurrentAttackerSerial on.
  TransferMoreMode(io, error);
  for (int32_t* word :
       {&g.CurrentAttackerSerial, &g.AutoPickupSwitch, &g.LastCommand, &g.Walk.WalkActive,
        &g.Walk.WalkTargetX, &g.Walk.WalkTargetY, &g.Walk.WalkTargetSerial, &g.Walk.WalkCommand,
        &g.Walk.PreviousWalkCommand, &g.Walk.PreviousWalkTargetX, &g.Walk.PreviousWalkTargetY,
        &g.Walk.PreviousWalkTargetSerial, &g.Walk.LastStepFromX, &g.Walk.LastStepFromY,
        &g.FelinesKilledCount}) {
    io.Value(*word);
  }
  io.Bytes(g.UncursedWord, sizeof g.UncursedWord);
  io.Value(g.BodyArmorWorn);
  io.Value(g.ItemStartFlag);
  io.Values(g.ItemSpellTrapWords);
  io.Value(g.EatingInProgress);
  io.Values(g.TrapMissileWords);
  io.Value(g.MultiTurn.MultiTurnActionRunning);
  io.Value(g.MudInFaceFlag);
  io.Value(g.DustInFaceFlag);
  io.Values(g.PCWords129);
  for (int32_t* word : {&g.MonsterTurnRoll1, &g.MonsterTurnRoll2, &g.MonsterSwapDone,
                        &g.ScriptedActionChosen}) {
    io.Value(*word);
  }
  io.Value(g.AttributeQuestions.questionsFlag);
  io.Value(g.AttributeQuestions.questionCount);
  io.Values(g.AttributeQuestions.questions);
  io.Values(g.AttributeQuestions.answers);
  io.Value(g.WildernessNewcomer);
  // The last field the peek wants. It sits behind the level infos and all the story words above,
  // which is why the counting write has to run through this routine too.
  io.Value(g.GameMode);
  io.Values(g.GroupKillCounts);
  io.Values(g.GroupKillExperience);
  io.Values(g.QuestBytes136);
  io.Value(g.QuestWord137);
  io.Value(g.QuestByte138);
  io.Value(g.QuestWord139);
  io.Value(g.ExchangeWishingWandMade);
  io.Value(g.ExchangeDjinniRingMade);
  io.Values(g.AchievementStatTable);
}

// Rows 145 to 149 (version 2 on).
void TransferChallengeRows(Fields& io, ChallengeSetup& c) {
  // Absent from version 1, for which the caller draws a new setup instead. The leading year and
  // week are not part of this group, as every version has them.
  io.Value(c.race);
  io.Value(c.profession);
  io.Value(c.gender);
  io.Values(c.attributes);
  io.Value(c.birthday);
  io.Values(c.rolls);
  io.Values(c.levels);
  io.Value(c.ruleFlags);
}

// Rows 153 on; each version appended its rows, and a reader of an older
// chunk puts in what the missing ones held in those games.
void TransferAppendedRows(Fields& io, GameState& g, int v) {
  // Each group is tied to the version that introduced it, so a version 8 chunk takes its point in
  // time from the file and its multi-turn words from the defaults below. The defaults are assigned
  // whatever the direction, so a write must be made with the newest version.
  if (v >= 3) {
    io.Value(g.NetworkGame.friends);
    io.Value(g.NetworkGame.friendsPlaying);
    io.Value(g.NetworkGame.initialised);
  } else {
    // Minus one for both friend counts and 0 for the initialised word stand in for the missing
    // row.
    g.NetworkGame = {-1, -1, 0};
  }
  if (v >= 4) io.Value(g.ReservedWords154[0]);
  if (v >= 5) {
    io.Value(g.ReservedWords154[1]);
    io.Values(g.ReservedWords155);
  } else {
    g.ReservedWords154[1] = 0;
    g.ReservedWords155[0] = 100;
    g.ReservedWords155[1] = 60;
  }
  if (v >= 6) io.Value(g.AllChoicesByFate); else g.AllChoicesByFate = 0;
  // Games from before version 7 start with an interval of 1000 turns, not 0, which would turn
  // autosaving off.
  if (v >= 7) io.Value(g.AutoSaveInterval); else g.AutoSaveInterval = 1000;
  if (v >= 8) io.Value(g.CurrentPointInTime); else g.CurrentPointInTime = 0;
  if (v >= 9) {
    io.Value(g.MultiTurn.MultiTurnActionTurnsLeft);
    io.Value(g.MultiTurn.MultiTurnActionInterrupted);
  } else {
    g.MultiTurn.MultiTurnActionTurnsLeft = 0;
    g.MultiTurn.MultiTurnActionInterrupted = 0;
  }
  if (v >= 10) {
    io.Value(g.TomeLastReadTurn);
    io.Value(g.TomeRestTurns);
  } else {
    g.TomeLastReadTurn = 0;
    g.TomeRestTurns = 0;
  }
  // Here the value for older games is -4 and not 0.
  if (v >= 11) io.Value(g.SummoningTrapWord); else g.SummoningTrapWord = -4;
  if (v >= 13) {
    io.Value(g.QuestByte163);
    io.Value(g.MapFragmentByte);
    io.Value(g.MapFragmentDepth);
    io.Values(g.MapFragmentWords);
  } else {
    g.QuestByte163 = 0;
    g.MapFragmentByte = 0;
    g.MapFragmentDepth = -1;
    std::fill(std::begin(g.MapFragmentWords), std::end(g.MapFragmentWords), 0);
  }
  if (v >= 14) {
    io.Value(g.EruptionCounter);
    io.Value(g.QuestByte166);
    io.Value(g.QuestValue167);
    io.Value(g.ManaFlowDisturbedUntil);
  } else {
    g.EruptionCounter = 0;
    g.QuestByte166 = 0;
    g.QuestValue167 = 0;
    g.ManaFlowDisturbedUntil = 0;
  }
  if (v >= 15) io.Values(g.ArtifactPowerWords); else std::fill(std::begin(g.ArtifactPowerWords), std::end(g.ArtifactPowerWords), 0);
  // One word stands twice in the chunk; the second copy wins.
  if (v >= 16) io.Value(g.IceCreaking); else g.IceCreaking = 0;
  // A write puts out the same word twice, so both copies agree in new files. The second transfer
  // must stay, as later rows are counted from behind it.
  if (v >= 17) io.Value(g.IceCreaking);
  if (v >= 18) {
    io.Value(g.LevelCommandWord);
    io.Value(g.FelineCurseStruck);
    io.Value(g.HeartServantCount);
  } else {
    g.LevelCommandWord = 10;
    g.FelineCurseStruck = 0;
    g.HeartServantCount = 0;
  }
  if (v >= 19) io.Value(g.TalkWord); else g.TalkWord = 0;
  QuestWords& q = g.Quests;
  if (v >= 20) io.Values(q.QuestCompletedTable); else std::fill(std::begin(q.QuestCompletedTable), std::end(q.QuestCompletedTable), 0);
  if (v >= 21) {
    io.Value(q.ChaosSourceQuestState);
    io.Values(q.ChaosSourceHintFlags);
  } else {
    q.ChaosSourceQuestState = 0;
    std::fill(std::begin(q.ChaosSourceHintFlags), std::end(q.ChaosSourceHintFlags), 0);
  }
  if (v >= 22) {
    io.Value(g.FungoidSpawnCount);
    io.Value(g.PCPermanentPVBonus);
  } else {
    g.FungoidSpawnCount = 0;
    g.PCPermanentPVBonus = 0;
  }
  if (v >= 23) io.Value(g.EncounterByte); else g.EncounterByte = 0;
  if (v >= 24) io.Value(g.AreaLeavingByte); else g.AreaLeavingByte = 0;
  if (v >= 25) {
    io.Value(g.EndlessJungleActive);
    io.Value(g.QuestByte184);
    io.Value(g.SkillTrainingCountdown);
  } else {
    g.EndlessJungleActive = 0;
    g.QuestByte184 = 0;
    g.SkillTrainingCountdown = 0;
  }
  if (v >= 26) {
    io.Value(g.MonsterHintWord);
    io.Value(g.TalkWord186);
    io.Values(g.PCFateFlags);
  } else {
    g.MonsterHintWord = 0;
    g.TalkWord186 = 0;
    std::fill(std::begin(g.PCFateFlags), std::end(g.PCFateFlags), uint64_t{0});
  }
  if (v >= 27) {
    io.Value(g.CollapseCountdown);
    io.Value(g.LevelChangeByte);
  } else {
    g.CollapseCountdown = 0;
    g.LevelChangeByte = 0;
  }
  if (v >= 29) {
    // Stored place by place, with the four members of one place together, although the record
    // keeps four separate arrays. Four Values calls would give another byte order.
    for (int k = 0; k < kMemorialPlaces; ++k) {
      io.Value(g.MemorialPlaceRow[k]);
      io.Value(g.MemorialPlaceColumn[k]);
      io.Value(g.MemorialHero[k]);
      io.Value(g.MemorialPrayerMark[k]);
    }
  } else if (v == 28) {
    // The bytes have to be passed over although they are dropped, because the hero's race and
    // class follow them. New places are chosen once the whole chunk has been read.
    io.Skip(kOlderStatueRecords * kOlderStatueRecordBytes);  // the older places, which nothing uses
  }
  if (v >= 28) {
    io.Value(g.ManyFacedHeroRace);
    io.Value(g.ManyFacedHeroClass);
  }
  // A separate test, since versions 28 and 29 have the hero's race and class but not this row.
  if (v >= 30) {
    io.Values(g.ArtifactPowerWords192);
  } else {
    std::fill(std::begin(g.ArtifactPowerWords192), std::end(g.ArtifactPowerWords192), 0);
  }
}

// An older save's command word as today's id; the game's own commands kept
// their numbers.
int32_t CommandIdOfOldSave(int32_t saved) {
  // A saved 124 becomes kNoCommand, 123 the pause menu and 120 the no-match id; a number such as
  // 50 passes unchanged.
  switch (saved) {
    case kOldNoMatchCommand: return kNoMatchCommand;
    case kOldPauseMenuCommand: return kPauseMenuCommand;
    case kOldNoCommand: return kNoCommand;
    default: return saved;
  }
}

// To be run once on a freshly read old record and not on a newer one, where 120, 123 and 124 may
// mean something else. These three words are the ones translated.
void TranslateOldCommandIds(GameState& g) {
  for (int32_t* word : {&g.LastCommand, &g.Walk.WalkCommand, &g.Walk.PreviousWalkCommand}) {
    *word = CommandIdOfOldSave(*word);
  }
}

// The places older worlds lacked, in the order the world layout adds them.
void AddMissingWorldPlaces(int v) {
  // The tests are cumulative: each holds for all versions that lack the part. A version 20 chunk
  // skips this line, then gets the forest shortcut, row 34, rows 35 to 45, rows 46 to 49 with the
  // heavenly link, and the statue places.
  if (v <= 17) LayOutColumnFivePart(ColumnFivePart::kRows15To30);
  if (v <= 21) LinkMovingForestShortcut();
  if (v <= 22) LayOutColumnFivePart(ColumnFivePart::kRow34);
  if (v <= 23) LayOutColumnFivePart(ColumnFivePart::kRows35To45);
  if (v <= 24) {
    LayOutColumnFivePart(ColumnFivePart::kRows46To49);
    LinkHeavenlyLocation();
  }
  if (v <= 28) {
    ChooseMemorialStatuePlaces();
    if (v == 28) LinkHeavenlyLocation();
  }
}

// Rows 1 to 141, which hold every field the peek reads. A write of them
// changes nothing in the record, whatever the version.
void TransferLeadingRows(Fields& io, GameState& g, int v, std::string* error) {
  // The name is a fixed block of bytes, so the race behind it begins at the same place for every
  // character.
  io.Bytes(g.Identity.name, sizeof g.Identity.name);
  io.Value(g.Identity.race);
  io.Value(g.Identity.classIndex);
  io.Value(g.Identity.gender);
  io.Value(g.CurrentLevelRow);
  io.Value(g.CurrentLevelColumn);
  // Only the world tables and the number of level infos differ between versions in these rows, but
  // they come before the level, turn counter and game mode, so the places of those three depend on
  // the version.
  if (v <= 11) {
    TransferOldWorld(io, g);
  } else {
    TransferFullWorld(io, g);
  }
  TransferCharacterRows(io, g);
  TransferLevelInfos(io, g, v, error);
  TransferProgressRows(io, g);
  TransferStoryRows(io, g, error);
}

// Runs the rows from first to last in either direction. Nothing is undone on failure: a read that
// returns false may leave the record partly overwritten and module settings already changed.
bool TransferRows(Fields& io, GameState& g, int v, std::string* error) {
  TransferLeadingRows(io, g, v, error);
  TransferGhosts(io, g, error);
  TransferMessageBufferMode(io, error);
  // Version 1 stored the two words of row 144 as one; the bytes are the same.
  io.Value(g.Challenge.year);
  io.Value(g.Challenge.week);
  // The branch for version 1 reads no bytes. It relies on the year and week having just been read
  // and acts only on a read, since drawing a setup alters the record.
  if (v >= 2) {
    TransferChallengeRows(io, g.Challenge);
  } else if (io.reading()) {
    // Version 1 kept only the week; the rest of its setup is drawn again.
    SetUpChallengeGame(g);
  }
  io.Value(g.StairsPullX);
  io.Value(g.StairsPullY);
  io.Value(g.StairsPullFeature);
  io.Value(g.StairsPullDistance);
  TransferGameOptions(io, g, error);
  TransferAppendedRows(io, g, v);
  // One question at the end is enough, since a failure anywhere above has silenced all later
  // transfers.
  return io.ok();
}

// ---- Checks of a read chunk ----------------------------------------------------------

bool IsLinkTarget(int16_t row, int16_t column) {
  // Row and column are judged separately, each either -1 or inside the table. The pair -1/-1
  // passes, and so does a row of 3 with column -1; a row equal to kLevelRows does not.
  return (row == -1 || (row >= 0 && row < kLevelRows)) &&
         (column == -1 || (column >= 0 && column < kLevelColumns));
}

// Tests the full width of the tables even for old chunks, whose extra columns and slots hold what
// the world reset put there. The first bad link ends the search and is the one reported.
bool CheckStairLinks(const LevelConnectionTable& links, std::string* error) {
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      for (int slot = 0; slot < kStairSlots; ++slot) {
        if (!IsLinkTarget(links.down_row[row][column][slot], links.down_column[row][column][slot]) ||
            !IsLinkTarget(links.up_row[row][column][slot], links.up_column[row][column][slot])) {
          return Refuse(error, Format("The stairs of level %d/%d (slot %d) lead outside the world.",
                                      row, column, slot));
        }
      }
    }
  }
  return true;
}

// Rejects numbers that fitted the layout but lie outside the game's ranges. Several of them serve
// as table indices, so they must be tested before other code uses the record.
bool CheckReadGameState(const GameState& g, std::string* error) {
  // Without a terminator somewhere in the array, any use of the name as a C string would run on
  // into the fields behind it.
  if (std::memchr(g.Identity.name, '\0', sizeof g.Identity.name) == nullptr) {
    return Refuse(error, "The character's name has no end.");
  }
  if (g.Identity.race < 0 || g.Identity.race >= kRaceCount ||
      g.Identity.classIndex < 0 || g.Identity.classIndex >= kPCClassCount ||
      g.Identity.gender < 0 || g.Identity.gender > kNeuter) {
    return Refuse(error, Format("Found an unknown race %d, class %d or gender %d.", g.Identity.race,
                                g.Identity.classIndex, g.Identity.gender));
  }
  if (g.CurrentLevelRow < 0 || g.CurrentLevelRow >= kLevelRows || g.CurrentLevelColumn < 0 ||
      g.CurrentLevelColumn >= kLevelColumns) {
    return Refuse(error, Format("The current level %d/%d lies outside the world.", g.CurrentLevelRow,
                                g.CurrentLevelColumn));
  }
  if (!CheckStairLinks(g.LevelConnections, error)) return false;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      int32_t kept = g.LevelKeptTable[row][column];
      // The mark is a yes or no word; any other number is taken as a sign of a damaged chunk.
      if (kept != 0 && kept != 1) {
        return Refuse(error, Format("Level %d/%d has a kept mark of %d.", row, column, kept));
      }
    }
  }
  if (g.GameMode < 0 || g.GameMode > kHighestGameMode) {
    return Refuse(error, Format("Found an unknown game mode %d.", g.GameMode));
  }
  if (g.GameEndState < 0 || g.GameEndState > kHighestGameEndState) {
    return Refuse(error, Format("Found an unknown end state %d.", g.GameEndState));
  }
  for (int k = 0; k < kMemorialPlaces; ++k) {
    // Row and column must name a real level, with no -1 for "none"; only the hero may be -1.
    if (g.MemorialPlaceRow[k] < 0 || g.MemorialPlaceRow[k] >= kLevelRows ||
        g.MemorialPlaceColumn[k] < 0 || g.MemorialPlaceColumn[k] >= kLevelColumns ||
        g.MemorialHero[k] < -1 || g.MemorialHero[k] >= kMemorialPlaces) {
      return Refuse(error, Format("Memorial place %d (%d/%d, hero %d) lies outside the world.", k,
                                  g.MemorialPlaceRow[k], g.MemorialPlaceColumn[k],
                                  g.MemorialHero[k]));
    }
  }
  return true;
}

bool ReadGameState(ByteSource& file, GameState& record, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGameStateTag, &version, file, error)) return false;
  // A version newer than this code is refused instead of being read as the newest known one,
  // because its extra or changed rows could not be told apart.
  if (version < 1 || version > kGameStateChunkVersion) {
    return Refuse(error, InvalidChunkVersionMessage(kGameStateTag, version));
  }
  Fields io(file);
  if (!TransferRows(io, record, version, error)) {
    // This general text appears only when no routine below gave a more exact reason, since Refuse
    // keeps the first.
    return Refuse(error, "The file ends inside the game state.");
  }
  // The check comes before the repairs, so the world routines that extend an old world start from
  // links and places already found to be in range.
  if (!CheckReadGameState(record, error)) return false;
  // Version 30 is the last to be translated; from 31 on the words already hold current ids.
  if (version <= kLastVersionOfOldCommandIds) TranslateOldCommandIds(record);
  if (version <= 28) AddMissingWorldPlaces(version);
  return true;
}

// Where each marked field of `g` begins in the rows of a chunk of version
// `v`: the leading rows are written in that version's layout to a sink that
// only counts their bytes, so a change of the layout moves the places.
void FindFieldPositions(GameState& g, int v, std::span<FieldMark> marks) {
  CountingSink counter;
  // No header is written to the counter, so positions start at 0 right behind it, where a peek
  // stands after reading the header.
  Fields io(static_cast<ByteSink&>(counter));
  io.FindMarks(counter, marks);
  // Stops at the leading rows on purpose. The appended rows assign defaults to the record when
  // given an old version, so running them here would overwrite live fields.
  TransferLeadingRows(io, g, v, nullptr);
}

// The fields the peek reads, in the order of the rows.
auto PeekedFields(GameState& g) {
  // The order must be that of the file, because the peek only moves forward. A new field has to be
  // inserted where its row comes, and must be one that the leading rows transfer singly or as a
  // whole array.
  return std::tie(g.Identity.name, g.Identity.race, g.Identity.classIndex, g.Identity.gender,
                  g.CurrentLevelRow, g.CurrentLevelColumn, g.Vitals.level, g.Vitals.turnCounter,
                  g.GameMode);
}
using PeekPlaces = std::array<FieldMark, std::tuple_size_v<decltype(PeekedFields(Game))>>;

// Where the peeked fields begin in a chunk of the version. The places do not
// depend on the record, so each version is measured once.
const PeekPlaces& PeekPlacesOf(int version, GameState& record) {
  // One entry for each version number, with entry 0 unused, so the version serves directly as the
  // index. The caller must have checked its range.
  static std::array<PeekPlaces, kGameStateChunkVersion + 1> places;
  static std::array<bool, kGameStateChunkVersion + 1> measured{};
  PeekPlaces& marks = places[version];
  if (!measured[version]) {
    // The addresses belong to the record of the first call for this version and matter only while
    // measuring. Later calls may pass another record, since they use just the positions.
    std::apply([&marks](auto&... field) {
      size_t k = 0;
      ((marks[k++].field = &field), ...);
    }, PeekedFields(record));
    FindFieldPositions(record, version, marks);
    measured[version] = true;
  }
  return marks;
}

// Reads one field at its place; `at` is how far the rows have been read.
template <typename T>
void PeekField(Fields& io, const FieldMark& place, T& field, size_t& at) {
  // A field that was never found, or that lies behind the point already reached, fails the peek,
  // as a stream cannot be wound back here.
  if (!place.found || place.position < at) {
    io.Fail();
    return;
  }
  io.Skip(place.position - at);
  if constexpr (std::is_array_v<T>) {
    io.Bytes(field, sizeof field);
  } else {
    io.Value(field);
  }
  // A two-byte field at position 40 moves `at` to 42; if the next field begins at 42, its skip is
  // 0. This needs each field to take exactly sizeof bytes in the file, which holds for integers
  // and for the name.
  at = place.position + sizeof field;
}

// Fills nine fields of the record and leaves the rest as they were. No ranges are checked, so
// callers must not use the race, class, level or mode as an index without a test of their own. The
// stream ends up behind the game mode, not at the end of the chunk.
bool PeekGameState(ByteSource& file, GameState& record) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGameStateTag, &version, file)) return false;
  if (version < 1 || version > kGameStateChunkVersion) return false;
  const PeekPlaces& places = PeekPlacesOf(version, record);
  Fields io(file);
  size_t at = 0;
  std::apply([&](auto&... field) {
    size_t k = 0;
    (PeekField(io, places[k++], field, at), ...);
  }, PeekedFields(record));
  // The check for an unterminated name belongs to the full read, so the last byte is forced to the
  // terminator here. A name that fills the array loses its final character.
  record.Identity.name[sizeof record.Identity.name - 1] = '\0';
  return io.ok();
}

void AfterGameStateRead() {
  // Every level gets a fresh number after a load, whatever the chunk held. Draws above 32767
  // become negative in the 16-bit field; 40000, for example, turns into -25536.
  for (LevelInfo& info : Game.LevelInfoTable) info.check_value = static_cast<int16_t>(Random(65530));
  // The mode is chosen anew for the present screen and so has the last word over the one read from
  // the chunk.
  ChooseMessageBufferMode(GetScreenDisplayMode());
}

}  // namespace

std::span<const QuestNPCArenaSlot> QuestNPCArenaSlots() { return kQuestNPCArenaSlots; }

// Refers to the one shared copy, so its contents change with the next full read; keep a copy to
// compare two loads.
const std::array<int32_t, kQuestNPCArenaWords>& QuestNPCArenaRowAsRead() { return row68_as_read; }

// With `reading` 0 the record is written and `peek` is ignored; otherwise `peek` picks the short
// or the full read. Works on any record given, and unlike LoadGameStateChunk leaves the steps
// after a read to its caller.
bool SerializeGameStateChunk(int reading, int peek, GameState& record, SaveFileStream& file,
                             std::string* error) {
  if (reading == 0) {
    if (!WriteChunkHeader(kGameStateTag, kGameStateChunkVersion, file)) return false;
    // The stream converts to a sink as well as a source, so the cast is what selects the writing
    // constructor.
    Fields io(static_cast<ByteSink&>(file));
    return TransferRows(io, record, kGameStateChunkVersion, error);
  }
  return peek != 0 ? PeekGameState(file, record) : ReadGameState(file, record, error);
}

bool SaveGameStateChunk(ByteSink& file) {
  if (!WriteChunkHeader(kGameStateTag, kGameStateChunkVersion, file)) return false;
  Fields io(file);
  return TransferRows(io, Game, kGameStateChunkVersion, nullptr);
}

bool LoadGameStateChunk(ByteSource& file, int peek, std::string* error) {
  // Always reads into the global Game, even for a peek, whose nine fields then replace those of
  // the game in memory.
  bool read = peek != 0 ? PeekGameState(file, Game) : ReadGameState(file, Game, error);
  if (!read) return false;
  // Done only after success, and after a peek as well, which redraws the check values of all
  // levels in Game.
  AfterGameStateRead();
  return true;
}

// Tests what ReadGameState does not: positions, which need the map's size. Works on Game, so it
// has to follow a load into that record.
bool CheckGameStatePositions(std::string* error) {
  const PCVitals& v = Game.Vitals;
  // A new character that has not acted yet comes from no square (-1/-1),
  // and a crash save can be made then.
  const bool from_nowhere = v.previousX == -1 && v.previousY == -1;
  // Only the exact pair -1/-1 excuses the previous square; -1/5 is refused. The current square has
  // no such exception.
  if (!IsOnMap(v.x, v.y) || (!from_nowhere && !IsOnMap(v.previousX, v.previousY))) {
    return Refuse(error, Format("The character stands off the map, at %d/%d (from %d/%d).", v.x,
                                v.y, v.previousX, v.previousY));
  }
  // Goes through every slot of the table, including slots for which the chunk held no level info.
  for (int slot = 0; slot < kLevelSlots; ++slot) {
    const LevelInfo& info = Game.LevelInfoTable[slot];
    if (IsHiveOffTheMap(info, MapWidth, MapHeight)) {
      return Refuse(error, Format("Hive position (%d, %d) lies off the map.", info.hive_x, info.hive_y));
    }
  }
  return true;
}

}  // namespace varn
