// The game-state chunk: its fixed layout, the peek of the saved-game
// chooser, refusals, and the older versions, which a builder here makes
// from a chunk of today's version row by row.
#include "records/ghosts.h"
#include "session/game_state_chunk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "state/command_ids.h"
#include "state/genders.h"
#include "state/level_change_words.h"
#include "core/byte_stream.h"
#include "items/alchemy.h"
#include "items/item_creation.h"
#include "records/challenge_game.h"
#include "session/game_extension_chunk.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "session/startup.h"
#include "tests/session/new_game_fixture.h"
#include "tests/session/old_save_layout.h"
#include "town/quests.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/walk_tracking.h"
#include "world/world_layout.h"

namespace varn {
namespace {

using test::NewGameTest;

// Where the parts of a chunk of today's version begin, counted from its
// header (version 31 has the rows of version 30).
constexpr size_t kIdentityAt = 8;
constexpr size_t kWorldAt = kIdentityAt + 29;
constexpr size_t kWorldBytes = 4 * 1020000 + 2 * 20400;
constexpr size_t kCharacterAt = kWorldAt + kWorldBytes;
constexpr size_t kLevelInfoBytes = 125 * kLevelSlots;
constexpr size_t kProgressAt = kFirstLevelInfoOffset + kLevelInfoBytes;
constexpr size_t kGameModeAt = 4761277 - 8;
constexpr size_t kGhostCountAt = kGameModeAt + 4 + 1643;
constexpr size_t kRow144At = kGhostCountAt + 2 + 4;
constexpr size_t kRow145At = kRow144At + 4;
constexpr size_t kRow150At = kRow145At + 99;
constexpr size_t kAppendedAt = kRow150At + 12 + 2 + 36;

// Rows 153 on: the version that added each, and its width.
struct AppendedRow {
  int row;
  int version;
  size_t bytes;
};
constexpr AppendedRow kAppendedRows[] = {
    {153, 3, 12},  {154, 4, 4},   {154, 5, 4},  {155, 5, 4},  {156, 6, 4},   {157, 7, 4},
    {158, 8, 8},   {159, 9, 8},   {161, 10, 8}, {162, 11, 4}, {163, 13, 19}, {165, 14, 17},
    {169, 15, 12}, {170, 16, 4},  {171, 17, 4}, {172, 18, 8}, {175, 19, 2},  {176, 20, 20000},
    {177, 21, 22}, {179, 22, 6},  {181, 23, 1}, {182, 24, 1}, {183, 25, 9},  {186, 26, 48},
    {188, 27, 5},  {190, 29, 36}, {191, 28, 8}, {192, 30, 8},
};

std::string Le32(int32_t value) {
  StringSink sink;
  WriteLittleEndian(sink, value);
  return sink.bytes();
}

// The world of versions 1 to 11: columns 0..4 and stair slots 0..4 of the
// link tables, kept marks and kill counts, then their 255 level records.
std::string OldWorld(const std::string& chunk) {
  StringSink sink;
  const LevelConnectionTable& links = Game.LevelConnections;
  for (auto* table : {&links.down_row, &links.down_column, &links.up_row, &links.up_column}) {
    for (int row = 0; row < kLevelRows; ++row) {
      for (int column = 0; column < 5; ++column) {
        for (int slot = 0; slot < 5; ++slot) WriteLittleEndian(sink, (*table)[row][column][slot]);
      }
    }
  }
  for (auto* table : {&Game.LevelKeptTable, &Game.KillCountTable}) {
    for (int row = 0; row < kLevelRows; ++row) {
      for (int column = 0; column < 5; ++column) WriteLittleEndian(sink, (*table)[row][column]);
    }
  }
  std::string world = sink.bytes();
  world += chunk.substr(kCharacterAt, kFirstLevelInfoOffset - kCharacterAt);
  for (int row = 0; row < kLevelRows; ++row) {
    world += chunk.substr(kFirstLevelInfoOffset + 125 * LevelSlotIndex(row, 0), 125 * 5);
  }
  return world;
}

// A chunk of an older version, made from today's chunk of the game.
std::string OlderChunk(const std::string& chunk, int version) {
  std::string older = "PLYR" + Le32(version);
  older += chunk.substr(kIdentityAt, kWorldAt - kIdentityAt);
  if (version <= 11) {
    older += OldWorld(chunk);
  } else {
    older += chunk.substr(kWorldAt, kProgressAt - kWorldAt);
  }
  older += chunk.substr(kProgressAt, kRow145At - kProgressAt);
  if (version >= 2) older += chunk.substr(kRow145At, kRow150At - kRow145At);
  older += chunk.substr(kRow150At, kAppendedAt - kRow150At);
  size_t at = kAppendedAt;
  for (const AppendedRow& row : kAppendedRows) {
    if (row.row == 191 && version == 28) older += std::string(126, '\x5a');
    if (row.version <= version) older += chunk.substr(at, row.bytes);
    at += row.bytes;
  }
  EXPECT_EQ(at, chunk.size());
  return older;
}

// A game's world and character, ready to be saved.
class GameStateChunkTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    BuildNewGameWorld();
    SetCharacterName("Old Grum");
    Game.Identity.race = kDwarf;
    Game.Identity.classIndex = kPriest;
    Game.Identity.gender = kFemale;
    Game.CurrentLevelRow = 4;
    Game.CurrentLevelColumn = 1;
    Game.Vitals.level = 7;
    Game.GameMode = 0;
    Game.AutoSaveInterval = 321;
    Game.SummoningTrapWord = -7;
    Game.KillCountTable[3][2] = 9;
    Game.LevelConnections.down_row[2][4][3] = 17;
  }

