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

}  // namespace varn::test
