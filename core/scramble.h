// The one-byte scramble of the high-score files, the ghost crypt and the
// typed JSON object files. Every byte is XORed with one fixed key, so the
// same call scrambles and unscrambles. The key is a byte that never occurs
// in plain text (it is not even part of valid UTF-8), so a scrambled text
// holds no zero byte and keeps its length.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

inline constexpr uint8_t kScrambleKey = 0xF7;

void ScrambleInPlace(std::string& text);
// A zero-terminated text, scrambled up to its terminator (for fixed
// character fields that a file stores byte for byte).
void ScrambleInPlace(char* text);
inline void ScrambleText(std::string& text) { ScrambleInPlace(text); }
inline void ScrambleText(char* text) { ScrambleInPlace(text); }
// A scrambled copy; the text itself stays as it is.
std::string ScrambleToBuffer(const std::string& text);

}  // namespace varn
