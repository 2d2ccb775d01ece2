// Crafting over several turns: smithing at a forge, cooking with a cooking
// set, cutting missiles with a fletchery set. Each craft announces itself,
// runs as a multi-turn action and only then makes its skill check; one cut
// short ends without a check and uses nothing.
#include "character/crafting_skills.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "state/level_change_words.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_speech.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/special_inhabitants.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kSmithingMasterLevel = 12;  // a Weaponsmith works four times as fast from here
// From this level an Archer needs three quarters of the turns at fletchery and gets half as many
// missiles again; UseFletcherySet applies both.
constexpr int kMasterArcherLevel = 18;


// -10 blessed, +10 cursed, 0 uncursed (or no item).
int StatusModifier(const Item* item) {
  // The smithing functions add these values to the difficulty of their checks, so a blessed tool,
  // piece or ingot eases the work and a cursed one hampers it. With a blessed hammer, a cursed
  // anvil and an uncursed piece the sum is 0.
  if (item == nullptr) return 0;
  if (item->status == kBlessedStatus) return -10;
  if (item->status == kCursedStatus) return 10;
  return 0;
}

bool IsMasterSmith() {
  return Game.Identity.classIndex == kWeaponsmith && Game.Vitals.level >= kSmithingMasterLevel;
}

bool IsMasterArcher() {
  return Game.Identity.classIndex == kArcher && Game.Vitals.level >= kMasterArcherLevel;
}

}  // namespace

// The craft's turns, with the flag that holds random teleports back while
// it runs. True when the work was done, false when it was cut short.
bool WorkForTurns(int turns, const std::string& continuation) {
  // The flag must be cleared on every way out, so it goes down before the result is read. Either
  // of the two multi-turn flags, stopped or aborted, counts as work cut short.
  PCInLongAction() = 1;
  RunMultiTurnAction(turns, continuation);
  PCInLongAction() = 0;
  return MultiTurnState().MultiTurnActionStopped == 0 &&
         MultiTurnState().MultiTurnActionAborted == 0;
}

// The turns of a craft may take a carried stack away: it is looked up again
// where it was before anything of it is used.
bool IsInBackpack(const Item* item, int uid) {
  // The walk starts behind the list's head node. `item` may already be gone, so only its address
  // is compared until a node is found to hold it; the uid then tells the same item from a new one
  // that happens to lie at that address.
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (node->item == item) return item->uid == uid;
  }
  return false;
}

// One piece of a backpack stack leaves the game.
void UseOnePieceFromBackpack(Item* stack) {
  if (stack->pieces > 1) {
    --stack->pieces;
  } else {
    // With the last piece the stack itself is deleted, so a caller must not touch the pointer
    // after this call and has to take names or other values from it beforehand.
    DeleteItemFromBackpack(stack);
  }
}

// A single piece of the chosen backpack stack, taken out.
std::unique_ptr<Item> TakeOnePiece(const Item* stack) {
  // The caller owns the returned copy, and it is no longer part of the backpack. Whoever holds it
  // must put it back, or it is destroyed with the pointer.
  std::unique_ptr<Item> piece = CopyItem(stack);
  piece->pieces = 1;
  RemoveItemFromBackpack(piece.get());
  return piece;
}

// The backpack entry the player picks, or null.
Item* ChooseFromBackpack(const char* prompt, int filter) {
  InfoTabReaction choice;
  SelectFromBackpack(&choice, prompt, filter);
  RedrawGameScreen();
  // A negative letter means that nothing was picked. The game screen has been redrawn by then, so
  // messages of the caller appear on it in either case.
  if (choice.letter < 0) return nullptr;
  return GetBackpackItem(choice.letter);
}

