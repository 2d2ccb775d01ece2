/*
 * Turns integers and chunk headers into little-endian bytes for a sink and rebuilds them from a
 * source. The bytes are placed by shifts, so the result is the same on any machine. Signed 32-bit
 * values go through the unsigned overloads, and 64-bit values through two unsigned halves, low
 * half first. An integer reader that fails returns false and leaves its output value as it was,
 * but bytes already taken from the source are not put back.
 */
#include "core/byte_stream.h"

#include <cstdio>

namespace varn {

// The count is passed through ReadBytes in pieces of at most 4096: skipping 10000 bytes takes
// reads of 4096, 4096 and 1808. A count of zero succeeds without a read, and after a failure the
// earlier pieces stay consumed.
bool ByteSource::SkipBytes(size_t count) {
  unsigned char scratch[4096];
  while (count > 0) {
    const size_t part = count < sizeof scratch ? count : sizeof scratch;
    if (!ReadBytes(scratch, part)) return false;
    count -= part;
  }
  return true;
}

bool WriteLittleEndian32(ByteSink& sink, uint32_t value) {
  unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                            static_cast<unsigned char>(value >> 16),
                            static_cast<unsigned char>(value >> 24)};
  return sink.WriteBytes(bytes, sizeof bytes);
}

bool WriteLittleEndian32(ByteSink& sink, int32_t value) {
  return WriteLittleEndian32(sink, static_cast<uint32_t>(value));
}

bool ReadLittleEndian32(ByteSource& source, uint32_t& value) {
  unsigned char bytes[4] = {};
  if (!source.ReadBytes(bytes, sizeof bytes)) return false;
  value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
          static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return true;
}

bool ReadLittleEndian32(ByteSource& source, int32_t& value) {
  uint32_t bits = 0;
  if (!ReadLittleEndian32(source, bits)) return false;
  value = static_cast<int32_t>(bits);
  return true;
}

bool WriteLittleEndian64(ByteSink& sink, int64_t value) {
  uint64_t bits = static_cast<uint64_t>(value);
  return WriteLittleEndian32(sink, static_cast<uint32_t>(bits)) &&
         WriteLittleEndian32(sink, static_cast<uint32_t>(bits >> 32));
}

bool ReadLittleEndian64(ByteSource& source, int64_t& value) {
  uint32_t low = 0;
  uint32_t high = 0;
  if (!ReadLittleEndian32(source, low) || !ReadLittleEndian32(source, high)) return false;
  // Both halves are unsigned, so widening the low one cannot spill sign bits into the high one: -2
  // comes from low FFFFFFFE and high FFFFFFFF.
  value = static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
  return true;
}

// The header moves in one transfer: the checksums fold the same bytes in
// the same order however they are split, and a level carries thousands of
// headers.
bool WriteChunkTagAndVersion(ByteSink& sink, const char (&tag)[5], int32_t version) {
  const auto bits = static_cast<uint32_t>(version);
  const unsigned char bytes[8] = {static_cast<unsigned char>(tag[0]),  static_cast<unsigned char>(tag[1]),
                                  static_cast<unsigned char>(tag[2]),  static_cast<unsigned char>(tag[3]),
                                  static_cast<unsigned char>(bits),       static_cast<unsigned char>(bits >> 8),
                                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  return sink.WriteBytes(bytes, sizeof bytes);
}

bool ReadChunkTag(ByteSource& source, char (&tag)[4]) { return source.ReadBytes(tag, sizeof tag); }

std::string ShownChunkTag(const char (&tag)[4]) {
  bool letters = true;
  for (char c : tag) {
    letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  }
  if (letters) return "'" + std::string(tag, sizeof tag) + "'";
  // The sample text sizes the buffer exactly, with its terminating null.
  char hex[sizeof "00 00 00 00 (hex)"];
  // The casts stop sign extension where char is signed: E9 would otherwise print as FFFFFFE9.
  std::snprintf(hex, sizeof hex, "%02X %02X %02X %02X (hex)", static_cast<unsigned char>(tag[0]),
                static_cast<unsigned char>(tag[1]), static_cast<unsigned char>(tag[2]),
                static_cast<unsigned char>(tag[3]));
  return hex;
}

}  // namespace varn
