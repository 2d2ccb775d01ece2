/*
 * Carries out the zapping of staffs and other rechargeable items. ZapStaffEffect turns away an
 * item that is not ready, lets StaffEffect look up the handler for its kind in kStaffEffectRows,
 * and then starts the recharge. Handlers get the item and the slot it was taken from and return
 * nothing, so the caller cannot tell a failed or aborted effect from a successful one. Amounts
 * that depend on the item's status are listed as blessed, uncursed, cursed. A handler that wants
 * the PC to learn the item's kind calls IdentifyItem itself, often only on the branch where
 * something visible happened.
 */
#include "magic/staffs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/mental_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/status_upkeep.h"
#include "character/teleportation.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_ageing.h"
#include "items/item_creation.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "magic/blast_effects.h"
#include "magic/casting.h"
#include "magic/earthquakes.h"
#include "magic/kind_effects.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// What the attribute staffs 741..749 strengthen, in kind order.
constexpr std::array<int, kStaffOfMana - kStaffOfStrength + 1> kStaffAttributes = {
    kStrength, kLearning, kWillpower, kDexterity, kToughness, kCharisma, kAppearance, kPerception, kMana};

// Spell number that the staff of the Archmagi hands to PaySpellPower.
constexpr int kImprovedFireball = 34;
// Baldness is stored as one of the hair colours, so LoseHair both tests for this value and writes
// it.
constexpr int kBaldHair = 11;
// Lower limit for the PC's nutrition after the cornucopia, however hungry the PC was before.
constexpr int kCornucopiaLeastNutrition = 1875;

const char* DirectionTitle() { return "Zap the staff"; }

// The dice text of the item's status, chosen as SelectByItemStatus chooses.
const char* DiceByStatus(const Item* item, const char* blessed, const char* uncursed, const char* cursed) {
  // Any status that is neither blessed nor uncursed gets the cursed dice.
  if (item->status == kBlessedStatus) return blessed;
  return item->status == kUncursedStatus ? uncursed : cursed;
}

// "while Random(n)": as long as the roll is not 0, possibly never.
void DropWhileRandom(int n, int kind, bool give) {
  // A larger n makes the ending roll rarer and so yields more items. With an even roll over 0..n-1
  // the average is n-1 items: three for n = 4, one for n = 2.
  while (Random(n) != 0) {
    if (give) {
      GiveOrDropAtPC(CreateItem(kind));
    } else {
      // Lands on the PC's square on every kind of level, while the other branch uses the backpack
      // on the wilderness map.
      AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateItem(kind));
    }
  }
}

// Creates exactly `count` items, unlike DropWhileRandom. The kind is drawn anew on each pass, so
// the foods can differ.
void DropRandomFood(int count, bool give) {
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Item> food = CreateItem(RandomIdOfTypeForLevel(kCategoryFood));
    if (give) {
      GiveOrDropAtPC(std::move(food));
    } else {
      AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(food));
    }
  }
}

void SenseTraps(Item* item) {
  const int chance = SelectByItemStatus(item, 100, 75, 33);
  // The second conversion runs only when the first returned false, so a zap that turned up hidden
  // traps leaves trapped doors for another zap.
  if (ConvertFeatures("trap", kFeatureHiddenTrap, kFeatureKnownTrap, chance) ||
      ConvertTiles("trapped door", kTileTrappedLockedDoor, kTileFoundTrapDoor, chance)) {
    IdentifyItem(item);
    UpdateView();
    return;
  }
  // The staff stays unidentified on this path, as nothing showed what it does.
  PrintMessage("Except for a brief humming you notice nothing.");
}

