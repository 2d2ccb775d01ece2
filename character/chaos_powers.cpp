/*
 * Turns corruption points into a corruption level and gives or takes corruptions as levels are
 * crossed. Points are compared with a table of rising thresholds, a shuffled order says which
 * corruption comes at which level, and a bit mask in Game says which ones the PC has. Doses from
 * the surroundings go through AddCorruptionPoints, which scales them and passes the old level to
 * ApplyCorruptionLevelChange for the gains, losses and messages. InitChaosPowers or a successful
 * LoadChaosChunk must fill the tables before a level is asked for. The corruption screen, the log
 * and some effects of corruptions on walking, speech and casting build on this state.
 */
#include "character/chaos_powers.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/chunk_framing.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "data/corruption_table.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "state/command_ids.h"
#include "state/item_flags.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "state/item_record.h"
#include "records/challenge_game.h"
#include "state/ghost_bonus.h"
#include "records/game_log.h"
#include "records/hints.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

// Entry k is the corruption gained on reaching level k + 1. The entries below the current level
// are the ones already gained, so a shuffle during play must leave them in place.
int CorruptionOrder[kCorruptionCount];
int64_t CorruptionLevelWidthTable[kMaxCorruptionLevel + 1];
// The points at which a level begins. Entry 0 decides no level, since CorruptionLevel starts
// comparing at entry 1, but the later entries are built up from it.
int64_t CorruptionThresholdTable[kMaxCorruptionLevel + 1];

