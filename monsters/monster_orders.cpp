/*
 * Gives monsters their orders and spreads anger and alarm through a level. An order has a major
 * and a minor half, each with an action, a target and a value, and OrderMonsterToAttack sets both.
 * MonsterNoticesPC decides how a monster reacts to the PC, while RaiseAlarm picks, by the victim's
 * type and the kind of level, who else joins in. The alarms share Game.CurrentAttackerSerial,
 * which must be set before they run: 0 means that no monster is attacking, and the blame then
 * falls on the PC. Level-wide rules walk a list gathered beforehand.
 */
#include "monsters/monster_orders.h"

#include <algorithm>
#include <vector>

#include "character/skills.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "town/shop_watch.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

// At 1 the PC's stealth can keep a monster from noticing in MonsterNoticesPC; at any other value
// that check is skipped.
int StealthNoticeFlag = 1;

namespace {

constexpr int kReasonTargetFlees = 3;
constexpr uint32_t kLevelFlagRoyalTreasure = 0x2;
constexpr uint32_t kLevelFlagLairAsleep = 0x80;

// The monsters of the map, column by column and row by row, gathered first
// so that the rules may give orders while they walk.
std::vector<Monster*> MapMonsters() {
  std::vector<Monster*> monsters;
  for (int x = 0; x < MapWidth; ++x) {
    // The last five rows are left out; AlarmMonstersAround stops at the same row with its bound of
    // MapHeight - 6.
    for (int y = 0; y < MapHeight - 5; ++y) {
      if (Monster* m = GetMonsterAt(x, y)) monsters.push_back(m);
    }
  }
  return monsters;
}

// The members of a group that acts as one, from a copy of the list, so an
// order given inside a monster walk never touches the walk's cursor.
std::vector<Monster*> GroupMembers(const Monster* monster) {
  std::vector<Monster*> members;
  // Group 0 means no group, so the monster acts alone. The const is cast away because the callers
  // write orders through the result.
  if (monster->group == 0) return {const_cast<Monster*>(monster)};
  // The walk starts behind the head node, and nodes without a monster are passed over.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster != nullptr && node->monster->group == monster->group) {
      members.push_back(node->monster);
    }
  }
  return members;
}

bool IsHostile(const Monster* m) {
  return m->attitude == kAttitudeAggravated || m->attitude == kAttitudeSlightlyAggravated;
}

bool IsAttackingAnything(const Monster* m) {
  // Both halves of the order must say attack; whom the monster attacks does not matter.
  return m->minor_action == kMonsterActionAttackTarget && m->major_action == kMonsterActionAttack;
}

const char* PronounByGender(const Monster* m) {
  return m->gender == kMale ? "he" : m->gender == kFemale ? "she" : "it";
}

void AnnounceCharge(Monster* m, int target) {
  const bool seen = CanPCSeeMonster(m);
  // Stands in for the sight of the charge when the PC cannot see the monster; a deaf PC gets no
  // message at all.
  auto sound = [m] {
    if (IsPCDeaf()) return;
    if (m->type == kJuggernaut) {
      PrintMessage("Suddenly a rolling thunder erupts!");
    } else {
      PrintYouMessage("hear a thundering noise nearby!");
    }
  };
  if (target == kTargetPC) {
    if (seen) {
      PrintMessage("%s charges at you with thundering might!", GetMonsterSubjectName(m).c_str());
    } else {
      sound();
    }
  } else if (target >= 0) {
    if (seen) {
      if (const Monster* victim = FindMonsterBySerial(target)) {
        const std::string name = GetMonsterSubjectName(m);
        PrintMessage("%s charges at %s!", name.c_str(), GetMonsterDefiniteName(victim).c_str());
      }
    } else if (IsLinePassable(Game.Vitals.x, Game.Vitals.y, m->x, m->y)) {
      sound();
    }
  }
  // The speed rises whether or not a message was shown. SetMinorMonsterAction calls this only
  // while speed_change is 0, so the bonus does not pile up.
  m->speed_change += GetMonsterAbilityValue(m, 0);
}

// The attacker of a rule: A, or the PC when no monster attacks or the
// responder is the attacker itself.
int AttackTargetFor(const Monster* responder) {
  const int attacker = Game.CurrentAttackerSerial;
  return attacker != 0 && attacker != responder->serial ? attacker : kTargetPC;
}