void UnearthSecrets(Item* item) {
  const int chance = SelectByItemStatus(item, 100, 75, 33);
  // Secret doors come first; illusionary walls are tried only when that call returned false. A
  // found door becomes a closed door, while a found wall becomes plain corridor.
  if (ConvertTiles("secret door", kTileSecretDoor, kTileClosedDoor, chance) ||
      ConvertTiles("illusionary wall", kTileIllusionaryWall, kTileCorridor, chance)) {
    IdentifyItem(item);
    UpdateView();
    return;
  }
  PrintMessage("Except for a brief humming you notice nothing.");
}

void LoseHair(Item* item) {
  // A bald PC leaves here, before the attribute change and the identification, so repeated zaps
  // cannot shift Appearance again and again.
  if (Game.Misc.hairColour == kBaldHair) {
    PrintMessage("The top of your head itches violently for a brief moment!");
    return;
  }
  PrintYouMessage("suddenly lose all your hair!");
  Game.Misc.hairColour = kBaldHair;
  // A roll of 0 raises Appearance by 1; any other roll lowers it by 3.
  ChangePCAttribute(kAppearance, Random(6) == 0 ? 1 : -3);
  IdentifyItem(item);
}

// The PC stands in the new magma. A staff zapped from a hand is back in that
// hand while the magma acts, as a copy: the zap keeps owning the staff, so
// whatever the magma does to the hand comes back to it only if the copy
// survived.
void PCInOwnMagma(Item* item, int slot) {
  // Only a staff from a hand needs the copy. With any other slot, or when the hand already holds
  // something, the magma acts without it, so nothing in the hand is replaced.
  const bool from_hand = slot == kRightHandPart || slot == kLeftHandPart;
  if (!from_hand || GetItemAtBodyPart(slot) != nullptr) {
    PCInMagma();
    return;
  }
  // The hand owns the copy while `item` stays with the zap, so the caller's pointer remains valid
  // even if the copy is destroyed.
  PutItemAtBodyPart(slot, CopyItem(item));
  PCInMagma();
  // The magma may have burnt the copy: the hand is then empty.
  if (GetItemAtBodyPart(slot) != nullptr) *item = *RemoveItemFromBodyPart(slot);
}

// The checks run from the PC's surroundings to the target: direction, icy level, target square,
// border, void. Each one that fails ends the effect before any tile is changed.
void SummonMinorVolcano(Item* item, int slot) {
  const int direction = AskDirection(DirectionTitle(), true);
  if (direction == kDirectionAborted) return;
  // Concerns the PC's own square, where the staff is held. The later `seen` concerns the target
  // square, and the two can differ.
  const bool seen_here = PCSeesOwnSquare();
  if (seen_here) {
    PrintMessage("For a brief moment some magma spouts from the tip of the staff!");
  } else {
    PrintMessage("For a brief moment you sense some intense heat nearby!");
  }
  // Tested before the target is worked out, so on an icy level no square is ever turned into magma
  // here.
  if (CurrentLevelKind() == kLevelKindIcy) {
    if (seen_here) {
      PrintMessage("Then it sputters and the effect is over...");
    } else {
      PrintMessage("Then it seems to be drowned in icy cold and the effect is over...");
    }
    return;
  }
  int x = 0;
  int y = 0;
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  // IsOnMap stands first so that the other two tests are asked only about squares on the map. A
  // blocked square or one that already has a feature ends the zap without a further message.
  if (!IsOnMap(x, y) || !IsPassable(x, y) || HasFeature(x, y)) return;
  if (GetTile(x, y) == kTileBorder) {
    PrintMessage("Suddenly the staff sputters and stops working!");
    return;
  }
  const bool seen = PCCanSeeSquare(x, y);
  if (seen) {
    PrintMessage("Magma floods the area!");
  } else {
    PrintYouMessage("sense extreme heat!");
  }
  // The void keeps its tile and the level flag stays unset, because both changes follow this
  // return.
  if (GetTile(x, y) == kTileVoid) {
    PrintMessage(seen ? "It is sucked up immediately!" : "It seems to disappear almost immediately!");
    return;
  }
  ChangeTile(x, y, kTileMagma);
  SetLevelFlag(kLevelFlagMagma);
  // The target can be the PC's own square. The slot is passed on because the staff may have to be
  // put back in the hand first.
  if (x == Game.Vitals.x && y == Game.Vitals.y) PCInOwnMagma(item, slot);
}

