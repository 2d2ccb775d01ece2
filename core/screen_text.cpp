/*
 * Turns formatted game text with embedded control bytes into wrapped, coloured rows.
 * PrintScreenTextV formats the text and applies a matching message colour entry, SplitScreenText
 * cuts it into words and control pieces, and ScreenTextLayout places these one by one on a
 * TextCanvas. The terminal and an in-memory grid share that path, so LayOutScreenText wraps by the
 * same rules as real printing. Colour output, literal mode, margin, paging and line-end clearing
 * are file-wide settings that last from one call to the next, and control bytes inside a text can
 * flip the first two. The rest serves prompts, titles, screenshots and number input.
 */
#include "core/screen_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_colors.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr int kScreenTextLimit = 4999;
constexpr int kCenteredLineLimit = 199;
constexpr int kCenteredTextLimit = 99;
constexpr int kMaxNumberDigits = 20;
constexpr const char* kPressSpacePrompt = "[Press SPACE to continue]";
// The prompt stands this far from the right edge.
constexpr int kPressSpaceOffset = 28;

bool colored_output = false;
bool literal_output = false;
int left_margin = 0;
bool paging = false;
bool clear_line_ends = false;
void (*game_log_line_hook)(const std::string& line) = nullptr;

// The '~' rule of game text: dropped before ! ( ) ? [ ] { } ; : , . or the
// end of the text (white space between does not count), else ','.
bool DropsTilde(const std::string& text, size_t at) {
  size_t next = at + 1;
  while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\n')) {
    ++next;
  }
  if (next >= text.size()) return true;
  return std::strchr("!()?[]{};:,.", text[next]) != nullptr;
}

bool IsOtherWhiteSpace(char c) { return c == '\r' || c == '\v' || c == '\f'; }

// Where a screen text is laid out: the real screen, or a grid in tests.
class TextCanvas {
 public:
  virtual ~TextCanvas() = default;
  virtual int Column() const = 0;
  virtual int Row() const = 0;
  // Writes the text; at the right edge the cursor goes on at the start of
  // the next row, as a terminal does.
  virtual void Write(const std::string& text) = 0;
  // Clears the rest of the row and moves to the start of the next one.
  virtual void NewLine() = 0;
  virtual void ClearLineEnd() = 0;
  virtual void SetColor(int color) = 0;
  virtual void Refresh() = 0;
  // Paging: the press-SPACE prompt and a cleared screen.
  virtual void PageBreak() = 0;
};

// Keeps no position of its own: column and row are read from the terminal cursor, so a text goes
// on where the last output or MoveCursor left it.
class ScreenCanvas : public TextCanvas {
 public:
  int Column() const override { return GetCursorX(); }
  int Row() const override { return GetCursorY(); }
  void Write(const std::string& text) override { ScreenPutString(text, false); }
  void NewLine() override { ScreenPutChar('\n', false); }
  void ClearLineEnd() override { ClearToEndOfLineAndRefresh(); }
  void SetColor(int color) override { SetTextColor(color); }
  void Refresh() override { RefreshScreen(); }
  void PageBreak() override {
    PressSpaceToContinue();
    ClearScreen();
    RefreshScreen();
  }
};

// An empty screen of the given width in memory, as tall as the text needs.
class GridCanvas : public TextCanvas {
 public:
  explicit GridCanvas(int width) : width_(std::max(width, 1)) {}
  int Column() const override { return column_; }
  int Row() const override { return row_; }
  void Write(const std::string& text) override {
    for (char c : text) {
      Cell(row_, column_) = c;
      if (++column_ >= width_) {
        column_ = 0;
        ++row_;
      }
    }
  }
  void NewLine() override {
    ClearLineEnd();
    column_ = 0;
    ++row_;
  }
  void ClearLineEnd() override {
    for (int column = column_; column < width_; ++column) Cell(row_, column) = ' ';
  }
  void SetColor(int /*color*/) override {}
  void Refresh() override {}
  void PageBreak() override {}

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows = rows_;
    // An all-blank row finds no match, and npos + 1 wraps to 0, so the whole row is erased.
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    while (static_cast<int>(rows.size()) <= row_) rows.emplace_back();
    return rows;
  }

 private:
  char& Cell(int row, int column) {
    while (static_cast<int>(rows_.size()) <= row) rows_.emplace_back(width_, ' ');
    return rows_[row][column];
  }

  int width_;
  int column_ = 0;
  int row_ = 0;
  std::vector<std::string> rows_;
};

