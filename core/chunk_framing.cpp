/*
 * Frames chunks by writing and checking their headers through the byte stream functions. A reader
 * compares the tag before it takes the version, so a wrong tag leaves the source four bytes on,
 * with the version unread. Failures return false, and the checking readers also put a text in the
 * error string unless that pointer is null.
 */
#include "core/chunk_framing.h"

#include <cstring>

#include "core/failure.h"
#include "core/text.h"

namespace varn {

namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// A tag the game passes must be exactly four letters.
void CheckTagLength(const char* tag) {
  if (tag == nullptr || std::strlen(tag) != 4) {
    FatalError("Invalid chunk name length '%s'.", tag == nullptr ? "(null)" : tag);
  }
}

}  // namespace

bool WriteChunkHeader(const char* tag, int32_t version, ByteSink& file) {
  CheckTagLength(tag);
  char letters[5];
  // The fifth byte is the terminating null, which the array type of WriteChunkTagAndVersion calls
  // for.
  std::memcpy(letters, tag, 5);
  return WriteChunkTagAndVersion(file, letters, version);
}

bool ReadChunkHeader(const char* expected_tag, int32_t* version, ByteSource& file,
                     std::string* error) {
  CheckTagLength(expected_tag);
  char tag[4];
  if (!ReadChunkTag(file, tag)) {
    SetError(error, Format("The file ends where chunk '%s' should begin.", expected_tag));
    return false;
  }
  if (std::memcmp(tag, expected_tag, 4) != 0) {
    SetError(error, Format("Expected chunk '%s' not found.", expected_tag));
    return false;
  }
  if (!ReadLittleEndian32(file, *version)) {
    SetError(error, Format("The file ends where chunk '%s' should begin.", expected_tag));
    return false;
  }
  return true;
}

// The eight bytes are consumed, so the source then stands at the chunk's fields. The tag gets no
// terminating null and cannot serve as a C string.
bool PeekChunkHeader(char (&tag)[4], int32_t* version, ByteSource& file) {
  return ReadChunkTag(file, tag) && ReadLittleEndian32(file, *version);
}

std::string InvalidChunkVersionMessage(const char* tag, int32_t version) {
  return Format("Found chunk '%s' with invalid version %d.", tag, version);
}

bool ReadChunkHeaderOfVersion(const char* tag, int32_t version, ByteSource& file,
                              std::string* error) {
  int32_t found = 0;
  if (!ReadChunkHeader(tag, &found, file, error)) return false;
  if (found != version) return RefuseChunk(error, InvalidChunkVersionMessage(tag, found));
  return true;
}

// The string must start empty for the reason to be stored; SetError, in contrast, replaces what is
// there.
bool RefuseChunk(std::string* error, std::string reason) {
  if (error != nullptr && error->empty()) *error = std::move(reason);
  return false;
}

}  // namespace varn
