// Saved games as the game wrote them before the GEXT chunk: its words stood
// in rows of PLYR (words of row 68, the herbs' interval in row 66) and the
// display chunk followed PLYR. OldSaveLayout makes such a file from a save
// of today's layout, with every checksum trailer made again, so that the
// loader meets it as it met those saves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "session/game_state_chunk.h"
#include "session/integrity_constants.h"
#include "session/save_checksum.h"

namespace varn::test {

// PLYR rows 66 and 68 (43 words), counted from the chunk's header.
inline constexpr size_t kRow66At = 4759702;
inline constexpr size_t kRow68At = 4759708;
inline constexpr size_t kRow68Bytes = 4 * 43;

inline uint32_t Le32At(const std::string& bytes, size_t at) {
  uint32_t word = 0;
  for (int b = 3; b >= 0; --b)
    word = word << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(b)]);
  return word;
}

inline void PutLe32(std::string& bytes, size_t at, uint32_t word) {
  for (size_t b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>(word >> (8 * b));
}

// The trailer a save writes for the checksum `value`.
inline std::string TrailerFor(uint32_t value) {
  const uint32_t quotient = value / TrailerDivisor;
  const uint32_t difference = quotient - value;
  const uint32_t product = quotient * difference;
  std::string bytes(kChecksumTrailerSize, '\0');
  const uint32_t words[] = {quotient, difference, product, product ^ difference, value};
  for (size_t k = 0; k < 5; ++k) PutLe32(bytes, 4 * k, words[k]);
  return bytes;
}

// Whether 20 bytes at `at` are a checksum trailer: four words derived from
// the fifth, or the marker words of a tampered game and a zero checksum.
inline bool IsTrailerAt(const std::string& bytes, size_t at) {
  if (at + kChecksumTrailerSize > bytes.size()) return false;
  const uint32_t value = Le32At(bytes, at + 16);
  if (bytes.compare(at, kChecksumTrailerSize, TrailerFor(value)) == 0) return true;
  for (size_t k = 0; k < 4; ++k) {
    if (Le32At(bytes, at + 4 * k) != TamperMarkerWords[k]) return false;
  }
  return value == 0;
}

// The checksum trailers of a save of an untampered game that lie at or
// after `from`. A run of zero bytes looks like a trailer of the checksum 0,
// which a real one practically never has.
inline std::vector<size_t> FindTrailers(const std::string& bytes, size_t from) {
  std::vector<size_t> trailers;
  for (size_t at = from; at + kChecksumTrailerSize <= bytes.size(); ++at) {
    if (Le32At(bytes, at + 16) != 0 && IsTrailerAt(bytes, at)) {
      trailers.push_back(at);
      at += kChecksumTrailerSize - 1;
    }
  }
  return trailers;
}

// The save `today` (of an untampered game without ghosts) in the layout
// before the GEXT chunk. `row68_words` names the words that stood in row
// 68 and which word of it each took; the herbs' interval goes to row 66.
// Empty when `today` is not a save of today's layout.
inline std::string OldSaveLayout(const std::string& today,
                                 const std::map<std::string, int>& row68_words) {
  const size_t plyr = 8;
  const size_t gext = plyr + kGameStateChunkBytes;
  if (today.size() < gext + 12 || today.compare(gext, 4, "GEXT") != 0) return "";
  std::string old = today.substr(0, gext);
  // The words of the chunk go to their old places.
  size_t at = gext + 12;
  const uint32_t count = Le32At(today, gext + 8);
  for (uint32_t k = 0; k < count; ++k) {
    const size_t length = static_cast<unsigned char>(today[at]);
    const std::string name = today.substr(at + 1, length);
    const uint32_t value = Le32At(today, at + 1 + length);
    at += 1 + length + 8;
    if (name == "HerbGrowthInterval") PutLe32(old, plyr + kRow66At, value);
    const auto word = row68_words.find(name);
    if (word != row68_words.end())
      PutLe32(old, plyr + kRow68At + 4 * static_cast<size_t>(word->second), value);
  }
  const size_t removed = at - gext;
  old += today.substr(at);

  // Every trailer holds the running checksum XOR a mask of its own (the
  // last one the finished checksum): the masks are read off today's file,
  // and the trailers are made again over the old bytes.
  const std::vector<size_t> trailers = FindTrailers(today, at);
  if (trailers.empty() || trailers.back() + kChecksumTrailerSize != today.size()) return "";
  std::vector<uint32_t> masks;
  StartSaveChecksum();
  size_t from = 0;
  for (size_t trailer : trailers) {
    FoldIntoChecksums(today.data() + from, trailer - from);
    if (trailer == trailers.back()) FinishSaveChecksum();
    masks.push_back(Le32At(today, trailer + 16) ^ GetSaveChecksum());
    from = trailer + kChecksumTrailerSize;
  }
  StartSaveChecksum();
  from = 0;
  for (size_t k = 0; k < trailers.size(); ++k) {
    const size_t trailer = trailers[k] - removed;
    FoldIntoChecksums(old.data() + from, trailer - from);
    if (k + 1 == trailers.size()) FinishSaveChecksum();
    old.replace(trailer, kChecksumTrailerSize, TrailerFor(GetSaveChecksum() ^ masks[k]));
    from = trailer + kChecksumTrailerSize;
  }
  return old;
}

}  // namespace varn::test