namespace {

constexpr int64_t kLevelWidth = 1'000'000;
constexpr char kChaosTag[] = "GCHD";
// The corruption whose gain order ends every order and the level where the
// game then ends: 17, 18 and 19 come 18th, 19th and 20th.
constexpr int kLastOrdinaryLevel = 18;
// The level whose announcement reads "extremely corrupted"; the levels above it get the plain
// wording again.
constexpr int kExtremeCorruptionLevel = 17;
constexpr int kCorruptionHint = 5;
constexpr int kWalkInterruptedByCorruption = 26;

// Level flags the surroundings' corruption reads: the castles' fixed maps
// corrupt no one, and a soaked level corrupts twice as much.
constexpr uint32_t kLevelFlagUntainted = kLevelFlagFixedMapCastle;
constexpr uint32_t kLevelFlagChaosSoaked = 0x20000;
constexpr int kFirstTaintedDungeonLevel = 10;
constexpr int kDeepMainDungeonLevel = 44;
// Turns between two doses of corruption, from shallow to deep; CorruptionInterval picks the entry.
constexpr int kCorruptionIntervals[] = {20, 15, 12, 9, 6};
// The wilderness tile of the main dungeon's entrance, the way to the gate.
constexpr int kGateDungeonTile = kTileDeepTunnel;

constexpr int kAntennaeChance = 250;
constexpr int kAntennaeRange = 15;
constexpr int kCrawlingSkinChance = 2000;

bool IsFixedInOrder(int corruption) {
  return corruption == kApishLooksCorruption || corruption == kTotalConversionCorruption ||
         corruption == kChaosBeingCorruption;
}

bool MustComeEarly(int corruption) {
  return corruption == kPoisonousHandsCorruption || corruption == kManaBatteryCorruption ||
         corruption == kVeryLightCorruption;
}

// 17, 18 and 19 never move, so they stay the 18th to 20th corruption
// gained; 2, 13 and 15 stay among the first seventeen.
bool CanSwapCorruptionOrder(int i, int j) {
  // A swap moves a to place j and b to place i, so each is tested against the place it would go
  // to. Equal i and j are allowed and change nothing.
  const int a = CorruptionOrder[i];
  const int b = CorruptionOrder[j];
  if (IsFixedInOrder(a) || IsFixedInOrder(b)) return false;
  if ((MustComeEarly(a) && j > 16) || (MustComeEarly(b) && i > 16)) return false;
  return true;
}

bool IsCreatingCharacter() { return Game.CharacterCreationActive != 0; }

// A reference into the game state, so assigning to it changes the PC. It counts thousandths:
// 1,500,000 here is shown as 1500 points.
int64_t& Points() { return Game.Corruption.corruptionPoints; }

// A text that begins in lower case is about the PC.
void PrintCorruptionText(const char* text) {
  if (text == nullptr) return;
  // The cast is needed because islower is undefined for negative char values, which bytes above
  // 127 can be.
  if (std::islower(static_cast<unsigned char>(text[0]))) {
    PrintYouMessage("%s", text);
  } else {
    PrintMessage("%s", text);
  }
}

// Corruption 34 speaks of one eye when the eyes merged and no extra eyes
// grew.
bool HasSingleEye() {
  return HasCorruption(kOneEyeCorruption) && !HasCorruption(kTenEyesCorruption);
}

// Expects the mask bit to be set already, because HasSingleEye reads the mask to choose the
// wording.
void AnnounceCorruptionGain(int corruption) {
  // Stands before the creation check so that a corruption gained while the character is made also
  // halves the weight. AnnounceCorruptionLoss doubles it again.
  if (corruption == kLeanBodyCorruption) Game.Misc.weightKg /= 2;
  if (IsCreatingCharacter()) return;
  if (corruption == kBlackEyesCorruption && HasSingleEye()) {
    PrintCorruptionText(SingleBlackEyeGainText);
  } else {
    PrintCorruptionText(CorruptionTextTable[corruption].gain);
  }
  if (corruption == kThornsCorruption) {
    const std::string ending =
        "was killed by thorns growing from " + PCPossessivePronoun() + " hands";
    // The ending text is set before the damage is dealt, because these 3 to 18 points can kill the
    // PC.
    SetEndingDescription(ending.c_str());
    AddGhostCreationBonus(-10);
    DamagePC(RollDice("3d3"));
  } else if (corruption == kTenEyesCorruption) {
    Game.StatusCounters.blindness = 0;
    StatusRedrawFlags.all = 1;
    UpdateView();
  }
}

// LoseCorruption clears the mask bit first, so HasSingleEye sees the eyes as they are after the
// loss.
void AnnounceCorruptionLoss(int corruption) {
  if (corruption == kLeanBodyCorruption) Game.Misc.weightKg *= 2;
  if (corruption == kBlackEyesCorruption && HasSingleEye()) {
    PrintCorruptionText(SingleBlackEyeLossText);
  } else {
    PrintCorruptionText(CorruptionTextTable[corruption].loss);
  }
  StatusRedrawFlags.all = 1;
}

// Shown points scaled by the PC's looks: good looks keep corruption off and
// speed its loss.
int64_t ScaleByAppearance(int64_t amount) {
  // With Appearance 10 this is 1000, and one shown point becomes 1000 stored ones both ways. With
  // Appearance 20 it is 1100: a gained point counts 1,000,000 / 1100 = 909, a lost one 1100.
  const int64_t looks = 10 * GetPCAttribute(kAppearance) + 900;
  if (amount >= 1) return amount * (1'000'000 / looks);
  return amount * looks * 1000 / 1000;
}

// Takes a positive gain already in stored points. The cuts follow one another, each working on the
// result of the one before: a lawful PC with alignment 6000 turns 1000 into 700, and the unicorn
// sign turns that into 630.
int64_t ScaleGainByCharacter(int64_t amount) {
  const int alignment = Game.Misc.alignment;
  const int group = GetPCAlignmentGroup();
  const int level = Game.Vitals.level;
  const int profession = Game.Identity.classIndex;
  if (group == kLawfulGroup) {
    amount = std::max<int64_t>(1, (alignment > 4999 ? 7 : 9) * amount / 10);
    if (Game.Birthday / 30 == kUnicornSign) amount = std::max<int64_t>(1, 9 * amount / 10);
  }
  if (alignment < -4999) amount = 13 * amount / 10;
  // At the top level monks and druids take a tenth less; farmers, and paladins whose GodFavorLevel
  // is above 1, take three tenths less.
  if ((profession == kMonk || profession == kDruid) && level == kMaxPCLevel) {
    amount -= amount / 10;
  }
  if (level == kMaxPCLevel &&
      (profession == kFarmer || (profession == kPaladin && GodFavorLevel() > 1))) {
    amount -= 3 * amount / 10;
  }
  if (profession == kChaosKnight && level > 31 && group == kChaoticGroup) {
    // The level before this gain counts, as the points have not been added yet. A chaotic chaos
    // knight above level 31 takes a quarter less from corruption level 5 and half from level 10.
    const int corruption = CorruptionLevel();
    if (corruption >= 10) {
      amount /= 2;
    } else if (corruption >= 5) {
      amount -= amount / 4;
    }
  }
  return amount;
}

// The descriptions of the corruptions in the order gained, then any other
// the PC has.
std::vector<int> ListedCorruptions() {
  std::vector<int> listed;
  const int level = CorruptionLevel();
  for (int k = 0; k < level; ++k) listed.push_back(CorruptionOrder[k]);
  for (int corruption = 0; corruption < kCorruptionCount; ++corruption) {
    // Picks up corruptions whose bit is set although their place in the order lies beyond the
    // current level. They follow in number order, and the search keeps one from being listed
    // twice.
    if (HasCorruption(static_cast<CorruptionId>(corruption)) &&
        std::find(listed.begin(), listed.end(), corruption) == listed.end()) {
      listed.push_back(corruption);
    }
  }
  return listed;
}

int CorruptionInterval() {
  const int kind = CurrentLevelKind();
  int entry;
  if (kind == kLevelKindInfiniteDungeon) {
    // Depth is held to 0..90 first: depth 10 gives entry 0 (20 turns), 30 gives entry 1 (15) and
    // 90 or more gives entry 4 (6).
    entry = (std::max(0, std::min(90, Game.InfiniteDungeonDepth) - 10)) / 20;
  } else if (kind == kLevelKindInfinity) {
    return kCorruptionIntervals[0];
  } else {
    const int depth = GetDungeonLevel();
    // Levels 10 to 39 advance one entry every ten levels. From 40 on the offset changes, so 40 to
    // 44 give entry 3 (9 turns) and 45 to 54 give entry 4 (6 turns).
    entry = depth <= 39 ? (depth - 10) / 10 : (depth - 5) / 10;
  }
  // Below level 54 the last interval goes on.
  return kCorruptionIntervals[std::clamp(entry, 0, static_cast<int>(std::size(kCorruptionIntervals)) - 1)];
}

// Returns shown points, before AddCorruptionPoints scales them. In column 0 at level 20 on day 250
// the sum is 3 + 2 = 5, which a soaked level doubles to 10 if no purity item is worn.
int EnvironmentCorruptionAmount() {
  int amount = Game.CurrentLevelColumn == 0 && GetDungeonLevel() < kDeepMainDungeonLevel ? 3 : 1;
  const int days = GameDayNumber();
  amount += days > 600 ? 4 : days > 400 ? 3 : days > 200 ? 2 : days > 100 ? 1 : 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    // An item lying in a slot it does not fit gives no protection, even if its kind has the purity
    // flag.
    if (item == nullptr || !ItemFitsBodyPart(item, part) ||
        ItemHasKindFlag(item, kKindFlagPurity) == 0) {
      continue;
    }
    ReduceByItemStatus(item, amount);
  }
  // Doubling comes after the purity items, so it works on what they left over.
  if (HasLevelFlag(kLevelFlagChaosSoaked) != 0) amount *= 2;
  return amount;
}

