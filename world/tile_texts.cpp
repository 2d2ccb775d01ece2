// The texts of features, terrain and graves, and the graves' contents.
#include <algorithm>
#include <array>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/windows.h"
#include "data/feature_text_table.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/magic_statues.h"
#include "town/pools.h"
#include "town/quests.h"
#include "town/religion.h"
#include "world/calendar.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_colors.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

// The pit and trap rules compare this with kFeatureNone: when equal, describing the square steps
// into the pit or springs the trap; with another value they only print. Code that merely looks at
// a square must set it first.
int LookingAtFeature = 0;

namespace {

constexpr int kDwarfRace = 5;
// Both the residue that makes DigPlainGrave raise a lich and the index of the last epitaph, so the
// stone that promises great treasures is the one that holds them. Moving that epitaph breaks the
// link.
constexpr int kTreasureGrave = 16;

// Indexed by position modulo 17, so the number of entries must match the divisor in
// TombstoneEpitaph. Repeated entries make a text more frequent: six of the 17 residues give
// "R.I.P.".
const std::array<const char*, 17> kTombstoneEpitaphs = {
    "H.V.",
    "He never was a valiant man, now he fits into a tiny can.",
    "Pelegar, 1162--1447",
    "Nameless stranger",
    "A.R.L.",
    "R.I.P.",
    "R.I.P.",
    "R.I.P.",
    "R.I.P.",
    "R.I.P.",
    "R.I.P.",
    "Unknown",
    "E.M.D.",
    "His steps were light, short his sight, great his pains, few his remains...",
    "May thy soul rest in peace",
    "Eternal pain be thine!",
    "Great treasures are buried here",
};

// The size is tied to the divisor 17 in DwarvenRuneText. The order is free of the treasure link
// that binds the epitaphs, since DigGrave's branches never consult these texts.
const std::array<const char*, 17> kDwarvenRuneTexts = {
    "T.K.",
    "Scorched alive by K",
    "Valiantly he fought but all was for nought!",
    "Unknown battle brother",
    "Ye fell like ye lived... undaunted!",
    "Axes high!",
    "Axes high!",
    "Axes high!",
    "Axes high!",
    "May thee eternally bask in Morodwyns golden shine!",
    "In memory of one of the bravest battle maidens of Khazok Athrum!",
    "Unknown",
    "Not much we found, all was smashed into the ground...",
    "You never will be forgotten, dear ...",
    "Death was thine, despair mine!",
    "It seemed folly, but you fought quite jolly, yet in the en...",
    "Double-axe high!",
};

// The % operator keeps the sign of the value, which would give a negative table index: -3 % 17 is
// -3, and adding 17 turns it into 14. The divisor must be positive.
int PositiveModulo(int value, int divisor) {
  int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

void Float(int x, int y, const char* label) { ShowFloatingText(FeatureColorAt(x, y), label); }

// The text goes in as an argument to "%s", not as the format, so a percent sign inside it prints
// as it stands.
void Say(FeatureVoice voice, const char* text) {
  if (voice == FeatureVoice::kYou) {
    PrintYouMessage("%s", text);
  } else {
    PrintMessage("%s", text);
  }
}

// The label, then the text for what the PC sees; a rule may pass the one
// value its text names.
void ShowFeatureText(int x, int y, const FeatureText& row, bool seen, const char* value = nullptr) {
  // Sight picks the label, the text and the voice together. A null label floats nothing and a null
  // text ends the call, so a row can stay silent for either case.
  const char* label = seen ? row.seen_label : row.unseen_label;
  if (label != nullptr) Float(x, y, label);
  const char* text = seen ? row.seen : row.unseen;
  if (text == nullptr) return;
  const FeatureVoice voice = seen ? row.seen_voice : row.unseen_voice;
  // Without a value the text is printed literally; with one the text itself becomes the format and
  // must hold exactly one %s. A rule that passes a value therefore depends on how its table row is
  // worded.
  if (value == nullptr) {
    Say(voice, text);
  } else if (voice == FeatureVoice::kYou) {
    PrintYouMessage(text, value);
  } else {
    PrintMessage(text, value);
  }
}

// Takes the first row whose inclusive range holds the feature, so where ranges overlap the earlier
// row wins. Nothing is returned after the loop, which relies on FatalError not coming back.
const FeatureText& FeatureTextOf(int feature) {
  for (const FeatureText& row : FeatureTextTable()) {
    if (feature >= row.first_feature && feature <= row.last_feature) return row;
  }
  FatalError("Unknown feature type (%d)", feature);
}

// The extras of some levels, then the challenge's pull towards the stairs,
// as when they are first remembered.
void DescribeStairsDownExtras(int x, int y, int feature, bool seen) {
  // The tests are independent, so a staircase can earn more than one of these lines after its
  // ordinary text. The two middle ones exclude each other, as they ask for different stair
  // features.
  int kind = CurrentLevelKind();
  if (kind == kLevelKindOutlawVillage)
    PrintMessage("Its covering seems to have been removed with great haste!");
  if (feature == kFeatureStairsDownSecond && kind == kLevelKindMovingForest) {
    PrintMessage("%s", seen ? "The steps are covered with all kinds of slimy mosses and mushrooms. "
                              "They drip with humidity the deeper they lead."
                            : "The steps seem to be slimy.");
  }
  if (feature == kFeatureStairsDown && kind == kLevelKindSealedPortal &&
      Quests().DwarvenLeverPulled == 0) {
    PrintMessage("%s", seen ? "The stairway is blocked by an ancient dwarvish stone portal."
                            : "Some kind of stone wall blocks any further passage.");
  }
  // Depends neither on sight nor on the level kind, and comes last so that the descriptions are
  // out before the pull. The second kind of down stairs has no pull.
  if (feature == kFeatureStairsDown) PullTowardsDiscoveredStairs(x, y);
}

void DescribeStairsUpExtras() {
  // The flames belong to one fixed place in the level table, row 27 and column 0, and are no
  // longer mentioned once the quest flag is set.
  if (Game.CurrentLevelRow == 27 && Game.CurrentLevelColumn == 0 &&
      Quests().WallOfFlamesPassed == 0) {
    PrintMessage("A wall of searing flames is covering the stairway.");
  }
}

const char* AltarStone() {
  static const char* const kStones[] = {"black obsidian", "gray granite", "pure white marble"};
  // Clamping keeps the index inside the three stones: -1 would give black obsidian and 3 pure
  // white marble.
  return kStones[std::clamp(AltarAlignmentKind(), 0, 2)];
}

// Stepping in is tested first, because only a look may be answered with mere text. While looking,
// a PC already in a pit gets the short line whatever the row says.
void DescribePit(int x, int y, const FeatureText& row, bool seen) {
  if (LookingAtFeature == kFeatureNone) {
    StepIntoPit(x, y);
  } else if (Game.StatusFlags.PCInPit != 0) {
    PrintYouMessage("are in a pit.");
  } else {
    ShowFeatureText(x, y, row, seen);
  }
}

void DescribeMachineChime(bool seen) {
  // Deafness is tested first, so a deaf PC uses up no random roll.
  if (!IsPCDeaf() && Random(10) == 0) {
    PrintMessage("The %s seems to be one of the sources of all those chiming sounds.",
                 seen ? "machine" : "box");
  }
}

// The grave's statue when seen, then its runes.
void DescribeGraniteGraveStatue(bool seen) {
  if (seen) {
    PrintMessage(
        "It is topped by a remarkably vivid statue of a young dwarf in heavy armor wielding a keen "
        "battleaxe and shielding himself from some attack from the above.");
    if (Game.Identity.race == kDwarfRace) {
      PrintMessage(
          "Your blood is strangely aroused by the statue and you shiver in awe for unfathomable "
          "reasons.");
    }
  }
  // Runs whether or not the statue was seen. It judges sight by the PC's own square and not by the
  // flag passed in here.
  ReadDwarvenRunes();
}

// ---- Digging graves ------------------------------------------------------------------------

void AddItemsAt(int x, int y, int count) {
  // A count of zero or less adds nothing, which the dig methods use for graves without loot.
  for (int k = 0; k < count; ++k) AddItemAt(x, y, CreateRandomItem());
}

void AddItemOfKindAt(int x, int y, int kind) { AddItemAt(x, y, CreateItem(kind)); }

// The dead come out of the grave at (x, y) onto the free square beside the
// PC; what is told depends on whether the PC sees both.
void RaiseFromGrave(Monster* monster, int x, int y, int free_x, int free_y, const char* verb) {
  // The attitude is set before the monster is handed to PlaceMonster. The name then comes from the
  // pointer that call returns, and a null result falls through to the smell of decay, so a monster
  // that found no place is never announced.
  SetMonsterAttitude(monster, kAttitudeAggravated);
  Monster* placed = PlaceMonster(free_x, free_y, monster);
  if (placed != nullptr && PCCanSeeSquare(x, y) && PCCanSeeSquare(free_x, free_y)) {
    PrintMessage("Suddenly %s %s out of the hole!", GetMonsterIndefiniteName(placed).c_str(), verb);
  } else {
    PrintYouMessage("smell a cloud of decay.");
  }
}

// A plain grave ends in one of three ways: the fixed find of the dwarven tomb, crushed contents,
// or loot together with one undead. Each costs alignment: 250, 50 and 100 points.
void DigPlainGrave(int x, int y) {
  // Handled before the search for a free square, so the sword and the map fragment can't be
  // crushed for lack of room and no undead rises with them.
  if (CurrentLevelKind() == kLevelKindDwarvenTomb) {
    PrintMessage(
        "Among the remains of Dovad Ruzavur you discover a strange broadsword wrapped in some "
        "ancient parchment.");
    EndMessageLine();
    AddItemOfKindAt(x, y, kSwordOfZavido);
    AddItemOfKindAt(x, y, kAntediluvianDwarvenMapFragment);
    ChangePCAlignment(-250);
    return;
  }
  int free_x = 0;
  int free_y = 0;
  int blocked = 0;
  // Checked before any monster or item is created, so this exit has nothing to clean up. A square
  // that was found but reported as blocked counts as no square.
  if (!FindFreeSquareNearPC(&free_x, &free_y, &blocked) || blocked != 0) {
    PrintYouMessage("crush the contents of that grave!");
    ChangePCAlignment(-50);
    return;
  }
  Monster* monster = nullptr;
  int items = 0;
  // Must stay the same sum as in TombstoneEpitaph. At (1, 2) it is 7 + 26 = 33, leaving 16, so the
  // grave holds a lich; at (10, 4) it is 70 + 52 = 122, leaving 3, an ordinary grave.
  if (PositiveModulo(7 * x + 13 * y, 17) == kTreasureGrave) {
    int kind = kLichKing;  // lich king
    // The second roll happens only after a zero on the first. A nonzero first roll gives the
    // master lich, zero then nonzero the emperor lich, and two zeros keep the lich king. If zero
    // comes up one time in six, the shares are 30, 5 and 1 in 36.
    if (Random(6) != 0) {
      kind = kMasterLich;  // master lich
    } else if (Random(6) == 0) {
      kind = kEmperorLich;  // emperor lich
    }
    monster = CreateMonster(kind);
    items = Random(10) + 6;
  } else {
    monster = CreateRandomUndead();
    // Subtracting 3 before the cut at zero leaves many graves empty: a roll of 5 gives two items,
    // a roll of 3 or less none.
    items = std::max(0, Random(6) - 3);
  }
  // The loot goes on the grave's square while the undead takes the free square beside the PC, so
  // the two are not placed on the same spot.
  AddItemsAt(x, y, items);
  RaiseFromGrave(monster, x, y, free_x, free_y, "jumps");
  ChangePCAlignment(-100);
}

// Unlike a plain grave, this one can end without message, loot or penalty, both when no free
// square exists and when one does.
void DigSplendidGrave(int x, int y) {
  int free_x = 0;
  int free_y = 0;
  int blocked = 0;
  if (!FindFreeSquareNearPC(&free_x, &free_y, &blocked) || blocked != 0) {
    if (Random(2) == 0) {
      PrintYouMessage("crush the contents of that grave!");
      ChangePCAlignment(-100);
    }
    return;
  }
  // Decided before the spirit is created, so an uneventful dig leaves no monster behind.
  if (Random(2) == 0) return;
  Monster* spirit = CreateMonster(kDwarvenBattleSpirit);  // dwarven battle spirit
  // A roll of 7 gives four items, while a roll of 3 or less leaves the spirit without loot.
  AddItemsAt(x, y, std::max(0, Random(8) - 3));
  RaiseFromGrave(spirit, x, y, free_x, free_y, "crawls");
  ChangePCAlignment(-200);
}

// The find is the same each time. No roll is made, nothing rises, the alignment is untouched, and
// no free square is needed.
void DigGraniteGrave(int x, int y) {
  PrintYouMessage(
      "discover ancient dwarven bones marked by many cut marks as if something had tried to shred "
      "them to dust! Around the bones lie ancient dwarven grave treasures!");
  for (int kind : {789, 792, 798, 346, 825, 818}) AddItemOfKindAt(x, y, kind);
  std::unique_ptr<Item> bones = CreateItem(kBone);
  // Changed while the item is still held here: the move below gives it away and leaves this
  // pointer empty. The axe follows the same order.
  bones->pieces = 2;
  AddItemAt(x, y, std::move(bones));
  std::unique_ptr<Item> axe = CreateItem(786);
  axe->broken = 1;
  AddItemAt(x, y, std::move(axe));
}

// ---- Terrain ---------------------------------------------------------------------------------

// The stone circle's portal shows from 23 o'clock on the first day of a
// month.
bool IsStoneCirclePortalOpen() {
  // Both 90 and 360 are multiples of 30, so the portal opens on each GameDay divisible by 30: day
  // 30 gives 120 and passes, day 15 gives 105, which leaves 15, and fails.
  int calendar_day = PositiveModulo(GameClock().GameDay + 90, 360);
  return GameClock().ClockHours >= 23 && calendar_day % 30 == 0;
}

void DescribePyramid() {
  // The quest flag is needed in either case. Beyond it, level 16 still sees the gate, while from
  // level 17 on at least one mummy lord must have died.
  bool gate = Quests().PyramidEntryAllowed != 0 &&
              (Game.Vitals.level <= 16 || GetMonsterTypeDeathCount(kMummyLord) > 0);
  PrintMessage("%s", gate ? "A pyramid with a black gate." : "A pyramid without any means of access.");
}

void DescribeIcePalace() {
  // Up to level 14 only the storm is described, with the silhouette kept from a blind PC. The full
  // description begins at level 15.
  if (Game.Vitals.level <= 14) {
    PrintMessage("A raging ice storm.");
    if (!IsPCBlind()) PrintMessage("A silhouette of a huge palace occasionally can be seen.");
    return;
  }
  PrintMessage(
      "A huge palace made from pure ice. The whole landscape changes dramatically in this area. "
      "Everything is covered with ice and snow and the winds of a perpetual snowstorm are howling "
      "around you. It is freezing cold.");
}

// The look texts of the terrain by tile, "" for the tiles without one.
const char* TerrainText(int tile) {
  switch (tile) {
    case kTileForest:
      return "Forest.";
    case kTilePlains:
      return "Plains.";
    case kTileRoad:
      return "A road.";
    case kTileMountains:
      return "Mountains.";
    case kTileHighMountains:
      return "High mountains.";
    case kTileVolcano:
      return "A volcano.";
    case kTileHills:
      return "Hills.";
    case kTileSwamp:
      return "Swamp.";
    case kTileHamlet:
      return "\"Vezavoz\", a tiny hamlet.";
    case kTileDeepTunnel:
      return "A foreboding tunnel leading into the depths of the world.";
    case kTileGrass:
      return "Grass.";
    case kTileUnderwaterStairway:
      return "An underwater stairway leading into the depths of the ground.";
    case kTileDwarvenGraveyard:
      return "An ancient dwarven graveyard.";
    case kTileHillStair:
      return "An ancient stair leading into the depths of the hills.";
    case kTileTinyStairway:
      return "A tiny stairway leading deep into the caves in this region.";
    case kTileDarkTunnel:
      return "A dark and sinister tunnel.";
    case kTileLongTunnel:
      return "A long and nondescript tunnel.";
    case kTilePark:
      return "A beautiful park.";
    case kTileCorruptedGlade:
      return "A corrupted glade.";
    case kTileOutlawSettlement:
      return "\"Zavidirozedir\", an outlaw settlement.";
    case kTileFlameTower:
      return "The tower of eternal flames.";
    case kTileTinyHut:
      return "A tiny hut.";
    case kTileSmallCaveEntrance:
      return "A small cave entrance.";
    case kTileIce:
      return "An ice patch.";
    case kTileDeepRift:
      return "An incredibly deep rift in the ground.";
    case kTileAncientLibrary:
      return "An ancient library.";
    case kTileLongStairway:
      return "An extremely long stairway.";
    case kTileDistortedCave:
      return "A tiny, strangely distorted cave entry.";
    case kTileSmallClearing:
      return "A small clearing.";
    case kTileStoneCircle:
      return "An ancient stone circle.";
    case kTileDarkGlade:
      return "An ancient oak tree in a dark glade. The oak sports a medium-sized hole.";
    case kTileBoringCave:
      return "A rather boring cave entrance.";
    case kTileSinisterCave:
      return "A sinister cave entry.";
    case kTileUnremarkableCave:
      return "An unremarkable cave entry.";
    case kTileFortressVillage:
      return "A fortress-like village.";
    case kTileBarelyUsedTunnel:
      return "A barely used tunnel.";
    case kTileMountainCave:
      return "A small cave entry leading into the depths of the mountains.";
    case kTileScintillatingCave:
      return "A strange scintillating cave entry.";
    case kTileRuinedCity:
      return "Ruins of an ancient city.";
    case kTileOvergrownRuins:
      return "The overgrown ruins of an ancient complex, maybe an ancient temple.";
    case kTileUnassumingCave:
      return "An unassuming cave entry.";
    case kTileSnow:
      return "Snow-covered ground.";
    case kTileOminousCave:
      return "An ominous huge cave entry evicting an icy gale of death and chaos.";
    case kTileMoldyDungeon:
      return "A moldy dungeon entry.";
    case kTileShadowyDungeon:
      return "A shadowy dungeon entry.";
    case kTileRunedDungeon:
      return "A sinister dungeon entry decorated with antediluvian dwarven runes.";
    case kTileAntediluvianDungeon:
      return "An antediluvian dungeon entry.";
    case kTilePutridCave:
      return "A putrid cave entry.";
    case kTileCrumblingDungeon:
      return "A crumbling dungeon entry.";
    case kTileDawnOfTimeCave:
      return "A foreboding cave entry from the dawn of time.";
    case kTileSilentGlade:
      return "An eerily silent glade.";
    case kTileDwarvenFortress:
      return "A truly ancient dwarven fortress.";
    case kTileHiddenCampsite:
      return "A hidden campsite in the woods.";
    case kTileGraniteDoors:
      return "A mighty set of double doors leading into a granite hall system.";
    case kTileBorderlandSettlement:
      return "A shoddy and wild borderland settlement that still seems to be very young.";
    case kTileThornbushes:
      return "An impenetrable wall of thornbushes covered with strange fluids.";
    case kTileVoid:
      return "A black patch of nothingness.";
    // An empty string and not null, because the caller looks at the first character. The pyramid
    // and the ice palace have no case here, as their texts depend on the PC's progress.
    default: return "";
  }
}

}  // namespace

// ---- Feature texts --------------------------------------------------------------------------

bool IsFeatureOnlyDescribed(int feature) {
  // Tested first because FeatureTextOf treats a number without a row as fatal, while this query
  // should simply answer false.
  if (feature <= kFeatureNone || feature > kFeatureLast) return false;
  // The false rules are those where DescribeFeatureAt may step into a pit, spring a trap, catch
  // the PC in a web or hand over to the chaos gate. Everything else counts as description,
  // including the down stairs with their pull.
  switch (FeatureTextOf(feature).rule) {
    case FeatureRule::kPit:
    case FeatureRule::kHiddenTrap:
    case FeatureRule::kKnownTrap:
    case FeatureRule::kWeb:
    case FeatureRule::kChaosGate: return false;
    default: return true;
  }
}

void DescribeFeatureAt(int x, int y) {
  // Unlike DescribeTerrainAt, which returns quietly, this treats an off-map position or a square
  // without a feature as fatal, so callers must check both beforehand.
  if (!IsOnMap(x, y)) FatalError("Trying to describe a feature at an illegal position (%d, %d)", x, y);
  int feature = GetFeatureUnchecked(x, y);
  if (feature <= kFeatureNone || feature > kFeatureLast)
    FatalError("Unknown feature type (%d) at (%d, %d)", feature, x, y);
  const FeatureText& row = FeatureTextOf(feature);
  bool seen = PCCanSeeSquare(x, y);
  switch (row.rule) {
    case FeatureRule::kTextsOnly:
      ShowFeatureText(x, y, row, seen);
      break;
    case FeatureRule::kUnseenUnlessLevitating:
      // A levitating PC who can't see the square gets no message, having no contact with what is
      // there.
      if (seen || !IsPCLevitating()) ShowFeatureText(x, y, row, seen);
      break;
    case FeatureRule::kStairsDown:
      ShowFeatureText(x, y, row, seen);
      DescribeStairsDownExtras(x, y, feature, seen);
      break;
    case FeatureRule::kStairsUp:
      ShowFeatureText(x, y, row, seen);
      DescribeStairsUpExtras();
      break;
    case FeatureRule::kAltar:
      // The stone is passed only when seen. A null value makes the unseen text print literally, so
      // only the seen text needs a %s.
      ShowFeatureText(x, y, row, seen, seen ? AltarStone() : nullptr);
      break;
    case FeatureRule::kPit:
      DescribePit(x, y, row, seen);
      break;
    case FeatureRule::kBeeHive:
      ShowFeatureText(x, y, row, seen);
      if (!seen && !IsPCDeaf()) PrintMessage("In response many buzzing sounds can be heard.");
      break;
    case FeatureRule::kHiddenTrap:
      // Looking prints nothing at all, which keeps the trap's presence from being given away.
      if (LookingAtFeature == kFeatureNone) ExecuteTrap(x, y);
      break;
    case FeatureRule::kKnownTrap:
      if (LookingAtFeature == kFeatureNone) {
        ExecuteTrap(x, y);
      } else {
        // The string returned by TrapStringAt is a temporary that lives until this whole statement
        // ends, long enough for the print. The value is passed seen or unseen, so either text of
        // the row serves as a format.
        ShowFeatureText(x, y, row, seen, TrapStringAt(x, y).c_str());
      }
      break;
    case FeatureRule::kWeb:
      // Only the first half of the sentence; the row's text completes it. Sight is judged at the
      // PC's own square, and the flag is set without asking LookingAtFeature, so describing a web
      // always entangles.
      PrintMessage("Yikes! You stumble into");
      ShowFeatureText(x, y, row, PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y));
      Game.StatusFlags.PCInWeb = 1;
      break;
    case FeatureRule::kPool:
      ShowFeatureText(x, y, row, seen, seen ? PoolColorName(x, y).c_str() : nullptr);
      break;
    case FeatureRule::kGrave:
      ShowFeatureText(x, y, row, seen);
      // Takes no position: it reads the grave under the PC, whichever square was described.
      ReadTombstone();
      break;
    case FeatureRule::kChaosGate:
      StepOnChaosGate();
      break;
    case FeatureRule::kMachine:
      ShowFeatureText(x, y, row, seen);
      DescribeMachineChime(seen);
      break;
    case FeatureRule::kLever:
      // The alternative replaces the ordinary text in the dwarven city. The label is floated by
      // hand, since ShowFeatureText would print the ordinary text along with it.
      if (seen && CurrentLevelKind() == kLevelKindDwarvenCity) {
        if (row.seen_label != nullptr) Float(x, y, row.seen_label);
        PrintMessage("%s", row.alternative);
      } else {
        ShowFeatureText(x, y, row, seen);
      }
      break;
    case FeatureRule::kTree:
      if (seen && CurrentLevelKind() == kLevelKindCorruptedGlade) {
        // The alternative is used as a format here and needs one %s for the chosen word. The label
        // is not floated in this branch.
        PrintYouMessage(row.alternative, Random(2) == 0 ? "dead" : "scorched");
      } else {
        ShowFeatureText(x, y, row, seen);
      }
      break;
    case FeatureRule::kMagicStatue:
      DescribeMagicStatue();
      break;
    case FeatureRule::kSplendidGrave:
      ShowFeatureText(x, y, row, seen);
      ReadDwarvenRunes();
      break;
    case FeatureRule::kGraniteGrave:
      ShowFeatureText(x, y, row, seen);
      DescribeGraniteGraveStatue(seen);
      break;
    case FeatureRule::kMemorialStatue:
      DescribeMemorialStatue();
      break;
  }
}

