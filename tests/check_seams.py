#!/usr/bin/env python3
"""Keeps the test seams out of the release build.

A seam is a function of a game header declared only inside a block that
VARN_TEST_SEAMS switches on; one in a namespace inside varn is named with
it (debug::ClearLevel). The table of seams in docs/development.md (the one
headed "| seams-only function | header | ... |") lists every one with its
header. The check fails when
  - a listed function is not declared in a seams-only block of its header,
  - a seams-only function of a game header is not listed,
  - a game file names a seam outside a seams-only block (an unguarded
    definition would put it in the release build, an unguarded call would
    break that build), or
  - a benchmark names a seam: the release build compiles the benchmarks
    without seams.

Usage: check_seams.py SOURCE_DIR UNIT_LIST, where UNIT_LIST holds one line
"<unit> <path>" for every game file (layer_units.txt of the build folder).
"""
import re
import sys
from pathlib import Path

MACRO = "VARN_TEST_SEAMS"
TABLE_HEADER = re.compile(r"^\|\s*seams-only function\s*\|\s*header\s*\|")
# A name followed by "(" where a declaration has it: after a type word, a
# pointer, a reference or a template's closing bracket.
DECLARED = re.compile(r"(?:[\w>*&]|\]\])\s+([A-Za-z_]\w*)\s*\(")
BRACE = re.compile(r"namespace\s+([\w:]+)\s*\{|\{|\}")
NOT_TYPES = {"return", "else", "case", "new", "delete", "throw", "co_return", "sizeof",
             "defined", "and", "or", "not"}


# Comments, and string and character literals (raw ones too); a quote after
# a digit is a digit separator (1'000).
TOKENS = re.compile(r"""
    (?=[/"'RuUL])  # only where one can begin: the scan is then several times quicker
    (?:
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<literal>(?<![\w])R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
      | (?:(?<![\w])(?:u8|u|U|L))?"(?:[^"\\\n]|\\.)*"
      | (?<![\w'])'(?:[^'\\\n]|\\.)*')
    )
""", re.S | re.X)


def strip_comments_and_literals(text):
    """The text with comments and literals blanked; every newline stays."""
    def replace(match):
        newlines = "\n" * match.group(0).count("\n")
        return newlines if match.group("literal") is None else '""' + newlines
    return TOKENS.sub(replace, text)


def seam_condition(directive):
    """For an #if, #ifdef or #ifndef line: True when its first branch is taken
    only with the seams, False when only without them, None when the seams
    do not decide it. Raises ValueError for a condition on the seams that
    this check cannot read."""
    words = directive.split(None, 1)
    keyword = words[0]
    rest = words[1].strip() if len(words) > 1 else ""
    if MACRO not in rest:
        return None
    if keyword == "#ifdef" and rest == MACRO:
        return True
    if keyword == "#ifndef" and rest == MACRO:
        return False
    if keyword == "#if":
        if re.fullmatch(r"defined\s*\(?\s*" + MACRO + r"\s*\)?(\s*&&.*)?", rest):
            return True
        if re.fullmatch(r"!\s*defined\s*\(?\s*" + MACRO + r"\s*\)?", rest):
            return False
    raise ValueError(f"a condition on {MACRO} that the check cannot read: {directive}")


def seams_only_lines(text):
    """For each line of the (comment-free) text: whether only a build with
    the seams compiles it."""
    flags = []
    # One entry per open #if: [taken only with seams in this branch,
    #                          condition of the first branch]
    stack = []
    for line in text.split("\n"):
        stripped = line.strip()
        directive = re.sub(r"^#\s*", "#", stripped) if stripped.startswith("#") else ""
        keyword = directive.split(None, 1)[0] if directive else ""
        if keyword in ("#if", "#ifdef", "#ifndef"):
            condition = seam_condition(directive)
            stack.append([condition is True, condition])
        elif keyword in ("#else", "#elif") and stack:
            stack[-1][0] = keyword == "#else" and stack[-1][1] is False
        elif keyword == "#endif" and stack:
            stack.pop()
        flags.append(any(entry[0] for entry in stack))
    return flags


