// The level map: accessors and their bounds, the remembered map and its
// frontier flags, placement while building, magic mapping, the arrival
// message, and the LVMP and LJSO chunks with their refusals.
#include "world/level_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "core/json.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/world/world_fixture.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;
using test::WorldTest;

// The four squares lie one step past the left, top, right and bottom edges of an 80 by 20 map.
// Reads give fixed answers there (tile 2, feature 0, trail -1) and the two setters do nothing,
// unlike the strict accessors tested further down, which end the program. The last square on the
// map, (79, 19), must still give its real tile.
TEST_F(WorldTest, LenientAccessorsAnswerTheirValueOffTheMap) {
  Floor(0, 0, 79, 19);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {80, 5}, {5, 20}}) {
    EXPECT_EQ(GetTile(x, y), 2);
    EXPECT_EQ(GetFeature(x, y), 0);
    EXPECT_FALSE(HasFeature(x, y));
    EXPECT_FALSE(IsLitSquare(x, y));
    EXPECT_FALSE(IsSquareInView(x, y));
    EXPECT_FALSE(IsTorchLit(x, y));
    EXPECT_FALSE(WasInView(x, y));
    EXPECT_FALSE(WasTorchLit(x, y));
    EXPECT_EQ(GetPCTrail(x, y), -1);
    SetPCTrail(x, y, 3);  // ignored
    SetTorchLit(x, y);    // ignored
  }
  EXPECT_EQ(GetTile(79, 19), 10);
  EXPECT_TRUE(IsLitSquare(79, 19));
}

TEST_F(WorldTest, ClearedLevelIsLitUnknownRock) {
  // Dirties one square in several layers first, so that the sweep below proves a reset and not
  // just a fresh map.
  PlaceFeature(4, 4, 5);
  SetMapFlag(4, 4, kMapFlagCovered);
  SetPCTrail(4, 4, 2);
  JsonSetInt32(GetSquareJson(4, 4, "blood mark"), "bl", 3);
  ClearLevel();
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      ASSERT_TRUE(GetSquareJson(x, y, "blood mark")->children().empty());
      ASSERT_EQ(GetTile(x, y), 1);
      ASSERT_EQ(GetFeature(x, y), 0);
      // Compares the whole flag word, so the covered flag set above must be gone and no bit but
      // the lit one may remain.
      ASSERT_EQ(CurrentMap.flags[MapIndex(x, y)], kMapFlagLit);
      ASSERT_EQ(GetPCTrail(x, y), -1);
      ASSERT_FALSE(HasKnownTile(x, y));
      ASSERT_FALSE(HasKnownItem(x, y));
    }
  }
  // The altar room mark belongs to the level as a whole and not to a square, so it needs its own
  // check that ClearLevel drops it.
  EXPECT_FALSE(WasAltarRoomEntered());
  SetAltarRoomEntered(true);
  EXPECT_TRUE(WasAltarRoomEntered());
  ClearLevel();
  EXPECT_FALSE(WasAltarRoomEntered());
}

TEST_F(WorldTest, HiddenTrapIsRememberedOnlyOnceRevealed) {
  Floor(5, 5, 7, 7);
  // Feature 10 is the hidden form: the tile is remembered but the feature is not, and its
  // remembered colour reads -1. Feature 11 is the revealed form and is remembered by the same
  // call.
  PlaceFeature(6, 6, 10);
  MakeSquareKnown(6, 6, 1);
  EXPECT_TRUE(HasKnownTile(6, 6));
  EXPECT_FALSE(HasKnownFeature(6, 6));
  EXPECT_EQ(GetKnownFeature(6, 6).color, -1);
  PlaceFeature(6, 6, 11);
  MakeSquareKnown(6, 6, 1);
  EXPECT_EQ(GetKnownFeature(6, 6).feature, 11);
  EXPECT_EQ(GetKnownTile(6, 6).tile, 10);
  EXPECT_EQ(GetKnownTile(6, 6).color, 7);
  // A last argument of 0 forgets the square: tile, feature and item all go back to their empty
  // values.
  MakeSquareKnown(6, 6, 0);
  EXPECT_FALSE(HasKnownTile(6, 6));
  EXPECT_FALSE(HasKnownFeature(6, 6));
  EXPECT_EQ(GetKnownItem(6, 6), KnownItem{});
}

