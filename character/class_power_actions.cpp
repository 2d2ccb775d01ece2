// The active class powers that act on monsters and on the PC. The class
// powers screen has marked the action as taking time; a power that ends
// without acting takes it back.
#include "character/class_power_actions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/colors.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "magic/bolts.h"
#include "monsters/action_time.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_status.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// The healing touch may be used again after this many turns.
constexpr int kPowerCooldownTurns = 1000;
// Undead are turned or destroyed this many columns and rows around the PC.
constexpr int kUndeadReach = 10;
// Candidate squares tried for each summoned companion.
constexpr int kSummonTries = 299;
// FireBolt and EraseBoltTrail both get this range in ElementalStorm, so the erasing pass reaches
// as far as the bolts flew.
constexpr int kStormRange = 12;
constexpr int kStormPowerPoints = 120;
// Monsters whose nature lets them be bribed at all: dragons, humanoids,
// demons.
constexpr uint32_t kBribableFlags =
    kMonsterFlagDragon | kMonsterFlagHumanoid | kMonsterFlagDemon;
// Marks of a summoned companion and of a raised corpse.
constexpr uint32_t kSummonedCompanionMark = 0x8;
constexpr uint32_t kRaisedCorpseMark = 0x200;

// Monster type numbers. SummonMajorAnimals draws two of them independently, so both picks can be
// the same type.
constexpr std::array<int, 8> kMajorAnimalTypes = {40, 11, 89, 132, 227, 231, 86, 232};
constexpr std::array<int, 4> kElementalTypes = {164, 94, 169, 173};

int Willpower() { return GetPCAttribute(kWillpower); }

// The stunned and confused checks: a dazed PC fails when Random(n) is above
// its Willpower (the turn passes).
bool FailsStunnedCheck(int n, const char* text) {
  // The draw runs from 0 to n - 1 and is made only for a stunned PC. With n = 40 and Willpower 15,
  // the 24 results from 16 to 39 fail; Willpower 39 or more passes every time. The callers return
  // at once on true without TakeNoTime, which is what lets the turn pass.
  if (!IsPCStunned() || Random(n) <= Willpower()) return false;
  PrintYouMessage("%s", text);
  return true;
}

// The same test for confusion. `you_text` tells whether `text` continues a sentence that begins
// with "You" or is a whole sentence of its own.
bool FailsConfusedCheck(int n, const char* text, bool you_text) {
  if (!IsPCConfused() || Random(n) <= Willpower()) return false;
  if (you_text) {
    PrintYouMessage("%s", text);
  } else {
    PrintMessage("%s", text);
  }
  return true;
}

// Web and pit refusals of the all-round attacks; no time.
bool RefusedWhileStuck() {
  if (Game.StatusFlags.PCInWeb != 0) {
    PrintYouMessage("are too entangled in the %s to do that!", StuckMaterial());
    TakeNoTime();
    return true;
  }
  if (Game.StatusFlags.PCInPit != 0) {
    PrintMessage("Not while stuck in a pit!");
    TakeNoTime();
    return true;
  }
  return false;
}

// Each neighbouring monster in direction order, until the PC can fight no
// more; a blow's own idea of the action's time does not count.
void StrikeAllAround(void (*strike)(int x, int y)) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    // Tested again before each neighbour, not just once, because the fight itself can stun,
    // confuse or paralyse the PC halfway round; the remaining neighbours are then spared.
    if (IsPCParalyzed() || IsPCAsleep() || IsPCStunned() || IsPCConfused()) break;
    int x = 0;
    int y = 0;
    StepPosition(PCX(), PCY(), &x, &y, direction);
    if (!IsMonsterAt(x, y)) continue;
    const int took_time = Game.PCActionTookTime;
    strike(x, y);
    Game.PCActionTookTime = took_time;
  }
}

bool IsShieldAt(int body_part) { return CategoryAtBodyPartOrNone(body_part) == kCategoryShields; }

std::string SubjectName(const Monster* monster) { return GetMonsterSubjectName(monster); }

bool IsUnique(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}

