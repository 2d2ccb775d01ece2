// For now: a pool takes the colour fixed by its position and that colour's name,
// and drinking from it is not available yet (no time passes).
#include "core/colors.h"
#include "session/turn_flags.h"
#include "town/pools.h"
#include "world/map_colors.h"

namespace varn {

int PoolColor(int x, int y) { return PositionColor(x, y); }

std::string PoolColorName(int x, int y) { return ColorName(PoolColor(x, y)); }

void DrinkFromPool(int, int) { ReportNotAvailable("drinking from pools"); }

}  // namespace varn
