// The second half of the compiled manual (chapters J to R) and the viewer
// texts: structure, the labels other screens open, and the limits the pager
// and the windows rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/manual_text.h"
#include "core/viewer_texts.h"

namespace varn {
namespace {

// Checks the compiled text tables of the second half of the manual and of the viewers, without
// drawing a screen. Two lookup helpers walk the section table in its stored order, so a section's
// chapter is judged by its position between two chapter labels. The text checks cut each body into
// lines first and then test every line on its own for characters and width. Checks that later
// statements depend on use ASSERT and end the test, while the others use EXPECT and let it report
// further entries.
constexpr size_t kPagerWidth = 78;

// Cuts the text at each newline and keeps empty pieces, so n newlines give n + 1 lines: "a\n"
// yields "a" and "", and an empty text yields one empty line. The result is therefore never empty.
// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    // At the last line there is no newline, and npos is passed on as the length, which substr
    // takes as "up to the end".
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Accepts the codes 32 to 126. A byte above 127 fails whether char is signed (it is negative) or
// unsigned (it is too large). Tabs and newlines fail too, so a text of several lines has to be
// split before it is tested here. An empty text passes.
bool IsPrintableAscii(std::string_view text) {
  for (char c : text) {
    if (c < 32 || c > 126) return false;
  }
  return true;
}

// A line whose words are separated by a run of blanks somewhere after its
// indentation is a table row or an aligned list line: the pager must not wrap it.
bool IsKeptLine(std::string_view line) {
  // The search for two blanks starts at the first non-blank, so indentation alone does not count:
  // "  Key  value" is kept, "  Key value" is not. A line of blanks only has no such start and is
  // not kept.
  size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line.find("  ", first) != std::string_view::npos;
}

// Returns the first section with exactly this label, or null if there is none. The comparison goes
// by content, not by pointer, and needs a non-null label in each section it passes.
const ManualSectionSource* FindSection(std::string_view label) {
  for (const ManualSectionSource& section : ManualSectionsSecondHalf()) {
    if (label == section.label) return &section;
  }
  return nullptr;
}

// Position of the first section with this label in table order. A label that is not found gives
// the number of sections, which is larger than any real index.
size_t SectionIndex(std::string_view label) {
  auto sections = ManualSectionsSecondHalf();
  for (size_t i = 0; i < sections.size(); ++i) {
    if (label == sections[i].label) return i;
  }
  return sections.size();
}

TEST(ManualTextSecond, ChaptersJToRComeInMenuOrderWithTheirLabelsAndTitles) {
  struct Chapter {
    const char* label;
    const char* title;
  };
  const std::vector<Chapter> expected = {
      {"ATTRIBUTES_0", "Attributes"},
      {"EXPERIENCE_AND_GAINING_LEVELS_0", "Experience and Gaining Levels"},
      {"MAGIC_AND_SPELLS_0", "Magic & Spells"},
      {"MINDCRAFT_0", "Mindcraft"},
      {"CORRUPTIONS_0", "Corruptions"},
      {"THE_GAME_IN_GENERAL_AND_THE_MONSTER_MEMORY_0", "The Game in General & The Monster Memory"},
      {"GUIDE_FOR_BEGINNERS_HOW_TO_START_0", "Guide for Beginners (How to Start)"},
      {"CREDITS_0", "Credits"},
      {"CUSTOMIZING_VARN_0", "Customizing VARN"},
  };
  auto sections = ManualSectionsSecondHalf();
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.front().level, 0) << "the half must open with chapter J";

