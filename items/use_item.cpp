/*
 * Runs the use-item command from choosing an item to its aftermath. UseItemCommand finds the item
 * and where it came from, makes a one-piece copy and hands it to ApplyItem, whose switch either
 * produces the effect through a helper or drops to CategoryFallback for a reply by category. The
 * outcome travels back in UseItemResult: ReturnPiece first settles the piece with the backpack or
 * body part, and only then does a requested follow-up command run. A piece may be used up or ask
 * for a follow-up, but not both. The tool target kept here is separate state that this flow
 * neither reads nor clears.
 */
#include "items/use_item.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/class_power_actions.h"
#include "character/crafting_skills.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/chaos_orbs.h"
#include "items/equipment.h"
#include "items/digging.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/keys.h"
#include "items/tools.h"
#include "magic/ball_explosions.h"
#include "magic/detection.h"
#include "magic/zapping.h"
#include "monsters/combat_events.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "state/command_ids.h"
#include "state/item_states.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "records/challenge_game.h"
#include "state/flow_hooks.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kLooseBoardTrap = 8;
constexpr int kCoveredPitTrap = 0;
constexpr int kFreedSpiritState = 2;
constexpr int kDovadQuest = 12;

// Tiles on which poured holy water may make a herb bush sprout: floors,
// plains, road and grass.
bool AllowsSproutingHerb(int tile) {
  // The list is closed: on any other tile blessed water leaves bare ground as it was, and without
  // a message.
  return tile == kTileCorridor || tile == kTileRoomFloor || tile == kTilePlains ||
         tile == kTileRoad || tile == kTileGrass;
}

// Both stay at -1 until a target is set. Reading them does not reset them, so a target holds until
// the next SetPreselectedToolTarget call.
int tool_target_x = -1;
int tool_target_y = -1;

// Asks UseItemCommand to run a command once the piece has been put back. The copy leaves its smart
// pointer here because the result holds a raw one, so whoever receives the result must delete it.
// A null item asks for the command alone, as shooting does.
void FollowUp(UseItemResult* result, int command, const Item* item) {
  result->follow_up_command = command;
  if (item != nullptr) result->follow_up_item = CopyItem(item).release();
}

// Empties the potion onto the PC's square. The cases go from special to general: a grave in the
// dwarven tomb, then a herb bush, then the wilderness, then bare ground. The potion is marked used
// up first, so it is spent even where nothing happens. Only the grave and the sprouting of a new
// bush ask for a blessed potion.
void PourWater(UseItemResult* result, Item* potion) {
  result->used_up = 1;
  PrintYouMessage("pour some water on the ground.");
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int feature = GetFeature(x, y);
  const bool blessed = potion->status == kBlessedStatus;
  if (feature == kFeatureGrave && CurrentLevelKind() == kLevelKindDwarvenTomb) {
    if (!blessed) {
      PrintMessage("Nothing happens.");
      return;
    }
    PrintYouMessage("are overcome by feelings of gratefulness.");
    Quests().ElderQuestWords[kElderDovadGravePurifiedWord] = 1;
    // Purifying the grave is recorded in any case, but the quest moves on and is announced only if
    // CanFreeDovadRuzavur also agrees.
    if (CanFreeDovadRuzavur()) {
      Quests().DovadQuestState = kFreedSpiritState;
      AnnounceQuestCompleted(kDovadQuest, "free the spirit of Dovad Ruzavur", 2000);
    }
    RunAchievementHook();
    return;
  }
  if (IsHerbAt(x, y)) {
    // Sight is checked before the square changes, and it decides only about the message. The bush
    // itself changes whether the PC sees it or not.
    const bool seen = PCCanSeeSquare(x, y);
    // Each of these four stages moves to the feature code one below its own, so the step relies on
    // the numbering of the herb features. Seeds and seedlings change without a message, and a bush
    // in another stage is left as it is, though the water is gone.
    if (feature == kFeatureHerbSeeds || feature == kFeatureWitheredHerbs) {
      PlaceFeature(x, y, feature - 1);
      if (feature == kFeatureWitheredHerbs && seen)
        PrintMessage("The herb bush suddenly looks more vigorous.");
    } else if (feature == kFeatureHerbSeedlings || feature == kFeatureStrongHerbs) {
      PlaceFeature(x, y, feature - 1);
      if (feature == kFeatureStrongHerbs && seen)
        PrintMessage("The herb bush suddenly grows some more blossoms.");
    }
    return;
  }
  if (CurrentLevelKind() == kLevelKindWilderness) {
    PrintMessage("Nothing happens.");
    return;
  }
  // A new bush needs an empty square, blessed water, a roll of 0 from Random(3) and a tile where
  // herbs can sprout. The roll comes before the tile test, so it is made even on ground that can't
  // bear a bush.
  if (feature != kFeatureNone || !blessed || Random(3) != 0 || !AllowsSproutingHerb(GetTile(x, y)))
    return;
  PlaceFeature(x, y, 21);
  const bool seen = PCCanSeeSquare(x, y);
  const bool flames = IsTowerOfFlamesLevel();
  if (seen) {
    DrawSquare(x, y);
    PrintMessage("A new herb bush sprouts out of the ground.%s",
                 flames ? " It's incinerated immediately!" : "");
  }
  // The bush is removed again in the same call, so none lasts on this level. A PC who can't see
  // the square learns of it by the sound, unless deaf.
  if (flames) {
    PlaceFeature(x, y, 0);
    if (!seen && !IsPCDeaf()) PrintYouMessage("hear a crackling sound.");
  }
}

