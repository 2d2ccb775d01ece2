// Ghosts: the GHST chunk, the way back to the crypt, crypt.dat and its
// document, damaged crypt files, games adding ghosts at the same moment,
// and the crypt operations the game itself does not reach.
#include "records/ghosts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/byte_stream.h"
#include "core/folders.h"
#include "core/random.h"
#include "core/scramble.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "items/item_chunks.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Follows ghosts through the three places that hold them: the game's GhostTable, the crypt pool in
// memory, and crypt.dat, which is a CRY1 tag and a scrambled JSON document. Tests build ghosts
// with MakeGhost, run a crypt operation, then decode the file themselves or compare ghosts as GHST
// chunk bytes. Table and pool are globals, so SetUp empties them and seeds the random generator
// with this value. Where chance decides, a test saves the generator's state, makes the expected
// draws in the same order, and restores the state before the real call.
constexpr uint32_t kSeed = 20261214;

// Item k gets id 100 + k, 1 + k pieces and the name "Blade k", so items that are swapped or lost
// show in a comparison. The item count must fit the carried_items array.
Ghost MakeGhost(const std::string& name, int level = 10, int64_t date = 1000, int items = 0) {
  Ghost ghost;
  InitializeGhost(ghost);
  std::snprintf(ghost.name, sizeof ghost.name, "%s", name.c_str());
  std::snprintf(ghost.description, sizeof ghost.description, "You face %s.", name.c_str());
  std::snprintf(ghost.damage, sizeof ghost.damage, "%s", "2d6+3");
  ghost.level = static_cast<int16_t>(level);
  ghost.creation_date = date;
  ghost.available = 1;
  ghost.active = 1;
  ghost.attributes[8] = 17;
  // The top bit is set, so a trip through a signed 32-bit value would come back negative; a later
  // test looks for the same positive number in the document.
  ghost.spells = 0xF0000001u;
  ghost.number_of_carried_items = static_cast<int16_t>(items);
  for (int k = 0; k < items; ++k) {
    Item& item = ghost.carried_items[k];
    item = Item{};
    item.id = 100 + k;
    item.status = 0;
    item.pieces = 1 + k;
    item.prefix = -1;
    item.suffix = 7;
    item.rusty = 1;
    item.memin_damage = 1;
    item.memax_damage = 6;
    item.mimin_damage = 1;
    item.mimax_damage = 4;
    std::snprintf(item.christened_name, sizeof item.christened_name, "Blade %d", k);
  }
  return ghost;
}

// The saved bytes serve as the equality test for whole ghosts, which spares a comparison field by
// field.
std::string GhostChunk(const Ghost& ghost) {
  StringSink sink;
  EXPECT_TRUE(SaveGhostChunk(sink, ghost));
  return sink.bytes();
}

class Ghosts : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    // Both slots name one folder, so crypt.dat and the lock file lie side by side.
    SetPathSlot(BaseFolder, home_.data());
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    // The replay hooks stand in for the keyboard, so a question on the screen gets an answer and
    // the test does not hang.
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] { return static_cast<int>('w'); };  // a long wait is waited out
    SetKeyRecorderHooks(replay);
    CryptGhostPool& pool = CryptPool();
    pool.count = 0;
    pool.creation_kicker = 0;
    pool.encounter_kicker = 0;
    Game.ActiveGhostCount = 0;
    for (Ghost& ghost : Game.GhostTable) InitializeGhost(ghost);
    SeedRandomAfresh(kSeed);
  }
  void TearDown() override {
    // A failed ASSERT leaves a test early, perhaps with the crypt still open. It is closed here
    // while the windows and the screen still exist.
    if (IsCryptOpen()) CloseCrypt();
    SetKeyRecorderHooks({});
    FreeWindows();
    CloseScreen();
  }

  static std::string CryptFile() { return GetPathSlot(DataFolder) + "/crypt.dat"; }

  // The document crypt.dat holds, or none.
  static JsonPtr CryptDocument() {
    std::string bytes = ReadFileText(CryptFile());
    if (bytes.compare(0, 4, "CRY1") != 0) return nullptr;
    // The tag is not scrambled, so it comes off before the rest is turned back. The same
    // ScrambleText call serves in both directions.
    bytes.erase(0, 4);
    ScrambleText(bytes);
    return JsonDecode(bytes);
  }

  // A set forgets order and repeats, so tests that count ghosts by this must give them different
  // names. A document without a ghost list yields an empty set.
  static std::set<std::string> StoredNames() {
    std::set<std::string> names;
    JsonPtr document = CryptDocument();
    const JsonNode* ghosts = JsonFindMember(document.get(), "ghosts");
    if (ghosts == nullptr) return names;
    for (const JsonPtr& ghost : ghosts->children()) {
      names.insert(JsonGetStringOr(ghost.get(), "christened_name", ""));
    }
    return names;
  }

  // A crypt.dat as an earlier run left it.
  static void WriteCryptOf(const std::vector<Ghost>& ghosts) {
    // WriteCryptFile writes what the pool holds, so the ghosts pass through the pool on their way
    // to the file.
    CryptGhostPool& pool = CryptPool();
    pool.count = 0;
    for (const Ghost& ghost : ghosts) pool.ghosts[pool.count++] = ghost;
    ASSERT_TRUE(WriteCryptFile());
    pool.count = 0;  // a new run starts with an empty crypt in memory
  }

  TempHome home_;
};

