/*
 * Shows lists of lines full screen and reports which key ended the display. The central function
 * works out the first line, draws the page and then loops: movement keys change the first line and
 * redraw, while another accepted key fills the reaction and ends the loop. Hooks set from outside
 * add the tab view and the game-log key. Pagers can nest, and a shared counter decides which of
 * them changes and restores the global terminal state. The help text store merely collects lines,
 * and the viewers of compiled texts hand theirs to the same central function.
 */
#include "core/pager.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/manual_text.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"

namespace varn {

namespace {

constexpr const char* kDefaultCloseKeys = "Zz ";
constexpr const char* kMoreMark = "(more)";

PagerHooks pager_hooks;
int pager_start_line = -1;
// Pagers open pagers (the character view opens the manual); the key
// mapping and the redraw stop are given back by the outermost one only.
int open_pagers = 0;
bool redraw_was_suppressed = false;
std::vector<std::string> help_text;

bool IsTabViewOpen() {
  return pager_hooks.is_tab_view_open != nullptr && pager_hooks.is_tab_view_open();
}

}  // namespace

std::string CutScreenText(const std::string& text, int width) {
  int shown = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The prefix and the byte after it are skipped as a pair, because the colour byte would
    // otherwise count as a character that shows.
    if (c == static_cast<unsigned char>(kColorCodePrefix)) {
      ++i;
      continue;
    }
    if (c < 32 && c != '\t') continue;
    // The cut waits for the first character too many, so codes behind the last one that fits
    // survive: with width 2, 'a', 'b', a colour code and 'c' give 'a', 'b' and the code.
    if (shown == width) return text.substr(0, i);
    ++shown;
  }
  return text;
}

namespace {

// Title and footer rows: the text centred between runs of the frame
// character, one column short of the edge so the last row never scrolls.
std::string FramedRow(const std::string& text, char frame, int width) {
  int length = PrintableLength(UnderscoresToBlanks(text));
  // Width 80 and 20 columns of text give (79 - 20) / 2 = 29 frame characters a side, 78 columns in
  // all. Text without room for a frame goes back uncut; DrawRow shortens it.
  int run = (width - 1 - length) / 2;
  if (run <= 0) return text;
  std::string side(static_cast<size_t>(run), frame);
  return side + text + side;
}

std::string FooterText(const std::string& close_keys, char ok_key, const std::string& ok_text) {
  std::string tab_prompt;
  if (IsTabViewOpen() && pager_hooks.tab_prompt_text != nullptr) {
    tab_prompt = pager_hooks.tab_prompt_text("--");
  }
  std::string log_prompt;
  if (pager_hooks.game_log_hint != nullptr) log_prompt = pager_hooks.game_log_hint("--");
  std::string ok_entry;
  if (ok_key != 0) ok_entry = Format("-- [\x03\xce%c\x03\xc6] %s ", ok_key, ok_text.c_str());
  return " [\x03\xce+-\x03\xc6] Page up/down -- [\x03\xce*_\x03\xc6] Line up/down" + tab_prompt +
         log_prompt + " -- [\x03\xce" + close_keys + "\x03\xc6] Exit " + ok_entry;
}

// The title and lines are references to the caller's objects, so a view must not outlive them. The
// highlight range includes both ends.
struct PagerView {
  const std::string& title;
  const std::vector<std::string>& lines;
  char frame;
  int highlight_from;
  int highlight_to;
  int color;
  std::string footer;
};

void DrawRow(int row, const std::string& text, int color, int width) {
  MoveCursor(0, row);
  SetTextColor(color);
  PrintScreenText("\x04%s\x04", CutScreenText(text, width).c_str());
  // A cut line may have switched literal output once too often.
  if (IsLiteralText()) EndLiteralText();
  // A full row can leave the cursor at the edge or on the next row, where clearing could erase
  // something already drawn.
  if (GetCursorY() == row && GetCursorX() < width) ClearToEndOfLine();
}

void DrawPage(const PagerView& view, int first, int visible) {
  const int width = GetScreenWidth();
  const int height = GetScreenHeight();
  const int count = static_cast<int>(view.lines.size());
  ClearScreen();
  SetTextColor(kBrown);
  SetColoredText(ConfigIsTrue("Colored_Menus"));

  if (IsTabViewOpen() && pager_hooks.draw_tab_bar != nullptr) {
    pager_hooks.draw_tab_bar();
  } else {
    DrawRow(0, FramedRow(" " + view.title + " ", view.frame, width), kBrown, width);
  }
  DrawRow(height - 1, FramedRow(view.footer, view.frame, width), kBrown, width);

  // On a screen of 24 rows a middle page has the upper mark on row 1, its 20 lines on rows 2 to
  // 21, the lower mark on row 22 and the footer on row 23. The first page has no upper mark, so
  // its lines start on row 1.
  int row = 1;
  if (first > 0) DrawRow(row++, kMoreMark, kYellow, width);
  const int last = std::min(count, first + visible);
  for (int i = first; i < last; ++i) {
    bool highlighted = i >= view.highlight_from && i <= view.highlight_to;
    DrawRow(row++, view.lines[static_cast<size_t>(i)], highlighted ? kWhite : view.color, width);
  }
  if (last < count) DrawRow(row++, kMoreMark, kYellow, width);
  SetTextColor(kLightGray);
  for (; row < height - 1; ++row) {
    MoveCursor(0, row);
    ClearToEndOfLine();
  }
  RefreshScreen();
}

// Tests the count before raising it, so a nested pager cannot save the suppressed state as the one
// to restore.
void OpenPager() {
  if (open_pagers++ == 0) {
    redraw_was_suppressed = IsMapRedrawSuppressed();
    SetUpArrowAsMinus(true);
    SetMapRedrawSuppressed(true);
  }
}

void ClosePager() {
  if (--open_pagers == 0) {
    SetUpArrowAsMinus(false);
    SetMapRedrawSuppressed(redraw_was_suppressed);
  }
}

PagerReaction ShowCompiledText(const std::string& title, std::span<const char* const> source,
                               int open_event, int close_event) {
  std::vector<std::string> lines;
  lines.reserve(source.size());
  for (const char* line : source) lines.emplace_back(line != nullptr ? line : "");
  return ShowTextPager(title, lines, IsGameRunningForWindows(), '-', -1, -1, true, kLightGray,
                       open_event, close_event);
}

}  // namespace

