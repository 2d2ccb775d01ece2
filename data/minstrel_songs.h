// The Mad Minstrel's 41 songs, each a list of lines, the first line first.
// A line that is kSongNewScreen starts a further screen of the song.
#pragma once

namespace varn {

inline constexpr int kMinstrelSongCount = 41;
inline constexpr char kSongNewScreen[] = "\f";

struct MinstrelSong {
  const char* const* lines;
  int line_count;
};

extern const MinstrelSong MinstrelSongTable[kMinstrelSongCount];

}  // namespace varn
