// Word-wrapped output on standard output, used while the curses screen is
// closed: by the command line, the failure path and the last words of a run.
// A '#' prints as a blank that never breaks a line; text between two 0x01
// bytes is kept together; after MapHeight lines the output pauses for Enter.
#pragma once

namespace varn {

void PrintPlain(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetPlainIndent(int indentation);
void PlainNewLine();
// Waits for Enter, but only when a line was printed since the last pause.
void PlainPressEnter();
void ClearPlainScreen();
// Literal output shows '#' as itself (the fatal error's quoted messages).
void SetPlainLiteral(bool literal);

}  // namespace varn
