// The item events other parts of the game trigger: the choice by an item's
// status, items taken from or moved between squares, the poisonous touch
// with the glow that shows it, the skill lesson of a potion or staff,
// kicked and scattered items, the Appraising feelings, the stone of the
// ages, and the random kinds of mushroom drops and keys.
#include "items/item_events.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_event_tables.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Two flag bits, 0x200000 and 0x400, handed to SetMonsterFlags in one call when the royal guardian
// turns on the PC.
constexpr uint32_t kTurnedOnPC = 0x200400;
constexpr int kPCTarget = -1;
// At most this many random squares are tried for a scattered item.
constexpr int kScatterDraws = 10000;

// Multiplies without signed overflow by comparing a with the largest value divided by b before the
// product is formed. A zero or negative factor gives 0, so the result is never negative. With b =
// 2, for example, any a above 4611686018427387903 yields the int64 maximum.
int64_t SaturatingProduct(int64_t a, int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  if (a > std::numeric_limits<int64_t>::max() / b) return std::numeric_limits<int64_t>::max();
  return a * b;
}

// Narrows to int by pinning at the int limits instead of wrapping, so a huge stack or count cannot
// turn into a negative damage, difficulty or age.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace

// Any status other than blessed or uncursed falls through to the cursed value. The item is read at
// once and must not be null.
int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed) {
  if (item->status == kBlessedStatus) return blessed;
  return item->status == kUncursedStatus ? uncursed : cursed;
}

// Shrinks the value in place with truncating division: 10 becomes 3 for a blessed item, 5 for an
// uncursed one and 6 for a cursed one. A value of 1 becomes 0 in every case.
void ReduceByItemStatus(const Item* item, int& value) {
  if (item->status == kBlessedStatus) {
    value /= 3;
  } else if (item->status == kUncursedStatus) {
    value /= 2;
  } else {
    // Doubling before dividing keeps the precision: 5 gives 10 / 3 = 3, while dividing first would
    // give 2.
    value = 2 * value / 3;
  }
}

// The item serves as a pattern: the first identical stack on the square is sought, and the item's
// piece count is the number to take. A square without a list or with too few pieces stops the
// game, so callers must know the items are there. The callers here pass a copy, which stays usable
// after the listed entry is gone.
void TakeItemsFromSquare(int x, int y, const Item* item) {
  ItemListNode* head = GetItemListAt(x, y);
  if (head == nullptr) FatalError("No item list at (%d, %d).", x, y);
  ItemListNode* node = head->next;
  while (node != nullptr && !ItemsAreIdentical(node->item, item)) node = node->next;
  // A missing stack counts as 0 pieces and so ends in the same fatal message as one that is too
  // small, such as 2 pieces where 3 are wanted.
  const int64_t there = node == nullptr ? 0 : node->item->pieces;
  if (there < item->pieces) {
    const std::string name = ItemName(item);
    FatalError("Not enough items (%s) at %d, %d (%lld instead of %lld).", name.c_str(), x, y,
               static_cast<long long>(there), static_cast<long long>(item->pieces));
  }
  RemoveItemsFromList(head, item);
  // The head carries no item of its own, so a head without a successor means the square is empty
  // and the list goes. The head must not be used after this.
  if (head->next == nullptr) DeleteItemListAt(x, y);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
}

// The text is returned in both modes; `as_text` only suppresses the printing. What decides between
// glow and feel is whether the PC sees the square he stands on, not where the item lies. Both
// formats take name, verb ending and word in that order, so they can share the argument list.
std::string ShowItemGlow(const Item* item, const char* colour_word, const char* feel_word,
                         bool as_text) {
  const std::string name = ItemName(item);
  // A plural name takes the bare verb ("glow"), a singular one the ending ("glows").
  const char* ending = ItemNameIsPlural(item) ? "" : "s";
  const bool seen = PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y);
  const char* format = seen ? "The %s glow%s in a %s light for some seconds."
                            : "The %s feel%s %s for some seconds.";
  const char* word = seen ? colour_word : feel_word;
  if (!as_text) {
    // The name stays an argument: a christened name may hold a '%' or '~'.
    PrintMessage(format, name.c_str(), ending, word);
    EndMessageLine();
  }
  return Format(format, name.c_str(), ending, word);
}

