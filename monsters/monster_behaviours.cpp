/*
 * Lets monsters act on their own beyond plain moving and fighting: breeding, springing an ambush,
 * reacting to the PC, the scripted acts of special kinds, and work on traps and walls. Apart from
 * the lovers' reunion and the boss meeting, which run unconditionally, the entry points test kind,
 * ability and chance themselves and do nothing when these do not fit. Reactions mainly store
 * attitude, flags and major or minor orders in the monster instead of carrying out an attack.
 * Breeding budgets, quest marks and the end of the game are shared through Game, Quests() and
 * Turn. Some paths delete or replace the monster they were given, so its pointer must not be used
 * after them.
 */
#include "monsters/monster_behaviours.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "monsters/special_monsters.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/quests.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kHateSuffix = 36;
constexpr int kBodyArmourPart = 2;
constexpr uint32_t kFrighteningItemFlag = 0x2000;
// These kinds are never frightened by the PC's look. The set differs from kPrayingFlags below in
// one member: constructs here, humanoids there.
constexpr uint32_t kFearlessFlags =
    kMonsterFlagDragon | kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagDemon;
constexpr uint32_t kPrayingFlags =
    kMonsterFlagDragon | kMonsterFlagUndead | kMonsterFlagHumanoid | kMonsterFlagDemon;
// Both bits are set together when the shopkeeper loses his temper, so that a sleeping one wakes as
// well.
constexpr uint32_t kMonsterRaging = kMonsterEnraged | kMonsterAwake;
constexpr uint32_t kFateSacrificeProtected = 0x2;
constexpr uint32_t kItemFlagFixture = 0x80;
constexpr int kWebPower = 0;

// The order matters: HuntBandits goes through the table from the top and stops at the first kind
// that yields a usable target.
constexpr int kBanditKinds[] = {kMugger,
                                kBandit,
                                kOutlaw,
                                kCutpurse,
                                kOutlawLeader,
                                kAssassinMonster,
                                kHalfOrcBouncer,
                                kCrimeLord,
                                kMasterAssassin,
                                kDoppelganger,
                                kGreaterDoppelganger};

// Looks at the minor order only. PlansToAttackPC looks at the major one, and a monster can have
// either without the other, so PrayAtAltar asks both.
bool IsAttackingPC(const Monster* monster) {
  return monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC;
}

bool PlansToAttackPC(const Monster* monster) {
  return monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC;
}

// True for the eight squares around the PC but not for the PC's own square. With the PC on (10,
// 10), (11, 9) counts, while (12, 10) and (10, 10) do not.
bool IsNextToPC(int x, int y) {
  return std::abs(x - Game.Vitals.x) <= 1 && std::abs(y - Game.Vitals.y) <= 1 &&
         !(x == Game.Vitals.x && y == Game.Vitals.y);
}

bool InAttendedShop(const Monster* monster) {
  return monster->type == kShopkeeper && IsShopRoomAt(monster->x, monster->y) &&
         IsShopAttended();
}

// The sounds of a building habit that the PC does not see.
void HearRummaging(int x, int y, const char* what) {
  // The skill check stands last, so it is made only for a PC who can hear and is within range 15.
  if (!IsPCDeaf() && IsWithinRangeOfPC(x, y, 15) && PCSkillCheck(kSkillListening, 200) != 0) {
    PrintYouMessage("hear strange %s sounds in the distance!", what);
  }
}

// The shopkeeper's answer to being frightened: true (the stage ends).
bool FrightenShopkeeper(Monster* monster) {
  // Inside his attended shop the shopkeeper raises the alarm and gets no attack order here; the
  // rage further down is for a shopkeeper met under other conditions.
  if (InAttendedShop(monster)) {
    MonsterOrVoiceSays(monster, "shouts", "A voice in your mind shouts",
                       "Stop chasing away my customers!");
    // The mark is up only while the alarm is raised, so that code running inside the call can tell
    // he has just spoken. It must be taken down again right afterwards.
    Game.ShopkeeperJustSpoke = 1;
    RaiseShopAlarm();
    Game.ShopkeeperJustSpoke = 0;
    return true;
  }
  // An already enraged shopkeeper neither repeats his speech nor gets new orders, but the result
  // is still true, so ReactToSurroundings ends for him too.
  if ((monster->flags & kMonsterEnraged) != 0) return true;
  MonsterOrVoiceSays(
      monster, "growls", "A voice in your mind growls",
      "Trying to scare me, you little twit?!? *YOU WILL SUFFER FOR YER ARROGANCE!!!*!");
  if (Seen(monster)) {
    PrintMessage(
        "%s flexes %s muscles (which seem to bulge in an unbelievable manner) and starts "
        "advancing on you like a raging bull!",
        Subject(monster).c_str(), GetMonsterPossessive(monster).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear something storming towards you!");
  }
  OrderMonsterToAttack(monster, kTargetPC);
  monster->flags |= kMonsterRaging | kMonsterIgnoresPV;
  return true;
}

// True when the PC's fearsome look frightened the monster (the stage ends).
bool TakeFright(Monster* monster) {
  if (monster->minor_action == kMonsterActionFlee) return false;
  // Either cause is enough: the corruption, or at least one worn item whose kind has the flag.
  if (!HasCorruption(kUnholyAuraCorruption) &&
      CountWornItemsWithKindFlag(kFrighteningItemFlag) == 0) {
    return false;
  }
  if (!MonsterCanSeePC(monster) || Random(10) != 0) return false;
  if (MonsterHasTrait(monster, kMonsterTraitFearless) || IsUniqueMonsterType(monster->type) ||
      MonsterHasFlag(monster, kFearlessFlags) != 0) {
    return false;
  }
  // The roll must beat the saving throw, and a tie goes to the monster. With willpower 20 the roll
  // is Random(30), and against a saving throw of 12 a 12 fails and a 13 frightens.
  int roll = Random(GetPCAttribute(kWillpower) + 10);
  if (roll <= MonsterSavingThrow(monster)) return false;
  if (monster->type == kShopkeeper) return FrightenShopkeeper(monster);
  SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetPC, 10 + Random(20));
  if (Seen(monster)) {
    PrintMessage("%s suddenly seems to become afraid of you!", Subject(monster).c_str());
  }
  return true;
}

