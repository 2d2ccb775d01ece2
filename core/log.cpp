/*
 * Formats messages with a UTC time stamp and a level, and appends each as one line to the open log
 * file or to stderr. OpenLogFile works inside the data folder: it shifts the old files up by one
 * number, opens a fresh one and writes the first lines. The level functions all end in
 * WriteLogLine, where one mutex keeps lines from several threads whole.
 */
#include "core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "core/failure.h"
#include "core/folders.h"
#include "core/text.h"
#include "core/version.h"

namespace varn {

namespace {

constexpr const char* kLogName = "varn.log";
constexpr int kLogTextLimit = 4095;
constexpr int kOlderCopies = 9;

std::mutex log_mutex;
std::FILE* log_file = nullptr;

std::string DashLine() { return std::string(55, '-'); }

std::string NumberedName(int n) {
  return n == 0 ? std::string(kLogName) : Format("%s.%d", kLogName, n);
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

}  // namespace

void RotateLogFiles() {
  // Going from the highest number down frees each name before the next file needs it: varn.log.8
  // becomes varn.log.9, and at last varn.log becomes varn.log.1. Counting upwards would push one
  // file over all the others.
  for (int n = kOlderCopies - 1; n >= 0; --n) {
    std::string source = NumberedName(n);
    std::string target = NumberedName(n + 1);
    if (!FileExists(source)) continue;
    if (FileExists(target) && DeleteFile(target) != 0) {
      // A data folder that may not be written is the user's to mend.
      int reason = errno;
      AbortForExternalProblem(
          "Can't delete log file '%s' in '%s' (%s). Please make sure that the folder can be "
          "written.",
          target.c_str(), CurrentDirectory().c_str(), std::strerror(reason));
    }
    std::rename(source.c_str(), target.c_str());
  }
}

void OpenLogFile() {
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  RotateLogFiles();
  {
    // The lock must end with this block, because LogInfo below takes the same mutex and std::mutex
    // can't be locked twice by one thread.
    std::lock_guard<std::mutex> lock(log_mutex);
    log_file = std::fopen(kLogName, "a");
    if (log_file == nullptr) std::fprintf(stderr, "Could not write '%s'.", kLogName);
  }
  RestoreCurrentDirectory();
  LogInfo("Halvane %s", "(version " VARN_VERSION ", release 101)");
  LogInfo("%s", DashLine().c_str());
}

void WriteLogLine(const char* level, const char* format, va_list arguments) {
  std::lock_guard<std::mutex> lock(log_mutex);
  std::string text = FormatPlainV(kLogTextLimit, format, arguments);
  std::string line = "<";
  line += TimeStamp();
  line += "> ";
  char padded[8];
  std::snprintf(padded, sizeof padded, "%-5s", level);
  line += padded;
  line += " : " + text + "\n";
  if (log_file != nullptr) {
    if (std::fwrite(line.data(), 1, line.size(), log_file) != line.size()) {
      std::fputs("Could not write to log file.", stderr);
    }
    // Flushing after each line keeps the latest messages if the program crashes.
    std::fflush(log_file);
  } else {
    std::fputs(line.c_str(), stderr);
  }
}

void LogInfo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  WriteLogLine("INFO", format, arguments);
  va_end(arguments);
}

void LogWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  WriteLogLine("WARN", format, arguments);
  va_end(arguments);
}

void LogError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  WriteLogLine("ERROR", format, arguments);
  va_end(arguments);
}

void CloseLogFile() {
  if (log_file == nullptr) return;
  // The closing lines are written before the lock is taken, since WriteLogLine locks the mutex
  // itself.
  LogInfo("Closing logfile");
  LogInfo("%s", DashLine().c_str());
  std::lock_guard<std::mutex> lock(log_mutex);
  if (std::fclose(log_file) != 0) std::fprintf(stderr, "Could not close '%s'.", kLogName);
  log_file = nullptr;
}

}  // namespace varn