// Changes the item in place, the whole stack at once: food becomes cursed, a potion becomes a
// known potion of poison. Null and other categories are fatal, while a potion that is already
// poison is left without a message.
void PoisonItem(Item* item) {
  if (item == nullptr) FatalError("Error poisoning item with type %d", -1);
  const int category = GetItemCategory(item);
  if (category != kCategoryFood && category != kCategoryPotions) {
    FatalError("Error poisoning item with type %d", category);
  }
  if (item->id == kPotionOfPoison) return;
  // The glow comes before the change, so the message still names the item as it was.
  ShowItemGlow(item, "sick green", "warmer", false);
  if (category == kCategoryFood) {
    item->status = kCursedStatus;
  } else {
    item->id = kPotionOfPoison;
    item->known = 1;
  }
}

// The null test keeps an empty hand from reaching the fatal check in PoisonItem.
// WouldPoisonOnTouch may accept only food and potions, since PoisonItem stops the game for
// anything else.
void PoisonItemOnTouch(Item* item) {
  if (item != nullptr && WouldPoisonOnTouch(item)) PoisonItem(item);
}

// The item's status sets the change in aptitude: 2 for blessed, 1 for uncursed, -1 for cursed. The
// skill drawn comes back for the message, or NoSkill when there was none to change.
void SkillLessonEffect(Item* item) {
  const int skill = ChangeRandomSkillAptitude(SelectByItemStatus(item, 2, 1, -1));
  // A PC without any skill feels nothing, but the kind is still learned.
  if (skill != NoSkill) {
    const std::string name = SkillName(skill);
    if (item->status == kCursedStatus) {
      PrintYouMessage("forget some of your lessons about the '%s' skill.", name.c_str());
    } else {
      PrintYouMessage("intensively meditate about the '%s' skill.", name.c_str());
    }
  }
  IdentifyItem(item);
}

// Empties the first square stack by stack into the second, then restacks the target and redraws
// what the PC sees. With equal squares the loop must be skipped, as it would put back each stack
// it takes and never end; the restacking still happens.
void MoveItemsBetweenSquares(int x1, int y1, int x2, int y2) {
  if (x1 != x2 || y1 != y2) {
    while (HasItemsAt(x1, y1)) {
      // The copy carries the full piece count, so the next call removes the whole stack and each
      // pass shortens the list.
      std::unique_ptr<Item> copy = CopyItem(GetListItem(GetItemListAt(x1, y1), 0));
      TakeItemsFromSquare(x1, y1, copy.get());
      AddItemToSquareList(x2, y2, std::move(copy));
    }
  }
  RestackItemsAt(x2, y2);
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  }
}

// ---- Kicking ----------------------------------------------------------------------------

