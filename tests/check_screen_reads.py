#!/usr/bin/env python3
"""Keeps the end-to-end checks on the harness's waits.

The terminal harness (tests/support/terminal_harness.h) makes every read of
the screen outside a wait's condition first wait until the program waits
for a key, so a check reads what the keys sent so far drew, whole. Two
things get past that, and this check refuses them in the end-to-end tests
(tests/e2e/) and their fixtures (tests/support/, the harness itself aside):
  - a fixed pause (`sleep_for`, `sleep_until`, `usleep`, `nanosleep`,
    `sleep`): a step paced by the clock instead of by what it waits for;
  - `DescribeScreen()` used for anything but a failure message (its value
    not streamed with `<<`): it reads the screen as it stands, unsettled.
A line that must do one of these says why in a comment that begins with
"live:" on that line or the line above it.

Usage: check_screen_reads.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

# Comments and string or character literals (raw ones too); a quote after a
# digit is a digit separator (1'000).
TOKENS = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<literal>(?<![\w])R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
      | (?:(?<![\w])(?:u8|u|U|L))?"(?:[^"\\\n]|\\.)*"
      | (?<![\w'])'(?:[^'\\\n]|\\.)*')
""", re.S | re.X)

PAUSE = re.compile(r'\b(?:sleep_for|sleep_until|usleep|nanosleep|sleep)\s*\(')
LIVE_READ = re.compile(r'\bDescribeScreen\s*\(\s*\)')
JUSTIFIED = re.compile(r'//\s*live:\s*\S')


def strip_code(text):
    """Blanks comments and literals, keeping every newline so that offsets
    still give line numbers."""
    def replace(match):
        kept = match.group(0)
        return '""' + '\n' * kept.count('\n') if match.group('literal') else '\n' * kept.count('\n')
    return TOKENS.sub(replace, text)


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def is_justified(lines, number):
    return any(JUSTIFIED.search(lines[n - 1]) for n in (number, number - 1) if 1 <= n <= len(lines))


def streamed(code, offset):
    """Whether the call at `offset` is part of a `<<` chain of its statement."""
    start = max(code.rfind(';', 0, offset), code.rfind('{', 0, offset), code.rfind('}', 0, offset))
    return '<<' in code[start + 1:offset]


def check_file(path, faults):
    text = path.read_text(encoding='utf-8')
    code = strip_code(text)
    lines = text.split('\n')
    for match in PAUSE.finditer(code):
        number = line_of(code, match.start())
        if not is_justified(lines, number):
            faults.append('%s:%d: a fixed pause (%s): wait for what the step needs instead'
                          % (path, number, match.group(0).rstrip('( ')))
    for match in LIVE_READ.finditer(code):
        number = line_of(code, match.start())
        if not streamed(code, match.start()) and not is_justified(lines, number):
            faults.append('%s:%d: DescribeScreen() read for a check: it reads the screen '
                          'unsettled; read it with GetScreenText() or the other reads'
                          % (path, number))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    files = sorted((root / 'tests' / 'e2e').glob('*.cpp'))
    files += sorted(path for path in (root / 'tests' / 'support').glob('*.*')
                    if path.suffix in ('.cpp', '.h') and path.stem != 'terminal_harness')
    faults = []
    for path in files:
        check_file(path, faults)
    for fault in faults:
        print(fault)
    if faults:
        print('The steps above bypass the harness\'s waits (see tests/check_screen_reads.py).')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
