// The chunk container of saved games and its checksums.
#pragma once

namespace varn {

void InitializeDebugMode();
void ShutdownDebugMode();
void CheckVersionScheme();

}  // namespace varn
