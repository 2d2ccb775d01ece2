// Kicking whatever stands next to the PC, searching the surroundings, and the
// question the PC gets when it walks into a closed door.
#include "commands/kick_search.h"

#include <algorithm>
#include <string>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skill_actions.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/talents.h"
#include "commands/death.h"
#include "commands/doors.h"
#include "commands/information_commands.h"
#include "commands/movement.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "commands/surroundings.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/keys.h"
#include "items/use_item.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/pc_melee.h"
#include "records/ghosts.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/altars.h"
#include "town/magic_statues.h"
#include "town/statue_kicking.h"
#include "world/door_traps.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kMimicPitKind = 13;
constexpr int kShatteringTalent = 86;
constexpr int kKeysFilter = 50;

constexpr int kReasonSearchConfused = 23;
constexpr int kReasonSearchWebbed = 13;

// Animals living in the antediluvian jungle trees.
constexpr int kJungleTreeMonsters[] = {92, 78, 92, 92, 227};

bool IsPCMonk() { return Game.Identity.classIndex == kMonk; }

bool WearsMolochBoots() { return ItemTypeAtBodyPart(kBootsPart) == kMolochBoots; }

int Strength() { return GetPCAttribute(kStrength); }

void SetLegEnding(const char* format) {
  SetEndingDescription(Format(format, PCPossessivePronoun().c_str()).c_str());
}

// Damage through the footwear, which softens it by its PV.
void HurtFootAgainst(const char* dice, const char* ending) {
  SetLegEnding(ending);
  // The footwear's PV comes straight off the roll: 5 rolled against PV 2 passes 3 to DamagePC.
  DamagePC(RollDice(dice) - PVModAtBodyPart(kBootsPart));
}

// True when the kick pushes the PC back, which takes an icy level, no Moloch boots and a free
// square behind. The three outputs count only then, since the first return leaves them untouched.
// Directions run round a ring of eight, so adding 4 modulo 8 gives the opposite one: a kick
// towards 6 slides towards (6 + 4) % 8 = 2. The map test comes first in the final condition, so
// the tile and monster lookups are never made for a square off the map.
bool IsSlidingKick(int x, int y, int* slide_x, int* slide_y, int* away) {
  if (CurrentLevelKind() != kLevelKindIcy || WearsMolochBoots()) return false;
  *away = (AdjacentDirection(Game.Vitals.x, Game.Vitals.y, x, y) + 4) % 8;
  StepPosition(Game.Vitals.x, Game.Vitals.y, slide_x, slide_y, *away);
  // A monster behind the PC stops the slide (stepping there would attack it).
  return IsOnMap(*slide_x, *slide_y) && IsPassable(*slide_x, *slide_y) &&
         !IsMonsterAt(*slide_x, *slide_y);
}

// On slippery ground the kick's recoil pushes the PC the other way.
void SlideAfterKick(int x, int y) {
  int slide_x = 0;
  int slide_y = 0;
  int away = 0;
  if (!IsSlidingKick(x, y, &slide_x, &slide_y, &away)) return;
  // Drawn before the step, while the PC's position is still the square being left.
  DrawSquareUnderPC();
  MovePCStep(slide_x, slide_y, 1, away);
  UpdateView();
  PrintYouMessage("slide to the %s.", SpacedDirectionName(away).c_str());
}

void KickUnbreakable() {
  if (IsPCBlind()) {
    PrintMessage("The solid obstacle does not seem to be impressed.");
  } else {
    PrintMessage("The wall does not seem to be impressed.");
  }
}

// The foot of an untrained PC meets rock.
void HurtFootOnWall(bool unbreakable) {
  // A third of Strength sets the die, with 2 as its floor. Strength 12 gives 1d4, or 1d6 on an
  // unbreakable wall; Strength 5 still gives 1d2, or 1d4.
  const int limit = std::max(2, Strength() / 3);
  PrintYouMessage("%shurt your foot kicking %s!", unbreakable ? "really " : "",
                  IsPCBlind() ? "something very hard" : "the wall");
  HitPC(RollDice("1d%d", unbreakable ? limit + 2 : limit));
  SetLegEnding("broke %s leg on a wall");
}

