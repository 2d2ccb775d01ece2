// The cost of writing a saved game's worth of data (5 MB) through the save
// file stream, with both checksums folding every byte, to a new file in the
// bench game's home folder in the temporary folder (TMPDIR), without waiting
// for the disk. Two shapes: large blocks, and the field by field writes of
// the game-state chunk (whose stair-link tables are four million bytes of
// 2-byte fields).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_fixture.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"

namespace varn {
namespace {

constexpr size_t kTotalBytes = 5 * 1000 * 1000;

// A saved game goes to a new file (a temporary name, renamed when complete),
// so every round writes a file that did not exist; removing it is not timed.
class FreshFile {
 public:
  FreshFile() {
    bench::StartBenchGame();
    path_ = bench::BenchHomePath("save.tmp");
  }
  const std::string& path() const { return path_; }
  void Remove(benchmark::State& state) {
    state.PauseTiming();
    std::filesystem::remove(path_);
    state.ResumeTiming();
  }

 private:
  std::string path_;
};

void BM_WriteFiveMegabytesInBlocks(benchmark::State& state) {
  std::vector<unsigned char> block(64 * 1024);
  for (size_t k = 0; k < block.size(); ++k) block[k] = static_cast<unsigned char>(k * 31);
  FreshFile fresh;
  for (auto _ : state) {
    fresh.Remove(state);
    SaveFileStream file;
    if (!file.OpenForWriting(fresh.path())) std::abort();
    StartSaveChecksum();
    StartLevelChecksum();
    for (size_t written = 0; written < kTotalBytes; written += block.size()) {
      file.WriteBytes(block.data(), std::min(block.size(), kTotalBytes - written));
    }
    FinishSaveChecksum();
    if (!file.Close()) std::abort();
    uint32_t checksum = GetSaveChecksum();
    benchmark::DoNotOptimize(checksum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_WriteFiveMegabytesInBlocks)->Unit(benchmark::kMillisecond);

void BM_WriteFiveMegabytesFieldByField(benchmark::State& state) {
  // 2,040,000 fields of 2 bytes (the four stair-link tables), then 4-byte
  // fields up to 5 MB.
  constexpr size_t kShortFields = 4 * 51 * 100 * 100;
  constexpr size_t kWordFields = (kTotalBytes - 2 * kShortFields) / 4;
  FreshFile fresh;
  for (auto _ : state) {
    fresh.Remove(state);
    SaveFileStream file;
    if (!file.OpenForWriting(fresh.path())) std::abort();
    StartSaveChecksum();
    StartLevelChecksum();
    for (size_t k = 0; k < kShortFields; ++k) {
      int16_t value = static_cast<int16_t>(k);
      WriteSaveBytes(&value, sizeof value, file);
    }
    for (size_t k = 0; k < kWordFields; ++k) {
      int32_t value = static_cast<int32_t>(k);
      WriteSaveBytes(&value, sizeof value, file);
    }
    FinishSaveChecksum();
    if (!file.Close()) std::abort();
    uint32_t checksum = GetSaveChecksum();
    benchmark::DoNotOptimize(checksum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_WriteFiveMegabytesFieldByField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
