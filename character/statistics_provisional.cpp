// For now: no statistics are kept yet, the hooks keep nothing, and the
// life record of the summary is empty.
#include "character/statistics.h"

namespace varn {

void InitStatistics() {}
void ShutdownStatistics() {}
void RecordStatisticsHeader() {}
std::string PassThroughStatistic(const std::string& text, const std::string&, int) { return text; }
void RecordArrivalStatistic() {}
void RecordLevelAdvanceStatistic(const std::string&) {}

void WriteAchievementLines() {}

}  // namespace varn
