// Statistics kept about a game.
#pragma once

#include <string>

namespace varn {

void InitStatistics();
void ShutdownStatistics();
// The statistics hook of a received artifact: its name as shown and as
// fully known, and its kind. Keeps nothing; returns the first text.
std::string PassThroughStatistic(const std::string& text, const std::string& full_text, int kind);

}  // namespace varn
