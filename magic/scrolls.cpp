// Reading a scroll: deciphering an unknown one with Literacy, then one
// effect per kind. Each effect identifies the kind itself when the reader
// can tell what happened; the result says whether the piece is used up.
#include "magic/scrolls.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/command_ids.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "state/level_change_words.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/scroll_text_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/detection.h"
#include "magic/item_description.h"
#include "magic/kind_effects.h"
#include "magic/potion_effects.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/hints.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/quests.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Literacy from which a blessed scroll, and then any scroll, is always
// deciphered.
constexpr int kLiteracyForBlessed = 50;
constexpr int kLiteracyForAll = 75;
// From this skill on ReadLiteracyCheck shows its sentence whole and identifies the scroll; at 99
// it still shows a garbled one.
constexpr int kFullLiteracy = 100;

// ReadCharging uses this number twice, as the filter of the chooser and as the category that sends
// a piece to ChargeWand.
constexpr int kWandCategory = 16;
// The value of CurrentLevelKind on which the scroll of entropy replaces monsters; other kinds of
// level get a different effect.
constexpr int kOrdinaryLevelKind = -1;
// Deepest danger level ChangeDungeonLevel will set. A level already at or past it is left alone.
constexpr int kMostDungeonLevel = 45;
// The fragments needed besides the one read.
constexpr int kOtherFragmentsNeeded = 5;
// Compared with worn items plus backpack entries, so a stack counts once however many pieces it
// holds.
constexpr int kFewestItemsToDestroy = 4;
// Upper bound of the stones shown in the vision: an alignment of -25000 still gives 10000 black
// stones.
constexpr int kScaleStonesLimit = 10000;
// The difference must exceed this for the plain wording: 150 stones apart only "seems" to weigh
// more, 151 does.
constexpr int kScaleClearMargin = 150;
// Last count called "some" in the vague description; 50 rocks are already "many".
constexpr int kFewBlackRocks = 49;
constexpr int kCollapseTurns = 18;
// The PC's levels at which the papyrus invites it to the pyramid.
constexpr int kPapyrusFirstLevel = 13;
constexpr int kPapyrusLastLevel = 16;
constexpr uint32_t kLevelFlagVoid = 0x40000;
// A monster with its own name keeps its shape in the entropy.
constexpr uint32_t kEntropyProofFlag = kMonsterOwnName;

// Scrolls that a failed deciphering never destroys: their writing is what
// matters, not their magic.
constexpr int kNeverLostKinds[] = {kScrollOfInformation, kPapyrusScroll, kScrollOfWarning, kRatlingPamphlet,
                                   kCrumpledScroll, kAntediluvianScrollCoveredWithDwarvenRunes};

// Brings a status outside 0 to 2 back into range, so 5 counts as blessed and -1 as cursed. Code
// that reads item->status directly gets the raw value.
int Status(const Item* item) { return std::clamp(item->status, kCursedStatus, kBlessedStatus); }

// All three values are evaluated before the call, so none may roll dice or have another side
// effect. They must also have one common type, or T cannot be deduced.
template <typename T>
T ByStatus(const Item* item, T cursed, T uncursed, T blessed) {
  const int status = Status(item);
  return status == kCursedStatus ? cursed : status == kUncursedStatus ? uncursed : blessed;
}

// The dice text is chosen first and rolled afterwards, so a reading uses up random numbers for one
// roll and not for three.
int RollByStatus(const Item* item, const char* cursed, const char* uncursed, const char* blessed) {
  return RollDice(std::string(ByStatus(item, cursed, uncursed, blessed)));
}

const char* IsOrAre(const Item* item) { return ItemNameIsPlural(item) ? "are" : "is"; }

bool IsScrollKindKnown(const Item* scroll) { return KnownStateOfItem(scroll) != 0; }

void OfferIdentifiedItemsHint() { OfferQuickHint(kDisplayIdentifiedItemsCommand, "display all identified items"); }

// An item chosen from the equipment and the backpack, the game screen drawn
// again behind the chooser; null when none.
Item* ChooseCarriedItem(const std::string& prompt) {
  // The source is dropped here. A caller that has to take or delete the chosen item needs it and
  // must call SelectFromEquipmentOrBackpack itself, as ReadCharging does.
  int source = -1;
  Item* item = SelectFromEquipmentOrBackpack(prompt, &source, kFilterAll);
  RedrawGameScreen();
  return item;
}

// "Select an item", with what for once the scroll is known.
std::string SelectionPrompt(const Item* scroll, const char* purpose) {
  // An unknown scroll gets the bare prompt so that its kind is not given away before it has
  // worked. The purpose is appended as it stands and must start with a space, as in " to repair".
  return std::string("Select an item") + (IsScrollKindKnown(scroll) ? purpose : "");
}

// ---- Deciphering ----------------------------------------------------------------------

bool NeedsDeciphering(const Item* scroll) {
  const int literacy = GetPCSkill(kSkillLiteracy);
  if (literacy >= kLiteracyForAll || KnownStateOfItem(scroll) != 0) return false;
  // Reached with a Literacy below 75 and an unknown kind. At 60 a blessed scroll needs no check
  // but an uncursed one does; at 49 both do.
  return !(literacy >= kLiteracyForBlessed && Status(scroll) == kBlessedStatus);
}

// True for ordinary kinds alone: artifacts and the kinds in kNeverLostKinds survive a misreading
// however often it happens.
bool MayVanishWhenMisread(const Item* scroll) {
  if (IsArtifactType(scroll->id)) return false;
  return std::find(std::begin(kNeverLostKinds), std::end(kNeverLostKinds), scroll->id) ==
         std::end(kNeverLostKinds);
}

// -1 when the scroll is deciphered; else the reading's result.
int DecipherScroll(Item* scroll) {
  if (!NeedsDeciphering(scroll)) return -1;
  // The number handed to the check falls from 125 for a cursed scroll to 85 for a blessed one.
  // Success returns -1, which lets ReadItemEffect go on to the kind's own effect.
  if (PCSkillCheck(kSkillLiteracy, ByStatus(scroll, 125, 105, 85)) != 0) return -1;
  PrintYouMessage("don't manage to correctly decipher that scroll.");
  // One misreading in four destroys the scroll, provided its kind can be lost. In the other cases
  // 0 is returned, the scroll is kept and may be tried again.
  if (Random(4) == 0 && MayVanishWhenMisread(scroll)) {
    PrintMessage("The %s disappears.", ItemName(scroll).c_str());
    return 1;
  }
  return 0;
}

// ---- Knowledge and identification -------------------------------------------------------

void IdentifyOneByCursedScroll() {
  Item* item = ChooseCarriedItem("Select an item to identify");
  if (item == nullptr) return;
  // An item already known gains nothing, yet ReadIdentify still uses the scroll up. Cancelling the
  // choice costs the scroll as well.
  if (item->known != 0) {
    PrintMessage("The scroll is wasted on the %s.", ItemName(item).c_str());
    return;
  }
  // The old name has to be taken before the item is identified, because ItemName depends on what
  // is known and the message shows both names.
  const std::string old_name = ItemName(item);
  item->known = 1;
  IdentifyItem(item);
  const std::string name = ItemName(item);
  if (item->pieces > 1) {
    PrintYouMessage("identify the %s as %s.", old_name.c_str(), name.c_str());
  } else {
    PrintYouMessage("identify the %s as %s %s.", old_name.c_str(), ItemArticle(item).c_str(),
                    name.c_str());
  }
}

