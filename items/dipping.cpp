/*
 * Lets the player dip items into a potion, and works out what the potion does to them. DipCommand
 * copies the chosen item, takes those pieces out of the backpack or body slot, and asks for a
 * potion. DipItemIntoPotion then applies that potion's rule by its id, and the Outcome it gets
 * back helps decide whether the pieces return. Taking out and putting back share a DippedPieces
 * record, so an abandoned dip must go through PutPiecesBack or the pieces are lost. Unpaid wares
 * are priced before the potion acts, because the potion can alter the item itself.
 */
#include "items/dipping.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/ball_explosions.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "state/skill_ids.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Random draws of a transformation give up after this many refusals; the
// piece then stays as it was.
constexpr int kMostTransformationDraws = 1000;
// The limit applies to each gremlin separately, so a crowded area ends the search instead of
// looping forever.
constexpr int kMostGremlinTries = 1000;

// Returns a string by value, so the c_str() passed to a message stays valid just until that
// statement ends. A name needed later must be kept in a variable, as TransformByChaos does.
std::string NameOf(const Item* item) { return ItemName(item); }
// The "s" of a verb after the item's name.
const char* VerbEnding(const Item* item) { return ItemNameIsPlural(item) ? "" : "s"; }

// This asks about the item's kind, while IsProtected below reads a flag on the single item, which
// the oils here can set.
bool IsRustproofByNature(const Item* item) { return ItemHasKindFlag(item, kKindFlagRustproof) != 0; }
bool IsProtected(const Item* item) { return ItemHasFlag(item, kItemProtected); }

// What became of the dipped pieces. A destroyed ware was charged by the
// shop already.
enum class Outcome { kKept, kUsedUp, kWareDestroyed };

// ---- The pieces taken out for a dip --------------------------------------------

struct DippedPieces {
  // Owns the pieces while they are out of the inventory. Letting it go without PutPiecesBack or
  // AddItemToBackpack destroys them.
  std::unique_ptr<Item> copy;
  int source = kBackpackSource;  // a body part, or the backpack
  // Set by TakePiecesOut for worn items only, and tells PutPiecesBack whether the slot was emptied
  // or still holds the rest of the stack.
  bool whole_slot = false;
};

// Expects copy, its piece count and source to be filled in already. From a body part holding 10
// pieces with 4 in the copy, 6 stay worn and whole_slot is false; with 10 in the copy the slot is
// emptied.
void TakePiecesOut(DippedPieces& dip) {
  if (dip.source == kBackpackSource) {
    RemoveItemFromBackpack(dip.copy.get());
    return;
  }
  Item* worn = GetItemAtBodyPart(dip.source);
  dip.whole_slot = dip.copy->pieces >= worn->pieces;
  if (dip.whole_slot) {
    RemoveItemFromBodyPart(dip.source);
  } else {
    worn->pieces -= dip.copy->pieces;
  }
}

// Undoes TakePiecesOut and leaves copy empty on each path, so it must run at most once per dip.
void PutPiecesBack(DippedPieces& dip) {
  if (dip.source == kBackpackSource) {
    AddItemToBackpack(std::move(dip.copy));
  } else if (dip.whole_slot) {
    PutItemAtBodyPart(dip.source, std::move(dip.copy));
  } else {
    // Only the count goes back and the copy's own state is dropped. The copy must therefore still
    // match the worn stack, which DipCommand checks after a dip has taken effect.
    GetItemAtBodyPart(dip.source)->pieces += dip.copy->pieces;
    dip.copy.reset();
  }
}

// The shopkeeper forbids dipping into an unpaid potion inside the shop.
bool ShopForbidsDipping(const Item* potion) {
  // All three conditions must hold: the potion is unpaid, a shop is attended, and the PC stands in
  // a shop room. Otherwise the dip goes ahead.
  if (potion->unpaid == 0 || !IsShopAttended() || !IsShopRoomAt(PCX(), PCY())) return false;
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  MonsterOrVoiceSays(keeper, "yells", "A voice in your mind thunders", "%s",
                     "Stop dipping stuff into unpaid potions, ye scoundrel!");
  return true;
}

