// Item names: the one composer of the text by which the game shows an item
// in messages, on the item screens and in the logs, the helpers callers
// combine with it (articles, verbs, status words, gold amounts) and the
// display switches that shape it.
#pragma once

#include <string>

#include "data/marble_statue_table.h"

namespace varn {

struct Item;

// Empty outside 0..13.
std::string MarbleStatueTitle(int n);
std::string MarbleStatueEpitaph(int n);

// The item's name as the player sees it; "-" for no item.
std::string ItemName(const Item* item);
// "uncursed" (or the Uncursed_String word), "blessed", "cursed", "strange".
std::string ItemStatusWord(const Item* item);
// The appearance the item shows while its kind is unknown.
std::string UnidentifiedItemName(const Item* item);
// The kind's plural for two or more pieces (when it has one), else its name.
std::string ItemTypeNameByQuantity(const Item* item);
// The unidentified name of an unknown item, else ItemTypeNameByQuantity.
std::string ItemBaseName(const Item* item);
// Appends the suffix phrase, or " and ..." when the name already has " of ".
void AppendItemSuffix(const Item* item, std::string& text);
// "an" before a vowel (not "used "), "" before a digit or nothing, else "a".
std::string ArticleForName(const std::string& text);
std::string ArticleForNameCapitalized(const std::string& text);
std::string ItemArticle(const Item* item);
std::string ItemArticleCapitalized(const Item* item);
// Whether messages take plural verbs: one piece of a pair kind, or two or
// more gold pieces; other stacks do not.
bool ItemNameIsPlural(const Item* item);
// "250", or "250 gold pieces" with the unit.
std::string GoldAmountText(const Item* item, bool with_unit);
// The same for the gold in the backpack.
std::string PCGoldText(bool with_unit);
// "horrible" .. "amazing": the feeling about the item's quality.
std::string ItemQualityWord(const Item* item);

// Display switches.
void SetHeapNaming(bool on);  // "heap of 3 rocks" or "3 rocks"
bool GetHeapNaming();
void EnableLongCustomNames();  // own names of 6 or more letters in full
void DisableLongCustomNames();
void SetShortStatusWords(bool on);  // "u dagger"
void SetItemNameOmitsStatus(bool on);
void SetItemNameShortCharges(bool on);  // "(5)" in place of "(5 charges)"
// Set while an item screen is open (recharge states are shown).
void SetItemScreenOpen(bool open);
// Set while the items on the PC's square are listed (weights are shown).
void SetShowItemWeightInName(bool on);
// Back to the start of a game: heap naming and long names on, the rest off.
void ResetItemNamingSwitches();
// What an item list menu leaves behind when it closes.
void ResetItemListMenuState();

}  // namespace varn
