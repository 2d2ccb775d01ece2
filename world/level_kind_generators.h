// The generators of the special level kinds and their per-turn changes.
#pragma once

namespace varn {

// The shifting cave (level kind 79) rearranges its water and rock.
void ShiftPalaceCave();

}  // namespace varn