void SetPagerHooks(const PagerHooks& hooks) { pager_hooks = hooks; }

const PagerHooks& GetPagerHooks() { return pager_hooks; }

int PagerFirstLine(int line_count, int visible, bool from_top, int start_line) {
  if (start_line >= 0) return std::min(start_line, std::max(0, line_count - 1));
  if (from_top) return 0;
  return std::max(0, line_count - visible);
}

int PagerFirstLineAfterKey(char key, int first, int line_count, int visible) {
  // Also true when the whole text fits, so the downward keys then do nothing.
  const bool last_shown = first + visible >= line_count;
  switch (key) {
    case '*':
      return last_shown ? first : first + 1;
    case '+':
      return last_shown ? first : first + visible - 1;
    case '-':
      return std::max(0, first - visible);
    case '/':
    case '_':
      return std::max(0, first - 1);
    default:
      return first;
  }
}

PagerReaction ShowTextPager(const std::string& title, const std::vector<std::string>& lines,
                            bool redraw, char frame, int highlight_from, int highlight_to,
                            bool from_top, int color, int open_event, int close_event,
                            const std::string& close_keys, char ok_key,
                            const std::string& ok_text) {
  if (open_event != kNoPagerEvent) NotifyGameEvent(open_event);
  const std::string closers = close_keys.empty() ? kDefaultCloseKeys : close_keys;
  const int count = static_cast<int>(lines.size());
  // The rows between the title and the footer hold the lines and, when
  // some are hidden, the "(more)" marks.
  const int visible = std::max(1, GetScreenHeight() - kPagerFrameRows);
  int first = PagerFirstLine(count, visible, from_top, pager_start_line);

  const bool cursor_was_visible = IsCursorVisible();
  const bool was_colored = IsColoredText();
  OpenPager();
  SetCursorVisible(false);

  PagerView view{title, lines, frame, highlight_from, highlight_to, color,
                 FooterText(closers, ok_key, ok_text)};
  std::string keys = "+-_*/" + closers;
  if (ok_key != 0) keys += ok_key;
  if (IsTabViewOpen() && pager_hooks.tab_key_set != nullptr) keys += pager_hooks.tab_key_set();
  // The hint shows the log key as a capital; either case opens the log.
  const char log_key = static_cast<char>(std::tolower(static_cast<unsigned char>(
      pager_hooks.game_log_key != nullptr ? pager_hooks.game_log_key() : 0)));
  if (log_key != 0) {
    keys += log_key;
    keys += static_cast<char>(std::toupper(static_cast<unsigned char>(log_key)));
  }

  PagerReaction reaction;
  DrawPage(view, first, visible);
  for (;;) {
    char key = WaitForKeyIn(keys);
    // Movement is tested first, so a close or ok key that is also one of these five scrolls
    // instead of closing.
    if (std::string("+-_*/").find(key) != std::string::npos) {
      int next = PagerFirstLineAfterKey(key, first, count, visible);
      if (next != first) {
        first = next;
        DrawPage(view, first, visible);
      }
      continue;
    }
    reaction.key = key;
    // The order decides which role a shared key gets: log, then ok, then tab view. While the tab
    // view is open and has its reaction hook, the close keys end up there too and report TabKey;
    // otherwise the end stays Closed.
    if (log_key != 0 && std::tolower(static_cast<unsigned char>(key)) == log_key) {
      reaction.end = PagerEnd::GameLog;
      if (pager_hooks.view_game_log != nullptr) {
        reaction.game_log = pager_hooks.view_game_log(GetScreenHeight() - 1);
      }
    } else if (ok_key != 0 && key == ok_key) {
      reaction.end = PagerEnd::Ok;
    } else if (IsTabViewOpen() && pager_hooks.tab_reaction_for_key != nullptr) {
      reaction.end = PagerEnd::TabKey;
      reaction.tab_reaction = pager_hooks.tab_reaction_for_key(key);
    }
    break;
  }

  SetColoredText(false);
  // Redraws are allowed again first: a redraw asked for while they are
  // stopped would leave the pager's text on the screen.
  ClosePager();
  if (redraw) {
    RedrawGameScreen();
  } else {
    ClearAndRefreshScreen();
  }
  if (open_pagers > 0) SetColoredText(was_colored);
  // The outermost pager leaves the cursor visible whatever it was before; a nested one gives the
  // outer pager its own setting back.
  SetCursorVisible(open_pagers > 0 ? cursor_was_visible : true);
  pager_start_line = -1;
  if (close_event != kNoPagerEvent) NotifyGameEvent(close_event);
  return reaction;
}