namespace {

// Relies on the ore kinds standing in one unbroken run from iron to eternium. A kind inserted
// between them would be smelted too, and IngotOfOre would turn it into iron unless it got a case
// of its own.
bool IsOre(int kind) { return kind >= kPieceOfIronOre && kind <= kPieceOfEterniumOre; }

bool IsIngot(int kind) {
  return kind == kIronIngot || kind == kMithrilIngot || kind == kAdamantiumIngot ||
         kind == kEterniumIngot;
}

bool IsForgeableMaterial(int material) {
  return material == kMaterialIron || material == kMaterialMithril || material == kMaterialGold ||
         material == kMaterialAdamantium || material == kMaterialEternium;
}

int IngotOfOre(int ore) {
  switch (ore) {
    case kPieceOfMithrilOre:
      return kMithrilIngot;
    case kPieceOfAdamantiumOre:
      return kAdamantiumIngot;
    case kPieceOfEterniumOre:
      return kEterniumIngot;
    default:
      return kIronIngot;
  }
}

// Purer ores give up their metal more easily.
int OreEase(int ore) {
  // SmeltOre subtracts this from its modifier, which lowers both the difficulty of the check and
  // the chance that a failure ruins the ore.
  switch (ore) {
    case kPieceOfMithrilOre:
      return 5;
    case kPieceOfAdamantiumOre:
      return 10;
    case kPieceOfEterniumOre:
      return 20;
    default:
      return 0;
  }
}

bool IsArmorCategory(int category) {
  switch (category) {
    case kCategoryHelmets:
    case kCategoryArmor:
    case kCategoryShields:
    case kCategoryGauntlets:
    case kCategoryGirdles:
    case kCategoryBoots:
    case kCategoryBracers:
      return true;
    default:
      return false;
  }
}

// A to-hit or damage modifier of a weapon rises by 1d4 while it is below 9,
// the more rarely the higher it already is.
bool RaiseWeaponModifier(int32_t* modifier) {
  // Takes one roll in two up to a modifier of 2, and one in eight at 8. The limit is tested before
  // the rise, so an 8 can still end as high as 12, after which nothing more is added. The lower
  // bound of 2 also keeps the range valid for zero and negative modifiers.
  if (*modifier >= 9 || Random(std::max(2, *modifier)) != 0) return false;
  *modifier += Random(4) + 1;
  return true;
}

bool ImproveArmor(Item* item) {
  const int dv = item->dv_mod;
  // Up to 5 above the type's base value DV rises without a roll, so PV gets its turn only when DV
  // is past that mark and its roll fails. With base 0 and DV 6 the roll is one in 15; a success
  // there ends the work, as only one value may rise. The absolute value keeps the range positive
  // for penalties.
  if (dv <= BaseDVOfType(item->id) + 5 || Random(2 * std::abs(dv) + 3) == 0) {
    item->dv_mod += Random(3) + 1;
    return true;
  }
  const int pv = item->pv_mod;
  if (pv <= BasePVOfType(item->id) + 3 || Random(2 * std::abs(pv) + 3) == 0) {
    item->pv_mod += Random(3) + 1;
    return true;
  }
  return false;
}

bool ImproveMeleeWeapon(Item* item) {
  // The order sets the priority: damage is tried only when to-hit did not rise, and DV only when
  // neither did. DV gains a single point and just while it is at most 3 above the type's base; at
  // DV 0 that is one chance in three.
  if (RaiseWeaponModifier(&item->me_attack_mod)) return true;
  if (RaiseWeaponModifier(&item->me_damage_mod)) return true;
  const int dv = item->dv_mod;
  if (dv <= BaseDVOfType(item->id) + 3 && Random(std::abs(dv) + 3) == 0) {
    ++item->dv_mod;
    return true;
  }
  return false;
}

bool ImproveMissileWeapon(Item* item) {
  // The short-circuit keeps it to one value: damage is rolled for only when to-hit stayed as it
  // was.
  return RaiseWeaponModifier(&item->mi_attack_mod) || RaiseWeaponModifier(&item->mi_damage_mod);
}

// How much the item's present modifiers make a further improvement harder.
int ModifierDifficulty(const Item* item) {
  // Absolute values are used, so penalties make the work harder just as bonuses do. A melee weapon
  // with -3 to hit and +2 damage counts 12 * 5 = 60.
  switch (GetItemFilterCategory(item)) {
    case kFilterMeleeWeapons:
      return 12 * (std::abs(item->me_attack_mod) + std::abs(item->me_damage_mod));
    case kCategoryMissileWeapons:
      return 8 * (std::abs(item->mi_attack_mod) + std::abs(item->mi_damage_mod));
    default:
      return 18 * (std::abs(item->dv_mod) + std::abs(item->pv_mod));
  }
}

// The improvement a successful check earns, at most one value.
void ImproveByCategory(Item* item) {
  // The name is taken before any modifier changes, so the closing message speaks of the piece as
  // it was when the work began.
  const std::string name = ItemName(item);
  const int category = GetItemFilterCategory(item);
  bool improved = false;
  if (IsArmorCategory(category)) {
    improved = ImproveArmor(item);
  } else if (category == kFilterMeleeWeapons) {
    improved = ImproveMeleeWeapon(item);
  } else if (category == kCategoryMissileWeapons) {
    improved = ImproveMissileWeapon(item);
  } else {
    const bool plural = ItemNameIsPlural(item);
    PrintMessage("%s now look%s much better.", plural ? "They" : "It", plural ? "" : "s");
  }
  if (improved) {
    PrintYouMessage("manage to improve the %s.", name.c_str());
  } else {
    PrintMessage("Despite your best efforts the quality of the %s does not improve.", name.c_str());
  }
}

// The forge's work on a piece taken out of the backpack; it goes back
// when done.
void WorkPieceAtForge(std::unique_ptr<Item> piece, Item* hammer, Item* anvil, int h) {
  // The order of the cases matters: an artifact is refused before a fee is asked, and rust is
  // dealt with before anything else can be done, so a rusty piece needs a second visit to be
  // improved.
  if (IsArtifact(piece.get())) {
    PrintMessage("It is beyond your power to work on artifacts.");
  } else if (piece->rusty != 0) {
    if (PayForgeFee() != 0) RemoveRustAtForge(hammer, anvil, piece.get(), h);
  } else if (IsOre(piece->id)) {
    if (PayForgeFee() != 0) {
      // SmeltOre takes over ownership, since the ore may be used up. The early return is needed
      // because `piece` is empty after the release and must not reach the AddItemToBackpack below.
      SmeltOre(hammer, anvil, piece.release(), h);
      return;
    }
  } else {
    // The piece has already left the backpack, so it cannot be picked as its own material. The fee
    // is asked only once an ingot has been chosen.
    Item* material = ChooseFromBackpack("Choose some material to work with", kFilterIngots);
    if (material == nullptr) {
      TakeNoTime();
    } else if (!IsIngot(material->id)) {
      PrintYouMessage("need some kind of ingot to work with.");
      TakeNoTime();
    } else if (PayForgeFee() != 0) {
      // A result other than 0 means the work reached its check and the ingot was still in the
      // backpack, so one is used up whether the check succeeded or not. With 0 the ingot is kept.
      if (ImproveItemAtForge(hammer, anvil, piece.get(), material, h) != 0) {
        UseOnePieceFromBackpack(material);
      }
    }
  }
  AddItemToBackpack(std::move(piece));
}

// Turns needed for each missile: UseFletcherySet multiplies this by the number it rolled. Tiny
// quarrels take the default.
int FletcheryChoiceTurnsFactor(char answer) {
  switch (answer) {
    case 'A':
      return 7;
    case 'Q':
      return 10;
    default:
      return 5;
  }
}

}  // namespace

