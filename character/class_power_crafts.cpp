// The class powers that work on items: recharging wands, lifting curses,
// poisoning potions, melting metal into ingots and turning corpses into
// iron rations. Messages without a subject are the PC's own ("You fail.").
#include "character/class_power_crafts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/crafting_skills.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/drinking.h"
#include "magic/mana_absorption.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_map.h"
#include "world/special_inhabitants.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// Charged for each charge the PC asks to invest, even those the wand can't hold: 4 charges cost
// 200 power points.
constexpr int kPowerPointsPerCharge = 50;
// The prompt in RechargeWand also spells this limit out as text, so the two have to change
// together.
constexpr int kMostChargesInvested = 100;
constexpr int kOverloadGhostBonus = 15;
constexpr int kMeltingMasterLevel = 12;  // from here the metal melts four times as fast
constexpr int kIngotKnownAboveLevel = 24;
constexpr int kIronRationTurns = 12;
constexpr int kMetalPerIngot = 100;
// Written to Game.SanctifyTimer after each attempt that got as far as choosing a potion, whether
// or not it was water.
constexpr int16_t kSanctifyPause = 300;


// Price of a shop's item that isn't paid for yet, and 0 for the PC's own. Callers take it before
// they change the item and give it to CheckWareValueChange afterwards.
int64_t UnpaidPrice(const Item* item) { return item->unpaid != 0 ? ItemShopPrice(item) : 0; }

// These kinds refuse new charges in RechargeWand, but the refusal comes after the power points are
// spent.
bool IsUnrechargeableWand(int kind) {
  return kind == kWandOfDeath || kind == kWandOfEarthquakes || kind == kWandOfWishing ||
         kind == kWandOfDestruction;
}

// More charges than the wand holds tax the caster; far more tear it apart.
// False when the wand exploded (it is then gone).
bool InvestCharges(Item* wand, int invested, int deficit) {
  // Kept as a copy, since it serves the messages and also the ending description once the wand has
  // been torn apart.
  const std::string name = ItemName(wand);
  const int base = BaseChargesOfType(wand->id);
  const int total = invested + wand->charges;
  // The limits are strict multiples of the kind's base charges. With a base of 5, a total of 16 or
  // more explodes, 11 to 15 overtaxes the caster, 6 to 10 risks a small drain, and 5 or less goes
  // smoothly.
  if (total > 3 * base) {
    PrintYouMessage("overload the %s!", name.c_str());
    EndMessageLine();
    PrintMessage("It explodes in a horrible energy eruption!");
    EndMessageLine();
    // A total of 16 charges with 30 power points lacking gives the dice text "16d6+30".
    DamagePC(RollDice("%dd6+%d", total, deficit));
    SetEndingDescription(Format("was shredded by an overloaded %s", name.c_str()).c_str());
    AddGhostCreationBonus(kOverloadGhostBonus);
    // The caller destroys the wand when this method returns false, so a shop's wand has to be
    // charged for here, while it still exists.
    if (wand->unpaid != 0) ChargeDestroyedWare(wand);
    // RechargeWand returns at once after an explosion and skips its own redraw request, so it is
    // made here.
    StatusRedrawFlags.all = 1;
    return false;
  }
  if (total > 2 * base) {
    PrintYouMessage("greatly overtax your mana reserves!");
    // The loss equals the charges above the base: base 5 and total 12 change Mana by -7.
    ChangePCAttribute(kMana, base - total);
  } else if (total > base && Random(100) < 5 * (total - base) + deficit) {
    // The risk grows with the excess and with the missing power points. With base 5, total 8 and
    // 10 points lacking, the roll has to fall below 5 * 3 + 10 = 25 for the drain to strike.
    PrintYouMessage("are drained by the excessive mana connection between your aura and the %s!",
                    name.c_str());
    ChangePCAttribute(kMana, -1);
  } else {
    PrintYouMessage("charge the %s.", name.c_str());
  }
  return true;
}