// Sends the sheriff after one bandit on the level. He speaks up, and may hand out the badge, only
// on his first hunt.
void HuntBandits(Monster* monster) {
  // Only an idle sheriff looks for bandits, so a hunt, a fight or a flight already under way is
  // not overwritten.
  if (monster->minor_action != kMonsterActionWait &&
      monster->minor_action != kMonsterActionWander) {
    return;
  }
  Monster* bandit = nullptr;
  for (int kind : kBanditKinds) {
    Monster* candidate = LocateMonsterOfType(kind);
    // The random test passes over a candidate now and then, so the sheriff does not always pick
    // the kind that comes first in the table. Peaceful bandits and the PC's companions are left
    // alone.
    if (candidate == nullptr || Random(4) == 0 || candidate->attitude == kAttitudePeaceful ||
        candidate->attitude == kAttitudeCompanion) {
      continue;
    }
    bandit = candidate;
    break;
  }
  if (bandit == nullptr) return;
  // The target is kept as a serial, not as a pointer, so the order holds no dangling reference if
  // the bandit is deleted before the hunt ends.
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, bandit->serial, 30 + Random(30));
  if ((monster->flags & kMonsterOneTimeEvent) != 0) return;
  if (Seen(monster)) {
    if (IsPCDeaf()) {
      PrintMessage("%s signs to you to follow him!", Subject(monster).c_str());
    } else {
      MonsterSaysQuoted(monster, "Let's slay some evil bandits!");
    }
  } else if (!IsPCDeaf()) {
    MonsterSays(monster, "shouts", "*Yippiyaiyay!*");
  }
  // The badge goes only to a PC of alignment group 2 standing next to the sheriff at this moment.
  // The one-time flag is set below in either case, so a PC who is further away gets no second
  // chance.
  if (GetPCAlignmentGroup() == 2 && IsNextToPC(monster->x, monster->y)) {
    PrintMessage("%s hands you a deputy's badge.",
                 Seen(monster) ? GetMonsterPronounCapitalized(monster).c_str() : "Someone");
    AddItemToBackpack(CreateItem(kAmuletOfOrder));
  }
  monster->flags |= kMonsterOneTimeEvent;
}

