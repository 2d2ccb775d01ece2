/*
 * Lets the player move a cursor over the map, either to pick a position or to read what lies on a
 * square. LookMode redraws the map, help line and look window on every pass, reads one key and
 * lets it propose a new square. ShowLookWindow has BuildLookDescription gather the parts of the
 * text, LookWindowText joins them, and the result stays in shown_description for the item key.
 * PickMapPosition is a simpler loop that works with commands instead of key strings. Both loops
 * take a position already held by a pending command without asking, LookMode only when targeting.
 * Both also set the map-cursor words and must clear the active one on leaving.
 */
#include "commands/look_mode.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "character/action_guard.h"
#include "character/skills.h"
#include "character/status.h"
#include "commands/targeting.h"
#include "core/colors.h"
#include "core/json.h"
#include "core/keymap.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/look_text_table.h"
#include "data/monster_kinds.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

// While this is 0, LookMode draws the missile path to the cursor during targeting; any other value
// hides it.
int HideTargetPath = 0;

namespace {

constexpr int kLookTextWidth = 35;
constexpr int kIcePalaceSightLevel = 14;

int map_cursor_active = 0;
int map_cursor_mode = 0;
// The square last shown by ShowLookWindow. It stays at -1 until the first look, which is how
// GetLastLookedPosition knows that there is none yet.
int looked_x = -1;
int looked_y = -1;
// What the look window shows now.
LookDescription shown_description;

struct Square {
  int x = 0;
  int y = 0;
};

bool IsAdjacentToPC(int x, int y) {
  // The PC's own square and the diagonals count as adjacent.
  return std::abs(x - Game.Vitals.x) <= 1 && std::abs(y - Game.Vitals.y) <= 1;
}

// ---- The position cursor ------------------------------------------------------------------

// The cursor's step for a move command (40 south-west .. 47 north-east).
Square MoveStep(CommandId command) {
  // The order follows the command numbers, and y grows downwards: command 40 is entry 0, {-1, 1},
  // and command 47 is entry 7, {1, -1}. The index is not checked, so the command must be one of
  // the move commands.
  static constexpr Square kSteps[] = {{-1, 1}, {0, 1},  {1, 1},   {-1, 0},
                                      {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
  return kSteps[command - kFirstMoveCommand];
}

// ---- Descriptions -------------------------------------------------------------------------

std::string DoorLockShape(int x, int y) {
  // An empty result means that no lock can be made out: the PC is not next to the door, there is
  // no door, or it is broken. The callers then use their shorter text.
  if (!IsAdjacentToPC(x, y) || !IsDoorAt(x, y) || GetTile(x, y) == kTileBrokenDoor) return "";
  return DoorShapeName(GetDoorShapeAt(x, y));
}

std::string ClosedDoorText(int x, int y) {
  const std::string shape = DoorLockShape(x, y);
  std::string text =
      shape.empty() ? "A closed door." : Format("A closed door (with a %s lock).", shape.c_str());
  // The sign shows from afar, but its words need the PC next to the door and at least some
  // literacy.
  if (IsShopRoomAt(x, y) && !IsShopAttended()) {
    text += " A sign hangs on the door.";
    if (IsAdjacentToPC(x, y)) {
      text += GetPCSkill(kSkillLiteracy) > 0
                  ? " It reads: \"Gone killing thieves. I'll be back soon.\""
                  : " You can't read it.";
    }
  }
  return text;
}

std::string IcePalaceText(int x, int y) {
  // Only from level 15 on is the palace itself described; up to 14 it is the storm, with the
  // silhouette for a PC who is not blind.
  if (Game.Vitals.level > kIcePalaceSightLevel) return "A huge palace made from pure ice.";
  if (IsPCBlind()) return "A raging ice storm.";
  return Format("A raging ice storm. A silhouette of a huge palace occasionally %s be seen.",
                PCCanSeeSquare(x, y) ? "can" : "could");
}

std::string AltarText(int x, int y) {
  if (!PCCanSeeSquare(x, y)) return "An ancient altar.";
  switch (AltarAlignmentKind()) {
    case 2: return "An ancient lawfully aligned altar.";
    case 1: return "An ancient neutrally aligned altar.";
    default: return "An ancient chaotically aligned altar.";
  }
}

// "A dagger" or "Arrows", for the first and second item lines.
std::string ItemLine(Item* item, int x, int y) {
  // Looking changes the item itself: anywhere but in an attended shop its unpaid value is reset to
  // 0 before the name is built.
  if (!(IsShopRoomAt(x, y) && IsShopAttended())) item->unpaid = 0;
  const std::string name = ItemName(item);
  if (ItemNameIsPlural(item)) return CapitalizeFirst(name) + ".";
  const std::string article = ItemArticleCapitalized(item);
  return article + (article.empty() ? "" : " ") + name + ".";
}

void DescribeTerrainAndFeature(int x, int y, LookDescription* description) {
  description->terrain = DescribeKnownTerrainAt(x, y);
  description->feature = DescribeKnownFeatureAt(x, y);
}

void DescribeItemsOrTerrain(bool seen, int x, int y, LookDescription* description) {
  // A square in view is judged by what lies there now, any other by what the PC remembers. Terrain
  // and feature are filled in either way, since DescribeItemsAt starts with them.
  if ((seen && HasItemsAt(x, y)) || (!seen && HasKnownItem(x, y))) {
    DescribeItemsAt(seen, x, y, description);
  } else {
    DescribeTerrainAndFeature(x, y, description);
  }
}

std::string MonsterNameLine(const Monster* monster) {
  return GetMonsterIndefiniteNameCapitalized(monster) +
         (monster->confusion_timer > 0 ? " (confused)" : "");
}

std::string AttitudeText(const Monster* monster) {
  // What the monster is doing outranks its attitude: even a companion reads as hostile while its
  // current action is an attack on the PC.
  if (monster->attitude == kAttitudeAggravated ||
      (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC)) {
    return "Hostile.";
  }
  switch (monster->attitude) {
    case kAttitudeSlightlyAggravated: return "Slightly hostile.";
    case kAttitudeCompanion:
      return (GetMonsterDefinition(monster->type).flags & kMonsterFlagHumanoid) != 0 ? "Companion."
                                                                                     : "Tame.";
    case kAttitudePeaceful: return "Peaceful.";
    case kAttitudeFriendly: return "Friendly.";
    default: return "Uncaring.";
  }
}

std::string AlignmentText(const Monster* monster) {
  switch (GetMonsterAlignment(monster)) {
    case 2: return "Lawfully aligned.";
    case 1: return "Neutrally aligned.";
    default: return "Chaotically aligned.";
  }
}

bool IsNecromancersSlave(const Monster* monster) {
  // All three must hold, so a bound servant that is no longer a companion gets the ordinary
  // description.
  return (monster->flags & kMonsterBoundServant) != 0 && monster->attitude == kAttitudeCompanion &&
         Game.Identity.classIndex == kNecromancer;
}

void DescribeSlave(Monster* monster, LookDescription* description) {
  // The name has no full stop here because the statistics follow it on a line of their own. The
  // level is shown one higher than the stored value, so an effective level of 4 reads as "L: 5".
  description->monster = MonsterNameLine(monster);
  description->slave_statistics = Format(
      "(L: %d, DV: %d, PV: %d, Hits: %d(%d), A: %d, D: %d-%d).",
      GetMonsterEffectiveLevel(monster) + 1, GetMonsterDV(monster), GetMonsterPV(monster),
      monster->hit_points, monster->max_hit_points, GetMonsterAttackCount(monster),
      GetMonsterMinDamage(monster), GetMonsterMaxDamage(monster));
  description->attitude = "A loyal slave.";
  // The exact values just shown also go into the monster memory.
  RecordMonsterDV(monster, GetMonsterDV(monster));
  RecordMonsterPV(monster, GetMonsterPV(monster));
  if (monster->minor_action == kMonsterActionFlee) description->fear = "Afraid.";
  // This kind is called mortally wounded whatever its hit points are, so the test comes before any
  // comparison with the maximum.
  if (monster->type == kDyingSage) {
    description->wound = "Mortally wounded.";
  } else if (monster->hit_points < monster->max_hit_points) {
    description->wound =
        CapitalizeFirst(GetMonsterWoundAdverbAt(monster->x, monster->y, 0)) + " " +
        GetInjureVerb(monster) + ".";
  }
}

void DescribeLookedMonster(Monster* monster, LookDescription* description) {
  description->monster = MonsterNameLine(monster) + ".";
  description->attitude = AttitudeText(monster);
  if (monster->minor_action == kMonsterActionFlee) description->fear = "Afraid.";
  if (IsMonsterAlignmentKnown(monster)) description->alignment = AlignmentText(monster);
  description->experience = DescribeMonsterExperience(monster);
  if (monster->type == kDyingSage) {
    description->wound = "Mortally wounded.";
  } else if (monster->hit_points == monster->max_hit_points) {
    description->wound = "Not " + GetInjureVerb(monster) + ".";
  } else {
    // The maximum is raised to at least 1 to avoid a division by zero, and the product is taken in
    // 64 bits so that it can't overflow. 45 of 60 hit points give 75%; 1 of 300 gives 0, which is
    // raised to 1%.
    const int maximum = std::max(1, monster->max_hit_points);
    const int percent =
        std::max(1, static_cast<int>(int64_t{100} * monster->hit_points / maximum));
    description->wound = Format("%s %s (%d%%).",
                                CapitalizeFirst(GetMonsterWoundAdverbAt(monster->x, monster->y, 0))
                                    .c_str(),
                                GetInjureVerb(monster).c_str(), percent);
  }
  if (monster->bleeding != 0) description->bleeding = "Losing blood.";
  RecordMonsterSeen(monster);
}

// A lurking mimic is described as the item it pretends to be.
void DescribeMimic(const Monster* monster, bool seen, int x, int y,
                   LookDescription* description) {
  // Out of view, even the kind of the pretended item stays untold.
  if (!seen) {
    description->first_item = "An item.";
    return;
  }
  // In an attended shop the mimic's maximum hit points serve as its price, so 40 of them read as
  // "(unpaid, 40gp)". Elsewhere -1 leaves the price out.
  const bool unpaid = IsShopRoomAt(x, y) && IsShopAttended();
  description->first_item =
      MimicItemLine(MimicItemTypeAt(x, y), unpaid ? monster->max_hit_points : -1);
}

// ---- The look window ----------------------------------------------------------------------

std::string LookWindowText(const LookDescription& description) {
  // The text has three blocks: terrain and feature, then the monster, then the items. The line
  // breaks between them are added even when a block is empty, so the items stay apart from the
  // terrain.
  std::string text = description.terrain;
  if (!description.feature.empty()) {
    if (!text.empty()) text += "\n";
    text += description.feature;
  }
  text += "\n\n";
  if (!description.monster.empty()) {
    text += description.monster;
    // The statistics of a slave get a line of their own; for other monsters the remaining parts
    // run on after the name. Empty parts are skipped below and leave no double spaces.
    text += description.slave_statistics.empty() ? " " : "\n" + description.slave_statistics + "\n";
    for (const std::string* part : {&description.alignment, &description.attitude,
                                    &description.experience, &description.wound,
                                    &description.bleeding, &description.fear}) {
      if (!part->empty()) text += *part + " ";
    }
    if (description.monster_memory) text += "[M]onster memory.\n";
  }
  text += "\n";
  if (!description.first_item.empty()) text += description.first_item + " ";
  if (!description.second_item.empty()) text += description.second_item + " ";
  if (description.several_stacks) {
    text += Format("[V]iew item%s.", description.stack_count == 1 ? "" : "s");
  }
  return text;
}

// "[keys] rest" with the keys in white.
std::string KeyHint(const std::string& piece) {
  // The brackets themselves stay gray: in "[T] Target -" only the T turns white. A piece without
  // both brackets, such as "Examine", comes back unchanged.
  const size_t open = piece.find('[');
  const size_t close = piece.find(']');
  if (open == std::string::npos || close == std::string::npos) return piece;
  return piece.substr(0, open + 1) + ColorCode(kWhite) + piece.substr(open + 1, close - open - 1) +
         ColorCode(kLightGray) + piece.substr(close);
}

void PrintHelpPiece(const std::string& piece, bool literal) {
  if (literal) BeginLiteralText();
  PrintScreenText("%s", KeyHint(piece).c_str());
  if (literal) EndLiteralText();
}

void PrintLookHelpLine(bool targeting, int monsters, int spots) {
  // The hints follow the keys that LookMode accepts: the monster and spot keys appear only when
  // there is something to jump to, and the target key only when targeting. The keys for monster
  // memory and items are announced in the look window instead, as they depend on the square.
  ResetMessageLine();
  SetColoredText(true);
  SetTextColor(kLightGray);
  PrintHelpPiece("[123456789] Move -", false);
  if (monsters + spots > 0) PrintHelpPiece("Examine", false);
  if (monsters > 0) PrintHelpPiece("[+-] monster", false);
  if (spots > 0 && monsters > 0) PrintHelpPiece(" or", true);
  if (spots > 0) {
    PrintHelpPiece(" [*_] spot -", true);
  } else {
    PrintHelpPiece("-", false);
  }
  if (targeting) PrintHelpPiece("[T] Target -", false);
  PrintHelpPiece("[Z_] Abort", false);
  SetColoredText(false);
}

std::vector<Square> CollectSpotsOfInterest() {
  std::vector<Square> spots;
  // The order found here is the order in which the spot keys step: column by column from the left,
  // and from top to bottom within a column.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsSpotOfInterest(x, y)) spots.push_back({x, y});
    }
  }
  return spots;
}

// The look mode's digits move like the keypad: 1 south-west .. 9 north-east.
Square DigitStep(char digit) {
  // The digit must be 1 to 9 but not 5, whose entry is no move command and would lead MoveStep
  // outside its table. LookMode handles 5 itself, as the way back to the PC. For example, 9 is
  // entry 8, north-east, a step of {1, -1}.
  static constexpr CommandId kDigitCommands[] = {
      kMoveSouthwestCommand, kMoveSouthCommand, kMoveSoutheastCommand,
      kMoveWestCommand,      kNoCommand,        kMoveEastCommand,
      kMoveNorthwestCommand, kMoveNorthCommand, kMoveNortheastCommand};
  return MoveStep(kDigitCommands[digit - '1']);
}

}  // namespace

