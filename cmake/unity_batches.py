#!/usr/bin/env python3
"""Deals the sources of one library or program out into unity batches.

A unity batch compiles several source files as one translation unit, so their
anonymous namespaces become one: a helper of one file could then collide with
a helper of another, or, worse, quietly hide a game function of the same name
that the other file calls. Two files share a batch only when no name that one
of them defines at the top of its anonymous namespace (a function, a variable,
a type, an enumerator of a plain enum, or a static function or a macro)
appears in the other's code (its comments and literals aside), and neither has a using-directive (or a
using-enum-declaration, which brings in every enumerator).

A name a file defines for others (a game function, or a helper left outside
the anonymous namespace) keeps it apart from a file that names it without
including a header that declares it to both: in one batch the definition
could add an overload that the other file's calls would take.

A header that only the other file includes counts as part of it: its
declarations reach the first file's code in the batch, too. A name brought in
by a using-declaration counts as defined, unless the other file brings in the
same one.

Usage: unity_batches.py [--report PATH --title TEXT] INCLUDE_ROOT MAX_FILES MAX_LINES FILE...
Prints one line per file, "batch-number path", in the order given. With
--report, also writes the batches and, for each file, why it is in none of
the batches before its own, to PATH (paths relative to INCLUDE_ROOT).
"""

import os
import re
import sys

# gtest's printer for a case type: each file overloads it for its own types,
# which cannot collide.
OVERLOADS_ONLY = {"PrintTo"}

KEYWORDS = {
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_SUITE",
    "INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
    "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST", "MATCHER", "MATCHER_P",
    "if", "for", "while", "switch", "return", "namespace", "using", "static_assert",
    "operator", "sizeof", "decltype", "alignof", "template", "typename",
}

WORD = re.compile(r"[A-Za-z_]\w*")
TYPE_DEFINITION = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)")
ALIAS = re.compile(r"^using\s+(\w+)\s*=")
USING_DECLARATION = re.compile(r"^using\s+((?:[\w:]*::)?(\w+))\s*;", re.MULTILINE)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# "using enum" brings every enumerator in, like a using-directive.
USING_DIRECTIVE = re.compile(r"^\s*using\s+(?:namespace|enum)\b", re.MULTILINE)
MACRO = re.compile(r"^\s*#\s*define\s+(\w+)")
# A plain (unscoped) enum, whose enumerators are names of the enclosing scope:
# "enum {", "enum Pace {", "enum Pace : int {". Its body may span lines.
PLAIN_ENUM = re.compile(r"^(?:typedef\s+)?enum(?!\s+(?:class|struct)\b)\b[^;{]*\{(.*)$")
# A function or variable: a declaration starting in the first column whose
# name is the word before "(", "=", "{", "[" or ";".
DECLARATION = re.compile(r"^(?!\s)([^(=;{\[]*?)\b(\w+)\s*(?:\(|=|\{|\[|;)")


def strip_template_arguments(line):
    """Drops "<...>" so that "std::function<void()> hook;" declares hook."""
    while True:
        shorter = re.sub(r"<[^<>]*>", "", line)
        if shorter == line:
            return line
        line = shorter


def defined_names(text):
    """Names a file defines for itself (in its anonymous namespaces, as static
    functions, or as macros), and the names it defines at namespace scope for
    others (its public functions, and any helper left outside the anonymous
    namespace), as two sets."""
    names = set()
    public = set()
    depth_in_anonymous = 0
    enum_body = None  # the text of a plain enum's body read so far
    for line in text.splitlines():
        if enum_body is not None:
            enum_body += "\n" + line
            if "}" in line:
                (names if enum_own else public).update(enumerators(enum_body))
                enum_body = None
            continue
        macro = MACRO.match(line)
        if macro:
            names.add(macro.group(1))
            continue
        stripped = line.strip()
        if re.match(r"^namespace\s*\{", line):
            depth_in_anonymous += 1
            continue
        if re.match(r"^\}\s*//\s*namespace\s*$", line):
            depth_in_anonymous -= 1
            continue
        if not line or line[0].isspace() or stripped.startswith(("//", "}", "#", "public", "private", "protected")):
            continue
        own = depth_in_anonymous > 0 or line.startswith("static ")
        if not own and line.startswith(("namespace", "using", "template", "extern \"C\"")):
            continue
        plain_enum = PLAIN_ENUM.match(line)
        if plain_enum:
            enum_own = own
            if "}" in plain_enum.group(1):
                (names if own else public).update(enumerators(plain_enum.group(1)))
            else:
                enum_body = plain_enum.group(1)
            named = TYPE_DEFINITION.match(line)
            if named:
                (names if own else public).add(named.group(1))
            continue
        found = TYPE_DEFINITION.match(line) or ALIAS.match(line)
        if found:
            (names if own else public).add(found.group(1))
            continue
        found = DECLARATION.match(strip_template_arguments(line))
        if found and found.group(2) not in KEYWORDS:
            if not own and found.group(1).rstrip().endswith("::"):
                continue  # a member of a class, found only through it
            first = WORD.match(found.group(1).strip())
            if (first and first.group(0) not in KEYWORDS) or (
                    not found.group(1).strip() and not found.group(2).isupper()):
                # (a function whose return type stands on the line before)
                (names if own else public).add(found.group(2))
    return names - OVERLOADS_ONLY, public - OVERLOADS_ONLY - names