// ---- The outcomes --------------------------------------------------------------

Outcome ApplyCureCorruption(const Item* item) {
  // Just a message comes of this; the item is not changed. ApplyPoison also ends here for items
  // that poison has no use for.
  if (ItemHasProperty(item, kPropertyCorrupting) != 0) {
    PrintMessage("A vile stench arises as the liquid touches the %s!", NameOf(item).c_str());
  } else {
    PrintMessage("Nothing happens.");
  }
  return Outcome::kKept;
}

Outcome ApplyPoison(Item* item, int status) {
  const int category = GetItemCategory(item);
  if (GetItemFilterCategory(item) == kFilterMeleeWeapons || category == kCategoryMissiles) {
    // Poison adds up over repeated dips: a blessed potion gives 4 to 8, an uncursed one 2 to 4 and
    // a cursed one 1. Food below is merely marked with 1, however often it is dipped.
    item->is_poisoned += status == kBlessedStatus    ? RollDice("4d2")
                         : status == kUncursedStatus ? RollDice("2d2")
                                                     : 1;
    return Outcome::kKept;
  }
  if (category == kCategoryFood) {
    item->is_poisoned = 1;
    return Outcome::kKept;
  }
  return ApplyCureCorruption(item);
}

// Booze, boost mana and mana feed wands; `dice` by the potion's status,
// cursed first.
Outcome ApplyCharging(Item* item, const char* const (&dice)[3], int status) {
  // The clamp keeps the status a valid index into the three dice. An uncursed potion of mana, for
  // example, rolls 2d4 and so adds 2 to 8 charges.
  const int amount = RollDice(dice[std::clamp(status, 0, 2)]);
  if (GetItemCategory(item) != kCategoryWands) {
    PrintMessage("Nothing exciting happens.");
    return Outcome::kKept;
  }
  PrintMessage("The %s seems to soak up the liquid.", NameOf(item).c_str());
  // A wand of wishing must not gain charges this way: it loses one instead, and the test keeps the
  // count from going below zero.
  if (item->id == kWandOfWishing) {
    if (item->charges > 0) --item->charges;
    return Outcome::kKept;
  }
  EndMessageLine();
  PrintMessage("The %s glows for some seconds in a bright light.", NameOf(item).c_str());
  item->charges += amount;
  return Outcome::kKept;
}

// The order of the tests matters. Gold and fluff balls are settled before the status counts, and
// blessed or cursed water returns right after passing on its status, so only the remaining water
// blanks scrolls or causes rust.
Outcome ApplyWater(Item* item, const Item* potion) {
  const int status = potion->status;
  if (item->id == kGoldPiece) {
    PrintMessage("Nothing happens.");
    return Outcome::kKept;
  }
  if (item->id == kFluffBall) {
    BurstFluffBall(item, potion);
    return Outcome::kUsedUp;
  }
  if (status == kCursedStatus || status == kBlessedStatus) {
    item->status = status;
    // The item's status becomes known only if the water's was; otherwise the player would learn
    // the water's status from the item.
    if (potion->status_known != 0) item->status_known = 1;
    return Outcome::kKept;
  }
  if (GetItemCategory(item) == kCategoryScrolls && item->id != kBlankScroll) {
    if (IsArtifact(item)) {
      PrintMessage("The water is repelled by the %s!", NameOf(item).c_str());
    } else {
      PrintYouMessage("erase the %s!", NameOf(item).c_str());
      item->id = kBlankScroll;
      IdentifyItem(item);
    }
    return Outcome::kKept;
  }
  // Rust needs a material that can rust, and a piece that is not yet rusty, not an artifact, not
  // rustproof by its kind and not protected by oil.
  if (MaterialCanRust(GetItemMaterial(item)) && item->rusty == 0 && !IsArtifact(item) &&
      !IsRustproofByNature(item) && !IsProtected(item)) {
    PrintMessage("The %s rust%s!", NameOf(item).c_str(), VerbEnding(item));
    item->rusty = 1;
  }
  return Outcome::kKept;
}

