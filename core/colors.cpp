#include "core/colors.h"

namespace varn {

namespace {
bool monochrome_display = false;
}  // namespace

void SetMonochrome(bool monochrome) { monochrome_display = monochrome; }

bool IsMonochrome() { return monochrome_display; }

}  // namespace varn