namespace {

// "north", "north east" and so on: the direction names with a blank.
std::string SpacedDirection(int direction) {
  std::string name = DirectionName(direction);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

// Both callers set this text before they call HitPC, so the ending is already described if the
// damage kills.
void SetLegEnding(const char* what) {
  const std::string text =
      Format("terminally broke %s leg by kicking %s", PCPossessivePronoun().c_str(), what);
  SetEndingDescription(text.c_str());
}

// The shopkeeper will not have his wares kicked about.
bool ShopForbidsKick(int x, int y, const Item* item) {
  // Only unpaid wares lying in a shop room that is attended are protected; anything else may be
  // kicked.
  if (item->unpaid == 0 || !IsShopRoomAt(x, y) || !IsShopAttended()) return false;
  int keeper_x = 0;
  int keeper_y = 0;
  const Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  // No shopkeeper may be found even though the shop counts as attended. The voice then speaks
  // alone, and the kick is refused all the same.
  if (keeper != nullptr) {
    MonsterOrVoiceSays(keeper, "yells", "A voice in your mind thunders", "%s", "Stop that at once!!!");
  } else {
    VoiceSays("A voice in your mind thunders", "%s", "Stop that at once!!!");
  }
  const std::string name = ItemName(item);
  PrintMessage("Some mystical force prevents you from kicking the %s.", name.c_str());
  return true;
}

// A statue takes the kick: it hurts unless the PC is strong enough to break
// one piece, which leaves rubble and what the statue hid.
void KickStatue(int x, int y, const Item* statue) {
  // Strength is the number of winning rolls out of 200: with strength 20 the rolls 0 to 19 break
  // the statue, a chance of 10 %, and from 200 on it always breaks.
  if (Random(200) >= GetPCAttribute(kStrength)) {
    PrintMessage("Ouch! That hurt.");
    SetLegEnding("a statue");
    HitPC(RollDice("1d3+1"));
    return;
  }
  // A one-piece copy makes the removal below take a single statue from a stack. It also outlives
  // that removal, so its kind and treasure can still be asked for.
  std::unique_ptr<Item> piece = CopyItem(statue);
  piece->pieces = 1;
  if (PCCanSeeSquare(x, y)) {
    const std::string name = ItemName(piece.get());
    PrintMessage("The %s shatters to pieces!", name.c_str());
  } else if (IsPCDeaf()) {
    PrintYouMessage("hit something very hard.");
  } else {
    PrintYouMessage("hear a crushing sound!");
  }
  TakeItemsFromSquare(x, y, piece.get());
  if (piece->id == kStatue) {
    AddItemAt(x, y, CreateItem(kRock));
    const int roll = Random(100);
    // 32 % blessed, 9 % uncursed, 1 % cursed: a wand was walled in.
    const int status = roll < 32 ? 2 : roll < 41 ? 1 : roll < 42 ? 0 : -1;
    if (status >= 0) {
      const int kind = RandomIdOfTypeForLevel(kCategoryWands);
      // A negative kind means no wand could be drawn; the rock is then all that remains.
      if (kind >= 0) {
        std::unique_ptr<Item> wand = CreateItem(kind);
        wand->status = status;
        AddItemAt(x, y, std::move(wand));
      }
    }
    return;
  }
  // Reached by the marble statue and the unfinished one, since KickItems lets just three kinds in
  // and the plain statue has returned above.
  PrintMessage("This act of pillaging makes you feel like a true hero%s!",
               Game.Identity.gender == kFemale ? "ine" : "");
  AddItemAt(x, y, CreateItem(kRock));
  std::unique_ptr<Item> treasure = StatueTreasure(piece.get());
  // Without a treasure the statue leaves only the rock, and breaking it sets the flag that the bug
  // plague has stopped.
  if (treasure == nullptr) {
    PrintYouMessage(
        "suddenly feel a strange inner peace. Almost no more itching, no more crawling... very "
        "satisfying.");
    Game.BugPlagueStopped = 1;
    return;
  }
  AddItemAt(x, y, std::move(treasure));
}

// Glass breaks at every kick. A gem breaks with a chance of 39 in (strength + 40), so a stronger
// PC breaks fewer: 39 of 60 rolls at strength 20, 39 of 100 at strength 60. Each call for a gem
// rolls anew.
bool BreaksLikeGlass(const Item* item) {
  if (GetItemMaterial(item) == kMaterialGlass) return true;
  if (GetItemCategory(item) != kCategoryGems) return false;
  const int strength = GetPCAttribute(kStrength);
  return Random(strength + 40) > strength;
}

// Destroys the whole stack, unlike KickStatue which takes one piece, because the copy keeps the
// full count. Nothing is left on the square.
void ShatterStack(int x, int y, const Item* item) {
  if (PCCanSeeSquare(x, y)) {
    const std::string name = ItemName(item);
    PrintMessage("The %s is shattered to pieces!", name.c_str());
  } else if (IsPCDeaf()) {
    PrintYouMessage("seem to shatter something.");
  } else {
    PrintYouMessage("hear the sound of shattering glass.");
  }
  std::unique_ptr<Item> copy = CopyItem(item);
  TakeItemsFromSquare(x, y, copy.get());
}

// Reacts to gold kicked inside the treasure vault while the guardian is still peaceful; once he is
// aggravated, later kicks change nothing here. The kick itself goes on. KickItems calls this
// before it looks at the target square, so even a kick that moves nothing provokes him.
void GuardTheRoyalTreasure(int x, int y, const Item* item) {
  if (item->id != kGoldPiece) return;
  const Room* room = RoomAt(x, y);
  if (room == nullptr || room->permanent_feature != kRoomFeatureTreasureVault) return;
  Monster* guardian = FindMonsterOfType(kRoyalGuardian);
  if (guardian == nullptr || GetMonsterAttitude(guardian) != kAttitudePeaceful) return;
  MonsterOrVoiceSays(guardian, "growls", "A commanding voice in your mind growls", "%s",
                     "You lousy looter! Stealing from thy king and damaging his treasures while "
                     "doing so?!? Die painfully for that!");
  SetMonsterAttitude(guardian, kAttitudeAggravated);
  SetMonsterFlags(guardian, kTurnedOnPC);
  OrderMonsterToAttack(guardian, kPCTarget);
}

// Heavy things hurt the foot that kicks them, the more the more there are.
void HurtByHeavyStack(const Item* item) {
  const char* dice = nullptr;
  const char* cry = nullptr;
  const char* what = nullptr;
  switch (item->id) {
    case kAnvil: dice = "2d4"; cry = "Aargh!"; what = "an anvil"; break;
    case kHugeRock: dice = "2d4"; cry = "Ouch!"; what = "a huge rock"; break;
    case kLog: dice = "1d4"; cry = "Damn!"; what = "a log"; break;
    default: return;
  }
  // The dice are rolled once and multiplied by the pieces: a roll of 5 on three anvils costs 15
  // hit points.
  const int damage = ClampToInt(SaturatingProduct(RollDice(dice), item->pieces));
  PrintMessage("%s That definitely hurt!", cry);
  SetLegEnding(what);
  HitPC(damage);
}

}  // namespace

// Kicks the first stack on the square, which must exist. The refusals of guardian and shopkeeper
// come first, before anything can break or move. Breakable things are dealt with next and end the
// kick, then the target square is tested, and only a stack that will really move hurts the foot
// and slides.
void KickItems(int x, int y, int direction) {
  Item* item = GetListItem(GetItemListAt(x, y), 0);
  if (GuardianForbidsAction("KICK", "kick", x, y) != 0) return;
  if (ShopForbidsKick(x, y, item)) return;
  // Artifacts skip the breaking altogether but can still be pushed along.
  if (!IsArtifact(item)) {
    if (item->id == kStatue || item->id == kMarbleStatue ||
        item->id == kUnfinishedStatueOfAnUnquestionablyFamousHero) {
      KickStatue(x, y, item);
      return;
    }
    if (BreaksLikeGlass(item)) {
      ShatterStack(x, y, item);
      return;
    }
  }
  GuardTheRoyalTreasure(x, y, item);
  int to_x = x;
  int to_y = y;
  StepPosition(x, y, &to_x, &to_y, direction);
  // The name is taken while the item is still in the list, because the pit message needs it after
  // the removal.
  const std::string name = ItemName(item);
  // The map test must stand first, so that the tile is never read for a position off the map.
  if (!IsOnMap(to_x, to_y) || GetTile(to_x, to_y) == kTileBorder) {
    PrintMessage("The %s won't move!", name.c_str());
    return;
  }
  if (!IsPassable(to_x, to_y)) {
    PrintMessage(PCCanSeeSquare(to_x, to_y) ? "That path is blocked." : "This does not seem to work.");
    return;
  }
  HurtByHeavyStack(item);
  if (PCCanSeeSquare(x, y)) {
    const std::string where = SpacedDirection(direction);
    PrintMessage("The %s slide%s to the %s.", name.c_str(), ItemNameIsPlural(item) ? "" : "s",
                 where.c_str());
  } else if (IsPCDeaf()) {
    PrintYouMessage("seem to kick something away.");
  } else {
    PrintYouMessage("hear a sliding sound.");
  }
  // The listed item goes with the removal, so a copy of the full stack is what travels on.
  std::unique_ptr<Item> stack = CopyItem(item);
  TakeItemsFromSquare(x, y, stack.get());
  // A huge rock kicked into a pit is used up: the stack, however many pieces it holds, is not put
  // down again but freed on return.
  if (stack->id == kHugeRock && GetFeature(to_x, to_y) == kFeaturePit) {
    if (PCCanSeeSquare(to_x, to_y)) PrintMessage("The %s fills the pit and closes it!", name.c_str());
    PlaceFeature(to_x, to_y, 0);
    if (PCCanSeeSquare(to_x, to_y)) DrawSquare(to_x, to_y);
    return;
  }
  AddItemAt(to_x, to_y, std::move(stack));
}

// ---- Scattering -------------------------------------------------------------------------

void ScatterItem(std::unique_ptr<Item> item) {
  // One ordinary item in ten is lost here: returning without placing it destroys it, as this
  // function owns it. Artifacts always land somewhere.
  if (!IsArtifact(item.get()) && Random(10) == 0) return;
  const int width = MapWidth;
  const int rows = MapRows();
  auto fits = [](int x, int y) { return IsPassable(x, y) && GetTile(x, y) != kTileBorder; };
  // Drawing until a square fits gives each fitting square the same chance. The size tests keep
  // Random from being called with an empty range.
  for (int draw = 0; draw < kScatterDraws && width > 0 && rows > 0; ++draw) {
    const int x = Random(width);
    const int y = Random(rows);
    if (fits(x, y)) {
      AddItemAt(x, y, std::move(item));
      return;
    }
  }
  // A level almost without floor: the first fitting square, else the PC's.
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width; ++x) {
      if (fits(x, y)) {
        AddItemAt(x, y, std::move(item));
        return;
      }
    }
  }
  // The last resort does not ask whether the square fits, so an item that survived the first roll
  // is never dropped on the way.
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

