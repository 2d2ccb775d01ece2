// Swapping places with a monster next to the PC, and giving it an item.
// The melee step calls the swap too, so both live with the monsters and
// reach the automatic pick-up through the flow hook.
#include "monsters/swap_places.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/burden_hunger_speed.h"
#include "character/info_tabs.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/mana_absorption.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/item_reactions.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kGroupSteadfast = 11;
constexpr int kGroupUnmoved = 12;
// InterruptWalking gets one of these two codes: 3 when the swap is turned down, 28 once the PC
// stands on the new square.
constexpr int kWalkInterruptedByRefusal = 3;
constexpr int kWalkInterruptedBySwap = 28;
constexpr int kBackpackMana = 16;

// Diagonals count, and so does the PC's own square: with the PC at (5, 5), a monster at (6, 4) is
// near enough, one at (7, 5) is not.
bool IsNextToPC(const Monster* monster) {
  return std::abs(monster->x - Game.Vitals.x) <= 1 && std::abs(monster->y - Game.Vitals.y) <= 1;
}

// Several refusals below are dropped for a sleeping or paralyzed monster. Confusion and stunning
// don't count as helpless; GiveItemCommand tests for them separately.
bool IsHelpless(const Monster* monster) {
  return monster->sleep_timer != 0 || IsMonsterParalyzed(monster);
}

bool IsWaterOrMagma(int x, int y) {
  const int tile = GetTile(x, y);
  return tile == kTileWater || tile == kTileMagma;
}

// A master of unarmed fighting moves even those who mean to attack.
bool PCOverpowersAttackers() {
  // A Monk qualifies from level 25, a Beastfighter from 32, so at level 30 only the Monk does.
  // MonsterResists lets this override hostility alone; its later tests still apply.
  const int level = Game.Vitals.level;
  const int profession = Game.Identity.classIndex;
  return (profession == kMonk && level >= 25) || (profession == kBeastfighter && level >= 32);
}

// The monster's own reason to stay put, with its message; empty when it
// lets itself be moved. `free` says whether the refusal costs no time.
struct Refusal {
  std::string text;
  bool free = false;
  bool you = false;  // the text follows "You "
};

// The first matching reason wins, so the order decides both the message and whether the attempt
// costs time. Only the impassable square and the web are free. Nothing is printed here; the caller
// does that.
Refusal MonsterRefusal(const Monster* monster) {
  const int x = monster->x;
  const int y = monster->y;
  const bool helpless = IsHelpless(monster);
  const int type = monster->type;
  const std::string name = Subject(monster);
  if (!IsPassable(x, y)) return {"are not able to enter that place.", true, true};
  // This holds for a helpless tree too, as do the group and web tests further down.
  if (type == kAnimatedTree) {
    return {name + " is too firmly grafted to the ground to be moved around.", false};
  }
  if (!helpless) {
    if (type == kCrimeLord || type == kHalfOrcBouncer) {
      return {name + " doesn't like being pushed around.", false};
    }
    if (type == kBigCasinoGuard) return {name + " glares at you menacingly!", false};
    // A range test: any kind numbered between kPaladinOfOrder and kBishopOfOrder refuses as well,
    // so a new code inserted there would join them.
    if (type >= kPaladinOfOrder && type <= kBishopOfOrder) {
      return {name + " refuses to move!", false};
    }
  }
  if (monster->group == kGroupSteadfast) {
    return {name + " remains steadfast and does not budge!", false};
  }
  if (monster->group == kGroupUnmoved) return {name + " is not moved by your feeble attempt!", false};
  if (monster->StuckInWeb != 0) {
    return {"Not as long as " + GetMonsterDefiniteName(monster) + " is stuck in the webs.", true};
  }
  return {};
}

// The shopkeeper's answer, spoken or shown; true when it refused.
bool ShopkeeperRefuses(const Monster* monster, bool verbose) {
  if (monster->type != kShopkeeper || IsHelpless(monster)) return false;
  // A quiet check stops before any speech, yet still reports the refusal.
  if (!verbose) return true;
  const bool deaf = IsPCDeaf();
  if (IsShopRoomAt(monster->x, monster->y) && IsShopAttended()) {
    if (deaf) {
      PrintMessage("%s refuses to be shoved around in %s shop.", C(Subject(monster)),
                   C(GetMonsterPossessive(monster)));
    } else {
      MonsterSays(monster, "says", "Don't try pushing me around in my shop!");
    }
  } else if (deaf) {
    PrintMessage("%s regards you and scowls in contempt.", C(Subject(monster)));
  } else {
    MonsterSays(monster, "says", "Try again, %s!", Game.Identity.gender == kMale ? "bub" : "lass");
  }
  return true;
}

