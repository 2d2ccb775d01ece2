/*
 * Creates particular figures, finds the one at the arena post, and carries out what follows when
 * special monsters die. A death drop is looked up by kind, given a square that can hold items,
 * left there by the function of its table row and then told as the PC perceives it. The Leave
 * helpers serve those rows and end in one call that puts an item on the square. New figures are
 * made as full records first and then placed on the map, deleted for want of a square, or stored
 * in the companion table. The priest's revenge sweeps the whole level once and marks itself done
 * in the game state.
 */
#include "monsters/special_monsters.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

const char* const kCarpenterName = "Tamberlek";
const char* const kAncientSageName = "Ossivar";

namespace {

// A Bard's companion, by race.
constexpr std::array<int, kRaceCount> kBardCompanionByRace = {
    86,   // human: silver wolf
    40,   // troll: cave bear
    87,   // high elf: cooshoo
    88,   // gray elf: fairy dragon
    92,   // dark elf: giant spider
    40,   // dwarf: cave bear
    89,   // gnome: giant raccoon
    90,   // hurthling: big dog
    91,   // orc: dire wolf
    78,   // drakeling: giant lizard
    418,  // mist elf: mist wolf
    419,  // ratling: gargantuan rat
};
// Added to both current and maximum hit points, so that the bonus does not leave the companion
// wounded at the start.
constexpr int kStartingCompanionBonusHP = 10;

// What a figure leaves: how the falling items are told.
enum class Telling { kOneItem, kSeveral };


// Set on a level until the artificer's tools fall; LeaveArtificerTools clears it.
constexpr uint32_t kLevelFlagControlledArea = 0x1000;
// The special_role value that makes a monster of any kind without a table row leave the curved
// dagger.
constexpr int kSpecialRoleLeavesItems = 4;
constexpr int kSageCharges = 4;
constexpr int kGhostColor = 8;

// The square the items fall on, and how it was found.
enum class DropSquare { kOwn, kNeighbour, kWallVanished };

// Takes over the item and gives it to the square. LeaveWithStatus and LeavePieces check for null
// only before they write a field and then pass the pointer on as it is.
void Leave(int x, int y, std::unique_ptr<Item> item) { AddItemAt(x, y, std::move(item)); }

void LeaveKind(int x, int y, int kind) { Leave(x, y, CreateItem(kind)); }

void LeaveKinds(int x, int y, std::initializer_list<int> kinds) {
  for (int kind : kinds) LeaveKind(x, y, kind);
}

void LeaveFixture(int x, int y, int kind) { Leave(x, y, CreateFixtureItem(kind)); }

// The fixed status replaces whatever the item was created with, so the drop does not depend on how
// creation rolled it.
void LeaveWithStatus(int x, int y, int kind, int status) {
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item != nullptr) item->status = status;
  Leave(x, y, std::move(item));
}

// `quantity` pieces of the kind; none for 0.
void LeavePieces(int x, int y, int kind, int quantity) {
  if (quantity == 0) return;
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item != nullptr) item->pieces = quantity;
  Leave(x, y, std::move(item));
}

// Overwrites any affixes the new item came with. Prefix, suffix, status and the broken mark must
// be in place before ApplyItemAffixes, which works on the record as it stands. Without an item
// nothing is left.
void LeaveAffixed(int x, int y, int kind, int prefix, int suffix) {
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item == nullptr) return;
  item->prefix = prefix;
  item->suffix = suffix;
  item->status = kBlessedStatus;
  item->broken = 0;
  ApplyItemAffixes(item.get());
  Leave(x, y, std::move(item));
}

// Leaves 6 to 15 items. Certain are item 684, a potion of strength, three of cure corruption and
// one spellbook; the rest hangs on separate rolls: an artifact, a fourth cure, up to five potions
// of gain attributes and two more spellbooks.
void LeaveMinotaurHoard(int x, int y) {
  if (ArtifactsRemain() && Random(4) == 0) {
    // The draw can still come back with -1 for no artifact, which must not reach CreateItem.
    const int artifact = RandomArtifactType();
    if (artifact != -1) LeaveKind(x, y, artifact);
  }
  LeaveKind(x, y, 684);
  LeaveKind(x, y, kPotionOfStrength);
  for (int i = 0; i < 3; ++i) LeaveKind(x, y, kPotionOfCureCorruption);
  if (Random(3) == 0) LeaveKind(x, y, kPotionOfCureCorruption);
  for (int i = 0; i < 5; ++i) {
    if (Random(4) == 0) LeaveKind(x, y, kPotionOfGainAttributes);
  }
  LeaveKind(x, y, kSpellbook);
  if (Random(4) == 0) LeaveKind(x, y, kSpellbook);
  if (Random(8) == 0) LeaveKind(x, y, kSpellbook);
}