void IdentifyKindByScroll() {
  Item* item = ChooseCarriedItem("Select an item to identify");
  if (item == nullptr) return;
  item->known = 1;
  // The scope is the glyph and not the kind: carried items that share the chosen item's glyph are
  // identified together with it.
  IdentifyCarriedItemsWithGlyph(ItemGlyph(item));
  PrintYouMessage("identify all items of that type.");
}

// The cursed form identifies one chosen item, the uncursed one a whole glyph, and the blessed one
// everything carried. The scroll itself becomes known even when there was nothing to identify.
int ReadIdentify(Item* scroll) {
  if (!CarriesAnything()) {
    PrintMessage("The scroll crumples to dust!");
  } else if (Status(scroll) == kCursedStatus) {
    IdentifyOneByCursedScroll();
  } else if (Status(scroll) == kUncursedStatus) {
    IdentifyKindByScroll();
  } else {
    PrintYouMessage("suddenly understand the function of all your items.");
    IdentifyAllCarriedItems();
  }
  IdentifyItem(scroll);
  // Comes after the identification, since stacks that were kept apart only by what was known of
  // them may now belong together.
  MergeBackpackStacks();
  OfferIdentifiedItemsHint();
  return 1;
}

// The status sets the amount handed to IdentifyItemFully: 50, 85 or 100. Carrying nothing or
// cancelling the choice uses the scroll up without making its kind known, so the reader learns
// only of a loss.
int ReadGreatIdentify(Item* scroll) {
  if (!CarriesAnything()) {
    PrintYouMessage("feel an enormous loss.");
    return 1;
  }
  Item* item = ChooseCarriedItem("Select an item to identify");
  if (item == nullptr) {
    PrintYouMessage("feel an enormous loss.");
    return 1;
  }
  IdentifyItemFully(item, ByStatus(scroll, 50, 85, 100));
  RedrawGameScreen();
  IdentifyItem(scroll);
  OfferIdentifiedItemsHint();
  return 1;
}

// Cursed, it wipes the level, the item kinds and the carried items. Uncursed, it forgets part of
// the map and some kinds; blessed, it touches the map alone. No form identifies the scroll, and
// the redraw after the switch serves all three.
int ReadAmnesia(Item* scroll) {
  switch (Status(scroll)) {
    case kUncursedStatus:
      PrintMessage("It's suddenly hard to remember things.");
      MagicMapLevel(0);
      ForgetSomeItemTypes();
      UpdateView();
      break;
    case kCursedStatus:
      PrintMessage("What's up? You suddenly don't remember anything!");
      ForgetLevel();
      ForgetAllItemTypes();
      ForgetCarriedItems();
      break;
    default:
      PrintYouMessage("have some difficulties remembering things...");
      MagicMapLevel(0);
      MagicMapLevel(0);
      UpdateView();
      break;
  }
  DrawMap();
  UpdateView();
  return 1;
}

// Maps (or, cursed, forgets) the level by the scroll's status; true when
// that changed something, which the reader then learns.
bool MapLevelByStatus(Item* scroll) {
  const bool changed = MagicMapLevel(ByStatus(scroll, 0, 1, 2));
  DrawMap();
  // Without a change the scroll stays unknown and no message is printed, which leaves the report
  // to the caller. ReadMagicMapping then prints its dust line, while ReadFinder ignores the
  // result.
  if (!changed) return false;
  PrintYouMessage("%s", ByStatus(scroll, "have problems to remember which places you visited in the past.",
                                 "seem to remember things about formerly unknown locations.",
                                 "suddenly know everything about this place."));
  UpdateView();
  IdentifyItem(scroll);
  return true;
}

// The maze centre is tested before any mapping, so there the scroll is lost with neither a map nor
// an identification.
int ReadMagicMapping(Item* scroll) {
  if (CurrentLevelKind() == kLevelKindMazeCentre) {
    PrintMessage(
        "Your scroll is shredded into an uncountable number of pieces by some violent and sinister "
        "force!");
    return 1;
  }
  if (!MapLevelByStatus(scroll)) {
    PrintMessage("The scroll transforms into %s dust.", ByStatus(scroll, "black", "gray", "white"));
  }
  return 1;
}

// Each band of 20 points shows a more legible sentence. A Literacy of 45 falls into the third
// band, and the scroll is used up whether or not it could be read in full.
int ReadLiteracyCheck(Item* scroll) {
  const int literacy = GetPCSkill(kSkillLiteracy);
  PrintMessage("The scroll reads:");
  if (literacy < 20) {
    PrintQuotedMessage("f u r i , o s t o");
  } else if (literacy < 40) {
    PrintQuotedMessage("f u n r i , o m s e p t o ");
  } else if (literacy < 60) {
    PrintQuotedMessage("f u cn rd ths, u mst b prtty gd.");
  } else if (literacy < 80) {
    PrintQuotedMessage("f u cn red ths, ou mst be prtty god.");
  } else if (literacy < kFullLiteracy) {
    PrintQuotedMessage("f ou cn read ths, ou mst be pretty good.");
  } else {
    PrintQuotedMessage("If you can read this, you must be pretty good.");
    IdentifyItem(scroll);
  }
  return 1;
}

// One of five finds at even odds. The scroll is kept, and the price of each reading is corruption:
// 15 to 75 points cursed, 10 to 50 uncursed and 5 to 25 blessed.
int ReadFinder(Item* scroll) {
  switch (Random(5)) {
    case 0: DetectItems(); break;
    case 1: DetectGold(); break;
    case 2: DetectMonsters(0); break;
    case 3: MapLevelByStatus(scroll); break;
    // The scroll is passed on only for its status, which sets the size of the heap.
    default: CreateTreasureGold(scroll); break;
  }
  IdentifyItem(scroll);
  AddCorruptionPoints(RollByStatus(scroll, "15d5", "10d5", "5d5"));
  return 0;
}

// ---- Items ---------------------------------------------------------------------------

int ReadUncursing(Item* scroll) {
  if (!CarriesAnything()) {
    PrintMessage("The scroll immediately crumples to dust!");
    return 1;
  }
  if (Status(scroll) == kBlessedStatus) {
    PrintYouMessage("%s", PCSeesOwnSquare() ? "glow in a silvery light." : "feel a strange sensation.");
    // Lifting curses can change what unpaid wares are worth, so their total is taken before and
    // after and the shop reacts to the difference.
    const int64_t before = UnpaidCarriedItemsPrice();
    UncurseCarriedItems();
    IdentifyItem(scroll);
    ReactToWareValueChange(before, UnpaidCarriedItemsPrice());
    return 1;
  }
  Item* item = ChooseCarriedItem(SelectionPrompt(scroll, " to uncurse"));
  if (item == nullptr) {
    PrintYouMessage("waste the magic of the scroll.");
    return 1;
  }
  // The price must be read while the old status still stands, since CheckWareValueChange compares
  // it with the item as it is afterwards.
  const int64_t before = ItemShopPrice(item);
  if (Status(scroll) == kUncursedStatus) {
    ShowItemGlow(item, "silvery", "slightly warmer", false);
    // Only a cursed item changes here. A blessed or uncursed one glows but keeps its status.
    if (item->status == kCursedStatus) item->status = kUncursedStatus;
  } else {
    ShowItemGlow(item, "black", "hot", false);
    // The cursed scroll works the other way round: whatever was chosen ends up cursed, even a
    // blessed item.
    item->status = kCursedStatus;
  }
  IdentifyItem(scroll);
  CheckWareValueChange(item, before);
  return 1;
}

