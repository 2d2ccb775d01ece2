// What one eaten piece of food does: its nutrition, then the kind's own
// effect, most of them by the item's status (blessed, uncursed, cursed) and
// some by the PC's race or profession.
#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/status_upkeep.h"
#include "state/level_change_words.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/corpse_effects.h"
#include "magic/eating.h"
#include "magic/kind_effects.h"
#include "magic/mushroom_effects.h"
#include "magic/spells.h"
#include "records/achievements.h"
#include "state/ending_description.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/fortunes.h"
#include "town/religion.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kHealingCause = 3;
// Vermin with this special value turns the stomach even of the races that otherwise like such
// snacks.
constexpr int kWormSpecial = 256;
constexpr int kHungerSettingLethal = 2;

// Such a PC takes no poison from the demon daisy or from poisoned food.
bool IsMightyAssassin() { return Profession() == kAssassin && Game.Vitals.level >= 40; }

// The order of the values is blessed, uncursed, cursed, here and in the two helpers below.
int ByStatus(const Item* item, int blessed, int uncursed, int cursed) {
  return SelectByItemStatus(item, blessed, uncursed, cursed);
}

// Any status that is neither blessed nor uncursed gets the cursed text.
const char* TextByStatus(const Item* item, const char* blessed, const char* uncursed,
                         const char* cursed) {
  return item->status == kBlessedStatus ? blessed : item->status == kUncursedStatus ? uncursed : cursed;
}

int RollByStatus(const Item* item, const char* blessed, const char* uncursed,
                 const char* cursed) {
  return RollDice(TextByStatus(item, blessed, uncursed, cursed));
}

// The common ending of most herb handlers. A handler that returns before calling it leaves the
// herb unidentified.
void Herb(Item* item) {
  IdentifyItem(item);
  RunAchievementHook();
}

void Heal(int amount) { ChangePCHitPoints(amount, kHealingCause); }

bool IsWounded() { return Game.Vitals.hitPoints < GetPCMaxHitPoints(); }

void CureSickness() {
  Game.StatusCounters.sickness = 0;
  StatusRedrawFlags.condition = 1;
}

// Interval and damage are cleared together, and the condition line is marked for redrawing.
void CurePoison() {
  Game.Misc.poisonInterval = 0;
  Game.Misc.poisonDamage = 0;
  StatusRedrawFlags.condition = 1;
}

void EatRation(Item* item) {
  PrintMessage("%s", TextByStatus(item, "Wow! That was a great meal.", "Tasted good.",
                                  "Yuck! Bland rations."));
}

// The amounts come on top of the meat's ordinary nutrition, which EatFoodEffect has already added.
// Profession is tested along with the Troll race first, so an orcish barbarian gets the larger
// bonus of 2000, 1000 or 500 and not the orcs' half of it.
void EatRawMeat(Item* item) {
  if (Race() == kTroll || Profession() == kBarbarian || Profession() == kBeastfighter) {
    PrintMessage("Raaahh! Raw and bloody meat! GGGRRRREEAT!!!");
    AddPCNutrition(ByStatus(item, 2000, 1000, 500));
  } else if (Race() == kOrc) {
    PrintMessage("Yum! Bloody meat! Great!");
    AddPCNutrition(ByStatus(item, 1000, 500, 250));
  } else if (Race() == kDrakeling) {
    PrintYouMessage("enjoy the taste of fine meat.");
  } else {
    PrintYouMessage("suddenly discover that you don't like raw meat very much.");
  }
}

void EatApple(Item* item) {
  if (item->status != kCursedStatus) {
    PrintMessage("%s", TextByStatus(item, "The apple tasted very refreshing.",
                                    "The apple tasted refreshing.", ""));
    return;
  }
  const bool troll = Race() == kTroll;
  // One time in five it is half a worm, otherwise a whole one.
  if (Random(5) == 0) {
    PrintYouMessage("find half a worm in this apple.");
    if (troll) PrintMessage("A hardly noticeable but nice flavor.");
  } else {
    PrintYouMessage("discover a worm in this apple.");
    if (troll) PrintMessage("Nice flavor.");
  }
}

void EatSpiderBread(Item* item) {
  if (Race() == kDarkElf) {
    PrintYouMessage("greatly appreciate this tasty loaf of spider bread!");
    IdentifyItem(item);
    // For dark elves the scale is turned round: the cursed loaf nourishes most, with 2000 extra
    // against 100 for a blessed one.
    AddPCNutrition(ByStatus(item, 100, 1000, 2000));
  } else if (Race() == kTroll) {
    PrintMessage("Da is funny buks in da bread!");
  } else {
    PrintMessage("Yikes! This loaf of bread was filled with living spiders!");
    // Set before the 2 to 6 points of damage, which may be fatal.
    SetEndingDescription(
        Format("poisoned %sself with spider-filled bread", PCObjectPronoun().c_str()).c_str());
    DamagePC(RollDice("2d3"));
    IdentifyItem(item);
  }
}