// ---- The position cursor --------------------------------------------------------------------

bool FindNextKnownStair(int* x, int* y, bool up) {
  const int wanted_first = up ? kFeatureStairsUp : kFeatureStairsDown;
  const int wanted_second = up ? kFeatureStairsUpSecond : kFeatureStairsDownSecond;
  const int columns = MapWidth;
  const int count = columns * MapRows();
  // Squares are numbered row by row and the search wraps round at the end of the map. On a map 80
  // wide, (79, 0) is number 79, and the first square tried is 80, which is (0, 1).
  const int start = *x + *y * columns;
  // The search starts one past the given square and stops before coming back to it, so repeated
  // calls walk from stair to stair. If no other known stair exists, x and y are left as they were.
  for (int step = 1; step < count; ++step) {
    const int index = (start + step) % count;
    const int sx = index % columns;
    const int sy = index / columns;
    const int feature = GetKnownFeature(sx, sy).feature;
    if (feature == wanted_first || feature == wanted_second) {
      *x = sx;
      *y = sy;
      return true;
    }
  }
  return false;
}

bool PickMapPosition(int* x, int* y, int mode) {
  const QueuedCommand* pending = PendingCommand();
  // A pending command that already holds a position answers at once, without prompt or cursor. A
  // -1 in either coordinate means that it holds none.
  if (pending != nullptr && pending->x != -1 && pending->y != -1) {
    *x = pending->x;
    *y = pending->y;
    return true;
  }
  PrintMessage("Move the cursor to the desired position and press [SPACE].");
  if (mode == kMapCursorStairJumps) {
    PrintMessage("Use [%s] and [%s] to move to the up/down stairs.",
                 CommandKeyText(kAscendCommand).c_str(), CommandKeyText(kDescendCommand).c_str());
  }
  PrintMessage("Press [Z] to abort.");

  int cx = Game.Vitals.x;
  int cy = Game.Vitals.y;
  // Selecting and aborting are recognized in two ways, by the command bound to the key and by the
  // typed sequence, so they don't depend on how the player has bound these keys.
  const CommandId select_command = BindingForKeys(" ");
  const CommandId abort_upper = BindingForKeys("Z");
  const CommandId abort_lower = BindingForKeys("z");
  SetUpArrowAsMinus(false);
  SetArrowKeysAsMenuKeys(false);
  // The active word stays set until the loop is over. Both ways out of the loop are breaks that
  // reach the reset; a return from inside it would leave the word set.
  SetMapCursorActive(1);
  SetMapCursorMode(mode);
  bool selected = false;
  for (;;) {
    SetTextColor(kLightGray);
    MoveCursorToMap(cx, cy);
    RefreshScreen();
    SetCursorVisible(true);
    const CommandId command = ReadCommand(true, true);
    SetCursorVisible(false);
    if (command >= kFirstMoveCommand && command <= kLastMoveCommand) {
      const Square step = MoveStep(command);
      // Each coordinate is clamped by itself, so a diagonal step at the edge slides along it: from
      // x 0, south-west still moves one square down.
      cx = std::clamp(cx + step.x, 0, MapWidth - 1);
      cy = std::clamp(cy + step.y, 0, MapRows() - 1);
      continue;
    }
    if (command == kDescendCommand || command == kAscendCommand) {
      // Without the stair-jump mode the two stair commands are swallowed and do nothing. If no
      // other stair is known, the cursor stays where it is.
      if (mode == kMapCursorStairJumps) FindNextKnownStair(&cx, &cy, command == kAscendCommand);
      continue;
    }
    if (command == abort_upper || command == abort_lower || TypedSequenceIs("z") ||
        TypedSequenceIs("Z")) {
      break;
    }
    if (command == select_command || TypedSequenceIs(" ")) {
      selected = true;
      break;
    }
  }
  *x = cx;
  *y = cy;
  FlushMessageLine();
  SetMapCursorActive(0);
  // The cursor's square has been handed back after an abort as well, so a caller has to go by the
  // result and not by x and y.
  return selected;
}

