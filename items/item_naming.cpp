/*
 * Builds the text that names an item. ItemName puts one string together from left to right:
 * amount, status and condition words, then the gold amount, the unidentified name or the full
 * known name, and last the price, notes and other additions. Pieces placed before the name bring a
 * trailing space and pieces after it a leading one, so the helpers depend on being called in that
 * order. A single set of switches shapes the wording, and a changed switch affects later names
 * until it is set back. Smaller functions give parts on their own, such as the base name, the
 * article, a gold amount or a word for quality.
 */
#include "items/item_naming.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "character/attributes.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spellbooks.h"
#include "monsters/monster_definition.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/shop_prices.h"
#include "town/shops.h"

namespace varn {

namespace {

// Longest own name, in characters, that is still printed while long names are off; with 6 or more
// the name becomes " (named)".
constexpr int kShortCustomName = 5;
// Ordered from worst to best and indexed by score + 4, so a score of 0 gives "fair".
// ItemQualityWord clamps its score to -4..4 to fit these nine entries.
constexpr const char* kQualityWords[] = {"horrible", "terrible", "poor",  "mediocre", "fair",
                                         "good",     "great",    "superb", "amazing"};

// The defaults here are also the reset state, because ResetItemNamingSwitches assigns a fresh
// object.
struct NamingSwitches {
  bool heap_naming = true;
  bool long_custom_names = true;
  bool short_status_words = false;
  bool omit_status = false;
  bool short_charges = false;
  bool item_screen_open = false;
  bool show_weight = false;
};

NamingSwitches switches;

// Plain printf-style text: names carry the player's own words, which the
// '~' rule of Format must not touch.
std::string Plain(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Plain(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kFormatLimit, format, arguments);
  va_end(arguments);
  return text;
}

// The text of a fixed-size field that a file may have filled to the brim.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Turns a stored highest total into sides per die: a highest of 18 with 3 dice gives 6, printed as
// 3d6. The division rounds down, and a count of 0 gives 0 instead of dividing by zero.
int Sides(int highest, int count) { return count > 0 ? highest / count : 0; }

// May be empty, so both users of it supply a fallback of their own: "u " in the short form and
// "uncursed" in the long one.
std::string UncursedWord() { return FieldText(Game.UncursedWord, sizeof Game.UncursedWord); }

// The plural needs at least two pieces and a non-empty plural text; a type without one keeps its
// singular name at any amount.
std::string ByQuantity(const Item* item, const std::string& name, const std::string& plural) {
  return item->pieces >= 2 && !plural.empty() ? plural : name;
}

// The sign is always printed, so zero values show as " [+0, +0]".
std::string DefenceNumbers(const Item* item) { return Plain(" [%+d, %+d]", item->dv_mod, item->pv_mod); }

// Writes nothing while the status is unknown to the player or the switch leaves it out; that
// switch wins over the short form.
void AppendStatus(const Item* item, std::string& text) {
  if (switches.omit_status || item->status_known == 0) return;
  if (item->id == kPotionOfWater && item->status != kUncursedStatus) return;  // holy or unholy water says it itself
  if (!switches.short_status_words) {
    text += ItemStatusWord(item) + " ";
    return;
  }
  switch (item->status) {
    case kCursedStatus: text += "c "; break;
    case kUncursedStatus: {
      const std::string word = UncursedWord();
      // The short form follows the configured word: "plain" would give "p ".
      text += word.empty() ? std::string("u ") : Plain("%c ", word[0]);
      break;
    }
    case kBlessedStatus: text += "b "; break;
    // Covers any status outside the three named ones, matching "strange" in ItemStatusWord.
    default: text += "s "; break;
  }
}

// The attack pair appears only when one of its two values is non-zero, while the defence pair is
// always written, even as zeros.
void AppendArmorNumbers(const Item* item, std::string& text) {
  if (item->me_attack_mod != 0 || item->mi_attack_mod != 0) {
    text += Plain(" (%+d, %+d)", item->me_attack_mod, item->mi_attack_mod);
  }
  text += DefenceNumbers(item);
  if (item->id == kGlovesOfSmiting) text += Plain(" (%+d damage)", item->special);
}

void AppendCarriedThingNumbers(const Item* item, std::string& text) {
  const ItemDefinition& definition = GetItemDefinition(item->id);
  // These types have a number format of their own and return at once, so the property checks below
  // cannot add a second set of numbers.
  switch (item->id) {
    case kMarbleStatue: text += " of " + MarbleStatueTitle(item->special); return;
    case kRingOfSlaying:
      text += Plain(" (%+d melee damage, %+d missile damage)", item->me_damage_mod, item->mi_damage_mod);
      return;
    case 45: case 168: text += Plain(" %+d", item->dv_mod); return;
    case kRingOfProtection: case 167: text += Plain(" %+d", item->pv_mod); return;
    default: break;
  }
  // Defence numbers show for types whose definition rolls PV or DV, plus two types named by id.
  // This is the first link of the chain, so an item that matches here skips the texts below.
  if (item->id == kVorazHolyScarf || item->id == 579 || (definition.properties & (kPropertyRollPV | kPropertyRollDV)) != 0) {
    text += DefenceNumbers(item);
  } else if (item->id == kSpellbook) {
    text += " of " + SpellbookSpellName(item->special);
  } else if (item->id == kTorch && item->special > 0) {
    // For a torch, special holds the turns of fuel left: 1 gives "1 turn of fuel remaining", 20
    // gives "20 turns". At 0 nothing is added.
    text += Plain(" (%d turn%s of fuel remaining%s)", item->special, item->special == 1 ? "" : "s",
                  item->lit != 0 ? ", lit" : "");
  } else if (item->id == kEverburningTorch) {
    text += " (unlimited fuel)";
  } else if (item->id == kFletcherySet || item->id == kBoxWithFlintAndSteel || item->id == kTinderbox || item->id == kMagicalWritingSet) {
    text += Plain(" (%d)", item->charges);
  }
}

// Called only for identified items that are not valuables. Where a category takes a suffix, it
// goes in before the numbers so that it stays attached to the name.
void AppendNumbers(const Item* item, std::string& text) {
  const int category = CategoryOfType(item->id);
  switch (category) {
    case kCategoryHelmets: case kCategoryGauntlets: case kCategoryCloaks: case kCategoryGirdles:
    case kCategoryBoots:
      AppendArmorNumbers(item, text);
      break;
    case kCategoryArmor:
      AppendItemSuffix(item, text);
      AppendArmorNumbers(item, text);
      break;
    case kCategoryShields:
      if (item->me_attack_mod != 0) text += Plain(" (%+d)", item->me_attack_mod);
      text += DefenceNumbers(item);
      break;
    case kCategoryBracers: text += DefenceNumbers(item); break;
    case kCategoryOneHandedWeapons: case kCategoryTwoHandedWeapons:
      AppendItemSuffix(item, text);
      // The bracket stays open until the damage bonus is settled. Attack +2, damage 2 to 12 and
      // bonus +3 give " (+2, 2d6+3)"; without a bonus it reads " (+2, 2d6)".
      text += Plain(" (%+d, %dd%d", item->me_attack_mod, item->memin_damage,
                    Sides(item->memax_damage, item->memin_damage));
      if (item->me_damage_mod != 0) text += Plain("%+d", item->me_damage_mod);
      text += ")";
      if (item->dv_mod != 0 || item->pv_mod != 0) text += DefenceNumbers(item);
      break;
    case kCategoryMissileWeapons:
      AppendItemSuffix(item, text);
      text += Plain(" (%+d, %+d)", item->mi_attack_mod, item->mi_damage_mod);
      if (item->dv_mod != 0 || item->pv_mod != 0) text += DefenceNumbers(item);
      break;
    case kCategoryMissiles: {
      AppendItemSuffix(item, text);
      const ItemDefinition& definition = GetItemDefinition(item->id);
      // The dice come from the type's definition, but both bonuses come from the item itself,
      // unlike the hand weapons above, whose dice are stored in the item.
      text += Plain(" (%+d, %dd%d", item->mi_attack_mod, definition.mimin_damage,
                    Sides(definition.mimax_damage, definition.mimin_damage));
      if (item->mi_damage_mod != 0) text += Plain("%+d", item->mi_damage_mod);
      text += ")";
      break;
    }
    case kCategoryWands:
      // Charges need a paid item, the flag that they are known, and a Learning above 5. With hit
      // points at 0 or below, the Learning condition is waived.
      if (item->unpaid == 0 && (item->flags & kItemChargesKnown) != 0 &&
          (GetPCAttribute(kLearning) > 5 || Game.Vitals.hitPoints <= 0)) {
        text += switches.short_charges ? Plain(" (%d)", item->charges)
                                       : Plain(" (%d charge%s)", item->charges, item->charges == 1 ? "" : "s");
      }
      break;
    case kCategoryFood:
      // Freshness is told only while the status is unknown, since a known status is AppendStatus's
      // business.
      if (item->known_to_rot != 0 && item->status_known == 0) {
        if (item->status == kUncursedStatus) text += " (slightly rotten)";
        if (item->status == kCursedStatus) text += " (rotten)";
        if (item->status == kBlessedStatus) text += " (fresh)";
      }
      break;
    case kCategoryGems: break;
    case kCategoryNecklaces: case kCategoryTools: case kCategoryInstruments: case kCategoryRings:
    case kCategoryPotions: case kCategoryScrolls: case kCategoryBooks:
      AppendCarriedThingNumbers(item, text);
      break;
    // Any category without a case ends here, so a new category needs its own case above even if it
    // adds no text, as the gems do.
    default: FatalError("Unknown item type (id: %d/type: %d)", item->id, category);
  }
}

// The order is preparation, monster name, type name, own name, numbers, and last the attribute and
// speed bonuses.
void AppendKnownName(const Item* item, std::string& text) {
  const ItemDefinition& definition = GetItemDefinition(item->id);
  // The status word is replaced by "holy" or "unholy" within the name; AppendStatus skips the same
  // potions so that it is not said twice. Uncursed water, or water of unknown status, takes the
  // ordinary type name.
  const bool holy_water = item->id == kPotionOfWater && item->status_known != 0 && item->status != kUncursedStatus;
  if (holy_water) {
    text += Plain("potion%s of %s water", item->pieces >= 2 ? "s" : "", item->status == kBlessedStatus ? "holy" : "unholy");
  } else {
    if (item->cooked != 0) text += item->id == kPieceOfFishMeat ? "fried " : "cooked ";
    // For these types special holds the monster type, whose name goes in front: monster name, then
    // "corpse" or the like.
    if (item->id == kCorpse || item->id == kStatue || item->id == kFigurineOfWondrousPower) {
      text += GetMonsterTypeName(item->special) + " ";
    }
    text += ItemTypeNameByQuantity(item);
  }
  const std::string own_name = FieldText(item->christened_name, sizeof item->christened_name);
  // On an unpaid item the own name stays hidden until the item type is known.
  if (!own_name.empty() && (item->unpaid == 0 || IsItemTypeKnown(item->id))) {
    if (switches.long_custom_names || static_cast<int>(own_name.size()) <= kShortCustomName) {
      text += item->id == kStatue ? " of \"" : " \"";
      text += own_name + "\"";
    } else {
      text += " (named)";
    }
  }
  AppendNumbers(item, text);
  if ((definition.properties & kPropertyAttribute) != 0) {
    // Here special selects the attribute and special2 is the signed amount.
    text += Plain(" {%s%+d}", AttributeAbbreviation(item->special).c_str(), item->special2);
  }
  if ((definition.kind_flags & kKindFlagSpeed) != 0) text += Plain(" (%+d spd)", item->special2);
}

// Shown only while the item screen is open, for items that can be activated and whose type
// recharges.
void AppendRechargeState(const Item* item, std::string& text) {
  if (!switches.item_screen_open || !IsActivatableItem(item) ||
      TypeHasKindFlag(item->id, kKindFlagRechargeable) == 0) {
    return;
  }
  const bool recharging = IsItemRecharging(item);
  int percent = 100;
  if (recharging) {
    const int64_t now = Game.CurrentPointInTime;
    const int64_t turn = Game.Vitals.turnCounter;
    // Progress is measured by time and by turns, and the slower one counts. Time 1250 between 1000
    // and 1500 gives 50, turn 13 between 10 and 20 gives 30, so 30% is shown. Each is capped at
    // 100, and the lower bound of 1 on the span prevents a division by zero.
    const int64_t by_time = std::min<int64_t>(
        100, (now - item->recharge_start_time) * 100 /
                 std::max<int64_t>(1, item->recharge_end_time - item->recharge_start_time));
    const int64_t by_turn = std::min<int64_t>(
        100, (turn - item->recharge_start_turn) * 100 /
                 std::max<int64_t>(1, int64_t{item->recharge_end_turn} - item->recharge_start_turn));
    percent = static_cast<int>(std::min(by_time, by_turn));
  }
  // An active item has the "!" with or without a percentage; one that is neither active nor
  // recharging gets no mark.
  if (IsItemActive(item)) {
    text += recharging ? Plain(" <!%d%%>", percent) : std::string(" <!>");
  } else if (recharging) {
    text += Plain(" <%d%%>", percent);
  }
}

// Runs after every kind of name, gold and unidentified items included, so nothing here may assume
// that the item is known.
void AppendForEveryItem(const Item* item, std::string& text) {
  const int category = CategoryOfType(item->id);
  if (item->unpaid != 0) text += Plain(" (unpaid, %lldgp)", static_cast<long long>(ItemShopPrice(item)));
  // Food is left out because ItemName puts "poisoned" in front of identified food.
  if (item->is_poisoned != 0 && category != kCategoryFood) text += " (p)";
  const int material = MaterialOfType(item->id);
  if (Game.Identity.classIndex == kWeaponsmith && Game.Vitals.level > 24 && IsMetalMaterial(material)) {
    const std::string metal = MaterialName(material);
    // The search covers all the text so far, so a metal already mentioned in the name is not
    // repeated.
    if (text.find(metal) == std::string::npos) text += " {" + metal + "}";
  }
  if (item->known == 0) {
    if (item->value_known != 0) text += " {" + ItemQualityWord(item) + "}";
    const int skill = WeaponSkillOfType(item->id);
    // From level 50 a weaponsmith reads the dice of unidentified weapons, in the format
    // AppendNumbers uses for known ones. The enclosing check on known keeps them from appearing
    // twice.
    if (Game.Identity.classIndex == kWeaponsmith && Game.Vitals.level >= 50 && skill >= 1 && skill <= 9) {
      text += Plain(" (%+d, %dd%d", item->me_attack_mod, item->memin_damage,
                    Sides(item->memax_damage, item->memin_damage));
      if (item->me_damage_mod != 0) text += Plain("%+d", item->me_damage_mod);
      text += ")";
    }
  }
  AppendRechargeState(item, text);
  const std::string note = FieldText(item->note, sizeof item->note);
  if (!note.empty()) text += " {" + note + "}";
  if (switches.show_weight) text += Plain(" (%llds)", static_cast<long long>(ItemWeight(item)));
}

}  // namespace

// ---- Inscriptions -----------------------------------------------------------------

std::string MarbleStatueTitle(int n) {
  // The number comes from an item's special field, so it is checked before indexing the table; out
  // of range gives empty text.
  if (n < 0 || n >= kMarbleStatueInscriptionCount) return {};
  return MarbleStatueInscriptionTable[n].title;
}

std::string MarbleStatueEpitaph(int n) {
  if (n < 0 || n >= kMarbleStatueInscriptionCount) return {};
  return MarbleStatueInscriptionTable[n].epitaph;
}

// ---- Names ----------------------------------------------------------------------------

std::string ItemName(const Item* item) {
  if (item == nullptr) return "-";
  const int category = CategoryOfType(item->id);
  std::string text;
  // Valuables are skipped because their own text already holds the amount.
  if (item->pieces >= 2 && category != kCategoryValuables) {
    if (switches.heap_naming) {
      // Missiles come in a "bundle" except for the two rocks, which like everything else form a
      // "heap": 5 pieces read "heap of 5 ". With heap naming off it is just "5 ".
      const bool bundle = category == kCategoryMissiles && item->id != kRock && item->id != kHugeRock;
      text += Plain("%s of %lld ", bundle ? "bundle" : "heap", static_cast<long long>(item->pieces));
    } else {
      text += Plain("%lld ", static_cast<long long>(item->pieces));
    }
  }
  AppendStatus(item, text);
  if (item->broken != 0) text += "broken ";
  if (item->rusty != 0) text += "rusty ";
  // A prefix of -1 means none. One that exists stays hidden until the item is identified.
  if (item->prefix != -1 && item->known != 0) text += PrefixName(item->prefix) + " ";
  // Artifacts, and types that are rustproof by nature, do not get the word; for the others the
  // material decides between the two.
  if ((item->flags & kItemProtected) != 0 && !IsArtifactType(item->id) &&
      TypeHasKindFlag(item->id, kKindFlagRustproof) == 0) {
    text += IsMetalMaterial(MaterialOfType(item->id)) ? "rustproof " : "waterproof ";
  }
  if (category == kCategoryValuables) {
    // Assigns instead of appending, which drops any status or condition words gathered above; only
    // AppendForEveryItem adds to a gold name.
    text = GoldAmountText(item, true);
  } else if (item->known == 0) {
    text += UnidentifiedItemName(item);
  } else {
    if (category == kCategoryFood && item->is_poisoned != 0) text += "poisoned ";
    AppendKnownName(item, text);
  }
  AppendForEveryItem(item, text);
  return text;
}

std::string ItemStatusWord(const Item* item) {
  switch (item->status) {
    case kUncursedStatus: {
      const std::string word = UncursedWord();
      return word.empty() ? "uncursed" : word;
    }
    case kBlessedStatus: return "blessed";
    case kCursedStatus: return "cursed";
    default: return "strange";
  }
}

// A spellbook is described by the look of its spell's book, other types by their unidentified
// name. A type without such a name shows its real one even while unknown.
std::string UnidentifiedItemName(const Item* item) {
  if (item->id == kSpellbook) return SpellbookAppearance(item->special);
  const std::string unknown = UnidentifiedNameOfType(item->id);
  if (!unknown.empty()) return ByQuantity(item, unknown, UnidentifiedPluralOfType(item->id));
  return ItemTypeNameByQuantity(item);
}

std::string ItemTypeNameByQuantity(const Item* item) {
  return ByQuantity(item, ItemTypeName(item->id), ItemTypePlural(item->id));
}

// Gives the name without amount, status, affixes or numbers; unlike ItemName it requires an item.
std::string ItemBaseName(const Item* item) {
  return item->known == 0 ? UnidentifiedItemName(item) : ItemTypeNameByQuantity(item);
}

// The suffix phrase is expected to begin with the four characters " of ". If the type name already
// has an " of ", these are cut off and " and " is used: " of fire" becomes " and fire". A plural
// with "sets of " is exempt, as that "of" belongs to the counting. The phrase must have at least
// four characters, or substr throws.
void AppendItemSuffix(const Item* item, std::string& text) {
  const std::string phrase = SuffixName(item->suffix);
  if (phrase.empty()) return;
  const std::string name = ItemTypeNameByQuantity(item);
  if (name.find(" of ") != std::string::npos && name.find("sets of ") == std::string::npos) {
    text += " and " + phrase.substr(4);
  } else {
    text += phrase;
  }
}

std::string ArticleForName(const std::string& text) {
  // The rfind from position 0 tests for a prefix: "used" begins with a vowel letter but takes "a".
  if (StartsWithVowel(text) && text.rfind("used ", 0) != 0) return "an";
  // A leading digit from 1 to 9 means the text starts with an amount, which takes no article.
  if (text.empty() || (text[0] >= '1' && text[0] <= '9')) return "";
  return "a";
}

std::string ArticleForNameCapitalized(const std::string& text) {
  const std::string article = ArticleForName(text);
  return article.empty() ? article : CapitalizeFirst(article);
}

// Works on the full name, so the switches matter: five arrows get "a" as a "bundle of 5" but no
// article as "5 ...".
std::string ItemArticle(const Item* item) { return ArticleForName(ItemName(item)); }
std::string ItemArticleCapitalized(const Item* item) { return ArticleForNameCapitalized(ItemName(item)); }

bool ItemNameIsPlural(const Item* item) {
  if (item->id == kShirtOfTheSaints && IsItemTypeKnown(item->id)) return false;
  // A single pair counts as plural. Two or more pieces count as singular unless they are gold.
  if (item->pieces == 1 && GetItemDefinition(item->id).is_pair != 0) return true;
  return item->id == kGoldPiece && item->pieces >= 2;
}

std::string GoldAmountText(const Item* item, bool with_unit) {
  // No gold item at all counts as 0 pieces, which lets PCGoldText pass on its lookup unchecked.
  const long long pieces = item != nullptr ? static_cast<long long>(item->pieces) : 0;
  std::string text = Plain("%lld", pieces);
  if (with_unit) text += pieces == 1 ? " gold piece" : " gold pieces";
  return text;
}

std::string PCGoldText(bool with_unit) { return GoldAmountText(GetBackpackGold(), with_unit); }

// Scores the item around 0 and turns the score into a word. A value above the type's price (+1) on
// a lucky type (+1) gives 2, which is "great".
std::string ItemQualityWord(const Item* item) {
  const ItemDefinition& definition = GetItemDefinition(item->id);
  const bool artifact = IsArtifactType(item->id);
  int64_t value = ItemValue(item);
  // An artifact's value is quartered before the comparison with the price, and 2 points are added
  // at the end instead.
  if (artifact) value /= 4;
  int q = value > definition.price ? 1 : (value < definition.price ? -1 : 0);
  if ((definition.intrinsics & kCursed) != 0) q -= 1;
  // Damnation and doom share one deduction of 2, just as the lucky traits share one point, so
  // having several changes nothing more.
  if (item->suffix == kSuffixDamnation || item->suffix == kSuffixDamnationArmor ||
      (definition.intrinsics & kDoomed) != 0) {
    q -= 2;
  }
  if ((definition.properties & kPropertyLucky) != 0 || (definition.intrinsics & (kLucky | kFateSmiles)) != 0) q += 1;
  if (artifact) q += 2;
  return kQualityWords[std::clamp(q, -4, 4) + 4];
}

// ---- Switches -----------------------------------------------------------------------

void SetHeapNaming(bool on) { switches.heap_naming = on; }
// Lets a caller remember the setting and put it back after a temporary change.
bool GetHeapNaming() { return switches.heap_naming; }
void EnableLongCustomNames() { switches.long_custom_names = true; }
void DisableLongCustomNames() { switches.long_custom_names = false; }
void SetShortStatusWords(bool on) { switches.short_status_words = on; }
void SetItemNameOmitsStatus(bool on) { switches.omit_status = on; }
void SetItemNameShortCharges(bool on) { switches.short_charges = on; }
// Opens the way for the recharge marks, so it has to be cleared again when the screen closes or
// they stay in later names.
void SetItemScreenOpen(bool open) { switches.item_screen_open = open; }
void SetShowItemWeightInName(bool on) { switches.show_weight = on; }
// Replaces all the switches at once, so a field added to the struct is reset without a change
// here.
void ResetItemNamingSwitches() { switches = NamingSwitches{}; }

// Resets heap naming alone among the switches, together with three screen and key settings; the
// other naming switches keep their values.
void ResetItemListMenuState() {
  SetColoredText(false);
  switches.heap_naming = true;
  SetUpArrowAsMinus(false);
  SetMapRedrawSuppressed(false);
}

}  // namespace varn