TEST_F(Ghosts, AGhostChunkIsItsHeaderTheFieldsAndOneItemChunkPerItem) {
  const Ghost ghost = MakeGhost("Orvald the Doomed", 12, 77, 3);
  const std::string chunk = GhostChunk(ghost);
  const size_t item_chunk = 8 + kItemChunkPayloadBytes;
  ASSERT_EQ(chunk.size(), 8 + 2216 + 3 * item_chunk);
  // The length 8 is given because the literal holds zero bytes, at the first of which a plain
  // conversion would stop.
  EXPECT_EQ(chunk.substr(0, 8), std::string("GHST\x01\x00\x00\x00", 8));
  // The count is two bytes, low byte first, at offset 2140 of the fields: 3 is stored as 03 00.
  EXPECT_EQ(chunk.substr(8 + 2140, 2), std::string("\x03\x00", 2));  // the item count
  for (int k = 0; k < 3; ++k) EXPECT_EQ(chunk.substr(8 + 2216 + k * item_chunk, 4), "ITEM") << k;

  StringSource source(chunk);
  Ghost read;
  InitializeGhost(read);
  std::string error;
  ASSERT_TRUE(LoadGhostChunk(source, read, &error)) << error;
  // Saving the loaded ghost again must give the same bytes, which covers the fields and the three
  // items at once.
  EXPECT_EQ(GhostChunk(read), chunk);
}

TEST_F(Ghosts, AGameWithoutGhostsSavesTheCountZeroAndNoGhostChunk) {
  StringSink sink;
  ASSERT_TRUE(SaveGameStateChunk(sink));
  EXPECT_EQ(sink.bytes().find("GHST"), std::string::npos);

  Game.ActiveGhostCount = 1;
  Game.GhostTable[0] = MakeGhost("Saved Ghost");
  StringSink with_ghost;
  ASSERT_TRUE(SaveGameStateChunk(with_ghost));
  // One ghost without items adds 8 + 2216 = 2224 bytes and nothing else, so the ghost count itself
  // takes the same room for 0 and for 1.
  EXPECT_EQ(with_ghost.bytes().size(), sink.bytes().size() + 8 + 2216);
}

