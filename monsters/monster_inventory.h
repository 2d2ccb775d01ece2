// Items carried and worn by monsters: one inventory per monster that has
// one, reached through the monster's inventory hook.
#pragma once

#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Monster;
struct MonsterInventory;

void InitMonsterInventories();
void FreeMonsterInventories();

bool MonsterHasInventory(const Monster* monster);
// Takes the inventory off the monster (its hook becomes -1); the caller owns
// it. Null when the monster has none.
MonsterInventory* DetachMonsterInventory(Monster* monster);
// Gives the monster the inventory (null leaves it without); a monster that
// has one already is fatal.
void AttachMonsterInventory(Monster* monster, MonsterInventory* inventory);
// Deletes the monster's inventory with its items.
void DeleteMonsterInventory(Monster* monster);
// Frees a detached inventory with its items; the monster may be null.
void FreeMonsterInventory(const Monster* monster, MonsterInventory* inventory);
// Gives a copied monster its own copy of the source's inventory.
void CopyMonsterInventory(const Monster* source, Monster* copy);
bool MonsterCarriesArtifact(const Monster* monster);

// The values the worn items add (in and out).
void AddMonsterEquipmentDV(const Monster* monster, int* dv);
void AddMonsterEquipmentPV(const Monster* monster, int* pv);
void AddMonsterWeaponToHit(const Monster* monster, int* to_hit);

// Chunk MSIV of one detached inventory.
bool SaveMonsterInventoryChunk(ByteSink& file, const MonsterInventory* inventory);
bool LoadMonsterInventoryChunk(ByteSource& file, MonsterInventory** inventory,
                               std::string* error = nullptr);

}  // namespace varn