// The pit behind a kicked-in door: a mimic pit poses as an empty shop, any
// other pit brings its doorway down.
void RunPendingRoomEvent(int x, int y) {
  // Callers change the kicked tile first, so the room behind is already open when this runs.
  // Squares that do not belong to a pit room end here.
  if (!IsPitRoomAt(x, y)) return;
  const Room* pit = FirstSpecialRoom();
  // A missing special room takes the other branch too, so the doorway is blasted unless the room
  // is known to be a mimic pit.
  if (pit != nullptr && pit->special_kind == kMimicPitKind) {
    PrintMessage("This shop seems to be deserted.");
  } else {
    BlastPitDoorway(x, y);
  }
}

void KickStairway() {
  AddPCAttributeExercise(kStrength, 20);
  // The staircase gives way in Strength cases out of 2000: at Strength 20 that is 1 kick in 100.
  // The exercise above is earned either way.
  if (Random(2000) >= Strength()) {
    PrintMessage("Ouch!");
    return;
  }
  PrintMessage("Your mighty kick causes severe structural damage to the stairway.");
  EndMessageLine();
  PrintMessage("The dungeon suddenly shakes and everything starts to break down.");
  EndMessageLine();
  PrintYouMessage("are crushed by tons of rock.");
  EndMessageLine();
  // The hit points are set to 0 directly instead of going through DamagePC, so neither a roll nor
  // the boots' PV has a say in this death.
  Game.Vitals.hitPoints = 0;
  Turn.DeathCannotBeSaved = 1;
  SetEndingDescription("was crushed by a collapsing dungeon");
  AddGhostCreationBonus(30);
}

void KickHeroStatue() {
  PrintYouMessage("kick %s. Ouch!", IsPCBlind() ? "something hard" : "the statue");
  if (Random(5) == 0) {
    HurtFootAgainst("1d4+2", "broke %s leg when kicking a statue of an ancient hero");
  }
  // The penalty climbs one step per kick: the first curses the PC, a kick while cursed dooms, and
  // with both in place nothing more is added. The foot damage above is a separate 1 in 5 roll.
  if (!PCHasIntrinsic(kCursed)) {
    PrintYouMessage("feel very bad about that!");
    AddPCIntrinsics(kCursed);
  } else if (!PCHasIntrinsic(kDoomed)) {
    PrintYouMessage("feel as if you have commited a grave mistake!");
    AddPCIntrinsics(kDoomed);
  }
}

void KickEmptySpace() {
  if (IsPCMonk()) {
    PrintYouMessage("practice your kata.");
  } else if (Random(30) < GetPCAttribute(kDexterity)) {
    PrintYouMessage("kick at empty space.");
  } else {
    PrintYouMessage("strain your leg while kicking at air.");
    DamagePC(RollDice("1d2"));
    SetLegEnding("broke %s leg while kicking at the air");
  }
}

void KickOpenSquare(int x, int y, int direction) {
  const int feature = GetFeature(x, y);
  if (feature == kFeatureMagicStatue) {
    // Either the statue was kicked, or the player chose not to kick it
    // after all: then there was no kick and no time passes.
    if (KickStatue(x, y) == 0) Game.PCActionTookTime = 0;
    return;
  }
  // Items take the kick before the feature beneath them does: a pile lying on stairs or at an
  // altar shields it. Only the magic statue, tested above, comes before items.
  if (HasItemsAt(x, y)) {
    KickItems(x, y, direction);
    return;
  }
  switch (feature) {
    case kFeatureStairsDown:
    case kFeatureStairsUp:
    case kFeatureStairsDownSecond:
    case kFeatureStairsUpSecond:
      KickStairway();
      break;
    case kFeatureBeeHive: KickBeeHive(x, y); break;
    case kFeatureAltar: DesecrateAltar(x, y, 0); break;
    case kFeatureTree:
    case kFeatureJungleTree:
      PrintYouMessage("kick %s. Ouch!", IsPCBlind() ? "something hard" : "the tree");
      if (Random(5) == 0) HurtFootAgainst("1d4", "broke %s leg when kicking a tree");
      // The hit points are tested after the foot damage, so a kick that kills the PC brings no
      // animal down. Otherwise a jungle tree drops one in 1 of 10 kicks.
      if (feature == kFeatureJungleTree && Game.Vitals.hitPoints > 0 && Random(10) == 0) {
        DropMonsterFromJungleTree();
      }
      break;
    case kFeatureHeroStatue: KickHeroStatue(); break;
    case kFeatureForge:
      PrintYouMessage("kick %s. Damn, that really hurt!",
                      IsPCBlind() ? "something very hard" : "the forge");
      HurtFootAgainst("2d4", "broke %s leg when kicking a forge");
      break;
    default: KickEmptySpace(); break;
  }
}