void DescribeTerrainAt(int x, int y) {
  if (!IsOnMap(x, y)) return;
  int tile = GetTileUnchecked(x, y);
  int kind = CurrentLevelKind();
  // These checks compare tile codes by order, so the numbering in tile_codes.h matters: a tile
  // placed outside this range has no description.
  if (tile < kTileForest || tile > kTileVoid) return;
  // Grass depends on the level: it is named in the wilderness, called scorched or dead earth in
  // the corrupted glade, and passed over in silence elsewhere. The return keeps it from the
  // general path below.
  if (tile == kTileGrass) {
    if (kind == kLevelKindWilderness) PrintMessage("Grass.");
    if (kind == kLevelKindCorruptedGlade)
      PrintMessage("%s earth.", Random(2) == 0 ? "Scorched" : "Dead");
    return;
  }
  // Tiles up to the small clearing, and snow, are described only in the wilderness; the later ones
  // are described on levels of any kind. Inserting a code before the small clearing moves it into
  // the restricted group.
  bool wilderness_only = tile <= kTileSmallClearing || tile == kTileSnow;
  if (wilderness_only && kind != kLevelKindWilderness) return;
  if (tile == kTilePyramid) {
    DescribePyramid();
  } else if (tile == kTileIcePalace) {
    DescribeIcePalace();
  } else {
    const char* text = TerrainText(tile);
    if (text[0] == '\0') return;
    PrintMessage("%s", text);
    if (tile == kTileStoneCircle && IsStoneCirclePortalOpen()) {
      PrintMessage("One of the monoliths seems to contain a shimmering portal.");
    }
  }
}

