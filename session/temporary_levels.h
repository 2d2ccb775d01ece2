// Temporary level files of the levels the player has left.
#pragma once

namespace varn {

void PurgeTemporaryLevelFiles();
void DeleteTemporaryLevelFiles();

}  // namespace varn