// Rock and walls: a trained foot may shatter them, an untrained one gets hurt.
void KickRock(int x, int y, int tile, int direction) {
  const bool breakable = tile == kTileRock || tile == kTileWall;
  // Without monk training or Moloch boots the wall is not even tested for breaking; the kick just
  // hurts.
  if (!IsPCMonk() && !WearsMolochBoots()) {
    HurtFootOnWall(!breakable);
    return;
  }
  const int roll = Random(100);
  // Out of 100 rolls, Strength 20 shatters stone in 20 for a monk and in 70 with the boots. The
  // boots work at any level, while a monk must be at least level 13, as the next line shows.
  const int needed = WearsMolochBoots() ? Strength() + 50 : Strength();
  const bool trained = WearsMolochBoots() || (IsPCMonk() && Game.Vitals.level > 12);
  if (!breakable) {
    KickUnbreakable();
  } else if (roll < needed && trained) {
    PrintYouMessage("shatter %s with your mighty kick!",
                    IsPCBlind() ? "something very hard" : "the stone");
    // The tile is opened before the buried items are uncovered and before the room event, both of
    // which act on this square.
    ChangeTile(x, y, kTileCorridor);
    UncoverBuriedItems(x, y);
    RunPendingRoomEvent(x, y);
  } else {
    // Stone that withstands a trained kick is handled like an open square, so with no items and no
    // listed feature there it ends in KickEmptySpace, without the wall injury.
    KickOpenSquare(x, y, direction);
  }
}

void BurstDoor(int x, int y, int tile) {
  if (!IsPCBlind()) {
    if (tile == kTileSecretDoor) {
      PrintYouMessage("kick through a secret door!");
    } else {
      PrintYouMessage("shatter the door with a mighty kick!");
    }
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a loud crash as your foot shatters something hard!");
  } else {
    PrintMessage("Your foot hits something hard!");
  }
  NotifyGameEvent(kKickHitSomethingEvent);
  // A secret door does not say what kind of door it hides, so one is drawn now, and it counts as
  // trapped if the draw gives the trapped locked kind. The draw is made only for secret doors; the
  // other two kinds are known to be trapped from their tile.
  const bool trapped = tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor ||
                       (tile == kTileSecretDoor && RandomDoorTile() == kTileTrappedLockedDoor);
  if (trapped) {
    // The talent disarms one trap in three; without it the trap goes off every time.
    if (PCHasTalent(kShatteringTalent) && Random(3) == 0) {
      PrintMessage("The strength of your kick shatters the trap hidden in the door!");
    } else {
      PrintMessage("By smashing it you activate the trap protecting the door.");
      ExecuteDoorTrapAt(x, y);
    }
  }
  ExercisePCAttribute(kStrength);
  // The trap has run by now, while the door tile was still in place. Inside a room the remains are
  // a broken door, elsewhere plain corridor; the room event follows because it needs the way open.
  ChangeTile(x, y, IsRoomAt(x, y) ? kTileBrokenDoor : kTileCorridor);
  RunPendingRoomEvent(x, y);
  if (Random(5) == 0) {
    auto sticks = CreateItem(kWoodenStick);
    sticks->pieces = 1 + Random(2);
    // The list takes ownership here, so the pointer must not be used afterwards; the piece count
    // is set before for that reason.
    AddItemAt(x, y, std::move(sticks));
  }
}

