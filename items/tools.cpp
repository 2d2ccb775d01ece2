/*
 * Carries out the use of instruments, a holy symbol, a stethoscope, a djinni ring, torches, a
 * whip, bandages, a writing set and a few artifacts. Callers pass the item, and the outcome is
 * mostly set by its blessed, uncursed or cursed status, the PC's skills and class, and dice.
 * Functions that may use the item up return true for that and leave its removal to the caller;
 * fire tools are the exception, as their empty boxes are deleted here. Cancelled or impossible
 * uses often clear Game.PCActionTookTime so that they cost no turn. InvokeArtifactPower and
 * MakeFire share Game.VolcanoActive, the lasting world change that both can bring about.
 */
#include "items/tools.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/class_power_actions.h"
#include "character/crafting_skills.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_record.h"
#include "state/item_states.h"
#include "state/level_change_words.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/wishes.h"
#include "magic/earthquakes.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "monsters/pc_defence.h"
#include "records/achievements.h"
#include "state/ending_description.h"
#include "state/skill_ids.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kOvergrownRuinsKind = kLevelKindOvergrownRuins;
// Compared with >, so taming goes on while two companions are present and stops at three.
constexpr int kTamingLimit = 2;
constexpr uint32_t kCalmedBit = 0x40000;
// Marks a monster whose figures have been recorded, so that Diagnose records each monster once.
constexpr uint32_t kDiagnosedBit = 0x1000;
constexpr uint32_t kUniqueDefense = 4;
constexpr uint32_t kImmuneToDisease = 0x4000000;
constexpr uint32_t kResistsDisease = 0x2000000;
constexpr uint32_t kLuckyIntrinsics = 0x10 | 0x20;
constexpr uint32_t kCursedIntrinsic = 0x40;
constexpr uint32_t kDoomedIntrinsic = 0x200;
constexpr uint32_t kSecondFlagMonster = 0x40000000;

// The count of animals the PC has killed, over the kinds.
int AnimalsKilledByPC() {
  int count = 0;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if ((MonsterDefinitionTable[type].flags & kMonsterFlagAnimal) != 0) {
      count += GetMonsterTypeKillCount(type);
    }
  }
  return count;
}

int CompanionsOnLevel() {
  int count = 0;
  // The list head is a sentinel without a monster, so walks start at its next node.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster->attitude == kAttitudeCompanion) ++count;
  }
  return count;
}

// The more animals the PC has killed, the rarer the success: 5 kills with factor 10 leave one
// chance in 50. No kills pass at once, which also keeps Random from being called with 0.
bool KillsAllow(int kills, int factor) { return kills == 0 || Random(factor * kills) == 0; }

void TellIfSeen(const Monster* monster, const char* format) {
  if (PCCanSeeSquare(monster->x, monster->y)) {
    PrintMessage(format, GetMonsterSubjectName(monster).c_str());
  }
}

// One animal in range hears the tune: at most one step of its attitude.
void CharmAnimal(Monster* monster, int base, int kills, int* companions) {
  // The attitudes climb from aggravated to standard, friendly and companion, one step per tune.
  // The skill number rises from 300 to 500 with the step, on top of `base`, while the factor given
  // to KillsAllow is 5 for calming, 3 for befriending and 10 for taming.
  const int attitude = monster->attitude;
  if (attitude == kAttitudeFriendly) {
    if (*companions > kTamingLimit || PCSkillCheck(kSkillMusic, base + 500) == 0 ||
        !KillsAllow(kills, 10)) {
      return;
    }
    // In the overgrown ruins a success backfires: the friendly animal turns hostile and wakes. The
    // warning is rare, shown for three bug kinds in one case out of 20, but the change of attitude
    // happens each time.
    if (CurrentLevelKind() == kOvergrownRuinsKind) {
      const int type = monster->type;
      if ((type == kClawBug || type == kGreaterClawBug || type == kKillerBug) && CanPCSeeMonster(monster) &&
          Random(20) == 0) {
        PrintMessage("%s seems to be really annoyed by your tunes!",
                     GetMonsterSubjectName(monster).c_str());
      }
      monster->attitude = kAttitudeAggravated;
      monster->flags |= kMonsterAwake;
    } else {
      TellIfSeen(monster, "%s seems to be tamed.");
      monster->attitude = kAttitudeCompanion;
      RunAchievementHook();
      // Counted through the pointer, so animals reached later in the same tune meet the updated
      // limit.
      ++*companions;
    }
  } else if (attitude == kAttitudeAggravated || attitude == kAttitudeSlightlyAggravated) {
    if (PCSkillCheck(kSkillMusic, base + 400) == 0 || !KillsAllow(kills, 5)) return;
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s seems to calm down.", GetMonsterSubjectName(monster).c_str());
    }
    monster->attitude = kAttitudeStandard;
    monster->extra_flags &= ~kCalmedBit;
  } else if (attitude == kAttitudeStandard) {
    if (PCSkillCheck(kSkillMusic, base + 300) == 0 || !KillsAllow(kills, 3)) return;
    TellIfSeen(monster, "%s appears more friendly now.");
    monster->attitude = kAttitudeFriendly;
  } else {
    return;
  }
  // Reached when the attitude has changed; failed checks and other attitudes have returned before
  // it.
  monster->flags |= kMonsterNoticedPC;
}

// Yields an empty string when off, so the fixed format in Diagnose has an argument for each %s.
// The words bring their own leading blanks, which leaves no gaps for absent states.
const char* StatusWord(bool on, const char* word) { return on ? word : ""; }

