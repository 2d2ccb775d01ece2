#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/manual_text.h"

namespace varn {
namespace {

// The labels other parts of the game open in chapters A to I, by the
// chapter they belong to. An unknown label stops the game, so every one of
// them must exist, and in the chapter that explains it.
const std::map<std::string, std::vector<std::string>> kLabelsOpenedByTheGame = {
    {"THE_HOROSCOPE_0", {"THE_HOROSCOPE"}},
    {"RACES_0",
     {"THE_RACES", "DARK_ELF", "DRAKELING", "DWARF", "GNOME", "GRAY_ELF", "HIGH_ELF", "HUMAN",
      "HURTHLING", "MIST_ELF", "ORC", "RATLING", "TROLL"}},
    {"PROFESSIONS_0",
     {"PROFESSIONS", "ARCHER", "ASSASSIN", "BARBARIAN", "BARD", "BEASTFIGHTER", "CHAOS_KNIGHT",
      "DUELIST", "DRUID", "ELEMENTALIST", "FARMER", "FIGHTER", "HEALER", "MERCHANT",
      "MINDCRAFTER", "MONK", "NECROMANCER", "PALADIN", "PRIEST", "RANGER", "THIEF",
      "WEAPONSMITH", "WIZARD"}},
    {"SKILLS_0",
     {"SKILLS", "ALCHEMY", "ALERTNESS", "APPRAISING", "ARCHERY", "ATHLETICS", "BACKSTABBING",
      "BRIDGE_BUILDING", "CLIMBING", "CONCENTRATION", "COOKING", "COURAGE",
      "DETECT_ITEM_STATUS", "DETECT_TRAPS", "DISARM_TRAPS", "DODGE", "FIND_WEAKNESS",
      "FIRST_AID", "FLETCHERY", "FOOD_PRESERVATION", "GARDENING", "GEMOLOGY", "HAGGLING",
      "HEALING", "HERBALISM", "LAW", "LISTENING", "LITERACY", "METALLURGY", "MINING", "MUSIC",
      "NECROMANCY", "PICK_LOCKS", "PICK_POCKETS", "SMITHING", "STEALTH", "SURVIVAL",
      "SWIMMING", "TACTICS", "TWO_WEAPON_COMBAT", "VENTRILOQUISM", "WOODCRAFT"}},
    {"TALENTS_0", {"TALENTS"}},
};

// The race, profession and skill entries open in the help window, which on
// an 80-column screen is 52 columns wide.
constexpr size_t kPagerWidth = 78;
constexpr size_t kHelpWindowWidth = 52;

std::vector<std::string> BodyLines(const char* body) {
  std::vector<std::string> lines;
  std::stringstream stream(body);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

// A line that aligns columns with runs of blanks is a table row: wrapping
// it would tear the columns apart, so it must fit as it is.
bool IsKeptLine(const std::string& line) {
  size_t start = line.find_first_not_of(' ');
  return start != std::string::npos && line.find("  ", start) != std::string::npos;
}

// The chapter each section belongs to.
std::map<std::string, std::string> ChapterOfEachLabel() {
  std::map<std::string, std::string> chapter_of;
  std::string chapter;
  for (const ManualSectionSource& section : ManualSectionsFirstHalf()) {
    if (section.level == 0) chapter = section.label;
    chapter_of[section.label] = chapter;
  }
  return chapter_of;
}

TEST(ManualFirstHalf, ChaptersAToIStandInOrderWithTheirTitles) {
  const std::vector<std::pair<std::string, std::string>> chapters = {
      {"INTRODUCTION_TO_VARN_0", "Introduction to VARN"},
      {"GENERATING_A_PLAYER_CHARACTER_0", "Generating a Player Character"},
      {"THE_HOROSCOPE_0", "The Horoscope"},
      {"RACES_0", "Races"},
      {"PROFESSIONS_0", "Professions"},
      {"ALIGNMENT_0", "Alignment"},
      {"SKILLS_0", "Skills"},
      {"TALENTS_0", "Talents"},
      {"WEAPON_SKILLS_0", "Weapon Skills"},
  };
  std::vector<std::pair<std::string, std::string>> found;
  for (const ManualSectionSource& section : ManualSectionsFirstHalf()) {
    if (section.level == 0) found.emplace_back(section.label, section.title);
  }
  EXPECT_EQ(found, chapters);
  ASSERT_FALSE(ManualSectionsFirstHalf().empty());
  EXPECT_EQ(ManualSectionsFirstHalf().front().level, 0);
}

TEST(ManualFirstHalf, SubSectionsNestOneLevelAtATime) {
  int previous = 0;
  for (const ManualSectionSource& section : ManualSectionsFirstHalf()) {
    SCOPED_TRACE(section.label);
    EXPECT_GE(section.level, 0);
    EXPECT_LE(section.level, 3);
    EXPECT_LE(section.level, previous + 1);
    previous = section.level;
  }
}

TEST(ManualFirstHalf, LabelsAreUniqueAndTitled) {
  std::set<std::string> labels;
  for (const ManualSectionSource& section : ManualSectionsFirstHalf()) {
    ASSERT_NE(section.label, nullptr);
    ASSERT_NE(section.title, nullptr);
    EXPECT_TRUE(labels.insert(section.label).second) << "duplicate " << section.label;
    EXPECT_GT(std::strlen(section.title), 0u) << section.label;
    for (const char* c = section.label; *c != '\0'; ++c) {
      EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_')
          << section.label;
    }
  }
}

TEST(ManualFirstHalf, EveryLabelTheGameOpensIsInItsChapter) {
  std::map<std::string, std::string> chapter_of = ChapterOfEachLabel();
  for (const auto& [chapter, labels] : kLabelsOpenedByTheGame) {
    for (const std::string& label : labels) {
      auto found = chapter_of.find(label);
      ASSERT_NE(found, chapter_of.end()) << "missing " << label;
      EXPECT_EQ(found->second, chapter) << label;
    }
  }
}

TEST(ManualFirstHalf, BodiesArePlainTextThatFitsTheScreen) {
  std::set<std::string> help_window_labels;
  for (const auto& [chapter, labels] : kLabelsOpenedByTheGame) {
    for (size_t i = 1; i < labels.size(); ++i) help_window_labels.insert(labels[i]);
  }
  for (const ManualSectionSource& section : ManualSectionsFirstHalf()) {
    SCOPED_TRACE(section.label);
    ASSERT_NE(section.body, nullptr);
    std::string body = section.body;
    EXPECT_FALSE(body.empty());
    EXPECT_NE(body.back(), '\n');
    for (char c : std::string(section.title)) EXPECT_TRUE(c >= 32 && c < 127);
    for (char c : body) {
      // Screen text gives '_', '~' and '#' a meaning of their own; '%' and
      // '\\' would invite formatting trouble.
      EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << int(c);
      EXPECT_EQ(std::strchr("_~#%\\", c), nullptr) << c;
    }
    size_t kept_width = help_window_labels.count(section.label) ? kHelpWindowWidth : kPagerWidth;
    for (const std::string& line : BodyLines(section.body)) {
      if (IsKeptLine(line)) {
        EXPECT_LE(line.size(), kept_width) << line;
      }
      EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << "trailing blank: " << line;
    }
  }
}

}  // namespace
}  // namespace varn