// A hostile monster may sacrifice a PC who stands on an altar of the monster's own alignment.
// Unless the PC is protected, this ends the game at once, whatever hit points are left.
void PrayAtAltar(Monster* monster) {
  if (MonsterHasFlag(monster, kPrayingFlags) == 0 || monster->type == kGhostBat ||
      monster->type == kShadowCentipede || MonsterHasTrait(monster, kMonsterTraitMindless)) {
    return;
  }
  // The altar must be under the PC; where the monster stands does not matter.
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeatureAltar) return;
  int altar = AltarAlignmentKind();
  int group = GetPCAlignmentGroup();
  if (altar != GetMonsterAlignment(monster)) return;
  // A PC of group 0 gets no exemption here. For the other groups, being crowned or sharing the
  // altar's alignment prevents the prayer.
  if (group != 0 && (Game.PCIsCrowned != 0 || altar == group)) return;
  // Clever monsters pray more often: with intelligence 80 a roll of 79 goes on and a roll of 80
  // stops.
  if (Random(100) >= MonsterIntelligence(monster)) return;
  int attitude = monster->attitude;
  if (attitude != kAttitudeAggravated && attitude != kAttitudeSlightlyAggravated &&
      attitude != kAttitudeAmbushing && !IsAttackingPC(monster) && !PlansToAttackPC(monster)) {
    return;
  }
  // Sight is needed both ways: the monster must see its victim, and the PC must see the monster's
  // square.
  if (!MonsterCanSeePC(monster) || !PCCanSeeSquare(monster->x, monster->y)) return;
  PrintMessage("Suddenly %s screams a prayer to %s gods!", GetMonsterDefiniteName(monster).c_str(),
               GetMonsterPossessive(monster).c_str());
  // Tested only after the scream, so a protected PC still sees the attempt and learns that it
  // failed.
  if (PCHasFateFlags(kFateSacrificeProtected, 0)) {
    PrintMessage("To %s surprise nobody seems to be answering his prayer...",
                 GetMonsterPossessive(monster).c_str());
    return;
  }
  PrintYouMessage("are consumed by a roaring column of flames!");
  FlashGlyph(Game.Vitals.x, Game.Vitals.y, kRed, '*');
  // The two calls bracket the naming of the monster for the ending text. They must stay paired, or
  // later messages would use the plain form as well.
  BeginPlainMonsterNamesInSentences();
  std::string ending =
      Format("was sacrificed by %s to %s gods", GetMonsterIndefiniteName(monster).c_str(),
             GetMonsterPossessive(monster).c_str());
  EndPlainMonsterNames();
  // The ending text, the ghost malus and the ban on being saved are all in place before the hit
  // points drop to 0, so whatever handles the death finds them set.
  SetEndingDescription(ending.c_str());
  AddGhostCreationBonus(-10000);
  Turn.DeathCannotBeSaved = 1;
  SetPCHitPoints(0, kHitPointsByDamage);
  Game.GameEndState = 7;
}

// A new monster of the type in place of the one on (x, y).
Monster* ReplaceMonsterAt(int x, int y, int type, const char* name) {
  DeleteMonsterAt(x, y);
  Monster* replacement = PlaceMonster(x, y, CreateMonster(type));
  if (replacement != nullptr && name != nullptr) {
    SetMonsterName(replacement, name);
    replacement->flags |= kMonsterOwnName;
  }
  return replacement;
}

// The text is passed as an argument of "%s", so a percent sign in a speech is not read as a
// format.
void Says(const Monster* monster, const char* text) { MonsterSays(monster, "says", "%s", text); }

void Pause() { ForceMoreNow(); }

// Cures deafness and blindness so that the PC can follow the scene. The message is chosen from the
// old counters, so they are cleared only after it.
void ClearSensesForLovers() {
  bool deaf = Game.StatusCounters.deafness != 0;
  bool blind = Game.StatusCounters.blindness != 0;
  if (deaf && blind) {
    PrintYouMessage("suddenly can see and hear again!");
  } else if (deaf) {
    PrintYouMessage("suddenly can hear again!");
  } else if (blind) {
    PrintYouMessage("suddenly can see again!");
  }
  Game.StatusCounters.deafness = 0;
  Game.StatusCounters.blindness = 0;
  StatusRedrawFlags.condition = 1;
}

// The spell lifts from the fool: he becomes the archmage he was.
Monster* RestoreArchmage(Monster* queen, Monster* fool) {
  PrintMessage("%s's eyes widen with surprise!", Subject(queen).c_str());
  Pause();
  Says(queen, "My love?!? Is it you?");
  Says(fool, "Whutsup? Is zat you???\n\nYe slimy ugly beast!!!");
  Says(queen,
       "Oh my poor love!\n\nYou are still under the spell of this vile curse?\n\nI believed you to "
       "be dead!\n\nIf I just had known...");
  PrintMessage("%s touches %s tenderly. Blue energies flow from %s towards %s.",
               Subject(queen).c_str(), GetMonsterDefiniteName(fool).c_str(),
               GetMonsterObjectPronoun(queen).c_str(), GetMonsterObjectPronoun(fool).c_str());
  Pause();
  PrintMessage(
      "%s suddenly looks healthy and strong again. A good-looking clean-shaven man in his "
      "30s with steely gray eyes and a mystical aura. His eyes clear, his composure "
      "strong. A very different person.",
      Subject(fool).c_str());
  Pause();
  // The last use of the fool: his square is read for the call, and the call deletes him.
  Monster* mage = ReplaceMonsterAt(fool->x, fool->y, kArchmage, "Zovezivire");
  if (mage == nullptr) return nullptr;
  Says(mage, "Roderaded? My love?!?\n\nWhat happened...?");
  Says(queen,
       "Zovezivire, your mind has been restored!\n\nThose elven witches lured you into a trap. "
       "First a potion of love and then a potion of dementia.");
  Says(queen,
       "It seems they hid you under some mind blanking spell and made me believe you had been "
       "eaten by that thunder troll.\n\nBut now you are back!");
  Says(mage, "*Roderaded!!!*");
  PrintMessage("%s flies into the arms of %s and kisses %s!", Subject(queen).c_str(),
               GetMonsterDefiniteName(mage).c_str(), GetMonsterObjectPronoun(mage).c_str());
  Pause();
  PrintMessage("%s seems to regain her color. The icy aura flees from her!",
               Subject(queen).c_str());
  Pause();
  PrintMessage("%s looks around.", Subject(queen).c_str());
  Says(queen, "What have I been doing here?!?");
  Says(queen, "Come, my love!\n\nIt's time to catch up and live again!");
  PrintMessage("All the cold seems to flee %s's body and dissipate into the air.",
               GetMonsterDefiniteName(queen).c_str());
  Pause();
  return mage;
}

