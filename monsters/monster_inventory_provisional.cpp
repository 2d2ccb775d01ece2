// For now: no monster carries anything, so there is no inventory to move,
// copy, save or read.
#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_names.h"

namespace varn {

void InitMonsterInventories() {}
void FreeMonsterInventories() {}

// Only the hook decides, and -1 is the value for none.
bool MonsterHasInventory(const Monster* monster) { return monster->InventoryHook != -1; }

// The caller gets null to own, and the hook is -1 afterwards whatever it was before.
MonsterInventory* DetachMonsterInventory(Monster* monster) {
  monster->InventoryHook = -1;
  return nullptr;
}

void AttachMonsterInventory(Monster* monster, MonsterInventory*) {
  if (monster->InventoryHook != -1) {
    // The name is copied into a string between the two calls, so plain naming has ended again
    // before the fatal error is raised.
    BeginPlainMonsterNames();
    std::string name = GetMonsterDefiniteName(monster);
    EndPlainMonsterNames();
    FatalError("Trying to attach a second inventory to %s.", name.c_str());
  }
}

void DeleteMonsterInventory(Monster* monster) { monster->InventoryHook = -1; }
void FreeMonsterInventory(const Monster*, MonsterInventory*) {}
// The copy ends without an inventory even if its record was filled from a source that had a hook.
void CopyMonsterInventory(const Monster*, Monster* copy) { copy->InventoryHook = -1; }
bool MonsterCarriesArtifact(const Monster*) { return false; }

void AddMonsterEquipmentDV(const Monster*, int*) {}
void AddMonsterEquipmentPV(const Monster*, int*) {}
void AddMonsterWeaponToHit(const Monster*, int*) {}

bool SaveMonsterInventoryChunk(ByteSink&, const MonsterInventory*) { return true; }

// Fails without reading a byte, with the result set to null first; `error` may be null, and then
// no reason is given.
bool LoadMonsterInventoryChunk(ByteSource&, MonsterInventory** inventory, std::string* error) {
  *inventory = nullptr;
  if (error != nullptr) *error = "This version cannot read the inventories of monsters.";
  return false;
}

}  // namespace varn
