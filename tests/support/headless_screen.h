// The whole headless screen as text, one line per row: what tests that
// answer keys keep of each screen they see.
#pragma once

#include <string>

#include "core/terminal.h"

namespace varn::test {

inline std::string HeadlessScreenText() {
  std::string text;
  for (int y = 0; y < GetScreenHeight(); ++y) text += HeadlessScreenRow(y) + "\n";
  return text;
}

}  // namespace varn::test
