/*
 * Turns the current game state into suggestions, in two separate passes.
 * BuildSituationalQuickHints fills the quick-hint box with commands that apply now, asking the
 * registered hooks about those it cannot judge from the rules. ShowTutorialHints runs a fixed
 * sequence of numbered hints for tutorial games and puts those that fire into the hint window. The
 * shown counts in HintTable link one turn to the next: a hint is tested only while its count is
 * zero, and several else-if chains use that to spread related hints over turns. The hooks must be
 * registered first, as an unset one answers no.
 */
#include "records/situational_hints.h"

#include <array>
#include <cstdint>
#include <string>

#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/code_sets.h"
#include "core/directions.h"
#include "core/keymap.h"
#include "core/settings_menus.h"
#include "core/text.h"
#include "data/hint_texts.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_record.h"
#include "items/use_item.h"
#include "magic/casting.h"
#include "magic/consumables.h"
#include "magic/drinking.h"
#include "magic/eating.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/missile_values.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/swap_places.h"
#include "records/hints.h"
#include "records/quick_hints.h"
#include "state/game_modes.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/dialogue.h"
#include "town/prayer.h"
#include "town/religion.h"
#include "town/sacrifice.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// One set for the whole program, with every pointer null until SetSituationalHintHooks runs. Each
// use therefore tests the pointer before calling it.
SituationalHintHooks hooks;

constexpr int kIntroductoryDungeonKind = kLevelKindUnremarkableCavesFirst;
// Used only by hint 64, which asks whether either introductory level was visited. The hints about
// the introductory dungeon itself fire on the first kind alone.
constexpr int kIntroductoryDungeonLowerKind = kLevelKindUnremarkableCavesFirst + 1;
constexpr int kDangerousCaveKind = kLevelKindSmallCave;

// Nutrition from which the PC counts as fed, and above which prayer is for
// power, light or hearing instead of food.
constexpr int kFedNutrition = -49;
constexpr int kWellFedNutrition = 249;
// Value of DynamicDisplayOption at which the gold part of the line is left out; a changed debt is
// still reported.
constexpr int kDynamicDisplayGold = 3;
constexpr int kAsciiDisplayMode = 1;
constexpr int kTilesDisplayMode = 2;
constexpr int kHighestSearchHintLevel = 4;
// Shared by two places that must stay in step: the quick hint for exploring is offered on turns
// that are multiples of 20, and tutorial hint 51 avoids exactly those turns.
constexpr int kExploreHintInterval = 20;
constexpr int kManyBackpackEntries = 20;

// Covers the hooks without arguments. Those that take arguments repeat the null test where they
// are called.
bool Ask(bool (*test)()) { return test != nullptr && test(); }

// ---- Quick-hint lines ---------------------------------------------------------------------------

void AddGoldAndDebtLine() {
  // No gold item in the backpack counts as 0 pieces, so spending the last coin still shows as a
  // change.
  const Item* gold_item = GetBackpackGold();
  const int64_t gold = gold_item != nullptr ? gold_item->pieces : 0;
  const int64_t debt = GetPCShopDebt();
  const int64_t previous_gold = QuickHintPreviousGold();
  const int64_t previous_debt = QuickHintPreviousDebt();
  // Turn 0 is left out, so the starting gold is not announced as a gain.
  if ((gold == previous_gold && debt == previous_debt) || Game.Vitals.turnCounter <= 0) return;
  std::string line;
  // With gold going from 100 to 120 and debt from 0 to 50 the line reads "Gold: 120 (+20) / Debt:
  // 50 (+50)". If only the debt changed, the gold stands without a difference. If the gold part is
  // switched off and only gold changed, the line stays empty and nothing is added.
  if (Game.DynamicDisplayOption != kDynamicDisplayGold) {
    line = gold != previous_gold
               ? Format("Gold: %lld (%+lld)", static_cast<long long>(gold),
                        static_cast<long long>(gold - previous_gold))
               : Format("Gold: %lld", static_cast<long long>(gold));
  }
  if (debt != previous_debt) {
    if (!line.empty()) line += " / ";
    line += Format("Debt: %lld (%+lld)", static_cast<long long>(debt),
                   static_cast<long long>(debt - previous_debt));
  }
  if (!line.empty()) AddQuickHintLine(line);
}

