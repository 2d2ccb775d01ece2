// Prayer: the god's favour decides how far down the list of troubles it
// looks; the first one that applies is mended, and each kind of help costs
// more favour every time it is given. At the top the god crowns its
// champion or gives artifacts; far below zero it answers in wrath.
#include "town/prayer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/statistics.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/altars.h"
#include "town/religion.h"
#include "town/statue_prayer.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Indexed by GetPCAlignmentGroup, as are kGiftFlags and the light and breeze names in TryHealing.
// The entries of all of them must keep the order of the group numbers.
constexpr int kAmuletKinds[] = {202, 429, 203};  // chaos, balance, order
// AddMissileCompanions reads exactly three entries from this set and from kArrowSet, so the two
// must stay the same length.
constexpr int kQuarrelSet[] = {77, 225, 68};  // heavy crossbow, eternium quarrel, quarrel
constexpr int kArrowSet[] = {76, 267, 51};    // long bow, arrow of dragon slaying, arrow

constexpr int kTalentPious = 67;
constexpr int kTalentVeryPious = 95;
constexpr int kTalentSaint = 73;
constexpr int kBenevolentPresence = 1;
constexpr int kMalevolentPresence = 2;
// The nutrition from which IsFed holds. Many cures require it, so a hungrier PC passes them by and
// reaches TryManna further down the list.
constexpr int kFed = -49;
constexpr int kMannaNutrition = 2000;

constexpr uint32_t kGiftFlags[] = {kItemChaoticGift, kItemNeutralGift, kItemLawfulGift};

// The favour each outcome costs, times T(n) for its n-th time.
constexpr int64_t kOutcomePrice[kDivineInterventionKinds] = {
    10000, 3000, 150, 0, 150, 200, 2000, 20, 100, 100, 100, 75, 50, 50, 0, 4000, 80, 120, 2500, 35};

const char* kThunderingVoice = "A thundering voice resounds";

// The sum 1 + 2 + ... + n, giving 1, 3, 6, 10. An outcome priced 150 thus costs 150, 450 and 900
// for its first three times, before ChargePrayerFavour adjusts it.
int64_t Triangle(int64_t n) { return n * (n + 1) / 2; }

// 150, 125 or 110 while a blessed, uncursed or cursed staff of prayers is
// wielded, else 100.
int PrayerStaffDivisor() { return WieldedActiveItemStatusValue(kStaffOfPrayers, 150, 125, 110, 100); }

// Counts the outcome and charges its price for this n-th time.
void PayFor(int outcome, int64_t price_unit) {
  // Counted before the price is worked out, so the first time pays T(1) = 1 unit and not T(0) = 0.
  // The cap at the int32 maximum also keeps n * (n + 1) in Triangle within 64 bits.
  int32_t& count = DivineInterventionCounts[outcome];
  if (count < std::numeric_limits<int32_t>::max()) ++count;
  ChargePrayerFavour(-ScaleFavor(price_unit, Triangle(count), 1));
}

// The common ending of a granted row: the caller has already applied the help, and this pays,
// records and announces it. TryManna and TryBreeders do these steps themselves because their price
// or their message differs.
void Answer(int outcome, const char* text, const char* record) {
  PayFor(outcome, kOutcomePrice[outcome]);
  RecordPrayerStatistic(record);
  ShowGodReaction(text);
}

int PCMaxHP() { return GetPCMaxHitPoints(); }
bool IsFed() { return Game.Misc.nutrition >= kFed; }
// The division rounds down: with a maximum of 50 the limit is 12, so 13 points are above it. In
// ThreeQuarters 3 * 50 / 4 gives 37, and 37 is already enough.
bool AboveQuarter() { return Game.Vitals.hitPoints > PCMaxHP() / 4; }
bool ThreeQuarters() { return Game.Vitals.hitPoints >= 3 * PCMaxHP() / 4; }

