// The GEXT chunk: the words of the game state that PLYR has no row for, by
// name; names this build does not know, which travel on; the words a chunk
// lacks; an older name of a word; and what no save holds. The saves whose
// words stood in rows 66 and 68, or whose words of row 68 went by name, are
// tests of the game-state chunk.
#include "session/game_extension_chunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/level_change_words.h"
#include "core/byte_stream.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "town/quests.h"

namespace varn {
namespace {

using Words = std::vector<std::pair<std::string, int64_t>>;

// Builds a GEXT chunk by hand: the four letters, a 32-bit version, a 32-bit count, then each word
// as a length byte, its name and a 64-bit value. The count is a parameter of its own so that a
// test can state one that doesn't match the words, as RefusesWhatNoSaveHolds does with -1, 4097
// and 2.
std::string Chunk(const Words& words, int32_t count, int32_t version = 1) {
  StringSink sink;
  sink.WriteBytes("GEXT", 4);
  WriteLittleEndian(sink, version);
  WriteLittleEndian(sink, count);
  for (const auto& [name, value] : words) {
    // The length takes one byte and no zero ends the name, so a name of more than 255 bytes would
    // wrap here. The longest one used below has 32 bytes, one more than the loader takes.
    WriteLittleEndian(sink, static_cast<uint8_t>(name.size()));
    sink.WriteBytes(name.data(), name.size());
    // The value is an int64_t and fills eight bytes even where the word in the game is an int32_t.
    // That leaves room for values this build can't hold, both unknown words and ones it must
    // refuse.
    WriteLittleEndian(sink, value);
  }
  return sink.bytes();
}

// States the true count, for chunks that are meant to be well formed in that respect.
std::string Chunk(const Words& words) { return Chunk(words, static_cast<int32_t>(words.size())); }

// The words of a chunk as written, in their order.
Words WordsOf(const std::string& chunk) {
  // Skips the four letters and the four bytes of the version to start at the count. The chunk must
  // have at least 8 bytes, or substr throws.
  StringSource source(chunk.substr(8));
  int32_t count = 0;
  EXPECT_TRUE(ReadLittleEndian(source, count));
  Words words;
  for (int32_t k = 0; k < count; ++k) {
    uint8_t length = 0;
    EXPECT_TRUE(ReadLittleEndian(source, length));
    std::string name(length, '\0');
    int64_t value = 0;
    // The name is read before the value, and && stops at the first failure, so a short chunk never
    // takes value bytes from the wrong place.
    EXPECT_TRUE(source.ReadBytes(name.data(), length) && ReadLittleEndian(source, value));
    words.emplace_back(name, value);
  }
  // The count has to cover the chunk exactly; bytes left over would mean that more was written
  // than was counted.
  EXPECT_TRUE(source.AtEnd());
  return words;
}

// Writes the chunk from the global state as it stands, together with the unknown words kept from
// the last load. Tests therefore save before they call ResetGameState, which drops both.
std::string SavedChunk() {
  StringSink sink;
  EXPECT_TRUE(SaveGameExtensionChunk(sink));
  return sink.bytes();
}

::testing::AssertionResult Load(const std::string& bytes, std::string* next_header = nullptr) {
  StringSource source(bytes);
  std::string error;
  std::string header;
  // The loader's own message becomes the failure message, which RefusesWhatNoSaveHolds compares
  // word for word.
  if (!LoadGameExtensionChunk(source, header, &error))
    return ::testing::AssertionFailure() << error;
  if (next_header != nullptr) *next_header = header;
  return ::testing::AssertionSuccess();
}

// The words live in globals that outlast a test, so the state is reset on both sides: no test
// starts from another's words or kept unknown names, nor leaves its own to whatever runs next.
class ExtensionChunkTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

// A word of a record (the quest words or the game state): its name in the
// chunk, its value in a new game and one a game may reach.
template <typename Record>
struct WordCase {
  const char* name;
  // A pointer to member, so that one helper serves both QuestWords and GameState. Only int32_t
  // words fit; others need a test written out by hand.
  int32_t Record::*word;
  int32_t new_game;
  int32_t played;
};

// Each word starts at its new-game value and travels by name with a played
// value; `after_load` checks more of the loaded game. A save from before the
// words starts them as a new game does.
template <typename Record, size_t N>
void ExpectWordsTravelByName(Record& record, const WordCase<Record> (&cases)[N],
                             const std::function<void()>& after_load = {}) {
  // Checks the new-game value and then overwrites it in the same pass, so a word may stand only
  // once in a table: a second row would find the played value. A played value must also differ
  // from the new-game one, or the later checks prove nothing.
  for (const WordCase<Record>& c : cases) {
    EXPECT_EQ(record.*c.word, c.new_game) << c.name;
    record.*c.word = c.played;
  }
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  // Puts the new-game values back, so that the played values checked below can only have come from
  // the chunk. The record is a reference to live state and must be changed in place by the reset
  // and the load.
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  for (const WordCase<Record>& c : cases) {
    // Name and value are compared as a pair, so a value written under another word's name doesn't
    // count.
    const Words::value_type word{c.name, c.played};
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << c.name;
    EXPECT_EQ(record.*c.word, c.played) << c.name;
  }
  // Has to run before the next load, which takes the played values away again.
  if (after_load) after_load();
  // The record still holds the played values here, and this chunk names none of them. A loader
  // that merely left missing words alone would keep the played values and fail the next check.
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  for (const WordCase<Record>& c : cases) EXPECT_EQ(record.*c.word, c.new_game) << c.name;
}

TEST_F(ExtensionChunkTest, WordsTravelByNameAndUnknownNamesAreWrittenBack) {
  // The first value needs more than 32 bits and the second is negative, so unknown words must be
  // kept at full width and with their sign.
  const Words future = {{"HarbourMasterOwed", 12345678901LL}, {"KrakenSighted", -5}};
  Words words = {{"HerbGrowthInterval", 250}, {"DragonRewardCountdown", 0}};
  // Puts one unknown name between two known ones, giving HerbGrowthInterval, HarbourMasterOwed,
  // DragonRewardCountdown, KrakenSighted. The loader has to read on correctly after a name it
  // doesn't know.
  words.insert(words.begin() + 1, future[0]);
  words.push_back(future[1]);
  ASSERT_TRUE(Load(Chunk(words)));
  EXPECT_EQ(HerbGrowthInterval(), 250);
  // A new game has -1 here, so the 0 shows that a zero in the chunk is taken as a value and not as
  // a missing word.
  EXPECT_EQ(Quests().DragonRewardCountdown, 0);

  // These change after the load, so the next save must draw on the live state and can't just
  // repeat the chunk that was read.
  Quests().WaterDragonMet = 1;
  PendingLandChanges() = 2;
  Game.TargetMonsterSerial = 31;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  // Guards the step back of two from the end below, which would be invalid on a shorter list.
  ASSERT_GE(written.size(), future.size());
  // The unknown words follow the known ones, as they were read.
  EXPECT_EQ(Words(written.end() - 2, written.end()), future);
  for (const auto& [name, value] : Words{{"WaterDragonMet", 1},
                                         {"PendingLandChanges", 2},
                                         {"HerbGrowthInterval", 250},
                                         {"DragonRewardCountdown", 0}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), std::make_pair(name, value)), written.end())
        << name;
  }

