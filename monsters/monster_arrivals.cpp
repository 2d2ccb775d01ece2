/*
 * Brings monsters onto the current level, teleports or replaces them, and turns guardians against
 * the PC, with the messages the PC gets about it. A new monster is created first, then given its
 * attitude, flags and plan, and only then placed, because the tests of a square need the finished
 * record. What the PC is told depends on sight, blindness and deafness, so several functions
 * gather whether anything happened unseen and print one message at the end. The hints and names at
 * the end of the file keep their progress in the game state and the quest state.
 */
#include "monsters/monster_arrivals.h"

#include <algorithm>
#include <array>

#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/drawn_kinds.h"
#include "data/monster_kinds.h"
#include "data/quest_table.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/challenge_game.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Random squares tried for one wanderer; when none fits, the new monster is deleted again.
constexpr int kNoSquareDraws = 100;
// Draws of a kind before the first fitting one in type order is taken.
constexpr int kBoundedKindDraws = 10000;

// The length comes from kWanderingNames, which is also the modulus in NextWanderingName. Raising
// the constant without adding names would leave null pointers at the end, and a std::string must
// not be built from one.
constexpr std::array<const char*, kWanderingNames> kWanderingNameTable = {
    "Aldren",  "Berrik",  "Cadwel",  "Dorvan",  "Emrik",   "Falkor",  "Garvin",  "Hadrel",
    "Ivor",    "Jorund",  "Kelvar",  "Loric",   "Madrin",  "Norbert", "Osric",   "Perrin",
    "Quillan", "Radek",   "Sorin",   "Tavish",  "Ulric",   "Varek",   "Wendel",  "Yorick",
    "Zoltan",  "Anselm",  "Bertram", "Corvin",  "Dagmar",  "Edric",   "Fenwick", "Gareth",
    "Hollis",  "Ingram",  "Jasper",  "Kendrick", "Lambert", "Merrick", "Nevin",  "Oswin",
    "Piers",   "Roland",  "Silas",   "Thorold", "Ulfric",  "Vernon",  "Wilmot",  "Alaric",
    "Brannoc", "Cedric",  "Desmond", "Elwin",   "Fergus",  "Godric",  "Halvard", "Isembard",
};
// NextWanderingName repeats the length as a plain 7 in its modulus, so the two must change
// together.
constexpr std::array<const char*, 7> kFemaleEndings = {"a", "ia", "ara", "elia", "alia", "ali",
                                                       "elis"};

// A monster counts as hostile by its attitude or by its plan. A peaceful one with an attack order
// against the PC is therefore hostile here, which matters for the statues that
// AwakenStatueGuardians sends.
bool IsHostileToPC(const Monster* m) {
  return m->attitude == kAttitudeAggravated || m->attitude == kAttitudeSlightlyAggravated ||
         (m->minor_action == kMonsterActionAttackTarget && m->minor_target == kTargetPC) ||
         (m->major_action == kMonsterActionAttack && m->major_target == kTargetPC);
}

bool NoWanderersHere(int kind) {
  switch (kind) {
    case kLevelKindDwarvenCity:
    case kLevelKindIcy:
    case kLevelKindMainDungeonBottom:
    case kLevelKindWilderness:
    case kLevelKindVezavoz:
    case kLevelKindDwarvenGraveyard:
    case kLevelKindHugeNaturalCave:
    case kLevelKindBeautifulPark:
    case kLevelKindCorruptedGlade:
    case kLevelKindMadMinstrel:
    case kLevelKindComfortableClearing:
    case kLevelKindPyramidLast:
    case kLevelKindOgreCave:
    case kLevelKindEncounter:
    case kLevelKindChaosDragonRealm:
    case kLevelKindDragonCavesBottom:
    case kLevelKindRuinedCity:
    case kLevelKindUnremarkableCavesFirst:
      return true;
    default: break;
  }
  if ((kind == kLevelKindOvergrownRuins || kind == kLevelKindBugDungeon) &&
      Game.BugPlagueStopped != 0)
    return true;
  // On the castle levels this line alone decides: the dungeon kind gets wanderers and the other
  // kinds there get none. The second switch is reached only elsewhere, so its place after this
  // line matters.
  if (IsIceQueenCastleLevel()) return kind != kLevelKindIceCastleDungeon;
  switch (kind) {
    case kLevelKindDwarvenBattlefield:
    case kLevelKindPalaceYard:
    case kLevelKindPalaceThroneRoom:
    case kLevelKindGoblinCamp:
    case kLevelKindUltimateBattleground:
    case kLevelKindMerchantVault:
    case kLevelKindChaosArena:
      return true;
    default: break;
  }
  // The fungus caverns stop sending wanderers as soon as either count for the overlord is above
  // zero.
  return (kind >= kLevelKindFungusCavernsFirst && kind <= kLevelKindFungusCavernsLast) &&
         (GetMonsterTypeDeathCount(kFungoidOverlord) > 0 ||
          GetMonsterTypeKillCount(kFungoidOverlord) > 0);
}

