// Colours: the sixteen system colours, the colour pairs and monochrome mode.
#pragma once

namespace varn {

// Set by the command-line option -m before the screen opens.
void SetMonochrome(bool monochrome);
bool IsMonochrome();

}  // namespace varn
