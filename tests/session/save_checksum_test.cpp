// The chunk container: the two checksums, chunk headers, the VARN header,
// checksum trailers with tampering and masks, and the buffered file stream
// that folds every chunk transfer into the checksums.
#include "session/save_checksum.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/random.h"
#include "core/terminal.h"
#include "state/game_state.h"
#include "session/integrity_constants.h"
#include "session/save_file_stream.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

const std::string kCheckString = "123456789";
// The published check value of CRC-32C for these nine digits, which ties the save checksum to the
// standard and not just to itself.
constexpr uint32_t kCheckSaveChecksum = 0xE3069283u;

// Appends one character at a time, so zero bytes are kept; a string built from a plain literal
// would end at the first of them.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// The checksums, the tamper mark inside Game and LastChecksumCheckFailed are global, so without
// this setup a test would begin with what the one before it left behind. The save checksum starts
// switched off; a test that wants it running calls StartSaveChecksum or switches it on.
class SaveChecksumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState();
    SetSaveChecksum(0);
    SetSaveChecksumEnabled(0);
    StartLevelChecksum();
    LastChecksumCheckFailed = 0;
  }

  // Writes through the stream with `write`, closes, and gives the bytes.
  template <typename Write>
  std::string WrittenFile(Write write) {
    // EXPECT is used throughout because ASSERT cannot leave a function that returns a value. The
    // stream buffers, so it has to be closed before the file is read. The file stays behind as
    // out.svg, and several tests open it again.
    SaveFileStream file;
    EXPECT_TRUE(file.OpenForWriting("out.svg")) << file.error();
    write(file);
    EXPECT_TRUE(file.Close()) << file.error();
    return ReadFileText("out.svg");
  }

  TempHome home_;
};

TEST_F(SaveChecksumTest, BothChecksumsOfTheCheckStringHaveTheirKnownValues) {
  StartSaveChecksum();
  StartLevelChecksum();
  FoldIntoChecksums(kCheckString.data(), kCheckString.size());
  FinishSaveChecksum();
  EXPECT_EQ(GetSaveChecksum(), kCheckSaveChecksum);
  // The level checksum has no finishing step here and is compared as it runs. It is signed, hence
  // the cast for a value with the top bit set.
  EXPECT_EQ(static_cast<uint32_t>(GetLevelChecksum()), 0x9AF39CB0u);
  EXPECT_EQ(IsSaveChecksumEnabled(), 0);

  // The same through the stream, a byte at a time, and a disabled save
  // checksum leaves the level checksum running alone.
  StartSaveChecksum();
  StartLevelChecksum();
  WrittenFile([](SaveFileStream& file) {
    for (char c : kCheckString) EXPECT_TRUE(WriteSaveBytes(&c, 1, file));
  });
  FinishSaveChecksum();
  EXPECT_EQ(GetSaveChecksum(), kCheckSaveChecksum);
  EXPECT_EQ(static_cast<uint32_t>(GetLevelChecksum()), 0x9AF39CB0u);

  // FinishSaveChecksum has switched the save checksum off, and setting a value does not switch it
  // on again, so 1234 must outlast the fold.
  SetSaveChecksum(1234);
  StartLevelChecksum();
  FoldIntoChecksums(kCheckString.data(), kCheckString.size());
  EXPECT_EQ(GetSaveChecksum(), 1234u);
  EXPECT_EQ(static_cast<uint32_t>(GetLevelChecksum()), 0x9AF39CB0u);
}

