#include "core/plain_output.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

// The formatted text is cut to this length before it is split into words.
constexpr int kPlainFormatLimit = 4999;
// Without a measured screen the console is taken as this wide and high.
constexpr int kFallbackWidth = 80;
constexpr int kFallbackHeight = 25;

std::FILE* output_stream = nullptr;
std::FILE* input_stream = nullptr;
int plain_column = 0;
int plain_indentation = 0;
int plain_lines = 0;
// Whether anything was printed since the last pause, so that a pause never
// waits in front of an empty page.
bool printed_since_pause = false;
// Whether the last character on the current line is a blank (or the line
// has nothing yet), so that two words are never printed as one.
bool last_was_blank = true;
bool literal_output = false;

std::FILE* Output() { return output_stream != nullptr ? output_stream : stdout; }
std::FILE* Input() { return input_stream != nullptr ? input_stream : stdin; }

int PlainWidth() { return MapWidth > 0 ? MapWidth : kFallbackWidth; }
int PlainHeight() { return MapHeight > 0 ? MapHeight : kFallbackHeight; }

void PutText(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), Output());
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Prints one word or one piece of a word longer than the word buffer. Only
// the first piece gets the wrap test and the separating blank, so the pieces
// of a long word follow each other without a gap.
void PrintWord(std::string word, bool keep_together, bool first_piece) {
  if (word.empty()) return;
  const int width = PlainWidth();
  if (first_piece) {
    int needed = plain_column + static_cast<int>(word.size()) + 1;
    if (plain_column != plain_indentation) ++needed;
    // At the margin a new line gives the word no more room, so a word too
    // long for any line starts where it is instead of after an empty line.
    if (width <= needed && plain_column > plain_indentation) {
      PutText("\n");
      PlainNewLine();
    }
    if (!keep_together) {
      if (plain_column > plain_indentation) {
        PutText(" ");
        ++plain_column;
      } else if (last_was_blank) {
        if (plain_column == plain_indentation) {
          size_t start = 0;
          while (start < word.size() && IsBlankOrTab(word[start])) ++start;
          word.erase(0, start);
        }
      } else {
        // A word that ended on or before the indentation column mid-line
        // still gets its separating blank.
        PutText(" ");
        ++plain_column;
      }
    }
  }
  if (!literal_output) std::replace(word.begin(), word.end(), '#', ' ');
  PutText(word);
  std::fflush(Output());
  if (word.empty()) return;
  printed_since_pause = true;
  last_was_blank = word.back() == ' ';
  plain_column = (plain_column + static_cast<int>(word.size())) % width;
  if (plain_column == 0) PlainNewLine();
}

}  // namespace

#ifdef VARN_TEST_SEAMS
void SetPlainStreams(std::FILE* output, std::FILE* input) {
  output_stream = output;
  input_stream = input;
  plain_column = 0;
  plain_lines = 0;
  plain_indentation = 0;
  printed_since_pause = false;
  last_was_blank = true;
}
#endif

void SetPlainLiteral(bool literal) { literal_output = literal; }

void SetPlainIndent(int indentation) {
  plain_indentation = std::clamp(indentation, 0, kMaxIndentation);
}

void PlainPressEnter() {
  if (plain_lines == 0 && !printed_since_pause) return;
  PutText("[PRESS ENTER TO CONTINUE]");
  PlainWaitForEnter();
}

void PlainWaitForEnter() {
  std::fflush(Output());
  // The whole line is read, so that what was typed beyond it cannot run
  // through the next pause.
  int c;
  do {
    c = std::fgetc(Input());
  } while (c != '\n' && c != EOF);
  plain_lines = 0;
  plain_column = 0;
  printed_since_pause = false;
  last_was_blank = true;
}

void PlainNewLine() {
  ++plain_lines;
  plain_column = 0;
  if (plain_lines + 1 >= PlainHeight()) PlainPressEnter();
  PutText(std::string(static_cast<size_t>(plain_indentation), ' '));
  plain_column = plain_indentation;
  last_was_blank = true;
}

void ClearPlainScreen() {
  PutText(std::string(static_cast<size_t>(PlainHeight()), '\n'));
  std::fflush(Output());
  plain_lines = 0;
  plain_column = 0;
  last_was_blank = true;
}

void PrintPlain(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Text the player typed comes in through the arguments and keeps its '~'.
  std::string text = literal_output ? FormatPlainV(kPlainFormatLimit, format, arguments)
                                    : FormatOwnTildesV(kPlainFormatLimit, format, arguments);
  va_end(arguments);

  const int tab_width = std::max(GetTabWidth(), 0);
  bool keep_together = false;
  bool first_piece = true;
  std::string word;
  auto end_word = [&]() {
    PrintWord(word, keep_together, first_piece);
    word.clear();
    first_piece = true;
  };
  auto add_to_word = [&](char c) {
    if (static_cast<int>(word.size()) >= kPlainWordLimit) {
      PrintWord(word, keep_together, first_piece);
      word.clear();
      first_piece = false;
    }
    word += c;
  };

  for (char c : text) {
    switch (c) {
      case '\x01':
        keep_together = !keep_together;
        break;
      case ' ':
        if (keep_together) {
          add_to_word('#');
        } else {
          end_word();
        }
        break;
      case '\t':
        if (keep_together) {
          for (int i = 0; i < tab_width; ++i) add_to_word(' ');
        } else {
          add_to_word(' ');
        }
        break;
      case '\n':
        end_word();
        PutText("\n");
        PlainNewLine();
        break;
      default:
        add_to_word(c);
        break;
    }
  }
  end_word();
  std::fflush(Output());
}

}  // namespace varn
