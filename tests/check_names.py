#!/usr/bin/env python3
"""Checks that every id the game compares has one name with one meaning.

Fails when
- a `k` name is declared at namespace scope with two different values
  anywhere in the C++ sources under SOURCE_ROOT (the game's folders, tests,
  drivers and benchmarks),
- a `NotifyGameEvent` call passes a bare number instead of a named event,
- an option's text (`ConfigValue(...)`, or a variable the function sets to
  it) is compared with == or != to a text: the options are read by their
  readers (`ConfigIsTrue`, `ConfigValueIs`), which ignore the letter case
  the player wrote, or
- a bare number stands for an id of a vocabulary whose header names it
  (VOCABULARIES: monster and item kinds, statue kinds, command ids, skills,
  item states, elements, hunger states, genders, corruptions, challenge
  rules, item reactions), where the check can tell that it does:
  - compared (==, !=, <, <=, >, >=: ranges too) with, or assigned to (each
    branch of a conditional too), an expression that the same function, or
    the sources everywhere, compare, assign or switch over with names of that
    one vocabulary only, or that is a parameter the callers pass names of one
    vocabulary, or a variable the function passes where such names go;
  - a `case` number in a switch whose other labels or whose expression are
    of that vocabulary;
  - a number passed where the named arguments the sources pass to that
    function at that place are all of that vocabulary (and such names are
    no fewer there than bare numbers), or where the function hands the
    argument on to such a place;
  - a number in a braced list beside names of that vocabulary only, in a
    list passed where lists of such names go, or in the list of
    IsOneOf(value, {...}) of a value of that vocabulary;
  - a number as the kind of a row (a run's first or last kind too) of a
    table of kind-effect rows (KindEffectRow, magic/kind_effects.h, or a
    name `using` gives it) whose other rows name kinds of that vocabulary
    only: `{55, EatApple}` beside `{kIronRation, EatRation}`.
  A number no name of the vocabulary has passes; so do 0 as a bound (a sign
  test) and 0 given to a plain variable (a start), and, in core/, every name
  that core's headers do not declare (core includes no game header).

Covered declarations: `const`/`constexpr` variables (with `static`,
`inline`, `extern` ...) and the enumerators of plain `enum`s, at namespace
scope only. Names declared inside a function, a class or an `enum class`
are scoped there and cannot meet another file's, so they are left alone,
and so are tables (arrays, braced lists) and texts: ids are single values.
Values are compared as written, with whitespace ignored and integer
literals compared by number (0x40 and 64 are one value).

An expression, a switch or an argument that meets `k` names of another kind
as well (or of two vocabularies) is not judged. An item's `special` words
mean what its kind makes them, so only the function that compares them
tells their vocabulary; macros (all capitals, the test framework's) are no
calls.

Usage: check_names.py SOURCE_ROOT [--skip NAME ...]
The skip list is for trying the check out on a branch that is not yet
merged; the suite runs it without one.
"""
import bisect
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


