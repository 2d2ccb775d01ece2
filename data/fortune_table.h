// The fortunes that cookies, talking walls and some characters tell.
#pragma once

namespace varn {

inline constexpr int kFortuneCount = 211;
// The two fortunes that belong inside a cookie and nowhere else.
inline constexpr int kFirstCookieOnlyFortune = 142;
inline constexpr int kLastCookieOnlyFortune = 143;

extern const char* const FortuneTable[kFortuneCount];

}  // namespace varn