// A source within the body part range names a slot; any other value means the backpack. The item
// is deleted, so the caller must be finished with the pointer.
void RemoveCarriedItem(Item* item, int source) {
  if (source >= 0 && source < kBodyPartCount) {
    DeleteItemAtBodyPart(source);
  } else {
    DeleteItemFromBackpack(item);
  }
  StatusRedrawFlags.all = 1;
}

int ReadItemDestruction(Item* scroll) {
  // Two worn items and one stack of 20 make 3, so nothing is destroyed. This test also ensures
  // that RandomCarriedItem has something to pick, as its result is used without a null check.
  if (CountEquippedItems() + BackpackEntryCount() < kFewestItemsToDestroy) {
    PrintMessage("The scroll turns to dust.");
    return 1;
  }
  int source = -1;
  Item* item = RandomCarriedItem(&source);
  // An artifact is never destroyed: it is cursed instead, and the shop is told of the lost value
  // if it is an unpaid ware.
  if (IsArtifactType(item->id)) {
    const int64_t before = ItemShopPrice(item);
    ShowItemGlow(item, "black", "hot", false);
    item->status = kCursedStatus;
    CheckWareValueChange(item, before);
  } else {
    PrintMessage("Your %s turn%s to dust!", ItemName(item).c_str(), ItemNameIsPlural(item) ? "" : "s");
    // Has to come before the removal, because the charge is worked out from the item and the item
    // no longer exists afterwards.
    ChargeDestroyedWare(item);
    RemoveCarriedItem(item, source);
  }
  IdentifyItem(scroll);
  return 1;
}

// The outcome when the PC has nothing to zap. On a snowstorm level the scroll only smolders;
// elsewhere it deals 4 to 16 points of fire damage. The kind is not identified.
int ExplodeChargingScroll() {
  if (IsSnowStormLevel()) {
    PrintMessage("The scroll smolders to ash!");
    return 1;
  }
  PrintMessage("The scroll explodes in bright flames!");
  // Set before the damage, so the right cause is already recorded if the fire kills the PC.
  SetEndingDescription("was scorched by a scroll of charging");
  ElementalDamagePC(RollDice("4d4"), kElementFire);
  return 1;
}

void ChargeWand(Item* scroll, Item* wand) {
  // Rolled for the wand of wishing too, although that wand gains nothing. The ranges are 1 to 3
  // charges cursed, 2 to 6 uncursed and 3 to 9 blessed.
  const int charges = RollByStatus(scroll, "1d3", "2d3", "3d3");
  const bool wishing = wand->id == kWandOfWishing;
  if (PCSeesOwnSquare()) {
    PrintMessage("The %s glows in a %s light.", ItemName(wand).c_str(),
                 ByStatus(scroll, "dim", "bright", "very bright"));
    if (wishing) PrintMessage("The glow flickers and quickly dissipates.");
    IdentifyItem(scroll);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("notice a %s sound.", wishing ? "slurping" : "buzzing");
  }
  // Outside the sight and hearing tests, so the charges are added even when the PC notices
  // nothing.
  if (!wishing) wand->charges += charges;
}

void HastenRecharge(Item* scroll, Item* item) {
  if (PCSeesOwnSquare()) {
    PrintMessage("The %s glows in a shimmering light and hums for a brief moment.", ItemName(item).c_str());
  } else {
    PrintYouMessage("%s", IsPCDeaf() ? "sense a brief vibration." : "notice a brief humming sound.");
  }
  const int remaining = item->recharge_end_turn - Game.Vitals.turnCounter;
  // With 90 turns left a cursed scroll leaves 45, an uncursed one 30 and a blessed one 22 by
  // integer division. The lower bound of 2 catches small results: 5 left and blessed would give 1.
  const int turns = std::max(2, remaining / ByStatus(scroll, 2, 3, 4));
  item->recharge_end_turn = Game.Vitals.turnCounter + turns;
  // The end is kept both as a turn number and as a point in time, with 1000 units to a turn, so 30
  // turns add 30000. Both must be set together or they disagree about when the item is ready.
  item->recharge_end_time = Game.CurrentPointInTime + int64_t{turns} * 1000;
  IdentifyItem(scroll);
}

int ReadCharging(Item* scroll) {
  if (HasNothingToZap(false)) return ExplodeChargingScroll();
  int source = -1;
  Item* chosen = SelectFromEquipmentOrBackpack("Select a wand", &source, kWandCategory);
  RedrawGameScreen();
  // Cancelling still uses up the scroll, and its kind stays unknown.
  if (chosen == nullptr) return 1;
  // Splits one piece off, so that charging one wand of a stack of 3 leaves the other two
  // unchanged. From here this function owns the piece and must hand it back.
  std::unique_ptr<Item> piece = TakeOneItemFromCarried(chosen, source);
  const int64_t before = ItemShopPrice(piece.get());
  if (CategoryOfType(piece->id) == kWandCategory) {
    // Wands take charges, while other rechargeable items gain only when they are recharging at
    // this moment. Everything else gets a message and stays as it was.
    ChargeWand(scroll, piece.get());
  } else if (TypeHasKindFlag(piece->id, kKindFlagRechargeable) != 0 && IsItemRecharging(piece.get())) {
    HastenRecharge(scroll, piece.get());
  } else if (PCSeesOwnSquare()) {
    PrintMessage("The %s glows dimly for a brief moment.", ItemName(piece.get()).c_str());
  } else {
    PrintYouMessage("sense nothing.");
  }
  CheckWareValueChange(piece.get(), before);
  // The piece ends up in the backpack even if it was taken from a body slot.
  AddItemToBackpack(std::move(piece));
  return 1;
}

int ReadRepair(Item* scroll) {
  Item* item = ChooseCarriedItem(SelectionPrompt(scroll, " to repair"));
  if (item == nullptr) return 1;
  const int64_t before = ItemShopPrice(item);
  const bool cursed = Status(scroll) == kCursedStatus;
  // Tests for the state the scroll cannot change. Uncursed or blessed on a whole item gives true
  // != false, and cursed on a broken item gives false != true, so both print "Nothing happens."
  // The branches below can rely on a suitable item.
  if ((item->broken == 0) != cursed) {
    PrintMessage("Nothing happens.");
  } else if (cursed) {
    if (!ItemCanBeBroken(item)) {
      PrintMessage("The %s does not seem to be affected in any way.", ItemName(item).c_str());
    } else {
      PrintMessage("The %s %s shattered!", ItemName(item).c_str(), IsOrAre(item));
      item->broken = 1;
    }
  } else {
    PrintMessage("The %s suddenly %s fixed!", ItemName(item).c_str(), IsOrAre(item));
    item->broken = 0;
    // A blessed scroll also lifts the item by one step, from cursed to uncursed or from uncursed
    // to blessed, and never beyond blessed.
    if (Status(scroll) == kBlessedStatus && item->status < kBlessedStatus) ++item->status;
    IdentifyItem(scroll);
    // This item was broken although its kind does not break in the usual way, hence the separate
    // message about its past.
    if (!ItemCanBeBroken(item)) {
      PrintYouMessage(
          "sense an aura of dread disappearing that originated from truly horrible events of the "
          "past!");
      ForceMoreNow();
    }
  }
  CheckWareValueChange(item, before);
  return 1;
}

