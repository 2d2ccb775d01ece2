// The pictures above the end-of-game menu (data/end_menu_pictures.cpp).
#pragma once

namespace varn {

inline constexpr int kEndPictureLines = 8;

// One line of a picture: its colour and its text, all lines of a picture
// equally wide so that they stay aligned when centred.
struct EndPictureLine {
  int color;
  const char* text;
};

// The pictures above the menu: a victory, a quit, a death. Unused lines
// are null; each ends with its ground line.
extern const EndPictureLine EndPictureTable[3][kEndPictureLines];

}  // namespace varn
