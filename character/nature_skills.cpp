// The active uses of Herbalism, Gardening, Survival, Metallurgy and
// Necromancy. None of them adds the use-skill handicap to its checks.
#include "character/nature_skills.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/info_tabs.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_table.h"
#include "data/necromancy_tables.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// The bushes 20..22 are the not yet identified forms of 17..19; 17 and 20
// are ripe.
constexpr int kUnidentifiedHerbOffset = kFeatureYoungHerbs - kFeatureBloomingHerbs;


constexpr int kIronMaterial = 0;
constexpr int kMithrilMaterial = 1;
constexpr int kGoldMaterial = 9;
constexpr int kAdamantiumMaterial = 11;
constexpr int kEterniumMaterial = 12;

constexpr int kRaiseDifficulty = 100;
// BindCreatedBeing sets these on raised corpses and clay servants alike.
constexpr uint32_t kCreatedBeingFlags =
    kMonsterFreshArrival | kMonsterBoundServant | kMonsterAdjustsToPC;
// Undead menu rows that a master necromancer gets at half the price: A..K.
constexpr int kHalvedUndeadRows = 11;
// Tested together with the Necromancer class in ChooseBeing; how many rows then cost half is up to
// the caller.
constexpr int kMasterNecromancerLevel = 40;

// Both forms count, so a bush can be harvested without being identified first.
bool IsRipeHerb(int feature) {
  return feature == kFeatureBloomingHerbs || feature == kFeatureYoungHerbs;
}

// Judges the tile alone; UseGardening also demands that no feature stands on the square.
bool IsPlantableTile(int tile) {
  return tile == kTileCorridor || tile == kTileRoomFloor || tile == kTilePlains ||
         tile == kTileRoad || tile == kTileGrass;
}

// "a herb seed", or "2 herb seeds" without an article and its blank.
std::string NameWithArticle(const Item* item) {
  const std::string article = ItemArticle(item);
  const std::string name = ItemName(item);
  return article.empty() ? name : article + " " + name;
}

// Only a failed Gardening check removes the bush; after a successful harvest the feature stays
// where it is. Declining costs no time, while a failed attempt does not give the turn back.
void HarvestHerbBush(int x, int y) {
  SetDialogAnchor(x, y);
  if (!AskDoYouWant("harvest the herb bush", 1)) {
    PrintYouMessage("leave the herb bush alone.");
    TakeNoTime();
    return;
  }
  RunAchievementHook();
  if (PCSkillCheck(kSkillGardening, 140) == 0) {
    PrintYouMessage("destroy the herb bush without finding suitable seeds!");
    PlaceFeature(x, y, kFeatureNone);
    DrawSquare(x, y);
    return;
  }
  std::unique_ptr<Item> seeds = CreateItem(kHerbSeed);
  seeds->pieces = Random(2) + 1;
  // The name is built after pieces is set, so that it shows the right number, and before the move
  // below empties the pointer.
  PrintYouMessage("harvest %s.", NameWithArticle(seeds.get()).c_str());
  AddItemToBackpack(std::move(seeds));
}

// One piece of a carried item is used up where it is carried.
void UseUpOnePiece(const Item* item, int source) { TakeOneItemFromCarried(item, source); }

// The seed is spent whatever happens next: on a Tower of Flames level it burns without a check,
// and elsewhere a failed Gardening check withers it. Seed status shifts that check from 120 to 90
// (status 2) or 150 (status 0).
void PlantHerbSeed(int x, int y, const Item* seed, int source) {
  int modifier = 0;
  if (seed->status == 2) modifier = -30;
  if (seed->status == 0) modifier = 30;
  // The status has been read by now and seed is not used again, so it does not matter whether this
  // was the last piece of its stack.
  UseUpOnePiece(seed, source);
  PrintYouMessage("plant the herb seed.");
  if (IsTowerOfFlamesLevel()) {
    PrintMessage("It's incinerated within milliseconds after touching the ground!");
    return;
  }
  if (PCSkillCheck(kSkillGardening, 120 + modifier) == 0) {
    PrintMessage("It withers.");
    return;
  }
  // This second check cannot kill the plant; it only selects which herb feature is placed.
  const bool insight = PCSkillCheck(kSkillHerbalism, 100) != 0;
  PlaceFeature(x, y, insight ? kFeatureHerbSeeds : kFeatureWitheredHerbs);
  DrawSquare(x, y);
  RunAchievementHook();
  ChangePCAlignment(5);
  if (HasLevelFlag(kLevelFlagHerbs) == 0) SetLevelFlag(kLevelFlagHerbs);
}