TEST_F(SaveChecksumTest, FoldingInPiecesEqualsFoldingAtOnce) {
  SeedRandom(77);
  std::vector<unsigned char> data(5000);
  for (unsigned char& byte : data) byte = static_cast<unsigned char>(Random(256));
  StartSaveChecksum();
  StartLevelChecksum();
  FoldIntoChecksums(data.data(), data.size());
  uint32_t save_at_once = GetSaveChecksum();
  int32_t level_at_once = GetLevelChecksum();

  StartSaveChecksum();
  StartLevelChecksum();
  size_t at = 0;
  while (at < data.size()) {
    // A piece can be 0 bytes long, and folding nothing must leave both checksums as they are.
    size_t piece = std::min<size_t>(data.size() - at, static_cast<size_t>(Random(13)));
    FoldIntoChecksums(data.data() + at, piece);
    at += piece;
  }
  EXPECT_EQ(GetSaveChecksum(), save_at_once);
  EXPECT_EQ(GetLevelChecksum(), level_at_once);
  // Both use the same table and starting value, so equal results would mean that one had been
  // computed by the other's rule.
  EXPECT_NE(static_cast<uint32_t>(GetLevelChecksum()), GetSaveChecksum());
}

// The checksums byte by byte, the plain way, to compare the stream with.
struct ReferenceChecksums {
  // Both begin with all bits set and the save checksum switched on, which is the state the two
  // Start functions must give for the first comparison to hold.
  uint32_t save = 0xFFFFFFFFu;
  uint32_t level = 0xFFFFFFFFu;
  bool enabled = true;
  void Fold(const unsigned char* bytes, size_t count) {
    for (size_t k = 0; k < count; ++k) {
      if (enabled) save = SaveChecksumTable[(save ^ bytes[k]) & 0xFF] ^ (save >> 8);
      // The shift is a signed one and the sole difference from the step above. With the top bit
      // set it brings in ones: 0xFFFFFFFF stays 0xFFFFFFFF, where the save checksum's shift gives
      // 0x00FFFFFF.
      level = SaveChecksumTable[(level ^ bytes[k]) & 0xFF] ^
              static_cast<uint32_t>(static_cast<int32_t>(level) >> 8);
    }
  }
};

TEST_F(SaveChecksumTest, TwoStreamsAndSwitchesFoldAsByteStepsWould) {
  // A saved game and a level file open together, as while levels are copied:
  // random transfers of every size, raw trailer words, the save checksum
  // switched off and on, and the checksums looked at now and then. Reading
  // the files back the same way must meet the same values.
  struct Step {
    int kind;  // 0 save file, 1 level file, 2 raw words, 3 switch, 4 look
    size_t size;
  };
  SeedRandom(4242);
  std::vector<Step> steps;
  for (int k = 0; k < 600; ++k) {
    int kind = Random(5);
    // About one transfer in ten is over 70000 bytes, the others are under 40 and may be empty. The
    // size is drawn for the other kinds as well, which do not use it.
    size_t size = Random(10) == 0 ? 70000 + Random(1000) : Random(40);
    steps.push_back({kind, size});
  }
  // Must be at least as long as the largest transfer, 70999 bytes.
  std::vector<unsigned char> data(80000);
  for (unsigned char& byte : data) byte = static_cast<unsigned char>(Random(256));

  // Both passes walk the same steps, so reading asks for the very sizes that were written, in the
  // same order. One pair of running checksums serves both files, which makes the order of calls
  // across them part of the result.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "writing" : "reading");
    SaveFileStream files[2];
    for (int f = 0; f < 2; ++f) {
      std::string name = f == 0 ? "game.svg" : "level.tmp";
      ASSERT_TRUE(pass == 0 ? files[f].OpenForWriting(name) : files[f].OpenForReading(name));
    }
    ReferenceChecksums reference;
    StartSaveChecksum();
    StartLevelChecksum();
    std::vector<unsigned char> buffer(data.size());
    for (const Step& step : steps) {
      switch (step.kind) {
        case 0:
        case 1:
          if (pass == 0) {
            // Kinds 0 and 1 double as the index of the file. Each transfer sends the beginning of
            // data, so reading can compare with the same place.
            ASSERT_TRUE(files[step.kind].WriteBytes(data.data(), step.size));
          } else {
            ASSERT_TRUE(files[step.kind].ReadBytes(buffer.data(), step.size));
            ASSERT_EQ(std::memcmp(buffer.data(), data.data(), step.size), 0);
          }
          reference.Fold(data.data(), step.size);
          break;
        case 2:
          if (pass == 0) {
            // Raw bytes take up room in the file but are left out of the reference, so folding
            // them would show at the next look.
            ASSERT_TRUE(files[0].WriteRawBytes(data.data(), kChecksumTrailerSize));
          } else {
            ASSERT_TRUE(files[0].ReadRawBytes(buffer.data(), kChecksumTrailerSize));
          }
          break;
        case 3:
          reference.enabled = !reference.enabled;
          // Switching keeps the value. The save checksum later goes on from where it stood,
          // without the bytes that passed in between.
          SetSaveChecksumEnabled(reference.enabled ? 1 : 0);
          break;
        default:
          // Looking in mid-stream catches a stream that puts off its folding and is not up to date
          // when asked.
          ASSERT_EQ(GetSaveChecksum(), reference.save);
          ASSERT_EQ(static_cast<uint32_t>(GetLevelChecksum()), reference.level);
      }
    }
    EXPECT_EQ(GetSaveChecksum(), reference.save);
    EXPECT_EQ(static_cast<uint32_t>(GetLevelChecksum()), reference.level);
    for (SaveFileStream& file : files) EXPECT_TRUE(file.Close());
  }
}