// The benefits are independent of one another, so a wounded, sick and poisoned PC is relieved of
// all three by one lump.
void EatGeleeRoyal() {
  PrintMessage("Mmmh...");
  if (IsWounded()) {
    Heal(RollDice("3d4"));
    PrintYouMessage("feel much better.");
  }
  if (Random(2) == 0) {
    ChangePCAttribute(kAppearance, 1);
    PrintMessage("Your skin gets much smoother!");
  }
  if (IsPCSick()) {
    CureSickness();
    PrintMessage("Your disease is suddenly cured!");
  }
  if (IsPCPoisoned()) {
    CurePoison();
    PrintYouMessage("suddenly no longer feel the effects of the poison!");
  }
  // Takes away one or two scars. The lower bound matters for a PC with a single scar, where 1 - 2
  // would give -1.
  PCScarCount() = std::max(0, PCScarCount() - 1 - Random(2));
}

void EatStomafillia(Item* item) {
  PrintMessage("This herb rummages in your stomach.");
  const int nutrition = ItemNutrition(item);
  // Extra to the nutrition already given. For a herb worth 1000 this is 4000 blessed, 1000
  // uncursed and 100 cursed.
  const int gain = ByStatus(item, nutrition * 4, nutrition, nutrition / 10);
  // However little the herb gives, the PC ends at least 2 points above the starvation limit.
  SetPCNutrition(std::max(Game.Misc.nutrition + gain, GetPCStarvationLimit() + 2));
  Herb(item);
}

void EatBurbRoot(Item* item) {
  int damage = RollByStatus(item, "2d6", "3d8", "4d10");
  PrintMessage("The digested herbs burn like acid!");
  if (PCHasIntrinsic(kAcidImmunity)) {
    damage = 0;
  } else if (PCHasIntrinsic(kAcidResistance)) {
    // Each level of resistance adds one to the divisor: 20 points at level 3 become 20 / 4 = 5.
    // The division rounds down, so a small roll can drop to zero and get the strong stomach
    // message.
    damage /= PCAcidResistanceLevel() + 1;
  }
  if (damage > 0) {
    SetEndingDescription("was burned from within by acidic herbs");
    DamagePC(damage);
  } else {
    PrintMessage("Luckily you have a strong stomach.");
  }
  Herb(item);
}

void EatCurariaMancox(Item* item) {
  if (!IsPCSick()) {
    PrintMessage("The herb is really icy.");
  } else if (Random(ByStatus(item, 100, 50, 10)) != 0) {
    CureSickness();
    PrintYouMessage("are cured.");
  } else {
    PrintMessage("The herb seems to cool your guts.");
  }
  Herb(item);
}

void EatDevilsRose(Item* item) {
  // An immune PC leaves here before Herb is called, so the herb stays unidentified.
  if (PCHasIntrinsic(kDiseaseImmunity)) {
    PrintMessage("Yech! This tastes like very bad medicine!");
    return;
  }
  int turns = RollByStatus(item, "50d8", "20d4", "10d3");
  if (PCHasIntrinsic(kDiseaseResistance)) turns *= 4;
  // The word "very" depends on the sickness from before this meal, so the message has to come
  // before AddPCSickness.
  PrintYouMessage("feel %ssick.", IsPCSick() ? "very " : "");
  AddPCSickness(turns);
  Herb(item);
}

void EatPepperPetal(Item* item) {
  if (IsWounded()) {
    Heal(RollByStatus(item, "3d12", "3d8", "3d4"));
    // Asks again after the healing, so "partially" appears only if wounds remain.
    PrintMessage("Your wounds close%s.", IsWounded() ? " partially" : "");
  } else {
    PrintMessage("The herbs are refreshing.");
  }
  Herb(item);
}

void EatAlrauniaAntidote(Item* item) {
  if (!IsPCPoisoned()) {
    PrintMessage("The herb tasted like mint.");
  } else if (Random(ByStatus(item, 100, 50, 10)) != 0) {
    CurePoison();
    PrintYouMessage("suddenly feel relieved.");
  } else {
    PrintMessage("The herb creates a slight tingling in your guts.");
  }
  Herb(item);
}

