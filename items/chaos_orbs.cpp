/*
 * Plays out the use of one elemental orb. UseChaosOrb picks a handler by item id, and the handler
 * first looks at the feature under the PC: on the matching lock, and after a yes, it plays the
 * opening, calls ReplaceLock and returns true, which marks the orb as spent. Otherwise it goes on
 * to the orb's power, applies the effect, charges for it through PayCorruption and returns false,
 * so the orb stays. A no at the lock therefore leads on to the power, which air and fire refuse in
 * the wilderness.
 */
#include "items/chaos_orbs.h"

#include <string>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_naming.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "magic/blast_effects.h"
#include "magic/earthquakes.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kWaterDamage = 1;
constexpr int kAllCarriedItems = -1;
constexpr int kHeardDeathDifficulty = 700;

// What opening the lock leaves behind, one feature per element.
constexpr int kOpenedEarthLock = 29;
constexpr int kOpenedFireLock = 30;
constexpr int kOpenedAirLock = 31;
constexpr int kOpenedWaterLock = 32;
constexpr int kOpenedManaLock = 34;

// Elemental gauntlets halve what the orb's power costs.
void PayCorruption(int64_t full_price) {
  // The price is halved only while the gauntlets sit in their own body slot; an empty slot gives
  // null and the full price. For example, 500 becomes 250 and 5000 becomes 2500.
  const Item* gauntlets = GetItemAtBodyPart(kGauntletsPart);
  const bool halved = gauntlets != nullptr && gauntlets->id == kElementalGauntlets;
  AddCorruptionPoints(halved ? full_price / 2 : full_price);
}

bool AskAtTheLock(const char* format, const std::string& name) {
  SetDialogAnchor(PCX(), PCY());
  return AskDoYouWant(format, 0, name.c_str());
}

void SayAndEndLine(const char* text) {
  PrintMessage("%s", text);
  EndMessageLine();
}

// The lock under the PC is gone for good.
void ReplaceLock(int opened_feature) {
  // The PC must still stand on the lock when this runs, because the square is taken from the PC's
  // position. The feature is placed before the redraw so that the square is drawn in its new
  // state.
  PlaceFeature(PCX(), PCY(), opened_feature);
  if (PCCanSeeSquare(PCX(), PCY())) DrawSquare(PCX(), PCY());
  AdvanceHiddenMechanism();
}

bool UseWaterOrb(Item* orb, const std::string& name) {
  // Taken once, so that the question and the message after it agree: a PC who can't see the square
  // is told only of water, not of a shimmering pool.
  const bool seen = PCCanSeeSquare(PCX(), PCY());
  if (GetFeature(PCX(), PCY()) == kFeatureShimmeringPool &&
      AskAtTheLock(seen ? "throw the %s into the shimmering pool" : "throw the %s into the water",
                   name)) {
    PrintYouMessage(seen ? "throw the %s into the shimmering pool." : "throw the %s into the water.",
                    name.c_str());
    EndMessageLine();
    SayAndEndLine("For some seconds the air gets very humid on this level.");
    DamageCarriedItemsByElement(kWaterDamage, kAllCarriedItems);
    SayAndEndLine("Suddenly the humidity disperses and everything is normal once more.");
    ReplaceLock(kOpenedWaterLock);
    return true;
  }
  if (!AskUseChaosPowers(orb)) return false;
  // This has to be tested before the cure below. Once the hit points are full and sickness and
  // poison are cleared, a healed PC could no longer be told from one who had nothing to heal.
  if (Game.Vitals.hitPoints < GetPCMaxHitPoints() || IsPCSick() || IsPCPoisoned()) {
    PrintYouMessage("are healed!");
  } else {
    PrintYouMessage("feel that the forces of Chaos intrude into your mind!");
  }
  SetPCHitPoints(GetPCMaxHitPoints(), kHitPointsByHealing);
  Game.StatusCounters.sickness = 0;
  Game.Misc.poisonInterval = 0;
  Game.Misc.poisonDamage = 0;
  // Sickness and poison were written straight into the game state above, so the redraw of the
  // status display is requested by hand.
  StatusRedrawFlags.all = 1;
  PayCorruption(600);
  return false;
}

