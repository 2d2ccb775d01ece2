// Level arrival, the per-turn effects of levels and the memorial statues.
#pragma once

namespace varn {

// The text of the memorial statue the PC looks at or bumps into.
void DescribeMemorialStatue();
// The arrival messages of the current level.
void ShowLevelFeeling();

}  // namespace varn