// Checks state, forge, anvil and hammer before the player is asked for an item, so nothing has
// left the backpack when one of them is missing. `h` is handed down unchanged and ends as an
// addend to the difficulty of whichever smithing check is made.
void UseSmithingSkill(int h) {
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 0) == 0) {
    TakeNoTime();
    return;
  }
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeatureForge) {
    PrintYouMessage("need to find a suitable forge.");
    TakeNoTime();
    return;
  }
  int source = 0;
  Item* anvil = FindBestCarriedItemOfType(kAnvil, &source);
  if (anvil == nullptr) {
    PrintMessage("You suddenly discover that this forge lacks an anvil. Find one!");
    return;
  }
  Item* hammer = GetWieldedHammer();
  if (hammer == nullptr) {
    PrintMessage("You should wield a hammer to do the work.");
    TakeNoTime();
    return;
  }
  const Item* chosen = ChooseFromBackpack("Select an item to work on", kFilterMetal);
  if (chosen == nullptr) {
    TakeNoTime();
    return;
  }
  // From here the single piece belongs to WorkPieceAtForge, and `chosen` is not used again, as its
  // stack may have lost its last piece.
  WorkPieceAtForge(TakeOnePiece(chosen), hammer, anvil, h);
}

// Returns 1 when the ingot is spent and 0 when it is not: wrong material, work cut short or an
// ingot that vanished. The item stays the caller's and is changed in place.
int ImproveItemAtForge(Item* hammer, Item* anvil, Item* item, Item* ingot, int h) {
  const int material = GetItemMaterial(item);
  if (!IsForgeableMaterial(material)) {
    ShowInfoBox("Forging...", "You should try to work on some kind of metal.");
    return 0;
  }
  if (GetItemMaterial(ingot) != material) {
    ShowInfoBox("Forging...",
                "You need something made out of the same material as the item to be worked on.");
    return 0;
  }
  // The tools may leave the PC during the work: their blessings count as
  // they stood when it began.
  int s =
      StatusModifier(hammer) + StatusModifier(anvil) + StatusModifier(item) + StatusModifier(ingot);
  const std::string name = ItemName(item);
  const int ingot_uid = ingot->uid;
  NotifyGameEvent(kForgeEvent);
  PrintYouMessage("start to work on the %s.", name.c_str());
  // A skill of 60 gives 140 turns, which a master smith brings down to 35.
  int turns = 200 - GetPCSkill(kSkillSmithing);
  if (IsMasterSmith()) turns /= 4;
  if (!WorkForTurns(turns, Format("continue to work on the %s", name.c_str()))) return 0;
  // An ingot that left the backpack meanwhile cannot be worked in.
  if (!IsInBackpack(ingot, ingot_uid)) return 0;
  // A broken item is only repaired, never improved in the same session. The attempt skips the
  // difficulty of its modifiers and costs the ingot even when it fails.
  if (item->broken != 0) {
    if (PCSkillCheck(kSkillSmithing, s + 120 + h) != 0) {
      PrintYouMessage("manage to repair the %s.", name.c_str());
      item->broken = 0;
    } else {
      PrintYouMessage("fail to repair the %s.", name.c_str());
    }
    return 1;
  }
  // Example: a +3, +2 melee weapon and a blessed hammer, the rest uncursed, give 60 - 10 = 50. At
  // level 15 a Weaponsmith halves that to 25 and has 10 left, so the check is made at 130 + h;
  // another profession gets 70 - 15 = 55 and checks at 175 + h. The level can lower `s` to 0 but
  // not below.
  s += ModifierDifficulty(item);
  if (Game.Identity.classIndex == kWeaponsmith && s > 0) {
    s /= 2;
  } else {
    s += 20;
  }
  s = std::max(0, s - Game.Vitals.level);
  if (PCSkillCheck(kSkillSmithing, s + 120 + h) == 0) {
    PrintYouMessage("fail to improve the %s.", name.c_str());
    return 1;
  }
  ImproveByCategory(item);
  return 1;
}

