#include "records/lessons.h"

#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/text.h"
#include "core/windows.h"

namespace varn {

namespace {

constexpr int kAdviceLimit = 2000;
// Far more than a ledger of any version holds.
constexpr long long kLedgerSizeLimit = 4096;

struct LessonLedger {
  bool loaded = false;
  int32_t statuses[kLessonCount] = {};
};
LessonLedger ledger;

// None while there is no data folder (a program that never set it up, or
// one whose folder has gone): the ledger is then kept in memory only.
std::string LedgerPath() {
  const std::string& folder = GetPathSlot(DataFolder);
  if (folder.empty() || !PathSlotExists(DataFolder)) return std::string();
  return folder + "/" + kLessonLedgerFileName;
}

bool IsLesson(int lesson) { return lesson >= 0 && lesson < kLessonCount; }

// A ledger that cannot be used is not worth stopping for: the advice is
// shown again, which is all that is lost.
void LoadLessonLedger() {
  ledger = LessonLedger{};
  ledger.loaded = true;
  if (LedgerPath().empty()) return;
  const BoundedFile file = ReadBoundedFile(LedgerPath(), kLedgerSizeLimit);
  if (file.result == FileReadResult::kMissing) return;
  if (file.result != FileReadResult::kRead) {
    LogWarning("Could not read the lesson ledger %s; all advice counts as not shown.",
               LedgerPath().c_str());
    return;
  }
  // A ledger naming more lessons is read as far as the 11 go.
  StringSource source(file.text);
  int32_t count = 0;
  if (!ReadLittleEndian(source, count)) {
    LogWarning("Could not read the number of lessons; all advice counts as not shown.");
    return;
  }
  if (count <= 0) return;
  const int wanted = count < kLessonCount ? count : kLessonCount;
  int32_t statuses[kLessonCount] = {};
  if (!ReadLittleEndianValues(source, statuses, static_cast<size_t>(wanted))) {
    LogWarning("Could not read the lessons learned so far; all advice counts as not shown.");
    return;
  }
  for (int i = 0; i < wanted; ++i) ledger.statuses[i] = statuses[i] != 0 ? 1 : 0;
}

// Written beside the old ledger and renamed over it, so that a failed write
// keeps the last good one.
bool SaveLessonLedger(std::string& problem) {
  StringSink sink;
  WriteLittleEndian(sink, static_cast<int32_t>(kLessonCount));
  WriteLittleEndianValues(sink, ledger.statuses, kLessonCount);
  switch (ReplaceWholeFile(LedgerPath(), sink.bytes(), 0644, false)) {
    case FileWriteResult::Done:
      return true;
    case FileWriteResult::OpenFailed:
      problem = "Could not create a lesson ledger.";
      return false;
    case FileWriteResult::WriteFailed:
      problem = "Could not write the lesson status.";
      return false;
    case FileWriteResult::CloseFailed:
      problem = "Could not finish writing the lesson ledger.";
      return false;
    case FileWriteResult::RenameFailed:
      break;
  }
  problem = "Could not replace the lesson ledger.";
  return false;
}

}  // namespace

int ReadLessonLedger(int lesson) {
  if (!ledger.loaded) LoadLessonLedger();
  return IsLesson(lesson) ? ledger.statuses[lesson] : 0;
}

void WriteLessonLedger(int lesson) {
  if (!ledger.loaded) LoadLessonLedger();
  if (!IsLesson(lesson)) FatalError("There is no lesson %d.", lesson);
  ledger.statuses[lesson] = 1;
  std::string problem;
  if (!LedgerPath().empty() && !SaveLessonLedger(problem)) ReportMinorError(0, "%s", problem.c_str());
}

void ShowAdviceOnce(int lesson, const char* format, ...) {
  if (ReadLessonLedger(lesson) != 0) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatPlainV(kAdviceLimit, format, arguments);
  va_end(arguments);
  ShowInfoBox("Advice", "%s", text.c_str());
  WriteLessonLedger(lesson);
}

#ifdef VARN_TEST_SEAMS
void ForgetLessonLedger() { ledger = LessonLedger{}; }
#endif

}  // namespace varn