bool TentacledMouthBabbles() {
  const int willpower = GetPCAttribute(kWillpower);
  // At corruption level 0 the roll stays below willpower and speech does not fail. With willpower
  // 20 and level 4 the roll is Random(80), and 59 of its 80 results lie above 20.
  return Random(willpower + 15 * CorruptionLevel()) > willpower;
}

// The two table getters index their arrays with the level right after this call, so a level out of
// range ends in a fatal error instead of being clamped.
void CheckCorruptionLevel(int level) {
  if (level < 0 || level > kMaxCorruptionLevel) {
    FatalError("Invalid corruption level requested: %d. (0-%d)", level, 19);
  }
}

// The screen's way out: the tab view's keys inside it, SPACE outside.
InfoTabReaction WaitForCorruptionScreenKey() {
  // Outside the tab view there is nothing to switch to, so SPACE yields the close reaction. Inside
  // it the prompt goes on the last row and the key decides which reaction the caller gets.
  InfoTabReaction reaction;
  if (!IsInfoTabViewOpen()) {
    PressSpaceToContinue();
    SetInfoTabReaction(&reaction, kInfoTabClose);
    return reaction;
  }
  MoveCursor(0, MapHeight - 1);
  SetTextColor(kBrown);
  PrintCenteredLine(0, "%s", InfoTabPromptText("").c_str());
  RefreshScreen();
  return InfoTabReactionForKey(WaitForKeyIn(InfoTabKeySet()));
}

}  // namespace

