/*
 * Turns the current place into text, either a longer phrase or a short code. Both answers are
 * found in the same two steps: the slot, that is the row and column held in Game, is asked first,
 * and only an empty answer passes the question on to the level kind. The kind step tries a table
 * of fixed texts, then ranges of kinds whose number is computed, and ends in a visible
 * placeholder. Phrases and codes are separate sets of tests with different priorities, so a new
 * place needs an entry in each. Nothing is stored between calls.
 */
#include "world/location_names.h"

#include "core/text.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

bool IsIceCastlePart(int kind) {
  return InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleAntechamber);
}

const char* EncounterPhrase() {
  switch (Game.EncounterTerrain) {
    case kTileForest:
      return " somewhere in the forest";
    case kTilePlains:
      return " somewhere on the plains";
    case kTileRoad:
      return " somewhere on a lone road";
    case kTileMountains:
      return " on a lonely mountainside";
    case kTileHills:
      return " somewhere in the hills";
    case kTileSwamp:
      return " somewhere in a misty swamp";
    default: return "*** BUG ***";
  }
}

// The phrases of the places named by their kind alone.
const char* FixedKindPhrase(int kind) {
  // Each phrase begins with a space, so it can follow other text directly. Kinds whose text
  // depends on a computed level number or on game state are not listed; KindPhrase handles them
  // after the table lookup.
  switch (kind) {
    case kLevelKindFlameTowerTop:
      return " on the top level of the tower of eternal flames";
    case kLevelKindDwarvenCavesFirst:
      return " on the first level of some strange dwarven caves";
    case kLevelKindDwarvenCavesSecond:
      return " on the second level of some strange dwarven caves";
    case kLevelKindWilderness:
      return " in the wilderness";
    case kLevelKindVezavoz:
      return " in the village \"Vezavoz\"";
    case kLevelKindDwarvenGraveyard:
      return " on an ancient dwarven graveyard";
    case kLevelKindDwarvenTomb:
      return " in an ancient dwarven tomb";
    case kLevelKindHugeNaturalCave:
      return " in a huge natural cave";
    case kLevelKindGremlinCave:
      return " in the home cave of the gremlins";
    case kLevelKindDarkforge:
      return " in the caves of Darkforge";
    case kLevelKindNondescriptCavern:
      return " in a nondescript cavern";
    case kLevelKindBeautifulPark:
      return " in a beautiful park";
    case kLevelKindCorruptedGlade:
      return " in a corrupted glade in the forest";
    case kLevelKindOutlawVillage:
      return " in the outlaw village \"Zavidirozedir\"";
    case kLevelKindFlameTowerBasement:
      return " in the basement of the tower of eternal flames";
    case kLevelKindFlameTowerFirst:
      return " on the first level of the tower of eternal flames";
    case kLevelKindFlameTowerSecond:
      return " on the second level of the tower of eternal flames";
    case kLevelKindMadMinstrel:
      return " on the clearing of the Mad Minstrel";
    case kLevelKindSmallCave:
      return " in a small cave";
    case kLevelKindComfortableClearing:
      return " in a comfortable clearing";
    case kLevelKindOgreCave:
      return " in a dirty ogre cave";
    case kLevelKindAncientLibrary:
      return " in the ancient library";
    case kLevelKindStrangeTree:
      return " in a strange tree dungeon";
    case kLevelKindChaosDragonRealm:
      return " in the realm of the chaos dragon";
    case kLevelKindInfinity:
      return " in a very special part of infinity";
    case kLevelKindUnrealDungeon:
      return " in a somewhat unreal dungeon level";
    case kLevelKindMountainVillage:
      return " in a remote mountain village";
    case kLevelKindRuzazPalace:
      return " in the palace of Ruzaz Zizozo";
    case kLevelKindManaTemple:
      return " in the temple of elemental Mana";
    case kLevelKindAssassinsGuild:
      return " in the halls of the assassins guild";
    case kLevelKindRuinedCity:
      return " in the streets of an ancient ruined city";
    case kLevelKindMazeCentre:
      return " in the center of a truly strange maze";
    case kLevelKindOvergrownRuins:
      return " in an overgrown ancient ruin complex";
    case kLevelKindBugDungeon:
      return " in an ancient bug-infested dungeon";
    case kLevelKindIceCastleFirst:
      return " in the moat house area of the castle of the ice queen";
    case kLevelKindIceCastleGuardhouse:
      return " in the guardhouse of the castle of the ice queen";
    case kLevelKindIceCastleTrainingGrounds:
      return " in the training grounds of the castle of the ice queen";
    case kLevelKindIceCastleGrandHallway:
      return " in the grand hallway of the castle of the ice queen";
    case kLevelKindIceCastleCourtyard:
      return " in the inner courtyard of the castle of the ice queen";
    case kLevelKindIceCastleGardens:
      return " in the gardens of the castle of the ice queen";
    case kLevelKindIceCastlePrison:
      return " in the prison section of the castle of the ice queen";
    case kLevelKindIceCastleAntechamber:
      return " in the antechamber of the castle of the ice queen";
    case kLevelKindIceCastleThroneRoom:
      return " in the throne room of the castle of the ice queen";
    case kLevelKindIceCastleDungeon:
      return " in the dungeon of the castle of the ice queen";
    case kLevelKindStoneWyrmLair:
      return " in the lair of the great stone wyrm";
    case kLevelKindDwarvenBattlefield:
      return " on an ancient dwarven battlefield";
    case kLevelKindPalaceYard:
      return " in the palace yard of an antediluvian dwarven castle";
    case kLevelKindPalaceDungeon:
      return " in the palace dungeon of an antediluvian dwarven castle";
    case kLevelKindPalaceHalls:
      return " in the palace halls of an antediluvian dwarven castle";
    case kLevelKindPalaceThroneRoom:
      return " in the throne room of an antediluvian dwarven castle";
    case kLevelKindGoblinCamp:
      return " in a hidden goblin camp in the woods";
    case kLevelKindUltimateBattleground:
      return " on the ultimate battleground";
    case kLevelKindBorderlandSettlement:
      return " in a wild borderland settlement";
    case kLevelKindMerchantVault:
      return " in the vault of the merchant guild";
    case kLevelKindThievesTunnels:
      return " in the tunnels of the thieves guild";
    case kLevelKindHeavenlyLocation:
      return " in a heavenly location";
    case kLevelKindChaosArena:
      return " in the arena of ChAoS";
    default: return nullptr;
  }
}

