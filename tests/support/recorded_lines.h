// The record tests: text made from the game's tables and builders now,
// against a plain text file in tests/recorded/ that `make records` wrote
// from the game. A change of content that is meant moves a record; the
// maintainer runs `make records` and reads its diff, which shows what moved
// (a kind appended, a kit that draws another potion), and commits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varn::test {

// Compares the heading (a few lines saying what the record holds, written
// as "# " lines) and the lines with tests/recorded/<name>.txt. A difference
// fails the case with the lines that differ and names `make records`. With
// VARN_WRITE_RECORDS set, as `make records` runs the record tests, the file
// is written instead. Only a case whose suite's name ends in "Record" may
// call it, since those are the cases `make records` runs.
void ExpectRecord(std::string_view name, std::string_view heading,
                  const std::vector<std::string>& lines);

// Why the file at path (shown as shown_path) does not hold exactly the
// lines made: missing, or the lines that differ, with the command that
// rewrites it. Empty when it holds them.
std::string RecordMismatch(const std::string& path, const std::string& shown_path,
                           const std::vector<std::string>& made);

// The differences between two texts of lines, as "-" and "+" lines with a
// little context and the recorded text's line numbers; at most max_lines
// lines, then how many more there are. Empty when the texts are equal.
std::string DescribeLineDifferences(const std::vector<std::string>& recorded,
                                    const std::vector<std::string>& made, size_t max_lines);

// A record made by random draws (the levels, the kits) is drawn from the
// kinds its heading names, not from every kind of the tables: a kind
// appended later leaves it as it was, until `make records REDRAW=1` draws
// it again from every kind (tests/support/recorded_draws.h).
struct DrawnKindCounts {
  int monster_kinds;  // monster kinds 0..monster_kinds-1
  int item_kinds;
};

// The heading line that names them: "drawn from monster kinds 0-479 and
// item kinds 0-895".
std::string DrawnKindsLine(DrawnKindCounts counts);

struct RecordedDraws {
  DrawnKindCounts counts;
  std::string problem;  // empty, or why the record cannot be drawn (counts: the tables')
};

// The kinds the record at path (shown as shown_path) was drawn from: the
// counts its heading line names; the tables' own for a record not written
// yet or one without that line. A heading that names more kinds than the
// tables have (a kind removed) or a line that cannot be read is a problem.
RecordedDraws ReadDrawnKinds(const std::string& path, const std::string& shown_path,
                             DrawnKindCounts tables);

// The kinds the record case of tests/recorded/<name>.txt draws from. When
// comparing, those of the record. When `make records` writes the records,
// those of the record as it was before (the copy it keeps in the folder
// VARN_RECORDS_BEFORE), so that it keeps them; with VARN_REDRAW_RECORDS set
// (`make records REDRAW=1`), every kind of the tables.
RecordedDraws RecordedDrawnKinds(std::string_view name, DrawnKindCounts tables);

}  // namespace varn::test