// What a prayer could do for the PC with its god's favour and its
// afflictions; none when prayer would not help.
const char* PrayerPurpose() {
  // Being cursed costs one point and being doomed two, so a PC with both needs a favour level of 3
  // just to reach 0. At 0 only food, light and hearing remain, as the branches before them ask for
  // at least 1.
  int favour = GodFavorLevel();
  if (PCHasIntrinsic(kCursed)) favour -= 1;
  if (PCHasIntrinsic(kDoomed)) favour -= 2;
  if (favour < 0) return nullptr;
  const int nutrition = Game.Misc.nutrition;
  const int hp = Game.Vitals.hitPoints;
  const int max_hp = GetPCMaxHitPoints();
  const bool fed = nutrition >= kFedNutrition;
  const bool healthy_enough = hp > max_hp / 4;
  // The favour here is the reduced one: a PC whose curse cost a point needs a level of 5 to have
  // more than 3 left.
  if (favour > 3 && (PCHasOwnOrInnateIntrinsic(kDoomed) || PCHasOwnOrInnateIntrinsic(kCursed)) &&
      fed && healthy_enough) {
    return "pray for good luck";
  }
  // A sick PC at a quarter of its hit points or less gets this only with no other monster in view;
  // otherwise the healing test below may answer.
  if (favour >= 3 && IsPCSick() &&
      (healthy_enough || CountVisibleMonsters(kVisibleOthers) == 0)) {
    return "pray for better health";
  }
  // The first match wins, so the order ranks the afflictions. Thresholds round down: with 50
  // maximum hit points they are 37 for three quarters, 18 for three eighths and 12 for a quarter.
  // A fed PC that is only poisoned is offered pure blood at 20 hit points, but healing at 17.
  if (favour >= 1) {
    if (fed && IsPCBlind() && healthy_enough) return "pray to restore sight";
    if (fed && IsPCConfused() && hp >= 3 * max_hp / 4) return "pray for clear thoughts";
    if (hp >= 3 * max_hp / 4 && fed && IsPCSlowed()) return "pray for quickness";
    if (hp >= 3 * max_hp / 8 && IsPCPoisoned() && fed) return "pray for pure blood";
    // Heavy bleeding counts as a wound even at high hit points. A hungry PC gets healing only at a
    // quarter of its maximum or less: at 20 of 50 it falls through to food, at 12 healing comes
    // first.
    if ((hp < 3 * max_hp / 4 || Game.Misc.bleeding > hp / 2) && (fed || hp <= max_hp / 4)) {
      return "pray for healing";
    }
    if (fed && IsPCStunned()) return "pray for a clear mind";
    if (fed && IsPCMute()) return "pray for the return of your voice";
    if (GetPCPowerPoints() < GetPCMaxPowerPoints() && nutrition > 250 && KnowsAnySpell()) {
      return "pray for power regeneration";
    }
  }
  // Reached with a favour of 0, or when nothing above applied. Nutrition up to 249 makes the
  // answer food, so light and hearing are considered only from 250 on.
  if (nutrition <= kWellFedNutrition) return "pray for food";
  if (!IsIlluminated(PCX(), PCY()) && !IsPCBlind()) return "pray for light";
  if (IsPCDeaf() && Game.StatusCounters.deafness > 0) return "pray for good hearing";
  return nullptr;
}

// A command offered when its test passes and its available flag is still 0. The test is called
// without a null check, so each row needs one.
struct NewlyAvailableLine {
  CommandId command;
  const char* text;
  bool (*test)();
};

// Gives the table's test column the bool signature it needs; any nonzero answer counts as yes.
bool CanUseMentalPowersNow() { return CanUseMentalPowers() != 0; }

// Rows are offered in this order. The size must match the number of rows: one too small does not
// compile, and one too large leaves a row with a null test that BuildSituationalQuickHints would
// call.
constexpr std::array<NewlyAvailableLine, 10> kNewlyAvailableLines = {{
    {kShootCommand, "shoot", CanFireMissileNow},
    {kReadCommand, "read", CanRead},
    {kEatCommand, "eat", CanEat},
    {kZapCommand, "zap item", CanZap},
    {kDrinkCommand, "drink", CanDrink},
    {kClassPowerCommand, "use a special ability", CanUseClassPowerNow},
    {kCastSpellCommand, "cast a spell", CanCastSpellNearby},
    {kUseToolCommand, "use your tool", HasToolInToolSlot},
    {kMindcraftCommand, "use mindcraft", CanUseMentalPowersNow},
    {kUseItemCommand, "use item", CanUseAnyItem},
}};