TEST_F(SaveChecksumTest, TrailerHoldsTheDerivedWordsAndPassesTheChecksumsBy) {
  SetSaveChecksum(kCheckSaveChecksum);
  const int32_t level = GetLevelChecksum();
  // Switched on so that a trailer which folded its own bytes would be noticed by the comparisons
  // after the write.
  SetSaveChecksumEnabled(1);
  std::string bytes = WrittenFile([](SaveFileStream& file) {
    std::string error;
    EXPECT_TRUE(WriteChecksumTrailer(file, &error)) << error;
  });
  // Five little-endian words: four derived from the checksum, then the checksum itself, so the
  // last bytes 83 92 06 E3 are 0xE3069283.
  EXPECT_EQ(bytes, Bytes({0x56, 0x6F, 0x01, 0x00, 0xD3, 0xDC, 0xFA, 0x1C, 0xE2, 0xAB, 0xD8, 0x5E,
                          0x31, 0x77, 0x22, 0x42, 0x83, 0x92, 0x06, 0xE3}));
  EXPECT_EQ(GetSaveChecksum(), kCheckSaveChecksum);
  EXPECT_EQ(GetLevelChecksum(), level);

  // Any other value will do. It shows that the checksum found after reading came from the file.
  SetSaveChecksum(1);
  SaveFileStream file;
  ASSERT_TRUE(file.OpenForReading("out.svg"));
  EXPECT_TRUE(ReadChecksumTrailer(file));
  EXPECT_EQ(GetSaveChecksum(), kCheckSaveChecksum);  // the stored word, not folded
  EXPECT_EQ(GetLevelChecksum(), level);
  EXPECT_EQ(Game.SaveTamperedFlag, 0);
}

