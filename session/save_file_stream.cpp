#include "session/save_file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "session/save_checksum.h"

namespace varn {

namespace {

// Large enough that a saved game (about 5 MB) takes a few dozen system calls.
constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

SaveFileStream::~SaveFileStream() {
  if (IsOpen()) Close();
}

bool SaveFileStream::OpenForWriting(const std::string& path) { return Open(path, true); }

bool SaveFileStream::OpenForReading(const std::string& path) { return Open(path, false); }

bool SaveFileStream::Open(const std::string& path, bool writing) {
  if (IsOpen()) Close();
  path_ = path;
  error_.clear();
  failed_ = false;
  writing_ = writing;
  used_ = 0;
  next_ = 0;
  int flags = writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
  do {
    descriptor_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) return Fail(writing ? "create" : "open");
  buffer_.resize(kBufferSize);
  return true;
}

bool SaveFileStream::Fail(const char* what) {
  if (!failed_) {
    error_ = std::string("Could not ") + what + " '" + path_ + "': " + std::strerror(errno) + ".";
  }
  failed_ = true;
  return false;
}

bool SaveFileStream::WriteOut(const unsigned char* data, size_t count) {
  while (count > 0) {
    ssize_t written = ::write(descriptor_, data, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail("write");
    }
    data += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

bool SaveFileStream::WriteRawBytes(const void* data, size_t count) {
  if (!IsOpen() || !writing_ || failed_) return false;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  if (used_ + count <= buffer_.size()) {
    if (count > 0) std::memcpy(buffer_.data() + used_, bytes, count);
    used_ += count;
    return true;
  }
  if (!Flush()) return false;
  if (count >= buffer_.size()) return WriteOut(bytes, count);
  std::memcpy(buffer_.data(), bytes, count);
  used_ = count;
  return true;
}

bool SaveFileStream::FillBuffer() {
  next_ = 0;
  used_ = 0;
  for (;;) {
    ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail("read");
    }
    used_ = static_cast<size_t>(got);
    return got > 0;
  }
}

bool SaveFileStream::ReadRawBytes(void* data, size_t count) {
  if (!IsOpen() || writing_ || failed_) return false;
  unsigned char* bytes = static_cast<unsigned char*>(data);
  while (count > 0) {
    if (next_ == used_ && !FillBuffer()) return false;
    size_t part = std::min(count, used_ - next_);
    std::memcpy(bytes, buffer_.data() + next_, part);
    next_ += part;
    bytes += part;
    count -= part;
  }
  return true;
}

size_t SaveFileStream::ChecksummedWrite(const void* buffer, size_t size, size_t count) {
  size_t total = size * count;
  FoldIntoChecksums(buffer, total);
  if (total == 0 || !WriteRawBytes(buffer, total)) return 0;
  return count;
}

size_t SaveFileStream::ChecksummedRead(void* buffer, size_t size, size_t count) {
  size_t total = size * count;
  unsigned char* bytes = static_cast<unsigned char*>(buffer);
  size_t got = 0;
  if (IsOpen() && !writing_ && !failed_) {
    // Read what is there, so that a short read still folds what it got.
    while (got < total) {
      if (next_ == used_ && !FillBuffer()) break;
      size_t part = std::min(total - got, used_ - next_);
      std::memcpy(bytes + got, buffer_.data() + next_, part);
      next_ += part;
      got += part;
    }
  }
  if (got < total) std::memset(bytes + got, 0, total - got);
  FoldIntoChecksums(buffer, total);
  return size == 0 ? 0 : got / size;
}

bool SaveFileStream::WriteBytes(const void* data, size_t count) {
  if (count == 0) return IsOpen() && writing_ && !failed_;
  return ChecksummedWrite(data, count, 1) == 1;
}

bool SaveFileStream::ReadBytes(void* data, size_t count) {
  if (count == 0) return IsOpen() && !writing_ && !failed_;
  return ChecksummedRead(data, count, 1) == 1;
}

bool SaveFileStream::Flush() {
  if (!IsOpen() || failed_) return false;
  if (!writing_ || used_ == 0) return true;
  size_t pending = used_;
  used_ = 0;
  return WriteOut(buffer_.data(), pending);
}

bool SaveFileStream::Sync() {
  if (!Flush()) return false;
  if (!writing_) return true;
  while (::fsync(descriptor_) != 0) {
    if (errno != EINTR) return Fail("sync");
  }
  return true;
}

bool SaveFileStream::Close() {
  if (!IsOpen()) return false;
  bool flushed = !writing_ || Flush();
  int result = ::close(descriptor_);
  descriptor_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
  // A close interrupted by a signal has still released the descriptor on
  // Linux; only a real failure (a delayed write error) counts.
  if (result != 0 && errno != EINTR) return Fail("close");
  return flushed && !failed_;
}

bool WriteSaveBytes(const void* buffer, size_t count, SaveFileStream& file) {
  return file.WriteBytes(buffer, count);
}

bool ReadSaveBytes(void* buffer, size_t count, SaveFileStream& file) {
  return file.ReadBytes(buffer, count);
}

}  // namespace varn