// ---- The tutorial sequence ------------------------------------------------------------------

bool WasShown(int hint) { return HintTable.shownCounts[hint] > 0; }

// The text goes in as an argument of "%s", not as the format, so a percent sign in a hint or an
// item name is printed as it stands.
void Show(int hint, const std::string& text) { ShowHintOnce(hint, "%s", text.c_str()); }

// The second text of a row, used in two ways: hints 13, 16 and 37 append it to the main text,
// while 28 and 40 show it instead. The hint number is the table index and is not range-checked.
const HintWording& OtherWording(int hint) { return HintTextTable[static_cast<size_t>(hint)].other; }

// The carried wands of cold: whether there is one, and one with charges.
struct WandsOfCold {
  // Both are null when no wand is carried. A charged wand implies that `any` is set too, so
  // testing `any` first is enough.
  const Item* any = nullptr;
  const Item* charged = nullptr;
};

// Keeps the first match for each field, so the two may name different wands: an empty wand
// followed by one with 3 charges leaves `any` on the first and `charged` on the second.
void NoteWandOfCold(const Item* item, WandsOfCold& wands) {
  if (item == nullptr || item->id != kWandOfCold) return;
  if (wands.any == nullptr) wands.any = item;
  if (wands.charged == nullptr && item->charges > 0) wands.charged = item;
}

// Body parts are searched before the backpack, so a wand in use is preferred to a packed one. The
// backpack's head node holds no item to look at, hence the start at its successor.
WandsOfCold CarriedWandsOfCold() {
  WandsOfCold wands;
  for (int part = 0; part < kBodyPartCount; ++part) NoteWandOfCold(GetItemAtBodyPart(part), wands);
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    NoteWandOfCold(node->item, wands);
  }
  return wands;
}

// Skips the head node of the monster list. A hostile monster the PC cannot see does not count, so
// the hint gives nothing away.
bool IsHostileMonsterInView() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (IsMonsterHostile(node->monster) && CanPCSeeMonster(node->monster)) return true;
  }
  return false;
}

// The map test comes first because a step from the edge can lead off the map, where light must not
// be looked up.
bool HasUnlitSquareNextToPC() {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(PCX(), PCY(), &x, &y, direction);
    if (IsOnMap(x, y) && !IsIlluminated(x, y)) return true;
  }
  return false;
}

// CanSwapPositionWith gets the address of the local pointer, so changing it there would not touch
// the map.
bool HasSwappableMonsterNextToPC() {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(PCX(), PCY(), &x, &y, direction);
    Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
    if (monster != nullptr && CanSwapPositionWith(&monster, 1)) return true;
  }
  return false;
}

// The thing to take out of the missile slots before the bow and the arrows
// go in; null when the slots hold nothing else.
const Item* MissileSlotObstacle() {
  // The weapon slot is looked at first, so with a wrong weapon and wrong missiles only the weapon
  // is named. A long bow or arrows already in place are no obstacle.
  const Item* weapon = GetItemAtBodyPart(kMissileWeaponPart);
  if (weapon != nullptr && weapon->id != kLongBow) return weapon;
  const Item* missiles = GetItemAtBodyPart(kMissilesPart);
  if (missiles != nullptr && missiles->id != kArrow) return missiles;
  return nullptr;
}

// The PC came from inside the 77 x 18 box onto one of its border lines with
// its last step.
bool SteppedOntoBoxBorder(int box_x, int box_y) {
  // A negative coordinate means there is no last step to judge. Only the crossing from the
  // neighbouring inner line counts: going from box column 2 to 1 fires, while walking along column
  // 1 or coming in from column 0 does not.
  if (PCWalk().LastStepFromX < 0) return false;
  const int before_x = PCWalk().LastStepFromX - BoxLeft();
  const int before_y = PCWalk().LastStepFromY - BoxTop();
  return (box_x == 1 && before_x == 2) || (box_x == 76 && before_x == 75) ||
         (box_y == 1 && before_y == 2) || (box_y == 16 && before_y == 15);
}

// The PC's last step took it into a shop (arriving there by other ways
// counts too).
bool CameIntoShop() {
  // Steps within a shop do not count, as the square before was in a shop too. A previous position
  // off the map counts as outside, and testing that first keeps it from being looked up as a room.
  if (!IsShopRoomAt(PCX(), PCY())) return false;
  const int before_x = PCWalk().LastStepFromX;
  const int before_y = PCWalk().LastStepFromY;
  return !IsOnMap(before_x, before_y) || !IsShopRoomAt(before_x, before_y);
}

