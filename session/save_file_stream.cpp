#include "session/save_file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "session/save_checksum.h"

namespace varn {

namespace {

// Large enough that a saved game (about 5 MB) takes a few dozen system calls.
constexpr size_t kBufferSize = 64 * 1024;
constexpr char kNotRegular[] = "it is not a regular file";

// Opens without waiting and keeps only a regular file: a descriptor, or -1
// with errno set, or -1 with errno 0 for something else in the file's place.
int OpenRegularFile(const std::string& path, int flags, long long* size) {
  int descriptor = -1;
  do {
    descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    errno = 0;
    return -1;
  }
  // Reads and writes wait for the disk as usual.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  if (size != nullptr) *size = static_cast<long long>(status.st_size);
  return descriptor;
}

}  // namespace

SaveFileStream::~SaveFileStream() {
  if (IsOpen()) Close();
  ReleaseChecksumFolding(this);
}

bool SaveFileStream::OpenForWriting(const std::string& path) { return Open(path, true); }

bool SaveFileStream::OpenForReading(const std::string& path) { return Open(path, false); }

bool SaveFileStream::Open(const std::string& path, bool writing) {
  if (IsOpen()) Close();
  path_ = path;
  error_.clear();
  error_number_ = 0;
  failed_ = false;
  ran_short_ = false;
  buffer_offset_ = 0;
  writing_ = writing;
  used_ = 0;
  next_ = 0;
  fold_from_ = 0;
  // A file is written under its own name, never through a link.
  descriptor_ = OpenRegularFile(
      path, writing ? O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW : O_RDONLY, nullptr);
  if (descriptor_ < 0) return Fail(writing ? "create" : "open");
  buffer_.resize(kBufferSize);
  return true;
}

bool SaveFileStream::Fail(const char* what) {
  if (!failed_) {
    error_number_ = errno;
    const std::string reason = errno != 0 ? std::strerror(errno) : kNotRegular;
    error_ = std::string("Could not ") + what + " '" + path_ + "': " + reason + ".";
  }
  failed_ = true;
  return false;
}

// Only a healthy stream takes the claim, so the fast paths of WriteBytes and
// ReadBytes need no further checks.
void SaveFileStream::ClaimFolding() {
  ClaimChecksumFolding(this);
  folding_ = IsOpen() && !failed_;
  if (!folding_) FoldPendingBytes();
}

void SaveFileStream::FoldPendingBytes() {
  folding_ = false;
  ReleaseChecksumFolding(this);
  size_t end = writing_ ? used_ : next_;
  if (end > fold_from_) FoldBytesNow(buffer_.data() + fold_from_, end - fold_from_);
  fold_from_ = end;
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

// Moves bytes into the buffer; `folded` bytes go through the checksums.
bool SaveFileStream::Put(const void* data, size_t count, bool folded) {
  if (folded) {
    ClaimFolding();
  } else {
    FoldPendingBytes();
  }
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  bool fits = used_ + count <= buffer_.size();
  if (fits && IsOpen() && writing_ && !failed_) {
    std::memcpy(buffer_.data() + used_, bytes, count);
    used_ += count;
    if (!folded) fold_from_ = used_;
    return true;
  }
  // The slow way: the checksums take the bytes now, whatever the file does.
  if (folded) {
    FoldPendingBytes();
    FoldBytesNow(bytes, count);
  }
  if (!Flush()) return false;
  if (count >= buffer_.size()) return WriteOut(bytes, count);
  std::memcpy(buffer_.data(), bytes, count);
  used_ = count;
  fold_from_ = used_;
  return true;
}

bool SaveFileStream::FillBuffer() {
  FoldPendingBytes();
  buffer_offset_ += static_cast<long long>(used_);
  next_ = 0;
  used_ = 0;
  fold_from_ = 0;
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

// Moves bytes out of the buffer; the number moved. `folded` bytes go
// through the checksums, and so does the part of a short read that is not
// there (as zeroes).
size_t SaveFileStream::Take(void* data, size_t count, bool folded) {
  if (folded) {
    ClaimFolding();
  } else {
    FoldPendingBytes();
  }
  unsigned char* bytes = static_cast<unsigned char*>(data);
  size_t got = 0;
  if (IsOpen() && !writing_ && !failed_) {
    while (got < count) {
      if (next_ == used_ && !FillBuffer()) break;
      size_t part = std::min(count - got, used_ - next_);
      std::memcpy(bytes + got, buffer_.data() + next_, part);
      next_ += part;
      got += part;
      if (!folded) fold_from_ = next_;
    }
  }
  if (got < count) {
    if (IsOpen() && !writing_ && !failed_) ran_short_ = true;
    std::memset(bytes + got, 0, count - got);
    if (folded) {
      FoldPendingBytes();
      FoldBytesNow(bytes + got, count - got);
    }
  } else if (folded) {
    ClaimFolding();  // a refill folded and let go of the earlier bytes
  }
  return got;
}

bool SaveFileStream::WriteRawBytes(const void* data, size_t count) {
  if (!IsOpen() || !writing_ || failed_) return false;
  return Put(data, count, false);
}

bool SaveFileStream::ReadRawBytes(void* data, size_t count) {
  if (!IsOpen() || writing_ || failed_) return false;
  return Take(data, count, false) == count;
}

size_t SaveFileStream::ChecksummedWrite(const void* buffer, size_t size, size_t count) {
  size_t total = size * count;
  if (total == 0) return 0;
  return Put(buffer, total, true) ? count : 0;
}

size_t SaveFileStream::ChecksummedRead(void* buffer, size_t size, size_t count) {
  size_t total = size * count;
  if (total == 0) return 0;
  return Take(buffer, total, true) / size;
}

bool SaveFileStream::WriteBytesSlowly(const void* data, size_t count) {
  if (count == 0) return IsOpen() && writing_ && !failed_;
  return ChecksummedWrite(data, count, 1) == 1;
}

bool SaveFileStream::ReadBytesSlowly(void* data, size_t count) {
  if (count == 0) return IsOpen() && !writing_ && !failed_;
  return ChecksummedRead(data, count, 1) == 1;
}

bool SaveFileStream::Flush() {
  if (IsOpen()) FoldPendingBytes();
  if (!IsOpen() || failed_) return false;
  if (!writing_ || used_ == 0) return true;
  size_t pending = used_;
  used_ = 0;
  fold_from_ = 0;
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
  FoldPendingBytes();
  bool flushed = !writing_ || Flush();
  int result = ::close(descriptor_);
  descriptor_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
  used_ = 0;
  next_ = 0;
  fold_from_ = 0;
  // A close interrupted by a signal has still released the descriptor on
  // Linux; only a real failure (a delayed write error) counts.
  if (result != 0 && errno != EINTR) return Fail("close");
  return flushed && !failed_;
}

// ---- SaveFilePeek ----------------------------------------------------------------------

SaveFilePeek::~SaveFilePeek() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool SaveFilePeek::Open(const std::string& path) {
  if (descriptor_ >= 0) ::close(descriptor_);
  at_ = 0;
  size_ = 0;
  ran_short_ = false;
  descriptor_ = OpenRegularFile(path, O_RDONLY, &size_);
  if (descriptor_ >= 0) return true;
  error_ = errno != 0 ? std::strerror(errno) : kNotRegular;
  return false;
}

bool SaveFilePeek::ReadBytes(void* data, size_t count) {
  if (descriptor_ < 0) return false;
  unsigned char* bytes = static_cast<unsigned char*>(data);
  size_t got = 0;
  while (got < count) {
    const ssize_t part = ::pread(descriptor_, bytes + got, count - got, static_cast<off_t>(at_));
    if (part < 0 && errno == EINTR) continue;
    if (part <= 0) break;
    got += static_cast<size_t>(part);
    at_ += part;
  }
  if (got < count) ran_short_ = true;
  return got == count;
}

bool SaveFilePeek::SkipBytes(size_t count) {
  at_ += static_cast<long long>(count);
  if (at_ > size_) ran_short_ = true;
  return at_ <= size_;
}

}  // namespace varn
