// The settings menus: video, audio and game settings that a graphical front
// end would use, beside the configuration variables. In the text terminal
// only the display mode has an effect: it chooses the screen layout (the
// message-buffer mode) and how the direction question is shown. The other
// values are kept and edited for the whole run but never saved.
#pragma once

#include <string>

namespace varn {

struct DisplaySettings {
  int full_screen = 0;
  int resolution = 1;  // 1 keep the screen's resolution, 0 change to the window size
  int vertical_sync = 1;
  int display_mode = 1;  // 1 ASCII, 2 tiles, 5 mini-tiles, 6 double mini-tiles
  int minimap_mode = 1;  // 0 off, 1 ASCII, 2 tiles, 7 blocks
  int detail_level = 100;
  int minimap_width = 3;
  int minimap_height = 5;
  short sound_volume = 100;
  short music_volume = 60;
};

// Start-up, after the windows are created: the display mode below becomes
// the one the terminal layer and the windows ask for.
void InitSettingsMenus();

const DisplaySettings& CurrentDisplaySettings();
#ifdef VARN_TEST_SEAMS
// Tests put the settings back to their start values, as a new run has them.
void ResetDisplaySettings();
#endif

// Stores the mode; while a game runs it also switches the screen layout:
// messages on top (mode 0) for ASCII and the mini-tiles, the message area
// below the map (mode 2) for the others.
void SetDisplayMode(int mode);
int GetDisplayMode();

short GetSoundVolume();
short GetMusicVolume();
void StoreSoundVolume(short volume);
void StoreMusicVolume(short volume);

// "ASCII", "tiles", ...; "n/a" for a mode that has no name.
std::string DisplayModeText(int mode);
std::string MinimapModeText(int mode);
// The mode after this one in the order the menu cycles through them.
int NextDisplayMode(int mode);
int NextMinimapMode(int mode);

// The game's query for the player's online account id. The menu's hidden
// key O asks it; an empty id means the player has no account, and nothing
// follows.
void SetAccountIdQuery(std::string (*query)());
using AccountIdQuery = std::string (*)();
AccountIdQuery GetAccountIdQuery();

// The settings menu of the pause menu and its sub-menus.
void SettingsMenu();
void VideoSettingsMenu();
void AudioSettingsMenu();
void GameSettingsMenu();

}  // namespace varn
