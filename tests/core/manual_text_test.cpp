// The compiled manual, both halves under one set of rules (chapters A to I
// and J to R), and the other compiled texts the viewers and dialogs show:
// structure, the labels other screens open, and the limits the pager and the
// windows rely on.
#include "core/manual_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/configuration.h"
#include "core/manual.h"
#include "core/viewer_texts.h"

namespace varn {
namespace {

constexpr size_t kPagerWidth = 78;
// The entries the game opens in the help window, which on an 80-column
// screen is 52 columns wide.
constexpr size_t kHelpWindowWidth = 52;

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

bool IsPrintableAscii(std::string_view text) {
  for (char c : text) {
    if (c < 32 || c > 126) return false;
  }
  return true;
}

// A line that aligns columns with runs of blanks after its indentation is a
// table row: wrapping it would tear the columns apart, so it must fit as it
// is.
bool IsKeptLine(std::string_view line) {
  size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line.find("  ", first) != std::string_view::npos;
}

std::vector<ManualSectionSource> WholeManual() {
  std::vector<ManualSectionSource> sections;
  for (auto half : {ManualSectionsFirstHalf(), ManualSectionsSecondHalf()}) {
    sections.insert(sections.end(), half.begin(), half.end());
  }
  return sections;
}

// The labels other parts of the game open, by the chapter that explains
// them: one opened in the pager, and entries opened in the help window. An
// unknown label stops the game, so every one of them must exist.
struct OpenedLabels {
  const char* chapter;
  const char* in_pager;
  std::vector<std::string> in_help_window;
};

const std::vector<OpenedLabels>& LabelsOpenedByTheGame() {
  static const std::vector<OpenedLabels> labels = {
      {"THE_HOROSCOPE_0", "THE_HOROSCOPE", {}},
      {"RACES_0",
       "THE_RACES",
       {"DARK_ELF", "DRAKELING", "DWARF", "GNOME", "GRAY_ELF", "HIGH_ELF", "HUMAN", "HURTHLING",
        "MIST_ELF", "ORC", "RATLING", "TROLL"}},
      {"PROFESSIONS_0",
       "PROFESSIONS",
       {"ARCHER", "ASSASSIN", "BARBARIAN", "BARD", "BEASTFIGHTER", "CHAOS_KNIGHT", "DUELIST",
        "DRUID", "ELEMENTALIST", "FARMER", "FIGHTER", "HEALER", "MERCHANT", "MINDCRAFTER", "MONK",
        "NECROMANCER", "PALADIN", "PRIEST", "RANGER", "THIEF", "WEAPONSMITH", "WIZARD"}},
      {"SKILLS_0",
       "SKILLS",
       {"ALCHEMY", "ALERTNESS", "APPRAISING", "ARCHERY", "ATHLETICS", "BACKSTABBING",
        "BRIDGE_BUILDING", "CLIMBING", "CONCENTRATION", "COOKING", "COURAGE",
        "DETECT_ITEM_STATUS", "DETECT_TRAPS", "DISARM_TRAPS", "DODGE", "FIND_WEAKNESS",
        "FIRST_AID", "FLETCHERY", "FOOD_PRESERVATION", "GARDENING", "GEMOLOGY", "HAGGLING",
        "HEALING", "HERBALISM", "LAW", "LISTENING", "LITERACY", "METALLURGY", "MINING", "MUSIC",
        "NECROMANCY", "PICK_LOCKS", "PICK_POCKETS", "SMITHING", "STEALTH", "SURVIVAL",
        "SWIMMING", "TACTICS", "TWO_WEAPON_COMBAT", "VENTRILOQUISM", "WOODCRAFT"}},
      {"TALENTS_0", "TALENTS", {}},
      // The spell screens open each spell's identifier.
      {"MAGIC_AND_SPELLS_0",
       "MAGIC_AND_SPELLS",
       {"MAGIC_MISSILE_MINOR_PUNISHMENT", "LIGHTNING_BOLT_DIVINE_WRATH", "IDENTIFY_ENLIGHTENMENT",
        "LIGHT", "DARKNESS", "CURE_LIGHT_WOUNDS", "KNOCK_DIVINE_KEY", "DISARM_TRAP",
        "FIRE_BALL_MAJOR_PUNISHMENT", "BLESS", "SLOW_MONSTER", "CALM_MONSTER",
        "CURE_SERIOUS_WOUNDS", "CURE_CRITICAL_WOUNDS", "HEAL", "CURE_DISEASE", "NEUTRALIZE_POISON",
        "INVISIBILITY_VEIL_OF_THE_GODS", "DESTROY_UNDEAD_DISPEL_UNDEAD", "SLOW_POISON",
        "TELEPORTATION_ETHEREAL_BRIDGE", "REMOVE_CURSE", "GREATER_IDENTIFY_GREATER_ENLIGHTENMENT",
        "EARTHQUAKE", "REVELATION", "KNOW_ALIGNMENT", "CREATE_ITEM_DIVINE_FAVOR",
        "SUMMON_MONSTERS", "PETRIFICATION", "FROST_BOLT_NETHER_BOLT", "ACID_BOLT",
        "FIRE_BOLT_HELLISH_FLAMES", "STRENGTH_OF_ATLAS_LORDLY_MIGHT",
        "MAGIC_LOCK_SEAL_OF_THE_SPHERES", "IMPROVED_FIREBALL_INVOKED_DEVASTATION", "FARSIGHT",
        "WEB", "STUN_RAY_LESSER_DIVINE_TOUCH", "DEATH_RAY_GREATER_DIVINE_TOUCH",
        "MAGIC_MAP_KNOWLEDGE_OF_THE_ANCIENTS", "MYSTIC_SHOVEL_DIVINE_DIGGER",
        "BURNING_HANDS_BAPTISM_OF_FIRE", "WISH", "SCARE_MONSTER_HOLY_AWE",
        "ICE_BALL_FREEZING_FURY", "LIGHTNING_BALL_HEAVENLY_FURY", "ACID_BALL_RAIN_OF_SORROW"}},
  };
  return labels;
}

std::set<std::string> HelpWindowLabels() {
  std::set<std::string> labels;
  for (const OpenedLabels& opened : LabelsOpenedByTheGame()) {
    labels.insert(opened.in_help_window.begin(), opened.in_help_window.end());
  }
  return labels;
}

// ---- Each half ----------------------------------------------------------------

struct ManualHalf {
  const char* name;
  std::span<const ManualSectionSource> (*sections)();
  size_t first_chapter;  // its first chapter in the chapter menu's table
  size_t chapter_count;
};

class ManualHalves : public testing::TestWithParam<ManualHalf> {};

TEST_P(ManualHalves, ChaptersComeInMenuOrderWithTheMenusLabelsAndTitles) {
  const ManualHalf& half = GetParam();
  auto sections = half.sections();
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.front().level, 0) << "a half opens with a chapter";
  std::vector<std::pair<std::string, std::string>> found;
  for (const ManualSectionSource& section : sections) {
    if (section.level == 0) found.emplace_back(section.label, section.title);
  }
  std::vector<std::pair<std::string, std::string>> menu;
  for (size_t i = half.first_chapter; i < half.first_chapter + half.chapter_count; ++i) {
    menu.emplace_back(ManualChapterTable[i].label, ManualChapterTable[i].title);
  }
  EXPECT_EQ(found, menu);
}

TEST_P(ManualHalves, SubSectionsNestOneLevelAtATime) {
  int previous = 0;
  for (const ManualSectionSource& section : GetParam().sections()) {
    SCOPED_TRACE(section.label);
    EXPECT_GE(section.level, 0);
    EXPECT_LE(section.level, 3);
    EXPECT_LE(section.level, previous + 1);
    previous = section.level;
  }
}

TEST_P(ManualHalves, BodiesArePlainTextThatFitsTheScreen) {
  const std::set<std::string> help_window_labels = HelpWindowLabels();
  for (const ManualSectionSource& section : GetParam().sections()) {
    SCOPED_TRACE(section.label);
    ASSERT_NE(section.title, nullptr);
    ASSERT_NE(section.body, nullptr);
    EXPECT_GT(std::strlen(section.title), 0u);
    EXPECT_TRUE(IsPrintableAscii(section.title)) << section.title;
    const std::vector<std::string_view> lines = SplitLines(section.body);
    EXPECT_FALSE(lines.front().empty()) << "the body starts with an empty line";
    EXPECT_FALSE(lines.back().empty()) << "the body ends with an empty line";
    const bool in_help_window = help_window_labels.count(section.label) != 0;
    const size_t kept_width = in_help_window ? kHelpWindowWidth : kPagerWidth;
    for (std::string_view line : lines) {
      EXPECT_TRUE(IsPrintableAscii(line)) << line;
      // The pager shows every character as it stands, but a window drops
      // each '~' of its text.
      if (in_help_window) {
        EXPECT_EQ(line.find('~'), std::string_view::npos) << line;
      }
      EXPECT_FALSE(!line.empty() && line.back() == ' ') << "trailing blank: " << line;
      if (IsKeptLine(line)) {
        EXPECT_LE(line.size(), kept_width) << line;
      }
    }
  }
}

std::string HalfName(const testing::TestParamInfo<ManualHalf>& half) { return half.param.name; }

INSTANTIATE_TEST_SUITE_P(ManualText, ManualHalves,
                         testing::Values(ManualHalf{"ChaptersAToI", ManualSectionsFirstHalf, 0, 9},
                                         ManualHalf{"ChaptersJToR", ManualSectionsSecondHalf, 9, 9}),
                         HalfName);

// ---- The whole manual --------------------------------------------------------

TEST(ManualText, LabelsAreUniqueOverBothHalvesAndWrittenInCapitals) {
  std::set<std::string> labels;
  for (const ManualSectionSource& section : WholeManual()) {
    ASSERT_NE(section.label, nullptr);
    const std::string label = section.label;
    EXPECT_FALSE(label.empty());
    EXPECT_TRUE(labels.insert(label).second) << "duplicate " << label;
    for (char c : label) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << label;
    }
  }
}

