// The main of the benchmark program: Google Benchmark's own, except that it
// fails. A case that reports an error (SkipWithError) still ends with status
// 0 in the library's main, and its row simply goes missing, so neither
// `make test` nor `make bench` would notice. Here every error is named at the
// end and the program exits with 1; so does a filter that matches no case.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passes every report on to the reporter that prints it and keeps the name
// and message of each run that reported an error.
class ErrorWatch : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorWatch(std::unique_ptr<benchmark::BenchmarkReporter> printer)
      : printer_(std::move(printer)) {}

  bool ReportContext(const Context& context) override {
    return printer_->ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) errors_.push_back(run.benchmark_name() + ": " + run.error_message);
    }
    printer_->ReportRuns(runs);
  }
  void Finalize() override { printer_->Finalize(); }

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> printer_;
  std::vector<std::string> errors_;
};

// The printer --benchmark_format asks for, none for csv (the library's csv
// printer is on its way out); a main that watches the reports must make the
// printer itself.
std::unique_ptr<benchmark::BenchmarkReporter> MakePrinter(int argc, char** argv) {
  constexpr char kFormat[] = "--benchmark_format=";
  std::string format = "console";
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], kFormat, sizeof kFormat - 1) == 0) {
      format = argv[k] + sizeof kFormat - 1;
    }
  }
  if (format == "json") return std::make_unique<benchmark::JSONReporter>();
  if (format != "console") return nullptr;
  return std::make_unique<benchmark::ConsoleReporter>(
      isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                            : benchmark::ConsoleReporter::OO_None);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<benchmark::BenchmarkReporter> printer = MakePrinter(argc, argv);
  if (printer == nullptr) {
    std::fprintf(stderr, "varn_bench: --benchmark_format takes console or json\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ErrorWatch watch(std::move(printer));
  const size_t matched = benchmark::RunSpecifiedBenchmarks(&watch);
  benchmark::Shutdown();
  if (matched == 0) {
    std::fprintf(stderr, "varn_bench: no benchmark matches the filter\n");
    return 1;
  }
  for (const std::string& error : watch.errors()) {
    std::fprintf(stderr, "varn_bench: failed: %s\n", error.c_str());
  }
  return watch.errors().empty() ? 0 : 1;
}