void Dampen(Item* item) {
  PrintYouMessage("sense a disruption in the mana flow of Redizizi!");
  IdentifyItem(item);
  const int turns = RollDice(DiceByStatus(item, "3d6+3", "2d6+2", "1d6+1"));
  // The sum is taken in 64 bits and capped, so a very high turn counter cannot overflow the 32-bit
  // field. On turn 1000 a blessed staff rolls 6 to 21, giving 1006 to 1021. The result replaces an
  // earlier end turn instead of adding to it.
  const int64_t until = int64_t{Game.Vitals.turnCounter} + turns;
  Game.ManaFlowDisturbedUntil =
      static_cast<int32_t>(std::min<int64_t>(until, std::numeric_limits<int32_t>::max()));
}

void Nourish(Item* item) {
  PrintYouMessage("feel fed!");
  AddPCNutrition(SelectByItemStatus(item, 2000, 500, 100));
  IdentifyItem(item);
  StatusRedrawFlags.condition = 1;
}

void LearnFromStaff(Item* item) {
  const int level = Game.Vitals.level;
  // The amount grows with the PC's level: at level 9 it is 18, 9 or 4 by status. At level 1 the
  // halving would give 0, which the lower limit lifts to 1.
  LearnRandomSpell(SelectByItemStatus(item, 2 * level, level, std::max(1, level / 2)));
  IdentifyItem(item);
}

void PartWater(Item* item) {
  const int direction = AskDirection(DirectionTitle(), true);
  if (direction == kDirectionAborted) return;
  // There is no beam to follow on the PC's own square, so the effect ends here without identifying
  // the staff.
  if (direction == kDirectionHere) {
    PrintYouMessage("feel dehydrated...");
    return;
  }
  // Integer division adds one square of range for every ten levels: a blessed staff at level 25
  // reaches 4 + 2 = 6, a cursed one at level 9 reaches 1.
  const int range = SelectByItemStatus(item, 4, 2, 1) + Game.Vitals.level / 10;
  // The staff is identified only when the call reports that the beam did something.
  if (PartWaterAlongBeam(direction, range, item)) IdentifyItem(item);
}

void Levitate(Item* item, int slot) {
  // The branches choose the message, the event and whether the staff is identified. The activation
  // below them runs in all three cases.
  if (IsPCLevitating()) {
    PrintMessage("Nothing seems to happen.");
  } else if (slot == kBackpackSource) {
    PrintMessage("For a brief moment you hover in the air!");
    IdentifyItem(item);
  } else {
    PrintYouMessage("start to float a few inches above the ground!");
    NotifyGameEvent(kStartsToFloatEvent);
    StatusRedrawFlags.condition = 1;
    IdentifyItem(item);
  }
  const int turns = RollDice(DiceByStatus(item, "20d10", "5d10", "1d10"));
  // One roll fills all three amounts, because the dice were already picked by status.
  ActivateItem(item, turns, turns, turns);
}

void CastWonder(Item* item) {
  PrintMessage("This staff forces you to cast some spell!");
  IdentifyItem(item);
  // Drawn once and kept, so that the spell whose knowledge changes is the one passed to
  // PaySpellPower.
  const int spell = RandomSpellbookSpell();
  PaySpellPower(spell, true, false);
  ChangeSpellKnowledge(spell, 1 + Random(10));
}