// Lays pieces out on a canvas: wrapping at `width`, the left margin,
// paging, line-end clearing and the colours.
class ScreenTextLayout {
 public:
  ScreenTextLayout(TextCanvas& canvas, int width, int entry_color)
      : canvas_(canvas), width_(width), entry_color_(entry_color) {}

  void Place(const ScreenTextPiece& piece) {
    switch (piece.kind) {
      case ScreenTextPiece::Kind::kWord:
        PlaceWord(piece);
        break;
      case ScreenTextPiece::Kind::kNewLine:
        // A newline right after a row that wrapped exactly adds no empty
        // line; a newline that starts the text or follows another does.
        if (canvas_.Column() != left_margin || piece.forced) LineBreak();
        break;
      case ScreenTextPiece::Kind::kToggleColorOutput:
        colored_output = !colored_output;
        if (!colored_output) canvas_.SetColor(7);
        break;
      case ScreenTextPiece::Kind::kColor:
        if (colored_output) canvas_.SetColor(piece.color);
        break;
    }
  }

  void Finish() {
    if (clear_line_ends) canvas_.ClearLineEnd();
  }

 private:
  void PlaceWord(const ScreenTextPiece& piece) {
    const int length = static_cast<int>(piece.text.size());
    int column = canvas_.Column();
    // Counts the blank before the word and, ahead of a newline, one spare column. With width 20,
    // column 10 and margin 0, a 9-letter word needs 20 and fills the row exactly; before a newline
    // it needs 21 and moves down.
    int needed = column + length + (column > left_margin ? 1 : 0) + (piece.before_newline ? 1 : 0);
    if (needed > width_ && column > left_margin) LineBreak();
    column = canvas_.Column();
    // A plain word that follows earlier output gets a blank even when the text holds none:
    // printing "Hit" and then "points" in two calls gives "Hit points". A leading colour code,
    // keep-together or literal mode prevents this.
    bool blank = piece.separated || (!piece.keep_together && !piece.literal && !piece.joined);
    if (column > left_margin && blank) canvas_.Write(" ");
    // The entry colour is set again for each word, so it wins over colour codes inside the text,
    // and it applies even while colour output is off.
    if (entry_color_ >= 0) canvas_.SetColor(entry_color_);
    canvas_.Write(piece.text);
    // The word ended exactly at the right edge and the terminal went on in
    // the next row: that row starts like any other.
    if (canvas_.Column() == 0) NewLineStart();
  }

  void LineBreak() {
    if (clear_line_ends) canvas_.ClearLineEnd();
    canvas_.NewLine();
    NewLineStart();
  }

  // The start of a new row: a page break near the bottom, then the margin.
  void NewLineStart() {
    if (paging && canvas_.Row() >= MapHeight - 2) canvas_.PageBreak();
    while (canvas_.Column() < left_margin) {
      int before = canvas_.Column();
      canvas_.Write(" ");
      canvas_.Refresh();
      // With width 10 and margin 12, the tenth blank on the grid takes the column from 9 back to
      // 0, and the loop ends here instead of running forever.
      if (canvas_.Column() <= before) break;  // the margin lies beyond the screen
    }
  }

  TextCanvas& canvas_;
  int width_;
  int entry_color_;
};

void LayOut(TextCanvas& canvas, const std::string& text, int width, int entry_color) {
  // The control bytes switch the settings for good, as the setters do.
  std::vector<ScreenTextPiece> pieces =
      SplitScreenText(text, literal_output, MaxInt(GetTabWidth(), 0));
  ScreenTextLayout layout(canvas, width, entry_color);
  // Splitting is finished before the first piece is placed, so literal_output already holds its
  // final value here; the layout relies on the literal flag stored in each piece. colored_output,
  // by contrast, flips when its piece is placed.
  for (const ScreenTextPiece& piece : pieces) layout.Place(piece);
  layout.Finish();
}