// Rows 0 to 10: the first steps, fights, items and hunger.
void FirstStepHints(int kind, int turn) {
  const int x = PCX();
  const int y = PCY();
  if (!WasShown(0) && turn == 0) {
    Show(0, HintTextOf(0));
    OfferQuickHint(kPreviousHintsCommand, "display previous hints");
    OfferQuickHint(kOnlineHelpCommand, "show the integrated help");
  }
  if (!WasShown(1)) {
    const int direction = DirectionToAdjacentTile(kTileUnassumingCave);
    if (direction >= 0) Show(1, HintTextOf(1, {DirectionName(direction), DirectionKeyText(direction)}));
  }
  if (!WasShown(2) && GetTile(x, y) == kTileUnassumingCave) Show(2, HintTextOf(2));
  if (!WasShown(3) && kind == kIntroductoryDungeonKind) Show(3, HintTextOf(3));
  const bool attacked = GetPCAttackCount() > 0;
  if (!WasShown(4) && attacked) Show(4, HintTextOf(4));
  // The range is required by the call but not used; only the answer matters.
  int range = 0;
  if (!WasShown(5) && attacked && CanPCFireMissiles(0, &range, 1)) Show(5, HintTextOf(5));
  if (!WasShown(6) && attacked && CanZap()) Show(6, HintTextOf(6));
  if (!WasShown(7) && HasItemsAt(x, y)) Show(7, HintTextOf(7));

  const int hunger = GetPCHungerState();
  const bool carries_food = !BackpackHasNoFood();
  const bool hungry_with_food =
      hunger >= kHungryState && hunger <= kStarvingState && carries_food;
  // Hint 37 waits while hint 8 is due, so a PC with food reads about eating first. Hint 37 needs a
  // state beyond hungry but no food, and gets its extra sentence only when food is carried.
  if (!WasShown(8) && hungry_with_food) {
    Show(8, HintTextOf(8));
  } else if (!WasShown(37) && hunger > kHungryState) {
    Show(37, HintTextOf(37) + (carries_food ? FillHintWording(OtherWording(37)) : std::string()));
  }
  // Outside the chain above, so it can appear in the same turn as hint 8.
  if (!WasShown(9) && hungry_with_food) Show(9, HintTextOf(9));

  const bool in_shop = IsShopRoomAt(x, y);
  // On a square with a corpse the corpse hint comes first and the general food hint waits for a
  // later turn. Neither appears in a shop.
  if (!WasShown(26) && HasCorpseAt(x, y) && !in_shop) {
    Show(26, HintTextOf(26));
  } else if (!WasShown(10) && !HasNoFoodAt(x, y) && !in_shop) {
    Show(10, HintTextOf(10));
  }
}

// Rows 11 to 16: wounds, the wands of the introductory dungeon, hidden
// things, doors, traps and the bow.
void DungeonHints(int kind, const WandsOfCold& wands) {
  const int x = PCX();
  const int y = PCY();
  const bool injured = Game.Vitals.hitPoints < GetPCMaxHitPoints();
  if (!WasShown(11) && injured && !BackpackHasNoPotions()) Show(11, HintTextOf(11));
  if (!WasShown(14) && injured) Show(14, HintTextOf(14));
  if (!WasShown(45) && injured) Show(45, HintTextOf(45));
  if (!WasShown(46) && injured && IsPCPoisoned()) Show(46, HintTextOf(46));

  // Both wand texts go out under number 13, so whichever comes first keeps
  // the other back.
  if (kind == kIntroductoryDungeonKind && !WasShown(12) && !WasShown(13) && wands.any != nullptr) {
    if (wands.charged == nullptr) {
      Show(13, HintTextOf(12));
    } else if (HasAdjacentTileOfPC(kTileWater) && CountTiles(kTileIce) == 0) {
      std::string text = HintTextOf(13);
      if (CountMonstersOfType(kMinotaur) > 0) text += FillHintWording(OtherWording(13));
      Show(13, text);
    }
  }
  if (!WasShown(15) && HasAdjacentTileOfPC(kTileSecretDoor)) Show(15, HintTextOf(15));
  if (!WasShown(19) && IsClosedDoorNearPC()) Show(19, HintTextOf(19));
  const int feature = GetFeature(x, y);
  if (!WasShown(20) && (feature == kFeatureKnownTrap || feature == kFeaturePit)) {
    Show(20, HintTextOf(20));
  }
  // Both things must be carried and at least one still be in the backpack, so the hint stays quiet
  // once neither is left there to be readied.
  if (!WasShown(16) && kind == kIntroductoryDungeonKind && CarriesItemOfType(kLongBow) &&
      CarriesItemOfType(kArrow) &&
      (FindBestBackpackItemOfType(kLongBow) != nullptr ||
       FindBestBackpackItemOfType(kArrow) != nullptr) &&
      IsHostileMonsterInView()) {
    std::string text = HintTextOf(16);
    const Item* obstacle = MissileSlotObstacle();
    if (obstacle != nullptr) text += FillHintWording(OtherWording(16), {ItemName(obstacle)});
    Show(16, text);
  }
}

