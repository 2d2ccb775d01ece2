/*
 * Wraps the backpack's gold stack and the speaker's dialogs in small helpers, so that callers need
 * not handle a missing stack themselves.
 */
#include "town/npc_trade.h"

#include <algorithm>
#include <memory>

#include "core/terminal.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"

namespace varn {

int64_t CarriedGold() {
  const Item* gold = GetBackpackGold();
  return gold == nullptr ? 0 : std::max<int64_t>(0, gold->pieces);
}

void PayGold(int64_t price) {
  const Item* gold = GetBackpackGold();
  if (gold == nullptr || price <= 0) return;
  // The copy only tells the removal what to take and how much; the stack is not edited directly.
  // The amount is capped at what is there: a price of 500 against 300 pieces takes 300.
  std::unique_ptr<Item> fee = CopyItem(gold);
  fee->pieces = std::min(price, gold->pieces);
  RemoveItemFromBackpack(fee.get());
}

bool AskSpeaker(const Monster* speaker, const std::string& question, int yes_by_default) {
  SetDialogAnchor(speaker->x, speaker->y);
  // The question goes in as an argument, so a percent sign in it is printed as it stands.
  return AskDoYouWant("%s", yes_by_default, question.c_str());
}

std::string SpeakerMenuTitle(const Monster* speaker) {
  return GetMonsterSubjectName(speaker) + " " + GetMonsterSoundVerb(speaker);
}

bool IsPCFemale() { return Game.Identity.gender == kFemale; }

}  // namespace varn