// ---- Graves --------------------------------------------------------------------------------

std::string TombstoneEpitaph(int x, int y) {
  // Computed from the position alone, so a stone reads the same each time with nothing stored. At
  // (10, 4) the sum is 122, which leaves 3: "Nameless stranger". DigPlainGrave repeats the formula
  // to find the treasure grave.
  return kTombstoneEpitaphs[PositiveModulo(13 * y + 7 * x, 17)];
}

std::string DwarvenRuneText(int x, int y) {
  // The weights differ from those of the tombstones. At (2, 3) the sum is 6 + 57 = 63, which
  // leaves 12, the text about everything being smashed into the ground.
  return kDwarvenRuneTexts[PositiveModulo(3 * x + 19 * y, 17)];
}

void ReadTombstone() {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  // Out of view or in the dark nothing is printed and no literacy check is made.
  if (!IsSquareInView(x, y) || !IsIlluminated(x, y)) return;
  bool dwarven_tomb = CurrentLevelKind() == kLevelKindDwarvenTomb;
  // Comes before the dwarven tomb is treated, so even a dwarf must pass the check to read the name
  // there.
  if (PCSkillCheck(kSkillLiteracy, 120) == 0) {
    PrintMessage("The tombstone bears some %srunes.", dwarven_tomb ? "dwarvish " : "");
    return;
  }
  // The tomb has one fixed inscription, readable by dwarves alone, and never shows an epitaph from
  // the table.
  if (dwarven_tomb) {
    PrintMessage("The tombstone bears some dwarvish runes.");
    EndMessageLine();
    if (Game.Identity.race == kDwarfRace) {
      PrintYouMessage("read: \"Dovad Ruzavur, mighty dwarven warrior, is buried here\".");
    } else {
      PrintYouMessage("can't decipher them.");
    }
    return;
  }
  PrintQuotingMessage("The tombstone sports the following epitaph: \"%s\".", TombstoneEpitaph(x, y).c_str());
}