// A cursed potion causes rust, while the others remove it. Removing rust takes precedence over
// protecting, so a rusty piece needs two blessed dips: the first cleans it and the second can set
// the protected flag. An uncursed potion never protects.
Outcome ApplyRustRemoval(Item* item, int status) {
  if (status == kCursedStatus) {
    if (item->rusty != 0 || !MaterialCanRust(GetItemMaterial(item)) || IsArtifact(item) ||
        IsRustproofByNature(item)) {
      PrintMessage("The %s now feels slimy to the touch.", NameOf(item).c_str());
    } else {
      PrintMessage("The %s suddenly rusts!", NameOf(item).c_str());
      item->rusty = 1;
    }
  } else if (item->rusty != 0) {
    PrintMessage("The rust is removed from the %s.", NameOf(item).c_str());
    item->rusty = 0;
  } else if (IsProtected(item) || status == kUncursedStatus) {
    PrintMessage("Nothing special happens.");
  } else {
    PrintYouMessage("coat the %s.", NameOf(item).c_str());
    if (IsArtifact(item) || IsRustproofByNature(item)) {
      PrintMessage("The oil quickly disappears.");
    } else {
      SetItemFlag(item, kItemProtected);
    }
  }
  return Outcome::kKept;
}

Outcome ApplyOil(Item* item, Item* potion) {
  PrintYouMessage("coat the %s.", NameOf(item).c_str());
  // Random(n) yields 0 to n - 1 and only 0 succeeds, so blessed oil takes hold every time,
  // uncursed oil one time in two and cursed oil one time in six. Artifacts and pieces already
  // rustproof or protected gain nothing.
  const int odds = potion->status == kBlessedStatus ? 1 : potion->status == kUncursedStatus ? 2 : 6;
  if (IsArtifact(item) || IsRustproofByNature(item) || IsProtected(item) || Random(odds) != 0) {
    PrintMessage("The oil quickly disappears.");
  } else {
    SetItemFlag(item, kItemProtected);
  }
  IdentifyItem(potion);
  return Outcome::kKept;
}

// An exchanged piece: a random kind of the item's category that neither
// stacks with it nor is of its kind, never an artifact, and a wand of
// wishing or a ring of djinni summoning only once a game each. Null when
// no draw fits.
std::unique_ptr<Item> DrawExchangedPiece(const Item* item, int category) {
  for (int draw = 0; draw < kMostTransformationDraws; ++draw) {
    const int kind = RandomIdOfTypeForLevel(category);
    if (kind < 0) return nullptr;
    std::unique_ptr<Item> made = CreateItem(kind);
    // The once-a-game marks are only read here. ExchangePieces sets them after accepting a piece,
    // so a second such wand or ring is refused even within the same stack.
    const bool spent = (made->id == kWandOfWishing && Game.ExchangeWishingWandMade != 0) ||
                       (made->id == kRingOfDjinniSummoning && Game.ExchangeDjinniRingMade != 0);
    if (!ItemsCanStack(made.get(), item) && !IsArtifact(made.get()) && !spent && made->id != item->id) {
      return made;
    }
  }
  return nullptr;
}

