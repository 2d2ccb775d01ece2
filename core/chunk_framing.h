// The chunk framing of saved games and temporary level files: every saved
// part is a chunk of four tag letters and a version, then its fields. A
// reader never stops the program on a bad file: it gives false with the
// reason (the text shown when the file is refused) in `error`. A tag that is
// not four letters is the game's own mistake and a FatalError.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kChunkHeaderSize = 8;

// The 8-byte chunk header: four tag letters, then the version.
bool WriteChunkHeader(const char* tag, int32_t version, ByteSink& file);
// Reads a header and checks its tag; the caller checks the version.
bool ReadChunkHeader(const char* expected_tag, int32_t* version, ByteSource& file,
                     std::string* error = nullptr);
// Reads a header without any check.
bool PeekChunkHeader(char (&tag)[4], int32_t* version, ByteSource& file);
// "Found chunk '%s' with invalid version %d.", the common refusal of readers.
std::string InvalidChunkVersionMessage(const char* tag, int32_t version);
// Reads a header of a chunk that has one version, refusing any other.
bool ReadChunkHeaderOfVersion(const char* tag, int32_t version, ByteSource& file,
                              std::string* error = nullptr);
// A reader's refusal: keeps the first reason given, returns false.
bool RefuseChunk(std::string* error, std::string reason);

}  // namespace varn