// Takes over the item and gives it the status passed in. A null item, from a creation that failed,
// is ignored, so callers need not check.
void PutAtFeet(std::unique_ptr<Item> item, int status) {
  if (item == nullptr) return;
  item->status = status;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

// The bow or crossbow and missiles that come with the two missile artifacts.
void AddMissileCompanions(int artifact) {
  // Any other artifact leaves the set null and brings no companions.
  const int* set = artifact == kObsidianQuarrel ? kQuarrelSet : artifact == kSilveryArrow ? kArrowSet : nullptr;
  if (set == nullptr) return;
  for (int k = 0; k < 3; ++k) PutAtFeet(CreateRewardItem(set[k]), 1);
}

void MarkAsGift(Item* item) { SetItemFlag(item, kGiftFlags[GetPCAlignmentGroup()]); }

// Open to the extremes and the very centre of alignment: -6000 and 100 qualify, 3000 does not. A
// crowned PC or a fallen champion is refused, and so is a prayer in the wilderness.
bool CanBeCrowned() {
  const int64_t alignment = std::llabs(int64_t{Game.Misc.alignment});
  return Game.PCIsCrowned == 0 && Game.PCFallenChampionFlag == 0 &&
         CurrentLevelKind() != kLevelKindWilderness && (alignment >= 5000 || alignment <= 125);
}

// Bypasses PayFor and sets the favour itself. PCIsCrowned is set here and tested in CanBeCrowned,
// which stops a second crowning; it also halves later charges in ChargePrayerFavour.
void Crown() {
  DivineVoiceSays(kThunderingVoice, "Mortal, ye have done great service to my cause.\n\nHereby ye art crowned to be my champion!");
  RecordPrayerStatistic("You were crowned after praying.");
  GrantElementImmunity();
  Game.PCIsCrowned = 1;
  SetPCHitPoints(PCMaxHP(), kHitPointsByHealing);
  Game.Misc.bleeding = 0;
  Game.StatusCounters.sickness = 0;
  Game.StatusCounters.stun = 0;
  Game.StatusCounters.confusion = 0;
  Game.Misc.poisonInterval = 0;
  Game.Misc.poisonDamage = 0;
  const int group = GetPCAlignmentGroup();
  const int64_t s = WieldedActiveItemStatusValue(kStaffOfPrayers, 20000, 10000, 5000, 0);
  int64_t& favor = Game.Misc.GodFavor[group];
  // Takes 40000 but leaves at least 20000 plus the staff's bonus, and at most kMostFavor. Without
  // a staff 70000 becomes 30000 and 45000 becomes 20000; with a blessed staff 70000 becomes 40000.
  favor = std::min(kMostFavor, std::max(favor - 40000, 20000 + s));
  ChangePCAttribute(kMana, 1);
  ChangePCAttribute(kCharisma, 2);
  ChangePCAttribute(kToughness, 1);
  if (group == kChaoticGroup) AddCorruptionPoints(2000);
  PutAtFeet(CreateRewardItem(kAmuletKinds[group]), 2);
  const int artifact = Game.GameArtifactKind;
  std::unique_ptr<Item> gift = CreateRewardItem(artifact);
  // PutAtFeet copes with a null gift, but the flag needs a real item. It has to be set before the
  // move, which empties the pointer.
  if (gift != nullptr) MarkAsGift(gift.get());
  PutAtFeet(std::move(gift), 2);
  PrintMessage(PCSeesOwnSquare() ? "Something is lying at your feet." : "Something seems to be lying at your feet.");
  EndMessageLine();
  RunAchievementHook();
  AddMissileCompanions(artifact);
}

bool TryArtifactGift() {
  const int64_t g = DivineInterventionCounts[kInterventionArtifactGift];
  // Uses the number of earlier gifts, not counting this one, so t is 0 for the first gift, 1 for
  // the second and 3 for the third.
  const int64_t t = Triangle(g);
  if (!ArtifactsRemain() || CurrentLevelKind() == kLevelKindWilderness) return false;
  // The lower bound of 2 gives the first gift an even chance where 10 * 0 would give no valid
  // range. The second gift has 1 chance in 10 and the third 1 in 30.
  const int64_t chance = std::clamp<int64_t>(10 * t, 2, std::numeric_limits<int32_t>::max());
  // Enough favour replaces luck: more than 30000 for the first gift, 80000 for the second, 180000
  // for the third.
  const bool favoured = Random(static_cast<int>(chance)) == 0 || GetPCGodFavor() > 50000 * t + 30000;
  // These demands hold even when luck or favour is on the PC's side. With two artifacts created,
  // the level must exceed 3 * 2 + 7 = 13.
  if (!favoured || Game.PCFallenChampionFlag != 0 || !AboveQuarter() || Game.Vitals.hitPoints <= 10 ||
      Game.Vitals.level <= 3 * CountCreatedArtifacts() + 7) {
    return false;
  }
  DivineVoiceSays(kThunderingVoice, "Mortal, ye shall be rewarded for yer perseverance.");
  RecordPrayerStatistic("You were given an artifact after praying.");
  const int kind = RandomArtifactType();
  std::unique_ptr<Item> gift = CreateRewardItem(kind);
  // Noted now, because the item is handed over below and the pointer is empty by the time of the
  // chuckle.
  const bool stone = gift != nullptr && GetItemMaterial(gift.get()) == 0;
  if (gift != nullptr) {
    if (gift->status == 0) gift->status = 1;
    MarkAsGift(gift.get());
    AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(gift));
  }
  // The limit leaves room for subtracting another 1000000 without overflow. For the first gift t
  // is 0, so without a staff the charge is 1000000 / 100 = 10000, and with a blessed one 6666.
  const int64_t cost = std::max(ScaleFavor(-5000000, t), std::numeric_limits<int64_t>::min() + 1000000);
  // Goes to the god's favour directly, so the staff is the one reduction applied here; crown,
  // talents and altar do not count.
  AddGodFavor(GetPCAlignmentGroup(), (cost - 1000000) / PrayerStaffDivisor());
  ++DivineInterventionCounts[kInterventionArtifactGift];
  if (PCSeesOwnSquare()) {
    PrintMessage("For a moment you are surrounded by bright light.");
    EndMessageLine();
  }
  PrintMessage("Something seems to be lying at your feet.");
  EndMessageLine();
  if (Game.Identity.race == kMistElf && stone) {
    PrintMessage("%s seems to chuckle.", PCDeityName().c_str());
    EndMessageLine();
  }
  AddMissileCompanions(kind);
  return true;
}