TEST_F(Ghosts, TheFirstGhostInAFreshCryptWritesItsDocument) {
  Game.GhostTable[4] = MakeGhost("Hild the Black", 14, 1234, 1);
  Game.ActiveGhostCount = 1;
  // The argument is an index into GhostTable, not a place among the active ghosts: there is one
  // ghost and it sits in slot 4.
  AddGhostToCrypt(4);

  EXPECT_EQ(Game.ActiveGhostCount, 0);
  Ghost initial;
  InitializeGhost(initial);
  initial.number_of_carried_items = 0;
  // The slot must look freshly initialized afterwards. The comparison stops after the fixed
  // fields, and the reference has its item count set to zero because the emptied slot must carry
  // nothing.
  EXPECT_EQ(GhostChunk(Game.GhostTable[4]).substr(0, 8 + 2216),
            GhostChunk(initial).substr(0, 8 + 2216));

  ASSERT_EQ(ReadFileText(CryptFile()).substr(0, 4), "CRY1");
  JsonPtr document = CryptDocument();
  ASSERT_NE(document, nullptr);
  std::vector<std::string> keys;
  for (const JsonPtr& member : document->children()) keys.push_back(member->key());
  // The keys are compared as a list, so their order in the document is fixed as well.
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "available_ghosts", "ghost_creation_kicker",
                                            "ghost_encounter_kicker", "ghosts"}));
  EXPECT_EQ(JsonGetStringOr(document.get(), "version", ""), "1.0");
  EXPECT_EQ(JsonGetInt64(document.get(), "available_ghosts"), 1);
  EXPECT_EQ(JsonGetInt64(document.get(), "ghost_creation_kicker"), 0);
  EXPECT_EQ(JsonGetInt64(document.get(), "ghost_encounter_kicker"), 0);
  const JsonNode* ghost = JsonArrayElement(JsonFindMember(document.get(), "ghosts"), 0);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(JsonFindMember(ghost, "available")->tag(), JsonTag::kBool);
  // MakeGhost sets both flags to 1, so laying the ghost in the crypt must have cleared them.
  EXPECT_FALSE(JsonGetBool(ghost, "available"));
  EXPECT_FALSE(JsonGetBool(ghost, "active"));
  EXPECT_EQ(JsonGetStringOr(ghost, "christened_name", ""), "Hild the Black");
  EXPECT_EQ(JsonGetInt64(ghost, "spells"), 0xF0000001LL);
  EXPECT_EQ(JsonFirstChild(ghost)->key(), "christened_name");
  const JsonNode* items = JsonFindMember(ghost, "carried_items");
  ASSERT_EQ(items->children().size(), 1u);
  EXPECT_EQ(JsonGetStringOr(JsonArrayElement(items, 0), "christened_name", ""), "Blade 0");
  EXPECT_FALSE(fs::exists(GetPathSlot(BaseFolder) + "/" + kCryptLockName));
}

// What the document holds comes back whole: the ghost's chunk is the same.
TEST_F(Ghosts, ACryptGhostReadBackEqualsTheOneStored) {
  // A negative date and ten items stretch the values the document has to carry. Both flags are
  // cleared as they are in a ghost that was laid in the crypt.
  Ghost stored = MakeGhost("Ulla the Hag", 31, -5, 10);
  stored.available = 0;
  stored.active = 0;
  WriteCryptOf({stored, MakeGhost("Second")});
  ASSERT_TRUE(ReadCryptFile());
  ASSERT_EQ(CryptPool().count, 2);
  EXPECT_EQ(GhostChunk(CryptPool().ghosts[0]), GhostChunk(stored));
}

TEST_F(Ghosts, TheGhostsOfAnEarlierRunStayWhenOneMoreIsAdded) {
  WriteCryptOf({MakeGhost("First"), MakeGhost("Second"), MakeGhost("Third")});
  // The pool in memory is empty at this point, so the three earlier ghosts survive just because
  // adding reads the file before it writes.
  AddCryptGhost(MakeGhost("Fourth"), 0);
  EXPECT_EQ(StoredNames(), (std::set<std::string>{"First", "Second", "Third", "Fourth"}));
  EXPECT_EQ(JsonGetInt64(CryptDocument().get(), "available_ghosts"), 4);
}

TEST_F(Ghosts, ACryptOf99TakesSlot99AndAFullOneReplacesAGhost) {
  std::vector<Ghost> ghosts;
  // These fill slots 0 to 98, so the next ghost takes slot 99, the last of the hundred.
  for (int k = 0; k < 99; ++k) ghosts.push_back(MakeGhost("Ghost " + std::to_string(k)));
  WriteCryptOf(ghosts);
  AddCryptGhost(MakeGhost("Hundredth"), 0);
  ASSERT_EQ(CryptPool().count, 100);
  EXPECT_STREQ(CryptPool().ghosts[99].name, "Hundredth");
  // Chance may decide who makes room, so the test checks that the count stays at 100 and the
  // newcomer is there, not who left.
  AddCryptGhost(MakeGhost("Newcomer", 10, 2000), 0);
  EXPECT_EQ(CryptPool().count, 100);
  EXPECT_EQ(JsonGetInt64(CryptDocument().get(), "available_ghosts"), 100);
  EXPECT_EQ(StoredNames().count("Newcomer"), 1u);
}