std::string KindPhrase(int kind) {
  if (const char* fixed = FixedKindPhrase(kind)) return fixed;
  if (kind == kLevelKindMainDungeonSide)
    return Format(" on dungeon level %d of the caverns of chaos", GetDungeonLevel());
  if (kind == kLevelKindUnderwaterCave) {
    // The dragon is named only once the quest record says it has been met; before that the phrase
    // gives nothing away.
    return Quests().WaterDragonMet != 0 ? " in the cave of the water dragon"
                                        : " in some underwater cave";
  }
  // The offset turns the kind into a level counted within this dungeon: kind 30 reads as level 1
  // and kind 31 as level 2. KindCode uses the same offset.
  if (InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast))
    return Format(" in the small village dungeon on dungeon level %d", kind - 29);
  if (InRange(kind, kLevelKindPyramidFirst, kLevelKindPyramidLast))
    return Format(" on level %d of an ancient pyramid", kind - 50);
  // Kind 55 reads as level 1 and kind 63 as level 9. KindCode counts the same rift the other way
  // round, so the two numbers of one level add up to 10.
  if (InRange(kind, kLevelKindDeepRiftFirst, kLevelKindDeepRiftLast))
    return Format(" on level %d of the deep rift", kind - 54);
  // All levels of this dungeon share one kind, so the number comes from the depth counter rather
  // than from the kind.
  if (kind == kLevelKindInfiniteDungeon)
    return Format(" on level %d of some ancient caves", Game.InfiniteDungeonDepth);
  if (kind == kLevelKindEncounter)
    return Game.EndlessJungleActive != 0 ? " deep in some antediluvian jungle hell"
                                         : EncounterPhrase();
  if (InRange(kind, kLevelKindSinisterDungeonFirst, kLevelKindSinisterDungeonLast))
    return Format(" in a sinister dungeon on level %d", kind - 70);
  if (kind == kLevelKindMaze) return Format(" on level %d of a strange maze", MazeLevelNumber());
  if (InRange(kind, kLevelKindStonyDeathFirst, kLevelKindStonyDeathLast)) {
    return Format(" on level %d of some long-forgotten caverns harbouring a stony death", kind - 104);
  }
  if (InRange(kind, kLevelKindAntediluvianDungeonFirst, kLevelKindAntediluvianDungeonLast))
    return Format(" on level %d of some antediluvian dwarven dungeon", kind - 110);
  if (InRange(kind, kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast))
    return Format(" on level %d of dank fungus-covered caverns", kind - 118);
  // Reached by a kind that neither the table nor a test above knows; a visible text is returned
  // rather than an empty one.
  return "(internal-error)";
}