// The holy symbol's part in turning and destroying undead: its blessing
// raises the power, and the PC says what it invokes. A Necromancer calls on
// `necromancer_words` instead.
int64_t PresentHolySymbol(int64_t power, const char* necromancer_words) {
  int source = -1;
  // A Necromancer's pack is not searched at all, so even a carried symbol gives that class no
  // bonus here.
  const Item* symbol = Profession() == kNecromancer
                           ? nullptr
                           : FindBestCarriedItemOfType(kHolySymbol, &source);
  // Without a symbol the power comes back unchanged. A Necromancer whose caller passes nullptr for
  // the words, as TurnUndead does, names the deity like everyone else.
  if (symbol == nullptr) {
    if (Profession() == kNecromancer && necromancer_words != nullptr) {
      PrintYouMessage("%s", necromancer_words);
    } else {
      PrintYouMessage("invoke the name of %s.", PCDeityName().c_str());
    }
    return power;
  }
  // Whole-number division: a power of 18 becomes 27 with status 2, 22 with status 1 and 19 with
  // any other status. In that last case a power below 10 gains nothing.
  if (symbol->status == 2) {
    power += power / 2;
  } else if (symbol->status == 1) {
    power += power / 4;
  } else {
    power += power / 10;
  }
  // The name is taken from a copy cut to one piece, so a stack of symbols is named as a single one
  // and the carried stack keeps its count.
  std::unique_ptr<Item> one = CopyItem(symbol);
  one->pieces = 1;
  PrintYouMessage("valiantly present your %s and invoke the power of %s.", ItemName(one.get()).c_str(),
                  PCDeityName().c_str());
  return power;
}

// The undead within reach, visited column by column and row by row.
template <typename Visit>
void ForEachUndeadInReach(Visit visit) {
  // Covers a square of 21 by 21 centred on the PC, clipped to the map, with no test of sight or of
  // walls. Each monster is looked up only when its square is reached, so `visit` may remove the
  // monster it is given, as DestroyUndead does.
  for (int x = PCX() - kUndeadReach; x <= PCX() + kUndeadReach; ++x) {
    for (int y = PCY() - kUndeadReach; y <= PCY() + kUndeadReach; ++y) {
      if (!IsOnMap(x, y)) continue;
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || MonsterHasFlag(monster, kMonsterFlagUndead) == 0) continue;
      visit(monster, x, y);
    }
  }
}

// A square where a summoned or raised monster may not appear.
bool IsForbiddenArrivalTile(int x, int y) {
  const int tile = GetTile(x, y);
  return tile == kTileWater || tile == kTileMagma || tile == kTileBorder;
}

bool IsSummoningSquare(int x, int y) {
  // The map test stands first because the offsets can point beyond the edge and the later tests
  // look the square up. The last one is needed because both offsets can be 0, which is the PC's
  // own square.
  return IsOnMap(x, y) && IsPassable(x, y) && IsLinePassable(PCX(), PCY(), x, y) &&
         !IsForbiddenArrivalTile(x, y) && !IsMonsterAt(x, y) && !(x == PCX() && y == PCY());
}

// One offset of a candidate square: up to 11 squares either way or none.
int SummonOffset() {
  // The second draw gives -1, 0 or 1 as the sign, so a distance of 7 becomes -7, 0 or 7. Zero
  // comes up in 14 of 36 cases, which favours squares in the PC's own row or column.
  const int distance = Random(12);
  return distance * (Random(3) - 1);
}

bool FindSummoningSquare(int* x, int* y) {
  // `x` and `y` are written only on success. In a cramped place the tries can all miss even though
  // a free square exists, and SummonHelp then goes on without that companion.
  for (int attempt = 0; attempt < kSummonTries; ++attempt) {
    const int dx = SummonOffset();
    const int dy = SummonOffset();
    if (IsSummoningSquare(PCX() + dx, PCY() + dy)) {
      *x = PCX() + dx;
      *y = PCY() + dy;
      return true;
    }
  }
  return false;
}