// ---- Module life and the tables --------------------------------------------------------------

void InitChaosPowers() {
  // Every one of the 21 levels gets its width and threshold: a last
  // threshold left at 0 would put every PC at the top level.
  for (int k = 0; k <= kMaxCorruptionLevel; ++k) CorruptionLevelWidthTable[k] = kLevelWidth;
  // Starting here puts level 1 at 2,000,000 points. The first RecomputeCorruptionThresholds at
  // level 0 sets entry 0 to 0 and so moves level 1 to 1,000,000.
  CorruptionThresholdTable[0] = kLevelWidth;
  for (int k = 1; k <= kMaxCorruptionLevel; ++k) {
    CorruptionThresholdTable[k] = CorruptionThresholdTable[k - 1] + kLevelWidth;
  }
  for (int k = 0; k < kCorruptionCount; ++k) CorruptionOrder[k] = k;
  // Between 111 and 130 tries. A pair that CanSwapCorruptionOrder refuses still uses up a try, so
  // the number of real swaps is lower.
  const int swaps = Random(20) + 111;
  for (int n = 0; n < swaps; ++n) {
    const int i = Random(kCorruptionCount);
    int j = Random(kCorruptionCount);
    while (j == i) j = Random(kCorruptionCount);
    if (CanSwapCorruptionOrder(i, j)) std::swap(CorruptionOrder[i], CorruptionOrder[j]);
  }
}

void ShutdownChaosPowers() {}

// Rebuilds the entries from the current level upward and leaves those below it, so the path
// already travelled keeps its thresholds. At level 0 the whole table is rebuilt, from 0 in steps
// of 1,000,000.
void RecomputeCorruptionThresholds() {
  const int level = CorruptionLevel();
  for (int k = level; k <= kMaxCorruptionLevel; ++k) {
    CorruptionLevelWidthTable[k] = kLevelWidth;
    CorruptionThresholdTable[k] = k == 0 ? 0 : CorruptionThresholdTable[k - 1] + kLevelWidth;
  }
}

// Gives -1 for a place outside the order, so callers need not check the index first.
int CorruptionOrderAt(int index) {
  return index >= 0 && index < kCorruptionCount ? CorruptionOrder[index] : -1;
}

int64_t GetCorruptionThreshold(int level) {
  CheckCorruptionLevel(level);
  return CorruptionThresholdTable[level];
}

int64_t GetCorruptionLevelWidth(int level) {
  CheckCorruptionLevel(level);
  return CorruptionLevelWidthTable[level];
}

// The count goes first so that a reader can tell how many order entries follow. LoadChaosChunk
// reads the fields in this same sequence, so a change to one needs the same change in the other.
bool SaveChaosChunk(ByteSink& file) {
  return WriteChunkHeader(kChaosTag, 1, file) &&
         WriteLittleEndian<int32_t>(file, kCorruptionCount) &&
         WriteLittleEndianValues(file, CorruptionOrder, kCorruptionCount) &&
         WriteLittleEndianValues(file, CorruptionLevelWidthTable, kMaxCorruptionLevel + 1) &&
         WriteLittleEndianValues(file, CorruptionThresholdTable, kMaxCorruptionLevel + 1);
}

