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
    0xc9371fe1af4c2197ULL, 0xcac5415606f6bdd7ULL, 0xbf126071751d4495ULL, 0x2d30289c28fc539eULL,
    0x365f6d8a597e0ed2ULL, 0x742c155bafa43463ULL, 0x26e2e6dfa4116cc6ULL, 0xc298a6001c2e7dcfULL,
    0xfbc4261829642b1eULL, 0xd9026680e786579cULL, 0xd343b274b4556f1eULL, 0x123ae945beb09b86ULL,
    0xaabcd3d7cf355267ULL, 0xd7eeff9fad5ec82cULL, 0x3b1a92f6c5b68ba2ULL, 0x225ea05bf37c1bb6ULL,
    0x0ea86c4b23fa7a58ULL, 0x19ef5df6157ed8a3ULL, 0x44e480c971359c03ULL, 0xf0b46265cae83339ULL,
    0x74c1a63c93eac309ULL, 0xcd9111a00386c36bULL, 0x4ee4a96228c0d90dULL, 0x2bc3c436cd997ee0ULL,
    0x883c1269258d1791ULL, 0x5c4314dd807a3f66ULL, 0x6a07d46c20c74f3dULL, 0x5f8f5ca1b01d3d31ULL,
    0x41d211b4ba90a534ULL, 0xdeada851eb842f27ULL, 0xa6a97d4e19a519b0ULL, 0x23058a81d508eeb6ULL,
    0x8e6a9db1d736fe10ULL, 0x3f670e9bf0748136ULL, 0xebf32d90f19b52f2ULL, 0xb7684efa943b9105ULL,
    0x58a28abbf06000e4ULL, 0xf4c6190c0b21646aULL, 0x6caa079efca7290dULL, 0x144f819229b22692ULL,
    0x328f4855163eceb8ULL, 0x9ee17fb829ec4238ULL, 0x8438a16892a7e40bULL, 0xd59976c6fbd77862ULL,
    0x79ccefd3fc21be45ULL, 0x7bb19059a725c1a4ULL, 0xd51116a950bcb38fULL, 0xc9cd4d8557b750c9ULL,
    0xa6153fceb3da309fULL, 0xce944794bc800a91ULL, 0x9c4b7b44d166cdbeULL, 0x129c2a0d02372120ULL,
    0xd74c170c1917f4d0ULL, 0x2f31ca5c2579705fULL, 0xc5b823ec808e679eULL, 0x71e259c60fcd7cf7ULL,
    0xac6e31ce57453110ULL, 0xa647a0688672936eULL, 0x9820cc14b86159c0ULL, 0x1dcf25a0f3ea6f7bULL,
    0x9df7d256b8d803f8ULL, 0x4939f2c3129b29f3ULL, 0xf761c5e289946791ULL, 0xe8fed1542777b46eULL,
    0x0d04540dbb7b0080ULL, 0xab25d23c08fe6f54ULL, 0xa297e6ac54092b67ULL, 0x7d2d49ff1a1735d3ULL,
    0x47a104de4c8c848dULL, 0xb9fe82b97d55d091ULL, 0xbe52aa0d29e9b492ULL, 0xce7844642832ccf0ULL,
    0x72a63a6447064959ULL, 0x09d531e095846ccdULL, 0x6dbcce422421da8fULL, 0x694abe4755dcd4f1ULL,
    0x25a4c9d0645026b0ULL, 0x84ccabdfcd6dcaa6ULL, 0x5099e30a2a0a81cdULL, 0x6b809eb630634514ULL,
    0xb38a577fc226c96cULL, 0x6fdcb8ed37d7fc53ULL, 0xf474b3717b9a27e5ULL, 0x7717ad12bcf8819dULL,
    0x77dae66a065f82dfULL, 0x600af7f51cbeee97ULL, 0x92a767a6828743d3ULL, 0xbf258578652fc733ULL,
    0x6361c383c793ea68ULL, 0x0670e057075cf2beULL, 0x57a900a4369b2c12ULL, 0x87a1d834ee518c12ULL,
    0x2d226018f6b672a9ULL, 0xd9a45154d85fdc85ULL, 0x198f7af9a1e33197ULL, 0x00c96546a1c0c1acULL,
    0x09b95ba82c20dfcbULL, 0x8a8e46a99e882247ULL, 0x96b4156ecc6bef44ULL, 0xed4531716f3202aaULL,
    0x119b9dc36e5e63e2ULL, 0x4666047f0224fd3aULL, 0x0cb3f4ebcc586804ULL, 0x34a8e9f5b57310dcULL,
    0x1387b8e1775ed137ULL, 0x83cc606ee38ef3acULL, 0xaea273faab0e86e5ULL, 0x7865808fc9aae442ULL,
    0xb579fa31dc8eb21fULL, 0x78dbe55bd2731aacULL, 0x3ea5be5c59c9f370ULL, 0xe2074701cae312e3ULL,
    0x71c9521871a54684ULL, 0x3e243945a934d0e8ULL, 0x285c09da181f59ccULL, 0xd289055fa241d266ULL,
    0xffbda6925ff2f5a1ULL, 0xf55aa0b58ff891c3ULL, 0xdfd29a9e2bc868f0ULL, 0xe1db84d675df2b15ULL,
    0x1cd93e3d202080ccULL, 0xc33684c25051f2f1ULL, 0x841758e9475cc698ULL, 0x7c0f6863abe26ad0ULL,
    0xacd1555411664bc7ULL, 0xe16b9018914103f7ULL, 0x1ec38fdd5f53c455ULL, 0x68e8563349edf75bULL,
    0xd4f831455341c7adULL, 0x78ecad7ca60fbef2ULL, 0xb67ce14e265e9f51ULL, 0xdf4b8b5b471fa2bdULL,
    0x6c8a762ad9a13edcULL, 0x6aa3d6e2c3cb911aULL, 0x2c0abcdfd9f0fb3cULL, 0xa10999811a64d356ULL,
    0x0da306c9466fbd54ULL, 0xf17e9bc1bb5c6ebaULL, 0x019093785afa7ccdULL, 0x54d0987f1ad3485cULL,
    0xdb0be2dd2b8625b5ULL, 0xc26aee8085bf24b5ULL, 0xd91d0c314474f76cULL, 0xaeae81b48758cdb1ULL,
    0x249e1d18765d7a45ULL, 0x31e1db3579848b68ULL, 0x44a233310509a990ULL, 0x1bc3cc50ae91b781ULL,
    0x9a722d6b0516c9acULL, 0x34f471700c9056ebULL, 0x0b8a252fc9c48080ULL, 0x4ada11cf364a8a60ULL,
    0xf055979c779c6059ULL, 0x8b551c7dc0d7a5f0ULL, 0xa08f5129deb57e05ULL, 0x0af46870e7e8e025ULL,
    0xc7206d6962405322ULL, 0xb5d25cee7bb9f5e7ULL, 0xfbe15007ea91c088ULL, 0x4fb200f189e892f6ULL,
    0x029606b4818a463fULL, 0xba75f8ad5b5caab7ULL, 0xe0a020bb5c20a320ULL, 0x66a56f5c3380b317ULL,
    0x23d88e00377a339bULL, 0xde2cf4040b8f3967ULL, 0x06352445aae0bf2aULL, 0x8acaca00b6d37509ULL,
    0x581c25588e0277e2ULL, 0x0d52f82c429c5f75ULL, 0x1a44c51eade50f56ULL, 0x1d363eb84d990b51ULL,
    0x7af1fa1b53e6906fULL, 0x29526b685131b625ULL, 0xe65f084a2d65fb3cULL, 0xcb9ca8886611690dULL,
    0x13fa033f95005bfbULL, 0x0193999c9b6bb019ULL, 0x556e5546101d8d14ULL, 0x7377e0d11ffb1ebcULL,
    0xc8a70ee725a45f58ULL, 0x95f653ab75550c5cULL, 0x981f80b021fb5997ULL, 0xd3b84835ba369fffULL,
    0xb4efe973bcc74c07ULL, 0x795c9a2f914076a1ULL, 0x965a195527f01d8dULL, 0xf479ac7627335239ULL,
    0xde86d378345dca9bULL, 0xae7e43333dc06e39ULL, 0xb6f426f411afe287ULL, 0x17983b9beb820440ULL,
    0xd001be1f0580f092ULL, 0x7cff7d65c395c373ULL, 0x455ceb820d655d7cULL, 0x6596c98a6dab24c2ULL,
    0xf330335726f87b11ULL, 0x95c7023cb1a5b499ULL, 0x828634145a5f9eedULL, 0x05f2505db5979a1cULL,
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