// A helpless monster resists nothing, not even through the terrain tests at the end. For others a
// single reason is enough.
bool MonsterResists(const Monster* monster) {
  if (IsHelpless(monster)) return false;
  const bool hostile = monster->attitude == kAttitudeAggravated ||
                       monster->attitude == kAttitudeSlightlyAggravated || IsSetAgainstPC(monster);
  if (hostile && !PCOverpowersAttackers()) return true;
  if (monster->type == kAncientKarmicWyrm || monster->type == kDwarvenInnkeeper) return true;
  // The companion exemption belongs to this test alone: a waking companion standing in water still
  // resists.
  if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 &&
      monster->attitude != kAttitudeCompanion) {
    return true;
  }
  return IsWaterOrMagma(monster->x, monster->y) || IsWaterOrMagma(Game.Vitals.x, Game.Vitals.y) ||
         !IsPassable(monster->x, monster->y);
}

// Attitude, awake flag and ActionChanged are set together; the flag is or-ed in so that the
// monster's other flags survive.
void MarkProvoked(Monster* monster) {
  monster->attitude = kAttitudeAggravated;
  monster->flags |= kMonsterAwake;
  monster->ActionChanged = 1;
}

// How the monster takes being pushed aside.
void ReactToSwap(Monster* monster) {
  // The squares have already changed by now, so nothing here undoes the swap. These two returns
  // come before the attitude tests, so a Druid doesn't provoke even an ambushing animal.
  if (monster->attitude == kAttitudeCompanion) return;
  if (Game.Identity.classIndex == kDruid && MonsterHasFlag(monster, kMonsterFlagAnimal) != 0) return;
  if (monster->attitude == kAttitudeAmbushing) {
    MarkProvoked(monster);
    SetMonsterFlags(monster, kMonsterNoticedPC);
    PrintMessage("%s seems to notice you now.", C(Subject(monster)));
    return;
  }
  if (monster->attitude == kAttitudeFriendly || monster->attitude == kAttitudePeaceful) {
    // Random(1000) gives 0 to 999, so the rolls 0 and 1 bring the complaint. It is only a message;
    // the attitude stays as it was.
    if (Random(1000) < 2) {
      PrintMessage("%s doesn't seem to like being pushed around.", C(Subject(monster)));
    }
    return;
  }
  // Monsters of the remaining attitudes turn on the PC for the rolls 0 to 23, which is 2.4 percent
  // of swaps.
  if (Random(1000) < 24) {
    PrintMessage("%s aggressively turns upon you!", C(Subject(monster)));
    MarkProvoked(monster);
  }
}

void TakeNoTime(bool verbose) {
  if (verbose) Game.PCActionTookTime = 0;
}

}  // namespace