// In a full crypt a slot is random in 39 of 100 draws, else the oldest
// ghost's; slots 40 and 70 hold the oldest, so 40 wins.
TEST_F(Ghosts, AFullCryptChoosesARandomSlotOrTheOldest) {
  CryptGhostPool& pool = CryptPool();
  int random_slots = 0;
  for (int round = 0; round < 200; ++round) {
    pool.count = 100;
    for (int k = 0; k < 100; ++k) pool.ghosts[k] = MakeGhost("Old", 10, k == 40 || k == 70 ? 5 : 900);
    const RandomGeneratorState before = GetRandomGeneratorState();
    // These draws must mirror those of ChooseCryptSlot: one to decide, and a second just when the
    // slot is random. An extra draw in either place would put the two out of step.
    const bool random = Random(100) < 39;
    const int expected = random ? Random(100) : 40;
    SetRandomGeneratorState(before);
    const int slot = ChooseCryptSlot();
    ASSERT_EQ(slot, expected) << round;
    // The chooser also empties the slot it picks and lowers the count to 99, leaving the caller to
    // fill the gap.
    EXPECT_EQ(pool.count, 99);
    EXPECT_STREQ(pool.ghosts[slot].name, "");
    random_slots += random ? 1 : 0;
  }
  // 200 rounds at 39 in 100 average 78 random slots; the bounds lie well to both sides of that.
  EXPECT_GT(random_slots, 40);
  EXPECT_LT(random_slots, 120);
}

TEST_F(Ghosts, AtTheDeathEachGhostGoesToTheCryptWithChance80In100) {
  // The gaps between the indexes catch a scan that stops at the first empty slot or after as many
  // slots as there are ghosts.
  for (int index : {0, 1, 2, 5, 9, 30, 31, 60}) {
    Game.GhostTable[index] = MakeGhost("Ghost " + std::to_string(index));
  }
  Game.ActiveGhostCount = 8;
  const RandomGeneratorState before = GetRandomGeneratorState();
  std::set<std::string> expected;
  for (int index : {0, 1, 2, 5, 9, 30, 31, 60}) {
    // The prediction holds if an active ghost costs one draw, in table order, and an empty slot
    // costs none.
    if (Random(100) < 80) expected.insert("Ghost " + std::to_string(index));
  }
  SetRandomGeneratorState(before);
  MoveGhostsToCrypt();
  EXPECT_EQ(StoredNames(), expected);
  EXPECT_EQ(Game.ActiveGhostCount, 8 - static_cast<int>(expected.size()));
  for (int index : {0, 1, 2, 5, 9, 30, 31, 60}) {
    const bool moved = expected.count("Ghost " + std::to_string(index)) == 1;
    EXPECT_EQ(Game.GhostTable[index].active, moved ? 0 : 1) << index;
  }
}

// A crypt.dat that cannot be used is set aside whole, never overwritten.
TEST_F(Ghosts, AnUnusableCryptIsKeptAsideAndANewOneBegins) {
  // The text is taken by value because ScrambleText changes it in place; the tag is put in front
  // afterwards and stays readable.
  auto scrambled = [](std::string text) {
    ScrambleText(text);
    return "CRY1" + text;
  };
  // The rows fail at different stages of reading: the tag, the length, the JSON syntax, the
  // version, the type of the list, and an item kind out of range.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"another header", "CRY2 whatever was here"},
      {"short", "CR"},
      {"not JSON", scrambled("{\"version\":\"1.0\",\"ghosts\":[")},
      {"another version", scrambled("{\"version\":\"2.0\",\"ghosts\":[]}")},
      {"ghosts not a list", scrambled("{\"version\":\"1.0\",\"ghosts\":7}")},
      {"unknown item kind",
       scrambled("{\"version\":\"1.0\",\"ghosts\":[{\"carried_items\":[{\"id\":5000}]}]}")},
  };
  for (const auto& c : cases) {
    const std::string bad = GetPathSlot(DataFolder) + "/crypt.dat.bad";
    // With a .bad file already there the next one would get another name, so it is removed to let
    // the row find its bytes under the plain name.
    fs::remove(bad);
    WriteFileText(CryptFile(), c.bytes);
    AddCryptGhost(MakeGhost("After"), 0);
    EXPECT_EQ(ReadFileText(bad), c.bytes) << c.name;
    EXPECT_EQ(StoredNames(), std::set<std::string>{"After"}) << c.name;
  }
  // A second damaged crypt does not replace the first one set aside.
  WriteFileText(CryptFile(), "garbage");
  AddCryptGhost(MakeGhost("Later"), 0);
  EXPECT_EQ(ReadFileText(GetPathSlot(DataFolder) + "/crypt.dat.bad1"), "garbage");
}

