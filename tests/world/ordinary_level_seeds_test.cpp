// Ordinary levels are a pure function of their seed: the levels of 200
// seeds (each main-dungeon depth about four times) are hashed, with the
// state the random generator is left in, and compared with the hashes the
// builder gave when they were recorded. A faster builder must build the very
// same levels from the very same draws.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "core/text.h"
#include "items/item_chunks.h"
#include "monsters/monster_chunks.h"
#include "tests/support/memory_bytes.h"
#include "tests/world/level_fixture.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/traps.h"

namespace varn {
namespace {

using test::LevelTest;
using test::MemorySink;

constexpr int kDeepestDepth = 49;

// The hash of the level built from seed n + 1, for n = 0 .. 199.
constexpr uint64_t kLevelHashes[] = {
    0x04231ce673a39e5fULL, 0x8cd9851737b2d518ULL, 0xbc641097f2b8f922ULL, 0xf2456bb426756096ULL,
    0x52bc81a4f31d3130ULL, 0x4b65b1991182245eULL, 0x51ccc8392e24481eULL, 0x3b36f4f3cbfd85d7ULL,
    0xca0b05e4fb07cb0cULL, 0xffe4138cf744e498ULL, 0x0db56604ebdfbc27ULL, 0xe0030c53af1e1f2fULL,
    0xd4052fd1c2b9591cULL, 0xf35075217e05f211ULL, 0x58e50e2c2bb8addfULL, 0x46902a646f6efee3ULL,
    0x859213bf41a78993ULL, 0xdd41c5e50ede53cdULL, 0xffc289ae5d7a3c94ULL, 0xa4b6132f50358c04ULL,
    0x868b034ad3160792ULL, 0x9f0ce91f0a9a4bbeULL, 0x697ca2cb9e2b5725ULL, 0xc09286b5d9815514ULL,
    0x13fedd8766bddef3ULL, 0xd24c8bd15fc8c548ULL, 0xae38df699c1fdbc2ULL, 0x3e689e4ba7e8b83fULL,
    0x93c329ad1fd2a8d0ULL, 0xa491514f645d9fc7ULL, 0x06bed06cfc30c513ULL, 0x02413f1c605b8389ULL,
    0xbecf321f443ca0a3ULL, 0x0e81365deb6eed67ULL, 0x0676f49404fd1ae1ULL, 0xbf11dc556915ab33ULL,
    0x0ed17389854010ffULL, 0xca5309f2c0f91d1dULL, 0xcd5f4ba7e75850f7ULL, 0xf37f1acdea200c85ULL,
    0xac9996b9752502d9ULL, 0x8edf954cefdb635eULL, 0x2e2b3c34a1dc9319ULL, 0xeeab4fdd69d5832dULL,
    0xa3ffc9cd145c675fULL, 0x611845399f72235dULL, 0xcc0343938e3c39f0ULL, 0x9dfaed97706d8f9fULL,
    0xb1283d663008351fULL, 0x8d3b61297419608aULL, 0x69f8a649685051f6ULL, 0x33d7349143714780ULL,
    0x80462d8238482521ULL, 0xde7375dbf4dcd6b6ULL, 0xf405c22367b87047ULL, 0x115a134ddac90dcdULL,
    0x1c11531d1e2cde7bULL, 0x5175f2f070794ec9ULL, 0xae8213645defe744ULL, 0x17ce5ccee84f6517ULL,
    0xf9c72ca584438689ULL, 0x46572f430b0c1257ULL, 0x76f888dde74058a1ULL, 0x5ff427e904cc4a1eULL,
    0x6ad69078c19fde6cULL, 0x7bfd387594e14b93ULL, 0x095f3fd138286a3dULL, 0x41ecb9c0a9eadb59ULL,
    0xccc34f76dacf0bedULL, 0xa36413301cbb7844ULL, 0x0aeb2214721637a7ULL, 0x08f2d3f020eccbb1ULL,
    0x61945f44260b6073ULL, 0x1e7b5c54a379c878ULL, 0x49a8ba50ad12d311ULL, 0x479e61e072c18b15ULL,
    0x2ebb1e32cc45cddaULL, 0x8f2fc2617509bb62ULL, 0xd296ed1babee643bULL, 0x23d9be33b153158bULL,
    0x18d335ac64b8360bULL, 0x9fe068d73848a4f9ULL, 0x45d24dfbb9a4a097ULL, 0xb9518a90fec19bf8ULL,
    0xf2a2e7ce494a7824ULL, 0x3042d870e319ad9fULL, 0x2306b6b6a2704f18ULL, 0x0095a53662b73c4fULL,
    0xa84491f2e3a4ea49ULL, 0x80d3909db08cbd21ULL, 0xf612442e1354e793ULL, 0xc0eb8338843e0073ULL,
    0x721a1478dfe73aa3ULL, 0xcaab8525cdc79a24ULL, 0x2003350c2e32574bULL, 0x58fddbf4fb083152ULL,
    0xc9fb9987097b0908ULL, 0xe963a83ee531d1c4ULL, 0xdba0b5816c5f88ccULL, 0xa5a6506c7fea8e5dULL,
    0x87cfc1e6ecf0ab71ULL, 0x00aeec3d4019c068ULL, 0x640342b123607c2eULL, 0x77244c05dd708802ULL,
    0x0f2f522768b5e5c7ULL, 0xe426e40acbaa968dULL, 0x77a462b4cdb1d7faULL, 0xf42e7a553a9baf95ULL,
    0x8039faeea7dbb547ULL, 0x5c6304a06ed5a1ddULL, 0x1f70996d9f4eebe2ULL, 0xd5894d6661390dc9ULL,
    0x551a72b650c64546ULL, 0xecc1cc3525bf6d7cULL, 0x6f31bec74593e8d8ULL, 0x394b659cb16ef7ecULL,
    0x81324f109466afd4ULL, 0x58adc4a564b9215fULL, 0x89a3d8311686d49fULL, 0xe0aa4433736a3b03ULL,
    0x3e3e5a8a62fd11c0ULL, 0xcd84bd00a450440dULL, 0x54ec13459a7767e9ULL, 0x28f45332b4471e10ULL,
    0xdbc226711925fbddULL, 0x5858e5dc92f2c9acULL, 0xa6adf625e8978364ULL, 0xf603b4b276063d08ULL,
    0x504f195b5428d8e8ULL, 0xd68cc0b82733a161ULL, 0xcc59c8cb5d966ea0ULL, 0x1855d0fcdb4c8532ULL,
    0x59dde8f3cde50154ULL, 0xdd716cd0f5bc379aULL, 0xdd6b25427ec1c053ULL, 0x869e9d5f4b5084d7ULL,
    0x13be0e4d72a53b14ULL, 0x6f998c885c7816eaULL, 0x13a6d4c88ec4a391ULL, 0xeb8030a7e7ea6411ULL,
    0x815e8b1be3a4c550ULL, 0xfb2b3432c77b9618ULL, 0xe414712715d98f17ULL, 0xb4680b3cfb5b9151ULL,
    0xb1e921c08613f38fULL, 0x7c7cd546d6ef57aaULL, 0xb66b2b3bce94a3afULL, 0x58972322bb29455eULL,
    0x28d62d9fb3a580a9ULL, 0x4db656e961794130ULL, 0x0659e0f168bd7381ULL, 0xc9ae0c7755f71515ULL,
    0x3a493dc9cea37d9fULL, 0xf5ad62b3ab5c359dULL, 0x71f576e41e00cdf0ULL, 0x0d3cae358914339fULL,
    0xeb1d78c5ffc451fdULL, 0x61e0ccff400d1c48ULL, 0x2eeef2bd36b67123ULL, 0xc9abcf376a8a33f9ULL,
    0xaf7d34c55118ab7fULL, 0x683455c529b35939ULL, 0x50db9a2ceece240aULL, 0x1555bd8a5ab5289eULL,
    0x0c21c8decdaf47edULL, 0x86b1ee701a24892dULL, 0x0f98aa98bf47f9f1ULL, 0x0d5c2f904e59073bULL,
    0x63e1c0a918b1acf6ULL, 0xb66bbe96379ac345ULL, 0x687384fc652642f7ULL, 0xb3e1cffccafec2f5ULL,
    0x964ba713b6d960ffULL, 0xe5afd98bb3396fc7ULL, 0x6ccfbe506f7fb62fULL, 0x16435e19c77c4a7cULL,
    0xa09d72cf62c74309ULL, 0xd4fe572f38e0757aULL, 0xa1e2f0ae1ae8e607ULL, 0xa820122d61f92754ULL,
    0x5b5e770dc0e63af9ULL, 0x4a72ee496141b2ecULL, 0xf0ec9c980117ce26ULL, 0x0306df5c57a61fc0ULL,
    0xdb95c3450658acadULL, 0x1e31747cff71ce2eULL, 0x493868b1047928daULL, 0xfd5881b18f4d9c47ULL,
    0xb5d567857a616359ULL, 0x83b5b378a8b05591ULL, 0x5b326e654fabbfe8ULL, 0xfc5c5186121ddccfULL,
    0x560f63e3f0a5eb5fULL, 0xa8348dc77afabf0dULL, 0x9b49cc73e2f160b5ULL, 0xb5e6b28455b1916dULL,
    0x6b359ad48ef32bdcULL, 0x670efdda80b32b6dULL, 0xb8352911bbbaf2c5ULL, 0x1faf4268b965f1f4ULL,
};

uint64_t Fnv1a(uint64_t hash, const std::string& bytes) {
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Everything the level file keeps of the level, its messages, and where
// the random generator stands after it.
uint64_t HashBuiltLevel() {
  MemorySink sink;
  EXPECT_TRUE(SaveLevelMapChunk(sink));
  EXPECT_TRUE(SaveTrapChunk(sink));
  EXPECT_TRUE(SaveRoomsChunk(sink));
  EXPECT_TRUE(SaveLevelJsonChunk(sink));
  EXPECT_TRUE(SaveLevelItemsChunk(sink));
  EXPECT_TRUE(SaveLevelMonstersChunk(sink));
  sink.bytes += GetCapturedMessages();
  const RandomGeneratorState generator = GetRandomGeneratorState();
  sink.bytes.append(reinterpret_cast<const char*>(generator.permutation.data()),
                    generator.permutation.size());
  sink.bytes += static_cast<char>(generator.output_index);
  sink.bytes += static_cast<char>(generator.mixing_index);
  return Fnv1a(0xcbf29ce484222325ULL, sink.bytes);
}

TEST_F(LevelTest, OrdinaryLevelsOf200SeedsAreTheRecordedOnes) {
  Game.Vitals.level = 10;  // deep enough to meet rivers
  SeedRandomAfresh(7);
  BuildNewGameWorld();
  std::string table;
  int differing = 0;
  for (int n = 0; n < 200; ++n) {
    const int seed = n + 1;
    const int depth = 1 + seed % kDeepestDepth;
    Game.CurrentLevelRow = static_cast<int16_t>(depth);
    Game.CurrentLevelColumn = 0;
    CurrentLevelInfo().Kind = -1;
    CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
    SeedRandomAfresh(static_cast<uint32_t>(seed));
    ResetFreeAdjacentSquareOrder();
    ClearCapturedMessages();
    BuildLevel();
    const uint64_t hash = HashBuiltLevel();
    table += Format("    0x%016" PRIx64 "ULL,\n", hash);
    const bool recorded = n < static_cast<int>(std::size(kLevelHashes));
    if (!recorded || hash != kLevelHashes[n]) ++differing;
  }
  EXPECT_EQ(differing, 0) << "levels that differ from the recorded ones; the hashes now:\n"
                          << table;
}

}  // namespace
}  // namespace varn
