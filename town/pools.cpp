// Pools: the colour a pool takes from its square, and the 54 things a sip of
// its water can do.
#include "town/pools.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "items/wishes.h"
#include "magic/blast_effects.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_speech.h"
#include "monsters/special_effects.h"
#include "records/achievements.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// PoolColorIndex picks the row. The name goes into messages and the color is the display code, so
// several names may share one code, as red and bloody both have 4.
struct PoolColorRow {
  const char* name;
  int color;
};

// The 15 rows match the modulus in PoolColorIndex, whose result indexes the table without a
// further check. Adding or removing a row means changing that modulus too, and reordering rows
// recolours pools, since a colour is worked out from the position at each request.
constexpr std::array<PoolColorRow, 15> kPoolColorTable = {{
    {"green", 2},
    {"red", 4},
    {"white", 15},
    {"silvery", 15},
    {"black", 8},
    {"yellow", 14},
    {"purple", 5},
    {"muddy", 6},
    {"gray", 7},
    {"golden", 14},
    {"brown", 6},
    {"clear", 9},
    {"bloody", 4},
    {"milky", 15},
    {"blue", 1},
}};

constexpr uint32_t kLevelFlagPools = 0x20;
// The level kind on which DrinkFromPool adds corruption before the usual outcome.
constexpr int kLevelKindCorruptingPools = kLevelKindChaosDragonRealm;
constexpr int kNoFeature = 0;
// From this dungeon level on, outcome 10 brings one water elemental instead of a group of vipers.
constexpr int kDepthOfWaterElementals = 9;
constexpr int kLevelOfPoisonMastery = 40;

// The outcomes that need real water, and what a statue's drink does instead.
constexpr int kOutcomeVipers = 10;
constexpr int kOutcomeAge = 11;
constexpr int kOutcomeWishOrDoom = 16;
// The toggle range is tied to kPoolToggleTable: the outcome minus 17 is the row, so 17 to 35 needs
// exactly 19 rows.
constexpr int kOutcomeFirstToggle = 17;
constexpr int kOutcomeLastToggle = 35;
constexpr int kOutcomeFirstSnakes = 36;
constexpr int kOutcomeLastSnakes = 40;
constexpr int kOutcomeSlip = 41;
constexpr int kOutcomeFrog = 42;
constexpr int kOutcomeCorruption = 43;

// Eight of the 54 outcomes dry the pool up. Outcome 28 lies inside the toggle range, so this test
// has to come before any lookup of a toggle row.
bool IsDryingUp(int outcome) {
  return outcome == 15 || outcome == 28 || (outcome >= 44 && outcome <= 49);
}

// The intrinsic toggles: gained when the PC lacks the intrinsic on its own
// and innately, lost otherwise. A message marked `you` is a You-message.
struct PoolToggle {
  // The rows with 0 and with kInvisible here hold null messages and must not reach Say.
  uint32_t intrinsic;
  bool gain_you;
  const char* gain;
  bool loss_you;
  const char* loss;
};

// Outcome 17 + i; row 11 (outcome 28) dries the pool up instead, and the
// invisibility row (outcome 29) has messages of its own.
constexpr std::array<PoolToggle, 19> kPoolToggleTable = {{
    {kFireResistance, true, "feel cool.", true, "sweat."},
    {kPoisonResistance, false, "Your digestion calms down.", false,
     "Your stomach stings painfully."},
    {kColdResistance, true, "feel hot-headed.", true, "shiver."},
    {kAcidResistance, true, "swallow hard.", true, "taste bitter bile in your mouth."},
    {kLucky, true, "feel lucky.", true, "feel cheated."},
    {kFateSmiles, true, "feel very lucky.", true, "feel very bad off."},
    {kCursed, true, "sense trouble.", true, "feel relieved."},
    {kSleepResistance, true, "feel totally awake.", true, "feel tired."},
    {kPetrificationResistance, true, "feel flexible.", true, "feel gnarly."},
    {kDoomed, true, "become depressive.", true, "feel elated."},
    {kTeleportitis, true, "feel jumpy.", true, "feel steady."},
    {0, false, nullptr, false, nullptr},
    {kInvisible, false, nullptr, false, nullptr},
    {kTeleportControl, true, "suddenly feel like jumping around.", true,
     "suddenly hate the thought of jumping around."},
    {kStunResistance, true, "feel very controlled.", true, "feel shaken."},
    {kDeathRayResistance, true, "feel bold at the thought of danger.", true,
     "feel like an endangered species."},
    {kParalysisResistance, true, "are moved by the sheer pleasure of this sip of fluid.", true,
     "feel inflexible."},
    {kShockResistance, true, "hear a voice calling you \"Snowcap\".", true, "feel shocked."},
    {kSeeInvisible, false, "Your eyes tingle for a second.", false,
     "Your eyes sting for a second."},
}};

