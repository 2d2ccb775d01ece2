// What the trainers and traders share: the PC's purse and the questions a
// speaker asks beside its square.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Monster;

// The gold pieces of the backpack's gold stack (0 without one).
int64_t CarriedGold();
// Takes `price` gold pieces from the gold stack; the caller has compared
// the price with CarriedGold first.
void PayGold(int64_t price);
// "Do you want to <question>?" in a dialog placed at the speaker's square.
bool AskSpeaker(const Monster* speaker, const std::string& question, int yes_by_default);
// The title of a speaker's menus: its subject name and its sound verb.
std::string SpeakerMenuTitle(const Monster* speaker);
// True for a female PC.
bool IsPCFemale();

}  // namespace varn