// The first free square around the PC, column by column; false for none.
bool FindSquareForElemental(int* x, int* y) {
  // With the PC at (10, 10) the tries run (9, 9), (9, 10), (9, 11), (10, 9), (10, 11) and on to
  // (11, 11). When no square is free, x and y stay untouched, so the caller must look at the
  // result first.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      if (IsSquareBlockedForMonster(PCX() + dx, PCY() + dy)) continue;
      *x = PCX() + dx;
      *y = PCY() + dy;
      return true;
    }
  }
  return false;
}

bool UseAirOrb(Item* orb, const std::string& name) {
  if (GetFeature(PCX(), PCY()) == kFeatureWhirlwind &&
      AskAtTheLock("throw the %s into the whirlwind", name)) {
    PrintYouMessage("throw the %s into the whirlwind.", name.c_str());
    PrintMessage("For some seconds a roaring wind soars through this level.");
    PrintMessage("Suddenly everything is silent and the whirlwind disappears.");
    ReplaceLock(kOpenedAirLock);
    return true;
  }
  // The open sky of the wilderness scatters the winds before they can be
  // bound.
  if (CurrentLevelKind() == kLevelKindWilderness || !AskUseChaosPowers(orb)) {
    PrintYouMessage("create a short-lived thunderstorm before aborting your attempt.");
    // In the wilderness the condition above stops before AskUseChaosPowers is called, so the flag
    // that a no would clear in there has to be cleared here.
    Game.PCActionTookTime = 0;
    return false;
  }
  int x = -1;
  int y = -1;
  Monster* elemental = nullptr;
  if (FindSquareForElemental(&x, &y)) {
    elemental = CreateMonster(kAirElemental);
    // PlaceMonster may hand back null, so its result replaces the pointer. A missing square, a
    // failed creation and a failed placement then all end in the same null branch below.
    if (elemental != nullptr) elemental = PlaceMonster(x, y, elemental);
  }
  if (elemental != nullptr) {
    elemental->attitude = kAttitudeCompanion;
    DrawSquare(x, y);
    PrintYouMessage("feel how the forces of Chaos enslave an air elemental to be your servant.");
  } else {
    PrintYouMessage("feel tainted.");
  }
  // Once the PC has agreed, the price is due even if no elemental came of it.
  PayCorruption(500);
  return false;
}

// The bonfire's heat reaches the monster on (x, y).
void ScorchMonster(int x, int y, int damage) {
  // The lines after the blow read this copy: the monster may be gone.
  Monster copy = *GetMonsterAt(x, y);
  // A result of 0 is taken as a monster that was not killed: it gets no kill credit and no
  // message.
  if (ElementalDamageMonsterAtIgnoringPV(x, y, kElementFire, damage) == 0) return;
  PCKilledMonster(&copy);
  if (CanPCSeeMonster(&copy)) {
    PrintMessage("%s is %s by the flames!", GetMonsterSubjectName(&copy).c_str(),
                 GetKillVerb(&copy).c_str());
  } else if (!IsPCDeaf() && PCSkillCheck(kSkillListening, kHeardDeathDifficulty) != 0) {
    // Reached only for a death the PC did not see. A deaf PC is ruled out before the Listening
    // check is rolled.
    PrintYouMessage("hear a pained %s!", GetMonsterSoundNoun(&copy).c_str());
  }
}

void OpenFireLock(const std::string& name) {
  PrintYouMessage("throw the %s into the bonfire.", name.c_str());
  PrintMessage("For some seconds the whole level is filled with an immense heat.");
  // One roll serves the whole level: the same figure, from 10 to 60, is passed on for the PC and
  // for each monster.
  const int damage = RollDice(std::string("10d6"));
  // Set before the damage is dealt, since the blow to the PC may be fatal and the ending then
  // needs this text.
  SetEndingDescription("was toasted when opening the lock of elemental fire");
  ElementalDamagePC(damage, kElementFire);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (GetMonsterAt(x, y) != nullptr) ScorchMonster(x, y, damage);
    }
  }
  PrintMessage("Suddenly the level cools down once more and the bonfire is gone.");
  ReplaceLock(kOpenedFireLock);
}