bool LoadChaosChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kChaosTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the corruptions.");
  // A file may hold fewer corruptions than the game has, but not more, since the extra entries
  // would not fit the local array.
  if (count < 0 || count > kCorruptionCount) {
    return RefuseChunk(error, Format("VARN %s provides only %d of the %d requested chaos powers.",
                                     kShortVersionText, kCorruptionCount, count));
  }
  // Everything is read into local arrays and checked there. A refused file therefore leaves the
  // order and both tables as they were.
  int32_t order[kCorruptionCount];
  int64_t widths[kMaxCorruptionLevel + 1];
  int64_t thresholds[kMaxCorruptionLevel + 1];
  if (!ReadLittleEndianValues(file, order, static_cast<size_t>(count)) ||
      !ReadLittleEndianValues(file, widths, std::size(widths)) ||
      !ReadLittleEndianValues(file, thresholds, std::size(thresholds))) {
    return RefuseChunk(error, "The file ends inside the corruptions.");
  }
  // Fills up a shorter order. With a count of 18, places 16 and 17 are set to their own numbers,
  // overwriting the last two read, and the final two corruptions are put behind them.
  if (count < kCorruptionCount) {
    for (int k = std::max(0, count - 2); k < kCorruptionCount - 2; ++k) order[k] = k;
    order[kCorruptionCount - 2] = kTotalConversionCorruption;
    order[kCorruptionCount - 1] = kChaosBeingCorruption;
  }
  for (int32_t corruption : order) {
    if (corruption < 0 || corruption >= kCorruptionCount) {
      return RefuseChunk(error, Format("Found an unknown corruption %d.", corruption));
    }
  }
  // The upkeep reads the level from these every turn: thresholds that do not
  // rise would put the PC at a level its points never reached.
  for (int k = 1; k <= kMaxCorruptionLevel; ++k) {
    // A first threshold of 0 is accepted, because RecomputeCorruptionThresholds writes one at
    // level 0; a negative one is not.
    if (thresholds[k] <= thresholds[k - 1] || thresholds[k - 1] < 0) {
      return RefuseChunk(error, Format("The corruption thresholds do not rise at level %d.", k));
    }
  }
  std::copy(std::begin(order), std::end(order), std::begin(CorruptionOrder));
  std::copy(std::begin(widths), std::end(widths), std::begin(CorruptionLevelWidthTable));
  std::copy(std::begin(thresholds), std::end(thresholds), std::begin(CorruptionThresholdTable));
  return true;
}

// ---- Levels and points -----------------------------------------------------------------------

bool HasCorruption(CorruptionId corruption) {
  // Shifting a 64-bit mask by a negative number or by 64 or more is undefined, so such numbers
  // count as not had.
  if (corruption < 0 || corruption >= 64) return false;
  return ((Game.Corruption.corruptionMask >> corruption) & 1) != 0;
}

// Thick gauntlets cover the hands: while they are worn the corruption stays but this answers
// false.
bool PCHasPoisonousHands() {
  return HasCorruption(kPoisonousHandsCorruption) &&
         ItemTypeAtBodyPart(kGauntletsPart) != kThickGauntlets;
}

bool HasAnyCorruptionLevel() { return CorruptionLevel() > 0; }

int CorruptionLevel() {
  const int64_t points = Points();
  if (points < CorruptionThresholdTable[1]) return 0;
  // Searches from the top down, so the first threshold reached is the highest one.
  for (int level = kMaxCorruptionLevel; level >= 1; --level) {
    if (points >= CorruptionThresholdTable[level]) return level;
  }
  return 0;
}

int64_t GetCorruptionPoints() { return Points() / 1000; }

int GetCorruptionPercent() {
  const int64_t last = CorruptionThresholdTable[kMaxCorruptionLevel];
  if (last <= 0) return 0;
  const int64_t points = std::max<int64_t>(0, Points());
  // Whole and remaining parts are multiplied separately so that large points times 100 cannot
  // overflow. With a last threshold of 20,000,000, 5,000,000 points give 25. The result stops at
  // 99.
  return static_cast<int>(std::min<int64_t>(99, points / last * 100 + points % last * 100 / last));
}

// Takes shown points, negative for a loss. The steps depend on their order: the appearance scaling
// turns the amount into stored points, and the later factors and the sum work on those.
void AddCorruptionPoints(int64_t amount) {
  // Read before the thresholds are rebuilt. If the rebuilding alone lifts the PC over a threshold,
  // the comparison with this old level still hands out the corruption.
  const int old_level = CorruptionLevel();
  RecomputeCorruptionThresholds();
  const int64_t top = CorruptionThresholdTable[kMaxCorruptionLevel - 1];
  // No gain or loss can do more than the whole range, and held there the
  // scaling below stays far from overflowing.
  amount = ScaleByAppearance(std::clamp<int64_t>(amount, -top, top));
  if (IsChallengeGame()) amount = ChallengeCorruptionScale(amount);
  // Character traits weaken or strengthen gains outside character creation; losses skip this step.
  if (!IsCreatingCharacter() && amount >= 1) amount = ScaleGainByCharacter(amount);
  // The front end's "Corrupted!" text would go here; no front end is attached.
  Points() = std::min(top, std::max<int64_t>(0, Points() + amount));
  ApplyCorruptionLevelChange(old_level, amount / 1000);
}