// ---- The look mode ----------------------------------------------------------------------------

void LookMode(int* x, int* y, int targeting, int range, int monster_kind, int mode) {
  // Targeting skips the action check and may be answered by a pending command. Plain looking has
  // to pass the check, and a refusal costs no game time. The pointers x and y are used only when
  // targeting and may be null otherwise.
  if (targeting != 0) {
    const QueuedCommand* pending = PendingCommand();
    if (pending != nullptr && pending->x != -1 && pending->y != -1) {
      *x = pending->x;
      *y = pending->y;
      return;
    }
  } else if (CheckActionPossible(0, 1, 0, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }

  // The spots are found once: nothing on the map changes while the player looks.
  const std::vector<Square> spots = CollectSpotsOfInterest();
  const int spot_count = static_cast<int>(spots.size());
  int cx = 0;
  int cy = 0;
  int16_t monster_index = -1;
  InitTargetCursor(&cx, &cy, &monster_index, monster_kind, targeting != 0 ? 0 : 1);
  const int monster_count = CountVisibleMonsters(monster_kind);
  int spot_index = 0;
  SetMapCursorActive(1);
  SetMapCursorMode(mode);
  // Recording stays off during the whole loop, which prints the help line anew on each pass. It
  // has to be turned on again before leaving.
  SetMessageRecording(false);

  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  Square chosen{-1, -1};
  for (bool done = false; !done;) {
    DrawMap();
    PrintLookHelpLine(targeting != 0, monster_count, spot_count);
    if (targeting != 0 && !IsPCSquare(cx, cy) && HideTargetPath == 0) {
      ShowMissilePath(pc_x, pc_y, cx, cy, range + 1, true);
    }
    MoveCursorToMap(cx, cy);
    const Monster* shown = GetMonsterAt(cx, cy);
    // The window is told of a target only if the PC sees the monster and it isn't posing as an
    // item, which keeps a lurking mimic's disguise.
    const bool target = targeting != 0 && shown != nullptr && CanPCSeeMonster(shown) &&
                        !IsMonsterMimicking(shown);
    ShowLookWindow(cx, cy, target, monster_count, spot_count);
    // The cursor is placed a second time because the look window was drawn in between.
    MoveCursorToMap(cx, cy);
    RefreshScreen();
    const std::string key = ReadKeyString();
    SetMapRedrawSuppressed(false);

    // The key branches only propose a square in nx and ny; the shared test after them decides
    // whether the cursor really moves.
    int nx = cx;
    int ny = cy;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9' && key[0] != '5') {
      const Square step = DigitStep(key[0]);
      nx += step.x;
      ny += step.y;
    } else if (key == "\\D" || key == "\\L" || key == "\\R" || key == "\\U") {
      nx += key == "\\L" ? -1 : key == "\\R" ? 1 : 0;
      ny += key == "\\U" ? -1 : key == "\\D" ? 1 : 0;
    } else if (key == "5") {
      nx = pc_x;
      ny = pc_y;
    } else if ((key == "+" || key == "-") && monster_count > 0) {
      // The index wraps at both ends: among 3 monsters, + goes from 2 to 0 and - from 0 to 2. From
      // -1, + leads to the first and - to the last. The test for a count above 0 also keeps the
      // remainder from dividing by zero.
      if (key == "+") {
        monster_index = static_cast<int16_t>((monster_index + 1) % monster_count);
      } else {
        monster_index = static_cast<int16_t>(monster_index > 0 ? monster_index - 1
                                                               : monster_count - 1);
      }
      // The index fits only if the kind is the same one that CountVisibleMonsters was given, since
      // the result is used without a null test.
      const Monster* monster = GetVisibleMonster(monster_index, monster_kind);
      nx = monster->x;
      ny = monster->y;
    } else if ((key == "*" || key == "_") && spot_count > 0) {
      spot_index = key == "*" ? (spot_index + 1) % spot_count
                              : (spot_index > 0 ? spot_index - 1 : spot_count - 1);
      nx = spots[spot_index].x;
      ny = spots[spot_index].y;
    } else if (key == "M" || key == "m") {
      ShowMonsterMemoryAt(cx, cy);
    } else if (key == "V" || key == "v") {
      // The description was built for the cursor's square earlier in this same pass, so its flag
      // matches what the player sees in the window.
      if (shown_description.several_stacks) ViewItemsAt(cx, cy);
    } else if ((key == "T" || key == "t") && targeting != 0) {
      const Monster* monster = GetMonsterAt(cx, cy);
      // An empty square can be chosen too; the stored target serial then keeps its earlier value.
      if (monster != nullptr) Game.TargetMonsterSerial = monster->serial;
      chosen = {cx, cy};
      done = true;
    } else if (key == "Z" || key == "z" || key == "\\S") {
      // Leaving this way keeps chosen at (-1, -1), which tells a targeting caller that nothing was
      // picked.
      done = true;
    }

    // A step off the map is dropped whole, unlike in PickMapPosition: at x 0, south-west doesn't
    // move the cursor at all. The path to the old square has to be undone before cx and cy change,
    // as they are its end point.
    if ((nx != cx || ny != cy) && IsOnMap(nx, ny)) {
      if (!IsPCSquare(cx, cy)) ShowMissilePath(pc_x, pc_y, cx, cy, range, false);
      cx = nx;
      cy = ny;
    }
  }

  if (targeting != 0 && !IsPCSquare(cx, cy)) ShowMissilePath(pc_x, pc_y, cx, cy, range, false);
  SetMapCursorActive(0);
  FlushMessageLine();
  SetMessageRecording(true);
  RedrawGameScreen();
  if (targeting != 0) {
    *x = chosen.x;
    *y = chosen.y;
  }
}