// The farewell is only told here; both monsters are still on the map afterwards. The mage is
// replaced once more under another serial, so ReuniteLovers has to look for the cowled one by kind
// before it deletes the pair.
void LeaveTogether(Monster* queen, Monster* mage) {
  PrintMessage(
      "%s pulls up his cowl. His face suddenly is hidden in inky blackness like a starless "
      "night.",
      Subject(mage).c_str());
  Pause();
  Monster* cowled = ReplaceMonsterAt(mage->x, mage->y, kCowledArchmage, "Zovezivire");
  if (cowled == nullptr) return;
  PrintMessage("Only his eyes glow in a strange yellow light...");
  Pause();
  PrintMessage("%s and %s hold hands and %s moves his right hand in a mystical gesture.",
               Subject(queen).c_str(), GetMonsterDefiniteName(cowled).c_str(),
               GetMonsterPronoun(cowled).c_str());
  Pause();
  PrintMessage("Both disappear from one second to the next!");
  Pause();
}

// Works only while the wyrm is hostile and cannot see the PC, and only on turns whose counter
// divides by 4: on 8 and 12, but not on 9, 10 or 11. Returns 1 even if no golem found room.
int GreatGrayWyrmCallsGolems(Monster* monster) {
  if (!IsMonsterHostile(monster) || MonsterCanSeePC(monster) || Game.Vitals.turnCounter % 4 != 0) {
    return 0;
  }
  if (Seen(monster)) {
    PrintMessage(
        "%s seems to be focussing intensely for a moment. %s eyes glow deep red for some "
        "brief heartbeats.",
        Subject(monster).c_str(), GetMonsterPossessiveCapitalized(monster).c_str());
  } else {
    PrintYouMessage("sense a wave of mana flooding the area!");
  }
  // The golems line up in one column of the map box, on up to nine squares from row 5 to row 13.
  // Squares that are off the map or occupied are skipped, so later calls fill only the gaps.
  const int x = BoxLeft() + 75;
  for (int y = BoxTop() + 5; y <= BoxTop() + 13; ++y) {
    if (!IsOnMap(x, y) || IsMonsterAt(x, y) || (x == Game.Vitals.x && y == Game.Vitals.y)) continue;
    // The golem has to exist before CanMonsterEnter can judge the square for it. One that does not
    // fit is still off the map and must be deleted here, or it would leak.
    Monster* golem = CreateMonster(kEterniumGolem);
    if (!CanMonsterEnter(golem, x, y)) {
      DeleteMonster(&golem);
      continue;
    }
    PlaceMonster(x, y, golem);
    golem->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(golem, kTargetPC);
    golem->group = 11;
    golem->flags |= kMonsterOwnName | kMonsterAwake;
    SetMonsterName(golem, "MUSC-" + MakeMonsterSerialCode(golem));
  }
  return 1;
}