int ReadItemCreation(Item* scroll) {
  std::unique_ptr<Item> item = CreateRandomItem();
  // The new item takes over the scroll's status, so a blessed scroll makes a blessed item.
  item->status = scroll->status;
  // Name, number, kind and article are all read now, because the move into AddItemAt leaves the
  // pointer empty and the messages come later.
  const std::string name = ItemName(item.get());
  const bool singular = !ItemNameIsPlural(item.get()) && item->pieces <= 1;
  const bool gold = item->id == kGoldPiece;
  const std::string article = ItemArticleCapitalized(item.get());
  AddItemAt(PCX(), PCY(), std::move(item));
  if (PCSeesOwnSquare()) {
    if (gold) {
      PrintMessage("%s pop%s up in front of you!", CapitalizeFirst(name).c_str(), singular ? "s" : "");
    } else if (singular) {
      PrintMessage("%s %s pops up in front of you!", article.c_str(), name.c_str());
    } else {
      PrintMessage("%s pop up in front of you!", CapitalizeFirst(name).c_str());
    }
    // The kind is learned only by seeing the item appear; a sound in the dark does not identify
    // it.
    IdentifyItem(scroll);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a popping sound directly in front of you.");
  }
  return 1;
}

// ---- The PC ---------------------------------------------------------------------------

int ReadSatiation(Item* scroll) {
  // The forms give 1000, nothing and 2000 nutrition in the order of the cases. All three identify
  // the scroll, as even the cursed one shows what it is about.
  switch (Status(scroll)) {
    case kUncursedStatus:
      PrintYouMessage("feel slightly satiated.");
      AddPCNutrition(1000);
      break;
    case kCursedStatus:
      PrintMessage("This scroll contains pictures of many tasty cakes.");
      break;
    default:
      PrintYouMessage("feel satiated.");
      AddPCNutrition(2000);
      break;
  }
  IdentifyItem(scroll);
  return 1;
}

// The change of an intrinsic that a luck scroll makes, with its message.
void ChangeLuck(uint32_t intrinsic, bool gain, const char* feeling) {
  PrintYouMessage("%s", feeling);
  if (gain) {
    AddPCIntrinsics(intrinsic);
  } else {
    RemovePCIntrinsics(intrinsic);
  }
  StatusRedrawFlags.all = 1;
}

// Shared ending of the luck and ill fate scrolls when no step is left to take. It returns before
// their IdentifyItem, so the kind stays unknown.
int CrumpleToDust(const Item* scroll) {
  PrintMessage("The %s crumples to dust.", ItemName(scroll).c_str());
  return 1;
}

int ReadLuck(Item* scroll) {
  if (PCHasOwnOrInnateIntrinsic(kCursedStatus)) {
    ChangeLuck(kCursedStatus, false, "feel less unlucky.");
  } else if (!PCHasIntrinsic(kLucky)) {
    ChangeLuck(kLucky, true, "feel lucky.");
  } else if (!PCHasIntrinsic(kFateSmiles) && Status(scroll) != kCursedStatus) {
    // Reached only with kLucky already present, so kFateSmiles takes a further scroll after the
    // one that gave kLucky. A cursed scroll cannot give it and crumples instead.
    ChangeLuck(kFateSmiles, true, "feel very lucky.");
  } else {
    return CrumpleToDust(scroll);
  }
  IdentifyItem(scroll);
  return 1;
}

int ReadIllFate(Item* scroll) {
  if (PCHasIntrinsic(kFateSmiles) && Status(scroll) == kCursedStatus) {
    // Needs a cursed scroll and is tested first, so kFateSmiles goes before kLucky. An uncursed or
    // blessed scroll takes kLucky and leaves kFateSmiles alone.
    ChangeLuck(kFateSmiles, false, "feel a lot less lucky.");
  } else if (PCHasIntrinsic(kLucky)) {
    ChangeLuck(kLucky, false, "feel less lucky.");
  } else if (!PCHasIntrinsic(kCursedStatus)) {
    ChangeLuck(kCursedStatus, true, "feel unlucky.");
  } else {
    return CrumpleToDust(scroll);
  }
  IdentifyItem(scroll);
  return 1;
}

int ReadCorruptionRemoval(Item* scroll) {
  PrintYouMessage("read swirling runes. Waves of magic pound into your body.");
  // The level is kept so that the result can be compared with it. The scroll is identified only
  // when the level itself falls; points lost within one level give the reader no proof.
  const int level = CorruptionLevel();
  // A cursed scroll adds 100 to 500 points, an uncursed one removes 100 to 1000 and a blessed one
  // 100 to 3000. The minus sign turns the roll into a loss.
  const int64_t change = Status(scroll) == kCursedStatus
                             ? RollDice("100d5")
                             : -RollDice(Status(scroll) == kBlessedStatus ? "100d30" : "100d10");
  AddCorruptionPoints(change);
  if (CorruptionLevel() < level) IdentifyItem(scroll);
  return 1;
}

int ReadCureBlindness(Item* scroll) {
  // The message is chosen before the counter is cleared, as afterwards the PC would never count as
  // blind through it. UpdateView follows the clearing so that the view is worked out with sight.
  PrintYouMessage("%s", IsPCBlind() ? "suddenly can see again!" : "already are perfectly able to see, remember?");
  Game.StatusCounters.blindness = 0;
  StatusRedrawFlags.all = 1;
  UpdateView();
  IdentifyItem(scroll);
  return 1;
}

int ReadRurManual() {
  PrintMessage("This is an RUR Manual scroll.");
  EndMessageLine();
  PrintYouMessage("are permanently confused.");
  // The -1 stands for the lasting confusion the message announces; the scroll of entropy passes a
  // rolled positive amount instead.
  AddPCConfusion(-1);
  return 1;
}

int ReadTeleportation(Item* scroll) {
  if (HasLevelFlag(kLevelFlagNoTeleport) != 0) {
    PrintMessage("The scroll crumples to dust.");
    return 1;
  }
  // The kind is learned only when TeleportPC reports success. The scroll is gone in either case.
  if (TeleportPC(1)) IdentifyItem(scroll);
  return 1;
}

// ---- Monsters and the level ----------------------------------------------------------------

int ReadFamiliarSummoning(Item* scroll) {
  int x = -1;
  int y = -1;
  const int kind = CurrentLevelKind();
  // The square found here serves only as a test for room, since SummonFriend is not given its
  // position. Without a free neighbouring square, or on the two excluded kinds of level, the
  // scroll is wasted and stays unknown.
  if (FindFreeAdjacentSquare(PCX(), PCY(), &x, &y) && kind != kLevelKindIcy &&
      kind != kLevelKindWilderness) {
    const int level = GetDungeonLevel();
    // On danger level 4 the friend's level is 1 cursed, 4 uncursed and 10 blessed. The bounds keep
    // the result from falling below 1 and the blessed one from passing 50: level 48 gives 50, not
    // 54.
    SummonFriend(ByStatus(scroll, std::max(1, level - 6), level, std::min(50, level + 6)));
    IdentifyItem(scroll);
  } else {
    PrintYouMessage("feel as if you had lost a good friend.");
  }
  return 1;
}

bool IsCalmLevelKind(int kind) {
  return kind == kLevelKindDripping || kind == kLevelKindFlameTowerTop || kind == kLevelKindStormy ||
         kind == kLevelKindColdDark || kind == kLevelKindManaTemple;
}