// The phrase of a place named by its slot, "" where the kind decides.
std::string SlotPhrase(int row, int column) {
  // Column 0 is settled here for every row, the row being the level itself, so the tests below see
  // only other columns.
  if (column == 0) return Format(" on level %d of the caverns of chaos", row);
  // Rows 35 to 44 read as levels 1 to 10. Column 5 also holds the volcanic caves, tested at the
  // end for rows 15 to 30.
  if (column == 5 && InRange(row, 35, 44)) {
    return Format(" on level %d of the caverns of the ultimate challenge", row - 34);
  }
  // Must come before the test for rows above 45, which would call row 50 level 5.
  if (row == 50 && column == 3) return "on the final level of a moldy dungeon";
  if (column == 3) {
    if (row > 45) return Format(" on level %d of a moldy dungeon", row - 45);
    // Rows 40 to 45 read as levels 1 to 6. Lower rows of column 3 fall through to the tests for
    // rows 25 to 28 further down.
    if (InRange(row, 40, 45)) return Format(" on level %d of the caves of the frost giant jarl", row - 39);
  }
  if (column == 4) {
    // The five ranges of column 4 join without a gap up to row 40, and the numbering starts again
    // in each: row 12 is level 12 of the first dungeon, row 13 level 1 of the next. A row above 40
    // matches nothing and ends with the empty answer.
    if (row <= 12) return Format(" on level %d of a shadowy dungeon", row);
    if (InRange(row, 13, 17)) return Format(" on level %d of a sinister dungeon", row - 12);
    if (InRange(row, 18, 30)) return Format(" on level %d of an ancient dungeon", row - 17);
    if (InRange(row, 31, 33)) return Format(" on level %d of a putrid cave", row - 30);
    if (InRange(row, 34, 40)) return Format(" on level %d of a crumbling dungeon", row - 33);
  }
  if (column == 2 && row > 41) return Format(" on level %d of a wondrous cave", row - 41);
  if (row == 49 && column == 1) return " in a dusty dungeon";
  // The rows left out here, such as 16, 17, 35 and 41, give the empty answer, so the level kind
  // names the place. Row 22 reads as level 5 of the damp cave, row 23 as level 1 of the next one.
  if (column == 2) {
    if (InRange(row, 8, 15)) return Format(" in an unremarkable dungeon on level %d", row - 7);
    if (InRange(row, 18, 22)) return Format(" in a damp cave on level %d", row - 17);
    if (InRange(row, 23, 28)) {
      return Format(" on level %d of a dangerous cave at the Vuzirara Pass", row - 22);
    }
    if (InRange(row, 29, 34)) return Format(" on level %d of an unreal cave system", row - 28);
    if (InRange(row, 36, 40)) return Format(" on level %d of some ancient dragon caves", row - 35);
  }
  // Row 25 carries no number, so the count starts with row 26 as level 1 and ends with row 28 as
  // level 3.
  if (row == 25 && column == 3) return " in an unremarkable cave";
  if (column == 3 && InRange(row, 26, 28)) return Format(" on level %d of an unremarkable cave", row - 25);
  // Rows 15 to 30 read as levels 1 to 16. KindCode repeats this range for the code, but only after
  // its tests by kind.
  if (column == 5 && InRange(row, 15, 30)) return Format(" on level %d of some volcanic caves", row - 14);
  return "";
}