bool IsDoomed() { return PCHasIntrinsic(kDoomed); }
bool IsCursed() { return PCHasIntrinsic(kCursed); }

// The text is passed as an argument of "%s", so a percent sign in a message is printed and not
// read as a format.
void Say(bool you, const char* text) {
  if (you) {
    PrintYouMessage("%s", text);
  } else {
    PrintMessage("%s", text);
  }
}

void SoakCarriedItems() { DamageCarriedItemsByElement(kElementWater, -1); }

void RedrawPCSquare() { DrawSquare(PCX(), PCY()); }

// Runs just for a real pool, because OutcomeWithoutWater turns the drying outcomes of a statue's
// drink into WishOrDoom. Besides the feature on the square, the pool flag of the level is cleared.
void DryUp(int x, int y) {
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("Nothing happens. The pool suddenly dries up.");
  } else {
    PrintMessage("You feel the dampness around your feet draining away.");
  }
  PlaceFeature(x, y, kNoFeature);
  ClearLevelFlag(kLevelFlagPools);
}

// A doomed PC gets no wish; otherwise the odds are even. With a real pool that is 1/54 * 1/2, or 1
// in 108 sips. A statue's drink also sends the eight drying outcomes here, which makes it 9/54 *
// 1/2, or 1 in 12.
void WishOrDoom() {
  if (IsDoomed() || Random(2) == 0) {
    PrintYouMessage("feel very very bad.");
    AddPCIntrinsics(kDoomed);
    return;
  }
  if (MakeWish(1) == 0) PrintMessage("Nothing happens.");
  RunAchievementHook("wish_from_pool");
}

// Heals 6 to 48 points. At full hit points it stops early, so bleeding goes on in that case.
void Heal() {
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) {
    PrintMessage("Nothing happens.");
    return;
  }
  PrintYouMessage("feel much better.");
  ChangePCHitPoints(RollDice("6d8"), kHitPointsByHealing);
  // Bleeding stops just when the roll filled the hit points up; a partial healing leaves it
  // running.
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) Game.Misc.bleeding = 0;
}

// Resistance and a high-level Assassin's mastery both avert the poison completely, not in part.
void Poison() {
  const bool master_poisoner =
      Game.Identity.classIndex == kAssassin && Game.Vitals.level >= kLevelOfPoisonMastery;
  if (PCHasIntrinsic(kPoisonResistance) || master_poisoner) {
    PrintMessage("The liquid tastes bitter.");
    return;
  }
  PrintMessage("Urgh! Poison!");
  // Rolled in a statement of its own because C++ does not fix the order in which arguments are
  // evaluated; two rolls inside one call could swap their random draws.
  const int strength = RollDice("2d10");
  AddPCPoison(strength, RollDice("1d6"));
}

// The message is chosen before the 10 to 100 points of invisibility are added, since IsPCInvisible
// has to describe the PC as it was before the sip.
void BecomeInvisible() {
  if (PCHasIntrinsic(kSeeInvisible)) {
    PrintYouMessage("feel on air.");
  } else if (PCSeesOwnSquare() && !IsPCInvisible()) {
    PrintMessage("Suddenly you are gone.");
  } else {
    PrintYouMessage("feel translucent.");
  }
  AddPCInvisibility(RollDice("10d10"));
  RedrawPCSquare();
}

