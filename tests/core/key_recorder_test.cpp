// The key recorder: two buffers that keep the keys of the current and the
// previous command, replay through the terminal layer's key reader (until
// the player types a key), and the limits of a recording.
#include "core/key_recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/terminal.h"

namespace varn {
namespace {

class KeyRecorderTest : public testing::Test {
 protected:
  void SetUp() override {
    InitKeyRecorder();
    SetKeyRecording(true);
  }
  void TearDown() override {
    SetKeyRecording(false);
    InitKeyRecorder();
    SetKeyRecorderHooks({});
  }
};

TEST_F(KeyRecorderTest, RepeatReplaysThePreviousCommandThroughTheKeyReader) {
  StartNewRecording();
  RecordKey('d');
  RecordKeyText("ab\n");
  StartNewRecording();
  RecordKey('\'');  // the repeat command's own key
  SwitchRecordingBuffer();
  ASSERT_TRUE(HasRecordedKeys());
  SetKeyReplay(true);
  std::vector<int> replayed;
  while (IsKeyReplayActive()) replayed.push_back(GetKey());
  EXPECT_EQ(replayed, (std::vector<int>{'d', 'a', 'b', '\n'}));
  // The next command records into the other buffer; the replayed one stays.
  StartNewRecording();
  RecordKey('\'');
  SwitchRecordingBuffer();
  EXPECT_EQ(KeyRecorder.buffers[KeyRecorder.current].count, 4);
}

// A key the player types while a replay runs stops it, and the key reader
// hands over that key; the rest of the recording is not played.
TEST_F(KeyRecorderTest, AKeyTypedDuringAReplayStopsItAndIsReadNext) {
  OpenHeadlessScreen(25, 80);
  StartNewRecording();
  RecordKeyText("lmno");
  StartNewRecording();
  SwitchRecordingBuffer();
  SetKeyReplay(true);
  EXPECT_EQ(GetKey(), 'l');
  AddHeadlessKeys("z");
  EXPECT_EQ(GetKey(), 'z');
  EXPECT_FALSE(IsKeyReplayActive());
  CloseScreen();
}

// A typed line: the key typed stops its replay, and the player types it.
TEST_F(KeyRecorderTest, AKeyTypedDuringTheReplayOfALineLetsThePlayerTypeIt) {
  OpenHeadlessScreen(25, 80);
  StartNewRecording();
  RecordKeyText("Grum\n");
  StartNewRecording();
  SwitchRecordingBuffer();
  SetKeyReplay(true);
  AddHeadlessKeys("Ann\r");
  EXPECT_EQ(ScreenReadLine(20), "Ann");
  EXPECT_FALSE(IsKeyReplayActive());
  CloseScreen();
}

TEST_F(KeyRecorderTest, NothingToRepeatRightAfterStartUp) {
  StartNewRecording();
  RecordKey('\'');
  SwitchRecordingBuffer();
  EXPECT_FALSE(HasRecordedKeys());
  SetKeyReplay(true);
  EXPECT_EQ(ReplayKey(), 0);
  EXPECT_FALSE(IsKeyReplayActive());
}

TEST_F(KeyRecorderTest, LongCommandsAreCutAndPausedOrStoppedRecordingKeepsNothing) {
  StartNewRecording();
  for (int i = 0; i < kKeyRecorderSlots + 10; ++i) EXPECT_EQ(RecordKey('a' + i % 26), 'a' + i % 26);
  EXPECT_EQ(KeyRecorder.buffers[KeyRecorder.current].count, 4095);

  StartNewRecording();
  PauseKeyRecording(true);
  RecordKey('x');
  PauseKeyRecording(false);
  SetKeyRecording(false);
  RecordKey('y');
  EXPECT_EQ(KeyRecorder.buffers[KeyRecorder.current].count, 0);
}

}  // namespace
}  // namespace varn
