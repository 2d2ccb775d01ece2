/*
 * Holds the lines a test makes against a text file kept from an earlier run, or replaces that file
 * when VARN_WRITE_RECORDS is set. ExpectRecord puts the heading first as "# " lines, and a
 * mismatch of bytes is explained through a line diff. RecordedDrawnKinds reads the kind counts
 * back out of such a heading, so the line DrawnKindsLine words must stay readable to
 * ReadDrawnKinds.
 */
#include "tests/support/recorded_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace varn::test {
namespace {

// The differing middle of two records is matched line by line up to this
// many pairs of lines (a table of as many counts); beyond, the whole middle
// shows as removed and added.
constexpr size_t kMatchedPairLimit = 4'000'000;
constexpr size_t kContextLines = 2;
constexpr size_t kShownDifferences = 60;

enum class Edit { kKeep, kRemove, kAdd };

// On the side that lacks the line the index may equal that side's size, so read only the side the
// edit takes its line from.
struct EditStep {
  Edit edit;
  size_t recorded;  // the recorded line it stands at (for an added line: before which)
  size_t made;
};

std::vector<EditStep> EditScript(const std::vector<std::string>& recorded,
                                 const std::vector<std::string>& made) {
  size_t prefix = 0;
  while (prefix < recorded.size() && prefix < made.size() && recorded[prefix] == made[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  // The bounds leave out the prefix, so no line counts twice: {a, a} against {a} has prefix 1 and
  // suffix 0, which leaves one line removed.
  while (suffix < recorded.size() - prefix && suffix < made.size() - prefix &&
         recorded[recorded.size() - 1 - suffix] == made[made.size() - 1 - suffix]) {
    ++suffix;
  }
  std::vector<EditStep> steps;
  for (size_t i = 0; i < prefix; ++i) steps.push_back({Edit::kKeep, i, i});
  const size_t n = recorded.size() - prefix - suffix;
  const size_t m = made.size() - prefix - suffix;
  size_t i = 0;
  size_t j = 0;
  // Past the limit i and j stay 0, and the loops after the walk give the whole middle as removals,
  // then additions.
  if (n > 0 && m > 0 && n * m <= kMatchedPairLimit) {
    // common[i][j]: the longest common run of lines of the two middles from i and j on.
    const size_t width = m + 1;
    // The extra row and column of zeros stand for a side used up. Filling runs from the ends
    // because each cell reads those below, right and diagonal to it.
    std::vector<uint32_t> common((n + 1) * width, 0);
    for (size_t a = n; a-- > 0;) {
      for (size_t b = m; b-- > 0;) {
        const uint32_t below = common[(a + 1) * width + b];
        const uint32_t right = common[a * width + b + 1];
        common[a * width + b] = recorded[prefix + a] == made[prefix + b]
                                    ? common[(a + 1) * width + b + 1] + 1
                                    : std::max(below, right);
      }
    }
    while (i < n && j < m) {
      if (recorded[prefix + i] == made[prefix + j]) {
        steps.push_back({Edit::kKeep, prefix + i++, prefix + j++});
      } else if (common[(i + 1) * width + j] >= common[i * width + j + 1]) {
        // A tie removes first, so a replaced line shows its old text before its new.
        steps.push_back({Edit::kRemove, prefix + i++, prefix + j});
      } else {
        steps.push_back({Edit::kAdd, prefix + i, prefix + j++});
      }
    }
  }
  while (i < n) steps.push_back({Edit::kRemove, prefix + i++, prefix + j});
  while (j < m) steps.push_back({Edit::kAdd, prefix + i, prefix + j++});
  for (size_t k = 0; k < suffix; ++k) {
    steps.push_back({Edit::kKeep, prefix + n + k, prefix + m + k});
  }
  return steps;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    // Line ends do not count as differences: "a\r\n" and "a" both give {a}.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream bytes;
  // An empty file only sets the fail state of bytes; the read still succeeds with empty text,
  // unlike that of a missing file.
  bytes << file.rdbuf();
  *text = bytes.str();
  return true;
}

// Written beside the record and renamed over it, so that an interrupted
// run leaves the old record whole.
bool WriteWholeFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << text;
    // Buffered bytes may fail only once written out, so the flush is checked; the end of the block
    // closes the file before the rename.
    if (!file.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Unset, empty and exactly "0" count as off; even "false" counts as on.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0' && std::string(value) != "0";
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test comes first because the unsigned subtraction would wrap for a shorter text.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string DescribeLineDifferences(const std::vector<std::string>& recorded,
                                    const std::vector<std::string>& made, size_t max_lines) {
  const std::vector<EditStep> steps = EditScript(recorded, made);
  // Which steps are shown: every change and a little context around it.
  std::vector<bool> shown(steps.size(), false);
  size_t changes = 0;
  for (size_t k = 0; k < steps.size(); ++k) {
    if (steps[k].edit == Edit::kKeep) continue;
    ++changes;
    // A change at step 10 marks steps 8 to 12; ranges that overlap merge in shown.
    const size_t first = k >= kContextLines ? k - kContextLines : 0;
    const size_t last = std::min(steps.size() - 1, k + kContextLines);
    for (size_t s = first; s <= last; ++s) shown[s] = true;
  }
  if (changes == 0) return "";
  std::string text;
  size_t lines = 0;
  size_t changes_shown = 0;
  for (size_t k = 0; k < steps.size() && lines < max_lines; ++k) {
    if (!shown[k]) continue;
    // A heading opens each run of shown steps. Its number counts recorded lines from 1; for an
    // added line it is the line that would follow.
    if (k == 0 || !shown[k - 1]) {
      text += "@@ line " + std::to_string(steps[k].recorded + 1) + "\n";
    }
    const EditStep& step = steps[k];
    switch (step.edit) {
      case Edit::kKeep:
        text += "  " + recorded[step.recorded] + "\n";
        break;
      case Edit::kRemove:
        text += "- " + recorded[step.recorded] + "\n";
        ++changes_shown;
        break;
      case Edit::kAdd:
        text += "+ " + made[step.made] + "\n";
        ++changes_shown;
        break;
    }
    ++lines;
  }
  // With max_lines 60, 75 added lines and nothing else show 60 and report 15 more; context cut by
  // the limit is not counted.
  if (changes_shown < changes) {
    text += "... and " + std::to_string(changes - changes_shown) + " more lines removed or added\n";
  }
  return text;
}

std::string RecordMismatch(const std::string& path, const std::string& shown_path,
                           const std::vector<std::string>& made) {
  std::string text;
  for (const std::string& line : made) text += line + "\n";
  std::string recorded_text;
  if (!ReadWholeFile(path, &recorded_text)) {
    return shown_path + " is missing. Run `make records` to write it from the game.";
  }
  // The bytes decide: a lost final newline gives no line difference but still counts as a
  // mismatch, hence the note below.
  if (recorded_text == text) return "";
  std::string differences =
      DescribeLineDifferences(SplitLines(recorded_text), made, kShownDifferences);
  if (differences.empty()) differences = "(only the line ends differ)\n";
  return shown_path + " differs from what the game makes now (- recorded, + now):\n" +
         differences + "If the change is meant, run `make records` and read the diff of " +
         shown_path + " before committing it.";
}

void ExpectRecord(std::string_view name, std::string_view heading,
                  const std::vector<std::string>& lines) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  ASSERT_NE(test, nullptr);
  // A failed ASSERT leaves the function here, before a file is written or compared.
  ASSERT_TRUE(EndsWith(test->test_suite_name(), "Record"))
      << test->test_suite_name() << " writes a record, so its name must end in Record: "
      << "`make records` runs only such suites";
  std::vector<std::string> made;
  // The heading may hold several lines: RecordDraws appends the drawn-kinds line after a newline,
  // and ReadDrawnKinds looks for it with "# " in front.
  for (const std::string& line : SplitLines(std::string(heading))) made.push_back("# " + line);
  made.insert(made.end(), lines.begin(), lines.end());

  const std::string file_name = std::string(name) + ".txt";
  const std::string path = std::string(VARN_RECORDED_DIR) + "/" + file_name;
  if (IsSet("VARN_WRITE_RECORDS")) {
    std::string text;
    for (const std::string& line : made) text += line + "\n";
    EXPECT_TRUE(WriteWholeFile(path, text)) << "cannot write " << path;
    return;
  }
  const std::string mismatch = RecordMismatch(path, "tests/recorded/" + file_name, made);
  if (!mismatch.empty()) ADD_FAILURE() << mismatch;
}

std::string DrawnKindsLine(DrawnKindCounts counts) {
  // Counts become last numbers: 120 monster kinds are written as 0-119.
  return "drawn from monster kinds 0-" + std::to_string(counts.monster_kinds - 1) +
         " and item kinds 0-" + std::to_string(counts.item_kinds - 1);
}

// A problem comes back with the full table counts, so the limits RecordDraws sets stay within the
// tables until its ExpectRecord reports the text.
RecordedDraws ReadDrawnKinds(const std::string& path, const std::string& shown_path,
                             DrawnKindCounts tables) {
  std::string text;
  if (!ReadWholeFile(path, &text)) return {tables, ""};
  constexpr std::string_view kStart = "# drawn from monster kinds ";
  for (const std::string& line : SplitLines(text)) {
    if (line.rfind(kStart, 0) != 0) continue;
    int last_monster = -1;
    int last_item = -1;
    // sscanf stops after the second number and would accept "0-299x" or "0-0299"; building the
    // line again from the numbers refuses both.
    if (std::sscanf(line.c_str(), "# drawn from monster kinds 0-%d and item kinds 0-%d",
                    &last_monster, &last_item) != 2 ||
        last_monster < 0 || last_item < 0 ||
        line != "# " + DrawnKindsLine({last_monster + 1, last_item + 1})) {
      return {tables, shown_path + ": cannot read the kinds it was drawn from: \"" + line +
                          "\" is not of the form \"# drawn from monster kinds 0-<last> and "
                          "item kinds 0-<last>\"."};
    }
    const DrawnKindCounts recorded{last_monster + 1, last_item + 1};
    // Grown tables pass: a record of 120 kinds still draws from 0-119 when the table holds 125.
    if (recorded.monster_kinds > tables.monster_kinds || recorded.item_kinds > tables.item_kinds) {
      return {tables, shown_path + " was " + DrawnKindsLine(recorded) + ", but the tables hold " +
                          DrawnKindsLine(tables).substr(std::string_view("drawn from ").size()) +
                          ": a kind was removed. Kinds are only ever appended (saved games and "
                          "other tables store their numbers); put it back."};
    }
    return {recorded, ""};
  }
  return {tables, ""};
}

RecordedDraws RecordedDrawnKinds(std::string_view name, DrawnKindCounts tables) {
  const std::string file_name = std::string(name) + ".txt";
  const std::string shown_path = "tests/recorded/" + file_name;
  std::string folder = VARN_RECORDED_DIR;
  if (IsSet("VARN_WRITE_RECORDS")) {
    // This variable and the next matter only in a writing run: one lifts the recorded limit, the
    // other names the folder to read the earlier records from, while messages still show
    // tests/recorded.
    if (IsSet("VARN_REDRAW_RECORDS")) return {tables, ""};
    const char* before = std::getenv("VARN_RECORDS_BEFORE");
    if (before != nullptr && before[0] != '\0') folder = before;
  }
  return ReadDrawnKinds(folder + "/" + file_name, shown_path, tables);
}

}  // namespace varn::test
