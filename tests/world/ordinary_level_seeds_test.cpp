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
    0x52bc81a4f31d3130ULL, 0x4b65b1991182245eULL, 0x51ccc8392e24481eULL, 0xf50847958791afbdULL,
    0x69441543158ed412ULL, 0x44b2fff573c568eeULL, 0xad7f78ba81be258aULL, 0x7f3c84372829b5abULL,
    0xe3b8a58dace8c8e3ULL, 0xf35075217e05f211ULL, 0x818912da4b84ba42ULL, 0x46902a646f6efee3ULL,
    0x0ef4e4672488d86bULL, 0xdd41c5e50ede53cdULL, 0x33065d3fec57ac68ULL, 0x10497b392cacbf95ULL,
    0x9bfe6d66d021f120ULL, 0x868555040f27c968ULL, 0x697ca2cb9e2b5725ULL, 0xf21c63b187e0cf56ULL,
    0x8dd3c4df90b02bd7ULL, 0xd24c8bd15fc8c548ULL, 0x585df1c3c0e1f0aeULL, 0x48a2de0b290193e0ULL,
    0x3db00e6c13598bc0ULL, 0xa491514f645d9fc7ULL, 0xbafbcd83f6e882f9ULL, 0x6d232ccc0ab84287ULL,
    0x55dc7e060af6b455ULL, 0x2909777e7ed42c39ULL, 0xe7159c2dcb5b8cbaULL, 0x0e2a1013f504cb92ULL,
    0x7105886c849d6d24ULL, 0xb4c155dfd541f1e9ULL, 0xcd5f4ba7e75850f7ULL, 0x156f77a30cda48edULL,
    0x989ee5d81b52ef71ULL, 0x8d2ba3013eca9c7dULL, 0x2e2b3c34a1dc9319ULL, 0xeeab4fdd69d5832dULL,
    0xd162456b356b357eULL, 0x5a625eec99c08ab6ULL, 0xcc0343938e3c39f0ULL, 0x9dfaed97706d8f9fULL,
    0xb1283d663008351fULL, 0x8d3b61297419608aULL, 0xaf0c51dd7bcfb3ecULL, 0x33d7349143714780ULL,
    0x80462d8238482521ULL, 0x64c91f2ab5ea5ffaULL, 0xf405c22367b87047ULL, 0x115a134ddac90dcdULL,
    0xc1957032a74952bcULL, 0x5175f2f070794ec9ULL, 0xae8213645defe744ULL, 0x46af774ee432d913ULL,
    0xf9c72ca584438689ULL, 0xa91ce8be4ad1c2f9ULL, 0x76f888dde74058a1ULL, 0xa6c8cf4375fa2d00ULL,
    0x6ad69078c19fde6cULL, 0xab99b46b3b2b6370ULL, 0x845d28e9ac532fc7ULL, 0x2a74ca41d29c5f3cULL,
    0xccc34f76dacf0bedULL, 0xb5a96d07b86d9432ULL, 0xd3909517c111bc3dULL, 0x08f2d3f020eccbb1ULL,
    0xc3c7f053ce57960bULL, 0x1e7b5c54a379c878ULL, 0xfe1722f8e9ae145bULL, 0xddc00bf4c9ef0825ULL,
    0x6888ae1635a85b9eULL, 0x1f184fff4cf1e768ULL, 0xfeaa6d7cf5767d3eULL, 0xa4d28bb6eadcbc73ULL,
    0x18d335ac64b8360bULL, 0x09eb5fe01daa1e9dULL, 0xa3ddf94c2fb68e95ULL, 0xb36f520dce9c346aULL,
    0x637af1998442dd59ULL, 0x8f38a1c98f3fbaf2ULL, 0x3317ce2041b42552ULL, 0x5993a98211902b31ULL,
    0x3cd77502d8290601ULL, 0x804d78db85c81bc5ULL, 0x7b24a6ce44e87e41ULL, 0x53720784981bb3d3ULL,
    0x71483adab89b61a3ULL, 0xda538150caa8991cULL, 0x7e87031ff42da5f7ULL, 0xb207ee440c4b1323ULL,
    0xf1b6a76d6889e61aULL, 0xe963a83ee531d1c4ULL, 0xdba0b5816c5f88ccULL, 0xd5455ba8743fb4b7ULL,
    0x87cfc1e6ecf0ab71ULL, 0x00aeec3d4019c068ULL, 0x68607bfbaba3519dULL, 0x79b9d3b0a1e260a4ULL,
    0x6afe03b13a4477e3ULL, 0xe426e40acbaa968dULL, 0xf0c020463c8d94b6ULL, 0x2113cf4a2ac82daaULL,
    0x8039faeea7dbb547ULL, 0xd34e6c0dfa210d7eULL, 0x1f70996d9f4eebe2ULL, 0x72df58e0d052a321ULL,
    0x9e37b6bff84b83dcULL, 0xecc1cc3525bf6d7cULL, 0xe9f3cf3318d4fe60ULL, 0x394b659cb16ef7ecULL,
    0x1f49d9516ff64006ULL, 0x7eed387c8f653984ULL, 0xbb0cc93f557a74bbULL, 0x39374ebdcca801dfULL,
    0x6436ee506c4bc573ULL, 0x10ff2d6a6a7db70fULL, 0x91c368c1f786458aULL, 0xde9e19af4420c45aULL,
    0x8a266dcd91b8f575ULL, 0x527a11a2eaff0298ULL, 0x3b29fd16257a2447ULL, 0xf603b4b276063d08ULL,
    0x2f47e20d399b363cULL, 0xce02d129c07eec56ULL, 0xc8687fd4d801253dULL, 0x2b97df84bb4db4d4ULL,
    0x0ebddf4eeb8804edULL, 0x06d408e61342f821ULL, 0x369832b8e3c323a8ULL, 0x869e9d5f4b5084d7ULL,
    0x10c0dd96d677cf6dULL, 0xe47c96f9ca9a759eULL, 0x51fa5fa309f1e355ULL, 0xeb8030a7e7ea6411ULL,
    0xee78a8f524d1846fULL, 0xfb2b3432c77b9618ULL, 0xffbc61415ec73c31ULL, 0x5ffc1638ba340b2bULL,
    0x2b1b6c2cac7b0943ULL, 0xe8b3ce818fb87a14ULL, 0xa55754147c14091fULL, 0x58972322bb29455eULL,
    0x9ecbdc1c7095ede5ULL, 0x162784d346d68ad4ULL, 0x1837cd7f769c29b9ULL, 0xc9ae0c7755f71515ULL,
    0x3a493dc9cea37d9fULL, 0xa6773eeb1e41d221ULL, 0xbc5e227bf4253d04ULL, 0x7b7aa41d9f84d68bULL,
    0xeb1d78c5ffc451fdULL, 0x61e0ccff400d1c48ULL, 0x04ccf82c485c19e0ULL, 0x508d002fa2cf848eULL,
    0x459fb718e4b497f6ULL, 0x3aeeadcb632450fcULL, 0x4d32027578fc032fULL, 0x197039fe8a99b192ULL,
    0x6c6ff3e5057feaa1ULL, 0x9198c2ffdbc267a9ULL, 0xaf9adf968269fd55ULL, 0x4c99af65fe78e598ULL,
    0x5bedba7f2a1a1543ULL, 0x37b000d18a357ac0ULL, 0x4570f7eb7a991b41ULL, 0x4c8021d8cb445a4cULL,
    0x210243f739f0863fULL, 0xe617f32fd8045e51ULL, 0x6ccfbe506f7fb62fULL, 0x16435e19c77c4a7cULL,
    0xa09d72cf62c74309ULL, 0xd4fe572f38e0757aULL, 0x6fed755455216110ULL, 0x03ff851ab3f266a5ULL,
    0x57cee078cb7e23beULL, 0x77b031c220627206ULL, 0xe8a8aa252cfdd44eULL, 0x8478b89aaf6d44ecULL,
    0x0f3e6bb5ef2ced19ULL, 0x81d7cdff1d27bf32ULL, 0xc8b5453e8fed73d6ULL, 0xa95209e76d29eb5cULL,
    0x206c305af15da721ULL, 0x83b5b378a8b05591ULL, 0x344d372e866027acULL, 0x70e6fced0cfdc0cbULL,
    0x560f63e3f0a5eb5fULL, 0xb09873b26688cd37ULL, 0x3853592071cc18fbULL, 0xb5e6b28455b1916dULL,
    0x6b359ad48ef32bdcULL, 0xfec66ee3bbca2ac3ULL, 0x232ff6c89fc533daULL, 0x2f18edfb51692784ULL,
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