void LookCommand() { LookMode(nullptr, nullptr, 0, 0, kTargetAllMonsters, 0); }

bool CanLookNow() { return CheckActionPossible(1, 1, 0, 1, 1, 1, 1, 1) != 0; }

bool GetLastLookedPosition(int* x, int* y) {
  *x = looked_x;
  *y = looked_y;
  return looked_x >= 0 && looked_y >= 0;
}

// ---- What the look mode says -----------------------------------------------------------------

bool IsSpotOfInterest(int x, int y) {
  // What is in view counts as it is now; beyond that, a remembered feature or item is enough. The
  // spot keys can therefore lead to squares that the PC no longer sees.
  if (PCCanSeeSquare(x, y) && (HasFeature(x, y) || HasItemsAt(x, y))) return true;
  return GetKnownFeature(x, y).feature != kFeatureNone || HasKnownItem(x, y);
}

std::string DescribeKnownTerrainAt(int x, int y) {
  const int tile = GetKnownTile(x, y).tile;
  // The range test guards the table index. A null entry in the table marks a tile whose text
  // depends on its surroundings, and such tiles are worked out in the switch below.
  if (tile < 0 || tile > kTileLast) return "";
  if (const char* text = TerrainLookTextTable[static_cast<size_t>(tile)]; text != nullptr) {
    return text;
  }
  const int kind = CurrentLevelKind();
  switch (tile) {
    case kTileLockedDoor:
    case kTileClosedDoor:
    case kTileTrappedLockedDoor:
      return ClosedDoorText(x, y);
    case kTileOpenDoor: {
      const std::string shape = DoorLockShape(x, y);
      return shape.empty() ? "An open door." : Format("An open door (with a %s lock).", shape.c_str());
    }
    case kTileFoundTrapDoor: {
      const std::string trap = TrapStringAt(x, y);
      const std::string shape = DoorLockShape(x, y);
      return shape.empty()
                 ? Format("A trapped door protected by %s.", trap.c_str())
                 : Format("A trapped door protected by %s (with a %s lock).", trap.c_str(),
                          shape.c_str());
    }
    case kTileWater:
      return kind == kLevelKindHugeNaturalCave
                 ? "Deep water filled with tiny but cruel-looking red fish."
                 : "Deep water.";
    case kTileBorder:
      return kind == kLevelKindChaosDragonRealm ? "A strange black void." : "Nothing special.";
    case kTileGrass:
      if (kind != kLevelKindCorruptedGlade) return "Grass.";
      // The word is drawn anew with every description, and LookMode builds one for each key, so it
      // may change while the cursor rests on the same square.
      return Format("%s earth.", Random(2) != 0 ? "Scorched" : "Dead");
    case kTileIcePalace:
      return IcePalaceText(x, y);
    default:
      return "";
  }
}