// The PC's own hindrances are tested before the monster's will, so the player isn't asked for a
// direction when the PC couldn't move anyway. A caller that passes a monster gets no refusal text
// and an untouched PCActionTookTime. On true, *monster is never null.
bool CanSwapPositionWith(Monster** monster, int quiet) {
  if (*monster != nullptr && !IsNextToPC(*monster)) return false;
  // Fixed before the prompt fills in *monster: worked out later it would be false, and refusals
  // about the chosen monster would stay silent.
  const bool verbose = *monster == nullptr && quiet == 0;
  // Says why not ("You " before the text for `you`); `free` refusals cost
  // no time.
  auto refuse = [verbose](bool free, bool you, const std::string& text) {
    if (verbose) {
      // The text can hold a monster's name, so it is passed as an argument; used as the format
      // itself, a percent sign in it would be misread.
      if (you) {
        PrintYouMessage("%s", C(text));
      } else {
        PrintMessage("%s", C(text));
      }
      if (free) Game.PCActionTookTime = 0;
    }
    return false;
  };
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (CurrentLevelKind() == kLevelKindIcy) {
    return refuse(true, false, "The floor is too slippery for such maneuvering.");
  }
  if (GetTile(px, py) == kTileWater) return refuse(true, false, "Not while swimming.");
  if (GetTile(px, py) == kTileMagma) return refuse(true, false, "Not while enjoying a magma bath.");
  if (Game.StatusFlags.PCInWeb != 0) {
    return refuse(true, false,
                  Format("Before that you should free yourself from the %s holding you.",
                         IsPCBlind() ? "sticky mess" : "webs"));
  }
  if (Game.StatusFlags.PCInPit != 0) return refuse(true, false, "Not while stuck in a pit!");
  if (IsPCStunned() || IsPCConfused()) {
    return refuse(true, true,
                  "fail to walk in a straight line... and don't even mention any more "
                  "complicated maneuvers!");
  }
  // Levels up to 3 pass. Unlike the hindrances above, this one isn't free.
  if (GetPCBurdenLevel() > 3) return refuse(false, true, "are carrying too much to move around.");
  if (*monster == nullptr) {
    const int direction = AskDirection("Swap position with someone else", false);
    if (direction == kDirectionAborted) {
      TakeNoTime(quiet == 0);
      return false;
    }
    int x = px;
    int y = py;
    StepPosition(px, py, &x, &y, direction);
    // An unseen monster is treated like an empty square, with the same words and no time lost, so
    // the answer doesn't give it away.
    Monster* there = GetMonsterAt(x, y);
    *monster = there != nullptr && CanPCSeeMonster(there) ? there : nullptr;
    if (*monster == nullptr) return refuse(true, true, "don't see any monster in that direction.");
  }
  const Monster* target = *monster;
  // Reasons with words of their own come before the plain "resists!", which would otherwise hide
  // them: a hostile kBigCasinoGuard that is awake glares instead.
  const Refusal refusal = MonsterRefusal(target);
  if (!refusal.text.empty()) return refuse(refusal.free, refusal.you, refusal.text);
  // The shopkeeper has answered inside the call, so refuse is bypassed and the attempt isn't free.
  if (ShopkeeperRefuses(target, verbose)) return false;
  if (MonsterResists(target)) return refuse(false, false, Subject(target) + " resists!");
  // This test asks nothing about the PC, so it also stops a Monk or Beastfighter strong enough to
  // get past MonsterResists.
  if ((target->type == kBattleBunny || target->type == kMutatedBattleBunny) &&
      !IsHelpless(target) && target->attitude != kAttitudePeaceful &&
      target->attitude != kAttitudeCompanion) {
    return refuse(false, false, Subject(target) + " resists with insane fury!");
  }
  return true;
}

void SwapPositionCommand(Monster* monster) {
  // The check must come first: it replaces a null monster with the one the player picks, so past
  // this block monster is not null.
  if (!CanSwapPositionWith(&monster, 0) || PCWalk().WalkActive != 0) {
    InterruptWalking(kWalkInterruptedByRefusal);
    return;
  }
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  // Copied out before the move, which changes the monster's coordinates and may even remove it.
  const int mx = monster->x;
  const int my = monster->y;
  const int serial = monster->serial;
  PrintYouMessage("change position with %s.", C(GetMonsterDefiniteName(monster)));
  MoveMonsterTo(mx, my, px, py, monster);
  // The step may have ended otherwise (a monster that cannot stand on the
  // PC's square stays, one that fell through is gone): then the PC stays.
  Monster* moved = GetMonsterAt(px, py);
  // The serial tells the same monster from another one on that square. From here on only the
  // freshly looked-up pointer is used.
  if (moved == nullptr || moved->serial != serial) return;
  moved->SwappedThisTurn = 1;
  // The old square is saved before x and y are overwritten. Picking up, lighting and the view
  // update go by the PC's position, so they stay below this.
  Game.Vitals.previousX = px;
  Game.Vitals.previousY = py;
  Game.Vitals.x = mx;
  Game.Vitals.y = my;
  InterruptWalking(kWalkInterruptedBySwap);
  PickUpAutomatically();
  if (GetPCRoomFeature() == kRoomFeatureFlickeringLights) {
    IlluminateAroundPC(4, IsLitSquare(mx, my) ? 0 : 1, 1);
  }
  DrawSquare(px, py);
  DrawSquare(mx, my);
  UpdateView();
  ReactToSwap(moved);
}

