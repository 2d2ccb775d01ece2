// The inscriptions of the marble statues (data/marble_statue_table.cpp).
#pragma once

namespace varn {

// The marble statues' inscriptions: a hero's title (at most 48 characters)
// and an epitaph of the same hero and one deed (at most 151).
inline constexpr int kMarbleStatueInscriptionCount = 14;
struct MarbleStatueInscription {
  const char* title;
  const char* epitaph;
};
extern const MarbleStatueInscription MarbleStatueInscriptionTable[kMarbleStatueInscriptionCount];

}  // namespace varn