bool CarriesDiggingTool() {
  for (int kind : {kPickAxe, kWandOfDigging, kDwarvenPickAxe, kUnpickAxe}) {
    if (CountCarriedItemsOfType(kind) > 0) return true;
  }
  return false;
}

// Given just on levels where IsIndestructibleAltarLevel holds, to a PC with no tool for digging.
// Any of the listed ailments blocks it, which lets the prayer go on to the cures below.
bool TryPickAxe() {
  if (!IsFed() || !IsIndestructibleAltarLevel(CurrentLevelKind()) || !AboveQuarter() || IsPCSick() || IsPCConfused() || IsPCPoisoned() ||
      IsPCBlind() || IsPCSlowed() || IsPCStunned() || CarriesDiggingTool()) {
    return false;
  }
  PutAtFeet(CreateRewardItem(kPickAxe), 1);
  Answer(kInterventionPickAxe, PCSeesOwnSquare() ? "You feel supported.\n\nSomething appears in front of you."
                                               : "You feel supported.",
         "You were given a pick axe after praying.");
  return true;
}

// Returns false without side effects when the bit is absent or the PC is starving or badly hurt,
// so the caller can go on to its next row.
bool TryLiftIntrinsic(uint32_t bit, int outcome, const char* text, const char* record) {
  if (!PCHasIntrinsic(bit) || !IsFed() || !AboveQuarter()) return false;
  RemovePCIntrinsics(bit);
  Answer(outcome, text, record);
  return true;
}