void SetPagerStartLine(int line) { pager_start_line = line < 0 ? -1 : line; }

int PagerStartLine() { return pager_start_line; }

// ---- The help text store ----------------------------------------------------

void StoreHelpTextLine(const std::string& text) {
  if (static_cast<int>(help_text.size()) >= kHelpTextCapacity) {
    FatalError("Out of text array space while trying to display '%s', line", text.c_str());
  }
  help_text.push_back(std::string(1, kKeepTogetherCode) + text + kKeepTogetherCode);
}

void FreeHelpText() {
  // clear() alone would keep the capacity; shrink_to_fit() asks for that memory back too.
  help_text.clear();
  help_text.shrink_to_fit();
}

// Hands out the store itself, so a later StoreHelpTextLine or FreeHelpText changes what the caller
// sees.
const std::vector<std::string>& HelpTextLines() { return help_text; }

// ---- Viewers ----------------------------------------------------------------

PagerReaction ShowCreditsText() { return ShowCompiledText("Credits", CreditsLines(), 123, 124); }

PagerReaction ShowReadme() {
  return ShowCompiledText("readme1st.txt Mini-FAQ", ReadmeLines(), 157, 158);
}

PagerReaction ShowPostcardQuest() {
  return ShowCompiledText("The Postcard Quest", PostcardQuestLines(), 180, 181);
}

}  // namespace varn
