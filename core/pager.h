// The full-screen text pager, the help text store that feeds it wrapped
// manual text, and the viewers of the compiled texts (the detailed credits,
// the mini-FAQ and the postcard quest).
#pragma once

#include <string>
#include <vector>

namespace varn {

// Game events raised by the pager when a caller has none to report.
inline constexpr int kNoPagerEvent = -1;

// The pager's screen layout: the first and last rows hold the title and
// the key help, the two "(more)" rows the marks of hidden lines.
inline constexpr int kPagerFrameRows = 4;

// How the pager was left.
enum class PagerEnd {
  Closed,   // one of the close keys
  Ok,       // the ok key
  TabKey,   // a key of the character-information view while it is open
  GameLog,  // the high-score list's game-log key
};

struct PagerReaction {
  PagerEnd end = PagerEnd::Closed;
  char key = 0;           // the key that closed the pager
  int tab_reaction = -1;  // TabKey: what the tab view made of the key
  int game_log = 0;       // GameLog: 1 when the player deleted the entry
};

// Everything the pager needs from code core cannot see. Every hook may be
// left empty: then there is no tab view and no game-log key.
struct PagerHooks {
  // The tabbed character-information view.
  bool (*is_tab_view_open)() = nullptr;
  void (*draw_tab_bar)() = nullptr;
  std::string (*tab_prompt_text)(const std::string& separator) = nullptr;
  std::string (*tab_key_set)() = nullptr;
  int (*tab_reaction_for_key)(char key) = nullptr;
  // The high-score list: the extra key (0 for none), its prompt text and
  // the action behind it (1 when an entry was deleted).
  char (*game_log_key)() = nullptr;
  std::string (*game_log_hint)(const std::string& separator) = nullptr;
  int (*view_game_log)(int prompt_row) = nullptr;
};
void SetPagerHooks(const PagerHooks& hooks);
const PagerHooks& GetPagerHooks();

// Shows `lines` full screen, a page at a time, until a close key (default
// "Zz ") or the ok key (0 for none) comes. `frame` is the character of the
// title and footer rows; the lines highlight_from..highlight_to (-1 for
// none) are white, the others in `color`. Lines show as they stand ('_' and
// '~' included; colour codes work). Without `from_top` the pager opens on
// the last page. `redraw` redraws the game screen on closing instead of
// clearing it. The events (kNoPagerEvent for none) go to NotifyGameEvent.
PagerReaction ShowTextPager(const std::string& title, const std::vector<std::string>& lines,
                            bool redraw, char frame, int highlight_from, int highlight_to,
                            bool from_top, int color, int open_event, int close_event,
                            const std::string& close_keys = "", char ok_key = 0,
                            const std::string& ok_text = "");
// The next pager opens at this line (-1: as it would anyway); it is
// forgotten when that pager closes.
void SetPagerStartLine(int line);
int PagerStartLine();

// The first line shown of a page and the keys' effect on it, for a pager
// of `line_count` lines with `visible` rows.
int PagerFirstLine(int line_count, int visible, bool from_top, int start_line);
int PagerFirstLineAfterKey(char key, int first, int line_count, int visible);

// A screen text cut after `width` characters that show (colour and other
// control codes do not count), so that a row never runs into the next.
std::string CutScreenText(const std::string& text, int width);

// ---- The help text store ----------------------------------------------------

inline constexpr int kHelpTextCapacity = 38638;

// Appends the text kept together ("\x01%s\x01"), so that the pager shows it
// as it is; a full store stops the program.
void StoreHelpTextLine(const std::string& text);
void FreeHelpText();
const std::vector<std::string>& HelpTextLines();

// ---- Viewers of the compiled texts -------------------------------------------

// The detailed credits ("Credits"), the mini-FAQ ("readme1st.txt Mini-FAQ")
// and "The Postcard Quest", each from its first line.
PagerReaction ShowCreditsText();
PagerReaction ShowReadme();
PagerReaction ShowPostcardQuest();

}  // namespace varn