// Only tells the event; the heart itself is put down by the caller. The pause at the end lets the
// player read this before the general message about falling items follows.
void ExplodeStoneDragon(int x, int y) {
  if (PCCanSeeSquare(x, y)) {
    PrintMessage(
        "The body of the huge stone dragon explodes and its petrified heart falls to the ground!");
  } else {
    PrintMessage("A thundering explosion covers the whole area with a shower if bricks!");
    if (!IsPCDeaf()) {
      PrintYouMessage("hear a mighty thudding sound as something heavy hits the ground!");
    }
  }
  ForceMoreNow();
}

// The wand's charges are set to 4 by hand, so the reward does not vary with the charges rolled at
// creation.
void LeaveSageBelongings(int x, int y) {
  std::unique_ptr<Item> wand = CreateItem(kWandOfDigging);
  if (wand != nullptr) wand->charges = kSageCharges;
  Leave(x, y, std::move(wand));
  for (int kind : {167, 102, 208, 299, kGoldPiece, 8}) LeaveKind(x, y, kind);
}

// Besides leaving tools this changes the level: the flag is cleared and the player is told so
// wherever the PC stands, in sight or not.
void LeaveArtificerTools(int x, int y) {
  for (int kind : {221, 77, 225, 72}) LeaveKind(x, y, kind);
  ClearLevelFlag(kLevelFlagControlledArea);
  PrintMessage("The state of this area somehow feels less controlled.");
}

void LeaveGladiatorGear(int x, int y) {
  LeaveKind(x, y, kMithrilBattleAxe);
  // The fragment falls only if the gladiator has not handed over his gift yet, so that his death
  // does not add to a gift already given.
  if (Quests().DwarvenGladiatorGiftGiven == 0) LeaveKind(x, y, kAntediluvianDwarvenMapFragment);
}

// Two blessed pieces with fixed affixes; the second passes 0 as its suffix.
void LeaveGuardianSpiritArms(int x, int y) {
  LeaveAffixed(x, y, 790, 57, 26);
  LeaveAffixed(x, y, 786, 15, 0);
}

// The heart is on the ground before the explosion is told, and the message of TellFallingItems
// comes after both.
void LeaveStoneHeart(int x, int y) {
  LeaveWithStatus(x, y, kStoneHeart, kCursedStatus);
  ExplodeStoneDragon(x, y);
}

// The cornucopia comes 4 times in 5, the horn of plenty otherwise, and either one is cursed. Each
// of the seven further kinds falls in 0 to 2 pieces, so about a third of them are missing from a
// usual hoard.
void LeaveFungoidTreasure(int x, int y) {
  LeaveWithStatus(x, y, Random(5) != 0 ? kCornucopia : kHornOfPlenty, kCursedStatus);
  for (int kind : {842, 840, 841, 847, 846, 848, 850}) LeavePieces(x, y, kind, Random(3));
}

// One row of the table. `leave` puts the items on a square already found fit, while `telling`
// picks singular or plural wording and has no effect on what falls.
struct DeathDrop {
  int kind;
  Telling telling;
  void (*leave)(int x, int y);
};

