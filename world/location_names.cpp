#include "world/location_names.h"

#include "core/text.h"
#include "session/game_state.h"
#include "town/quests.h"
#include "world/code_sets.h"
#include "world/level_grid.h"
#include "world/map_queries.h"

namespace varn {

namespace {

bool IsIceCastlePart(int kind) { return InRange(kind, 94, 101); }

const char* EncounterPhrase() {
  switch (Game.EncounterTerrain) {
    case 18: return " somewhere in the forest";
    case 19: return " somewhere on the plains";
    case 20: return " somewhere on a lone road";
    case 21: return " on a lonely mountainside";
    case 24: return " somewhere in the hills";
    case 25: return " somewhere in a misty swamp";
    default: return "*** BUG ***";
  }
}

// The phrases of the places named by their kind alone.
const char* FixedKindPhrase(int kind) {
  switch (kind) {
    case 9: return " on the top level of the tower of eternal flames";
    case 22: return " on the first level of some strange dwarven caves";
    case 23: return " on the second level of some strange dwarven caves";
    case 24: return " in the wilderness";
    case 25: return " in the village \"Vezavoz\"";
    case 27: return " on an ancient dwarven graveyard";
    case 28: return " in an ancient dwarven tomb";
    case 37: return " in a huge natural cave";
    case 39: return " in the home cave of the gremlins";
    case 40: return " in the caves of Darkforge";
    case 41: return " in a nondescript cavern";
    case 42: return " in a beautiful park";
    case 43: return " in a corrupted glade in the forest";
    case 44: return " in the outlaw village \"Zavidirozedir\"";
    case 45: return " in the basement of the tower of eternal flames";
    case 46: return " on the first level of the tower of eternal flames";
    case 47: return " on the second level of the tower of eternal flames";
    case 48: return " on the clearing of the Mad Minstrel";
    case 49: return " in a small cave";
    case 50: return " in a comfortable clearing";
    case 54: return " in a dirty ogre cave";
    case 64: return " in the ancient library";
    case 67: return " in a strange tree dungeon";
    case 68: return " in the realm of the chaos dragon";
    case 69: return " in a very special part of infinity";
    case 70: return " in a somewhat unreal dungeon level";
    case 78: return " in a remote mountain village";
    case 79: return " in the palace of Ruzaz Zizozo";
    case 80: return " in the temple of elemental Mana";
    case 83: return " in the halls of the assassins guild";
    case 85: return " in the streets of an ancient ruined city";
    case 87: return " in the center of a truly strange maze";
    case 88: return " in an overgrown ancient ruin complex";
    case 89: return " in an ancient bug-infested dungeon";
    case 94: return " in the moat house area of the castle of the ice queen";
    case 95: return " in the guardhouse of the castle of the ice queen";
    case 96: return " in the training grounds of the castle of the ice queen";
    case 97: return " in the grand hallway of the castle of the ice queen";
    case 98: return " in the inner courtyard of the castle of the ice queen";
    case 99: return " in the gardens of the castle of the ice queen";
    case 100: return " in the prison section of the castle of the ice queen";
    case 101: return " in the antechamber of the castle of the ice queen";
    case 102: return " in the throne room of the castle of the ice queen";
    case 103: return " in the dungeon of the castle of the ice queen";
    case 109: return " in the lair of the great stone wyrm";
    case 110: return " on an ancient dwarven battlefield";
    case 115: return " in the palace yard of an antediluvian dwarven castle";
    case 116: return " in the palace dungeon of an antediluvian dwarven castle";
    case 117: return " in the palace halls of an antediluvian dwarven castle";
    case 118: return " in the throne room of an antediluvian dwarven castle";
    case 122: return " in a hidden goblin camp in the woods";
    case 123: return " on the ultimate battleground";
    case 124: return " in a wild borderland settlement";
    case 125: return " in the vault of the merchant guild";
    case 126: return " in the tunnels of the thieves guild";
    case 127: return " in a heavenly location";
    case 128: return " in the arena of ChAoS";
    default: return nullptr;
  }
}

std::string KindPhrase(int kind) {
  if (const char* fixed = FixedKindPhrase(kind)) return fixed;
  if (kind == 21) return Format(" on dungeon level %d of the caverns of chaos", GetDungeonLevel());
  if (kind == 26) {
    return Quests().WaterDragonMet != 0 ? " in the cave of the water dragon"
                                        : " in some underwater cave";
  }
  if (InRange(kind, 30, 36)) return Format(" in the small village dungeon on dungeon level %d", kind - 29);
  if (InRange(kind, 51, 53)) return Format(" on level %d of an ancient pyramid", kind - 50);
  if (InRange(kind, 55, 63)) return Format(" on level %d of the deep rift", kind - 54);
  if (kind == 65) return Format(" on level %d of some ancient caves", Game.InfiniteDungeonDepth);
  if (kind == 66) return Game.EndlessJungleActive != 0 ? " deep in some antediluvian jungle hell" : EncounterPhrase();
  if (InRange(kind, 71, 77)) return Format(" in a sinister dungeon on level %d", kind - 70);
  if (kind == 86) return Format(" on level %d of a strange maze", MazeLevelNumber());
  if (InRange(kind, 105, 108)) {
    return Format(" on level %d of some long-forgotten caverns harbouring a stony death", kind - 104);
  }
  if (InRange(kind, 111, 114)) return Format(" on level %d of some antediluvian dwarven dungeon", kind - 110);
  if (InRange(kind, 119, 121)) return Format(" on level %d of dank fungus-covered caverns", kind - 118);
  return "(internal-error)";
}

// The phrase of a place named by its slot, "" where the kind decides.
std::string SlotPhrase(int row, int column) {
  if (column == 0) return Format(" on level %d of the caverns of chaos", row);
  if (column == 5 && InRange(row, 35, 44)) {
    return Format(" on level %d of the caverns of the ultimate challenge", row - 34);
  }
  if (row == 50 && column == 3) return "on the final level of a moldy dungeon";
  if (column == 3) {
    if (row > 45) return Format(" on level %d of a moldy dungeon", row - 45);
    if (InRange(row, 40, 45)) return Format(" on level %d of the caves of the frost giant jarl", row - 39);
  }
  if (column == 4) {
    if (row <= 12) return Format(" on level %d of a shadowy dungeon", row);
    if (InRange(row, 13, 17)) return Format(" on level %d of a sinister dungeon", row - 12);
    if (InRange(row, 18, 30)) return Format(" on level %d of an ancient dungeon", row - 17);
    if (InRange(row, 31, 33)) return Format(" on level %d of a putrid cave", row - 30);
    if (InRange(row, 34, 40)) return Format(" on level %d of a crumbling dungeon", row - 33);
  }
  if (column == 2 && row > 41) return Format(" on level %d of a wondrous cave", row - 41);
  if (row == 49 && column == 1) return " in a dusty dungeon";
  if (column == 2) {
    if (InRange(row, 8, 15)) return Format(" in an unremarkable dungeon on level %d", row - 7);
    if (InRange(row, 18, 22)) return Format(" in a damp cave on level %d", row - 17);
    if (InRange(row, 23, 28)) {
      return Format(" on level %d of a dangerous cave at the Vuzirara Pass", row - 22);
    }
    if (InRange(row, 29, 34)) return Format(" on level %d of an unreal cave system", row - 28);
    if (InRange(row, 36, 40)) return Format(" on level %d of some ancient dragon caves", row - 35);
  }
  if (row == 25 && column == 3) return " in an unremarkable cave";
  if (column == 3 && InRange(row, 26, 28)) return Format(" on level %d of an unremarkable cave", row - 25);
  if (column == 5 && InRange(row, 15, 30)) return Format(" on level %d of some volcanic caves", row - 14);
  return "";
}

const char* FixedKindCode(int kind) {
  switch (kind) {
    case 9: return "TF: 4";
    case 22: return "DH: 1";
    case 23: return "DH: 2";
    case 24: return "DrCh";
    case 25: return "Vlge";
    case 26: return "WDL";
    case 27: return "GY: 1";
    case 28: return "GY: 2";
    case 37: return "UCBT";
    case 39: return "GRD";
    case 40: return "DFG";
    case 41: return "NDC";
    case 42: return "BUG";
    case 43: return "CGL";
    case 44: return "BVL";
    case 45: return "TF: 1";
    case 46: return "TF: 2";
    case 47: return "TF: 3";
    case 48: return "MML";
    case 49: return "SMC";
    case 50: return "CCL";
    case 54: return "OC";
    case 64: return "LIB";
    case 67: return "QL";
    case 68: return "CDL";
    case 69: return "SIL";
    case 70: return "VDDL";
    case 78: return "HIVI";
    case 79: return "ChAoS";
    case 80: return "MT";
    case 85: return "AR";
    case 87: return "MC";
    case 88: return "BUGWL";
    case 89: return "BUGCV";
    case 90: return "UCa";
    case 102: return "ICT";
    case 103: return "ICD";
    case 109: return "SDL";
    case 110: return "DB";
    case 115: return "RPY";
    case 116: return "RPD";
    case 117: return "RPH";
    case 118: return "RPTR";
    case 122: return "GC";
    case 123: return "FUQ";
    case 124: return "BOS";
    case 125: return "MG";
    case 126: return "TG";
    case 127: return "HOA";
    case 128: return "ARENA";
    default: return nullptr;
  }
}

std::string KindCode(int kind, int row, int column) {
  if (const char* fixed = FixedKindCode(kind)) return fixed;
  if (kind == 21) return Format("S: %d", GetDungeonLevel());
  if (InRange(kind, 30, 36)) return Format("VD: %d", kind - 29);
  if (InRange(kind, 51, 53)) return Format("PL%d", kind - 50);
  // The deep rift counts down to its bottom level, RL1.
  if (InRange(kind, 55, 63)) return Format("RL%d", 64 - kind);
  if (kind == 65) {
    return Game.InfiniteDungeonDepth <= 9999 ? Format("I%d", Game.InfiniteDungeonDepth) : "I?";
  }
  if (kind == 66) return Game.EndlessJungleActive != 0 ? "ADJ" : "WE";
  if (InRange(kind, 71, 77)) return Format("DD: %d", kind - 70);
  if (kind == 86) return Format("ML%d", MazeLevelNumber());
  if (InRange(kind, 91, 93)) return Format("UCa:%d", kind - 90);
  if (InRange(kind, 105, 108)) return Format("SDC:%d", kind - 104);
  if (InRange(kind, 111, 114)) return Format("ADD:%d", kind - 110);
  if (InRange(kind, 119, 121)) return Format("FC: %d", kind - 118);
  if (column == 5 && InRange(row, 15, 30)) return Format("Vo:%d", row - 14);
  return "????";
}

// The code of a place named by its slot, "" where the kind decides.
std::string SlotCode(int row, int column, int kind) {
  if (row == 49 && column == 1) return "DDL";
  if (column == 5 && InRange(row, 35, 44)) return Format("UQ: %d", row - 34);
  std::string castle = IsIceCastlePart(kind) ? Format("IC: %d", kind - 93) : "";
  switch (column) {
    case 3:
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
      return castle;
    case 2:
      if (row > 41) return Format("SC: %d", row - 41);
      if (InRange(row, 8, 15)) return Format("UD: %d", row - 7);
      if (InRange(row, 18, 22)) return Format("UC: %d", row - 17);
      if (InRange(row, 23, 28)) return Format("PC: %d", row - 22);
      if (InRange(row, 29, 34)) return Format("UL: %d", row - 28);
      if (InRange(row, 36, 40)) return Format("DL: %d", row - 35);
      return castle;
    default:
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
  int kind = CurrentLevelKind();
  std::string code = SlotCode(row, column, kind);
  return code.empty() ? KindCode(kind, row, column) : code;
}

}  // namespace varn