// Rows 17 to 33: water, the box of a surface map, burden, the wilderness,
// the village, shops and stairs.
void SurfaceHints(int kind, const WandsOfCold& wands) {
  const int x = PCX();
  const int y = PCY();
  const int box_x = x - BoxLeft();
  const int box_y = y - BoxTop();
  const bool in_introductory_dungeon = kind == kIntroductoryDungeonKind;
  // Keeps hint 18, on water nearby, out of the turn in which hint 17 has already spoken of water.
  // It can still come on a later turn.
  bool warned_of_swimming = false;
  // The wands are gathered only in the introductory dungeon; elsewhere this pointer is null.
  if (!WasShown(17) && in_introductory_dungeon && GetTile(x, y) == kTileWater &&
      wands.charged != nullptr) {
    Show(17, HintTextOf(17, {"your " + ItemBaseName(wands.charged)}));
    warned_of_swimming = true;
  }
  if (!WasShown(23) && in_introductory_dungeon && SteppedOntoBoxBorder(box_x, box_y)) {
    Show(23, HintTextOf(23));
  }
  if (!WasShown(24) && in_introductory_dungeon && box_x == 17 && box_y == 3) Show(24, HintTextOf(24));
  if (!WasShown(25) && in_introductory_dungeon && box_x == 25 && box_y == 10 &&
      PCWalk().WalkActive == 0) {
    Show(25, HintTextOf(25));
  }
  if (!WasShown(18) && !warned_of_swimming && HasAdjacentTileOfPC(kTileWater)) {
    Show(18, HintTextOf(18));
  }
  const bool burdened = GetPCBurdenLevel() > 0;
  // One burden hint per turn: the second waits until the first was shown, and then needs at least
  // 21 backpack entries.
  if (!WasShown(21) && burdened) {
    Show(21, HintTextOf(21));
  } else if (!WasShown(22) && burdened && BackpackEntryCount() > kManyBackpackEntries) {
    Show(22, HintTextOf(22));
  }
  const bool wilderness = kind == kLevelKindWilderness;
  if (!WasShown(64) && wilderness && box_x == 72 && box_y == 3 &&
      WasLevelKindVisited(kIntroductoryDungeonKind) == 0 &&
      WasLevelKindVisited(kIntroductoryDungeonLowerKind) == 0) {
    Show(64, HintTextOf(64));
  }
  if (!WasShown(27) && wilderness && box_x == 71 && box_y == 4) Show(27, HintTextOf(27));
  // The two wordings replace each other by display mode: the main one for ASCII, the other for the
  // rest. Hint 40 divides them differently, with the other wording for tiles only.
  if (!WasShown(28) && GetTile(x, y) == kTileHamlet) {
    const HintText& hint = HintTextTable[28];
    Show(28, FillHintWording(GetDisplayMode() == kAsciiDisplayMode ? hint.wording : hint.other));
  }
  if (!WasShown(29) && CameIntoShop()) Show(29, HintTextOf(29));
  if (!WasShown(30) && IsShopRoomAt(x, y) && GetPCShopDebt() >= 1 &&
      FindAdjacentMonsterOfType(kShopkeeper, x, y) != nullptr) {
    Show(30, HintTextOf(30));
  }
  if (!WasShown(31) && kind == kDangerousCaveKind) Show(31, HintTextOf(31));
  const int feature = GetFeature(x, y);
  if (!WasShown(32) && (feature == kFeatureStairsDown || feature == kFeatureStairsDownSecond)) {
    Show(32, HintTextOf(32));
  }
  if (!WasShown(33) && (feature == kFeatureStairsUp || feature == kFeatureStairsUpSecond)) {
    Show(33, HintTextOf(33));
  }
}