void Diagnose(Monster* monster, const Item* stethoscope) {
  const std::string name = GetMonsterDefiniteName(monster);
  // Read before the cursed case returns, and the bit stays clear there, so a later examination
  // with a working stethoscope can still record the monster.
  const bool record = (monster->extra_flags & kDiagnosedBit) == 0;
  if (IsCursed(stethoscope)) {
    PrintMessage("The stethoscope seems to be plugged.");
    return;
  }
  if (!IsBlessed(stethoscope)) {
    PrintYouMessage("examine %s. Your diagnosis: DV: %d, PV: %d, Hits: %d.", name.c_str(),
                    GetMonsterDV(monster), GetMonsterPV(monster), monster->hit_points);
  } else {
    // The effective level counts from 0 inside the game and is shown from 1.
    PrintYouMessage(
        "examine %s. Diagnosis: Level: %d, DV: %d, PV: %d, Hits: %d, Attacks: %d, Damage: "
        "%d-%d%s%s%s%s%s%s%s%s%s. Speed: %d.",
        name.c_str(), GetMonsterEffectiveLevel(monster) + 1, GetMonsterDV(monster),
        GetMonsterPV(monster), monster->hit_points, GetMonsterAttackCount(monster),
        GetMonsterMinDamage(monster), GetMonsterMaxDamage(monster),
        StatusWord(monster->blindness_timer != 0, "  blind"),
        StatusWord(monster->confusion_timer != 0, "  confused"),
        StatusWord(monster->slowness_timer != 0, "  slowed"),
        StatusWord(monster->invisibility_timer != 0, "  invisible"),
        StatusWord(monster->blessing_timer != 0, "  blessed"),
        StatusWord(monster->paralysis_timer != 0, "  paralyzed"),
        StatusWord(monster->sleep_timer != 0, "  asleep"),
        StatusWord(monster->bleeding != 0, "  bleeding"),
        StatusWord(monster->poison_strength != 0, "  poisoned"), GetMonsterSpeed(monster));
  }
  if (!record) return;
  RecordMonsterDV(monster, GetMonsterDV(monster));
  RecordMonsterPV(monster, GetMonsterPV(monster));
  // Records the maximum hit points, not the current ones shown above, since a wound says nothing
  // about the kind.
  RecordMonsterHP(monster, monster->max_hit_points);
  if (IsBlessed(stethoscope)) {
    RecordMonsterAttacks(monster, GetMonsterAttackCount(monster));
    RecordMonsterDamage(monster, GetMonsterMinDamage(monster));
    RecordMonsterDamage(monster, GetMonsterMaxDamage(monster));
    RecordMonsterSpeed(monster, GetMonsterSpeed(monster));
  }
  // Set after a plain diagnosis too, so a later blessed one shows more but adds nothing to the
  // records.
  monster->extra_flags |= kDiagnosedBit;
}

void ListenAtSquare(int x, int y) {
  const int tile = GetTile(x, y);
  const int feature = GetFeature(x, y);
  if (feature == kFeatureBeeHive) {
    PrintYouMessage("hear many buzzing sounds.");
  } else if (feature == kFeatureSmallHole) {
    PrintYouMessage("hear many scratching sounds.");
  } else if (tile == kTileSecretDoor) {
    // Hints at the hidden door without changing the tile, so it stays hidden.
    PrintMessage("Sounds hollow.");
  } else if ((tile == kTileClosedDoor || tile == kTileLockedDoor || tile == kTileTrappedLockedDoor ||
              tile == kTileFoundTrapDoor) &&
             RoomAt(x, y) != nullptr) {
    // From inside a room the PC learns nothing about what is behind the door; listening works from
    // outside.
    if (IsRoomAt(Game.Vitals.x, Game.Vitals.y)) {
      PrintMessage("Silence.");
      return;
    }
    const int count = CountMonstersInRoom(RoomAt(x, y));
    if (count == 0) {
      PrintYouMessage("hear nothing.");
    } else {
      // The wording gives a rough count: 1 is low-volume, 2 or 3 some, 4 to 9 many, 10 and above
      // lots.
      PrintYouMessage("hear %s sounds.", count == 1   ? "some low-volume"
                                         : count <= 3 ? "some"
                                         : count <= 9 ? "many"
                                                      : "lots of");
    }
  } else {
    PrintMessage("There is nothing interesting to check.");
  }
}

// Takes one charge from the carried fire tool; an empty one is removed.
void SpendFireCharge(Item* tool, int source, const char* used_up) {
  // `source` tells where the tool was found and so which deletion applies. Once the last charge is
  // spent the tool no longer exists, so the closing message uses the caller's text and callers
  // must not touch the pointer again.
  if (--tool->charges > 0) return;
  if (source == kBackpackSource) {
    DeleteItemFromBackpack(tool);
  } else {
    DeleteItemAtBodyPart(source);
  }
  PrintYouMessage("%s", used_up);
}

// An everburning torch counts as burning without a look at `lit`; an ordinary one must be lit.
bool HoldsBurningTorch(int body_part) {
  const Item* held = GetItemAtBodyPart(body_part);
  return held != nullptr && (held->id == kEverburningTorch || (held->id == kTorch && held->lit != 0));
}

