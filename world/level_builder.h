// The level builder: makes the level of the current slot from its level
// kind, dungeon level and stair links, in four stages (reset, layout,
// extras, population), and leaves an arrival text in the level map.
#pragma once

namespace varn {

void BuildLevel();

// For the layouts that are not built yet: the current level is laid out as
// an ordinary level (the room chain, the staircases its links ask for, a
// sealed border), and the log names the kind, the slot and `layout`.
void BuildStandInLevel(const char* layout);
// Only the log line of a stand-in.
void NoteStandInLevel(const char* layout);

}  // namespace varn
