// For now: the flags are kept, but no status line is drawn yet.
#include "character/status_lines.h"

namespace varn {

StatusRedrawFlagSet StatusRedrawFlags;

void DrawStatusLines() {}
void DrawStatusLinesAndRefresh() {}

}  // namespace varn