TEST_F(SaveChecksumTest, AlteredTrailerWordsMarkTheGameForGood) {
  SetSaveChecksum(kCheckSaveChecksum);
  std::string trailer =
      WrittenFile([](SaveFileStream& file) { EXPECT_TRUE(WriteChecksumTrailer(file)); });
  // One offset in each of the four derived words, which cover bytes 0 to 15. A single flipped bit
  // must be enough.
  for (int at : {0, 5, 10, 15}) {
    SCOPED_TRACE(at);
    std::string altered = trailer;
    altered[at] = static_cast<char>(altered[at] ^ 0x10);
    WriteFileText("altered.svg", altered);
    Game.SaveTamperedFlag = 0;
    SaveFileStream file;
    ASSERT_TRUE(file.OpenForReading("altered.svg"));
    EXPECT_TRUE(ReadChecksumTrailer(file));  // loading goes on
    EXPECT_EQ(Game.SaveTamperedFlag, 1);
    // An altered trailer leaves 0 and not the word stored at its end, although that word was not
    // touched.
    EXPECT_EQ(GetSaveChecksum(), 0u);
  }

  // Once marked, every trailer holds the marker words and a zero checksum,
  // and reading one marks the game again.
  Game.SaveTamperedFlag = 1;
  // A checksum other than zero, so that the zeros at the end of the trailer must come from the
  // mark.
  SetSaveChecksum(kCheckSaveChecksum);
  std::string marked =
      WrittenFile([](SaveFileStream& file) { EXPECT_TRUE(WriteChecksumTrailer(file)); });
  EXPECT_EQ(marked, Bytes({0x3D, 0x0E, 0x1F, 0x6B, 0x92, 0x5E, 0xA3, 0xC4, 0xB6, 0x21, 0x7D, 0x0F,
                           0x4A, 0xC0, 0xE8, 0x93, 0, 0, 0, 0}));
  Game.SaveTamperedFlag = 0;
  SaveFileStream file;
  ASSERT_TRUE(file.OpenForReading("out.svg"));
  EXPECT_TRUE(ReadChecksumTrailer(file));
  EXPECT_EQ(Game.SaveTamperedFlag, 1);
}

TEST_F(SaveChecksumTest, MaskedTrailerIsComparedAndLeavesTheRunningChecksum) {
  const uint32_t mask = GroupMask[1];
  const uint32_t running = 0x12345678u;
  SetSaveChecksum(running);
  WrittenFile([mask](SaveFileStream& file) {
    // The mask is laid over the running checksum just for the trailer. A second XOR with the same
    // mask takes it off again, so the chunks that follow go on from the true value.
    SetSaveChecksum(GetSaveChecksum() ^ mask);
    EXPECT_TRUE(WriteChecksumTrailer(file));
    SetSaveChecksum(GetSaveChecksum() ^ mask);
  });
  struct Case {
    uint32_t running;
    uint32_t mask;
    int failed;
  };
  // The first case matches. The second has a running checksum one too high, the third the right
  // checksum under another group's mask.
  const Case cases[] = {{running, mask, 0}, {running + 1, mask, 1}, {running, GroupMask[0], 1}};
  for (const Case& c : cases) {
    Game.SaveTamperedFlag = 0;
    SetSaveChecksum(c.running);
    SaveFileStream file;
    ASSERT_TRUE(file.OpenForReading("out.svg"));
    // A mismatch is not a failed call: it returns true and reports through LastChecksumCheckFailed
    // and the mark in Game.
    EXPECT_TRUE(VerifyMaskedChecksumTrailer(file, c.mask));
    // Unlike ReadChecksumTrailer, which takes over the stored word, the masked check must hand
    // back the running value even when it fails.
    EXPECT_EQ(GetSaveChecksum(), c.running);
    EXPECT_EQ(LastChecksumCheckFailed, c.failed);
    EXPECT_EQ(Game.SaveTamperedFlag, c.failed);
  }
}

TEST_F(SaveChecksumTest, TrailersThatCannotBeMovedAreRefusedWithTheirMessage) {
  // One byte less than the 20 of a trailer.
  WriteFileText("short.svg", std::string(19, 'x'));
  SaveFileStream reader;
  ASSERT_TRUE(reader.OpenForReading("short.svg"));
  std::string error;
  SetSaveChecksum(77);
  EXPECT_FALSE(VerifyMaskedChecksumTrailer(reader, GroupMask[0], &error));
  EXPECT_EQ(error, "Checksum error 2.");
  // The running checksum survives a trailer that could not be read, too.
  EXPECT_EQ(GetSaveChecksum(), 77u);

  SaveFileStream closed;  // a stream whose file could not be written
  EXPECT_FALSE(WriteChecksumTrailer(closed, &error));
  EXPECT_EQ(error, "Checksum error 1B.");
  Game.SaveTamperedFlag = 1;
  EXPECT_FALSE(WriteChecksumTrailer(closed, &error));
  // The letter tells which trailer could not be written: 1A for the one of a marked game, 1B for
  // the ordinary one.
  EXPECT_EQ(error, "Checksum error 1A.");
}