// `special` holds the torch's burning supply, and 0 means it has not been set yet. It is rolled at
// that point alone, so relighting a torch keeps what it has. The rolls give 120 to 300 for a
// cursed torch, 1020 to 1200 for an uncursed one and 3050 to 5500 for a blessed one.
void KindleTorch(Item* torch) {
  if (torch->special == 0) {
    torch->special = RollDice(std::string(IsCursed(torch)    ? "20d10+100"
                                          : IsBlessed(torch) ? "50d50+3000"
                                                             : "20d10+1000"));
  }
  torch->lit = 1;
  UpdateView();
}

void SayWaterStopsFire() {
  PrintYouMessage("can't light the torch because of the water surrounding you.");
}

bool IsInHand(int source) { return source == kRightHandPart || source == kLeftHandPart; }

bool IsUnderWater() { return CurrentLevelKind() == kLevelKindUnderwaterCave; }

// Both boxes are needed. Where they were found does not matter here, so `source` is overwritten
// and ignored.
bool CarriesFireMakings() {
  int source = -1;
  return FindBestCarriedItemOfType(kBoxWithFlintAndSteel, &source) != nullptr &&
         FindBestCarriedItemOfType(kTinderbox, &source) != nullptr;
}

// The djinni of a blessed ring grants up to two wishes, then leaves.
void GrantDjinniWishes(Monster* djinni) {
  MonsterSays(djinni, "booms", "%s",
              "Being a ring djinni I will grant you one wish for freeing me! Choose wisely, mortal.");
  // A result of 0 means that no wish came true, which earns one more try; a success ends the offer
  // at once.
  if (MakeWish(0) != 0) {
    MonsterSays(djinni, "declares", "%s", "Thou hast chosen wisely, mortal!");
    PrintMessage("Then he is gone.");
  } else {
    MonsterSaysQuoted(djinni, "%s", "That's a foolish wish. Try once more!");
    if (MakeWish(0) != 0) {
      MonsterSaysQuoted(djinni, "%s", "So be it!");
      PrintMessage("The djinni is gone...");
    } else {
      MonsterSays(djinni, "grins evilly and boasts", "%s",
                  "HAHAHA! Mortal, thou art not worthy of thy wish... better luck next time!");
      PrintMessage("Then the djinni disappears...");
    }
  }
  // The djinni is gone after this, so RubDjinniRing must not use its pointer once this function
  // has returned.
  DeleteMonsterAt(djinni->x, djinni->y);
}

// The monster standing where the djinni appears. False when it is a unique
// being that stays (the ring then keeps its djinni).
bool ClearDjinniSquare(int x, int y, bool blind, bool deaf) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return true;
  // Tested before anything is killed, so a unique being is never removed to make room.
  if (MonsterSpecialDefense(monster, kUniqueDefense) != 0) {
    if (!blind) {
      PrintMessage("The djinni gives you a surprised look and disappears quickly.");
    } else if (!deaf) {
      PrintYouMessage("hear a whoosh sound!");
    } else {
      PrintMessage("Nothing seems to be happening.");
    }
    return false;
  }
  if (!blind) {
    // The victim's name and flags are needed for the text, so the message comes before
    // KillMonsterAt.
    PrintMessage("The djinni %s %s to have enough room for himself.",
                 MonsterHasFlag(monster, 6) != 0 ? "rips" : "strangles",
                 (GetMonsterDefiniteName(monster) + (MonsterHasFlag(monster, 6) != 0 ? " apart" : ""))
                     .c_str());
  } else if (!deaf) {
    PrintYouMessage("hear a distorted %s which quickly dies away.",
                    GetMonsterSoundNoun(monster).c_str());
  }
  KillMonsterAt(x, y);
  return true;
}

// Multiplies the value WriteScroll works out. That value drives the literacy check, the cost to
// the writer and the wear of the writing set, so a factor of 10 makes a scroll harder in all three
// ways.
int ScrollValueFactor(int kind) {
  switch (kind) {
    case 339: return 10;
    case 552: case 553: return 6;
    case 550: case 551: return 5;
    case 494: return 4;
    case 691: return 7;
    default: return 1;
  }
}

// The scroll kind whose name or synonym is closest to the text; -1 when
// nothing is similar at all.
int ClosestScrollKind(const std::string& text) {
  int best = 0;
  int kind = -1;
  for (int candidate = 0; candidate < kItemKindCount; ++candidate) {
    if (CategoryOfType(candidate) != kCategoryScrolls) continue;
    // A kind scores by its best match, be it the name or a synonym. The strict comparison below
    // keeps the first kind on a tie and leaves -1 when each score is 0.
    int similarity = StringSimilarity(text, ItemTypeName(candidate));
    for (const std::string& synonym : SynonymNamesOfType(candidate)) {
      similarity = std::max(similarity, StringSimilarity(text, synonym));
    }
    if (similarity > best) {
      best = similarity;
      kind = candidate;
    }
  }
  return kind;
}

void HurtWriter(int damage) {
  // The cause of death has to be in place before the damage, which may kill.
  SetEndingDescription("was killed by trying too hard to be a great writer");
  DamagePC(std::max(1, damage));
}

