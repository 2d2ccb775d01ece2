// Fixed texts that the viewers and dialogs show as they stand; they are
// compiled in with the manual (core/manual_text_second.cpp).
#pragma once

namespace varn {

// The body of the question window titled "Expert settings: Here be dragons!"
// of the settings menu, ending with its answer line: [P] proceeds, Z or the
// blank stays away. Paragraphs are separated by empty lines; the window wraps
// them.
const char* ExpertSettingsWarningText();

}  // namespace varn