// The wax is used up only after the player agrees. Ears that are already plugged, or a refusal,
// leave the piece to be returned.
void PlugEars(UseItemResult* result, const Item* wax) {
  PrintMessage("The only use you find for the %s is to plug your ears with it.",
               ItemName(wax).c_str());
  if (Game.StatusFlags.EarsPlugged != 0) {
    PrintMessage("Your ears are already filled with stuff.");
    return;
  }
  if (!AskDoYouWant("plug your ears", 0)) return;
  Game.StatusFlags.EarsPlugged = 1;
  StatusRedrawFlags.all = 1;
  result->used_up = 1;
}

// Heals only a wounded PC: 1 to 6 points when cursed, 25 to 40 when blessed, 6 to 21 otherwise. At
// full hit points no dice are rolled, yet the weed is still identified, and ApplyItem has already
// marked it used up.
void RubSpenseweed(Item* weed) {
  const bool hurt = Game.Vitals.hitPoints < GetPCMaxHitPoints();
  PrintYouMessage("rub your %s with the weed.", hurt ? "wounds" : "skin");
  if (!hurt) {
    PrintMessage("It's refreshing.");
  } else {
    PrintMessage("Your pain is eased.");
    const char* dice = weed->status == kCursedStatus    ? "1d6"
                       : weed->status == kBlessedStatus ? "5d4+20"
                                                        : "3d6+3";
    ChangePCHitPoints(RollDice(std::string(dice)), kHitPointsByHealing);
  }
  IdentifyItem(weed);
}

// Trains dexterity, or sets it back when the moss is cursed. The loss of 10 to 1000 has no
// condition. The gain needs a base value of at most 24 that is still below the potential, and less
// than 5000 exercise gathered so far; it is 90 to 1830 when blessed and 10 to 1000 otherwise. The
// moss is identified even when nothing was gained.
void SqueezeMoss(Item* moss) {
  PrintYouMessage("squeeze the moss (what else besides eating could you do with it?).");
  PrintMessage("Suddenly the air seems to smell strangely... for a moment.");
  if (moss->status == kCursedStatus) {
    AddPCAttributeExercise(kDexterity, -RollDice(std::string("10d100")));
  } else if (GetPCBaseAttribute(kDexterity) <= 24 &&
             GetPCBaseAttribute(kDexterity) < GetPCAttributePotential(kDexterity) &&
             Game.Attributes.exercise[kDexterity] <= 4999) {
    AddPCAttributeExercise(kDexterity,
                           RollDice(std::string(moss->status == kBlessedStatus ? "60d30+30"
                                                                               : "10d100")));
  }
  IdentifyItem(moss);
}

// Heals 3 to 9 points when cursed, 6 to 36 when uncursed and 12 to 144 when blessed. The dice are
// rolled before the test for full hit points, so a healthy PC still uses up random numbers. Such a
// PC gets no message, although ApplyItem has already marked the crystal used up.
void HealWithCrystal(const Item* crystal) {
  const char* dice = crystal->status == kCursedStatus     ? "3d3"
                     : crystal->status == kUncursedStatus ? "6d6"
                                                          : "12d12";
  const int amount = crystal->status >= 0 && crystal->status <= kBlessedStatus ? RollDice(std::string(dice)) : -1;
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) return;
  PrintMessage("A blue light emanates from the %s.", ItemName(crystal).c_str());
  PrintYouMessage("are healed.");
  ChangePCHitPoints(amount, kHitPointsByHealing);
}

