// The comparison behind the record tests: what a failing record says.
#include "tests/support/recorded_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) lines.push_back("line " + std::to_string(n));
  return lines;
}

TEST(RecordComparison, ShowsTheDifferingLinesWithTheirContext) {
  struct Case {
    const char* what;
    std::vector<std::string> made;
    std::string shown;
  };
  const std::vector<std::string> recorded = Numbered(10);
  std::vector<std::string> appended = recorded;
  appended.push_back("line 10");
  std::vector<std::string> changed = recorded;
  changed[5] = "line five";
  std::vector<std::string> removed = recorded;
  // Every later line moves up by one, yet the expected difference holds a single removed line. The
  // comparison has to line up equal lines again, not compare index by index.
  removed.erase(removed.begin() + 2);
  for (const Case& c : {
           Case{"the same", recorded, ""},
           Case{"a line appended", appended, "@@ line 9\n  line 8\n  line 9\n+ line 10\n"},
           Case{"a line changed", changed,
                "@@ line 4\n  line 3\n  line 4\n- line 5\n+ line five\n  line 6\n  line 7\n"},
           Case{"a line removed", removed,
                "@@ line 1\n  line 0\n  line 1\n- line 2\n  line 3\n  line 4\n"},
       }) {
    EXPECT_EQ(DescribeLineDifferences(recorded, c.made, 60), c.shown) << c.what;
  }
}