// A gift the monster does not want: one that keeps things takes it anyway,
// any other leaves it lying.
void RefuseGift(Monster* monster, std::unique_ptr<Item> gift) {
  // Taken first, because the gift is moved away before this function ends; on both paths it has
  // left the PC for good.
  const std::string name = ItemName(gift.get());
  if (MonsterHasInventory(monster)) {
    const MonsterInventory* inventory = GetMonsterInventory(monster);
    // There is room when a slot is free or when the gift stacks with something already held. A
    // monster with a full inventory and no matching stack falls through to the last message, and
    // the gift lands on its square.
    bool room = inventory->stuff_count < kMonsterStuffSize;
    for (int n = 0; !room && n < inventory->stuff_count; ++n) {
      room = ItemsCanStack(inventory->stuff[n].get(), gift.get());
    }
    if (room) {
      PrintMessage("%s grabs the %s greedily but otherwise ignores you!", SubjectName(monster).c_str(),
                   name.c_str());
      AddItemToMonsterStuff(monster, std::move(gift));
      return;
    }
  }
  PrintMessage("%s does not seem to appreciate your gift and simply ignores it.",
               SubjectName(monster).c_str());
  AddItemAt(monster->x, monster->y, std::move(gift));
}

bool RefusesAnyGift(const Monster* monster, const Item* gift) {
  // Any one of these reasons is enough. The roll is made only for a living monster of a bribable
  // kind: with Charisma 20 and an intelligence of 15, a roll of 1 to 100 above 35 refuses. Gold
  // has to pass this test too, since CalmByBribing asks it before looking at what the gift is.
  return !IsLiving(monster) || MonsterHasFlag(monster, kBribableFlags) == 0 ||
         Random(100) + 1 - GetPCAttribute(kCharisma) > MonsterIntelligence(monster) ||
         IsArtifact(gift) || MonsterHasFlag(monster, kMonsterFlagInsect) != 0 || IsUnique(monster);
}

// The kind of each storm bolt.
struct StormBolt {
  const char* name;
  int element;
  int color;
  // Handed to both FireBolt and EraseBoltTrail, as is `bounces`; the two calls must agree on them
  // for the erasing to follow the bolt's path.
  int effect;
  bool bounces;
};
// ElementalStorm uses the position in this table as the kind it draws. Fire has to stay at index
// 0, because on a snow storm level the draw is limited to 1 and 2.
constexpr std::array<StormBolt, 3> kStormBolts = {{
    {"fire bolt", 0, kRed, 0, false},
    {"frost bolt", 6, kWhite, 2, false},
    {"lightning bolt", 4, kYellow, 4, true},
}};

}  // namespace

// The common course of the three heavy blows, which differ in their prompt, their energy and the
// request flag that `pending` points to. The flag is set only around the melee call, which is how
// the bout learns what kind of blow it is. A dazed PC loses the turn, while a pit or an aborted
// prompt gives it back.
void SpecialBlow(const char* message, int energy, int32_t* pending) {
  if (FailsStunnedCheck(40, "are too dazed to attack.")) return;
  if (FailsConfusedCheck(40, "are too confused to attack.", true)) return;
  if (Game.StatusFlags.PCInPit != 0) {
    PrintMessage("Not while stuck in a pit!");
    TakeNoTime();
    return;
  }
  PrintMessage("%s", message);
  const int direction = AskDirection("Bash", false);
  if (direction == kDirectionAborted) {
    TakeNoTime();
    return;
  }
  // Charged once a direction is chosen and before looking at the square, so hitting a door or
  // empty air costs as much as hitting a monster.
  AdjustPCActionTime(energy);
  int x = 0;
  int y = 0;
  StepPosition(PCX(), PCY(), &x, &y, direction);
  if (IsMonsterAt(x, y)) {
    *pending = 1;
    PCMeleeAttackAt(x, y);
    // A request the bout did not use (a miss, a declined attack) is not
    // carried over to a later blow.
    *pending = 0;
  } else if (IsDoorAt(x, y)) {
    PrintMessage("The door groans but doesn't break.");
  } else {
    PrintYouMessage("madly flail at empty air.");
  }
}