// The chance falls with the turns spent on this level and with the monsters alive, and rises with
// depth. For example, 1000 turns, dungeon level 8 and 5 monsters give 10 - 2 + 2 - 5 = 5; the roll
// of 1 to 100 must be below that, so 4 rolls in 100 succeed.
bool WandererComes(int kind) {
  const int turns = Game.Vitals.turnCounterOnLevel;
  int chance = 10 - turns / 500 + GetDungeonLevel() / 4 - GetLiveMonsterCount();
  if (kind == kLevelKindHugeCavern || kind == kLevelKindOpenCave) chance += 30;
  if (kind == kLevelKindStenchOfDeath) chance += 10;
  // Adds half the number of map squares, which outweighs the other terms on a map of ordinary
  // size, so the level keeps filling.
  if (kind == kLevelKindMovingForest) chance += MapWidth * (MapHeight - 5) / 2;
  if (kind == kLevelKindSmallCave) chance += 25;
  // The floor of 2 leaves one roll in 100 however crowded or old the level is.
  if (Random(100) + 1 < std::max(2, chance)) return true;
  // A second way in after a failed roll: on every 66th turn of the game's own counter, not of the
  // level's, a wanderer comes for certain.
  return kind == kLevelKindRuzazPalace && Game.Vitals.turnCounter % 66 == 0;
}

Monster* NewWanderer(int kind) {
  if (LevelKindHasOwnMonsters()) {
    Monster* m = CreateMonster(RandomMonsterTypeForLevelKind(kind));
    switch (kind) {
      case kLevelKindBorderlandSettlement:
        m->attitude = kAttitudePeaceful;
        m->flags |= kMonsterOwnName;
        m->group = 9;
        // The name is asked for after creation because NextWanderingName reads the monster's
        // gender to choose an ending.
        SetMonsterName(m, NextWanderingName(m));
        break;
      case kLevelKindMountainVillage:
        // Each Random(2) is a fresh draw, so the shares halve: 1/2 peaceful, 1/4 friendly, 1/8
        // standard and 1/8 aggravated.
        m->attitude = Random(2) == 0   ? kAttitudePeaceful
                      : Random(2) == 0 ? kAttitudeFriendly
                      : Random(2) == 0 ? kAttitudeStandard
                                       : kAttitudeAggravated;
        break;
      case kLevelKindAssassinsGuild:
        m->attitude =
            Game.Identity.classIndex == kAssassin ? kAttitudePeaceful : kAttitudeAmbushing;
        break;
      case kLevelKindThievesTunnels:
        m->group = 8;
        break;
      default: break;
    }
    return m;
  }
  // The special kinds come in 9 of 10, 2 of 3 and 1 of 30 cases on their levels. All other cases
  // fall through to a random monster for the mean of dungeon level and PC level, rounded down: 10
  // and 5 give 7.
  if (kind == kLevelKindMovingForest && Random(10) != 0) return CreateMonster(kAnimatedTree);
  if (kind == kLevelKindStenchOfDeath && Random(3) != 0) return CreateRandomUndead();
  if (kind == kLevelKindIntenseTension && Random(30) == 1) return CreateMonster(kBattleBunny);
  return CreateRandomMonster((GetDungeonLevel() + Game.Vitals.level) / 2);
}