bool TryHealing() {
  // Heavy bleeding counts as being hurt even near full health: at 40 hit points, bleeding of 21 is
  // enough.
  const bool hurt = !ThreeQuarters() || Game.Misc.bleeding > Game.Vitals.hitPoints / 2;
  // A starving PC is healed first just at a quarter of its hit points or less. With a maximum of
  // 40 and 20 left, it is passed on to TryManna; with 10 left it is healed.
  if (!hurt || !(IsFed() || !AboveQuarter())) return false;
  SetPCHitPoints(PCMaxHP(), kHitPointsByHealing);
  Game.Misc.bleeding = 0;
  static const char* const kLights[] = {"black", "silvery", "golden"};
  static const char* const kBreezes[] = {"cold", "refreshing", "warm"};
  const int group = GetPCAlignmentGroup();
  const std::string text = PCSeesOwnSquare() ? Format("You are healed by a %s light surrounding you.", kLights[group])
                                           : Format("You are healed by a %s breeze.", kBreezes[group]);
  Answer(kInterventionHealing, text.c_str(), "You were healed after praying.");
  return true;
}

bool TryManna() {
  // Kept from before the feeding, because the price depends on how hungry the PC was.
  const int nutrition = Game.Misc.nutrition;
  if (nutrition > 249) return false;
  SetPCNutrition(kMannaNutrition);
  // The unit price is a quarter of the nutrition supplied, in place of a table entry: 450 at 200
  // and 600 at -400. PayFor then multiplies it by T(n).
  PayFor(kInterventionManna, (kMannaNutrition - int64_t{nutrition}) / 4);
  RecordPrayerStatistic("You were fed after praying.");
  ShowGodReaction("You are satiated by divine manna.");
  return true;
}

bool TryBreeders(int e) {
  LevelInfo& info = CurrentLevelInfo();
  // A damper still running refuses the row, so the PC does not pay again for help it already has.
  if (e <= 1 || !HasDuplicatorPlague() || info.breeding_damper != 0) return false;
  // Grows with the square of e: at 3 a roll of 55 gives 9 * 55 + 200 = 695. The sum is kept in 64
  // bits and capped, because the field holds 16.
  const int64_t damper = int64_t{e} * e * RollDice("10d10") + 200;
  info.breeding_damper = static_cast<int16_t>(std::min<int64_t>(damper, std::numeric_limits<int16_t>::max()));
  PayFor(kInterventionBreeders, kOutcomePrice[kInterventionBreeders]);
  RecordPrayerStatistic("Your enemies were fewer after praying.");
  VoiceSays("You hear a voice in your mind", "*Thou shalt be hunted by fewer enemies.*");
  return true;
}

bool TryUncursing(int e) {
  if (e <= 1) return false;
  bool any = false;
  // Goes through the body parts in order. With e from 2 to 4 the first cursed item alone is freed;
  // from 5 on all worn ones are. The price is paid once, at the first find, however many follow.
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr || item->status != kCursedStatus) continue;
    if (!any) {
      PayFor(kInterventionUncursing, kOutcomePrice[kInterventionUncursing]);
      RecordPrayerStatistic("Your equipment was uncursed after praying.");
    }
    any = true;
    item->status = kUncursedStatus;
    ShowItemGlow(item, "silvery", "slightly warmer", false);
    if (e < 5) break;
  }
  return any;
}