// The crystal of knowledge maps the surroundings, the wider the better its
// blessing; a blessed one may also teach a PC who has room to learn, the
// more rarely the more learned the PC already is.
void UseCrystalOfKnowledge(const Item* crystal) {
  // The status sets a least reach, and good eyesight can exceed it. With a sight range of 7 an
  // uncursed crystal maps max(9, 14) = 14 squares; with a range of 15 it maps 17.
  const int reach = crystal->status == kBlessedStatus    ? 20
                    : crystal->status == kUncursedStatus ? 14
                                                         : 8;
  const bool revealed = MapAround(std::max(GetPCSightRange() + 2, reach));
  if (revealed) PrintYouMessage("suddenly know some more facts about the layout of this level.");
  if (crystal->status == kBlessedStatus) {
    const int learning = GetPCBaseAttribute(kLearning);
    const int beyond = learning - 19;
    // Up to a learning of 19 this holds without a roll. Above that the first roll must reach the
    // square of the excess: at 24 that is 25, while at 29 it is 100, beyond what a roll of 0 to 99
    // can reach, so only the second roll of exactly 0 is left.
    const bool teaches = beyond <= 0 || Random(100) >= beyond * beyond || Random(100) == 0;
    // The potential caps the lesson after the rolls. Only a PC who was really taught returns here;
    // otherwise the code goes on to say that nothing happened, unless the map was revealed.
    if (teaches && learning < GetPCAttributePotential(kLearning)) {
      PrintYouMessage("%sfeel very learned.", revealed ? "also " : "");
      ChangePCAttribute(kLearning, RollDice("1d2"));
      return;
    }
  }
  if (!revealed) PrintMessage("Nothing happens.");
}

// Harmless unless the PC stands at a pool and rolls at least their dexterity on Random(100). With
// a dexterity of 30, rolls of 0 to 29 keep the ball. When it is lost, each message gets a line of
// its own and the piece is used up.
void ToyWithBall(UseItemResult* result, const Item* ball) {
  ForceMoreForNextMessage();
  PrintYouMessage("toy around with the %s.", ItemName(ball).c_str());
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeaturePool ||
      Random(100) < GetPCAttribute(kDexterity)) {
    return;
  }
  PrintYouMessage("suddenly fumble and drop the ball into the pool!");
  EndMessageLine();
  PrintMessage("The ball is gone!");
  EndMessageLine();
  PrintYouMessage("hear a distant croak...");
  EndMessageLine();
  result->used_up = 1;
}

void PourOil(UseItemResult* result, Item* oil) {
  // One roll settles both the wording and the cost: on a 0 the whole flask is emptied and used up,
  // otherwise some oil is left and the potion goes back.
  const bool all = Random(4) == 0;
  const char* amount = all ? "the" : "some";
  if (all) result->used_up = 1;
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Only a trap the PC already knows can be oiled. A board still hidden falls through to plain
  // pouring and stays as it was. Oiling removes the trap for good and shows what the liquid is.
  if (GetFeature(x, y) == kFeatureKnownTrap && GetTrapTypeAt(x, y) == kLooseBoardTrap) {
    PrintYouMessage("silence the squeaky board with %s oil.", amount);
    IdentifyItem(oil);
    PlaceFeature(x, y, 0);
  } else if (PCCanSeeSquare(x, y)) {
    PrintYouMessage("pour %s oil onto the ground.", amount);
    IdentifyItem(oil);
  } else {
    // A PC who can't see the square doesn't learn that this is oil, so the text says only "liquid"
    // and the potion stays unidentified.
    PrintYouMessage("pour %s liquid onto the ground.", amount);
  }
}

