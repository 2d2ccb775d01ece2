/*
 * Decides at the end of an action whether the PC lives on. CheckPCDeath branches on hit points:
 * above zero it rolls the class gifts and lets statue guardians rise, otherwise TryToComeBack
 * looks for a rescue. That function first settles hunger, poison and sickness, then gives up,
 * hands a death by old age to its own routine, or runs exactly one rescue. The rescues share the
 * global Game record and end by refilling hit points in full or in part, and an amulet is
 * destroyed last because its name and status are read from the neck slot.
 */
#include "commands/death.h"

#include <algorithm>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_map.h"
#include "world/special_dates.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

int DeathMessageShown = 0;

namespace {

constexpr int kNeckPart = 1;
constexpr uint32_t kOwedLifeFateFlag = 0x400;
constexpr int kGameEndOldAge = 5;
constexpr int kLeastNutritionAfterDeath = 1000;
constexpr int kHitPointsByRescue = 3;
constexpr int kDeathReason = 10;

// Returns -1 for a bare neck as well as for an amulet of another kind, so callers can compare the
// result without a null test.
int NeckAmulet() {
  const Item* amulet = GetItemAtBodyPart(kNeckPart);
  if (amulet == nullptr) return -1;
  return amulet->id == kAmuletOfResurrection || amulet->id == kAmuletOfLifeSaving ? amulet->id : -1;
}

bool IsOwedALife() { return PCHasFateFlags(kOwedLifeFateFlag, 0); }

// Toughness must be 10 or more, and ResistWithDarkMagic halves it. A PC at 20 passes, passes again
// at 10, and fails at 5 unless toughness has been raised meanwhile.
bool IsDarkNecromancer() {
  return Game.Identity.classIndex == kNecromancer && Game.Vitals.level == kMaxPCLevel &&
         GetPCAttribute(kToughness) > 9;
}

void RestoreFullHitPoints() { SetPCHitPoints(GetPCMaxHitPoints(), kHitPointsByRescue); }

void ClearStatusCounters() {
  PCStatusCounters& counters = Game.StatusCounters;
  counters.blindness = 0;
  counters.stun = 0;
  counters.confusion = 0;
  counters.paralysis = 0;
  counters.deafness = 0;
  counters.muteness = 0;
  counters.sleep = 0;
  Game.Misc.bleeding = 0;
}

// Reads the neck slot afresh on each call, so it belongs after IdentifyAmulet and before
// DestroyAmulet.
std::string AmuletName() { return ItemName(GetItemAtBodyPart(kNeckPart)); }

void IdentifyAmulet() { IdentifyItem(GetItemAtBodyPart(kNeckPart)); }

// The bonuses are cleared before the class and alignment tests, so each gift lasts only until the
// next check and a knight who leaves the alignment group loses them there. The thresholds add up:
// at level 20 only speed and weapon skill are rolled, at 25 the three attributes join them.
void RollChaosKnightGifts() {
  PCBonusBytes& bonus = Game.Bonuses;
  bonus = {};
  if (Game.Identity.classIndex != kChaosKnight || GetPCAlignmentGroup() != 0) return;
  const int level = Game.Vitals.level;
  if (level > 11) bonus.speedBonus = static_cast<uint8_t>(Random(level));
  if (level > 17) bonus.weaponSkillBonus = static_cast<uint8_t>(Random(8) + 1);
  if (level > 24) {
    // The floor of 2 keeps the roll from having a single outcome when the corruption level is 0 or
    // 1.
    const int range = std::max(2, CorruptionLevel());
    bonus.strengthBonus = static_cast<uint8_t>(Random(range));
    bonus.dexterityBonus = static_cast<uint8_t>(Random(range));
    bonus.toughnessBonus = static_cast<uint8_t>(Random(range));
  }
  if (level > 39) bonus.damageBonus = static_cast<uint8_t>(Random(level) + 1);
  if (level == kMaxPCLevel) bonus.pvBonus = static_cast<uint8_t>(RollDice("4d6"));
  StatusRedrawFlags.all = 1;
}

void DestroyAmulet(const char* message) {
  PrintMessage("%s", message);
  DeleteItemAtBodyPart(kNeckPart);
}

// Only the amulet of resurrection gives back the years.
void DieOfOldAge(int amulet) {
  if (amulet == kAmuletOfResurrection) {
    IdentifyAmulet();
    EndMessageLine();
    PrintMessage("Your %s glows in a silvery light and restores your youth!", AmuletName().c_str());
    EndMessageLine();
    // TryToComeBack returns right after this function, before its own bookkeeping, so this branch
    // counts the death, takes back the turn and resets the flags itself.
    ++Game.PCCheatDeathCount;
    --Game.Vitals.turnCounter;
    Game.Misc.naturalAge = Game.Misc.tribeDepartureAge;
    Game.Misc.magicalAge = 0;
    Game.PCActionTookTime = 0;
    // GameEndState is what sends a death down the old age path, so it has to be cleared or the
    // next death would be handled as old age again.
    Game.GameEndState = 0;
    DeathMessageShown = 0;
    RestoreFullHitPoints();
    DestroyAmulet("Your amulet crumples to silvery dust!");
    ForceMoreNow();
    RunAchievementHook();
  } else if (amulet == kAmuletOfLifeSaving) {
    // Only messages follow here and in the owed life branch: hit points and GameEndState stay as
    // they are, the amulet is not destroyed and the debt is not cleared.
    EndMessageLine();
    PrintMessage("For a moment your %s glows in a silvery light...", AmuletName().c_str());
    EndMessageLine();
    PrintMessage("...in vain. Your time has come.");
    ForceMoreNow();
  } else if (IsOwedALife()) {
    EndMessageLine();
    PrintMessage("For a moment it seems that some higher power wants to interfere...");
    EndMessageLine();
    PrintMessage("...but Death is too strong!");
  }
}

void RescueOnFateDay() {
  for (const char* text :
       {"Fate intervenes!",
        "You feel a great sense of some far distant but powerful community... given out of "
        "undying love.",
        "Mystical energies rip through time and space hitting your body and returning the "
        "powerful spirits of life!"}) {
    PrintMessage("%s", text);
    EndMessageLine();
  }
  PrintYouMessage("are brought back from death!");
  EndMessageLine();
  // Hit points are filled to the maximum as it stands before the toughness gain that follows.
  RestoreFullHitPoints();
  ChangePCAttribute(kToughness, 2);
  ChangePCAttribute(kMana, 2);
  StatusRedrawFlags.all = 1;
  ClearStatusCounters();
  UpdateView();
}

void ResurrectByAmulet() {
  // Read now because the amulet is gone by the end. On August 30 a status of 2 gives a factor of
  // 3, added to the potential and the value of every attribute.
  const int factor = GetItemAtBodyPart(kNeckPart)->status + 1;
  IdentifyAmulet();
  if (IsSquareInView(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Your amulet suddenly glows in a bright silvery light.");
  } else {
    PrintYouMessage("suddenly feel your body pulsing with life once more!");
  }
  PrintYouMessage("have been resurrected!");
  ClearStatusCounters();
  RestoreFullHitPoints();
  if (IsAugust30()) {
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
      RaisePCAttributePotential(attribute, factor);
      ChangePCAttribute(attribute, factor);
    }
    PrintYouMessage("feel strongly energized!");
  }
  StatusRedrawFlags.all = 1;
  UpdateView();
  DestroyAmulet("Your amulet crumples to silvery dust!");
}

void SaveByAmulet() {
  const int status = GetItemAtBodyPart(kNeckPart)->status;
  IdentifyAmulet();
  if (IsSquareInView(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Your amulet suddenly glows in a silvery light.");
  } else {
    PrintYouMessage("suddenly feel your body again.");
  }
  PrintYouMessage("have been resurrected!");
  // The status decides how good the rescue is. With a maximum of 50 hit points, status 2 gives 50,
  // status 1 gives 25 and any other gives 12, the last also costing 2 to 4 toughness. Only status
  // 2 clears the status counters.
  if (status == 2) {
    ClearStatusCounters();
    RestoreFullHitPoints();
  } else if (status == 1) {
    SetPCHitPoints(GetPCMaxHitPoints() / 2, kHitPointsByRescue);
  } else {
    if (GetPCAttribute(kToughness) > 1) {
      PrintYouMessage("feel weak.");
      ChangePCAttribute(kToughness, -RollDice("2d2"));
    }
    SetPCHitPoints(GetPCMaxHitPoints() / 4, kHitPointsByRescue);
  }
  StatusRedrawFlags.all = 1;
  UpdateView();
  DestroyAmulet("Your amulet crumples to dust!");
}

void RepayOwedLife() {
  PrintYouMessage("begin your final journey...");
  EndMessageLine();
  for (const char* text :
       {"...when the figure of some unknown higher power suddenly appears in front of you!",
        "It is clad in blazing light so that you just can discern a rough outline!",
        "It blocks your passage and sends you back to the realm of mortals!"}) {
    PrintMessage("%s", text);
    EndMessageLine();
  }
  VoiceSays("A voice in your mind whispers...", "%s", "My debt has been repaid!");
  PrintYouMessage("have been resurrected!");
  // Clearing the flag makes the debt good for one rescue, since IsOwedALife tests the same flag.
  ClearPCFateFlags(kOwedLifeFateFlag, 0);
  ClearStatusCounters();
  RestoreFullHitPoints();
  StatusRedrawFlags.all = 1;
  UpdateView();
}

void ResistWithDarkMagic() {
  ForceMoreForNextMessage();
  EndMessageLine();
  // TryToComeBack has already counted this death, so 1 means the first one.
  if (Game.PCCheatDeathCount == 1) {
    PrintMessage("Finally you taste the sweet flavor of Death yourself.");
    EndMessageLine();
    PrintMessage("Beautiful she is and tempting...");
    EndMessageLine();
    PrintMessage("...but you decide to resist with the ancient magics first devised by Dizadizu.");
  } else {
    PrintMessage("Once more you resist the sweet call of Death through your dark magic.");
  }
  ForceMoreNow();
  SetPCAttribute(kToughness, GetPCAttribute(kToughness) / 2);
  // The divisor doubles with each use: 0 or 1 becomes 2, then 4, then 8. The floor of 1 matters
  // because doubling zero would leave it at zero. Both this and the toughness change come before
  // the refill, which asks for the maximum anew.
  Game.Vitals.hitPointDivisor = std::max(1, Game.Vitals.hitPointDivisor) * 2;
  RestoreFullHitPoints();
  StatusRedrawFlags.all = 1;
  ClearStatusCounters();
  UpdateView();
}

void TryToComeBack() {
  InterruptWalking(kDeathReason);
  const bool fate_day = IsAugust30At1159();
  // The flag keeps the message and the event from repeating while the same death is pending.
  if (DeathMessageShown == 0) {
    DeathMessageShown = 1;
    PrintYouMessage("die...");
    NotifyGameEvent(kPCDiedEvent);
    ForceMoreNow();
  }
  // Done before a rescue is chosen, so that nobody returns to life starving, poisoned or sick. It
  // also runs when no rescue follows.
  if (Game.Misc.nutrition < kLeastNutritionAfterDeath) SetPCNutrition(kLeastNutritionAfterDeath);
  Game.Misc.poisonInterval = 0;
  Game.Misc.poisonDamage = 0;
  Game.StatusCounters.sickness = 0;

  const int amulet = NeckAmulet();
  // DeathCannotBeSaved overrules every rescue, including the one on the fate day.
  if ((amulet == -1 && !IsOwedALife() && !IsDarkNecromancer() && !fate_day) ||
      Turn.DeathCannotBeSaved != 0) {
    EndMessageLine();
    return;
  }
  if (Game.GameEndState == kGameEndOldAge) {
    DieOfOldAge(amulet);
    return;
  }

  ++Game.PCCheatDeathCount;
  --Game.Vitals.turnCounter;  // the turn of the death does not count
  DeathMessageShown = 0;
  Game.PCActionTookTime = 0;
  // The order decides what is spent: on the fate day a worn amulet and an owed life are both kept,
  // and an amulet is used up before the debt is.
  if (fate_day) {
    RescueOnFateDay();
  } else if (amulet == kAmuletOfResurrection) {
    ResurrectByAmulet();
  } else if (amulet == kAmuletOfLifeSaving) {
    SaveByAmulet();
  } else if (IsOwedALife()) {
    RepayOwedLife();
  } else {
    ResistWithDarkMagic();
  }
  RunAchievementHook();
}

}  // namespace

void CheckPCDeath() {
  if (Game.Vitals.hitPoints > 0) {
    RollChaosKnightGifts();
    RaiseStatueGuardians();
  } else {
    TryToComeBack();
  }
}

}  // namespace varn
