/*
 * Moves a band of columns or rows of the current level by one square, with the edge line coming
 * round to the other side. DoShiftDungeon checks the values stored in the event, then sends the
 * map, item, trap and monster layers through the same rotation, ShiftDungeonSection, with a
 * different set of step functions for each. After that it moves the PC, tells the shift, turns the
 * remembered map and moves the coordinates of other events. Last it queues a copy of its own
 * event, so the section keeps moving for as long as its event stays sound.
 */
#include "session/dungeon_shift.h"

#include <string>

#include "character/attributes.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "commands/information_commands.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/item_list.h"
#include "monsters/monster_shift.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "world/level_map.h"
#include "world/map_shift.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kShiftInterruption = 13;

// North and south shifts move columns, so their band is measured along x; the other two move rows
// and measure it along y.
bool IsVertical(int direction) { return direction == kShiftNorth || direction == kShiftSouth; }

// Rows in use run from 0 to MapHeight - 6. ShiftDungeonSection and the call of
// ShiftEventCoordinates use the same bound, so a change here must be made there too.
int BandLimit(int direction) { return IsVertical(direction) ? MapWidth : MapHeight - 5; }

// An event from a saved game that no shift could have made: its band off
// the map, an unknown direction or an interval that would never let time
// pass.
bool IsSoundShift(int position, int size, int direction, int interval) {
  // ShiftDungeonSection ends the program on an unknown direction; refusing it here costs a damaged
  // save only the event.
  if (direction != kShiftNorth && direction != kShiftEast && direction != kShiftSouth &&
      direction != kShiftWest) {
    return false;
  }
  // With a limit of 20, position 18 passes with size 2 (18 and 19) but not with size 3.
  return position >= 0 && size >= 1 && position + size <= BandLimit(direction) && interval > 0;
}

// One coordinate is enough, because the band runs across the whole map the other way. Position 10
// with size 3 covers 10, 11 and 12.
bool IsInBand(int x, int y, int position, int size, int direction) {
  const int coordinate = IsVertical(direction) ? x : y;
  return coordinate >= position && coordinate < position + size;
}

// The step may leave the map, so it is wrapped before it is stored: the PC goes round the edge
// just as the squares do.
void StepWrapped(int32_t* x, int32_t* y, int direction) {
  int nx = 0;
  int ny = 0;
  StepPosition(*x, *y, &nx, &ny, direction);
  WrapMapPosition(&nx, &ny);
  *x = nx;
  *y = ny;
}

// "east of you ", "north of you " ...: where the band lies, seen from the
// PC outside it.
std::string BandSide(int position, int size, int direction) {
  // As the PC is outside the band, comparing its last line is enough. For columns 10 to 12, a PC
  // at x 5 gets "east" (12 >= 5) and one at x 20 gets "west".
  const int last = position + size - 1;
  if (IsVertical(direction)) return last >= Game.Vitals.x ? "east of you " : "west of you ";
  return last >= Game.Vitals.y ? "south of you " : "north of you ";
}

// Tells the shift; true when the PC noticed it.
bool TellShift(bool seen, bool in_band, int position, int size, int direction) {
  const std::string name = SpacedDirectionName(direction);
  if (seen) {
    ForceMoreForNextMessage();
    PrintMessage("A whole section of the dungeon %sshifts to the %s!",
                 in_band ? "" : BandSide(position, size, direction).c_str(), name.c_str());
    if (in_band) PrintMessage("Everything is shaking violently!");
    return true;
  }
  if (!IsPCDeaf()) {
    if (in_band) {
      PrintYouMessage("hear a violent grinding sound accompanied by violent shaking of the area you "
                      "are in as it moves to the %s!",
                      name.c_str());
      return true;
    }
    // A shift that is only heard from afar prints its message but returns false, so DoShiftDungeon
    // does not interrupt the PC for it.
    PrintYouMessage("hear a violent grating sound!");
    return false;
  }
  if (in_band) {
    PrintMessage("The whole dungeon seems to be shaking violently as a part of it moves violently to "
                 "the %s!",
                 name.c_str());
    return true;
  }
  const int perception = GetPCAttribute(kPerception);
  // The chance grows with perception, while the 5 added to the range leaves even a keen PC some
  // chance to miss it.
  if (Random(perception + 5) <= perception) PrintMessage("The floor seems to be vibrating!");
  return false;
}

}  // namespace

void ScheduleDungeonShift(int position, int size, int direction, int interval) {
  JsonPtr event = CreateCurrentLevelEvent(kDoShiftDungeon);
  JsonNode* node = event.get();
  JsonSetInt32(node, "a", position);
  // Stored as 16 bits and read back with JsonGetInt16 in DoShiftDungeon; the two must agree.
  JsonSetInt16(node, "b", static_cast<int16_t>(size));
  JsonSetInt32(node, "c", direction);
  JsonSetInt32(node, "d", interval);
  // A turn counter that starts from 0 never equals -1, so the first shift is always told.
  JsonSetInt32(node, "e", -1);
  ScheduleEventAt(std::move(event), Game.CurrentPointInTime + interval);
}