// A higher number makes food harder to find. GatherFood halves the value for a master ranger, so a
// forest's 90 becomes 45, and then shifts it by the luck rolls.
int SurvivalDifficulty(int tile) {
  switch (tile) {
    case kTileWater:
    case kTileHighMountains:
    case kTileVolcano:
    case kTileUnderwaterStairway: return 500;
    case kTileForest: return 90;
    case kTilePlains: return 150;
    case kTileRoad: return 180;
    case kTileMountains:
    case kTileSwamp: return 250;
    case kTileHills: return 120;
    default: return 110;
  }
}

// GatherFood asks this twice: first to halve the difficulty and skip the two extra turns, later to
// triple the amount found.
bool IsMasterRanger() { return Game.Identity.classIndex == kRanger && Game.Vitals.level >= 6; }

// What a PC too full to eat takes along: fish on water, else plants.
void KeepFoodFound(int amount, bool fish) {
  std::unique_ptr<Item> food = CreateItem(fish ? kPieceOfFishMeat : kPlantSeed);
  // Food worth less than one point still counts as one, so the quantity
  // stays defined.
  const int nutrition = std::max(1, ItemNutrition(food.get()));
  // The amount is in nutrition points and is turned into whole pieces, rounded down but at least
  // one: 100 points at 40 each give 2 pieces, 60 points at 200 each give 1.
  food->pieces = std::max(1, amount / nutrition);
  PrintYouMessage("are too full to digest %s.", fish ? "them" : "it");
  // The weight test covers the whole find, so the PC takes all of it or none; when it is refused,
  // the food is freed on return.
  if (IsTooHeavyForPC(food.get())) {
    PrintMessage("Due to your excessive load you leave your findings behind.");
    return;
  }
  PrintYouMessage("gather the %s.", fish ? "fish" : "plants");
  // Has to happen before the move below, while food still owns the item.
  PoisonItemOnTouch(food.get());
  AddItemToBackpack(std::move(food));
}

// The words carry their own full stop because they end ExamineMaterial's sentence. Without
// names_metal the answer only tells metal from anything else.
std::string MaterialWord(int material, bool names_metal) {
  if (!names_metal) return IsMetalMaterial(material) ? "metal." : "something other than metal.";
  switch (material) {
    case kIronMaterial: return "iron.";
    case kMithrilMaterial: return "mithril.";
    case kGoldMaterial: return "gold.";
    case kAdamantiumMaterial: return "adamantium.";
    case kEterniumMaterial: return "eternium.";
    default: return "something other than metal.";
  }
}

// A necromancer at the top of the art pays half, at least 1.
int MenuCost(int cost, bool halved) {
  // A cost of 5 becomes 2, and a cost of 1, which would halve to 0, stays 1.
  return halved ? std::max(1, cost / 2) : cost;
}