TEST_F(WorldTest, FrontierFlagMarksSquaresBesideRememberedOpenings) {
  Floor(10, 5, 12, 5);
  PlaceTile(13, 5, 14);  // water is no opening
  // Remembers one floor square and the water. (10, 4) and (12, 6) touch the floor at (11, 5)
  // diagonally and get the flag. (14, 5) touches just the water and doesn't, and a square is not
  // its own neighbour.
  MakeSquareKnown(11, 5, 1);
  MakeSquareKnown(13, 5, 1);
  EXPECT_TRUE(HasMapFlag(10, 4, kMapFlagBordersKnownOpening));
  EXPECT_TRUE(HasMapFlag(12, 6, kMapFlagBordersKnownOpening));
  EXPECT_FALSE(HasMapFlag(11, 5, kMapFlagBordersKnownOpening));  // only itself is known
  EXPECT_FALSE(HasMapFlag(14, 5, kMapFlagBordersKnownOpening));
  // A door counts as an opening; the flag follows when the square changes.
  ChangeTile(11, 5, 9);
  // The square is made known again after each ChangeTile so that the memory holds the new tile.
  // With door 9 the neighbour keeps its flag; with rock 1 it loses it, as no other remembered
  // opening lies beside it.
  MakeSquareKnown(11, 5, 1);
  EXPECT_TRUE(HasMapFlag(10, 5, kMapFlagBordersKnownOpening));
  ChangeTile(11, 5, 1);
  MakeSquareKnown(11, 5, 1);
  EXPECT_FALSE(HasMapFlag(10, 5, kMapFlagBordersKnownOpening));
}

TEST_F(WorldTest, BuildingNeitherRemembersNorKeepsTheFrontier) {
  // Marks the square as seen by hand. That shows it is the building state, and not a lack of
  // sight, that keeps PlaceTile from remembering it.
  CurrentMap.visibility[MapIndex(20, 10)] = 1;
  CurrentMap.building = 1;
  PlaceTile(20, 10, 10);
  PlaceTile(21, 10, 10);
  EXPECT_FALSE(HasKnownTile(20, 10));
  MakeSquareKnown(21, 10, 1);
  EXPECT_FALSE(HasMapFlag(22, 10, kMapFlagBordersKnownOpening));
  // Once built, a placed tile the PC sees is remembered at once, and the
  // square's own frontier flag follows.
  CurrentMap.building = 0;
  // The flag checked here comes from (21, 10), which was made known during building. Placing the
  // tile brings this square's own flag up to date, although the earlier call set none.
  PlaceTile(20, 10, 3);
  EXPECT_EQ(GetKnownTile(20, 10).tile, 3);
  EXPECT_TRUE(HasMapFlag(20, 10, kMapFlagBordersKnownOpening));
}

TEST_F(WorldTest, MagicMappingReportsChangesOfOpenSquares) {
  Floor(1, 1, 78, 18);
  // Everything starts out remembered, so the argument 2 finds nothing to add and reports false.
  // The argument 0 forgets some squares, which counts as a change, and the next call with 2
  // reports true because it brings them back.
  RevealLevel();
  EXPECT_TRUE(HasKnownTile(40, 10));
  EXPECT_FALSE(MagicMapLevel(2));  // nothing new
  EXPECT_TRUE(MagicMapLevel(0));   // some floor is forgotten
  int forgotten = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) forgotten += HasKnownTile(x, y) ? 0 : 1;
  }
  EXPECT_GT(forgotten, 0);
  // At most a quarter may be forgotten: 400 of the 1600 squares on an 80 by 20 map.
  EXPECT_LE(forgotten, MapSquareCount() / 4);
  EXPECT_TRUE(MagicMapLevel(2));
  ForgetLevel();
  EXPECT_FALSE(HasKnownTile(40, 10));
  PutPC(40, 10);
  // From (40, 10) an argument of 4 reaches (42, 10) but not (43, 10). A second call from the same
  // place finds nothing new and reports false.
  EXPECT_TRUE(MapAround(4));
  EXPECT_TRUE(HasKnownTile(42, 10));
  EXPECT_FALSE(HasKnownTile(43, 10));
  EXPECT_FALSE(MapAround(4));
}