void ScatterCarriedItems() {
  if (BackpackIsEmpty()) return;
  PrintMessage("Suddenly your equipment disappears!");
  // Running from the last entry down keeps the remaining indices valid while entries are removed.
  for (int n = BackpackEntryCount() - 1; n >= 0; --n) {
    ScatterItem(RemoveListEntry(GetBackpack(), n));
  }
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (GetItemAtBodyPart(part) != nullptr) ScatterItem(RemoveItemFromBodyPart(part));
  }
  StatusRedrawFlags.all = 1;
}

// ---- Feelings ---------------------------------------------------------------------------

bool CheckItemFeeling(Item* item, int appraising) {
  // `value_checked` holds the Appraising skill of the last attempt, so an item is tried again only
  // after the skill has changed. Items already known or already felt, and categories beyond books,
  // are passed over.
  if (item->value_checked == appraising || item->known != 0 || item->value_known != 0 ||
      GetItemCategory(item) > kCategoryBooks) {
    return false;
  }
  // Stored before the roll so that a failure counts too: an item failed at skill 30 is not rolled
  // for again while the skill stays at 30.
  item->value_checked = appraising;
  // The difficulty is the item's value plus 150, so an item worth 50 gives 200. Capping the value
  // at 1000000000 keeps the sum within int.
  const int difficulty = ClampToInt(std::min<int64_t>(ItemValue(item), 1000000000) + 150);
  if (PCSkillCheck(kSkillAppraising, difficulty) == 0) return false;
  // The article goes with the quality word it stands before, not the name.
  const std::string quality = ItemQualityWord(item);
  const std::string name = ItemName(item);
  PrintYouMessage("have %s %s feeling about the %s.", IndefiniteArticle(quality).c_str(), quality.c_str(),
                  name.c_str());
  item->value_known = 1;
  ForceMoreForNextMessage();
  return true;
}