// The guardian stays calm as long as he stands on the stairs down. Away from them he becomes
// aggravated, so on his own level UpdateSpecialMonster takes the summoning branch from the next
// call on.
void NeglectDuty(Monster* monster) {
  if (GetFeature(monster->x, monster->y) == kFeatureStairsDown) return;
  monster->ActionChanged = 1;
  monster->attitude = kAttitudeAggravated;
  monster->flags |= kMonsterEnraged | kMonsterAdjustsToPC;
  if (Seen(monster)) {
    PrintMessage("%s seems to get very angry about having to neglect his duty.",
                 Subject(monster).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear an angry war cry!");
  }
}

void MinstrelDropsCorpse(Monster* monster) {
  std::unique_ptr<Item> corpse = CreateItem(kCorpse);
  if (corpse == nullptr) return;
  SetItemFlag(corpse.get(), kItemFlagFixture);
  // The name is taken before the move, because the corpse belongs to the square's item list
  // afterwards and the local pointer is empty.
  std::string name = ItemName(corpse.get());
  AddItemAt(monster->x, monster->y, std::move(corpse));
  if (Seen(monster)) {
    PrintMessage("%s chuckles and then drops a %s on the ground.", Subject(monster).c_str(),
                 name.c_str());
  }
}

void Hurumph(const Monster* monster) {
  if (!Seen(monster)) {
    if (Random(5) < 4 && !IsPCDeaf() && PCSkillCheck(kSkillListening, 130) != 0) {
      PrintYouMessage("hear a distant \"Hurumph!\"");
    }
  } else if (Random(5) < 4 && !IsPCDeaf()) {
    PrintMessage("%s produces a thundering \"Hurumph!\"", Subject(monster).c_str());
  }
}

void SpinWeb(Monster* monster) {
  int power = GetMonsterAbilityPower(monster, kMonsterAbilitySpinsWebs);
  // A power of 0 or less stops here, which also keeps the argument of Random below above 0.
  if (!MonsterHasAbility(monster, kMonsterAbilitySpinsWebs) || power <= kWebPower) return;
  // The chance shrinks as the power grows: power 5 rolls Random(10), power 20 rolls Random(40).
  // The web is laid under the spinner, so its own square must be empty floor.
  if (Random(2 * power) != 0 || !IsEmptyFloorSquare(monster->x, monster->y)) return;
  // Companions must win a second roll, which keeps them from covering the PC's surroundings with
  // webs.
  if (monster->attitude == kAttitudeCompanion && Random(12) != 0) return;
  if (PCCanSeeSquare(monster->x, monster->y)) {
    PrintMessage("%s spins a large web!", Subject(monster).c_str());
    if (Seen(monster)) RecordMonsterAbility(monster, kMonsterAbilitySpinsWebs);
  } else if (!IsPCDeaf() && (Random(200) < GetPCAttribute(kPerception) ||
                             PCSkillCheck(kSkillListening, 500) != 0)) {
    PrintYouMessage("notice a slurping sound in the distance.");
  }
  PlaceFeature(monster->x, monster->y, kFeatureWeb);
}

}  // namespace

// A monster multiplies by splitting or by spawning, each with its own budget in Game. Returns what
// MonsterMultiplies reports, or 0 when a condition or a roll stops it.
int MonsterTryToBreed(Monster* monster) {
  if (CurrentLevelInfo().breeding_damper != 0) return 0;
  const int kind = CurrentLevelKind();
  // Splitting needs at least 2 hit points, except for the two bunny kinds. A monster that cannot
  // split now, for instance because the budget is used up, can still qualify as a spawner below.
  bool splitter = MonsterHasAbility(monster, kMonsterAbilitySplits) && Game.SplitBudget > 0 &&
                  (monster->hit_points >= 2 || monster->type == kBattleBunny ||
                   monster->type == kMutatedBattleBunny);
  if (!splitter) {
    bool bug = monster->type == kClawBug || monster->type == kGreaterClawBug ||
               monster->type == kKillerBug;
    if (!MonsterHasAbility(monster, kMonsterAbilitySpawns) || Game.SpawnBudget <= 0 ||
        (bug && Game.BugPlagueStopped != 0)) {
      return 0;
    }
  }
  int value = GetMonsterAbilityValue(monster, kMonsterAbilitySpawns);
  // Outside the levels of intense tension the roll runs over two and a half times the value, in
  // whole numbers: 10 becomes 25 and 3 becomes 7.
  if (!RollIsZero(kind == kLevelKindIntenseTension ? value : value * 5 / 2)) return 0;
  // Levels of intense tension skip both the limit on live monsters and the distance test, so there
  // only the budgets and rolls hold breeding back.
  if (kind != kLevelKindIntenseTension) {
    if (GetLiveMonsterCount() >= GetMaxMonstersForLevel()) return 0;
    int x = -1;
    int y = -1;
    GetTargetPosition(monster, monster->minor_target, &x, &y, false);
    // Breeding stops only when the action is far off on both counts: no target within 50 squares
    // and the PC more than 25 away. With a target at 60 and the PC at 20 it goes on. The -1 stands
    // for no known target.
    if ((x < 0 || Distance(monster->x, monster->y, x, y) > 50) &&
        DistanceToPC(monster->x, monster->y) > 25) {
      return 0;
    }
  }
  if (monster->attitude == kAttitudeCompanion && Random(2000) != 0) return 0;
  int result = MonsterMultiplies(monster);
  // Only a successful birth is paid for, and from the budget of the way that was used.
  if (result != 0) --(splitter ? Game.SplitBudget : Game.SpawnBudget);
  return result;
}

// Returns 1 while the mimic keeps lying in wait. It returns 0 for a monster that is not ambushing,
// and also on the turn when the PC steps next to it and it gives up its disguise.
int UpdateMimic(Monster* monster) {
  if (monster->attitude != kAttitudeAmbushing) return 0;
  if (!IsNextToPC(monster->x, monster->y)) return 1;
  monster->attitude = kAttitudeAggravated;
  monster->flags |= kMonsterAwake;
  SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
  monster->ActionChanged = 1;
  monster->Facing = DirectionTowards(monster->x, monster->y, Game.Vitals.x, Game.Vitals.y);
  if (Seen(monster)) {
    if (MonsterCanSeePC(monster)) {
      PrintMessage("Suddenly %s attacks you!", GetMonsterIndefiniteName(monster).c_str());
    } else {
      PrintMessage("The item suddenly turns into a mimic!");
    }
    RecordMonsterDefense(monster, kMonsterDefenseMimic);
    MakeSquareKnown(monster->x, monster->y, 1);
    DrawSquare(monster->x, monster->y);
  }
  return 0;
}