void TurnOrAttackPC(Monster* m) {
  // A result of 0 means there was no other monster to strike back at, so the PC becomes the
  // target.
  if (RetaliateAgainstAttacker(m) == 0) OrderMonsterToAttack(m, kTargetPC);
}

void GreetAsDwarf(Monster* m) {
  // Peace is set before any of the early returns. It undoes the hostility that MonsterNoticesPC
  // has just given the dwarf.
  m->attitude = kAttitudePeaceful;
  // An own name marks the greeting as done. The returns below leave the dwarf unnamed, so a PC who
  // was deaf, unseen or outside a room can still be greeted later.
  if (HasMonsterOwnName(m)) return;
  if (IsPCDeaf()) {
    if (CanPCSeeMonster(m)) {
      PrintMessage("%s looks at you with a puzzled expression.", GetMonsterSubjectName(m).c_str());
    }
    return;
  }
  if (!MonsterCanSeePC(m)) return;
  const std::string name = GetMonsterSubjectName(m);
  if (m->type == kAncientDwarf) {
    PrintMessage(
        "%s mumbles in a coarse voice: \"Well met, %s! Me name is Thrundarr and I am the elder "
        "of this humble settlement.\"",
        name.c_str(), Game.Identity.name);
    SetMonsterName(m, "Thrundarr");
  } else {
    if (!IsRoomAt(Game.Vitals.x, Game.Vitals.y)) return;
    PrintQuotingMessage("%s %s: \"Welcome to Garth's training hall!\".", name.c_str(),
                        GetMonsterSoundVerb(m).c_str());
    SetMonsterName(m, "Garth");
  }
  // SetMonsterName fills only the name buffer, so the flag has to be set along with it.
  m->flags |= kMonsterOwnName;
}

// The type's own reaction when it notices the PC; false when the monster
// only looked puzzled or keeps its peace, so it does not become alert.
bool NoticeByType(int x, int y, Monster* m) {
  switch (m->type) {
    case kRoyalGuardian:
      if (HasLevelFlag(kLevelFlagRoyalTreasure) != 0) ClearLevelFlag(kLevelFlagRoyalTreasure);
      // The sentence is printed in pieces: the subject depends on sight, the rest on hearing. A PC
      // who neither sees nor hears the guardian gets no text.
      if (PCCanSeeSquare(x, y)) {
        PrintMessage("The royal treasure guardian");
        if (IsPCDeaf()) PrintMessage("shouts something at you and angrily advances!");
      } else if (!IsPCDeaf()) {
        PrintMessage("Someone");
      }
      if (!IsPCDeaf()) {
        PrintMessage("shouts \"Die, ye scoundrel! Engaging in burglary is a major crime!\"");
      }
      EndMessageLine();
      return true;
    case kAncientDwarf:
    case kDwarvenWeaponmaster:
      GreetAsDwarf(m);
      return false;
    case kMasterThief:
      if (CanPCSeeMonster(m)) {
        const std::string name = GetMonsterSubjectName(m);
        if (IsPCDeaf()) {
          PrintMessage(
              "%s points towards you and makes a throat-cutting gesture. Then he advances "
              "threatingly!",
              name.c_str());
        } else {
          PrintMessage("%s hisses with hate!", name.c_str());
        }
      } else if (!IsPCDeaf()) {
        PrintYouMessage("hear a hateful hiss as something glides towards you!");
      }
      OrderMonsterToAttack(m, kTargetPC);
      return true;
    case kMummyLord: {
      // The ending completes "hero%s", so a female PC is greeted as "heroine".
      const char* ending = Game.Identity.gender == kFemale ? "ine" : "";
      if (IsPCDeaf()) {
        VoiceSays("A voice in your mind rasps",
                  "Greetings, hero%s!\n\nPermit Us to welcome thee in our chambers.", ending);
        VoiceSays("A voice in your mind rasps", "We have waited for a long time for thee to arrive.");
        VoiceSays("A voice in your mind rasps",
                  "Thy skin will make a nice new wrapping worthy of Us.\n\nPrepare to release the "
                  "rights to thy skin!");
      } else {
        const char* verb = "rasps in a thundering voice";
        MonsterSays(m, verb, "Greetings, hero%s!\n\nPermit Us to welcome thee in our chambers.",
                    ending);
        MonsterSays(m, verb, "We have waited for a long time for thee to arrive.");
        MonsterSays(m, verb,
                    "Thy skin will make a nice new wrapping worthy of Us.\n\nPrepare to release "
                    "the rights to thy skin!");
      }
      // The speech also rouses every ambushing monster on the map, not just those near the
      // speaker.
      WakeAllAmbushers();
      return true;
    }
    case kYeti:
      // MonsterNoticesPC leaves a yeti in these gardens unprovoked, so its anger starts here, once
      // it sees the PC from at most 4 squares away. Elsewhere it is already hostile when it gets
      // here.
      if (CurrentLevelKind() == kLevelKindIceCastleGardens && DistanceToPC(x, y) <= 4 &&
          MonsterCanSeePC(m)) {
        const std::string name = GetMonsterSubjectName(m);
        if (IsPCDeaf()) {
          PrintMessage("%s shows %s enormous teeth as %s charges you!", name.c_str(),
                       GetMonsterPossessive(m).c_str(), PronounByGender(m));
        } else {
          PrintMessage("%s bellows in hateful rage!", name.c_str());
        }
        TurnHostile(m);
        if (Random(4) == 0) m->flags |= kMonsterEnraged;
      }
      return true;
    default: return true;
  }
}