void BashAttack() { SpecialBlow("Bash an opponent.", 1500, &Game.PCBashRequested); }

void MightyBlowAttack() {
  SpecialBlow("Deliver a mighty blow to an opponent.", 2500, &Game.PCMightyBlowRequested);
}

void TremendousBlowAttack() {
  SpecialBlow("Deliver a tremendous blow to an opponent.", 4000, &Game.PCTremendousBlowRequested);
}

void WhirlwindAttack() {
  if (FailsStunnedCheck(40, "are too dazed to attack.")) return;
  if (FailsConfusedCheck(40, "are too confused to attack.", true)) return;
  // Only shields in both hands rule the attack out; with a single shield the other hand strikes.
  if (IsShieldAt(kRightHandPart) && IsShieldAt(kLeftHandPart)) {
    PrintYouMessage("might want to use an offensive weapon.");
    TakeNoTime();
    return;
  }
  if (RefusedWhileStuck()) return;
  AdjustPCActionTime(3500);
  // StrikeAllAround takes a plain function pointer, so this lambda must not capture anything; it
  // works on globals instead.
  StrikeAllAround([](int x, int y) {
    // Chosen anew for each blow. The right hand strikes unless it holds a shield and the PC is not
    // fighting with two weapons.
    CurrentAttackHand = IsShieldAt(kRightHandPart) && !IsPCTwoWeaponFighting() ? kLeftHandPart
                                                                              : kRightHandPart;
    PCAttacksMonster(x, y);
  });
  // The hand is a global that outlives this attack, so it is set back to the right hand for
  // whatever attack comes next.
  CurrentAttackHand = kRightHandPart;
}

void CircularKick() {
  if (FailsStunnedCheck(40, "are too dazed to attack.")) return;
  if (FailsConfusedCheck(40, "are too confused to attack.", true)) return;
  if (RefusedWhileStuck()) return;
  AdjustPCActionTime(2500);
  StrikeAllAround(PCKickMonsterAt);
}

void TurnUndead() {
  if (FailsStunnedCheck(40, "are too dazed to turn anything.")) return;
  if (FailsConfusedCheck(40, "The only turning thing is your stomach.", false)) return;
  if (PCHasFateFlags(kFateSilencedGod, 0)) {
    PrintMessage("Nothing seems to happen...");
    return;
  }
  const int profession = Profession();
  const bool full_level = profession == kPriest || profession == kNecromancer;
  // A Priest of level 10 with a favor of 5000 gets 5 + 10 = 15. A Paladin of the same level gets 5
  // + 5 = 10, which is halved to 5 for lack of training. The favor is read here, before the
  // untrained attempt lowers it by 200.
  int64_t power = GetPCGodFavor() / 1000 + (full_level ? PCLevel() : PCLevel() / 2);
  const bool trained = ((profession == kPaladin || profession == kNecromancer) && PCLevel() >= 12) ||
                       (profession == kPriest && PCLevel() >= 6);
  if (!trained) {
    power /= 2;
    AddPCGodFavor(-200);
  }
  // The symbol's bonus comes after the halving, so it is a share of the reduced power.
  power = PresentHolySymbol(power, nullptr);
  AdjustPCActionTime(2000);
  const int will = Willpower() / 3;
  ForEachUndeadInReach([&](Monster* monster, int, int) {
    // Two opposed draws, with ties going to the PC. A saving throw of 10 draws from 0 to 19, and
    // so does the PC with a third of Willpower at 5 and a power of 15. Even a strong monster can
    // therefore draw low and flee.
    const int save = Random(2 * MonsterSavingThrow(monster));
    if (save <= Random(static_cast<int>(will + power))) {
      SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetPC,
                            Random(static_cast<int>(power)) + 4);
      if (CanPCSeeMonster(monster)) PrintMessage("%s cowers in terror.", SubjectName(monster).c_str());
    } else if (CanPCSeeMonster(monster)) {
      PrintMessage("%s does not seem to be affected.", SubjectName(monster).c_str());
    }
  });
}

