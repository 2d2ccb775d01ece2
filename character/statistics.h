// Statistics kept about a game.
#pragma once

#include <string>

namespace varn {

void InitStatistics();
void ShutdownStatistics();
// Copies the character's name, race, class, gender, mode and options into
// the statistics' header when play starts or resumes.
void RecordStatisticsHeader();
// The statistics hook of a received artifact: its name as shown and as
// fully known, and its kind. Keeps nothing; returns the first text.
std::string PassThroughStatistic(const std::string& text, const std::string& full_text, int kind);
// A level arrival is counted.
void RecordArrivalStatistic();

// The statistics hook of a level gain; keeps nothing.
void RecordLevelAdvanceStatistic(const std::string& text);

// The life record of the summary: time survived, companions lost, places
// visited, attribute changes, guild and quest deeds.
void WriteAchievementLines();

}  // namespace varn