bool IsTownsperson(int type) {
  switch (type) {
    case kFarmerMonster: case kChild: case kGoodwife: case kDruidMonster:
    case kBabyWaterDragon: case kFool: case kVillageElder: case kSheriff:
    case kCarpenter: case kTinyGirl: case kCuteDog: case kAncientSage:
    case kShopkeeper: return true;
    default: return false;
  }
}

bool IsDwarvenCitizen(int type) {
  switch (type) {
    case kDwarfMonster: case kMuscularDwarf: case kDwarvenGuardian: case kFemaleDwarf:
    case kDwarvenChild: case kPriestMonster: case kAncientDwarf: case kDwarvenWeaponmaster:
    case kDwarvenInnkeeper: case kDwarvenSmith: case kDwarvenEliteGuardian:
    case kShopkeeper: return true;
    default: return false;
  }
}

bool IsUnique(const Monster* m) { return MonsterSpecialDefense(m, kMonsterDefenseUnique) != 0; }

void AlarmGong(int responders) {
  // The gong sounds once for the whole alarm, and only if at least one monster answered.
  if (responders > 0 && !IsPCDeaf()) PrintMessage("An alarm gong is rung!");
}

void AlarmAssassins(const Monster* victim) {
  int responders = 0;
  for (Monster* m : MapMonsters()) {
    if (m->attitude != kAttitudeAmbushing && m->attitude != kAttitudePeaceful) continue;
    // A monster that is already fighting keeps its target and does not count as a responder.
    if (IsAttackingAnything(m)) continue;
    if (victim->attitude == kAttitudeAmbushing) m->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(m, AttackTargetFor(m));
    ++responders;
  }
  AlarmGong(responders);
}

void AlarmCasino() {
  int responders = 0;
  for (Monster* m : MapMonsters()) {
    if (m->type != kCasinoGuard && m->type != kBigCasinoGuard) continue;
    if (IsAttackingAnything(m)) continue;
    OrderMonsterToAttack(m, AttackTargetFor(m));
    ++responders;
  }
  AlarmGong(responders);
  // The shop's own alarm does not depend on the guards: it goes off in an attended shop even when
  // none of them responded.
  if (IsShopAttended()) RaiseShopAlarm();
}

void AlarmUnderworld() {
  const int attacker = Game.CurrentAttackerSerial;
  for (Monster* m : MapMonsters()) {
    const int type = m->type;
    if (type == kMasterThief || type == kSheriff || type == kMadDoctor) continue;
    // The attacker must not be called up against its own attack.
    if (attacker != 0 && m->serial == attacker) continue;
    // Crime lords and bouncers always answer. Others join by a random draw, and companions and
    // shopkeepers stay out of it.
    if (type != kCrimeLord && type != kHalfOrcBouncer) {
      if (m->attitude == kAttitudeCompanion || Random(3) != 0 || type == kShopkeeper) continue;
    }
    TurnOrAttackPC(m);
  }
}