// Rows 51 to 48: exploring, the village, altars, company, the PC's data,
// saving, looking, wounds, light and swapping places.
void LaterHints(int kind, int turn) {
  const int turns_here = Game.Vitals.turnCounterOnLevel;
  // Held back on turns when the quick-hint box may offer exploring by itself: if the 41st turn on
  // a level is game turn 140, the hint waits for turn 141.
  if (!WasShown(51) &&
      !IsOneOf(kind, {kLevelKindWilderness, kLevelKindVezavoz, kLevelKindOutlawVillage,
                           kLevelKindEncounter}) &&
      turns_here > 40 && turn % kExploreHintInterval != 0) {
    Show(51, HintTextOf(51));
  }
  const bool wilderness = kind == kLevelKindWilderness;
  const bool village_visited = WasLevelKindVisited(kLevelKindVezavoz) != 0;
  const int box_x = PCX() - BoxLeft();
  const int box_y = PCY() - BoxTop();
  // Silent in the corner from column 67 on and down to row 5, where hints 64 and 27 have their
  // squares. Once the village was visited, hint 35 takes over.
  if (!WasShown(34) && wilderness && (box_x <= 66 || box_y > 5) && !village_visited) {
    Show(34, HintTextOf(34));
  }
  if (!WasShown(35) && wilderness && village_visited) Show(35, HintTextOf(35));
  if (!WasShown(36) && HasAdjacentFeatureOfPC(kFeatureAltar)) Show(36, HintTextOf(36));
  if (!WasShown(38) && IsFriendlyMonsterNextToPC()) Show(38, HintTextOf(38));
  // Needs a hint window that is still empty here, so its place in the sequence matters: hints
  // tested earlier can hold it back, later ones cannot.
  if (!WasShown(55) && HintWindowCount() == 0 &&
      !IsOneOf(kind, {kLevelKindWilderness, kLevelKindVezavoz, kLevelKindOutlawVillage}) &&
      turns_here >= 51) {
    Show(55, HintTextOf(55));
  }
  if (!WasShown(39) && turn > 400) Show(39, HintTextOf(39));
  if (!WasShown(40) && turn > 100) {
    const HintText& hint = HintTextTable[40];
    Show(40, FillHintWording(GetDisplayMode() == kTilesDisplayMode ? hint.other : hint.wording));
  }
  if (!WasShown(41) && turn > 400) Show(41, HintTextOf(41));
  // Multiplying instead of dividing avoids rounding: with 50 maximum hit points it fires at 12
  // (48) but not at 13 (52).
  if (!WasShown(42) && 4 * Game.Vitals.hitPoints <= GetPCMaxHitPoints()) Show(42, HintTextOf(42));
  if (!WasShown(47) && HasUnlitSquareNextToPC()) Show(47, HintTextOf(47));
  if (!WasShown(48) && HasSwappableMonsterNextToPC()) Show(48, HintTextOf(48));
}

}  // namespace

// Replaces the whole set, so a member left null in the new one switches that test off.
void SetSituationalHintHooks(const SituationalHintHooks& new_hooks) { hooks = new_hooks; }

// Refers to the live set; a caller that wants to change one hook and restore it later has to take
// a copy.
const SituationalHintHooks& GetSituationalHintHooks() { return hooks; }

bool CanStartWalkQuietly(CommandId command) {
  return hooks.can_start_walk != nullptr && hooks.can_start_walk(command, 1);
}

