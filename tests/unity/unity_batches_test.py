#!/usr/bin/env python3
"""Runs the unity batcher on small source files: files whose file-local names
could meet in one batch are kept apart, all others share batches up to the
limits. Usage: unity_batches_test.py PATH_OF_unity_batches.py"""

import os
import subprocess
import sys
import tempfile
import unittest

BATCHER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "cmake", "unity_batches.py")

CLEAN = """namespace varn {
namespace {
int CountRocks() { return 0; }
TEST(Rocks, AreCounted) { EXPECT_EQ(CountRocks(), 0); }
}  // namespace
}  // namespace varn
"""


def with_helper(helper_line, use_line="TEST(Suite, Case) {}"):
    return "namespace varn {\nnamespace {\n%s\n%s\n}  // namespace\n}  // namespace varn\n" % (
        helper_line, use_line)


# A header that declares a game function; only files that include it see it.
HEADERS = {"world/tiles.h": "#pragma once\nnamespace varn {\nvoid ReadDwarvenRunes();\n}\n"}


def deal(files, max_files=8, max_lines=4000):
    """The batch number of each file, by name."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in HEADERS.items():
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                out.write(text)
        paths = []
        for name, text in files:
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            paths.append(path)
        printed = subprocess.run(
            [sys.executable, BATCHER, folder, str(max_files), str(max_lines)] + paths,
            check=True, capture_output=True, text=True).stdout
    numbers = {}
    for line in printed.splitlines():
        number, path = line.split(" ", 1)
        numbers[os.path.basename(path)] = int(number)
    return numbers


class KeepsMeetingNamesApart(unittest.TestCase):
    def test_each_way_two_files_can_meet_is_seen(self):
        cases = [
            ("both define the helper",
             with_helper("int CountFeature(int feature) { return feature; }"),
             with_helper("long CountFeature(long feature) { return feature; }")),
            ("the other calls a game function the helper would hide",
             with_helper("bool Has(int flag) { return flag != 0; }"),
             "namespace varn {\nnamespace {\nTEST(A, B) { EXPECT_TRUE(Has(kFlag)); }\n}  // namespace\n}  // namespace varn\n"),
            ("a header only the other includes declares the helper's name",
             with_helper("int ReadDwarvenRunes() { return 1; }"),
             '#include "world/tiles.h"\n' + with_helper("")),
            ("a using-declaration of a name the other calls",
             "namespace varn {\nnamespace {\nusing test::Contains;\n}  // namespace\n}  // namespace varn\n",
             with_helper("", "TEST(A, B) { EXPECT_TRUE(Contains(1)); }")),
            ("a constant of the same name",
             with_helper("constexpr int kGoblin = 0;"),
             with_helper("constexpr int kGoblin = 0;")),
            ("a variable whose type has template arguments",
             with_helper("std::function<void()> during_craft;"),
             with_helper("", "TEST(A, B) { during_craft = nullptr; }")),
            ("a type",
             with_helper("struct LayoutCase {\n  int kind;\n};"),
             with_helper("", "TEST(A, B) { LayoutCase layout{}; }")),
            ("a function whose return type stands on the line before",
             with_helper("std::vector<int>\nEvenNumbers(int count) { return {}; }"),
             with_helper("", "TEST(A, B) { EvenNumbers(2); }")),
            ("a static function outside the anonymous namespace",
             "static int Twice(int n) { return 2 * n; }\n",
             with_helper("", "TEST(A, B) { EXPECT_EQ(Twice(1), 2); }")),
            ("a using-directive",
             "using namespace varn::test;\n" + with_helper(""),
             with_helper("")),
            ("a using-enum-declaration",
             "namespace varn {\nusing enum FeatureVoice;\n}  // namespace varn\n",
             with_helper("", "TEST(A, B) { EXPECT_EQ(Voice(kPlain), 0); }")),
            ("a function defined for others, which the other names without its header",
             "namespace varn {\nint CountFeature(int feature) { return feature; }\n}  // namespace varn\n",
             with_helper("", "TEST(A, B) { EXPECT_EQ(CountFeature(2L), 2); }")),
            ("a macro",
             "#define EXPECT_SHOWN(text) EXPECT_TRUE(true)\n",
             with_helper("", "TEST(A, B) { EXPECT_SHOWN(\"x\"); }")),
        ]
        for description, first, second in cases:
            with self.subTest(description):
                numbers = deal([("a_test.cpp", first), ("b_test.cpp", second), ("c_test.cpp", CLEAN)])
                self.assertNotEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])
                # A file that meets neither still shares a batch.
                self.assertIn(numbers["c_test.cpp"], (numbers["a_test.cpp"], numbers["b_test.cpp"]))

    def test_the_same_using_declaration_or_header_in_both_may_meet(self):
        first = '#include "world/tiles.h"\n' + with_helper("using test::Contains;")
        second = '#include "world/tiles.h"\n' + with_helper("using test::Contains;", "TEST(A, B) { ReadDwarvenRunes(); }")
        numbers = deal([("a_test.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])

    def test_a_game_function_and_its_callers_through_its_header_may_meet(self):
        first = '#include "world/tiles.h"\nnamespace varn {\nvoid ReadDwarvenRunes() {}\n}  // namespace varn\n'
        second = '#include "world/tiles.h"\n' + with_helper("", "TEST(A, B) { ReadDwarvenRunes(); }")
        numbers = deal([("a.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a.cpp"], numbers["b_test.cpp"])

    def test_gtest_printers_of_own_case_types_may_meet(self):
        first = with_helper("struct ACase {};\nvoid PrintTo(const ACase&, std::ostream*) {}")
        second = with_helper("struct BCase {};\nvoid PrintTo(const BCase&, std::ostream*) {}")
        numbers = deal([("a_test.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])

    def test_a_batch_keeps_to_its_limits(self):
        files = [("f%d_test.cpp" % index, CLEAN.replace("Rocks", "Rocks%d" % index)) for index in range(7)]
        by_files = deal(files, max_files=3)
        self.assertEqual(sorted(list(by_files.values()).count(n) for n in set(by_files.values())), [1, 3, 3])
        by_lines = deal(files, max_lines=2 * CLEAN.count("\n") + 2)
        self.assertEqual(len(set(by_lines.values())), 4)


if __name__ == "__main__":
    unittest.main()