// A wanderer must start out of the PC's sight and beyond range 18, so that it seems to have walked
// in from elsewhere.
bool IsWandererSquare(const Monster* m, int x, int y, int kind, const Room* pc_room) {
  if (IsSquareUnfitForMonster(m, x, y) || IsSquareInView(x, y) || PCCanSeeSquare(x, y) ||
      GetTile(x, y) == kTileBorder || IsWithinRangeOfPC(x, y, 18)) {
    return false;
  }
  // The null test is needed because RoomAt may give null for a square outside any room: with the
  // PC in no room, the comparison alone would then reject all such squares.
  if (kind != kLevelKindHugeCavern && pc_room != nullptr && RoomAt(x, y) == pc_room) return false;
  return !(kind == kLevelKindArenaDungeon && x >= MapWidth / 2 && IsRoomAt(x, y));
}

// Must run before the move, while the monster still stands on (x, y), since what the PC sees is
// judged at that moment. The ability is recorded only for a teleport that was not forced.
void AnnounceDeparture(const Monster* m, int x, int y, int forced) {
  if (!PCCanSeeSquare(x, y)) return;
  if (CanPCSeeMonster(m)) {
    PrintMessage("%s suddenly disappears!", GetMonsterSubjectName(m).c_str());
    if (forced == 0) RecordMonsterAbility(m, kMonsterAbilityTeleports);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a popping sound.");
  }
}

void AnnounceArrival(const Monster* m, int x2, int y2, bool start_in_view, int forced) {
  if (!PCCanSeeSquare(x2, y2)) return;
  // A PC who cannot see the newcomer gets a sound at most, and a deaf one gets nothing.
  // start_in_view only chooses the wording: "another" popping sound fits when the departure was
  // close enough to be heard too.
  if (IsPCBlind() || (IsInvisibleMonsterAt(x2, y2) && !PCHasIntrinsic(kSeeInvisible))) {
    if (!IsPCDeaf()) {
      PrintYouMessage(start_in_view ? "immediately hear another popping sound."
                                    : "suddenly hear a popping sound.");
    }
    return;
  }
  PrintMessage("Suddenly %s appears!", GetMonsterIndefiniteName(m).c_str());
  if (forced == 0) RecordMonsterAbility(m, kMonsterAbilityTeleports);
}

// Returns true when the teleport must stop, with the message already printed. An offended casino
// guard also turns on the PC, unless he is a companion or is aggravated already; in those two
// cases he only resists.
bool ResistsTeleport(Monster* m) {
  if (m->type != kArenaMaster && m->type != kBigCasinoGuard) return false;
  const std::string name = GetMonsterSubjectName(m);
  PrintMessage("%s resists!", name.c_str());
  if (m->type == kBigCasinoGuard && m->attitude != kAttitudeAggravated &&
      m->attitude != kAttitudeCompanion) {
    if (CanPCSeeMonster(m)) {
      PrintMessage(IsPCDeaf() ? "%s advances menacingly!" : "%s growls with fury and advances menacingly!",
                   name.c_str());
    } else if (!IsPCDeaf()) {
      PrintMessage("%s growls with fury!", name.c_str());
    }
    m->attitude = kAttitudeAggravated;
    m->flags |= kMonsterAwake;
    m->ActionChanged = 1;
  }
  return true;
}

// Where each important person of Vezavoz keeps the flag of his hint.
int VillagerSlot(int type) {
  switch (type) {
    case kBabyWaterDragon: return 0;
    case kDruidMonster: return 1;
    case kVillageElder: return 2;
    case kSheriff: return 3;
    case kFool: return 4;
    // Tells GiveChaosSourceHint that this monster is none of the five; the other results index
    // ChaosSourceHintFlags.
    default: return -1;
  }
}

