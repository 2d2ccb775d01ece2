// Item filters and glyphs: the numbers by which item selectors and screens
// narrow a list (the 23 categories, then the special filters 24..50), the
// display glyph of each category, and the list operations that apply them.
#pragma once

#include <string>

namespace varn {

struct Item;
struct ItemListNode;

// Special filters (0..22 are the categories).
inline constexpr int kFilterTextual = 24;
inline constexpr int kFilterAll = 25;
inline constexpr int kFilterUnpaid = 26;
inline constexpr int kFilterMeleeWeapons = 27;
inline constexpr int kFilterUsableTools = 28;
inline constexpr int kFilterKnownCursed = 29;
inline constexpr int kFilterWooden = 30;
inline constexpr int kFilterCorpses = 31;
inline constexpr int kFilterWearable = 32;
inline constexpr int kFilterAmuletsAndTools = 33;
inline constexpr int kFilterDamaged = 34;
inline constexpr int kFilterMetal = 35;
inline constexpr int kFilterIngots = 36;
inline constexpr int kFilterPotionsAndHerbs = 37;
inline constexpr int kFilterUnknownStatus = 38;
inline constexpr int kFilterSlingAmmunition = 39;
inline constexpr int kFilterNoted = 40;
inline constexpr int kFilterTinyQuarrels = 41;
inline constexpr int kFilterQuarrels = 42;
inline constexpr int kFilterArrows = 43;
inline constexpr int kFilterThrown = 44;
inline constexpr int kFilterSlings = 45;
inline constexpr int kFilterBows = 46;
inline constexpr int kFilterCrossbows = 47;
inline constexpr int kFilterHandCrossbows = 48;
inline constexpr int kFilterUsable = 49;
inline constexpr int kFilterKeys = 50;

// The name of a special filter 24..49 with a name; others are fatal.
std::string ItemFilterName(int filter);
// The category name for 0..22, else ItemFilterName.
std::string FilterName(int filter);
// The filter a typed glyph selects; a character of no filter is fatal.
int FilterOfGlyph(char glyph);
// The item passes the filter and, unless the text is empty, its name holds
// the text regardless of case.
bool ItemMatchesFilter(const Item* item, int filter, const std::string& text);
bool ListHasItemMatchingFilter(ItemListNode* head, int filter, const std::string& text);
// A new sorted list (from `first` on) of the passing items themselves, not
// copies; null when none passes. Free it with FreeItemListKeepItems.
ItemListNode* FilterItemList(ItemListNode* first, int filter, const std::string& text);
// The position of the node holding this very item, counting `node` as 0.
int IndexOfItemInList(ItemListNode* node, const Item* item);
// The category, with both weapon categories as 27; -1 for no item.
int GetItemFilterCategory(const Item* item);

char CategoryGlyph(int category);
// '*' for rocks and huge rocks, else the category's glyph.
char GlyphOfType(int kind);
// A statue shows its monster's glyph.
char ItemGlyph(const Item* item);
char GlyphOfTypeAndMonster(int kind, int monster_kind);
bool IsCategoryGlyph(char glyph);

}  // namespace varn