void ApplyCorruptionLevelChange(int old_level, int64_t gain) {
  const int level = CorruptionLevel();
  if (level > old_level) {
    if (!IsCreatingCharacter()) {
      PrintYouMessage("feel %scorrupted.", level == kExtremeCorruptionLevel ? "extremely " : "");
      EndMessageLine();
    }
    // A gain may change the level (its damage may not), so it is read anew.
    for (int k = old_level; k < CorruptionLevel() && k < kCorruptionCount; ++k) {
      // Going from level 0 to 3 gives the corruptions at places 0, 1 and 2. One the PC already has
      // is passed over by GainCorruption.
      GainCorruption(static_cast<CorruptionId>(CorruptionOrder[k]));
    }
  } else if (level < old_level) {
    PrintYouMessage("feel cleansed.");
    EndMessageLine();
    // Undoes the gains last first: from level 3 to 1 the corruptions at places 2 and 1 go, and the
    // one at place 0 stays.
    for (int k = old_level; CorruptionLevel() < k; --k) {
      LoseCorruption(static_cast<CorruptionId>(CorruptionOrder[k - 1]));
    }
    // Comes after the losses, which need the old order to find the right corruptions. Afterwards
    // the next gain may bring a different one than was just lost.
    ReshuffleCorruptionOrder();
  }
  if (Game.Identity.classIndex == kChaosKnight && Game.Vitals.level > 5 &&
      GetPCAlignmentGroup() == kChaoticGroup) {
    // A fifth of the gain, at most 20: a gain of 50 heals 10 hit points. A loss or a gain below 5
    // gives less than 1 and heals nothing.
    const int heal = static_cast<int>(std::min<int64_t>(20, gain / 5));
    if (heal >= 1 && Game.Vitals.hitPoints < GetPCMaxHitPoints()) {
      PrintYouMessage("regenerate.");
      ChangePCHitPoints(heal, kHitPointsByRegeneration);
    }
  }
  // The status lines show no points; only the corruptions (their
  // attributes, speed and defence) change what they show. Marking them
  // every turn of the deep levels would redraw them every turn.
  if (level != old_level) StatusRedrawFlags.all = 1;
}

void GainCorruption(CorruptionId corruption) {
  if (corruption < 0 || corruption >= kCorruptionCount || HasCorruption(corruption)) return;
  // Must be tested before the bit is set below. The mask is empty again once every corruption has
  // been lost, so the next first one brings this reminder of the key again.
  if (Game.Corruption.corruptionMask == 0 && !IsCreatingCharacter()) {
    ForceMoreForNextMessage();
    EndMessageLine();
    if (ShortestBindingOfCommand(kChaosPowersCommand).empty()) {
      PrintMessage(
          "[Sadly your keybindings are broken so that you can't review your state of corruption.]");
    } else {
      PrintMessage("[Press '%s' to review your state of corruption.]",
                   CommandKeyText(kChaosPowersCommand).c_str());
    }
    EndMessageLine();
  }
  OfferQuickHint(kCorruptionHint, "see corruptions");
  // Set before the announcement, which reads the mask for its wording, and before the screen,
  // which lists what the PC has.
  Game.Corruption.corruptionMask |= uint64_t{1} << corruption;
  AnnounceCorruptionGain(corruption);
  // The question is left out during creation or when the option is off; the player then just
  // confirms the message.
  if (IsCreatingCharacter() || !ConfigIsTrue("Show_Corruption_Prompt")) {
    ForceMoreNow();
  } else if (AskDoYouWant("view your effects of corruption", 0)) {
    ShowCorruptionScreen();
    RedrawGameScreen();
  }
  InterruptWalking(kWalkInterruptedByCorruption);
}

void LoseCorruption(CorruptionId corruption) {
  if (!HasCorruption(corruption)) return;
  Game.Corruption.corruptionMask &= ~(uint64_t{1} << corruption);
  AnnounceCorruptionLoss(corruption);
}

void ReshuffleCorruptionOrder() {
  const int level = CorruptionLevel();
  // At level 5 the range is usually 13, places 5 to 17, and one time in ten 15, places 5 to 19.
  // The fixed corruptions stay put in both cases, because the swap test refuses them.
  const int range = Random(10) == 0 ? kCorruptionCount - level : kLastOrdinaryLevel - level;
  // At level 18 or above nothing is left to shuffle.
  if (range <= 0) return;
  for (int n = 0; n < 2 * (range + kCorruptionCount); ++n) {
    // Adding the level keeps both places out of the part of the order already gained, on which the
    // losses and the corruption list rely.
    const int i = level + Random(range);
    const int j = level + Random(range);
    if (CanSwapCorruptionOrder(i, j)) std::swap(CorruptionOrder[i], CorruptionOrder[j]);
  }
}