// Runs the reactions in a fixed order. Fear ends the call early, while the others can follow one
// another and overwrite earlier orders. The altar prayer comes last because it can end the game.
void ReactToSurroundings(Monster* monster) {
  if (IsFrightenedVillager(monster)) {
    SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetPC, 150 + Random(30));
    return;
  }
  // Armour with this suffix turns any monster that sees the PC against him. TakeFright runs right
  // after it, so the same monster may still end up fleeing instead.
  if (SuffixAtBodyPart(kBodyArmourPart) == kHateSuffix && MonsterCanSeePC(monster) &&
      !IsAttackingPC(monster)) {
    if (Seen(monster)) {
      PrintMessage("%s gazes at you with a hateful stare!", Subject(monster).c_str());
    }
    if (monster->type == kShopkeeper) {
      RaiseShopAlarm();
    } else {
      SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, kNoLimit);
    }
  }
  if (TakeFright(monster)) return;
  const int kind = CurrentLevelKind();
  if (monster->group == 7 && kind == kLevelKindPalaceThroneRoom) {
    Monster* dwarf = LocateMonsterOfType(kAntediluvianDwarf);
    if (dwarf != nullptr && dwarf != monster) {
      // The charge is announced only when the dwarf is not yet the major target. The order itself
      // is renewed on every call.
      if (Seen(monster) && !(monster->major_action == kMonsterActionAttack &&
                             monster->major_target == dwarf->serial)) {
        PrintMessage("%s charges at %s.", Subject(monster).c_str(),
                     GetMonsterDefiniteName(dwarf).c_str());
      }
      OrderMonsterToAttack(monster, dwarf->serial);
    }
  }
  // Testing for hostility first keeps the scene from repeating once the attitude has changed.
  if (monster->group == 12 && !IsMonsterHostile(monster) && MonsterCanSeePC(monster) &&
      GetPCAlignmentGroup() == 0) {
    if (Seen(monster)) {
      PrintMessage(
          "%s ignites its flaming sword with a swift motion and advances upon you with "
          "grim determination!",
          Subject(monster).c_str());
    } else {
      PrintMessage("Suddenly the air seems to be heating up!");
    }
    monster->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(monster, kTargetPC);
  }
  // The unicorn follows the PC's alignment group: 0 enrages a peaceful one, 2 calms an angry one.
  // One that the PC has harmed no longer calms down.
  if (monster->type == kGreaterWhiteUnicorn && MonsterCanSeePC(monster)) {
    int group = GetPCAlignmentGroup();
    if (monster->attitude == kAttitudePeaceful && group == 0) {
      if (Seen(monster))
        PrintMessage("%s suddenly seems to get enraged!", Subject(monster).c_str());
      monster->ActionChanged = 1;
      monster->attitude = kAttitudeAggravated;
      SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
    } else if (monster->attitude != kAttitudePeaceful &&
               (monster->extra_flags & kMonsterHarmedByPC) == 0 && group == 2) {
      if (Seen(monster)) PrintMessage("%s suddenly seems to calm down.", Subject(monster).c_str());
      monster->attitude = kAttitudePeaceful;
      monster->ActionChanged = 1;
    }
  }
  if (monster->type == kSheriff) HuntBandits(monster);
  if (MonsterHasAbility(monster, kMonsterAbilityTeleports)) {
    int power = GetMonsterAbilityPower(monster, kMonsterAbilityTeleports);
    // A smaller power means more teleports: with 1 the die always shows 1, with 5 it does so once
    // in five. An ambusher keeps its place, and so does an aggravated monster in the PC's view.
    // Only the wish is noted here.
    if (power > 0 && RollDice("1d%d", power) == 1 && monster->attitude != kAttitudeAmbushing &&
        !(monster->attitude == kAttitudeAggravated && Seen(monster))) {
      Game.TeleportWish = 1;
    }
  }
  PrayAtAltar(monster);
}

