// Sacrifice: what the gods make of monsters, items and lives offered on
// their altars, how offerings pull an altar towards the PC's alignment, and
// the quarrel of two gods when an altar changes hands.
#include "town/sacrifice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "character/info_tabs.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/altars.h"
#include "town/religion.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Carries out the sacrifice command from the choice of victim to the god's answer.
// SacrificeCommand looks at the altar and turns to the PC's own life, the monster on the altar or
// an item from the backpack. A monster that OfferMonster accepts is killed by SacrificeMonster,
// which then offers its corpse through SacrificeItem, the same judge that backpack items meet.
// SacrificeItem values the offering, moves favour, altar and PC alignment, and only then reports a
// conversion or a reaction. It returns 0 for a refused item and 1 for a consumed one, and leaves
// ownership with the caller.
constexpr int kServantKinds[] = {160, 165, 170, 174, 379};

constexpr int kFlashColor = 4;
// Either flag is enough for a refusal; RefuseVictim has a different rebuke for each.
constexpr uint32_t kUnwelcomeVictimFlags = kMonsterSummonedAlly | kMonsterGrownFromPC;
// An item with this property weighs on the PC's conscience when given away.
constexpr uint32_t kTaintedProperty = 0x1;
// Herbs a god accepts before it tires of them.
constexpr int32_t kMostHerbs = 10;

// The favour level after the last item sacrifice (not saved).
int LastFavorLevel = 0;

const char* kAboveVoice = "A voice from above booms";