// Ends both the timed invisibility and the kInvisible intrinsic. The message is picked first and
// goes by the timed counter alone.
void BecomeVisible() {
  if (Game.StatusCounters.invisibility == 0 || PCHasIntrinsic(kSeeInvisible)) {
    PrintMessage("Your outfit suddenly looks much cleaner.");
  } else if (PCSeesOwnSquare()) {
    PrintYouMessage("suddenly are visible again.");
  } else {
    PrintYouMessage("feel observed.");
  }
  Game.StatusCounters.invisibility = 0;
  RemovePCIntrinsics(kInvisible);
  RedrawPCSquare();
}

void StopBleeding() {
  if (IsPCBleeding()) {
    PrintMessage("Your wounds no longer bleed.");
  } else {
    PrintMessage("Your blood seems to cool down.");
  }
  Game.Misc.bleeding = 0;
}

// One draw serves both the message and the change, so the text names the attribute that is really
// lowered. GainAttribute works the same way.
void LoseAttribute() {
  const int attribute = Random(kAttributeCount);
  PrintMessage("%s.", AttributeLossMessage(attribute));
  ChangePCAttribute(attribute, -1);
}

void GainAttribute() {
  const int attribute = Random(kAttributeCount);
  PrintMessage("%s.", AttributeChangeMessage(attribute));
  ChangePCAttribute(attribute, 1);
}

// The attitude is set before the monster is placed, so it is hostile from the moment it stands on
// the level. Returns null when no monster could be created.
Monster* PlaceHostile(int x, int y, int type) {
  Monster* monster = CreateMonster(type);
  if (monster == nullptr) return nullptr;
  SetMonsterAttitude(monster, kAttitudeAggravated);
  return PlaceMonster(x, y, monster);
}

// Outcome 10 with a real pool. The free square is looked for first: with none, the pool just
// bubbles and the PC stays dry. Otherwise the PC is drenched at the end, whichever creature was
// due and even if no viper found a place.
void VipersOrElemental() {
  int x = -1;
  int y = -1;
  int blocked = 0;
  if (!FindFreeSquareNearPC(&x, &y, &blocked)) {
    PrintMessage("The pool bubbles.");
    return;
  }
  if (GetDungeonLevel() < kDepthOfWaterElementals) {
    // Tries for 3 to 12 vipers around the PC. The square found above merely shows that there is
    // room; it is used as a position for the elemental alone.
    if (SummonMonsterGroup(PCX(), PCY(), RollDice("3d4"), kViper, 0, 0) > 0) {
      if (PCSeesOwnSquare()) {
        PrintMessage("Lots of vipers burst out of the pool.");
      } else if (!IsPCDeaf()) {
        PrintYouMessage("suddenly hear many hissing sounds!");
      }
    } else {
      PrintMessage(
          "While you drink small waves seem to ripple the otherwise calm surface of the pool.");
    }
  } else {
    PlaceHostile(x, y, kWaterElemental);
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("Suddenly a water elemental rises from the pool!");
    } else if (!IsPCDeaf()) {
      PrintYouMessage("suddenly hear roaring waves!");
    }
  }
  PrintYouMessage("are hit by lots of water.");
  SoakCarriedItems();
}

// Tries for 4 to 12 water snakes. If none could be placed there is no message at all, and a deaf
// PC who cannot see its own square gets none either.
void Snakes() {
  if (SummonMonsterGroup(PCX(), PCY(), RollDice("4d3"), kWaterSnake, 0, 0) == 0) return;
  if (PCSeesOwnSquare()) {
    PrintMessage("The water is suddenly writhing with snakes!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear hissing sounds.");
  }
}