// Turns an open pit into a hidden trap at the cost of the blanket. Without a pit, or when the
// player declines, the blanket is kept and a hint is printed instead.
void CoverPit(UseItemResult* result, const Item* blanket) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const std::string name = ItemName(blanket);
  if (GetFeature(x, y) == kFeaturePit &&
      AskDoYouWant("cover the pit with your %s?", 0, name.c_str())) {
    PlaceFeature(x, y, kFeatureHiddenTrap);
    SetTrapTypeAt(x, y, kCoveredPitTrap);
    PrintYouMessage("cover the pit trap with your %s and some dirt and hide it.", name.c_str());
    result->used_up = 1;
    return;
  }
  // The special hints need a known item. An unknown waterproof or fireproof blanket gets the same
  // words as a plain one, so using it doesn't give its kind away.
  if (blanket->known != 0 && blanket->id == kWaterproofBlanket) {
    PrintMessage("Keep it in your backpack and everything will stay dry.");
  } else if (blanket->known != 0 && blanket->id == kFireproofBlanket) {
    PrintMessage("Keep it in your backpack and everything will be protected from flames.");
  } else {
    PrintMessage("It keeps you warm during the nights.");
  }
}

// Trades all power points for light. The radius is a tenth of the points, rounded down, plus one:
// 37 points give 4 and 9 points give 1. The points are read before they are set to zero, and with
// none left the phial only vibrates.
void UsePhial(const Item* phial) {
  const int points = GetPCPowerPoints();
  if (points <= 0) {
    PrintMessage("The %s vibrates for some seconds but nothing else happens.", ItemName(phial).c_str());
    return;
  }
  PrintMessage("A light flares up.");
  IlluminateAroundPC(points / 10 + 1, 1, 0);
  SetPCPowerPoints(0);
}

bool IsShopkeeperWatching() { return IsShopRoomAt(Game.Vitals.x, Game.Vitals.y) && IsShopAttended(); }

// Answers for items without a case of their own in ApplyItem. It changes nothing itself: it either
// prints advice or asks for the command that suits the category. Activatable items come first, so
// a ring or weapon that can be activated is zapped, whether it is worn or not.
void CategoryFallback(UseItemResult* result, Item* item, int source) {
  if (IsActivatableItem(item)) {
    FollowUp(result, kZapCommand, item);
    return;
  }
  const std::string name = ItemName(item);
  // Body parts count from 0 up to kBodyPartCount, so the backpack's source number has to lie
  // outside that range for this test to hold.
  const bool worn = source >= 0 && source < kBodyPartCount;
  const int category = CategoryOfType(item->id);
  // The comparison relies on the order of the categories: those up to bracers are taken as things
  // to wear. A category inserted before bracers would get this text too.
  if (category <= kCategoryBracers || category == kCategoryRings) {
    if (worn) {
      PrintYouMessage("are already wearing the %s.", name.c_str());
    } else {
      PrintMessage("Try to wear the %s to gain any effects.", name.c_str());
    }
  } else if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
    if (worn) {
      PrintYouMessage("are already wielding the %s.", name.c_str());
    } else {
      PrintMessage("Try to wield the %s to make use of it.", name.c_str());
    }
  } else if (category == kCategoryMissileWeapons) {
    // Shooting starts only with the weapon in its own slot and something in the missile slot. No
    // item is passed on, since the command works from what is equipped.
    if (source == kMissileWeaponPart && GetItemAtBodyPart(kMissilesPart) != nullptr) {
      FollowUp(result, kShootCommand, nullptr);
    } else {
      PrintMessage("Use the %s with appropriate missiles.", name.c_str());
    }
  } else if (category == kCategoryMissiles) {
    const int skill = WeaponSkillOfType(item->id);
    // Missiles with a weapon skill from 13 to 17 are treated as thrown by hand, so they need no
    // launcher, only their place in the missile slot. The others get the advice to find a matching
    // weapon.
    if (skill >= 13 && skill <= 17) {
      if (source == kMissilesPart) {
        FollowUp(result, kShootCommand, nullptr);
      } else {
        PrintMessage("Try to throw the %s by pressing '%s' after you have equipped it as a missile.",
                     name.c_str(), CommandKeyText(kShootCommand).c_str());
      }
    } else {
      PrintMessage("Use the %s with an appropriate missile weapon.", name.c_str());
    }
  } else if (category == kCategoryPotions) {
    FollowUp(result, kDrinkCommand, item);
  } else if (category == kCategoryScrolls || category == kCategoryBooks) {
    FollowUp(result, kReadCommand, item);
  } else if (category == kCategoryFood) {
    FollowUp(result, kEatCommand, item);
  } else {
    PrintYouMessage("have no idea how to use this.");
  }
}

