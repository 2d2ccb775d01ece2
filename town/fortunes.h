// Fortune cookies and the fortunes they and the talking walls tell.
#pragma once

#include <string>

namespace varn {

// One of the fortunes, at random; the two that belong inside a cookie only
// when `allow_cookie_only` is 1.
std::string RandomFortune(int allow_cookie_only);
struct Item;
// The fortune inside the eaten cookie.
void EatFortuneCookie(Item* cookie);

}  // namespace varn