// A blessed potion of exchange turns every piece into another item on the
// PC's square. Pieces for which nothing fits stay with the dipped item.
Outcome ExchangePieces(Item* item) {
  const bool plural = ItemNameIsPlural(item);
  PrintMessage("The %s suddenly transform%s into something else!", NameOf(item).c_str(), VerbEnding(item));
  EndMessageLine();
  PrintMessage("Due to your surprise %s slip%s from your hands.", plural ? "they" : "it", plural ? "" : "s");
  const int category = GetItemCategory(item);
  int64_t exchanged = 0;
  // The count is fixed before the loop, and item->pieces is reduced once at the end, so the item
  // stays whole as the pattern for each draw.
  const int64_t pieces = item->pieces;
  for (int64_t piece = 0; piece < pieces; ++piece) {
    // Forbidding and allowing artifacts must stay paired around the draw; leaving early between
    // the two calls would keep artifacts forbidden for the rest of the game code.
    ForbidArtifactCreation();
    std::unique_ptr<Item> made = DrawExchangedPiece(item, category);
    AllowArtifactCreation();
    if (made == nullptr) continue;
    made->pieces = 1;
    if (made->id == kWandOfWishing) Game.ExchangeWishingWandMade = 1;
    if (made->id == kRingOfDjinniSummoning) Game.ExchangeDjinniRingMade = 1;
    MarkItemAsReward(made.get());
    AddItemAt(PCX(), PCY(), std::move(made));
    ++exchanged;
  }
  if (exchanged == 0) return Outcome::kKept;
  // The shop is charged for just the exchanged pieces, through a copy carrying that count. If 3 of
  // 5 pieces were exchanged, 3 are charged and the item keeps 2.
  std::unique_ptr<Item> destroyed = CopyItem(item);
  destroyed->pieces = exchanged;
  ChargeDestroyedWare(destroyed.get());
  item->pieces -= exchanged;
  return Outcome::kWareDestroyed;
}

Outcome ConfrontOrderAndChaos(const Item* item) {
  if (IsSnowStormLevel()) {
    PrintMessage("Both the potion and the scroll smolder away and disappear as whisps of smoke!");
  } else {
    PrintMessage("Both the potion and the scroll are consumed by a huge explosion!");
    ExplodeBall(PCX(), PCY(), kCasterNone, 5, RollDice("13d13"), true, kElementFire);
    SetEndingDescription("was ripped apart when confronting Order and Chaos");
    AddGhostCreationBonus(-20);
  }
  ChargeDestroyedWare(item);
  return Outcome::kWareDestroyed;
}

// Raw chaos makes a cursed random item of the same category; the same kind
// again explodes.
Outcome TransformByChaos(const Item* item) {
  const int category = GetItemCategory(item);
  std::unique_ptr<Item> made;
  ForbidArtifactCreation();
  // A wand of wishing or ring of djinni summoning is thrown back and drawn again, so chaos never
  // yields either. If the draws run out, or the category offers no kind, made stays null and
  // nothing happens.
  for (int draw = 0; draw < kMostTransformationDraws && made == nullptr; ++draw) {
    const int kind = RandomIdOfTypeForLevel(category);
    if (kind < 0) break;
    made = CreateItem(kind);
    if (made->id == kWandOfWishing || made->id == kRingOfDjinniSummoning) made.reset();
  }
  AllowArtifactCreation();
  if (made == nullptr) {
    PrintMessage("Nothing happens.");
    return Outcome::kKept;
  }
  made->status = kCursedStatus;
  const std::string old_name = NameOf(item);
  // The explosion deals 10 to 300 damage and adds 100 to 10000 corruption points. The new item is
  // not handed out in this case; it is freed when the function returns.
  if (made->id == item->id) {
    PrintMessage("The %s glow%s in a purple light...", old_name.c_str(), VerbEnding(item));
    EndMessageLine();
    PrintMessage("...and explode%s with unprecedented force!", VerbEnding(item));
    DamagePC(RollDice("10d30"));
    AddCorruptionPoints(RollDice("100d100"));
    SetEndingDescription("was killed by believing in the promises of Chaos");
    AddGhostCreationBonus(-40);
  } else {
    const char* verb = ItemNameIsPlural(item) ? "are" : "is";
    if (ItemNameIsPlural(made.get())) {
      PrintMessage("The %s %s transformed into %s!", old_name.c_str(), verb, NameOf(made.get()).c_str());
    } else {
      PrintMessage("The %s %s transformed into %s %s!", old_name.c_str(), verb, ItemArticle(made.get()).c_str(),
                   NameOf(made.get()).c_str());
    }
    AddItemToBackpack(std::move(made));
  }
  ChargeDestroyedWare(item);
  return Outcome::kWareDestroyed;
}

