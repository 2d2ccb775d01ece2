#include "core/byte_stream.h"

namespace varn {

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
  value = static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
  return true;
}

bool WriteChunkTagAndVersion(ByteSink& sink, const char (&tag)[5], int32_t version) {
  for (int k = 0; k < 4; ++k) {
    if (!sink.WriteBytes(&tag[k], 1)) return false;
  }
  return WriteLittleEndian32(sink, version);
}

bool ReadChunkTag(ByteSource& source, char (&tag)[4]) {
  for (int k = 0; k < 4; ++k) {
    if (!source.ReadBytes(&tag[k], 1)) return false;
  }
  return true;
}

}  // namespace varn