void BuildSituationalQuickHints() {
  const int x = PCX();
  const int y = PCY();
  const int kind = CurrentLevelKind();
  const int turn = Game.Vitals.turnCounter;
  AddGoldAndDebtLine();
  // Where the prayer itself would be refused (the wilderness), it is not
  // offered.
  const char* prayer = CanPray() ? PrayerPurpose() : nullptr;
  if (prayer != nullptr) OfferQuickHint(kPrayCommand, prayer);
  if (Ask(hooks.can_ascend_here)) {
    OfferQuickHint(kAscendCommand, kind == kLevelKindEncounter ? "leave area" : "ascend stairs");
  }
  if (turn < 2 && Game.GameOptions[kGameOptionTalents] == 1) {
    OfferQuickHint(kTalentsCommand, "show your talents");
  }
  // In the wilderness the descend command enters a location, so the stairs test is not even asked
  // there.
  if (kind == kLevelKindWilderness) {
    if (Ask(hooks.is_handleable_terrain_here)) OfferQuickHint(kDescendCommand, "enter location");
  } else if (Ask(hooks.can_descend_here)) {
    OfferQuickHint(kDescendCommand, "descend stairs");
  }
  if (hooks.can_pick_up_at != nullptr && hooks.can_pick_up_at(x, y)) {
    OfferQuickHint(kPickUpCommand, "pick up items");
  }
  if (CanEat() && !HasNoFoodAt(x, y)) OfferQuickHint(kEatCommand, "eat food");
  if (CanDrinkInState() && GetFeature(x, y) == kFeaturePool) {
    OfferQuickHint(kDrinkCommand, "drink from pool");
  }
  if (hooks.can_operate_feature_here != nullptr && hooks.can_operate_feature_here(0)) {
    OfferQuickHint(kHandleCommand, "handle environmental feature");
  }
  if (IsTalkableMonsterAround(1)) OfferQuickHint(kTalkCommand, "chat");
  if (kind != kLevelKindVezavoz && hooks.can_kick_nearby != nullptr && hooks.can_kick_nearby(1)) {
    OfferQuickHint(kKickCommand, "kick");
  }
  if (Game.MudInFaceFlag != 0 || Game.DustInFaceFlag != 0) {
    OfferQuickHint(kWipeFaceCommand, "clean your face");
  }
  if (CanPayShopkeeper()) OfferQuickHint(kWealthCommand, "pay");
  if (CanSacrifice()) OfferQuickHint(kSacrificeCommand, "sacrifice");
  if (IsClosedDoorNearPC()) OfferQuickHint(kOpenDoorCommand, "open door");
  if (kind != kLevelKindVezavoz && HasAdjacentTileOfPC(kTileOpenDoor)) {
    OfferQuickHint(kCloseDoorCommand, "close door");
  }
  if (GetPCSkill(kSkillFirstAid) > 0 && SkillUsableAt(kSkillFirstAid, x, y) != 0) {
    OfferQuickHint(kApplySkillCommand, "apply first aid");
  }
  // The flag is tested first, so a command already marked as available is neither tested nor
  // offered again from this table. The flags are only read here.
  for (const NewlyAvailableLine& line : kNewlyAvailableLines) {
    if (QuickHintAvailableFlag(line.command) == 0 && line.test()) OfferQuickHint(line.command, line.text);
  }
  // The turn test comes first and spares the walk test on the other 19 of 20 turns.
  if (turn % kExploreHintInterval == 0 && CanStartWalkQuietly(kExploreCommand)) {
    OfferQuickHint(kExploreCommand, "automatically explore the level");
  }
  if ((IsStandardGame() || IsTutorialGame()) && Game.Vitals.level <= kHighestSearchHintLevel &&
      HasAdjacentTileOfPC(kTileSecretDoor)) {
    OfferQuickHint(kSearchCommand, "search for hidden secrets");
  }
}

// Clearing comes first, so that hints of the last turn do not linger and hint 55 finds an empty
// window; showing comes last, when the sequence has added its hints.
void ShowTutorialHints() {
  if (!IsTutorialGame()) return;
  ClearHintWindow();
  RunTutorialHintSequence();
  ShowHintWindow();
}

void RunTutorialHintSequence() {
  if (!IsGamePlaying()) return;
  // Must be paired with the call below, or key texts elsewhere would keep the separators. The
  // sequence between them has no early return, so the reset is reached.
  SetKeyTextSeparators(true);
  TutorialHintSequence();
  SetKeyTextSeparators(false);
}

void TutorialHintSequence() {
  const int kind = CurrentLevelKind();
  const int turn = Game.Vitals.turnCounter;
  FirstStepHints(kind, turn);
  // Searched once and handed to both groups that need it; on other levels the empty pair makes
  // their wand tests fail.
  const WandsOfCold wands = kind == kIntroductoryDungeonKind ? CarriedWandsOfCold() : WandsOfCold{};
  DungeonHints(kind, wands);
  SurfaceHints(kind, wands);
  LaterHints(kind, turn);
}

}  // namespace varn