void AlarmIceQueensForces() {
  int responders = 0;
  for (Monster* m : MapMonsters()) {
    // Membership of group 2 decides who answers, whatever the monster's type or attitude.
    if (m->group != 2) continue;
    TurnOrAttackPC(m);
    ++responders;
  }
  if (responders > 0 && !IsPCDeaf()) {
    PrintMessage(
        "The whispers suddenly turn into a somewhat more hateful... more threatening murmur. "
        "Filled with urgency.");
  }
}

void CallToArms(Monster* m) {
  // A monster attacker takes the blame first. Only when the PC is blamed do the shop alarm and the
  // kMonsterInnocent flag follow.
  if (RetaliateAgainstAttacker(m) != 0) return;
  if (m->type == kShopkeeper && IsShopAttended()) RaiseShopAlarm();
  OrderMonsterToAttack(m, kTargetPC);
  m->flags |= kMonsterInnocent;
}

void AlarmVillage(const Monster* victim) {
  const bool unique = IsUnique(victim);
  // Read before the walk, because CallToArms may order the victim itself to attack when its turn
  // comes, and a later reading would then end the alarm for the rest. A victim that was already
  // attacking calls nobody.
  const bool victim_attacks = victim->minor_action == kMonsterActionAttackTarget;
  for (Monster* m : MapMonsters()) {
    const int type = m->type;
    if ((type == kChild || type == kGoodwife || type == kTinyGirl) && Random(4) != 0) {
      continue;
    }
    if (m->attitude == kAttitudeCompanion || IsHostile(m) || victim_attacks) continue;
    // A unique victim removes this chance of staying out, though not the one for children and
    // goodwives above.
    if (Random(8) == 0 && !unique) continue;
    CallToArms(m);
  }
}

void AlarmDwarves(const Monster* victim) {
  // Only the plight of a unique victim brings the citizens to arms; children and shopkeepers are
  // still left out.
  if (IsUnique(victim)) {
    for (Monster* m : MapMonsters()) {
      if (m->minor_action == kMonsterActionAttackTarget) continue;
      if (!IsDwarvenCitizen(m->type) || m->type == kDwarvenChild ||
          m->type == kShopkeeper) {
        continue;
      }
      if (RetaliateAgainstAttacker(m) == 0) {
        OrderMonsterToAttack(m, kTargetPC);
        m->flags |= kMonsterInnocent;
      }
    }
  }
  // With no monster to blame, the PC is held responsible, and the alarm is recorded for the level
  // even when the victim is not unique.
  if (Game.CurrentAttackerSerial == 0) {
    CurrentLevelInfo().alarm_raised = 1;
    RaiseShopAlarm();
  }
}

// Not only for ambushers: AlarmMonstersAround and AlarmHive use it on monsters of other attitudes
// as well.
void WakeAmbusher(Monster* m) {
  TurnHostile(m);
  m->flags |= kMonsterAwake;
}

}  // namespace

void SetMajorMonsterAction(Monster* monster, int action, int target, int value) {
  // Clearing the action leaves the old target and value in place and does not reach the rest of a
  // pack.
  if (action == kMonsterActionNone) {
    monster->major_action = action;
    monster->ActionChanged = 1;
    return;
  }
  // The range test relies on the numbering of the action codes: the major actions must lie between
  // kMonsterActionAttack and kMonsterActionFollow.
  if (action < kMonsterActionAttack || action > kMonsterActionFollow) {
    FatalError("Invalid major monster action: %d", action);
  }
  monster->major_action = action;
  monster->major_target = target;
  // The value is narrowed to 16 bits, so callers must pass one that fits.
  monster->major_value = static_cast<int16_t>(value);
  if (action != kMonsterActionAttack) return;
  if ((monster->extra_flags & kMonsterExtraPackAttack) != 0) {
    // Members are written directly instead of through this function: a member with the same flag
    // would pass the order back to the group without end.
    for (Monster* member : GroupMembers(monster)) {
      member->major_action = action;
      member->major_target = target;
      member->major_value = static_cast<int16_t>(value);
    }
  }
  monster->extra_flags &= ~kMonsterExtraHeldInPlace;
}