void SpeakChaosHint(Monster* m) {
  const bool novice = Game.Vitals.level <= 5;
  switch (m->type) {
    case kDruidMonster:
      MonsterSaysQuoted(m, "The unbalance started somewhere in the wester central part of the Vuzirara Chain.");
      MonsterSaysQuoted(m, "Go there and seek the source of Chaos - and then defeat it to restore balance!");
      if (novice) MonsterSaysQuoted(m, "But first make sure that you get more training lest you will be slain by darkness.");
      break;
    case kBabyWaterDragon:
      MonsterSaysQuoted(m, "*Dark hole west hides terrible thhings!*");
      MonsterSaysQuoted(m, "*Me not go there without mommy!*");
      if (novice) MonsterSaysQuoted(m, "*You also take your mommy!*");
      break;
    case kFool:
      MonsterSaysQuoted(m, "Ze wesssst is da source of dis mess *burp*!");
      MonsterSaysQuoted(m, "Dark caves *hicks* hide ssome... thing... messy, ya know?");
      break;
    case kVillageElder:
      MonsterSaysQuoted(m, "We have been troubled by dark forces from the west.");
      MonsterSaysQuoted(m, "Old stories speak about a strange cave in the central western area... ye might want to go there!");
      if (novice) MonsterSaysQuoted(m, "But me feels ye should earn more experience before you venture into that dark region.");
      break;
    case kSheriff:
      MonsterSaysQuoted(m, "Hordes of darkness have emerged in the west of the Vuzirara Chain.");
      MonsterSaysQuoted(m, "Do our community a service and try to stop the stench of Chaos originating there!");
      break;
    default: break;
  }
  // The fool and the sheriff share one warning for a PC of level 5 or below, so it stands after
  // the switch; the others have their own in their cases.
  if ((m->type == kFool || m->type == kSheriff) && novice) {
    MonsterSaysQuoted(m, "But first train a bit harder lest you will become an easy target for the forces of Chaos.");
  }
}

// The first kind in type order that meets the test, after a bounded number
// of random draws found none; -1 when no kind does.
template <typename Test>
int FirstFittingKind(Test test) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (test(type)) return type;
  }
  return -1;
}

}  // namespace

// Returns 1 only when the monster stands on its new square at the end. A power of 0 or less skips
// the magic resistance, and the order of the tests keeps an empty or off-map square from being
// read as a monster.
int TeleportMonsterAt(int x, int y, int power, int forced) {
  const bool start_in_view = IsOnMap(x, y) && IsSquareInView(x, y);
  Monster* m = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  if (m == nullptr || (power > 0 && MonsterResistsMagic(m, power)) || m->type == kFool ||
      m->type == kMadMinstrel || m->type == kOldCrone) {
    PrintMessage("Nothing happens.");
    return 0;
  }
  if (ResistsTeleport(m)) return 0;
  int x2 = x;
  int y2 = y;
  RandomMonsterTeleportSquare(x, y, &x2, &y2);
  // x2 and y2 start as the old square, so unchanged values mean that no destination was found.
  if (x2 == x && y2 == y) {
    PrintMessage("Nothing happens.");
    return 0;
  }
  AnnounceDeparture(m, x, y, forced);
  if (m->type == kShopkeeper) RaiseShopAlarm();
  MoveMonsterTo(x, y, x2, y2, m);
  // Placing may end otherwise than asked, so the arrival is announced and the trap tested only if
  // this very monster now holds the square. Only the pointer is compared here; the record is not
  // read.
  if (GetMonsterAt(x2, y2) != m) return 0;
  AnnounceArrival(m, x2, y2, start_in_view, forced);
  CheckMonsterTrapAt(x2, y2);
  return 1;
}

