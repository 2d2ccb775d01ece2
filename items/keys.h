// Keys, digging and woodcutting.
#pragma once

namespace varn {

struct Item;

// The key (a one-piece copy taken from where the PC carried it) works the
// lock of the door at (x, y): unlocking, or locking it. True when the key
// was used up; the caller then deletes it, else it goes back.
bool UseKeyOnLock(Item* key, int x, int y);
bool UseKeyOnDoor(Item* key, int x, int y);
// The PC carries a key that fits the lock at (x, y).
bool HasFittingKeyFor(int x, int y);

}  // namespace varn
