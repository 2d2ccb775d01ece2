// Where the bytes of saved data go and come from, and the few shapes every
// saved field takes: little-endian 32-bit numbers and the chunk header (four
// tag letters, then the version). The saved-game layer plugs its files in
// here, so every transfer passes through one place.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varn {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // True when all `count` bytes were written.
  virtual bool WriteBytes(const void* data, size_t count) = 0;
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // True when all `count` bytes were read.
  virtual bool ReadBytes(void* data, size_t count) = 0;
};

bool WriteLittleEndian32(ByteSink& sink, uint32_t value);
bool WriteLittleEndian32(ByteSink& sink, int32_t value);
bool ReadLittleEndian32(ByteSource& source, uint32_t& value);
bool ReadLittleEndian32(ByteSource& source, int32_t& value);
bool WriteLittleEndian64(ByteSink& sink, int64_t value);
bool ReadLittleEndian64(ByteSource& source, int64_t& value);

// The header of a chunk: its four tag letters, written one by one like every
// chunk header of a save, then the version.
bool WriteChunkTagAndVersion(ByteSink& sink, const char (&tag)[5], int32_t version);
// Reads the four tag letters; false when they cannot be read.
bool ReadChunkTag(ByteSource& source, char (&tag)[4]);

}  // namespace varn
