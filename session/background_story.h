// The background story of a new character: the looks, then five paragraphs
// (origin, childhood, youth, young adulthood and departure), each drawn from
// the set of its profession's group (Barbarian, Chaos Knight, or any other
// profession). Most paragraphs change a few attributes, so the story shapes
// the starting values. The paragraph numbers and the looks are kept in the
// GameState and the texts shown again on the character screens.
#pragma once

#include <string>

#include "character/background.h"
#include "state/pc_record.h"
#include "data/background_story_table.h"

namespace varn {

// Paragraph numbers the general draw may not give: two for the childhood,
// one for the adulthood; -1 none. Reset before every game.
inline constexpr int kStoryExclusionCount = 3;
extern int StoryExclusionTable[kStoryExclusionCount];
void ResetStoryExclusions();

// Draws hair, eyes, complexion, height and weight by race and gender.
void DrawLooks();
// "You have black hair, green eyes and a light complexion." (or "You are
// bald and have ..."), of the looks drawn.
std::string DescribeLooks();

// Each draws, prints and applies one paragraph; called in this order. The
// origin draws and prints the looks first.
void ComposeOriginStory();
void ComposeChildhoodStory();
void ComposeYouthStory();
void ComposeAdulthoodStory();
void ComposeDepartureStory();

// The profession's change of an attribute when the apprenticeship ends.
int ProfessionAttributeModifier(int profession, int attribute);

}  // namespace varn