int ReadMonsterAggravation(Item* scroll) {
  PrintMessage("Uh oh! You feel as if you had made a serious blunder.");
  // Added to what is already there, so repeated scrolls pile up. The roll gives 10 to 100, on top
  // of 500 cursed, 150 uncursed or 50 blessed.
  Game.Misc.PCAggravation += RollDice("10d10") + ByStatus(scroll, 500, 150, 50);
  const bool calm_level = IsCalmLevelKind(CurrentLevelKind());
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight; ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr) continue;
      if (monster->attitude == kAttitudeCompanion && Random(50) >= GetPCAttribute(kCharisma)) continue;
      if (monster->attitude == kAttitudePeaceful) continue;
      // On a calm level an ordinary monster gets past this line one time in ten. Unique monsters
      // are not spared, and on other levels the line has no effect.
      if (!IsUniqueMonsterType(monster->type) && calm_level && Random(10) != 0) continue;
      TurnHostile(monster);
    }
  }
  return 1;
}

// Status works in opposite directions. Danger climbs most when cursed, by 3 to 6 levels, and peace
// sinks most when blessed, by the same amount. The change applies to the PC's current row and
// column.
int ChangeDungeonLevel(Item* scroll, bool deeper) {
  const int level = GetDungeonLevel();
  if (deeper) {
    const int steps = RollByStatus(scroll, "3d2", "2d2", "1d2");
    PrintYouMessage("feel endangered!");
    if (level < kMostDungeonLevel) {
      // Capped at the deepest level: from 43 a roll of 4 gives 45. At 45 nothing is set, yet the
      // message appears and the scroll is identified.
      SetDungeonLevel(Game.CurrentLevelRow, Game.CurrentLevelColumn,
                      std::min(kMostDungeonLevel, level + steps), 1);
    }
  } else {
    const int steps = RollByStatus(scroll, "1d2", "2d2", "3d2");
    PrintYouMessage("feel at peace.");
    if (level >= 2) {
      // Never below 1: from level 3 a roll of 5 gives 1. The test above skips level 1, which has
      // no lower step.
      SetDungeonLevel(Game.CurrentLevelRow, Game.CurrentLevelColumn, std::max(1, level - steps), 1);
    }
  }
  IdentifyItem(scroll);
  return 1;
}

int ReadVerminControl(Item* scroll) {
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindIntenseTension || kind == kLevelKindGremlinCave) {
    PrintMessage("The scroll explodes producing a green cloud of foul smoke.");
    return 1;
  }
  // A reference into the level's own record, so the assignments below change the level directly. A
  // copy would lose the effect.
  int16_t& counter = CurrentLevelInfo().breeding_damper;
  if (Status(scroll) == kCursedStatus) {
    if (counter != 0) {
      PrintMessage("For some seconds you feel covered by millions of insects.");
      // A cursed scroll wipes out what earlier scrolls built up on this level, and it returns
      // before the kind is identified.
      counter = 0;
    } else {
      PrintYouMessage("feel the urge to scratch.");
    }
    return 1;
  }
  PrintYouMessage("no longer fear breeding vermin.");
  // The counter is saved in 16 bits: many scrolls fill it, never past.
  const int grown = counter + RollDice(Status(scroll) == kBlessedStatus ? "50d10+100" : "20d10+50");
  // The blessed scroll adds 150 to 600 and the uncursed one 70 to 250. The sum is formed as an
  // int, so at 32700 plus 250 it is cut to 32767 before the cast and cannot turn negative.
  counter = static_cast<int16_t>(std::min<int>(grown, INT16_MAX));
  IdentifyItem(scroll);
  return 1;
}

const char* IsOrAreFor(int count) { return count == 1 ? "is" : "are"; }
const char* PluralS(int count) { return count == 1 ? "" : "s"; }

void DescribeScaleExactly(int black, int white) {
  if (black > 0 && white > 0) {
    PrintMessage("On the left side there %s %d black stone%s.", IsOrAreFor(black), black, PluralS(black));
    PrintMessage("On the right side there %s %d white stone%s.", IsOrAreFor(white), white, PluralS(white));
  } else if (black > 0) {
    PrintMessage("On the left side there %s %d black stone%s. The right side is empty.", IsOrAreFor(black),
                 black, PluralS(black));
  } else if (white > 0) {
    PrintMessage("The left side is empty. On the right side there %s %d white stone%s.", IsOrAreFor(white),
                 white, PluralS(white));
  } else {
    PrintMessage("The left side is empty. The right side is empty.");
  }
}

// Gives no numbers and does not say which side is which, matching the "one" that ReadBalance then
// uses for the heavier side.
void DescribeScaleVaguely(int black, int white) {
  if (black == 0) {
    PrintMessage("The one side of the scale is empty.");
  } else {
    PrintMessage("The one side of the scale contains %s black rocks.", black <= kFewBlackRocks ? "some" : "many");
  }
  if (white == 0) {
    PrintMessage("The other side of the scale is empty.");
  } else {
    PrintMessage("The other side of the scale contains %s white rocks.", white <= kFewBlackRocks ? "some" : "many");
  }
}

int ReadBalance(Item* scroll) {
  int alignment = Game.Misc.alignment;
  // A cursed scroll distorts the vision by -749 to 749, with small errors the most likely. Only
  // the local copy changes; the PC's alignment stays as it is.
  if (Status(scroll) == kCursedStatus) alignment += Random(750) - Random(750);
  // At most one side holds stones: -300 gives 300 black and 0 white, and 300 the reverse. Equal
  // sides therefore mean an alignment of exactly 0, as shown in the vision.
  const int black = std::min(kScaleStonesLimit, std::max(0, -alignment));
  const int white = std::min(kScaleStonesLimit, std::max(0, alignment));
  PrintYouMessage("have a vision. You see a huge scale.");
  const int learning_needed = Game.Identity.race == kTroll ? 11 : 8;
  // The comparison is strict, so exact counts need a Learning of 9, or of 12 for a troll.
  const bool exact = GetPCAttribute(kLearning) > learning_needed;
  if (exact) {
    DescribeScaleExactly(black, white);
  } else {
    DescribeScaleVaguely(black, white);
  }
  if (black == white) {
    PrintMessage("The scale is perfectly balanced.");
  } else if (black > white) {
    const char* side = exact ? "left" : "one";
    if (black - white > kScaleClearMargin) {
      PrintMessage("The %s side of the scale weighs more.", side);
    } else {
      PrintMessage("The %s side seems to weigh more.", side);
    }
  } else {
    const char* side = exact ? "right" : "one";
    if (white - black > kScaleClearMargin) {
      PrintMessage("The %s side of the scale weighs more.", side);
    } else {
      PrintMessage("The %s side of the scale seems to weigh more.", side);
    }
  }
  IdentifyItem(scroll);
  return 1;
}

// ---- Texts ------------------------------------------------------------------------------

int ReadInformation(Item* scroll) {
  // The distance means something only in the small cave. Elsewhere the scroll is used up unread,
  // whereas inside it is kept and can be read again.
  if (CurrentLevelKind() != kLevelKindSmallCave) {
    PrintMessage("The runes on this scroll are totally garbled.");
    return 1;
  }
  PrintMessage("The scroll reads: \"%d pace%s away your goal is lying.\"", scroll->special,
               scroll->special == 1 ? "" : "s");
  IdentifyItem(scroll);
  return 0;
}