// Artifacts and gold are turned away first, so neither branch below has to allow for them.
Outcome ApplyRawChaos(Item* item) {
  if (IsArtifact(item) || item->id == kGoldPiece) {
    PrintMessage("Nothing happens.");
    return Outcome::kKept;
  }
  if (item->id == kScrollOfCorruptionRemoval) return ConfrontOrderAndChaos(item);
  return TransformByChaos(item);
}

Outcome ApplyOtherPotion(const Item* item, const Item* potion) {
  // An artifact potion is not spent: this returns before the message about waste, and DipCommand
  // puts the potion back into the backpack. Any other potion ruins paper items unless they are
  // artifacts.
  if (IsArtifact(potion)) {
    if (potion->id == kPhialOfDuzodudav) {
      PrintMessage("The %s is empty.", NameOf(potion).c_str());
    } else {
      PrintMessage("Nothing special seems to happen.");
    }
    return Outcome::kKept;
  }
  PrintMessage("The %s is wasted.", NameOf(potion).c_str());
  if (GetItemMaterial(item) == kMaterialPaper && !IsArtifact(item)) {
    PrintYouMessage("manage to ruin the %s.", NameOf(item).c_str());
    return Outcome::kUsedUp;
  }
  return Outcome::kKept;
}

// Chooses the rule by the potion's id; an id without a case of its own goes to ApplyOtherPotion.
// The dice tables run from cursed to blessed, the order ApplyCharging indexes them in.
Outcome ApplyPotion(Item* item, Item* potion) {
  static constexpr const char* kBoozeDice[3] = {"1d2", "1d3", "2d2"};
  static constexpr const char* kBoostManaDice[3] = {"1d3", "2d3", "3d3"};
  static constexpr const char* kManaDice[3] = {"1d4", "2d4", "3d4"};
  const int status = potion->status;
  switch (potion->id) {
    case kPotionOfPoison: return ApplyPoison(item, status);
    case kPotionOfCureCorruption: return ApplyCureCorruption(item);
    case kPotionOfBooze: return ApplyCharging(item, kBoozeDice, status);
    case kPotionOfBoostMana: return ApplyCharging(item, kBoostManaDice, status);
    case kPotionOfMana: return ApplyCharging(item, kManaDice, status);
    case kPotionOfWater: return ApplyWater(item, potion);
    case kPotionOfExchange:
      if (IsArtifact(item)) {
        PrintMessage("Nothing happens.");
        return Outcome::kKept;
      }
      // Only a blessed potion really exchanges anything, and never gold or an artifact. The rest
      // get the message alone.
      if (status == kBlessedStatus && item->id != kGoldPiece) return ExchangePieces(item);
      PrintMessage("For a split-second the %s look%s very different.", NameOf(item).c_str(), VerbEnding(item));
      return Outcome::kKept;
    case kOilOfRustRemoval: return ApplyRustRemoval(item, status);
    case kPotionOfOil: return ApplyOil(item, potion);
    case kPotionOfRawChaos: return ApplyRawChaos(item);
    default: return ApplyOtherPotion(item, potion);
  }
}

// ---- Fluff balls ----------------------------------------------------------------

// A square a gremlin may appear on: on the map, within reach, free, open
// and in a straight passable line from the PC.
bool IsFreeGremlinSquare(int x, int y) {
  // The map test has to come first, since the loops that call this produce coordinates beyond the
  // map's edge.
  if (!IsOnMap(x, y) || (x == PCX() && y == PCY()) || IsMonsterAt(x, y) || !IsPassable(x, y)) return false;
  const int tile = GetTile(x, y);
  if (tile == kTileWater || tile == kTileBorder || tile == kTileMagma) return false;
  return IsLinePassable(PCX(), PCY(), x, y);
}

