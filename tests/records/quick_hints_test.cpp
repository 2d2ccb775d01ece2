// Quick hints: which lines the box takes, where they are drawn over the map,
// the walk's interruption line, and the use counters in varn.qhd.
#include "records/quick_hints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_modes.h"
#include "tests/records/quick_hint_fixture.h"
#include "tests/support/text_checks.h"
#include "world/walk_tracking.h"

namespace varn::test {
namespace {

// A reason with its own text ("You see a monster." or the like).
constexpr int kSomeWalkReason = 1;

// The base fixture points the data folder at a private home, so these tests can write, damage and
// block varn.qhd without touching a real one.
class QuickHints : public QuickHintTest {
 protected:
  static std::string QuickHintFile() { return GetPathSlot(DataFolder) + "/varn.qhd"; }

  // The file's bytes: the version, then `counters` counters, with `used`
  // at `command`.
  static std::string FileBytes(int32_t version, int command, int32_t used,
                               int counters = kQuickHintCommandCount) {
    // The counter of command c starts at byte 4 + 4 * c, lowest byte first. A `command` at or past
    // `counters` matches none, which leaves every counter at 0.
    StringSink sink;
    WriteLittleEndian32(sink, version);
    for (int c = 0; c < counters; ++c) WriteLittleEndian32(sink, c == command ? used : 0);
    return sink.bytes();
  }