// The creation menu of one table; the chosen row or -1.
int ChooseBeing(const CreatableBeing* table, int rows, const char* title, const char* column,
                int level, int halved_rows, int* cost) {
  const int width = GetScreenWidth();
  const bool master =
      Game.Identity.classIndex == kNecromancer && Game.Vitals.level >= kMasterNecromancerLevel;
  // Remembered so that the menu's own color setting can be undone before the game screen is drawn
  // again.
  const bool was_colored = IsColoredText();
  ClearScreen();
  MoveCursor(0, 0);
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  SetTextColor(kBrown);
  const std::string yellow = ColorCode(kYellow);
  const std::string brown = ColorCode(kBrown);
  // On a screen 80 wide each side gets 17 dashes. The lower bound of 0 matters on narrow screens,
  // where a negative number would turn into a huge size_t.
  const std::string dashes(static_cast<size_t>(std::max(0, (width - 46) / 2)), '-');
  PrintScreenText("%s%s%s%s\n\n", brown.c_str(), dashes.c_str(), title, dashes.c_str());
  PrintScreenText("%s", column);
  MoveCursor(width - 12, GetCursorY());
  PrintAtCursor("Mana Cost");
  PrintScreenText("\n\n");
  std::string letters;
  int shown = 0;
  // Stops at the first row above the level, so the table must be sorted by minimum level; an
  // easier row behind a harder one would stay hidden.
  for (; shown < rows && level >= table[shown].minimum_level; ++shown) {
    const char letter = static_cast<char>('A' + shown);
    // The collected letters are both shown and accepted as answers. Since Z means abort, a table
    // can offer at most 25 rows, A to Y.
    letters += letter;
    const std::string name = CapitalizeFirst(GetMonsterTypeName(table[shown].monster_type));
    // The 7 is the width of the bracketed letter with its underscores, and 8 columns are left for
    // the cost. With width 80 and a name of 6 letters this gives 59 dots. Color codes are not
    // counted.
    const int dots = std::max(0, width - 8 - (7 + static_cast<int>(name.size())));
    // The same formula prices the chosen row below, so the cost shown and the cost returned must
    // be changed together.
    const int row_cost = MenuCost(table[shown].mana_cost, master && shown < halved_rows);
    PrintScreenText("%s__[%s%c%s]__%s%s%s%s_%s%d%s\n", brown.c_str(), yellow.c_str(), letter,
                    brown.c_str(), yellow.c_str(), name.c_str(), brown.c_str(),
                    std::string(static_cast<size_t>(dots), '.').c_str(), yellow.c_str(), row_cost,
                    brown.c_str());
  }
  PrintScreenText("\n\n\tChoose a letter (%s, Z = Abort):_", letters.c_str());
  // If the level reaches no row, letters is empty and Z is the only answer.
  const char key = PromptUpperKeyIn(letters + "Z");
  PutCharAndRefresh(key);
  SetColoredText(was_colored);
  SetTextColor(7);
  ForceNextRedraw();
  RedrawGameScreen();
  if (key == 'Z') {
    *cost = 0;
    return -1;
  }
  // Relies on the prompt returning only keys it was offered; Z has been dealt with, so the row is
  // one of those shown.
  const int row = key - 'A';
  *cost = MenuCost(table[row].mana_cost, master && row < halved_rows);
  return table[row].monster_type;
}

// The being leaves its maker's hands: a nameless companion on the free
// square, trained into the skill and paid for in Mana.
Monster* BindCreatedBeing(Monster* being, int x, int y, int cost, int exercise_per_point) {
  being->attitude = kAttitudeCompanion;
  being->gender = RandomGenderOfType(being->type);
  ClearMonsterFlags(being, kMonsterOwnName);
  SetMonsterName(being, "");
  SetMonsterFlags(being, kCreatedBeingFlags);
  // Counted from the hit points at this moment: 40 give 6 marks, and anything below 12 gives 1.
  // This comes before placement, so the marks are earned even if the being finds no place.
  AddPCSkillMarks(kSkillNecromancy, std::max(1, being->hit_points / 6));
  // From here on only the returned pointer may be used. Null means that no being was placed; no
  // Mana has been taken then, and callers must stop.
  being = PlaceMonster(x, y, being);
  if (being == nullptr) return nullptr;
  DrawSquare(x, y);
  ChangePCAttribute(kMana, -cost);
  // The callers set the rate: a cost of 3 trains 12000 for a raised corpse at 4000 per point, but
  // 6000 for a clay servant at 2000.
  AddPCAttributeExercise(kMana, cost * exercise_per_point);
  return being;
}