// What the finished scroll costs the writer in Mana and power.
void PayForScroll(int value) {
  const int cost = std::max(10, 2 * value);
  const int profession = Game.Identity.classIndex;
  if (profession != kMonk) {
    // A value of 50 costs 100, which is 1 Mana for wizards, priests and necromancers and 5 for
    // other classes. Monks skip the Mana part but still pay in power points below.
    const int m = cost / (profession == kWizard || profession == kPriest ||
                                  profession == kNecromancer
                              ? 80
                              : 20);
    // Mana the writer does not have is taken out of hit points instead.
    if (m > GetPCBaseAttribute(kMana)) HurtWriter(m - GetPCBaseAttribute(kMana));
    if (m <= 6) {
      ChangePCAttribute(kMana, -m);
    } else {
      // At most 6 points of Mana go at once; each point beyond that becomes 500 to 999 of negative
      // exercise. For m = 9 that is 6 points and three such portions.
      AddPCAttributeExercise(kMana, -(500 + Random(500)) * (m - 6));
      ChangePCAttribute(kMana, -6);
    }
  }
  const int points = GetPCPowerPoints();
  if (cost < points) {
    AddPCPowerPoints(-cost);
    StatusRedrawFlags.all = 1;
  } else {
    SetPCPowerPoints(0);
    // Half of the missing power becomes damage: a cost of 100 with 30 points left hurts for 35. An
    // exact match still hurts for 1, because HurtWriter deals at least that much.
    HurtWriter((cost - points) / 2);
  }
}

// Writes the wanted scroll on the blank one; false when nothing was
// attempted and the blank scroll goes back.
bool WriteScroll(const Item* set, std::unique_ptr<Item>& blank, int* value) {
  // On false `blank` still owns the piece and the caller puts it back. On true it is empty, either
  // destroyed or moved to the backpack.
  const std::string text = TrimBlanks(AskText(60, "Scribe scroll", "What type of scroll do you wish to create?"));
  if (text.empty()) return false;
  // A surcharge that makes the work harder, shaped by both tools and the writer. A blessed set
  // with a cursed blank gives 5 * 2 = 10, a failed literacy check makes that 15, and a wizard
  // halves it to 7.
  int extra = IsBlessed(set) ? 5 : set->status == kUncursedStatus ? 15 : 40;
  if (IsBlessed(blank.get())) extra /= 2;
  if (IsCursed(blank.get())) extra *= 2;
  if (PCSkillCheck(kSkillLiteracy, 130) == 0) extra += extra / 2;
  if (Game.Identity.classIndex == kWizard) extra /= 2;
  const int kind = ClosestScrollKind(text);
  if (kind < 0 || !IsItemTypeKnown(kind)) {
    PrintYouMessage("don't know how to do that.");
    return false;
  }
  *value = -1;
  if (kind == kBlankScroll) {
    PrintMessage("Done.");
    blank.reset();
    return true;
  }
  if (IsArtifactType(kind)) {
    PrintMessage("Try again after achieving godhood.");
    // The blank is lost, yet *value is still -1, which tells ScribeScroll not to charge the
    // writing set.
    blank.reset();
    return true;
  }
  // The base price is both the number of turns the work takes and part of its value. At a price of
  // 100 with a surcharge of 15 and a factor of 1, the value is 20 + 15 = 35.
  const int price = static_cast<int>(BasePriceOfType(kind));
  *value = (std::max(1, price / 5) + extra) * ScrollValueFactor(kind);
  const std::string kind_name = ItemTypeName(kind);
  PrintYouMessage("start to work on a %s.", kind_name.c_str());
  SetBodyArmorWorn(0);
  const bool done = WorkForTurns(price, Format("continue to work on the %s", kind_name.c_str()));
  // The armor state is restored before `done` is looked at, so an interruption cannot leave the PC
  // counted as without armor.
  SetBodyArmorWorn(1);
  if (!done) {
    // Interrupted work ruins the blank, and as *value is already set, the writing set loses a
    // charge too.
    blank.reset();
    return true;
  }
  if (PCSkillCheck(kSkillLiteracy, *value + 70) != 0) {
    PrintYouMessage("succeed!");
    blank->id = kind;
    // The scroll reaches the backpack before the writer pays, and `blank` is empty from here on. A
    // failed attempt costs no Mana or power.
    AddItemToBackpack(std::move(blank));
    PayForScroll(*value);
  } else {
    PrintYouMessage("fail. The %s is destroyed in the process.", ItemName(blank.get()).c_str());
    blank.reset();
  }
  return true;
}

}  // namespace

void PlayOrBlowInstrument(Item* item) {
  const std::string name = ItemName(item);
  // A whistle needs no music skill; the other instruments have to pass a check before they do
  // anything.
  if (item->id == kWhistle) {
    PrintYouMessage("blow the %s.", name.c_str());
    BlowWhistle(item);
    return;
  }
  if (PCSkillCheckDefault(kSkillMusic) == 0) {
    PrintYouMessage("have some problems handling the %s.", name.c_str());
    return;
  }
  PrintYouMessage("play some tunes on your %s%s.", name.c_str(), IsPCDeaf() ? " (or so you hope)" : "");
  PlayInstrument(item);
}

void PlayInstrument(Item* item) {
  const int range = IsBlessed(item) ? 8 : item->status == kUncursedStatus ? 6 : 4;
  // Added to each skill number in CharmAnimal, so classes other than bards face 300 more at every
  // step.
  const int base = Game.Identity.classIndex == kBard ? 0 : 300;
  const int kills = AnimalsKilledByPC();
  // Counted once before the scan; CharmAnimal keeps it current as animals are tamed.
  int companions = CompanionsOnLevel();
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || !IsWithinRangeOfPC(x, y, range) || IsInTeleportProofRoom(x, y) ||
          MonsterHasFlag(monster, kMonsterFlagAnimal) == 0 ||
          (monster->flags & kSecondFlagMonster) != 0) {
        continue;
      }
      // In the small cave, animals whose power level equals or exceeds the PC's level do not react
      // to music.
      if (CurrentLevelKind() == kLevelKindSmallCave &&
          GetMonsterPowerLevel(monster) >= Game.Vitals.level) {
        continue;
      }
      CharmAnimal(monster, base, kills, &companions);
    }
  }
}

