// For now: no statistics are kept yet, and the hooks keep nothing.
#include "character/statistics.h"

namespace varn {

void InitStatistics() {}
void ShutdownStatistics() {}
void RecordStatisticsHeader() {}
std::string PassThroughStatistic(const std::string& text, const std::string&, int) { return text; }
void RecordArrivalStatistic() {}
void RecordLevelAdvanceStatistic(const std::string&) {}

}  // namespace varn
