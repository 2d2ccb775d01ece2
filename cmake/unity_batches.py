#!/usr/bin/env python3
"""Deals the sources of one library or program out into unity batches.

A unity batch compiles several source files as one translation unit, so their
anonymous namespaces become one: a helper of one file could then collide with
a helper of another, or, worse, quietly hide a game function of the same name
that the other file calls. Two files share a batch only when no name that one
of them defines at the top of its anonymous namespace (or as a static function
or a macro) appears anywhere in the other, and neither has a using-directive
(or a using-enum-declaration, which brings in every enumerator).

A name a file defines for others (a game function, or a helper left outside
the anonymous namespace) keeps it apart from a file that names it without
including a header that declares it to both: in one batch the definition
could add an overload that the other file's calls would take.

A header that only the other file includes counts as part of it: its
declarations reach the first file's code in the batch, too. A name brought in
by a using-declaration counts as defined, unless the other file brings in the
same one.

Usage: unity_batches.py INCLUDE_ROOT MAX_FILES MAX_LINES FILE...
Prints one line per file, "batch-number path", in the order given.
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
    for line in text.splitlines():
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
    root = sys.argv[1]
    max_files = int(sys.argv[2])
    max_lines = int(sys.argv[3])
    paths = sys.argv[4:]
    texts = {path: read(path) for path in paths}
    found = {path: defined_names(texts[path]) for path in paths}
    defined = {path: found[path][0] for path in paths}
    public = {path: found[path][1] for path in paths}
    words = {path: set(WORD.findall(texts[path])) for path in paths}
    headers = {}
    included = {path: included_headers(path, texts[path], root, headers) for path in paths}
    using = {path: {match.group(2): match.group(1) for match in USING_DECLARATION.finditer(texts[path])}
             for path in paths}
    lines = {path: texts[path].count("\n") + 1 for path in paths}

    # A using-directive reaches every file after it in the batch.
    directive = {path: bool(USING_DIRECTIVE.search(texts[path])) for path in paths}

    # For each local name, the headers that mention it: a pair is checked
    # through these few headers instead of every word of every header.
    local_names = set().union(*defined.values(), *public.values(),
                              *(set(names) for names in using.values()))
    headers_with = {}
    for header, text in headers.items():
        for name in local_names.intersection(WORD.findall(text)):
            headers_with.setdefault(name, set()).add(header)

    def seen_by(name, first, second):
        """Whether the second file, or a header only it includes, names it."""
        return name in words[second] or any(
            header in included[second] and header not in included[first]
            for header in headers_with.get(name, ()))

    def mentions(path, name):
        return name in words[path] or any(header in included[path] for header in headers_with.get(name, ()))

    def declared_to_both(name, first, second):
        return any(header in included[first] and header in included[second]
                   for header in headers_with.get(name, ()))

    def reaches(first, second):
        """Whether a name local to the first file could meet the second."""
        if any(seen_by(name, first, second) for name in defined[first]):
            return True
        if any(using[second].get(name) != qualified and seen_by(name, first, second)
               for name, qualified in using[first].items()):
            return True
        # A name the first defines for others reaches a second file that names
        # it without the declaration they share: in one batch it could add an
        # overload that the second file's calls would take.
        return any(mentions(second, name) and not declared_to_both(name, first, second)
                   for name in public[first])

    clashes_of = {}

    def clash(first, second):
        pair = (first, second) if first < second else (second, first)
        if pair not in clashes_of:
            clashes_of[pair] = (directive[first] or directive[second] or reaches(first, second)
                                or reaches(second, first))
        return clashes_of[pair]

    # First fit, the files with the most clashes first, as in colouring a graph.
    clashes = {path: sum(clash(path, other) for other in paths if other != path) for path in paths}
    batches = []  # each a list of paths
    batch_of = {}
    for path in sorted(paths, key=lambda path: (-clashes[path], path)):
        for number, members in enumerate(batches):
            if (len(members) < max_files
                    and sum(lines[member] for member in members) + lines[path] <= max_lines
                    and not any(clash(path, member) for member in members)):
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


if __name__ == "__main__":
    main()