TEST_F(SaveChecksumTest, HeadersAreEightBytesAndTheSaveFileHeaderStandsAlone) {
  MemorySink sink;
  EXPECT_TRUE(WriteChunkHeader("GEVT", 1, sink));
  EXPECT_EQ(sink.bytes, std::string("GEVT") + Bytes({1, 0, 0, 0}));
  MemorySink header;
  EXPECT_TRUE(WriteSaveFileHeader(header));
  EXPECT_EQ(header.bytes, std::string("VARN") + Bytes({2, 0, 0, 0}));
  EXPECT_EQ(SaveFileVersion, 2);

  MemorySource source(sink.bytes + "rest");
  int32_t version = 0;
  EXPECT_TRUE(ReadChunkHeader("GEVT", &version, source));
  EXPECT_EQ(version, 1);
  // The reader must stop right behind the version, as the chunk's own data starts there.
  EXPECT_EQ(source.position(), 8u);

  // Five bytes hold the tag but not the version, and a header written in part counts as a failure.
  MemorySink full(5);
  EXPECT_FALSE(WriteChunkHeader("PLYR", 30, full));
}

TEST_F(SaveChecksumTest, ReadersRefuseOtherTagsShortHeadersAndUnknownVersions) {
  struct Case {
    std::string bytes;
    std::string error;
  };
  // The first row has a good version, so the tag alone is refused. Three or six bytes are too few
  // for a header whatever they say. The version is read as a signed number, so four bytes of 0xFF
  // are reported as -1.
  const Case cases[] = {
      {"PLYR" + Bytes({2, 0, 0, 0}), "Expected chunk 'VARN' not found."},
      {"VAR", "The file ends where chunk 'VARN' should begin."},
      {"VARN" + Bytes({2, 0}), "The file ends where chunk 'VARN' should begin."},
      {"VARN" + Bytes({3, 0, 0, 0}),
       "Required save file version for this game: one of 1-2.\nActual save file version: 3"},
      {"VARN" + Bytes({0xFF, 0xFF, 0xFF, 0xFF}),
       "Required save file version for this game: one of 1-2.\nActual save file version: -1"},
  };
  for (const Case& c : cases) {
    MemorySource source(c.bytes);
    std::string error;
    EXPECT_FALSE(ReadSaveFileHeader(source, &error));
    EXPECT_EQ(error, c.error);
  }
  MemorySource version_one("VARN" + Bytes({1, 0, 0, 0}));
  EXPECT_TRUE(ReadSaveFileHeader(version_one));
  // Reading takes over the file's version, so code that runs later can tell an older save from a
  // new one.
  EXPECT_EQ(SaveFileVersion, 1);
}