void EatDemonDaisy(Item* item) {
  const bool resistant = PCHasIntrinsic(kPoisonResistance);
  if (IsPCPoisoned() || resistant) {
    PrintMessage("The herb burns in your stomach.");
  } else {
    PrintYouMessage("are poisoned!");
  }
  // Separate from the message above: a PC who is already poisoned but not resistant reads that the
  // herb burns, and still gets more poison.
  if (!resistant && !IsMightyAssassin()) {
    AddPCPoison(ByStatus(item, 10, 6, 4), ByStatus(item, 1, 2, 3));
  }
  Herb(item);
}

void EatMorgiaRoot() {
  PrintMessage("Mmmmh... juicy... tasted like mint.");
  // Training stops once the base value passes 24, the stored exercise reaches 5000, or the
  // attribute has reached its potential. Toughness and Willpower are tested separately, so one can
  // gain without the other.
  const auto trains = [](int attribute) {
    return GetPCBaseAttribute(attribute) <= 24 && Game.Attributes.exercise[attribute] < 5000 &&
           GetPCBaseAttribute(attribute) < GetPCAttributePotential(attribute);
  };
  // Adds 205 to 700 points of exercise; the Willpower roll below adds 50 to 500.
  if (trains(kToughness)) AddPCAttributeExercise(kToughness, RollDice("5d100+200"));
  if (trains(kWillpower)) AddPCAttributeExercise(kWillpower, RollDice("50d10"));
}

void EatHurthlingCake(Item* item) {
  const bool cursed = item->status == kCursedStatus;
  if (Race() == kTroll) {
    if (cursed) {
      PrintMessage("Yummy! Meaty hurthling!");
      AddPCNutrition(2000);
    } else {
      PrintMessage("Duh... there wasn't any hurthling in it!");
    }
  } else if (Race() == kOrc || !cursed) {
    PrintMessage("Wow! Lots of sweet stuff.");
  } else {
    PrintMessage("Yikes! Real hurthling!");
    AddPCStun(RollDice("2d4"));
  }
}

void EatVermin(Item* item) {
  const bool vomit = item->special == kWormSpecial;
  if (Race() == kOrc || Race() == kTroll) {
    if (vomit) {
      PrintMessage("Yurgh! You vomit!");
    } else {
      PrintMessage("%s", Profession() == kMonk ? "What a tiny... err... great snack!"
                                               : "What a tiny snack.");
    }
  } else if (Race() == kRatling) {
    if (vomit) {
      PrintMessage("Yurgh! You vomit!");
    } else {
      PrintMessage("Delicious! What an exquisite snack...");
      // A small extra that only ratlings get, beyond the ordinary nutrition.
      AddPCNutrition(20);
    }
  } else {
    PrintMessage("Yurgh! You vomit!");
  }
}

// Needs no look at the race, because ConsumeFood refuses bones to anyone but a Troll.
void EatBone() {
  PrintMessage("Crunch! Crunch! Crunch!");
  AnimationDelay();
  PrintMessage("Crispy.");
}

void EatDwarvishBread(Item* item) {
  if (Race() == kDwarf) {
    PrintMessage("Delicious.");
    // Comes on top of the single portion already given, so a dwarf gets four times the nutrition
    // in all.
    AddPCNutrition(3 * ItemNutrition(item));
  } else {
    PrintMessage("Stale and dry.");
  }
}

// Food without a row of its own: the nutrition it gave and a plain word.
void EatPlainFood(Item*) { PrintMessage("That was a plain meal."); }

using FoodEffectRow = KindEffectRow<void (*)(Item*)>;