// The rows of the outcome list from the entry point of e; true when one
// applied. The price is paid with the row.
bool FindOutcome(int e, bool* unheard) {
  *unheard = false;
  // The rows are tried from the rarest help down, and the first that applies ends the prayer. A
  // higher e adds rows at the top without removing those below, so a favoured PC with nothing to
  // gain here can still be cured or fed.
  if (e >= 6) {
    if (CanBeCrowned()) {
      Crown();
      return true;
    }
    if (TryArtifactGift()) return true;
  }
  if (e >= 5 && TryPickAxe()) return true;
  if (e >= 4) {
    // Doom is tried before the curse, and one prayer lifts just one of them.
    if (TryLiftIntrinsic(kDoomed, kInterventionDoom, "You feel that a dark fate is taken from you.",
                         "Your doom was lifted after praying.") ||
        TryLiftIntrinsic(kCursed, kInterventionCurse, "You feel that a sinister curse is lifted from you.",
                         "Your curse was lifted after praying.")) {
      return true;
    }
  }
  // Needs no full stomach. A PC at a quarter of its hit points or less with monsters in view is
  // passed over, so that the healing further down can come first.
  if (e >= 3 && IsPCSick() && (AboveQuarter() || CountVisibleMonsters(1) == 0)) {
    Game.StatusCounters.sickness = 0;
    Answer(kInterventionDisease, "You suddenly feel very well.", "You were cured after praying.");
    return true;
  }
  if (e >= 1) {
    // The cures before TryHealing each require a share of the hit points, so a badly wounded PC
    // falls through them to the healing.
    if (IsFed() && IsPCBlind() && AboveQuarter()) {
      Game.StatusCounters.blindness = 0;
      // Sight has returned, so the view is worked out anew before the message appears.
      UpdateView();
      Answer(kInterventionBlindness, "Suddenly the darkness is lifted from you.", "Your sight was restored after praying.");
      return true;
    }
    if (IsFed() && IsPCConfused() && ThreeQuarters()) {
      Game.StatusCounters.confusion = 0;
      Answer(kInterventionConfusion, "Your mind clears.", "Your mind was cleared after praying.");
      return true;
    }
    if (ThreeQuarters() && IsFed() && IsPCSlowed()) {
      Game.StatusCounters.slowness = 0;
      Answer(kInterventionSlowness, "You suddenly speed up.", "You were sped up after praying.");
      return true;
    }
    if (ThreeQuarters() && IsPCPoisoned() && IsFed()) {
      Game.Misc.poisonInterval = 0;
      Game.Misc.poisonDamage = 0;
      Answer(kInterventionPoison, "You no longer feel any poison in your veins.", "You were cured of poison after praying.");
      return true;
    }
    if (TryHealing()) return true;
    // No test of hit points is needed here or for muteness: a fed PC below three quarters has
    // already been healed by TryHealing and left the function.
    if (IsFed() && IsPCStunned()) {
      Game.StatusCounters.stun = 0;
      Answer(kInterventionStun, "Your mind focuses once more on reality.", "Your stun was lifted after praying.");
      return true;
    }
    if (IsFed() && IsPCMute()) {
      Game.StatusCounters.muteness = 0;
      Answer(kInterventionSpeech, "You regain your ability to speak.", "Your speech was restored after praying.");
      return true;
    }
    // Requires nutrition above 250, while TryManna feeds at 249 or less, so a hungry caster is fed
    // rather than given power.
    if (GetPCPowerPoints() < GetPCMaxPowerPoints() && Game.Misc.nutrition > 250 && KnowsAnySpell()) {
      SetPCPowerPoints(GetPCMaxPowerPoints());
      Answer(kInterventionPower, "Energy ripples through your body.", "Your power was restored after praying.");
      return true;
    }
  }
  // From here on e is no longer checked by this function, so even e = 0 can bring food, light,
  // hearing or calm. TryBreeders and TryUncursing still test it themselves.
  if (TryManna()) return true;
  if (!IsIlluminated(Game.Vitals.x, Game.Vitals.y) && !IsPCBlind()) {
    IlluminateAroundPC(8, 1, 0);
    Answer(kInterventionLight, "Suddenly a bright light illuminates this area.", "You were given light after praying.");
    return true;
  }
  if (Game.StatusCounters.deafness != 0) {
    Game.StatusCounters.deafness = 0;
    Answer(kInterventionDeafness, "You suddenly can hear again.", "Your hearing was restored after praying.");
    return true;
  }
  if (Game.Misc.PCAggravation != 0) {
    Game.Misc.PCAggravation = 0;
    Answer(kInterventionAggravation, "You suddenly feel more at home.", "You were calmed after praying.");
    return true;
  }
  if (TryBreeders(e) || TryUncursing(e)) return true;
  *unheard = true;
  // An unheard prayer is counted and charged like the others. The flag tells PrayCommand to leave
  // out the god's reaction.
  Answer(kInterventionUnheard, "Your prayer remains unheard.", "Your prayer remained unheard.");
  return true;
}

