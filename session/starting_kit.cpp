#include "session/starting_kit.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "character/chaos_powers.h"
#include "character/pc_record.h"
#include "character/skills.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "session/game_state.h"

namespace varn {

namespace {

constexpr int kPack = kStartingKitBackpack;
constexpr int kHead = kHeadPart;
constexpr int kNeck = kNeckPart;
constexpr int kBody = kBodyArmorPart;
constexpr int kRH = kRightHandPart;
constexpr int kLH = kLeftHandPart;
constexpr int kRR = kRightRingPart;
constexpr int kLR = kLeftRingPart;
constexpr int kMW = kMissileWeaponPart;
constexpr int kMi = kMissilesPart;
constexpr int kTool = kToolPart;

constexpr int kBoomerangKind = 107;
constexpr int kPotionOfWaterKind = 96;
// A Priest's first spellbook turns into one of this spell.
constexpr int kPriestBookSpell = 5;

// Where an item of the list goes when the list names no part: the worn
// kinds to their own place, everything else into the backpack.
int DefaultPart(int kind) {
  switch (CategoryOfType(kind)) {
    case kCategoryHelmets:
      return kHead;
    case kCategoryArmor:
      return kBody;
    case kCategoryGauntlets:
      return kGauntletsPart;
    case kCategoryCloaks:
      return kCloakPart;
    case kCategoryGirdles:
      return kGirdlePart;
    case kCategoryBoots:
      return kBootsPart;
    case kCategoryNecklaces:
      return kNeck;
    case kCategoryBracers:
      return kBracersPart;
    default:
      return kPack;
  }
}

int Race() { return Game.Identity.race; }
int Profession() { return Game.Identity.classIndex; }
bool Is(int race) { return Race() == race; }
bool IsAny(std::initializer_list<int> races) {
  return std::find(races.begin(), races.end(), Race()) != races.end();
}
bool OneInTwo() { return Random(2) != 0; }

// The sum of Random(n) over the list, drawn from left to right.
int RandomSum(std::initializer_list<int> ranges) {
  int sum = 0;
  for (int n : ranges) sum += Random(n);
  return sum;
}

// The kit's own words: an item by its definition name, where a part of -1
// means the place of its kind.
void Give(const char* name, int part = -1) {
  const int kind = StartingItemKind(name);
  GiveStartingItem(kind, part < 0 ? DefaultPart(kind) : part);
}

void GiveSome(const char* name, int count, int part = -1) {
  const int kind = StartingItemKind(name);
  GiveStartingItems(kind, part < 0 ? DefaultPart(kind) : part, count);
}

void GiveRandom(int category, int count = 1, int part = kPack) {
  for (int i = 0; i < count; ++i) GiveRandomStartingItem(category, part);
}

// The random books that may never be a tract or the named book.
void GiveFilteredBooks(int count) {
  StartingKitItemFilter = 1;
  GiveRandom(kCategoryBooks, count);
  StartingKitItemFilter = 0;
}

void GiveGold(int count) { GiveSome("gold piece", count, kPack); }

// The last draw of the spellcasters: two more random things.
void GiveCasterExtras(int last_pair) {
  switch (Random(3)) {
    case 0:
      GiveRandom(kCategoryScrolls);
      GiveRandom(kCategoryPotions);
      break;
    case 1:
      GiveRandom(kCategoryPotions);
      GiveRandom(kCategoryWands);
      break;
    default:
      GiveRandom(last_pair);
      GiveRandom(kCategoryScrolls);
      break;
  }
}

// None for a Hurthling, gnomish boots for a Gnome, else leather boots with
// one chance in two (always for a Mist Elf when `mist_elf_always`) or sandals.
void GiveCasterBoots(bool mist_elf_always) {
  if (Is(kHurthling)) return;
  if (Is(kGnome)) {
    Give("gnomish boots");
  } else if ((mist_elf_always && Is(kMistElf)) || OneInTwo()) {
    Give("leather boots");
  } else {
    Give("sandals");
  }
}

// ---- Race steps ---------------------------------------------------------------------

void GiveLight() {
  const bool light_race = IsAny({kHuman, kGnome, kHurthling});
  const bool light_class = (Profession() == kWizard || Profession() == kBard) && !Is(kDarkElf);
  if (!light_race && !light_class) return;
  GiveSome("torch", RollDice("2d2"));
  Give("box with flint and steel");
  Give("tinderbox");
}

void GiveRaceProvisions() {
  const int profession = Profession();
  if (Is(kTroll)) {
    if (profession == kWizard || profession == kElementalist) {
      Give("iron ration");
    } else if (profession == kNecromancer) {
      Give("heavy skull club", kRH);
      Give("iron ration");
    } else {
      if (profession == kDuelist) {
        Give("light furs", kBody);
      } else if (profession != kChaosKnight && profession != kFarmer) {
        Give("thick furs", kBody);
      }
      if (profession == kWeaponsmith || profession == kBeastfighter || profession == kChaosKnight) {
        Give("heavy club", kPack);
      } else if (profession != kDuelist) {
        Give("heavy club", kRH);
      }
      Give("iron ration");
      Give("piece of raw meat");
      Give("iron ration");
    }
  } else if (Is(kHurthling)) {
    GiveRandom(kCategoryRings, 1, kRR);
    Give("iron ration");
    Give("cooking set");
    Give(Random(4) == 0 ? "loaf of elven bread" : "iron ration");
  } else if (Is(kGrayElf)) {
    Give("loaf of elven bread");
  } else if (Is(kDarkElf)) {
    Give("loaf of spider bread");
  } else {
    Give("iron ration");
  }
}

// ---- Profession kits ------------------------------------------------------------------

void FighterKit() {
  if (Is(kHuman)) {
    Give("chain mail");
    Give("medium shield", kLH);
    Give("broadsword", kRH);
    Give("heavy boots");
    Give("light cloak");
  } else if (IsAny({kHighElf, kGrayElf})) {
    Give("elven chain mail");
    Give("small shield", kLH);
    Give("long sword", kRH);
    Give("potion of extra healing");
    Give("leather boots");
    Give("light cloak");
  } else if (Is(kDarkElf)) {
    Give("elven chain mail");
    Give("small shield", kLH);
    Give("short sword", kRH);
    Give("dagger");
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    GiveSome("dark elven quarrel", 3);
    Give("leather boots");
  } else if (Is(kDwarf)) {
    Give("chain mail");
    Give("small shield", kLH);
    Give("battle axe", kRH);
    Give("horned helmet");
    Give("heavy boots");
    Give("gauntlets");
  } else if (Is(kGnome)) {
    Give("leather armor");
    Give("leather cap");
    Give("gnomish boots");
    Give("hand axe", kRH);
    Give("small shield", kLH);
    Give("leather cloak");
  } else if (Is(kHurthling)) {
    Give("leather armor");
    Give("small shield", kLH);
    Give("short sword", kRH);
    Give("leather cap");
    if (OneInTwo()) {
      Give("short bow", kMW);
      Give("arrow", kMi);
    } else {
      Give("sling", kMW);
      Give("rock", kMi);
    }
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("piece of raw meat");
    Give("heavy boots");
    switch (Random(3)) {
      case 0:
        Give("battle axe", kRH);
        Give("medium shield", kLH);
        break;
      case 1:
        Give("broadsword", kRH);
        Give("medium shield", kLH);
        break;
      default:
        Give("spear", kRH);
        GiveSome("dagger", 2);
        Give("metal cap");
        break;
    }
  } else if (Is(kDrakeling)) {
    Give("scale mail");
    Give("scimitar", kRH);
    Give("medium shield", kLH);
    GiveSome("piece of raw meat", 2);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("small mithril shield", kLH);
    Give("mithril scimitar", kRH);
    Give("potion of extra healing");
    Give("mithril boots");
    Give("light cloak");
  } else if (Is(kRatling)) {
    Give("leather armor");
    Give("broadsword", kRH);
    Give("medium shield", kLH);
    Give("leather cloak");
  }
}

void PaladinKit() {
  Give("holy symbol");
  if (Is(kHuman)) {
    Give("chain mail");
    Give("metal cap");
    Give("long sword", kRH);
    Give("medium shield", kLH);
    Give("gauntlets");
    Give("leather boots");
    Give("apple");
    Give("mace");
  } else if (Is(kTroll)) {
    GiveRandom(kCategoryOneHandedWeapons);
    GiveRandom(kCategoryFood);
  } else if (IsAny({kHighElf, kGrayElf})) {
    Give("elven chain mail");
    Give("long sword", kRH);
    Give("dagger", kLH);
    Give("metal cap");
    Give("leather boots");
    GiveSome("loaf of elven bread", Random(3) + 1);
  } else if (Is(kDarkElf)) {
    Give("elven chain mail");
    Give("short sword", kRH);
    Give("short sword", kLH);
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    GiveSome("dagger", Random(3) + 1);
    Give("loaf of spider bread");
    Give("leather boots");
  } else if (Is(kDwarf)) {
    Give("plate mail");
    Give("horned helmet");
    Give("gauntlets");
    Give("iron boots");
    if (OneInTwo()) {
      Give("battle axe", kRH);
    } else {
      Give("warhammer", kRH);
      Give("medium shield", kLH);
    }
  } else if (Is(kOrc)) {
    Give("chain mail");
    Give("spear", kRH);
    Give("everburning torch", kLH);
    Give("metal cap");
    Give("iron boots");
    Give("gauntlets");
  } else if (Is(kDrakeling)) {
    Give("scale mail");
    Give("scimitar", kRH);
    Give("medium shield", kLH);
    Give("metal cap");
    GiveRandom(kCategoryOneHandedWeapons, 3);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("mithril long sword", kRH);
    Give("mithril dagger", kLH);
    Give("mithril cap");
    Give("mithril boots");
  } else if (Is(kRatling)) {
    Give("studded leather armor");
    Give("mace", kRH);
    Give("metal cap");
    Give("iron boots");
    Give("gauntlets");
  } else if (IsAny({kGnome, kHurthling})) {
    Give("chain mail");
    Give("leather cap");
    Give("short sword", kRH);
    Give("small shield", kLH);
    GiveRandom(kCategoryPotions);
    if (Is(kGnome)) Give("gnomish boots");
  }
}

void RangerKit() {
  if (Is(kHuman)) {
    Give("long sword", kRH);
    Give("hand axe", kLH);
    Give("leather armor");
    Give("light boots");
    Give("short bow", kMW);
    Give("arrow", kMi);
  } else if (IsAny({kHighElf, kGrayElf})) {
    Give("elven chain mail");
    Give("short sword", kRH);
    Give("dagger", kLH);
    Give("light cloak");
    Give("short bow", kMW);
    Give("arrow", kMi);
    Give("light boots");
  } else if (Is(kDarkElf)) {
    Give("elven chain mail");
    Give("scimitar", kRH);
    Give("scimitar", kLH);
    Give("light cloak");
    Give("light boots");
  } else if (Is(kDwarf)) {
    Give("leather armor");
    Give("light boots");
    Give("leather cap");
    Give("battle axe", kRH);
    Give("club", kLH);
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
  } else if (Is(kGnome)) {
    Give("leather armor");
    Give("gnomish boots");
    Give("leather cap");
    Give("hand axe", kRH);
    Give("dagger", kLH);
    Give("short bow", kMW);
    Give("arrow", kMi);
  } else if (Is(kHurthling)) {
    Give("leather armor");
    Give("light cloak");
    Give("short sword", kRH);
    Give("dagger", kLH);
    Give("short bow", kMW);
    Give("arrow", kMi);
    GiveSome("arrow", Random(3) + 1);
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("iron boots");
    Give("thick gauntlets");
    Give("leather cap");
    Give("battle axe", kRH);
    Give("club", kLH);
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("bracers of defense");
    Give("ring of protection", kLR);
    Give("scimitar", kRH);
    Give("short sword", kLH);
    Give("drakish scurgar", kMi);
    GiveSome("drakish scurgar", RandomSum({4, 3}) + 1);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("mithril short sword", kRH);
    Give("mithril dagger", kLH);
    Give("light cloak");
    Give("short bow", kMW);
    Give("mithril arrow", kMi);
    Give("light boots");
  } else if (Is(kRatling)) {
    Give("hand axe", kRH);
    Give("hand axe", kLH);
    Give("leather armor");
    Give("light boots");
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
  }
}

void ThiefKit() {
  Give("thieves picks");
  if (Is(kDarkElf)) {
    Give("clothes");
    Give("light cloak");
    Give("bracers of defense");
    Give("light boots");
    Give("gloves");
    Give("short sword", kRH);
    Give("dagger", kLH);
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    Give("dark elven quarrel");
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("leather cap");
    Give("light boots");
    Give("club", kRH);
    Give("dagger");
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("bracers of defense");
    Give("light cloak");
    Give("scimitar", kRH);
    Give("dagger");
    Give("drakish scurgar", kMi);
  } else if (Is(kMistElf)) {
    Give("robe");
    Give("light cloak");
    Give("bracers of defense");
    Give("light boots");
    Give("gloves");
    Give("mithril short sword", kRH);
    Give("mithril dagger", kLH);
    Give("short bow", kMW);
    Give("mithril arrow", kMi);
  } else if (!Is(kTroll)) {
    Give("leather armor");
    Give("leather cap");
    Give("gloves");
    if (Is(kGnome)) {
      Give("gnomish boots");
    } else if (!Is(kHurthling)) {
      Give("light boots");
    }
    Give(Is(kDwarf) ? "hand axe" : "short sword", kRH);
    GiveSome("dagger", Random(3) + 1);
  }
}

void AssassinKit() {
  Give("hooded cloak");
  GiveSome("potion of poison", Random(3) + 2);
  if (Is(kMistElf)) {
    GiveSome("mithril dagger", Random(4) + 3);
  } else {
    GiveSome("dagger", Random(4) + 6);
  }
  Give("gloves");
  Give("hood");
  if (Is(kGnome)) {
    Give("gnomish boots");
  } else if (Is(kHurthling)) {
    Give("boomerang");
  } else {
    Give("leather boots");
  }
  if (Is(kHuman)) {
    Give("long sword", kRH);
    Give("leather armor");
    Give("dagger", kLH);
  } else if (IsAny({kHighElf, kGrayElf, kDarkElf})) {
    Give("elven chain mail");
    Give("short sword", kRH);
    Give("short sword", kLH);
  } else if (Is(kDwarf)) {
    Give("hand axe", kRH);
    Give("small shield", kLH);
    Give("studded leather armor");
  } else if (IsAny({kGnome, kHurthling})) {
    Give("leather armor");
    Give("short sword", kRH);
    Give("dagger", kLH);
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("battle axe", kRH);
    Give("medium shield", kLH);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("bracers of protection");
    Give("scimitar", kRH);
    Give("dagger", kLH);
    Give("drakish scurgar", kMi);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("mithril short sword", kRH);
    Give("mithril short sword", kLH);
  } else if (Is(kRatling)) {
    Give("leather armor");
    Give("short sword", kRH);
    Give("dagger", kLH);
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
  }
}

void WizardKit() {
  StartingKitItemFilter = 1;
  Give("robe");
  if (OneInTwo()) {
    Give(Is(kMistElf) ? "mithril dagger" : "dagger", kRH);
  } else {
    Give("quarterstaff", kRH);
  }
  GiveCasterBoots(true);
  GiveRandom(kCategoryRings, 1, kRR);
  GiveRandom(kCategoryRings, 1, kLR);
  GiveRandom(kCategoryPotions, 2);
  GiveRandom(kCategoryWands);
  GiveRandom(kCategoryScrolls);
  GiveGold(1);
  GiveRandom(kCategoryBooks, 2);
  if (Is(kMistElf)) Give("gloves");
  GiveCasterExtras(kCategoryBooks);
  StartingKitItemFilter = 0;
}

void PriestKit() {
  Give("holy symbol", kTool);
  GiveSome("potion of water", Random(3) + 2);
  GiveFilteredBooks(1);
  GiveRandom(kCategoryScrolls);
  Give("potion of healing");
  if (Is(kOrc)) {
    Give("chain mail");
    Give("spear", kRH);
    Give("everburning torch", kLH);
    Give("hooded cloak");
    Give("heavy boots");
    ChangeStartingSpellbook();
    return;
  }
  if (!IsAny({kTroll, kDwarf})) {
    switch (Random(3)) {
      case 0:
        Give(Is(kMistElf) ? "mithril mace" : "mace", kRH);
        break;
      case 1:
        Give(Is(kMistElf) ? "mithril flail" : "flail", kRH);
        break;
      default:
        Give("club", kRH);
        break;
    }
  }
  if (Is(kHuman)) {
    if (OneInTwo()) {
      Give("robe");
      Give("small shield", kLH);
      Give("sandals");
      GiveRandom(kCategoryScrolls, 2);
      GiveRandom(kCategoryPotions, 2);
      GiveFilteredBooks(1);
      GiveSome("iron ration", 3);
    } else {
      Give("chain mail");
      Give("medium shield", kLH);
      Give("leather boots");
      Give("light cloak");
    }
  } else if (Is(kDarkElf)) {
    Give("elven chain mail");
    Give("hooded cloak");
    Give("hood");
    Give("leather boots");
    Give("dagger", kLH);
    GiveFilteredBooks(2);
    GiveSome("potion of poison", Random(2) + 1);
  } else if (Is(kDwarf)) {
    Give(OneInTwo() ? "warhammer" : "battle axe", kRH);
    Give("chain mail");
    Give("heavy boots");
    Give("metal cap");
    GiveRandom(kCategoryPotions, 2);
    Give("medium shield", kLH);
  } else if (Is(kGnome)) {
    Give("leather armor");
    Give("leather cap");
    Give("gnomish boots");
    Give("small shield", kLH);
    GiveFilteredBooks(1);
    GiveRandom(kCategoryScrolls);
  } else if (Is(kHurthling)) {
    Give("clothes");
    Give("hat");
    Give("hooded cloak");
    Give("small shield", kLH);
    GiveRandom(kCategoryPotions);
    GiveRandom(kCategoryInstruments, 1, kTool);
    Give("potion of extra healing");
  } else if (Is(kDrakeling)) {
    Give("bracers of protection");
    Give("clothes");
    Give("scimitar", kLH);
    GiveRandom(kCategoryScrolls, 2);
  } else if (Is(kRatling)) {
    Give("leather armor");
    Give("leather cap");
    Give("small shield", kLH);
    GiveFilteredBooks(1);
    GiveRandom(kCategoryPotions, 3);
  } else if (IsAny({kHighElf, kGrayElf, kMistElf})) {
    Give("elven chain mail");
    Give("long bow", kMW);
    Give(Is(kMistElf) ? "mithril arrow" : "arrow", kMi);
    Give("leather boots");
    Give("hooded cloak");
    GiveRandom(kCategoryScrolls);
    GiveFilteredBooks(1);
    GiveRandom(kCategoryInstruments, 1, kTool);
  }
  ChangeStartingSpellbook();
}

void BardKit() {
  GiveRandom(kCategoryInstruments, 1, kTool);
  GiveRandom(kCategoryInstruments);
  Give("whistle");
  Give("wand of light");
  if (Random(3) == 0) GiveRandom(kCategoryInstruments);
  if (Random(6) == 0) GiveRandom(kCategoryInstruments);
  if (Is(kTroll)) return;
  if (Is(kGnome)) {
    Give("gnomish boots");
  } else if (!Is(kHurthling)) {
    Give(Random(3) != 0 ? "leather boots" : "sandals");
  }
  Give("clothes");
  if (OneInTwo()) Give("leather cap");
  Give(Is(kMistElf) ? "mithril dagger" : "dagger");
  GiveGold(1);
  if (IsAny({kDarkElf, kRatling})) {
    Give("short sword", kRH);
    Give("dagger", kLH);
  } else if (Is(kDwarf)) {
    Give("hand axe", kRH);
  } else if (IsAny({kGnome, kHurthling})) {
    Give("short sword", kRH);
  } else if (Is(kOrc)) {
    Give("battle axe", kRH);
  } else if (Is(kDrakeling)) {
    Give("scimitar", kRH);
    Give("drakish scurgar", kMi);
  } else if (Is(kMistElf)) {
    Give("mithril short sword", kRH);
  } else {
    Give("long sword", kRH);
  }
}

void MonkKit() {
  if (Is(kTroll)) return;
  Give("robe");
  if (Is(kMistElf)) {
    Give("leather boots");
  } else if (!Is(kHurthling)) {
    Give("sandals");
  }
  Give("quarterstaff");
}

void HealerKit() {
  GiveSome("potion of extra healing", RandomSum({3, 2}) + 2);
  GiveSome("bandage", RollDice("2d4+3"));
  Give("stethoscope", kTool);
  if (Is(kHuman)) {
    Give("clothes");
    Give("light cloak");
    Give("light boots");
  } else if (IsAny({kHighElf, kGrayElf})) {
    Give("bracers of defense");
    Give("clothes");
    GiveSome("potion of healing", Random(3) + 1);
    Give("light boots");
  } else if (Is(kDarkElf)) {
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    GiveSome("dark elven quarrel", Random(2) + 1);
    GiveSome("potion of poison", Random(3) + 1);
    Give("light cloak");
    Give("clothes");
    Give("light boots");
  } else if (Is(kDwarf)) {
    Give("leather armor");
    Give("warhammer", kRH);
    Give("heavy boots");
    GiveSome("potion of healing", Random(2) + 1);
  } else if (Is(kGnome)) {
    Give("clothes");
    Give("light cloak");
    Give("gnomish boots");
    GiveSome("potion of booze", RandomSum({3, 2}) + 1);
  } else if (Is(kHurthling)) {
    GiveSome("potion of healing", RandomSum({2, 4}) + 1);
    Give("clothes");
    Give("light cloak");
  } else if (Is(kOrc)) {
    Give("heavy boots");
    Give("thick gauntlets");
    Give("clothes");
    Give("club", kRH);
    GiveSome("potion of poison", Random(3) + 1);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("bracers of defense");
    Give("light cloak");
    GiveSome("potion of healing", Random(2) + 1);
    Give("sandals");
  } else if (Is(kMistElf)) {
    Give("bracers of defense");
    Give("robe");
    GiveSome("potion of healing", Random(3) + 1);
    Give("leather boots");
  } else if (Is(kRatling)) {
    GiveSome("potion of healing", RandomSum({2, 3}) + 1);
    Give("robe");
    Give("short sword", kRH);
    Give("light cloak");
  }
  Give(Is(kMistElf) ? "mithril scalpel" : "scalpel", kRH);
}

void WeaponsmithKit() {
  Give("ring of fire resistance", kLR);
  Give("anvil");
  if (Is(kHuman)) {
    Give("leather apron");
    Give("heavy boots");
    Give("large hammer", kRH);
    GiveSome("iron ingot", Random(4) + 2);
  } else if (Is(kTroll)) {
    Give("large hammer", kLH);
    GiveSome("iron ingot", Random(12) + 2);
  } else if (Is(kDwarf)) {
    Give("leather apron");
    Give("warhammer", kRH);
    Give("warhammer", kLH);
    if (Random(10) != 0) {
      GiveSome("iron ingot", Random(8) + 1);
    } else {
      Give("mithril ingot");
    }
    Give("heavy boots");
  } else if (Is(kGnome)) {
    Give("leather apron");
    Give("warhammer", kRH);
    Give("small shield", kLH);
    Give("gnomish boots");
    Give("leather cap");
    GiveSome("iron ingot", Random(5) + 1);
  } else if (Is(kHurthling)) {
    Give("leather apron");
    Give("leather cap");
    Give("warhammer", kRH);
    GiveSome("iron ingot", Random(2) + 1);
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("heavy boots");
    Give("warhammer", kRH);
    Give("gauntlets");
    GiveSome("iron ingot", Random(3) + 1);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("scimitar", kRH);
    Give("warhammer", kLH);
    Give("drakish scurgar", kMi);
    GiveSome("iron ingot", Random(4) + 1);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("leather boots");
    Give("thick gauntlets");
    Give("mithril long sword", kRH);
    Give("mithril warhammer", kLH);
    GiveSome("mithril ingot", Random(3) + 2);
  } else if (Is(kRatling)) {
    Give("leather apron");
    Give("leather cap");
    Give("large hammer", kRH);
    GiveSome("iron ingot", Random(2) + 1);
  } else {  // High, Gray and Dark Elves
    Give("elven chain mail");
    Give("leather boots");
    Give("long sword", kRH);
    Give("warhammer", kLH);
    GiveSome("iron ingot", Random(3) + 2);
  }
}

void ArcherKit() {
  if (Is(kHuman)) {
    Give("leather armor");
    Give("leather cap");
    Give("apple");
    Give("leather boots");
    Give("gloves");
    Give("long bow", kMW);
    Give("arrow", kMi);
    GiveSome("arrow", 3);
    Give("dagger", kRH);
  } else if (Is(kTroll)) {
    Give("throwing club", kMi);
    GiveSome("throwing club", RandomSum({6, 6}) + 1);
  } else if (Is(kDarkElf)) {
    Give("elven chain mail");
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    GiveSome("dark elven quarrel", Random(4) + 1);
    Give("leather boots");
    Give("short sword", kRH);
    Give("light cloak");
  } else if (Is(kDwarf)) {
    Give("chain mail");
    Give("heavy boots");
    Give("heavy crossbow", kMW);
    Give("quarrel", kMi);
    GiveSome("quarrel", 3);
    Give("hand axe", kRH);
    Give("light cloak");
  } else if (Is(kGnome)) {
    Give("leather armor");
    Give("gnomish boots");
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
    GiveSome("quarrel", 2);
    Give("dagger", kRH);
    Give("light cloak");
  } else if (Is(kHurthling)) {
    Give("light cloak");
    Give("clothes");
    Give("gloves");
    Give("sling", kMW);
    Give("rock", kMi);
    GiveSome("rock", 3);
    Give("dagger", kRH);
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("heavy boots");
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
    Give("quarrel");
    Give("club", kRH);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("drakish scurgar", kMi);
    GiveSome("drakish scurgar", Random(6) + 2);
    Give("short sword", kRH);
  } else if (Is(kMistElf)) {
    Give("elven chain mail");
    Give("leather boots");
    Give("gloves");
    Give("long bow", kMW);
    Give("mithril arrow", kMi);
    GiveSome("mithril arrow", 3);
    Give("mithril dagger", kRH);
  } else if (Is(kRatling)) {
    Give("leather armor");
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
    GiveSome("quarrel", 3);
    Give("short sword", kRH);
    Give("light cloak");
  } else {  // High and Gray Elves
    Give("elven chain mail");
    Give("leather boots");
    Give("gloves");
    Give("long bow", kMW);
    Give("arrow", kMi);
    GiveSome("arrow", 3);
    Give("dagger", kRH);
  }
  if (!IsAny({kTroll, kHurthling, kDrakeling})) Give("fletchery set", kTool);
}

// The speciality goods: random items of the category, one after another
// while the count so far is at most Random(a) + b, drawn before each item.
void GiveSpecialityGoods() {
  int a = 0;
  int b = 0;
  switch (Game.Misc.merchantSpecialty) {
    case kCategoryRings:
      a = 3, b = 5;
      break;
    case kCategoryWands:
      a = 3, b = 3;
      break;
    case kCategoryPotions:
      a = 4, b = 9;
      break;
    case kCategoryScrolls:
      a = 6, b = 9;
      break;
    default:
      return;
  }
  for (int count = 0; count <= Random(a) + b; ++count) GiveRandom(Game.Misc.merchantSpecialty);
}

void MerchantKit() {
  GiveGold(5);
  if (!IsAny({kDrakeling, kGnome, kHurthling})) Give("leather boots");
  GiveSpecialityGoods();
  if (Is(kHuman)) {
    Give("clothes");
    Give("club", kRH);
    GiveRandom(kCategoryRings, 1, kRR);
    GiveRandom(kCategoryRings, 1, kLR);
  } else if (IsAny({kHighElf, kGrayElf})) {
    Give("clothes");
    GiveGold(10);
    GiveRandom(kCategoryRings, 1, kLR);
    Give("short sword", kRH);
  } else if (Is(kDarkElf)) {
    Give("clothes");
    Give("dagger", kRH);
    Give("dagger");
    GiveGold(3);
    Give("hand crossbow", kMW);
    Give("dark elven quarrel", kMi);
    Give("dark elven quarrel");
  } else if (Is(kDwarf)) {
    Give("chain mail");
    Give("warhammer", kRH);
    GiveGold(20);
  } else if (Is(kGnome)) {
    Give("leather armor");
    Give("short sword", kRH);
    Give("leather cap");
    Give("gnomish boots");
    GiveGold(5);
  } else if (Is(kHurthling)) {
    Give("clothes");
    Give("leather cap");
    Give("club", kRH);
    GiveGold(3);
  } else if (Is(kOrc)) {
    Give("studded leather armor");
    Give("broadsword", kRH);
    Give("dagger", kLH);
    Give("club");
    Give("dagger");
    GiveGold(1);
  } else if (Is(kDrakeling)) {
    Give("clothes");
    Give("bracers of defense");
    Give("short sword", kRH);
    GiveGold(2);
  } else if (Is(kMistElf)) {
    Give("clothes");
    GiveGold(20);
    GiveRandom(kCategoryRings, 1, kLR);
    Give("mithril short sword", kRH);
    Give("gloves");
  } else if (Is(kRatling)) {
    Give("clothes");
    Give("club", kRH);
    GiveGold(5);
  }
}

void FarmerKit() {
  Give("hood");
  GiveSome("herb seed", Random(4) + 3);
  GiveSome("plant seed", Random(4) + 8);
  Give("fletchery set");
  Give("whistle");
  if (!Is(kTroll)) {
    Give("clothes");
    if (Is(kHurthling)) {
      Give("sickle", kRH);
      GiveSome("loaf of hurthling bread", RollDice("3d2"));
      return;
    }
    Give(Is(kGnome) ? "gnomish boots" : "sandals");
    Give(Is(kMistElf) ? "mithril scimitar" : Is(kGnome) ? "sickle" : "scythe", kRH);
  }
  Give("cooking set");
  if (IsAny({kHuman, kRatling})) {
    GiveSome("iron ration", RollDice("3d2"));
  } else if (Is(kTroll)) {
    Give("light furs", kBody);
    GiveSome("large ration", RollDice("3d2"));
  } else if (Is(kDarkElf)) {
    GiveSome("loaf of spider bread", RollDice("3d2"));
  } else if (Is(kDwarf)) {
    GiveSome("loaf of dwarvish bread", RollDice("3d2"));
  } else if (Is(kGnome)) {
    GiveSome("bit of plain candy", RollDice("5d4"));
  } else if (IsAny({kOrc, kDrakeling})) {
    GiveSome("piece of dry meat", RollDice("3d2"));
  } else if (Is(kMistElf)) {
    GiveSome("plant seed", RollDice("3d2"));
    GiveSome("herb seed", RollDice("1d3"));
  } else {  // High and Gray Elves
    GiveSome("loaf of elven bread", RollDice("3d2"));
  }
}

void MindcrafterKit() {
  if (!Is(kTroll)) Give("robe");
  Give("quarterstaff", kRH);
  if (!Is(kHurthling)) Give(Is(kGnome) ? "gnomish boots" : "sandals");
  if (Is(kMistElf)) Give("gloves");
  Give("ring of stun resistance", kRR);
  GiveRandom(kCategoryRings, 1, kLR);
  GiveRandom(kCategoryPotions, 2);
  GiveRandom(kCategoryWands);
  GiveRandom(kCategoryScrolls);
  GiveGold(1);
  GiveCasterExtras(kCategoryWands);
}

// A long bow with one chance in two, else a short bow.
void GiveEitherBow() { Give(OneInTwo() ? "long bow" : "short bow", kMW); }

void BarbarianKit() {
  if (Is(kHuman)) {
    Give("light furs");
    Give("two-handed sword", kRH);
    Give("leather boots");
    Give("dagger");
    GiveSome("iron ration", 2);
    Give("amulet of luck", kNeck);
  } else if (Is(kTroll)) {
    GiveSome("rock", RollDice("4d4"));
  } else if (Is(kDarkElf)) {
    Give("hooded cloak");
    Give("hood");
    Give("clothes");
    Give("short sword", kRH);
    Give("short sword", kLH);
    Give("throwing knife", kMi);
    Give("light boots");
    Give("loaf of spider bread");
    GiveSome("potion of poison", Random(4) + 2);
  } else if (Is(kDwarf)) {
    Give("thick furs");
    Give("bone helmet");
    Give("leather boots");
    Give("battle axe", kRH);
    GiveSome("throwing club", RollDice("2d2"));
    GiveSome("iron ration", Random(2) + 1);
    GiveSome("potion of booze", RollDice("5d2"));
  } else if (Is(kGnome)) {
    Give("hood");
    Give("light furs");
    Give("light boots");
    Give("spear", kRH);
    Give("sling", kMW);
    Give("rock", kMi);
    GiveSome("rock", Random(3) + 3);
  } else if (Is(kHurthling)) {
    Give("light furs");
    Give("club", kRH);
    Give("short bow", kMW);
    Give("arrow", kMi);
    GiveSome("arrow", Random(3) + 3);
  } else if (Is(kOrc)) {
    Give("orcish helmet");
    Give("studded leather armor");
    Give("orcish spear", kRH);
    Give("heavy boots");
    Give("rock", kMi);
  } else if (Is(kDrakeling)) {
    Give("heavy spear", kRH);
    Give("throwing club", kMi);
  } else if (Is(kMistElf)) {
    Give("hooded cloak");
    Give("leather armor");
    Give("leather boots");
    Give("mithril long sword", kRH);
    GiveEitherBow();
    Give("mithril arrow", kMi);
    GiveSome("piece of dry meat", Random(2) + 2);
  } else if (Is(kRatling)) {
    Give("studded leather armor");
    Give("bone helmet");
    Give("leather boots");
    Give("battle axe", kRH);
    Give("light crossbow", kMW);
    Give("quarrel", kMi);
    GiveSome("iron ration", Random(2) + 1);
  } else {  // High and Gray Elves
    Give("hooded cloak");
    Give("leather armor");
    Give("leather boots");
    Give("long sword", kRH);
    GiveEitherBow();
    Give("arrow", kMi);
    GiveSome("piece of dry meat", Random(2) + 2);
  }
}

void DruidKit() {
  Give("apple");
  Give("melon");
  GiveRandom(kCategoryPotions, 2);
  Give("spellbook");
  if (Is(kHuman)) {
    Give("leather armor");
    Give("light cloak");
    Give(OneInTwo() ? "quarterstaff" : "cudgel", kRH);
    Give("spellbook");
    Give("sandals");
  } else if (Is(kTroll)) {
    Give("hood");
    Give("light cloak");
  } else if (Is(kDwarf)) {
    Give("heavy boots");
    Give("hooded cloak");
    Give("studded leather armor");
    Give("heavy cudgel", kRH);
  } else if (IsAny({kGnome, kRatling})) {
    Give("hooded cloak");
    Give("leather armor");
    Give("club", kRH);
  } else if (Is(kHurthling)) {
    Give("leather cap");
    Give("leather armor");
    Give("leather girdle");
    Give("hooded cloak");
    Give("club", kRH);
  } else if (Is(kOrc)) {
    Give("quarterstaff", kRH);
    Give("hooded cloak");
    Give("studded leather armor");
    Give("heavy boots");
    Give("leather girdle");
  } else if (Is(kDrakeling)) {
    Give("bracers of defense");
    Give("robe");
    Give("hooded cloak");
    Give(OneInTwo() ? "scimitar" : "quarterstaff", kRH);
    Give("leather girdle");
  } else if (Is(kMistElf)) {
    Give("leather armor");
    Give("hooded cloak");
    Give("mithril scimitar", kRH);
    Give("leather boots");
  } else {  // High, Gray and Dark Elves
    Give("hood");
    Give("leather armor");
    Give("light cloak");
    Give("scimitar", kRH);
    Give("leather boots");
  }
  Give("wooden shield", kLH);
}

void NecromancerKit() {
  Give("black robe");
  if (Is(kMistElf)) {
    Give("mithril mace", kRH);
    Give("gloves");
  } else {
    Give(OneInTwo() ? "skull dagger" : "skull staff", kRH);
  }
  GiveCasterBoots(true);
  GiveRandom(kCategoryRings, 1, kLR);
  GiveRandom(kCategoryPotions, 4);
  GiveRandom(kCategoryScrolls);
  GiveGold(1);
  GiveRandom(kCategoryBooks);
  Give("spellbook");
  GiveCasterExtras(kCategoryWands);
}

void ElementalistKit() {
  Give("robe");
  if (Is(kMistElf)) Give("gloves");
  if (OneInTwo()) {
    Give(Is(kMistElf) ? "mithril dagger" : "dagger", kRH);
  } else {
    Give("quarterstaff", kRH);
  }
  GiveCasterBoots(false);
  Give("ring of fire resistance", kPack);
  GiveRandom(kCategoryRings, 1, kLR);
  GiveRandom(kCategoryPotions, 2);
  GiveRandom(kCategoryWands, 2);
  GiveRandom(kCategoryScrolls);
  GiveGold(1);
  GiveCasterExtras(kCategoryWands);
}

void BeastfighterKit() {
  if (!IsAny({kTroll, kDarkElf})) Give("light furs");
  GiveSome("piece of fresh meat", Random(4) + 5);
  GiveSome("apple", Random(4) + 1);
  GiveSome("melon", Random(3) + 1);
  if (Is(kHuman)) {
    Give("leather boots");
  } else if (IsAny({kHighElf, kGrayElf, kMistElf})) {
    Give("leather boots");
    Give("leather cap");
  } else if (Is(kDarkElf)) {
    Give("spider shell armor");
    Give("leather boots");
  } else if (IsAny({kDwarf, kOrc})) {
    Give("heavy boots");
  } else if (Is(kGnome)) {
    Give("gnomish boots");
  }
}

void ChaosKnightKit() {
  if (Is(kMistElf)) {
    Give("mithril plate mail");
    Give("mithril boots");
    Give("light cloak");
    Give("mithril girdle");
    Give(HasCorruption(2) ? "thick gauntlets" : "gloves");
    Give("mithril cap");
  } else {
    Give("full plate armor");
    if (!Is(kHurthling)) Give("iron boots");
    Give("light cloak");
    Give("metal girdle");
    Give("thick gauntlets");
    Give("horned helmet");
  }
  if (Is(kTroll)) {
    Give("huge iron hammer", kRH);
  } else if (IsAny({kHighElf, kGrayElf, kDarkElf})) {
    Give("long spear", kRH);
  } else if (Is(kDwarf)) {
    Give("great axe", kRH);
  } else if (Is(kGnome)) {
    Give("battle axe", kRH);
    Give("small shield", kLH);
  } else if (IsAny({kHurthling, kDrakeling})) {
    Give("scythe", kRH);
  } else if (Is(kMistElf)) {
    Give("mithril long spear", kRH);
  } else if (OneInTwo()) {  // Humans, Orcs and Ratlings
    Give(OneInTwo() ? "huge iron hammer" : "great axe", kRH);
  } else {
    Give("two-handed sword", kRH);
  }
}

void DuelistKit() {
  if (IsAny({kHighElf, kGrayElf, kMistElf})) {
    Give("elven chain mail");
  } else if (!Is(kTroll)) {
    Give("leather armor");
  }
  if (!IsAny({kGnome, kHurthling})) Give("leather boots");
  Give("fencing gloves");
  Give("hooded cloak");
  Give("leather girdle");
  switch (Race()) {
    case kHuman:
      Give("broadsword", kRH);
      break;
    case kTroll:
      Give("trollish war club", kRH);
      break;
    case kDarkElf:
      Give(OneInTwo() ? (OneInTwo() ? "sabre" : "whip") : "rapier", kRH);
      break;
    case kDwarf:
      Give("battle axe", kRH);
      Give("horned helmet");
      break;
    case kGnome:
      Give("gnomish boots");
      Give("hand axe", kRH);
      break;
    case kHurthling:
      Give("short sword", kRH);
      break;
    case kOrc:
      Give("battle axe", kRH);
      break;
    case kDrakeling:
      Give("scimitar", kRH);
      break;
    case kMistElf:
      Give(OneInTwo() ? (OneInTwo() ? "mithril sabre" : "mithril long sword") : "mithril rapier",
           kRH);
      break;
    case kRatling:
      Give(OneInTwo() ? "sabre" : "rapier", kRH);
      break;
    default:  // High and Gray Elves
      Give(OneInTwo() ? (OneInTwo() ? "sabre" : "long sword") : "rapier", kRH);
      break;
  }
}

// The kits in ClassIndex order.
constexpr void (*kProfessionKits[kPCClassCount])() = {
    FighterKit,      PaladinKit,      RangerKit,      ThiefKit,     AssassinKit,    WizardKit,
    PriestKit,       BardKit,         MonkKit,        HealerKit,    WeaponsmithKit, ArcherKit,
    MerchantKit,     FarmerKit,       MindcrafterKit, BarbarianKit, DruidKit,       NecromancerKit,
    ElementalistKit, BeastfighterKit, ChaosKnightKit, DuelistKit};

void GiveProfessionKit() {
  const int profession = Profession();
  if (profession < 0 || profession >= kPCClassCount) {
    FatalError("No starting kit for profession %d.", profession);
  }
  kProfessionKits[profession]();
}

// Everything the backpack holds, first to last.
template <typename Visit>
void ForEachBackpackItem(Visit visit) {
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (!visit(node->item)) return;
  }
}

bool IsHand(int part) { return part == kRH || part == kLH; }
bool IsTwoHanded(const Item* item) {
  return item != nullptr && GetItemCategory(item) == kCategoryTwoHandedWeapons;
}

// The part an item really takes, or the backpack.
int ChoosePart(const Item* item, int part) {
  if (part == kPack) return kPack;
  if (GetItemAtBodyPart(part) != nullptr) {
    const int other = part == kRR ? kLR : part == kLR ? kRR : -1;
    if (other < 0 || GetItemAtBodyPart(other) != nullptr) return kPack;
    part = other;
  }
  if (Is(kMistElf) && GetItemMaterial(item) == kMaterialIron) return kPack;
  if (IsHand(part)) {
    const int other_hand = part == kRH ? kLH : kRH;
    if (IsTwoHanded(GetItemAtBodyPart(other_hand))) return kPack;
    if (IsTwoHanded(item) && GetItemAtBodyPart(other_hand) != nullptr) return kPack;
  }
  return part;
}

// A new kit item: knowledge, status and the state the kit promises.
void PrepareItem(Item* item, int known, int status) {
  // A kind the game already knows stays known.
  item->known = known != 0 || IsItemTypeKnown(item->id) ? 1 : 0;
  item->status = status;
  item->status_known = Profession() == kPriest ? 1 : 0;
  item->rusty = 0;
  item->broken = 0;
  if (GetItemCategory(item) == kCategoryWands && item->charges < 1) item->charges = 1;
}

bool IsBlessedWater(int kind) { return Profession() == kPriest && kind == kPotionOfWaterKind; }

void MultiplyGold(Item* gold, int64_t factor) { gold->pieces *= factor; }

void AddGold(int64_t amount) {
  Item* gold = GetBackpackGold();
  if (gold != nullptr) {
    gold->pieces += amount;
    return;
  }
  std::unique_ptr<Item> fresh = CreateItem(kGoldPieceKind);
  fresh->pieces = amount;
  AddItemToBackpack(std::move(fresh));
}

}  // namespace

