// Gods' altars on the levels: praying, sacrificing and desecrating.
#pragma once

namespace varn {

// The PC kicks the altar at (x, y), or stomps on it (stomp 1) in the
// moloch boots.
void DesecrateAltar(int x, int y, int stomp);
// Whether the pray and the sacrifice commands are possible now.
bool CanPray();
bool CanSacrifice();

}  // namespace varn