bool UseFireOrb(Item* orb, const std::string& name) {
  if (GetFeature(PCX(), PCY()) == kFeatureBonfire &&
      AskAtTheLock("throw the %s into the roaring bonfire", name)) {
    OpenFireLock(name);
    return true;
  }
  if (CurrentLevelKind() == kLevelKindWilderness || !AskUseChaosPowers(orb)) {
    PrintYouMessage("accidentally create a large bonfire before aborting your attempt.");
    // As with the air orb, the wilderness skips the question, so the flag is cleared here too.
    Game.PCActionTookTime = 0;
    return false;
  }
  PrintMessage("The forces of Chaos summon raw elemental fire!");
  FireballAroundPC(false);
  PayCorruption(300);
  return false;
}

bool UseEarthOrb(Item* orb, const std::string& name) {
  const bool seen = PCCanSeeSquare(PCX(), PCY());
  if (GetFeature(PCX(), PCY()) == kFeatureStoneColumn &&
      AskAtTheLock(seen ? "put the %s into the hole" : "put the %s into some hole in front of you",
                   name)) {
    PrintYouMessage(seen ? "fit the %s into the stone column." : "fit the %s into the hole.",
                    name.c_str());
    PrintMessage("For some seconds the whole level is shaking.");
    PrintMessage("Suddenly the column disappears.");
    ReplaceLock(kOpenedEarthLock);
    return true;
  }
  if (!AskUseChaosPowers(orb)) {
    // Only a no leads here, and AskUseChaosPowers has then already made the use take no time, so
    // the flag needs no clearing.
    PrintYouMessage("feel the roots of the earth shaking before you manage to abort your attempt.");
    return false;
  }
  PrintYouMessage("sense how the raw forces of Chaos try to shake the earth itself!");
  CauseEarthquake(nullptr);
  PayCorruption(300);
  return false;
}

bool UseManaOrb(Item* orb, const std::string& name) {
  // The rift shows itself only to a PC who sees it.
  if (GetFeature(PCX(), PCY()) == kFeatureRift && PCCanSeeSquare(PCX(), PCY()) &&
      AskAtTheLock("drop the %s into the rift", name)) {
    PrintYouMessage("drop the %s into the strange rift.", name.c_str());
    PrintMessage("For some seconds a strange silence fills the whole level.");
    PrintMessage("Suddenly the rift disappears.");
    ReplaceLock(kOpenedManaLock);
    // Opening this lock costs the PC power of its own. The current points are emptied first, so
    // none are left above the lowered maximum.
    SetPCPowerPoints(0);
    AddPCBaseMaxPowerPoints(-10);
    ChangePCAttribute(kMana, -2);
    return true;
  }
  if (!AskUseChaosPowers(orb)) {
    PrintYouMessage("cause a small disturbance in the flow of Mana before aborting your attempt.");
    return false;
  }
  PrintYouMessage("sense how the raw forces of Chaos fill you with power!");
  PayCorruption(5000);
  // The base maximum is raised before the refill, so that GetPCMaxPowerPoints is read after the
  // gain.
  AddPCBaseMaxPowerPoints(10);
  SetPCPowerPoints(GetPCMaxPowerPoints());
  ChangePCAttribute(kMana, 3);
  return false;
}

}  // namespace

bool AskUseChaosPowers(const Item* orb) {
  SetDialogAnchor(PCX(), PCY());
  if (AskDoYouWant("use the powers of the %s", 0, ItemName(orb).c_str())) return true;
  Game.PCActionTookTime = 0;
  return false;
}

bool UseChaosOrb(Item* orb) {
  const std::string name = ItemName(orb);
  switch (orb->id) {
    case kChaosOrbOfElementalWater: return UseWaterOrb(orb, name);
    case kChaosOrbOfElementalAir: return UseAirOrb(orb, name);
    case kChaosOrbOfElementalFire: return UseFireOrb(orb, name);
    case kChaosOrbOfElementalEarth: return UseEarthOrb(orb, name);
    case kChaosOrbOfElementalMana: return UseManaOrb(orb, name);
    // An item that is none of the five orbs has no effect here and is reported as not used up.
    default: return false;
  }
}

}  // namespace varn
