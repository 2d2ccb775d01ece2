// For now: there are no status lines to draw; the flags are only cleared.
#include "character/status_lines.h"

namespace varn {

StatusRedrawFlagSet StatusRedrawFlags;

void DrawStatusLines() { StatusRedrawFlags = StatusRedrawFlagSet(); }

}  // namespace varn