void ReadDwarvenRunes() {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  // Sight is tested first, so no literacy check is made in the dark. An unseen square and a failed
  // check give the same line; a successful reader who is no dwarf gets the next one.
  if (!PCCanSeeSquare(x, y) || PCSkillCheck(kSkillLiteracy, 150) == 0) {
    PrintMessage("It is covered with archaic looking dwarven runes.");
  } else if (Game.Identity.race != kDwarfRace) {
    PrintMessage("It is covered with ancient dwarven runes you fail to decipher.");
  } else if (GetFeature(x, y) == kFeatureGraniteGrave) {
    PrintMessage("Ancient dwarven runes state \"In memory of my dear cousin... R\"");
  } else {
    PrintMessage("Ancient dwarven runes state \"%s\"", DwarvenRuneText(x, y).c_str());
  }
}

// The feature must still be on the square when this is called, since it alone selects the kind of
// dig; anything but the three graves is fatal.
void DigGrave(int x, int y) {
  int feature = GetFeature(x, y);
  switch (feature) {
    case kFeatureGrave:
      DigPlainGrave(x, y);
      break;
    case kFeatureSplendidGrave:
      DigSplendidGrave(x, y);
      break;
    case kFeatureGraniteGrave:
      DigGraniteGrave(x, y);
      break;
    default:
      FatalError("Digging unknown grave type: %d", feature);
  }
}