// Alignment changes arrive here 64-bit wide and leave within 32 bits.
void ChangeAlignmentBy(int64_t amount) {
  ChangePCAlignment(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

// Tests the map square only, so SacrificeCommand checks the level's altar flag as well before a
// self-sacrifice.
bool IsPCOnAltar() { return GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureAltar; }

bool IsServantKind(int type) {
  return std::find(std::begin(kServantKinds), std::end(kServantKinds), type) != std::end(kServantKinds);
}

// The seen altar and the monster on it (null when none or unseen).
struct AltarView {
  // The position stays at -1 when the map has no altar square. It can be filled in while `seen` is
  // still false, so check `seen` before relying on the rest.
  int x = -1;
  int y = -1;
  bool seen = false;
  Monster* monster = nullptr;
};

AltarView LookAtAltar() {
  AltarView view;
  FindAltar(&view.x, &view.y);
  // Both the square and the level's flag are needed; with either missing, the view is returned as
  // unseen.
  if (view.x < 0 || HasLevelFlag(kLevelFlagAltar) == 0) return view;
  view.seen = PCCanSeeSquare(view.x, view.y) && !IsPCBlind();
  if (!view.seen) return view;
  Monster* monster = GetMonsterAt(view.x, view.y);
  // A monster the PC cannot see is left out, so the commands treat its altar as empty. The pointer
  // is borrowed from the level.
  if (monster != nullptr && CanPCSeeMonster(monster)) view.monster = monster;
  return view;
}

void PriestAttacks(Monster* priest) {
  if (IsPCDeaf()) {
    PrintMessage("%s stares at you with hatred and advances menacingly.",
                 GetMonsterSubjectName(priest).c_str());
  } else {
    MonsterSays(priest, "yells", "Die, ye defiler!");
  }
  // The changed attitude outlasts the message, so the priest is hostile from here on as well as
  // ordered to attack.
  priest->attitude = kAttitudeAggravated;
  OrderMonsterToAttack(priest, -1);
}

// The god will not have the monster.
void RefuseVictim(Monster* monster) {
  // Only chooses the answer; the monster stays on the altar. Servant kinds are tested first, so
  // they get this answer even when OfferMonster refused them for another reason.
  if (IsServantKind(monster->type)) {
    DivineVoiceSays(kAboveVoice, "%s",
                    AltarAlignmentKind() == kChaoticGroup
                        ? "*FoOl*, ThOsE sErVaNtS aRe MoRe UsEfUl ThAn YoU. wHy NoT sAcRiFiCe YoUrSeLf?"
                        : "*TAKE IT AWAY!!!*");
  } else if (monster->type == kPriestMonster) {
    // Needed for priests who are dwarves in the dwarven city: OfferMonster sends them here before
    // its own priest test.
    PriestAttacks(monster);
  } else if ((monster->flags & kMonsterSummonedAlly) != 0) {
    DivineVoiceSays("A voice in your mind lectures you", "*WHAT A MEDIOCRE SIGN OF DEVOTION. IMPROVE!*");
  } else if ((monster->flags & kMonsterGrownFromPC) != 0) {
    DivineVoiceSays("A voice in your mind lectures you", "*THOU SHALT TAKE PAINS TO PROVE THY DEVOTION!*");
  } else {
    PrintMessage("Nothing happens.");
  }
}

void SacrificeMonster(Monster* monster, int x, int y, bool seen) {
  // The offering is built while the victim still exists, because the monster is deleted before
  // SacrificeItem runs. `special` carries the monster type, from which the god later reads the
  // creature's alignment. This corpse is never put on the map and is freed when the function ends.
  std::unique_ptr<Item> corpse = NewItem();
  corpse->id = kCorpse;
  corpse->special = monster->type;
  corpse->status = kBlessedStatus;
  corpse->pieces = 1;
  NotifyGameEvent(kSacrificeEvent);
  PrintMessage("%s is consumed by a roaring column of flame!", GetMonsterSubjectName(monster).c_str());
  EndMessageLine();
  if (seen) FlashGlyph(x, y, kFlashColor, '*');
  // Alignment and experience are taken before the kill; the first is still needed after the
  // monster has been deleted.
  const bool victim_lawful = GetMonsterAlignment(monster) == kLawfulGroup;
  const int64_t experience = GetKillExperience(monster);
  int forced = 0;
  // Raised only around this one call, so that no later kill is still marked as a sacrifice.
  KillBySacrificeFlag = 1;
  PCKilledMonster(monster);
  KillBySacrificeFlag = 0;
  CountMonsterTypeDeath(monster->type);
  HandleQuestVictim(monster);
  // Fixed before the penalties, so that the companion penalty cannot change how the druid test
  // below sees the PC.
  const bool chaotic = GetPCAlignmentGroup() == kChaoticGroup;
  if (monster->attitude == kAttitudeCompanion) {
    if (chaotic) {
      PrintYouMessage("sense a feeling of loss for some seconds... then it passes.");
    } else {
      PrintYouMessage(Random(2) == 0 ? "feel like scum." : "feel like a traitor.");
      // Makes SacrificeItem treat the offering as a chaotic one, whatever the PC's own group.
      forced = 1;
    }
    EndMessageLine();
    // Costs 100 points of alignment for each point of experience the victim was worth: 40
    // experience gives -4000.
    ChangeAlignmentBy(ScaleFavor(-100, experience));
  }
  if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 && !chaotic &&
      Game.Identity.classIndex == kDruid) {
    DivineVoiceSays("A voice in your mind booms", "*THOU DAREST TO SACRIFICE ANIMALS?!?*\n\n*FOOL!*");
    ChangeAlignmentBy(ScaleFavor(-100, experience));
    int64_t& favor = Game.Misc.GodFavor[GetPCAlignmentGroup()];
    // Takes off 2000 and leaves the favour at -2000 at best: 5000 falls to -2000, and -500 falls
    // to -2500.
    favor = std::min<int64_t>(-2000, favor - 2000);
    forced = 1;
  }
  if (monster->type == kHealerMonster) ChangePCAlignment(-2000);
  // Belongings and gold must leave the monster before it is deleted. Both stay in the world and
  // are no part of the offering.
  DropMonsterInventory(monster);
  if (monster->gold > 0) {
    std::unique_ptr<Item> gold = NewItem();
    gold->id = kGoldPiece;
    gold->pieces = monster->gold;
    gold->status = 1;
    // Cleared once the coins are an item, so the same gold does not exist twice.
    monster->gold = 0;
    AddItemAt(x, y, std::move(gold));
  }
  // `monster` must not be used after this; what follows relies on the corpse and the saved locals.
  DeleteMonsterAt(x, y);
  // A PC who died from the kill's effects gets no judgement. The result is ignored because the
  // victim is gone even if the god refuses the corpse.
  if (Game.Vitals.hitPoints > 0) SacrificeItem(corpse.get(), 1, forced);
  if (CurrentLevelKind() == kLevelKindBorderlandSettlement &&
      (GetPCAlignmentGroup() != kLawfulGroup || victim_lawful)) {
    // Only a PC who is lawful after the offering and whose victim was not lawful keeps the
    // guardians peaceful.
    TempleGuardiansTurnHostile();
  }
}

// Offers the monster on the altar; the checks run in the god's order.
void OfferMonster(const AltarView& altar) {
  Monster* monster = altar.monster;
  const int kind = CurrentLevelKind();
  if (monster->type == kAnimatedTree) {
    DivineVoiceSays(kAboveVoice, "*MORTAL, I AM NOT BUILDING A BLOODY GARDEN UP HERE! NO MORE TREES!*");
  } else if (kind == kLevelKindDwarvenCity && IsDwarfType(monster->type)) {
    // Tested before the priest and living checks, so in this city a dwarf is refused whatever else
    // it is.
    RefuseVictim(monster);
  } else if (monster->type == kPriestMonster) {
    PriestAttacks(monster);
  } else if (MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ||
             (monster->flags & kUnwelcomeVictimFlags) != 0 ||
             (IsIndestructibleAltarLevel(kind) && AltarAlignmentKind() == kChaoticGroup)) {
    // Refuses victims that are not living, and summoned or grown allies. On levels with an
    // indestructible altar that is chaotic, it refuses every victim that gets this far.
    RefuseVictim(monster);
  } else if (IsServantKind(monster->type)) {
    RefuseVictim(monster);
  } else if (GetMonsterAlignment(monster) == GetPCAlignmentGroup() &&
             GetPCAlignmentGroup() != kChaoticGroup && Game.SacrificeWarningGiven == 0) {
    DivineVoiceSays("You hear a booming voice in your mind",
                    "*BE WARNED! SACRIFICING MY OWN CREATURES IS NOT SOMETHING I WELCOME WITH JOY!*");
    // The warning spares the victim this once. Offering it again goes through, as the flag is now
    // set; a chaotic PC is never warned.
    Game.SacrificeWarningGiven = 1;
  } else {
    SacrificeMonster(monster, altar.x, altar.y, altar.seen);
  }
}

void SacrificeSelf() {
  NotifyGameEvent(kSacrificeEvent);
  const std::string god = AltarGodName();
  PrintYouMessage("strangle yourself on the altar of %s.", god.c_str());
  EndMessageLine();
  AddGhostCreationBonus(-10000);
  // Death is set directly, without damage. What follows only picks the texts and decides whether a
  // life-giving amulet stays on the neck.
  Game.Vitals.hitPoints = 0;
  if (PCHasFateFlags(static_cast<uint32_t>(kFateSilencedGod), 0)) {
    SetEndingDescription(Format("stupidly sacrificed %sself to %s whom %s already had destroyed",
                                PCObjectPronoun().c_str(), god.c_str(), PCSubjectPronoun().c_str())
                             .c_str());
    // Leaves before the amulet is looked at, so with a silenced god it is neither mentioned nor
    // destroyed.
    return;
  }
  SetEndingDescription(Format("sacrificed %sself to %s", PCObjectPronoun().c_str(), god.c_str()).c_str());
  const int neck = ItemTypeAtBodyPart(kNeckPart);
  const bool amulet = neck == kAmuletOfLifeSaving || neck == kAmuletOfResurrection;
  const int group = GetPCAlignmentGroup();
  // The lawful branch leaves the amulet in place, while the neutral and chaotic ones go on to
  // destroy it.
  if (group == kLawfulGroup) {
    PrintMessage("%s is very displeased with you.", god.c_str());
    EndMessageLine();
    if (amulet) {
      PrintMessage("He allows you to continue your quest by leaving the amulet, you are wearing, intact.");
      EndMessageLine();
    }
    return;
  }
  if (group == kNeutralGroup) {
    PrintMessage("In the last moments of your life you hear %s chuckling...", god.c_str());
  } else {
    PrintMessage("In your last seconds you hear %s howling in triumph.", god.c_str());
  }
  EndMessageLine();
  if (!amulet) return;
  PrintYouMessage("are surrounded by darkness.");
  EndMessageLine();
  DivineVoiceSays("Suddenly you hear a booming voice",
                  "*Mortal, dost ye want to cheat ME?*\n\n*I will not allow this sacrilege!*");
  PrintMessage("The amulet you are wearing suddenly turns to dust.");
  EndMessageLine();
  DeleteItemAtBodyPart(kNeckPart);
}

void OfferFromBackpack() {
  if (!IsPCOnAltar()) {
    PrintYouMessage("need to find an altar to make a proper sacrifice.");
    // Every refusal or cancelled choice in this function clears this, so that no turn is spent.
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCStunned()) {
    PrintMessage("Your hands shake too much to make a proper sacrifice.");
    Game.PCActionTookTime = 0;
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item to sacrifice", kFilterAll);
  RedrawGameScreen();
  if (choice.letter < 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  Item* item = GetBackpackItem(choice.letter);
  // Copied now, because the item may be deleted before the name is printed.
  const std::string name = ItemName(item);
  if (item->id >= kFirstRatlingSnack && item->id <= kLastRatlingSnack) {
    PrintMessage("Suddenly %s speaks to you.", AltarGodName().c_str());
    EndMessageLine();
    DivineVoiceSays("A voice in your mind booms", "*YOU DARE TO OFFER THE CRAP SOLD BY RATLING TRADERS?*");
    DivineVoiceSays("A voice in your mind booms", "*FORGET IT!*");
    // This offer is not merely refused: it costs 200 favour, the whole stack and the turn.
    AddPCGodFavor(-200);
    PrintMessage("The %s disappears.", name.c_str());
    EndMessageLine();
    DeleteItemFromBackpack(item);
    return;
  }
  int64_t pieces = 1;
  if (item->pieces > 1) {
    // The default is 0, so a bare ENTER cancels instead of giving up the stack. A single piece is
    // offered without asking.
    pieces = AskNumber(0, item->pieces, "Sacrifice items",
                       "Sacrifice %lld %s.\n\nHow many do you want to sacrifice (ENTER = %lld)?",
                       static_cast<long long>(item->pieces), name.c_str(), 0LL);
    if (pieces < 1) {
      Game.PCActionTookTime = 0;
      return;
    }
  }
  // The offering is a separate copy with the chosen count: 5 of 12 arrows become a part of 5.
  // `item` is not used after the removal, which may take the whole stack.
  std::unique_ptr<Item> part = CopyItem(item);
  part->pieces = pieces;
  RemoveItemFromBackpack(part.get());
  if (SacrificeItem(part.get(), 0, 0) == 0) {
    // A refused part lands on the altar square, not back in the backpack, and the floor takes
    // ownership. An accepted part is freed with `part`.
    AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(part));
    RestackItemsAt(Game.Vitals.x, Game.Vitals.y);
  }
}

// Indexed by the altar's kind; the first text is for a PC who sees the altar, the second for one
// who does not. The chaotic text has one placeholder fewer, so the verb ending passed last goes
// unused.
const char* kItemEndings[][2] = {
    {"The %s %s consumed by black flames.", "suddenly feel a chilling cold."},
    {"The %s %s engulfed by gray mist and disappear%s.", "The air is suddenly very moist."},
    {"The %s %s consumed by a bright light and disappear%s.", "feel a warm aura."},
};

// How the offered item leaves the world, by the altar's kind.
void ShowItemConsumed(const Item* item) {
  NotifyGameEvent(kSacrificeEvent);
  // Read after SacrificeItem has moved the altar, so a converted altar shows its new god's ending.
  const int kind = AltarAlignmentKind();
  const bool several = item->pieces > 1;
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y) && !IsPCBlind()) {
    PrintMessage(kItemEndings[kind][0], ItemName(item).c_str(), several ? "are" : "is", several ? "" : "s");
  } else if (kind == kNeutralGroup) {
    // The neutral text is a whole sentence; the other two lack their subject and need
    // PrintYouMessage.
    PrintMessage("%s", kItemEndings[kind][1]);
  } else {
    PrintYouMessage("%s", kItemEndings[kind][1]);
  }
  EndMessageLine();
}