# The lookahead passes over every character that can begin none of them.
TOKENS = re.compile(r"""
    (?=[/"'\#uULR \t])
    (?:(?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:[^\n\\]|\\.)*)
  | (?P<literal>(?<![\w])R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
      | (?:(?<![\w])(?:u8|u|U|L))?"(?:[^"\\\n]|\\.)*"
      | (?<![\w'])'(?:[^'\\\n]|\\.)*'))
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
    """The parts between the commas outside brackets; a template's angle
    brackets (`pair<int, int>`, right after a name) count, while a
    comparison, a shift or an arrow (`m->type`) opens or closes nothing."""
    parts, depth, angles, start = [], 0, 0, 0
    for i, c in enumerate(text):
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == '<' and i > 0 and (text[i - 1].isalnum() or text[i - 1] == '_') and text[i + 1:i + 2] != '<':
            angles += 1
        elif c == '>' and angles > 0 and text[i - 1] != '-':
            angles -= 1
        elif c == ',' and depth == 0 and angles == 0:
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


OPENING_OF = {'}': '{', ')': '(', ']': '['}
BRACKET = re.compile(r'[{}()\[\]]')
SPECIAL = re.compile(r'[;{}(\[]')


def matching_brace(code, start):
    """Where the bracket at `start` closes, counting brackets of its own
    kind only; the end of the code when it never does."""
    if code not in CLOSINGS:
        CLOSINGS[code] = bracket_closings(code)
    return CLOSINGS[code].get(start, len(code) - 1)


CLOSINGS = {}


def bracket_closings(code):
    """Each opening bracket's offset -> its closing one's, for a whole file
    at once."""
    closings, open_at = {}, {'{': [], '(': [], '[': []}
    for match in BRACKET.finditer(code):
        c = match.group(0)
        if c in open_at:
            open_at[c].append(match.start())
        elif open_at[OPENING_OF[c]]:
            closings[open_at[OPENING_OF[c]].pop()] = match.start()
    return closings


CALL = re.compile(r'\bNotifyGameEvent\s*\(')
NUMBER = re.compile(r'(?<![\w.])\d[\w.]*')


def bare_event_numbers(code):
    for match in CALL.finditer(code):
        open_paren = match.end() - 1
        argument = code[open_paren + 1:matching_brace(code, open_paren)]
        if argument.strip() and NUMBER.search(argument):
            yield match.start(), re.sub(r'\s+', ' ', argument.strip())


OPTION_TEXT = re.compile(r'\bConfigValue\s*\(')
OPTION_VARIABLE = re.compile(r'\b(\w+)\s*(?:=|\{|\()\s*ConfigValue\s*\(')
LITERAL_AFTER = re.compile(r'\s*"@\d+"')
LITERAL_BEFORE = re.compile(r'"@\d+"\s*$')


def option_text_comparisons(code):
    """(offset, left, operator, right) of each == or != between a text
    literal and an option's text: ConfigValue(...) itself, or a variable that
    its function sets to it."""
    def option_variables(at):
        names = set()
        for start, end in units(code):
            if start <= at <= end:
                for match in OPTION_VARIABLE.finditer(code, start, end):
                    names.add(match.group(1))
        return names

    def is_option_text(operand, at):
        operand = ws(operand)
        if OPTION_TEXT.match(operand):
            return operand.endswith(')')
        return re.match(r'^\w+$', operand) is not None and operand in option_variables(at)

    for match in COMPARISON.finditer(code):
        if match.group(1) not in ('==', '!='):
            continue
        at = match.start()
        literal = LITERAL_AFTER.match(code, match.end())
        if literal:
            left, _ = operand_before(code, at)
            if left and is_option_text(left, at):
                yield at, ws(left), match.group(1), literal.group(0).strip()
            continue
        before = LITERAL_BEFORE.search(code[max(0, at - 16):at])
        if before:
            right, _ = operand_after(code, match.end())
            if right and is_option_text(right, at):
                yield at, before.group(0).strip(), match.group(1), ws(right)


# The vocabularies of ids: what the offence calls them, the header that names
# them and which of its constants are ids (runs and counts are names of the
# vocabulary but stand for no single id).
VOCABULARIES = [
    ('monster kind', 'data/monster_kinds.h', r'k\w+'),
    ('item kind', 'data/item_kinds.h', r'k\w+'),
    ('statue kind', 'data/statue_kinds.h', r'k\w+Statue'),
    ('command id', 'state/command_ids.h', r'k\w+Command'),
    ('command id', 'core/keymap.h', r'k\w+Command'),
    ('skill', 'state/skill_ids.h', r'kSkill\w+'),
    ('weapon skill', 'state/skill_ids.h', r'k\w+Skill'),
    ('item state', 'state/item_states.h', r'k\w+Status'),
    ('element', 'state/elements.h', r'kElement\w+'),
    ('hunger state', 'state/hunger_states.h', r'k\w+State'),
    ('gender', 'state/genders.h', r'k(Male|Female|Neuter)'),
    ('corruption', 'state/corruption_ids.h', r'k\w+Corruption'),
    ('challenge rule', 'records/challenge_game.h', r'kChallenge\w+Rule'),
    ('item reaction', 'town/item_reactions.h', r'kReaction\w+|kNoItemReaction'),
]
NOT_AN_ID = re.compile(r'^k(First|Last)[A-Z]|Count$|Size$')
COUNT_NAME = re.compile(r'Count$|Size$')

# Expressions whose vocabulary their name tells.
TYPED_EXPRESSIONS = [
    (re.compile(r'^CurrentStatueKind\(\)$'), 'statue kind'),
    (re.compile(r'^GetPCHungerState\(\)$'), 'hunger state'),
    (re.compile(r'^GetBestWeaponSkill\(\)$'), 'weapon skill'),
    (re.compile(r'^ItemTypeAtBodyPart\(.*\)$'), 'item kind'),
    (re.compile(r'(^|\.|->)gender$'), 'gender'),
]


class Vocabularies:
    def __init__(self, root):
        self.of_name = {}     # name -> vocabulary
        self.name_of = {}     # vocabulary -> value -> name
        self.header_of = {}   # name -> the header that declares it
        for vocabulary, header, pattern in VOCABULARIES:
            path = os.path.join(root, header)
            if not os.path.exists(path):
                continue
            with open(path, encoding='utf-8', errors='replace') as source:
                code = strip_code(source.read(), [])
            names = self.name_of.setdefault(vocabulary, {})
            for _, name, value in declarations(code):
                if not re.fullmatch(pattern, name) or name in self.of_name:
                    continue
                self.of_name[name] = vocabulary
                self.header_of[name] = header
                if re.fullmatch(r'-?\d+', value) and not NOT_AN_ID.search(name):
                    names.setdefault(int(value), name)

    def name(self, vocabulary, number):
        return self.name_of.get(vocabulary, {}).get(number)


IDENTIFIER = re.compile(r'[A-Za-z_]\w*')
K_NAME = re.compile(r'k[A-Z]\w*$')
BARE_NUMBER = re.compile(r'(0[xX][0-9a-fA-F]+|\d+)[uUlL]*$')


def bare_number(text):
    if BARE_NUMBER.match(text):
        return int(text.rstrip('uUlL'), 0) if text.lower().startswith('0x') else int(text.rstrip('uUlL'))
    return None


def operand_before(code, end):
    """The postfix expression that ends at `end` (a name with member
    accesses, calls and subscripts, or a number), and where it starts."""
    i = end
    while i > 0 and code[i - 1] in ' \t\n':
        i -= 1
    stop = i
    while i > 0:
        c = code[i - 1]
        if c in ')]':
            depth = 0
            while i > 0:
                i -= 1
                if code[i] in ')]':
                    depth += 1
                elif code[i] in '([':
                    depth -= 1
                    if depth == 0:
                        break
            continue
        if c.isalnum() or c == '_':
            i -= 1
            continue
        if code[i - 2:i] in ('->', '::'):
            i -= 2
            continue
        if c == '.':
            i -= 1
            continue
        if c == '*' and (i < 2 or not (code[i - 2].isalnum() or code[i - 2] in '_)]')):
            i -= 1  # a dereference, not a product
            continue
        break
    return code[i:stop], i


def operand_after(code, start):
    i = start
    while i < len(code) and code[i] in ' \t\n':
        i += 1
    begin = i
    if i < len(code) and code[i] == '*':
        i += 1
    while i < len(code):
        c = code[i]
        if c.isalnum() or c == '_':
            i += 1
        elif code[i:i + 2] in ('->', '::'):
            i += 2
        elif c == '.':
            i += 1
        elif c in '([':
            i = matching_brace(code, i) + 1
        else:
            break
    return code[begin:i], begin


def found_once(find):
    """A finder over a file's code (and a range of it) that the passes ask
    again for the same place: its findings are listed the first time and
    kept for the later passes."""
    found = {}

    def finder(*place):
        if place not in found:
            found[place] = list(find(*place))
        return found[place]
    finder.__doc__ = find.__doc__
    return finder


@found_once
def units(code):
    """(start, end) of each function body and each braced table at
    namespace or class scope: the places whose expressions mean one thing."""
    i, statement, n = 0, 0, len(code)
    while i < n:
        special = SPECIAL.search(code, i)
        if special is None:
            return
        i = special.start()
        c = code[i]
        if c in '([':
            i = matching_brace(code, i) + 1
            continue
        if c == '{':
            head = code[statement:i].strip()
            if NAMESPACE.match(head) or (re.match(r'^(?:template\s*<.*>\s*)?(?:class|struct|union)\b', head, re.S)
                                         and '(' not in head and '=' not in head):
                statement = i + 1
                i += 1
                continue
            end = matching_brace(code, i)
            yield i, end
            i = end + 1
            statement = i
            continue
        statement = i + 1
        i += 1


@found_once
def switches(code, start, end):
    """(expression, [(label, offset)]) of each switch in the range, its own
    labels only."""
    for match in re.finditer(r'\bswitch\s*\(', code[start:end]):
        open_paren = start + match.end() - 1
        close = matching_brace(code, open_paren)
        brace = code.find('{', close)
        if brace < 0:
            continue
        body_end = matching_brace(code, brace)
        labels, i = [], brace + 1
        while i < body_end:
            inner = re.compile(r'\bswitch\s*\(|\bcase\s+([^:]+?)\s*:(?!:)').search(code, i, body_end)
            if inner is None:
                break
            if inner.group(0).startswith('switch'):
                nested = code.find('{', matching_brace(code, inner.end() - 1))
                i = matching_brace(code, nested) + 1 if nested >= 0 else body_end
                continue
            labels.append((inner.group(1).strip(), inner.start()))
            i = inner.end()
        yield re.sub(r'\s+', '', code[open_paren + 1:close]), labels


DIGIT = re.compile(r'\d')


def ws(text):
    return re.sub(r'\s+', '', text)


@found_once
def comparisons(code, start, end):
    """(left, operator, right, offset) of every ==, !=, <, <=, > and >= in
    the range; shifts, arrows and spaceships are none."""
    for match in COMPARISON.finditer(code, start, end):
        at = match.start()
        left, _ = operand_before(code, at)
        right, _ = operand_after(code, match.end())
        if left and right:
            yield ws(left), match.group(1), ws(right), at


COMPARISON = re.compile(r'(?<![=!<>\-])(==|!=|<=|>=|<|>)(?![<>=])')
RELATIONAL = ('<', '<=', '>', '>=')


def expression_end(code, start):
    """Where the expression that begins at `start` ends: at the first ;, or
    , or closing bracket outside the brackets it opens itself."""
    depth, i, n = 0, start, len(code)
    while i < n:
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                return i
            depth -= 1
        elif c in ';,' and depth == 0:
            return i
        i += 1
    return n


def alternatives(text, offset=0):
    """(offset, value) of each value that the expression can take: the
    branches of a chain of conditional operators, else the whole."""
    if '?' not in text:
        return [(offset + len(text) - len(text.lstrip()), text.strip())]
    pieces, depth, begin, marks = [], 0, 0, []
    i = 0
    while i < len(text):
        c = text[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif depth == 0 and c == ':' and text[i:i + 2] == '::':
            i += 2
            continue
        elif depth == 0 and c in '?:':
            pieces.append((begin, text[begin:i]))
            marks.append(c)
            begin = i + 1
        i += 1
    pieces.append((begin, text[begin:]))
    if not marks:
        chosen = pieces
    else:
        # A piece after '?' is a branch, and so is the last; a piece after ':'
        # that a '?' follows is the next condition.
        chosen = [pieces[k] for k in range(1, len(pieces))
                  if marks[k - 1] == '?' or k == len(pieces) - 1]
    return [(offset + at + len(piece) - len(piece.lstrip()), piece.strip()) for at, piece in chosen]


ASSIGNMENT = re.compile(r'(?<![=!<>+\-*/%&|^])=(?!=)')


@found_once
def assignments(code, start, end):
    """(target, [(offset, value)], offset) of every plain assignment and
    initialisation in the range."""
    for match in ASSIGNMENT.finditer(code, start, end):
        at = match.start()
        target, _ = operand_before(code, at)
        if not target or target == 'operator':
            continue
        value_end = expression_end(code, match.end())
        yield ws(target), alternatives(code[match.end():value_end], match.end()), at


# A function's definition: its name, its parameters and its body.
DEFINITION = re.compile(r'(?<![\w.>:])([A-Z]\w*)\s*\([^;{}()]*\)\s*(?:const\s*)?(?:override\s*)?\{')


# Macros (the test framework's checks and traces) take anything.
MACRO = re.compile(r'[A-Z][A-Z0-9_]*')


@found_once
def calls(code):
    """(function, [(offset, argument)], offset) of every call."""
    for match in re.finditer(r'(?<![\w.>:])([A-Z]\w*)\s*\(', code):
        if MACRO.fullmatch(match.group(1)):
            continue
        open_paren = match.end() - 1
        close = matching_brace(code, open_paren)
        text = code[open_paren + 1:close]
        if not text.strip():
            continue
        arguments = [(open_paren + 1 + offset + len(part) - len(part.lstrip()), part.strip())
                     for offset, part in split_top_level(text)]
        yield match.group(1), arguments, match.start()


def braced_elements(offset, text):
    """(offset, element) of each element of a braced list of single values
    (`{1, 2, kThree}`), or None for anything else."""
    if not (text.startswith('{') and text.endswith('}')) or '{' in text[1:-1]:
        return None
    return [(offset + 1 + at + len(part) - len(part.lstrip()), part.strip())
            for at, part in split_top_level(text[1:-1]) if part.strip()]


# A one-dimensional array with a braced list: `kWalls[] = {...}`.
ARRAY_LIST = re.compile(r'\b\w+\s*\[[^\[\]]*\]\s*=?\s*(?=\{)')


# The row type of the tables of effects keyed by kind, and the names
# `using` gives it (`using FoodEffectRow = KindEffectRow<void (*)(Item*)>;`).
EFFECT_ROW = 'KindEffectRow'
EFFECT_ROW_NAME = re.compile(r'\busing\s+(\w+)\s*=\s*%s\s*<' % EFFECT_ROW)


def effect_row_names(code):
    return set(EFFECT_ROW_NAME.findall(code))


def kind_effect_rows(code, row_names):
    """(table, row text, [(offset, kind)]) of each row of each array of
    kind-effect rows: `{kind, handler}` or `{first kind, last kind,
    handler}`, so every element but the last is a kind."""
    types = [r'%s\s*<[^;{}]*?>' % EFFECT_ROW] + [re.escape(name) for name in sorted(row_names)]
    table = re.compile(r'\b(?:%s)\s+(\w+)\s*\[[^\[\]]*\]\s*=?\s*(?=\{)' % '|'.join(types))
    for match in table.finditer(code):
        brace = match.end()
        close = matching_brace(code, brace)
        for at, part in split_top_level(code[brace + 1:close]):
            row = part.strip()
            if not (row.startswith('{') and row.endswith('}')):
                continue
            start = brace + 1 + at + len(part) - len(part.lstrip())
            elements = [(start + 1 + offset + len(element) - len(element.lstrip()), element.strip())
                        for offset, element in split_top_level(row[1:-1])]
            if len(elements) < 2:
                continue
            handler = elements[-1][1]
            shown = [kind for _, kind in elements[:-1]] + [handler if IDENTIFIER.fullmatch(handler) else '...']
            yield match.group(1), '{%s}' % ', '.join(shown), elements[:-1]


def array_lists(code):
    """(offset, [(offset, element)]) of each array's braced list of single
    values."""
    for match in ARRAY_LIST.finditer(code):
        brace = match.end()
        close = matching_brace(code, brace)
        elements = braced_elements(brace, code[brace:close + 1])
        if elements:
            yield brace, elements


# An item's special words mean what its kind makes them (a corpse's or a
# statue's monster kind, a marble statue's inscription): only the function
# that compares them tells.
OVERLOADED = re.compile(r'(->|\.)special2?$')

ONE_OF = 'IsOneOf'   # IsOneOf(value, {a, b, ...}) compares the value with each


@found_once
def one_of_calls(code, start, end):
    """The two arguments of each IsOneOf(value, {...}) in the range."""
    for match in re.finditer(r'(?<![\w.>:])%s\s*\(' % ONE_OF, code[start:end]):
        open_paren = start + match.end() - 1
        close = matching_brace(code, open_paren)
        text = code[open_paren + 1:close]
        arguments = [(open_paren + 1 + offset + len(part) - len(part.lstrip()), part.strip())
                     for offset, part in split_top_level(text)]
        if len(arguments) == 2:
            yield arguments


class VocabularyUse:
    """What the sources tell about the vocabulary of expressions and
    arguments: the names of the vocabularies they meet, and 'other' for a k
    name of none."""

    def __init__(self, vocabularies, root):
        self.vocabularies = vocabularies
        self.root = root
        self.expressions = {}   # expression -> set of vocabularies, everywhere
        self.evidence = {}      # expression -> how often it meets a k name
        self.arguments = {}     # argument place -> set of vocabularies
        self.names = {}         # argument place -> how many k names it is passed
        self.numbers = {}       # argument place -> how many bare numbers
        self.defined_in = {}    # function -> files that define it
        self.forwarded = {}     # parameter place -> vocabularies it is handed on as
        self.facts = {}         # (code, unit start) -> its named facts
        self.effect_row_names = set()   # the names `using` gives KindEffectRow

    def kind_of(self, text):
        if not K_NAME.match(text):
            return None
        return self.vocabularies.of_name.get(text, 'other')

    def bound_kind_of(self, text):
        """The vocabulary of a name that bounds a range: an id or a first or
        last one, but no count or size, which bounds a loop over all."""
        if COUNT_NAME.search(text):
            return None
        return self.kind_of(text)

    def define(self, path, code):
        for match in DEFINITION.finditer(code):
            self.defined_in.setdefault(match.group(1), set()).add(path)

    def place(self, path, function, position):
        """Helpers of the same name defined in several files (the tests'
        own) are told apart by file; every other function is one."""
        if len(self.defined_in.get(function, ())) > 1:
            return path, function, position
        return function, position

    def named_facts(self, code, start, end):
        """(expression, vocabulary) of each thing the range says of an
        expression: compared, assigned, switched over or looked up among
        names of the vocabulary."""
        key = (code, start)
        if key not in self.facts:
            self.facts[key] = list(self.find_named_facts(code, start, end))
        return self.facts[key]

    def find_named_facts(self, code, start, end):
        for left, operator, right, _ in comparisons(code, start, end):
            kind_of = self.bound_kind_of if operator in RELATIONAL else self.kind_of
            for expression, other in ((left, right), (right, left)):
                kind = kind_of(other)
                if kind and not K_NAME.match(expression):
                    yield expression, kind
        for target, values, _ in assignments(code, start, end):
            for _, value in values:
                kind = self.kind_of(value)
                if kind and not K_NAME.match(target):
                    yield target, kind
        for expression, labels in switches(code, start, end):
            for label, _ in labels:
                kind = self.kind_of(label)
                if kind:
                    yield expression, kind
        for arguments in one_of_calls(code, start, end):
            expression = ws(arguments[0][1])
            for _, element in braced_elements(*arguments[1]) or []:
                kind = self.kind_of(element)
                if kind and not K_NAME.match(expression):
                    yield expression, kind

    def learn(self, path, code):
        for start, end in units(code):
            for expression, kind in self.named_facts(code, start, end):
                self.expressions.setdefault(expression, set()).add(kind)
                self.evidence[expression] = self.evidence.get(expression, 0) + 1

    def kind_of_argument(self, argument):
        """A k name's vocabulary, or that of an expression that the sources
        use with names of one vocabulary only, more than once (a member
        that one test compares once may mean something else elsewhere)."""
        kind = self.kind_of(argument)
        if kind or not re.search(r'->|\.|\(', argument):
            return kind
        expression = ws(argument)
        if self.evidence.get(expression, 0) < 2 or OVERLOADED.search(expression):
            return typed(argument)
        return typed(argument) or one_vocabulary(self.expressions.get(expression))

    def learn_arguments(self, path, code):
        """After `learn` everywhere: what the calls pass at each place, the
        elements of a braced list counted at the list's place."""
        for function, arguments, _ in calls(code):
            for position, (offset, argument) in enumerate(arguments):
                place = self.place(path, function, position)
                elements = braced_elements(offset, argument)
                for _, value in elements or [(offset, argument)]:
                    kind = self.kind_of_argument(value)
                    if kind:
                        self.arguments.setdefault(place, set()).add(kind)
                        self.names[place] = self.names.get(place, 0) + 1
                    elif bare_number(value) is not None:
                        self.numbers[place] = self.numbers.get(place, 0) + 1

    def argument_vocabulary(self, path, function, position):
        place = self.place(path, function, position)
        forwarded = one_vocabulary(self.forwarded.get(place))
        if forwarded:
            return forwarded
        if self.names.get(place, 0) < self.numbers.get(place, 0):
            return None
        return one_vocabulary(self.arguments.get(place))

    def learn_forwarding(self, sources):
        """After `learn_arguments`: a parameter that its function hands on
        where names of one vocabulary go is of that vocabulary, whatever the
        callers pass (`NewMonster(int type, ...)` calls `CreateMonster(type)`),
        through any chain of such functions."""
        handed = []   # (path, function, parameter position, called, argument position)
        for path, code in sources:
            bodies = []
            for match in DEFINITION.finditer(code):
                function, parameters = parameters_of(code, match)
                bodies.append((match.end(), matching_brace(code, match.end() - 1), function, parameters))
            starts = [body[0] for body in bodies]
            for called, arguments, at in calls(code):
                index = bisect.bisect_right(starts, at) - 1
                if index < 0 or at >= bodies[index][1]:
                    continue
                _, _, function, parameters = bodies[index]
                for position, (_, argument) in enumerate(arguments):
                    if argument in parameters:
                        handed.append((path, function, parameters.index(argument), called, position))
        for _ in range(4):
            changed = False
            for path, function, parameter, called, position in handed:
                vocabulary = self.argument_vocabulary(path, called, position)
                place = self.place(path, function, parameter)
                if vocabulary and vocabulary not in self.forwarded.get(place, set()):
                    self.forwarded.setdefault(place, set()).add(vocabulary)
                    changed = True
            if not changed:
                break

    def list_vocabulary(self, elements):
        """The vocabulary of a list whose names are all of one."""
        return one_vocabulary({self.kind_of(element) for _, element in elements} - {None})


def one_vocabulary(kinds):
    if kinds and len(kinds) == 1 and 'other' not in kinds:
        return next(iter(kinds))
    return None


def typed(expression):
    for pattern, vocabulary in TYPED_EXPRESSIONS:
        if pattern.search(expression):
            return vocabulary
    return None


def parameters_of(code, match):
    """The function of a DEFINITION match and its parameters' names."""
    parameters = code[code.index('(', match.start()):match.end()]
    parameters = parameters[1:parameters.rindex(')')]
    return match.group(1), [
        words[-1] if words else None
        for words in (IDENTIFIER.findall(part.split('=')[0]) for _, part in split_top_level(parameters))]


def bare_ids(path, code, use):
    """(offset, what, vocabulary, name) of each bare number that stands for
    a named id."""
    vocabularies = use.vocabularies
    found = {}

    in_core = os.path.relpath(path, use.root).split(os.sep)[0] == 'core'

    def judge(offset, what, vocabulary, number):
        name = vocabulary and number is not None and vocabularies.name(vocabulary, number)
        # Core includes no game header, so it can use core's names only.
        if name and in_core and not vocabularies.header_of[name].startswith('core/'):
            return
        if name and offset not in found:
            found[offset] = (offset, what, vocabulary, name)

    all_calls = list(calls(code))
    call_starts = [at for _, _, at in all_calls]
    # A parameter means what the callers pass there by name.
    parameters_at = {match.end() - 1: parameters_of(code, match) for match in DEFINITION.finditer(code)}
    for start, end in units(code):
        local = {}
        function, parameters = parameters_at.get(start, (None, []))
        for position, parameter in enumerate(parameters):
            vocabulary = parameter and use.argument_vocabulary(path, function, position)
            if vocabulary:
                local.setdefault(parameter, set()).add(vocabulary)
        for expression, kind in use.named_facts(code, start, end):
            local.setdefault(expression, set()).add(kind)
        # A variable means what the function it is passed to takes there.
        unit_calls = all_calls[bisect.bisect_left(call_starts, start):bisect.bisect_left(call_starts, end)]
        for called, arguments, _ in unit_calls:
            for position, (_, argument) in enumerate(arguments):
                vocabulary = IDENTIFIER.fullmatch(argument) and use.argument_vocabulary(path, called, position)
                if vocabulary:
                    local.setdefault(argument, set()).add(vocabulary)

        def vocabulary_of(expression):
            return (typed(expression) or one_vocabulary(local.get(expression))
                    or (re.search(r'->|\.|\(', expression) and not OVERLOADED.search(expression)
                        and one_vocabulary(use.expressions.get(expression))))

        for left, operator, right, at in comparisons(code, start, end):
            for expression, other in ((left, right), (right, left)):
                number = bare_number(other)
                if number is None or bare_number(expression) is not None:
                    continue
                # Below or above 0 is a sign, and a variable's 0 its start.
                if number == 0 and (operator in RELATIONAL or IDENTIFIER.fullmatch(expression)):
                    continue
                judge(at, '%s %s %s' % (left, operator, right), vocabulary_of(expression), number)
        for target, values, at in assignments(code, start, end):
            vocabulary = vocabulary_of(target)
            for offset, value in values:
                number = bare_number(value)
                if number == 0 and IDENTIFIER.fullmatch(target):
                    continue
                judge(offset, '%s = %s' % (target, value), vocabulary, number)
        for expression, labels in switches(code, start, end):
            kinds = {use.kind_of(label) for label, _ in labels} - {None}
            vocabulary = one_vocabulary(kinds) or vocabulary_of(expression)
            for label, offset in labels:
                judge(offset, 'case %s: in a switch over %s' % (label, expression), vocabulary,
                      bare_number(label))
        for arguments in one_of_calls(code, start, end):
            called = ONE_OF
            elements = braced_elements(*arguments[1]) or []
            vocabulary = use.list_vocabulary(elements) or vocabulary_of(ws(arguments[0][1]))
            for offset, element in elements:
                judge(offset, '%s(%s, {... %s ...})' % (called, ws(arguments[0][1]), element), vocabulary,
                      bare_number(element))
    for called, arguments, _ in all_calls:
        for position, (offset, argument) in enumerate(arguments):
            if not DIGIT.search(argument):
                continue
            place_vocabulary = use.argument_vocabulary(path, called, position)
            elements = braced_elements(offset, argument)
            if elements is None:
                for at, value in alternatives(argument, offset):
                    judge(at, '%s(... %s ...)' % (called, value), place_vocabulary, bare_number(value))
                continue
            # IsOneOf's list means what its value means, judged above.
            vocabulary = use.list_vocabulary(elements) or (called != ONE_OF and place_vocabulary)
            for at, element in elements:
                judge(at, '%s(... {... %s ...} ...)' % (called, element), vocabulary, bare_number(element))
    for _, elements in array_lists(code):
        vocabulary = use.list_vocabulary(elements)
        for at, element in elements:
            judge(at, '{... %s ...} beside names' % element, vocabulary, bare_number(element))
    # A kind-effect table's kinds are of the vocabulary its rows name.
    tables = {}
    for table, row, kinds in kind_effect_rows(code, use.effect_row_names):
        tables.setdefault(table, []).append((row, kinds))
    for table, rows in tables.items():
        vocabulary = use.list_vocabulary([kind for _, kinds in rows for kind in kinds])
        for row, kinds in rows:
            for at, kind in kinds:
                judge(at, '%s in %s' % (row, table), vocabulary, bare_number(kind))
    return [found[offset] for offset in sorted(found)]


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
    vocabularies = Vocabularies(root)
    use = VocabularyUse(vocabularies, root)
    sources = []
    for path in source_files(root):
        literals = []
        with open(path, encoding='utf-8', errors='replace') as source:
            code = strip_code(source.read(), literals)
        sources.append((path, code, literals))
        use.define(path, code)
        use.effect_row_names |= effect_row_names(code)
    for path, code, _ in sources:
        use.learn(path, code)
    for path, code, _ in sources:
        use.learn_arguments(path, code)
    use.learn_forwarding([(path, code) for path, code, _ in sources])
    for path, code, literals in sources:
        file_count += 1
        relative = os.path.relpath(path, root)
        for offset, name, value in declarations(code):
            where = '%s:%d' % (relative, line_of(code, offset))
            value = re.sub(r'"@(\d+)"', lambda m: literals[int(m.group(1))], value)
            values.setdefault(name, {}).setdefault(value, []).append(where)
        for offset, argument in bare_event_numbers(code):
            argument = re.sub(r'"@(\d+)"', lambda m: literals[int(m.group(1))], argument)
            offences.append('%s:%d: NotifyGameEvent(%s) passes a bare number; name the event'
                            % (relative, line_of(code, offset), argument))
        for offset, left, operator, right in option_text_comparisons(code):
            expression = re.sub(r'"@(\d+)"', lambda m: literals[int(m.group(1))],
                                '%s %s %s' % (left, operator, right))
            offences.append('%s:%d: %s compares an option\'s text as written; read it with '
                            'ConfigIsTrue or ConfigValueIs, which ignore the letter case'
                            % (relative, line_of(code, offset), expression))
        for offset, what, vocabulary, name in bare_ids(path, code, use):
            offences.append('%s:%d: %s: a bare %s; name it %s' % (
                relative, line_of(code, offset), what, vocabulary, name))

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
    print('%d files checked: every k name has one value, every game event and named id a name, '
          'every option its reader.' % file_count)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
