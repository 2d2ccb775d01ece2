#include <gtest/gtest.h>

#include <string>

#include "core/byte_stream.h"
#include "session/game_state.h"
#include "session/game_state_chunk.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

TEST(GameStateChunk, HasItsFixedSize) {
  ResetGameStateRecord();
  StringSink sink;
  ASSERT_TRUE(SaveGameStateChunk(sink));
  EXPECT_EQ(sink.bytes().size(), kGameStateChunkBytes);
  EXPECT_EQ(sink.bytes().substr(kFirstLevelInfoOffset + 125 * 401, 4), "LVNF");
}

}  // namespace
}  // namespace varn