TEST_F(WorldTest, ArrivalMessageIsCutToItsSize) {
  EXPECT_FALSE(HasLevelMessage());
  // A text of 1200 characters keeps its first 999. The message is cleared afterwards so that the
  // next one stands alone.
  SetLevelMessage(std::string(1200, 'a'), true);
  EXPECT_EQ(CurrentMap.arrival_message.size(), 999u);
  ClearLevelMessage();
  SetLevelMessage("The air is damp.", false);
  ShowLevelMessage();
  EXPECT_EQ(Messages(), "The air is damp.");
  ClearLevelMessage();
  EXPECT_FALSE(HasLevelMessage());
}

// ---- Chunks ------------------------------------------------------------------------------------

// Every stored layer filled with values the game could have written.
void FillLayersAtRandom() {
  LevelMap& map = CurrentMap;
  for (size_t i = 0; i < map.tiles.size(); ++i) {
    // The ranges match what the loader accepts: tiles 1 to 81 and trails -1 to 7, while 0, 82 and
    // trail 8 are refused in a later test. A remembered tile may also be 0.
    map.tiles[i] = static_cast<int8_t>(1 + Random(81));
    map.trail[i] = static_cast<int8_t>(Random(9) - 1);
    map.flags[i] = static_cast<uint16_t>(Random(65536));
    map.known_tiles[i] = {Random(82), Random(16)};
    map.known_features[i] = {Random(45), Random(17) - 1};
    int type = Random(kItemKindCount + 1) - 1;
    // For a statue or corpse the third field is a monster kind, and the loader checks it against
    // the number of kinds. Other items may hold any number there.
    bool monster_kind = type == kStatue || type == kCorpse;
    map.known_items[i] = {type, Random(16), monster_kind ? Random(kMonsterKindCount) : Random(100000),
                          int64_t{Random(1000)} << 20, Random(5), Random(2)};
    map.visibility[i] = static_cast<uint8_t>(Random(2));
    map.previous_visibility[i] = static_cast<uint8_t>(Random(2));
    map.features[i] = static_cast<int8_t>(Random(3) == 0 ? Random(45) : 0);
  }
  // The JSON objects are stored beside the plain layers, so the level and one square each get a
  // value to carry through the chunk.
  JsonSetBool(map.level_object.get(), "altar_room_entered", true);
  JsonSetInt32(map.square_objects[17].get(), "bl", 3);
}

std::string SavedLevelMap() {
  MemorySink sink;
  EXPECT_TRUE(SaveLevelMapChunk(sink));
  return sink.bytes;
}

TEST_F(WorldTest, LevelMapChunkKeepsEveryStoredLayer) {
  FillLayersAtRandom();
  // The frontier flag is derived; a loaded map derives it again.
  RecomputeOpeningFlags();
  const LevelMap& map = CurrentMap;
  // Real copies are needed: map refers to CurrentMap itself, which ClearLevel and the load
  // overwrite.
  auto tiles = map.tiles;
  auto trail = map.trail;
  auto flags = map.flags;
  auto known_tiles = map.known_tiles;
  auto known_features = map.known_features;
  auto known_items = map.known_items;
  auto visibility = map.visibility;
  auto previous = map.previous_visibility;
  auto features = map.features;
  std::string bytes = SavedLevelMap();
  EXPECT_EQ(bytes.substr(0, 4), "LVMP");

  ClearLevel();
  MemorySource source(bytes);
  std::string error;
  ASSERT_TRUE(LoadLevelMapChunk(source, &error)) << error;
  // The load must use up the chunk exactly, as a byte too many or too few would throw off whatever
  // is read after it.
  EXPECT_EQ(source.position(), bytes.size());
  EXPECT_EQ(map.tiles, tiles);
  EXPECT_EQ(map.trail, trail);
  EXPECT_EQ(map.known_tiles, known_tiles);
  EXPECT_EQ(map.known_features, known_features);
  EXPECT_EQ(map.known_items, known_items);
  EXPECT_EQ(map.visibility, visibility);
  EXPECT_EQ(map.previous_visibility, previous);
  EXPECT_EQ(map.features, features);
  EXPECT_EQ(map.flags, flags);
  EXPECT_TRUE(WasAltarRoomEntered());
  EXPECT_EQ(JsonGetInt32(map.square_objects[17].get(), "bl"), 3);
  // Saving once more must give the same bytes, which also covers stored data not compared above.
  EXPECT_EQ(SavedLevelMap(), bytes);
}

