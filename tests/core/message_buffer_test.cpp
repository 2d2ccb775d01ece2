#include "core/message_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"

namespace varn {
namespace {

class MessageBuffer : public testing::Test {
 protected:
  void SetUp() override {
    FinishConfiguration();
    InitMessageBuffer();
  }
  void TearDown() override {
    FinishConfiguration();
    InitMessageBuffer();
  }
};

TEST_F(MessageBuffer, EqualRowsInARowAreCountedAndQuestionsNeverFolded) {
  for (const char* row : {"The orc hits you.", "The orc hits you.", "  The orc hits you.",
                          "Really quit?", "Really quit?", "The orc hits you.", "", "   "}) {
    AddToMessageBuffer(row);
  }
  ASSERT_EQ(MessageBufferLineCount(), 4);
  EXPECT_EQ(MessageBufferLines(), (std::vector<std::string>{"The orc hits you. (x3)",
                                                            "Really quit?", "Really quit?",
                                                            "The orc hits you."}));
  EXPECT_EQ(MessageBufferRepeatCount(0), 3);
  EXPECT_EQ(NewestMessage(), "The orc hits you.");
}

TEST_F(MessageBuffer, AFullBufferDropsItsOldestRow) {
  SetConfigValue("Message_Buffer_Size", "50", true);
  InitMessageBuffer();
  ASSERT_EQ(MessageBufferCapacity(), 50);
  for (int i = 1; i <= 51; ++i) AddToMessageBuffer("Row " + std::to_string(i) + ".");
  EXPECT_EQ(MessageBufferLineCount(), 50);
  EXPECT_EQ(MessageBufferRow(0), "Row 2.");
  EXPECT_EQ(NewestMessage(), "Row 51.");

  // Between games the history is forgotten.
  FreeMessageBuffer();
  EXPECT_FALSE(IsMessageBufferUsed());
  EXPECT_EQ(NewestMessage(), "");
}

TEST_F(MessageBuffer, CapacityComesFromTheOption) {
  struct Case {
    const char* value;
    int capacity;
  };
  // A size the options menu would refuse takes its nearest allowed value,
  // or the default when it is no number.
  for (const Case& c : {Case{"", 100}, Case{"50", 50}, Case{"10000", 10000}, Case{"733", 733},
                        Case{"49", 50}, Case{"10001", 10000}, Case{"-5", 50}, Case{"many", 100}}) {
    SetConfigValue("Message_Buffer_Size", c.value, true);
    InitMessageBuffer();
    EXPECT_EQ(MessageBufferCapacity(), c.capacity) << c.value;
  }
}

TEST_F(MessageBuffer, RecordingCanBeSwitchedOffAndTheNewestRowReplaced) {
  SetMessageRecording(false);
  AddToMessageBuffer("You see a rat.");
  EXPECT_FALSE(IsMessageBufferUsed());
  SetMessageRecording(true);

  ReplaceNewestMessage("You see a bat.");  // an empty history takes it as new
  AddToMessageBuffer("You see a bat.");
  ReplaceNewestMessage("You see a cat.");
  EXPECT_EQ(MessageBufferLines(), std::vector<std::string>{"You see a cat."});
  RemoveNewestMessage();
  RemoveNewestMessage();  // nothing left to remove
  EXPECT_FALSE(IsMessageBufferUsed());
}

TEST_F(MessageBuffer, RowsAreTestedForQuestionsAndContinuations) {
  struct Case {
    std::string text;
    bool question;
    bool continuation;
  };
  const Case cases[] = {
      {"Really quit?", true, false},
      {"[Press SPACE]", true, false},
      {"Choose one:  __ ", true, false},
      {"\x03\xccWho is there?\x03\xc7", true, false},
      {"and then it flees.", false, true},
      {"\"Hello!\" says the guard.", false, false},
      {"- a dagger", false, false},
      {"\x03\xccThe orc dies.\x03\xc7", false, false},
      {"?", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EndsWithQuestion(c.text), c.question);
    InitMessageBuffer();
    AddToMessageBuffer(c.text);
    EXPECT_EQ(IsContinuationLine(0), c.continuation);
  }
  EXPECT_FALSE(EndsWithQuestion(""));
}

TEST_F(MessageBuffer, NewestFirstListingKeepsEachMessageInReadingOrder) {
  for (const char* row : {"The orc hits you and", "you feel dizzy.", "You hit the orc.",
                          "The orc flees", "in terror", "from you."}) {
    AddToMessageBuffer(row);
  }
  EXPECT_EQ(MessageBufferListingOrder(true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(MessageBufferListingOrder(false), (std::vector<int>{3, 4, 5, 2, 0, 1}));
}

TEST_F(MessageBuffer, AnEmptyHistoryIsToldAndTheNoticeIsNotRecorded) {
  ResetMessageLine();
  ShowMessageBuffer();
  // The notice ends with a newline: it stands on the line, the cursor below it.
  EXPECT_TRUE(IsMessagePending());
  EXPECT_EQ(MessageRow(), 1);
  FlushMessageLine();
  EXPECT_FALSE(IsMessageBufferUsed());
  // Only that one notice is kept out of the history.
  PrintMessage("The door opens.");
  FlushMessageLine();
  EXPECT_EQ(NewestMessage(), "The door opens.");
}

}  // namespace
}  // namespace varn
