// The network game (game mode 3): its difficulty follows how many of the
// player's friends on the online platform play at the same time, re-read
// every 30 to 39 turns, and scales the monsters' values. This machine has no
// online platform: every check finds the player offline, and the level
// settles at 1.
#pragma once

#include <string>

#include "state/network_game_record.h"

namespace varn {

inline constexpr int kNetworkChallengeLevels = 12;

// The challenge level 0..11 for the friends playing among all friends; 5
// before the first check.
int NetworkChallengeLevel(int friends_playing, int friends);
// The network game's share of every player turn.
void NetworkGameTurn();

// The monsters' values at the current challenge level; unchanged outside a
// network game and before its first check.
int ScaleNetworkMonsterHitPoints(int value);
int ScaleNetworkMonsterToHit(int value);  // a negative to-hit by its own row
int ScaleNetworkMonsterDamage(int value);
int ScaleNetworkMonsterDV(int value);
int ScaleNetworkMonsterPV(int value);

// "You " and this text tell the player the mood of a challenge level.
std::string NetworkMoodText(int level);

// The window shown before a network game starts.
void ExplainNetworkGame();

}  // namespace varn
