#!/usr/bin/env python3
"""Runs the unity batcher on small source files: files whose file-local names
could meet in one batch are kept apart, all others share batches up to the
limits, and the report says why. Usage: unity_batches_test.py PATH_OF_unity_batches.py"""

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


def deal(files, max_files=8, max_lines=4000, with_report=False):
    """The batch number of each file, by name (and the report's text)."""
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
        report = os.path.join(folder, "report.txt")
        options = ["--report", report, "--title", "varn_things"] if with_report else []
        printed = subprocess.run(
            [sys.executable, BATCHER] + options + [folder, str(max_files), str(max_lines)] + paths,
            check=True, capture_output=True, text=True).stdout
        if with_report:
            with open(report, encoding="utf-8") as written:
                report = written.read()
    numbers = {}
    for line in printed.splitlines():
        number, path = line.split(" ", 1)
        numbers[os.path.basename(path)] = int(number)
    return (numbers, report) if with_report else numbers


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
            ("a call after a number with digit separators",
             with_helper("int CountFeature(char feature) { return feature; }"),
             with_helper("", "TEST(A, B) { EXPECT_GT(1'000 + CountFeature('x'), 0); }")),
            ("an enumerator of a plain enum in both",
             with_helper("enum Track { kParry, kSpeed };"),
             with_helper("enum Pace : int {\n  kWalk,  // slow, steady\n  kSpeed = 2,\n};")),
            ("an enumerator that would hide a game constant the other names",
             with_helper("enum {\n  kLethality,\n  kSpeed\n};"),
             with_helper("", "TEST(A, B) { EXPECT_GT(GetPCAttribute(kSpeed), 0); }")),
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

    def test_a_name_only_in_the_others_comments_or_texts_may_meet(self):
        first = with_helper("int CountFeature(int feature) { return feature; }")
        second = with_helper("// Unlike CountFeature, this one's 'CountFeature' text is shown.",
                             "TEST(A, B) { EXPECT_EQ(Shown(\"CountFeature\", 1'000, 'C'), 0); }")
        numbers = deal([("a_test.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])

    def test_enumerators_of_an_enum_class_may_meet(self):
        first = with_helper("enum class Track { kParry, kSpeed };")
        second = with_helper("enum class Pace {\n  kSpeed,\n};", "TEST(A, B) { EXPECT_NE(Pace::kSpeed, Pace{}); }")
        numbers = deal([("a_test.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])

    def test_gtest_printers_of_own_case_types_may_meet(self):
        first = with_helper("struct ACase {};\nvoid PrintTo(const ACase&, std::ostream*) {}")
        second = with_helper("struct BCase {};\nvoid PrintTo(const BCase&, std::ostream*) {}")
        numbers = deal([("a_test.cpp", first), ("b_test.cpp", second)])
        self.assertEqual(numbers["a_test.cpp"], numbers["b_test.cpp"])

    def test_the_report_gives_each_batch_and_the_reason_for_each_split(self):
        files = [("a_test.cpp", with_helper("enum Track { kSpeed };")),
                 ("b_test.cpp", with_helper("", "TEST(A, B) { EXPECT_GT(Speed(kSpeed), 0); }")),
                 ("c_test.cpp", CLEAN)]
        numbers, report = deal(files, with_report=True)
        self.assertIn("varn_things: 3 files in 2 batches", report)
        self.assertIn("b_test.cpp:\n  not batch %d: `kSpeed`, defined by a_test.cpp for itself, is named in b_test.cpp\n"
                      % numbers["a_test.cpp"], report)
        listed = {}
        for line in report.split("\n\nWhy")[0].splitlines():
            if line.startswith("Batch "):
                batch = int(line.split()[1].rstrip(":"))
            elif line.startswith("  "):
                listed[line.strip()] = batch
        self.assertEqual(listed, numbers)

    def test_a_batch_keeps_to_its_limits(self):
        files = [("f%d_test.cpp" % index, CLEAN.replace("Rocks", "Rocks%d" % index)) for index in range(7)]
        by_files = deal(files, max_files=3)
        self.assertEqual(sorted(list(by_files.values()).count(n) for n in set(by_files.values())), [1, 3, 3])
        by_lines = deal(files, max_lines=2 * CLEAN.count("\n") + 2)
        self.assertEqual(len(set(by_lines.values())), 4)


if __name__ == "__main__":
    unittest.main()
