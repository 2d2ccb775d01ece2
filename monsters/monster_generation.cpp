/*
 * Picks which kind of monster appears, by weighted random draws over the kinds of each danger
 * level. ComputeMonsterGenerationWeights turns frequencies, the PC's level and the dungeon level
 * into running totals held in one file-wide table, and DrawKind later walks that table. The stored
 * weights do not follow changes by themselves, so they have to be computed before drawing and
 * again when either level changes. On top of the plain draw stand choices for particular level
 * kinds, for summoners, for corpses and for the slay quest.
 */
#include "monsters/monster_generation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/failure.h"
#include "core/random.h"
#include "data/drawn_kinds.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// Indices 0 to 50, matching the cap of 50 that MonsterTypeWeight puts on the level difference.
constexpr int kDecayEntries = 51;
// A redraw that keeps refusing gives up after this many draws.
constexpr int kRedrawLimit = 1000;

struct GenerationTables {
  std::array<int, kDecayEntries> decay{};
  std::array<int64_t, kDangerLevels> weights{};         // per level, then running totals
  std::array<int64_t, kDangerLevels> corpse_weights{};  // the same for corpses
  std::array<int, kDangerLevels> counts{};
  std::array<int, kMonsterKindCount> type_weights{};
  // The kinds of each level, in type order.
  std::array<std::vector<int>, kDangerLevels> kinds_of_level;
  // The lists are filled once and kept, unlike the weights, since a kind's level is taken as
  // fixed.
  bool kinds_listed = false;
};

GenerationTables tables;

void BuildDecayTable() {
  // Each step keeps 97 percent, rounded down: 100, 97, 94, 91, 88 and so on. The floor of 1 stops
  // the rounding from reaching 0. A first entry other than 0 also tells GenerationDecay that the
  // table is built.
  tables.decay[0] = 100;
  for (int i = 1; i < kDecayEntries; ++i) {
    tables.decay[i] = std::max(1, tables.decay[i - 1] * 97 / 100);
  }
}

void ListKindsByLevel() {
  if (tables.kinds_listed) return;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    // Levels outside the table are put at its ends. ComputeMonsterGenerationWeights clamps in the
    // same way, and the two must agree or a drawn level would not hold the kinds its weight came
    // from.
    int level = std::clamp(GetMonsterTypeLevel(type), 1, kDangerLevels);
    tables.kinds_of_level[static_cast<size_t>(level - 1)].push_back(type);
  }
  tables.kinds_listed = true;
}

// The list must not be empty, because there would be no index to draw.
int Pick(std::span<const int> list) {
  return list[static_cast<size_t>(Random(static_cast<int>(list.size())))];
}

bool IsWaterBound(int type) {
  return (GetMonsterDefinition(type).flags & kMonsterFlagWaterBound) != 0;
}

bool IsClawBug(int type) { return type == kClawBug || type == kGreaterClawBug || type == kKillerBug; }

// The level of a draw b below the running total of the levels 1..top, with
// b made relative to that level.
int DrawnLevel(const std::array<int64_t, kDangerLevels>& running, int top, int64_t& b) {
  // With running totals 10, 30, 60 a draw of 25 falls in level 2 and leaves b at 25 - 10 = 15,
  // while a draw of 10 still belongs to level 1.
  if (b <= running[0]) return 1;
  for (int level = 2; level <= top; ++level) {
    if (running[static_cast<size_t>(level - 1)] >= b) {
      b -= running[static_cast<size_t>(level - 2)];
      return level;
    }
  }
  return top;
}

int64_t RandomBelow(int64_t total) {
  // Totals are 64-bit but Random takes an int, so a larger total is cut to the int maximum. An
  // empty total gives 0.
  return total > 0 ? Random(static_cast<int>(std::min<int64_t>(total, INT32_MAX))) : 0;
}

// One draw of a kind for danger 0..49; -1 when no kind of the drawn level
// takes it. `weight` gives each kind's weight, kinds of weight -1 are passed
// over (their weight still counts).
template <typename Weight>
int DrawKind(int danger, const std::array<int64_t, kDangerLevels>& running, Weight weight) {
  ListKindsByLevel();
  // Danger counts from 0 and levels from 1: danger 9 opens levels 1 to 10.
  int top = std::clamp(danger, 0, kDangerLevels - 1) + 1;
  int64_t b = RandomBelow(running[static_cast<size_t>(top - 1)]);
  int level = DrawnLevel(running, top, b);
  for (int type : tables.kinds_of_level[static_cast<size_t>(level - 1)]) {
    auto [w, passed_over] = weight(type);
    // A kind that is passed over hands its share to the next allowed kind of the level. With
    // weights 10, 20 (passed over) and 5, a draw of 15 drops to 5, then to -15, and the third kind
    // takes it. If no allowed kind follows, the result is -1.
    if (!passed_over && w >= b) return type;
    b -= w;
  }
  return -1;
}