// One call brings one wanderer at most. WandererComes stands last in the test, so the dice are
// rolled only on a level that admits wanderers and still has room for them.
void GenerateWanderingMonster() {
  const int kind = CurrentLevelKind();
  if (GetLiveMonsterCount() >= GetMaxMonstersForLevel() ||
      CurrentLevelInfo().wandering_monsters_allowed == 0 || HasChallengeRule(kChallengeNoRecurringMonstersRule) ||
      NoWanderersHere(kind) || !WandererComes(kind)) {
    return;
  }
  Monster* m = NewWanderer(kind);
  if (m == nullptr) return;
  const Room* pc_room =
      IsOnMap(Game.Vitals.x, Game.Vitals.y) ? RoomAt(Game.Vitals.x, Game.Vitals.y) : nullptr;
  int x = -1;
  int y = -1;
  // The bottom five rows are left out of the draw, as in the other scans of the map here. The
  // first fitting square ends the search; without one, x stays -1.
  for (int draw = 0; draw < kNoSquareDraws; ++draw) {
    const int cx = Random(MapWidth);
    const int cy = Random(MapHeight - 5);
    if (IsWandererSquare(m, cx, cy, kind, pc_room)) {
      x = cx;
      y = cy;
      break;
    }
  }
  // The product runs from 0 to 36 and leans low: 13 of the 49 pairs contain a zero and add
  // nothing.
  if (kind == kLevelKindInfinity) m->gained_levels += Random(7) * Random(7);
  // Runs after NewWanderer has set the attitude, because IsHostileToPC depends on it.
  if (MonsterSpecialDefense(m, kMonsterDefenseInnocent) != 0 && IsHostileToPC(m)) {
    m->extra_flags |= kMonsterLostInnocence;
  }
  // The test for x < 0 must come first, since it keeps the coordinates of a failed search away
  // from the map lookups. A monster that cannot be placed is deleted, for no list of the level
  // holds it yet and nothing else would release it.
  if (x < 0 || IsMonsterAt(x, y) || !CanMonsterEnter(m, x, y) || IsSquareUnfitForMonster(m, x, y) ||
      PCCanSeeSquare(x, y)) {
    DeleteMonster(&m);
    return;
  }
  PlaceMonster(x, y, m);
}

// The free square is sought before anything is created, so a crowded surrounding costs only the
// message and leaves no record to release.
void SummonFriend(int level) {
  int x = -1;
  int y = -1;
  int blocked = 1;
  FindFreeSquareNearPC(&x, &y, &blocked);
  if (x < 0 || blocked != 0) {
    PrintYouMessage("feel as if you have lost a good friend.");
    return;
  }
  // A birthday in month 0 gives better terms: 500 instead of 250 as the first argument, and five
  // levels more up to a cap of 50. Level 20 thus asks for 25, and level 48 for 50.
  const bool raven = MonthOfDay(Game.Birthday) == 0;
  const int type = raven ? ChooseStrongestRandomType(500, std::min(50, level + 5))
                         : ChooseStrongestRandomType(250, level);
  Monster* m = CreateMonster(type);
  m->attitude = kAttitudeCompanion;
  if (PlaceMonster(x, y, m) == nullptr) return;
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("Suddenly %s appears!", GetMonsterIndefiniteName(m).c_str());
  } else {
    PrintYouMessage("feel the presence of a friend.");
  }
}

// The old record is deleted on success, so callers must not use their pointer afterwards. Hit
// points and other values not copied below are those of the new monster. If no other kind can be
// found, the old monster stays untouched.
void ReplaceMonster(Monster* monster) {
  const int x = monster->x;
  const int y = monster->y;
  const int level = GetDungeonLevel();
  int type = monster->type;
  for (int draw = 0; draw < kBoundedKindDraws && type == monster->type; ++draw) {
    type = RandomMonsterType(level);
  }
  // The draws may keep giving the same kind; then the first other kind with a weight above zero
  // and a level no higher than the dungeon level is taken.
  if (type == monster->type) {
    type = FirstFittingKind([monster, level](int t) {
      return t != monster->type && MonsterTypeWeight(t) > 0 && GetMonsterTypeLevel(t) <= level;
    });
  }
  if (type < 0) return;
  Monster* replacement = CreateMonster(type);
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s suddenly disappears and", GetMonsterSubjectName(monster).c_str());
    PrintMessage("%s appears as replacement!", GetMonsterIndefiniteName(replacement).c_str());
  }
  SetMajorMonsterAction(replacement, monster->major_action, monster->major_target,
                        monster->major_value);
  // The position is copied before the minor order, which keeps it for this target and would erase
  // it for another.
  if (monster->minor_target == kTargetSquare) {
    replacement->target_x = monster->target_x;
    replacement->target_y = monster->target_y;
  }
  SetMinorMonsterAction(replacement, monster->minor_action, monster->minor_target,
                        monster->minor_value);
  // These copies must follow the two orders, because the setters change ActionChanged themselves
  // and an attack order clears a bit of extra_flags.
  replacement->ActionChanged = monster->ActionChanged;
  replacement->extra_flags = monster->extra_flags;
  replacement->status_bits = monster->status_bits;
  // An own name belongs to the old monster, so both its flag and its text are dropped.
  replacement->flags = monster->flags & ~kMonsterOwnName;
  SetMonsterName(replacement, "");
  // The belongings must be dropped while the old record exists, and the square must be empty
  // before the replacement is placed. This is why x and y were saved at the start.
  DropMonsterInventory(monster);
  DeleteMonsterAt(x, y);
  if (PlaceMonster(x, y, replacement) != nullptr && PCCanSeeSquare(x, y)) DrawSquare(x, y);
}