// Unlike turning, this draws on the PC's level alone and not on the god's favor. Undead whose type
// level is above `max_level` are passed over without a message.
void DestroyUndead(int max_level) {
  if (FailsStunnedCheck(40, "are too dazed to destroy anything.")) return;
  if (FailsConfusedCheck(40, "are too confused to destroy anything.", true)) return;
  const int64_t power = PresentHolySymbol(PCLevel(), "invoke ancient magical spells.");
  AdjustPCActionTime(2500);
  const int will = Willpower() / 3;
  ForEachUndeadInReach([&](Monster* monster, int x, int y) {
    const int type_level = GetMonsterTypeLevel(monster->type);
    if (type_level > max_level) return;
    // All three must hold. The saving throw counts in full here: with 5 from Willpower and a power
    // of 18 the draw ends at 22, so a saving throw of 23 cannot be beaten. The last test spares a
    // monster of type level 30 in 30 of 100 cases.
    const bool destroyed = MonsterSavingThrow(monster) <= Random(static_cast<int>(will + power)) &&
                           !IsUnique(monster) && Random(100) >= type_level;
    // Asked before the monster is killed, since both outcomes need the answer for their message.
    const bool seen = CanPCSeeMonster(monster);
    if (!destroyed) {
      if (seen) PrintMessage("%s does not seem to be affected.", SubjectName(monster).c_str());
      return;
    }
    if (seen) {
      PrintMessage("%s bursts into flames and is destroyed!", SubjectName(monster).c_str());
      FlashGlyph(x, y, kRed, '*');
    }
    // The credit needs the monster's record, so it comes before the kill; `monster` must not be
    // used after KillMonsterAt.
    PCKilledMonster(monster);
    KillMonsterAt(x, y);
  });
}

void HealingTouch() {
  // One die for each level above 24: level 30 rolls 6d6, from 6 to 36. The lower bound of 0 keeps
  // a negative number out of the dice text.
  const int healing = RollDice(Format("%dd6", std::max(0, PCLevel() - 24)));
  const int direction = AskDirection("Heal by touch", true);
  if (direction == kDirectionAborted) {
    TakeNoTime();
    return;
  }
  // Starts as soon as a direction is given, so a touch wasted on an empty square, an unliving
  // monster or an unhurt PC uses the power up as well.
  Game.PaladinHealingTouchTimer = kPowerCooldownTurns;
  if (direction == kDirectionHere) {
    if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) {
      PrintYouMessage("feel nothing special.");
      return;
    }
    ChangePCHitPoints(healing, kHitPointsByHealing);
    // Bleeding stops only when the healing brings the PC to full hit points; a partial healing
    // leaves it running.
    if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) Game.Misc.bleeding = 0;
    const char* how = healing > 40   ? "enormously healed!"
                      : healing > 30 ? "greatly healed!"
                      : healing > 20 ? "much better."
                      : healing > 10 ? "better."
                                     : "slightly better.";
    PrintYouMessage("feel %s", how);
    return;
  }
  int x = 0;
  int y = 0;
  StepPosition(PCX(), PCY(), &x, &y, direction);
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) {
    PrintYouMessage("waste your powers.");
    return;
  }
  if (!IsLiving(monster)) {
    PrintMessage("Nothing happens.");
    return;
  }
  PrintYouMessage("touch %s.", GetMonsterDefiniteName(monster).c_str());
  if (monster->hit_points < monster->max_hit_points) {
    PrintMessage("Some of %s wounds are healed.", GetMonsterPossessive(monster).c_str());
    // Called while the monster still has its old hit points; the line after it raises them, at
    // most to the maximum.
    RewardMonsterHealing(monster, 1);
    SetMonsterHP(monster, std::min(monster->hit_points + healing, monster->max_hit_points),
                 kMonsterHPHealing);
    if (monster->hit_points >= monster->max_hit_points) {
      monster->bleeding = 0;
      ClearMonsterStatusBits(monster, kMonsterStatusBleeding);
    }
  }
  // Outside the block for wounds, so an unhurt monster can be won over too. The amount rolled is
  // also the chance: a healing of 21 succeeds on rolls of 1 to 20, while a healing of 1 or less
  // cannot succeed.
  if (Random(100) + 1 < healing && !IsUnique(monster)) {
    // A monster already at this attitude or a higher one, or one set against the PC, keeps its
    // attitude.
    const bool keeps_attitude = monster->attitude >= kAttitudeAmbushing || IsSetAgainstPC(monster);
    if (!keeps_attitude) {
      monster->attitude = kAttitudeFriendly;
      monster->ActionChanged = 1;
    }
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s appears to be friendlier after this treatment.", SubjectName(monster).c_str());
    }
  }
}