// Scans the square of side 2 * reach + 1 around the PC. A reach of 2 covers 25 squares, of which
// at most 24 can count because the PC's own is refused.
int CountFreeGremlinSquares(int reach) {
  int count = 0;
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      if (IsFreeGremlinSquare(PCX() + dx, PCY() + dy)) ++count;
    }
  }
  return count;
}

// One step off the PC's row and column, 1..reach squares in each axis.
int GremlinOffset(int reach) {
  const int distance = Random(reach) + 1;
  return Random(2) != 0 ? -distance : distance;
}

// For each gremlin, squares are drawn until a free one turns up or the tries run out. Squares
// filled by earlier gremlins are refused, as the test runs afresh each time. A failed creation or
// placement gives up that gremlin without another try.
void ReleaseGremlins(int count, int reach) {
  int made = 0;
  int seen = 0;
  for (int n = 0; n < count; ++n) {
    for (int attempt = 0; attempt < kMostGremlinTries; ++attempt) {
      const int dx = GremlinOffset(reach);
      const int dy = GremlinOffset(reach);
      const int x = PCX() + dx;
      const int y = PCY() + dy;
      if (!IsFreeGremlinSquare(x, y)) continue;
      Monster* gremlin = CreateMonster(kGremlin);
      if (gremlin == nullptr) break;
      SetMonsterAttitude(gremlin, kAttitudeAggravated);
      gremlin = PlaceMonster(x, y, gremlin);
      if (gremlin != nullptr) {
        ++made;
        if (CanPCSeeMonster(gremlin)) ++seen;
      }
      break;
    }
  }
  // The message depends on what the PC saw, not on how many gremlins were made. Sounds stand in
  // for the unseen ones, and a deaf PC who sees none is told nothing here.
  if (seen > 1) {
    PrintMessage("Lots of ugly small beasts spring from the ball!");
  } else if (seen == 1) {
    PrintMessage("An ugly small monster jumps out of the ball!");
    if (made > 1 && !IsPCDeaf()) {
      EndMessageLine();
      PrintMessage("There are many additional popping sounds.");
    }
  } else if (!IsPCDeaf()) {
    if (made > 1) {
      PrintYouMessage("hear many popping sounds.");
    } else {
      PrintYouMessage("hear a popping sound and hateful giggling immediately afterwards.");
    }
  }
}

}  // namespace

// Answers without printing a reason of its own. It repeats the conditions DipCommand tests one by
// one, so a change to either belongs in both; note that the first argument to CheckActionPossible
// differs.
bool CanDip() {
  return CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 0) != 0 && !BackpackHasNoPotions() && !IsPCStunned() &&
         !IsPCBlind() && !IsPCConfused();
}

int PiecesToDip(const Item* item) {
  // The range test relies on the order of the potion ids: whatever lies between these two is
  // dipped one piece at a time.
  if (item->id == kPotionOfGainAttributes || (item->id >= kPotionOfStrength && item->id <= kPotionOfMana)) return 1;
  const int64_t pieces = std::max<int64_t>(item->pieces, 1);
  // ItemWeight covers the whole stack, hence the division, and the max above prevents dividing by
  // zero. Thirty missiles weighing 60 in all come to 2 each; the allowance of 80 would permit 40,
  // so all 30 are dipped.
  int64_t weight = ItemWeight(item) / pieces;
  int64_t allowance = 19;
  const int skill = WeaponSkillOfType(item->id);
  if (GetItemCategory(item) == kCategoryMissiles && weight < 5) {
    allowance = 80;
  } else if (skill == kDaggersAndKnivesSkill || skill == kThrownDaggersSkill || skill == kBoomerangsSkill) {
    allowance = 40;
  }
  // Pieces so light that the division gave 0 count as weighing 1, which keeps the next division
  // valid.
  if (weight <= 0) weight = 1;
  const int64_t count = std::min(item->pieces, allowance / weight);
  // At least one piece is dipped however heavy it is: for a weight of 50, 19 / 50 gives 0 and the
  // result is 1.
  return count <= 0 ? 1 : static_cast<int>(count);
}

