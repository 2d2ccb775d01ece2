// Kicking a magic statue: the question first, then what the statues that
// answer a kick do.
#pragma once

namespace varn {

// "Really kick the statue? [y/N]" near the PC; 1 when the player answers Y.
int ConfirmKickStatue();
// The PC kicks the magic statue at (x, y): 0 when the player chose not to
// kick it after all (then there is no kick at all), else 1, also when the
// statue did nothing.
int KickStatue(int x, int y);

}  // namespace varn
