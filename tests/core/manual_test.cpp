// The compiled manual: section ranges over the help lines, wrapping into
// the help text store, the chapter menu and the keyboard-controls lines.
#include "core/manual.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/keymap.h"
#include "core/platform.h"
#include "core/text.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::QuietFailure;

// Keys typed by the test; when they run out the screens are closed, so a
// test that types too few fails instead of hanging.
std::deque<int> script;
// Replaces whatever is left of an earlier script. The callbacks are lambdas without captures, so
// they work on the global queue.
void UseScriptedKeys(const std::string& keys) {
  script.assign(keys.begin(), keys.end());
  SetKeySource({[] {
                  if (script.empty()) {
                    ADD_FAILURE() << "the screen asked for more keys than the test typed";
                    // The lambda's return type is deduced, so this value has to be an int like the
                    // key returned below.
                    return static_cast<int>('Z');
                  }
                  // A char above 127 can be negative when stored in the queue; the cast brings it
                  // back to the range 0 to 255.
                  int key = static_cast<unsigned char>(script.front());
                  script.pop_front();
                  return key;
                },
                [] { return !script.empty(); }, [] { script.clear(); }});
}

// Event numbers in the order the game reports them, which lets a test check the sequence in which
// screens open and close.
std::vector<int> events;

// Two chapters, the first with sub-sections two levels deep.
const ManualSectionSource kFixture[] = {
    {0, "FIRST_0", "First Chapter", "Opening words."},
    {1, "FIRST_PART", "A Part",
     "A paragraph long enough to be wrapped at a narrow width, with more words after it.\n"
     "\n"
     "  - a list entry that runs on and on until it must go on a second line\n"
     "  Column    Value    Other"},
    {2, "FIRST_DETAIL", "A Detail", "Detail text."},
    {1, "FIRST_OTHER", "Another Part", "More text."},
    {0, "SECOND_0", "Second Chapter", "Closing words."},
};

class ManualTest : public testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    SetGameEventHook([](int id) { events.push_back(id); });
  }
  void TearDown() override {
    // An empty list takes the fixture's sections out again. The test of the real chapters sets no
    // sources of its own, so it depends on this when it runs after a test that used kFixture.
    UseManualSources({});
    SetGameEventHook(nullptr);
    SetKeySource({});
    FreeKeymap();
    FreeHelpText();
  }

  // The texts of a section's help lines.
  static std::vector<std::string> Texts(const ManualSection& section) {
    std::vector<std::string> texts;
    // The range is half open: end_line is the first line that no longer belongs to the section.
    for (int i = section.first_line; i < section.end_line; ++i) {
      texts.push_back(HelpLineTable()[static_cast<size_t>(i)].text);
    }
    return texts;
  }
};

// Compares whole lines, so "A Part" isn't found in "Another Part".
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts) {
    if (t == text) return true;
  }
  return false;
}

TEST_F(ManualTest, SectionsHoldTheirSubSectionsAndTheWholeManualComesFirst) {
  UseManualSources(kFixture);
  const std::vector<ManualSection>& sections = ManualSectionTable();
  // Five sources and the whole manual, which is added at index 0 with a range over the full line
  // table.
  ASSERT_EQ(sections.size(), 6u);
  EXPECT_EQ(sections[0].level, kWholeManualLevel);
  EXPECT_EQ(sections[0].label, kWholeManualLabel);
  EXPECT_EQ(sections[0].first_line, 0);
  EXPECT_EQ(sections[0].end_line, static_cast<int>(HelpLineTable().size()));

  // A section runs until the next one of the same or a higher rank. FIRST_0 at level 0 therefore
  // takes in levels 1 and 2 and ends before SECOND_0.
  std::vector<std::string> first = Texts(FindManualSection("FIRST_0"));
  EXPECT_EQ(first.front(), "Opening words.");  // the title is the pager's, not repeated
  EXPECT_TRUE(Contains(first, "A Part"));
  EXPECT_TRUE(Contains(first, "Detail text."));
  EXPECT_TRUE(Contains(first, "More text."));
  EXPECT_FALSE(Contains(first, "Second Chapter"));

  // FIRST_PART at level 1 includes the detail at level 2 but stops at FIRST_OTHER, which is at
  // level 1 again.
  std::vector<std::string> part = Texts(FindManualSection("FIRST_PART"));
  EXPECT_TRUE(Contains(part, "Detail text."));
  EXPECT_FALSE(Contains(part, "More text."));
  EXPECT_EQ(Texts(FindManualSection("SECOND_0")), std::vector<std::string>{"Closing words."});

  std::vector<std::string> whole = Texts(FindManualSection(kWholeManualLabel));
  // Here the chapter titles are lines inside the range, unlike in a chapter's own range, which
  // starts after its title.
  EXPECT_EQ(whole.front(), "First Chapter");
  EXPECT_TRUE(Contains(whole, "Second Chapter"));
  EXPECT_EQ(whole.back(), "Closing words.");
}