void ShowConversion(int old_kind, int new_kind) {
  NotifyGameEvent(kAltarConversionEvent);
  const std::string old_god = GodName(old_kind);
  const std::string new_god = GodName(new_kind);
  PrintYouMessage("sense a conflict between supernatural entities.");
  EndMessageLine();
  PrintMessage("%s and %s seem to be quarreling for supremacy!", old_god.c_str(), new_god.c_str());
  EndMessageLine();
  PrintMessage("%s triumphs!", new_god.c_str());
  EndMessageLine();
  PrintYouMessage("%s of %s.", IsPCDeaf() ? "sense the incredible anger" : "hear the angry wail",
                  old_god.c_str());
  EndMessageLine();
  int x = -1;
  int y = -1;
  FindAltar(&x, &y);
  // Only the glow depends on sight; the change of favour below happens either way.
  if (x >= 0 && PCCanSeeSquare(x, y) && !IsPCBlind()) {
    static const char* const kGlows[] = {"dark fire.", "gray shine.", "bright light."};
    PrintMessage("The altar glows in a %s", kGlows[new_kind]);
    EndMessageLine();
  }
  // The losing god's anger is twice the winner's gratitude. Neither god reacts here, as
  // SacrificeItem skips the reaction after a conversion.
  AddGodFavor(old_kind, -2000);
  AddGodFavor(new_kind, 1000);
  if (CurrentLevelKind() == kLevelKindDwarvenCity) PriestsTurnHostile();
}