void BlowWhistle(Item* item) {
  const int range = IsBlessed(item) ? 140 : item->status == kUncursedStatus ? 70 : 20;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if (!IsWithinRangeOfPC(monster->x, monster->y, range)) continue;
    if (monster->attitude == kAttitudeCompanion) {
      // A companion in the middle of an attack obeys one time in 10; others come to the PC at
      // once.
      if (monster->minor_action == kMonsterActionAttackTarget && Random(10) != 0) continue;
      SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetPC, kNoLimit);
    } else if ((monster->attitude == kAttitudeAggravated || monster->attitude == kAttitudeStandard ||
                monster->attitude == kAttitudeSlightlyAggravated) &&
               Random(4) == 0 && monster->minor_action != kMonsterActionAttackTarget) {
      // The noise also draws enemies: those not yet attacking have one chance in 4 to go for the
      // PC, with a limit of 40 to 79. Friendly and peaceful monsters do not react.
      monster->attitude = kAttitudeAggravated;
      SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, 40 + Random(40));
    }
  }
}

void UseHolySymbol(Item*) {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    // The question appears if the PC sees an undead that is no companion. The first one settles
    // it: the loop ends after one answer, and without such a monster the PC simply prays.
    if (monster->attitude == kAttitudeCompanion || MonsterHasFlag(monster, kMonsterFlagUndead) == 0 ||
        !CanPCSeeMonster(monster)) {
      continue;
    }
    const char answer = AskQuestion(
        "TP", 'x', "Use holy symbol",
        "Do you want to\n\n    [T] turn undead or\n    [P] pray?\n\nYour choice [TP]:");
    // Any answer but P turns undead.
    if (answer != 'P') {
      TurnUndead();
      return;
    }
    break;
  }
  PrintYouMessage("pray.");
  if (PCHasFateFlags(kFateSilencedGod, 0)) {
    PrintYouMessage("only feel a vast emptiness in your soul... and all of existence.");
    return;
  }
  if (CurrentLevelKind() == kLevelKindWilderness) return;
  // Favor grows by 1 on odd turns and by 0 on even ones. The unsigned cast keeps the remainder at
  // 0 or 1 even for a negative counter.
  AddPCGodFavor(static_cast<uint32_t>(Game.Vitals.turnCounter) % 2);
  // A favor from -100 to 500 gives no feeling at all.
  if (GetPCGodFavor() > 500) {
    PrintYouMessage("feel comfortable.");
  } else if (GetPCGodFavor() < -100) {
    PrintYouMessage("feel uncomfortable.");
  }
}

void UseStethoscope(Item* item) {
  if (IsPCDeaf()) {
    PrintYouMessage("need to be able to hear to use the %s!", ItemName(item).c_str());
    Game.PCActionTookTime = 0;
    return;
  }
  const int direction = AskDirection("Use stethoscope", true);
  // Deafness and a cancelled prompt are both free of charge in time.
  if (direction == kDirectionAborted) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (direction == kDirectionHere) {
    if (IsCursed(item)) {
      PrintMessage("Wow, no sound... you must be dead!");
    } else {
      PrintQuotedMessage("%s", Game.Identity.race == kTroll ? "Blam! Blam! Blam!" : "Thum! Thum! Thum!");
      PrintMessage("You seem to be alive.");
    }
  } else {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    // The neighbouring square may lie beyond the map's edge, so that is tested before the grid is
    // read.
    Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
    if (monster != nullptr) {
      // Undead, constructs and the elder chaos god are answered with a line of text and never
      // reach Diagnose, so they reveal nothing about the stethoscope.
      if (MonsterHasFlag(monster, kMonsterFlagUndead) != 0) {
        PrintMessage("%s seems to be rather dead.", GetMonsterSubjectName(monster).c_str());
      } else if (MonsterHasFlag(monster, kMonsterFlagConstruct) != 0) {
        PrintMessage("%s rather seems to be a piece of furniture.",
                     GetMonsterSubjectName(monster).c_str());
      } else if (monster->type == kElderChaosGod) {
        PrintMessage("*BlAm!* *bLaM!* *BlAm!*");
      } else {
        Diagnose(monster, item);
        // The answer gives the status away, being plugged when cursed and fuller when blessed, so
        // it counts as known.
        item->status_known = 1;
      }
    } else if (IsOnMap(x, y)) {
      ListenAtSquare(x, y);
    } else {
      PrintMessage("There is nothing interesting to check.");
    }
  }
  // Healers listen without losing a turn, whatever they heard.
  if (Game.Identity.classIndex == kHealer) Game.PCActionTookTime = 0;
}