// Searched from the top, and the first row with the monster's kind wins. The lambdas capture
// nothing, which lets them turn into plain function pointers and the table stay constexpr; a row
// that needs state must fetch it inside its function, as LeaveGladiatorGear does.
constexpr DeathDrop kDeathDrops[] = {
    {160, Telling::kOneItem, [](int x, int y) { LeaveFixture(x, y, kChaosOrbOfElementalWater); }},
    {165, Telling::kOneItem, [](int x, int y) { LeaveFixture(x, y, kChaosOrbOfElementalAir); }},
    {170, Telling::kOneItem, [](int x, int y) { LeaveFixture(x, y, kChaosOrbOfElementalFire); }},
    {174, Telling::kOneItem, [](int x, int y) { LeaveFixture(x, y, kChaosOrbOfElementalEarth); }},
    {kDyingSage, Telling::kSeveral, LeaveSageBelongings},
    {kMadCarpenter, Telling::kSeveral, [](int x, int y) { LeaveKinds(x, y, {450, 451}); }},
    {301, Telling::kOneItem, [](int x, int y) { LeaveKind(x, y, kWandOfBunnySummoning); }},
    {kDwarvenArtificer, Telling::kSeveral, LeaveArtificerTools},
    {328, Telling::kSeveral, [](int x, int y) { LeaveKinds(x, y, {531, 532}); }},
    {331, Telling::kSeveral, [](int x, int y) { LeaveKinds(x, y, {221, 72}); }},
    {362, Telling::kOneItem, [](int x, int y) { LeaveKind(x, y, kCrownOfChaos); }},
    {kBlackDruid, Telling::kOneItem, [](int x, int y) { LeaveKind(x, y, 579); }},
    {379, Telling::kOneItem, [](int x, int y) { LeaveFixture(x, y, kChaosOrbOfElementalMana); }},
    {381, Telling::kOneItem, [](int x, int y) { LeaveKind(x, y, kBlackRuneCoveredDaggerTwin); }},
    {kEmperorMoloch, Telling::kSeveral, [](int x, int y) { LeaveKinds(x, y, {625, 661}); }},
    {413, Telling::kSeveral, LeaveMinotaurHoard},
    {437, Telling::kSeveral, [](int x, int y) { LeaveKinds(x, y, {213, 821, 40}); }},
    {kDwarvenGladiator, Telling::kSeveral, LeaveGladiatorGear},
    {440, Telling::kOneItem, LeaveGuardianSpiritArms},
    {kStoneDragonKing, Telling::kOneItem, LeaveStoneHeart},
    {460, Telling::kOneItem, LeaveFungoidTreasure},
    {461, Telling::kOneItem, [](int x, int y) { LeaveKinds(x, y, {892, 547, 220}); }},
};

// The figure's drop; null when it leaves nothing. A marked figure leaves
// its dagger only to a PC of the first level, and says nothing otherwise.
const DeathDrop* DeathDropOf(const Monster* monster) {
  // The table goes before the role, so a marked monster whose kind has a row leaves that row's
  // items and not the dagger.
  for (const DeathDrop& drop : kDeathDrops) {
    if (drop.kind == monster->type) return &drop;
  }
  // Static, because a pointer to it is returned and must outlive the call. Its kind of -1 plays no
  // part, as the entry is not in the searched table.
  static constexpr DeathDrop kMarkedFigure = {
      -1, Telling::kOneItem, [](int x, int y) { LeaveKind(x, y, kCurvedDagger); }};
  if (monster->special_role == kSpecialRoleLeavesItems && Game.Vitals.level == 1) {
    return &kMarkedFigure;
  }
  return nullptr;
}

// Tries three places in turn: the monster's own square, a free one nearby, and last its own square
// again after turning it into corridor. The coordinates change only in the second case. A figure
// that dies inside a wall therefore still leaves its items within reach.
DropSquare FindDropSquare(int* x, int* y) {
  // A secret door is refused even if it counts as passable, since items lying there would be out
  // of the player's sight or give the door away.
  if (IsPassable(*x, *y) && GetTile(*x, *y) != kTileSecretDoor) return DropSquare::kOwn;
  int fx = -1;
  int fy = -1;
  int blocked = 0;
  if (FindFreeSquareNear(*x, *y, &fx, &fy, &blocked) && blocked == 0) {
    *x = fx;
    *y = fy;
    return DropSquare::kNeighbour;
  }
  // With no free neighbour the tile itself gives way, which alters the level for good. It must
  // happen before the items are left.
  ChangeTile(*x, *y, kTileCorridor);
  return DropSquare::kWallVanished;
}

// Goes by sight of the square the items fell on, which may differ from where the monster stood.
// Out of sight a hearing PC gets a sound and a deaf one gets nothing.
void TellFallingItems(int x, int y, DropSquare square, Telling telling) {
  if (!PCCanSeeSquare(x, y)) {
    if (!IsPCDeaf()) PrintMessage("Suddenly you hear something falling onto the ground.");
    return;
  }
  const bool several = telling == Telling::kSeveral;
  const char* article = several ? "some" : "an";
  const char* plural = several ? "s" : "";
  // Noun and verb take opposite endings: one gives "an item falls", several give "some items
  // fall".
  const char* verb_ending = several ? "" : "s";
  switch (square) {
    case DropSquare::kWallVanished:
      PrintMessage("Suddenly the wall vanishes and %s item%s fall%s onto the ground.", article,
                   plural, verb_ending);
      break;
    case DropSquare::kNeighbour:
      PrintMessage("Suddenly %s item%s seem%s to be falling out of the wall.", article, plural,
                   verb_ending);
      break;
    case DropSquare::kOwn:
      PrintMessage("Suddenly %s item%s seem%s to be falling onto the ground.", article, plural,
                   verb_ending);
      break;
  }
}