// Favour below the grades: the god may ignore the PC, or let its anger show.
void WrathfulPrayer() {
  // Paid before the favour is read, so the answer goes by the favour after the charge. A curse or
  // doom can bring a PC here whose favour is not negative; it then meets silence. From -51 down to
  // -3000 a warning precedes the reaction, and below that the reaction comes at once.
  PayFor(kInterventionUnheard, kOutcomePrice[kInterventionUnheard]);
  const int64_t favor = GetPCGodFavor();
  if (favor >= -50) {
    ShowInfoBox("There is silence...", "%s", "The gods seem to ignore you.");
    return;
  }
  if (favor >= -3000) {
    PrintMessage("A voice in your head roars: \"Mortal, ye art a nuisance!\"");
    EndMessageLine();
  }
  GodReactsToPC();
}

// The lowest favour of the grades 0..3, which a prayer that sank the
// favour far below zero restores.
int64_t GradeFloor(int grade) {
  // Called with the starting level minus 3, so levels 3, 4, 5 and 6 give -50, 50, 1000 and 3000,
  // and higher ones 3000 too. Level 2 gives a negative grade, whose floor restores nothing in
  // practice.
  static constexpr int64_t kFloors[] = {-50, 50, 1000, 3000};
  return grade < 0 ? -kMostFavor : kFloors[std::min(grade, 3)];
}

}  // namespace

bool CanPray() { return CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) != 0; }

void ShowGodReaction(const std::string& text) {
  ShowInfoBox(Format("%s reacted...", PCDeityName().c_str()).c_str(), "%s", text.c_str());
}

// Expects a negative amount for a cost. The adjustments multiply: a charge of 3000 becomes 1500
// for a crowned PC, 1200 with the first talent, 800 with a blessed staff and 400 on an altar of
// its own alignment.
void ChargePrayerFavour(int64_t amount) {
  const bool lawful = GetPCAlignmentGroup() == kLawfulGroup;
  if (lawful && CurrentLevelKind() == kLevelKindHeavenlyLocation) amount /= 5;
  if (Game.PCIsCrowned != 0) amount /= 2;
  // The three talents add up in effect: with all of them 0.8 * 0.7 * 0.6 leaves about a third of
  // the price.
  if (PCHasTalent(kTalentPious)) amount = ScaleFavor(amount, 80, 100);
  if (PCHasTalent(kTalentVeryPious)) amount = ScaleFavor(amount, 70, 100);
  if (PCHasTalent(kTalentSaint)) amount = ScaleFavor(amount, 60, 100);
  // The divisor turns into a discount here: 150 leaves two thirds of the charge and 100 leaves it
  // unchanged.
  amount = ScaleFavor(amount, 100, PrayerStaffDivisor());
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureAltar && HasLevelFlag(kLevelFlagAltar) != 0 &&
      AltarAlignmentKind() == GetPCAlignmentGroup()) {
    amount /= 2;
  }
  if (Game.Identity.classIndex == kPriest && Game.Vitals.level >= 32 && GodFavorLevel() >= 2) amount /= 2;
  // The integer division sorts birthdays into blocks of 30 days, one for each sign.
  if (Game.Birthday / 30 == kCandleSign) amount -= amount / 3;
  const int presence = GetPCRoomFeature();
  if (presence == kBenevolentPresence) amount -= amount / 4;
  if (presence == kMalevolentPresence) amount = ScaleFavor(amount, 2, 1);
  if (Game.SaveTamperedFlag != 0) amount = ScaleFavor(amount, 100, 1);
  AddPCGodFavor(amount);
}

