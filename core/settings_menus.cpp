/*
 * Keeps the display, sound and minimap settings of the run in one shared record and lets the
 * player edit them through key-driven menus. SettingsMenu loops over the sub-menus until Z or
 * SPACE. Each sub-menu redraws its lines on every pass, waits for one accepted key and edits local
 * values, which reach the shared record when the player applies them, with a few exceptions noted
 * at the menus. A display mode goes through SetDisplayMode, because the terminal layer and the
 * message layout have to follow it. InitSettingsMenus must run before other layers can ask this
 * code for the mode.
 */
#include "core/settings_menus.h"

#include <vector>

#include "core/configuration.h"
#include "core/colors.h"
#include "core/interface_events.h"
#include "core/message_buffer.h"
#include "core/option_screens.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/viewer_texts.h"
#include "core/windows.h"

namespace varn {

namespace {

// These limits go to ReadNumber as the highest accepted values. The hint texts in the menus spell
// out the same numbers (1-128, 0-100, 1-50), so a limit and its hint have to change together.
constexpr int kMaximumVolume = 128;
constexpr int kMaximumDetailLevel = 100;
constexpr int kMaximumMinimapSize = 50;

// The first menu line stands on this row, below the title and an empty row.
constexpr int kFirstMenuRow = 2;

// The record all the menus share. Menus that copy it see the values of the moment they were
// opened.
DisplaySettings settings;
// Null until the game registers a query, so it is checked before the call.
std::string (*account_id_query)() = nullptr;

struct MenuLine {
  char key = 0;  // 0: an empty line
  std::string text;
};

// Colour bytes are the colour plus 0xC0: 0xCE selects colour 14 for the key letter and 0xC6 goes
// back to colour 6 for the rest of the line.
std::string MenuLineText(const MenuLine& line) {
  return Format("\t[\x03\xce%c\x03\xc6] - %s", line.key, line.text.c_str());
}

// The two newlines after the title put the first line on kFirstMenuRow, and every entry, empty
// ones included, then takes one row. AskValueOnLine relies on both, so an entry that wrapped would
// shift the rows below it away from where the prompt is written.
void DrawMenu(const std::string& title, const std::vector<MenuLine>& lines) {
  ShowScreenTitle(title);
  PrintScreenText("\n\n");
  for (const MenuLine& line : lines) {
    if (line.key == 0) {
      PrintScreenText("\n");
    } else {
      PrintScreenText("%s\n", MenuLineText(line).c_str());
    }
  }
  RefreshScreen();
}

// Shows a value in colour 7 (0xC7 - 0xC0) and returns to colour 6, the colour MenuLineText uses
// for the text around it.
std::string Value(const std::string& text) { return "\x03\xc7" + text + "\x03\xc6"; }

std::string OnOff(int value) { return Value(value != 0 ? "on" : "off"); }

// Asks for a number at the end of the menu line of `key`; Enter keeps the
// current value.
int AskValueOnLine(const std::vector<MenuLine>& lines, char key, const char* hint_format,
                   int current, int maximum) {
  // The entry's index gives its row: in the audio menu 'S' has index 1, so the prompt goes to row
  // 2 + 1 = 3. The line is written again to bring the cursor to its end. The hint format must take
  // exactly one int, the current value.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].key != key) continue;
    MoveCursor(0, kFirstMenuRow + static_cast<int>(i));
    PrintScreenText("%s ", MenuLineText(lines[i]).c_str());
    PrintScreenText(hint_format, current);
    PrintScreenText("_");
    break;
  }
  // The result lies between 0 and the maximum, which makes the narrowing cast harmless. With a
  // maximum of 128, typing 200 gives 128.
  return static_cast<int>(ReadNumber(current, maximum, 1));
}

// Z is the default answer, and only P sends the event.
void AskExpertSettings() {
  char answer = AskQuestion("PZ", 'Z', "Expert settings: Here be dragons!", "%s",
                            ExpertSettingsWarningText());
  if (answer == 'P') NotifyGameEvent(kExpertSettingsEnteredEvent);
}

}  // namespace

void SetAccountIdQuery(std::string (*query)()) { account_id_query = query; }

AccountIdQuery GetAccountIdQuery() { return account_id_query; }

void InitSettingsMenus() { SetDisplayModeHooks(GetDisplayMode, SetDisplayMode); }

const DisplaySettings& CurrentDisplaySettings() { return settings; }

#ifdef VARN_TEST_SEAMS
void ResetDisplaySettings() { settings = DisplaySettings{}; }
#endif