void SetMinorMonsterAction(Monster* monster, int action, int target, int value) {
  if (action == kMonsterActionNone) {
    monster->minor_action = action;
    monster->ActionChanged = 1;
    return;
  }
  if (action != kMonsterActionWait && action != kMonsterActionGoTo && action != kMonsterActionFlee &&
      action != kMonsterActionWander && action != kMonsterActionAttackTarget) {
    FatalError("Invalid minor monster action: %d", action);
  }
  // Kept before the new order overwrites it, since the charge below depends on what the monster
  // was doing until now.
  const int previous = monster->minor_action;
  auto store = [action, target, value](Monster* m) {
    m->minor_action = action;
    m->minor_target = target;
    m->minor_value = static_cast<int16_t>(value);
    // Any target but kTargetSquare wipes the stored square. With kTargetSquare, target_x and
    // target_y are left for the caller to manage.
    if (target != kTargetSquare) {
      m->target_x = -1;
      m->target_y = -1;
    }
    m->ActionChanged = 0;
  };
  store(monster);
  if (action == kMonsterActionFlee) {
    // If the PC is walking to attack this very monster, its flight interrupts the walk.
    if (PCWalk().WalkActive != 0 && PCWalk().WalkCommand == kAttackClosestMonsterCommand &&
        PCWalk().WalkTargetSerial == monster->serial) {
      InterruptWalking(kReasonTargetFlees);
    }
    return;
  }
  if (action != kMonsterActionAttackTarget) return;
  if ((monster->extra_flags & kMonsterExtraPackAttack) != 0) {
    for (Monster* member : GroupMembers(monster)) store(member);
  }
  // A charge belongs to the start of an attack: repeating the order to a monster that is already
  // attacking announces nothing. Pack members that merely receive a copy of the order do not
  // charge here.
  if (monster->speed_change == 0 && MonsterHasBehaviour(monster, kMonsterBehaviourCharges) != 0 &&
      previous != kMonsterActionAttackTarget) {
    AnnounceCharge(monster, target);
  }
  monster->extra_flags &= ~kMonsterExtraHeldInPlace;
}

void OrderMonsterToAttack(Monster* monster, int target) {
  // Both halves are needed for IsAttackingAnything to see the attack. The attitude is not touched,
  // so a caller that wants the monster hostile must set it separately.
  SetMajorMonsterAction(monster, kMonsterActionAttack, target, kNoLimit);
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, target, kNoLimit);
}

void TurnMonsterAgainst(Monster* monster, const Monster* other) {
  // A monster already attacking the PC is not drawn away to another target.
  if (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC) {
    return;
  }
  if (monster->attitude == kAttitudeAmbushing) monster->attitude = kAttitudeAggravated;
  // Only the minor half changes, so the major action stays as it was.
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, other->serial, kNoLimit);
}

int RetaliateAgainstAttacker(Monster* monster) {
  const int attacker = Game.CurrentAttackerSerial;
  // Returning 0 leaves the monster unchanged and tells the caller to choose another reaction, such
  // as blaming the PC.
  if (attacker == 0 || attacker == monster->serial || FindMonsterBySerial(attacker) == nullptr) {
    return 0;
  }
  // Peaceful monsters and companions keep their attitude, yet they still get the attack order
  // below.
  if (monster->attitude == kAttitudeStandard || monster->attitude == kAttitudeSlightlyAggravated ||
      monster->attitude == kAttitudeAmbushing) {
    monster->attitude = kAttitudeAggravated;
  }
  OrderMonsterToAttack(monster, attacker);
  return 1;
}