// Seen statues get a message each, unseen ones share a single message after the scan. The attitude
// is not changed here; the attack order alone makes them hostile in the sense of IsHostileToPC.
void AwakenStatueGuardians() {
  if (CurrentLevelKind() != kLevelKindPalaceYard) return;
  bool unseen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight - 5; ++y) {
      Monster* m = GetMonsterAt(x, y);
      if (m == nullptr || (m->type != kStoneStatue && m->type != kStoneGolem) ||
          m->attitude != kAttitudePeaceful) {
        continue;
      }
      if (CanPCSeeMonster(m)) {
        PrintMessage("%s suddenly moves towards you in a threatening manner!",
                     GetMonsterSubjectName(m).c_str());
      } else {
        unseen = true;
      }
      OrderMonsterToAttack(m, kTargetPC);
      m->extra_flags &= ~kMonsterExtraHeldInPlace;
    }
  }
  if (!unseen) return;
  if (IsPCDeaf()) {
    PrintMessage("For a moment the ground shakes violently!");
  } else {
    PrintYouMessage("hear a vile screeching sound as if ancient stone begins to move!");
  }
}

// Returns 1 only for a guardian that was placed without being seen. A failed placement and a seen
// one both return 0, so the result tells the caller whether a message is still owed, not whether
// the guardian exists. Three in four are statues, the rest golems.
int PlaceStatueGuardian(int x, int y) {
  if (!IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y) ||
      (x == Game.Vitals.x && y == Game.Vitals.y) || GetTile(x, y) == kTileMagma) {
    return 0;
  }
  Monster* m = CreateMonster(Random(4) != 0 ? kStoneStatue : kStoneGolem);
  m->attitude = kAttitudePeaceful;
  m->extra_flags |= kMonsterKeepsHome;
  if (PlaceMonster(x, y, m) == nullptr) return 0;
  if (!CanPCSeeMonster(m)) return 1;
  PrintMessage("%s grows out of the ground and takes its position as a silent guard.",
               GetMonsterIndefiniteNameCapitalized(m).c_str());
  DrawSquare(x, y);
  return 0;
}

void RaiseStatueGuardians() {
  if (CurrentLevelKind() != kLevelKindPalaceYard) return;
  bool unseen = false;
  for (int c = 45; c <= 53; c += 2) {
    // The call stands left of the || on purpose: with unseen first, the first unseen guardian
    // would stop the placing of the rest. Five columns (45, 47, 49, 51, 53) in two rows make ten
    // squares.
    for (int r : {7, 10}) unseen = PlaceStatueGuardian(BoxLeft() + c, BoxTop() + r) != 0 || unseen;
  }
  if (!unseen) return;
  // A deaf PC skips the listening check and feels the ground shake, as does one who fails it.
  if (!IsPCDeaf() && PCSkillCheck(kSkillListening, 200) != 0) {
    PrintYouMessage("hear a rumbling sound!");
  } else {
    PrintMessage("The ground seems to be shaking slightly.");
  }
}