// The melting's turns as a count the turn loop takes: never 0, and a
// weight beyond the 32-bit range counts as the most it can hold.
int MeltingTurns(int64_t weight) {
  // The weight is capped before the division, so a master's longest melting is a quarter of the
  // 32-bit maximum. A weight of 3 gives 3 / 4 = 0 for a master, which the last line lifts to 1.
  int64_t turns = std::min<int64_t>(weight, std::numeric_limits<int32_t>::max());
  if (Game.Vitals.level >= kMeltingMasterLevel) turns /= 4;
  return static_cast<int>(std::max<int64_t>(1, turns));
}

// What a cursed or uncursed tool or piece loses of the metal.
int64_t MetalAfterStatus(int64_t metal, int status) {
  // FormIngots applies this twice, for the hammer and then for the worst piece, so the losses
  // multiply: 1000 becomes 700 under a cursed hammer and then 630 with uncursed pieces. Blessed
  // status costs nothing, and fractions are dropped.
  if (status == kCursedStatus) return metal * 7 / 10;
  if (status == kUncursedStatus) return metal * 9 / 10;
  return metal;
}

// A backpack entry marked for melting; the turns of the work may take it
// away, so it is looked up again by its uid before it is used.
struct MarkedPiece {
  // May point to an item that no longer exists once turns have passed; IsInBackpack has to confirm
  // it together with the uid before anything is read through it.
  Item* item;
  int uid;
};

// The marked entries, from the last to the first, with their summed weight
// and their one material. False when the choice is refused (the refusal is
// said).
bool CollectMarkedPieces(std::vector<MarkedPiece>* pieces, int64_t* weight, int* material) {
  // Reads the marks of the item choosing, so it has to run after InitializeNiceItemChoosing and
  // before FreeNiceItemChoosing. On a refusal the outputs may be partly filled and must not be
  // used.
  for (int n = BackpackEntryCount() - 1; n >= 0; --n) {
    if (!IsNiceItemChosen(n)) continue;
    Item* item = GetBackpackItem(n);
    // One marked artifact refuses the whole selection instead of being skipped, so nothing is
    // melted by halves.
    if (IsArtifact(item)) {
      PrintYouMessage("can't melt down the %s.", ItemName(item).c_str());
      return false;
    }
    // The first marked piece sets the material and the later ones are compared with it. With no
    // piece marked the material stays as the caller set it, so the caller tests for an empty list
    // first.
    if (!pieces->empty() && GetItemMaterial(item) != *material) {
      PrintYouMessage("must select items from one material only.");
      return false;
    }
    *material = GetItemMaterial(item);
    *weight += ItemWeight(item);
    pieces->push_back({item, item->uid});
  }
  return true;
}

// The craft's turns with the upkeep's warnings held back.
bool WorkQuietlyForTurns(int turns, const std::string& continuation) {
  SetUpkeepWarningsEnabled(0);
  // The result is held in a variable so that the warnings come back on both after finished and
  // after interrupted work.
  const bool done = WorkForTurns(turns, continuation);
  SetUpkeepWarningsEnabled(1);
  // Work that ran its full course still counts as undone if the PC has no hit points left, so
  // callers then create nothing.
  return done && Game.Vitals.hitPoints > 0;
}

