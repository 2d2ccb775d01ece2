// A byte sink and source over a string, for tests of saved data.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn::test {

class MemorySink : public ByteSink {
 public:
  // A sink that refuses to grow past `capacity` bytes, as a full disk would.
  explicit MemorySink(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
  bool WriteBytes(const void* data, size_t count) override {
    if (bytes.size() + count > capacity_) return false;
    bytes.append(static_cast<const char*>(data), count);
    return true;
  }
  std::string bytes;

 private:
  size_t capacity_;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  bool ReadBytes(void* data, size_t count) override {
    if (at_ + count > bytes_.size()) return false;
    bytes_.copy(static_cast<char*>(data), count, at_);
    at_ += count;
    return true;
  }
  // How many bytes were read so far.
  size_t position() const { return at_; }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

}  // namespace varn::test
