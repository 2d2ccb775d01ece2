// Achievements. The game reports achievement-relevant events through the
// hooks below, but the hooks do nothing: no achievement is checked or
// unlocked, and the achievements file is never read or written. The
// document of the achievements is built in memory at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

class JsonNode;

void SetUpAchievements();
void FinishAchievements();
// Builds the document from its JSON text, adding what it lacks; without a
// valid text it starts empty.
void CreateAchievementsDocument(const std::string* text);
const JsonNode* AchievementsDocument();
// The hook that game events pass through on their way to the achievements.
void AchievementCheckpoint();
// The statistics hook of a game event ("poison_kills", "puppy_saves"); a
// rescue from death passes none.
void RunAchievementHook(const char* statistic = "");
void RunAchievementValueHook(const char* statistic, int64_t value);

int IsAchievementUnlocked(int index);
int AchievementCount();
// The id of a row, "" outside the table.
std::string AchievementId(int index);
std::string AchievementTitle(int index);
std::string AchievementDescription(int index);
// Marks an achievement of the document unlocked with the date and the
// game's version; false for an unknown index or one already unlocked.
bool UnlockAchievement(int index, int64_t timestamp, const std::string& date);
// "You have unlocked %d of %d achievements." and a row per achievement.
std::string AchievementListText();

// The achievements file ACHVMNTS of the base folder, shared by every game
// of that folder under the lock VARN_AC.LCK (the same protocol as the
// high-score lists, with its own texts; kAchievementsFileName names it, in
// core/folders.h). The game itself never calls these.
inline constexpr const char* kAchievementsLockName = "VARN_AC.LCK";
// 1 when held, 0 when the player gave up waiting.
int LockAchievements(int saving);
void UnlockAchievements();
bool IsAchievementsLocked();
bool AchievementsLockHeld();
// Reads the file into the document under the lock; a missing file gives the
// empty document, a damaged one is renamed to "ACHVMNTS.bad" and kept. False
// when the player gave up waiting for the lock.
bool LoadAchievementsFile();
// Takes the lock, reads the file again, unlocks the achievement there and
// writes the file through a temporary file, so that what another game
// unlocked meanwhile is kept. False when the player gave up, the index is
// unknown, the achievement was already unlocked or the file could not be
// written.
bool StoreUnlockedAchievement(int index, int64_t timestamp, const std::string& date);
// The window "Achievement Unlocked!" with the title and, beside a small
// trophy, the description.
void ShowAchievementUnlocked(int index);

}  // namespace varn