// Puts back what survived of the applied copy.
void ReturnPiece(std::unique_ptr<Item> copy, int source, bool used_up) {
  // The two sources are settled differently because UseItemCommand takes a backpack piece out
  // before applying it, while an equipped item stays in its slot. A used-up backpack piece
  // therefore needs nothing more, but an equipped one must be taken off the stack here.
  if (used_up) {
    if (source >= 0 && source < kBodyPartCount) {
      Item* held = GetItemAtBodyPart(source);
      if (held != nullptr && held->pieces < 2) {
        DeleteItemAtBodyPart(source);
      } else if (held != nullptr) {
        --held->pieces;
      }
    }
    return;
  }
  if (source == kBackpackSource) {
    AddItemToBackpack(std::move(copy));
    return;
  }
  Item* held = GetItemAtBodyPart(source);
  // If the slot was emptied while the item was being applied, the copy is dropped rather than put
  // back, which would bring the item back to life.
  if (held == nullptr) return;
  // An unchanged copy means the slot already holds the right thing. From here on the copy differs
  // from the stack it came from and must take its place.
  if (ItemsAreIdentical(held, copy.get())) return;
  if (held->pieces <= 1) {
    DeleteItemAtBodyPart(source);
  } else {
    // A changed piece can't stay stacked with its old fellows. From five torches with one changed,
    // four go to the backpack and the changed one takes the slot.
    std::unique_ptr<Item> rest = RemoveItemFromBodyPart(source);
    --rest->pieces;
    AddItemToBackpack(std::move(rest));
  }
  PutItemAtBodyPart(source, std::move(copy));
}

}  // namespace

// Passing (-1, -1) withdraws the target; the values are stored without a check against the map.
void SetPreselectedToolTarget(int x, int y) {
  tool_target_x = x;
  tool_target_y = y;
}
int PreselectedToolTargetX() { return tool_target_x; }
int PreselectedToolTargetY() { return tool_target_y; }

bool CanUseAnyItem() { return CarriesAnything(); }
bool HasToolInToolSlot() { return GetItemAtBodyPart(kToolPart) != nullptr; }
bool CanUseBackpackItem() { return BackpackIsNotEmpty(); }

// Must be kept in step with the switch in ApplyItem. An item that gets a case there but not here
// passes only if it can be activated or is a scroll, book or potion. Food, for one, isn't accepted
// by its category, although CategoryFallback would send it on to the eat command.
bool IsUsableItem(const Item* item) {
  switch (item->id) {
    // Refused here although ApplyItem has an answer for it, so gold gets that answer only when it
    // arrives without this filter.
    case kGoldPiece: return false;
    case kFlute:
    case kWhistle:
      return CurrentLevelKind() != kLevelKindUnderwaterCave;
    case kHolySymbol: return !(IsChallengeGame() && HasChallengeRule(kChallengeAtheistRule));
    case kRingOfDjinniSummoning:
    case kFigurineOfWondrousPower:
      return CurrentLevelKind() != kLevelKindIcy && CurrentLevelKind() != kLevelKindWilderness;
    case kThievesPicks: case kEverburningTorch: case kStethoscope: case kAnvil: case kIronIngot: case kMithrilIngot: case kAdamantiumIngot: case kLute: case 82: case 83:
    case 84: case 85: case 87: case kPotionOfWater: case kSi: case kLumpOfBeeswax: case kSpenseweed: case kMossOfMareilon: case kPickAxe:
    case kDwarvenPickAxe: case kUnpickAxe: case kTorch: case kBoxWithFlintAndSteel: case kTinderbox: case kChaosOrbOfElementalWater: case kChaosOrbOfElementalAir: case kChaosOrbOfElementalFire: case kChaosOrbOfElementalEarth:
    case kChaosOrbOfElementalMana: case kHexagonalKey: case 351: case 352: case 353: case 354: case kTriangularKey: case kSilverKey: case kAncientDwarvenKey:
    case kCrystalOfKnowledge: case kCrystalOfLight: case kCrystalOfDarkness: case kCrystalOfPower: case kCrystalOfFire: case 423: case kHatchet: case kLog: case kCookingSet:
    case kFletcherySet: case kGoldenBall: case kPotionOfOil: case kPhialOfDuzodudav: case kWaterproofBlanket: case kPlainBlanket: case kFireproofBlanket: case kWhip: case kScourge:
    case 601: case kWhipOfTheSnake: case 856: case 869: case 884: case kBandage: case kMagicalWritingSet: case kLumpOfClay: case kStoneHeart:
    case kHornOfPlenty: case kCornucopia: case kWeirdFireStarter:
      return true;
    default: break;
  }
  const int category = CategoryOfType(item->id);
  return IsActivatableItem(item) || category == kCategoryScrolls || category == kCategoryBooks ||
         category == kCategoryPotions;
}