// Melts what is still carried of the marked pieces into ingots; the pieces
// are gone whether or not an ingot comes of them.
void FormIngots(const std::vector<MarkedPiece>& pieces, int material, int hammer_status) {
  // Starts at the best status so that the minimum finds the worst one; this relies on cursed being
  // less than uncursed and uncursed less than blessed.
  int lowest_status = kBlessedStatus;
  bool any_known = false;
  int64_t weight = 0;
  for (const MarkedPiece& piece : pieces) {
    // If every marked piece was lost during the work, the weight stays 0 and the method ends with
    // the message about insufficient metal.
    if (!IsInBackpack(piece.item, piece.uid)) continue;
    lowest_status = std::min(lowest_status, piece.item->status);
    any_known = any_known || piece.item->known != 0;
    // Summed again here, because the weight from the marking may include pieces lost since. It has
    // to be read before the deletion.
    weight += ItemWeight(piece.item);
    DeleteItemFromBackpack(piece.item);
  }
  // Nine tenths of the weight, without the product leaving 64 bits.
  int64_t metal = weight / 10 * 9 + weight % 10 * 9 / 10;
  metal = MetalAfterStatus(metal, hammer_status);
  metal = MetalAfterStatus(metal, lowest_status);
  // Taken together, a weight of 1000 yields 900, a blessed hammer leaves it so, uncursed pieces
  // cut it to 810, and a failed smithing check halves it to 405: 4 ingots, with the remaining 5
  // lost.
  if (PCSkillCheckDefault(kSkillSmithing) == 0) metal /= 2;
  const int ingot_kind = IngotOfMaterial(material);
  if (ingot_kind < 0) FatalError("Unknown ingot type requested (%d).", material);
  if (metal < kMetalPerIngot) {
    PrintYouMessage("fail to create sufficient metal to form an ingot.");
    return;
  }
  std::unique_ptr<Item> ingots = CreateItem(ingot_kind);
  ingots->pieces = metal / kMetalPerIngot;
  ingots->status = lowest_status;
  // One known piece is enough to make the ingots known; a PC above level 24 knows them in any
  // case.
  ingots->known = any_known || Game.Vitals.level > kIngotKnownAboveLevel ? 1 : 0;
  if (ingots->pieces > 1) {
    PrintYouMessage("forge %lld ingots.", static_cast<long long>(ingots->pieces));
  } else {
    PrintYouMessage("create one new ingot.");
  }
  AddItemToBackpack(std::move(ingots));
}

}  // namespace

void RechargeWand() {
  const Item* chosen = ChooseFromBackpack("Select a wand to recharge", kCategoryWands);
  if (chosen == nullptr) return;
  // From here the wand is out of the backpack and owned by this method. Each path on which it
  // survives has to hand it back with AddItemToBackpack, or it is destroyed on return.
  std::unique_ptr<Item> wand = TakeOnePiece(chosen);
  AbsorbItemMana(wand.get(), kBackpackSource);
  if (TypeHasKindFlag(wand->id, kKindFlagRechargeable) != 0) {
    PrintYouMessage(
        "do not feel up to that task - much more powerful charges than you could ever provide are "
        "needed here!");
    AddItemToBackpack(std::move(wand));
    return;
  }
  int invested = static_cast<int>(AskNumber(
      0, kMostChargesInvested, "Recharge wand",
      "How many charges would you like to invest into the %s (max = 100, ENTER = 0)?",
      ItemName(wand.get()).c_str()));
  if (invested == 0) {
    PrintYouMessage("stop your attempt to recharge the wand.");
    AddItemToBackpack(std::move(wand));
    return;
  }
  const int64_t old_price = UnpaidPrice(wand.get());
  // With 170 power points and 4 charges, points_left is 170 - 200 = -30: the PC keeps 0 points and
  // the deficit of 30 raises the risk and the damage in InvestCharges.
  const int points_left = GetPCPowerPoints() - kPowerPointsPerCharge * invested;
  const int deficit = std::max(0, -points_left);
  SetPCPowerPoints(std::max(0, points_left));
  // A second recharging and a forbidden kind fail only here, after the points are paid. Investing
  // is then set to 0 so that the wand gains nothing below.
  if ((wand->flags & kItemRecharged) != 0 || IsUnrechargeableWand(wand->id)) {
    PrintYouMessage("fail.");
    invested = 0;
  } else if (!InvestCharges(wand.get(), invested, deficit)) {
    return;
  }
  wand->flags |= kItemRecharged;
  // Charges above the base are lost: a wand of base 5 that holds 2 and gets 6 ends with 5, not 8.
  wand->charges = std::min(BaseChargesOfType(wand->id), invested + wand->charges);
  CheckWareValueChange(wand.get(), old_price);
  AddItemToBackpack(std::move(wand));
  StatusRedrawFlags.all = 1;
}

