// For now: the item-kind reads that need the item record, the spell
// knowledge, the level kind, the PC or the material damage table answer from
// the definitions alone where they can and stop the game where they cannot.
#include "core/failure.h"
#include "items/item_definition.h"

namespace varn {

namespace {

[[noreturn]] void NotBuiltYet(const char* operation) {
  FatalError("'%s' is not available before the item records exist.", operation);
}

}  // namespace

// Spellbooks are forgotten with the spell knowledge once it exists.
void ForgetAllItemTypes() {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    SetItemTypeKnown(kind, false);
    SetItemTypeIdentified(kind, false);
  }
}

// Needs the PC's Learning and the carried items.
void ForgetSomeItemTypes() { NotBuiltYet("ForgetSomeItemTypes"); }

// Spellbooks count once here until each spell's book can be asked about.
int CountIdentifiedItemTypes() {
  int count = 0;
  for (int n = 0; n < kItemKindCount; ++n) {
    const int kind = ItemKindByNameIndex(n);
    if (WasItemTypeIdentified(kind) && !UnidentifiedNameOfType(kind).empty()) ++count;
  }
  return count;
}

// The water dragon's cave tints appearances once the level kinds exist.
int ColorOfType(int kind) { return GetItemDefinition(AppearanceOfType(kind)).color; }

// Of the metals only iron takes water damage in the damage table to come.
bool MaterialCanRust(int material) { return material == kMaterialIron; }

void ShowItemDistribution() { NotBuiltYet("ShowItemDistribution"); }

int GetItemCategory(const Item*) { NotBuiltYet("GetItemCategory"); }
int GetItemMaterial(const Item*) { NotBuiltYet("GetItemMaterial"); }
int ItemMinLevel(const Item*) { NotBuiltYet("ItemMinLevel"); }
int ItemFrequency(const Item*) { NotBuiltYet("ItemFrequency"); }
int RechargeTurnsOfType(const Item*) { NotBuiltYet("RechargeTurnsOfType"); }
bool IsArtifact(const Item*) { NotBuiltYet("IsArtifact"); }
uint32_t ItemHasProperty(const Item*, uint32_t) { NotBuiltYet("ItemHasProperty"); }
uint32_t ItemHasKindFlag(const Item*, uint32_t) { NotBuiltYet("ItemHasKindFlag"); }
int KnownStateOfItem(const Item*) { NotBuiltYet("KnownStateOfItem"); }
bool IsChaosOrb(const Item*) { NotBuiltYet("IsChaosOrb"); }
bool IsHammer(const Item*) { NotBuiltYet("IsHammer"); }
bool IsHerb(const Item*) { NotBuiltYet("IsHerb"); }
int ItemNutrition(const Item*) { NotBuiltYet("ItemNutrition"); }
bool ItemGrantsIntrinsic(const Item*, uint32_t) { NotBuiltYet("ItemGrantsIntrinsic"); }
bool ItemResistsDamageKind(const Item*, int) { NotBuiltYet("ItemResistsDamageKind"); }
bool AcidCorrodesItem(const Item*) { NotBuiltYet("AcidCorrodesItem"); }
std::string ItemIntrinsicSourceText(uint32_t) { NotBuiltYet("ItemIntrinsicSourceText"); }
std::string MeleeDamageDiceText(const Item*) { NotBuiltYet("MeleeDamageDiceText"); }
std::string MissileDamageDiceText(const Item*) { NotBuiltYet("MissileDamageDiceText"); }

}  // namespace varn