// Each case either returns with the result filled in or breaks out to CategoryFallback. The result
// is reset first, so nothing from an earlier use leaks in, and a case that sets nothing means the
// piece goes back. Conditions that IsUsableItem checks too are tested again, because a tool used
// straight from its slot never passes the filter.
void ApplyItem(UseItemResult* result, Item* item, int source) {
  *result = UseItemResult{};
  result->source = source;
  // Taken before the effects run, so messages keep the name the item had when its use began.
  const std::string name = ItemName(item);
  const int level_kind = CurrentLevelKind();
  const bool wilderness = level_kind == kLevelKindWilderness;
  switch (item->id) {
    case kThievesPicks: PrintMessage("Just apply the skill you think you might need."); return;
    case kGoldPiece:
      if (IsShopRoomAt(Game.Vitals.x, Game.Vitals.y)) {
        result->follow_up_command = kWealthCommand;
      } else {
        PrintMessage("Find a shop.");
      }
      return;
    case kEverburningTorch:
      // The reply uses the first sense that still works: sight, then hearing, then touch.
      if (!IsPCBlind()) {
        PrintMessage("The %s is already giving light.", name.c_str());
      } else if (!IsPCDeaf()) {
        PrintMessage("You already hear the %s sizzling.", name.c_str());
      } else {
        PrintMessage("You already feel the heat of the %s.", name.c_str());
      }
      return;
    case kAnvil: case kIronIngot: case kMithrilIngot: case kAdamantiumIngot:
      // Smithing needs both a forge underfoot and at least one point in the skill. The work itself
      // is left to the follow-up command, which is given the skill so that the player needn't
      // choose it.
      if (GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureForge &&
          GetPCSkill(kSkillSmithing) >= 1) {
        result->follow_up_command = kApplySkillCommand;
        result->follow_up_skill = kSkillSmithing;
      } else {
        PrintYouMessage("can only use this when working in a smithy.");
      }
      return;
    case kFlute: case kWhistle:
      if (level_kind == kLevelKindUnderwaterCave) {
        PrintYouMessage("need some air for that!");
      } else {
        PlayOrBlowInstrument(item);
      }
      return;
    case kHolySymbol:
      if (IsChallengeGame() && HasChallengeRule(kChallengeAtheistRule)) {
        PrintYouMessage("have bo use for these embellishments of a cause of futility.");
        // The refusal costs the PC no game time.
        Game.PCActionTookTime = 0;
      } else {
        UseHolySymbol(item);
      }
      return;
    case kPotionOfWater: PourWater(result, item); return;
    case kSi: PrintYouMessage("are not quite sure how to use the %s.", name.c_str()); return;
    case kLumpOfBeeswax: PlugEars(result, item); return;
    case kRingOfDjinniSummoning:
      if (level_kind == kLevelKindIcy || wilderness) {
        // An unpaid ring isn't rubbed while the shopkeeper watches, unless the PC is invisible.
        // UseItemCommand already turns away unpaid goods in an attended shop, so this matters when
        // ApplyItem is called directly.
        PrintMessage("Not here.");
      } else if (item->unpaid != 0 && IsShopkeeperWatching() && !IsPCInvisible()) {
        int x = -1;
        int y = -1;
        MonsterOrVoiceSays(FindShopkeeper(&x, &y), "yells", "A voice in your mind shouts", "%s",
                           "Hey, ye need to pay first!");
      } else {
        result->used_up = RubDjinniRing(item) ? 1 : 0;
      }
      return;
    case kSpenseweed: result->used_up = 1; RubSpenseweed(item); return;
    case kMossOfMareilon: result->used_up = 1; SqueezeMoss(item); return;
    case kPickAxe: case kDwarvenPickAxe: case kUnpickAxe:
      // Real digging happens only on proper levels. In the wilderness the pick leaves the map
      // alone and only tells of a small hole, or refuses on water.
      if (!wilderness) {
        UsePickAxe(item);
      } else if (GetTile(Game.Vitals.x, Game.Vitals.y) == kTileWater) {
        PrintMessage("Not here.");
      } else {
        PrintYouMessage("hack a small hole into the ground.");
      }
      return;
    case kBoxWithFlintAndSteel: case kTinderbox: PrintMessage("Just try to wield and use a torch (if you have one)."); return;
    case kCrystalOfLight:
    case kCrystalOfDarkness:
      // These crystals work through the scrolls' effects and are spent in any case. In the
      // wilderness the effect is skipped and only the message remains.
      result->used_up = 1;
      if (wilderness) {
        PrintMessage(item->id == kCrystalOfLight ? "It's slightly more bright at this spot."
                                     : "It's somewhat more dark at this spot.");
      } else if (item->id == kCrystalOfLight) {
        ReadScrollOfLight(item);
      } else {
        ReadScrollOfDarkness(item);
      }
      return;
    case kCrystalOfPower: result->used_up = 1; ReadScrollOfPower(item); return;
    case kCrystalOfFire:
      // Set before the special cases, so the crystal is also lost in a snow storm, where it turns
      // to smoke, and in the wilderness, where the explosion is left out.
      result->used_up = 1;
      if (IsSnowStormLevel()) {
        PrintMessage("%s transforms into a dark smoky cloud!", name.c_str());
        return;
      }
      PrintMessage("A huge ball of fire erupts from the %s.", name.c_str());
      if (!wilderness) FireballAroundPC(false);
      return;
    case 423: result->used_up = 1; HealWithCrystal(item); return;
    case kLog: PrintMessage("What do you want to do with it?"); return;
    case kCookingSet:
      if (GetPCSkill(kSkillCooking) >= 1) {
        CookFood(item);
      } else {
        PrintYouMessage("don't know how to cook.");
      }
      return;
    case kFletcherySet: result->used_up = UseFletcherySet(item) != 0 ? 1 : 0; return;
    case kGoldenBall: ToyWithBall(result, item); return;
    case kPotionOfOil: PourOil(result, item); return;
    case kPhialOfDuzodudav: UsePhial(item); return;
    case kWaterproofBlanket: case kPlainBlanket: case kFireproofBlanket: CoverPit(result, item); return;
    case kFigurineOfWondrousPower:
      if (level_kind == kLevelKindIcy) {
        PrintMessage("It's too cold to use this item.");
      } else {
        TransformUsedItem(item);
        // The figurine turns into something else, so the copy must not be returned as well.
        result->used_up = 1;
      }
      return;
    case kLumpOfClay: PrintYouMessage("knead the lump of clay. No exciting results, sorry."); return;
    case kStethoscope: UseStethoscope(item); return;
    case kLute: case 82: case 83: case 84: case 85: case 87: PlayOrBlowInstrument(item); return;
    case kTorch: UseTorch(item, source); return;
    case kHexagonalKey: case 351: case 352: case 353: case 354: case kTriangularKey: case kSilverKey: case kAncientDwarvenKey:
      // The key routine decides whether the key is spent; while it reports false the same key can
      // be used again.
      result->used_up = UseKey(item) ? 1 : 0;
      return;
    case kHatchet: UseHatchet(item, source); return;
    case kWhip: case kScourge: case 601: case kWhipOfTheSnake: case 856: case 869: case 884: WhipSelf(item); return;
    case kBandage: result->used_up = UseBandage(item) ? 1 : 0; return;
    case kMagicalWritingSet: result->used_up = ScribeScroll(item) ? 1 : 0; return;
    case kStoneHeart: InvokeArtifactPower(item); return;
    case kWeirdFireStarter: result->used_up = MakeFire() ? 1 : 0; return;
    case kChaosOrbOfElementalWater: case kChaosOrbOfElementalAir: case kChaosOrbOfElementalFire: case kChaosOrbOfElementalEarth: case kChaosOrbOfElementalMana:
      result->used_up = UseChaosOrb(item) ? 1 : 0;
      return;
    case kCrystalOfKnowledge: result->used_up = 1; UseCrystalOfKnowledge(item); return;
    case kHornOfPlenty: ApplyHornOfPlenty(item, source); return;
    case kCornucopia: ApplyCornucopia(item, source); return;
    default: break;
  }
  // Reached only by items without a case above, since every case returns.
  CategoryFallback(result, item, source);
}