void KickDoor(int x, int y, int tile) {
  const int secret_bonus = tile == kTileSecretDoor ? 100 : 0;
  // With Strength 15 and a kick bonus of 5, a visible door breaks when Random(27) is below 20,
  // about 74% of kicks. A secret door raises the range to 127, about 16%. A bonus of 12 or more
  // bursts every visible door.
  if (Random(Strength() + 12 + secret_bonus) < Strength() + PCKickBonus()) {
    BurstDoor(x, y, tile);
    return;
  }
  // The failed kick is reported as one against a wall, with the harder unbreakable damage, so the
  // player is not told that a door is there. No door event is sent either.
  if (tile == kTileSecretDoor) {
    HurtFootOnWall(true);
    return;
  }
  PrintYouMessage("%s", IsPCBlind() ? "kick something hard" : "kick the door");
  if (tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) {
    // High Mana avoids the trap: at Mana 10 the rolls 11 to 29 set it off, 19 cases in 30, and
    // from Mana 29 on it cannot happen. Avoiding it exercises Mana.
    if (Random(30) > GetPCAttribute(kMana)) {
      PrintMessage("and succeed in activating a hidden trap...");
      NotifyGameEvent(kDoorKickFailedEvent);
      ExecuteDoorTrapAt(x, y);
    } else {
      ExercisePCAttribute(kMana);
      PrintMessage("but it does not budge at all. Try again - and harder!");
      NotifyGameEvent(kDoorKickFailedEvent);
    }
    return;
  }
  PrintMessage("but it does not budge. Try again - and harder!");
  NotifyGameEvent(kDoorKickFailedEvent);
  // Only a weak PC learns from failing: at Strength 10 the rolls 11 to 14 count, 4 in 15, and from
  // Strength 14 on none does.
  if (Random(15) > Strength()) ExercisePCAttribute(kStrength);
}

void KickWater() {
  if (!IsPCBlind() && !IsPCDeaf()) {
    if (IsPCLevitating()) {
      PrintYouMessage("kick at the air and miss the water below!");
    } else {
      PrintMessage("*Splash*!");
    }
  } else if (IsPCLevitating()) {
    PrintYouMessage("kick at air.");
  } else {
    PrintMessage("Your foot hits something wet!");
  }
}

void KickMagma() {
  const bool immune = PCHasIntrinsic(kFireImmunity);
  if (immune) {
    PrintYouMessage("create a small splosh of magma!");
  } else {
    PrintMessage("Bad move... your foot is incinerated!!!");
  }
  // Fire immunity covers the PC, not the boots, so footwear is exposed to the magma in both cases.
  // The test skips this for a barefoot PC.
  if (GetItemAtBodyPart(kBootsPart) != nullptr) {
    DamageCarriedItems(kBootsPart, kBootsPart, kElementFire, 10, RollDice("16d16+30"), 0);
  }
  if (!immune) {
    ElementalHitPC(RollDice("13d13"), kElementFire);
    SetEndingDescription("died due to foot inflammation");
  }
}

// Kick passes only these tiles on to KickOpenSquare; a tile that neither this list nor Kick's own
// cases name gets no response at all. An illusionary wall belongs here because the foot meets no
// rock. A new walkable tile has to be added for its items and features to be kickable.
bool IsOpenSquareTile(int tile) {
  switch (tile) {
    case kTileCorridor:
    case kTileOpenDoor:
    case kTileRoomFloor:
    case kTileBrokenDoor:
    case kTileDungeonSwamp:
    case kTileRuggedTerrain:
    case kTileRockyTerrain:
    case kTileRoad:
    case kTileGrass:
    case kTileFrozenWater:
    case kTileIce:
    case kTileIllusionaryWall:
    case kTileSnow:
      return true;
    default: return false;
  }
}