// Keeps weight and refusal apart, because the totals include refused kinds and the walk in
// DrawKind has to subtract them too.
struct KindWeight {
  int64_t weight;
  bool passed_over;
};

KindWeight PlainWeight(int type) { return {tables.type_weights[static_cast<size_t>(type)], false}; }

}  // namespace

int GenerationDecay(int index) {
  // Built on first use; indices outside the table are clamped to its ends.
  if (tables.decay[0] == 0) BuildDecayTable();
  return tables.decay[static_cast<size_t>(std::clamp(index, 0, kDecayEntries - 1))];
}

int MonsterTypeWeight(int type) {
  if (!IsDrawnMonsterKind(type)) return 0;
  const MonsterDefinition& kind = GetMonsterDefinition(type);
  // The dungeon counts twice as much as the PC: level 10 on dungeon level 16 gives (10 + 32) / 3 =
  // 14. Kinds of level 14 and above keep their full frequency.
  int x = (Game.Vitals.level + 2 * GetDungeonLevel()) / 3;
  if (kind.level >= x) return kind.frequency;
  // Needed ahead of the floor of 1 below, which would otherwise bring a kind of frequency 0 into
  // play.
  if (kind.frequency == 0) return 0;
  // Kinds below the party's measure grow rarer: with x at 14, a level 11 kind of frequency 1000
  // gets decay entry 3, or 91, and so weight 910.
  return std::max(1, kind.frequency * GenerationDecay(std::min(50, x - kind.level)) / 100);
}

void ComputeMonsterGenerationWeights() {
  // Cleared first, because the last loop leaves running totals here that must not be added to
  // again.
  tables.weights.fill(0);
  tables.corpse_weights.fill(0);
  tables.counts.fill(0);
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    size_t level = static_cast<size_t>(std::clamp(kind.level, 1, kDangerLevels) - 1);
    int weight = MonsterTypeWeight(type);
    tables.type_weights[static_cast<size_t>(type)] = weight;
    ++tables.counts[level];
    tables.weights[level] += weight;
    // Corpse weights use the bare frequency times the corpse chance, so they do not fade with the
    // PC's level.
    if (kind.corpse_chance != 0 && IsDrawnMonsterKind(type)) {
      tables.corpse_weights[level] += static_cast<int64_t>(kind.frequency) * kind.corpse_chance;
    }
  }
  // Turns the sums per level into running totals in place, which works because it goes upward and
  // adds the finished total just below.
  for (size_t level = 1; level < kDangerLevels; ++level) {
    tables.weights[level] += tables.weights[level - 1];
    tables.corpse_weights[level] += tables.corpse_weights[level - 1];
  }
}

int MonsterGenerationWeightSum(int level) {
  // The weight of all kinds up to and including this level, as of the last computation.
  return static_cast<int>(tables.weights[static_cast<size_t>(std::clamp(level, 1, 50) - 1)]);
}

// The basic draw. Kinds that do not fit the place or the state of the game are drawn again; if the
// limit runs out, the last kind drawn is returned even though it was refused.
int RandomMonsterType(int danger) {
  int type = -1;
  for (int tries = 0; tries < kRedrawLimit; ++tries) {
    type = DrawKind(danger, tables.weights, PlainWeight);
    // PlainWeight passes no kind over, so a negative result here means that the weights and the
    // kind lists do not match.
    if (type < 0) FatalError("Illegal monster type created (#%d)", type);
    if (IsWaterBound(type) && CurrentLevelKind() != kLevelKindUnderwaterCave) continue;
    if (IsClawBug(type) && Game.BugPlagueStopped != 0) continue;
    return type;
  }
  return type;
}