std::string DescribeKnownFeatureAt(int x, int y) {
  if (!HasKnownFeature(x, y)) return "";
  const int feature = GetKnownFeature(x, y).feature;
  // This works like the terrain lookup: range test, fixed text, and then the features whose text
  // depends on the state of the game.
  if (feature < 0 || feature > kFeatureLast) return "";
  if (const char* text = FeatureLookTextTable[static_cast<size_t>(feature)]; text != nullptr) {
    return text;
  }
  switch (feature) {
    case kFeatureAltar: return AltarText(x, y);
    case kFeatureKnownTrap: return TrapShortText(x, y);
    case kFeatureChaosGate:
      return Game.Misc.ChaosIncursionStopped != 0
                 ? "An empty archway."
                 : "A swirling gate leading into the realms of Primal Chaos.";
    default: return "";
  }
}

LookDescription BuildLookDescription(int x, int y) {
  LookDescription description;
  const bool seen = PCCanSeeSquare(x, y);
  // The cases go from least to most known. Darkness comes before the monster test, so a monster on
  // an unlit square isn't mentioned.
  if (!HasKnownTile(x, y) && !seen) {
    description.terrain = "Unknown.";
  } else if (!IsIlluminated(x, y)) {
    description.terrain = "Obscured by darkness.";
  } else if (Monster* monster = GetMonsterAt(x, y);
             monster != nullptr && CanPCSeeMonster(monster)) {
    DescribeTerrainAndFeature(x, y, &description);
    // A mimic gets neither a memory entry nor the memory hint, since either would give its
    // disguise away.
    if (IsMonsterMimicking(monster)) {
      DescribeMimic(monster, seen, x, y, &description);
    } else {
      if (IsNecromancersSlave(monster)) {
        DescribeSlave(monster, &description);
      } else {
        DescribeLookedMonster(monster, &description);
      }
      DescribeItemsOrTerrain(seen, x, y, &description);
      RecordMonsterSeen(monster);
      description.monster_memory = true;
    }
  } else {
    DescribeItemsOrTerrain(seen, x, y, &description);
  }
  // This comes last and replaces only the monster part, so the PC's own square keeps its terrain
  // and items.
  if (IsPCSquare(x, y)) description.monster = "You.";
  // The count is taken again for every case because the mimic branch skips DescribeItemsAt; real
  // items under a mimic can still be viewed.
  if (seen && HasItemsAt(x, y)) {
    const int stacks = CountItemStacksAt(x, y);
    if (stacks > 1) {
      description.several_stacks = true;
      description.stack_count = stacks;
    }
  }
  return description;
}

