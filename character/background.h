// The PC as a person: the background tab with looks, body measures, age,
// birthday and the story; the self-knowledge screen; the background,
// character and achievement sections of the character log; and the small
// services of the same record: the body weight, a Monk's step and the
// switch of the alignment-feeling messages.
#pragma once

#include <cstdint>
#include <string>

#include "character/info_tabs.h"
#include "data/background_story_table.h"

namespace varn {

// The legendary emperor of the dwarves, whom the achievements name.
inline constexpr const char* kDwarvenEmperorName = "Brannoc Urdahelm";

// On from the start of a game; silenced around alignment changes that must
// not be felt.
void SetAlignmentMessagesEnabled(int enabled);
bool AreAlignmentMessagesEnabled();

// The thousandths of a normal step that a Monk's steps take.
int GetMonkMoveCost();
// The PC's body weight in kilograms (1) or pounds (0), at least 1.
int GetPCWeight(int kilograms);
// The height as the background shows it: "%d cm", or feet and inches
// ("5'10\"", "6'").
std::string PCHeightText(bool metric);

// The background tab (tab 11) of the character-information view.
void ShowCharacterBackground(InfoTabReaction* reaction);
// The self-knowledge screen of a potion, a spell or a statue: every
// intrinsic the PC has and how fast it regenerates.
void ShowSelfKnowledge();

// Sections of the character log, into the game log's text.
void WriteBackgroundLog();
void WriteCharacterInfoLog();
void WriteAchievementsLog();
// The life record of the achievements without their heading: time
// survived, companions lost, places visited, attribute changes and deeds.
// Also part of the game summary.
void WriteAchievementLines();

bool IsPCDeadOfOldAge();
// The gold in the backpack, 0 without any.
int64_t GetPCBackpackGoldAmount();

// ---- The story of the character's background ---------------------------------

// The profession groups whose paragraphs tell a character's story.
enum class StoryGroup { kBarbarianGroup, kChaosKnightGroup, kGeneral };
StoryGroup PCStoryGroup();
const StoryStageTexts& StoryStageTextsOf(StoryGroup group, int stage);
// The paragraph as the story told it (a Mist Elf's own text): the first
// paragraph of the young adulthood ends with the choice of the profession,
// except for a Barbarian, who is born to it. Empty for a number the stage
// does not have.
std::string StoryParagraphText(StoryGroup group, int stage, int number);
// The stored paragraphs, for the character screens.
std::string GetOriginStory();
std::string GetChildhoodStory();
std::string GetYouthStory();
std::string GetAdulthoodStory();

}  // namespace varn
