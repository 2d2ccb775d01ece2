// The full description screen of an item: what it truly is, its blessing,
// its combat values and one sentence for each property of its kind, its
// prefix, its suffix and each intrinsic it grants. The basic sentences always
// show; each property sentence only by a roll against the knowledge
// percentage, so a weak identification may leave properties untold.
#include "magic/item_description.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_description_texts.h"
#include "data/skill_table.h"
#include "items/identification.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_naming.h"
#include "state/item_record.h"

namespace varn {

namespace {

constexpr size_t kLongestTitle = 60;

static_assert(kPrefixDescriptionCount == kPrefixCount);
static_assert(kSuffixDescriptionCount == kSuffixCount);

// A sentence that rolls shows with chance (percent - 1) in 100. The number
// is drawn only once the sentence's own condition holds.
bool RollsTrue(int percent) { return Random(100) + 1 < percent; }

// Melee weapons and launchers are wielded; everything else is worn.
bool IsWieldedCategory(const Item* item) {
  const int category = GetItemFilterCategory(item);
  return category == kFilterMeleeWeapons || category == kCategoryMissileWeapons;
}

const char* NumberForm(const Item* item, DescriptionFill fill) {
  const auto& forms =
      DescriptionNumberFormTable[static_cast<int>(fill) - static_cast<int>(DescriptionFill::kIt)];
  return ItemNameIsPlural(item) ? forms.plural : forms.singular;
}

struct FillValue {
  std::string text;
  int64_t number = 0;
};

// What a fill puts into the sentence; nothing when it names nothing (a skill
// or attribute number outside its table, as a damaged saved file may hold).
std::optional<FillValue> ValueOfFill(const Item* item, DescriptionFill fill) {
  using enum DescriptionFill;
  switch (fill) {
    case kNone: return FillValue{};
    case kSkillName:
      if (item->special < 0 || item->special >= kSkillCount) return std::nullopt;
      return FillValue{SkillName(item->special)};
    case kAttributeName:
      if (item->special < 0 || item->special >= kAttributeCount) return std::nullopt;
      return FillValue{AttributeName(item->special)};
    case kAmount: return FillValue{{}, item->special2};
    case kRechargeLow: return FillValue{{}, int64_t{RechargeTurnsOfType(item)} * 5 / 8};
    case kRechargeHigh: return FillValue{{}, int64_t{RechargeTurnsOfType(item)} * 5};
    case kProofMaterial:
      return FillValue{IsMetalMaterial(GetItemMaterial(item)) ? "rust" : "water"};
    case kWieldingOrWearing: return FillValue{IsWieldedCategory(item) ? "Wielding" : "Wearing"};
    default: return FillValue{NumberForm(item, fill)};
  }
}

// Puts the fills into the format's conversions in order: %s takes the text,
// %d, %+d and %lld the number; %% is a per-cent sign. A conversion without a
// fill stays empty, so a table row can never read past its fills.
std::string FillFormat(const char* format, const std::vector<FillValue>& fills) {
  std::string text;
  size_t next = 0;
  for (const char* c = format; *c != '\0'; ++c) {
    if (*c != '%') {
      text += *c;
      continue;
    }
    if (c[1] == '%') {
      text += '%';
      ++c;
      continue;
    }
    bool plus = false;
    while (c[1] == '+' || c[1] == 'l') {
      plus = plus || c[1] == '+';
      ++c;
    }
    if (c[1] == '\0') break;
    const char conversion = *++c;
    if (next >= fills.size()) continue;
    const FillValue& fill = fills[next++];
    if (conversion == 's') {
      text += fill.text;
    } else {
      text += Format(plus ? "%+lld" : "%lld", static_cast<long long>(fill.number));
    }
  }
  return text;
}

// The sentence with the item's fills; false when a fill names nothing and
// the sentence is left out.
bool PrintSentence(const Item* item, const DescriptionSentence& sentence) {
  if (sentence.format == nullptr) return false;
  std::vector<FillValue> fills;
  for (DescriptionFill fill : sentence.fills) {
    if (fill == DescriptionFill::kNone) break;
    std::optional<FillValue> value = ValueOfFill(item, fill);
    if (!value) return false;
    fills.push_back(std::move(*value));
  }
  PrintScreenText("%s", FillFormat(sentence.format, fills).c_str());
  return true;
}

// The affix's sentence; null for -1, for one without a sentence and for a
// number outside the table.
const DescriptionSentence* AffixSentence(const DescriptionSentence* table, int count, int affix) {
  if (affix < 0 || affix >= count || table[affix].format == nullptr) return nullptr;
  return &table[affix];
}

const DescriptionSentence* PrefixSentence(const Item* item) {
  return AffixSentence(ItemPrefixDescriptionTable, kPrefixDescriptionCount, item->prefix);
}

const DescriptionSentence* SuffixSentence(const Item* item) {
  return AffixSentence(ItemSuffixDescriptionTable, kSuffixDescriptionCount, item->suffix);
}

std::string DescriptionTitle(const Item* item) {
  std::string title = ItemName(item);
  if (title.size() > kLongestTitle) title = title.substr(0, kLongestTitle) + "...";
  return title;
}

// The title centred between two runs of dashes that fill the row.
void PrintTitleLine(const std::string& title) {
  const int before = std::max(0, (MapWidth - static_cast<int>(title.size())) / 2);
  while (GetCursorX() < before) PutChar('-');
  PrintScreenText("%s", title.c_str());
  PutChar(' ');
  while (GetCursorX() < MapWidth - 1 && GetCursorX() > 0) PutChar('-');
  PrintScreenText("\n");
}

// What the item really is, or its blessing when only that was unknown. The
// item knows both afterwards.
void PrintIdentity(Item* item, const std::string& title) {
  const char* be = NumberForm(item, DescriptionFill::kIsAre);
  if (item->known == 0) {
    PrintScreenText("The %s actually %s", title.c_str(), be);
    item->known = 1;
    item->status_known = 1;
    const std::string article = ItemNameIsPlural(item) ? std::string() : ItemArticle(item);
    PrintScreenText("%s %s.\n", article.c_str(), ItemName(item).c_str());
  } else if (item->status_known == 0) {
    const std::string status = ItemStatusWord(item);
    PrintScreenText("The %s %s %s %s item.", ItemName(item).c_str(), be,
                    ArticleForName(status).c_str(), status.c_str());
    item->status_known = 1;
  }
}

// The dice, divided when the item is damaged, then the modifier when it
// has one: "2d6", "(2d6/4)+3".
std::string DamageText(const std::string& dice, int divisor, int modifier) {
  std::string text = divisor > 1 ? Format("(%s/%d)", dice.c_str(), divisor) : dice;
  if (modifier != 0) text += Format("%+d", modifier);
  return text;
}

void PrintCombatValues(const Item* item) {
  const char* subject = NumberForm(item, DescriptionFill::kSubject);
  const char* verb_s = NumberForm(item, DescriptionFill::kVerbS);
  if (item->dv_mod != 0 || item->pv_mod != 0) {
    const int category = GetItemFilterCategory(item);
    const char* when = IsWieldedCategory(item)                ? "wielded"
                       : category == kCategoryMissiles        ? "equipped"
                                                              : "worn";
    PrintScreenText("When %s %s modif%s DV by %+d and PV by %+d.\n", when, subject,
                    NumberForm(item, DescriptionFill::kVerbIes), item->dv_mod, item->pv_mod);
  }
  const int melee_divisor = (item->rusty != 0 ? 2 : 1) * (item->broken != 0 ? 2 : 1);
  PrintScreenText(
      "When used in melee combat %s grant%s a %+d bonus to hit and cause%s %s points of damage.\n",
      subject, verb_s, item->me_attack_mod, verb_s,
      DamageText(MeleeDamageDiceText(item), melee_divisor, item->me_damage_mod).c_str());
}

void PrintMissileValues(const Item* item) {
  const char* verb_s = NumberForm(item, DescriptionFill::kVerbS);
  if (item->broken != 0) {
    PrintScreenText("%s currently can't be used as a missile.\n",
                    NumberForm(item, DescriptionFill::kIt));
    return;
  }
  PrintScreenText(
      "When used as a missile %s grant%s a %+d bonus to hit and cause%s %s points of damage.\n",
      NumberForm(item, DescriptionFill::kSubject), verb_s, item->mi_attack_mod, verb_s,
      DamageText(MissileDamageDiceText(item), item->rusty != 0 ? 2 : 1, item->mi_damage_mod)
          .c_str());
}

bool HasBit(const Item* item, DescriptionBitWord word, uint32_t bit) {
  return (word == DescriptionBitWord::kProperty ? ItemHasProperty(item, bit)
                                                : ItemHasKindFlag(item, bit)) != 0;
}

// Sentences under a parent that rolled: each needs its own bit and roll.
void PrintBitSentences(const Item* item, int percent, const BitDescription* table, int count,
                       DescriptionBitWord word) {
  for (int i = 0; i < count; ++i) {
    if (HasBit(item, word, table[i].bit) && RollsTrue(percent)) {
      PrintSentence(item, table[i].sentence);
    }
  }
}

void PrintPropertySentences(const Item* item, int percent) {
  for (const PropertyDescription& row : ItemPropertyDescriptionTable) {
    const bool has = HasBit(item, row.word, row.bit) ||
                     (row.or_intrinsic != 0 && ItemGrantsIntrinsic(item, row.or_intrinsic));
    if (!has || !RollsTrue(percent)) continue;
    PrintSentence(item, row.sentence);
    switch (row.follow_up) {
      case DescriptionFollowUp::kAttributeSentences:
        PrintBitSentences(item, percent, ItemAttributeDescriptionTable,
                          kAttributeDescriptionCount, DescriptionBitWord::kProperty);
        break;
      case DescriptionFollowUp::kBloodSentences:
        PrintBitSentences(item, percent, ItemBloodDescriptionTable, kBloodDescriptionCount,
                          DescriptionBitWord::kKindFlag);
        break;
      case DescriptionFollowUp::kNothing: break;
    }
  }
  for (const BitDescription& row : ItemIntrinsicDescriptionTable) {
    if (!ItemGrantsIntrinsic(item, row.bit)) continue;
    if (row.rolls && !RollsTrue(percent)) continue;
    PrintSentence(item, row.sentence);
  }
  const char* it = NumberForm(item, DescriptionFill::kIt);
  const char* verb_s = NumberForm(item, DescriptionFill::kVerbS);
  if (item->id == kEmeraldDagger && RollsTrue(percent)) {
    PrintScreenText("%s poison%s monsters on successful hits.\n", it, verb_s);
  }
  if (item->id == kPhaseDagger && RollsTrue(percent)) {
    PrintScreenText("%s ignore%s all the protection of your opponents.\n", it, verb_s);
  }
}

}  // namespace

void DescribeItemPrefix(const Item* item) {
  if (const DescriptionSentence* sentence = PrefixSentence(item)) PrintSentence(item, *sentence);
}

void DescribeItemSuffix(const Item* item) {
  if (const DescriptionSentence* sentence = SuffixSentence(item)) PrintSentence(item, *sentence);
}

void IdentifyItemFully(Item* item, int percent) {
  const std::string title = DescriptionTitle(item);
  SetScreenPaging(true);
  if (item->id == kTatteredCloakOfTheDarkSouls && RollsTrue(percent)) {
    ClearScreen();
    PrintTitleLine(title);
    PrintScreenText("%s", TatteredCloakLoreText);
    PressSpaceToContinue();
  }
  ClearScreen();
  PrintTitleLine(title);
  PrintIdentity(item, title);
  if (IsArtifact(item)) {
    PrintScreenText("%s an artifact.\n", NumberForm(item, DescriptionFill::kItIs));
  }
  PrintScreenText("\n");
  PrintCombatValues(item);
  if (PrefixSentence(item) != nullptr && RollsTrue(percent)) DescribeItemPrefix(item);
  if (SuffixSentence(item) != nullptr && RollsTrue(percent)) DescribeItemSuffix(item);
  PrintMissileValues(item);
  PrintScreenText("\n");
  PrintPropertySentences(item, percent);
  IdentifyItem(item);
  SetScreenPaging(false);
  PressSpaceToContinue();
  RedrawGameScreen();
}

}  // namespace varn