std::string MimicItemLine(int item_type, int unpaid_price) {
  const std::string name = ItemTypeName(item_type);
  // A price of 0 is still printed; only a negative one leaves the bracket out.
  const std::string price = unpaid_price >= 0 ? Format(" (unpaid, %dgp)", unpaid_price) : "";
  return ArticleForNameCapitalized(name) + " " + name + price + ".";
}

void DescribeItemsAt(bool seen, int x, int y, LookDescription* description) {
  DescribeTerrainAndFeature(x, y, description);
  // From memory only the number of stacks is used, never which items they were.
  if (!seen) {
    description->first_item = GetKnownItem(x, y).stacks < 2 ? "An item was lying there."
                                                            : "Several items were lying there.";
    return;
  }
  const int stacks = CountItemStacksAt(x, y);
  ItemListNode* list = GetItemListAt(x, y);
  // The list begins with a head node, so the first item is at next. The square must hold at least
  // one item, which DescribeItemsOrTerrain has checked; the second is touched only when there are
  // two stacks.
  description->first_item = ItemLine(list->next->item, x, y);
  if (stacks >= 2) description->second_item = ItemLine(list->next->next->item, x, y);
  description->several_stacks = stacks > 1;
  description->stack_count = stacks;
}

void ShowLookWindow(int x, int y, bool target, int monsters, int spots) {
  looked_x = x;
  looked_y = y;
  // The description is kept beyond this call because LookMode reads its stack flag when the player
  // asks to view the items.
  shown_description = BuildLookDescription(x, y);
  ClearWindow(LookWindow);
  // The window holds 15 lines; a longer description is cut there.
  WrapText(LookWindowText(shown_description), kLookTextWidth, AddLookLine);
  // The same counts that shape the help line go to the front end as data, and the window takes
  // over the object.
  JsonPtr front_end = JsonNewObject();
  JsonSetBool(front_end.get(), "target", target);
  JsonSetInt32(front_end.get(), "available_monsters", monsters);
  JsonSetInt32(front_end.get(), "available_spots_of_interest", spots);
  SetWindowFrontEndData(LookWindow, std::move(front_end));
  const char* title = "Looking hard...";
  // The title tells present sight from memory; a square that is unknown or dark keeps the first
  // title.
  if (PCCanSeeSquare(x, y)) {
    title = "You see...";
  } else if (HasKnownTile(x, y) && IsIlluminated(x, y)) {
    title = "You recall...";
  }
  SetWindowTitle(LookWindow, title);
  ShowWindow(LookWindow);
}