def namespace_prefixes(lines):
    """For each line: the namespace it starts in, inside varn, as a prefix of
    names ("" in varn itself, "debug::" in varn::debug)."""
    prefixes = []
    stack = []  # the namespace each open brace opened, or None
    for line in lines:
        names = [name for name in stack if name]
        if names and names[0].split("::")[0] == "varn":
            names[0] = names[0][len("varn"):].lstrip(":")
        prefixes.append("".join(f"{name}::" for name in names if name))
        for match in BRACE.finditer(line):
            if match.group(0) == "}":
                if stack:
                    stack.pop()
            else:
                stack.append(match.group(1))
    return prefixes


def name_pattern(known):
    """Finds the known names in a line, written from varn or from outside it
    (varn::debug::ClearLevel names debug::ClearLevel)."""
    names = "|".join(re.escape(name) for name in sorted(known, key=len, reverse=True))
    return re.compile(r"(?:(?<![\w:])|(?<=\bvarn::))(" + (names or "(?!)") + r")\b")


def read_table(docs):
    """{function: (header, line)} from the table of seams; None without one."""
    lines = docs.read_text().split("\n")
    start = next((k for k, line in enumerate(lines) if TABLE_HEADER.match(line)), None)
    if start is None:
        return None
    listed = {}
    for number, line in enumerate(lines[start + 2:], start=start + 3):
        if not line.startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 2:
            continue
        header = cells[1].strip("`")
        for name in re.findall(r"`([A-Za-z_][\w:]*)`", cells[0]):
            listed[name] = (header, number)
    return listed


def main():
    if len(sys.argv) != 3:
        print("usage: check_seams.py SOURCE_DIR UNIT_LIST", file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    game_files = []
    for line in Path(sys.argv[2]).read_text().split("\n"):
        parts = line.split()
        if len(parts) == 2:
            game_files.append(parts[1])

    problems = []
    files = {}
    for name in game_files:
        text = strip_comments_and_literals((root / name).read_text())
        try:
            flags = seams_only_lines(text)
        except ValueError as error:
            problems.append(f"{name}: {error}")
            continue
        files[name] = (text.split("\n"), flags)

    # What each header declares, inside and outside the seams-only blocks.
    declared_seam = {}
    declared_elsewhere = set()
    for name, (lines, flags) in files.items():
        if not name.endswith(".h"):
            continue
        for line, seam, prefix in zip(lines, flags, namespace_prefixes(lines)):
            for match in DECLARED.finditer(" " + line):
                function = match.group(1)
                before = line[: max(0, match.start(1) - 1)].split()
                if function in NOT_TYPES or (before and before[-1] in NOT_TYPES):
                    continue
                function = prefix + function
                if seam:
                    declared_seam.setdefault(function, name)
                else:
                    declared_elsewhere.add(function)
    seams = {f: h for f, h in declared_seam.items() if f not in declared_elsewhere}

    docs = root / "docs" / "development.md"
    listed = read_table(docs)
    if listed is None:
        problems.append("docs/development.md: no table of seams "
                        "(\"| seams-only function | header | ... |\")")
        listed = {}
    for function, (header, number) in sorted(listed.items()):
        if seams.get(function) != header:
            problems.append(f"docs/development.md:{number}: {function} is listed as a seam of "
                            f"{header}, which does not declare it inside #ifdef {MACRO}")
    for function, header in sorted(seams.items()):
        if function not in listed:
            problems.append(f"{header}: the seam {function} is missing from the table of seams "
                            f"in docs/development.md")

    known = name_pattern(set(seams) | set(listed))
    for name, (lines, flags) in sorted(files.items()):
        for number, (line, seam) in enumerate(zip(lines, flags), start=1):
            if seam:
                continue
            for word in sorted(set(known.findall(line))):
                problems.append(f"{name}:{number}: names the seam {word} outside "
                                f"#ifdef {MACRO}, so the release build would hold it")

    for path in sorted((root / "bench").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        lines = strip_comments_and_literals(path.read_text()).split("\n")
        for number, line in enumerate(lines, start=1):
            for word in sorted(set(known.findall(line))):
                problems.append(f"{path.relative_to(root)}:{number}: names the seam {word}, which "
                                f"the release build compiles the benchmarks without")

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(seams)} seams, each only in the build that carries the tests.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
