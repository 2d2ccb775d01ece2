// The integrity constants of saved games and temporary level files: the
// checksum table, the trailer divisor and masks, the marker words of a
// tampered game and the masks of a level file's position bytes. Writing and
// reading use the same values.
//
// WARNING: these values are part of the file formats. Changing any of them
// makes every existing saved game and level file read as tampered with (or
// be refused). Never change them.
#pragma once

#include <array>
#include <cstdint>

namespace varn {

// The reflected CRC polynomial the checksum table is built from.
inline constexpr uint32_t kSaveChecksumPolynomial = 0x82F63B78u;

constexpr std::array<uint32_t, 256> MakeSaveChecksumTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 1u) != 0 ? (value >> 1) ^ kSaveChecksumPolynomial : value >> 1;
    }
    table[i] = value;
  }
  return table;
}

// Kept unscrambled, so there are no key words to undo at start-up.
inline constexpr std::array<uint32_t, 256> SaveChecksumTable = MakeSaveChecksumTable();
static_assert(SaveChecksumTable[1] == 0xF26B8303u);
static_assert(SaveChecksumTable[255] == 0xAD7D5351u);

inline constexpr uint32_t TrailerDivisor = 40503;

// The masks of the three intermediate trailers of a saved game, in order.
inline constexpr std::array<uint32_t, 3> GroupMask = {0x5A17C3E1u, 0x3C96A50Fu, 0xA4E1729Bu};

// Written in place of the four derived trailer words once a game is marked
// as tampered with. The first word is not 0, so the words derived from a
// zero checksum never match them.
inline constexpr std::array<uint32_t, 4> TamperMarkerWords = {0x6B1F0E3Du, 0xC4A35E92u,
                                                              0x0F7D21B6u, 0x93E8C04Au};
static_assert(TamperMarkerWords[0] != 0);

// XORed into the row and the column byte of a temporary level file.
inline constexpr std::array<uint8_t, 2> LevelPositionMasks = {0xA5, 0x3C};

// The mask of the trailer that follows one level inside the ALVL chunk.
constexpr uint32_t LevelTrailerMask(int kind, int row, int column) {
  return 0x2C6B9A15u ^ ((static_cast<uint32_t>(kind) & 0xFFu) << 24) ^
         (static_cast<uint32_t>(row) << 12) ^ static_cast<uint32_t>(column);
}

}  // namespace varn