void PrintScreenTextV(const char* format, va_list arguments) {
  std::string text = FormatPlainV(kScreenTextLimit, format, arguments);
  int entry_color = -1;
  if (ConfigIsTrue("Colored_Messages")) {
    const MsgColor* entry = LookUpMessageColor(format, text);
    if (entry != nullptr) {
      // A message that is suppressed, or replaced by an empty text, returns before the layout, so
      // nothing is drawn and control bytes in it flip no setting.
      if (entry->suppress) return;
      if (entry->replacement.has_value()) {
        if (entry->replacement->empty()) return;
        text = *entry->replacement;
      }
      entry_color = entry->color;
    }
  }
  SetInverseVideo(false);
  if (!colored_output) SetTextColor(7);
  ScreenCanvas canvas;
  LayOut(canvas, text, MapWidth, entry_color);
}

void AddGameLogLine(const std::string& line) {
  if (game_log_line_hook != nullptr) game_log_line_hook(line);
}

}  // namespace

// ---- Splitting ---------------------------------------------------------------

std::vector<ScreenTextPiece> SplitScreenText(const std::string& text, bool& literal,
                                             int tab_width) {
  // `literal` is the caller's flag and carries over to its next text, while keep-together starts
  // off in each call. A word is closed before either mode changes, so its piece records the mode
  // it was written in.
  std::vector<ScreenTextPiece> pieces;
  std::string word;
  bool keep_together = false;
  // A blank outside keep-together stood since the last word.
  bool separated = false;
  // A colour code stood right after a word (or at the start): the next word
  // goes on without a blank, so a colour change does not split a word.
  bool joined = false;

  auto end_word = [&](bool before_newline) {
    if (word.empty()) return;
    ScreenTextPiece piece;
    piece.kind = ScreenTextPiece::Kind::kWord;
    piece.text = word;
    if (!literal) std::replace(piece.text.begin(), piece.text.end(), '_', ' ');
    piece.keep_together = keep_together;
    piece.literal = literal;
    piece.separated = separated;
    piece.joined = joined;
    piece.before_newline = before_newline;
    pieces.push_back(std::move(piece));
    word.clear();
    separated = false;
    joined = false;
  };
  auto push_control = [&](ScreenTextPiece::Kind kind, int color, bool forced) {
    ScreenTextPiece piece;
    piece.kind = kind;
    piece.color = color;
    piece.forced = forced;
    pieces.push_back(std::move(piece));
  };

  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    switch (c) {
      case ' ':
        if (keep_together || literal) {
          // Either way the blank becomes part of the word, so the line does not break there.
          // Outside literal mode it is stored as an underscore, which end_word turns back into a
          // blank.
          word += literal ? ' ' : '_';
        } else {
          end_word(false);
          joined = false;
          separated = true;
        }
        break;
      case '\t':
        // With a tab width of 4, "a\tb" becomes one word of six characters that wraps as a whole;
        // a width of 0 joins the two letters.
        word.append(static_cast<size_t>(std::max(tab_width, 0)), literal ? ' ' : '_');
        break;
      case '\n': {
        end_word(true);
        // In "a\n\nb" the first newline is unforced and ends the row of "a"; the second is forced
        // and leaves an empty row.
        push_control(ScreenTextPiece::Kind::kNewLine, -1, i == 0 || text[i - 1] == '\n');
        joined = false;
        separated = false;
        break;
      }
      case kKeepTogetherCode:
        end_word(false);
        keep_together = !keep_together;
        break;
      case kColorOutputCode:
        end_word(false);
        push_control(ScreenTextPiece::Kind::kToggleColorOutput, -1, false);
        // In "re<code>d" the word has just ended and cleared `separated`, so "d" joins on as
        // "red"; in "re <code>d" the blank still counts and the result is "re d".
        joined = !separated;
        break;
      case kColorCodePrefix: {
        if (i + 1 >= text.size()) FatalError("Missing color sequence in string.");
        end_word(false);
        // The colour byte is read as signed, so -58 gives 6 and -64 gives 0. It is consumed even
        // when the result is out of range, so it does not show up as text.
        int color = static_cast<signed char>(text[++i]) + 64;
        if (color >= 0 && color < kColorCount) {
          push_control(ScreenTextPiece::Kind::kColor, color, false);
        }
        joined = !separated;
        break;
      }
      case kLiteralCode:
        end_word(false);
        literal = !literal;
        break;
      default:
        if (IsOtherWhiteSpace(c) && !literal) {
          end_word(false);
        } else if (c == '~' && !literal) {
          if (!DropsTilde(text, i)) word += ',';
        } else {
          word += c;
        }
        break;
    }
  }
  end_word(false);
  return pieces;
}

