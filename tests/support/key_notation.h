// The key codes a player types for a key sequence written in the keymap's
// notation ("\Ct", "\Mq", ":k", "\S"), as the game reads them from the
// keyboard: for the unit tests' key sources and the soak's key files alike.
#pragma once

#include <string>
#include <vector>

#include "core/terminal.h"

namespace varn::test {

inline constexpr int kEnterKeyCode = 13;  // what the terminal hands over for Enter
inline constexpr int kEscapeKeyCode = 27;

inline std::vector<int> KeyCodesOfNotation(const std::string& notation) {
  std::vector<int> codes;
  for (size_t at = 0; at < notation.size(); ++at) {
    if (notation[at] != '\\' || at + 1 == notation.size()) {
      codes.push_back(static_cast<unsigned char>(notation[at]));
      continue;
    }
    const char mark = notation[++at];
    switch (mark) {
      case 'S': codes.push_back(' '); break;
      case 'n': codes.push_back(kEnterKeyCode); break;
      case 't': codes.push_back('\t'); break;
      case 'L': codes.push_back(kKeyLeft); break;
      case 'R': codes.push_back(kKeyRight); break;
      case 'U': codes.push_back(kKeyUp); break;
      case 'D': codes.push_back(kKeyDown); break;
      case 'P': codes.push_back(kKeyKeypadUpperRight); break;
      case 'p': codes.push_back(kKeyKeypadLowerRight); break;
      case 'C':
        if (at + 1 < notation.size()) codes.push_back(notation[++at] & 0x1f);
        break;
      case 'M':
        codes.push_back(kEscapeKeyCode);  // Alt: Escape, then the key as itself
        break;
      default:
        if (mark >= '1' && mark <= '9') {
          codes.push_back(FunctionKey(mark - '0'));
        } else {
          codes.push_back(static_cast<unsigned char>(mark));  // "\\"
        }
    }
  }
  return codes;
}

}  // namespace varn::test