TEST_F(SaveChecksumTest, OnlyAVarnHeaderOfVersionOneOrTwoIsASaveFile) {
  struct Case {
    std::string bytes;
    int valid;
  };
  // The row ending in 2, 0, 0, 1 shows that all four version bytes count and not just the first.
  // The tag must match in letter case as well.
  const Case cases[] = {
      {"VARN" + Bytes({1, 0, 0, 0}) + "PLYR", 1},
      {"VARN" + Bytes({2, 0, 0, 0}), 1},
      {"VARN" + Bytes({3, 0, 0, 0}), 0},
      {"VARN" + Bytes({0, 0, 0, 0}), 0},
      {"VARN" + Bytes({2, 0, 0, 1}), 0},
      {"varn" + Bytes({2, 0, 0, 0}), 0},
      {"VARN" + Bytes({2, 0, 0}), 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    MemorySource source(c.bytes);
    EXPECT_EQ(IsValidSaveFile(source), c.valid) << c.bytes;
    if (c.bytes.size() >= 8) {
      // The header has been consumed whatever the answer, so a caller who wants to read it
      // afterwards must go back to the start.
      EXPECT_EQ(source.position(), 8u);
    }
  }
}

TEST_F(SaveChecksumTest, ChunksOfCoreFeedTheChecksumsAsTheirBytesDo) {
  MapHeight = 25;
  MapWidth = 80;
  JsonPtr value = JsonDecode("{\"0\":3,\"6\":\"Old friend\",\"7\":\"Well met!\"}");
  // Takes the base type, so the same calls can fill the memory sink and the file stream, and their
  // bytes can be compared.
  auto write_chunks = [&](ByteSink& sink) {
    EXPECT_TRUE(SaveDisplayChunk(sink));
    EXPECT_TRUE(SaveJsonChunk(sink, value.get(), "test"));
  };
  MemorySink memory;
  write_chunks(memory);
  StartSaveChecksum();
  StartLevelChecksum();
  FoldIntoChecksums(memory.bytes.data(), memory.bytes.size());
  uint32_t expected_save = GetSaveChecksum();
  int32_t expected_level = GetLevelChecksum();

  StartSaveChecksum();
  StartLevelChecksum();
  std::string written = WrittenFile(write_chunks);
  EXPECT_EQ(written, memory.bytes);
  EXPECT_EQ(GetSaveChecksum(), expected_save);
  EXPECT_EQ(GetLevelChecksum(), expected_level);

  // Reading folds the same bytes.
  StartSaveChecksum();
  StartLevelChecksum();
  SaveFileStream reader;
  ASSERT_TRUE(reader.OpenForReading("out.svg"));
  // The chunks are read in the order they were written. A loader that passed over bytes without
  // reading them through the stream would leave the checksums short.
  EXPECT_TRUE(LoadDisplayChunk(reader));
  JsonPtr loaded;
  EXPECT_TRUE(LoadJsonChunk(reader, loaded, "test"));
  EXPECT_EQ(GetSaveChecksum(), expected_save);
  EXPECT_EQ(GetLevelChecksum(), expected_level);
}

TEST_F(SaveChecksumTest, AShortReadFoldsTheWholeRequestAndZeroesTheRest) {
  WriteFileText("short.svg", "12");
  SaveFileStream reader;
  ASSERT_TRUE(reader.OpenForReading("short.svg"));
  // Filled with x so that the zeros expected in the last two places must have been put there by
  // the read.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  StartLevelChecksum();
  // The result counts whole items. Two bytes do not make one item of four, so it is 0 although the
  // two bytes did arrive.
  EXPECT_EQ(reader.ChecksummedRead(buffer, 4, 1), 0u);
  EXPECT_EQ(std::string(buffer, 4), std::string("12\0\0", 4));
  int32_t after_short_read = GetLevelChecksum();
  StartLevelChecksum();
  FoldIntoChecksums("12\0\0", 4);
  EXPECT_EQ(GetLevelChecksum(), after_short_read);
  EXPECT_FALSE(reader.ReadBytes(buffer, 1));
}

TEST_F(SaveChecksumTest, StreamReportsEveryFailureWithTheFileName) {
  SaveFileStream missing;
  EXPECT_FALSE(missing.OpenForReading("missing.svg"));
  EXPECT_NE(missing.error().find("Could not open 'missing.svg'"), std::string::npos)
      << missing.error();

  std::filesystem::create_directory("folder");
  SaveFileStream folder;
  EXPECT_FALSE(folder.OpenForWriting("folder"));
  EXPECT_NE(folder.error().find("Could not create 'folder'"), std::string::npos);

  // Only a regular file is a save: a device (or a named pipe) is refused.
  SaveFileStream device;
  // The device could be opened and written without an error, so the refusal has to come from a
  // look at the kind of file.
  EXPECT_FALSE(device.OpenForWriting("/dev/null"));
  EXPECT_EQ(device.error(), "Could not create '/dev/null': it is not a regular file.");
  {
    // A full disk (here a limit of 16 bytes on every file written) surfaces
    // when the buffer goes out, at the latest on Close.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    // Only the soft limit is lowered. A lowered hard limit could not be raised again by an
    // ordinary process.
    limit.rlim_cur = 16;
    // By default the signal sent on passing the limit ends the process. Ignored, it lets the write
    // fail with an error that the stream can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveFileStream full;
    const bool opened = full.OpenForWriting("full.svg");
    // The 36 bytes are over the limit but still fit the buffer, so the write succeeds and the
    // failure shows on Close.
    const bool buffered = full.WriteBytes("a save longer than the disk has room", 36);
    const bool closed = full.Close();
    SaveFileStream large;
    const bool large_opened = large.OpenForWriting("large.svg");
    // Large enough that the buffer must go out during the write, so here the write itself fails.
    std::vector<char> block(100000, 'a');
    const bool large_written = large.WriteBytes(block.data(), block.size());
    const bool still_written = large.WriteBytes("b", 1);
    const bool synced = large.Sync();
    // The results are checked after this, because the limit holds for the whole process and could
    // also cut off what the test prints to a file.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(opened && buffered && large_opened);
    EXPECT_FALSE(closed);
    EXPECT_EQ(full.error(), "Could not write 'full.svg': File too large.");
    EXPECT_FALSE(large_written);
    EXPECT_FALSE(still_written);  // a failed stream stays failed
    EXPECT_FALSE(synced);
  }

  SaveFileStream good;
  ASSERT_TRUE(good.OpenForWriting("good.svg"));
  std::vector<char> block(200000);
  for (size_t k = 0; k < block.size(); ++k) block[k] = static_cast<char>(k * 7);
  // The short head leaves the buffer partly filled when the large block arrives, so the stream has
  // to join the two in the right order.
  EXPECT_TRUE(good.WriteBytes("head", 4));
  EXPECT_TRUE(good.WriteBytes(block.data(), block.size()));
  EXPECT_TRUE(good.Sync());
  EXPECT_TRUE(good.Close());
  EXPECT_EQ(ReadFileText("good.svg"), "head" + std::string(block.begin(), block.end()));
}

TEST_F(SaveChecksumTest, DebugModeDeletesTheDebugFile) {
  // Put there first, so that its absence afterwards is the work of InitializeDebugMode.
  WriteFileText("VARN.DBG", "old");
  InitializeDebugMode();
  EXPECT_FALSE(std::filesystem::exists("VARN.DBG"));
  InitializeDebugMode();  // a missing file is fine
  CheckVersionScheme();   // the version text agrees with the numbers
}

TEST(SaveChecksumDeathTest, TagsOfAnotherLengthAreTheGamesOwnMistake) {
  MemorySink sink;
  // The statement runs in a child process, so its exit does not end the tests. QuietFailure has to
  // run before the failing call, and the outer parentheses keep the comma from splitting the
  // macro's argument.
  EXPECT_EXIT((QuietFailure(), WriteChunkHeader("ABC", 1, sink)), testing::ExitedWithCode(1),
              LiteralPattern("Invalid chunk name length 'ABC'."));
  // The source begins with the same five letters, so it is the length that is refused and not a
  // tag that differs.
  MemorySource source("ABCDE");
  int32_t version = 0;
  EXPECT_EXIT((QuietFailure(), ReadChunkHeader("ABCDE", &version, source)),
              testing::ExitedWithCode(1), LiteralPattern("Invalid chunk name length 'ABCDE'."));
}

}  // namespace
}  // namespace varn
