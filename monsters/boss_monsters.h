// Boss monsters: 147 named individuals that an ordinary new monster may
// become, each at most once per game and only half of them in a given game,
// with a story text, up to three boss ability codes and stronger values.
// The codes are read all over the game through BossHasAbility.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/byte_stream.h"
#include "data/boss_monster_table.h"

namespace varn {

struct Monster;

// Start-up: checks the table (a broken record is fatal), draws which bosses
// this game has and switches boss selection on.
void InitBossMonsterList();
void FreeBossMonsterList();
// The first problem of a table as the message the check stops with, empty
// when the table is sound.
std::string FindBossTableProblem(std::span<const BossMonsterDefinition> table);
// The minimum danger level of a record: its kind's level plus its codes'
// bonuses, at most 46.
int BossMinimumLevel(const BossMonsterDefinition& record);

// Off while friends and allies are created: no new monster becomes a boss.
void DisableBossSelection();
void EnableBossSelection();

bool IsBossMonster(const Monster* monster);
int CountBossAbility(const Monster* monster, int code);
bool BossHasAbility(const Monster* monster, int code);
bool IsBossOfTypes(int record, int code);
int CountBossRecordAbility(int record, int code);
// The boss's minimum level; fatal for a monster that is no boss.
int GetBossLevel(const Monster* monster);
std::string DescribeBoss(const Monster* monster);
int MonsterDisplayColor(const Monster* monster);

// With 1 in 125, a fitting available boss of the danger level: the monster
// becomes it. True when it did.
bool MaybeMakeBoss(Monster* monster, int danger);
int GetBossExtraLevels(const Monster* monster);

void MarkBossKilled(const Monster* monster);
int CountKilledBosses();
// The n-th killed record in table order; null outside 0 .. count - 1.
const BossMonsterDefinition* GetKilledBoss(int n);

// The per-game state of one record, for the tests and the chunk.
struct BossState {
  int available = 0;
  int generated = 0;
  int minimum_level = 0;
  int killed = 0;
};
BossState GetBossState(int record);
void SetBossState(int record, const BossState& state);

// Chunk GBSS: the count, then the generated, available and killed flags.
bool SaveBossChunk(ByteSink& file);
// A count above 147 or below 0 is refused with the reason in `error`;
// records missing from an older file are drawn anew.
bool LoadBossChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