int StartingItemKind(const char* name) {
  const std::string_view wanted(name);
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  auto before = [&](std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char p, char q) { return lower(p) < lower(q); });
  };
  int low = 0;
  int high = kItemKindCount;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (before(GetItemDefinition(ItemKindByNameIndex(middle)).name, wanted)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (int n = low; n < kItemKindCount; ++n) {
    const int kind = ItemKindByNameIndex(n);
    const std::string_view found = GetItemDefinition(kind).name;
    if (before(wanted, found)) break;
    if (found == wanted) return kind;
  }
  FatalError("The starting kit names an unknown item: '%s'.", name);
}

bool IsStartingItemIdentified(int category) {
  switch (category) {
    case kCategoryGauntlets:
    case kCategoryCloaks:
    case kCategoryBoots:
    case kCategoryNecklaces:
    case kCategoryTools:
    case kCategoryRings:
    case kCategoryWands:
    case kCategoryScrolls:
      return Profession() == kMerchant && category == Game.Misc.merchantSpecialty;
    case kCategoryPotions:
      return Profession() == kHealer ||
             (Profession() == kMerchant && category == Game.Misc.merchantSpecialty);
    default:
      return true;
  }
}

bool IsStartingItemTypeIdentified(int kind) {
  const int category = CategoryOfType(kind);
  return IsStartingItemIdentified(category) || kind == kBoomerangKind || kind == kSpellbookKind ||
         category == Game.Misc.merchantSpecialty;
}

