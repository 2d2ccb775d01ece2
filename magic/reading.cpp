// The read command: the checks, the choice of a scroll, book or marble
// statue, the shop's watch over unpaid wares, and the piece that is read and
// then used up or put back.
#include "magic/reading.h"

#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "character/info_tabs.h"
#include "magic/books.h"
#include "magic/consumables.h"
#include "magic/scrolls.h"
#include "magic/tome_of_legends.h"
#include "monsters/companions.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

// Carries one read command from the preselected or chosen item to its end. One piece is detached
// from what the PC carries, ReadItem gets it on loan, and its 0 or 1 result decides whether the
// piece goes back or is freed. This variable is the side channel of a reading: code below ReadItem
// may store an element in it, and ReadItemCommand acts on that only after the piece has been dealt
// with.
int PendingElementDamageKind = kElementNone;

namespace {


// The refusals before anything is chosen; true when the PC may read.
bool MayReadNow(bool preselected) {
  // This check comes first and returns without a message of its own. The tests after it run in
  // order and the first that fails picks the refusal, so a PC both blind and confused is told only
  // about the blindness.
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 0) == 0) return false;
  const char* refusal = nullptr;
  if (IsPCBlind()) {
    refusal = "don't see anything.";
  } else if (!IsIlluminated(PCX(), PCY())) {
    refusal = "do not have enough light to read anything.";
  } else if (!preselected && BackpackHasNoTextualItem()) {
    refusal = "don't have anything to read.";
  } else if (GetPCSkill(kSkillLiteracy) == 0) {
    refusal = "don't know how to read.";
  } else if (IsPCConfused()) {
    refusal = "are too confused to understand the meaning of any runes.";
  } else if (IsPCStunned()) {
    refusal = "can't concentrate enough to read anything.";
  }
  if (refusal == nullptr) return true;
  PrintYouMessage("%s", refusal);
  return false;
}

// An unpaid ware in an attended shop is read only by an unseen thief.
bool ShopkeeperForbidsReading(const Item* item) {
  // True means the reading is refused and the line has been spoken. A paid item or an unattended
  // shop ends the check at once; otherwise both thief conditions must hold, as being invisible
  // alone does not help.
  if (item->unpaid == 0 || !IsShopAttended()) return false;
  if (IsTheftUnnoticed() && IsPCInvisible()) return false;
  int x = 0;
  int y = 0;
  const Monster* shopkeeper = FindShopkeeper(&x, &y);
  const std::string speaker = shopkeeper != nullptr && IsSquareInView(x, y)
                                  ? GetMonsterSubjectName(shopkeeper)
                                  : "A voice in your head";
  PrintMessage("%s booms: \"Pay before you peruse that!\"", speaker.c_str());
  return true;
}

// The tome of donors opens again only when its rest is over.
bool IsRestingTomeOfDonors(const Item* item) {
  return item->id == kTomeOfDonors && IsTomeOfDonorsResting();
}

// The stack the piece was taken from, if it is still where it was: the
// turns of a long reading may have taken it away.
Item* FindStackAgain(Item* stack, int uid, int source) {
  if (source >= 0 && source < kBodyPartCount) {
    Item* worn = GetItemAtBodyPart(source);
    // The pointers are compared before uid is read, so a stack deleted during the reading is never
    // dereferenced. The uid then rules out a new item that happens to sit at the same address.
    return worn == stack && worn->uid == uid ? worn : nullptr;
  }
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (node->item == stack) return stack->uid == uid ? stack : nullptr;
  }
  return nullptr;
}

// Takes ownership of the piece. An empty body slot gets it back, a matching item in the slot
// absorbs its count and the piece is freed on return, and everything else goes to the backpack.
void PutBack(std::unique_ptr<Item> piece, int source) {
  if (source >= 0 && source < kBodyPartCount) {
    Item* worn = GetItemAtBodyPart(source);
    if (worn == nullptr) {
      PutItemAtBodyPart(source, std::move(piece));
      return;
    }
    if (ItemsCanStack(worn, piece.get())) {
      worn->pieces += piece->pieces;
      return;
    }
  }
  AddItemToBackpack(std::move(piece));
}

}  // namespace

// Silent twin of MayReadNow for callers that only ask. Apart from the first argument of
// CheckActionPossible and the missing preselection the tests are the same, so a condition added to
// one belongs in the other too.
bool CanRead() {
  return CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 0) != 0 && !IsPCBlind() &&
         IsIlluminated(PCX(), PCY()) && !BackpackHasNoTextualItem() &&
         GetPCSkill(kSkillLiteracy) != 0 && !IsPCConfused() && !IsPCStunned();
}

void ReadItemCommand() {
  PendingElementDamageKind = kElementNone;
  Item* item = GetPreselectedItem();
  int source = GetPreselectedItemSource();
  // Cleared before the checks, so a refused reading leaves no preselected item behind for a later
  // command.
  ClearPreselectedItem();
  if (!MayReadNow(item != nullptr)) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (item == nullptr) {
    InfoTabReaction choice;
    SelectFromBackpack(&choice, "Select an item to read", kFilterTextual);
    RedrawGameScreen();
    if (choice.letter < 0) {
      Game.PCActionTookTime = 0;
      return;
    }
    item = GetBackpackItem(choice.letter);
    source = kBackpackSource;
  } else {
    RedrawGameScreen();
  }
  // Unlike the refusals above, this return and the next leave PCActionTookTime as it is.
  if (ShopkeeperForbidsReading(item)) return;
  if (IsRestingTomeOfDonors(item)) {
    PrintYouMessage("fail to open the %s. It seems to be locked by some unknown force!",
                    ItemName(item).c_str());
    return;
  }
  // Noted before the piece is taken: from 3 pieces a stack of 2 stays behind, while a single piece
  // leaves none to look for. The uid is copied now because item may be gone after ReadItem.
  const bool from_stack = item->pieces >= 2;
  const int uid = item->uid;
  std::unique_ptr<Item> piece = TakeOneItemFromCarried(item, source);
  const int used_up = ReadItem(piece.get());
  Item* stack = from_stack ? FindStackAgain(item, uid, source) : nullptr;
  if (stack != nullptr) {
    // Piece and stack are brought into line before PutBack: status and status_known come from the
    // stack, known is set if either side knows the kind, and special2 goes from the piece that was
    // read to the stack.
    piece->status = stack->status;
    piece->known = KnownStateOfItem(piece.get()) != 0 || stack->known != 0 ? 1 : 0;
    piece->status_known = stack->status_known;
    stack->special2 = piece->special2;
  } else if (KnownStateOfItem(piece.get()) != 0) {
    piece->known = 1;
  }
  if (used_up == 0) PutBack(std::move(piece), source);
  // Must follow PutBack: after the fragments are combined, the fragment just read is returned as
  // well, and an earlier sweep would miss it.
  if (CarriesItemOfType(kAntediluvianDwarvenMap)) RemoveMapFragmentsFromBackpack();
  if (PendingElementDamageKind != kElementNone) DamageCarriedItemsByElement(PendingElementDamageKind, -1);
  StatusRedrawFlags.all = 1;
}

// The item stays the caller's. The statue is tested before the category, and whatever is neither
// statue nor book is handled as a scroll.
int ReadItem(Item* item) {
  if (item->id == kMarbleStatue) {
    PrintMessage("The marble statue is labeled with a plaque. It reads: \"%s\"",
                 MarbleStatueEpitaph(item->special).c_str());
    return 0;
  }
  if (CategoryOfType(item->id) == kCategoryBooks) return ReadBook(item);
  return ReadItemEffect(item);
}

}  // namespace varn