// True means that the ring has shattered. On false its kind tells the rest: a brass ring has lost
// its djinni, while an unchanged one still holds it.
bool RubDjinniRing(Item* item) {
  PrintMessage("You rub the ring...");
  int x = -1;
  int y = -1;
  int blocked = 0;
  if (!FindFreeSquareNearPC(&x, &y, &blocked)) {
    PrintMessage("but you only hear a groaning voice \"There's not enough space to appear!\"");
    item->id = kBrassRing;
    return false;
  }
  // Identified while the ring still has its own kind; the later change to a brass ring would make
  // that too late.
  IdentifyItem(item);
  const bool blind = IsPCBlind();
  const bool deaf = IsPCDeaf();
  if (blind) {
    PrintYouMessage(deaf ? "have a feeling of great loss. You hear a telepathic chuckle."
                         : "hear a whooshing sound!");
  } else {
    PrintMessage("and a huge %s djinni appears enveloped by a large cloud.",
                 IsBlessed(item) ? "white" : IsCursed(item) ? "black" : "cloud-colored");
  }
  // A temporary record that carries just the kind, since the real djinni is created later and may
  // not be created at all.
  Monster seen;
  seen.type = kDjinni;
  RecordMonsterSeen(&seen);
  if (!ClearDjinniSquare(x, y, blind, deaf)) return false;
  // A PC who can neither see nor hear misses the djinni, so none is created and the ring is spent.
  if (blind && deaf) {
    item->id = kBrassRing;
    return false;
  }
  if (blind) PrintMessage("A voice booms \"Thou hast summoned a djinni, mortal!\"");
  Monster* djinni = CreateMonster(kDjinni);
  // Creation and placement can each fail with null. A cursed ring then shatters all the same, and
  // any other becomes a brass ring without reward.
  if (djinni != nullptr) djinni = PlaceMonster(x, y, djinni);
  if (djinni != nullptr) {
    SetPCFacing(AdjacentDirection(Game.Vitals.x, Game.Vitals.y, x, y));
    djinni->Facing = AdjacentDirection(x, y, Game.Vitals.x, Game.Vitals.y);
    djinni->flags |= kMonsterNoticedPC;
    if (IsCursed(item)) {
      MonsterSays(djinni, "declaimes", "%s",
                  "Mortal! For freeing me that late from my prison thou shalt suffer dearly!");
      PrintMessage("The ring shatters.");
      djinni->attitude = kAttitudeAggravated;
      // The hostile djinni stays beside the PC.
      return true;
    }
    if (IsBlessed(item)) {
      GrantDjinniWishes(djinni);
    } else {
      MonsterSays(djinni, "booms", "%s",
                  "For freeing me I will serve you as long as this does suit me, mortal!");
      djinni->attitude = kAttitudeCompanion;
    }
  } else if (IsCursed(item)) {
    PrintMessage("The ring shatters.");
    return true;
  }
  // Drawn after the status cases, so the square shows the serving djinni, or its absence once the
  // wishes are over.
  DrawSquare(x, y);
  item->id = kBrassRing;
  return false;
}

// Answers without messages whether UseTorch would light this torch, so its conditions have to
// change together with the ones there. A burning torch helps one held in a hand; a torch in the
// tool slot needs flint and tinder.
bool CanLightTorchAt(int body_part) {
  const Item* torch = GetItemAtBodyPart(body_part);
  if (torch == nullptr || torch->id != kTorch || torch->lit != 0 || IsUnderWater()) return false;
  if (IsInHand(body_part)) {
    const int other = body_part == kRightHandPart ? kLeftHandPart : kRightHandPart;
    if (HoldsBurningTorch(other) || HoldsBurningTorch(kToolPart)) return true;
  } else if (body_part != kToolPart) {
    return false;
  }
  return CarriesFireMakings();
}

bool CarriesTorchToWield() {
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    const int kind = node->item->id;
    if (kind == kEverburningTorch) return true;
    // An ordinary torch counts only if it could also be lit, whereas an everburning one counts
    // even under water.
    if (kind == kTorch && !IsUnderWater() && CarriesFireMakings()) return true;
  }
  return false;
}

void UseTorch(Item* torch, int source) {
  if (torch->lit != 0) {
    // Putting out a torch comes before the checks on place and water, so it works wherever the
    // torch is.
    if (AskReally("extinguish the torch", 0)) {
      torch->lit = 0;
      UpdateView();
    }
    return;
  }
  const bool in_hand = IsInHand(source);
  if (!in_hand && source != kToolPart) {
    PrintYouMessage("have to wield the %s to be able to light it.", ItemName(torch).c_str());
    return;
  }
  const bool under_water = IsUnderWater();
  if (in_hand) {
    const int other = source == kRightHandPart ? kLeftHandPart : kRightHandPart;
    // Lighting one torch from another costs no charges, so this is tried before the boxes are
    // searched.
    if (HoldsBurningTorch(other) || HoldsBurningTorch(kToolPart)) {
      if (under_water) {
        SayWaterStopsFire();
        return;
      }
      PrintYouMessage("light the torch with your burning torch.");
      KindleTorch(torch);
      return;
    }
  }
  int flint_source = -1;
  int tinder_source = -1;
  Item* flint = FindBestCarriedItemOfType(kBoxWithFlintAndSteel, &flint_source);
  Item* tinder = FindBestCarriedItemOfType(kTinderbox, &tinder_source);
  if (flint == nullptr) {
    PrintYouMessage("need some flint and steel to make fire.");
    return;
  }
  if (tinder == nullptr) {
    PrintYouMessage("need some tinder to make fire.");
    return;
  }
  // Tested after the search, so a missing box is mentioned first, but before any charge is spent.
  if (under_water) {
    SayWaterStopsFire();
    return;
  }
  // By now both boxes are known to be there, so a failed attempt uses up neither. Either may be
  // deleted here, and their pointers are not used afterwards.
  SpendFireCharge(flint, flint_source, "use up a box of flint and steel.");
  SpendFireCharge(tinder, tinder_source, "use up a box of tinder.");
  PrintYouMessage("light the %s.", ItemName(torch).c_str());
  KindleTorch(torch);
}