// The guard (a web does not stop the spell) and the level that blocks it.
bool CanWorkNecromancy(const char* powers) {
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 1) == 0) return false;
  if (CurrentLevelKind() != kLevelKindIcy) return true;
  PrintMessage("Some strange force seems to block your %s powers.", powers);
  return false;
}

// The range test comes first so that a kind outside the table never reaches IsNonHumanoidType.
bool IsHumanoidCorpseKind(int kind) {
  return kind >= 0 && kind < kMonsterKindCount && !IsNonHumanoidType(kind);
}

// The flag starts as blocked, so a square is accepted only if the search both succeeds and clears
// it.
bool FindFreeSquareForBeing(int* x, int* y) {
  int blocked = 1;
  return FindFreeSquareNearPC(x, y, &blocked) && blocked == 0;
}

// The corpse raised: its kind is chosen, its hit points set, the price
// paid. False when the being was not made (the corpse stays).
bool RaiseCorpse(const Item* corpse, int x, int y) {
  const int kind = corpse->special;
  Monster* being = CreateMonster(kind);
  // Computed from the corpse's own kind, before the type turns undead: level 20 and a base of 30
  // give 60.
  being->max_hit_points = Game.Vitals.level + being->max_hit_points + 10;
  being->hit_points = being->max_hit_points;
  being->base_kind = kind;
  // The kind and price for anyone but a Necromancer of level 6 or more, who chooses from the menu
  // instead.
  int type = corpse->status == kCursedStatus ? kSkeleton : kZombie;
  int cost = 1;
  if (Game.Identity.classIndex == kNecromancer && Game.Vitals.level >= 6) {
    type = ChooseUndeadBeing(&cost);
    if (type < 0) {
      PrintYouMessage("reconsider...");
      // The being exists before the menu opens, so each way out ahead of BindCreatedBeing has to
      // delete it.
      DeleteMonster(&being);
      TakeNoTime();
      return false;
    }
  }
  being->type = type;
  // Only the current hit points drop, so 60 of 60 becomes 20 of 60. A blessed corpse below raises
  // both values, to 90 of 90.
  if (corpse->status == kCursedStatus) being->hit_points = std::max(1, being->hit_points / 3);
  if (corpse->status == kBlessedStatus) {
    being->max_hit_points = being->max_hit_points * 3 / 2;
    being->hit_points = being->max_hit_points;
  }
  if (GetPCBaseAttribute(kMana) < cost) {
    PrintYouMessage("are not powerful enough to create such a being.");
    DeleteMonster(&being);
    return false;
  }
  being = BindCreatedBeing(being, x, y, cost, 4000);
  if (being == nullptr) return false;
  PrintYouMessage("animate the corpse.");
  if (corpse->cooked != 0) {
    // Set after BindCreatedBeing, so the skill marks still reflect the full hit points, and before
    // the payment below, which therefore takes only 1 power point.
    being->hit_points = 1;
    EndMessageLine();
    PrintMessage("%s seems to be strangely weakened.", GetMonsterSubjectName(being).c_str());
  }
  // The price in power points equals the hit points the being ends up with, so this must follow
  // every change to them.
  AddPCPowerPoints(-being->hit_points);
  return true;
}

}  // namespace

void IdentifyHerbs() {
  const int x = PCX();
  const int y = PCY();
  const int feature = GetFeature(x, y);
  // Features outside the unidentified range, known herbs among them, end here; the subtraction
  // below would give a wrong feature for them.
  if (feature < kFeatureYoungHerbs || feature > kFeatureHerbSeeds) {
    PrintYouMessage("already know everything about this herb.");
    return;
  }
  const int herbalism = GetPCSkill(kSkillHerbalism);
  // The difficulty rises with the skill itself, always 50 above it, so a better herbalist also
  // faces a higher number.
  if (PCSkillCheck(kSkillHerbalism, herbalism + 50) == 0) {
    PrintYouMessage("don't gain any insights about the herbs.");
    return;
  }
  PrintYouMessage("identify the herbs.");
  // Shifts to the identified form of the same growth stage, for example 21 to 18.
  PlaceFeature(x, y, feature - kUnidentifiedHerbOffset);
  RunAchievementHook();
  DescribeFeatureAt(x, y);
}