// Picks the item, checks that it may be used, applies a copy and settles the rest. Leaving early
// without an item clears PCActionTookTime, so a failed or cancelled choice costs no turn.
void UseItemCommand(int mode, int slot, int filter) {
  // The roll must not exceed dexterity: with 20, rolls of 0 to 20 let the PC go on.
  if (Game.StatusFlags.PCInWeb != 0 && Random(100) > GetPCAttribute(kDexterity)) {
    PrintYouMessage("are not nimble enough to use anything due to the %s you are stuck in!",
                    StuckMaterial());
    Game.PCActionTookTime = 0;
    UpdateView();
    return;
  }
  Item* item = nullptr;
  int source = kBackpackSource;
  bool direct_tool = false;
  // A filled tool slot is used at once, with no menu and no filter. If it is empty, the next
  // branch offers the backpack even when the mode would allow equipment.
  if (slot == kToolPart && GetItemAtBodyPart(kToolPart) != nullptr) {
    item = GetItemAtBodyPart(kToolPart);
    source = kToolPart;
    direct_tool = true;
  } else if (mode == 0 || slot == kToolPart) {
    if (!CarriesAnything() || BackpackIsEmpty()) {
      PrintYouMessage("don't carry anything usable in your stuff.");
      Game.PCActionTookTime = 0;
      return;
    }
    InfoTabReaction choice;
    SelectFromBackpack(&choice, "Select an item to use", filter);
    // A negative letter means the player chose nothing; the item then stays null and the command
    // ends below.
    if (choice.letter >= 0) item = GetBackpackItem(choice.letter);
  } else {
    if (!CarriesAnything()) {
      PrintYouMessage("don't own any usable items.");
      Game.PCActionTookTime = 0;
      return;
    }
    // An item chosen beforehand skips the menu. Its source must be taken along with it, or the
    // piece would be returned to the wrong place.
    if (GetPreselectedItem() != nullptr) {
      item = GetPreselectedItem();
      source = GetPreselectedItemSource();
    } else {
      item = SelectFromEquipmentOrBackpack("Select an item to use", &source, filter);
    }
  }
  // The menus may have covered the map, so it is drawn again before any message or effect. The
  // direct tool path opened none.
  if (!direct_tool) {
    ForceNextRedraw();
    RedrawGameScreen();
  }
  if (item == nullptr) {
    Game.PCActionTookTime = 0;
    return;
  }
  // Stops before the copy is made, so the wares stay untouched. A deaf PC is still told, by other
  // means, and a general name serves when no shopkeeper is found.
  if (item->unpaid != 0 && IsShopAttended()) {
    int x = -1;
    int y = -1;
    const Monster* keeper = FindShopkeeper(&x, &y);
    const std::string keeper_name = keeper != nullptr ? GetMonsterSubjectName(keeper) : "The shopkeeper";
    PrintQuotingMessage("%s %sroars: \"Don't toy around with the wares!\".", keeper_name.c_str(),
                        IsPCDeaf() ? "mentally " : "");
    return;
  }
  // Only one piece is at stake, however large the stack. A backpack piece is taken out now, while
  // the copy still matches its entry; the steps that follow may alter the copy.
  std::unique_ptr<Item> copy = CopyItem(item);
  copy->pieces = 1;
  if (source == kBackpackSource) RemoveItemFromBackpack(copy.get());
  item = nullptr;  // the backpack entry may be gone now
  PoisonItemOnTouch(copy.get());
  SendItemEvent(Game.Vitals.x, Game.Vitals.y, copy->id);
  UseItemResult result;
  ApplyItem(&result, copy.get(), source);
  // Takes over the raw pointer from the result, so the copy is freed on every way out of the
  // function.
  std::unique_ptr<Item> follow_up_item(result.follow_up_item);
  const bool used_up = result.used_up != 0;
  // The piece goes back before any follow-up runs, so that command finds the PC's belongings
  // complete.
  ReturnPiece(std::move(copy), source, used_up);
  if (result.follow_up_command != kNoCommand) {
    // A follow-up would act on an item that no longer exists, so this combination counts as a
    // programming error in ApplyItem.
    if (used_up) {
      FatalError("Item destruction and game command execution must not happen when using an item!");
    }
    if (result.follow_up_skill != NoSkill) SelectSkillToUse(result.follow_up_skill);
    if (follow_up_item != nullptr) SetPreselectedItem(follow_up_item.get(), source);
    CommandId command = result.follow_up_command;
    DispatchFollowUpCommand(&command);
    // The preselected item points into memory that is freed when this function ends. If the
    // command hasn't taken or replaced it, it must be cleared here, or a later command would
    // follow a dangling pointer.
    if (follow_up_item != nullptr && GetPreselectedItem() == follow_up_item.get()) {
      ClearPreselectedItem();
    }
  }
  UpdateView();
}

}  // namespace varn