void GiveStartingItem(int kind, int part) {
  const bool blessed = Profession() == kPaladin || IsBlessedWater(kind);
  const int status = blessed ? 2 : RandomItemStatus();
  std::unique_ptr<Item> item = CreateItem(kind);
  PrepareItem(item.get(), IsStartingItemTypeIdentified(kind) ? 1 : 0, status);
  EquipStartingItem(std::move(item), part);
}

void GiveStartingItems(int kind, int part, int count) {
  for (int i = 0; i < count; ++i) {
    const int status = IsBlessedWater(kind) ? 2 : RandomItemStatus();
    std::unique_ptr<Item> item = CreateItem(kind);
    PrepareItem(item.get(), IsStartingItemTypeIdentified(kind) ? 1 : 0, status);
    EquipStartingItem(std::move(item), part);
  }
}

void GiveRandomStartingItem(int category, int part) {
  const int known = IsStartingItemIdentified(category) ? 1 : 0;
  const int status = Profession() == kPaladin ? 2 : RandomItemStatus();
  std::unique_ptr<Item> item = CreateRandomItemOfCategory(category, known, 0, status);
  if (item == nullptr) return;
  PrepareItem(item.get(), known, status);
  EquipStartingItem(std::move(item), part);
}

void EquipStartingItem(std::unique_ptr<Item> item, int part) {
  part = ChoosePart(item.get(), part);
  const bool worn_ring =
      (part == kRR || part == kLR) && GetItemCategory(item.get()) == kCategoryRings;
  if (worn_ring && !Is(kHurthling) && item->status == 0) item->status = 1;
  if (item->known != 0) IdentifyItem(item.get());
  if (part == kPack) {
    AddItemToBackpack(std::move(item));
  } else {
    PutItemAtBodyPart(part, std::move(item));
  }
}