TEST(RecordComparison, ShowsAtMostItsLinesAndCountsTheRest) {
  const std::vector<std::string> recorded = Numbered(100);
  std::vector<std::string> made;
  for (const std::string& line : recorded) made.push_back(line + " changed");
  const std::string shown = DescribeLineDifferences(recorded, made, 10);
  // rfind with position 0 can only match at the very start, so this checks how the text begins.
  EXPECT_EQ(shown.rfind("@@ line 1\n- line 0\n- line 1\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("- line 9\n... and 190 more lines removed or added\n"), std::string::npos)
      << shown;
}

// A record that differs, or is missing, names the file and the command that
// writes it; one that holds the lines passes.
TEST(RecordComparison, AMismatchNamesTheRecordAndMakeRecords) {
  TempHome home;
  const std::string path = home.root() + "/kinds.txt";
  WriteFileText(path, "# kinds\n0 goblin\n1 orc\n");
  // The first argument is the file that is read, the second only the name used in messages. That
  // is why the messages can speak of tests/recorded/ while the file lies in the temporary home. An
  // empty result means that the record holds.
  EXPECT_EQ(RecordMismatch(path, "tests/recorded/kinds.txt", {"# kinds", "0 goblin", "1 orc"}), "");
  EXPECT_EQ(RecordMismatch(path, "tests/recorded/kinds.txt",
                           {"# kinds", "0 goblin", "1 orc", "2 cave cricket"}),
            "tests/recorded/kinds.txt differs from what the game makes now (- recorded, + now):\n"
            "@@ line 2\n  0 goblin\n  1 orc\n+ 2 cave cricket\n"
            "If the change is meant, run `make records` and read the diff of "
            "tests/recorded/kinds.txt before committing it.");
  EXPECT_EQ(RecordMismatch(home.root() + "/none.txt", "tests/recorded/none.txt", {"# none"}),
            "tests/recorded/none.txt is missing. Run `make records` to write it from the game.");
  // The same lines with CRLF ends. Shown side by side they would look equal, so the message has to
  // say where the difference lies.
  WriteFileText(path, "# kinds\r\n0 goblin\r\n1 orc\r\n");
  EXPECT_NE(RecordMismatch(path, "tests/recorded/kinds.txt", {"# kinds", "0 goblin", "1 orc"})
                .find("(only the line ends differ)"),
            std::string::npos);
}

// A record of random draws names the kinds it was drawn from; its case reads
// them back, and refuses a heading that names kinds the tables lack.
TEST(RecordedDraws, AreReadFromTheRecordsHeading) {
  TempHome home;
  const std::string path = home.root() + "/levels.txt";
  // These are counts, while the heading names the last kind: 481 monster kinds are written as
  // 0-480.
  const DrawnKindCounts tables{481, 897};
  EXPECT_EQ(DrawnKindsLine({480, 896}), "drawn from monster kinds 0-479 and item kinds 0-895");
  const std::string removed =
      ", but the tables hold monster kinds 0-480 and item kinds 0-896: a kind was removed. "
      "Kinds are only ever appended (saved games and other tables store their numbers); "
      "put it back.";
  const std::string unreadable =
      "tests/recorded/levels.txt: cannot read the kinds it was drawn from: ";
  const std::string form = " is not of the form "
                           "\"# drawn from monster kinds 0-<last> and item kinds 0-<last>\".";
  struct Case {
    const char* what;
    const char* text;  // null: no file
    // The counts expected back. They are the record's own when its heading is readable and fits
    // the tables, and otherwise those of the tables, also when a problem is reported.
    DrawnKindCounts counts;
    std::string problem;
  };
  // "As recorded" keeps 480 and 896 although the tables hold one more of each, so appended kinds
  // do not disturb old draws. A heading with 0-481 needs 482 monster kinds where the tables have
  // 481, and is refused. One kind of the two being short is enough. A missing file or heading is
  // no problem, but a heading that starts right and then strays from the form is.
  for (const Case& c : {
           Case{"not written yet", nullptr, tables, ""},
           Case{"as recorded",
                "# levels\n# drawn from monster kinds 0-479 and item kinds 0-895\nseed 1\n",
                {480, 896}, ""},
           Case{"every kind", "# drawn from monster kinds 0-480 and item kinds 0-896\n", tables,
                ""},
           Case{"no line naming them", "# levels\nseed 1\n", tables, ""},
           Case{"a monster kind removed",
                "# drawn from monster kinds 0-481 and item kinds 0-895\n", tables,
                "tests/recorded/levels.txt was drawn from "
                "monster kinds 0-481 and item kinds 0-895" + removed},
           Case{"an item kind removed",
                "# drawn from monster kinds 0-479 and item kinds 0-900\n", tables,
                "tests/recorded/levels.txt was drawn from "
                "monster kinds 0-479 and item kinds 0-900" + removed},
           Case{"unreadable", "# drawn from monster kinds 0-479 and items 0-895\n", tables,
                unreadable + "\"# drawn from monster kinds 0-479 and items 0-895\"" + form},
           Case{"text after the numbers",
                "# drawn from monster kinds 0-479 and item kinds 0-895 or so\n", tables,
                unreadable + "\"# drawn from monster kinds 0-479 and item kinds 0-895 or so\"" +
                    form},
       }) {
    // Each case must see only its own file; a file left from the case before would stand in for
    // one meant to be missing.
    std::remove(path.c_str());
    if (c.text != nullptr) WriteFileText(path, c.text);
    const RecordedDraws drawn = ReadDrawnKinds(path, "tests/recorded/levels.txt", tables);
    EXPECT_EQ(drawn.counts.monster_kinds, c.counts.monster_kinds) << c.what;
    EXPECT_EQ(drawn.counts.item_kinds, c.counts.item_kinds) << c.what;
    EXPECT_EQ(drawn.problem, c.problem) << c.what;
  }
}

// `make records` removes the records before its cases run: they take the
// kinds from the copy it keeps, unless REDRAW asks for every kind. Comparing
// reads the record itself.
TEST(RecordedDraws, WritingKeepsTheKindsOfTheRecordBeforeUnlessRedrawn) {
  TempHome home;
  // The name must have no record in tests/recorded/, because the last check below relies on
  // finding none there.
  WriteFileText(home.root() + "/no_such_record.txt",
                "# drawn from monster kinds 0-479 and item kinds 0-895\n");
  const DrawnKindCounts tables{481, 897};
  // The environment belongs to the whole process, so the old values are taken before the first
  // change. A variable that was not set is put back as an empty string.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"VARN_WRITE_RECORDS", "VARN_REDRAW_RECORDS", "VARN_RECORDS_BEFORE"}) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value != nullptr ? value : "");
  }
  setenv("VARN_RECORDS_BEFORE", home.root().c_str(), 1);
  // Sets both switches on every call, so no call depends on the one before. An empty value counts
  // as off for either of them.
  auto drawn = [&tables](const char* write, const char* redraw) {
    setenv("VARN_WRITE_RECORDS", write, 1);
    setenv("VARN_REDRAW_RECORDS", redraw, 1);
    const RecordedDraws kinds = RecordedDrawnKinds("no_such_record", tables);
    EXPECT_EQ(kinds.problem, "");
    return std::pair{kinds.counts.monster_kinds, kinds.counts.item_kinds};
  };
  // The heading's last kinds plus one: 479 gives 480 and 895 gives 896.
  const std::pair recorded{480, 896};
  const std::pair every_kind{481, 897};
  EXPECT_EQ(drawn("1", ""), recorded) << "kept from the record before";
  EXPECT_EQ(drawn("1", "1"), every_kind) << "redrawn from every kind";
  EXPECT_EQ(drawn("1", "0"), recorded) << "REDRAW=0 redraws nothing";
  // With writing off the copy is not consulted, although VARN_RECORDS_BEFORE still points to it.
  // No record is found, so the counts of the tables are used.
  EXPECT_EQ(drawn("", "1"), every_kind) << "compared with tests/recorded/, where it is missing";
  // Reached even after a mismatch, because EXPECT goes on where ASSERT would leave the test with
  // the variables still changed.
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace varn::test