void DipCommand() {
  Item* preselected = GetPreselectedItem();
  // Cleared before any check, so a refused dip does not leave the selection behind for a later
  // command.
  ClearPreselectedItem();
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  if (BackpackHasNoPotions()) {
    PrintYouMessage("need something suitable to be able to dip items into it.");
    TakeNoTime();
    return;
  }
  if (IsPCStunned()) {
    PrintMessage("Your hands are too shaky for dipping anything.");
    TakeNoTime();
    return;
  }
  if (IsPCBlind()) {
    PrintYouMessage("can't see enough.");
    TakeNoTime();
    return;
  }
  if (IsPCConfused()) {
    PrintMessage("What wuzzit I wanted to do?");
    TakeNoTime();
    return;
  }
  DippedPieces dip;
  // A preselected item skips the menu, which leaves dip.source at its default, the backpack.
  Item* chosen = preselected;
  if (chosen == nullptr) {
    chosen = SelectFromEquipmentOrBackpack("Select an item to dip", &dip.source, kFilterAll);
    if (chosen == nullptr) {
      RedrawGameScreen();
      TakeNoTime();
      return;
    }
  }
  dip.copy = CopyItem(chosen);
  dip.copy->pieces = PiecesToDip(dip.copy.get());
  // This test comes before TakePiecesOut, so refusing has nothing to put back.
  if ((dip.source == kRightRingPart || dip.source == kLeftRingPart) && GetItemAtBodyPart(kGauntletsPart) != nullptr) {
    RedrawGameScreen();
    PrintMessage("Not while wearing the %s.", NameOf(GetItemAtBodyPart(kGauntletsPart)).c_str());
    return;
  }
  // Taken out before the potion is chosen, so the pieces being dipped are not on offer as the
  // potion, and the chosen letter refers to the backpack without them.
  TakePiecesOut(dip);
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select a potion to use for dipping", kCategoryPotions);
  if (choice.letter < 0) {
    PutPiecesBack(dip);
    RedrawGameScreen();
    TakeNoTime();
    return;
  }
  // The keeper's outcry and the dip's messages come on the game screen.
  RedrawGameScreen();
  // The potion is copied while it still lies in the backpack and is removed only after the
  // shopkeeper's check, so a forbidden dip has to return just the dipped pieces.
  std::unique_ptr<Item> potion = CopyItem(GetBackpackItem(choice.letter));
  if (ShopForbidsDipping(potion.get())) {
    PutPiecesBack(dip);
    return;
  }
  potion->pieces = 1;
  RemoveItemFromBackpack(potion.get());
  PoisonItemOnTouch(dip.copy.get());
  PoisonItemOnTouch(potion.get());

  // A corrupting item changes the potion rather than the other way round: the potion goes back as
  // raw chaos, the item returns unchanged, and DipItemIntoPotion is never reached. Artifact
  // potions are exempt and take the normal path.
  if ((ItemHasProperty(dip.copy.get(), kPropertyCorrupting) != 0 || dip.copy->id == kScytheOfCorruption) &&
      !IsArtifact(potion.get())) {
    PrintMessage("The %s suddenly looks very different!", NameOf(potion.get()).c_str());
    potion->id = kPotionOfRawChaos;
    const int dexterity = GetPCAttribute(kDexterity);
    // The chance of a spill is 10 in dexterity + 10: one in two at dexterity 10, one in five at
    // 40. With the single potion taken out, the corruption roll is 2d50.
    if (Random(dexterity + 10) >= dexterity) {
      PrintMessage("A few drops of the liquid are spilled on your hands.");
      EndMessageLine();
      PrintMessage("You feel corrupted!");
      AddCorruptionPoints(RollDice(Format("%lldd50", static_cast<long long>(2 * potion->pieces))));
    }
    AddItemToBackpack(std::move(potion));
    MergeBackpackStacks();
    PutPiecesBack(dip);
    return;
  }

  // Pieces from a partly dipped worn stack can rejoin it only while still identical. Once changed
  // they go to the backpack, since the slot is taken by the rest. A stack taken whole returns to
  // its slot even if changed.
  if (DipItemIntoPotion(dip.copy.get(), potion.get()) != 0) {
    dip.copy.reset();
  } else if (dip.source != kBackpackSource && !dip.whole_slot &&
             !ItemsAreIdentical(dip.copy.get(), GetItemAtBodyPart(dip.source))) {
    PrintYouMessage("put the %s into your backpack.", NameOf(dip.copy.get()).c_str());
    AddItemToBackpack(std::move(dip.copy));
  } else {
    PutPiecesBack(dip);
  }
  // An ordinary potion is used up simply by not being returned: its copy is freed at the end of
  // the function.
  if (IsArtifact(potion.get())) AddItemToBackpack(std::move(potion));
  MergeBackpackStacks();
  StatusRedrawFlags.all = 1;
  UpdateView();
}