void WhipSelf(Item* item) {
  if (!AskDoYouWant("engage in self-flagellation", 0)) return;
  int damage = RollMeleeDamageDice(item);
  const int hit_points = Game.Vitals.hitPoints;
  // The dice are capped one below the current hit points before protection is taken off; with 1
  // hit point there is no cap. With 8 hit points a roll of 12 counts as 7, and PV 3 brings it down
  // to 4.
  if (hit_points >= 2) damage = std::min(damage, hit_points - 1);
  damage -= GetPCPV();
  const std::string ending = Format("whipped %sself to death", PCObjectPronoun().c_str());
  // Set before DamagePC, so that the ending has its cause if the PC dies.
  SetEndingDescription(ending.c_str());
  PrintYouMessage("whip yourself.");
  if (damage < 1) {
    PrintYouMessage("don't feel a lot.");
    PrintMessage(WearsNoProtection() ? "Wow, you are really tough!"
                                     : "Maybe you should get rid of some protection.");
    return;
  }
  DamagePC(damage);
  // A quarter of the blow, but at least 1, counts as recent damage: 10 gives 2.
  Game.Misc.PCRecentDamage = std::max(1, damage / 4);
  if (item->id == kWhipOfTheSnake && Random(10) == 0) {
    PrintYouMessage("are bitten by a snake!");
    AddPCPoison(RollDice(std::string("1d6")), 20);
  }
  // A death by one's own hand shifts alignment by 2000, and the remorse and healing below are
  // skipped.
  if (Game.Vitals.hitPoints < 1) {
    ChangePCAlignment(2000);
    return;
  }
  PrintYouMessage("feel some remorse.");
  ChangePCAlignment(10 * static_cast<int64_t>(damage));
  // The harder the blow, the better the chance to drive out sickness: 15 points of damage give 15
  // in 1000.
  if (Game.StatusCounters.sickness > 0 && Random(1000) < damage) {
    PrintYouMessage("feel lifted of the dark spirits devouring your health!");
    Game.StatusCounters.sickness = 0;
  }
}

bool UseBandage(Item* item) {
  if (!IsPCBleeding()) {
    PrintYouMessage("aren't losing any blood.");
    // The bandage is kept when there is nothing to dress; each later return reports it as used,
    // even if the bleeding goes on.
    return false;
  }
  const int chance = IsBlessed(item) ? 100 : IsCursed(item) ? 80 : 95;
  // Any training in first aid or healing makes success certain, as does a blessed bandage, whose
  // chance is 100.
  if (GetPCSkill(kSkillFirstAid) > 0 || GetPCSkill(kSkillHealing) > 0 || Random(100) < chance) {
    PrintYouMessage("stop the bleeding wound.");
    Game.Misc.bleeding = 0;
    StatusRedrawFlags.all = 1;
  } else {
    PrintYouMessage("don't manage to stop the blood flow.");
  }
  if (PCHasIntrinsic(kImmuneToDisease)) return true;
  bool infected = false;
  if (IsCursed(item)) {
    // A cursed bandage infects once in `n`. With both luck rolls at 0 and no resisting items n is
    // 3; each worn item that resists disease adds 3, and bad luck cannot push it below 2.
    const int n = std::max(2, RollLuck() + 3 - RollBadLuck() +
                                  3 * CountWornItemsGrantingIntrinsic(kResistsDisease));
    infected = Random(n) == 0;
  }
  // A second, separate risk that comes from the PC and not from the bandage: one in 4 when cursed,
  // certain when doomed but not cursed. A blessed bandage shuts it out.
  if (!infected && !PCHasIntrinsic(kLuckyIntrinsics) && !IsBlessed(item)) {
    if (PCHasIntrinsic(kCursedIntrinsic)) {
      infected = Random(4) == 0;
    } else if (PCHasIntrinsic(kDoomedIntrinsic)) {
      infected = true;
    }
  }
  if (infected) {
    // "also" appears when the dressing failed as well, since the PC is then still bleeding.
    PrintYouMessage("%smanage to catch an infection!", IsPCBleeding() ? "also " : "");
    AddPCSickness(RollDice(std::string("1d100")));
  }
  return true;
}

void TransformUsedItem(Item* item) {
  // Taken before IdentifyItem can alter it, so the messages show the name the player knew.
  const std::string name = ItemName(item);
  int x = -1;
  int y = -1;
  int blocked = 0;
  if (!FindFreeSquareNearPC(&x, &y, &blocked)) {
    // The search can fail without naming a square, so x is tested before it is looked at.
    if (x >= 0 && PCCanSeeSquare(x, y)) {
      PrintMessage("The %s crumples to dust!", name.c_str());
    } else if (!IsPCDeaf()) {
      PrintMessage("You hear a crumpling sound.");
    }
    return;
  }
  // `special` holds the kind of monster the item turns into.
  Monster* monster = CreateMonster(item->special);
  if (monster != nullptr) monster = PlaceMonster(x, y, monster);
  if (monster != nullptr) {
    monster->attitude = IsBlessed(item) ? kAttitudeCompanion
                        : IsCursed(item) ? kAttitudeAggravated
                                         : kAttitudePeaceful;
    monster->flags |= kMonsterNoticedPC;
    DrawSquare(x, y);
    if (CanPCSeeMonster(monster)) {
      PrintMessage("The %s transforms into %s!", name.c_str(),
                   GetMonsterIndefiniteName(monster).c_str());
    } else if (!IsPCDeaf()) {
      PrintMessage("You hear a strange sound while the %s transforms.", name.c_str());
    }
  }
  // Done even if no monster came of it; only the lack of room above leaves the item unidentified.
  // The item itself is not removed here.
  IdentifyItem(item);
}