// Like the plain draw, but kinds flagged against support are passed over and lawful ones drawn
// again. When the limit runs out it falls back on RandomMonsterType, which applies neither rule.
int RandomSupportType(int danger) {
  auto weight = [](int type) {
    bool never = (GetMonsterDefinition(type).flags & kMonsterFlagNeverSupport) != 0;
    return KindWeight{tables.type_weights[static_cast<size_t>(type)], never};
  };
  for (int tries = 0; tries < kRedrawLimit; ++tries) {
    int type = DrawKind(danger, tables.weights, weight);
    if (type >= 0 && GetMonsterTypeAlignment(type) != kMonsterLawful) return type;
  }
  return RandomMonsterType(danger);
}

int RandomCorpseType() {
  auto weight = [](int type) {
    // Kinds outside the normal draw were left out of the corpse totals, so they must weigh 0 here
    // to keep the walk in step.
    if (!IsDrawnMonsterKind(type)) return KindWeight{0, true};
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    return KindWeight{static_cast<int64_t>(kind.frequency) * kind.corpse_chance,
                      kind.corpse_chance == 0};
  };
  // The corpse tables hold danger levels 1..50 only.
  int level = std::clamp(GetDungeonLevel(), 1, kDangerLevels);
  int type = DrawKind(level - 1, tables.corpse_weights, weight);
  if (type < 0) FatalError("Illegal monster corpse type created (#%d)", type);
  return type;
}

// Keeps the highest level among the draws, and the first one on a tie. Danger counts from 1 here
// and is lowered by one for the draw. With no draws the result is -1.
int ChooseStrongestRandomType(int draws, int danger) {
  int best = -1;
  for (int k = 0; k < draws; ++k) {
    int type = RandomMonsterType(std::clamp(danger - 1, 0, kDangerLevels - 1));
    if (best < 0 || GetMonsterTypeLevel(type) > GetMonsterTypeLevel(best)) best = type;
  }
  return best;
}

int RandomMonsterTypeForLevelKind(int level_kind) {
  int dungeon_level = GetDungeonLevel();
  // The usual draw: the dungeon level counts from 1 and danger from 0, so this reaches kinds up to
  // the dungeon level itself.
  auto below = [dungeon_level] { return RandomMonsterType(dungeon_level - 1); };
  switch (level_kind) {
    // These caves have fixed dangers, whatever the dungeon level: 20 for 70 percent of the draws,
    // 30 for 20 percent and 40 for the remaining 10.
    case kLevelKindDwarvenCavesFirst: {
      int r = Random(100);
      return RandomMonsterType(r < 70 ? 20 : r < 90 ? 30 : 40);
    }
    case kLevelKindDwarvenCavesSecond: {
      int r = Random(100);
      return RandomMonsterType(r < 70 ? 25 : r < 90 ? 35 : 45);
    }
    case kLevelKindGremlinCave:
      return 106;  // gremlins
    case kLevelKindStrangeTree: {
      int r = 1 + Random(100);
      // Out of 100 draws on average 75 give kind 344, 20 give 345, 3 give 360 and 2 give 361.
      return r <= 75 ? 344 : r <= 95 ? 345 : r <= 98 ? 360 : 361;
    }
    case kLevelKindMountainVillage:
      if (Random(10) == 0) return RandomMonsterType(dungeon_level);
      return Pick(LevelKindMonsterTypes(78));
    case kLevelKindMaze:
    case kLevelKindMazeCentre: {
      // The maze number opens that many entries from the front of the list, so the list must hold
      // at least seven, in order of appearance. Past the third maze rarer kinds are tried first:
      // in maze 7 kind 403 has one chance in 13.
      int maze = std::clamp(MazeLevelNumber(), 1, 7);
      if (maze > 3 && Random(20 - maze) == 0) return 403;
      if (maze > 4 && Random(10) == 0) return 414;
      return Pick(LevelKindMonsterTypes(level_kind).first(static_cast<size_t>(maze)));
    }
    case kLevelKindOvergrownRuins:
    case kLevelKindBugDungeon:
      return Random(20) == 0 ? 417 : 416;
    case kLevelKindFungusCavernsFirst:
      if (Random(4) == 0) return 456;
      if (Random(2) == 0) return 457;
      return below();
    case kLevelKindFungusCavernsFirst + 1:
      // The tests are chained, so the shares are a third for 456, a third for 457, a sixth for 458
      // and a sixth for the usual draw.
      if (Random(3) == 0) return 456;
      if (Random(2) == 0) return 457;
      if (Random(2) == 0) return 458;
      return below();
    case kLevelKindFungusCavernsLast:
      if (Random(3) < 2) return Pick(FungoidTypes());
      return below();
    case kLevelKindThievesTunnels:
      // Five in six are kind 467; the rest splits into one in twelve for 314 and one in
      // twenty-four each for 310 and 315.
      if (Random(6) != 0) return 467;
      if (Random(2) == 0) return 314;
      return Random(2) == 0 ? 310 : 315;
    default:
      break;
  }
  if (level_kind >= kLevelKindVillageDungeonFirst && level_kind <= kLevelKindVillageDungeonLast) {
    int type = below();
    // Karmic kinds are redrawn here, up to the limit, after which the last draw stands.
    for (int tries = 1; tries < kRedrawLimit &&
                        (GetMonsterDefinition(type).special_defenses & kMonsterDefenseKarmic) != 0;
         ++tries) {
      type = below();
    }
    return type;
  }
  if (level_kind >= kLevelKindStonyDeathFirst && level_kind <= kLevelKindStoneWyrmLair) {
    // The bound is 7 for level kind 105 and grows by one with each higher number, so dragons
    // become rarer along the range. The list must hold at least six kinds.
    if (Random(7 + level_kind - 105) == 0) return Pick(StoneDragonTypes(level_kind).first(6));
    if (Random(3) == 0) return Pick(StoneKindTypes());
    return below();
  }
  if (level_kind >= kLevelKindAntediluvianDungeonFirst &&
      level_kind <= kLevelKindPalaceThroneRoom) {
    if (Random(4) == 0) return Pick(LevelKindMonsterTypes(level_kind));
    return below();
  }
  if (IsIceQueenCastleKind(level_kind)) {
    if (level_kind == kLevelKindIceCastleDungeon && Random(5) == 0)
      return RandomMonsterType(dungeon_level + 12);
    return Pick(IceKindTypes());
  }
  std::span<const int> list = LevelKindMonsterTypes(level_kind);
  // An empty list means that the level kind has no monsters of its own, and the position on the
  // map decides below.
  if (!list.empty()) return Pick(list);
  int row = Game.CurrentLevelRow;
  if (Game.CurrentLevelColumn == 2) {
    if (row == 36 && Random(4) == 0) return 139;
    if (row == 37 && Random(3) == 0) return 143;
    if (row == 38 && Random(3) == 0) return 147;
    if (row == 39 && Random(2) == 0) return 147;
  } else if (Game.CurrentLevelColumn == 3 && row >= 40 && row <= 45) {
    // Here 30 percent are kind 38, 20 percent kind 248, 20 percent ice kinds, and the rest a draw
    // that reaches one level higher than the usual one.
    int r = Random(10);
    if (r <= 2) return 38;
    if (r <= 4) return 248;
    if (r <= 6) return Pick(IceKindTypes());
    return RandomMonsterType(dungeon_level);
  }
  return below();
}

