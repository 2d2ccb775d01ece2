// Full-screen text: PrintScreenText with its word wrapping at the screen
// width, left margin, paging and inline control bytes, and the small screen
// helpers built on it (the press-SPACE prompt, centred lines, the start-up
// progress line, screen titles, the screenshot and number input).
//
// Control bytes inside texts:
//   0x01        keep-together on/off: inside, blanks do not split words
//   0x02        colour output on/off (off sets colour 7)
//   0x03, c     colour c - 0xC0 while colour output is on (ColorCode)
//   0x04        literal output on/off: '~' is kept, '_' stays '_', blanks
//               are part of the words
// Outside literal output an '_' shows as a blank that never splits a word
// ("_Bleeding"), and a '~' follows the comma rule of Format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varn {

inline constexpr char kKeepTogetherCode = '\x01';
inline constexpr char kColorOutputCode = '\x02';
inline constexpr char kColorCodePrefix = '\x03';
inline constexpr char kLiteralCode = '\x04';

void PrintScreenText(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintScreenTextAndRefresh(const char* format, ...) __attribute__((format(printf, 1, 2)));

void SetColoredText(bool on);
bool IsColoredText();
void BeginLiteralText();
void EndLiteralText();
bool IsLiteralText();
void SetLeftMargin(int margin);
int GetLeftMargin();
// A new line near the bottom pauses with "[Press SPACE to continue]" and
// goes on at the top of a cleared screen.
void SetScreenPaging(bool on);
// Each line end clears the rest of the row.
void SetClearLineEnds(bool on);

// "[Press SPACE to continue]" at the bottom right, until Enter, SPACE or Z;
// nothing when the cursor stands at the top-left corner.
void PressSpaceToContinue();
// The text kept together and centred on the cursor row (by its printable
// length), with a newline after it when `newline` is set.
void PrintCenteredLine(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
void PrintCenteredText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The start-up's progress line, "[text.]" centred on row MapHeight - 2 with
// the brackets in brown and the text in yellow; an empty text clears the row.
void ShowProgressLine(const std::string& text);
// Clears the screen and writes the title between two runs of dashes.
void ShowScreenTitle(const std::string& title);
// Adds the screen, as it stands, to the game log between dashed lines.
void WriteScreenshot();
// The lines WriteScreenshot adds, for the given screen rows.
std::vector<std::string> ScreenshotLines(const std::vector<std::string>& rows, int width);
// The game log is kept by code core cannot see; the game registers where
// the screenshot's lines go. Without it the screenshot goes nowhere.
void SetGameLogLineHook(void (*add_line)(const std::string& line));
using GameLogLineHook = void (*)(const std::string& line);
GameLogLineHook GetGameLogLineHook();

// Reads a number of at most as many digits as the maximum has: empty input
// gives the default; a value below 0 or above the maximum, or input that is
// no number, is changed to 0 or the maximum and the player is told (in an
// info box with `notice`, else on the message line).
int64_t ReadNumber(int64_t default_value, int64_t maximum, int notice);
// What ReadNumber makes of a typed text; `changed` tells whether the value
// differs from what was typed.
int64_t InterpretNumberInput(const std::string& input, int64_t default_value, int64_t maximum,
                             bool& changed);
// The number of decimal digits of a value (at least 1, at most 20).
int CountDecimalDigits(int64_t value);

// ---- The parts of PrintScreenText, for tests --------------------------------

// One step of laying out a screen text: a word to write, a newline, a
// switch of colour output, or a colour.
struct ScreenTextPiece {
  enum class Kind { kWord, kNewLine, kToggleColorOutput, kColor };
  Kind kind = Kind::kWord;
  std::string text;              // kWord: what is written ('_' already blanks unless literal)
  int color = -1;                // kColor: 0..15
  bool keep_together = false;    // kWord: inside keep-together
  bool literal = false;          // kWord: in literal mode
  bool separated = false;        // kWord: a blank stood before it in the text
  bool joined = false;           // kWord: a colour code joins it to the word before
  bool before_newline = false;   // kWord: a newline ends it
  bool forced = false;           // kNewLine: it starts the text or follows another newline
};
// Splits a formatted text into pieces; `literal` is the literal state at
// the start and is left as the text leaves it (0x04 switches it). A 0x03
// at the end of the text is a fatal error ("Missing color sequence in
// string."); a colour byte that names no colour is skipped.
std::vector<ScreenTextPiece> SplitScreenText(const std::string& text, bool& literal,
                                             int tab_width);
// The screen rows a text fills when laid out from column 0 of an empty
// screen of the given width with the given left margin (no colour, no paging).
std::vector<std::string> LayOutScreenText(const std::string& text, int width, int margin);

}  // namespace varn