// Runs the normal layout with the margin swapped in and paging off, then puts the four settings
// back, so that neither toggles in the text nor the borrowed margin reach later printing. The
// entry colour of -1 means none.
std::vector<std::string> LayOutScreenText(const std::string& text, int width, int margin) {
  const int saved_margin = left_margin;
  const bool saved_paging = paging;
  const bool saved_literal = literal_output;
  const bool saved_colored = colored_output;
  left_margin = margin;
  paging = false;
  GridCanvas canvas(width);
  LayOut(canvas, text, width, -1);
  left_margin = saved_margin;
  paging = saved_paging;
  literal_output = saved_literal;
  colored_output = saved_colored;
  return canvas.Rows();
}

// ---- Settings ----------------------------------------------------------------

void SetColoredText(bool on) {
  colored_output = on;
  if (!on) SetTextColor(7);
}

bool IsColoredText() { return colored_output; }

void BeginLiteralText() { literal_output = true; }

void EndLiteralText() { literal_output = false; }

bool IsLiteralText() { return literal_output; }

void SetLeftMargin(int margin) { left_margin = std::max(margin, 0); }

int GetLeftMargin() { return left_margin; }

void SetScreenPaging(bool on) { paging = on; }

void SetClearLineEnds(bool on) { clear_line_ends = on; }

// ---- Printing ----------------------------------------------------------------

void PrintScreenText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  PrintScreenTextV(format, arguments);
  va_end(arguments);
}

void PrintScreenTextAndRefresh(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kScreenTextLimit, format, arguments);
  va_end(arguments);
  // The finished text travels as an argument to "%s", so percent signs in it are not read as
  // formats a second time; the message colour lookup then sees "%s" as the format.
  PrintScreenText("%s", text.c_str());
  RefreshScreen();
}

void PressSpaceToContinue() {
  if (GetCursorX() == 0 && GetCursorY() == 0) return;
  const int x = GetCursorX();
  const int y = GetCursorY();
  const bool was_hidden = GetKeepCursorHidden();
  // The 25-character prompt starts 28 columns before the right edge, so three columns stay free
  // and it does not wrap. It is written with ScreenPutString because the layout code could start a
  // page break and end up here again.
  MoveCursor(MapWidth - kPressSpaceOffset, MapHeight - 1);
  ScreenPutString(kPressSpacePrompt, true);
  SetKeepCursorHidden(true);
  SetCursorVisible(false);
  PromptUpperKeyIn("\n Z");
  SetKeepCursorHidden(was_hidden);
  MoveCursor(MapWidth - kPressSpaceOffset, MapHeight - 1);
  ScreenPutString(std::string(std::strlen(kPressSpacePrompt), ' '), true);
  MoveCursor(x, y);
}

void PrintCenteredLine(int newline, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kCenteredLineLimit, format, arguments);
  va_end(arguments);
  MoveCursor((MapWidth - PrintableLength(text)) / 2, GetCursorY());
  PrintScreenText("\x01%s\x01%s", text.c_str(), newline ? "\n" : "");
}

void PrintCenteredText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kCenteredTextLimit, format, arguments);
  va_end(arguments);
  MoveCursor((MapWidth - PrintableLength(text)) / 2, GetCursorY());
  PrintScreenText("%s\n", text.c_str());
}

void ShowProgressLine(const std::string& text) {
  if (!IsScreenOpen()) return;
  const bool was_colored = colored_output;
  colored_output = true;
  const int row = MapHeight - 2;
  MoveCursor(1, row);
  ClearToEndOfLine();
  if (!text.empty()) {
    MoveCursor(0, row);
    // No newline is asked for: on this row it would take the cursor to the last row, where active
    // paging would stop the progress display with a prompt.
    PrintCenteredLine(0, "%s[%s%s.%s]", ColorCode(6).c_str(), ColorCode(14).c_str(), text.c_str(),
                      ColorCode(6).c_str());
  }
  colored_output = was_colored;
  if (!was_colored) SetTextColor(7);
  RefreshScreen();
}

