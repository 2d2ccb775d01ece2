// For now: the version texts are single constants and there is no checksum table to prepare.
#include "session/save_checksum.h"

namespace varn {

void InitializeDebugMode() {}
void ShutdownDebugMode() {}
void CheckVersionScheme() {}

}  // namespace varn