  // Read back, the game state and the unknown words come out the same.
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Quests().WaterDragonMet, 1);
  EXPECT_EQ(Game.TargetMonsterSerial, 31);
  // Compares whole chunks byte for byte, which covers the order of the words and those not checked
  // by name.
  EXPECT_EQ(SavedChunk(), saved);

  // A new game has none of them.
  ResetGameState();
  // Known words are written even at their new-game values, so the two saves differ by just the two
  // unknown words. It also shows that the reset forgets the unknown ones.
  EXPECT_EQ(WordsOf(SavedChunk()).size(), written.size() - future.size());
}

// The two words are set, saved, wiped and loaded; both start at 0 in a new game.
TEST_F(ExtensionChunkTest, ThePilferingScoreAndTheMercyShownTravelByName) {
  Quests().ThieveryScore = 37;
  Quests().HealerMercyShown = 1;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word : Words{{"ThieveryScore", 37}, {"HealerMercyShown", 1}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Quests().ThieveryScore, 37);
  EXPECT_EQ(Quests().HealerMercyShown, 1);
  // A save from before them holds neither.
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  EXPECT_EQ(Quests().ThieveryScore, 0);
  EXPECT_EQ(Quests().HealerMercyShown, 0);
}

// Here the words belong to Game and not to the quest words, and each gets a different value or
// name to tell it from its neighbours in the written list.
TEST_F(ExtensionChunkTest, TheTalkWordsTravelByName) {
  Game.SurrenderCount = 4;
  Game.CatLordGiftGiven = 1;
  Game.InnRumourIndex = 6;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word :
       Words{{"SurrenderCount", 4}, {"CatLordGiftGiven", 1}, {"InnRumourIndex", 6}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Game.SurrenderCount, 4);
  EXPECT_EQ(Game.CatLordGiftGiven, 1);
  EXPECT_EQ(Game.InnRumourIndex, 6);
  // A save from before them holds none.
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  EXPECT_EQ(Game.SurrenderCount, 0);
  EXPECT_EQ(Game.CatLordGiftGiven, 0);
  EXPECT_EQ(Game.InnRumourIndex, 0);
}

