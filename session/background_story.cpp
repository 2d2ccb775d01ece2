/*
 * Draws and tells a new character's life as printed paragraphs and lets them shape the attributes.
 * ComposeStory is the shared path of the first four stages: it draws a number, prints the text,
 * keeps the number in Game, notes which later paragraphs it rules out and then applies the
 * changes. The departure has its own path, with the profession's modifiers at the end.
 * StoryExclusionTable carries the rulings from one stage to the next, so the stages must run in
 * order and the table must be reset before a new character.
 */
#include "session/background_story.h"

#include <array>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/player_character.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "session/character_creation.h"
#include "state/game_state.h"
#include "state/genders.h"

namespace varn {

// The first two entries are compared with childhood numbers, the third with adulthood numbers. A
// draw is never negative, so -1 matches nothing.
int StoryExclusionTable[kStoryExclusionCount] = {-1, -1, -1};

namespace {

// Colour-word numbers of the looks.
// clang-format off
enum ColourWord : int {
  // The position of a word is its number, from 0 for black to 23 for pearly, and these numbers are
  // what DrawLooks keeps in Game.Misc. A word put in the middle would shift the ones after it.
  kLooksBlack = 0, kLooksWhite, kLooksBrown, kLooksLightBlue, kLooksGreen, kLooksGolden,
  kLooksAmber, kLooksPurple, kLooksYellow, kLooksBlonde, kLooksGray, kLooksBald, kLooksRed,
  kLooksSilver, kLooksBlue, kLooksLightGreen, kLooksTanned, kLooksRuddy, kLooksPale, kLooksLight,
  kLooksDark, kLooksViolet, kLooksPink, kLooksPearly
};
// clang-format on

struct RaceLooks {
  // DrawLooks takes each entry with equal chance, so a repeated colour is a likelier one: human
  // hair lists black twice among seven and comes out black in 2 of 7 draws. The array sizes must
  // match the arguments of Random there.
  int hair[7];
  int eyes[6];
  int complexion[5];
  // Dice for RollDice, before the reduction for women: a human's 15d3+45 gives 60 to 90.
  const char* weight;  // kg
  const char* height;  // cm
};

// clang-format off
constexpr std::array<RaceLooks, kRaceCount> kRaceLooks = {{
    {{kLooksBlack, kLooksBrown, kLooksYellow, kLooksBlonde, kLooksRed, kLooksBrown, kLooksBlack},
     {kLooksLightBlue, kLooksGreen, kLooksBrown, kLooksBrown, kLooksGreen, kLooksBlue},
     {kLooksLight, kLooksTanned, kLooksLight, kLooksTanned, kLooksPale}, "15d3+45", "20d3+150"},  // Human
    {{kLooksBlack, kLooksBlack, kLooksBlack, kLooksBrown, kLooksBrown, kLooksRed, kLooksWhite},
     {kLooksBlack, kLooksBlack, kLooksBlack, kLooksBrown, kLooksBrown, kLooksLightBlue},
     {kLooksBrown, kLooksRuddy, kLooksTanned, kLooksTanned, kLooksDark}, "30d5+150", "30d3+215"},  // Troll
    {{kLooksGolden, kLooksSilver, kLooksBlack, kLooksBlack, kLooksBlack, kLooksSilver, kLooksBrown},
     {kLooksAmber, kLooksAmber, kLooksBlue, kLooksLightBlue, kLooksGolden, kLooksPurple},
     {kLooksLight, kLooksLight, kLooksPale, kLooksPale, kLooksLight}, "10d4+40", "15d3+170"},  // High Elf
    {{kLooksSilver, kLooksSilver, kLooksSilver, kLooksWhite, kLooksGolden, kLooksWhite, kLooksSilver},
     {kLooksAmber, kLooksBlue, kLooksLightBlue, kLooksGolden, kLooksPurple, kLooksPurple},
     {kLooksLight, kLooksLight, kLooksPale, kLooksPale, kLooksLight}, "13d3+40", "17d3+170"},  // Gray Elf
    {{kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksSilver},
     {kLooksBlack, kLooksBlack, kLooksAmber, kLooksAmber, kLooksBlue, kLooksBlue},
     {kLooksBlack, kLooksBlack, kLooksBlack, kLooksBlack, kLooksBlack}, "10d3+35", "10d3+160"},  // Dark Elf
    {{kLooksBlack, kLooksBlack, kLooksBlack, kLooksBrown, kLooksBrown, kLooksBrown, kLooksRed},
     {kLooksBrown, kLooksGreen, kLooksBrown, kLooksBlack, kLooksBrown, kLooksBrown},
     {kLooksTanned, kLooksRuddy, kLooksTanned, kLooksBrown, kLooksTanned}, "20d3+40", "5d4+110"},  // Dwarf
    {{kLooksGray, kLooksBlack, kLooksBrown, kLooksGray, kLooksBlack, kLooksBrown, kLooksWhite},
     {kLooksBrown, kLooksLightBlue, kLooksBlue, kLooksBrown, kLooksGreen, kLooksGreen},
     {kLooksLight, kLooksTanned, kLooksRuddy, kLooksBrown, kLooksTanned}, "20d2+25", "6d4+90"},  // Gnome
    {{kLooksBrown, kLooksBrown, kLooksBrown, kLooksBlack, kLooksBlack, kLooksBlonde, kLooksBlonde},
     {kLooksBrown, kLooksBlue, kLooksBlue, kLooksGreen, kLooksGreen, kLooksLightBlue},
     {kLooksLight, kLooksLight, kLooksLight, kLooksTanned, kLooksTanned}, "10d3+15", "7d4+75"},  // Hurthling
    {{kLooksBlack, kLooksBlack, kLooksBlack, kLooksBlack, kLooksBrown, kLooksBrown, kLooksBald},
     {kLooksBlack, kLooksBlack, kLooksBlack, kLooksBrown, kLooksBrown, kLooksBrown},
     {kLooksBlack, kLooksBrown, kLooksGray, kLooksTanned, kLooksBrown}, "15d4+50", "7d4+165"},  // Orc
    {{kLooksBald, kLooksBald, kLooksBald, kLooksBald, kLooksBald, kLooksBald, kLooksBald},
     {kLooksLightBlue, kLooksLightBlue, kLooksBlue, kLooksBlue, kLooksBlue, kLooksAmber},
     {kLooksGreen, kLooksLightGreen, kLooksBlue, kLooksLightBlue, kLooksGreen}, "10d2+60", "7d4+155"},  // Drakeling
    {{kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksSilver},
     {kLooksWhite, kLooksPearly, kLooksViolet, kLooksPink, kLooksYellow, kLooksWhite},
     {kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite, kLooksWhite}, "5d5+20", "30d2+170"},  // Mist Elf
    {{kLooksBrown, kLooksBrown, kLooksBrown, kLooksBlack, kLooksBlack, kLooksGray, kLooksWhite},
     {kLooksBlack, kLooksBlack, kLooksYellow, kLooksBrown, kLooksBrown, kLooksRed},
     {kLooksBrown, kLooksBrown, kLooksBrown, kLooksBrown, kLooksBrown}, "15d2+45", "10d3+140"},  // Ratling
}};
// clang-format on

// St Le Wi Dx To Ch Ap Ma Pe, by ClassIndex.
// clang-format off
constexpr int kProfessionModifiers[kPCClassCount][kAttributeCount] = {
    {3, -2, 1, 0, 1, 0, 0, -3, 0},     // Fighter
    {2, 1, 2, -1, 0, 4, 2, 1, 0},      // Paladin
    {2, -1, 0, 1, 2, -1, 0, 0, 3},     // Ranger
    {0, 0, 0, 3, 0, 1, 2, 0, 3},       // Thief
    {1, 1, 0, 2, 1, -2, 0, 0, 2},      // Assassin
    {-2, 3, 3, 1, -1, 2, 0, 3, 1},     // Wizard
    {0, 2, 4, -1, 0, 1, 0, 3, 0},      // Priest
    {0, 2, 1, 2, 1, 3, 3, 1, 1},       // Bard
    {2, 1, 3, 2, 1, -3, -1, -1, 2},    // Monk
    {-1, 1, 3, 1, 4, 1, 0, 1, 1},      // Healer
    {2, -1, 1, 1, 3, 0, 0, 1, 1},      // Weaponsmith
    {1, 0, 0, 4, 0, 0, 1, 0, 3},       // Archer
    {0, 1, 2, 1, 0, 3, 1, 0, 1},       // Merchant
    {2, -2, 0, 0, 1, -1, -1, 0, 1},    // Farmer
    {-3, 2, 4, 1, -1, 0, 0, 1, 1},     // Mindcrafter
    {5, -2, 2, 1, 3, -1, -1, -4, 1},   // Barbarian
    {0, 1, 0, 0, 2, 0, 0, 2, 1},       // Druid
    {-1, 2, 2, 0, 1, -4, -3, 3, 0},    // Necromancer
    {-1, 2, 1, 1, 0, -2, -1, 2, 0},    // Elementalist
    {4, -1, -1, 4, 4, -2, -1, -2, 2},  // Beastfighter
    {5, -2, 2, 0, 5, -4, -5, 0, -1},   // Chaos Knight
    {0, 2, 0, 3, 0, 3, 2, -2, 1},      // Duelist
};
// clang-format on

// A number excluded from a draw is drawn again; past this many draws the
// next allowed number is taken, so that no table of exclusions can hold the
// creation up.
constexpr int kMostStoryRedraws = 100;

// These are separate literals because a hex escape takes in all hex digits that follow it: a word
// starting with "a" in the same literal would become part of the code.
#define YELLOW "\x03\xce"
#define GRAY "\x03\xc7"

int PCRace() {
  const int race = Game.Identity.race;
  // An unset or unknown race falls back to human, so that the index into kRaceLooks stays within
  // the table.
  return race >= 0 && race < kRaceCount ? race : kHuman;
}

bool IsMistElf() { return Game.Identity.race == kMistElf; }

bool IsExcluded(StoryGroup group, int stage, int number) {
  // Only the general paragraphs have exclusions; Barbarians and Chaos Knights may draw any number
  // of their stage.
  if (group != StoryGroup::kGeneral) return false;
  if (stage == kChildhoodStage) {
    return number == StoryExclusionTable[0] || number == StoryExclusionTable[1];
  }
  if (stage == kAdulthoodStage) {
    // A Paladin never turns to the paragraph of hard drinking and brawling.
    return number == StoryExclusionTable[2] ||
           (number == 3 && Game.Identity.classIndex == kPaladin);
  }
  return false;
}

int DrawParagraph(StoryGroup group, int stage) {
  const int count = StoryStageTextsOf(group, stage).count;
  int number = Random(count);
  // The first draw and up to 99 more are random; after that the number steps on, wrapping at
  // count. With 3 barred out of eight, stepping from 3 gives 4. At most two numbers are barred in
  // a stage, so three or more paragraphs are enough for the loop to end.
  for (int draw = 1; IsExcluded(group, stage, number); ++draw) {
    number = draw < kMostStoryRedraws ? Random(count) : (number + 1) % count;
  }
  return number;
}

// An early paragraph rules out later ones: origin 0 bars childhood 3 and 0, origin 1 bars
// childhood 3, and childhood 3 bars adulthood 5. Other draws leave the table as it is and nothing
// here clears an entry, which is why ResetStoryExclusions has to run between characters.
void NoteExclusions(StoryGroup group, int stage, int number) {
  if (group != StoryGroup::kGeneral) return;
  if (stage == kOriginStage && number == 0) {
    StoryExclusionTable[0] = 3;
    StoryExclusionTable[1] = 0;
  } else if (stage == kOriginStage && number == 1) {
    StoryExclusionTable[0] = 3;
  } else if (stage == kChildhoodStage && number == 3) {
    StoryExclusionTable[2] = 5;
  }
}

void Change(int attribute, int delta) { ChangePCAttribute(attribute, delta); }

// The amount is a function and is called anew for each attribute, so the changes are independent
// of each other; a plain number would move all attributes by the same step.
void ChangeEach(int (*amount)()) {
  for (int a = 0; a < kAttributeCount; ++a) Change(a, amount());
}

int RandomTwo() { return Random(2); }
int MinusRandomThree() { return -Random(3); }

void ApplyBarbarianStory(int stage, int number) {
  // Stage and number form one case label: the tens are the stage and the units the paragraph, so
  // 21 is paragraph 1 of the youth. This holds while a stage has no more than ten paragraphs.
  switch (stage * 10 + number) {
    case 0:
      Change(kStrength, 2), Change(kDexterity, 1), Change(kToughness, 1), Change(kPerception, 1);
      Change(kLearning, -1), Change(kCharisma, -1);
      break;
    case 1:
      Change(kStrength, -1), Change(kLearning, 2), Change(kCharisma, -1), Change(kWillpower, 1);
      break;
    case 10:
      Change(kLearning, 1), Change(kCharisma, -2);
      break;
    case 11:
      ChangeEach(RandomTwo);
      break;
    case 20:
      Change(kLearning, 1), Change(kToughness, 2), Change(kCharisma, 2);
      break;
    case 21:
      for (int a : {kStrength, kDexterity, kToughness, kPerception}) Change(a, Random(2) + 1);
      Change(kMana, -3);
      Change(kCharisma, -Random(3));
      Change(kLearning, -Random(3));
      break;
    case 30:
      Change(kWillpower, Random(3) + 1);
      break;
    case 31:
      Change(kCharisma, -3), Change(kStrength, 1), Change(kToughness, 2);
      break;
  }
}

void ApplyChaosKnightStory(int stage, int number) {
  switch (stage * 10 + number) {
    case 0:
      Change(kMana, 2), Change(kCharisma, 1);
      break;
    case 1:
      Change(kToughness, 2), Change(kStrength, 1), Change(kWillpower, 1), Change(kCharisma, -2);
      Change(kLearning, -2);
      break;
    case 2:
      Change(kStrength, 1), Change(kWillpower, 1), Change(kLearning, -2);
      break;
    case 3:
      Change(kStrength, 1), Change(kToughness, 1), Change(kLearning, -2);
      break;
    case 4:
      Change(kCharisma, -2);
      // The roll of 0 or 1 for each attribute comes on top of the fixed loss, so charisma moves by
      // -2 or -1 in all.
      ChangeEach(RandomTwo);
      break;
    case 10:
      Change(kWillpower, 1), Change(kCharisma, -2);
      break;
    case 11:
      Change(kLearning, 2), Change(kPerception, 1), Change(kMana, 1), Change(kDexterity, -2);
      Change(kCharisma, -2);
      break;
    case 12:
      Change(kStrength, 1), Change(kWillpower, 1), Change(kMana, -1), Change(kCharisma, -2);
      break;
    case 13:
      Change(kLearning, 2), Change(kDexterity, 1), Change(kCharisma, -2), Change(kAppearance, -1);
      break;
    case 14:
      Change(kStrength, 1), Change(kToughness, 1), Change(kWillpower, 1), Change(kCharisma, -2);
      Change(kLearning, -2);
      break;
    case 20:
      Change(kLearning, 1), Change(kDexterity, 1), Change(kCharisma, 1), Change(kWillpower, -2);
      break;
    case 21:
      Change(kStrength, 2), Change(kToughness, 1), Change(kCharisma, -2), Change(kDexterity, -2);
      break;
    case 22:
    case 24:
      Change(kCharisma, -1), Change(kDexterity, 1);
      break;
    case 23:
      Change(kCharisma, -1), Change(kLearning, 1);
      break;
    case 25:
      Change(kMana, -1), Change(kWillpower, 1);
      break;
    case 30:
      Change(kStrength, 1), Change(kToughness, 1), Change(kWillpower, -1), Change(kCharisma, -1);
      break;
    case 31:
      Change(kStrength, -1), Change(kLearning, 1), Change(kDexterity, -1), Change(kCharisma, 1);
      break;
    case 32:
      Change(kMana, 2), Change(kCharisma, -2);
      break;
    case 33:
      Change(kDexterity, 2), Change(kCharisma, -2);
      break;
    case 34:
      Change(kMana, 2), Change(kWillpower, -2);
      break;
  }
}

void ApplyGeneralStory(int stage, int number) {
  // A number without a case, such as origin 2, leaves the attributes alone.
  switch (stage * 10 + number) {
    case 0:  // origin
      Change(kStrength, -1), Change(kToughness, 1), Change(kLearning, -1), Change(kAppearance, -1);
      break;
    case 1:
      Change(kStrength, 1), Change(kToughness, 1), Change(kLearning, -2), Change(kMana, 1);
      break;
    case 3:
    case 4:
      ChangeEach(RandomTwo);
      break;
    case 5:
      Change(kStrength, 1), Change(kDexterity, 1), Change(kLearning, 1), Change(kCharisma, -2);
      Change(kAppearance, -2);
      break;
    case 6:
      Change(kDexterity, 2), Change(kLearning, 2), Change(kToughness, -1), Change(kMana, -2);
      break;
    case 7:
      Change(kCharisma, Random(2) != 0 ? -2 : 2);
      Change(kMana, 3), Change(kStrength, -2), Change(kToughness, -1), Change(kLearning, 1);
      break;
    case 10:  // childhood
      Change(kDexterity, 1), Change(kCharisma, -2);
      break;
    case 11:
      // A lambda without captures converts to the plain function pointer that ChangeEach takes;
      // one with captures would not compile here. The amounts are 0 to 2.
      ChangeEach([] { return Random(3); });
      break;
    case 12:
      Change(kLearning, Random(3) + 1);
      Change(kToughness, -Random(3));
      Change(kCharisma, 1);
      break;
    case 13:
      ChangeEach(MinusRandomThree);
      break;
    case 14:
      // The three points fall independently, so one attribute may receive two or all three.
      for (int time = 0; time < 3; ++time) Change(Random(kAttributeCount), 1);
      break;
    case 15:
      Change(kToughness, 1), Change(kStrength, 1), Change(kLearning, -2);
      break;
    case 16:
      Change(kCharisma, 2), Change(kAppearance, 1);
      break;
    case 17:
      Change(kLearning, 2), Change(kMana, 1);
      break;
    case 20:  // youth
      Change(kStrength, 1), Change(kLearning, -1), Change(kDexterity, 1), Change(kToughness, 1);
      break;
    case 21:
      Change(kLearning, 2), Change(kCharisma, -2), Change(kToughness, 1);
      Change(kWillpower, Random(2));
      break;
    case 22:
      // Each attribute has an even chance to be spared; otherwise it loses 1 to 5.
      for (int a = 0; a < kAttributeCount; ++a) {
        if (Random(2) != 0) Change(a, -(Random(5) + 1));
      }
      break;
    case 23:
      Change(kCharisma, Random(4) + 1);
      Change(kWillpower, Random(2));
      Change(kStrength, Random(2));
      Change(kLearning, -Random(3));
      break;
    case 24:
      Change(kStrength, 1), Change(kWillpower, 1), Change(kDexterity, 1), Change(kToughness, 1);
      Change(kLearning, -1), Change(kCharisma, -2);
      break;
    case 25:
      Change(kLearning, -2);
      break;
    case 26:
      Change(kLearning, 1), Change(kMana, 1);
      break;
    case 27:
      Change(kCharisma, 2), Change(kLearning, 1);
      break;
    case 30:  // adulthood
      Change(kLearning, -Random(2));
      Change(kWillpower, Random(2));
      break;
    case 31:
      ChangeEach(RandomTwo);
      break;
    case 32:
      Change(kStrength, Random(2));
      Change(kLearning, Random(4) + 1);
      Change(kToughness, 1);
      break;
    case 33:
      Change(kWillpower, 1), Change(kToughness, 3);
      Change(kCharisma, -(Random(4) + 1));
      break;
    case 34:
      Change(kWillpower, 3);
      break;
    case 35:
      Change(kLearning, 1);
      break;
    case 36:
      // One draw decides between the stronger and the more learned outcome, so strength and
      // learning move in opposite directions; toughness rises in either case.
      if (Random(2) != 0) {
        Change(kStrength, 1), Change(kLearning, -1), Change(kToughness, 1);
      } else {
        Change(kStrength, -1), Change(kLearning, 1), Change(kToughness, 1);
      }
      break;
    case 37:
      Change(kDexterity, 1), Change(kMana, 1), Change(kLearning, 2);
      break;
  }
}

void ApplyStoryChanges(StoryGroup group, int stage, int number) {
  // Mist elves take two random points, possibly on the same attribute, in place of the paragraph's
  // own changes. The return comes before the group is looked at, so this holds for all
  // professions.
  if (IsMistElf()) {
    for (int time = 0; time < 2; ++time) Change(Random(kAttributeCount), 1);
    return;
  }
  switch (group) {
    case StoryGroup::kBarbarianGroup:
      ApplyBarbarianStory(stage, number);
      break;
    case StoryGroup::kChaosKnightGroup:
      ApplyChaosKnightStory(stage, number);
      break;
    case StoryGroup::kGeneral:
      ApplyGeneralStory(stage, number);
      break;
  }
}

void StartParagraph() {
  // A line already begun is ended first; at column 0 no empty line is added.
  if (GetCursorX() != 0) PrintScreenText("\n");
}

void ComposeStory(int stage) {
  const StoryGroup group = PCStoryGroup();
  const int number = DrawParagraph(group, stage);
  StartParagraph();
  PrintScreenText("___%s", StoryParagraphText(group, stage, number).c_str());
  // The number is kept and not the text, since StoryParagraphText finds the text again from group,
  // stage and number.
  Game.Vitals.storyChoices[stage] = number;
  // Noted even when the attributes are fixed, since the exclusions concern the text of later
  // paragraphs and not the changes.
  NoteExclusions(group, stage, number);
  // ChooseAttributes sets AttributesFixed when the values come from spent points; the story is
  // then told without touching what the player paid for.
  if (AttributesFixed == 0) ApplyStoryChanges(group, stage, number);
}

}  // namespace

void ResetStoryExclusions() {
  for (int& number : StoryExclusionTable) number = -1;
}

void DrawLooks() {
  const RaceLooks& looks = kRaceLooks[PCRace()];
  PCMiscState& misc = Game.Misc;
  misc.hairColour = looks.hair[Random(7)];
  misc.eyeColour = looks.eyes[Random(6)];
  misc.complexion = looks.complexion[Random(5)];
  misc.weightKg = RollDice(looks.weight);
  misc.heightCm = RollDice(looks.height);
  if (Game.Identity.gender == kFemale) {
    // Multiplying before dividing keeps the integers meaningful, for 8 / 10 alone would be 0. A
    // roll of 61 kg becomes 48 and one of 175 cm becomes 157.
    misc.weightKg = misc.weightKg * 8 / 10;
    misc.heightCm = misc.heightCm * 18 / 20;
  }
}

std::string DescribeLooks() {
  // Baldness is kept as a hair colour, which would not fit into the phrase for hair, so it
  // replaces the whole phrase.
  const std::string hair = Game.Misc.hairColour == kLooksBald
                               ? std::string("are bald and have")
                               : Format("have %s hair,", GetPCHairColor().c_str());
  return Format("You %s %s eyes and a %s complexion.", hair.c_str(), GetPCEyeColor().c_str(),
                GetPCComplexion().c_str());
}

void ComposeOriginStory() {
  // The looks have to be drawn before DescribeLooks reads them from Game.Misc. They are drawn and
  // printed also when the attributes are fixed.
  DrawLooks();
  StartParagraph();
  PrintScreenText("%s\n", DescribeLooks().c_str());
  ComposeStory(kOriginStage);
}

void ComposeChildhoodStory() { ComposeStory(kChildhoodStage); }
void ComposeYouthStory() { ComposeStory(kYouthStage); }
void ComposeAdulthoodStory() { ComposeStory(kAdulthoodStage); }

void ComposeDepartureStory() {
  StartParagraph();
  const int gender = Game.Identity.gender;
  // Unlike the changes in ComposeStory, this point and the profession's modifiers below are
  // applied without asking AttributesFixed.
  if (gender == kMale) Change(kStrength, 1);
  if (gender == kFemale) Change(kDexterity, 1);
  const int age = GetPCAge();
  const int profession = Game.Identity.classIndex;
  // Stays 0 for the groups with a single departure text.
  int number = 0;
  std::string text;
  switch (PCStoryGroup()) {
    case StoryGroup::kBarbarianGroup:
      text = Format("At the age of %d you leave your tribe to explore the outside world.", age);
      break;
    case StoryGroup::kChaosKnightGroup:
      // No draw is made for a mist elf, who gets text 1 in every game.
      number = IsMistElf() ? 1 : Random(kChaosKnightDepartureCount);
      text = ChaosKnightDepartureTable[number];
      // The text comes from a table and not from a format literal, so the age is put in by hand.
      // The entry must hold "%d": without it find returns npos and replace throws.
      text.replace(text.find("%d"), 2, std::to_string(age));
      break;
    case StoryGroup::kGeneral:
      text =
          Format("At the age of %d you end your apprenticeship. You are now a fully learned " YELLOW
                 "%s" GRAY ".",
                 age, ClassName(profession).c_str());
      break;
  }
  Game.Vitals.chaosKnightStory = number;
  PrintScreenText("___%s", text.c_str());
  // This comes on top of the story: a male Fighter gets 1 strength from his gender and 3 from the
  // table, 4 in all, and loses 2 in learning.
  for (int a = 0; a < kAttributeCount; ++a) {
    Change(a, ProfessionAttributeModifier(profession, a));
  }
}

int ProfessionAttributeModifier(int profession, int attribute) {
  // An index outside the table counts as no change, so a profession of -1 gives 0 instead of
  // reading before the first row.
  if (profession < 0 || profession >= kPCClassCount || attribute < 0 ||
      attribute >= kAttributeCount) {
    return 0;
  }
  return kProfessionModifiers[profession][attribute];
}

}  // namespace varn