void ShowScreenTitle(const std::string& title) {
  ClearScreen();
  SetTextColor(6);
  // Colour 6 lasts only when this turns colours on; with Colored_Menus off, SetColoredText puts
  // colour 7 back. The setting stays in force after the title.
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  // At least one column is kept free so that the title does not fill the row and wrap the cursor:
  // with a MapWidth of 80, a title of 9 characters gets 35 dashes a side, 79 columns in all.
  int dashes = (MapWidth - static_cast<int>(title.size()) - 1) / 2;
  if (dashes > 0) {
    std::string run(static_cast<size_t>(dashes), '-');
    PrintScreenText("%s%s%s", run.c_str(), title.c_str(), run.c_str());
  } else {
    PrintScreenText("%s", title.c_str());
  }
}

std::vector<std::string> ScreenshotLines(const std::vector<std::string>& rows, int width) {
  std::vector<std::string> lines;
  const std::string dashes(static_cast<size_t>(std::max(width - 2, 0)), '-');
  lines.push_back(dashes);
  lines.push_back(std::string(static_cast<size_t>(std::max((width - 14) / 2, 0)), ' ') +
                  "Screenshot");
  lines.push_back(dashes);
  for (const std::string& row : rows) lines.push_back(row);
  lines.push_back(dashes);
  return lines;
}

void WriteScreenshot() {
  FlushMessageLine();
  const int x = GetCursorX();
  const int y = GetCursorY();
  std::vector<std::string> rows;
  for (int row = 0; row < MapHeight; ++row) {
    std::string line;
    for (int column = 0; column < MapWidth; ++column) {
      int c = ScreenCharAt(column, row);
      line += c > 0 ? static_cast<char>(c) : ' ';
    }
    rows.push_back(std::move(line));
  }
  MoveCursor(x, y);
  for (const std::string& line : ScreenshotLines(rows, MapWidth)) AddGameLogLine(line);
}

void SetGameLogLineHook(void (*add_line)(const std::string& line)) { game_log_line_hook = add_line; }

GameLogLineHook GetGameLogLineHook() { return game_log_line_hook; }

// ---- Numbers -----------------------------------------------------------------

int CountDecimalDigits(int64_t value) {
  // Subtracting from zero as unsigned gives the magnitude even for the lowest int64_t, whose plain
  // negation would overflow. The sign is not counted: -120 has 3 digits, and 0 has 1.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return std::min(digits, kMaxNumberDigits);
}

int64_t InterpretNumberInput(const std::string& input, int64_t default_value, int64_t maximum,
                             bool& changed) {
  changed = false;
  // The default is returned as it is, without a check against `maximum` and without setting
  // `changed`.
  if (input.empty()) return default_value;
  // Input that holds no number at all is treated as 0, and the player is
  // told so, rather than taken silently.
  size_t at = input.find_first_not_of(" \t");
  if (at != std::string::npos && (input[at] == '+' || input[at] == '-')) ++at;
  bool has_digit = at < input.size() && input[at] >= '0' && input[at] <= '9';
  int64_t value = has_digit ? ParseInteger(input) : 0;
  if (!has_digit) changed = true;
  // With a maximum of 99, "-5" becomes 0, "250" becomes 99 and "abc" becomes 0, each with
  // `changed` set.
  if (value < 0) {
    value = 0;
    changed = true;
  }
  if (value > maximum) {
    value = maximum;
    changed = true;
  }
  return value;
}

int64_t ReadNumber(int64_t default_value, int64_t maximum, int notice) {
  // The digit count alone does not bound the value: 500 and 999 both have three digits, so
  // InterpretNumberInput still has to clamp.
  std::string input = ReadString(CountDecimalDigits(maximum), 0);
  bool changed = false;
  int64_t value = InterpretNumberInput(input, default_value, maximum, changed);
  if (changed) {
    long long shown = static_cast<long long>(value);
    if (notice) {
      SetMapRedrawSuppressed(false);
      ShowScreenNotice("Numerical input", Format("Your input was changed to %lld.", shown));
    } else {
      PrintMessage("(changed to %lld)", shown);
      EndMessageLine();
    }
  }
  return value;
}

}  // namespace varn
