/*
 * Tests how color rules are read from varn.msg, looked up and first written, using real files in a
 * temporary home folder. The fixture points the data folder there and watches two outlets for
 * complaints: plain output, expected empty when lines are merely bad, and queued notices, which
 * TakeSystemMessages returns and clears. A typical test writes a file, loads it, looks rules up by
 * format or finished text, then takes the notices. Loads that end the program run in the child
 * process of a death test. The size estimate, the risk check and the key hash are tested on bare
 * strings without any file.
 */
#include "core/message_colors.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/folders.h"
#include "core/plain_output.h"
#include "core/terminal.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

// 64-bit FNV-1a, to compare the default file with the agreed text
// without keeping a second copy of it here.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // The unsigned type matters: a signed byte such as 0xff would be sign-extended to 64 bits and
  // flip the upper half of the hash. The XOR comes before the multiplication, which is what makes
  // this FNV-1a and not FNV-1.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// Gives each test an empty data folder, a plain-output stream that can be read back and an empty
// notice queue. What SetUp changes is global to the process, so TearDown drops the rules and puts
// the streams and the map size back.
class MessageColors : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.data());
    // This slot leads LoadMessageColors to the temporary folder, so the files that the tests check
    // appear at MsgPath().
    SetPathSlot(DataFolder, home_.data());
    // Wide and tall enough that the failure path's plain lines neither wrap
    // nor pause.
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 1000;
    MapHeight = 1000;
    output_ = std::tmpfile();
    SetPlainStreams(output_, nullptr);
    // Discards notices still queued from earlier work; the tests that expect exactly one notice
    // would otherwise count them too.
    TakeSystemMessages();
  }
  void TearDown() override {
    FreeMessageColors();
    // The stream is detached before it is closed, so that no later plain output goes to a closed
    // FILE.
    SetPlainStreams(nullptr, nullptr);
    std::fclose(output_);
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  std::string MsgPath() const { return home_.data() + "/varn.msg"; }
  void LoadFile(const std::string& body) {
    WriteFileText(MsgPath(), kMessageColorsVersionLine + body);
    LoadMessageColors();
  }
  // What the failure path printed while the screen is closed.
  std::string Printed() {
    // The stream was written to last; it has to be flushed and repositioned before it may be read.
    std::fflush(output_);
    std::rewind(output_);
    std::string text;
    // `c` is an int so that a byte 0xff stays distinct from EOF.
    for (int c; (c = std::fgetc(output_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

  TempHome home_;
  std::FILE* output_ = nullptr;
  int saved_width_ = 0;
  int saved_height_ = 0;
};

TEST_F(MessageColors, FirstStartWritesTheDefaultFileByteForByte) {
  LoadMessageColors();
  std::string written = ReadFileText(MsgPath());
  EXPECT_EQ(written, DefaultMessageColorsText());
  // Size and hash pin the agreed text itself. The comparison above would still pass if the
  // built-in text were changed by mistake, because the file is written from it.
  EXPECT_EQ(written.size(), 7060u);
  EXPECT_EQ(Fnv1a(written), 0xc815a4828c2fb15bull);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check.
  EXPECT_EQ(written.rfind(kMessageColorsVersionLine, 0), 0u);

  // Every pattern but the last group's is a no-skip exact rule; the five
  // commented lines make none.
  EXPECT_EQ(MessageColorRuleCount(), 151);
  EXPECT_EQ(RegexMessageColorRuleCount(), 0);
  struct Case {
    const char* pattern;
    int color;
    bool no_skip;
    bool suppress;
  };
  const Case cases[] = {
      {"just have completed a quest.", 14, true, false},
      {"You feel treated.", 14, true, false},  // inherits the group before
      {"Your senses sharpen.", 10, true, false},
      {"You feel weak!", 4, true, false},
      {"Your '%s' skill increases by %+d", 9, true, false},
      {"Your %s rots away!", 6, true, false},
      {"You hear a strange \"*TCHUNK*\" in your vicinity.", 15, true, false},
      {"Select the slave to command.", 15, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // Patterns with %s or %+d are looked up unexpanded: a rule's key is the format text as it
    // stands in the file.
    const MsgColor* rule = FindMessageColor(c.pattern);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->color, c.color);
    EXPECT_EQ(rule->no_skip, c.no_skip);
    EXPECT_EQ(rule->suppress, c.suppress);
    EXPECT_FALSE(rule->replacement.has_value());
  }
  // A line starting with '#' makes no rule, neither under its full text nor under the text after
  // the mark.
  EXPECT_EQ(FindMessageColor("#You lust for blood!"), nullptr);
  EXPECT_EQ(FindMessageColor("You lust for blood!"), nullptr);

  // A second start reads the file it finds and leaves it alone.
  LoadMessageColors();
  EXPECT_EQ(ReadFileText(MsgPath()), written);
  EXPECT_FALSE(fs::exists(MsgPath() + ".0"));
}

// Command lines change a state that applies to the pattern lines after them. The cases show how
// far it reaches: "a|b" comes after `:green` but has color 15, so `:suppress` does not keep the
// earlier color, while `:regex` and `:no_regex` leave yellow (14) in force. `:allow_skip` ends
// `:no_skip`, so the expressions below it have no_skip off.
TEST_F(MessageColors, RulesColourSuppressAndReplace) {
  LoadFile(
      ":blue\n"
      "You feel weak!\n"
      ":light red\n"
      "You feel weak!\r\n"  // the same pattern again: the later line wins
      ":green\n"
      "The gate glows.\n"
      ":suppress\n"
      "a|b\n"
      ":replace\n"
      "You feel strong!|You feel mighty.\n"
      "Nobody hears you.|\n"
      ":no_skip\n"
      ":yellow\n"
      "A bell rings.\n"
      ":allow_skip\n"
      ":regex\n"
      "^You .* die\n"
      "drowns\\.$\n"
      ":no_regex\n"
      "^You .* die\n");
  EXPECT_EQ(Printed(), "");
  struct Case {
    const char* format;
    const char* text;
    int color;  // -1: no rule
    bool suppress;
    const char* replacement;  // nullptr: none
    bool no_skip;
  };
  const Case cases[] = {
      {"%s", "You feel weak!", 12, false, nullptr, false},
      {"The gate glows.", "The gate glows.", 2, false, nullptr, false},
      {"%s", "a|b", 15, true, nullptr, false},
      {"%s", "a", -1, false, nullptr, false},
      {"You feel strong!", "You feel strong!", 15, false, "You feel mighty.", false},
      {"%s", "Nobody hears you.", 15, false, "", false},
      {"A bell rings.", "A bell rings.", 14, false, nullptr, true},
      // Regular expressions look at the finished text, anywhere in it.
      {"%s", "You feel like you die", 14, false, nullptr, false},
      {"%s", "Then you die", -1, false, nullptr, false},
      {"%s", "The goblin drowns.", 14, false, nullptr, false},
      // The exact rule of a pattern that looks like an expression matches
      // only the same text.
      {"%s", "^You .* die", 14, false, nullptr, false},
      // The format text is looked up first.
      {"You feel weak!", "You feel weak! (x2)", 12, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The format is tried first and then the finished text, so most cases pass "%s", which has no
    // rule, to reach the second step.
    const MsgColor* rule = LookUpMessageColor(c.format, c.text);
    if (c.color < 0) {
      EXPECT_EQ(rule, nullptr);
      continue;
    }
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->color, c.color);
    EXPECT_EQ(rule->suppress, c.suppress);
    EXPECT_EQ(rule->no_skip, c.no_skip);
    if (c.replacement == nullptr) {
      EXPECT_FALSE(rule->replacement.has_value());
    } else {
      // An empty replacement is not the same as none: "Nobody hears you.|" must yield a value that
      // holds "".
      ASSERT_TRUE(rule->replacement.has_value());
      EXPECT_EQ(*rule->replacement, c.replacement);
    }
  }
  // "^You .* die" appears twice in the file, but the copy under `:no_regex` is an exact rule and
  // is not counted here.
  EXPECT_EQ(RegexMessageColorRuleCount(), 2);
}

TEST_F(MessageColors, BadLinesAreListedTogetherAndTheRestStillLoads) {
  LoadFile(
      ":Light red\n"                 // line 2: names are case-sensitive
      ":regex\n"
      "[\n"                          // line 4
      "\\(ab*\\)\\1\n"               // line 5: back-reference
      "a\\{1,32767\\}\n"             // line 6: huge count
      "\\(x\\{1,100\\}\\)\\{1,100\\}\n"  // line 7: nested repetition
      + std::string(1100, 'z') + "\n"    // line 8: too long
      + ":\x1b[2J\x03\xff" + std::string(60, 'q') + "\n"  // line 9: junk for the terminal
      + ":no_regex\n"
        ":light red\n"
        "Play goes on.\n");
  // Nothing waits for a key: every bad line is in one notice.
  EXPECT_EQ(Printed(), "");
  std::vector<std::string> notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  const std::string& notice = notices[0];
  const std::string expected[] = {
      "Some lines of your colored messages file 'varn.msg' could not be used and were ignored:\n",
      "\nInvalid command/color 'Light red' in line 2 of file 'varn.msg'.",
      "\nInvalid regular expression on line 4 of file 'varn.msg'.",
      "\nRefused the regular expression on line 5 of file 'varn.msg': it uses a "
      "back-reference, which can take very long to match.",
      "\nRefused the regular expression on line 6 of file 'varn.msg': a repetition "
      "count above 255 makes it too large.",
      "\nRefused the regular expression on line 7 of file 'varn.msg': a repeated group "
      "repeats inside, which can take very long to match.",
      "\nLine 8 of file 'varn.msg' is longer than 1022 characters and is ignored.",
      "\nInvalid command/color '?[2J??" + std::string(34, 'q') + "...' in line 9 of file "
      "'varn.msg'.",
  };
  // Each search starts where the last match was found, so the problems must be listed in file
  // order and not merely be present.
  size_t at = 0;
  for (const std::string& line : expected) {
    size_t found = notice.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\nin:\n" << notice;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(RegexMessageColorRuleCount(), 0);
  const MsgColor* rule = FindMessageColor("Play goes on.");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->color, 12);
}

TEST_F(MessageColors, ManyBadLinesGiveOneNoticeOfBoundedLength) {
  std::string body;
  for (int i = 0; i < 5000; ++i) body += ":no such colour\n";
  LoadFile(body + ":green\nStill read.\n");
  EXPECT_EQ(Printed(), "");
  std::vector<std::string> notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("in line 21 of file"), std::string::npos);
  EXPECT_EQ(notices[0].find("in line 22 of file"), std::string::npos);
  EXPECT_NE(notices[0].find("... and 4980 more lines with problems."), std::string::npos);
  ASSERT_NE(FindMessageColor("Still read."), nullptr);
}

TEST_F(MessageColors, RegularExpressionsShareOneBudget) {
  // Each line is short but stands for a large expression: 16 x 255 copies.
  std::string heavy;
  for (int i = 0; i < 16; ++i) heavy += ".\\{255\\}";
  // Guards the test's own premise: 16 x 255 = 4080 copies, so a few such lines are enough to use
  // up the budget.
  ASSERT_GT(RegexSizeEstimate(heavy), 4000);
  std::string body = ":regex\n";
  for (int i = 0; i < 8; ++i) body += heavy + "x" + std::to_string(i) + "\n";  // lines 3..10
  body += "small\n:no_regex\nExact rules are not limited.\n";
  LoadFile(body);
  // Whole lines that fit, by integer division. The one-digit suffix makes each pattern distinct
  // without changing its length, so the estimate for "x0" holds for all eight.
  long long budget_lines = kRegexSizeBudget / RegexSizeEstimate(heavy + "x0");
  EXPECT_EQ(RegexMessageColorRuleCount(), budget_lines);
  std::vector<std::string> notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  // One message names the first line refused; the later ones go unmentioned.
  const std::string first_refused = std::to_string(3 + budget_lines);
  EXPECT_NE(notices[0].find("From line " + first_refused + " of file 'varn.msg' on, regular "
                            "expressions are ignored"),
            std::string::npos)
      << notices[0];
  // The second search begins just past the first match and must find nothing, so the message
  // appears once.
  EXPECT_EQ(notices[0].find("From line", notices[0].find("From line") + 1), std::string::npos);
  // Once the budget is exceeded, later expressions are dropped even if they are tiny. Exact rules
  // after them still load.
  EXPECT_EQ(FindRegexMessageColor("small"), nullptr);
  EXPECT_NE(FindMessageColor("Exact rules are not limited."), nullptr);

  // The count is limited too.
  body = ":regex\n";
  for (int i = 0; i < kRegexRuleLimit + 5; ++i) body += "rule " + std::to_string(i) + "\n";
  LoadFile(body);
  // Reaching exactly the limit also shows that a new load starts its count afresh; the rules of
  // the file loaded before are not added in.
  EXPECT_EQ(RegexMessageColorRuleCount(), kRegexRuleLimit);
  notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("From line " + std::to_string(kRegexRuleLimit + 3) + " of"),
            std::string::npos);
}

// The upper bound of a repetition decides the size. "x\{2,50\}y" gives 50 copies of x, one for the
// repetition and one for y, 52 in all; "\(ab\)\{100\}" gives 401, which is 100 times 4 for the
// group, plus one.
TEST(MessageColorRules, SizeEstimateCountsTheCopiesOfRepeatedElements) {
  struct Case {
    const char* pattern;
    long long size;
  };
  const Case cases[] = {
      {"abc", 3},
      {"^You .* die", 10},
      {"a\\{255\\}", 256},
      {"[a-z]\\{10\\}", 21},
      {"\\(ab\\)\\{100\\}", 401},
      {"x\\{2,50\\}y", 52},
      {"\\(a\\|b\\)*", 6},
  };
  for (const Case& c : cases) EXPECT_EQ(RegexSizeEstimate(c.pattern), c.size) << c.pattern;
}

TEST_F(MessageColors, FilesFromOtherSystemsAreReadAsTheyAre) {
  const std::string line = kMessageColorsVersionLine;
  // The first text starts with a UTF-8 byte order mark, the second ends its lines with CR LF, for
  // which the version line's own newline is cut off first. Neither may make the version line look
  // outdated.
  const std::string texts[] = {
      "\xEF\xBB\xBF" + line + ":red\nMine.\n",
      line.substr(0, line.size() - 1) + "\r\n:red\r\nMine.\r\n",
  };
  for (const std::string& text : texts) {
    WriteFileText(MsgPath(), text);
    LoadMessageColors();
    // The file must stay byte for byte as it was: neither the mark nor the line ends are
    // normalized on disk.
    EXPECT_EQ(ReadFileText(MsgPath()), text);
    EXPECT_FALSE(fs::exists(MsgPath() + ".0"));
    const MsgColor* rule = FindMessageColor("Mine.");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->color, 4);
    EXPECT_TRUE(TakeSystemMessages().empty());
  }
}

// A version line with another number makes the loader set the file aside and write the default in
// its place. The rules in use then come from the default, so "Old." has none.
TEST_F(MessageColors, AnOutdatedFileIsRenamedAndReplacedByTheDefault) {
  WriteFileText(MsgPath(), "# DO NOT CHANGE: [Colored messages file version 2]\n:red\nOld.\n");
  // The name with ".0" is taken, so the renamed file must go to the next free number, ".1".
  WriteFileText(MsgPath() + ".0", "an older copy");
  LoadMessageColors();
  EXPECT_EQ(ReadFileText(MsgPath()), DefaultMessageColorsText());
  EXPECT_EQ(ReadFileText(MsgPath() + ".1"),
            "# DO NOT CHANGE: [Colored messages file version 2]\n:red\nOld.\n");
  EXPECT_EQ(FindMessageColor("Old."), nullptr);
  std::vector<std::string> notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("VARN has updated your colored message file 'varn.msg'"),
            std::string::npos);
  EXPECT_NE(notices[0].find("renamed to 'varn.msg.1'"), std::string::npos);
}

