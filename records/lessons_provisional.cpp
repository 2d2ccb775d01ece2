// For now: the advice is shown every time; no ledger keeps what was shown.
#include <cstdarg>
#include <cstdio>

#include "core/windows.h"
#include "records/lessons.h"

namespace varn {

void ShowAdviceOnce(int, const char* format, ...) {
  char text[2000];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  ShowInfoBox("Advice", "%s", text);
}

}  // namespace varn