// Chooses what a summoner calls. A kind that can summon needs a case here or boss ability 39,
// because any other summoner ends in the fatal error at the bottom.
int GetSupportMonsterType(const Monster* summoner) {
  int dungeon_level = GetDungeonLevel();
  switch (summoner->type) {
    case kGreaterDaemon:
      return Random(3) < 2 ? 73 : 63;
    case kWererat:
      return Random(3) < 2 ? 80 : 3;
    case kJackalwere:
      return 75;
    case kWerewolf:
      return Random(4) < 3 ? 113 : 91;
    case kMasterSummoner:
    case kGreaterBalor:
    case kBalor:
    case kLichKing:
    case kEmperorLich:
    case kSupremeBalor:
      return RandomSupportType(dungeon_level + Random(10));
    case kChaosWizard: {
      int r = Random(5);
      if (r <= 1) return 176;
      if (r <= 3) return 157;
      return Random(8) < 7 ? 178 : 179;
    }
    case kBlackWizard:
      return RandomSupportType(Random(10) + 1);
    case kBlinkDog:
    case kDwarvenBattleSpirit:
      return summoner->type;
    case kDarkElvenWizard:
    case kDarkElvenPrincess: {
      static constexpr int kSpiders[] = {92, 29, 43, 132};
      return kSpiders[Random(4)];
    }
    case kDarkElvenPriestess:
      return 29;
    case kShadowWyrm:
      return 32;
    case kMasterLich:
      return Pick(MasterLichServantTypes());
    case kMasterNecromancer:
      // Half the time the master uses his own list, otherwise he falls through to the plain
      // necromancer's. Kind 30 is in both and comes up in 1/4 + 1/8 = 3/8 of all calls.
      if (Random(2) == 0) {
        int r = Random(8);
        return r < 4 ? 30 : r < 6 ? 32 : r == 6 ? 134 : 50;
      }
      [[fallthrough]];
    case kNecromancerMonster: {
      int r = Random(4);
      return r < 2 ? 8 : r == 2 ? 16 : 30;
    }
    case kElderChaosGod:
      return Random(4) < 3 ? 178 : 177;
    case kWerewolfLord:
      // The second roll is made after the first fails, so the shares are 6/9 for 91, 2/9 for 86
      // and 1/9 for 112.
      if (Random(3) < 2) return 91;
      if (Random(3) < 2) return 86;
      return 112;
    case kSkeletalKing:
      return Random(6) < 5 ? 194 : 8;
    case kWerewolfKing:
      // Chained quarters: 16/64 for 91, 12/64 for 86, 9/64 for 112, and the remaining 27/64 for
      // 395.
      if (Random(4) == 0) return 91;
      if (Random(4) == 0) return 86;
      if (Random(4) == 0) return 112;
      return 395;
    case kIceQueen:
      return Random(8) < 7 ? 423 : 421;
    default:
      break;
  }
  if (BossHasAbility(summoner, 39)) return RandomSupportType(dungeon_level + 3);
  FatalError("Illegal monster type looking for support (%d).", summoner->type);
}

}  // namespace varn