void MonsterNoticesPC(int x, int y, Monster* monster) {
  // A pit reacts as a whole, so none of the rules for single monsters below apply there.
  if (IsPitRoomAt(x, y)) {
    ClearLevelFlag(kLevelFlagLairAsleep);
    EnterMonsterPit();
    return;
  }
  const int type = monster->type;
  // These three types have a greeting or speech in NoticeByType, so they go on even when peace,
  // invisibility or stealth would have stopped them.
  const bool insistent =
      type == kAncientDwarf || type == kDwarvenWeaponmaster || type == kMummyLord;
  bool notices = true;
  if (IsPCInvisible() && MonsterSpecialDefense(monster, kMonsterDefenseSeesInvisible) == 0 &&
      Random(30) != 0) {
    notices = false;
  }
  if (notices && monster->attitude == kAttitudePeaceful) notices = false;
  if ((notices || insistent) && StealthNoticeFlag == 1) {
    // The check gets harder only when the dungeon level exceeds the PC's: level 20 against a PC of
    // level 12 gives 110 + 3 * 8 = 134, while a PC of level 20 or more faces 110.
    const int difficulty = 110 + std::max(0, 3 * (GetDungeonLevel() - Game.Vitals.level));
    if (PCSkillCheck(kSkillStealth, difficulty) != 0 && Random(100) <= 95) notices = false;
  }
  if (!notices && !insistent) return;
  const std::string name = GetMonsterSubjectName(monster);
  // Members of group 3 join the PC instead of turning hostile; the return keeps them from the
  // reactions below.
  if (monster->group == 3) {
    PrintMessage("%s %s with joy as %s sees you!", name.c_str(),
                 GetMonsterSoundVerb(monster).c_str(), PronounByGender(monster));
    monster->attitude = kAttitudeCompanion;
    monster->ActionChanged = 1;
    return;
  }
  if (monster->group == 5) {
    PrintMessage("%s %s with rage as %s sees you and tries to flee after killing you!",
                 name.c_str(), GetMonsterSoundVerb(monster).c_str(), PronounByGender(monster));
    TurnHostile(monster);
    return;
  }
  // The exception leaves the yeti's distance and sight test in NoticeByType to decide about its
  // anger.
  if (!(type == kYeti && CurrentLevelKind() == kLevelKindIceCastleGardens)) {
    TurnHostile(monster);
  }
  // In a chamber or special area the others of the same type are woken together, and the type's
  // own reaction is not played.
  if (HasMapFlag(x, y, kMapFlagChamber | kMapFlagSpecialArea)) {
    WakeMonstersOfKindAround(type, x, y);
    return;
  }
  if (!NoticeByType(x, y, monster)) return;
  // The attitude is tested again because the reaction may have left the monster short of
  // aggravated, as with a yeti that is still too far away.
  if (monster->attitude == kAttitudeAggravated) monster->flags |= kMonsterAwake;
}

void RaiseAlarm(Monster* victim) {
  const int kind = CurrentLevelKind();
  switch (victim->type) {
    case kChaosDiplomat: {
      const int attacker = Game.CurrentAttackerSerial;
      const int target = attacker != 0 ? attacker : kTargetPC;
      // Only a diplomat still held in place reacts. The attack order clears that flag, so a
      // further alarm ends here and the scene does not repeat.
      if (victim->minor_target == target ||
          (victim->extra_flags & kMonsterExtraHeldInPlace) == 0) {
        return;
      }
      if (CanPCSeeMonster(victim)) {
        const std::string name = GetMonsterSubjectName(victim);
        PrintMessage("%s breaks free of %s icy bonds.", name.c_str(),
                     GetMonsterPossessive(victim).c_str());
      }
      if (!IsPCDeaf()) MonsterSays(victim, "screams", "FiNaLlY!");
      OrderMonsterToAttack(victim, target);
      return;
    }
    case kDoppelganger: case kGreaterDoppelganger: case kAssassinMonster:
    case kMasterAssassin: case kAssassinPrince:
      // Away from the guild these types raise no alarm, and the return skips the general rules
      // below.
      if (kind == kLevelKindAssassinsGuild) AlarmAssassins(victim);
      return;
    case kCasinoGuard:
    case kBigCasinoGuard:
      if (kind == kLevelKindFlashyLights) AlarmCasino();
      return;
    case kCrimeLord:
    // Neither this alarm nor the ice queen's depends on the kind of level.
    case kHalfOrcBouncer: AlarmUnderworld(); return;
    case kIceQueen: AlarmIceQueensForces(); return;
    default: break;
  }
  const int type = victim->type;
  if (type == kShopkeeper) RaiseShopAlarm();
  if (IsTownsperson(type)) {
    if (kind == kLevelKindVezavoz) AlarmVillage(victim);
    // A shopkeeper is in both lists, so it alone goes on from the townspeople's rule to the
    // dwarven one.
    if (type != kShopkeeper) return;
  }
  if (IsDwarvenCitizen(type) && kind == kLevelKindDwarvenCity) AlarmDwarves(victim);
}

