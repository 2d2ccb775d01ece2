// The paragraphs of the background stories, by stage and profession group
// (data/background_story_table.cpp).
#pragma once

namespace varn {

inline constexpr int kStoryStageCount = 4;  // origin, childhood, youth, adulthood
inline constexpr int kOriginStage = 0;
inline constexpr int kChildhoodStage = 1;
inline constexpr int kYouthStage = 2;
inline constexpr int kAdulthoodStage = 3;

// The paragraphs of one stage of one group.
struct StoryStageTexts {
  int count;
  const char* const* texts;
};
extern const StoryStageTexts BarbarianStoryTable[kStoryStageCount];
extern const StoryStageTexts ChaosKnightStoryTable[kStoryStageCount];
extern const StoryStageTexts GeneralStoryTable[kStoryStageCount];
// A Mist Elf's own texts of the four stages.
extern const char* const MistElfStoryTable[kStoryStageCount];
// The Chaos Knight's four departures, each with "%d" for the age.
inline constexpr int kChaosKnightDepartureCount = 4;
extern const char* const ChaosKnightDepartureTable[kChaosKnightDepartureCount];

}  // namespace varn
