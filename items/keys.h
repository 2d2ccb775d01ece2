// Keys: they lock and unlock doors by the shape of the lock, and the silver
// key also makes doors and, with the ancient dwarven key, opens the portal.
#pragma once

namespace varn {

struct Item;

// The "Use key" action on the one-piece copy of a key: towards the square
// the door dialog chose, else a direction. True when the key was used up;
// the caller then deletes it, else it goes back.
bool UseKey(Item* key);
// The key works whatever is at (x, y): a door's lock, the portal, or (the
// silver key) bare floor. True when the key was used up.
bool UseKeyOnLock(Item* key, int x, int y);
// A fitting key locks a closed door or unlocks a locked one; it may break
// or turn to dust. True when the key was used up.
bool UseKeyOnDoor(Item* key, int x, int y);
// The portal at (x, y) turns into a staircase down when the key opens it.
void InsertKeyIntoPortal(int x, int y, Item* key);
// The PC carries a silver key, or the key of the shape of the closed door
// at (x, y).
bool HasFittingKeyFor(int x, int y);

}  // namespace varn