// Returns 1 when the caller should discard the item and 0 when it should put it back. The item may
// be altered in place, including its piece count.
int DipItemIntoPotion(Item* item, Item* potion) {
  const bool unpaid = item->unpaid != 0;
  const int64_t price = unpaid ? ItemShopPrice(item) : 0;
  PrintYouMessage("dip the %s", NameOf(item).c_str());
  PrintMessage("into the %s.", NameOf(potion).c_str());
  const Outcome outcome = ApplyPotion(item, potion);
  // An exchange may leave the pieces that nothing fitted; they are kept.
  if (outcome == Outcome::kWareDestroyed) return item->pieces > 0 ? 0 : 1;
  if (unpaid) CheckWareValueChange(item, price);
  return outcome == Outcome::kUsedUp ? 1 : 0;
}

void BurstFluffBall(Item* item, const Item* potion) {
  const int64_t pieces = item->pieces;
  // Two squares of reach per ball, so 3 balls reach 6. The cap keeps the scans below bounded for
  // huge stacks, and the minimum is taken in 64 bits before narrowing to int.
  const int reach = static_cast<int>(std::min<int64_t>(2 * pieces, 2 * MapWidth));
  const int free_squares = CountFreeGremlinSquares(reach);
  if (free_squares > 0) {
    // Two balls ask for 3 to 13 gremlins; cursed water halves that to 1 to 6, and blessed water
    // doubles it to 6 to 26. The call below then limits the number to the free squares, with a
    // minimum of 1.
    int64_t wanted = pieces * Random(6) + 3;
    if (potion->status == kCursedStatus) wanted /= 2;
    if (potion->status == kBlessedStatus) wanted *= 2;
    ReleaseGremlins(static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(free_squares, wanted))), reach);
    PrintMessage("The %s in your hands has transformed into slime.", NameOf(item).c_str());
    return;
  }
  // Reached only when no square is free for a gremlin.
  PrintMessage("The %s explodes and spreads lots of acidic fluids!", NameOf(item).c_str());
  // The cap keeps the dice counts within bounds. With 2 balls, monsters in reach take 5d8+2, or 7
  // to 42, and the PC takes 6d10+4, or 10 to 64.
  const int p = static_cast<int>(std::min<int64_t>(pieces, 1000));
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const int x = PCX() + dx;
      const int y = PCY() + dy;
      if (IsOnMap(x, y) && IsMonsterAt(x, y)) {
        ElementalDamageMonsterAtIgnoringPV(x, y, kElementAcid, RollDice("%dd8+%d", p + 3, p));
      }
    }
  }
  SetEndingDescription("was extinguished by an exploding fluff ball");
  ElementalDamagePC(RollDice("%dd10+%d", p + 4, p + 2), kElementAcid);
}

}  // namespace varn
