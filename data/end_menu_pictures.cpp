// The little pictures of the end-of-game menu.
#include "data/end_menu_pictures.h"
#include "core/colors.h"

namespace varn {

namespace {

constexpr const char* kGround =
    "............................................................................";

}  // namespace

const EndPictureLine EndPictureTable[3][kEndPictureLines] = {
    // A victory: the sun over a figure with raised arms.
    {{kYellow, "   \\ | /   "},
     {kYellow, "  -- O --  "},
     {kYellow, "   / | \\   "},
     {kWhite, "   \\ o /   "},
     {kWhite, "     |     "},
     {kWhite, "    / \\    "},
     {kLightGreen, kGround},
     {0, nullptr}},
    // A quit: a wanderer below a range of mountains.
    {{kBrown, "        /\\          /\\         "},
     {kBrown, "   /\\  /  \\    /\\  /  \\   /\\   "},
     {kBrown, "  /  \\/    \\  /  \\/    \\ /  \\  "},
     {kBrown, " /    \\     \\/    \\     /    \\ "},
     {kWhite, "                          o    "},
     {kWhite, "                         /|\\   "},
     {kWhite, "                         / \\   "},
     {kLightGreen, kGround}},
    // A death: a gravestone.
    {{kWhite, "   _____   "},
     {kWhite, "  /     \\  "},
     {kWhite, "  | RIP |  "},
     {kWhite, "  |     |  "},
     {kDarkGray, kGround},
     {0, nullptr},
     {0, nullptr},
     {0, nullptr}},
};

}  // namespace varn
