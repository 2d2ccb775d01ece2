/*
 * Draws the list of configuration variables and the keyboard mapping overview, and runs the key
 * loops behind them. Both menus draw, wait for a key, let a handler turn it into a step and act on
 * that step until it says to leave. Edits go through a dialog that stores the value at once, while
 * the configuration file is written only after the editing is over. The options menu also keeps
 * the cursor and map-redraw settings it finds and puts them back at the end.
 */
#include "core/option_screens.h"

#include <algorithm>
#include <vector>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/interface_events.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"

namespace varn {

namespace {

// A row of the screen drawn as it stands ('_' in option keys stays '_'),
// never longer than the screen is wide.
void DrawLiteralRow(int row, const std::string& text) {
  MoveCursor(0, row);
  PrintScreenText("\x04%s\x04", CutScreenText(text, GetScreenWidth()).c_str());
  // A text with its own \x04 codes can lose one of a pair to the cut; literal output would then
  // stay on for whatever is printed next.
  if (IsLiteralText()) EndLiteralText();
  // A text that fills the row can carry the cursor to the next one, and clearing there would wipe
  // a different row.
  if (GetCursorY() == row) ClearToEndOfLine();
}

std::string CenteredInDashes(const std::string& text, int width) {
  // One column stays free: a title of 25 columns on a screen of 80 gets (79 - 25) / 2 = 27 dashes
  // on each side, 79 columns in all. A text too wide gets none, since a negative run would turn
  // into a huge size_t.
  int run = std::max(0, (width - 1 - PrintableLength(text)) / 2);
  std::string dashes(static_cast<size_t>(run), '-');
  return dashes + text + dashes;
}

void DrawOptionsPage(int first, int page_size) {
  const int width = GetScreenWidth();
  const int height = GetScreenHeight();
  ClearScreen();
  SetTextColor(kBrown);
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  MoveCursor(0, 0);
  std::string title = " CONFIGURATION VARIABLES_";
  PrintScreenText("%s", CenteredInDashes(title, width).c_str());

  int row = 1;
  SetTextColor(kYellow);
  // This row is used up even without a mark, so the options start on row 2 of every page.
  DrawLiteralRow(row++, first > 0 ? "(more)" : "");
  for (const OptionsMenuLine& line : OptionsMenuPage(first, page_size)) {
    std::string text = Format("  [%s%c%s] %s%s", ColorCode(kYellow).c_str(), line.letter,
                              ColorCode(kBrown).c_str(), ColorCode(kLightGray).c_str(),
                              line.key.c_str());
    if (!line.value.empty()) {
      text += "=" + ColorCode(line.value_valid ? kGreen : kRed) + line.value;
    }
    text += ColorCode(kLightGray) + ": " + ColorCode(kDarkGray) + line.label;
    SetTextColor(kBrown);
    DrawLiteralRow(row++, text);
  }
  SetTextColor(kYellow);
  // With first 20 and a page size of 20 the mark appears once there are 41 options or more.
  DrawLiteralRow(row++, first + page_size < kOptionCount ? "(more)" : "");
  SetTextColor(kBrown);
  std::string help = " " + ColoredKeyHelp(OptionsMenuKeyHelp(first, page_size)) + " ";
  DrawLiteralRow(height - 1, CenteredInDashes(help, width));
  RefreshScreen();
}

void ShowMenuLines(const std::vector<std::string>& lines) {
  // The letters in brackets in yellow, the rest in brown; the prompt last.
  PrintScreenText("\n\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last line gets no key colours and no line break after it, so the cursor waits right
    // behind the prompt.
    bool prompt = i + 1 == lines.size();
    if (prompt) {
      PrintScreenText("\n______%s_", lines[i].c_str());
    } else {
      PrintScreenText("__________%s\n", ColoredKeyHelp(lines[i]).c_str());
    }
  }
  RefreshScreen();
}

}  // namespace

// Only the first '[' opens and the next ']' closes, so the help for the bracket key itself, "[[]",
// shows its inner '[' in yellow. A bracket left open keeps the yellow on to the end.
std::string ColoredKeyHelp(const std::string& help) {
  std::string colored;
  bool inside = false;
  for (char c : help) {
    if (c == '[' && !inside) {
      colored += "[" + ColorCode(kYellow);
      inside = true;
    } else if (c == ']' && inside) {
      colored += ColorCode(kBrown) + "]";
      inside = false;
    } else {
      colored += c;
    }
  }
  return colored;
}

void EditOption(int index) {
  if (index < 0 || index >= kOptionCount) return;
  // The current value is shown as the menu row and the file write it (the
  // bracers' '~' of Auto_Pickup is no comma); no text of the dialogs uses
  // the '~' rule.
  const KeptTildes kept_tildes;
  OptionDialog dialog = OptionEditorDialog(index);
  switch (dialog.kind) {
    case OptionKind::Choice:
    case OptionKind::MultiSelect:
      // A multi-select list asks again after every letter, showing the marks.
      for (;;) {
        char answer =
            AskQuestion(dialog.answer_keys, 'Z', dialog.title.c_str(), "%s", dialog.text.c_str());
        // ApplyOptionLetter alone decides whether to ask again; after a true result the dialog is
        // built anew, so that it shows the current state.
        if (!ApplyOptionLetter(index, answer)) break;
        dialog = OptionEditorDialog(index);
      }
      break;
    case OptionKind::Number: {
      int64_t number = AskNumber(dialog.number_default, dialog.number_maximum,
                                 dialog.title.c_str(), "%s", dialog.text.c_str());
      // The clamp comes before the narrowing to int: 3000000000 is passed on as 2147483647 instead
      // of wrapping to a negative number.
      ApplyOptionNumber(index, static_cast<int>(std::clamp<int64_t>(number, -1, INT32_MAX)));
      break;
    }
    case OptionKind::Text:
      ApplyOptionText(index, AskText(dialog.text_length, dialog.title.c_str(), "%s",
                                     dialog.text.c_str()));
      break;
  }
}

void OptionsMenu(const std::string& key) {
  if (!key.empty()) {
    // An unknown key gives a negative index and falls through to the full menu.
    int index = FindOption(key);
    if (index >= 0) {
      EditOption(index);
      SaveConfigurationFile();
      RedrawGameScreen();
      return;
    }
  }
  // These have to be read before the three setters below overwrite them and the drawing moves the
  // cursor.
  const bool redraw_was_suppressed = IsMapRedrawSuppressed();
  const bool cursor_was_visible = IsCursorVisible();
  const bool cursor_was_kept_hidden = GetKeepCursorHidden();
  const int cursor_x = GetCursorX();
  const int cursor_y = GetCursorY();
  SetMapRedrawSuppressed(true);
  SetKeepCursorHidden(true);
  SetCursorVisible(false);

  const int page_size = OptionsMenuPageSize(GetScreenHeight());
  int first = 0;
  for (;;) {
    DrawOptionsPage(first, page_size);
    OptionsMenuStep step = HandleOptionsMenuKey(ReadKeyString(), first, page_size);
    if (step.action == OptionsMenuAction::Leave) break;
    if (step.action == OptionsMenuAction::Edit) EditOption(step.option_index);
  }

  SaveConfigurationFile();
  SetColoredText(false);
  SetKeepCursorHidden(cursor_was_kept_hidden);
  SetCursorVisible(cursor_was_visible);
  MoveCursor(cursor_x, cursor_y);
  SetMapRedrawSuppressed(redraw_was_suppressed);
}

void DescribeKeyboardMapping() {
  ShowTextPager("Keyboard Mapping", KeyboardMappingLines(), IsGameRunningForWindows(), '-', -1,
                -1, true, kLightGray, kNoPagerEvent, kNoPagerEvent);
}

void KeymapOverviewMenu() {
  NotifyGameEvent(kKeymapOverviewOpenedEvent);
  const std::vector<std::string> lines = KeymapOverviewMenuLines();
  // The accepted keys: with groups lettered A and B this becomes " ABYZ".
  std::string keys = " ";
  for (const KeymapOverviewGroup& group : KeymapOverviewGroups()) keys += group.letter;
  keys += "YZ";
  for (;;) {
    ShowScreenTitle("Keyboard Mapping Overview_");
    ShowMenuLines(lines);
    KeymapOverviewStep step = HandleKeymapOverviewKey(WaitForUpperKeyIn(keys));
    if (step.action == KeymapOverviewAction::Leave) break;
    if (step.action == KeymapOverviewAction::ShowCompleteList) {
      DescribeKeyboardMapping();
    } else if (step.action == KeymapOverviewAction::ShowGroup) {
      const KeymapOverviewGroup& group = KeymapOverviewGroups()[static_cast<size_t>(step.group)];
      ShowTextPager(group.title, KeymapOverviewGroupLines(step.group), IsGameRunningForWindows(),
                    '-', -1, -1, true, kLightGray, kNoPagerEvent, kNoPagerEvent);
    }
  }
  SetColoredText(false);
  NotifyGameEvent(kKeymapOverviewLeftEvent);
}

}  // namespace varn
