// The tabs of the character-information view: the labels of the tab bar and
// the quick hint each tab offers (data/info_tab_table.cpp). Read by the view
// (character/info_tabs.cpp).
#pragma once

namespace varn {

inline constexpr int kInfoTabCount = 12;
// The bar shortens its labels by one row for each optional tab it shows
// (spells, mental powers, corruptions).
inline constexpr int kInfoTabLabelRows = 4;

extern const char* const InfoTabLabelTable[kInfoTabLabelRows][kInfoTabCount];

// The quick hint of a tab: its number and the action its text names.
struct InfoTabHint {
  int number;
  const char* action;
};
extern const InfoTabHint InfoTabHintTable[kInfoTabCount];

}  // namespace varn