void CalmByBribing() {
  const int direction = AskDirection("Calm by bribing", false);
  if (direction == kDirectionAborted) {
    TakeNoTime();
    return;
  }
  int x = 0;
  int y = 0;
  StepPosition(PCX(), PCY(), &x, &y, direction);
  Monster* monster = GetMonsterAt(x, y);
  // A mimicking monster gets the same answer as an empty square, so the reply does not give its
  // disguise away.
  if (monster == nullptr || IsMonsterMimicking(monster)) {
    PrintMessage("That area already is pretty calm.");
    return;
  }
  // Bribing is meant for a monster that is attacking its target or is aggravated to either degree;
  // for any other the PC is told so before an item is asked for.
  if (monster->minor_action != kMonsterActionAttackTarget &&
      monster->attitude != kAttitudeAggravated && monster->attitude != kAttitudeSlightlyAggravated) {
    PrintMessage("%s is already pretty calm.", SubjectName(monster).c_str());
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item to give away", kFilterAll);
  RedrawGameScreen();
  // A negative letter means that nothing was picked; that and an empty slot both end the action
  // without taking time.
  Item* item = choice.letter < 0 ? nullptr : GetBackpackItem(choice.letter);
  if (item == nullptr) {
    TakeNoTime();
    return;
  }
  int64_t quantity = 1;
  if (item->pieces > 1) {
    quantity = AskNumber(1, item->pieces, "Give item(s) away",
                         "How many do you want to give away (max = %lld, ENTER = 1)?",
                         static_cast<long long>(item->pieces));
    if (quantity <= 0) {
      TakeNoTime();
      return;
    }
  }
  // The gift is a separate record holding only the pieces given, and it also tells the backpack
  // what to remove. `item` may be gone after the removal, so the code below works with `gift`
  // alone.
  std::unique_ptr<Item> gift = CopyItem(item);
  gift->pieces = quantity;
  RemoveItemFromBackpack(gift.get());
  if (RefusesAnyGift(monster, gift.get())) {
    RefuseGift(monster, std::move(gift));
    return;
  }
  // Coins go to the monster's own gold and end the matter here, with its attitude left as it was.
  if (gift->id == kGoldPiece) {
    PrintMessage("%s pockets the money.", SubjectName(monster).c_str());
    monster->gold += quantity;
    return;
  }
  const int64_t value = ItemValue(gift.get());
  // A piece worth less than 5 counts as nothing, however many are given, and a worth of 0 cannot
  // reach the lowest roll of 1 below.
  const int64_t worth = value < 5 ? 0 : value * quantity;
  const std::string name = ItemName(gift.get());
  // Charisma adds at most the worth itself, so charm cannot sell a trifle. Four pieces of value 5
  // are worth 20; with Charisma 15 that makes 35, accepted on 35 of 100 rolls. A worth of 100 is
  // accepted whatever the roll.
  if (worth + std::min<int64_t>(worth, GetPCAttribute(kCharisma)) >= Random(100) + 1) {
    PrintMessage("%s accepts the %s.", SubjectName(monster).c_str(), name.c_str());
    monster->attitude = kAttitudePeaceful;
    monster->ActionChanged = 1;
    return;
  }
  PrintMessage("%s ignores the %s.", SubjectName(monster).c_str(), name.c_str());
  AddItemAt(monster->x, monster->y, std::move(gift));
}

void SenseEnemies() {
  constexpr int kCost = 16;
  if (GetPCPowerPoints() < kCost) {
    PrintYouMessage("lack the power to do so.");
    return;
  }
  AddPCPowerPoints(-kCost);
  int enemies = 0;
  // The walk starts behind the head node, which carries no monster to count. There is no test of
  // distance or sight, so every listed monster that is hostile, living and not mindless counts.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (!IsSetAgainstPC(monster) || !IsLiving(monster) ||
        MonsterHasTrait(monster, kMonsterTraitMindless)) {
      continue;
    }
    ++enemies;
  }
  if (enemies >= 2) {
    PrintYouMessage("sense %d enemies.", enemies);
  } else if (enemies == 1) {
    PrintYouMessage("sense one single enemy.");
  } else {
    PrintYouMessage("don't sense any enemies.");
  }
}