// Kept wherever it is read. Outside the small cave it looks empty and stays unknown, so it can
// still be identified there later.
int ReadWarning(Item* scroll) {
  if (CurrentLevelKind() == kLevelKindSmallCave) {
    PrintMessage("The %s reads: \"Time is working against you!\"", ItemName(scroll).c_str());
    IdentifyItem(scroll);
  } else {
    PrintMessage("The %s seems to be empty.", ItemName(scroll).c_str());
  }
  return 0;
}

// The quoted lines, each ending the message line but the last.
void SayLines(std::initializer_list<std::string> lines) {
  bool first = true;
  for (const std::string& line : lines) {
    // Ending the line before each text but the first leaves the last one open, and the caller
    // decides what follows; ReadPapyrus ends it before the signature.
    if (!first) EndMessageLine();
    first = false;
    PrintQuotedMessage("%s", line.c_str());
  }
}

void SayPapyrusWords() {
  const std::string hero = std::string("HERO") + (Game.Identity.gender == kMale ? "" : "INE");
  const int kind = CurrentLevelKind();
  // The tests run from the latest stage of the story to the earliest: the mummy lord's death, then
  // a visit to the last pyramid level, then the PC's level. Turned round, an invitation could
  // appear after the meeting.
  if (GetMonsterTypeDeathCount(kMummyLord) > 0) {
    SayLines({"DAMN!"});
    return;
  }
  if (WasLevelKindVisited(kLevelKindPyramidLast) != 0) {
    // On the last pyramid level itself the sentence is in the present tense; anywhere else after a
    // visit it becomes "ENJOYED".
    SayLines({hero + ", I HOPE YOU ENJOY" + (kind == kLevelKindPyramidLast ? "" : "ED") + " MY PRESENCE."});
    return;
  }
  // Durirod's invitation opens the pyramid's black gate to the PC.
  const int level = Game.Vitals.level;
  // Stands before the switch because each of the four cases returns. The permission is never taken
  // back here, so one reading at level 13 is enough even if the PC rises past 16.
  if (level >= kPapyrusFirstLevel && level <= kPapyrusLastLevel) Quests().PyramidEntryAllowed = 1;
  switch (level) {
    case 13:
      SayLines({hero + ", I AM WAITING FOR YOU.", "VISIT MY PALACE IN THE ANCIENT PYRAMID FOR A MEETING.",
                "COME AS SOON AS POSSIBLE!"});
      return;
    case 14:
      SayLines({hero + ", I AM STILL WAITING FOR YOU.",
                "VISIT MY PALACE IN THE ANCIENT PYRAMID FOR A MEETING.",
                "COME AS SOON AS POSSIBLE! MY PATIENCE IS LIMITED!"});
      return;
    case 15:
      SayLines({hero + ", DARE NOT TO INSULT ME.", "VISIT MY PALACE IN THE ANCIENT PYRAMID AS SOON AS POSSIBLE!"});
      return;
    case 16:
      SayLines({hero + ", THIS IS MY FINAL WARNING!",
                "VISIT MY PALACE IN THE ANCIENT PYRAMID AS SOON AS POSSIBLE OR SUFFER THE CONSEQUENCES!"});
      return;
    // Levels outside 13 to 16 fall through to a text chosen by place: a level 17 PC on the second
    // pyramid level reads "YOU ARE VERY CLOSE!".
    default:
      break;
  }
  if (kind == kLevelKindPyramidFirst) {
    SayLines({hero + ", YOU ARE CLOSE!", "BUT THIS IS YOUR FINAL CHANCE!"});
  } else if (kind == kLevelKindPyramidSecond) {
    SayLines({hero + ", YOU ARE VERY CLOSE!", "BUT THIS IS YOUR FINAL CHANCE!"});
  } else {
    SayLines({hero + ", YOU MADE A GRAVE MISTAKE!"});
  }
}

int ReadPapyrus(Item* scroll) {
  PrintMessage("The scroll is written in strange hieroglyphs.");
  EndMessageLine();
  PrintMessage("It reads:");
  EndMessageLine();
  SayPapyrusWords();
  EndMessageLine();
  PrintMessage("The scroll is signed with \"Durirod\".");
  IdentifyItem(scroll);
  return 0;
}

int ReadStrangeMessage(Item* scroll) {
  PrintMessage("This scroll contains some text.");
  ForceMoreNow();
  for (const char* line : StrangeMessageLineTable) {
    PrintQuotedMessage("%s", line);
    EndMessageLine();
  }
  IdentifyItem(scroll);
  return 0;
}

int ReadRatlingPamphlet(Item* scroll) {
  // The serial may be negative: its remainder is taken from 0..3.
  const int text = ((scroll->uid % 4) + 4) % 4;
  // The text hangs on the pamphlet's own serial, so reading the same one again shows the same
  // words. A serial of -3 has the remainder -3, which becomes 1 and then stays 1.
  PrintQuotingMessage("The scroll reads: \"%s\".", RatlingPamphletTable[static_cast<size_t>(text)]);
  IdentifyItem(scroll);
  return 0;
}

// Only a dwarf gets the translation. Neither outcome identifies the scroll, and both keep it.
int ReadDwarvenRunes() {
  if (Game.Identity.race != kDwarf) {
    PrintMessage(
        "The scroll is covered with runes that seem to be of dwarven origin. Yet they are different "
        "from the dwarven runes you know. You fail to decipher them.");
    return 0;
  }
  PrintMessage(
      "The scroll contains antediluvian dwarven runes. At first they swim before your eyes but "
      "suddenly you understand them!");
  EndMessageLine();
  PrintMessage(
      "\"My dear cousin, I forbid thee to pick up my ancient armor and fight in my place against "
      "Katharamandus. Dare ye not to oppose my will.\"");
  EndMessageLine();
  PrintMessage("The scroll is signed.");
  EndMessageLine();
  PrintMessage("It says \"Durek\" at the bottom.");
  return 0;
}

int ReadPrayerScroll(Item* scroll) {
  PrintMessage("The scroll seems to contain a very long text.");
  // The answer decides only whether the passages are printed. Declining still identifies the
  // scroll and uses it up.
  if (AskDoYouWant("read it", 0)) {
    PrintMessage("It reads:");
    EndMessageLine();
    for (const char* passage : PrayerScrollPassageTable) PrintMessage("%s", passage);
  }
  IdentifyItem(scroll);
  return 1;
}

int ReadOmnipotence() {
  PrintYouMessage("unroll the scroll with shaking hands and begin to examine its content...");
  ForceMoreNow();
  PrintYouMessage(
      "sadly fail to understand the cryptic runes... although you sense that they contain the "
      "greatest prize of them all...");
  return 0;
}

// Fits an effect without a result to the table's signature and keeps the scroll. ReadWithEffect
// does the same for scrolls that are used up.
int ReadKept(void (*reading)(Item*), Item* scroll) {
  reading(scroll);
  return 0;
}

// For effects that know nothing of the scroll: it is identified here whatever they find. With
// ReadWithEffect that is left to the effect itself.
int ReadAndIdentify(void (*effect)(), Item* scroll) {
  effect();
  IdentifyItem(scroll);
  return 1;
}

int ReadWithEffect(void (*effect)(Item*), Item* scroll) {
  effect(scroll);
  return 1;
}