// Tries the cases in a fixed order: a bush on the square, then the ground, then herb seeds, and
// plant seeds only if no herb seed is carried. The refusals for a bush or bad ground cost no time.
void UseGardening() {
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 0) == 0) {
    TakeNoTime();
    return;
  }
  const int x = PCX();
  const int y = PCY();
  if (IsHerbAt(x, y)) {
    if (IsRipeHerb(GetFeature(x, y))) {
      HarvestHerbBush(x, y);
      return;
    }
    PrintMessage("There's already an herb bush growing here and it's not ripe for harvest!");
    TakeNoTime();
    return;
  }
  if (!IsPlantableTile(GetTile(x, y)) || GetFeature(x, y) != kFeatureNone) {
    PrintMessage("The ground does not appear to be suitable.");
    TakeNoTime();
    return;
  }
  int source = kBackpackSource;
  if (const Item* seed = FindBestCarriedItemOfType(kHerbSeed, &source)) {
    PlantHerbSeed(x, y, seed, source);
    return;
  }
  // Set back to the default because the first search was given the same variable to write to.
  source = kBackpackSource;
  if (const Item* seed = FindBestCarriedItemOfType(kPlantSeed, &source)) {
    // A plain plant seed is merely used up: no skill check is made and no feature is placed.
    UseUpOnePiece(seed, source);
    if (IsTowerOfFlamesLevel()) {
      PrintYouMessage("plant a seed. It's burned to ashes within seconds after touching the ground!");
    } else {
      PrintYouMessage("plant a seed and hope the best.");
    }
    return;
  }
  PrintYouMessage("need some seeds to use this skill.");
}

void GatherFood() {
  const int tile = GetTile(PCX(), PCY());
  const bool water = tile == kTileWater || tile == kTileUnderwaterStairway;
  int difficulty = SurvivalDifficulty(tile);
  AdvanceGameClock(1);
  if (IsMasterRanger()) {
    difficulty /= 2;
  } else {
    AdvanceGameClockTurns(2);
  }
  // Luck is applied after the halving, so it weighs fully for a master ranger too.
  difficulty -= RollLuck();
  difficulty += RollBadLuck();
  // A failed check gets a second chance for those born under the Falcon: the birthday divided by
  // the month length gives the sign, and a Random(3) of 0 still finds food. The roll is made only
  // when it is needed.
  if (PCSkillCheck(kSkillSurvival, difficulty) == 0 &&
      !(Game.Birthday / kDaysPerMonth == kFalconSign && Random(3) == 0)) {
    PrintYouMessage("don't find any food.");
    return;
  }
  // Yields 60 to 150 points, or 180 to 450 once tripled for a master ranger.
  int amount = RollDice("10d10+50");
  if (IsMasterRanger()) amount *= 3;
  PrintYouMessage("%s", water ? "catch some fish." : "find some food.");
  // Lower hunger states are the fuller ones; such a PC eats nothing and the find becomes items
  // instead.
  if (GetPCHungerState() < kSatiatedState) {
    KeepFoodFound(amount, water);
    return;
  }
  const bool gloves_guard = ItemAtBodyPartGrantsIntrinsic(kGauntletsPart, kPoisonResistance);
  // Poisonous hands spoil the meal to a third, 90 points to 30. Poison-resistant gauntlets prevent
  // this unless Random(8) gives 0.
  if (PCHasPoisonousHands() && !(gloves_guard && Random(8) != 0)) {
    PrintYouMessage("enjoy a meager meal.");
    AddPCNutrition(amount / 3);
  } else {
    PrintYouMessage("enjoy a decent meal.");
    AddPCNutrition(amount);
  }
}

