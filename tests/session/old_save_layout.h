// Saved games as the game wrote them in earlier layouts, made from a save of
// today's layout with every checksum trailer made again, so that the loader
// meets them as it met those saves:
// - NamedRow68Layout: the words of PLYR row 68 (the arena, Dovad and the
//   quest givers) were kept by name in the GEXT chunk, and the row held 0;
// - OldSaveLayout: before the GEXT chunk, its words stood in rows of PLYR
//   (words of row 68, the herbs' interval in row 66) and the display chunk
//   followed PLYR.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/byte_stream.h"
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

// `changed` is `today` with its bytes before `today_end` replaced by the
// bytes of `changed` before `changed_end`, the rest copied after them, its
// trailers (all at or after `today_end`) still today's. Every trailer holds
// the running checksum XOR a mask of its own (the last one the finished
// checksum): the masks are read off today's file, and the trailers are made
// again over the changed bytes. Empty when `today` has no trailer at its end.
inline std::string WithTrailersMadeAgain(const std::string& today, size_t today_end,
                                         std::string changed, size_t changed_end) {
  const std::vector<size_t> trailers = FindTrailers(today, today_end);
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
    const size_t trailer = trailers[k] - today_end + changed_end;
    FoldIntoChecksums(changed.data() + from, trailer - from);
    if (k + 1 == trailers.size()) FinishSaveChecksum();
    changed.replace(trailer, kChecksumTrailerSize, TrailerFor(GetSaveChecksum() ^ masks[k]));
    from = trailer + kChecksumTrailerSize;
  }
  return changed;
}

// The GEXT chunk that begins at `gext`: where it ends, and its words.
struct ExtensionWordsAt {
  size_t end = 0;
  std::vector<std::pair<std::string, int64_t>> words;
};

inline ExtensionWordsAt ReadExtensionWords(const std::string& bytes, size_t gext) {
  ExtensionWordsAt chunk;
  if (bytes.size() < gext + 12 || bytes.compare(gext, 4, "GEXT") != 0) return chunk;
  size_t at = gext + 12;
  const uint32_t count = Le32At(bytes, gext + 8);
  for (uint32_t k = 0; k < count; ++k) {
    const size_t length = static_cast<unsigned char>(bytes[at]);
    const uint64_t low = Le32At(bytes, at + 1 + length);
    const uint64_t high = Le32At(bytes, at + 5 + length);
    chunk.words.emplace_back(bytes.substr(at + 1, length), static_cast<int64_t>(high << 32 | low));
    at += 1 + length + 8;
  }
  chunk.end = at;
  return chunk;
}

inline std::string ExtensionChunk(const std::vector<std::pair<std::string, int64_t>>& words) {
  StringSink sink;
  sink.WriteBytes("GEXT", 4);
  WriteLittleEndian(sink, int32_t{1});
  WriteLittleEndian(sink, static_cast<int32_t>(words.size()));
  for (const auto& [name, value] : words) {
    WriteLittleEndian(sink, static_cast<uint8_t>(name.size()));
    sink.WriteBytes(name.data(), name.size());
    WriteLittleEndian(sink, value);
  }
  return sink.bytes();
}

// The PLYR chunk at `plyr` and the GEXT chunk after it, as a game wrote them
// while row 68's words went by name: the row holds 0 and each word follows
// the other words of GEXT under its name. Empty when no GEXT chunk follows.
inline std::string NamedRow68Chunks(const std::string& chunks, size_t plyr = 0) {
  const size_t gext = plyr + kGameStateChunkBytes;
  ExtensionWordsAt extension = ReadExtensionWords(chunks, gext);
  if (extension.end == 0) return "";
  std::string changed = chunks.substr(0, gext);
  const std::span<const QuestNPCArenaSlot> slots = QuestNPCArenaSlots();
  for (size_t k = 0; k < slots.size(); ++k) {
    const auto word = static_cast<int32_t>(Le32At(chunks, plyr + kRow68At + 4 * k));
    extension.words.emplace_back(slots[k].name, word);
  }
  changed.replace(plyr + kRow68At, kRow68Bytes, std::string(kRow68Bytes, '\0'));
  return changed + ExtensionChunk(extension.words) + chunks.substr(extension.end);
}

// The save `today` (of an untampered game without ghosts) in the layout
// that kept row 68's words by name. Empty when `today` is not a save of
// today's layout.
inline std::string NamedRow68Layout(const std::string& today) {
  const size_t gext = 8 + kGameStateChunkBytes;
  const size_t today_end = ReadExtensionWords(today, gext).end;
  const std::string changed = NamedRow68Chunks(today, 8);
  if (today_end == 0 || changed.empty()) return "";
  const size_t changed_end = ReadExtensionWords(changed, gext).end;
  return WithTrailersMadeAgain(today, today_end, changed, changed_end);
}

// The save `today` (of an untampered game without ghosts) in the layout
// before the GEXT chunk. `row68_words` names the words that stood in row
// 68 and which word of it each took; the herbs' interval goes to row 66.
// Empty when `today` is not a save of today's layout.
inline std::string OldSaveLayout(const std::string& today,
                                 const std::map<std::string, int>& row68_words) {
  const std::string named = NamedRow68Layout(today);
  const size_t plyr = 8;
  const size_t gext = plyr + kGameStateChunkBytes;
  const ExtensionWordsAt extension = ReadExtensionWords(named, gext);
  if (named.empty() || extension.end == 0) return "";
  std::string old = named.substr(0, gext);
  // The words of the chunk go to their old places.
  for (const auto& [name, value] : extension.words) {
    const auto word = static_cast<uint32_t>(value);
    if (name == "HerbGrowthInterval") PutLe32(old, plyr + kRow66At, word);
    const auto place = row68_words.find(name);
    if (place != row68_words.end())
      PutLe32(old, plyr + kRow68At + 4 * static_cast<size_t>(place->second), word);
  }
  old += named.substr(extension.end);
  return WithTrailersMadeAgain(named, extension.end, old, gext);
}

}  // namespace varn::test