TEST_F(ManualTest, UnknownLabelStops) {
  UseManualSources(kFixture);
  EXPECT_EXIT((QuietFailure(), FindManualSection("NO_SUCH_LABEL")), testing::ExitedWithCode(1),
              "Requested unknown label 'NO_SUCH_LABEL' from online manual\\.");
}

TEST_F(ManualTest, TextIsWrappedAtTheWidthWithListEntriesHanging) {
  UseManualSources(kFixture);
  const std::vector<std::string>& lines = BuildManualText(FindManualSection("FIRST_PART"), 30);
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    // Must hold before the marks are looked at: a line shorter than 2 would make size() - 2 wrap
    // around below.
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.front(), '\x01');
    EXPECT_EQ(line.back(), '\x01');
    // Takes off the \x01 mark at either end, which doesn't count towards the width of 30.
    shown.push_back(line.substr(1, line.size() - 2));
    EXPECT_LE(shown.back().size(), 30u) << shown.back();
  }
  ASSERT_GE(shown.size(), 8u);
  EXPECT_EQ(shown[0].rfind("A paragraph long enough", 0), 0u);
  // A wrapped paragraph goes on at the left edge; the list entry below is the one that hangs.
  EXPECT_NE(shown[1].front(), ' ');
  size_t entry = 0;
  while (entry < shown.size() && shown[entry].rfind("  - a list", 0) != 0) ++entry;
  // Fails both when the entry isn't found and when it has no line after it, so the next index is
  // valid.
  ASSERT_LT(entry + 1, shown.size());
  // The entry's second line lines up with its text, after "  - ".
  EXPECT_EQ(shown[entry + 1].substr(0, 4), "    ");
  // Together with the check above, this pins the indent to exactly 4 columns.
  EXPECT_NE(shown[entry + 1][4], ' ');
  // The runs of blanks between the columns must survive wrapping, or the table would lose its
  // alignment.
  EXPECT_TRUE(Contains(shown, "  Column    Value    Other"));
  EXPECT_TRUE(Contains(shown, ""));
  // The hanging indent is shared state. Left at 4, it would shift text printed after the manual.
  EXPECT_EQ(GetIndent(), 0);

  // Table rows and headings tell the help window how wide they need to be.
  const std::vector<HelpLine>& table = HelpLineTable();
  bool row_hinted = false;
  for (const HelpLine& line : table) {
    // The row is 2 + 6 + 4 + 5 + 4 + 5 = 26 characters long, and that is its hint. The paragraph
    // below has hint 0, since it can be wrapped to any width.
    if (line.text == "  Column    Value    Other") row_hinted = line.width_hint == 26;
    if (line.text.rfind("A paragraph", 0) == 0) {
      EXPECT_EQ(line.width_hint, 0);
    }
  }
  EXPECT_TRUE(row_hinted);
}

