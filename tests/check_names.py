#!/usr/bin/env python3
"""Checks that every id the game compares has one name with one meaning.

Fails when
- a `k` name is declared at namespace scope with two different values
  anywhere in the C++ sources under SOURCE_ROOT (the game's folders, tests,
  drivers and benchmarks), or
- a `NotifyGameEvent` call passes a bare number instead of a named event.

Covered declarations: `const`/`constexpr` variables (with `static`,
`inline`, `extern` ...) and the enumerators of plain `enum`s, at namespace
scope only. Names declared inside a function, a class or an `enum class`
are scoped there and cannot meet another file's, so they are left alone,
and so are tables (arrays, braced lists) and texts: ids are single values.
Values are compared as written, with whitespace ignored and integer
literals compared by number (0x40 and 64 are one value).

Usage: check_names.py SOURCE_ROOT [--skip NAME ...]
The skip list is for trying the check out on a branch that is not yet
merged; the suite runs it without one.
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.inc')


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        # Build folders hold generated and copied sources; hidden ones are tooling.
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith('.') and not d.startswith('build'))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


TOKENS = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:[^\n\\]|\\.)*)
  | (?P<literal>(?<![\w])R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
      | (?:(?<![\w])(?:u8|u|U|L))?"(?:[^"\\\n]|\\.)*"
      | (?<![\w'])'(?:[^'\\\n]|\\.)*')
""", re.M | re.S | re.X)


def strip_code(text, literals):
    """Drops comments and preprocessor lines and puts each string or
    character literal into `literals`, leaving "@n" (its index) in the code;
    every newline stays, so that offsets still give line numbers. A quote
    after a digit is a digit separator (1'000), not a character literal."""
    def replace(match):
        newlines = '\n' * match.group(0).count('\n')
        if match.group('literal') is None:
            return newlines
        literals.append(match.group(0))
        return '"@%d"' % (len(literals) - 1) + newlines
    return TOKENS.sub(replace, text)


INTEGER = re.compile(r'^(0[xX][0-9a-fA-F]+|0[bB][01]+|0[0-7]*|[1-9][0-9]*)[uUlL]*$')


def normal_value(value):
    value = re.sub(r'\s+', ' ', value).strip()
    if INTEGER.match(value):
        digits = value.rstrip('uUlL')
        if digits.lower().startswith('0b'):
            return str(int(digits[2:], 2))
        if len(digits) > 1 and digits[0] == '0' and digits[1] not in 'xX':
            return str(int(digits, 8))
        return str(int(digits, 0))
    if value.startswith('-') and INTEGER.match(value[1:].strip()):
        return '-' + normal_value(value[1:])
    return value


DECLARATION = re.compile(r'\b(?P<name>k[A-Z]\w*)\s*(?P<array>(?:\[[^\]]*\]\s*)*)(?:=\s*(?P<value>.+)|\{(?P<braced>.*)\})$', re.S)
PLAIN_ENUM = re.compile(r'^enum(?!\s+(?:class|struct)\b)(?:\s+\w+)?\s*(?::[^{]*)?$')
NAMESPACE = re.compile(r'^(?:inline\s+)?namespace(?:\s+[\w:]+)?$|^extern\s*"@\d+"$')


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def split_top_level(text):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in '([{<':
            depth += 1
        elif c in ')]}>':
            depth -= 1
        elif c == ',' and depth == 0:
            parts.append((start, text[start:i]))
            start = i + 1
    parts.append((start, text[start:]))
    return parts


def enumerators(body):
    """(offset, name, value) of each enumerator; an unwritten value counts
    on from the one before."""
    previous = None
    for offset, part in split_top_level(body):
        match = re.match(r'\s*(\w+)\s*(?:=\s*(.*\S))?\s*$', part, re.S)
        if not match:
            continue
        name, value = match.group(1), match.group(2)
        if value is None:
            if previous is None:
                value = '0'
            elif re.match(r'^-?\d+$', previous):
                value = str(int(previous) + 1)
            else:
                value = previous + ' + 1'
        value = normal_value(value)
        previous = value
        yield offset + part.find(name), name, value


def is_single_value(match, value):
    """Ids are single numbers or names; tables (arrays, lists in braces)
    and texts are not ids and may share a name file by file."""
    if match.group('array'):
        return False
    value = value.strip()
    if '"@' in value:
        return False
    if value.startswith('{'):
        value = value[1:value.rfind('}')] if '}' in value else value[1:]
    return len(split_top_level(value)) == 1