// Moves the altar's alignment `amount` towards 0, to 0 when it is nearer.
void NeutralizeAltar(int64_t amount) {
  const int64_t alignment = CurrentLevelInfo().altar_alignment;
  // `amount` must not be negative. An altar at 300 moved by 500 stops at 0, and one at -1200 goes
  // to -700.
  if (std::llabs(alignment) < amount) {
    SetAltarAlignment(0);
  } else {
    SetAltarAlignment(alignment > 0 ? alignment - amount : alignment + amount);
  }
}

}  // namespace

int SacrificeRaceFactor(const Item* item) {
  const int kind = item->id;
  const int category = GetItemCategory(item);
  // A percentage: an offering without special appeal to the race loses a fifth of its worth.
  // SacrificeItem also reads a result above 100 as a gift the god appreciates.
  int factor = 80;
  switch (Game.Identity.race) {
    case kHuman:
      if (kind == kSi) {
        factor = 100;
      } else if (category == kCategoryTools || kind == kSickle || kind == kScythe) {
        factor = 200;
      }
      break;
    case kTroll:
      if (kind == kRock || kind == kHugeRock) factor = 300;
      break;
    case kHighElf:
    case kGrayElf:
      if (category == kCategoryRings) factor = 250;
      break;
    case kDarkElf:
    case kMistElf:
      if (category == kCategoryWands || category == kCategoryBooks) factor = 200;
      break;
    case kDwarf:
      if (kind == kGoldPiece) factor = 120;
      break;
    case kGnome:
      if (category == kCategoryGems) factor = 300;
      break;
    case kHurthling:
      if (category == kCategoryFood && item->cooked != 0) factor = 150;
      break;
    case kOrc:
      if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) factor = 150;
      break;
    case kDrakeling:
      if (category == kCategoryInstruments) factor = 400;
      break;
    case kRatling: factor = 100; break;
    default: break;
  }
  // Adds 20 points, not a fifth: an elf's ring goes from 250 to 270. An ordinary artifact reaches
  // exactly 100 and so does not count as appreciated.
  return IsArtifact(item) ? factor + 20 : factor;
}