// Levitation changes the message but not the result: the carried items get wet both ways.
void SlipIn() {
  if (IsPCLevitating()) {
    PrintYouMessage("are hit by a spout of water erupting from the pool!");
  } else {
    PrintYouMessage("slip and fall in!");
  }
  SoakCarriedItems();
}

void Corrupt() {
  PrintYouMessage("feel corrupted!");
  // The dungeon level is the number of dice: on level 5 the roll is 5d30, from 5 to 150 points.
  AddCorruptionPoints(RollDice("%dd30", GetDungeonLevel()));
}

// A ladder of three steps, with doom tested before the curse. A PC with neither is cursed by the
// first such sip, doomed by the second and has its items scattered by the third, as long as
// nothing lifts these states in between.
void RoadToNowhere() {
  if (IsDoomed()) {
    PrintYouMessage("finish a part of the trip on the road to nowhere.");
    ScatterCarriedItems();
  } else if (IsCursed()) {
    PrintYouMessage("continue the trip on the road to nowhere.");
    AddPCIntrinsics(kDoomed);
  } else {
    PrintYouMessage("start a trip on the road to nowhere.");
    AddPCIntrinsics(kCursed);
  }
}

void Filth() {
  PrintMessage("Bah! This liquid is extremely filthy!");
  if (PCHasIntrinsic(kDiseaseImmunity)) return;
  const int turns = RollDice("1d1000");
  AddPCSickness(PCHasIntrinsic(kDiseaseResistance) ? 4 * turns : turns);
}

void ChangePotential(int amount) {
  const int attribute = Random(kAttributeCount);
  const std::string name = AttributeName(attribute);
  if (amount > 0) {
    PrintYouMessage("feel great about your %s potential!", name.c_str());
  } else {
    PrintYouMessage("feel bad about your %s potential!", name.c_str());
  }
  // The amount carries its sign, so -1 from outcome 53 lowers the potential through the same call.
  RaisePCAttributePotential(attribute, amount);
}

// Works on the lasting intrinsic, unlike BecomeInvisible, which adds to the timed counter. When
// gaining, the message is chosen before the bit is set, so it tells whether the sip itself made
// the PC vanish.
void ToggleInvisible(int x, int y) {
  if (!PCHasOwnOrInnateIntrinsic(kInvisible)) {
    if (!IsPCInvisible() && !PCHasIntrinsic(kSeeInvisible)) {
      PrintYouMessage("suddenly are gone.");
    } else {
      PrintYouMessage("feel dizzy for some seconds.");
    }
    AddPCIntrinsics(kInvisible);
  } else {
    // Removed before the test below, so that IsPCInvisible reports what is left after the loss.
    // While the timed counter or another source still hides the PC, no reappearance is announced.
    RemovePCIntrinsics(kInvisible);
    if (PCCanSeeSquare(x, y) && !PCHasIntrinsic(kSeeInvisible) && !IsPCInvisible()) {
      PrintYouMessage("suddenly can see yourself.");
    } else {
      PrintMessage("No effect... as far as you notice.");
    }
  }
  RedrawPCSquare();
}

// Expects an outcome from 17 to 35 other than 28, whose row has null messages; CarryOutPoolOutcome
// filters that one out first. Outcome 33, for example, gives row 16, paralysis resistance.
void ToggleIntrinsic(int outcome, int x, int y) {
  const PoolToggle& toggle = kPoolToggleTable[static_cast<size_t>(outcome - kOutcomeFirstToggle)];
  if (toggle.intrinsic == kInvisible) {
    ToggleInvisible(x, y);
    return;
  }
  // Paralysis resistance counts as held while petrification resistance is.
  const bool paralysis = toggle.intrinsic == kParalysisResistance;
  // Asks for the PC's own or innate intrinsic, so one that comes from elsewhere does not turn a
  // gain into a loss.
  const bool has = PCHasOwnOrInnateIntrinsic(toggle.intrinsic) ||
                   (paralysis && PCHasOwnOrInnateIntrinsic(kPetrificationResistance));
  if (!has) {
    Say(toggle.gain_you, toggle.gain);
    AddPCIntrinsics(toggle.intrinsic);
  } else {
    Say(toggle.loss_you, toggle.loss);
    // Both bits have to go: with petrification resistance left, the test above would still find
    // paralysis resistance held.
    RemovePCIntrinsics(paralysis ? kParalysisResistance | kPetrificationResistance
                                 : toggle.intrinsic);
  }
}