def declarations(code):
    """(offset, name, value) of each k constant declared at namespace scope."""
    scopes = []          # 'namespace' or 'block' for each open brace
    statement = 0        # where the current statement began
    i = 0
    n = len(code)
    while i < n:
        special = SPECIAL.search(code, i)
        if special is None:
            break
        i = special.start()
        c = code[i]
        if c in ';{}':
            head = code[statement:i].strip()
            at_namespace = all(kind == 'namespace' for kind in scopes)
            if c == '{':
                if NAMESPACE.match(head):
                    scopes.append('namespace')
                    statement = i + 1
                elif at_namespace and PLAIN_ENUM.match(head):
                    end = matching_brace(code, i)
                    for offset, name, value in enumerators(code[i + 1:end]):
                        if re.match(r'k[A-Z]', name):
                            yield i + 1 + offset, name, value
                    i = end + 1
                    statement = i
                    continue
                elif at_namespace and (head.endswith('=') or re.search(r'\bk[A-Z]\w*(\s*\[[^\]]*\])*$', head)):
                    # A braced initializer belongs to the statement it stands in.
                    i = matching_brace(code, i) + 1
                    continue
                else:
                    scopes.append('block')
                    statement = i + 1
            elif c == '}':
                if scopes:
                    scopes.pop()
                statement = i + 1
            else:
                if at_namespace and re.search(r'\bconst(?:expr|init)?\b', head):
                    match = DECLARATION.search(head)
                    if match and not re.search(r'[(=]', head[:match.start()]):
                        value = match.group('value')
                        if value is None:
                            value = match.group('braced')
                        if not is_single_value(match, value):
                            statement = i + 1
                            i += 1
                            continue
                        start = statement + (len(code[statement:i]) - len(code[statement:i].lstrip()))
                        yield start + match.start('name'), match.group('name'), normal_value(value)
                statement = i + 1
        elif c in '([':
            # Parentheses and brackets never open a scope; skip them whole so
            # that a lambda's braces inside a call stay out of the scope count.
            i = matching_brace(code, i) + 1
            continue
        i += 1


PAIRS = {'{': '}', '(': ')', '[': ']'}
BRACKETS = {opening: re.compile(re.escape(opening) + '|' + re.escape(closing))
            for opening, closing in PAIRS.items()}
SPECIAL = re.compile(r'[;{}(\[]')


def matching_brace(code, start):
    depth = 0
    for match in BRACKETS[code[start]].finditer(code, start):
        depth += 1 if match.group(0) == code[start] else -1
        if depth == 0:
            return match.start()
    return len(code) - 1


CALL = re.compile(r'\bNotifyGameEvent\s*\(')
NUMBER = re.compile(r'(?<![\w.])\d[\w.]*')


def bare_event_numbers(code):
    for match in CALL.finditer(code):
        open_paren = match.end() - 1
        argument = code[open_paren + 1:matching_brace(code, open_paren)]
        if argument.strip() and NUMBER.search(argument):
            yield match.start(), re.sub(r'\s+', ' ', argument.strip())


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    root = argv[1]
    skipped = set()
    rest = argv[2:]
    if rest[:1] == ['--skip']:
        skipped = set(rest[1:])
    elif rest:
        sys.stderr.write(__doc__)
        return 2

    values = {}          # name -> value -> [file:line]
    offences = []
    file_count = 0
    for path in source_files(root):
        file_count += 1
        relative = os.path.relpath(path, root)
        literals = []
        with open(path, encoding='utf-8', errors='replace') as source:
            code = strip_code(source.read(), literals)
        for offset, name, value in declarations(code):
            where = '%s:%d' % (relative, line_of(code, offset))
            value = re.sub(r'"@(\d+)"', lambda m: literals[int(m.group(1))], value)
            values.setdefault(name, {}).setdefault(value, []).append(where)
        for offset, argument in bare_event_numbers(code):
            argument = re.sub(r'"@(\d+)"', lambda m: literals[int(m.group(1))], argument)
            offences.append('%s:%d: NotifyGameEvent(%s) passes a bare number; name the event'
                            % (relative, line_of(code, offset), argument))

    for name in sorted(values):
        if len(values[name]) < 2 or name in skipped:
            continue
        offences.append('%s is declared with %d values: %s' % (
            name, len(values[name]),
            '; '.join('%s in %s' % (value, ', '.join(places))
                      for value, places in sorted(values[name].items()))))

    for offence in offences:
        print(offence)
    if offences:
        print('%d offences: give each meaning its own name, in one header.' % len(offences))
        return 1
    print('%d files checked: every k name has one value, every game event a name.' % file_count)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