// ---- The scroll of entropy -------------------------------------------------------------------

void FloodOrdinaryLevel(Item* scroll) {
  PrintMessage("Entropic energies flood this area!");
  IdentifyItem(scroll);
  // Tested after the identification, so the reader learns the kind even where the castle stops the
  // effect.
  if (HasLevelFlag(kLevelFlagFixedMapCastle) != 0) {
    PrintMessage("But something seems to dissipate them!");
    return;
  }
  // A percentage: with 20, rolls of 0 to 19 change a monster and 20 to 99 spare it, while 100
  // spares none that can be changed.
  const int chance = ByStatus(scroll, 20, 60, 100);
  // The serials of the level's monsters before anything changes: a
  // replacement joins the list, and must not be changed again.
  std::vector<int> serials;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    serials.push_back(node->monster->serial);
  }
  std::unordered_set<int> replacements;
  bool unseen_changed = false;
  for (int serial : serials) {
    if (replacements.count(serial) != 0) continue;
    // Looked up afresh by serial, as a stored pointer could be stale after earlier replacements. A
    // monster that is gone or has no square, shown by a negative x, is skipped.
    Monster* monster = FindMonsterBySerial(serial);
    if (monster == nullptr || monster->x < 0) continue;
    if (IsUniqueMonsterType(monster->type) || (monster->flags & kEntropyProofFlag) != 0) continue;
    if (Random(100) >= chance) continue;
    // The square is saved first because ReplaceMonster may delete the monster, and the replacement
    // is then found by its position. The message below likewise needs the old monster.
    const int x = monster->x;
    const int y = monster->y;
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s is engulfed by the entropic energies!", GetMonsterSubjectName(monster).c_str());
    } else {
      unseen_changed = true;
    }
    ReplaceMonster(monster);
    // The square may turn out empty, so the result is tested. Recording the new serial keeps a
    // replacement from being changed a second time if its serial is also in the list.
    if (const Monster* replacement = GetMonsterAt(x, y)) replacements.insert(replacement->serial);
  }
  if (unseen_changed) PrintMessage("Reality somehow seems different after the energies dissipate...");
}

void EraseChaosGod(Monster* god) {
  // Position and message are taken from the god while it still exists; after DeleteMonsterAt the
  // pointer must not be used.
  const int x = god->x;
  const int y = god->y;
  if (CanPCSeeMonster(god)) {
    PrintMessage(
        "%s smirks for a brief moment at your feeble display of magic... but then starts to panic as "
        "the entropic energies engulf and transform %s into... nothing!",
        GetMonsterSubjectName(god).c_str(), GetMonsterObjectPronoun(god).c_str());
  }
  DeleteMonsterAt(x, y);
  UpdateView();
  // The floor is changed before the portal is placed on it, so the portal lands on the finished
  // tile.
  ChangeTile(x, y, kTileCorridor);
  PlaceFeature(x, y, kFeatureEntropyPortal);
  ForceMoreNow();
  PrintMessage("For a brief moment you see an hourglass before your eye... and 17 corns of sand remain in it...");
  ForceMoreNow();
  // Starts the collapse: the countdown, the active void and the level flag are set together, after
  // the messages, and belong to one state.
  Game.CollapseCountdown = kCollapseTurns;
  ChaosVoidActive() = 1;
  SetLevelFlag(kLevelFlagVoid);
}

void FloodChaosDimension() {
  PrintMessage("Even more entropic energies flood this strange dimension!!!");
  Monster* god = FindMonsterOfType(kElderChaosGod);
  // With the god already gone the scroll does nothing beyond its first message. The caller
  // identifies it in either case.
  if (god == nullptr) return;
  // Next to the god, diagonals included: with the god at 10,5 a PC at 11,6 succeeds and one at
  // 12,5 is too far away.
  if (std::abs(god->x - PCX()) <= 1 && std::abs(god->y - PCY()) <= 1) {
    EraseChaosGod(god);
    return;
  }
  PrintMessage("The energies seem to seek for a powerful nexus... but the nexus seems to be too far away!");
  ForceMoreNow();
  PrintYouMessage(
      "sense that some far greater presence than your or the magic created by the scroll swipes away "
      "its effects with a brief thought.");
  VoiceSays("A voice in your mind booms", "*A lAuDaBlE aTtEmPt, BuT sTuPiD, yOu WoRm!*");
}

}  // namespace

// Serves the treasure scroll and one find of ReadFinder. Only a PC who sees the square learns the
// kind here; one who neither sees nor hears gets no message, but the gold is there all the same.
void CreateTreasureGold(Item* scroll) {
  if (PCSeesOwnSquare()) {
    PrintMessage("A heap of gold appears in front of you!");
    IdentifyItem(scroll);
  } else if (!IsPCDeaf()) {
    PrintMessage("Many metal pieces seem to hit the ground in front of you.");
  }
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  // Overwrites the count CreateItem gave: 3 to 12 pieces cursed, 20 to 400 uncursed and 100 to
  // 5000 blessed.
  gold->pieces = RollByStatus(scroll, "3d4", "20d20", "100d50");
  AddItemAt(PCX(), PCY(), std::move(gold));
}

void ReadMapFragment(Item* fragment) {
  if (fragment->known == 0) {
    PrintMessage("This seems to be an incredibly ancient fragment of a map of dwarven origin.");
    IdentifyItem(fragment);
  }
  ForceMoreNow();
  // The fragment being read has already been taken from the PC's things, so five counted here and
  // this one make the six that are needed.
  if (CountCarriedItemsOfType(kAntediluvianDwarvenMapFragment) < kOtherFragmentsNeeded) {
    PrintMessage("Sadly important parts are missing so that you can't make sense of it.");
    return;
  }
  PrintMessage("Combined with the other map fragments you carry you might be able to piece together the original map!");
  ForceMoreNow();
  const char answer =
      AskQuestion("CLZ ", 'Z', "Combine map fragments", "%s",
                  "The map fragments you are carrying can be combined into the original map.\n\nDo you "
                  "want to\n\n\t[c] combine all fragments into the original map or\n\t[l] leave them "
                  "alone for now?\n\nYour choice [CL, Z to abort]:");
  // Any answer but C leaves the fragments as they are, and they can be combined at a later
  // reading.
  if (answer != 'C') return;
  PrintYouMessage("combine the map fragments into a beautiful ancient dwarven map!");
  EndMessageLine();
  PrintMessage("As if by magic the cuts between the fragments disappear!");
  EndMessageLine();
  PrintYouMessage("now carry an ancient dwarven map.");
  // Only the map is added here. The fragments go in ReadItemCommand, which removes them once it
  // finds the map among the carried items, after this fragment has been put back.
  AddItemToBackpack(CreateItem(kAntediluvianDwarvenMap));
}

void ReadDwarvenMap(Item*) {
  // A later reading repeats the place in a single message, since the quest flag was set by the
  // first one.
  if (Quests().DwarvenCastleRevealed != 0) {
    PrintMessage(
        "The map displays the entry to an ancient dwarven palace, close to the pass leading into the "
        "Vuzirara Chain. The entry is marked with the word \"Durek\".");
    return;
  }
  PrintMessage("This is an incredible find!");
  ForceMoreNow();
  PrintMessage("This map shows the entry to an ancient dwarven palace!");
  ForceMoreNow();
  PrintMessage("A scribbled border note says \"Durek\". An arrow from that note points towards the entry.");
  ForceMoreNow();
  PrintMessage(
      "Surprisingly the entry seems to be hidden close to your original entry point to the Vuzirara "
      "Chain, near the pass!");
  Quests().DwarvenCastleRevealed = 1;
}