// The outcome a statue's drink carries out in place of one that needs water.
int OutcomeWithoutWater(int outcome) {
  if (outcome == kOutcomeVipers) return kOutcomeAge;
  // Covers the snakes, the slip and the frog, outcomes 36 to 42. With outcome 43 itself, a
  // statue's drink corrupts in 8 of 54 cases.
  if (outcome >= kOutcomeFirstSnakes && outcome <= kOutcomeFrog) return kOutcomeCorruption;
  if (IsDryingUp(outcome)) return kOutcomeWishOrDoom;
  return outcome;
}

}  // namespace

// Sums in 64 bits so that large coordinates cannot overflow. The % operator keeps the sign of the
// dividend, hence the correction for negative sums. For (3, 4) the sum is 21 + 52 = 73, and 73 mod
// 15 is 13, the milky row.
int PoolColorIndex(int x, int y) {
  const int64_t index = (7 * static_cast<int64_t>(x) + 13 * static_cast<int64_t>(y)) % 15;
  return static_cast<int>(index < 0 ? index + 15 : index);
}

int PoolColor(int x, int y) {
  return kPoolColorTable[static_cast<size_t>(PoolColorIndex(x, y))].color;
}

std::string PoolColorName(int x, int y) {
  return kPoolColorTable[static_cast<size_t>(PoolColorIndex(x, y))].name;
}

// On the corrupting level kind the 10 to 1000 points come on top of the usual outcome, which is
// still drawn afterwards.
void DrinkFromPool(int x, int y) {
  if (CurrentLevelKind() == kLevelKindCorruptingPools) {
    PrintYouMessage("feel altered in an eerie way.");
    AddCorruptionPoints(RollDice("10d100"));
    EndMessageLine();
  }
  PoolEffect(x, y, 1);
}

void PoolEffect(int x, int y, int real_pool) {
  CarryOutPoolOutcome(Random(kPoolOutcomeCount), x, y, real_pool);
}

// Takes the outcome from its caller, so a chosen effect can be run without a draw. The statue's
// replacement is made first, and the tests after it see just the replaced number. Numbers outside
// 0 to 53 do nothing but request a redraw.
void CarryOutPoolOutcome(int outcome, int x, int y, int real_pool) {
  if (real_pool == 0) outcome = OutcomeWithoutWater(outcome);
  // Has to precede the toggle range, which contains outcome 28.
  if (IsDryingUp(outcome)) {
    DryUp(x, y);
  } else if (outcome >= kOutcomeFirstToggle && outcome <= kOutcomeLastToggle) {
    ToggleIntrinsic(outcome, x, y);
  } else if (outcome >= kOutcomeFirstSnakes && outcome <= kOutcomeLastSnakes) {
    Snakes();
  } else {
    switch (outcome) {
      case 0:
        PrintYouMessage("feel slightly strengthened.");
        AddPCAttributeExercise(kStrength, RollDice("3d400"));
        break;
      case 1:
        PrintYouMessage("feel exhausted.");
        AddPCAttributeExercise(kStrength, -RollDice("10d1000"));
        break;
      case 2: Heal(); break;
      case 3: Poison(); break;
      case 4: BecomeInvisible(); break;
      case 5: BecomeVisible(); break;
      case 6:
        PrintMessage("Suddenly your ears start to bleed!");
        AddPCBleeding(RollDice("1d4"));
        break;
      case 7: StopBleeding(); break;
      case 8: LoseAttribute(); break;
      case 9: GainAttribute(); break;
      case kOutcomeVipers: VipersOrElemental(); break;
      case kOutcomeAge:
        PrintYouMessage("age!");
        AgePC(RollDice("4d6"));
        break;
      case 12:
        // With no magical age there is nothing to take back, so the PC gets a message alone.
        if (Game.Misc.magicalAge == 0) {
          PrintYouMessage("suddenly remember your early youth.");
        } else {
          PrintYouMessage("feel younger!");
          AgePC(-RollDice("4d6"));
        }
        break;
      case 13:
        PrintMessage("Wow! Pure beer!");
        AddPCAlcohol(RollDice("3d3"));
        break;
      case 14:
        PrintMessage("Great! Pure dwarven ale!");
        AddPCAlcohol(RollDice("3d5"));
        break;
      case kOutcomeWishOrDoom: WishOrDoom(); break;
      case kOutcomeSlip: SlipIn(); break;
      case kOutcomeFrog: FrogFromPool(); break;
      case kOutcomeCorruption: Corrupt(); break;
      case 50: RoadToNowhere(); break;
      case 51: Filth(); break;
      case 52: ChangePotential(1); break;
      case 53: ChangePotential(-1); break;
      default: break;
    }
  }
  // Set after every outcome, since most of them can change something the status lines show.
  StatusRedrawFlags.all = 1;
}

