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
    0x8ff5e3a1f76bcd15ULL, 0x730dda3102c20f7dULL, 0x2c0647a5d18740faULL, 0x179d18fa1bbc5a18ULL,
    0xf6a94f48fea17864ULL, 0x12f1e4c2427454aaULL, 0x824b5528cb73a59cULL, 0x1796ecde26d20582ULL,
    0x4687c6925a41f741ULL, 0x37dc5e547b3dee8eULL, 0x77d97ab4e3e298a0ULL, 0x820a086fb2c3cc94ULL,
    0x61a7dfd375fab93cULL, 0x86c587c892dc468aULL, 0xe12bd248804b3c84ULL, 0xdca61b578bf706f9ULL,
    0xe7faa2d5ca3cfb57ULL, 0x0b31a19f93bb9512ULL, 0x6e0a68b2a44e2234ULL, 0x09553b931bde6cccULL,
    0x286e7353f65ae9d5ULL, 0x6065378066679a68ULL, 0xa92f084b7e9c84cbULL, 0xde6e1f4167a84844ULL,
    0x9c540cac8ee93498ULL, 0x0f4b721c7b5e1381ULL, 0xba26d654a226cda7ULL, 0x51b4958af266b8bdULL,
    0x3145f883fca7f4efULL, 0x86eb75fb9a132fbaULL, 0x203c560e91786986ULL, 0x428a26c2a7c87ed4ULL,
    0x52653ad153fd0210ULL, 0xa3d4f3081b3ea7ecULL, 0xbe0a0a88848b2abdULL, 0x3b779cf86917c83dULL,
    0x3559b64e91c3d6e6ULL, 0x9552e5efcf4eddb7ULL, 0xde4cd120351d4447ULL, 0xb4c08c88ff346ca3ULL,
    0x3bc61137efe9052bULL, 0x8ffe116697a2b507ULL, 0x0e85b47cffa4c2cbULL, 0xf0c5dc373d2167b4ULL,
    0x50e97d5e18a1eb9fULL, 0x920d086446bd9e4eULL, 0x0bdc1f98536b3305ULL, 0x92c2992400e572dcULL,
    0x97ca2a5e0a51bd36ULL, 0xa6084fbf42a016cbULL, 0x1da57ce905d2df4eULL, 0xe0b101f4c117a75cULL,
    0x1d51612ca27f3938ULL, 0xf549a2278271652fULL, 0x23fd5c0dbd051469ULL, 0x09ebb68f995db3a3ULL,
    0x90b7949902fb953fULL, 0xa56efe44f0f402ecULL, 0xda020591d7bb3086ULL, 0x869d4f9446aae755ULL,
    0x9fa1d9b8b63c352fULL, 0xce594d9faa877de7ULL, 0xd7820f83136ed1faULL, 0xfea2fd92e97b5b53ULL,
    0x069242e22d9c16cdULL, 0x6543e629450852c2ULL, 0x5aba3eb899764aeaULL, 0x901e54280dffcc08ULL,
    0x274b74a70678fe4eULL, 0x2ae2b4552987813bULL, 0x0920505d2842ce18ULL, 0xc9e5f8a72b57272eULL,
    0x553a984b0d514df2ULL, 0x617f98f6ae509c21ULL, 0x23823ca2013bd5fcULL, 0x37ebb110373e8266ULL,
    0x690c82682fd9d6edULL, 0x3124981e72d407b1ULL, 0x0a8fb5e792154899ULL, 0x280dd2a94e6eb5c2ULL,
    0x9ee1253b09c1c089ULL, 0xc6bfb04cc516e94aULL, 0x8fcbcf09facdfdc8ULL, 0x94da4ddc656ad6c7ULL,
    0x41796b8b412d4770ULL, 0xdddfb6f16fe7eb97ULL, 0x193d9d263fe1ef98ULL, 0xa2015f589b92fde2ULL,
    0xf058e32af371c34bULL, 0xab53ff6fb54654daULL, 0xc56f9865aec8b505ULL, 0xd047a8edd8cfac2cULL,
    0x6bced3a999500c69ULL, 0x9432d9e08cb5c3d0ULL, 0xccbfbb638b053d03ULL, 0x8e388e0d306ec69fULL,
    0xaa072b3996cf4d08ULL, 0x838da6e5bf465d63ULL, 0x7eb849ffb08a2e7eULL, 0x54768dac3c2dbaaeULL,
    0x18e46cf7a8812771ULL, 0x7619cb389b6de6caULL, 0xe1aab34c11e9a4d1ULL, 0x9c9773d418d00530ULL,
    0xd11554ff647fd3d0ULL, 0xbcc7a4a47985a8cfULL, 0x0de7716c4ba61be3ULL, 0x65ecabe9936c843dULL,
    0xc06ef5af686f07aaULL, 0x3684713072ed5ce7ULL, 0x1edcdf827f46ce3aULL, 0xb1a4848ce4b619f2ULL,
    0xf18568fefd1ed886ULL, 0x509a5e2390f2e39aULL, 0xc3e7f007bfbcde3bULL, 0x3509a658637be3aeULL,
    0x221a9798419ccd0cULL, 0xc0c50c80e7bb3de5ULL, 0x547d63019b888abbULL, 0xce0fcd7936c9c093ULL,
    0xbd1ea1a1eb9ff2f2ULL, 0x9a16e5fea355fa2eULL, 0x7d4b7866e5d5c21fULL, 0xdb82a1736c45f1b5ULL,
    0xd946ac842e84ca36ULL, 0x6b80f31a7a9fdb78ULL, 0x7b04b4b8083e9276ULL, 0xbcea80e01223633aULL,
    0x6dddb1951697ce99ULL, 0xb9ce197bee87ccf8ULL, 0xa19c0da8d8c36dc8ULL, 0x87a6f63412e86868ULL,
    0x0c2b581bcc1df104ULL, 0xe9cad379dc3e843fULL, 0x4db729363863baa6ULL, 0xc98993f73ad6a5e7ULL,
    0xfa8d53d86a96c122ULL, 0xd05dbecff4806803ULL, 0x85b9c90a1f5bea4dULL, 0x5c5be7d7d76ec932ULL,
    0xb5dd731a0d3f33c9ULL, 0x08bc0feb942a668cULL, 0xdb9a35988648ae99ULL, 0x32b9ca814d02b465ULL,
    0x1f9601337741dcf5ULL, 0xa1258ceb899145ceULL, 0xe1f1c3adf48b1fc0ULL, 0xf19f13e56739d582ULL,
    0xd7b64d8a16a7bf43ULL, 0xe4e0c64ec0a88554ULL, 0x1936dafc37628b85ULL, 0x296f4163f38fe133ULL,
    0x78c53b49abf2c73eULL, 0xfc20ea1e2124a907ULL, 0xd7d919757917f835ULL, 0x2b5419ee4a00316aULL,
    0x91da125c29e64d58ULL, 0x6e3fbc1243c8355dULL, 0x10f86e095e14cec3ULL, 0xd13caf012d9bb3baULL,
    0xe7f9c3a360bc8507ULL, 0x1321fa6ac8ab858cULL, 0xa62988cf774230a7ULL, 0xb32d2f7618d500ceULL,
    0x061aae5d36fdf401ULL, 0xd3e95997f957f8a0ULL, 0x6575525587f10ad4ULL, 0x7b5085bd5debea9bULL,
    0xa171b1094e2a0545ULL, 0x708b7565fc88f473ULL, 0xe65f0d38b57a9e9eULL, 0x93366d1d6541a827ULL,
    0x595bdba2db929a49ULL, 0x083509f413120127ULL, 0xf53233234ac7b64fULL, 0xb03deb28059cd8eaULL,
    0x524c0b205e198f87ULL, 0x00c33c31e45e11b8ULL, 0x0e9bc6b45240b1ffULL, 0xa5def5c06a8d90f8ULL,
    0xae26fefa23a45ad4ULL, 0x6995025f5f480ed4ULL, 0xcb7508b53ba343f1ULL, 0x770f746bd47ba9b5ULL,
    0x807db473e6b034b6ULL, 0x0da69a03be8eeeeaULL, 0x70b76cf921a1d783ULL, 0xa895333cc68c1c96ULL,
    0x69a647b427af13c6ULL, 0x4e11d21ffc17ff81ULL, 0x9fd86402f207ed56ULL, 0x078966d54cc11de4ULL,
    0x169b9369d8e4dbccULL, 0x063a1109866097c8ULL, 0x8e949431fcb5bc3bULL, 0xf48e98ba7276cd33ULL,
    0xc5864af9cac4ce04ULL, 0xf951c6967dbcdf2eULL, 0x812fc9ec26d9d1efULL, 0x92f4743395dc0133ULL,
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