  std::vector<Chapter> chapters;
  // Starting at -1 makes the first section's limit 0, so it has to be a chapter. After that only a
  // step down is limited: level 1 followed by 3 fails, while 3 followed by 1 passes.
  int previous_level = -1;
  for (const ManualSectionSource& section : sections) {
    EXPECT_GE(section.level, 0) << section.label;
    EXPECT_LE(section.level, 3) << section.label;
    // A sub-section hangs below the section before it; levels never skip.
    EXPECT_LE(section.level, previous_level + 1) << section.label;
    previous_level = section.level;
    if (section.level == 0) chapters.push_back({section.label, section.title});
  }
  // The loop below indexes both lists with one counter, so unequal sizes must end the test here.
  ASSERT_EQ(chapters.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(chapters[i].label, expected[i].label);
    EXPECT_STREQ(chapters[i].title, expected[i].title);
  }
}

TEST(ManualTextSecond, LabelsAreUniqueAndDoNotClaimTheFirstHalfsLabels) {
  // Labels that the chapters A to I own: their chapter labels, the chapters
  // other screens open, and the race, profession and skill help labels.
  const std::set<std::string> first_half = {
      "INTRODUCTION_TO_VARN_0", "GENERATING_A_PLAYER_CHARACTER_0", "THE_HOROSCOPE_0", "RACES_0",
      "PROFESSIONS_0", "ALIGNMENT_0", "SKILLS_0", "TALENTS_0", "WEAPON_SKILLS_0", "THE_RACES",
      "THE_HOROSCOPE", "PROFESSIONS", "SKILLS", "TALENTS", "DARK_ELF", "DRAKELING", "DWARF",
      "GNOME", "GRAY_ELF", "HIGH_ELF", "HUMAN", "HURTHLING", "MIST_ELF", "ORC", "RATLING", "TROLL",
      "ARCHER", "ASSASSIN", "BARBARIAN", "BARD", "BEASTFIGHTER", "CHAOS_KNIGHT", "DUELIST",
      "DRUID", "ELEMENTALIST", "FARMER", "FIGHTER", "HEALER", "MERCHANT", "MINDCRAFTER", "MONK",
      "NECROMANCER", "PALADIN", "PRIEST", "RANGER", "THIEF", "WEAPONSMITH", "WIZARD", "ALCHEMY",
      "ALERTNESS", "APPRAISING", "ARCHERY", "ATHLETICS", "BACKSTABBING", "BRIDGE_BUILDING",
      "CLIMBING", "CONCENTRATION", "COOKING", "COURAGE", "DETECT_ITEM_STATUS", "DETECT_TRAPS",
      "DISARM_TRAPS", "DODGE", "FIND_WEAKNESS", "FIRST_AID", "FLETCHERY", "FOOD_PRESERVATION",
      "GARDENING", "GEMOLOGY", "HAGGLING", "HEALING", "HERBALISM", "LAW", "LISTENING", "LITERACY",
      "METALLURGY", "MINING", "MUSIC", "NECROMANCY", "PICK_LOCKS", "PICK_POCKETS", "SMITHING",
      "STEALTH", "SURVIVAL", "SWIMMING", "TACTICS", "TWO_WEAPON_COMBAT", "VENTRILOQUISM",
      "WOODCRAFT"};
  std::set<std::string> seen;
  for (const ManualSectionSource& section : ManualSectionsSecondHalf()) {
    // Building a std::string from a null pointer is undefined, so this has to stop the test before
    // the next line.
    ASSERT_NE(section.label, nullptr);
    std::string label = section.label;
    EXPECT_FALSE(label.empty());
    // insert reports false in second when the label is already in the set, which is how a repeat
    // shows up.
    EXPECT_TRUE(seen.insert(label).second) << "duplicate label " << label;
    EXPECT_EQ(first_half.count(label), 0u) << label << " belongs to the first half";
  }
}

TEST(ManualTextSecond, EveryLabelOpenedFromTheGameIsASectionOfItsChapter) {
  // The spell screens open the magic help and each spell's identifier.
  const std::vector<const char*> magic_labels = {
      "MAGIC_AND_SPELLS",
      "MAGIC_MISSILE_MINOR_PUNISHMENT",
      "LIGHTNING_BOLT_DIVINE_WRATH",
      "IDENTIFY_ENLIGHTENMENT",
      "LIGHT",
      "DARKNESS",
      "CURE_LIGHT_WOUNDS",
      "KNOCK_DIVINE_KEY",
      "DISARM_TRAP",
      "FIRE_BALL_MAJOR_PUNISHMENT",
      "BLESS",
      "SLOW_MONSTER",
      "CALM_MONSTER",
      "CURE_SERIOUS_WOUNDS",
      "CURE_CRITICAL_WOUNDS",
      "HEAL",
      "CURE_DISEASE",
      "NEUTRALIZE_POISON",
      "INVISIBILITY_VEIL_OF_THE_GODS",
      "DESTROY_UNDEAD_DISPEL_UNDEAD",
      "SLOW_POISON",
      "TELEPORTATION_ETHEREAL_BRIDGE",
      "REMOVE_CURSE",
      "GREATER_IDENTIFY_GREATER_ENLIGHTENMENT",
      "EARTHQUAKE",
      "REVELATION",
      "KNOW_ALIGNMENT",
      "CREATE_ITEM_DIVINE_FAVOR",
      "SUMMON_MONSTERS",
      "PETRIFICATION",
      "FROST_BOLT_NETHER_BOLT",
      "ACID_BOLT",
      "FIRE_BOLT_HELLISH_FLAMES",
      "STRENGTH_OF_ATLAS_LORDLY_MIGHT",
      "MAGIC_LOCK_SEAL_OF_THE_SPHERES",
      "IMPROVED_FIREBALL_INVOKED_DEVASTATION",
      "FARSIGHT",
      "WEB",
      "STUN_RAY_LESSER_DIVINE_TOUCH",
      "DEATH_RAY_GREATER_DIVINE_TOUCH",
      "MAGIC_MAP_KNOWLEDGE_OF_THE_ANCIENTS",
      "MYSTIC_SHOVEL_DIVINE_DIGGER",
      "BURNING_HANDS_BAPTISM_OF_FIRE",
      "WISH",
      "SCARE_MONSTER_HOLY_AWE",
      "ICE_BALL_FREEZING_FURY",
      "LIGHTNING_BALL_HEAVENLY_FURY",
      "ACID_BALL_RAIN_OF_SORROW",
  };
  // An entry lost from the list above would otherwise go unnoticed, since the loop checks just
  // what is listed.
  ASSERT_EQ(magic_labels.size(), 48u);  // the help and the 47 spells
  // The two chapter labels are exclusive bounds: a spell's section must stand after the first and
  // before the second. If the magic chapter's label were not found, its index would be the table
  // size and every comparison with it below would fail.
  const size_t chapter = SectionIndex("MAGIC_AND_SPELLS_0");
  const size_t next_chapter = SectionIndex("MINDCRAFT_0");
  for (const char* label : magic_labels) {
    const ManualSectionSource* section = FindSection(label);
    // The section is dereferenced next, so a missing label ends the test here and the labels after
    // it are not tried.
    ASSERT_NE(section, nullptr) << "missing section " << label;
    EXPECT_GE(section->level, 1) << label;
    size_t index = SectionIndex(label);
    EXPECT_GT(index, chapter) << label;
    EXPECT_LT(index, next_chapter) << label;
  }
}

TEST(ManualTextSecond, BodiesArePrintableAndKeptLinesFitThePager) {
  for (const ManualSectionSource& section : ManualSectionsSecondHalf()) {
    SCOPED_TRACE(section.label);
    ASSERT_NE(section.title, nullptr);
    ASSERT_NE(section.body, nullptr);
    EXPECT_GT(std::strlen(section.title), 0u);
    EXPECT_TRUE(IsPrintableAscii(section.title));
    // An empty body becomes a single empty line and so fails both the front and the back check.
    // Empty lines between paragraphs are allowed.
    std::vector<std::string_view> lines = SplitLines(section.body);
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(lines.front().empty()) << "body starts with an empty line";
    EXPECT_FALSE(lines.back().empty()) << "body ends with an empty line";
    for (std::string_view line : lines) {
      EXPECT_TRUE(IsPrintableAscii(line)) << line;
      // The emptiness test comes first because back() on an empty view is undefined.
      EXPECT_FALSE(!line.empty() && line.back() == ' ') << "trailing blank: " << line;
      // Other lines may be longer than the pager is wide, because they can be wrapped; only
      // aligned ones have to fit as they stand.
      if (IsKeptLine(line)) {
        EXPECT_LE(line.size(), kPagerWidth) << line;
      }
    }
  }
}

TEST(ManualTextSecond, ViewerLinesAreShortPrintableAndTheFaqHasItsBugSection) {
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
      // Here every line is held to the width, aligned or not, unlike the lines of the manual's
      // bodies.
      EXPECT_LE(std::strlen(line), kPagerWidth) << line;
      EXPECT_TRUE(IsPrintableAscii(line)) << line;
    }
  }
  // The title screen sends bug reporters to section VII of the mini-FAQ.
  bool has_bug_section = false;
  for (const char* line : ReadmeLines()) {
    std::string_view text = line;
    // The full stop and blank in the prefix keep a heading such as "VIII. " from matching. The
    // word is looked for in lower case and on the same line as the number.
    if (text.starts_with("VII. ") && text.find("bug") != std::string_view::npos) {
      has_bug_section = true;
    }
  }
  EXPECT_TRUE(has_bug_section);
}

TEST(ManualTextSecond, ExpertSettingsWarningFitsItsQuestionWindow) {
  std::string_view text = ExpertSettingsWarningText();
  ASSERT_FALSE(text.empty());
  // The question window formats its text into 2000 characters.
  EXPECT_LT(text.size(), 2000u);
  for (std::string_view line : SplitLines(text)) {
    EXPECT_TRUE(IsPrintableAscii(line)) << line;
  }
  EXPECT_NE(text.find("[P]"), std::string_view::npos);
  EXPECT_NE(text.find("Z"), std::string_view::npos);
}

}  // namespace
}  // namespace varn