// One word comes from Game and one from Quests(), so a single save must gather both records. A
// WordCase table covers one record only, which is why this test is written out.
TEST_F(ExtensionChunkTest, ThePriestsRevengeAndTheGladiatorsGiftTravelByName) {
  Game.PriestRevengeDoneFlag = 1;
  Quests().DwarvenGladiatorGiftGiven = 1;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word : Words{{"PriestRevengeDoneFlag", 1}, {"DwarvenGladiatorGiftGiven", 1}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Game.PriestRevengeDoneFlag, 1);
  EXPECT_EQ(Quests().DwarvenGladiatorGiftGiven, 1);
  // A save from before them holds neither.
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  EXPECT_EQ(Game.PriestRevengeDoneFlag, 0);
  EXPECT_EQ(Quests().DwarvenGladiatorGiftGiven, 0);
}

TEST_F(ExtensionChunkTest, TheHealersWordTravelsByNameAndStartsAtItsNewGameValue) {
  // This word starts at 7, so a loader that set missing words to 0 would fail the helper's last
  // check.
  const WordCase<QuestWords> cases[] = {
      {"HealerHealingsLeft", &QuestWords::HealerHealingsLeft, 7, 2},
  };
  ExpectWordsTravelByName(Quests(), cases);
}

TEST_F(ExtensionChunkTest, TheDeedsAndTheWildernessWordsTravelByNameAndStartAtTheirNewGameValues) {
  // Most rows start at 0, but SilentMonkQuestState starts at -1 and must return to that when the
  // chunk lacks it. FoolTalkCount uses 1203, which a single byte couldn't hold.
  const WordCase<QuestWords> cases[] = {
      {"AskedAboutDurek", &QuestWords::AskedAboutDurek, 0, 1},
      {"SilentMonkQuestState", &QuestWords::SilentMonkQuestState, -1, 1},
      {"BountyCollected", &QuestWords::BountyCollected, 0, 1},
      {"FirstMonsterTalkedTo", &QuestWords::FirstMonsterTalkedTo, 0, 1},
      {"FirstSlayingDone", &QuestWords::FirstSlayingDone, 0, 1},
      {"SwordQuestState", &QuestWords::SwordQuestState, 0, 2},
      {"BlindMinstrelQuestDone", &QuestWords::BlindMinstrelQuestDone, 0, 1},
      {"InfiniteDungeonFinished", &QuestWords::InfiniteDungeonFinished, 0, 1},
      {"InfiniteDungeonFailed", &QuestWords::InfiniteDungeonFailed, 0, 1},
      {"OrderParagonState", &QuestWords::OrderParagonState, 0, 2},
      {"CatLordGraceLost", &QuestWords::CatLordGraceLost, 0, 1},
      {"DwarvenEmperorState", &QuestWords::DwarvenEmperorState, 0, 3},
      {"LoversReunited", &QuestWords::LoversReunited, 0, 1},
      {"SkullOverVillageShop", &QuestWords::SkullOverVillageShop, 0, 1},
      {"WaterDragonCaveFound", &QuestWords::WaterDragonCaveFound, 0, 1},
      {"WaterDragonMotherKilled", &QuestWords::WaterDragonMotherKilled, 0, 1},
      {"BabyDragonSentHome", &QuestWords::BabyDragonSentHome, 0, 1},
      {"FoolTalkCount", &QuestWords::FoolTalkCount, 0, 1203},
  };
  ExpectWordsTravelByName(Quests(), cases);
}

TEST_F(ExtensionChunkTest, TheWordsOfTheDwarvesOfOldTravelByNameAndStartAtTheirNewGameValues) {
  // AskedAboutDurek is also in the table of the test before, there with 1 and here with 3, so more
  // than one played value is shown to travel. DrunkenDwarfLevel starts at -1 and not at 0.
  const WordCase<QuestWords> cases[] = {
      {"AskedAboutDurek", &QuestWords::AskedAboutDurek, 0, 3},
      {"DrunkenDwarfHintStep", &QuestWords::DrunkenDwarfHintStep, 0, 6},
      {"DrunkenDwarfLevel", &QuestWords::DrunkenDwarfLevel, -1, 15},
      {"HeartCorrupted", &QuestWords::HeartCorrupted, 0, 1},
      {"HeartDamageRepaired", &QuestWords::HeartDamageRepaired, 0, 1},
      {"HeartPowerInvoked", &QuestWords::HeartPowerInvoked, 0, 1},
  };
  // The final score reads the heart's words.
  ExpectWordsTravelByName(Quests(), cases, [] {
    // Reads the words through the free functions instead of the record, to show that these see the
    // loaded values too.
    EXPECT_EQ(HeartCorrupted(), 1);
    EXPECT_EQ(HeartDamageRepaired(), 1);
  });
}