void RemoveRustAtForge(Item* hammer, Item* anvil, Item* item, int h) {
  // Summed before the work starts, because the turns may take a tool away from the PC; hammer and
  // anvil are not read again after it.
  const int s = StatusModifier(hammer) + StatusModifier(anvil) + StatusModifier(item);
  const std::string name = ItemName(item);
  NotifyGameEvent(kForgeEvent);
  PrintYouMessage("start to work on the %s.", name.c_str());
  if (!WorkForTurns(IsMasterSmith() ? 6 : 25, Format("continue to work on the %s", name.c_str()))) {
    return;
  }
  const int smithing = GetPCSkill(kSkillSmithing);
  if (PCSkillCheck(kSkillSmithing, s + 110 + h) != 0) {
    item->rusty = 0;
    PrintYouMessage("remove the rust from the %s.", name.c_str());
    return;
  }
  // Decides whether a failed check does harm. With s = 10 and a skill of 50 the roll runs from 0
  // to 199, and 0 to 10 break the item, 11 chances in 200. A negative `s`, as from a blessed tool,
  // rules damage out. The lower bound of 1 keeps the range valid at a skill of 0.
  if (s < Random(std::max(1, 4 * smithing)) || !ItemCanBeBroken(item) || item->broken != 0) {
    PrintYouMessage("fail to remove the rust.");
    return;
  }
  PrintYouMessage("seriously damage the %s!", name.c_str());
  item->broken = 1;
}