int SacrificeItem(Item* item, int corpse, int forced) {
  // Taken before the altar can convert, so later messages name the god who received the offer.
  const std::string altar_god = AltarGodName();
  // A heap of gold counts as one piece here, so its amount is not multiplied in.
  int64_t q = item->id == kGoldPiece ? 1 : item->pieces;
  if (IsHerb(item)) {
    // The limit is tested before this offering is added. Thirty herbs at a count of 0 are valued
    // as 10 and raise the count to 30; the next herbs are valued as none.
    if (Game.HerbsSacrificed > kMostHerbs) {
      DivineVoiceSays("A thundering voice in your head groans", "*NO MORE VEGETABLES!!!*");
      q = 0;
    } else {
      q = std::min<int64_t>(q, kMostHerbs);
    }
    // The whole stack counts, even pieces that earned nothing. The sum is formed in 64 bits and
    // capped, so it cannot wrap.
    Game.HerbsSacrificed = static_cast<int32_t>(std::min<int64_t>(
        int64_t{Game.HerbsSacrificed} + item->pieces, std::numeric_limits<int32_t>::max()));
  }
  const int nutrition = ItemNutrition(item);
  // Anything with nutrition is judged as food, at three times its nutrition; everything else at
  // four times its value.
  const int64_t base = nutrition != 0 ? ScaleFavor(3, nutrition) : ScaleFavor(4, ItemValue(item));
  // Three pieces worth 100 each give a base of 400 and 200 * 3 / 5 = 120. The default race factor
  // of 80 makes that 96, and at level 20 the later deduction of 4 a piece leaves 84. The minimum
  // of 1 holds only here; later scaling can still reach 0.
  int64_t v = std::max<int64_t>(1, ScaleFavor(base / 2, q, 5));
  const int kind = AltarAlignmentKind();
  static constexpr uint32_t kGiftFlags[] = {kItemChaoticGift, kItemNeutralGift, kItemLawfulGift};
  // Only an artifact marked as a gift of this altar's own alignment offends; another god's gift is
  // an ordinary offering.
  const bool gift = IsArtifact(item) && ItemHasFlag(item, kGiftFlags[kind]);
  if (IsArtifact(item)) v = ScaleFavor(v, item->id == kSi ? 4 : 16);
  if (Game.Identity.classIndex == kPriest) v = ScaleFavor(v, 15, 10);
  if (Game.Identity.classIndex == kPaladin) v = ScaleFavor(v, 12, 10);
  // Only a victim killed on the altar is tripled; a corpse from the backpack is not.
  if (corpse != 0) v = ScaleFavor(v, 3);
  const int factor = SacrificeRaceFactor(item);
  v = ScaleFavor(v, factor, 100);
  // Happens before the refusals below, so even a rejected corpse has this effect.
  if (item->id == kCorpse) DisturbHive(item->special);

  // Kept as the PC's group before any change; the end of the function compares against it to
  // notice a change of faith.
  const int own_group = GetPCAlignmentGroup();
  if (IsChaosOrb(item)) {
    if (own_group == kChaoticGroup) {
      DivineVoiceSays("A voice in your mind thunders", "To worship me, use the %s as often as possible, servant.",
                      ItemName(item).c_str());
    } else {
      DivineVoiceSays("A voice in your mind thunders", "%s",
                      GodFavorLevel() >= 2 ? "You will need this to save your world, mortal. Keep it."
                                           : "Take this accursed thing away from my holy place");
    }
    // The orb is never accepted, whatever the altar or the PC's group.
    return 0;
  }
  const int level = Game.Vitals.level;
  if (Game.Identity.race == kTroll && (item->id == kRock || item->id == kHugeRock)) {
    // Rocks from a troll are divided instead of reduced and never refused: at level 25 the worth
    // is divided by 5. The inner minimum prevents a division by 0 below level 5.
    v = std::max<int64_t>(1, v / std::max(1, level / 5));
  } else if (item->id != kGoldPiece) {
    // The god expects more from an experienced PC: 4 points a piece at level 20, and at most 10
    // from level 50 on. All pieces are charged, including herbs beyond the limit. Gold is exempt.
    v -= ScaleFavor(std::min(10, level / 5), item->pieces);
    if (v < 1) {
      PrintMessage("%s does not seem to be interested in your offer.", altar_god.c_str());
      EndMessageLine();
      return 0;
    }
  }

  // `group` is whose offering this counts as, and may differ from the PC's own group. `lucky`
  // keeps the god from handing out gifts for a forced one.
  int group = forced != 0 ? kChaoticGroup : own_group;
  bool lucky = forced != 0;
  if (item->id == kCorpse && kind != kChaoticGroup && GetMonsterTypeAlignment(item->special) == kind) {
    PrintMessage("You notice a thundering voice in your head.");
    EndMessageLine();
    DivineVoiceSays("A thundering voice booms", "*YOU DARE TO SACRIFICE ONE OF MY OWN CREATURES?*");
    DivineVoiceSays("A thundering voice booms", "*DEFILER*");
    // Offering a neutral or lawful god its own kind counts as a chaotic deed, so below it pulls
    // the altar towards chaos.
    group = kChaoticGroup;
    lucky = true;
  }

  if (gift) {
    DivineVoiceSays(Format("%s booms", altar_god.c_str()).c_str(), "%s",
                    "*YOU DARE TO SACRIFICE MY GIFTS AT MY HOLY PLACE?!?*\n\n*FOOL!*");
    RemovePCIntrinsics(kLucky | kFateSmiles);
    AddPCIntrinsics(kCursed | kDoomed);
    // The worth turns against the giver, doubled. The god strikes at once only if that brings its
    // favour below the threshold for wrath.
    AddGodFavor(kind, ScaleFavor(-2, v));
    if (GetGodFavor(kind) < -3000) GodReaction(kind, 1);
  } else if (group == kind) {
    AddPCGodFavor(v);
    if (kind == kNeutralGroup) {
      // A neutral altar has no side to move to, so the offering draws both it and, by a twentieth,
      // the PC towards 0.
      NeutralizeAltar(v);
      NeutralizePCAlignment(v / 20);
    } else {
      const int64_t shift = kind == kLawfulGroup ? v : -v;
      ShiftAltarAlignment(shift);
      // Applies when a forced offering by a non-chaotic PC strengthens a chaotic altar: a worth of
      // 900 pulls the PC 30 points towards chaos.
      if (AltarAlignmentKind() != own_group) ChangeAlignmentBy(shift / 30);
    }
  } else {
    // On a foreign altar half the worth pulls it towards the offering's group. A neutral PC's 600
    // on an altar at -1500 gives h = 300 and a shift of 900, so the altar ends at -600 and is
    // neutral.
    const int64_t h = v / 2;
    int64_t d = group > kind ? h : -h;
    if (IsIndestructibleAltarLevel(CurrentLevelKind()) && h >= 1 && Game.PCIsCrowned == 0) {
      PrintYouMessage("feel the overwhelming presence of utter Chaos.");
      EndMessageLine();
      // Whatever the PC's faith, the pull goes towards chaos here until the PC is crowned.
      d = -std::llabs(d);
    }
    AddPCGodFavor(h / 10);
    // The shift is tripled, and ninefold for a forced offering.
    ShiftAltarAlignment(ScaleFavor(d, forced != 0 ? 9 : 3));
    if (AltarAlignmentKind() != own_group && own_group != kind) {
      // An altar that withstands the attempt pulls the PC towards its own side by at least 500.
      const int64_t pull = std::max<int64_t>(500, h / 2);
      ChangeAlignmentBy(own_group < kind ? pull : -pull);
    }
  }
  if (ItemHasProperty(item, kTaintedProperty) != 0 || ItemGrantsIntrinsic(item, kCursed) ||
      ItemGrantsIntrinsic(item, kDoomed)) {
    ChangeAlignmentBy(ScaleFavor(ScaleFavor(10, ItemValue(item)), item->pieces));
  }
  // The wrath over a returned gift may have killed the PC. The item still counts as consumed.
  if (Game.Vitals.hitPoints <= 0) return 1;

  const int now = AltarAlignmentKind();
  const bool converted = now != kind;
  if (converted) ShowConversion(kind, now);
  if (GetPCAlignmentGroup() != own_group) {
    if (GetPCAlignmentGroup() == now) {
      PrintMessage("A voice in your mind booms: \"*WELCOME, BELIEVER!*\"");
    } else {
      PrintYouMessage("feel your morals changing.");
    }
    EndMessageLine();
  }
  // Corpses are left out; a victim killed on the altar has already had its column of flame.
  if (corpse == 0 && item->id != kCorpse) ShowItemConsumed(item);
  if (!converted && !gift) {
    const int favor_level = GodFavorLevel();
    // A god already displeased does not react again while the level stays the same, so a series of
    // small gifts does not bring punishment each time.
    if (favor_level < 0 && favor_level == LastFavorLevel) {
      if (factor <= 100) {
        PrintMessage("Nothing else happens.");
      } else {
        PrintYouMessage("feel that %s is slightly appeased by your gift.", altar_god.c_str());
      }
      EndMessageLine();
    } else {
      GodReaction(now, lucky ? 1 : 0);
      if (factor > 100) {
        PrintYouMessage("feel that %s %sappreciates your gift.", altar_god.c_str(),
                        favor_level >= 1 ? "deeply " : "");
        EndMessageLine();
      }
    }
  }
  // Refused offerings and a dead PC return earlier and leave the remembered level as it was.
  LastFavorLevel = GodFavorLevel();
  return 1;
}