// A version-1 chunk: the layers of version 2 with one signed byte of flags
// per square, and version-1 JSON objects.
std::string VersionOneChunk(const std::string& version_two, int8_t flag_byte) {
  size_t n = static_cast<size_t>(MapSquareCount());
  std::string bytes = version_two;
  bytes[4] = 1;
  // Twelve bytes of tag, version and width come first, then one byte per square for tiles and one
  // for trails. With 1600 squares the flags start at 12 + 3200 = 3212, and their 3200 bytes shrink
  // to 1600.
  size_t flags_at = 12 + 2 * n;
  bytes.replace(flags_at, 2 * n, std::string(n, static_cast<char>(flag_byte)));
  // Searched for after the flags were shortened, because everything behind them has moved. The
  // version follows the four-letter tag with its low byte first, so changing one byte is enough,
  // here and at the start of the chunk.
  size_t ljso = bytes.find("LJSO");
  bytes[ljso + 4] = 1;
  return bytes;
}

TEST_F(WorldTest, VersionOneLevelMapsSignExtendTheirFlagsAndRenameTheirMarks) {
  // The marks are stored under their long names, as a version-1 chunk has them. Loading must move
  // the values to the short names, and the long name must not remain beside the new one.
  JsonSetInt32(CurrentMap.square_objects[5].get(), "blood_level", 4);
  JsonSetInt32(CurrentMap.level_object.get(), "known_blood_visibility", 2);
  std::string bytes = VersionOneChunk(SavedLevelMap(), static_cast<int8_t>(0x82));
  ClearLevel();
  MemorySource source(bytes);
  std::string error;
  ASSERT_TRUE(LoadLevelMapChunk(source, &error)) << error;
  // The byte 0x82 has its top bit set, so widening it with its sign gives 0xFF82. The frontier bit
  // is masked out on both sides because it is derived anew on loading.
  EXPECT_EQ(CurrentMap.flags[0] & ~kMapFlagBordersKnownOpening, 0xFF82 & ~kMapFlagBordersKnownOpening);
  EXPECT_EQ(JsonGetInt32(CurrentMap.square_objects[5].get(), "bl"), 4);
  EXPECT_FALSE(JsonHasMember(CurrentMap.square_objects[5].get(), "blood_level"));
  EXPECT_EQ(JsonGetInt32(CurrentMap.level_object.get(), "kbv"), 2);
}

TEST_F(WorldTest, FeatureListedTwiceKeepsTheLaterOne) {
  PlaceFeature(3, 4, 1);
  std::string bytes = SavedLevelMap();
  size_t n = static_cast<size_t>(MapSquareCount());
  // Adds up the layers before the feature count: tiles and trail 2 bytes per square, flags 2,
  // remembered tiles and features 16, remembered items 28, both visibility layers 2. With 1600
  // squares that is 12 + 50 * 1600 = 80012.
  size_t count_at = 12 + 2 * n + 2 * n + 16 * n + 28 * n + 2 * n;
  // Two entries for (3, 4): 1, then 44.
  std::string entries = std::string("\x03\x04\x01\x00\x00\x00\x03\x04\x2c\x00\x00\x00", 12);
  // Replaces the four-byte count and the single six-byte entry with a count of 2 and two entries.
  // The explicit lengths are needed because the strings contain zero bytes. An entry is x, y and a
  // four-byte feature, low byte first, so 0x2c is 44.
  bytes.replace(count_at, 4 + 6, std::string("\x02\x00\x00\x00", 4) + entries);
  // This feature is not in the chunk, so it must be gone after the load: the features from the
  // file replace the old ones and are not added to them.
  PlaceFeature(9, 9, 5);
  MemorySource source(bytes);
  std::string error;
  ASSERT_TRUE(LoadLevelMapChunk(source, &error)) << error;
  EXPECT_EQ(GetFeature(3, 4), 44);
  EXPECT_EQ(GetFeature(9, 9), 0);
}