void SmeltOre(Item* hammer, Item* anvil, Item* ore, int h) {
  // Owns the ore from the first line, so each return that does not hand it back to the backpack
  // destroys it. That covers success, ruin and, unlike the other crafts, work that was cut short.
  std::unique_ptr<Item> piece(ore);
  int s = StatusModifier(hammer) + StatusModifier(anvil) + StatusModifier(ore);
  const std::string name = ItemName(ore);
  NotifyGameEvent(kForgeEvent);
  PrintYouMessage("start to work on the %s.", name.c_str());
  if (!WorkForTurns(25, Format("continue to work on the %s", name.c_str()))) {
    PrintMessage("The %s is ruined.", name.c_str());
    return;
  }
  s -= OreEase(ore->id);
  if (PCSkillCheck(kSkillSmithing, s + 110 + h) != 0) {
    std::unique_ptr<Item> ingot = CreateItem(IngotOfOre(ore->id));
    // CreateItem sets the number of ingots, so the wording follows the pieces it returned.
    const bool single = ingot->pieces == 1;
    PrintYouMessage("smelt the %s and form %s into %singot%s!", name.c_str(),
                    single ? "it" : "them", single ? "an " : "", single ? "" : "s");
    AddItemToBackpack(std::move(ingot));
    return;
  }
  PrintYouMessage("do not manage to extract any metal from the %s.", name.c_str());
  // Iron ore with uncursed tools has s = 0, so only a roll of 0 ruins it: one chance in 100 at a
  // skill of 25. Mithril ore in the same case has s = -5 and survives.
  if (Random(std::max(1, 4 * GetPCSkill(kSkillSmithing))) <= s) {
    EndMessageLine();
    PrintMessage("On the other hand you succeed in ruining the %s.", name.c_str());
    return;
  }
  // An ore that survives the failure goes back to the backpack, but the effort costs 2 to 10
  // points of nutrition.
  AddPCNutrition(-RollDice("2d5"));
  AddItemToBackpack(std::move(piece));
}