void PlaceDyingSage() {
  // Starts at -1 so that a search that finds nothing can be told from a real position.
  int x = -1;
  int y = -1;
  FindFeature(1, &x, &y);
  // The sage's level is built with its down staircase; without one there is
  // nowhere for him to lie.
  if (x < 0) return;
  Room* room = RoomAt(x, y);
  Monster* sage = CreateMonster(kDyingSage);
  SetMonsterAttitude(sage, kAttitudePeaceful);
  // The sage is placed even when the staircase lies in no room. Without a room, or if he could not
  // be placed, no servants are created.
  if (PlaceMonster(x, y, sage) == nullptr || room == nullptr) return;
  // Both loops leave out the room's border: with x1 = 10 and x2 = 15 the columns run from 11 to
  // 14.
  for (int sx = room->x1 + 1; sx < room->x2; ++sx) {
    for (int sy = room->y1 + 1; sy < room->y2; ++sy) {
      // About half of the inner squares get a servant. The monster test keeps the sage's own
      // square free of one, which is why he is placed before this loop.
      if (Random(2) != 0 || IsMonsterAt(sx, sy)) continue;
      Monster* servant = CreateMonster(kChaosServant);
      SetMonsterAttitude(servant, kAttitudeAmbushing);
      PlaceMonster(sx, sy, servant);
    }
  }
}

}  // namespace varn
