// Where the bytes of saved data go and come from, and the few shapes every
// saved field takes: little-endian 32-bit numbers and the chunk header (four
// tag letters, then the version). The saved-game layer plugs its files in
// here, so every transfer passes through one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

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
  // Passes over `count` bytes; true when they were there. A source reads
  // them (so a checksum still takes them) unless it has no use for them.
  virtual bool SkipBytes(size_t count);
};

// A file that is written or read through one object (the saved-game
// stream), for a chunk's single writer-and-reader function.
class ByteStream : public ByteSink, public ByteSource {};

// Bytes held in memory: a small file built whole before it is written, or
// read whole before it is taken apart.
class StringSink final : public ByteSink {
 public:
  bool WriteBytes(const void* data, size_t count) override {
    bytes_.append(static_cast<const char*>(data), count);
    return true;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  bool ReadBytes(void* data, size_t count) override {
    if (count > bytes_.size() - at_) return false;
    bytes_.copy(static_cast<char*>(data), count, at_);
    at_ += count;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// Any integer field at its own width, little-endian.
template <typename T>
bool WriteLittleEndian(ByteSink& sink, T value) {
  unsigned char bytes[sizeof(T)];
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t k = 0; k < sizeof(T); ++k) bytes[k] = static_cast<unsigned char>(bits >> (8 * k));
  return sink.WriteBytes(bytes, sizeof(T));
}

template <typename T>
bool ReadLittleEndian(ByteSource& source, T& value) {
  unsigned char bytes[sizeof(T)] = {};
  if (!source.ReadBytes(bytes, sizeof(T))) return false;
  std::make_unsigned_t<T> bits = 0;
  for (size_t k = 0; k < sizeof(T); ++k) {
    bits = static_cast<std::make_unsigned_t<T>>(bits | static_cast<std::make_unsigned_t<T>>(bytes[k])
                                                           << (8 * k));
  }
  value = static_cast<T>(bits);
  return true;
}

// `count` integers of one width in a row.
template <typename T>
bool WriteLittleEndianValues(ByteSink& sink, const T* values, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    if (!WriteLittleEndian(sink, values[k])) return false;
  }
  return true;
}

template <typename T>
bool ReadLittleEndianValues(ByteSource& source, T* values, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    if (!ReadLittleEndian(source, values[k])) return false;
  }
  return true;
}

bool WriteLittleEndian32(ByteSink& sink, uint32_t value);
bool WriteLittleEndian32(ByteSink& sink, int32_t value);
bool ReadLittleEndian32(ByteSource& source, uint32_t& value);
bool ReadLittleEndian32(ByteSource& source, int32_t& value);
bool WriteLittleEndian64(ByteSink& sink, int64_t value);
bool ReadLittleEndian64(ByteSource& source, int64_t& value);

// The header of a chunk: its four tag letters, then the version.
bool WriteChunkTagAndVersion(ByteSink& sink, const char (&tag)[5], int32_t version);
// Reads the four tag letters; false when they cannot be read.
bool ReadChunkTag(ByteSource& source, char (&tag)[4]);
// A tag read from a file as a refusal quotes it: 'LVMP' when it is four
// letters or digits, else its bytes in hex ("01 4C 56 4E (hex)"), since a
// damaged file may hold any bytes there.
std::string ShownChunkTag(const char (&tag)[4]);

}  // namespace varn
