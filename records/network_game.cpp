/*
 * Turns the share of the player's friends who are playing into a challenge level from 0 to 11 and
 * scales monster values by it. NetworkGameTurn refreshes the two counts in Game.NetworkGame from
 * time to time and announces the mood of the level. The Scale functions work the level out again
 * from those counts whenever they scale, so the level itself is not stored.
 */
#include "records/network_game.h"

#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/windows.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr int kLevelBeforeFirstCheck = 5;
constexpr int kLevelWithoutFriends = 1;
constexpr int kCheckIntervalBase = 30;
constexpr int kCheckIntervalSpread = 10;

constexpr int kMonsterValuePercent[kNetworkChallengeLevels] = {150, 140, 130, 120, 110, 100,
                                                               90,  80,  70,  50,  35,  10};
// A negative to-hit is a handicap, so this row rises where the other falls: -20 becomes -6 at
// level 0 and -32 at level 11.
constexpr int kNegativeToHitPercent[kNetworkChallengeLevels] = {30,  45,  60,  75,  90,  100,
                                                                110, 120, 130, 140, 150, 160};
constexpr const char* kMoodTexts[kNetworkChallengeLevels] = {
    "feel totally lost...",
    "feel very lonely...",
    "feel endangered by hordes of enemies...",
    "feel lonely...",
    "feel a slight tinge of despair...",
    "feel like facing a very hard battle.",
    "feel at the crest of a wave of valor!",
    "feel like a small piece in a puzzle of valor!",
    "feel as if participating in a crusade of hope!",
    "feel emboldened!",
    "feel as if bound for glory!",
    "feel as if bound for triumph!",
};

// The level by the number of friends (rows) and the share of them playing
// (columns); each row and column names its inclusive upper bound.
constexpr int kFriendsBounds[] = {5, 10, 20, 40, 80, 160};
constexpr int kShareBounds[] = {9, 24, 54, 74, 89, 98};
// Six bounds make seven bands, the last for values above the final bound. With 30 friends and 18
// of them playing the share is 60, which picks row 3 and column 3, level 6.
constexpr int kLevelTable[7][7] = {
    {1, 3, 5, 5, 6, 6, 7},  {2, 3, 5, 5, 6, 6, 8},  {1, 2, 5, 5, 6, 6, 9},
    {1, 3, 5, 6, 7, 7, 9},  {2, 3, 5, 6, 8, 8, 9},  {2, 4, 5, 7, 8, 9, 10},
    {3, 4, 5, 8, 9, 10, 11},
};

template <size_t N>
int BandOf(int value, const int (&bounds)[N]) {
  // The bounds must ascend, since the walk stops at the first one that value does not exceed: in
  // kFriendsBounds 5 gives 0, 6 gives 1 and 161 gives 6.
  size_t band = 0;
  while (band < N && value > bounds[band]) ++band;
  return static_cast<int>(band);
}

bool IsScaling() { return IsNetworkGame() && Game.NetworkGame.initialised != 0; }

int CurrentLevel() {
  return NetworkChallengeLevel(Game.NetworkGame.friendsPlaying, Game.NetworkGame.friends);
}

// The product is taken in 64 bits so that it cannot overflow. Division drops the fraction: 7 at
// 150 percent gives 10, and 1 at 90 percent gives 0.
int Scale(int value, int percent) {
  return static_cast<int>(static_cast<int64_t>(value) * percent / 100);
}

int ScaleMonsterValue(int value) {
  return IsScaling() ? Scale(value, kMonsterValuePercent[CurrentLevel()]) : value;
}

}  // namespace

std::string NetworkMoodText(int level) {
  return level >= 0 && level < kNetworkChallengeLevels ? kMoodTexts[level] : "";
}

int NetworkChallengeLevel(int friends_playing, int friends) {
  if (Game.NetworkGame.initialised == 0) return kLevelBeforeFirstCheck;
  // Also catches -1, which NetworkGameTurn takes as an unknown count, and keeps zero out of the
  // division below.
  if (friends <= 0) return kLevelWithoutFriends;
  const int playing = friends_playing < 0 ? 0 : friends_playing;
  const int share = static_cast<int>(100LL * playing / friends);
  // Rounding down makes 1 friend playing of 150 a share of 0, hence level 0, which kLevelTable
  // does not contain.
  if (share == 0) return 0;
  return kLevelTable[BandOf(friends, kFriendsBounds)][BandOf(share, kShareBounds)];
}

void NetworkGameTurn() {
  if (!IsNetworkGame()) return;
  NetworkGameState& network = Game.NetworkGame;
  // Until the first check, and after loading (saving forgets the counts),
  // the check runs at once; then every 30 to 39 turns.
  const bool known = network.initialised != 0 && network.friends != -1 && network.friendsPlaying != -1;
  // The divisor is drawn anew at each call, and the check runs when it divides the turn counter:
  // at turn 70 that takes a draw of 35, at turn 41 no draw will do.
  if (known && Game.Vitals.turnCounter % (kCheckIntervalBase + Random(kCheckIntervalSpread)) != 0) {
    return;
  }
  const int playing = FriendsPlayingCount();
  const int friends = FriendsCount();
  if (IsPlatformOffline()) {
    PrintYouMessage("feel disconnected.");
  } else {
    const bool first = network.initialised == 0;
    const bool changed = playing != network.friendsPlaying || friends != network.friends;
    // Must be set before the mood is worked out, as NetworkChallengeLevel answers 5 while it is 0,
    // but after first has read it.
    network.initialised = 1;
    const std::string mood = NetworkMoodText(NetworkChallengeLevel(playing, friends));
    if (first) {
      PrintYouMessage("%s", mood.c_str());
    } else if (changed) {
      PrintYouMessage("suddenly %s", mood.c_str());
    }
  }
  // Set when offline too, so scaling starts after the first check whatever it found.
  network.initialised = 1;
  StatusRedrawFlags.condition = 1;
  network.friendsPlaying = playing;
  network.friends = friends;
}

int ScaleNetworkMonsterHitPoints(int value) { return ScaleMonsterValue(value); }
int ScaleNetworkMonsterDamage(int value) { return ScaleMonsterValue(value); }
int ScaleNetworkMonsterDV(int value) { return ScaleMonsterValue(value); }
int ScaleNetworkMonsterPV(int value) { return ScaleMonsterValue(value); }
int ScaleNetworkMonsterToHit(int value) {
  // Zero and positive values use the common row; outside scaling a negative value comes back
  // unchanged.
  if (!IsScaling() || value >= 0) return ScaleMonsterValue(value);
  return Scale(value, kNegativeToHitPercent[CurrentLevel()]);
}

void ExplainNetworkGame() {
  ClearWindow(NetworkStartWindow);
  AddWindowText(
      NetworkStartWindow,
      "You are about to engage in a network game.\n\n"
      "In this mode the strength of your foes depends on your friends on the online platform. "
      "The larger the share of them who are playing at the same time as you, the easier your "
      "game becomes, and a large circle of friends helps more than a small one: many heroes "
      "fighting Chaos at once weaken its servants everywhere. When few of your friends play, "
      "or none at all, the monsters grow tougher than in any ordinary game.\n\n"
      "How many of your friends are playing is checked again at regular intervals while you "
      "play, and every change of your fortune is announced.\n\n"
      "This challenge level outweighs every challenge setting you may have configured for "
      "other games.");
  ShowWindow(NetworkStartWindow);
}

}  // namespace varn