TEST_F(WorldTest, LevelMapChunkRefusesWhatTheGameNeverWrites) {
  Floor(1, 1, 10, 10);
  PlaceFeature(2, 2, 5);
  // The statue case below spoils the third four-byte field of this item, at offset 8 of its 28
  // bytes. The item must therefore be of a kind whose third field names a monster.
  CurrentMap.known_items[MapIndex(4, 4)] = {363, 7, 12, 1, 1, 0};
  const std::string good = SavedLevelMap();
  const size_t n = static_cast<size_t>(MapSquareCount());
  const size_t tiles_at = 12;
  const size_t trail_at = tiles_at + n;
  const size_t items_at = tiles_at + 2 * n + 2 * n + 16 * n;
  const size_t count_at = items_at + 28 * n + 2 * n;
  const size_t statue_at = items_at + 28 * static_cast<size_t>(MapIndex(4, 4));
  auto le32 = [](int32_t value) {
    std::string bytes(4, '\0');
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>((value >> (8 * k)) & 0xff);
    return bytes;
  };
  // Each case takes a good chunk, spoils one place in it and names the exact refusal. A change to
  // the layout of the chunk has to be carried into the offsets above, or the cases will spoil the
  // wrong field.
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
    std::string error;
  };
  const Case cases[] = {
      {"version 3", [&](std::string& b) { b.replace(4, 4, le32(3)); },
       "Found chunk 'LVMP' with invalid version 3."},
      {"another width", [&](std::string& b) { b.replace(8, 4, le32(81)); },
       "Incompatible screen geometry (81/80)."},
      {"tile 0", [&](std::string& b) { b[tiles_at + 5] = 0; }, "Invalid tile 0 in the level map."},
      {"tile 82", [&](std::string& b) { b[tiles_at] = 82; }, "Invalid tile 82 in the level map."},
      {"trail 8", [&](std::string& b) { b[trail_at + 9] = 8; }, "Invalid trail 8 in the level map."},
      {"item kind past the last", [&](std::string& b) { b.replace(items_at, 4, le32(kItemKindCount)); },
       Format("Invalid remembered item %d in the level map.", kItemKindCount)},
      {"statue of a kind past the last",
       [&](std::string& b) { b.replace(statue_at + 8, 4, le32(kMonsterKindCount)); },
       Format("Invalid monster kind %d of a remembered item.", kMonsterKindCount)},
      {"too many features", [&](std::string& b) { b.replace(count_at, 4, le32(static_cast<int32_t>(n) + 1)); },
       "Invalid feature count 1601 in the level map."},
      {"feature off the map", [&](std::string& b) { b[count_at + 4] = 80; },
       "Feature position (80, 2) lies off the map."},
      {"feature 45", [&](std::string& b) { b.replace(count_at + 6, 4, le32(45)); },
       "Invalid feature 45 in the level map."},
      {"short", [&](std::string& b) { b.resize(count_at + 2); }, "The level map ends too early."},
      {"rooms", [&](std::string& b) { b.replace(b.find("LRMS") + 8, 4, le32(static_cast<int32_t>(n) + 1)); },
       "Invalid room count 1601 in the level file."},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    // Fills the area with a tile other than the one in the chunk. If a refused load had already
    // copied its tiles, the comparison at the end of the loop would show it.
    Floor(1, 1, 10, 10, 3);
    auto tiles_before = CurrentMap.tiles;
    std::string error;
    MemorySource source(bytes);
    EXPECT_FALSE(LoadLevelMapChunk(source, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(CurrentMap.tiles, tiles_before) << c.name;
  }
}

TEST_F(WorldTest, LevelJsonChunkRefusesAnythingButObjects) {
  MemorySink sink;
  ASSERT_TRUE(SaveLevelJsonChunk(sink));
  // Put an array where the level object stands.
  std::string bytes = sink.bytes;
  // The level object's text starts after 20 bytes. The replacement is as long as the original, so
  // nothing behind it moves and the kind of value is all that is wrong.
  size_t text_at = 8 + 8 + 4;
  ASSERT_EQ(bytes.substr(text_at, 2), "{}");
  bytes.replace(text_at, 2, "[]");
  MemorySource source(bytes);
  std::string error;
  EXPECT_FALSE(LoadLevelJsonChunk(source, &error));
  EXPECT_EQ(error, "A map object of the level file is not a JSON object.");
  // After a refusal the level must still have a JSON object, as other code asks for it without
  // loading again.
  EXPECT_NE(GetLevelJson(), nullptr);
}

TEST_F(WorldTest, LayersFollowTheScreenTheyAreAllocatedFor) {
  // A screen of 100 by 40 gives 35 map rows, five fewer than its height, so (99, 34) is the last
  // square. A chunk saved at this width is then refused at width 80.
  Reallocate(100, 40);
  EXPECT_EQ(static_cast<int>(CurrentMap.tiles.size()), 100 * 35);
  EXPECT_EQ(CurrentMap.allocated_width, 100);
  PlaceTile(99, 34, 10);
  EXPECT_EQ(GetTile(99, 34), 10);
  std::string bytes = SavedLevelMap();
  Reallocate(80, 25);
  MemorySource source(bytes);
  std::string error;
  EXPECT_FALSE(LoadLevelMapChunk(source, &error));
  EXPECT_EQ(error, "Incompatible screen geometry (100/80).");
}

// ---- Fatal texts of the strict accessors ---------------------------------------------------------

struct StrictCase {
  const char* name;
  void (*call)();
  const char* text;
};

// Each case forks the program once: one test per case lets them run side by side.
class LevelMapDeathTest : public test::WorldDeathTest,
                          public testing::WithParamInterface<StrictCase> {};

// GoogleTest finds this by its name and arguments and prints the case's name in reports in place
// of the raw bytes of the struct.
void PrintTo(const StrictCase& c, std::ostream* out) { *out << c.name; }

TEST_P(LevelMapDeathTest, StrictAccessorsNameTheOperationAndTheSquare) {
  // The extra parentheses keep the comma from splitting the macro's arguments, so both calls form
  // one statement run in the child process, QuietFailure first. The text goes through
  // LiteralPattern because its brackets and dots would otherwise be read as pattern signs.
  EXPECT_EXIT((QuietFailure(), GetParam().call()), testing::ExitedWithCode(1),
              LiteralPattern(GetParam().text));
}

// The squares suit a map of 80 by 20, where x = 80 and y = 20 are the first ones outside. The
// bracketed numbers differ by function: PlaceTile names the last valid indices, [79] and [19],
// while ChangeTile and PlaceFeature name the sizes, [80] and [20].
const StrictCase kStrictCases[] = {
    {"GetKnownTile", [] { GetKnownTile(80, 3); }, "Can't get the known tile at (80, 3)."},
    {"HasKnownTile", [] { HasKnownTile(-1, 3); }, "Can't detect the known tile at (-1, 3)."},
    {"SetKnownTile", [] { SetKnownTile(3, 20, 1, 1); }, "Can't set the known tile at (3, 20)."},
    {"GetKnownFeature", [] { GetKnownFeature(80, 0); }, "Can't get the known feature at (80, 0)."},
    {"HasKnownFeature", [] { HasKnownFeature(0, -2); },
     "Can't detect the known feature at (0, -2)."},
    {"SetKnownFeature", [] { SetKnownFeature(81, 1, 1, 1); },
     "Can't set the known feature at (81, 1)."},
    {"GetKnownItem", [] { GetKnownItem(-5, -5); }, "Can't get the known item at (-5, -5)."},
    {"HasKnownItem", [] { HasKnownItem(90, 1); }, "Can't detect the known item at (90, 1)."},
    {"SetKnownItem", [] { SetKnownItem(1, 25, kClub, 1, 0, 1, 1, 0); },
     "Can't set the known item at (1, 25)."},
    {"SetMapFlag", [] { SetMapFlag(80, 1, 2); }, "Can't set the map flag at (80, 1)."},
    {"RevokeMapFlag", [] { RevokeMapFlag(80, 1, 2); }, "Can't revoke the map flag at (80, 1)."},
    {"ResetMapFlag", [] { ResetMapFlag(80, 1); }, "Can't reset the map flag at (80, 1)."},
    {"HasMapFlag", [] { HasMapFlag(80, 1, 2); }, "Can't retrieve the map flag at (80, 1)."},
    {"MakeSquareKnown", [] { MakeSquareKnown(3, 99, 1); },
     "Trying to make a non-existent place known (3, 99)."},
    {"PlaceTile", [] { PlaceTile(80, 2, 3); },
     "Undefined coordinates in PlaceTile (80 [79], 2 [19]) / (3)."},
    {"ChangeTile", [] { ChangeTile(-1, 2, 3); },
     "Undefined coordinates in ChangeTile (-1 [80], 2 [20])."},
    {"PlaceFeature", [] { PlaceFeature(4, 20, 1); },
     "Undefined coordinates in PlaceFeature (4 [80], 20 [20])."},
    {"GetSquareJson", [] { GetSquareJson(80, 0, "blood mark"); },
     "Can't get the blood mark at (80, 0)."},
};

INSTANTIATE_TEST_SUITE_P(Accessors, LevelMapDeathTest, testing::ValuesIn(kStrictCases),
                         [](const testing::TestParamInfo<StrictCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace varn
