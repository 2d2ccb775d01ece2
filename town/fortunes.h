// Fortune cookies and the fortunes they and the talking walls tell.
#pragma once

#include <string>

namespace varn {

// One of the fortunes, at random.
std::string RandomFortune();
struct Item;
// The fortune inside the eaten cookie.
void EatFortuneCookie(Item* cookie);

}  // namespace varn