void GrowPlants(Item* item) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Without lit, empty floor under the PC no feature is placed. The staff is not identified on
  // either path.
  if (!IsLitEmptyFloor(x, y)) {
    PrintMessage("The staff vibrates briefly but nothing else happens.");
    return;
  }
  PrintMessage("Plants sprout from the ground!");
  // The status picks the growth stage the new plants start with.
  PlaceFeature(x, y, SelectByItemStatus(item, kFeatureHerbSeeds, kFeatureHerbSeedlings, kFeatureYoungHerbs));
  UpdateView();
}

using StaffEffectRow = KindEffectRow<void (*)(Item*, int)>;

// A rechargeable item without a row of its own only hums; its recharge
// starts all the same.
void ZapPlainStaff(Item* item, int) {
  PrintMessage(IsPCDeaf() ? "The %s vibrates for a split-second but nothing else happens!"
                          : "The %s hums for a split-second but nothing else happens!",
               ItemName(item).c_str());
}

// The item and the slot it was zapped from.
constexpr StaffEffectRow kStaffEffectRows[] = {
    {kStaffOfStrength, kStaffOfMana,
     [](Item* item, int) {
       // The row covers the kinds 741 to 749 and no others, so the index stays within 0 to 8. Kind
       // 743 gives index 2, Willpower. The array must keep the order of the kinds.
       ExperienceBoostsAttribute(item, kStaffAttributes[static_cast<size_t>(item->id - kStaffOfStrength)]);
     }},
    {kStaffOfTheArchmagi,
     [](Item* item, int) {
       PrintYouMessage("summon the fury of hell!");
       IdentifyItem(item);
       PaySpellPower(kImprovedFireball, true, false);
     }},
    {kStaffOfCorruptionDissemination,
     [](Item* item, int) {
       // Falls back from sight to hearing to touch, so the PC gets one message even when blind to
       // the square and deaf.
       if (PCSeesOwnSquare()) {
         PrintYouMessage("summon a crackling wave of corruptive energy!");
       } else if (!IsPCDeaf()) {
         PrintYouMessage("hear a sinister crackling sound emanating from your position!");
       } else {
         PrintYouMessage("feel dirty! And the dirt seems to spread from your position!");
       }
       // The wave is centred on the PC's own square. The blessed dice give 66 to 396, the uncursed
       // 44 to 176 and the cursed 33 to 99.
       ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterNone, SelectByItemStatus(item, 9, 6, 3),
                   RollDice(DiceByStatus(item, "66d6", "44d4", "33d3")), true,
                   kElementCorruption);
     }},
    {kStaffOfTheThunderclap, [](Item* item, int) { ReleaseThunderclap(item); }},
    {kStaffOfSensingTraps, [](Item* item, int) { SenseTraps(item); }},
    {kStaffOfUnearthingSecrets, [](Item* item, int) { UnearthSecrets(item); }},
    {kStaffOfTheSwirlingMind,
     [](Item* item, int) {
       ConfusionWave();
       IdentifyItem(item);
     }},
    {kStaffOfRejuvenation, [](Item* item, int) { DrinkAgeChangingPotion(item); }},
    {kStaffOfHairLoss, [](Item* item, int) { LoseHair(item); }},
    {kStaffOfTheEarthshaker, [](Item* item, int) { CauseEarthquake(item); }},
    {kStaffOfMinorVolcanoSummoning, SummonMinorVolcano},
    {kStaffOfDampening, [](Item* item, int) { Dampen(item); }},
    {kStaffOfRecovery, [](Item* item, int) { ApplyHealingItem(item); }},
    {kStaffOfNourishment, [](Item* item, int) { Nourish(item); }},
    {kStaffOfPain,
     [](Item* item, int) {
       PrintYouMessage(
           "are overcome by the urge to inflict intense pain on anyone and anything opposing you in "
           "battle!");
       ActivateItem(item, 30, 15, 7);
       IdentifyItem(item);
     }},
    {kStaffOfUndeadSlaying,
     [](Item* item, int) {
       PrintMessage("The %s seems to be brimming with some holy might!", ItemName(item).c_str());
       ActivateItem(item, 100, 50, 25);
       IdentifyItem(item);
     }},
    {kStaffOfMundaneInsights, [](Item* item, int) { SkillLessonEffect(item); }},
    {kStaffOfMagicalInsights, [](Item* item, int) { LearnFromStaff(item); }},
    {kStaffOfPrayers,
     [](Item* item, int) {
       PrintYouMessage("feel extremely close to %s for a few brief moments!", PCDeityName().c_str());
       ActivateItem(item, 8, 4, 2);
       IdentifyItem(item);
     }},
    {kStaffOfRegeneration,
     [](Item* item, int) {
       PrintYouMessage("feel extremely vital!");
       ActivateItem(item, 100, 50, 25);
       IdentifyItem(item);
     }},
    {kStaffOfPurification,
     [](Item* item, int) {
       PrintMessage("An icy but purifying force permeates your body for a split second!");
       // The roll is negated because the call adds points. Every status removes at least 50; the
       // most is 1000 when blessed, 250 when uncursed and 150 when cursed.
       AddCorruptionPoints(-RollDice(DiceByStatus(item, "50d20", "50d5", "50d3")));
       IdentifyItem(item);
     }},
    {kStaffOfPartingWater, [](Item* item, int) { PartWater(item); }},
    {kStaffOfLevitation, Levitate},
    {kHeartOfVelmara, [](Item* item, int) { SummonHeartServant(item); }},
    {kHornOfPlenty, [](Item* item, int) { HornOfPlentyEffect(item); }},
    {kStaffOfWonder, [](Item* item, int) { CastWonder(item); }},
    {kIntricateWoodenStaff, [](Item* item, int) { GrowPlants(item); }},
    {kCornucopia,
     [](Item*, int) {
       PrintYouMessage("feel instantly satiated!");
       // Widened to 64 bits so that adding 1500 cannot overflow before the clamp. Nutrition 100
       // would become 1600 and is raised to 1875; nutrition 1000 becomes 2500.
       const int64_t fed = int64_t{Game.Misc.nutrition} + 1500;
       SetPCNutrition(static_cast<int>(
           std::clamp<int64_t>(fed, kCornucopiaLeastNutrition, std::numeric_limits<int32_t>::max())));
     }},
};
// With no kind in two rows, the order of the table does not matter to the lookup. The range row
// counts for each kind it spans.
static_assert(EachKindHasOneRow(kStaffEffectRows), "a rechargeable kind has two effect rows");