// The kind of level picks the effect, and each path settles identification for itself. Confusion
// resistance matters only outside the ordinary levels and the palace.
void ReadScrollOfEntropy(Item* scroll) {
  const int kind = CurrentLevelKind();
  if (kind == kOrdinaryLevelKind) {
    FloodOrdinaryLevel(scroll);
  } else if (kind == kLevelKindRuzazPalace) {
    FloodChaosDimension();
    IdentifyItem(scroll);
  } else if (PCHasIntrinsic(kConfusionResistance)) {
    // A resistant PC feels nothing telling, so the scroll is used up without being identified.
    PrintMessage("Your head is spinning for a brief moment... but the feeling passes!");
  } else {
    PrintMessage("Your mind spirals into an abyss of entropy... you no longer can focus!");
    // Between 2 and 200 points of confusion; the status of the scroll plays no part in this.
    AddPCConfusion(RollDice("2d100"));
    IdentifyItem(scroll);
  }
}

namespace {

using ScrollEffectRow = KindEffectRow<int (*)(Item*)>;

// A scroll without a row of its own: unreadable, and used up.
int ReadPlainScroll(Item*) {
  PrintMessage("The runes on this scroll are totally garbled.");
  return 1;
}

// The kind's own effect once deciphered: 1 when the scroll is used up, 0
// when it is kept.
constexpr ScrollEffectRow kScrollEffectRows[] = {
    {kScrollOfIdentify, ReadIdentify},
    {kScrollOfGreatIdentify, ReadGreatIdentify},
    {kScrollOfAmnesia, ReadAmnesia},
    {kScrollOfMagicMapping, ReadMagicMapping},
    {kScrollOfDarkPredictions,
     [](Item* scroll) {
       PrintYouMessage("suddenly know that %d%% of your soul belongs to the forces of Chaos.",
                       GetCorruptionPercent());
       IdentifyItem(scroll);
       return 1;
     }},
    {kScrollOfEducation, [](Item* scroll) { return ReadWithEffect(LearnRandomSkillFromItem, scroll); }},
    {kScrollOfLiteracyCheck, ReadLiteracyCheck},
    {kScrollOfMonsterDetection, [](Item* scroll) { return ReadAndIdentify([] { DetectMonsters(0); }, scroll); }},
    {kScrollOfGoldDetection, [](Item* scroll) { return ReadAndIdentify(DetectGold, scroll); }},
    {kScrollOfItemDetection, [](Item* scroll) { return ReadAndIdentify(DetectItems, scroll); }},
    {kScrollOfLight, [](Item* scroll) { return ReadWithEffect(ReadScrollOfLight, scroll); }},
    {kScrollOfDarkness, [](Item* scroll) { return ReadWithEffect(ReadScrollOfDarkness, scroll); }},
    {kScrollOfPower, [](Item* scroll) { return ReadWithEffect(ReadScrollOfPower, scroll); }},
    {kScrollOfTheFinder, ReadFinder},
    {kScrollOfIncreaseMeleeAccuracy, [](Item* scroll) { EnchantMeleeWeapon(scroll, 1); return 1; }},
    {kScrollOfIncreaseMeleeDamage, [](Item* scroll) { EnchantMeleeWeapon(scroll, 0); return 1; }},
    {kScrollOfDefense, [](Item* scroll) { EnchantArmour(scroll, 1); return 1; }},
    {kScrollOfProtection, [](Item* scroll) { EnchantArmour(scroll, 0); return 1; }},
    {kScrollOfUncursing, ReadUncursing},
    {kScrollOfItemDestruction, ReadItemDestruction},
    {kScrollOfCharging, ReadCharging},
    {kScrollOfRepair, ReadRepair},
    {kScrollOfItemCreation, ReadItemCreation},
    {kScrollOfTreasureCreation, [](Item* scroll) { return ReadWithEffect(CreateTreasureGold, scroll); }},
    {kScrollOfSatiation, ReadSatiation},
    {kScrollOfLuck, ReadLuck},
    {kScrollOfIllFate, ReadIllFate},
    {kScrollOfCorruptionRemoval, ReadCorruptionRemoval},
    {kScrollOfCureBlindness, ReadCureBlindness},
    {kRURGuildManual, [](Item*) { return ReadRurManual(); }},
    {kScrollOfTeleportation, ReadTeleportation},
    {kScrollOfEntropy, [](Item* scroll) { return ReadWithEffect(ReadScrollOfEntropy, scroll); }},
    {kScrollOfFamiliarSummoning, ReadFamiliarSummoning},
    {kScrollOfMonsterAggravation, ReadMonsterAggravation},
    {kScrollOfDanger, [](Item* scroll) { return ChangeDungeonLevel(scroll, true); }},
    {kScrollOfPeace, [](Item* scroll) { return ChangeDungeonLevel(scroll, false); }},
    {kScrollOfVerminControl, ReadVerminControl},
    {kScrollOfBalance, ReadBalance},
    {kScrollOfInformation, ReadInformation},
    {kScrollOfWarning, ReadWarning},
    {kPapyrusScroll, ReadPapyrus},
    {kStrangeMessage, ReadStrangeMessage},
    {kRatlingPamphlet, ReadRatlingPamphlet},
    {kCrumpledScroll,
     [](Item* scroll) {
       PrintMessage("The scroll depicts a trident made from gleaming black steel.");
       EndMessageLine();
       PrintMessage("The background depicts an elaborate red rooster.");
       IdentifyItem(scroll);
       return 0;
     }},
    {kBlankScroll,
     [](Item* scroll) {
       PrintMessage("This scroll seems to be blank.");
       IdentifyItem(scroll);
       return 0;
     }},
    {kAntediluvianScrollCoveredWithDwarvenRunes, [](Item*) { return ReadDwarvenRunes(); }},
    {kAntediluvianDwarvenMapFragment, [](Item* scroll) { return ReadKept(ReadMapFragment, scroll); }},
    {kAntediluvianDwarvenMap, [](Item* scroll) { return ReadKept(ReadDwarvenMap, scroll); }},
    {kScrollOfOmnipotence, [](Item*) { return ReadOmnipotence(); }},
    {kPrayerScroll, ReadPrayerScroll},
};
static_assert(EachKindHasOneRow(kScrollEffectRows), "a scroll kind has two effect rows");

}  // namespace

// False means that the kind falls back to ReadPlainScroll, which finds it garbled and uses it up.
bool HasOwnScrollEffect(int kind) { return FindKindEffectRow(kScrollEffectRows, kind) != nullptr; }

// Two stages share one result: DecipherScroll answers 0 or 1 when the reading ends there, and -1
// when the kind's handler is to decide. The negative value must therefore never reach the caller.
int ReadItemEffect(Item* scroll) {
  const int deciphered = DecipherScroll(scroll);
  if (deciphered >= 0) return deciphered;
  const ScrollEffectRow* row = FindKindEffectRow(kScrollEffectRows, scroll->id);
  // Handlers only borrow the scroll. They must not delete or store it, because ReadItemCommand
  // still owns the piece and reads its status and knowledge afterwards.
  return (row != nullptr ? row->handler : ReadPlainScroll)(scroll);
}

}  // namespace varn