// The dark glade and the granite doors hide on the wilderness map.
void SearchWilderness() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int perception = GetPCAttribute(kPerception);
  const bool on_glade_blocker = (x == BoxLeft() + 34 || x == BoxLeft() + 36) && y == BoxTop() + 11;
  // The glade appears once per game, under the PC, in a forest square of the map's western half.
  // At Perception 20 the rolls 0 to 20 out of 220 succeed, a little under 10% per search. The two
  // blocker squares can never become the glade.
  if (Game.GladeFound == 0 && x <= MapWidth / 2 && GetTile(x, y) == kTileForest &&
      Random(perception + 200) <= perception && !on_glade_blocker) {
    Game.GladeFound = 1;
    PlaceTile(x, y, kTileDarkGlade);
    PrintYouMessage("discover a dark glade with an eerie atmosphere.");
  }
  const int door_x = BoxLeft() + 75;
  const int door_y = BoxTop() + 14;
  // No roll here: the PC must stand directly west of the doors' square, with clear senses, and be
  // lucky or have fate smiling. The tile test keeps doors already found from being discovered
  // again.
  if (x == BoxLeft() + 74 && y == door_y && GetTile(door_x, door_y) != kTileGraniteDoors &&
      !IsPCBlind() && !IsPCConfused() && !IsPCStunned() &&
      (PCHasIntrinsic(kLucky) || PCHasIntrinsic(kFateSmiles))) {
    PlaceTile(door_x, door_y, kTileGraniteDoors);
    PrintYouMessage(
        "discover a strange set of doors enclosed in the granite rock of the mountains!");
    UpdateView();
  }
}

}  // namespace

// Checks whether the PC can kick, asks for a direction and hands over to Kick. A refused action or
// an aborted prompt takes no time; a kick lost to blindness, stunning or confusion returns without
// clearing PCActionTookTime.
void KickCommand() {
  if (!CheckActionPossible(0, 0, 1, 1, 1, 1, 0, 0)) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCBlind()) {
    const int dexterity = GetPCAttribute(kDexterity);
    // At Dexterity 20 the rolls 21 to 59 out of 60 fail, so a blind PC kicks about one time in
    // three. The Willpower rolls below work alike, and a PC both stunned and confused must pass
    // both.
    if (Random(dexterity + 40) > dexterity) {
      PrintYouMessage("do not feel steady enough without your eyesight to kick anything.");
      return;
    }
  }
  const int willpower = GetPCAttribute(kWillpower);
  if (IsPCStunned() && Random(willpower + 40) > willpower) {
    PrintYouMessage("do not feel in shape to kick anything.");
    return;
  }
  if (IsPCConfused() && Random(willpower + 40) > willpower) {
    PrintMessage("With your hand or your feet?");
    return;
  }
  const int direction = AskDirection("Kick something", true);
  if (direction == kDirectionHere) PrintYouMessage("wouldn't want to do that, would you?");
  if (direction < 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  Kick(direction);
}

// Resolves a kick for the command and for the door dialog alike. A monster on the square takes the
// kick before the tile is looked at, and that path returns without the slide and the final view
// update. The recoil applies only to rock, walls and doors, whether or not they broke.
void Kick(int direction) {
  int x = 0;
  int y = 0;
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  AwakenStatueGuardians();
  if (IsOnMap(x, y) && IsMonsterAt(x, y)) {
    PCKickMonsterAt(x, y);
    return;
  }
  const int tile = GetTile(x, y);
  switch (tile) {
    case kTileRock: case kTilePermanentRock: case kTileWall: case kTilePermanentWall:
      KickRock(x, y, tile, direction);
      SlideAfterKick(x, y);
      break;
    case kTileLockedDoor: case kTileSecretDoor: case kTileClosedDoor:
    case kTileTrappedLockedDoor:
    case kTileFoundTrapDoor:
      KickDoor(x, y, tile);
      SlideAfterKick(x, y);
      break;
    case kTileWater:
      KickWater();
      break;
    case kTileMagma: KickMagma(); break;
    default:
      if (IsOpenSquareTile(tile)) KickOpenSquare(x, y, direction);
      break;
  }
  UpdateView();
}