def enumerators(body):
    """The enumerator names of an enum body ("kA = 1, kB }; // ...")."""
    body = re.sub(r"/\*.*?\*/|//[^\n]*", " ", body.split("}")[0])
    names = set()
    for item in body.split(","):
        found = re.match(r"\s*([A-Za-z_]\w*)", item)
        if found:
            names.add(found.group(1))
    return names


# Comments and literals, whose words cannot meet anything in a batch. (A quote
# after a digit separates digits: 1'000.)
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|(?<![0-9A-Fa-f])\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)


def code_words(text):
    """The words of a source's code, its comments and literals left out."""
    return set(WORD.findall(NOT_CODE.sub(" ", text)))


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def included_headers(path, text, root, known):
    """The project headers a file includes, directly or through others."""
    found = set()
    pending = [(path, text)]
    while pending:
        including, including_text = pending.pop()
        for name in INCLUDE.findall(including_text):
            for candidate in (os.path.join(os.path.dirname(including), name), os.path.join(root, name)):
                candidate = os.path.normpath(candidate)
                if os.path.isfile(candidate):
                    if candidate not in found:
                        found.add(candidate)
                        if candidate not in known:
                            known[candidate] = read(candidate)
                        pending.append((candidate, known[candidate]))
                    break
    return found


def main():
    arguments = sys.argv[1:]
    report_path = title = None
    while arguments and arguments[0].startswith("--"):
        option, value = arguments[0], arguments[1]
        arguments = arguments[2:]
        if option == "--report":
            report_path = value
        elif option == "--title":
            title = value
        else:
            sys.exit("unity_batches.py: unknown option " + option)
    root = arguments[0]
    max_files = int(arguments[1])
    max_lines = int(arguments[2])
    paths = arguments[3:]
    texts = {path: read(path) for path in paths}
    found = {path: defined_names(texts[path]) for path in paths}
    defined = {path: found[path][0] for path in paths}
    public = {path: found[path][1] for path in paths}
    words = {path: code_words(texts[path]) for path in paths}
    headers = {}
    included = {path: included_headers(path, texts[path], root, headers) for path in paths}
    using = {path: {match.group(2): match.group(1) for match in USING_DECLARATION.finditer(texts[path])}
             for path in paths}
    lines = {path: texts[path].count("\n") + 1 for path in paths}

    def shown(path):
        return os.path.relpath(path, root)

    # A using-directive reaches every file after it in the batch.
    directive = {path: bool(USING_DIRECTIVE.search(texts[path])) for path in paths}

    # For each local name, the headers that mention it: a pair is checked
    # through these few headers instead of every word of every header.
    local_names = set().union(*defined.values(), *public.values(),
                              *(set(names) for names in using.values()))
    headers_with = {}
    for header, text in headers.items():
        for name in local_names.intersection(code_words(text)):
            headers_with.setdefault(name, set()).add(header)

    def seen_by(name, first, second):
        """Where the second file names it: "" for the file itself, else a
        header that only it includes; None where it does not."""
        if name in words[second]:
            return ""
        for header in sorted(headers_with.get(name, ())):
            if header in included[second] and header not in included[first]:
                return header
        return None

    def mentions(path, name):
        return name in words[path] or any(header in included[path] for header in headers_with.get(name, ()))

    def declared_to_both(name, first, second):
        return any(header in included[first] and header in included[second]
                   for header in headers_with.get(name, ()))

    def named_in(second, where):
        if not where:
            return shown(second)
        return "%s, a header that %s includes and the other does not" % (shown(where), shown(second))

    def reaches(first, second):
        """Why a name local to the first file could meet the second, or None."""
        for name in sorted(defined[first]):
            where = seen_by(name, first, second)
            if where is not None:
                return "`%s`, defined by %s for itself, is named in %s" % (name, shown(first), named_in(second, where))
        for name, qualified in sorted(using[first].items()):
            where = seen_by(name, first, second) if using[second].get(name) != qualified else None
            if where is not None:
                return "`%s`, brought in by a using-declaration of %s, is named in %s" % (
                    name, shown(first), named_in(second, where))
        # A name the first defines for others reaches a second file that names
        # it without the declaration they share: in one batch it could add an
        # overload that the second file's calls would take.
        for name in sorted(public[first]):
            if mentions(second, name) and not declared_to_both(name, first, second):
                return "`%s`, defined by %s for others, is named in %s without a header that declares it to both" % (
                    name, shown(first), shown(second))
        return None

    clashes_of = {}

    def clash(first, second):
        """Why the two files may not share a batch, or None."""
        pair = (first, second) if first < second else (second, first)
        if pair not in clashes_of:
            reason = None
            for path in pair:
                if directive[path]:
                    reason = "%s has a using-directive or a using-enum-declaration" % shown(path)
                    break
            clashes_of[pair] = reason or reaches(*pair) or reaches(pair[1], pair[0])
        return clashes_of[pair]

    # First fit, the files with the most clashes first, as in colouring a graph.
    clashes = {path: sum(clash(path, other) is not None for other in paths if other != path) for path in paths}
    batches = []  # each a list of paths
    batch_of = {}
    refusals = {}  # path: [(batch index, reason)] of the batches it did not join
    for path in sorted(paths, key=lambda path: (-clashes[path], path)):
        refusals[path] = []
        for number, members in enumerate(batches):
            if len(members) >= max_files:
                refusals[path].append((number, "full (%d files)" % max_files))
                continue
            if sum(lines[member] for member in members) + lines[path] > max_lines:
                refusals[path].append((number, "no room for its %d lines (at most %d a batch)" % (lines[path], max_lines)))
                continue
            reason = next((clash(path, member) for member in members if clash(path, member)), None)
            if reason:
                refusals[path].append((number, reason))
                continue
            members.append(path)
            batch_of[path] = number
            break
        else:
            batches.append([path])
            batch_of[path] = len(batches) - 1
    # Number the batches in the order of their first file.
    numbers = {}
    for path in paths:
        numbers.setdefault(batch_of[path], len(numbers))
        print(numbers[batch_of[path]], path)
    if report_path:
        write_report(report_path, title or "", paths, batches, numbers, refusals, lines, shown, max_files, max_lines)