// The kind's own effect, after its nutrition. The corpse has a road of its
// own (magic/corpse_effects.cpp) and no row.
constexpr FoodEffectRow kFoodEffectRows[] = {
    {kIronRation, EatRation},
    {kLargeRation, EatRation},
    {kPieceOfRawMeat, EatRawMeat},
    {kApple, EatApple},
    {kLoafOfElvenBread, [](Item*) { PrintMessage("This stuff tasted great and is very nourishing!"); }},
    {57, EatSpiderBread},
    {kLumpOfBeeswax, [](Item*) { PrintMessage("Yurgh! That was glibbery."); }},
    {kLumpOfGeleeRoyal, [](Item*) { EatGeleeRoyal(); }},
    {kStomafilliaHerb, EatStomafillia},
    {178, EatBurbRoot},
    {179, EatCurariaMancox},
    {180, [](Item* item) { EmptyStomach(item); RunAchievementHook(); }},
    {181, EatDevilsRose},
    {182, EatPepperPetal},
    {kAlrauniaAntidote, EatAlrauniaAntidote},
    {kDemonDaisy, EatDemonDaisy},
    {191,
     [](Item* item) {
       PrintMessage("%s", TextByStatus(item, "Delicious.", "Mmmmh. Decent snack.",
                                       "Mmmrrmmph. A little old and hard."));
       EatFortuneCookie(item);
     }},
    {kSpenseweed, [](Item*) { PrintMessage("Almost tasteless."); }},
    {kMossOfMareilon, [](Item*) { PrintMessage("A bitter taste."); }},
    {kMorgiaRoot, [](Item*) { EatMorgiaRoot(); }},
    {kDwarvenSausage,
     [](Item* item) { PrintMessage("%s", item->status == kCursedStatus ? "Yurg! Pretty foul." : "Yum! Tasty."); }},
    {239, EatHurthlingCake},
    {240,
     [](Item* item) {
       PrintMessage("%s", item->status == kCursedStatus ? "Very boring flavor." : "Very rich flavor.");
     }},
    {kLoafOfBread, [](Item*) { PrintMessage("Somewhat stale but nourishing nonetheless."); }},
    {458, [](Item*) { PrintMessage("Somewhat stale but nourishing nonetheless."); }},
    {kFriedBat, [](Item*) { PrintMessage("Tasted like fried chicken."); }},
    {255, [](Item*) { PrintMessage("Delicious. Soft and juicy."); }},
    {kFatWorm, EatVermin},
    {257, EatVermin},
    {kCookedRoach, EatVermin},
    {kBone, [](Item*) { EatBone(); }},
    {kBitOfGnomishCandy,
     [](Item*) {
       PrintMessage("Annoyingly sweet.");
       // Eating this sweet costs Toughness exercise, ten times as much as the plain candy below.
       AddPCAttributeExercise(kToughness, -50);
     }},
    {kBitOfPlainCandy,
     [](Item*) {
       PrintMessage("Sweet.");
       AddPCAttributeExercise(kToughness, -5);
     }},
    {kMelon, [](Item* item) { PrintMessage("%s", item->status == kCursedStatus ? "Tastes foul." : "Delicious."); }},
    {457, EatDwarvishBread},
    {kPieceOfFreshMeat, [](Item*) { PrintMessage("Tasty meat."); }},
    {kFrogLegs, [](Item*) { PrintMessage("Slimy."); }},
    {kHerbSeed, [](Item*) { PrintMessage("Unfilling."); RunAchievementHook(); }},
    {kPlantSeed, [](Item*) { PrintMessage("Unfilling."); RunAchievementHook(); }},
    {kPieceOfFishMeat, [](Item*) { PrintMessage("Fishy meat."); }},
    {837, 852, EatMushroom},
};
// The lookup expects at most one row for a kind; a second one stops the build here.
static_assert(EachKindHasOneRow(kFoodEffectRows), "a food kind has two effect rows");

void EatFoodKindEffect(Item* item) {
  const FoodEffectRow* row = FindKindEffectRow(kFoodEffectRows, item->id);
  (row != nullptr ? row->handler : EatPlainFood)(item);
}

}  // namespace

// False for the corpse too: its effect is reached by a separate branch and not through the table.
bool HasOwnFoodEffect(int kind) { return FindKindEffectRow(kFoodEffectRows, kind) != nullptr; }

// Nutrition, effect and hunger message run in this order, and poison comes last for corpses and
// other food alike.
int EatFoodEffect(Item* item) {
  if (item->id == kCorpse) {
    // Flesh that came up again, or turned to stone, does not nourish.
    if (EatCorpseEffect(item) != 0) AddPCNutrition(ItemNutrition(item));
  } else {
    // Goes before the kind's effect, so that a handler which adds nutrition or empties the stomach
    // works on the level after the meal.
    AddPCNutrition(ItemNutrition(item));
    EatFoodKindEffect(item);
  }
  AnnounceHungerState();
  if (item->is_poisoned != 0) {
    PrintMessage("Yikes! This stuff contained poison!");
    // Rolls 11 to 16 for the first poison value and 1 to 4 for the second.
    if (!IsMightyAssassin()) AddPCPoison(RollDice("1d6+10"), RollDice("1d4"));
  }
  return 1;
}

