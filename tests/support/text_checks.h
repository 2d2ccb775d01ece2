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

// Where `part` stands in `text` (the screen's or the printed text, its rows
// joined by line ends) as a reader takes in wrapped text, from `from` on, or
// npos. A run of blanks reads as one blank, and a line end with the blanks
// around it as one blank or, where the wrap cut a word, as nothing: a word
// longer than the room left on its row (a folder's path, say) goes on in the
// next row wherever the row ends, so a text that names a path is read the
// same whatever the path's length. Blanks elsewhere must match.
inline size_t FindWrapped(const std::string& text, const std::string& part, size_t from = 0) {
  auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (size_t start = from; start < text.size(); ++start) {
    if (is_blank(text[start])) continue;
    size_t at = start;
    size_t wanted = 0;
    while (wanted < part.size()) {
      if (is_blank(part[wanted])) {
        if (at >= text.size() || !is_blank(text[at])) break;
        while (at < text.size() && is_blank(text[at])) ++at;
        while (wanted < part.size() && is_blank(part[wanted])) ++wanted;
        continue;
      }
      if (at < text.size() && is_blank(text[at])) {
        bool line_end = false;
        while (at < text.size() && is_blank(text[at])) line_end |= text[at++] == '\n';
        if (!line_end) break;
      }
      if (at >= text.size() || text[at] != part[wanted]) break;
      ++at;
      ++wanted;
    }
    if (wanted == part.size()) return start;
  }
  return std::string::npos;
}

inline bool ContainsWrapped(const std::string& text, const std::string& part) {
  return FindWrapped(text, part) != std::string::npos;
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

// The rows inside the frame of the window on a screen: each row's part
// between "| " and " |", without what stands around the window, joined by
// line ends (for FindWrapped).
inline std::string FramedRows(const std::string& screen) {
  std::string text;
  size_t start = 0;
  while (start <= screen.size()) {
    size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    const std::string row = screen.substr(start, end - start);
    const size_t left = row.find("| ");
    const size_t right = row.rfind(" |");
    if (left != std::string::npos && right != std::string::npos && right > left) {
      text += row.substr(left + 2, right - left - 2) + "\n";
    }
    start = end + 1;
  }
  return text;
}

// The same rows as one text, squeezed.
inline std::string FramedText(const std::string& screen) { return Squeezed(FramedRows(screen)); }

#ifdef VARN_DRIVER_DIR
// The path of a driver program of tests/drivers ("screen" for
// varn_driver_screen).
inline std::string DriverProgram(const std::string& name) {
  return std::string(VARN_DRIVER_DIR) + "/varn_driver_" + name;
}
#endif

}  // namespace varn::test
