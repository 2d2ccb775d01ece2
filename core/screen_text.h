// Text on the curses screen: control bytes, paging, titles, progress lines.
#pragma once

#include <string>

namespace varn {

// The start-up's progress line, centred on row MapHeight - 2; an empty text
// clears the row.
void ShowProgressLine(const std::string& text);

}  // namespace varn