TEST(ManualText, EveryLabelTheGameOpensIsASectionOfItsChapter) {
  std::map<std::string, std::pair<std::string, int>> chapter_and_level;
  std::string chapter;
  for (const ManualSectionSource& section : WholeManual()) {
    if (section.level == 0) chapter = section.label;
    chapter_and_level[section.label] = {chapter, section.level};
  }
  for (const OpenedLabels& opened : LabelsOpenedByTheGame()) {
    std::vector<std::string> labels = opened.in_help_window;
    labels.push_back(opened.in_pager);
    for (const std::string& label : labels) {
      auto found = chapter_and_level.find(label);
      ASSERT_NE(found, chapter_and_level.end()) << "missing " << label;
      EXPECT_EQ(found->second.first, opened.chapter) << label;
      EXPECT_GE(found->second.second, 1) << label;
    }
  }
}

// Every option has its entry in the list under The Options, "  Key: ..." at
// the start of a line. A number option's entry writes no values of its own:
// the manual shows those of the option's row, which the game plays by.
TEST(ManualText, EveryOptionHasItsEntryAndANumberOptionShowsTheValuesOfItsRow) {
  std::map<std::string, std::string> written;  // the key and what its entry says of the values
  bool listing = false;
  for (const ManualSectionSource& section : WholeManual()) {
    // The list is the sub-sections below The Options.
    if (section.level <= 1) listing = std::string_view(section.label) == "CUSTOMIZING_OPTIONS";
    if (!listing) continue;
    for (std::string_view line : SplitLines(section.body)) {
      const size_t colon = line.find(": ");
      if (!line.starts_with("  ") || line.starts_with("   ") || colon == std::string_view::npos) {
        continue;
      }
      written[std::string(line.substr(2, colon - 2))] = line.substr(colon + 2);
    }
  }
  const ManualSection& options = FindManualSection("CUSTOMIZING_OPTIONS");
  const std::vector<HelpLine>& compiled = HelpLineTable();
  for (int index = 0; index < kOptionCount; ++index) {
    const OptionDefinition& option = OptionDefinitionTable[index];
    const auto entry = written.find(option.key);
    ASSERT_NE(entry, written.end()) << option.key << " has no entry under The Options";
    const OptionValueRule rule = OptionValueRuleOf(index);
    if (rule.kind != OptionKind::Number) continue;
    EXPECT_EQ(entry->second, "<range>") << option.key << ": the manual keeps values of its own";
    ASSERT_TRUE(rule.has_range) << option.key;
    std::string values = std::to_string(rule.minimum) + " to " + std::to_string(rule.maximum);
    if (rule.has_special) values = std::to_string(rule.special_value) + ", or " + values;
    const std::string shown = "  " + std::string(option.key) + ": " + values + " (" +
                              option.default_value + ")";
    EXPECT_TRUE(std::any_of(compiled.begin() + options.first_line,
                            compiled.begin() + options.end_line,
                            [&](const HelpLine& line) { return line.text == shown; }))
        << shown;
  }
}