using MessageColorsDeathTest = MessageColors;

// Files of this process cannot grow beyond `bytes`, as on a full disk.
void FillTheDiskAfter(rlim_t bytes) {
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the program can report. Call this only in a death test's child:
  // without privileges a process cannot raise its hard limit again.
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit {};
  limit.rlim_cur = bytes;
  limit.rlim_max = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The loader must neither replace nor rename something it cannot read as a rules file. Each case
// puts a different obstacle at the path and expects exit code 1 with a message that tells the
// reason.
TEST_F(MessageColorsDeathTest, AFileThatCannotBeUsedStopsTheStartAndIsKept) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    std::string message;
  };
  // The messages are regular expressions: ".*" stands for the temporary folder, whose name differs
  // between runs, and literal parentheses are escaped. The link's target is relative to its own
  // folder, so it points to itself.
  const Case cases[] = {
      {"folder", [](const std::string& path) { fs::create_directories(path); },
       "The colored messages file 'varn.msg' in '.*' is not a plain file"},
      {"link to itself", [](const std::string& path) { fs::create_symlink("varn.msg", path); },
       "Could not open the colored messages file 'varn.msg' in '.*' \\(Too many levels of "
       "symbolic links\\)"},
      {"50 MB", [](const std::string& path) {
         WriteFileText(path, kMessageColorsVersionLine);
         fs::resize_file(path, 50 * 1024 * 1024);  // sparse: no disk is used
       },
       "The colored messages file 'varn.msg' in '.*' is 52428800 bytes long; VARN reads such "
       "files only up to 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(MsgPath());
    c.make(MsgPath());
    // The load runs in a child process but on the same file system, so the checks below see what
    // the child left on disk.
    EXPECT_EXIT((test::QuietFailure(), LoadMessageColors()), testing::ExitedWithCode(1),
                "WARN  : " + c.message);
    // symlink_status looks at the entry itself; following the self-referring link would end in an
    // error.
    EXPECT_TRUE(fs::exists(fs::symlink_status(MsgPath())));
    EXPECT_FALSE(fs::exists(MsgPath() + ".0"));
    EXPECT_FALSE(fs::exists(MsgPath() + ".new"));
  }
}

