/*
 * Wraps the creation of items and the summoning of monsters for the statue actions, so that a
 * failed creation or summons passes quietly without stopping the effect. Created items are handed
 * over to the floor, and summoned monsters are counted only when the PC sees them, which is the
 * count AnnounceEnemiesAppearing expects.
 */
#include "town/statue_effect_steps.h"

#include <memory>
#include <utility>

#include "core/message_line.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "town/magic_statues.h"

namespace varn {

void DropStackAtPC(int kind, int64_t pieces, int status) {
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item == nullptr) return;
  item->pieces = pieces;
  DropItemAtPCAnnounced(std::move(item), status);
}

void PutDownAtPC(int kind, int status, int64_t pieces) {
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item == nullptr) return;
  item->status = status;
  item->pieces = pieces;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

Monster* SummonHostileAnnounced(int type) {
  Monster* monster = SummonMonsterNextToPC(type, kAttitudeAggravated);
  if (monster != nullptr && CanPCSeeMonster(monster)) {
    PrintMessage("A hostile %s appears.", GetMonsterLookName(monster).c_str());
  }
  return monster;
}

int SummonHostiles(int count, int (*draw_type)()) {
  int visible = 0;
  for (int i = 0; i < count; ++i) {
    // The type is drawn anew for each monster, so one group can be mixed. A failed summons is not
    // tried again.
    const Monster* monster = SummonMonsterNextToPC(draw_type(), kAttitudeAggravated);
    if (monster != nullptr && CanPCSeeMonster(monster)) ++visible;
  }
  return visible;
}

void AnnounceEnemiesAppearing(int visible) {
  if (visible <= 0) return;
  PrintMessage("You notice %s appearing.", visible == 1 ? "one enemy" : "some enemies");
}

}  // namespace varn