// Changes the attitude as well as the plan, so a second call finds no peaceful member left among
// those already turned and prints nothing for them.
void TurnGroup7Hostile() {
  if (CurrentLevelKind() != kLevelKindPalaceHalls) return;
  bool any = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight - 5; ++y) {
      Monster* m = GetMonsterAt(x, y);
      if (m == nullptr || m->group != 7 || m->attitude != kAttitudePeaceful) continue;
      m->attitude = kAttitudeAggravated;
      m->flags |= kMonsterAwake;
      OrderMonsterToAttack(m, kTargetPC);
      any = true;
    }
  }
  if (!any) return;
  if (IsPCDeaf()) {
    PrintYouMessage("sense a foreboding of disaster!");
  } else {
    PrintYouMessage("are welcomed by hateful screams!");
  }
  ForceMoreNow();
}

// Checks the two ordinary dwarf kinds and those that IsSpecialDwarfType names; a single kill of
// one of them is enough.
bool HasPCKilledDwarf() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const bool dwarf = type == kDwarfMonster || type == kFemaleDwarf || IsSpecialDwarfType(type);
    if (dwarf && GetMonsterTypeKillCount(type) > 0) return true;
  }
  return false;
}

// Gives the first hostile monster next to the PC that is neither paralysed nor asleep, scanning
// column by column, or null if the PC may leave. Row and column name the level the PC is heading
// for.
Monster* FindExitBlockingMonster(int row, int column) {
  Monster* candidate = nullptr;
  // The break below leaves only the inner loop, so the outer condition has to test the candidate
  // too.
  for (int x = Game.Vitals.x - 1; x <= Game.Vitals.x + 1 && candidate == nullptr; ++x) {
    for (int y = Game.Vitals.y - 1; y <= Game.Vitals.y + 1; ++y) {
      Monster* m = GetMonsterAt(x, y);
      if (m == nullptr || !IsHostileToPC(m) || IsMonsterParalyzed(m) ||
          (m->status_bits & kMonsterStatusSleep) != 0) {
        continue;
      }
      candidate = m;
      break;
    }
  }
  // The slot is checked before LevelInfoAt uses it. A monster blocks only the way into the
  // wilderness or any exit from depth 1 of the infinite dungeon.
  if (candidate == nullptr || !IsLevelSlot(row, column)) return nullptr;
  const bool to_wilderness = LevelInfoAt(row, column).Kind == kLevelKindWilderness;
  const bool caves_top =
      CurrentLevelKind() == kLevelKindInfiniteDungeon && Game.InfiniteDungeonDepth == 1;
  return to_wilderness || caves_top ? candidate : nullptr;
}

// Returns 1 when the action must not go on. Once the dragon is found, that holds on every path,
// even if the player insists: insisting only wakes her and brings her to the PC's side.
int GuardianForbidsAction(const char* verb_upper, const char* verb, int x, int y) {
  if (CurrentLevelKind() != kLevelKindUnderwaterCave || !HasItemsAt(x, y)) return 0;
  Monster* dragon = FindMonsterOfType(kGreatWaterDragon);
  if (dragon == nullptr) return 0;
  ForceMoreForNextMessage();
  if ((dragon->flags & kMonsterAwake) != 0) {
    VoiceSays("You hear a booming voice in your mind", "*NO*");
    PrintMessage("A magical force brutally blocks your attempt!");
    return 1;
  }
  VoiceSays("You hear a booming voice in your mind", "*DO NOT DARE TO %s THAT, MORTAL*",
            verb_upper);
  if (!AskDoYouWant("%s something nonetheless", 0, verb)) return 1;
  // She is roused before a free square is sought, so she is hostile even when there is no room
  // beside the PC and she stays where she was.
  dragon->ActionChanged = 1;
  dragon->flags |= kMonsterAwake;
  dragon->attitude = kAttitudeAggravated;
  int fx = -1;
  int fy = -1;
  int blocked = 1;
  FindFreeSquareNearPC(&fx, &fy, &blocked);
  if (fx < 0 || blocked != 0) {
    PrintYouMessage(
        "feel as if you are in trouble... and the source of trouble magically seems to block "
        "your attempt, too!");
    return 1;
  }
  MoveMonsterTo(dragon->x, dragon->y, fx, fy, dragon);
  if (IsSquareInView(fx, fy)) {
    PrintMessage("Suddenly %s appears at your side!", GetMonsterDefiniteName(dragon).c_str());
  } else {
    PrintYouMessage("are hit by an enormous gust of wind!");
  }
  return 1;
}

