/*
 * XORs text in place, over the full length of a string or up to the first zero byte of a character
 * field; null is ignored.
 */
#include "core/scramble.h"

namespace varn {

void ScrambleInPlace(std::string& text) {
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ kScrambleKey);
}

void ScrambleInPlace(char* text) {
  if (text == nullptr) return;
  for (; *text != '\0'; ++text) *text = static_cast<char>(static_cast<uint8_t>(*text) ^ kScrambleKey);
}

std::string ScrambleToBuffer(const std::string& text) {
  std::string copy = text;
  ScrambleInPlace(copy);
  return copy;
}

}  // namespace varn