// Returns 1 once the player has picked an action, even if the door stays shut, and 0 when the
// question is aborted. Opening is always offered; the other choices appear only if their test
// passes.
int DoorBumpDialog(int x, int y) {
  std::string text = "Do you want to\n\n    [o] open the door";
  std::string offered = "O";
  if (CanKickAt(x, y, 0)) {
    text += "\n    [k] kick the door";
    offered += "k";
  }
  if (SkillUsableAt(kSkillPickLocks, x, y)) {
    text += "\n    [p] pick the lock";
    offered += "p";
  }
  if (GetPCSkill(kSkillDetectTraps) > 0) {
    text += "\n    [s] search for traps";
    offered += "s";
  }
  if (HasFittingKeyFor(x, y)) {
    text += "\n    [u] use a key";
    offered += "u";
  }
  text += Format("?\n\nYour choice [%s, SPACE to open, Z to abort]:", offered.c_str());
  // The capital O in the prompt marks the default and is cut off here, since O and Y both open.
  // With kicking and searching on offer, "Oks" becomes "OYksZ". The cases below compare against
  // capitals, so they rely on AskQuestion returning the answer in upper case.
  const std::string keys = "OY" + offered.substr(1) + "Z";
  // Walking is ended before the question, whatever the answer will be.
  PCWalk().WalkActive = 0;
  const char answer = AskQuestion(keys, 'O', "You found a door.", "%s", text.c_str());
  const int direction = AdjacentDirection(Game.Vitals.x, Game.Vitals.y, x, y);
  switch (answer) {
    case 'K': Kick(direction); return 1;
    case 'O': case 'Y': OpenDoorAt(x, y); return 1;
    case 'P': {
      int source = 0;
      PickLock(FindBestCarriedItemOfType(kThievesPicks, &source), direction);
      return 1;
    }
    case 'S': SearchCommand(0); return 1;
    case 'U':
      // The door's square is stored first, because UseItemCommand is given only a filter and no
      // position.
      SetPreselectedToolTarget(x, y);
      UseItemCommand(0, -1, kKeysFilter);
      return 1;
    default: return 0;
  }
}

// Zero means the player asked for the search, anything else that it runs by itself. A requested
// search looks for secret passages every time, an automatic one in 1 of 6 calls; traps are
// searched for in both. When the PC is unable to search, walking is interrupted in both cases, but
// only the requested search gives its time back.
void SearchCommand(int automatic) {
  if (IsPCConfused() || IsPCStunned()) {
    PrintYouMessage("don't manage to sufficiently focus on your surroundings to find anything.");
    if (automatic == 0) Game.PCActionTookTime = 0;
    InterruptWalking(kReasonSearchConfused);
    return;
  }
  if (Game.StatusFlags.PCInWeb != 0) {
    PrintYouMessage("fail to search your surroundings due to the %s holding you in place!",
                    IsPCBlind() ? "sticky mess" : "webs");
    if (automatic == 0) Game.PCActionTookTime = 0;
    InterruptWalking(kReasonSearchWebbed);
    return;
  }
  if (automatic == 0) {
    if (PCWalk().WalkActive == 0) {
      PrintYouMessage("check your surroundings.");
    } else {
      // During a repeated search the message appears on the first turn only, and the flag is
      // cleared for the following ones. The step goes to the PC's own square with direction -1, so
      // the walk goes on without a change of place.
      if (WalkJustStarted != 0) PrintYouMessage("check your surroundings.");
      WalkJustStarted = 0;
      MovePCStep(Game.Vitals.x, Game.Vitals.y, 0, -1);
    }
    FindSecretPassageNearby();
  } else if (Random(6) == 0) {
    FindSecretPassageNearby();
  }
  SearchForTraps();
  if (CurrentLevelKind() == kLevelKindWilderness) SearchWilderness();
}

void DropMonsterFromJungleTree() {
  int x = -1;
  int y = -1;
  int blocked = 1;
  // Only a square without a monster will do: the animal must not land on one.
  if (!FindFreeSquareNearPC(&x, &y, &blocked) || blocked != 0) return;
  // The bound must match the length of kJungleTreeMonsters. Kind 92 fills three of the five
  // entries, so it comes in 60% of the drops.
  Monster* monster = CreateMonster(kJungleTreeMonsters[Random(5)]);
  TurnHostile(monster);
  // If the monster could not be placed, nothing is announced. Otherwise the view is updated before
  // the message, so the animal is on screen when the text names it.
  if (PlaceMonster(x, y, monster) == nullptr) return;
  UpdateView();
  PrintMessage("%s drops out of the antediluvian jungle tree!",
               GetMonsterIndefiniteNameCapitalized(monster).c_str());
}

}  // namespace varn