TEST_F(ExtensionChunkTest, TheEldersFavourAndTheGuildsRefundTravelByName) {
  Game.ElderPriceFavour = 1;
  Game.GuildOwedPCMoney = 1;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word : Words{{"ElderPriceFavour", 1}, {"GuildOwedPCMoney", 1}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Game.ElderPriceFavour, 1);
  EXPECT_EQ(Game.GuildOwedPCMoney, 1);
  // Loads over a game in which both words are 1, so they have to be cleared actively.
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  EXPECT_EQ(Game.ElderPriceFavour, 0);
  EXPECT_EQ(Game.GuildOwedPCMoney, 0);
}

TEST_F(ExtensionChunkTest, TheWordsOfTheMinstrelAndTheServantsOfOrderTravelByName) {
  // LibrarianTomeState goes from 255 to 0, the reverse of the usual row: the 0 must be written and
  // read back, not passed over as empty. LastConfessionTurn holds 123456, which is more than 16
  // bits can.
  const WordCase<GameState> cases[] = {
      {"LibrarianTomeState", &GameState::LibrarianTomeState, 255, 0},
      {"PCDeedsFlags", &GameState::PCDeedsFlags, 0, 3},
      {"FelineSongHeard", &GameState::FelineSongHeard, 0, 1},
      {"LastConfessionTurn", &GameState::LastConfessionTurn, 0, 123456},
      {"GuardianLetPass", &GameState::GuardianLetPass, 0, 1},
  };
  ExpectWordsTravelByName(Game, cases);
}

TEST_F(ExtensionChunkTest, TheShopWordsTravelByName) {
  // A negative value, whose sign has to survive the widening to 64 bits in the chunk and the way
  // back to the game's word.
  Game.ShopkeeperNameSeed = -7;
  Game.GuaranteedShopPlaced = 1;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word : Words{{"ShopkeeperNameSeed", -7}, {"GuaranteedShopPlaced", 1}}) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Game.ShopkeeperNameSeed, -7);
  EXPECT_EQ(Game.GuaranteedShopPlaced, 1);
}

TEST_F(ExtensionChunkTest, TheItemReactionWordsTravelByNameAndStartAtTheirNewGameValues) {
  EXPECT_EQ(Game.LibrarianTomeState, 255);
  // The same values as the assignments below, by name; the two lists must be changed together.
  const Words set = {{"RaiderLordHeadDisplayed", 1}, {"SeedsGivenToFarmers", 45},
                     {"KhelavasterDeparted", 1},     {"KhelavasterHealed", 1},
                     {"DurekItemsReturned", 2},      {"LibrarianTomeState", 1},
                     {"PCDeedsFlags", 3}};
  Game.RaiderLordHeadDisplayed = 1;
  Game.SeedsGivenToFarmers = 45;
  Game.KhelavasterDeparted = 1;
  Game.KhelavasterHealed = 1;
  Game.DurekItemsReturned = 2;
  Game.LibrarianTomeState = 1;
  Game.PCDeedsFlags = 3;
  const std::string saved = SavedChunk();
  const Words written = WordsOf(saved);
  for (const auto& word : set) {
    EXPECT_NE(std::find(written.begin(), written.end(), word), written.end()) << word.first;
  }
  ResetGameState();
  ASSERT_TRUE(Load(saved));
  // Compares the complete list, names, values and order, so all seven words are checked after the
  // load without naming them again.
  EXPECT_EQ(WordsOf(SavedChunk()), written);
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  // Back to 255 from the 1 just loaded, while the words below go back to 0.
  EXPECT_EQ(Game.LibrarianTomeState, 255);
  EXPECT_EQ(Game.SeedsGivenToFarmers, 0);
  EXPECT_EQ(Game.PCDeedsFlags, 0);
}

