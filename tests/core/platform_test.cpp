// The platform layer's last resort for crashes, as the player reads it.
#include "core/platform.h"

#include <gtest/gtest.h>

#include <csignal>

#include "core/terminal.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::QuietFailure;

TEST(FatalSignalDeathTest, TheReportEndsWithAFullWidthParagraph) {
  // After the first Enter the paragraph starts the line and wraps at the
  // screen's 80 columns, not where the prompt left the cursor.
  EXPECT_EXIT((QuietFailure(), MapWidth = 80, InstallSignalHandlers(), std::raise(SIGABRT)),
              testing::KilledBySignal(SIGABRT),
              "\\*\\*\\* Signal 6 was raised\\.\n\n"
              "(.|\n)*\\* a description of what you did\n\n"
              "\\[Press ENTER to continue\\]Now VARN will exit with the default action for the "
              "given signal\\. Should your\nscreen display some kind of register dump ");
}

}  // namespace
}  // namespace varn