// Draws among the immunities the PC lacks. If it has all four, those it does not hold on its own
// or innately are drawn from instead, so that a borrowed one becomes its own. With nothing left to
// give it returns without a message.
void GrantElementImmunity() {
  static constexpr uint32_t kImmunities[] = {kFireImmunity, kAcidImmunity, kShockImmunity, kIceImmunity};
  static const char* const kTexts[] = {
      "no longer fear the heat of all hells combined.",
      "look forward to being digested by the %s themselves.",
      "feel that neither thunder nor lightning will be able to prevent the success of your mission.",
      "feel prepared for the most chilling tasks."};
  std::vector<int> candidates;
  for (int k = 0; k < 4; ++k) {
    if (!PCHasIntrinsic(kImmunities[k])) candidates.push_back(k);
  }
  if (candidates.empty()) {
    for (int k = 0; k < 4; ++k) {
      if (!PCHasOwnOrInnateIntrinsic(kImmunities[k])) candidates.push_back(k);
    }
  }
  if (candidates.empty()) return;
  int pick = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
  // A Weaponsmith lives by the forge's heat: another element is worth more.
  while (pick == 0 && Game.Identity.classIndex == kWeaponsmith && candidates.size() > 1) {
    // The candidates are distinct, so with more than one of them a draw other than fire must turn
    // up and the loop ends. If fire is the sole candidate, the Weaponsmith gets it after all.
    pick = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
  }
  AddPCIntrinsics(kImmunities[pick]);
  // The second text alone holds a %s and needs an argument; the others are passed as plain data.
  if (pick == 1) {
    PrintYouMessage(kTexts[1], GetPCAlignmentGroup() == kChaoticGroup ? "Lords Of Order" : "Chaos Lords");
  } else {
    PrintYouMessage("%s", kTexts[pick]);
  }
  EndMessageLine();
}

// First come the refusals, then the statues, and then the favour level, lowered by curse and doom,
// leads either to WrathfulPrayer or to FindOutcome. Last, the favour left after the charge is
// checked.
void PrayCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (PCHasFateFlags(static_cast<uint32_t>(kFateSilencedGod), 0)) {
    PrintMessage("Nobody seems to be listening...");
    return;
  }
  const int group = GetPCAlignmentGroup();
  if (CurrentLevelKind() == kLevelKindRuzazPalace && group == kChaoticGroup) {
    PrintYouMessage("feel nothing but the hateful presence of Ruzaz Zizozo!");
    EndMessageLine();
    int64_t& favor = Game.Misc.GodFavor[kChaoticGroup];
    // Lowers the favour to -100000 but does not raise one that is worse already. The prayer goes
    // on, and the level read below already reflects the drop.
    favor = std::min<int64_t>(favor, -100000);
  }
  if (CurrentLevelKind() == kLevelKindHeavenlyLocation && group != kLawfulGroup) {
    PrintYouMessage("feel disconnected!");
    return;
  }
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureHeroStatue &&
      AskDoYouWant("pray to the statue of a legendary hero", 0)) {
    PrayAtMemorialStatue();
    return;
  }
  // Kept unchanged beside e, because the check after the prayer needs the standing the PC began
  // with. Lifting needs e of 4 or more, so a PC that is just cursed must start at level 5 and one
  // that is just doomed at level 6.
  const int start_level = GodFavorLevel();
  int e = start_level;
  if (PCHasIntrinsic(kCursed)) e -= 1;
  if (PCHasIntrinsic(kDoomed)) e -= 2;
  PrintYouMessage("%spray to %s.", IsPCMute() ? "silently " : "", PCDeityName().c_str());
  EndMessageLine();
  PrayAtSpecialStatue();
  // A nonzero result means that the statue has dealt with the prayer, so no favour outcome
  // follows.
  if (PrayAtStatue() != 0) return;
  if (e < 0) {
    WrathfulPrayer();
    return;
  }
  // Tells the PC that curse or doom alone kept it from the rows for e of 6, the crown and the
  // artifacts.
  if (e <= 5 && start_level > 5) {
    PrintYouMessage("sense a stain on your relation to %s.", PCDeityName().c_str());
    EndMessageLine();
  }
  bool unheard = false;
  FindOutcome(e, &unheard);
  // Keeps the price of one prayer from ruining a good standing. A PC that started at level 5 and
  // ended at -8000 gets 9000 back and stands at 1000. The sum is added directly, without the
  // adjustments of ChargePrayerFavour.
  if (GodFavorLevel() < 0 && start_level > 1) {
    const int64_t floor = GradeFloor(start_level - 3);
    if (GetPCGodFavor() < floor) AddGodFavor(GetPCAlignmentGroup(), floor - GetPCGodFavor());
  }
  // Asked again after the restoration, so a PC just lifted back out of the negative levels is
  // spared the reaction.
  if (GodFavorLevel() < 0 && !unheard) GodReactsToPC();
}

}  // namespace varn