void UncurseItem() {
  int body_part = -1;
  Item* item = SelectFromEquipmentOrBackpack("Select an item to uncurse it", &body_part, kFilterAll);
  // Done before the test for a cancelled choice, so that the map returns in both cases.
  RedrawGameScreen();
  if (item == nullptr) return;
  const int64_t old_price = UnpaidPrice(item);
  // The item is changed in place, still worn or packed, so nothing needs to be put back. Lifting a
  // curse costs one point of Mana, and an artifact costs one more whether or not it was cursed: a
  // cursed artifact takes two.
  if (item->status == kCursedStatus) {
    ShowItemGlow(item, "silvery", "slightly warmer", false);
    item->status = Game.PCIsCrowned != 0 ? kBlessedStatus : kUncursedStatus;
    ChangePCAttribute(kMana, -1);
  } else {
    PrintYouMessage("waste your mana.");
  }
  if (IsArtifact(item)) ChangePCAttribute(kMana, -1);
  CheckWareValueChange(item, old_price);
}

// An empty pack, a cancelled choice and stunned hands call TakeNoTime; the refusals that follow
// return without it.
void PoisonPotion() {
  if (BackpackHasNoPotions()) {
    PrintYouMessage("don't have any potions.");
    TakeNoTime();
    return;
  }
  Item* stack = ChooseFromBackpack("Select a potion to be turned into poison", kCategoryPotions);
  if (stack == nullptr) {
    TakeNoTime();
    return;
  }
  if (IsPCStunned()) {
    PrintMessage("Your hands shake too much to open the potion.");
    TakeNoTime();
    return;
  }
  if (ShopForbidsDrinking(stack)) return;
  if (stack->id == kPhialOfDuzodudav) {
    PrintMessage("The %s is empty.", ItemName(stack).c_str());
    return;
  }
  if (IsArtifact(stack) || stack->id == kPotionOfWater || stack->id == kPotionOfCarrotJuice) {
    PrintMessage("This doesn't seem to work.");
    return;
  }
  // Refused only while the PC knows it is poison. An unknown one goes through the whole process,
  // so this message doesn't give its nature away, and it comes out identified.
  if (stack->id == kPotionOfPoison && stack->known != 0) {
    PrintMessage("But this potion is already poisonous!");
    return;
  }
  // Works on the whole stack, because one piece is separated only on the next line.
  if (PCHasPoisonousHands()) PoisonItem(stack);
  std::unique_ptr<Item> potion = TakeOnePiece(stack);
  // The old name has to be printed before the id changes, as ItemName is asked again for the new
  // kind to finish the sentence.
  PrintYouMessage("turn the %s into", ItemName(potion.get()).c_str());
  potion->id = kPotionOfPoison;
  const std::string poison = ItemName(potion.get());
  PrintMessage("a%s %s.", IsVowelStart(poison) ? "n" : "", poison.c_str());
  IdentifyItem(potion.get());
  AddItemToBackpack(std::move(potion));
}

