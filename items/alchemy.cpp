/*
 * Deals a game's potion recipes and turns two carried ingredients into a potion or an explosion.
 * ShuffleRecipes has to fill Game.RecipeTable first; the display and the mixing both read that
 * table, and only its first KnownRecipeCount positions. AlchemyCommand takes two single pieces out
 * of the backpack and hands them to MixIngredients, which compares them with the known recipes. A
 * flag is raised around the explosion so that code run by it can ask for the cause.
 */
#include "items/alchemy.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/recipe_tables.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/ball_explosions.h"
#include "records/achievements.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/item_states.h"

namespace varn {

namespace {

constexpr int kRecipeSkillCheck = 120;
// MixIngredients picks one with Random(5), so that number has to change together with this list.
constexpr const char* kMixtureWords[] = {"bubble", "glow", "warm up", "blur", "cool down"};

bool explosion_active = false;

// A recipe whose kinds all lie inside the item table; a tampered saved
// game may hold others, which are neither shown nor mixed.
bool IsSoundRecipe(int position) {
  const RecipeRecord& recipes = Game.RecipeTable;
  return IsValidItemType(recipes.firstIngredients[position]) &&
         IsValidItemType(recipes.secondIngredients[position]) && IsValidItemType(recipes.products[position]);
}

// The order of the ingredients does not matter: a recipe stored as (a, b) also matches (b, a).
// Dealing and mixing share this test, so a pair refused as a duplicate there is the same pair that
// would match here.
bool MatchesRecipe(int position, int first, int second) {
  const RecipeRecord& recipes = Game.RecipeTable;
  const int a = recipes.firstIngredients[position];
  const int b = recipes.secondIngredients[position];
  return (first == a && second == b) || (first == b && second == a);
}

// Whether an earlier position already uses the pair, in either order.
bool PairIsDealt(int before, int first, int second) {
  // Positions from `before` on are not read, as they have not been dealt yet. For the first recipe
  // `before` is 0 and the answer is false.
  for (int j = 0; j < before; ++j) {
    if (MatchesRecipe(j, first, second)) return true;
  }
  return false;
}

// The named kind's name with its article, coloured for the recipes display.
std::string RecipeKindText(int kind) {
  const std::string name = ItemTypeName(kind);
  // The text ends by switching back to brown, so the sentence around the name goes on in its own
  // colour.
  return Format("%s%s %s%s", IndefiniteArticle(name).c_str(), ColorCode(kYellow).c_str(), name.c_str(),
                ColorCode(kBrown).c_str());
}

void DrawRecipesTitle() {
  // A MapWidth of 80 gives (80 - 15) / 2 = 32 dashes on each side. At 16 or less the count is 0,
  // which keeps a negative number out of the cast to size_t.
  const int dashes = MapWidth - 15 > 1 ? (MapWidth - 15) / 2 : 0;
  const std::string run(static_cast<size_t>(dashes), '-');
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  PrintScreenText("%s%s", ColorCode(kBrown).c_str(), run.c_str());
  PrintScreenText("%sKnown recipes_", ColorCode(kYellow).c_str());
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  PrintScreenText("%s%s\n", ColorCode(kBrown).c_str(), run.c_str());
}

// A piece of the chosen ingredient leaves the backpack. Null when nothing
// was chosen (`chosen` false) or an artifact was refused (the screen is
// redrawn and the refusal told).
std::unique_ptr<Item> TakeIngredient(const char* prompt, bool* chosen) {
  InfoTabReaction choice;
  SelectFromBackpack(&choice, prompt, kFilterPotionsAndHerbs);
  *chosen = choice.letter >= 0;
  if (!*chosen) return nullptr;
  Item* item = GetBackpackItem(choice.letter);
  // `chosen` stays true on this path. That is how AlchemyCommand tells a refused artifact from an
  // empty choice, since both return null.
  if (IsArtifact(item)) {
    RedrawGameScreen();
    PrintYouMessage("can't use the %s for alchemy.", ItemName(item).c_str());
    return nullptr;
  }
  // The caller owns the piece from here on and must put it back if the mixing does not take place.
  // Touching it comes after the split, so the call gets the single piece and not the stack it came
  // from.
  std::unique_ptr<Item> piece = TakeOneItemFromCarried(item, kBackpackSource);
  PoisonItemOnTouch(piece.get());
  return piece;
}

}  // namespace

void FreeAlchemy() {}

void ShuffleRecipes() {
  RecipeBase order[kRecipeBaseCount];
  std::copy(std::begin(RecipeBaseTable), std::end(RecipeBaseTable), std::begin(order));
  // The last recipe never moves; an Assassin's first (poison) stays too.
  const bool assassin = Game.Identity.classIndex == kAssassin;
  // Random(9) gives 0 to 8 and so leaves position 9 alone; Random(8) + 1 gives 1 to 8 and leaves
  // position 0 alone as well. When u and v are equal the swap changes nothing.
  for (int n = 0; n < 20; ++n) {
    const int u = assassin ? Random(8) + 1 : Random(9);
    const int v = assassin ? Random(8) + 1 : Random(9);
    std::swap(order[u], order[v]);
  }
  RecipeRecord& recipes = Game.RecipeTable;
  for (int i = 0; i < kRecipeBaseCount; ++i) {
    const RecipeBase& base = order[i];
    const int32_t* first_group = IngredientGroupTable[base.first_group];
    const int32_t* second_group = IngredientGroupTable[base.second_group];
    int first = 0;
    int second = 0;
    // Draws again until the pair is usable: neither ingredient is the product, the two differ,
    // they are not both herbs, and no earlier recipe has the pair. A failure of the outer test
    // redraws both. There is no bound, so the group tables must offer an acceptable pair for each
    // recipe.
    do {
      do {
        first = first_group[Random(kIngredientGroupSize)];
      } while (first == base.product);
      do {
        second = second_group[Random(kIngredientGroupSize)];
      } while (second == base.product || second == first);
    } while ((IsHerbType(first) && IsHerbType(second)) || PairIsDealt(i, first, second));
    // Stored before the next recipe is drawn, because PairIsDealt reads the pairs back from this
    // table.
    recipes.firstIngredients[i] = first;
    recipes.secondIngredients[i] = second;
    recipes.products[i] = base.product;
  }
}

// A skill of 37 gives 3 recipes, a skill below 10 gives none, and the clamp keeps a very high
// skill from reading past the table.
int KnownRecipeCount() { return std::clamp(GetPCSkill(kSkillAlchemy) / 10, 0, kRecipeCount); }

bool KnowsAnyRecipe() { return KnownRecipeCount() > 0; }

bool IsAlchemicalExplosionActive() { return explosion_active; }

void ShowKnownRecipes() {
  const int known = KnownRecipeCount();
  if (known == 0) {
    PrintYouMessage("don't know any recipes yet.");
    SetColoredText(false);
    return;
  }
  ClearScreen();
  DrawRecipesTitle();
  SetScreenPaging(true);
  const RecipeRecord& recipes = Game.RecipeTable;
  for (int i = 0; i < known; ++i) {
    // A skipped recipe keeps its number: if the second one is unsound, the list shows #1 and then
    // #3, so numbers stay tied to table positions.
    if (!IsSoundRecipe(i)) continue;
    const std::string brown = ColorCode(kBrown);
    PrintScreenText("%sRecipe #%s%d%s: To mix %s, you need %s and %s.\n\n", brown.c_str(),
                    ColorCode(kYellow).c_str(), i + 1, brown.c_str(),
                    RecipeKindText(recipes.products[i]).c_str(),
                    RecipeKindText(recipes.firstIngredients[i]).c_str(),
                    RecipeKindText(recipes.secondIngredients[i]).c_str());
  }
  SetScreenPaging(false);
  PressSpaceToContinue();
  RedrawGameScreen();
  SetColoredText(false);
}

void AlchemyCommand() {
  if (IsPCStunned()) {
    PrintYouMessage("don't manage to focus your mind enough to engage in alchemy.");
    TakeNoTime();
    return;
  }
  if (IsPCConfused()) {
    PrintYouMessage("can't straighten out the formulas in your mind.");
    TakeNoTime();
    return;
  }
  if (IsPCBlind()) {
    PrintYouMessage("need to be able to see to mix stuff.");
    TakeNoTime();
    return;
  }
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  // Nothing chosen at the first question costs nothing; every later way
  // out costs the turn.
  bool chosen = false;
  std::unique_ptr<Item> first = TakeIngredient("Select the first ingredient", &chosen);
  // A refused artifact has already redrawn the screen inside TakeIngredient; only an empty choice
  // still needs that here.
  if (first == nullptr) {
    if (!chosen) {
      RedrawGameScreen();
      TakeNoTime();
    }
    return;
  }
  std::unique_ptr<Item> second = TakeIngredient("Select the second ingredient", &chosen);
  if (second == nullptr) {
    // The first piece left the backpack before the second question was asked, so it has to go back
    // or it would be destroyed on return.
    AddItemToBackpack(std::move(first));
    if (!chosen) RedrawGameScreen();
    return;
  }
  // Only borrowed by the call. Both pieces are destroyed when this method ends, whether a potion
  // or an explosion came of them.
  MixIngredients(first.get(), second.get());
}

void MixIngredients(const Item* first, const Item* second) {
  RedrawGameScreen();
  NotifyGameEvent(kMixtureEvent);
  if (IsHerb(first) || IsHerb(second)) RunAchievementHook();
  PrintMessage("The mixture starts to %s.", kMixtureWords[Random(5)]);
  EndMessageLine();
  const int known = KnownRecipeCount();
  // Only known positions count. With a skill of 40 these are 0 to 3, so the right pair for
  // position 5 still explodes.
  for (int i = 0; i < known; ++i) {
    if (!IsSoundRecipe(i) || !MatchesRecipe(i, first->id, second->id)) continue;
    std::unique_ptr<Item> product = CreateItem(Game.RecipeTable.products[i]);
    PrintMessage("The mixture seems to be stable. You succeeded.");
    // The potion is certain by now; the two checks decide only its status. Two successes bless it,
    // one leaves it uncursed and none curses it.
    const int successes = PCSkillCheck(kSkillAlchemy, kRecipeSkillCheck) + PCSkillCheck(kSkillAlchemy, kRecipeSkillCheck);
    product->status = successes == 2 ? kBlessedStatus : successes == 1 ? kUncursedStatus : kCursedStatus;
    product->known = 1;
    IdentifyItem(product.get());
    if (product->id == kPotionOfGainAttributes) RunAchievementHook();
    AddItemToBackpack(std::move(product));
    return;
  }
  PrintYouMessage("are engulfed in a huge explosion!");
  // One roll of 12 to 144 is used twice, for the ball and for the PC's own damage below.
  const int damage = RollDice("12d12");
  explosion_active = true;
  ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterNone, Random(3) + Random(3) + 2, damage, true, kElementFire);
  // Lowered before the PC's own damage is dealt, so IsAlchemicalExplosionActive answers true
  // during the ball alone.
  explosion_active = false;
  ElementalDamagePC(damage, kElementFire);
  SetEndingDescription(
      Format("blasted %sself into the afterworld with an alchemical experiment", PCObjectPronoun().c_str()).c_str());
}

}  // namespace varn
