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
    0x4ed758c88fc9262bULL, 0x637eb64942d4c5f4ULL, 0x31494c9380b2bb64ULL, 0x5994c925e0a25f59ULL,
    0xbf2979b15f520dafULL, 0x12f1e4c2427454aaULL, 0x5ff70d10a89be803ULL, 0x02d0dc40d6dcc6b3ULL,
    0x3d5d681e1e92e54dULL, 0x3d4e62dcf484e253ULL, 0xf20d647c46c790d9ULL, 0x147fbc51168ec41dULL,
    0x61a7dfd375fab93cULL, 0xb2e4ac62e58a9b52ULL, 0x3f2b79ab6adc95f8ULL, 0x6517563a0a2d81e9ULL,
    0xd24e4fe1ab002e3aULL, 0x0ef9d6abe152a0f2ULL, 0x64f300f99d42a10cULL, 0xbd6b26c133f2c00dULL,
    0x7435abc2a37cec3dULL, 0x4e41f2b936ce33a6ULL, 0xd693f70ca663f77eULL, 0xde6e1f4167a84844ULL,
    0xa9f20fed55873850ULL, 0x223d61b0f9e277b8ULL, 0xf65faa964cb2784cULL, 0x7d4d924af1edb076ULL,
    0xcceae2ca89a9c81dULL, 0xfdb044e6cc29a493ULL, 0xdffcb1a57bc711efULL, 0x06b06c6a08be45a8ULL,
    0x2ce384588d1b4069ULL, 0xa0d24d37594947f4ULL, 0x4fb88342c2481eb9ULL, 0x874b723168bb765aULL,
    0xe9d1f5dabe9220c0ULL, 0x9552e5efcf4eddb7ULL, 0xde4cd120351d4447ULL, 0x3ab59c66553c07b2ULL,
    0xbdc70d32a12a96eeULL, 0xc9187d08de627784ULL, 0x3b7a378aeb835af7ULL, 0x8cd72623755a42beULL,
    0xf531a183578f0426ULL, 0xcdc365761f1f51c0ULL, 0x0bdc1f98536b3305ULL, 0x2bd63f1e615ab476ULL,
    0xf69097257684faffULL, 0x31b2434a112b0aa5ULL, 0xb858da083e0d8e58ULL, 0xdf555af27017b1ccULL,
    0x3d3427ef3b8bb13aULL, 0x06f7104775572bccULL, 0x79b35ee2cdad366bULL, 0xc99fced5e32c5ca7ULL,
    0xa2a5df5aae632765ULL, 0x009804411c6c9520ULL, 0x8553aa68339fb786ULL, 0x08ae29587bab2a3bULL,
    0xe6634e620da95092ULL, 0xce594d9faa877de7ULL, 0xf11b09b9a0a99a5cULL, 0x9769e8edac859e55ULL,
    0xadcc326779d4bd62ULL, 0x1f7baa53e631ae82ULL, 0xc0fb8a7c18d9fd4eULL, 0x078a0d10986aea14ULL,
    0x921e6f62ee940b63ULL, 0x6015e6d91c173757ULL, 0x5e1c44a2decdad43ULL, 0xe4ea458c76b42848ULL,
    0x553a984b0d514df2ULL, 0x77348c192987cc73ULL, 0x5e9b632d506082c7ULL, 0xdccc1ea9162c4d7dULL,
    0x8c18529aaaaaed7bULL, 0xce7eb485a9642b88ULL, 0xe6748e35ce4dee11ULL, 0x6429d325277a53e5ULL,
    0x587df4388e5ad053ULL, 0x9a9f5d049048aea0ULL, 0xee251be8b4ed8383ULL, 0x9e98a70f80286e25ULL,
    0xadd1bd864f2b8749ULL, 0xec1f8b01d2f48327ULL, 0x193d9d263fe1ef98ULL, 0xa2015f589b92fde2ULL,
    0x2be7ed3b2d293938ULL, 0x52855b7460fae04bULL, 0x0fd52dcbe7f277ceULL, 0xb2443324b386707dULL,
    0x93af75c6194e32caULL, 0x39d2dde0425448b8ULL, 0x9b2250ceea9061d7ULL, 0x8e388e0d306ec69fULL,
    0x075c3bddf70ea697ULL, 0x3f25d98957815b3bULL, 0xc187a3c227c1b8a4ULL, 0x7da1bb9e666bd99fULL,
    0xb4d0468f5d42d9e8ULL, 0xb96ff1228b9cd726ULL, 0xc56ae5c512342053ULL, 0x9a0f7f860a56368fULL,
    0x3a8fbaa64dca8db6ULL, 0x5e1843c6833def49ULL, 0xcacd456a4075564bULL, 0x471096e0cdf7d7a5ULL,
    0x5678057789bc9284ULL, 0xc6531392234b9b92ULL, 0x1edcdf827f46ce3aULL, 0x0f49923af7367858ULL,
    0x1b2945dd9b1114b7ULL, 0xb0ba7b849e196d9fULL, 0x789da1a1023ac54cULL, 0x22cec1f1cfec3326ULL,
    0xbc4807f2da2682a6ULL, 0xaa48bc532a0e02bcULL, 0x124749bc8c78d226ULL, 0xb7c2290743816595ULL,
    0x689bf46750a84417ULL, 0x9a16e5fea355fa2eULL, 0x7d4b7866e5d5c21fULL, 0x359dde9289ea2e75ULL,
    0x8018d64ffa00fd55ULL, 0x4aba175758bf0150ULL, 0x93164cd8fdc76a34ULL, 0x554fc5fcfb0e03c1ULL,
    0xf4dd8338bdef7d59ULL, 0xab63380a35ed80b9ULL, 0x215b3cc5e56b531dULL, 0x036d262b7a94753fULL,
    0x9d3b09604795067fULL, 0x60d61853ecf8a0d6ULL, 0x70ced86afe0c83b2ULL, 0xc98993f73ad6a5e7ULL,
    0xfa8d53d86a96c122ULL, 0x48cbd61cd9600338ULL, 0xfdf6beace1e12f96ULL, 0x7865b935788dc64dULL,
    0xe632896c4af5b7b5ULL, 0x0cc7d8e63c9d3a94ULL, 0x151dc4adaae19580ULL, 0x3f8c9a60ea08c5b1ULL,
    0x1f9601337741dcf5ULL, 0xa1258ceb899145ceULL, 0x9816f2c824290356ULL, 0xa7e566293763aecdULL,
    0x6a47ddf75298659fULL, 0x4e45053557f8b3d2ULL, 0x1936dafc37628b85ULL, 0x7454bd5254861373ULL,
    0xaa44a092e25f4257ULL, 0x81e703758d71002dULL, 0xfd9afae60118a9e1ULL, 0x22a21edd74383e07ULL,
    0x91da125c29e64d58ULL, 0xa320d4736a3983caULL, 0xefd40e8a48153d5fULL, 0xd13caf012d9bb3baULL,
    0x81e3d5b14ce209e1ULL, 0x5f1bdf7a5549dbdbULL, 0xcdbb110cec4ecc41ULL, 0x29919e097eb7f1baULL,
    0xdb35e0977a1a9f4eULL, 0x4d6ff291f03fde8cULL, 0x6575525587f10ad4ULL, 0x97c4f12af8d13b22ULL,
    0xf772448f7411e609ULL, 0x8a8967093706536bULL, 0xe65f0d38b57a9e9eULL, 0xc9db7528cadc7497ULL,
    0x595bdba2db929a49ULL, 0x083509f413120127ULL, 0xd4d16d36f64744b5ULL, 0x608e27dea92da026ULL,
    0x3f9a744110d8f28cULL, 0x841d320b40000fa7ULL, 0x512c799cbc959bfbULL, 0x77771263b7ba3c75ULL,
    0xb90b9b6eab16563fULL, 0x9d9222313b5fc01cULL, 0x76d1969cad8fd132ULL, 0xffe5fecaf9d0a325ULL,
    0x807db473e6b034b6ULL, 0x0da69a03be8eeeeaULL, 0x927232911c4aa113ULL, 0x6e11ea1e691e3f57ULL,
    0x146af9847dc31c3eULL, 0xf98a440ee42e82f1ULL, 0xe3990f962e3d9f22ULL, 0xbd171772690cfeeeULL,
    0xd0b8026894fdaeceULL, 0x063a1109866097c8ULL, 0xdc27199d37cc6757ULL, 0xb7cfaa264175d5dbULL,
    0xd093d7be4159babbULL, 0x813844eebeaf62f1ULL, 0xdb8145fadb0e2ec8ULL, 0x0a0670843e324b93ULL,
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