void ExamineMaterial() {
  if (!CarriesAnything()) {
    PrintYouMessage("are currently using this skill automatically whenever necessary.");
    TakeNoTime();
    return;
  }
  if (CheckActionPossible(0, 1, 0, 0, 0, 0, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item for examination", kFilterAll);
  RedrawGameScreen();
  // A letter outside the backpack means that nothing was chosen, and it must not be used as an
  // index.
  if (choice.letter < 0 || choice.letter >= BackpackEntryCount()) {
    TakeNoTime();
    return;
  }
  const Item* item = GetBackpackItem(choice.letter);
  const std::string name = ItemName(item);
  // Gold is answered before the identification and skill tests, so it needs neither.
  if (item->id == kGoldPiece) {
    PrintMessage("That's hard... gold?");
    return;
  }
  if (item->known == 0) {
    PrintYouMessage("first need to identify the %s.", name.c_str());
    return;
  }
  // Below 30 nothing is learned, from 30 to 69 only whether the item is metal, and from 70 the
  // metal is named.
  const int metallurgy = GetPCSkill(kSkillMetallurgy);
  if (metallurgy < 30) {
    PrintYouMessage("are not knowledgeable enough to examine the %s.", name.c_str());
    return;
  }
  PrintMessage("The %s %s made from %s", name.c_str(), ItemNameIsPlural(item) ? "are" : "is",
               MaterialWord(GetItemMaterial(item), metallurgy >= 70).c_str());
}

void AnimateCorpse() {
  if (!CanWorkNecromancy("dark")) {
    TakeNoTime();
    return;
  }
  if (BackpackHasNoCorpse()) {
    PrintYouMessage("need a corpse to animate it.");
    TakeNoTime();
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select a corpse to be animated", kFilterCorpses);
  RedrawGameScreen();
  if (choice.letter < 0 || choice.letter >= BackpackEntryCount()) return;
  const Item* chosen = GetBackpackItem(choice.letter);
  if (GetPCPowerPoints() == 0) {
    PrintYouMessage("lack enough strength to work the dark spells.");
    return;
  }
  // The kind comes from a saved item: one outside the kind table is no
  // humanoid and is never looked up.
  const int kind = chosen->special;
  if (!IsHumanoidCorpseKind(kind)) {
    PrintYouMessage("need a humanoid corpse for your dark magic.");
    return;
  }
  if (!IsAnimatableType(kind)) {
    PrintYouMessage("need a corpse of a former living humanoid to work your dark magic.");
    return;
  }
  // Unpaid corpses are refused while the shop is attended, even if no shopkeeper is found to
  // speak.
  if (chosen->unpaid != 0 && IsShopAttended()) {
    int keeper_x = -1;
    int keeper_y = -1;
    if (const Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y)) {
      MonsterSays(keeper, "booms", "%s", "Don't fiddle with my wares!");
    }
    return;
  }
  // The backpack keeps the whole stack until the rule removes the piece.
  std::unique_ptr<Item> piece = CopyItem(chosen);
  // This single-piece copy supplies the status, kind and name from here on, so they stay readable
  // after the backpack entry is removed.
  piece->pieces = 1;
  int x = -1;
  int y = -1;
  // The tests run left to right: a unique kind or a lack of free squares ruins the corpse without
  // any skill check.
  if (!IsUniqueMonsterType(kind) && FindFreeSquareForBeing(&x, &y) &&
      PCSkillCheck(kSkillNecromancy, kRaiseDifficulty) != 0) {
    // On false the corpse stays in the backpack and the alignment is unchanged; both are touched
    // only once the being stands.
    if (!RaiseCorpse(piece.get(), x, y)) return;
    RemoveItemFromBackpack(piece.get());
    ChangePCAlignment(-300);
    return;
  }
  PrintMessage("The %s crumples to dust.", ItemName(piece.get()).c_str());
  RemoveItemFromBackpack(piece.get());
  // A failed attempt costs 3 to 9 power points as well as the corpse.
  AddPCPowerPoints(-RollDice("3d3"));
}

// Every refusal comes before the clay is removed and costs no time. Once the lump is gone, failure
// costs the clay and power points.
void CreateClayServant() {
  if (!CanWorkNecromancy("mist")) {
    TakeNoTime();
    return;
  }
  const Item* clay = FindBestBackpackItemOfType(kLumpOfClay);
  if (clay == nullptr) {
    PrintYouMessage("need a lump of clay to use white necromancy.");
    TakeNoTime();
    return;
  }
  if (GetPCPowerPoints() == 0) {
    PrintYouMessage("lack enough strength to work your white craft.");
    TakeNoTime();
    return;
  }
  // The first table row serves anyone who is not a Necromancer, provided they have reached level
  // 3; Necromancers choose from the menu.
  int type = UnlivingBeingTable[0].monster_type;
  int cost = UnlivingBeingTable[0].mana_cost;
  if (Game.Identity.classIndex == kNecromancer) {
    type = ChooseUnlivingBeing(&cost);
    if (type < 0) {
      PrintYouMessage("reconsider...");
      TakeNoTime();
      return;
    }
  } else if (Game.Vitals.level < 3) {
    PrintYouMessage("lack the knowledge to create quasi-life through the use of white necromancy.");
    TakeNoTime();
    return;
  }
  // Checked before the lump is taken, so choosing too costly a being wastes no clay.
  if (GetPCBaseAttribute(kMana) < cost) {
    PrintYouMessage("are not powerful enough to create such a being.");
    TakeNoTime();
    return;
  }
  std::unique_ptr<Item> lump = CopyItem(clay);
  lump->pieces = 1;
  // The shop is told the stack's price before and after losing one piece, for example 3 lumps
  // against 2. This has to be worked out before the removal, while clay still describes the full
  // stack.
  if (clay->unpaid != 0) {
    std::unique_ptr<Item> rest = CopyItem(clay);
    rest->pieces -= 1;
    ReactToWareValueChange(ItemShopPrice(clay), ItemShopPrice(rest.get()));
  }
  RemoveItemFromBackpack(lump.get());
  int x = -1;
  int y = -1;
  // Without a free square the skill check is not rolled; either failure dissolves the lump and
  // costs 4 to 16 power points.
  if (!FindFreeSquareForBeing(&x, &y) || PCSkillCheck(kSkillNecromancy, kRaiseDifficulty) == 0) {
    PrintMessage("The %s dissolves.", ItemName(lump.get()).c_str());
    AddPCPowerPoints(-RollDice("4d4"));
    return;
  }
  Monster* being = CreateMonster(type);
  // The level counts twice here but once for a corpse: level 10 and a base of 20 give 50. Status 0
  // then leaves 16 of 50, status 2 gives 75 of 75.
  being->max_hit_points = being->max_hit_points + 2 * Game.Vitals.level + 10;
  being->hit_points = being->max_hit_points;
  if (lump->status == 0) being->hit_points = std::max(1, being->hit_points / 3);
  if (lump->status == 2) {
    being->max_hit_points = being->max_hit_points * 3 / 2;
    being->hit_points = being->max_hit_points;
  }
  being = BindCreatedBeing(being, x, y, cost, 2000);
  if (being == nullptr) return;
  PrintYouMessage("animate an unliving servant from raw clay!");
  // Paid last because the price is the being's final hit points.
  AddPCPowerPoints(-being->hit_points);
}

// All rows are open to the master's half price. That discount looks at the PC's real level, so the
// Mist Elf's extra level reveals rows sooner but does not bring the discount sooner.
int ChooseUnlivingBeing(int* cost) {
  // Mist Elves are one level ahead in white necromancy.
  const int level = Game.Vitals.level + (Game.Identity.race == kMistElf ? 1 : 0);
  return ChooseBeing(UnlivingBeingTable, kUnlivingBeingCount,
                     "Choose_the_type_of_being_you_want_to_create_", "__Unliving_being", level,
                     kUnlivingBeingCount, cost);
}

// Only the first 11 rows can be halved; from row L on even a master pays the full price.
int ChooseUndeadBeing(int* cost) {
  return ChooseBeing(UndeadBeingTable, kUndeadBeingCount,
                     "Choose_the_type_of_undead_you_want_to_create_", "__Undead_being",
                     Game.Vitals.level, kHalvedUndeadRows, cost);
}

}  // namespace varn