void RaiseCorruptionLevelBy(int levels) {
  const int level = CorruptionLevel();
  const int64_t before = Points();
  // Puts the points exactly on a threshold, so progress inside the present level is lost. No
  // scaling applies and the cap in AddCorruptionPoints does not either, so the top level can be
  // reached. A negative number lowers the level.
  Points() = CorruptionThresholdTable[std::clamp(level + levels, 0, kMaxCorruptionLevel)];
  ApplyCorruptionLevelChange(level, Points() - before);
}

void GiveChaosKnightStartingCorruption() {
  // Needed first: for a PC without points it brings the threshold of level 3 from the initial
  // 4,000,000 down to 3,000,000.
  RecomputeCorruptionThresholds();
  RaiseCorruptionLevelBy(3);
  // A width of 1,000,000 gives 500 shown points. With Appearance 10 that is 500,000 stored ones,
  // so the knight starts halfway through level 3.
  AddCorruptionPoints(CorruptionLevelWidthTable[3] / 2000);
  for (int a = 0; a < kAttributeCount; ++a) {
    // Lifts a potential that lies below the base value up to it; higher potentials stay.
    Game.Attributes.potential[a] = std::max(Game.Attributes.potential[a], Game.Attributes.base[a]);
  }
}

// ---- Screens ----------------------------------------------------------------------------------

InfoTabReaction ShowCorruptionScreen() {
  // The same list serves two callers: as a tab it draws the tab bar, on its own it gets a title.
  // The returned reaction tells the tab view where to go next.
  if (IsInfoTabViewOpen()) {
    ClearScreen();
    SetColoredText(ConfigIsTrue("Colored_Menus"));
    DrawInfoTabBar();
    PrintScreenText("\n");
  } else {
    ShowScreenTitle("Effects of Corruption");
    PrintScreenText("\n\n");
  }
  SetScreenPaging(true);
  SetTextColor(kLightGray);
  char letter = 'A';
  for (int corruption : ListedCorruptions()) {
    PrintScreenText("%c - %s\n", letter++, CorruptionTextTable[corruption].description);
  }
  SetScreenPaging(false);
  const InfoTabReaction reaction = WaitForCorruptionScreenKey();
  SetColoredText(false);
  return reaction;
}

void WriteCorruptionsToLog() {
  if (Game.Corruption.corruptionMask == 0) return;
  const std::string dashes(76, '-');
  AddGameLogText("%s\n", dashes.c_str());
  AddGameLogText("                            Effects of Corruption\n");
  AddGameLogText("%s\n", dashes.c_str());
  AddGameLogText("\n");
  // The 19th and 20th corruption are left out of the log even if the level is higher.
  const int listed = std::min(CorruptionLevel(), kLastOrdinaryLevel);
  for (int k = 0; k < listed; ++k) {
    AddGameLogText("%s\n", CorruptionTextTable[CorruptionOrder[k]].description);
  }
  AddGameLogText("\n");
}

// ---- The surroundings -------------------------------------------------------------------------

void CorruptionFromEnvironment() {
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindRuzazPalace) {
    // These two places act on every call with 1 to 100 or 1 to 33 points. They return before the
    // level, option and interval tests below, so switching corruption off does not stop them.
    AddCorruptionPoints(Random(100) + 1);
    return;
  }
  if (kind == kLevelKindWondrousCaveBottom) {
    AddCorruptionPoints(Random(33) + 1);
    return;
  }
  if (HasLevelFlag(kLevelFlagUntainted) != 0 || GetDungeonLevel() < kFirstTaintedDungeonLevel ||
      Game.Misc.ChaosIncursionStopped != 0 || Game.GameOptions[kGameOptionCorruption] == 0) {
    return;
  }
  const int interval = CorruptionInterval();
  const int turn = Game.Vitals.turnCounter;
  // Doom brings the corruption a turn early as well.
  if (turn % interval != 0 && !(PCHasIntrinsic(kDoomed) && (turn + 1) % interval == 0)) return;
  AddCorruptionPoints(EnvironmentCorruptionAmount());
}