  static std::string SavedChunk() {
    StringSink sink;
    EXPECT_TRUE(SaveGameStateChunk(sink));
    return sink.bytes();
  }

  // The game state's chunk and the words it has no row for.
  static std::string SavedChunks() {
    StringSink sink;
    EXPECT_TRUE(SaveGameStateChunk(sink) && SaveGameExtensionChunk(sink));
    return sink.bytes();
  }

  // Loads the chunks PLYR and GEXT into a fresh record; false with the reason.
  static ::testing::AssertionResult LoadChunks(const std::string& bytes) {
    ResetGameState();
    StringSource source(bytes);
    std::string error;
    std::string next_header;
    if (!LoadGameStateChunk(source, 0, &error) ||
        !LoadGameExtensionChunk(source, next_header, &error)) {
      return ::testing::AssertionFailure() << error;
    }
    if (!source.AtEnd()) return ::testing::AssertionFailure() << "bytes left over";
    return ::testing::AssertionSuccess();
  }

  // Loads the bytes into a fresh record; false with the reason.
  static ::testing::AssertionResult Load(const std::string& bytes, int peek = 0) {
    ResetGameState();
    StringSource source(bytes);
    std::string error;
    if (!LoadGameStateChunk(source, peek, &error)) return ::testing::AssertionFailure() << error;
    if (peek == 0 && !source.AtEnd()) return ::testing::AssertionFailure() << "bytes left over";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(GameStateChunkTest, HasItsFixedLayout) {
  Game.ActiveGhostCount = 0;
  const std::string chunk = SavedChunk();
  ASSERT_EQ(chunk.size(), kGameStateChunkBytes);
  EXPECT_EQ(chunk.substr(0, 8), "PLYR" + Le32(kGameStateChunkVersion));
  EXPECT_EQ(chunk.substr(8, 9), std::string("Old Grum\0", 9));
  EXPECT_EQ(chunk.substr(kFirstLevelInfoOffset + 125 * 401, 8), "LVNF" + Le32(1));
  EXPECT_EQ(chunk.substr(kGameModeAt, 4), Le32(0));
  EXPECT_EQ(chunk.substr(kGhostCountAt, 2), std::string(2, '\0'));
  EXPECT_EQ(chunk.substr(kRow150At + 14, 8), "GMCP" + Le32(2));
  ASSERT_TRUE(Load(chunk));
  EXPECT_STREQ(Game.Identity.name, "Old Grum");
  EXPECT_EQ(Game.LevelConnections.down_row[2][4][3], 17);
  EXPECT_EQ(Game.AutoSaveInterval, 321);
}

// Row 66 stands where saves from before the GEXT chunk kept a word of it.
// Row 68 holds the words of the arena, of Dovad's quest and of the quest
// givers, one a slot, and the words travel with it, not by name.
TEST_F(GameStateChunkTest, Row68HoldsTheQuestNPCAndArenaWordsInTheirSlots) {
  Game.ActiveGhostCount = 0;
  Game.StatueCodeWord = 1000;
  const std::span<const QuestNPCArenaSlot> slots = QuestNPCArenaSlots();
  for (size_t k = 0; k < slots.size(); ++k) Quests().*slots[k].word = 100 + static_cast<int32_t>(k);
  const std::string chunks = SavedChunks();
  EXPECT_EQ(chunks.substr(test::kRow66At, 4), Le32(1000));
  for (size_t k = 0; k < kQuestNPCArenaWords; ++k) {
    const int32_t expected = k < slots.size() ? 100 + static_cast<int32_t>(k) : 0;
    EXPECT_EQ(chunks.substr(test::kRow68At + 4 * k, 4), Le32(expected)) << "slot " << k;
  }
  const test::ExtensionWordsAt extension =
      test::ReadExtensionWords(chunks, kGameStateChunkBytes);
  ASSERT_NE(extension.end, 0u);
  for (const auto& [name, value] : extension.words) {
    for (const QuestNPCArenaSlot& slot : slots) EXPECT_NE(name, slot.name);
  }
  ASSERT_TRUE(LoadChunks(chunks));
  for (size_t k = 0; k < slots.size(); ++k) {
    EXPECT_EQ(Quests().*slots[k].word, 100 + static_cast<int32_t>(k)) << slots[k].name;
  }
  // The words that the final score and the arena read are among them.
  EXPECT_EQ(Quests().ArenaFightsWon, 100);
  EXPECT_EQ(Quests().DovadQuestState, 102);
}

// A save made while these words went by name has 0 in the row and the
// words in GEXT: they are read from there once, a word it lacks starts as
// in a new game, and the next save has them in the row only.
TEST_F(GameStateChunkTest, ASaveThatKeptRow68ByNameLoadsTheWordsIntoTheirSlots) {
  Game.ActiveGhostCount = 0;
  Quests().ArenaFightsWon = 14;
  Quests().UnicornQuestState = 6;
  Quests().ThievesGuildState = 3;
  Quests().CrimeLordHealerState = 2;
  Quests().DurekQuestState = 3;
  const std::string today = SavedChunks();
  std::string named = test::NamedRow68Chunks(today);
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named.substr(test::kRow68At, test::kRow68Bytes), std::string(test::kRow68Bytes, '\0'));
  ASSERT_TRUE(LoadChunks(named));
  EXPECT_EQ(Quests().ArenaFightsWon, 14);
  EXPECT_EQ(Quests().UnicornQuestState, 6);
  EXPECT_EQ(Quests().ThievesGuildState, 3);
  EXPECT_EQ(Quests().CrimeLordHealerState, 2);
  EXPECT_EQ(Quests().DurekQuestState, 3);
  const std::string again = SavedChunks();
  EXPECT_EQ(again.substr(test::kRow68At, test::kRow68Bytes),
            today.substr(test::kRow68At, test::kRow68Bytes));
  EXPECT_EQ(again.substr(kGameStateChunkBytes), today.substr(kGameStateChunkBytes));

  // The same save from before the arena's word: the arena master is still
  // to be met, whatever the empty row held.
  test::ExtensionWordsAt extension = test::ReadExtensionWords(named, kGameStateChunkBytes);
  std::erase_if(extension.words, [](const auto& word) { return word.first == "ArenaFightsWon"; });
  named = named.substr(0, kGameStateChunkBytes) + test::ExtensionChunk(extension.words);
  ASSERT_TRUE(LoadChunks(named));
  EXPECT_EQ(Quests().ArenaFightsWon, -1);
  EXPECT_EQ(Quests().UnicornQuestState, 6);
}

// A save from before the GEXT chunk kept some of its words in row 68, in
// slots that hold other words now, and one in row 66: each goes where it
// belongs, and the words of row 68 those saves did not have start as in a
// new game.
TEST_F(GameStateChunkTest, ASaveFromBeforeTheExtensionChunkHasItsWordsInRows66And68) {
  struct OldWord {
    int slot;
    int32_t value;
    int32_t& (*now)();
  };
  const OldWord old_words[] = {
      {0, 1, []() -> int32_t& { return Quests().WaterDragonMet; }},
      {6, 2, []() -> int32_t& { return Quests().DovadQuestState; }},
      {7, 3, []() -> int32_t& { return Quests().TinyGirlQuestState; }},
      {12, 1, []() -> int32_t& { return Quests().IceQueenCured; }},
      {13, 2, PendingLandChanges},
      {22, 4, []() -> int32_t& { return Quests().UnicornQuestState; }},
      {25, 1, []() -> int32_t& { return Quests().SheriffMasterThiefState; }},
      {40, 90, []() -> int32_t& { return Quests().ThiefTrialCount; }},
      {41, 17, []() -> int32_t& { return Quests().DragonRewardCountdown; }},
      {42, 1, []() -> int32_t& { return Quests().PapyrusManifested; }},
  };
  std::string chunk = SavedChunk();
  chunk.replace(test::kRow68At, test::kRow68Bytes, std::string(test::kRow68Bytes, '\0'));
  for (const OldWord& old : old_words) {
    chunk.replace(test::kRow68At + 4 * static_cast<size_t>(old.slot), 4, Le32(old.value));
  }
  chunk.replace(test::kRow68At + 4 * 26, 4, Le32(1));  // the chaos-source quest state
  chunk.replace(test::kRow66At, 4, Le32(400));         // the herbs' interval
  const std::string display_header = std::string("GDSD") + std::string("\x01\0\0\0", 4);
  ResetGameState();
  StringSource source(chunk + display_header + "rest of the file");
  std::string next_header;
  ASSERT_TRUE(LoadGameStateChunk(source, 0) && LoadGameExtensionChunk(source, next_header));
  EXPECT_EQ(next_header, display_header);
  for (const OldWord& old : old_words) EXPECT_EQ(old.now(), old.value) << old.slot;
  EXPECT_EQ(Quests().ChaosSourceQuestState, 1);
  EXPECT_EQ(HerbGrowthInterval(), 400);
  EXPECT_EQ(Game.StatueCodeWord, kStatueCodeWordAtCreation);
  // Words those saves did not have, whatever their slots held.
  EXPECT_EQ(Quests().ArenaFightsWon, -1);
  EXPECT_EQ(Quests().ArenaFightRunning, 0);
  EXPECT_EQ(Quests().RatlingArtifactsWanted, 1000);
  EXPECT_EQ(Quests().CrimeLordHealerState, -1);
}

// Whatever a game changed, the reset gives the record the value of one
// freshly constructed: both write the same chunks.
TEST_F(GameStateChunkTest, AResetRecordIsANewRecord) {
  Game.LevelConnections.up_row[7][3][2] = 5;
  Game.LevelInfoTable[LevelSlotIndex(9, 9)].Kind = 12;
  Game.ActiveGhostCount = 1;
  InitializeGhost(Game.GhostTable[0]);
  Game.GhostTable[0].active = 1;
  Quests().DovadQuestState = 2;
  Game.StatueCodeWord = 1000;
  PCWalk().WalkActive = 1;
  PCWalk().WalkTargetX = 7;
  GameClock().ClockHours = 13;
  MultiTurnState().MultiTurnActionRunning = 1;
  ChallengeState().week = 12;
  Quests().QuestCompletedTable[3] = 1;
  Quests().ChaosSourceQuestState = 1;
  Quests().DragonRewardCountdown = 4;
  HerbGrowthInterval() = 9;
  // A word of a later version of the game, which a save would carry on.
  StringSink extension;
  extension.WriteBytes("GEXT", 4);
  WriteLittleEndian(extension, int32_t{1});
  WriteLittleEndian(extension, int32_t{1});
  WriteLittleEndian(extension, uint8_t{13});
  extension.WriteBytes("KrakenSighted", 13);
  WriteLittleEndian(extension, int64_t{1});
  StringSource source(extension.bytes());
  std::string read_ahead;
  ASSERT_TRUE(LoadGameExtensionChunk(source, read_ahead));

  ResetGameState();
  EXPECT_EQ(std::memcmp(&Game, &NewGameState(), sizeof(GameState)), 0)
      << "the start value, byte for byte";
  const std::string reset = SavedChunks();
  const auto fresh = std::make_unique<GameState>();
  Game = *fresh;
  EXPECT_EQ(SavedChunks(), reset);
}

// The water elemental's reward word reads back as it was saved: 0 is a
// reward that is due, -1 one that is done or was never earned.
TEST_F(GameStateChunkTest, TheRewardCountdownReadsBackAsSaved) {
  for (int32_t countdown : {-1, 0, 17}) {
    SCOPED_TRACE(countdown);
    Quests().DragonRewardCountdown = countdown;
    const std::string chunks = SavedChunks();
    ResetGameState();
    StringSource source(chunks);
    std::string next_header;
    ASSERT_TRUE(LoadGameStateChunk(source, 0) && LoadGameExtensionChunk(source, next_header));
    EXPECT_EQ(Quests().DragonRewardCountdown, countdown);
  }
}

// The dealt recipes and the exchange's once-a-game words come back as they
// were saved.
TEST_F(GameStateChunkTest, TheRecipesAndTheExchangeWordsReadBackAsSaved) {
  ShuffleRecipes();
  const RecipeRecord dealt = Game.RecipeTable;
  Game.ExchangeDjinniRingMade = 1;
  ASSERT_TRUE(Load(SavedChunk()));
  for (int i = 0; i < kRecipeCount; ++i) {
    EXPECT_EQ(Game.RecipeTable.firstIngredients[i], dealt.firstIngredients[i]) << i;
    EXPECT_EQ(Game.RecipeTable.secondIngredients[i], dealt.secondIngredients[i]) << i;
    EXPECT_EQ(Game.RecipeTable.products[i], dealt.products[i]) << i;
  }
  EXPECT_EQ(Game.ExchangeWishingWandMade, 0);
  EXPECT_EQ(Game.ExchangeDjinniRingMade, 1);
}

// What the PC owes the merchants' guild (or the guild the PC) and the
// casino's three counters come back as they were saved.
TEST_F(GameStateChunkTest, TheShopDebtAndTheCasinoCountersReadBackAsSaved) {
  for (int64_t debt : {int64_t{-500}, int64_t{0}, int64_t{123456789012}}) {
    SCOPED_TRACE(debt);
    Game.ShopDebt = debt;
    Game.Vitals.CasinoStakes = 77;
    Game.Vitals.CasinoWinnings = 5832;
    Game.Vitals.GiftShopSpending = 2916;
    ASSERT_TRUE(Load(SavedChunk()));
    EXPECT_EQ(Game.ShopDebt, debt);
    EXPECT_EQ(Game.Vitals.CasinoStakes, 77);
    EXPECT_EQ(Game.Vitals.CasinoWinnings, 5832);
    EXPECT_EQ(Game.Vitals.GiftShopSpending, 2916);
  }
}

TEST_F(GameStateChunkTest, GhostsTravelInsideTheChunk) {
  Game.ActiveGhostCount = 2;
  InitializeGhost(Game.GhostTable[1]);
  std::snprintf(Game.GhostTable[1].name, kGhostNameSize, "%s", "Thurgan the Pale");
  Game.GhostTable[1].number_of_carried_items = 1;
  Game.GhostTable[1].carried_items[0] = *CreateItem(kGoldPiece);
  Game.GhostTable[1].carried_items[0].pieces = 120;
  const std::string chunk = SavedChunk();
  ASSERT_TRUE(Load(chunk));
  EXPECT_EQ(Game.ActiveGhostCount, 2);
  EXPECT_STREQ(Game.GhostTable[1].name, "Thurgan the Pale");
  EXPECT_EQ(Game.GhostTable[1].carried_items[0].pieces, 120);
}

TEST_F(GameStateChunkTest, RefusesWhatNoGameCouldHaveSaved) {
  const std::string good = SavedChunk();
  struct Case {
    const char* what;
    size_t at;
    std::string bytes;
    std::string reason;
  };
  const std::string newer = std::to_string(kGameStateChunkVersion + 1);
  const Case cases[] = {
      {"a newer version", 4, Le32(kGameStateChunkVersion + 1),
       "Found chunk 'PLYR' with invalid version " + newer + "."},
      {"race 12", 21, Le32(12), "Found an unknown race 12, class 6 or gender 1."},
      {"level row 51", 33, std::string("\x33\x00", 2), "The current level 51/1 lies outside the world."},
      {"stairs to row 60", kWorldAt, std::string("\x3c\x00", 2),
       "The stairs of level 0/0 (slot 0) lead outside the world."},
      {"a kept mark of 2", kWorldAt + 4080000 + 4, Le32(2), "Level 0/1 has a kept mark of 2."},
      {"game mode 7", kGameModeAt, Le32(7), "Found an unknown game mode 7."},
      {"101 ghosts", kGhostCountAt, std::string("\x65\x00", 2), "Found 101 ghosts; at most 100 are kept."},
      {"cut short", std::string::npos, "", "The file ends inside the game state."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    if (c.at == std::string::npos) {
      bytes.resize(kGameModeAt);
    } else {
      bytes.replace(c.at, c.bytes.size(), c.bytes);
    }
    ::testing::AssertionResult loaded = Load(bytes);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(std::string(loaded.message()), c.reason);
  }
  // A negative ghost count holds no ghost.
  std::string bytes = good;
  bytes.replace(kGhostCountAt, 2, "\xff\xff");
  EXPECT_TRUE(Load(bytes));
  EXPECT_EQ(Game.ActiveGhostCount, 0);
}

// Values the words around them do not hold, so a peek that reads a word
// beside the right one fails.
TEST_F(GameStateChunkTest, ThePeekReadsWhoTheCharacterIsAndNothingElse) {
  Game.Vitals.level = 37;
  Game.Vitals.turnCounter = 4321;
  Game.GameMode = kGameModeCustomized;
  const std::string chunk = SavedChunk();
  for (int version : {kGameStateChunkVersion, 30, 12, 11, 1}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(Load(version == kGameStateChunkVersion ? chunk : OlderChunk(chunk, version), 1));
    EXPECT_STREQ(Game.Identity.name, "Old Grum");
    EXPECT_EQ(Game.Identity.race, kDwarf);
    EXPECT_EQ(Game.Identity.classIndex, kPriest);
    EXPECT_EQ(Game.Identity.gender, 1);
    EXPECT_EQ(Game.CurrentLevelRow, 4);
    EXPECT_EQ(Game.CurrentLevelColumn, 1);
    EXPECT_EQ(Game.Vitals.level, 37);
    EXPECT_EQ(Game.Vitals.turnCounter, 4321);
    EXPECT_EQ(Game.GameMode, kGameModeCustomized);
    EXPECT_EQ(Game.AutoSaveInterval, 0);
  }
  std::string newer = chunk;
  newer.replace(4, 4, Le32(kGameStateChunkVersion + 1));
  EXPECT_FALSE(Load(newer, 1));
}

TEST_F(GameStateChunkTest, OlderVersionsLoadWithTheValuesTheirGamesPlayedWith) {
  const std::string chunk = SavedChunk();
  // A world of version 11 is 44,115 bytes (rows 7 to 12 and 34).
  EXPECT_EQ(OldWorld(chunk).size() - (kFirstLevelInfoOffset - kCharacterAt), 44115u);
  struct Case {
    int version;
    int auto_save_interval;
    int summoning_word;
    int level_command_word;
  };
  for (const Case& c : {Case{1, 1000, -4, 10}, Case{6, 1000, -4, 10}, Case{7, 321, -4, 10},
                        Case{11, 321, -7, 10}, Case{12, 321, -7, 10}, Case{17, 321, -7, 10},
                        Case{18, 321, -7, 0}, Case{28, 321, -7, 0}, Case{29, 321, -7, 0}}) {
    SCOPED_TRACE(c.version);
    const std::string older = OlderChunk(chunk, c.version);
    ASSERT_TRUE(Load(older));
    EXPECT_STREQ(Game.Identity.name, "Old Grum");
    EXPECT_EQ(Game.KillCountTable[3][2], 9);
    EXPECT_EQ(Game.LevelConnections.down_row[2][4][3], 17);
    EXPECT_EQ(Game.AutoSaveInterval, c.auto_save_interval);
    EXPECT_EQ(Game.SummoningTrapWord, c.summoning_word);
    EXPECT_EQ(Game.LevelCommandWord, c.level_command_word);
    EXPECT_EQ(Game.ReservedWords155[0], c.version <= 4 ? 100 : 0);
    // The world has the places of column 5 that later versions added.
    EXPECT_EQ(LevelInfoAt(20, 5).DungeonLevel, 34);
    EXPECT_EQ(LevelInfoAt(32, 5).Kind, 120);
    EXPECT_EQ(LevelInfoAt(34, 5).Kind, 122);
    EXPECT_EQ(LevelInfoAt(45, 5).Kind, 123);
    EXPECT_EQ(LevelInfoAt(49, 5).Kind, 127);
    // Rows 1 to 14 of column 5 stay empty in a world of version 11 or less.
    EXPECT_EQ(LevelInfoAt(3, 5).Kind, c.version <= 11 ? -1 : 107);
    for (int place = 0; place < kMemorialPlaces; ++place) {
      EXPECT_GE(Game.MemorialPlaceRow[place], 0);
      EXPECT_LE(Game.MemorialPlaceColumn[place], 4);
    }
  }
}

// Up to version 30 the saved commands held core's own ids as 120 (no
// binding matched), 123 (the pause key) and 124 (no command): they load as
// today's ids. Today's chunk holds every id as it is, so those numbers are
// free for commands of the game.
TEST_F(GameStateChunkTest, OlderVersionsHoldCoresOwnCommandIdsAsTheirOldNumbers) {
  constexpr int32_t kMarkers[] = {0x7a6b5c01, 0x7a6b5c02, 0x7a6b5c03};
  int32_t* const words[] = {&Game.LastCommand, &Game.Walk.WalkCommand,
                            &Game.Walk.PreviousWalkCommand};
  for (int k = 0; k < 3; ++k) *words[k] = kMarkers[k];
  const std::string marked = SavedChunk();
  size_t at[3] = {};
  for (int k = 0; k < 3; ++k) {
    at[k] = marked.find(Le32(kMarkers[k]));
    ASSERT_NE(at[k], std::string::npos);
    ASSERT_EQ(marked.find(Le32(kMarkers[k]), at[k] + 1), std::string::npos);
  }
  struct Case {
    int version;
    int32_t saved[3];
    CommandId loaded[3];
  };
  const Case cases[] = {
      {30, {124, 120, 123}, {kNoCommand, kNoMatchCommand, kPauseMenuCommand}},
      {1, {120, 123, 124}, {kNoMatchCommand, kPauseMenuCommand, kNoCommand}},
      {30, {kWaitCommand, kWalkEastCommand, kExploreCommand},
       {kWaitCommand, kWalkEastCommand, kExploreCommand}},
      {kGameStateChunkVersion, {124, 120, 123}, {124, 120, 123}},
      {kGameStateChunkVersion, {kNoCommand, kNoMatchCommand, kPauseMenuCommand},
       {kNoCommand, kNoMatchCommand, kPauseMenuCommand}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::string chunk = marked;
    for (int k = 0; k < 3; ++k) chunk.replace(at[k], 4, Le32(c.saved[k]));
    ASSERT_TRUE(Load(c.version == kGameStateChunkVersion ? chunk : OlderChunk(chunk, c.version)));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(*words[k], c.loaded[k]) << k;
  }
}

TEST_F(GameStateChunkTest, AVersion28ChunkCarriesOlderStatueRecordsThatNothingUses) {
  const std::string chunk = SavedChunk();
  const std::string older = OlderChunk(chunk, 28);
  EXPECT_EQ(older.size() + 36 + 8, chunk.size() + 126);
  ASSERT_TRUE(Load(older));
  EXPECT_NE(Game.MemorialHero[0], 0x5a);
}

}  // namespace
}  // namespace varn