// Returns 1 when the scripted act takes the place of the monster's further turn, which includes
// the cases where the monster no longer exists. Cases that break go on to the web spinning and
// return 0.
int UpdateSpecialMonster(Monster* monster) {
  const int kind = CurrentLevelKind();
  switch (monster->type) {
    case kBurlyAdventurer:
      if (monster->attitude == kAttitudeCompanion && GetPCAlignmentGroup() == 0) {
        if (Seen(monster))
          PrintMessage("Suddenly %s looks very sad.", GetMonsterDefiniteName(monster).c_str());
        if (!IsPCDeaf())
          MonsterSays(monster, "mumbles under his breath", "I can't allow this to happen.");
        monster->attitude = kAttitudeAggravated;
        OrderMonsterToAttack(monster, kTargetPC);
        return 1;
      }
      break;
    case kGreatGrayWyrm:
      if (kind == kLevelKindMerchantVault) return GreatGrayWyrmCallsGolems(monster);
      break;
    case kCrimeLord:
      // The quest mark makes the alarm a single event, even if the crime lord calms down and is
      // angered again.
      if (monster->attitude != kAttitudePeaceful && Quests().CrimeLordAlerted == 0) {
        RaiseAlarm(monster);
        Quests().CrimeLordAlerted = 1;
        return 0;
      }
      break;
    case kHealerMonster:
      if (Monster* carpenter =
              FindAdjacentMonsterOfType(kMadCarpenter, monster->x, monster->y)) {
        CureMadCarpenter(monster, carpenter);
      }
      return 0;
    case kIceQueen:
      if (Monster* fool = FindAdjacentMonsterOfType(kFool, monster->x, monster->y)) {
        ReuniteLovers(monster, fool);
        // Both lovers may be gone from the level by now, so the caller must not touch the monster
        // after this 1.
        return 1;
      }
      break;
    case kMasterNecromancer:
      if (kind == kLevelKindDwarvenTomb && (monster->flags & kMonsterOneTimeEvent) == 0) {
        MonsterGrinsEvilly(monster);
        return 0;
      }
      break;
    case kEternalGuardian:
      if (kind == kLevelKindEternalGuardian) {
        if (monster->attitude != kAttitudePeaceful) {
          SummonEternalGuardianIncarnation(monster);
        } else {
          NeglectDuty(monster);
        }
        return 0;
      }
      break;
    case kRatlingTrader:
      if (Random(500) == 0) {
        monster->trader_stock += 20 + Random(30);
        return 0;
      }
      break;
    case kMadMinstrel:
      if (Random(300) == 0) {
        MinstrelDropsCorpse(monster);
        return 0;
      }
      break;
    case kUndeadChaosDwarvenBerserker:
      if (Quests().DovadQuestState >= 2) {
        if (Seen(monster)) {
          PrintMessage("%s suddenly bursts into flames and is destroyed.",
                       Subject(monster).c_str());
        }
        // The credit for the kill needs the live monster, so it comes before the removal. The
        // pointer is dead after the next line, hence the result 1.
        PCKilledMonster(monster);
        KillMonsterAt(monster->x, monster->y);
        return 1;
      }
      break;
    case kDornBeast:
      Hurumph(monster);
      break;
    default:
      break;
  }
  SpinWeb(monster);
  return 0;
}

// Plays the reunion, records the quest and takes both lovers off the level. The scene is told only
// when one of them is seen, but the quest, the alignment gain and the removal happen regardless.
void ReuniteLovers(Monster* queen, Monster* fool) {
  PrintMessage("Suddenly a wave of magical energy filled with joy and happiness floods the area!");
  ClearSensesForLovers();
  // Lighting the whole map and updating the view come before the Seen tests below, so that
  // darkness does not hide the scene.
  LightArea(0, 0, MapWidth - 1, MapRows() - 1);
  UpdateView();
  Pause();
  // Serials are kept because the scene replaces monsters, which leaves the old pointers dangling.
  // From here on each pointer is looked up again before use.
  const int queen_serial = queen->serial;
  int partner_serial = fool->serial;
  if (Seen(queen) || Seen(fool)) {
    if (Monster* mage = RestoreArchmage(queen, fool)) partner_serial = mage->serial;
  }
  Quests().IceQueenCured = 1;
  if (Game.VolcanoActive != 0) {
    PrintMessage("Suddenly the eruptions and the constant rumbling seem to cease!");
    Game.EruptionsStopped = 1;
  }
  queen = FindMonsterBySerial(queen_serial);
  Monster* partner = FindMonsterBySerial(partner_serial);
  if (queen != nullptr && partner != nullptr && (Seen(queen) || Seen(partner))) {
    LeaveTogether(queen, partner);
  }
  PrintMessage("For a moment it feels as if Velmara has become a better place!");
  ChangePCAlignment(1000);
  // Whoever stands there now leaves with her: the partner may have been
  // replaced under a new serial.
  queen = FindMonsterBySerial(queen_serial);
  // The queen is deleted last, since her square is needed to find the cowled mage beside her. If
  // he is not there, the partner goes by his last known serial, which covers the untold scene
  // where he is still the fool.
  if (queen != nullptr) {
    if (Monster* other = FindAdjacentMonsterOfType(kCowledArchmage, queen->x, queen->y)) {
      DeleteMonsterAt(other->x, other->y);
    } else if (Monster* mage = FindMonsterBySerial(partner_serial)) {
      DeleteMonsterAt(mage->x, mage->y);
    }
    DeleteMonsterAt(queen->x, queen->y);
  } else if (Monster* mage = FindMonsterBySerial(partner_serial)) {
    DeleteMonsterAt(mage->x, mage->y);
  }
  UpdateView();
}