namespace varn {

namespace {

constexpr int kSlayTargetDraws = 40;
constexpr int kSlayTargetTries = 10000;
constexpr int kCommonWeightLow = 500;
constexpr int kCommonWeightHigh = 1499;

// Kinds the ancient dwarf never sends the PC after: the townsfolk and
// people of his own city, the quest givers and the unique or lawful kinds.
bool IsSlayTargetRefused(int type) {
  switch (type) {
    case kDwarfMonster: case kMuscularDwarf: case kDwarvenGuardian: case kFemaleDwarf: case kDwarvenChild:
    case kAncientDwarf: case kDwarvenWeaponmaster: case kDwarvenMystic: case kDwarvenInnkeeper:
    case kDwarvenArtificer: case kDwarvenSmith: case kDwarvenEliteGuardian: case kFireVortex: case kIceVortex:
    case kLightningVortex: case kAcidVortex: case kGrizzledDwarvenVeteran:
    case kDrunkenDwarf: case kDwarvenGladiator:
      return true;
    default: break;
  }
  return IsUniqueMonsterType(type) || GetMonsterTypeAlignment(type) == kMonsterLawful;
}

bool HasCommonWeight(int type) {
  // Uses the kind's own frequency, not the faded weight, so whether a kind is common does not
  // depend on the PC's level.
  const int weight = GetMonsterDefinition(type).frequency;
  return weight >= kCommonWeightLow && weight <= kCommonWeightHigh;
}

}  // namespace

int ChooseSlayQuestTarget() {
  // The higher of PC level and dungeon level, less 4: PC level 12 on dungeon level 9 gives 8. Low
  // values are raised to 1.
  const int danger = std::clamp(std::max<int>(Game.Vitals.level, GetDungeonLevel()) - 4, 1, kDangerLevels);
  bool common_exists = false;
  // Finds out whether any acceptable common kind exists up to this danger. Without that knowledge
  // the loop below would insist on one in vain and use up its tries on every draw.
  for (int type = 0; type < DrawnMonsterKindCount() && !common_exists; ++type) {
    common_exists = GetMonsterTypeLevel(type) <= danger && !IsSlayTargetRefused(type) &&
                    HasCommonWeight(type);
  }
  int best = -1;
  for (int draw = 0; draw < kSlayTargetDraws; ++draw) {
    int type = -1;
    for (int tries = 0; tries < kSlayTargetTries; ++tries) {
      type = RandomMonsterType(danger - 1);
      if (IsSlayTargetRefused(type)) continue;
      // The last try drops the demand for a common kind, so an uncommon one that is not refused
      // can still be taken.
      if (common_exists && !HasCommonWeight(type) && tries < kSlayTargetTries - 1) continue;
      break;
    }
    // Keeping the highest level of 40 draws pulls the target towards the top of the danger range;
    // on a tie the earlier draw stays.
    if (best < 0 || GetMonsterTypeLevel(type) > GetMonsterTypeLevel(best)) best = type;
  }
  return best;
}

}  // namespace varn