// Holds codes that need no number, or whose number is fixed by the kind, such as the four of the
// flame tower. They do not follow the phrases in everything: the underwater cave has one code
// whether or not its dragon has been met.
const char* FixedKindCode(int kind) {
  switch (kind) {
    case kLevelKindFlameTowerTop:
      return "TF: 4";
    case kLevelKindDwarvenCavesFirst:
      return "DH: 1";
    case kLevelKindDwarvenCavesSecond:
      return "DH: 2";
    case kLevelKindWilderness:
      return "DrCh";
    case kLevelKindVezavoz:
      return "Vlge";
    case kLevelKindUnderwaterCave:
      return "WDL";
    case kLevelKindDwarvenGraveyard:
      return "GY: 1";
    case kLevelKindDwarvenTomb:
      return "GY: 2";
    case kLevelKindHugeNaturalCave:
      return "UCBT";
    case kLevelKindGremlinCave:
      return "GRD";
    case kLevelKindDarkforge:
      return "DFG";
    case kLevelKindNondescriptCavern:
      return "NDC";
    case kLevelKindBeautifulPark:
      return "BUG";
    case kLevelKindCorruptedGlade:
      return "CGL";
    case kLevelKindOutlawVillage:
      return "BVL";
    case kLevelKindFlameTowerBasement:
      return "TF: 1";
    case kLevelKindFlameTowerFirst:
      return "TF: 2";
    case kLevelKindFlameTowerSecond:
      return "TF: 3";
    case kLevelKindMadMinstrel:
      return "MML";
    case kLevelKindSmallCave:
      return "SMC";
    case kLevelKindComfortableClearing:
      return "CCL";
    case kLevelKindOgreCave:
      return "OC";
    case kLevelKindAncientLibrary:
      return "LIB";
    case kLevelKindStrangeTree:
      return "QL";
    case kLevelKindChaosDragonRealm:
      return "CDL";
    case kLevelKindInfinity:
      return "SIL";
    case kLevelKindUnrealDungeon:
      return "VDDL";
    case kLevelKindMountainVillage:
      return "HIVI";
    case kLevelKindRuzazPalace:
      return "ChAoS";
    case kLevelKindManaTemple:
      return "MT";
    case kLevelKindRuinedCity:
      return "AR";
    case kLevelKindMazeCentre:
      return "MC";
    case kLevelKindOvergrownRuins:
      return "BUGWL";
    case kLevelKindBugDungeon:
      return "BUGCV";
    case kLevelKindUnremarkableCavesFirst:
      return "UCa";
    case kLevelKindIceCastleThroneRoom:
      return "ICT";
    case kLevelKindIceCastleDungeon:
      return "ICD";
    case kLevelKindStoneWyrmLair:
      return "SDL";
    case kLevelKindDwarvenBattlefield:
      return "DB";
    case kLevelKindPalaceYard:
      return "RPY";
    case kLevelKindPalaceDungeon:
      return "RPD";
    case kLevelKindPalaceHalls:
      return "RPH";
    case kLevelKindPalaceThroneRoom:
      return "RPTR";
    case kLevelKindGoblinCamp:
      return "GC";
    case kLevelKindUltimateBattleground:
      return "FUQ";
    case kLevelKindBorderlandSettlement:
      return "BOS";
    case kLevelKindMerchantVault:
      return "MG";
    case kLevelKindThievesTunnels:
      return "TG";
    case kLevelKindHeavenlyLocation:
      return "HOA";
    case kLevelKindChaosArena:
      return "ARENA";
    default: return nullptr;
  }
}