void GiveStartingKit() {
  ForbidArtifactCreation();
  ForbidPotionOfBalance();
  GiveLight();
  GiveRaceProvisions();
  if (Profession() != kMonk) Give("gold piece", kPack);
  GiveProfessionKit();
  UncurseCarriedItems();
  // A Hurthling's right ring keeps its secrets, even of a kind that shows
  // itself when worn: it stays unknown and cursed.
  const bool secret_ring = Is(kHurthling);
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr || (secret_ring && part == kRR)) continue;
    if (ItemHasProperty(item, kPropertyKnownWhenWorn) != 0) item->known = 1;
  }
  if (secret_ring) {
    if (Item* ring = GetItemAtBodyPart(kRR)) ring->status = 0;
  }
  AllowArtifactCreation();
  AllowPotionOfBalance();
}

void SetStartingWeaponSkills() {
  if (Profession() != kMonk) {
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kRH), 2);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kLH), 1);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kMW), 1);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kMi), 1);
  }
  if (Profession() == kAssassin) {
    AddWeaponSkillLevels(kDaggersAndKnivesSkill, 4);
    AddWeaponSkillLevels(kThrownDaggersSkill, 4);
  }
  if (Is(kHurthling)) AddWeaponSkillLevels(kThrownRocksAndClubsSkill, 4);
}