bool ShiftDungeonSection(int position, int size, int direction, ShiftLineStep begin,
                         ShiftSquareStep move, ShiftLineStep end) {
  const int width = MapWidth;
  const int rows = MapHeight - 5;
  const int last = position + size - 1;
  // The answers are joined with |=, which still runs every step; a short-circuiting || would stop
  // moving squares once one had been seen.
  int seen = 0;
  switch (direction) {
    case kShiftNorth:
      seen |= begin(size, position, 0, last, 0, 1, 0);
      // Rows are taken from the leading edge backwards, so each target has already been emptied.
      // With 4 rows, row 0 is kept, 1 goes to 0, 2 to 1, 3 to 2, and the kept row lands in 3. The
      // opposite order would copy one row over all the others.
      for (int y = 1; y < rows; ++y) {
        for (int x = position; x <= last; ++x) seen |= move(x, y, x, y - 1);
      }
      seen |= end(size, position, rows - 1, last, rows - 1, 1, 0);
      break;
    case kShiftSouth:
      seen |= begin(size, position, rows - 1, last, rows - 1, 1, 0);
      for (int y = rows - 2; y >= 0; --y) {
        for (int x = position; x <= last; ++x) seen |= move(x, y, x, y + 1);
      }
      seen |= end(size, position, 0, last, 0, 1, 0);
      break;
    case kShiftEast:
      // For east and west the kept line is a column, so the line functions get the step (0, 1)
      // instead of (1, 0).
      seen |= begin(size, width - 1, position, width - 1, last, 0, 1);
      for (int x = width - 2; x >= 0; --x) {
        for (int y = position; y <= last; ++y) seen |= move(x, y, x + 1, y);
      }
      seen |= end(size, 0, position, 0, last, 0, 1);
      break;
    case kShiftWest:
      seen |= begin(size, 0, position, 0, last, 0, 1);
      for (int x = 1; x < width; ++x) {
        for (int y = position; y <= last; ++y) seen |= move(x, y, x - 1, y);
      }
      seen |= end(size, width - 1, position, width - 1, last, 0, 1);
      break;
    default:
      FatalError("Invalid shift direction: %d.", direction);
  }
  return seen != 0;
}

bool IsPCInShiftedSection(int position, int size, int direction) {
  return IsInBand(Game.Vitals.x, Game.Vitals.y, position, size, direction);
}

// The turn is stored at every call, told or not. Two shifts in turn 500 give true, then false.
bool UpdateShiftMessageTurn(JsonNode* event) {
  const int32_t turn = Game.Vitals.turnCounter;
  const bool first = JsonGetInt32(event, "e") != turn;
  JsonSetInt32(event, "e", turn);
  return first;
}

int DoShiftDungeon(JsonPtr event) {
  JsonNode* node = event.get();
  const int position = JsonGetInt32(node, "a");
  const int size = JsonGetInt16(node, "b");
  const int direction = JsonGetInt32(node, "c");
  const int interval = JsonGetInt32(node, "d");
  // Returning here also skips the rescheduling, so a damaged event does not come back.
  if (!IsSoundShift(position, size, direction, interval)) {
    ReportMinorError(0, "A damaged shift event of this level was dropped: %s.", JsonEncode(node).c_str());
    return 0;
  }
  bool seen = ShiftDungeonSection(position, size, direction, SaveMapLine, MoveMapSquare, RestoreMapLine);
  seen |= ShiftDungeonSection(position, size, direction, SaveItemLineForShift, MoveItemPileForShift,
                              RestoreItemLineForShift);
  seen |= ShiftDungeonSection(position, size, direction, SaveTrapLine, MoveTrapSquare, RestoreTrapLine);
  seen |= ShiftDungeonSection(position, size, direction, SaveMonsterLine, MoveMonsterCell,
                              RestoreMonsterLine);

  PCVitals& pc = Game.Vitals;
  // Taken before the PC moves, and used again below for the message and the remembered map.
  const bool in_band = IsPCInShiftedSection(position, size, direction);
  if (in_band) {
    StepWrapped(&pc.x, &pc.y, direction);
    // A PC who has just stepped into the band has a previous square outside it, and that one must
    // stay where it is.
    if (IsInBand(pc.previousX, pc.previousY, position, size, direction)) {
      StepWrapped(&pc.previousX, &pc.previousY, direction);
    }
  }

  // Called on its own line so that "e" is brought up to date even when nothing is told.
  const bool first = UpdateShiftMessageTurn(node);
  const bool noticed = first && TellShift(seen, in_band, position, size, direction);

  // The view redraws what sight changed; the whole map only when the
  // remembered map moved with the band.
  const bool remembered_moved = seen || in_band;
  // A shift neither seen nor shared leaves the remembered map alone, so it goes on showing the
  // section as the PC last knew it.
  if (remembered_moved) {
    ShiftDungeonSection(position, size, direction, SaveKnownLine, MoveKnownSquare, RestoreKnownLine);
  }
  UpdateView();
  if (remembered_moved) DrawMapAndRefresh();

  const int last = position + size - 1;
  if (IsVertical(direction)) {
    // The corners are inclusive, hence MapHeight - 6 for the last row.
    ShiftEventCoordinates(position, 0, last, MapHeight - 6, direction);
  } else {
    ShiftEventCoordinates(0, position, MapWidth - 1, last, direction);
  }
  RecomputeOpeningFlags();
  if (noticed) {
    InterruptWalking(kShiftInterruption);
    InterruptPCUnlessParalyzed(1);
  }
  // Copied after "e" was updated, so the next shift knows in which turn this one was told.
  RescheduleEventCopy(node, interval);
  return 0;
}

}  // namespace varn
