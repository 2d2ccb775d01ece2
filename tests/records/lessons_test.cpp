// The lesson ledger: each piece of advice once per installation, kept in
// varn.tld across runs; ledgers of older or damaged forms never stop the
// game.
#include "records/lessons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/windows.h"
#include "state/command_ids.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::CommandTest;
using test::ReadFileText;
using test::WriteFileText;

constexpr const char* kPickAxeAdvice = "In the future try to use a pick axe by pressing '%s'.";

// A ledger naming `count` lessons, followed by the given statuses.
std::string Ledger(int32_t count, std::initializer_list<int32_t> statuses) {
  StringSink sink;
  WriteLittleEndian(sink, count);
  for (int32_t status : statuses) WriteLittleEndian(sink, status);
  return sink.bytes();
}

class Lessons : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetPathSlot(DataFolder, home_.home());
  }
  void TearDown() override {
    ForgetLessonLedger();
    SetPathSlot(DataFolder, "");
    CommandTest::TearDown();
  }
  std::string LedgerFile() const { return home_.home() + "/varn.tld"; }

  // Whether the advice of lesson 1 appears, as a new run of the game sees it.
  bool PickAxeAdviceShownInANewRun() {
    ForgetLessonLedger();
    ClearWindow(InfoBoxWindow);
    InfoBoxWindow->title.clear();
    const size_t keys = test::command_keys.size();
    Type("z");
    ShowAdviceOnce(1, kPickAxeAdvice, CommandKeyText(kUseItemCommand).c_str());
    if (test::command_keys.size() > keys) {
      test::command_keys.clear();
      return false;
    }
    EXPECT_EQ(InfoBoxWindow->title, "Advice");
    std::string text;
    for (const std::string& line : InfoBoxWindow->lines) text += line + " ";
    EXPECT_NE(text.find("In the future try to use a pick axe by pressing 'u'."), std::string::npos)
        << text;
    return true;
  }

  test::TempHome home_;
};

TEST_F(Lessons, AdviceComesOncePerInstallationAndAgainWithoutTheLedger) {
  EXPECT_TRUE(PickAxeAdviceShownInANewRun());
  EXPECT_EQ(ReadFileText(LedgerFile()), Ledger(11, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(PickAxeAdviceShownInANewRun());
  EXPECT_FALSE(FileExists(TemporaryFileNameFor(LedgerFile())));
  DeleteFile(LedgerFile());
  EXPECT_TRUE(PickAxeAdviceShownInANewRun());
}

TEST_F(Lessons, LedgersOfOtherSizesReadAsFarAsTheyGo) {
  struct Case {
    const char* name;
    std::string bytes;
    int shown_up_to;  // lessons 0..shown_up_to - 1 read as shown
  };
  const Case cases[] = {
      {"FiveLessons", Ledger(5, {1, 1, 1, 1, 1}), 5},
      {"TwentyLessons", Ledger(20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 11},
      {"NegativeCount", Ledger(-3, {1, 1, 1}), 0},
      {"FewerStatusesThanNamed", Ledger(11, {1, 1, 1}), 0},
      {"NoCount", std::string("\x01\x00", 2), 0},
      {"Empty", std::string(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileText(LedgerFile(), c.bytes);
    ForgetLessonLedger();
    for (int lesson = 0; lesson < kLessonCount; ++lesson) {
      EXPECT_EQ(ReadLessonLedger(lesson), lesson < c.shown_up_to ? 1 : 0) << lesson;
    }
  }
  // Writing puts the whole ledger of 11 back.
  WriteFileText(LedgerFile(), Ledger(20, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  ForgetLessonLedger();
  WriteLessonLedger(10);
  EXPECT_EQ(ReadFileText(LedgerFile()), Ledger(11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(Lessons, ALedgerThatCannotBeReadOrWrittenStopsNothing) {
  // A folder in the ledger's place can be neither read nor replaced.
  ASSERT_EQ(mkdir(LedgerFile().c_str(), 0700), 0);
  ForgetLessonLedger();
  EXPECT_EQ(ReadLessonLedger(3), 0);
  Type(std::string(8, ' '));  // whatever the error report waits for
  WriteLessonLedger(3);
  test::command_keys.clear();
  EXPECT_EQ(ReadLessonLedger(3), 1);  // shown in this run all the same
  EXPECT_FALSE(FileExists(TemporaryFileNameFor(LedgerFile())));
}

}  // namespace
}  // namespace varn