void StaffEffect(Item* item, int slot) {
  // A null row is a normal result and leads to ZapPlainStaff.
  const StaffEffectRow* row = FindKindEffectRow(kStaffEffectRows, item->id);
  (row != nullptr ? row->handler : ZapPlainStaff)(item, slot);
}

}  // namespace

// Searches the same table as StaffEffect, so adding or removing a row changes both answers
// together.
bool HasOwnStaffEffect(int kind) { return FindKindEffectRow(kStaffEffectRows, kind) != nullptr; }

int ZapStaffEffect(Item* item, const Item* /*copy*/, int slot) {
  // Returns before the recharge is started, so zapping too early does not restart a recharge that
  // is still running.
  if (!IsReadyToActivate(item)) {
    PrintMessage(IsPCDeaf() ? "The %s vibrates for a split-second but nothing else happens!"
                            : "The %s hums for a split-second but nothing else happens!",
                 ItemName(item).c_str());
    return 0;
  }
  StaffEffect(item, slot);
  // Comes after the effect and works on the same item, which PCInOwnMagma may have overwritten in
  // place. No handler may therefore free the item.
  StartItemRecharge(item, slot, 1);
  return 0;
}

void SummonHeartServant(Item* item) {
  // An uncursed heart with two servants behind it costs 2 + 2 = 4 Mana.
  int cost = Game.HeartServantCount + SelectByItemStatus(item, 1, 2, 3);
  const int mana = GetPCBaseAttribute(kMana);
  // Refuses unless at least 2 points of base Mana would remain: a cost of 4 needs a Mana of 6.
  if (cost + 1 >= mana) {
    PrintMessage("Nothing happens...");
    return;
  }
  int x = -1;
  int y = -1;
  int blocked = 1;
  // `blocked` starts at 1, so the search has to clear it to count as a success. A failure ends
  // here, before any Mana is paid or a monster is created.
  if (!FindFreeSquareNearPC(&x, &y, &blocked) || blocked != 0) {
    PrintMessage("For a moment the %s glows with intense heat but then it falls asleep again.",
                 ItemName(item).c_str());
    return;
  }
  int kind = kFireElemental;
  // The dearer servant must leave the same 2 points. At a cost of 4, Mana 9 pays 7 and keeps 2,
  // while Mana 8 gets the ordinary elemental.
  if (Random(4) == 0 && cost + 4 < mana) {
    kind = kGreaterFireElemental;
    cost += 3;
  }
  Monster* servant = CreateMonster(kind);
  SetMonsterAttitude(servant, kAttitudeCompanion);
  ChangePCAttribute(kMana, -cost);
  // Stops counting at 32767; from then on the price no longer rises.
  if (Game.HeartServantCount < std::numeric_limits<int16_t>::max()) ++Game.HeartServantCount;
  PrintMessage(
      "The %s drains a part of your soul in order to summon a loyal servant from the core of "
      "Redizizi!",
      ItemName(item).c_str());
  PlaceMonster(x, y, servant);
  UpdateView();
}