// A named figure on a random empty square it can enter, more than two
// squares inside the box and off the box's centre; the figure is deleted
// when there is none.
void PlaceVillageFigure(int kind, const char* name) {
  // Created before the search because CanMonsterEnter has to be asked for this very monster.
  Monster* figure = CreateMonster(kind);
  figure->flags |= kMonsterOwnName;
  SetMonsterName(figure, name);
  figure->attitude = kAttitudePeaceful;
  // All fit squares are gathered before one is drawn, so each is equally likely, and an empty list
  // proves that there is no place, with no need to limit tries.
  std::vector<std::pair<int, int>> squares;
  for (int x = BoxLeft() + 3; x <= BoxRight() - 3; ++x) {
    for (int y = BoxTop() + 3; y <= BoxBottom() - 3; ++y) {
      // This one square, 38 right and 9 down from the box's corner, is kept free even when it is
      // empty and could be entered.
      if (x == BoxLeft() + 38 && y == BoxTop() + 9) continue;
      if (x == Game.Vitals.x && y == Game.Vitals.y) continue;
      if (!IsOnMap(x, y) || IsMonsterAt(x, y) || !CanMonsterEnter(figure, x, y)) continue;
      squares.emplace_back(x, y);
    }
  }
  if (squares.empty()) {
    DeleteMonster(&figure);
    return;
  }
  const auto& [x, y] = squares[static_cast<size_t>(Random(static_cast<int>(squares.size())))];
  PlaceMonster(x, y, figure);
}

// The ghost is a picture and not a monster: an '@' put straight on the screen while the map stays
// unchanged. The later DrawSquare brings back what really is there, so it must follow the messages
// that describe the figure.
void ShowPriestGhost(int x, int y) {
  if (PCCanSeeSquare(x, y)) {
    MoveCursorToMap(x, y);
    SetTextColor(kGhostColor);
    PutChar('@');
    PrintMessage("Suddenly the ghostly figure of a certain priest appears!");
  } else {
    PrintYouMessage("suddenly feel a chilling aura directly besides you.");
  }
  EndMessageLine();
  // A deaf PC still gets the voice, since it speaks in the mind; the accusation is put into the
  // same speech in place of the advancing figure.
  if (IsPCDeaf()) {
    VoiceSays("A voice in your mind booms",
              "Ye shall be punished for slaughtering me!\n\nUpright citizens! I call upon thee to "
              "revenge me!");
  } else {
    PrintMessage("The dark figure advances threateningly!");
    ForceMoreNow();
    VoiceSays("A voice in your mind booms", "Upright citizens! I call upon thee to revenge me!");
  }
  DrawSquare(x, y);
  if (PCCanSeeSquare(x, y)) PrintMessage("The figure dissolves with a grim smile on its lips.");
}

// The change takes effect whether or not the PC sees the monster; only the message needs sight.
void EnrageAgainstPC(Monster* monster) {
  TurnHostile(monster);
  monster->flags |= kMonsterEnraged | kMonsterAwake;
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s suddenly seems to rage!", GetMonsterSubjectName(monster).c_str());
  }
}

}  // namespace

// ---- The starting companion -------------------------------------------------------------

int StartingCompanionType(int race, int class_index) {
  // The range check guards the table, which has one entry per race. A Bard with a race outside it
  // gets the large dog like every other class.
  if (class_index != kBard || race < 0 || race >= kRaceCount) return kLargeDog;
  return kBardCompanionByRace[static_cast<size_t>(race)];
}

// Fills the first slot and sets the count to 1 without looking at what was there, so it may run
// only while the PC has no companions.
void CreateStartingCompanion() {
  Monster* companion =
      CreateMonster(StartingCompanionType(Game.Identity.race, Game.Identity.classIndex));
  companion->hit_points += kStartingCompanionBonusHP;
  companion->max_hit_points += kStartingCompanionBonusHP;
  companion->attitude = kAttitudeCompanion;
  // The companion is not on any level yet, so it leaves the live count and the monster list, and
  // the companion table becomes its holder. Its inventory is detached and kept beside it in the
  // slot.
  DecrementLiveMonsterCount();
  UnlinkMonster(companion);
  CompanionTable.slots[0].monster = companion;
  CompanionTable.slots[0].inventory = DetachMonsterInventory(companion);
  CompanionTable.count = 1;
}