// The mode is stored first on purpose. Once InitSettingsMenus has registered GetDisplayMode,
// EnsureDisplayMode then reads back the new mode and returns at once; without hooks it updates the
// terminal layer's own fallback value instead. The mode is not checked against the named ones.
void SetDisplayMode(int mode) {
  settings.display_mode = mode;
  // Keeps the terminal layer's word in step when no hook leads it here; a
  // hook that leads back here finds the mode set and goes no further.
  static bool informing_terminal = false;
  if (!informing_terminal) {
    informing_terminal = true;
    EnsureDisplayMode(mode);
    informing_terminal = false;
  }
  if (IsGameRunningForWindows()) {
    // A mode without a name is treated like tiles here and gets layout 2.
    bool ascii_or_mini_tiles = mode == 1 || mode == 5 || mode == 6;
    SetMessageBufferMode(ascii_or_mini_tiles ? 0 : 2);
  }
}

int GetDisplayMode() { return settings.display_mode; }

short GetSoundVolume() { return settings.sound_volume; }

short GetMusicVolume() { return settings.music_volume; }

// Stores the volume without a range check; the audio menu's values are already limited to 0-128 by
// ReadNumber.
void StoreSoundVolume(short volume) { settings.sound_volume = volume; }

void StoreMusicVolume(short volume) { settings.music_volume = volume; }

std::string DisplayModeText(int mode) {
  switch (mode) {
    case 1:
      return "ASCII";
    case 2:
      return "tiles";
    case 5:
      return "mini-tiles";
    case 6:
      return "double mini-tiles";
    default:
      return "n/a";
  }
}

std::string MinimapModeText(int mode) {
  switch (mode) {
    case 0:
      return "off";
    case 1:
      return "ASCII";
    case 2:
      return "tiles";
    case 7:
      return "blocks";
    default:
      return "n/a";
  }
}

// The cycle is 1, 2, 5, 6 and back to 1. An unnamed mode also goes to 1, so the menu can always
// get back into the cycle.
int NextDisplayMode(int mode) {
  switch (mode) {
    case 1:
      return 2;
    case 2:
      return 5;
    case 5:
      return 6;
    default:
      return 1;
  }
}

// The cycle is 1, 2, 7, 0 and back to 1; 0 takes the default branch, as does a mode without a
// name.
int NextMinimapMode(int mode) {
  switch (mode) {
    case 1:
      return 2;
    case 2:
      return 7;
    case 7:
      return 0;
    default:
      return 1;
  }
}

void SettingsMenu() {
  NotifyGameEvent(kSettingsMenuOpenedEvent);
  const std::vector<MenuLine> lines = {
      {'V', "Video settings"}, {'A', "Audio settings"}, {'G', "Game settings"},
      {'C', "Game customization"}, {}, {'E', "Expert settings"}, {'Z', "Exit"},
  };
  for (;;) {
    DrawMenu("Change settings_", lines);
    char key = WaitForUpperKeyIn("VAGCROEZ ");
    NotifyGameEvent(kSettingsChoiceEvent);
    switch (key) {
      case 'V':
        VideoSettingsMenu();
        break;
      case 'A':
        AudioSettingsMenu();
        break;
      case 'G':
        GameSettingsMenu();
        break;
      case 'C':
        OptionsMenu("");
        break;
      case 'E':
        AskExpertSettings();
        break;
      case 'O':
        // The online account's own screens belong to a front end this game
        // does not have; with no account there is nothing to offer.
        if (account_id_query != nullptr) account_id_query();
        break;
      case 'Z':
      case ' ':
        // The menu lines end in colour 6, so colour output is switched off and light gray set
        // before the caller draws again.
        SetColoredText(false);
        SetTextColor(kLightGray);
        return;
      default:
        break;
    }
  }
}

void VideoSettingsMenu() {
  NotifyGameEvent(kVideoSettingsOpenedEvent);
  // Edits stay in this copy, and leaving with Z or SPACE drops them.
  DisplaySettings copy = settings;
  for (;;) {
    const std::vector<MenuLine> lines = {
        {'F', "Full screen: " + OnOff(copy.full_screen)},
        {'R', "Resolution: " + Value(copy.resolution != 0 ? "keep original screen resolution"
                                                          : "change to the window size")},
        {'V', "VSync: " + OnOff(copy.vertical_sync)},
        {'A', "Apply"},
        {'Z', "Exit"},
    };
    DrawMenu("Change video settings_", lines);
    char key = WaitForUpperKeyIn("FRVAZ ");
    if (key == 'F') {
      copy.full_screen = !copy.full_screen;
    } else if (key == 'R') {
      copy.resolution = !copy.resolution;
    } else if (key == 'V') {
      copy.vertical_sync = !copy.vertical_sync;
    } else {
      if (key == 'A') {
        // Only the three fields edited here are copied back, so the rest of the shared record is
        // left alone.
        settings.full_screen = copy.full_screen;
        settings.resolution = copy.resolution;
        settings.vertical_sync = copy.vertical_sync;
      }
      break;
    }
  }
  NotifyGameEvent(kVideoSettingsLeftEvent);
}