// Until an item is chosen, backing out gives the time back, but a receiver that is helpless,
// confused or stunned still costs it. After the choice no exit refunds it. The item leaves the
// backpack only at the very end.
void GiveItemCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  Monster* receiver = FindLoneVisibleNeighbour(-1);
  if (receiver == nullptr) {
    const int direction = AskDirection("Give item to someone else", false);
    if (direction == kDirectionAborted) {
      Game.PCActionTookTime = 0;
      return;
    }
    int x = Game.Vitals.x;
    int y = Game.Vitals.y;
    StepPosition(x, y, &x, &y, direction);
    receiver = GetMonsterAt(x, y);
    if (receiver == nullptr || IsMonsterInvisibleToPC(receiver)) {
      // The wording depends on whether the square is in sight, not on what is there, so an
      // invisible monster gets the same answer as an empty square.
      if (PCCanSeeSquare(x, y)) {
        PrintYouMessage("don't see anyone at that point.");
      } else {
        PrintMessage("There isn't anyone at that point.");
      }
      Game.PCActionTookTime = 0;
      return;
    }
  }
  if (IsHelpless(receiver)) {
    PrintMessage("%s does not react.", C(Subject(receiver)));
    return;
  }
  if (IsMonsterConfused(receiver) || IsMonsterStunned(receiver)) {
    PrintMessage("%s does not seem to be able to focus on your gift.", C(Subject(receiver)));
    return;
  }
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item to be given away", kFilterAll);
  RedrawGameScreen();
  if (choice.letter < 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  Item* item = GetBackpackItem(choice.letter);
  // Handling the item takes effect before the copy is made, so the copy carries whatever changes
  // in the item, and backing out of the count prompt doesn't undo it.
  PoisonItemOnTouch(item);
  AbsorbItemMana(item, kBackpackMana);
  std::unique_ptr<Item> copy = CopyItem(item);
  if (copy->pieces >= 2) {
    // %lld needs exactly a long long, while int64_t is a plain long on some platforms, hence the
    // cast.
    const long long pieces = static_cast<long long>(copy->pieces);
    const int64_t answer = AskNumber(1, copy->pieces, "Give away items",
                                     "How many do you want to give away (max = %lld, ENTER = 1)?",
                                     pieces);
    // Giving 3 of 10 sets the copy to 3 pieces while the backpack still holds 10. A number outside
    // the stack ends the command.
    if (answer < 1 || answer > copy->pieces) return;
    copy->pieces = answer;
  }
  // Unpaid goods are held back only while the PC is in an attended shop. If no keeper is found a
  // voice speaks instead; either way nothing has left the backpack.
  if (copy->unpaid != 0 && IsShopAttended() && IsShopRoomAt(Game.Vitals.x, Game.Vitals.y)) {
    int kx = -1;
    int ky = -1;
    const Monster* keeper = FindShopkeeper(&kx, &ky);
    if (keeper != nullptr) {
      MonsterSays(keeper, "barks", "Don't give away things that are not your own.");
    } else {
      VoiceSays("A growling voice in your mind barks", "Don't give away things that are not your own.");
    }
    return;
  }
  // Must precede the next line, because std::move leaves copy null. The removal sees the piece
  // count chosen above, and ReactToItem then takes ownership.
  RemoveItemFromBackpack(copy.get());
  ReactToItem(receiver, std::move(copy), 0);
}

bool CanGiveItemAt(int x, int y) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (std::abs(x - px) > 1 || std::abs(y - py) > 1) return false;
  if (CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 0) == 0 || BackpackIsEmpty()) return false;
  // On the PC's own square any visible neighbour will do, since GiveItemCommand finds or asks for
  // the receiver itself.
  if (x == px && y == py) return IsVisibleMonsterNextToPC();
  const Monster* monster = GetMonsterAt(x, y);
  // A mimicking monster counts as nobody, so the answer doesn't unmask it.
  return monster != nullptr && CanPCSeeMonster(monster) && !IsMonsterMimicking(monster);
}

}  // namespace varn