// ---- Village figures ----------------------------------------------------------------------

void CreateCarpenter() { PlaceVillageFigure(kCarpenter, kCarpenterName); }

void CreateAncientSage() { PlaceVillageFigure(kAncientSage, kAncientSageName); }

// ---- The eternal guardian ------------------------------------------------------------------

void SummonEternalGuardianIncarnation(Monster* guardian) {
  // The -1 values stand for a level without stairs down, in which case no second guardian comes.
  int x = -1;
  int y = -1;
  FindFeature(kFeatureStairsDown, &x, &y);
  // The PC or a monster on the stairs prevents the new incarnation, but the old guardian's chuckle
  // below is told all the same. The guardian's record must therefore still exist when this is
  // called.
  if (x != -1 && y != -1 && !(x == Game.Vitals.x && y == Game.Vitals.y) && !IsMonsterAt(x, y)) {
    Monster* incarnation = CreateMonster(kEternalGuardian);
    incarnation->attitude = kAttitudePeaceful;
    if (PlaceMonster(x, y, incarnation) != nullptr) {
      DrawSquare(x, y);
      if (PCCanSeeSquare(x, y)) {
        PrintMessage("Suddenly another incarnation of the eternal guardian appears.");
      }
    }
  }
  if (CanPCSeeMonster(guardian)) {
    PrintMessage("%s seems to chuckle.", GetMonsterSubjectName(guardian).c_str());
  }
}

// ---- The arena ----------------------------------------------------------------------------

int ArenaPostColumn() { return MapWidth / 2 + 4 + (MapWidth - MapWidth / 2 - 9) / 2; }
// The row lies 15 up from the map's height, so it is below 0 for a height of 14 or less;
// ArenaMasterAtPost checks for that.
int ArenaPostRow() { return MapHeight - 15; }

Monster* ArenaMasterAtPost() {
  // On a map of 80 by 25 the post is at column 59, from 40 + 4 + 31 / 2, and row 10.
  const int x = ArenaPostColumn();
  const int y = ArenaPostRow();
  if (x < 0 || x >= MapWidth || MapHeight <= 14 || !IsOnMap(x, y)) return nullptr;
  // Returns whoever stands on the post, without a check of its kind.
  return GetMonsterAt(x, y);
}

// Null when the post is empty or off the map. The name comes out of the monster's record, so it
// should not be kept beyond the record's life.
const char* GetArenaOpponent() {
  const Monster* opponent = ArenaMasterAtPost();
  return opponent == nullptr ? nullptr : opponent->name;
}

// ---- Death items -----------------------------------------------------------------------------

void DropSpecialDeathItems(Monster* monster) {
  // The order is fixed: the row is found first, so that a monster without a drop does not alter
  // any tile, then the square is settled, then the items fall, and the message comes last. Chaos
  // transformation calls this too, while the old record still exists.
  if (monster == nullptr) return;
  const DeathDrop* drop = DeathDropOf(monster);
  if (drop == nullptr) return;
  int x = monster->x;
  int y = monster->y;
  const DropSquare square = FindDropSquare(&x, &y);
  drop->leave(x, y);
  TellFallingItems(x, y, square, drop->telling);
}

// ---- The priest's revenge ---------------------------------------------------------------------

void RaisePriestGhostRevenge() {
  // Needs the dwarven city, at least one killed priest and a revenge that has not happened yet.
  if (CurrentLevelKind() != kLevelKindDwarvenCity || GetMonsterTypeKillCount(kPriestMonster) == 0 ||
      Game.PriestRevengeDoneFlag != 0) {
    return;
  }
  int x = -1;
  int y = -1;
  int blocked = 0;
  // Without a free square near the PC it ends before the done flag is set, so a later call can
  // still bring the revenge.
  if (!FindFreeSquareNearPC(&x, &y, &blocked) || blocked != 0) return;
  ShowPriestGhost(x, y);
  for (int mx = 0; mx < MapWidth; ++mx) {
    for (int my = 0; my < MapRows(); ++my) {
      Monster* monster = GetMonsterAt(mx, my);
      // Companions and the demented ratling are left out; every other monster on the level turns,
      // however far away and whatever its attitude was.
      if (monster == nullptr || monster->attitude == kAttitudeCompanion ||
          monster->type == kDementedRatling) {
        continue;
      }
      EnrageAgainstPC(monster);
    }
  }
  Game.PriestRevengeDoneFlag = 1;
}

}  // namespace varn