// The frog exists in messages alone; no monster is created. A PC that cannot see its square is
// just drenched. Otherwise gender and deafness decide: a hearing PC that is not male gets the
// golden ball, a deaf one nothing, a hearing male is mocked, and a deaf male faces the explosion.
void FrogFromPool() {
  if (!PCSeesOwnSquare()) {
    PrintYouMessage("hear a splashing sound.");
    EndMessageLine();
    PrintMessage("A gush of water hits you!");
    SoakCarriedItems();
    return;
  }
  PrintMessage("A small frog pops up.");
  EndMessageLine();
  const bool deaf = IsPCDeaf();
  if (deaf) {
    PrintMessage("The frog regards you with curiosity.");
  } else {
    // The speaker is null because there is no monster record behind the frog.
    MonsterSays(nullptr, "The frog croaks", "*CROAK*");
  }
  EndMessageLine();
  if (Game.Identity.gender != kMale) {
    if (deaf) {
      PrintMessage("The frog longingly watches you.");
      EndMessageLine();
      PrintMessage("Then it jumps back into the pool.");
      return;
    }
    PrintMessage("The frog suddenly talks to you.");
    EndMessageLine();
    MonsterSays(nullptr, "The frog speaks",
                "Well met, beautiful princess.\n\n\n\nYe shouldst look for me big brother!\n\n"
                "He's an enchanted frog.\n\nWuz a prince before an' is looking for a fair maiden "
                "willing to kiss him.");
    MonsterSays(nullptr, "The frog speaks",
                "Ye might be the right one.\n\nTo keep your interest alive, I've got a small "
                "trinket for you!");
    PrintMessage("The frog drops a golden ball.");
    AddItemAt(PCX(), PCY(), CreateRewardItem(kGoldenBall));
    EndMessageLine();
    PrintMessage("Then it disappears into the pool.");
    return;
  }
  if (!deaf) {
    PrintMessage("Suddenly the frog talks to you...");
    EndMessageLine();
    MonsterSays(nullptr, "The frog speaks", "Ye are the boring kind, aren't ye?");
    PrintMessage("The frog disappears into the pool.");
    return;
  }
  // Snow storm levels turn the fireball into harmless smoke, so the function ends before any
  // damage.
  if (IsSnowStormLevel()) {
    PrintMessage("The frog turns into a smoke cloud!");
    return;
  }
  PrintMessage("The frog explodes in a small fireball!");
  EndMessageLine();
  // Set before the damage, so that the text is already in place if the 10 to 60 points kill the
  // PC.
  SetEndingDescription("was killed by an exploding frog");
  ElementalDamagePC(RollDice("10d6"), kElementFire);
}

}  // namespace varn