// Up to `count` companions are placed near the PC, each of `type_a` or `type_b` by an even draw.
// The Mana is paid once for the whole call, before any square is searched, and is not given back
// if nobody arrives.
void SummonHelp(int cost, int count, int type_a, int type_b) {
  if (FailsStunnedCheck(30, "are too dazed to summon help.")) return;
  if (FailsConfusedCheck(50, "are too confused to summon help.", true)) return;
  if (CurrentLevelKind() == kLevelKindIcy) {
    PrintMessage("Your call for help remains unanswered.");
    TakeNoTime();
    return;
  }
  // The base Mana must exceed the cost, so that at least 1 is left: a cost of 3 needs 4.
  if (GetPCBaseAttribute(kMana) <= cost) {
    PrintYouMessage("do not have the energy to do that.");
    TakeNoTime();
    return;
  }
  ChangePCAttribute(kMana, -cost);
  AddPCAttributeExercise(kMana, cost * 1000);
  PrintYouMessage("call for support...");
  int placed = 0;
  int seen = 0;
  for (int n = 0; n < count; ++n) {
    int x = 0;
    int y = 0;
    if (!FindSummoningSquare(&x, &y)) continue;
    const int type = Random(2) == 0 ? type_a : type_b;
    Monster* monster = CreateMonster(type);
    monster->attitude = kAttitudeCompanion;
    SetMonsterExtraFlags(monster, kSummonedCompanionMark);
    // Only animals grow with the PC, by a fifth of its level rounded down: level 23 gives 4
    // levels. This is done before the monster enters the map.
    if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0) RaiseMonsterLevels(monster, PCLevel() / 5);
    // From here on only the returned pointer counts; it is null when the monster could not be
    // placed, and that companion is skipped.
    monster = PlaceMonster(x, y, monster);
    if (monster == nullptr) continue;
    ++placed;
    if (CanPCSeeMonster(monster)) {
      ++seen;
      DrawSquare(x, y);
      PrintMessage("%s appears!", GetMonsterIndefiniteNameCapitalized(monster).c_str());
    }
  }
  // Companions in view have been announced one by one, so a closing message is needed only when
  // none arrived or when none of the arrivals can be seen.
  if (placed == 0) {
    PrintMessage("It seems that you wasted your powers.");
  } else if (seen == 0) {
    PrintYouMessage("feel that help is coming.");
  }
}

void SummonMajorAnimals() {
  // Cost and number are rolled separately, so three animals may cost 1 Mana and a single one may
  // cost 3.
  const int cost = RollDice("1d3");
  const int count = RollDice("1d3");
  const int type_a = kMajorAnimalTypes[Random(static_cast<int>(kMajorAnimalTypes.size()))];
  const int type_b = kMajorAnimalTypes[Random(static_cast<int>(kMajorAnimalTypes.size()))];
  SummonHelp(cost, count, type_a, type_b);
}

void SummonElemental() {
  const int type = kElementalTypes[Random(static_cast<int>(kElementalTypes.size()))];
  // The same type is passed twice, which leaves SummonHelp's draw between the two without effect.
  SummonHelp(2, 1, type, type);
}