TEST_F(MessageColorsDeathTest, ADefaultFileThatDoesNotFitLeavesNoCutCopy) {
  // 100 bytes is far less than the 7060 of the default text, so writing it must fail. The limit is
  // set inside the child and ends with it, which is why the load further down succeeds in this
  // process.
  EXPECT_EXIT((test::QuietFailure(), FillTheDiskAfter(100), LoadMessageColors()),
              testing::ExitedWithCode(1), "WARN  : Could not close the initial colored messages file");
  EXPECT_FALSE(fs::exists(MsgPath()));
  EXPECT_FALSE(fs::exists(MsgPath() + ".new"));
  LoadMessageColors();
  EXPECT_EQ(ReadFileText(MsgPath()), DefaultMessageColorsText());
}

TEST(MessageColorRules, RiskyRegularExpressionsAreTold) {
  // Several of these hold a star that repeats nothing: at the start, after '^', inside brackets or
  // escaped. "x\{255\}" is the largest count accepted, and in "\(a\|b\)c*" the star applies to c,
  // outside the group.
  const char* safe[] = {
      "^You .* die",   "[[:alpha:]]*x", "a\\{2,5\\}b",  "\\(ab\\)*c", "*starts with a star",
      "\\(a\\|b\\)c*", "[]*]\\{1,3\\}", "x\\{255\\}",   "^*ab",       "\\(\\*\\)*",
  };
  for (const char* pattern : safe) EXPECT_EQ(RegexRiskReason(pattern), "") << pattern;
  // Covers back-references, counts above 255 (256 is the first refused), repeated groups that
  // contain a repetition at some depth, and a star applied to a star.
  const char* risky[] = {
      "\\(a*\\)\\1",       "\\(.*\\)\\2",        "a\\{1,256\\}",        "a\\{300\\}",
      "\\(a*\\)*",         "\\(a\\+\\)\\{2,3\\}", "\\(\\(a\\)*b\\)*",   "a**",
      "\\(x\\{2\\}\\)\\+",
  };
  for (const char* pattern : risky) EXPECT_NE(RegexRiskReason(pattern), "") << pattern;
}

// The hash starts at 5381 and for each byte multiplies by 33 and adds the byte. "\xff" counts as
// -1 and gives 177572; taken as unsigned it would add 255 and give 177828, a different key.
TEST(MessageColorRules, KeyHashTakesBytesAsSigned) {
  EXPECT_EQ(MessageKeyHash(""), 5381u);
  EXPECT_EQ(MessageKeyHash("a"), 5381u * 33 + 97);
  EXPECT_EQ(MessageKeyHash("\xff"), 5381u * 33 - 1);
}

}  // namespace
}  // namespace varn