// Each child lays its ghosts one at a time, every one a full read and
// rewrite of crypt.dat; without the lock the games would write over each
// other's ghosts.
TEST_F(Ghosts, TwoGamesAddingAtOnceKeepEveryGhost) {
  // Two times 12 is 24 ghosts, far below the hundred the crypt holds, so none can be lost to a
  // replacement.
  constexpr int kEach = 12;
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (int k = 0; k < kEach; ++k) {
        AddCryptGhost(MakeGhost("Game " + std::to_string(child) + " ghost " + std::to_string(k)), 0);
      }
      // _exit ends the child on the spot, so it neither goes on with the test nor runs the
      // parent's cleanup.
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(StoredNames().size(), 2u * kEach);
  EXPECT_FALSE(fs::exists(GetPathSlot(BaseFolder) + "/" + kCryptLockName));
}

// ---- Operations the game does not reach ---------------------------------

TEST_F(Ghosts, AnOpenCryptLendsAGhostToTheGameAndIsWrittenWhenClosed) {
  WriteCryptOf({MakeGhost("Aster"), MakeGhost("Brom"), MakeGhost("Cael")});
  // With the crypt closed this must leave the file as it is.
  AddGhostFromFriend(MakeGhost("Too early"));
  EXPECT_EQ(StoredNames().count("Too early"), 0u);

  OpenCrypt();
  ASSERT_TRUE(IsCryptOpen());
  EXPECT_EQ(CryptPool().count, 3);
  Game.GhostTable[0] = MakeGhost("Busy");
  Game.ActiveGhostCount = 1;
  // The argument is the pool index, so 1 is Brom. Slot 0 of the table is busy, and he lands in
  // slot 1.
  EXPECT_EQ(ActivateCryptGhost(1), 1);
  EXPECT_STREQ(Game.GhostTable[1].name, "Brom");
  EXPECT_EQ(Game.GhostTable[1].active, 1);
  EXPECT_EQ(Game.ActiveGhostCount, 2);
  // The crypt is still open here, so the lent ghost leaves the file at once; otherwise he could
  // exist in the game and in the crypt together.
  EXPECT_EQ(StoredNames(), (std::set<std::string>{"Aster", "Cael"}));
  AddGhostFromFriend(MakeGhost("Friend"));
  // Aster, Cael and Friend make three, and taking one at random leaves two. The taken ghost is in
  // the friend buffer, and after closing, its name must be gone from the file.
  TakeRandomCryptGhost();
  EXPECT_EQ(CryptPool().count, 2);
  EXPECT_NE(FriendGhostBuffer().name[0], '\0');
  CloseCrypt();
  EXPECT_FALSE(IsCryptOpen());
  EXPECT_EQ(StoredNames().size(), 2u);
  EXPECT_EQ(StoredNames().count(FriendGhostBuffer().name), 0u);
}

TEST_F(Ghosts, TheGhostForALevelDiedThereOrHasTheCharactersLevel) {
  Game.Vitals.level = 12;
  Game.CurrentLevelRow = 7;
  Game.CurrentLevelColumn = 0;
  auto died_at = [](const char* name, int level, int row) {
    Ghost ghost = MakeGhost(name, level);
    ghost.mdl = static_cast<int16_t>(row);
    ghost.sdl = 0;
    return ghost;
  };
  CryptGhostPool& pool = CryptPool();
  // For a character of level 12, a level 9 ghost that died here beats a level 11 one from
  // elsewhere. A level 8 ghost from here loses to level 13, and level 14 from here loses to level
  // 12. The winner stands second in these rows, so returning the first ghost would fail.
  const struct {
    std::vector<Ghost> ghosts;
    int expected;
  } cases[] = {
      {{died_at("elsewhere, level 11", 11, 3), died_at("here, level 9", 9, 7)}, 1},
      {{died_at("here, level 8", 8, 7), died_at("elsewhere, level 13", 13, 3)}, 1},
      {{died_at("here, level 14", 14, 7), died_at("elsewhere, level 12", 12, 3)}, 1},
  };
  for (const auto& c : cases) {
    pool.count = 0;
    for (const Ghost& ghost : c.ghosts) pool.ghosts[pool.count++] = ghost;
    EXPECT_EQ(GetMostAppropriateGhostIndexForCurrentMap(), c.expected) << c.ghosts[0].name;
    // This asks whether some ghost in the pool died at row 7, column 0, which is true in these
    // rows even when the chosen ghost died elsewhere.
    EXPECT_TRUE(IsCryptGhostOnCurrentLevel());
  }
}

}  // namespace
}  // namespace varn::test