// Between 3 and 9 beasts for a fixed cost, each one drawn separately, so bears and wolves can come
// mixed.
void SummonBeasts() { SummonHelp(2, RollDice("3d3"), kCaveBear, kSilverWolf); }

void ElementalStorm() {
  AddPCPowerPoints(-kStormPowerPoints);
  PrintYouMessage("activate your powers to unleash a mighty elemental storm!");
  std::array<int, kDirectionCount> kinds = {};
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int kind = Random(3);
    // No fire in a snow storm; the first draw is made all the same.
    if (IsSnowStormLevel()) kind = Random(2) + 1;
    // Kept for the second loop, which must erase each direction with the same kind of bolt that
    // was fired there.
    kinds[direction] = kind;
    const StormBolt& bolt = kStormBolts[kind];
    FireBolt(direction, kStormRange, "12d8+%d", bolt.name, "bolt", bolt.element, bolt.bounces,
             bolt.color, bolt.effect);
  }
  // A loop of its own, so the trails are wiped only after the last bolt has flown.
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const StormBolt& bolt = kStormBolts[kinds[direction]];
    EraseBoltTrail(direction, kStormRange, bolt.bounces, bolt.effect);
  }
}

void AnimateCorpses(int monster_type, int power_points) {
  if (FailsStunnedCheck(30, "are too dazed to animate corpses.")) return;
  if (FailsConfusedCheck(50, "are too confused to animate corpses.", true)) return;
  int raised = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y <= MapHeight - 6; ++y) {
      // Squares in view are wanted that hold items but no creature. A monster raised on a square
      // keeps it from being used twice, so one call takes at most one corpse from each.
      if ((x == PCX() && y == PCY()) || !PCCanSeeSquare(x, y) || !HasItemsAt(x, y) ||
          IsMonsterAt(x, y) || IsForbiddenArrivalTile(x, y)) {
        continue;
      }
      const Item* corpse = FindCorpseForAnimation(x, y);
      if (corpse == nullptr) continue;
      // The copy with one piece tells RemoveItemsAt how much to take, so the rest of a pile of
      // corpses stays on the square.
      std::unique_ptr<Item> one = CopyItem(corpse);
      one->pieces = 1;
      RemoveItemsAt(x, y, one.get());
      Monster* monster = CreateMonster(monster_type);
      monster->attitude = kAttitudeCompanion;
      SetMonsterFlags(monster, kMonsterBoundServant);
      SetMonsterExtraFlags(monster, kRaisedCorpseMark);
      if (PlaceMonster(x, y, monster) == nullptr) continue;
      DrawSquare(x, y);
      ++raised;
    }
  }
  if (raised == 0) {
    PrintYouMessage("fail to animate any corpses.");
  } else if (raised == 1) {
    PrintYouMessage("animate but one %s.", GetMonsterTypeName(monster_type).c_str());
  } else {
    PrintYouMessage("animate %d %s.", raised, GetMonsterTypePlural(monster_type).c_str());
  }
  // Paid after the raising, so the PC's power points do not limit how many corpses rise; what is
  // missing is settled in hit points below.
  const int cost = raised * power_points;
  const int had = GetPCPowerPoints();
  if (had >= cost) {
    AddPCPowerPoints(-cost);
    return;
  }
  SetPCPowerPoints(0);
  // Five corpses at 10 points cost 50. A PC with 20 is left with 0 and an excess of 30, and takes
  // 15 damage. An excess of 1 halves to 0 and does no harm.
  const int excess = cost - had;
  if (excess / 2 == 0) return;
  PrintMessage("In doing so you overtax yourself!");
  // Set before the damage, because DamagePC may kill the PC and the description has to be in place
  // by then.
  SetEndingDescription(Format("overtaxed %sself by animating too many %s", PCObjectPronoun().c_str(),
                              GetMonsterTypePlural(monster_type).c_str())
                           .c_str());
  AddGhostCreationBonus(40);
  DamagePC(excess / 2);
}

void AnimateGhuls() { AnimateCorpses(kGhul, 10); }

void AnimateWraiths() { AnimateCorpses(kWraith, 10); }

}  // namespace varn