void AlarmMonstersAround(int x, int y) {
  const bool at_pc = x == Game.Vitals.x && y == Game.Vitals.y;
  Monster* caller = GetMonsterAt(x, y);
  // The area reaches 10 squares each way and is cut at the map's edge: with x = 4 the columns run
  // from 0 to 14.
  for (int cx = std::max(0, x - 10); cx <= std::min(MapWidth - 1, x + 10); ++cx) {
    for (int cy = std::max(0, y - 10); cy <= std::min(MapHeight - 6, y + 10); ++cy) {
      Monster* m = GetMonsterAt(cx, cy);
      if (m == nullptr) continue;
      const int attitude = m->attitude;
      const bool reacts = attitude == kAttitudeStandard || attitude == kAttitudeAmbushing ||
                          (IsHostile(m) && Random(2) != 0);
      if (!reacts) continue;
      // A call from the PC's own square turns the listeners hostile. From any other square they
      // attack the monster standing there, and an empty square moves nobody.
      if (at_pc) {
        WakeAmbusher(m);
      } else if (caller != nullptr && m != caller) {
        if (attitude == kAttitudeStandard || attitude == kAttitudeSlightlyAggravated ||
            attitude == kAttitudeAmbushing) {
          m->attitude = kAttitudeAggravated;
        }
        OrderMonsterToAttack(m, caller->serial);
      }
    }
  }
}

void AlarmHive() {
  for (Monster* m : MapMonsters()) {
    if (!IsHiveMonsterType(m->type) || m->attitude == kAttitudeCompanion) continue;
    // Hive monsters strike back at a monster attacker; failing that, they turn hostile without an
    // explicit attack order from here.
    if (RetaliateAgainstAttacker(m) == 0) WakeAmbusher(m);
  }
}

void WakeAmbushersAround(int x, int y) {
  for (int cx = x - 2; cx <= x + 2; ++cx) {
    for (int cy = y - 2; cy <= y + 2; ++cy) {
      Monster* m = GetMonsterAt(cx, cy);
      if (m != nullptr && m->attitude == kAttitudeAmbushing) WakeAmbusher(m);
    }
  }
}

void WakeAllAmbushers() {
  for (Monster* m : MapMonsters()) {
    if (m->attitude == kAttitudeAmbushing) WakeAmbusher(m);
  }
}

void AggravateLevelMonsters() {
  for (Monster* m : MapMonsters()) {
    // Bouncers qualify whatever their attitude, while drunken dwarves never do; a random draw then
    // decides for each candidate.
    const bool candidate = m->type == kHalfOrcBouncer ||
                           (m->attitude != kAttitudePeaceful && m->attitude != kAttitudeCompanion &&
                            m->type != kDrunkenDwarf);
    if (candidate && Random(2) != 0) {
      m->attitude = kAttitudeAggravated;
      m->flags |= kMonsterAwake;
    }
  }
}

void MonsterGrinsEvilly(Monster* monster) {
  // The flag is set whether or not the PC perceives anything. The ambushers wake in either case,
  // even when a deaf PC gets no message.
  monster->flags |= kMonsterOneTimeEvent;
  if (PCCanSeeSquare(monster->x, monster->y)) {
    if (IsPCDeaf()) {
      PrintMessage("%s seems to grin evilly.", GetMonsterSubjectName(monster).c_str());
    } else {
      PrintYouMessage("hear %s chuckling.", GetMonsterDefiniteName(monster).c_str());
    }
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear someone chuckling evilly.");
  }
  WakeAllAmbushers();
}

void EnrageWatchingMonsters(int type) {
  for (Monster* m : MapMonsters()) {
    if (m->type != type || !MonsterCanSeePC(m)) continue;
    if (m->attitude == kAttitudePeaceful || m->attitude == kAttitudeCompanion) continue;
    if (IsMonsterParalyzed(m) || (m->status_bits & kMonsterStatusSleep) != 0) continue;
    // Confusion and stunning do not rule a monster out, but it must then pass a random draw to
    // react.
    if (IsMonsterConfused(m) && Random(9) != 0) continue;
    if (IsMonsterStunned(m) && Random(3) != 0) continue;
    // A monster with either flag is passed over, so one that was enraged here does not repeat its
    // message while a flag remains.
    if ((m->flags & (kMonsterEnraged | kMonsterAwake)) != 0) continue;
    // Rage needs earlier hostility: a monster that was not yet hostile is only turned hostile by
    // the call below.
    if (IsHostile(m)) {
      m->flags |= kMonsterEnraged | kMonsterAwake;
      if (IsSquareInView(m->x, m->y)) {
        PrintMessage("%s becomes enraged as %s watches you!", GetMonsterSubjectName(m).c_str(),
                     PronounByGender(m));
      }
    }
    TurnHostile(m);
  }
}

}  // namespace varn
