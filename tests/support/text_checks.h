// Small text checks shared by the end-to-end tests.
#pragma once

#include <string>

namespace varn::test {

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The text with every run of blanks, tabs and line ends as one blank: for
// messages that the plain output or a window wraps.
inline std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (blank && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += blank ? ' ' : c;
  }
  return squeezed;
}

// The words of a screen with the frames of its boxes taken out: for a text
// that a box wraps.
inline std::string BoxWords(const std::string& screen) {
  std::string text = screen;
  for (char& c : text) {
    if (c == '|') c = ' ';
  }
  return Squeezed(text);
}

// The text inside the frame of the window on a screen: each row's part
// between "| " and " |", without what stands around the window, the rows
// joined and squeezed.
inline std::string FramedText(const std::string& screen) {
  std::string text;
  size_t start = 0;
  while (start <= screen.size()) {
    size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    const std::string row = screen.substr(start, end - start);
    const size_t left = row.find("| ");
    const size_t right = row.rfind(" |");
    if (left != std::string::npos && right != std::string::npos && right > left) {
      text += row.substr(left + 2, right - left - 2) + " ";
    }
    start = end + 1;
  }
  return Squeezed(text);
}

#ifdef VARN_DRIVER_DIR
// The path of a driver program of tests/drivers ("screen" for
// varn_driver_screen).
inline std::string DriverProgram(const std::string& name) {
  return std::string(VARN_DRIVER_DIR) + "/varn_driver_" + name;
}
#endif

}  // namespace varn::test
