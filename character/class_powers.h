// Class powers: the abilities a profession gains with its levels, the
// screen that lists them (tab 5 of the character view) and the letters
// that invoke the active ones.
#pragma once

#include <string>

namespace varn {

struct InfoTabReaction;

// A Mindcrafter and a Necromancer have class powers from the start, every
// other profession above level 5.
bool PCHasClassPowers();

// The level-up hook: at the levels that bring a power, the box that tells
// it (and the Duelist's weapon skills at 40).
void AnnounceClassPowerGain();
// The Bard's and the Healer's rewards at every level gained.
void ApplyBardLevelReward();
void ApplyHealerLevelReward();

// The class powers screen. With `command` (the screen opened to invoke a
// power) a PC without powers, or one whose state forbids the action, is
// told so and the view closes at no cost.
void ClassPowerMenu(InfoTabReaction* reaction, bool command);
// Prints the profession's lines for the PC as it is now and collects the
// letters of the powers it can invoke now.
void DescribeClassPowers(std::string* letters);
// The bottom row and the key, upper-cased; a key of the view fills
// `reaction`, a letter leaves it undecided.
char ClassPowerPrompt(InfoTabReaction* reaction, const std::string& letters);
// Runs the power the letter stands for: 1 when a class power ran, 0 after
// mindcraft, which keeps its own account of the time it took.
int InvokeClassPower(char letter);

}  // namespace varn
