// Word-wrapped output on standard output, used while the curses screen is
// closed: by the command line, the failure path and the last words of a run.
// A '#' prints as a blank that never breaks a line; text between two 0x01
// bytes is kept together; after MapHeight lines the output pauses for Enter.
#pragma once

#include <cstdio>

namespace varn {

// Words longer than this are printed in pieces, one after the other on the
// same line, so a word is never broken by a blank.
inline constexpr int kPlainWordLimit = 299;

void PrintPlain(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetPlainIndent(int indentation);
void PlainNewLine();
// Waits for Enter, but only when a line was printed since the last pause.
void PlainPressEnter();
// Waits for Enter after a prompt the caller printed, reading the whole line.
// The Enter the terminal echoes ends the line, so the next text starts at
// the beginning of a line and on a fresh page.
void PlainWaitForEnter();
void ClearPlainScreen();
// Literal output shows '#' as itself (the fatal error's quoted messages).
void SetPlainLiteral(bool literal);

#ifdef VARN_TEST_SEAMS
// Tests send the plain output to `output` and read the Enter of a pause
// from `input` (nullptr means standard output / standard input), on a fresh
// page: column, line count and indentation go back to 0.
void SetPlainStreams(std::FILE* output, std::FILE* input);
#endif

}  // namespace varn