// Gives at most one feeling per call, trying worn items before the backpack. A failed roll moves
// on to the next item, so one pass may roll for many.
void CheckItemFeelings() {
  const int profession = Game.Identity.classIndex;
  // Guards the table index below.
  if (profession < 0 || profession >= kAppraisingIntervalCount) return;
  // An interval of 10 lets turns 10, 20, 30 and so on through. The table's entries must not be
  // zero, since they divide.
  if (Game.Vitals.turnCounter % AppraisingIntervalTable[profession] != 0) return;
  const int appraising = GetPCSkill(kSkillAppraising);
  if (appraising <= 0) return;
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && CheckItemFeeling(item, appraising)) return;
  }
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (CheckItemFeeling(node->item, appraising)) return;
  }
}

// ---- The stone of the ages --------------------------------------------------------------

namespace {

// The memory loss of a stone that is full: the level, every item kind and
// spellbook, and what the carried items are.
void WreckMemory() {
  ForgetLevel();
  ForgetAllItemTypes();
  ForgetCarriedItems();
}

}  // namespace

// The stone's `weapon_experience` serves as its counter of absorbed years. The effects depend on
// how often the PC's remaining span fits into that counter, and they get worse from one to three
// spans; from four on, part of the ageing reaches the PC after all.
void StoneOfAgesAbsorbsAgeing(Item* stone, int years) {
  // The years left, counting the current one: a maximum age of 80 at age 30 gives 51. The floor of
  // 1 keeps the division below valid for a PC past the maximum.
  const int64_t span = std::max(1, Game.Misc.maximumAge - GetPCAge() + 1);
  // A blessed stone fills at half the rate, an uncursed one at the full rate, a cursed one at
  // double: 10 years count as 5, 10 or 20. Truncation lets a single year leave a blessed stone
  // unchanged.
  const int64_t absorbed = static_cast<int64_t>(years) * 4 / SelectByItemStatus(stone, 8, 4, 2);
  if (IsPCBlind()) {
    PrintYouMessage(
        "sense a brief heat wave around your neck! The malovent energies seem to be diverted...");
  } else {
    const std::string name = ItemName(stone);
    PrintMessage("Your %s glows deep red as it absorbs the malovent energies...", name.c_str());
  }
  // The count only grows: a saturated stone stays full.
  if (absorbed > 0) {
    stone->weapon_experience =
        stone->weapon_experience > std::numeric_limits<int64_t>::max() - absorbed
            ? std::numeric_limits<int64_t>::max()
            : stone->weapon_experience + absorbed;
  }
  const int64_t count = stone->weapon_experience;
  // With a span of 51, a count of 120 gives 2. The span shrinks as the PC ages, so the same count
  // can weigh more later.
  const int64_t fullness = count / span;
  if (fullness <= 0) return;
  if (fullness == 1) {
    PrintMessage("Nonetheless your memory seems to take some damage...");
    MagicMapLevel(0);
    MagicMapLevel(0);
  } else if (fullness == 2) {
    PrintMessage("Nonetheless your memory seems to deteriorate and you feel less agile...");
    MagicMapLevel(0);
    ForgetSomeItemTypes();
    AddPCSlowness(Random(4) + 1);
  } else if (fullness == 3) {
    PrintMessage(
        "Nonetheless your memory becomes wrecked and you start to bleed from your ears while your "
        "nerves are wrecked with pain!");
    WreckMemory();
    AddPCSlowness(Random(8) + 2);
    AddPCDeafness(Random(8) + 3);
    AddPCBleeding(1);
  }
  // Up to three spans the stone has held the years back, and only the view needs refreshing after
  // the lost memory.
  if (fullness <= 3) {
    UpdateView();
    return;
  }
  // A third of what lies beyond four spans comes through: a count of 264 with a span of 51 gives
  // (264 - 204) / 3 = 20 years. Just past the limit this can be 0, and then the fits below come
  // without any ageing.
  const int excess = ClampToInt(std::max<int64_t>(0, (count - 4 * span) / 3));
  if (excess > 0) {
    Game.Misc.magicalAge = ClampToInt(std::max<int64_t>(0, int64_t{Game.Misc.magicalAge} + excess));
    PrintMessage("at least partially!");
  }
  // Once per call: none of the losses lowers hit points, so waiting for the
  // PC's death would never end.
  if (Game.Vitals.hitPoints > 0) {
    // The format supplies the rest of the word, giving "Additionally your body" after a partial
    // ageing and "Your body" otherwise.
    PrintMessage("%sour body is going through heavy fits!", excess > 0 ? "Additionally y" : "Y");
    WreckMemory();
    // At least 8, and capped so that Random and the additions stay within int. An excess of 20
    // gives 28, thus slowness and deafness of 4 to 31, with bleeding of 5.
    const int spread = static_cast<int>(std::min<int64_t>(int64_t{excess} + 8, 1000000));
    AddPCSlowness(Random(spread) + 4);
    AddPCDeafness(Random(spread) + 4);
    AddPCBleeding(std::max(2, excess / 4));
  }
}

// ---- Random kinds -----------------------------------------------------------------------

int RandomMushroomKind() { return MushroomDropTable[Random(kMushroomDropCount)]; }

// Each table entry has the same chance, so a kind's share follows from how often it is listed. The
// count must not exceed the table's length.
int RandomKeyKind() { return KeyKindTable[Random(kKeyKindCount)]; }

// The caller owns the new key and has to place it.
std::unique_ptr<Item> CreateRandomKey() { return CreateItem(RandomKeyKind()); }

}  // namespace varn