// Counting before and after setting the flag makes the reward fall once, on the step from 2 to 3
// different villagers. Asking the same one again leaves the count unchanged, and a fourth or fifth
// villager finds 3 or more already there.
void GiveChaosSourceHint(Monster* monster) {
  const int slot = VillagerSlot(monster->type);
  if (slot < 0) return;
  const int before = CountChaosSourceHints();
  Quests().ChaosSourceHintFlags[slot] = 1;
  if (before != 2 || CountChaosSourceHints() != 3) return;
  const QuestDefinition& told = QuestTable[kImportantPeopleQuest];
  AnnounceQuestCompleted(kImportantPeopleQuest, told.phrase, told.experience);
  SpeakChaosHint(monster);
  AnnounceNewQuest(kCavesOfChaosQuest);
  Quests().ChaosSourceQuestState = 1;
}

std::string NextWanderingName(const Monster* monster) {
  // A negative counter is read as 0, and the sum is formed in 64 bits so that it stops at
  // INT32_MAX instead of overflowing.
  const int64_t i = std::max(0, Game.WanderingNameCounter);
  Game.WanderingNameCounter = static_cast<int32_t>(std::min<int64_t>(i + 1, INT32_MAX));
  std::string name = kWanderingNameTable[static_cast<size_t>(i % kWanderingNames)];
  // The ending runs one step ahead of the name: counter 0 takes "Aldren" and ending 1, which gives
  // "Aldrenia" for a female.
  if (monster->gender == kFemale) name += kFemaleEndings[static_cast<size_t>((i + 1) % 7)];
  if (i + 1 > kWanderingNames - 1) {
    name += " " + RomanNumeral(static_cast<int>((i + 1) / kWanderingNames + 1));
  }
  return name;
}

// One bit shared with the mask is enough to fit. The fallback kind is found before the draws, so a
// mask without any candidate fails at once, and the bounded loop always has something to return.
int RandomMonsterTypeOfRacePattern(unsigned int mask) {
  const int level = GetDungeonLevel();
  auto fits = [mask](int type) { return (GetMonsterDefinition(type).flags & mask) != 0; };
  const int first = FirstFittingKind([&fits, level](int type) {
    return fits(type) && MonsterTypeWeight(type) > 0 && GetMonsterTypeLevel(type) >= level;
  });
  if (first < 0) {
    FatalError("No monster with race pattern %d available at dungeon level %d.",
               static_cast<int>(mask), level);
  }
  for (int draw = 0; draw < kBoundedKindDraws; ++draw) {
    const int type = RandomMonsterType(level);
    // A draw can be negative, so it is tested before fits looks up its definition.
    if (type >= 0 && fits(type)) return type;
  }
  return first;
}

std::string RandomChaoticMonsterName() {
  auto fits = [](int type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // Both the name and the plural must exist, because the last line may return either.
    return kind.frequency != 0 && kind.alignment == 0 && kind.size >= 2 &&
           !GetMonsterTypeName(type).empty() && !GetMonsterTypePlural(type).empty();
  };
  int type = -1;
  for (int draw = 0; draw < kBoundedKindDraws && type < 0; ++draw) {
    // Draws cover only the first DrawnMonsterKindCount() kinds, while the fallback search goes
    // through all kMonsterKindCount.
    const int drawn = Random(DrawnMonsterKindCount());
    if (fits(drawn)) type = drawn;
  }
  if (type < 0) type = FirstFittingKind(fits);
  if (type < 0) return "monsters";
  // Three results in four are plurals; the plain word "monsters" above serves when no kind fits at
  // all.
  return Random(4) != 0 ? GetMonsterTypePlural(type) : GetMonsterTypeName(type);
}

}  // namespace varn
