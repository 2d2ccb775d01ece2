#include "magic/detection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/attributes.h"
#include "character/experience.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/colors.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_colors.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kGoldColor = 14;
// Bodies that are not living (undead, constructs) or are plants: with the
// filter set, the mindless ones among them are not sensed.
constexpr uint32_t kThoughtlessBodies = kMonsterFlagsNotLiving | kMonsterFlagPlant;


// The armour an enchanting scroll looks for, the body first.
constexpr std::array<int, 7> kArmourOrder = {kBodyArmorPart, kHeadPart,     kCloakPart, kBootsPart,
                                              kGauntletsPart, kGirdlePart, kBracersPart};

// Visits every map square, column by column.
template <typename Visit>
void ForEachMapSquare(Visit visit) {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) visit(x, y);
  }
}

void PutGlyphAt(int x, int y, int color, char glyph) {
  MoveCursorToMap(x, y);
  SetTextColor(color);
  PutChar(static_cast<unsigned char>(glyph));
}

// What was shown is gone again: the map as the PC knows it.
void RedrawAfterDetection() {
  BlankMapArea();
  DrawMapAndRefresh();
}

// Light and darkness reach as far as the reader's will.
int LightRadius() {
  const int willpower = GetPCAttribute(kWillpower);
  return willpower < 12 ? 3 : willpower / 4;
}

// The enchantment a scroll gives by its status; 0 for a status the game
// does not know, which then enchants nothing.
int EnchantmentAmount(const Item* scroll) {
  switch (scroll->status) {
    case kUncursedStatus: return 1;
    case kCursedStatus: return ~Random(2);
    case kBlessedStatus: return Random(2) + 2;
    default: return 0;
  }
}

const char* VerbEnding(const Item* item) { return ItemNameIsPlural(item) ? "" : "s"; }

void TurnIntoAsh(const Item* scroll) {
  PrintMessage("The %s turn%s into gray ash.", ItemName(scroll).c_str(), VerbEnding(scroll));
}

// |n| attempts to move the modifier by the sign of n; returns the number of
// successes. Each attempt rolls against 98 - weight x modifier (the weapon's
// own value) or, with `weigh_by_sign`, 98 - weight x sign x modifier (the
// armour's, so a cursed scroll finds it harder the lower the armour already
// is); a failed roll still succeeds one time in 50. The limit is wide
// because a loaded item's modifier may be any 32-bit number, and a modifier
// at the end of its range takes no further step.
int RunEnchantingAttempts(int32_t& modifier, int n, int weight, bool weigh_by_sign) {
  const int sign = n < 0 ? -1 : 1;
  int successes = 0;
  for (int attempt = 0; attempt < std::abs(n); ++attempt) {
    const int64_t limit = 98 - int64_t{weight} * (weigh_by_sign ? sign : 1) * modifier;
    if (Random(100) > limit && Random(50) != 0) continue;
    if (sign > 0 ? modifier == INT32_MAX : modifier == INT32_MIN) continue;
    modifier += sign;
    ++successes;
  }
  return successes;
}

// The melee weapon in the first hand tried that holds one, null when none.
Item* WieldedMeleeWeapon() {
  const bool right_first = Random(2) == 0;
  const std::array<int, 2> hands = {right_first ? kRightHandPart : kLeftHandPart,
                                    right_first ? kLeftHandPart : kRightHandPart};
  for (int hand : hands) {
    if (GetItemAtBodyPart(hand) != nullptr && GetItemFilterCategoryAtBodyPart(hand) == kFilterMeleeWeapons) {
      return GetItemAtBodyPart(hand);
    }
  }
  return nullptr;
}

Item* WornArmour() {
  for (int part : kArmourOrder) {
    if (Item* item = GetItemAtBodyPart(part); item != nullptr) return item;
  }
  return nullptr;
}

// The colour of the glow: one or more steps down, one or more steps up.
struct GlowColors {
  const char* one_down;
  const char* more_down;
  const char* one_up;
  const char* more_up;
};

// Enchants the target's modifier with the scroll's amount n; true when it
// glowed. Nothing there, an artifact or no success turn the scroll into ash.
bool EnchantItem(Item* scroll, Item* target, int n, int32_t Item::*modifier, int weight,
                 bool weigh_by_sign, const GlowColors& glow) {
  if (target == nullptr || IsArtifact(target)) {
    TurnIntoAsh(scroll);
    return false;
  }
  const std::string old_name = ItemName(target);
  const int successes = RunEnchantingAttempts(target->*modifier, n, weight, weigh_by_sign);
  if (successes == 0) {
    TurnIntoAsh(scroll);
    return false;
  }
  const char* color = n < 0 ? (successes == 1 ? glow.one_down : glow.more_down)
                            : (successes == 1 ? glow.one_up : glow.more_up);
  PrintMessage("Your %s glow%s in a %s light!", old_name.c_str(), VerbEnding(target), color);
  IdentifyItem(scroll);
  return true;
}

}  // namespace

void DetectGold() {
  PrintYouMessage("sense the presence of gold.");
  BlankMapArea();
  bool found = false;
  ForEachMapSquare([&found](int x, int y) {
    if (!HasGoldAt(x, y)) return;
    PutGlyphAt(x, y, kGoldColor, '$');
    found = true;
  });
  RefreshScreen();
  if (!found) PrintMessage("Well, almost...");
  EndMessageLine();
  RedrawAfterDetection();
}

