// Doors next to the PC: opening, closing, locking and unlocking them, and the
// small door tests that the hints and the context commands ask.
//
// Door tiles as these commands treat them: 9 closed; 7 open; 4, 11 and 13
// locked (on 11 and 13 an attempt may set off the door trap). A broken door
// (12) and a secret door (8) are no doors here.
#pragma once

namespace varn {

void OpenDoorCommand();   // command 48
void CloseDoorCommand();  // command 50
void LockDoorCommand();   // command 90, free by the dispatcher

// The attempt to open the door on one square: also a step into a closed
// door and the kick's door dialog.
void OpenDoorAt(int x, int y);
void UnlockDoorWithKey(int x, int y);
void LockDoorWithKey(int x, int y);

// Over the nine squares around the PC (its own included) / its eight
// neighbours: the doors, and of them the closed (4, 9, 11, 13) / open (7).
void CountDoorsAround(int* doors, int* closed);
void CountDoorsNextTo(int* doors, int* open);

bool CanOpenDoorAt(int x, int y);
bool CanCloseDoorAt(int x, int y);
bool CanUseKeyOnDoorAt(int x, int y);
bool IsOpenableDoorNextToPC();
bool IsClosableDoorNextToPC();

}  // namespace varn
