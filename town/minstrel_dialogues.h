// The Mad Minstrel and his songs, the quickling bard Filk, the assassin
// prince who hands out the job on Filk, and the ghost librarian who rewards
// a silent visitor. Each is given the partner monster by the talk dispatch.
#pragma once

#include <vector>

#include "data/minstrel_songs.h"

namespace varn {

struct Monster;

void TalkToMadMinstrel(Monster* monster);
void TalkToQuicklingBard(Monster* monster);
void TalkToAssassinPrince(Monster* monster);
void TalkToGhostLibrarian(Monster* monster);

// One line of a song screen and the screen row it stands on.
struct SongRow {
  int row;
  const char* text;
};
// The screens a song fills on a screen of `height` rows, whose last row
// holds the press-SPACE prompt: centred, a blank row between the lines
// where they fit so, else line under line, and on further screens where
// even that does not fit. No row lies above the screen or on the prompt.
std::vector<std::vector<SongRow>> LayOutSongScreens(const MinstrelSong& song, int height);

}  // namespace varn