// The edited volumes live in two local ints until Apply. In a display mode other than 1, Apply
// closes the menu and leaves the stored volumes as they were.
void AudioSettingsMenu() {
  NotifyGameEvent(kAudioSettingsOpenedEvent);
  const short music_at_start = GetMusicVolume();
  const short sound_at_start = GetSoundVolume();
  int music = music_at_start;
  int sound = sound_at_start;
  for (;;) {
    const std::vector<MenuLine> lines = {
        {'M', "Music volume: " + Value(std::to_string(music))},
        {'S', "SFX volume: " + Value(std::to_string(sound))},
        {'A', "Apply"},
        {'Z', "Exit"},
    };
    DrawMenu("Change audio settings_", lines);
    char key = WaitForUpperKeyIn("MSAZ ");
    if (key == 'M') {
      music = AskValueOnLine(lines, 'M', "(0 = off, 1-128 for volume, ENTER = %d)", music,
                             kMaximumVolume);
    } else if (key == 'S') {
      sound = AskValueOnLine(lines, 'S', "(0 = off, 1-128 for volume, ENTER = %d)", sound,
                             kMaximumVolume);
    } else if (key == 'A') {
      // Only the text display plays sound through these values.
      if (GetDisplayMode() == 1) {
        StoreMusicVolume(static_cast<short>(music));
        StoreSoundVolume(static_cast<short>(sound));
      }
      break;
    } else {
      StoreMusicVolume(music_at_start);
      StoreSoundVolume(sound_at_start);
      break;
    }
  }
  NotifyGameEvent(kAudioSettingsLeftEvent);
}

void GameSettingsMenu() {
  NotifyGameEvent(kGameSettingsOpenedEvent);
  // Cycling the display mode changes only the copy, so the screen layout stays put until Apply.
  DisplaySettings copy = settings;
  for (;;) {
    const std::vector<MenuLine> lines = {
        {'G', "Display mode: " + Value(DisplayModeText(copy.display_mode))},
        {'D', "Detail level: " + Value(std::to_string(copy.detail_level))},
        {'M', "Minimap mode: " + Value(MinimapModeText(copy.minimap_mode))},
        {'W', "Minimap width: " + Value(std::to_string(copy.minimap_width))},
        {'H', "Minimap height: " + Value(std::to_string(copy.minimap_height))},
        {'A', "Apply"},
        {'Z', "Exit"},
    };
    DrawMenu("Change game settings_", lines);
    char key = WaitForUpperKeyIn("GDMWHAZ ");
    if (key == 'G') {
      copy.display_mode = NextDisplayMode(copy.display_mode);
    } else if (key == 'M') {
      copy.minimap_mode = NextMinimapMode(copy.minimap_mode);
    } else if (key == 'D') {
      copy.detail_level = AskValueOnLine(lines, 'D', "(0-100 for detail level, ENTER = %d)",
                                         copy.detail_level, kMaximumDetailLevel);
    } else if (key == 'W') {
      copy.minimap_width = AskValueOnLine(lines, 'W', "(0 = off, 1-50 for width, ENTER = %d)",
                                          copy.minimap_width, kMaximumMinimapSize);
    } else if (key == 'H') {
      copy.minimap_height = AskValueOnLine(lines, 'H', "(0 = off, 1-50 for height, ENTER = %d)",
                                           copy.minimap_height, kMaximumMinimapSize);
    } else if (key == 'A') {
      // Apply keeps every edited value, the detail level included.
      settings.detail_level = copy.detail_level;
      settings.minimap_mode = copy.minimap_mode;
      settings.minimap_width = copy.minimap_width;
      settings.minimap_height = copy.minimap_height;
      // Goes through SetDisplayMode instead of assigning the field, so that the terminal layer
      // and, during a game, the message layout change too. The configuration file is saved after
      // all the values are in place.
      SetDisplayMode(copy.display_mode);
      SaveConfigurationFile();
      break;
    } else {
      // The detail level survives leaving without Apply, while the other edits are dropped: after
      // changing detail to 40 and minimap width to 10, Z keeps the 40 and leaves the stored width
      // unchanged.
      settings.detail_level = copy.detail_level;
      break;
    }
  }
  NotifyGameEvent(kGameSettingsLeftEvent);
}

}  // namespace varn