bool ScribeScroll(Item* item) {
  Item* chosen = ChooseFromBackpack("Select an item to use", kCategoryScrolls);
  if (chosen == nullptr) return false;
  if (chosen->id != kBlankScroll) {
    PrintMessage("The %s already %s filled with runes!", ItemName(chosen).c_str(),
                 ItemNameIsPlural(chosen) ? "are" : "is");
    return false;
  }
  // One blank leaves its stack and belongs to this function until WriteScroll uses it up or it
  // goes back.
  std::unique_ptr<Item> blank = TakeOnePiece(chosen);
  int value = -1;
  if (!WriteScroll(item, blank, &value)) {
    if (blank != nullptr) AddItemToBackpack(std::move(blank));
    return false;
  }
  // A value still at -1 means that the blank was wasted without real writing, so the set keeps its
  // charge.
  if (value < 0) return false;
  --item->charges;
  // Costlier scrolls wear the set out sooner: a value of 250 makes it vanish one time in 4,
  // whatever charges remain. The last charge ends it in any case.
  if (Random(1000) < value || item->charges <= 0) {
    PrintMessage("The %s suddenly disappears!", ItemName(item).c_str());
    return true;
  }
  return false;
}

void InvokeArtifactPower(Item* item) {
  const std::string name = ItemName(item);
  // The power is paid with a point of Mana or Toughness, so at least one of them must be above 1.
  if (GetPCBaseAttribute(kMana) <= 1 && GetPCBaseAttribute(kToughness) <= 1) {
    PrintYouMessage("feel too drained to invoke the power of %s...", name.c_str());
    Game.PCActionTookTime = 0;
    return;
  }
  PrintYouMessage("reach into the powers of %s. Its energies unleash and shake the earth!",
                  name.c_str());
  CauseEarthquake(item);
  ForceMoreNow();
  PrintYouMessage("feel drained!");
  // Mana pays first; Toughness steps in once Mana is below 2.
  ChangePCAttribute(GetPCBaseAttribute(kMana) < 2 ? kToughness : kMana, -1);
  StoneHeartInvoked() = 1;
  int orb_source = -1;
  Item* orb = FindBestCarriedItemOfType(kChaosOrbOfElementalFire, &orb_source);
  // The eruption needs the carried orb and a volcano that is neither active nor stopped for good.
  // Otherwise the earthquake and the drain are the whole effect.
  if (Game.VolcanoActive != 0 || Game.EruptionsStopped != 0 || orb == nullptr) return;
  PrintMessage("Suddenly you feel dark energies grasping after the %s!", name.c_str());
  EndMessageLine();
  PrintMessage("Dark red tendrils extend from the %s towards the %s!", ItemName(orb).c_str(),
               name.c_str());
  EndMessageLine();
  PrintMessage("The tendrils enter the heart and free a much deeper force unleashing the fury of "
               "fire and earth upon Velmara!");
  EndMessageLine();
  PrintMessage("*Ooops...*");
  EndMessageLine();
  PrintYouMessage("feel that you have made a big mistake...");
  EndMessageLine();
  PrintMessage("Explosions can be heard far away and the ground seems to be swaying...");
  EndMessageLine();
  PrintYouMessage("wonder what all this could mean...");
  EndMessageLine();
  // Set on the first eruption, so later uses of the artifact return at the check above.
  Game.VolcanoActive = 1;
  // Leaves 20 to 39 land changes pending; the corruption below ranges from 10 to 1000 points.
  PendingLandChanges() = 20 + Random(20);
  AddCorruptionPoints(RollDice(std::string("10d100")));
  VolcanoAwakeningNoted() = 1;
}

bool MakeFire() {
  PrintYouMessage("try to ignite a fire...");
  ForceMoreNow();
  PrintYouMessage("manage to create a few sparks of surprising heat...");
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const bool sleeping_volcano = GetTile(x, y) == kTileDormantVolcano;
  // Needs both the right tile and a stopped chaos incursion. On failure the voice tells which is
  // lacking: the time if the PC stands on the dormant volcano, else the place.
  if (sleeping_volcano && Game.Misc.ChaosIncursionStopped != 0) {
    PrintMessage("The sparks sink into a crack in the rock, and deep below something vast stirs!");
    PrintMessage("The ground grows hot under your feet as the old fire beneath the mountain awakens!");
    ForceMoreNow();
    PrintYouMessage("feel that some clock seems to be ticking...");
    // The tile is no longer a dormant volcano afterwards, so another try here fails. The flag set
    // next also keeps InvokeArtifactPower from starting an eruption of its own.
    ChangeTile(x, y, kTileVolcano);
    Game.VolcanoActive = 1;
    return true;
  }
  PrintMessage("But all for naught... you fail to ignite a fire.");
  VoiceSays("A voice in your mind booms", "%s",
            sleeping_volcano ? "Not the right time!" : "Not the right place!");
  return false;
}

}  // namespace varn
