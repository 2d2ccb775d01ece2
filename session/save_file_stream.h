// The one file stream of saved games and temporary level files. It moves
// bytes through its own buffer, and every byte a chunk writer or reader moves
// (WriteBytes and ReadBytes, the sink and source calls of core/byte_stream.h)
// is folded into the running checksums on the way. So the chunks that core
// writes (the display data, JSON values) feed the checksums unchanged, and
// core knows nothing of them. Trailer words pass by the checksums through the
// raw calls.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/byte_stream.h"

namespace varn {

class SaveFileStream final : public ByteStream {
 public:
  SaveFileStream() = default;
  // Closes the file if it is still open; a failure then goes unreported, so
  // writers call Close themselves.
  ~SaveFileStream() override;
  SaveFileStream(const SaveFileStream&) = delete;
  SaveFileStream& operator=(const SaveFileStream&) = delete;

  // Create (or empty) a file for writing, or open one for reading. Neither
  // waits (a named pipe in a file's place would hold the game for good) and
  // both refuse what is not a regular file. False with the reason in
  // error().
  bool OpenForWriting(const std::string& path);
  bool OpenForReading(const std::string& path);
  bool IsOpen() const { return descriptor_ >= 0; }

  // Folds size x count bytes of the buffer into the checksums, then writes
  // them; the number of items written.
  size_t ChecksummedWrite(const void* buffer, size_t size, size_t count);
  // Reads, then folds size x count bytes into the checksums, the requested
  // length even when the read came up short (the part not read is zeroed
  // first); the number of whole items read.
  size_t ChecksummedRead(void* buffer, size_t size, size_t count);

  // WriteSaveBytes and ReadSaveBytes. The common case (the stream already
  // folds in bulk and the buffer has room) is a copy.
  bool WriteBytes(const void* data, size_t count) override {
    if (folding_ && writing_ && count <= buffer_.size() - used_) {
      std::memcpy(buffer_.data() + used_, data, count);
      used_ += count;
      return true;
    }
    return WriteBytesSlowly(data, count);
  }
  bool ReadBytes(void* data, size_t count) override {
    if (folding_ && !writing_ && count <= used_ - next_) {
      std::memcpy(data, buffer_.data() + next_, count);
      next_ += count;
      return true;
    }
    return ReadBytesSlowly(data, count);
  }

  // Transfers that leave the checksums alone (trailers, the level file's
  // own checksum word).
  bool WriteRawBytes(const void* data, size_t count);
  bool ReadRawBytes(void* data, size_t count);

  // Hands the buffered bytes to the system; Sync also waits until they are
  // on the disk. Close flushes and closes; a file opened for writing is only
  // complete when Close returned true.
  bool Flush();
  bool Sync();
  bool Close();

  // Folds the bytes moved through the checksums since the last fold (the
  // stream folds them in bulk; the checksum module asks for them whenever
  // the checksums are read or changed).
  void FoldPendingBytes();

  // A read came up short: the file ended before the bytes asked for. Not a
  // failure of the stream (error() stays empty), but what a reader that
  // refused without a reason met.
  bool ran_short() const { return ran_short_; }
  // The bytes read so far, up to the end of the file.
  long long bytes_read() const { return buffer_offset_ + static_cast<long long>(next_); }

  // The first failure, as a sentence naming the file; empty while all went
  // well.
  const std::string& error() const { return error_; }
  // The system's error number of the first failure, or 0.
  int error_number() const { return error_number_; }
  const std::string& path() const { return path_; }

 private:
  bool Open(const std::string& path, bool writing);
  bool Fail(const char* what);
  bool FillBuffer();
  bool WriteOut(const unsigned char* data, size_t count);
  bool Put(const void* data, size_t count, bool folded);
  size_t Take(void* data, size_t count, bool folded);
  bool WriteBytesSlowly(const void* data, size_t count);
  bool ReadBytesSlowly(void* data, size_t count);
  void ClaimFolding();

  int descriptor_ = -1;
  bool writing_ = false;
  bool failed_ = false;
  bool folding_ = false;  // holds the checksums' claim: moved bytes wait to be folded
  bool ran_short_ = false;
  long long buffer_offset_ = 0;  // reading: where in the file the buffer's bytes begin
  std::string path_;
  std::string error_;
  int error_number_ = 0;
  std::vector<unsigned char> buffer_;
  size_t used_ = 0;       // writing: bytes waiting; reading: bytes in the buffer
  size_t next_ = 0;       // reading: the next unread byte
  size_t fold_from_ = 0;  // the first moved byte of the buffer not folded yet
};

// A saved file looked at in a few places only: each read takes just the
// bytes asked for, and a skip reads nothing, so a look at a 5 MB save reads
// a few dozen bytes. Nothing goes through the checksums. It opens as
// SaveFileStream does: without waiting, and only a regular file.
class SaveFilePeek final : public ByteSource {
 public:
  SaveFilePeek() = default;
  ~SaveFilePeek() override;
  SaveFilePeek(const SaveFilePeek&) = delete;
  SaveFilePeek& operator=(const SaveFilePeek&) = delete;

  // False with the reason (the system's words, without the path) in
  // error().
  bool Open(const std::string& path);
  bool ReadBytes(void* data, size_t count) override;
  bool SkipBytes(size_t count) override;

  long long size() const { return size_; }
  // A read or skip went past the end of the file.
  bool ran_short() const { return ran_short_; }
  const std::string& error() const { return error_; }

 private:
  int descriptor_ = -1;
  long long size_ = 0;
  long long at_ = 0;
  bool ran_short_ = false;
  std::string error_;
};

// The field transfers of every chunk writer and reader: one item of `count`
// bytes through the checksums; true when it was moved whole.
inline bool WriteSaveBytes(const void* buffer, size_t count, SaveFileStream& file) {
  return file.WriteBytes(buffer, count);
}
inline bool ReadSaveBytes(void* buffer, size_t count, SaveFileStream& file) {
  return file.ReadBytes(buffer, count);
}

}  // namespace varn