// Ownership passes on in both branches, so the caller's pointer is empty afterwards.
void GiveOrDropAtPC(std::unique_ptr<Item> item) {
  if (CurrentLevelKind() == kLevelKindWilderness) {
    AddItemToBackpack(std::move(item));
  } else {
    AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
  }
}

void HornOfPlentyEffect(Item* item) {
  const std::string name = ItemName(item);
  // Status sets the roll size, and with it the average yield, and also the number of random foods:
  // six, three or none. Only the blessed horn can fill the backpack.
  if (item->status == kBlessedStatus) {
    PrintYouMessage("are showered with delicious stuff from the %s.", name.c_str());
    DropWhileRandom(4, kApple, true);
    DropWhileRandom(4, kLoafOfBread, true);
    DropWhileRandom(4, kPlantSeed, true);
    DropWhileRandom(3, kPieceOfFreshMeat, true);
    if (Random(2) == 0) GiveOrDropAtPC(CreateItem(kPotionOfWater));
    DropRandomFood(6, true);
    const int x = Game.Vitals.x;
    const int y = Game.Vitals.y;
    // Needs the same kind of floor as GrowPlants. The seeds are planted even when the PC cannot
    // see it; only the message depends on sight.
    if (IsLitEmptyFloor(x, y)) {
      if (PCCanSeeSquare(x, y)) {
        PrintMessage("Some seeds root in the ground. Herbs start to grow from the ground!");
      }
      PlaceFeature(x, y, kFeatureHerbSeeds);
    }
  } else if (item->status == kUncursedStatus) {
    PrintMessage("Lots of tasty things drop from the %s.", name.c_str());
    DropWhileRandom(3, kApple, false);
    DropWhileRandom(3, kLoafOfBread, false);
    DropWhileRandom(3, kPlantSeed, false);
    DropWhileRandom(2, kPieceOfFreshMeat, false);
    DropRandomFood(3, false);
  } else {
    // All three loops below can end on their first roll, so a cursed horn may yield nothing
    // despite this message.
    PrintMessage("Some items drop from the %s.", name.c_str());
    DropWhileRandom(2, kApple, false);
    DropWhileRandom(2, kPlantSeed, false);
    DropWhileRandom(2, kPieceOfRawMeat, false);
  }
}

}  // namespace varn
