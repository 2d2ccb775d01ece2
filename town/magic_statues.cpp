/*
 * Keeps the statue that a level may hold and the building blocks of statue effects. The level
 * record carries the statue's kind, square, spent mark and recharge counter, while
 * StatueAvailabilityTable spans the whole game and bars a kind from being placed twice. Placement
 * fills both, the trigger test asks whether the statue is ready and the PC in reach, spending it
 * sets mark and counter, and the tick of each PC turn counts a recharge down until the mark is
 * cleared. Removal wipes the stored square, so an effect that works from the statue's position has
 * to run before it.
 */
#include "town/magic_statues.h"

#include <algorithm>
#include <iterator>

#include "character/attributes.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/chunk_framing.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version.h"
#include "data/magic_statue_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/elements.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

// A kind that passes IsStatueKind indexes MagicStatueTable directly, so the two sizes must agree.
static_assert(kMagicStatueKinds == kMagicStatueTableSize);

int32_t StatueAvailabilityTable[kMagicStatueKinds];

namespace {

constexpr char kStatuesTag[] = "GMAS";
// The bound ends the search even when the backpack holds nothing but artifacts.
constexpr int kStatueBackpackDraws = 20;
constexpr int kStatueFireballRadius = 3;

// The level record's statue words: spent, column, row, recharge.
int32_t& Spent(LevelInfo& info) { return info.statue_word_a; }
// These return references into the level record, so assigning through them changes the level
// itself.
int32_t& Column(LevelInfo& info) { return info.statue_word_b; }
int32_t& Row(LevelInfo& info) { return info.statue_word_c; }
int32_t& Recharge(LevelInfo& info) { return info.statue_word_d; }

// Guards both tables: a kind from a level record or a caller is tested here before it is used as
// an index.
bool IsStatueKind(int kind) { return kind >= 0 && kind < kMagicStatueKinds; }

bool HasStatue() { return CurrentStatueKind() != -1; }

// Seen, and lit by the level or by a torch.
bool IsStatueSquareVisible() {
  const int x = StatueX();
  const int y = StatueY();
  return PCCanSeeSquare(x, y) && (IsLitSquare(x, y) || IsTorchLit(x, y));
}

// Both refusals come before the first write, so a 0 leaves the level and the table as they were.
// Success overwrites whatever statue the level record held, and the kind of that older statue
// stays used. Spent and recharge are reset here because removal leaves the spent mark standing.
int StoreMagicStatue(int x, int y, int kind) {
  if (!IsStatueKind(kind) || StatueAvailabilityTable[kind] == 0) return 0;
  StatueAvailabilityTable[kind] = 0;
  LevelInfo& info = CurrentLevelInfo();
  info.statue_kind = static_cast<int16_t>(kind);
  Spent(info) = 0;
  Column(info) = x;
  Row(info) = y;
  Recharge(info) = 0;
  return 1;
}

// Sight goes before hearing, and a PC who can neither see the square nor hear gets no message at
// all.
void AnnounceAppearance(const char* seen, const char* heard) {
  if (PCSeesOwnSquare()) {
    PrintMessage("%s", seen);
  } else if (!IsPCDeaf()) {
    PrintMessage("%s", heard);
  }
}

}  // namespace

// ---- Module and chunk ---------------------------------------------------------------

void InitializeMagicStatues() {
  std::fill(std::begin(StatueAvailabilityTable), std::end(StatueAvailabilityTable), 1);
}

// The availability table is a static array, so there is nothing to release.
void FreeMagicStatues() {}

// Only the availability flags go into this chunk; the count before them lets the reader accept a
// file with fewer kinds.
bool SaveMagicStatues(ByteSink& file) {
  return WriteChunkHeader(kStatuesTag, 1, file) &&
         WriteLittleEndian<int16_t>(file, kMagicStatueKinds) &&
         WriteLittleEndianValues(file, StatueAvailabilityTable, kMagicStatueKinds);
}