// Row and column are needed for the volcanic caves alone, which have no test by kind here.
std::string KindCode(int kind, int row, int column) {
  if (const char* fixed = FixedKindCode(kind)) return fixed;
  if (kind == kLevelKindMainDungeonSide) return Format("S: %d", GetDungeonLevel());
  if (InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast))
    return Format("VD: %d", kind - 29);
  if (InRange(kind, kLevelKindPyramidFirst, kLevelKindPyramidLast))
    return Format("PL%d", kind - 50);
  // The deep rift counts down to its bottom level, RL1.
  if (InRange(kind, kLevelKindDeepRiftFirst, kLevelKindDeepRiftLast))
    return Format("RL%d", 64 - kind);
  if (kind == kLevelKindInfiniteDungeon) {
    // Four digits are the limit, which keeps the code within five characters: depth 9999 gives
    // I9999 and depth 10000 gives I?.
    return Game.InfiniteDungeonDepth <= 9999 ? Format("I%d", Game.InfiniteDungeonDepth) : "I?";
  }
  if (kind == kLevelKindEncounter) return Game.EndlessJungleActive != 0 ? "ADJ" : "WE";
  if (InRange(kind, kLevelKindSinisterDungeonFirst, kLevelKindSinisterDungeonLast))
    return Format("DD: %d", kind - 70);
  if (kind == kLevelKindMaze) return Format("ML%d", MazeLevelNumber());
  // Starts one past the first kind, which FixedKindCode has answered already with the bare code.
  // Kind 92 gives UCa:2.
  if (InRange(kind, kLevelKindUnremarkableCavesFirst + 1, kLevelKindUnremarkableCavesLast)) {
    return Format("UCa:%d", kind - 90);
  };
  // This offset and the next two are those of KindPhrase, so phrase and code show the same level:
  // kind 105 is level 1 in both.
  if (InRange(kind, kLevelKindStonyDeathFirst, kLevelKindStonyDeathLast))
    return Format("SDC:%d", kind - 104);
  if (InRange(kind, kLevelKindAntediluvianDungeonFirst, kLevelKindAntediluvianDungeonLast))
    return Format("ADD:%d", kind - 110);
  if (InRange(kind, kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast))
    return Format("FC: %d", kind - 118);
  // Comes last, so in these rows a kind with a code of its own wins. Row 15 gives Vo:1 and row 30
  // gives Vo:16.
  if (column == 5 && InRange(row, 15, 30)) return Format("Vo:%d", row - 14);
  return "????";
}

// The code of a place named by its slot, "" where the kind decides.
std::string SlotCode(int row, int column, int kind) {
  if (row == 49 && column == 1) return "DDL";
  if (column == 5 && InRange(row, 35, 44)) return Format("UQ: %d", row - 34);
  // Worked out once, because the columns below rank it differently against their row ranges. Kind
  // 94 gives IC: 1; for a level outside the castle range the text is empty, which the branches
  // either test or return as the sign to ask KindCode.
  std::string castle = IsIceCastlePart(kind) ? Format("IC: %d", kind - 93) : "";
  switch (column) {
    case 3:
      // The order ranks the codes: rows above 45 beat the castle, and the castle beats rows 40 to
      // 45. Row 46 gives R1: 1 whatever the kind.
      if (row > 45) return Format("R1: %d", row - 45);
      if (!castle.empty()) return castle;
      if (InRange(row, 40, 45)) return Format("FGJC%d", row - 39);
      return "";
    case 4:
      if (row <= 12) return Format("R2: %d", row);
      if (InRange(row, 13, 17)) return Format("R3: %d", row - 12);
      if (InRange(row, 18, 30)) return Format("R4: %d", row - 17);
      if (InRange(row, 31, 33)) return Format("R5: %d", row - 30);
      if (InRange(row, 34, 40)) return Format("R6: %d", row - 33);
      // Only rows above 40 get here, so in this column the castle code counts just where no
      // dungeon range applies.
      return castle;
    case 2:
      if (row > 41) return Format("SC: %d", row - 41);
      if (InRange(row, 8, 15)) return Format("UD: %d", row - 7);
      if (InRange(row, 18, 22)) return Format("UC: %d", row - 17);
      if (InRange(row, 23, 28)) return Format("PC: %d", row - 22);
      if (InRange(row, 29, 34)) return Format("UL: %d", row - 28);
      if (InRange(row, 36, 40)) return Format("DL: %d", row - 35);
      // Reached by rows below 8 and by the gaps 16, 17, 35 and 41; if the level is no castle part,
      // the string is empty and KindCode decides.
      return castle;
    default:
      // The castle is checked before column 0, whose test takes every row and would hide it.
      if (!castle.empty()) return castle;
      if (column == 0) return Format("D: %d", row);
      return "";
  }
}

}  // namespace

std::string CurrentLevelDescription() {
  std::string phrase = SlotPhrase(Game.CurrentLevelRow, Game.CurrentLevelColumn);
  return phrase.empty() ? KindPhrase(CurrentLevelKind()) : phrase;
}

std::string LevelShortCode() {
  int row = Game.CurrentLevelRow;
  int column = Game.CurrentLevelColumn;
  // Fetched before the slot is asked, unlike in CurrentLevelDescription, because SlotCode needs
  // the kind to recognise the ice castle.
  int kind = CurrentLevelKind();
  std::string code = SlotCode(row, column, kind);
  return code.empty() ? KindCode(kind, row, column) : code;
}

}  // namespace varn
