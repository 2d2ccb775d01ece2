#include "core/screen_text.h"

#include "core/terminal.h"

namespace varn {

void ShowProgressLine(const std::string& /*text*/) {
  // Progress lines belong on the screen; before it opens there is no row to show them on.
  if (!IsScreenOpen()) return;
}

}  // namespace varn