def write_report(report_path, title, paths, batches, numbers, refusals, lines, shown, max_files, max_lines):
    """The batches, and for each file why it is in none of the batches dealt
    before its own."""
    out = ["Unity batches of %s: %d files in %d batches, at most %d files or %d lines a batch."
           % (title, len(paths), len(batches), max_files, max_lines),
           "Dealt by cmake/unity_batches.py: the files that clash with the most others come first, and each",
           "goes into the first batch that has room and holds no file it clashes with. A batch of one file is",
           "compiled as it is.", ""]
    for index, members in sorted(enumerate(batches), key=lambda pair: numbers[pair[0]]):
        size = sum(lines[member] for member in members)
        out.append("Batch %d: %d file%s, %d lines%s" % (numbers[index], len(members), "" if len(members) == 1 else "s",
                                                      size, ", compiled alone" if len(members) == 1 else ""))
        out.extend("  " + shown(member) for member in sorted(members, key=shown))
    out += ["", "Why each file is in none of the batches dealt before its own:"]
    for path in sorted(paths, key=shown):
        if not refusals[path]:
            continue
        out.append(shown(path) + ":")
        out.extend("  not batch %d: %s" % (numbers[number], reason) for number, reason in refusals[path])
    with open(report_path, "w", encoding="utf-8") as report:
        report.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