void SenseEnvironmentThroughAntennae() {
  // A glowing gem in the head slot works like the antennae, even for a PC without the corruption.
  if (!HasCorruption(kAntennaeCorruption) && ItemTypeAtBodyPart(kHeadPart) != kGlowingGem) {
    return;
  }
  // One call in 250 succeeds, and none in the wilderness.
  if (CurrentLevelKind() == kLevelKindWilderness || Random(kAntennaeChance) != 0) return;
  // At corruption level 5 squares up to distance 20 are revealed.
  const int range = CorruptionLevel() + kAntennaeRange;
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  bool learned = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (Distance(px, py, x, y) > range) continue;
      // Has to be read before the square is made known. The message appears only if a door or
      // passable square was new; newly seen walls alone stay silent.
      const bool known = HasKnownTile(x, y);
      MakeSquareKnown(x, y, 1);
      DrawSquare(x, y);
      if (!known && (IsDoorAt(x, y) || IsPassable(x, y))) learned = true;
    }
  }
  if (learned) PrintYouMessage("suddenly know more about your environment.");
  UpdateView();
}

void SensesWhileWalking() {
  const int kind = CurrentLevelKind();
  if (Game.InvisibleMonsterNear != 0 &&
      PCSkillCheck(kSkillAlertness, 300 + 30 * Game.InvisibleMonsterDistance) != 0) {
    PrintYouMessage("notice some motions in the %s in your vicinity.",
                    kind == kLevelKindUnderwaterCave ? "water" : "air");
  }
  if (Game.HeardVortex != 0) PrintYouMessage("hear a distant wind.");
  if (kind != kLevelKindWilderness || Game.Misc.ChaosIncursionStopped != 0) return;
  // The chance grows with corruption and time: at level 3 on turn 10,000 it is 60 + 1 + 10 = 71 in
  // 2000.
  if (Random(kCrawlingSkinChance) >= 20 * CorruptionLevel() + 1 + Game.Vitals.turnCounter / 1000) {
    return;
  }
  int x = -1;
  int y = -1;
  FindTile(kGateDungeonTile, &x, &y);
  // Both coordinates start at -1, so a map without the tile ends here with no message.
  if (x < 0) return;
  if (x == Game.Vitals.x && y == Game.Vitals.y) {
    PrintMessage("Your skin crawls strongly... you feel drawn to the dark depths of the underworld!");
  } else {
    PrintMessage("Your skin crawls strangely... you feel drawn to the %s... at least roughly.",
                 DirectionName(DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y)).c_str());
  }
}

// ---- The tentacled mouth and the hidden mechanism ------------------------------------------

bool FailsToSpeakThroughTentacles() {
  // Prints nothing itself, unlike FailsToCastThroughTentacles, so the caller has to tell the
  // player.
  return HasCorruption(kTentacledMouthCorruption) && TentacledMouthBabbles();
}

bool FailsToCastThroughTentacles() {
  if (!HasCorruption(kTentacledMouthCorruption)) return false;
  const int profession = Game.Identity.classIndex;
  const bool spellcaster = profession == kWizard || profession == kPriest ||
                           profession == kDruid || profession == kNecromancer ||
                           profession == kElementalist;
  // The spellcasting professions named above fail one more time in nine when the babbling roll has
  // spared them.
  if (!TentacledMouthBabbles() && !(spellcaster && Random(9) == 0)) return false;
  PrintMessage("Your tentacled mouth utters incoherent babbling!");
  return true;
}

void AdvanceHiddenMechanism() {
  constexpr int kUsesToOpen = 5;
  // The count stops once the way is open, so that it opens only once.
  if (Game.HiddenMechanismUses >= kUsesToOpen || ++Game.HiddenMechanismUses != kUsesToOpen) return;
  PrintYouMessage("%s", IsPCDeaf() ? "sense a slight vibration of the ground."
                                   : "hear a grating sound in the distance.");
  int x = -1;
  int y = -1;
  FindFeature(kFeatureStairsUp, &x, &y);
  // The stairs down replace the stairs up that were found. On a level without any, the message is
  // all that happens.
  if (x >= 0) PlaceFeature(x, y, kFeatureStairsDown);
}

// Nothing in the game seals a gate of chaos, so the count stays 0.
int8_t ChaosGateSealCount() { return 0; }

}  // namespace varn
