#include "core/message_colors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/folders.h"
#include "core/plain_output.h"
#include "core/terminal.h"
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
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

class MessageColors : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    // Wide and tall enough that the failure path's plain lines neither wrap
    // nor pause.
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 1000;
    MapHeight = 1000;
    output_ = std::tmpfile();
    SetPlainStreams(output_, nullptr);
    TakeSystemMessages();
  }
  void TearDown() override {
    FreeMessageColors();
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
    std::fflush(output_);
    std::rewind(output_);
    std::string text;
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
  EXPECT_EQ(written.size(), 7060u);
  EXPECT_EQ(Fnv1a(written), 0xc815a4828c2fb15bull);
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
    const MsgColor* rule = FindMessageColor(c.pattern);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->color, c.color);
    EXPECT_EQ(rule->no_skip, c.no_skip);
    EXPECT_EQ(rule->suppress, c.suppress);
    EXPECT_FALSE(rule->replacement.has_value());
  }
  EXPECT_EQ(FindMessageColor("#You lust for blood!"), nullptr);
  EXPECT_EQ(FindMessageColor("You lust for blood!"), nullptr);

  // A second start reads the file it finds and leaves it alone.
  LoadMessageColors();
  EXPECT_EQ(ReadFileText(MsgPath()), written);
  EXPECT_FALSE(fs::exists(MsgPath() + ".0"));
}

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
      ASSERT_TRUE(rule->replacement.has_value());
      EXPECT_EQ(*rule->replacement, c.replacement);
    }
  }
  EXPECT_EQ(RegexMessageColorRuleCount(), 2);
}

TEST_F(MessageColors, BadLinesAreReportedAndTheRestStillLoads) {
  LoadFile(
      ":Light red\n"                 // line 2: names are case-sensitive
      ":regex\n"
      "[\n"                          // line 4
      "\\(ab*\\)\\1\n"               // line 5: back-reference
      "a\\{1,32767\\}\n"             // line 6: huge count
      "\\(x\\{1,100\\}\\)\\{1,100\\}\n"  // line 7: nested repetition
      + std::string(1100, 'z') + "\n"    // line 8: too long
      + ":no_regex\n"
        ":light red\n"
        "Play goes on.\n");
  std::string printed = Printed();
  const char* expected[] = {
      "[ERROR: Invalid command/color 'Light red' in line 2 of file 'varn.msg'.]\n",
      "[ERROR: Invalid regular expression on line 4 of file 'varn.msg'.]\n",
      "[ERROR: Refused the regular expression on line 5 of file 'varn.msg': it uses a "
      "back-reference, which can take very long to match.]\n",
      "[ERROR: Refused the regular expression on line 6 of file 'varn.msg': a repetition "
      "count above 255 makes it too large.]\n",
      "[ERROR: Refused the regular expression on line 7 of file 'varn.msg': a repeated group "
      "repeats inside, which can take very long to match.]\n",
      "[ERROR: Line 8 of file 'varn.msg' is longer than 1022 characters and is ignored.]\n",
  };
  size_t at = 0;
  for (const char* message : expected) {
    size_t found = printed.find(message, at);
    EXPECT_NE(found, std::string::npos) << message << "\nin:\n" << printed;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(RegexMessageColorRuleCount(), 0);
  const MsgColor* rule = FindMessageColor("Play goes on.");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->color, 12);
}

TEST_F(MessageColors, AnOutdatedFileIsRenamedAndReplacedByTheDefault) {
  WriteFileText(MsgPath(), "# DO NOT CHANGE: [Colored messages file version 2]\n:red\nOld.\n");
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

TEST_F(MessageColors, AFolderInThePlaceOfTheFileIsLeftAlone) {
  fs::create_directories(MsgPath());
  LoadMessageColors();
  EXPECT_TRUE(fs::is_directory(MsgPath()));
  EXPECT_EQ(MessageColorRuleCount(), 0);
  EXPECT_NE(Printed().find("'varn.msg' in the data folder is not a plain file"),
            std::string::npos);
}

TEST(MessageColorRules, RiskyRegularExpressionsAreTold) {
  const char* safe[] = {
      "^You .* die",   "[[:alpha:]]*x", "a\\{2,5\\}b",  "\\(ab\\)*c", "*starts with a star",
      "\\(a\\|b\\)c*", "[]*]\\{1,3\\}", "x\\{255\\}",   "^*ab",       "\\(\\*\\)*",
  };
  for (const char* pattern : safe) EXPECT_EQ(RegexRiskReason(pattern), "") << pattern;
  const char* risky[] = {
      "\\(a*\\)\\1",       "\\(.*\\)\\2",        "a\\{1,256\\}",        "a\\{300\\}",
      "\\(a*\\)*",         "\\(a\\+\\)\\{2,3\\}", "\\(\\(a\\)*b\\)*",   "a**",
      "\\(x\\{2\\}\\)\\+",
  };
  for (const char* pattern : risky) EXPECT_NE(RegexRiskReason(pattern), "") << pattern;
}

TEST(MessageColorRules, KeyHashTakesBytesAsSigned) {
  EXPECT_EQ(MessageKeyHash(""), 5381u);
  EXPECT_EQ(MessageKeyHash("a"), 5381u * 33 + 97);
  EXPECT_EQ(MessageKeyHash("\xff"), 5381u * 33 - 1);
}

}  // namespace
}  // namespace varn