void CookFood(Item* set) {
  if (CheckActionPossible(0, 1, 0, 0, 0, 0, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  // A caller may pass the set to be used; with null the best one carried is looked up.
  if (set == nullptr) {
    int source = 0;
    set = FindBestCarriedItemOfType(kCookingSet, &source);
  }
  if (set == nullptr) {
    PrintYouMessage("need some cooking equipment.");
    TakeNoTime();
    return;
  }
  if (BackpackHasNoFood()) {
    PrintYouMessage("need something edible to be able to cook.");
    TakeNoTime();
    return;
  }
  // The set's status is turned into numbers now, so the set need not be read again after turns in
  // which it may be lost.
  const int c = set->status == kBlessedStatus ? 2 : (set->status == kCursedStatus ? 40 : 10);
  int turns = set->status == kBlessedStatus ? 10 : (set->status == kCursedStatus ? 50 : 25);
  Item* stack = ChooseFromBackpack("Select something to cook", kCategoryFood);
  if (stack == nullptr) {
    TakeNoTime();
    return;
  }
  const int uid = stack->uid;
  // Cooking works on a copy while the stack stays in the backpack. Nothing has to be put back when
  // the work is refused or cut short; the stack loses its piece only after the check.
  std::unique_ptr<Item> piece = CopyItem(stack);
  piece->pieces = 1;
  const std::string name = ItemName(piece.get());
  if (piece->cooked != 0) {
    PrintMessage("The %s has already been cooked.", name.c_str());
    return;
  }
  if (piece->id != kPieceOfRawMeat && piece->id != kCorpse && piece->id != kPieceOfFishMeat) {
    PrintYouMessage("can't cook the %s.", name.c_str());
    return;
  }
  if (piece->unpaid != 0 && IsShopAttended()) {
    int x = 0;
    int y = 0;
    const Monster* keeper = FindShopkeeper(&x, &y);
    if (keeper != nullptr) {
      MonsterOrVoiceSays(keeper, "booms", "A voice in your mind booms", "%s",
                         "No festivities in my shop, please!");
    }
    return;
  }
  // This first check affects only the time, not the outcome. A corpse over an uncursed set takes
  // 25 + 10 = 35 turns, or 17 when the check succeeds.
  if (piece->id != kPieceOfRawMeat) turns += 10;
  if (PCSkillCheck(kSkillCooking, 200) != 0) turns /= 2;
  PrintYouMessage("start to cook the %s.", name.c_str());
  if (!WorkForTurns(turns, Format("continue to cook the %s", name.c_str()))) return;
  // The stack may have rotted, been stolen or otherwise gone during the turns; without this test
  // the code below would use a pointer to a deleted item.
  if (!IsInBackpack(stack, uid)) return;
  const int learning = GetPCAttribute(kLearning);
  if (PCSkillCheck(kSkillCooking, GetPCSkill(kSkillCooking) + c) == 0) {
    PrintYouMessage("ruin the %s.", name.c_str());
    UseOnePieceFromBackpack(stack);
    // A learning of 15 earns the mark on rolls 1 to 14, so in 14 cases of 100. A ruined meal can
    // teach too, but brings one mark where a success brings two.
    if (Random(100) + 1 < learning) AddPCSkillMarks(kSkillCooking, 1);
    return;
  }
  PrintYouMessage("are successful.");
  if (Random(100) + 1 < learning) AddPCSkillMarks(kSkillCooking, 2);
  const int status = piece->status == kCursedStatus ? 1 : piece->status;
  std::unique_ptr<Item> cooked;
  // Raw meat becomes an item of another kind, so what the PC knows of it and whether it is unpaid
  // must be copied over by hand. Corpses and fish keep their kind and are marked as cooked
  // instead, which is what bars a second cooking.
  if (piece->id == kPieceOfRawMeat) {
    cooked = CreateItemWithStatus(kPieceOfFreshMeat, 0, piece->status_known, status);
    cooked->pieces = 1;
    cooked->known = piece->known;
    cooked->known_to_rot = piece->known_to_rot;
    cooked->unpaid = piece->unpaid;
  } else {
    cooked = std::move(piece);
    cooked->cooked = 1;
    cooked->status = status;
  }
  UseOnePieceFromBackpack(stack);
  AddItemToBackpack(std::move(cooked));
}

// Returns 1 when this use spent the set's last charge and 0 otherwise, also when no work was done.
// The set is not removed here; the result tells the caller that it is used up.
int UseFletcherySet(Item* set) {
  const std::string set_name = ItemName(set);
  if (GetPCSkill(kSkillFletchery) <= 0) {
    PrintYouMessage("have no idea on how to use the %s.", set_name.c_str());
    TakeNoTime();
    return 0;
  }
  if (CheckActionPossible(0, 1, 0, 0, 0, 0, 0, 0) == 0) {
    TakeNoTime();
    return 0;
  }
  if (BackpackHasNoWoodForBridges()) {
    PrintYouMessage("need some unworked wood to create missiles.");
    TakeNoTime();
    return 0;
  }
  int d = set->status == kBlessedStatus ? 20 : (set->status == kCursedStatus ? -20 : 0);
  Item* wood = ChooseFromBackpack("Select some raw wood to work on", kFilterWooden);
  if (wood == nullptr) return 0;
  if (wood->status == kBlessedStatus) d += 10;
  if (wood->status == kCursedStatus) d -= 10;
  const char answer = AskQuestion(
      "AQTZ", 'x', "Use fletchery", "%s",
      "Do you want to create\n    [a] arrows,\n    [q] quarrels or\n    [t] tiny quarrels.\n"
      "Your choice [AQT, Z to abort]?");
  int n = 0;
  int kind = kArrow;
  switch (answer) {
    case 'A':
      n = RollDice("4d4");
      break;
    case 'Q':
      n = RollDice("2d4");
      d -= 10;
      kind = kQuarrel;
      break;
    case 'T':
      n = RollDice("5d3");
      d -= 25;
      kind = kDarkElvenQuarrel;
      break;
    default:
      return 0;
  }
  // Example: 10 arrows rolled for a blessed log become 10 * 3 * 2 = 60. Cursed wood halves the
  // number, and the minimum of 2 applies after that, so a roll of 2 does not shrink to a single
  // missile.
  if (wood->id == kLog) n *= 3;
  if (wood->status == kCursedStatus) n /= 2;
  if (wood->status == kBlessedStatus) n *= 2;
  n = std::max(2, n);
  int turns = FletcheryChoiceTurnsFactor(answer) * n;
  if (IsMasterArcher()) turns = turns * 3 / 4;
  // The 60 arrows above take 7 * 60 = 420 turns, or 315 for a master archer. In the wilderness a
  // tenth of that is held between 2 and 8, so both come to 8.
  if (CurrentLevelKind() == kLevelKindWilderness) turns = std::max(2, std::min(8, turns / 10));
  const std::string wood_name = ItemName(wood);
  const int wood_uid = wood->uid;
  EndMessageLine();
  PrintYouMessage("start to work on new ammunition.");
  if (!WorkForTurns(turns, "continue to work on new ammunition")) return 0;
  // Cut short or without its wood, the work ends before the check and costs neither wood nor a
  // charge.
  if (!IsInBackpack(wood, wood_uid)) return 0;
  if (PCSkillCheck(kSkillFletchery, d + 100 - (IsMasterArcher() ? 20 : 0)) != 0) {
    std::unique_ptr<Item> missiles = CreateItem(kind);
    // The master's extra half is added only here, after the turns were computed from `n`, so it
    // costs no time: 60 arrows become 90.
    missiles->pieces = IsMasterArcher() ? n + n / 2 : n;
    missiles->broken = 0;
    PrintYouMessage("create a %s.", ItemName(missiles.get()).c_str());
    UseOnePieceFromBackpack(wood);
    AddItemToBackpack(std::move(missiles));
  } else {
    PrintYouMessage("fail to create useful missiles from the %s.", wood_name.c_str());
    UseOnePieceFromBackpack(wood);
  }
  // Failure wears the set as much as success does, since both branches come through here.
  --set->charges;
  if (set->charges == 0) PrintYouMessage("use up your %s.", set_name.c_str());
  return set->charges <= 0 ? 1 : 0;
}

}  // namespace varn