// The boss turns hostile only after the description has been read, and boss_introduced records
// that the meeting has taken place.
void IntroduceBoss(Monster* monster) {
  ForceMoreForNextMessage();
  NotifyGameEvent(kBossMeetingEvent);
  PrintYouMessage("meet %s.", GetMonsterDefiniteName(monster).c_str());
  ForceMoreNow();
  PrintMessage("%s", DescribeBoss(monster).c_str());
  ForceMoreNow();
  monster->boss_introduced = 1;
  TurnHostile(monster);
}

int MonsterPlantsTrap(Monster* monster) {
  if (MonsterHasBehaviour(monster, kMonsterBehaviourBuildsTraps) == 0) return 0;
  const int x = monster->x;
  const int y = monster->y;
  // Traps go only on bare corridor or room floor without a feature, so doors, stairs and existing
  // traps are not overwritten.
  int tile = GetTile(x, y);
  if ((tile != kTileCorridor && tile != kTileRoomFloor) || GetFeature(x, y) != kFeatureNone)
    return 0;
  if (!RollIsZero(GetMonsterDefinitionPower(monster))) return 0;
  // With the PC in sight the trap is planted at once; otherwise a further roll makes it rare, so
  // the level does not fill up with traps far from the PC.
  if (!MonsterCanSeePC(monster) && Random(10) != 0) return 0;
  PlaceFeature(x, y, kFeatureHiddenTrap);
  if (Seen(monster)) {
    PrintMessage(
        "%s rummages around with its surroundings and plants some suspicious devices into "
        "the ground, quickly concealing them!",
        Subject(monster).c_str());
    RecordMonsterBehaviour(monster, kMonsterBehaviourBuildsTraps);
  } else {
    HearRummaging(x, y, "rummaging");
  }
  return 1;
}

int MonsterRemovesTrap(Monster* monster) {
  if (MonsterHasBehaviour(monster, kMonsterBehaviourDisarmsTraps) == 0) return 0;
  const int x = monster->x;
  const int y = monster->y;
  // The feature is read once and kept, since the message depends on whether the PC knew the trap,
  // and the square is cleared further down.
  int feature = GetFeature(x, y);
  if (feature != kFeatureHiddenTrap && feature != kFeatureKnownTrap) return 0;
  // The roll only holds the remover back; without a power it goes ahead.
  if (RollIsZero(GetMonsterDefinitionPower(monster))) return 0;
  if (Seen(monster)) {
    if (feature == kFeatureKnownTrap) {
      PrintMessage("%s defuses %s and completely removes it!", Subject(monster).c_str(),
                   TrapStringAt(x, y).c_str());
    } else {
      PrintMessage("%s removes suspicious mechanisms from the ground!", Subject(monster).c_str());
    }
    RecordMonsterBehaviour(monster, kMonsterBehaviourDisarmsTraps);
  } else {
    HearRummaging(x, y, "rummaging");
  }
  PlaceFeature(x, y, 0);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  return 1;
}

int MonsterBuildsWall(Monster* monster) {
  if (MonsterHasBehaviour(monster, kMonsterBehaviourBuildsWalls) == 0) return 0;
  if (!RollIsZero(GetMonsterDefinitionPower(monster))) return 0;
  int x = -1;
  int y = -1;
  int blocked = 0;
  // Looks for a free square near the builder, so the wall rises beside it and not on its own
  // square.
  if (!FindFreeSquareNear(monster->x, monster->y, &x, &y, &blocked)) return 0;
  int tile = GetTile(x, y);
  // The square must be free of the PC, monsters, items and features, so that the new wall buries
  // nothing.
  if ((x == Game.Vitals.x && y == Game.Vitals.y) ||
      (tile != kTileCorridor && tile != kTileRoomFloor) || IsMonsterAt(x, y) || HasItemsAt(x, y) ||
      GetFeature(x, y) != kFeatureNone) {
    return 0;
  }
  // Sight and text are fixed before the tile changes, because the new wall may hide the builder
  // from the PC.
  const bool seen = Seen(monster);
  std::string text =
      Format("%s builds up a wall to its %s at amazing speed!", Subject(monster).c_str(),
             DirectionName(DirectionTowards(monster->x, monster->y, x, y)).c_str());
  // The filling matches the surroundings: a corridor square turns to rock, a room square to wall.
  // The view is then updated, since the change can cut lines of sight.
  PlaceTile(x, y, tile == kTileCorridor ? kTileRock : kTileWall);
  UpdateView();
  if (seen) {
    PrintMessage("%s", text.c_str());
  } else {
    HearRummaging(x, y, "shoveling");
  }
  return 1;
}

}  // namespace varn