void MeltDownItems() {
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeatureForge) {
    PrintYouMessage("need a forge to melt items.");
    TakeNoTime();
    return;
  }
  if (PayForgeFee() == 0) return;
  const Item* hammer = GetWieldedHammer();
  if (hammer == nullptr) {
    PrintYouMessage("need a hammer to melt items.");
    TakeNoTime();
    return;
  }
  InitializeNiceItemChoosing(GetBackpack());
  ShowItemListScreen(GetBackpack(), "Select all items to be melted down");
  RedrawGameScreen();
  std::vector<MarkedPiece> pieces;
  int64_t weight = 0;
  int material = 0;
  // The marks are read in full before they are freed, and they are freed before any return,
  // refused selection or not.
  const bool accepted = CollectMarkedPieces(&pieces, &weight, &material);
  FreeNiceItemChoosing();
  if (!accepted) return;
  if (pieces.empty()) {
    TakeNoTime();
    return;
  }
  // Gold is turned away by name, apart from the metal test. The empty selection was handled above,
  // so the material here comes from a real piece.
  if (material == kMaterialGold || !IsMetalMaterial(material)) {
    PrintMessage("This material is not suitable.");
    return;
  }
  // The hammer may leave the PC's hand during the work: its blessing counts
  // as it stood when the work began.
  const int hammer_status = hammer->status;
  PrintYouMessage("begin to melt down items.");
  if (!WorkQuietlyForTurns(MeltingTurns(weight), "continue to melt down stuff")) return;
  // Found out only after the turns have been spent; the marked pieces stay in the backpack.
  if (material == kMaterialTruesilver) {
    PrintYouMessage(
        "fail to heat this material sufficiently for it to melt. You stop your attempts feeling "
        "bitter disappointment.");
    return;
  }
  PrintYouMessage("finish your work.");
  FormIngots(pieces, material, hammer_status);
}

void MakeIronRation() {
  if (BackpackHasNoFood()) {
    PrintYouMessage("need something edible to be able to turn it into an iron ration.");
    TakeNoTime();
    return;
  }
  Item* stack = ChooseFromBackpack("Select something to turn into an iron ration", kCategoryFood);
  if (stack == nullptr) {
    TakeNoTime();
    return;
  }
  if (stack->id != kCorpse) {
    PrintMessage("Only corpses can be turned into iron rations.");
    TakeNoTime();
    return;
  }
  // The work takes turns, during which the stack may vanish; the uid tells afterwards whether the
  // pointer still means the same item.
  const int uid = stack->uid;
  // A copy of one piece gives the message a name for a single corpse, while the real stack stays
  // untouched until the work is done.
  std::unique_ptr<Item> corpse = CopyItem(stack);
  corpse->pieces = 1;
  PrintYouMessage("begin to turn the %s into an iron ration.", ItemName(corpse.get()).c_str());
  if (!WorkQuietlyForTurns(kIronRationTurns, "continue to create an iron ration")) return;
  // A corpse that rotted away or was lost during the work gives nothing.
  if (!IsInBackpack(stack, uid)) return;
  PrintYouMessage("finish your iron ration.");
  UseOnePieceFromBackpack(stack);
  int status = kCursedStatus;
  // Two separate cooking checks: success in the first gives a blessed ration, success in the
  // second an uncursed one, and two failures a cursed one. If a check succeeded 60 times in 100,
  // that would make 60, 24 and 16.
  if (PCSkillCheckDefault(kSkillCooking) != 0) {
    status = kBlessedStatus;
  } else if (PCSkillCheckDefault(kSkillCooking) != 0) {
    status = kUncursedStatus;
  }
  std::unique_ptr<Item> ration = CreateItem(kIronRation);
  ration->status = status;
  ration->known = 1;
  ration->pieces = 1;
  AddItemToBackpack(std::move(ration));
}

// A potion other than water goes back unchanged, but the timer is set all the same; only a
// cancelled choice leaves it alone.
void SanctifyPotion() {
  const Item* chosen = ChooseFromBackpack("Select a potion to sanctify it.", kCategoryPotions);
  if (chosen == nullptr) return;
  std::unique_ptr<Item> potion = TakeOnePiece(chosen);
  const std::string name = ItemName(potion.get());
  if (potion->id == kPotionOfWater) {
    PrintYouMessage("bless the %s.", name.c_str());
    potion->known = 1;
    potion->status = kBlessedStatus;
    potion->status_known = 1;
  } else {
    PrintYouMessage("don't manage to infuse any special powers into the %s.", name.c_str());
  }
  AddItemToBackpack(std::move(potion));
  Game.SanctifyTimer = kSanctifyPause;
}

}  // namespace varn