// Level 0 never silences a god, since only negative levels are compared.
void ResetLastFavorLevel() { LastFavorLevel = 0; }

bool CanSacrifice() {
  if (CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) == 0) return false;
  const AltarView altar = LookAtAltar();
  if (!altar.seen) return false;
  // Standing on the altar is needed only when no visible monster is on it. Whether the PC has
  // anything to offer is not checked.
  return altar.monster != nullptr || (Game.Vitals.x == altar.x && Game.Vitals.y == altar.y);
}

void SacrificeCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  const AltarView altar = LookAtAltar();
  // Tested before the silenced god, so a PC with nothing to offer can still die on the altar;
  // SacrificeSelf has its own ending for that case.
  if (BackpackIsEmpty() && altar.monster == nullptr) {
    PrintYouMessage("probably could sacrifice yourself.");
    EndMessageLine();
    if (IsPCOnAltar() && HasLevelFlag(kLevelFlagAltar) != 0 && AskDoYouWant("do so", 0)) {
      SacrificeSelf();
    } else {
      Game.PCActionTookTime = 0;
    }
    return;
  }
  if (PCHasFateFlags(static_cast<uint32_t>(kFateSilencedGod), 0)) {
    // Unlike the cancelled choices, this does not clear the action's time.
    PrintMessage("Nobody seems to be listening...");
    return;
  }
  // A visible monster on the altar takes precedence over the backpack, and the PC need not stand
  // there.
  if (altar.monster != nullptr) {
    OfferMonster(altar);
    return;
  }
  OfferFromBackpack();
}

}  // namespace varn