void LearnStartingSpellbooks() {
  ForEachBackpackItem([](Item* item) {
    if (item->id == kSpellbookKind) {
      const int spell = item->special;
      GainSpellKnowledgeFromBook(spell, std::max(10, SpellLearningChance(item, spell) / 2));
    }
    return true;
  });
}

void ChangeStartingSpellbook() {
  ForEachBackpackItem([](Item* item) {
    if (item->id != kSpellbookKind) return true;
    ForgetSpellbook(item->special);
    item->special = kPriestBookSpell;
    return false;
  });
}

void ApplyTalentStartingGold() {
  if (PCHasTalent(kBoonToTheFamilyTalent)) {
    if (Item* gold = GetBackpackGold()) {
      MultiplyGold(gold, 2);
    } else {
      AddGold(20);
    }
  }
  struct GoldTalent {
    int talent;
    int64_t fresh;
    int64_t bonus;
  };
  static constexpr GoldTalent kGoldTalents[] = {{kWealthyTalent, 100, 1000},
                                                {kVeryWealthyTalent, 500, 2500},
                                                {kFilthyRichTalent, 2500, 6000}};
  for (const GoldTalent& gift : kGoldTalents) {
    if (!PCHasTalent(gift.talent)) continue;
    if (Item* gold = GetBackpackGold()) {
      MultiplyGold(gold, 3);
    } else {
      AddGold(gift.fresh);
    }
  }
  for (const GoldTalent& gift : kGoldTalents) {
    if (PCHasTalent(gift.talent)) AddGold(gift.bonus);
  }
  static constexpr int kSkillTalents[][2] = {
      {kExtremelySkilledTalent, 5}, {kVerySkilledTalent, 3}, {kSkilledTalent, 2}};
  for (const auto& [talent, amount] : kSkillTalents) {
    if (!PCHasTalent(talent)) continue;
    for (int skill = 0; skill < kSkillCount; ++skill) {
      if (GetPCSkill(skill) > 0) ModifyPCSkill(skill, amount, 0);
    }
  }
  if (PCHasTalent(kHeirTalent)) {
    if (std::unique_ptr<Item> heirloom = CreateHeirloom()) AddItemToBackpack(std::move(heirloom));
  }
}

void DryRunStartingKit(int race, int profession, int kinds[7]) {
  const PCIdentity kept = Game.Identity;
  auto reset = [] {
    FreeEquipment();
    InitializeEquipment();
    InitializeItemDefinitions();
    ResetItemCreationState();
  };
  reset();
  Game.Identity.race = race;
  Game.Identity.classIndex = profession;
  GiveStartingKit();
  static constexpr int kReported[7] = {kRH, kLH, kMW, kMi, kCloakPart, kBody, kBootsPart};
  for (int i = 0; i < 7; ++i) kinds[i] = ItemTypeAtBodyPart(kReported[i]);
  reset();
  Game.Identity = kept;
}

}  // namespace varn
