// The screens of the option editors (the configuration-variables menu and
// the editor dialog of each option) and of the keyboard mapping overview.
// What they show and what the keys do is decided by the configuration and
// keymap modules; these functions draw it and ask.
#pragma once

#include <string>

namespace varn {

// The configuration-variables menu. With the key of an option (exactly as
// in the table) only that option's editor opens; an empty or unknown key
// shows the menu. The file is saved when it is left.
void OptionsMenu(const std::string& key);
// The editor dialog of the option at this table index; the value is stored
// in memory (the caller saves the file).
void EditOption(int index);
// The key help of the options menu with the keys in yellow, as screen text.
std::string ColoredKeyHelp(const std::string& help);

// The keyboard mapping overview: the group menu, each group and the
// complete list in the pager.
void KeymapOverviewMenu();
// The complete list of bindings, "Keyboard Mapping", in the pager.
void DescribeKeyboardMapping();

}  // namespace varn