// ---- The other compiled texts ------------------------------------------------

TEST(ManualText, ViewerLinesAreShortPrintableAndTheFaqHasItsBugSection) {
  struct Viewer {
    const char* name;
    std::span<const char* const> lines;
  };
  const Viewer viewers[] = {
      {"credits", CreditsLines()},
      {"mini-FAQ", ReadmeLines()},
      {"postcard quest", PostcardQuestLines()},
  };
  for (const Viewer& viewer : viewers) {
    SCOPED_TRACE(viewer.name);
    ASSERT_FALSE(viewer.lines.empty());
    EXPECT_GT(std::strlen(viewer.lines.front()), 0u);
    for (const char* line : viewer.lines) {
      ASSERT_NE(line, nullptr);
      EXPECT_LE(std::strlen(line), kPagerWidth) << line;
      EXPECT_TRUE(IsPrintableAscii(line)) << line;
    }
  }
  // The title screen sends bug reporters to section VII of the mini-FAQ.
  bool has_bug_section = false;
  for (const char* line : ReadmeLines()) {
    std::string_view text = line;
    if (text.starts_with("VII. ") && text.find("bug") != std::string_view::npos) {
      has_bug_section = true;
    }
  }
  EXPECT_TRUE(has_bug_section);
}

TEST(ManualText, ExpertSettingsWarningOffersTheKeysOfItsQuestion) {
  std::string_view text = ExpertSettingsWarningText();
  ASSERT_FALSE(text.empty());
  // The question window formats its text into 2000 characters.
  EXPECT_LT(text.size(), 2000u);
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::string_view line : lines) {
    EXPECT_TRUE(IsPrintableAscii(line)) << line;
  }
  // The question takes P (proceed) and Z (stay away, also the default): each
  // is offered as an entry of its own, and the last line asks for them.
  for (std::string_view key : {"[P] ", "[Z] "}) {
    bool offered = false;
    for (std::string_view line : lines) {
      size_t start = line.find_first_not_of(' ');
      if (start != std::string_view::npos && line.substr(start).starts_with(key)) offered = true;
    }
    EXPECT_TRUE(offered) << key;
  }
  EXPECT_EQ(lines.back(), "Your choice [P, Z to abort]?");
}

}  // namespace
}  // namespace varn