TEST_F(ManualTest, EveryChapterOfTheMenuHasTextThatFitsThePager) {
  for (const ManualChapter& chapter : ManualChapterTable) {
    SCOPED_TRACE(chapter.label);
    const ManualSection& section = FindManualSection(chapter.label);
    EXPECT_EQ(section.level, 0);
    EXPECT_EQ(section.title, chapter.title);
    const std::vector<std::string>& lines = BuildManualText(section, kManualPagerWidth);
    EXPECT_GT(lines.size(), 3u);
    for (const std::string& line : lines) {
      // The 2 extra characters are the marks around each line.
      EXPECT_LE(line.size(), static_cast<size_t>(kManualPagerWidth) + 2) << line;
    }
  }
  // The chapters other screens open directly exist too.
  for (const char* label : {"THE_RACES", "THE_HOROSCOPE", "PROFESSIONS", "SKILLS",
                            "MAGIC_AND_SPELLS", "TALENTS"}) {
    EXPECT_GT(FindManualSection(label).end_line, FindManualSection(label).first_line) << label;
  }
}

TEST_F(ManualTest, ChapterMenuOpensALetterInThePagerAndLeavesOnZ) {
  // 'q' opens a chapter, 'Z' closes its pager, 'x' does nothing in the menu and 'z' leaves it.
  // Event 147 comes twice because the menu is shown again after the pager, whose own pair is 149
  // and 150.
  UseScriptedKeys("qZxz");
  ShowManual();
  EXPECT_TRUE(script.empty());
  EXPECT_EQ(events, (std::vector<int>{147, 149, 150, 147, 148}));

  events.clear();
  UseScriptedKeys("z");
  EXPECT_EQ(ShowManualChapter("CREDITS_0").end, PagerEnd::Closed);
  EXPECT_EQ(events, (std::vector<int>{149, 150}));
}

TEST_F(ManualTest, KeyboardControlsListWhatTheGameAllows) {
  // Without bindings, the key texts compared below would be "(no key)".
  BindDefaultKeys();
  std::vector<std::string> lines = KeyboardControlsLines({6});
  auto useful_after = [](const std::vector<std::string>& all) {
    std::vector<std::string> useful;
    size_t at = 0;
    while (at < all.size() && all[at] != "Useful commands:") ++at;
    // Steps over the heading first. If the heading is missing, the index is already past the end
    // and the result is empty, which the size checks then catch.
    for (++at; at < all.size(); ++at) useful.push_back(all[at]);
    return useful;
  };
  // With nothing else to do, only praying is listed.
  std::vector<std::string> useful = useful_after(lines);
  ASSERT_EQ(useful.size(), 1u);
  EXPECT_NE(useful[0].find("Pray"), std::string::npos);
  EXPECT_EQ(lines[1], "Essential commands:");
  EXPECT_NE(lines[2].find("Explore unknown areas"), std::string::npos);
  EXPECT_NE(lines[3].find("View all important PC data"), std::string::npos);
  EXPECT_NE(lines[6].find("Save game"), std::string::npos);

  // The commands are in no numeric order, so the rows have to follow the list as it was passed in.
  const std::vector<CommandId> order = {28, 93, 22, 16, 26, 27, 20, 23, 61, 6};
  lines = KeyboardControlsLines(order);
  useful = useful_after(lines);
  ASSERT_EQ(useful.size(), order.size());
  size_t bracket = std::string::npos;
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_NE(useful[i].find(KeymapCommandDescription(order[i])), std::string::npos) << useful[i];
    EXPECT_NE(useful[i].find("[\x03\xcf" + CommandKeyText(order[i]) + "\x03\xc6]"),
              std::string::npos);
    // Keys stand right-aligned in one column.
    size_t close = useful[i].find("\x03\xc6]");
    // The first row sets the column, and later rows must close their bracket at the same offset
    // whatever the length of the key text.
    if (bracket == std::string::npos) bracket = close;
    EXPECT_EQ(close, bracket) << useful[i];
  }
}

}  // namespace
}  // namespace varn