int RaisePCAttributeByEating(int attribute, int tries) {
  int gains = 0;
  for (int t = 0; t < tries; ++t) {
    // Read anew on each try, so a gain makes the next try harder.
    const int base = GetPCBaseAttribute(attribute);
    bool success = true;
    if (base >= 30) {
      // The odds worsen quickly: one in 3 * 4 / 2 = 6 at base 30, and one in 13 * 14 / 2 = 91 at
      // base 40.
      success = Random(std::max(1, (base - 27) * (base - 26) / 2)) == 0;
    } else if (base >= 20) {
      // Base 20 or 21 still succeeds without fail, since the divisor is 1; base 22 has one chance
      // in 2 and base 29 one in 5.
      success = Random(std::max(1, (base - 18) / 2)) == 0;
    }
    if (!success) continue;
    ++gains;
    // Once the attribute has reached its potential, a success raises the potential instead and
    // makes room for later growth. Both count as a gain.
    if (base < GetPCAttributePotential(attribute)) {
      ChangePCAttribute(attribute, 1);
    } else {
      RaisePCAttributePotential(attribute, 1);
    }
  }
  return gains;
}

// Below 120 each try succeeds. Above that the chained rolls give about 58 percent up to 139, 16
// percent up to 159, 4 percent up to 179 and under 1 percent beyond. The speed is read again on
// each try, so crossing a limit lowers the odds at once.
int TrainPCBaseSpeed(int tries) {
  int gains = 0;
  for (int t = 0; t < tries; ++t) {
    const int speed = Game.PCBaseSpeedWord;
    bool success = false;
    if (speed < 120) {
      success = true;
    } else if (speed < 140) {
      success = Random(2) == 0 || Random(8) == 0 || Random(32) == 0 || Random(128) == 0;
    } else if (speed < 160) {
      success = Random(8) == 0 || Random(32) == 0 || Random(128) == 0;
    } else if (speed < 180) {
      success = Random(32) == 0 || Random(128) == 0;
    } else {
      success = Random(128) == 0;
    }
    if (!success) continue;
    ++gains;
    ++Game.PCBaseSpeedWord;
  }
  return gains;
}

void EmptyStomach(Item* item) {
  // The hunger state to reach, fixed before anything changes: one step hungrier for a blessed
  // herb, two for uncursed and four for cursed, capped at 6.
  const int target = std::min(6, GetPCHungerState() + ByStatus(item, 1, 2, 4));
  IdentifyItem(item);
  PrintMessage("Your stomach aches painfully.");
  // A starving PC has no stomach to empty, so only 20 points are lost.
  if (GetPCHungerState() == kStarvingState) {
    AddPCNutrition(-20);
    return;
  }
  // Under this setting nutrition falls point by point until the hunger state reaches the target;
  // any other setting assigns a fixed amount by status.
  if (Game.GameOptions[kGameOptionHunger] == kHungerSettingLethal) {
    while (GetPCHungerState() < target) SetPCNutrition(Game.Misc.nutrition - 1);
  } else {
    SetPCNutrition(ByStatus(item, 999, 249, -51));
  }
}

void DropHeldItemsFromShivering(int count) {
  int hands[2] = {kRightHandPart, kLeftHandPart};
  // The right hand normally goes first. With both hands full the order is drawn by lot, which
  // matters when only one item may fall.
  if (GetItemAtBodyPart(kRightHandPart) != nullptr && GetItemAtBodyPart(kLeftHandPart) != nullptr &&
      Random(2) == 0) {
    std::swap(hands[0], hands[1]);
  }
  int dropped = 0;
  for (int part : hands) {
    // An empty hand doesn't use up the count, so the other hand may still lose its item.
    if (dropped >= count || GetItemAtBodyPart(part) == nullptr) continue;
    ++dropped;
    std::unique_ptr<Item> item = RemoveItemFromBodyPart(part);
    const std::string name = ItemName(item.get());
    int x = Game.Vitals.x;
    int y = Game.Vitals.y;
    int direction = -1;
    // Only with a count of 2 do items fly, each to a neighbouring square in a direction of its
    // own.
    if (count == 2) {
      direction = Random(kDirectionCount);
      int fx = 0;
      int fy = 0;
      StepPosition(x, y, &fx, &fy, direction);
      // IsOnMap has to come first, because the other tests read the tile at that position. If the
      // item can't land there, the direction goes back to -1 and it drops at the PC's feet.
      const bool lands = IsOnMap(fx, fy) && IsPassable(fx, fy) && GetTile(fx, fy) != kTileVoid &&
                         GetTile(fx, fy) != kTileBorder;
      if (lands) {
        x = fx;
        y = fy;
      } else {
        direction = -1;
      }
    }
    if (direction < 0) {
      PrintYouMessage("accidentally drop the %s.", name.c_str());
    } else {
      PrintYouMessage("let loose of the %s due to your heavy shivering and it flies to the %s!",
                      name.c_str(), DirectionName(direction).c_str());
    }
    // Ownership passes from the hand to the square here, which is why the name was taken
    // beforehand.
    AddItemAt(x, y, std::move(item));
    UpdateView();
  }
}

}  // namespace varn
