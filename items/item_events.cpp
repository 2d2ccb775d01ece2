// The item events other parts of the game trigger that are built so far:
// the choice by an item's status, items taken from a square, the
// poisonous touch with the glow that shows it, and the skill lesson of a
// potion or staff.
#include "items/item_events.h"

#include <string>

#include "core/failure.h"
#include "core/message_line.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "session/game_state.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kPotionOfPoisonKind = 63;

}  // namespace

int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed) {
  if (item->status == 2) return blessed;
  return item->status == 1 ? uncursed : cursed;
}

void TakeItemsFromSquare(int x, int y, const Item* item) {
  ItemListNode* head = GetItemListAt(x, y);
  if (head == nullptr) FatalError("No item list at (%d, %d).", x, y);
  ItemListNode* node = head->next;
  while (node != nullptr && !ItemsAreIdentical(node->item, item)) node = node->next;
  const int64_t there = node == nullptr ? 0 : node->item->pieces;
  if (there < item->pieces) {
    const std::string name = ItemName(item);
    FatalError("Not enough items (%s) at %d, %d (%lld instead of %lld).", name.c_str(), x, y,
               static_cast<long long>(there), static_cast<long long>(item->pieces));
  }
  RemoveItemsFromList(head, item);
  if (head->next == nullptr) DeleteItemListAt(x, y);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
}

std::string ShowItemGlow(const Item* item, const char* colour_word, const char* feel_word,
                         bool as_text) {
  const std::string name = ItemName(item);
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

void PoisonItem(Item* item) {
  if (item == nullptr) FatalError("Error poisoning item with type %d", -1);
  const int category = GetItemCategory(item);
  if (category != kCategoryFood && category != kCategoryPotions) {
    FatalError("Error poisoning item with type %d", category);
  }
  if (item->id == kPotionOfPoisonKind) return;
  ShowItemGlow(item, "sick green", "warmer", false);
  if (category == kCategoryFood) {
    item->status = 0;
  } else {
    item->id = kPotionOfPoisonKind;
    item->known = 1;
  }
}

void PoisonItemOnTouch(Item* item) {
  if (item != nullptr && WouldPoisonOnTouch(item)) PoisonItem(item);
}

void SkillLessonEffect(Item* item) {
  const int skill = ChangeRandomSkillAptitude(SelectByItemStatus(item, 2, 1, -1));
  // A PC without any skill feels nothing, but the kind is still learned.
  if (skill != NoSkill) {
    const std::string name = SkillName(skill);
    if (item->status == 0) {
      PrintYouMessage("forget some of your lessons about the '%s' skill.", name.c_str());
    } else {
      PrintYouMessage("intensively meditate about the '%s' skill.", name.c_str());
    }
  }
  IdentifyItem(item);
}

}  // namespace varn