void ShowMonsterMemoryAt(int x, int y) {
  // LookMode passes any square on to this function, so all the conditions are tested here: in
  // view, with a monster that the PC sees and that isn't posing as an item. Otherwise the key does
  // nothing.
  if (!IsOnMap(x, y) || !PCCanSeeSquare(x, y)) return;
  const Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || !CanPCSeeMonster(monster) || IsMonsterMimicking(monster)) return;
  // Looking at the square has made the kind known.
  if (IsMonsterKindKnown(monster->type)) DescribeMonster(monster);
}

void ViewItemsAt(int x, int y) {
  // Remembered items can't be listed, only those on a square in view.
  if (!IsOnMap(x, y) || !PCCanSeeSquare(x, y) || !HasItemsAt(x, y)) return;
  InfoTabReaction choice;
  ItemListMenu(&choice, GetItemListAt(x, y),
               Format("View item%s", CountItemStacksAt(x, y) == 1 ? "" : "s"), kFilterAll, 0);
  RedrawGameScreen();
}

// ---- The map-cursor words ---------------------------------------------------------------------

void SetMapCursorActive(int active) { map_cursor_active = active; }
int IsMapCursorActive() { return map_cursor_active; }
void SetMapCursorMode(int mode) { map_cursor_mode = mode; }
int GetMapCursorMode() { return map_cursor_mode; }

}  // namespace varn
