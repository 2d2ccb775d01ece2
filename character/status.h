// The PC's status counters and intrinsics.
#pragma once

namespace varn {

// 1 when the PC is deaf or has its ears plugged.
int IsPCDeaf();

}  // namespace varn
