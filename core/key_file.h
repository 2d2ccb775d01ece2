// Scripted keys for the test build: the environment variable VARN_TEST_KEYS
// names a file of keys that the terminal reads in place of the keyboard, so
// that a whole game can be played from a file and replayed from it. The
// release build a player runs has none of this.
//
// The file holds one key a line, as the decimal code the terminal layer
// hands over (the character code, or one of its key codes such as kKeyDown).
// Lines that are not such a code are passed over.
#pragma once

#ifdef VARN_TEST_SEAMS

namespace varn {

// Whether the keys come from a file (decided once, at the first question).
bool IsKeyFileInUse();
// The next key of the file, or -1 once the file has ended.
int NextKeyFromFile();
// Whether the file still holds a key: while it lasts, a key is waiting.
bool KeyFileHasKeys();

}  // namespace varn

#endif