  // Rows count from the top of the map, not of the screen, so row 0 is the first map row.
  static std::string MapRowText(int row) { return HeadlessScreenRow(MapTopRow() + row); }
};

// The limit governs command hints but not free text, and a tutorial game ignores it. A line is
// stored with its frame: two blanks before the text and one after.
TEST_F(QuickHints, LimitZeroLeavesOnlyFreeTextOutsideTheTutorial) {
  SetConfigValue("Quick_Hint_Limit", "0", true);
  OfferQuickHint(kReadCommand, "read");
  AddQuickHintLine("Gold: 120 (+20)");
  EXPECT_EQ(QuickHintLines(), std::vector<std::string>{"  Gold: 120 (+20) "});

  // Empties the box; otherwise the gold line would still stand beside the tutorial's line below.
  ShowQuickHints();
  Game.GameMode = kGameModeTutorial;
  OfferQuickHint(kReadCommand, "read");
  EXPECT_EQ(QuickHintLines(), std::vector<std::string>{"  'r' to read "});
}

TEST_F(QuickHints, UsesCountUpToTheLimitOutsideTheTutorialOnly) {
  for (int use = 0; use < 9; ++use) CountQuickHintUse(kReadCommand);
  OfferQuickHint(kReadCommand, "read");
  EXPECT_EQ(QuickHintLines().size(), 1u) << "9 reads are below the limit of 10";
  // The box has to be emptied before the tenth use, or the line offered at nine uses would still
  // be in it when the test expects none.
  ShowQuickHints();

  CountQuickHintUse(kReadCommand);
  EXPECT_EQ(QuickHintCountTable[kReadCommand], 10);
  OfferQuickHint(kReadCommand, "read");
  EXPECT_TRUE(QuickHintLines().empty());

  // The counter stands at the limit, yet the tutorial offers the line again and leaves the counter
  // at 10.
  Game.GameMode = kGameModeTutorial;
  CountQuickHintUse(kReadCommand);
  EXPECT_EQ(QuickHintCountTable[kReadCommand], 10) << "a tutorial game counts nothing";
  OfferQuickHint(kReadCommand, "read");
  EXPECT_EQ(QuickHintLines().size(), 1u);
}

TEST_F(QuickHints, TheBoxTakesItsLinesOnceEachAndNoMoreThanFit) {
  // A command once per turn, a free text once.
  OfferQuickHint(kReadCommand, "read");
  OfferQuickHint(kReadCommand, "read");
  AddQuickHintLine("Move to the border of the map to leave it.");
  AddQuickHintLine("Move to the border of the map to leave it.");
  // The newest line stands in front: the free text was added after the read hint but comes first.
  EXPECT_EQ(QuickHintLines(), (std::vector<std::string>{
                                  "  Move to the border of the map to leave it. ", "  'r' to read "}));
  ShowQuickHints();

  ASSERT_EQ(QuickHintBoxCapacity(), 25 - 6);
  for (int line = 0; line < QuickHintBoxCapacity(); ++line) {
    AddQuickHintLine("Line " + std::to_string(line));
  }
  OfferQuickHint(kEatCommand, "eat");
  AddQuickHintLine("One too many");
  EXPECT_EQ(static_cast<int>(QuickHintLines().size()), QuickHintBoxCapacity());
  EXPECT_EQ(QuickHintLines().front(), "  Line 18 ");
}

// The cut is at 79, one less than the 80 columns, and includes the frame: two blanks and 77
// letters remain, while the closing blank is lost. Right-aligned, such a line starts at column 80
// - 1 - 79 = 0.
TEST_F(QuickHints, ALineLongerThanTheScreenIsCutToFit) {
  AddQuickHintLine(std::string(200, 'x'));
  OfferQuickHint(kReadCommand, std::string(200, 'y').c_str());
  for (const std::string& line : QuickHintLines()) EXPECT_EQ(line.size(), 79u);
  PlacePC(5, 15);
  ShowInterruptionLine();
  EXPECT_EQ(MapRowText(0).substr(0, 79), std::string(2, ' ') + std::string(77, 'x'));
}

// The last screen column stays free. "  Gold: 7 " is 10 wide and starts at column 69; "  'r' to
// read " is 14 wide and starts at 65, so both end in column 78. The newest line takes map row 0,
// away from the PC in row 15.
TEST_F(QuickHints, LinesGoRightAlignedDownwardsBesideAPCLowerLeft) {
  PlacePC(5, 15);
  OfferQuickHint(kReadCommand, "read");
  AddQuickHintLine("Gold: 7");
  ShowInterruptionLine();
  const std::string first = MapRowText(0);
  const std::string second = MapRowText(1);
  EXPECT_EQ(first.find("  Gold: 7 "), 80u - 1 - 10) << first;
  EXPECT_EQ(second.find("  'r' to read "), 80u - 1 - 14) << second;

  ShowQuickHints();
  EXPECT_EQ(MapRowText(0).find("Gold"), std::string::npos) << "the map shows again";
}

// The mirror case: with the PC at the upper right, lines start in column 0 and the newest takes
// row 19, with older ones above it.
TEST_F(QuickHints, LinesGoLeftAlignedUpwardsBesideAPCUpperRight) {
  PlacePC(60, 3);
  OfferQuickHint(kReadCommand, "read");
  AddQuickHintLine("Gold: 7");
  ShowInterruptionLine();
  EXPECT_EQ(MapRowText(19).rfind("  Gold: 7 ", 0), 0u) << MapRowText(19);
  EXPECT_EQ(MapRowText(18).rfind("  'r' to read ", 0), 0u) << MapRowText(18);
}

TEST_F(QuickHints, TheInterruptionShowsOnceAndIsThenForgotten) {
  PlacePC(5, 15);
  PCWalk().WalkActive = 1;
  StopWalking(kSomeWalkReason);
  // The text is fetched before ShowQuickHints, after which the walk no longer counts as
  // interrupted.
  const std::string reason = WalkInterruptionText();
  ASSERT_FALSE(reason.empty());
  ShowInterruptionLine();
  EXPECT_NE(MapRowText(0).find(" [! Interrupted: " + reason + " !]  "), std::string::npos)
      << MapRowText(0);

  ShowQuickHints();
  EXPECT_FALSE(WasWalkInterrupted());
  EXPECT_EQ(MapRowText(0).find("Interrupted"), std::string::npos);
  ShowInterruptionLine();
  EXPECT_EQ(MapRowText(0).find("Interrupted"), std::string::npos) << "shown once only";
}

// The hint a screen of the character view offers names the key that opens
// that screen, a control key written as the key lists write it.
TEST_F(QuickHints, AViewScreensHintNamesTheKeyThatOpensIt) {
  struct Case {
    const char* keys;  // the screen's key, then the key that closes it
    const char* line;
  };
  // "\x17" is Ctrl+w, w being the 23rd letter. A hex escape runs on through every hex digit that
  // follows, so a closing key from A to F would be swallowed by it; Z ends it.
  for (const Case& c : {Case{"\x17Z", "  'Ctrl+w' to display weapon skills "},
                        Case{"AZ", "  'A' to display known skills "}}) {
    SCOPED_TRACE(c.line);
    ShowQuickHints();
    Type(c.keys);
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(QuickHintLines(), std::vector<std::string>{c.line});
  }
}

// A hint never offers a command that its own check refuses where the PC
// stands: the class powers before the first power level (a Mindcrafter has
// them from the start), mindcraft to anyone but a Mindcrafter.
TEST_F(QuickHints, NoLineOffersACommandItsOwnCheckRefuses) {
  struct Case {
    int profession;
    int level;
    bool class_powers;
    bool mindcraft;
  };
  for (const Case& c : {Case{kFighter, 1, false, false}, Case{kFighter, 6, true, false},
                        Case{kMindcrafter, 1, true, true}}) {
    // Class and level in one number: the last two digits are the level, 06 for the second case.
    SCOPED_TRACE(c.profession * 100 + c.level);
    ShowQuickHints();
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = c.level;
    OfferQuickHint(kClassPowerCommand, "display class powers");
    OfferQuickHint(kMindcraftCommand, "display mental powers");
    EXPECT_EQ(Contains(BoxText(), "class powers"), c.class_powers) << BoxText();
    EXPECT_EQ(Contains(BoxText(), "mental powers"), c.mindcraft) << BoxText();
  }
}

TEST_F(QuickHints, CountersOutlastTheGameInTheFile) {
  CountQuickHintUse(kReadCommand);
  CountQuickHintUse(kReadCommand);
  WriteQuickHintFile();
  EXPECT_EQ(ReadFileText(QuickHintFile()), FileBytes(7, kReadCommand, 2));
  EXPECT_FALSE(std::filesystem::exists(TemporaryFileNameFor(QuickHintFile())));

  // The table already holds 2, so this also shows that reading replaces the counters: adding them
  // would give 4.
  ReadQuickHintFile();
  EXPECT_EQ(QuickHintCountTable[kReadCommand], 2);
}

TEST_F(QuickHints, AnUnusableFileLeavesTheCountersAtZero) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The second case cuts the file two bytes into the counter after the read command's. That
  // command's own 5 is complete, but a broken length refuses the file as a whole.
  const Case cases[] = {
      {"another version", FileBytes(6, kReadCommand, 5)},
      {"cut inside a counter", FileBytes(7, kReadCommand, 5).substr(0, 4 + 4 * kReadCommand + 6)},
      {"no version", "\x07"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    // A count left from before, so that the 0 expected below must come from the read itself.
    QuickHintCountTable[kReadCommand] = 3;
    WriteFileText(QuickHintFile(), c.bytes);
    ReadQuickHintFile();
    EXPECT_EQ(QuickHintCountTable[kReadCommand], 0) << c.what;
  }
}

// A build with fewer commands wrote fewer counters; one with more is newer
// than this one, and its file is left for it.
TEST_F(QuickHints, AnOlderFileIsReadAndANewerOneRefusedAndKept) {
  const int last = kQuickHintCommandCount - 1;
  QuickHintCountTable[last] = 3;
  WriteFileText(QuickHintFile(), FileBytes(7, kReadCommand, 5, last));
  ReadQuickHintFile();
  EXPECT_EQ(QuickHintCountTable[kReadCommand], 5);
  EXPECT_EQ(QuickHintCountTable[last], 0) << "a command the older build lacked";
  CountQuickHintUse(last);
  WriteQuickHintFile();
  // The expected file has the full number of counters. Byte 4 + 4 * last is the lowest byte of the
  // last one, so setting it to 1 makes that counter 1.
  std::string written = FileBytes(7, kReadCommand, 5);
  written.replace(4 + 4 * last, 1, "\x01");
  EXPECT_EQ(ReadFileText(QuickHintFile()), written) << "written back with every command";

  const std::string newer = FileBytes(7, kReadCommand, 5, kQuickHintCommandCount + 1);
  WriteFileText(QuickHintFile(), newer);
  testing::internal::CaptureStderr();
  ReadQuickHintFile();
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_EQ(QuickHintCountTable[kReadCommand], 0);
  EXPECT_TRUE(Contains(logged, Format("holds %d counters, more than the %d commands",
                                      kQuickHintCommandCount + 1, kQuickHintCommandCount)))
      << logged;
  // A use is counted after the refusal, so a write would change the file; WriteQuickHintFile has
  // to remember the refusal and leave the bytes alone.
  CountQuickHintUse(kEatCommand);
  WriteQuickHintFile();
  EXPECT_EQ(ReadFileText(QuickHintFile()), newer);
}

TEST_F(QuickHints, AFailedWriteKeepsTheOldFile) {
  WriteFileText(QuickHintFile(), FileBytes(7, kReadCommand, 4));
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(TemporaryFileNameFor(QuickHintFile()));
  // Makes the table differ from the file, so that a write that went through would show.
  CountQuickHintUse(kEatCommand);
  // With the screen closed the complaint goes to standard output, where the test can capture it.
  CloseScreen();
  testing::internal::CaptureStdout();
  WriteQuickHintFile();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("quick hint data"), std::string::npos) << printed;
  EXPECT_EQ(ReadFileText(QuickHintFile()), FileBytes(7, kReadCommand, 4));
  // TearDown closes the screen, so it is opened again as SetUp left it.
  OpenHeadlessScreen(25, 80);
}

}  // namespace
}  // namespace varn::test
