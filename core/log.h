// The log file varn.log in the data folder, rotated at start-up so that the
// last ten runs are kept. Lines written while no file is open go to stderr.
#pragma once

#include <cstdarg>

namespace varn {

void OpenLogFile();
void CloseLogFile();
void RotateLogFiles();
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteLogLine(const char* level, const char* format, va_list arguments);

}  // namespace varn
