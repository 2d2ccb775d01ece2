// Magic statues and their recharge.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kMagicStatueKinds = 269;

// 1 while a statue kind has not been placed in this game.
extern int32_t StatueAvailabilityTable[kMagicStatueKinds];

// Every kind available again (between games too).
void InitializeMagicStatues();
void FreeMagicStatues();
// The look text of the magic statue at (x, y).
void DescribeMagicStatue(int x, int y);
// The level builder offers (x, y) for a random magic statue: 1 when one was
// set up there, 0 when the square is refused.
int PlaceRandomMagicStatue(int x, int y);
// The PC waits next to a magic statue.
void WaitAtStatue();

// The GMAS chunk: a 16-bit count, then the availability flags. The reader
// refuses another version and more kinds than there are, with the reason;
// kinds the file lacks (and all, for a negative count) stay available.
bool SaveMagicStatues(ByteSink& file);
bool LoadMagicStatues(ByteSource& file, std::string* error = nullptr);

// Per turn of the PC: statues that recharge come a turn closer to use.
void TickStatueRecharge();
// The PC kicks the magic statue at (x, y): 0 when the player chose not to
// kick it after all, else 1.
int KickStatue(int x, int y);
// After every spell the PC casts: a magic statue on the PC's square that
// answers to spells takes effect.
void CastSpellAtStatue(int spell);
struct Item;
// After every zap of a wand: a magic statue that answers to the wand (as it
// was before the zap) takes effect.
void ZapWandAtStatue(const Item* wand);
// The PC kicked a statue away (a word of the game state, counted in the
// final score).
int StatueKickedAway();

}  // namespace varn