// The hidden mechanism's count was kept under a second name as well, which
// held the true count: it loads into the one word, whatever comes first,
// and is not written again.
TEST_F(ExtensionChunkTest, TheMechanismsCountUnderItsOlderNameLoadsIntoItsOneWord) {
  // Both orders are tried because a plain assignment would let the later word win, and the 0 would
  // then erase the 3 in the second chunk.
  for (const Words& words : {Words{{"HiddenMechanismUses", 0}, {"ElementalLocksOpened", 3}},
                             Words{{"ElementalLocksOpened", 3}, {"HiddenMechanismUses", 0}}}) {
    ResetGameState();
    ASSERT_TRUE(Load(Chunk(words)));
    EXPECT_EQ(Game.HiddenMechanismUses, 3);
    const Words written = WordsOf(SavedChunk());
    const Words::value_type count{"HiddenMechanismUses", 3};
    EXPECT_NE(std::find(written.begin(), written.end(), count), written.end());
    EXPECT_TRUE(std::none_of(written.begin(), written.end(), [](const auto& word) {
      return word.first == "ElementalLocksOpened";
    }));
  }
  // Here the older name comes last with the smaller count. The result is 5, so the older name
  // doesn't simply override: in all three chunks the larger of the two counts stands.
  ASSERT_TRUE(Load(Chunk({{"HiddenMechanismUses", 5}, {"ElementalLocksOpened", 2}})));
  EXPECT_EQ(Game.HiddenMechanismUses, 5);
}

TEST_F(ExtensionChunkTest, AWordTheChunkLacksTakesItsNewGameValue) {
  // Each word gets a value that no new game has, so that one left untouched by the load would
  // show.
  Quests().DragonRewardCountdown = 12;
  HerbGrowthInterval() = 3;
  Quests().WaterDragonMet = 1;
  Game.TargetMonsterSerial = 7;
  ASSERT_TRUE(Load(Chunk({{"VolcanoCount", 6}})));
  // The one word the chunk does hold is taken as given, while the others around it are reset.
  EXPECT_EQ(VolcanoCount(), 6);
  EXPECT_EQ(Quests().DragonRewardCountdown, NewGameState().Quests.DragonRewardCountdown);
  EXPECT_EQ(HerbGrowthInterval(), NewGameState().LevelChanges.HerbGrowthInterval);
  EXPECT_EQ(Quests().WaterDragonMet, 0);
  // Names the number as well, since the comparison with NewGameState above would still pass if the
  // new-game value itself changed.
  EXPECT_EQ(Quests().DragonRewardCountdown, -1);
  // A game without a marked target reads none.
  EXPECT_EQ(Game.TargetMonsterSerial, -1);
}

TEST_F(ExtensionChunkTest, RefusesWhatNoSaveHolds) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Each chunk breaks one rule. The count cases carry no words yet are refused for the count, so
  // it is checked before any word is read. Words may not repeat whether known or unknown, and 1LL
  // << 40 is 1099511627776, which fits the chunk's 64 bits but not the game's 32-bit word.
  const Case cases[] = {
      {"a negative count", Chunk({}, -1), "Found -1 extension words; a save holds 0 to 4096."},
      {"a count too large", Chunk({}, 4097), "Found 4097 extension words; a save holds 0 to 4096."},
      {"more words counted than written", Chunk({{"VolcanoCount", 1}}, 2),
       "The file ends inside the extension words."},
      {"an empty name", Chunk({{"", 1}}),
       "Found an extension word name of 0 bytes (1 to 31 allowed)."},
      {"a name of 32 bytes", Chunk({{std::string(32, 'W'), 1}}),
       "Found an extension word name of 32 bytes (1 to 31 allowed)."},
      {"a name with a blank", Chunk({{"Volcano Count", 1}}),
       "Found an extension word name that is not printable."},
      {"a word twice", Chunk({{"VolcanoCount", 1}, {"VolcanoCount", 2}}),
       "Found the extension word 'VolcanoCount' twice."},
      {"an unknown word twice", Chunk({{"KrakenSighted", 1}, {"KrakenSighted", 2}}),
       "Found the extension word 'KrakenSighted' twice."},
      {"a value too large for its word", Chunk({{"VolcanoCount", 1LL << 40}}),
       "The extension word 'VolcanoCount' holds 1099511627776, more than it can."},
      {"version 2", Chunk({}, 0, 2), "Found chunk 'GEXT' with invalid version 2."},
      {"nothing after the game state", "", "The file ends after the game state."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::AssertionResult loaded = Load(c.bytes);
    EXPECT_FALSE(loaded);
    // The exact text is compared, so a chunk refused for some other reason than the intended one
    // still fails.
    EXPECT_EQ(std::string(loaded.message()), c.reason);
  }
  // A name of 31 bytes is a name.
  EXPECT_TRUE(Load(Chunk({{std::string(31, 'W'), 1}})));
}

}  // namespace
}  // namespace varn