void DetectMonsters(int filter) {
  BlankMapArea();
  int count = 0;
  ForEachMapSquare([filter, &count](int x, int y) {
    const Monster* monster = GetMonsterAt(x, y);
    if (monster == nullptr) return;
    if (filter != 0 && MonsterHasFlag(monster, kThoughtlessBodies) != 0 &&
        MonsterHasTrait(monster, kMonsterTraitMindless)) {
      return;
    }
    PutGlyphAt(x, y, GetMonsterColor(monster), static_cast<char>(GetMonsterGlyph(monster)));
    ++count;
  });
  RefreshScreen();
  if (count == 0) {
    PrintYouMessage("sense the absence of monsters.");
  } else if (count == 1) {
    PrintYouMessage("sense the presence of one monster.");
  } else {
    PrintYouMessage("sense the presence of %d monsters.", count);
  }
  ForceMoreNow();
  RedrawAfterDetection();
}

void DetectItems() {
  BlankMapArea();
  int count = 0;
  ForEachMapSquare([&count](int x, int y) {
    if (!HasItemsAt(x, y)) return;
    const Item* first = GetListItem(GetItemListAt(x, y), 0);
    PutGlyphAt(x, y, ItemDisplayColor(first), ItemGlyph(first));
    count += CountItemStacksAt(x, y);
  });
  RefreshScreen();
  if (count == 0) {
    PrintYouMessage("sense the %ssence of %sitem%s.", "ab", "", "s");
  } else if (count == 1) {
    PrintYouMessage("sense the %ssence of %sitem%s.", "pre", "an ", "");
  } else {
    PrintYouMessage("sense the %ssence of %sitem%s.", "pre", "several ", "s");
  }
  ForceMoreNow();
  RedrawAfterDetection();
}

void ReadScrollOfLight(Item* item) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (IsIlluminated(x, y) && !IsPCBlind()) {
    PrintMessage("This area seems to get slightly brighter.");
  } else if (IsPCBlind()) {
    PrintYouMessage("feel a tingling sensation.");
  } else {
    PrintMessage("Suddenly it is bright again!");
  }
  IlluminateAroundPC(LightRadius(), 1, 0);
  if (IsIlluminated(x, y) && !IsPCBlind()) {
    item->known = 1;
    IdentifyItem(item);
  }
  UpdateView();
}

void ReadScrollOfDarkness(Item* item) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Only the level's own light goes out; a carried torch keeps burning, so
  // nothing seems to change.
  if (IsLitSquare(x, y) && !IsPCBlind() && !IsTorchLit(x, y)) {
    PrintMessage("Suddenly everything is dark.");
    item->known = 1;
    IdentifyItem(item);
  } else {
    PrintMessage("Nothing seems to happen.");
  }
  IlluminateAroundPC(LightRadius(), 0, 0);
  UpdateView();
}

void ReadScrollOfPower(Item* item) {
  const int points = GetPCPowerPoints();
  const int max = GetPCMaxPowerPoints();
  switch (item->status) {
    case kUncursedStatus:
      if (points >= max) {
        PrintYouMessage("feel a tingling sensation.");
        return;
      }
      AddPCPowerPoints(RollDice("3d8") + max / 5);
      PrintYouMessage("feel a surge of power!");
      IdentifyItem(item);
      return;
    case kCursedStatus: {
      if (points <= 0) {
        PrintYouMessage("feel empty deep within.");
        return;
      }
      AddPCPowerPoints(-(max / 4) - RollDice("4d12"));
      const int luck = RollLuck();
      if (Random(std::max(2, luck + 4 - RollBadLuck())) == 0) AddPCBaseMaxPowerPoints(-RollDice("2d2"));
      PrintYouMessage("feel your power draining away!");
      IdentifyItem(item);
      return;
    }
    case kBlessedStatus: {
      const int luck = RollLuck();
      const int k = Random(std::max(4, 12 - luck + RollBadLuck()));
      if (k == 0) {
        IdentifyItem(item);
        AddPCBaseMaxPowerPoints(RollDice("2d2"));
        AddPCPowerPoints(RollDice("6d16") + GetPCMaxPowerPoints() / 3);
      } else if (points < max) {
        AddPCPowerPoints(RollDice("6d16") + max / 3);
      } else {
        PrintYouMessage("feel power floating through your veins for a short moment!");
        return;
      }
      PrintYouMessage("feel a great surge of power!");
      IdentifyItem(item);
      return;
    }
    default: return;
  }
}

void EnchantMeleeWeapon(Item* scroll, int accuracy) {
  const int n = EnchantmentAmount(scroll);
  constexpr GlowColors kWeaponGlow = {"gray", "black", "light red", "red"};
  EnchantItem(scroll, WieldedMeleeWeapon(), n,
              accuracy != 0 ? &Item::me_attack_mod : &Item::me_damage_mod, accuracy != 0 ? 10 : 12,
              false, kWeaponGlow);
}

void EnchantArmour(Item* scroll, int defense) {
  const int n = EnchantmentAmount(scroll);
  constexpr GlowColors kArmourGlow = {"sick brown", "sick purple", "light blue", "blue"};
  if (EnchantItem(scroll, WornArmour(), n, defense != 0 ? &Item::dv_mod : &Item::pv_mod,
                  defense != 0 ? 10 : 12, true, kArmourGlow)) {
    StatusRedrawFlags.all = 1;
  }
}

}  // namespace varn
