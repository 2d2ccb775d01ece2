// The texts of the numbered hints of a tutorial game: the tutorial
// sequence, the event hints and the two screen hints.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "core/keymap.h"

namespace varn {

inline constexpr int kHintTextCount = 69;
inline constexpr int kMostHintKeys = 5;
// Ends a key list that is shorter than kMostHintKeys.
inline constexpr CommandId kNoHintKey = -1;

// One wording. Each "%s" of `text` takes, in order, first the texts the
// caller hands in (a direction, a wand's name ...) and then the key texts
// (CommandKeyText) of `keys` up to the first kNoHintKey; "%%" is one '%'.
struct HintWording {
  const char* text;  // nullptr: none
  std::array<CommandId, kMostHintKeys> keys;
};

// `wording` is what the hint says. `other` is used only by the hints below,
// where the situation asks for it:
//  13: the sentence added when the minotaur waits across the river;
//  16: the sentence added when the missile slot holds something else
//      (caller's text: that item's name);
//  28: the whole text for the tile display (the look key is named otherwise);
//  37: the sentence added when the PC carries food;
//  40: the whole text for the tile display, where the mouse looks around.
// Caller's texts of `wording`: 1 the direction's name and its key text;
// 17 the wand's name; 66 "any other key" or "'SPACE'".
// Hint 12 holds the text about a wand without charges, which the tutorial
// shows under number 13. Numbers that are never shown have no text.
struct HintText {
  HintWording wording;
  HintWording other;
};
extern const std::array<HintText, kHintTextCount> HintTextTable;

// The wording with the caller's texts and then its key texts put in.
std::string FillHintWording(const HintWording& wording,
                            std::initializer_list<std::string> texts = {});
// FillHintWording of the hint's `wording`.
std::string HintTextOf(int hint, std::initializer_list<std::string> texts = {});

}  // namespace varn