// Everything is read into a local array first, so a refused or truncated chunk leaves the
// availability table untouched.
bool LoadMagicStatues(ByteSource& file, std::string* error) {
  int16_t count = 0;
  if (!ReadChunkHeaderOfVersion(kStatuesTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the statues.");
  // This must come before the flags are read, since a larger count would run past the end of
  // `read`.
  if (count > kMagicStatueKinds) {
    return RefuseChunk(error, Format("VARN %s provides only %d of %d requested magical statues.",
                                     kShortVersionText, kMagicStatueKinds, count));
  }
  int32_t read[kMagicStatueKinds];
  // Kinds beyond the file's count keep this 1: with a count of 200, kinds 0 to 199 come from the
  // file and 200 to 268 are available.
  std::fill(std::begin(read), std::end(read), 1);
  if (count > 0 && !ReadLittleEndianValues(file, read, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the statues.");
  }
  std::copy(std::begin(read), std::end(read), std::begin(StatueAvailabilityTable));
  return true;
}

// ---- Placement ------------------------------------------------------------------------

int PlaceMagicStatue(int x, int y, int kind) {
  // The record is written first because it decides: a used or unknown kind must leave neither a
  // feature on the map nor the level flag.
  if (StoreMagicStatue(x, y, kind) == 0) return 0;
  PlaceFeature(x, y, kFeatureMagicStatue);
  SetLevelFlag(kLevelFlagMagicStatue);
  return 1;
}

// One draw only. As more kinds are used up, a call is more likely to return 0.
int PlaceRandomMagicStatue(int x, int y) { return PlaceMagicStatue(x, y, Random(kMagicStatueKinds)); }

int SetMagicStatue(int x, int y, int kind) { return StoreMagicStatue(x, y, kind); }

// ---- The current level's statue ----------------------------------------------------------

int CurrentStatueKind() {
  const int kind = CurrentLevelInfo().statue_kind;
  return IsStatueKind(kind) ? kind : -1;
}

int StatueX() { return Column(CurrentLevelInfo()); }
int StatueY() { return Row(CurrentLevelInfo()); }
int StatueSpent() { return Spent(CurrentLevelInfo()); }
int StatueRecharge() { return Recharge(CurrentLevelInfo()); }

int StatueTriggerOfKind(int kind) { return IsStatueKind(kind) ? MagicStatueTable[kind].trigger : -1; }

bool IsStatueTriggered(int trigger) {
  const int kind = CurrentStatueKind();
  // The test for -1 is needed by itself: StatueTriggerOfKind also answers -1 for no kind, which
  // would match a `trigger` of -1.
  if (kind == -1 || StatueSpent() != 0 || StatueTriggerOfKind(kind) != trigger) return false;
  if (trigger == kStatueTriggerKick) return DistanceToPC(StatueX(), StatueY()) <= 2;
  return Game.Vitals.x == StatueX() && Game.Vitals.y == StatueY();
}

bool PCSeesStatue() { return HasStatue() && PCCanSeeSquare(StatueX(), StatueY()); }

// ---- Texts ------------------------------------------------------------------------------

std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder,
                               std::string_view replacement) {
  std::string result(text);
  const size_t at = result.find(placeholder);
  // find() reports position 0 for an empty placeholder, so without this test the replacement would
  // be put in front of the text.
  if (placeholder.empty() || at == std::string::npos) return result;
  result.replace(at, placeholder.size(), replacement);
  return result;
}

// Each step searches the result of the one before. The name goes in last, so a placeholder that
// happens to be part of the PC's name is printed as it stands.
std::string ExpandStatueText(std::string_view text) {
  std::string result = ReplacePlaceholder(text, "%pcr%", CapitalizeFirst(GetPCRaceName()));
  result = ReplacePlaceholder(result, "%pcc%", CapitalizeFirst(GetPCClassName()));
  result = ReplacePlaceholder(result, "%mm%", Game.Identity.gender == kMale ? "Milord" : "Milady");
  return ReplacePlaceholder(result, "%pcn%", Game.Identity.name);
}

void DescribeMagicStatue() {
  const int kind = CurrentStatueKind();
  if (kind == -1) return;
  if (!IsStatueSquareVisible()) {
    PrintYouMessage("stumble against some kind of stone block.");
    return;
  }
  const MagicStatueDefinition& statue = MagicStatueTable[kind];
  PrintYouMessage("stumble upon a statue.");
  PrintMessage("%s", ExpandStatueText(statue.description).c_str());
  // The test for an empty inscription also protects the front() call below.
  if (GetPCSkill(kSkillLiteracy) <= 0 || statue.inscription.empty()) return;
  // A leading '!' marks an inscription printed as a message of its own, without the "reads" frame;
  // the mark itself is cut off.
  if (statue.inscription.front() == '!') {
    PrintMessage("%s", ExpandStatueText(statue.inscription.substr(1)).c_str());
  } else {
    PrintQuotingMessage("An inscription at the bottom reads: \"%s\".",
                        ExpandStatueText(statue.inscription).c_str());
  }
}

// ---- Ready, recharging, spent, gone ----------------------------------------------------------

void SpendStatueFor(int turns) {
  if (!HasStatue()) return;
  LevelInfo& info = CurrentLevelInfo();
  Spent(info) = 1;
  Recharge(info) = turns;
}

// The tick skips counters below 1, so with -1 the spent mark is never cleared.
void SpendStatue() { SpendStatueFor(-1); }

int RechargeStatueAfter(const std::string& dice) {
  const int turns = RollDice(dice);
  // A counter at 0 would never run out, so the shortest recharge is a turn.
  SpendStatueFor(std::max(1, turns));
  // The roll is returned as it fell, not the counter: a roll of 0 sets the counter to 1 but
  // returns 0.
  return turns;
}

void TickStatueRecharge() {
  LevelInfo& info = CurrentLevelInfo();
  if (!HasStatue() || Recharge(info) < 1) return;
  // A counter of 3 goes to 2 and 1 in silence; the third tick brings it to 0, and the statue is
  // ready in that same turn.
  if (--Recharge(info) > 0) return;
  Spent(info) = 0;
  PrintMessage("The %s on your back rise for a moment...",
               Game.Identity.race == kDrakeling ? "scales" : "hairs");
}

void RemoveMagicStatue() {
  LevelInfo& info = CurrentLevelInfo();
  // The square is checked because a statue stored by SetMagicStatue has no feature of its own, and
  // a different feature there must stay. This has to happen before the coordinates are set to -1
  // below.
  if (IsOnMap(Column(info), Row(info)) && GetFeature(Column(info), Row(info)) == kFeatureMagicStatue) {
    PlaceFeature(Column(info), Row(info), kFeatureNone);
  }
  ClearLevelFlag(kLevelFlagMagicStatue);
  Column(info) = -1;
  Row(info) = -1;
  Recharge(info) = -1;
  info.statue_kind = -1;
}

// The message comes before the removal because the visibility test reads the statue's square,
// which the removal sets to -1.
void CrumbleMagicStatue() {
  if (!HasStatue()) return;
  if (IsStatueSquareVisible()) {
    PrintMessage("The statue crumbles to dust!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear crumbling sounds!");
  }
  RemoveMagicStatue();
}

// ---- Shared steps of the effects -------------------------------------------------------------

void AnnounceItemAppears() {
  AnnounceAppearance("Suddenly an item is lying on the ground.",
                     "Suddenly you hear something falling onto the ground.");
}

void AnnounceItemsAppear() {
  AnnounceAppearance("Suddenly some items are lying on the ground.",
                     "Suddenly you hear multiple things falling onto the ground.");
}

void AnnounceItemsAppearByCount(int count) {
  if (count == 1) {
    AnnounceItemAppears();
  } else if (count >= 2) {
    AnnounceItemsAppear();
  }
}

// Replaces whatever status the item was created with. `item` must not be null, and it belongs to
// the square afterwards.
void DropItemAtPC(std::unique_ptr<Item> item, int status) {
  item->status = status;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

void DropItemAtPCAnnounced(std::unique_ptr<Item> item, int status) {
  AnnounceItemAppears();
  DropItemAtPC(std::move(item), status);
}

void DropNewItemAtPC(int kind) {
  std::unique_ptr<Item> item = CreateItem(kind);
  DropItemAtPCAnnounced(std::move(item), RandomItemStatus());
}

void DropNewItemAtPC(int kind, int status) { DropItemAtPCAnnounced(CreateItem(kind), status); }

// NoRandomAffixes is a global switch, raised just for the one CreateItem call and then put back to
// its former value rather than to 0, so a caller that had already set it keeps its setting. An
// affix of 0 is a real value and is stored; only negative ones are skipped. Both affixes must be
// in place before ApplyItemAffixes runs.
std::unique_ptr<Item> CreateItemWithAffixes(int kind, int prefix, int suffix, bool apply) {
  const int32_t was_plain = NoRandomAffixes;
  NoRandomAffixes = 1;
  std::unique_ptr<Item> item = CreateItem(kind);
  NoRandomAffixes = was_plain;
  if (prefix >= 0) item->prefix = prefix;
  if (suffix >= 0) item->suffix = suffix;
  if (apply) ApplyItemAffixes(item.get());
  return item;
}

Monster* SummonMonsterNextToPC(int type, int attitude) {
  int x = 0;
  int y = 0;
  int blocked = 1;
  // The square is found before the monster is created, so a failed search leaves no monster
  // without a place.
  if (!FindFreeSquareNearPC(&x, &y, &blocked) || blocked != 0) return nullptr;
  Monster* monster = CreateMonster(type);
  SetMonsterAttitude(monster, attitude);
  // What PlaceMonster returns is passed on, and callers test it for nullptr before using it.
  return PlaceMonster(x, y, monster);
}

// The "%s" in `text` is filled by ReplacePlaceholder, and the result is printed as an argument, so
// a percent sign in it is never read as a format. The monster is returned whether or not the PC
// sees it.
Monster* SummonMonsterAnnounced(int type, int attitude, std::string_view text) {
  Monster* monster = SummonMonsterNextToPC(type, attitude);
  if (monster != nullptr && CanPCSeeMonster(monster)) {
    PrintMessage("%s", ReplacePlaceholder(text, "%s", GetMonsterLookName(monster)).c_str());
  }
  return monster;
}

void SummonHostileOpposition() {
  const int level = std::max(1, GetDungeonLevel());
  // The loop below includes `extra`, so at least one monster is tried. At level 8 with a draw of
  // 5, extra is 5 + 2 = 7 and eight are tried.
  const int extra = Random(level) + level / 4;
  bool seen = false;
  for (int n = 0; n <= extra; ++n) {
    Monster* monster =
        SummonMonsterNextToPC(ChooseStrongestRandomType(3, level), kAttitudeAggravated);
    if (monster != nullptr && CanPCSeeMonster(monster)) seen = true;
  }
  if (seen) PrintYouMessage("suddenly face hostile opposition!");
}

// The message follows the number seen, not the number summoned: of three monsters with one in
// view, the singular form is printed, and with none in view nothing is.
void SummonMonstersOfType(int type, int count) {
  int seen = 0;
  for (int n = 0; n < count; ++n) {
    Monster* monster = SummonMonsterNextToPC(type, kAttitudeAggravated);
    if (monster != nullptr && CanPCSeeMonster(monster)) ++seen;
  }
  if (seen == 1) {
    PrintMessage("Suddenly %s %s appear%s.", "a", GetMonsterTypeName(type).c_str(), "s");
  } else if (seen > 1) {
    PrintMessage("Suddenly %s %s appear%s.", "some", GetMonsterTypePlural(type).c_str(), "");
  }
}

void SummonSmallGroupOfType(int type) { SummonMonstersOfType(type, 2 + Random(3)); }

// As in SummonMonsterNextToPC, the square is secured before the undead is created. Level 8 still
// gives a lesser one; from 9 on CreateRandomUndead chooses.
void SummonUndeadNextToPC(int level) {
  int x = 0;
  int y = 0;
  int blocked = 1;
  if (!FindFreeSquareNearPC(&x, &y, &blocked) || blocked != 0) return;
  Monster* undead = level < 9 ? CreateRandomLesserUndead() : CreateRandomUndead();
  OrderMonsterToAttack(undead, kTargetPC);
  SetMonsterAttitude(undead, kAttitudeAggravated);
  undead = PlaceMonster(x, y, undead);
  if (undead != nullptr && CanPCSeeMonster(undead)) {
    PrintMessage("Suddenly %s appears.", GetMonsterIndefiniteName(undead).c_str());
  } else {
    PrintYouMessage("sense something evil materializing!");
  }
}

// The item stays in the backpack, and the pointer only refers to it. Draws may repeat, so nullptr
// does not prove that the backpack holds only artifacts: a single ordinary item among many can be
// missed 20 times.
Item* PickRandomNonArtifactBackpackItem() {
  if (BackpackIsEmpty()) return nullptr;
  const int count = BackpackEntryCount();
  for (int draw = 0; draw < kStatueBackpackDraws; ++draw) {
    Item* item = GetBackpackItem(Random(count));
    if (!IsArtifact(item)) return item;
  }
  return nullptr;
}

// Only the kind is carried over; the new item gets a status drawn afresh, and the original stays
// where it is.
void DuplicateRandomBackpackItem() {
  const Item* original = PickRandomNonArtifactBackpackItem();
  if (original != nullptr) DropNewItemAtPC(original->id);
}

void GrantStatueResolve() {
  PrintYouMessage(
      "suddenly know that you will either find a way to achieve your goals or that you will make "
      "one.");
  ChangePCAttribute(kWillpower, 1);
}

// Without a statue the blast is centred on the PC, so an effect that also crumbles the statue must
// call this first to keep the statue as the centre. The damage is 6 to 36.
void StatueFireball() {
  const int x = HasStatue() ? StatueX() : Game.Vitals.x;
  const int y = HasStatue() ? StatueY() : Game.Vitals.y;
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("A huge fireball explodes!");
  } else {
    PrintYouMessage("seem to be engulfed by roaring flames!");
  }
  ExplodeBall(x, y, kCasterNone, kStatueFireballRadius, RollDice("6d6"), false, kElementFire);
}

void KnockPCBackFromStatue() {
  if (!HasStatue()) return;
  // The direction runs from the statue to the PC and is then applied from the PC's square: with
  // the statue at (5, 5) and the PC at (6, 5), the target is (7, 5).
  const int direction = DirectionTowards(StatueX(), StatueY(), Game.Vitals.x, Game.Vitals.y);
  int x = 0;
  int y = 0;
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  if (!IsOnMap(x, y) || IsSquareBlockedForMonster(x, y)) {
    PrintYouMessage("crash into an obstacle!");
    return;
  }
  PrintYouMessage("tumble along the floor after being hit by some strong force!");
  PushPCOneStep(x, y, direction);
  // The PC has moved, so what is in view must be worked out again.
  UpdateView();
}

// The square is tested before anything is placed, so a refused one keeps what it has.
int PlaceHerbAt(int x, int y) {
  if (!IsLitEmptyFloor(x, y)) return 0;
  PlaceFeature(x, y, kFeatureYoungHerbs);
  return 1;
}

// No action of the game sends a statue away yet, so the final score's
// bonus for it is never given.
int StatueKickedAway() { return 0; }

}  // namespace varn
