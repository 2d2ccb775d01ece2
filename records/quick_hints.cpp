/*
 * Keeps a box of one-line key reminders, paints it over the map before a command is read and takes
 * it away afterwards. Callers fill the box, ShowInterruptionLine draws it and records the squares
 * it covered, and ShowQuickHints redraws those squares, empties the box and notes which commands
 * are usable. Each command's use count is loaded from a file and saved to it, and outside tutorial
 * games a command's line is no longer offered once its count reaches the limit. InitQuickHints has
 * to run first, because the box has no room until it sets the capacity.
 */
#include "records/quick_hints.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "character/mental_powers.h"
#include "character/player_character.h"
#include "core/byte_stream.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/user_text_file.h"
#include "items/equipment.h"
#include "state/command_ids.h"
#include "state/item_record.h"
#include "items/use_item.h"
#include "magic/casting.h"
#include "magic/consumables.h"
#include "magic/eating.h"
#include "records/situational_hints.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

int32_t QuickHintCountTable[kQuickHintCommandCount];

namespace {

// Anything far larger is no file of ours; reading stops there.
constexpr long long kQuickHintFileLimit = 4096;
constexpr int kBlackColor = 0;
constexpr int kLightGrayColor = 7;

// An encounter map offers its way out only while the PC has just arrived.
constexpr int kEncounterLeaveHintTurns = 3;

// The commands whose becoming usable the situational hints point out, and
// how each is tested. Where the test is the command's own check, which
// refuses it otherwise, no line offers the command while the test fails.
struct AvailabilityTest {
  int command;
  bool (*test)();
  // When true, AddQuickHint runs the test itself and drops the line if it fails; when false, the
  // test only feeds the available flags.
  bool offered_only_when_usable = false;
};

bool CanUseMentalPowersNow() { return CanUseMentalPowers() != 0; }

// Lookups stop at the first match, so a command belongs here once. Its id also indexes
// QuickHintState::available unchecked and must stay below kQuickHintCommandCount.
constexpr AvailabilityTest kAvailabilityTests[] = {
    {kZapCommand, CanZap},
    {kEatCommand, CanEat},
    {kDrinkCommand, CanDrink},
    {kReadCommand, CanRead},
    {kCastSpellCommand, CanCastSpellNearby},
    {kClassPowerCommand, CanUseClassPowerNow, true},
    {kUseToolCommand, HasToolInToolSlot},
    {kMindcraftCommand, CanUseMentalPowersNow, true},
    {kUseItemCommand, CanUseAnyItem},
    {kShootCommand, CanFireMissileNow},
};

struct QuickHintLine {
  int command = kQuickHintFreeText;
  std::string text;
};

// What ShowInterruptionLine put over the map, so that exactly those squares
// are drawn again.
struct DrawnSpan {
  int x = 0;
  int y = 0;  // map row
  int length = 0;
};

struct QuickHintState {
  std::vector<QuickHintLine> box;
  // Stays 0 before InitQuickHints and after FreeQuickHints, which makes OfferQuickHint and
  // AddQuickHintLine do nothing.
  int capacity = 0;
  // Set when a command's line enters the box and cleared by ShowQuickHints, so a command gets one
  // line per turn.
  bool offered[kQuickHintCommandCount] = {};
  // 0 means that the line was allowed but the command was not usable; 1 covers both a usable
  // command and one whose line was not allowed.
  int available[kQuickHintCommandCount] = {};
  int64_t previous_gold = 0;
  int64_t previous_debt = 0;
  std::vector<DrawnSpan> drawn;
  bool interruption_drawn = false;
  // The file on disk is a newer build's: the game's end keeps it.
  bool keep_file = false;
  QuickHintAvailabilityTests tests;
};

// Built on first use, so the availability tests can be handed in before InitQuickHints, which
// leaves them alone.
QuickHintState& State() {
  static QuickHintState state;
  return state;
}

std::string QuickHintFilePath() { return GetPathSlot(DataFolder) + "/" + kQuickHintFileName; }

// Guards the indexing of the per-command arrays; callers may pass ids that have no counter.
bool IsCountedCommand(int command) { return command >= 0 && command < kQuickHintCommandCount; }

bool IsRefusedHere(int command) {
  for (const AvailabilityTest& entry : kAvailabilityTests) {
    if (entry.command == command) return entry.offered_only_when_usable && !entry.test();
  }
  return false;
}

bool HasRoom() { return static_cast<int>(State().box.size()) < State().capacity; }

// A line's buffer holds one screen row less its last cell.
std::string CutToScreen(std::string line) {
  // The minimum of 1 keeps a tiny MapWidth from turning into a huge size_t. A width of 80 leaves
  // 79 characters.
  const size_t longest = static_cast<size_t>(std::max(1, MapWidth - 1));
  if (line.size() > longest) line.resize(longest);
  return line;
}

// Also drops keep_file, so that each read of the file decides afresh whether it may be
// overwritten.
void ResetCounters() {
  QuickHintState& state = State();
  std::fill(std::begin(QuickHintCountTable), std::end(QuickHintCountTable), 0);
  std::fill(std::begin(state.offered), std::end(state.offered), false);
  std::fill(std::begin(state.available), std::end(state.available), 0);
  state.keep_file = false;
}

int QuickHintLimit() { return OptionNumber("Quick_Hint_Limit"); }

// The lines go where they cover least of what matters: away from the PC's
// half of the map, upwards from the bottom row or downwards from the top.
struct Placement {
  bool right_aligned = false;
  int first_row = 0;
  int step = 1;
};

// With MapWidth 80 and MapHeight 25, a PC at column 10, row 3 gets right-aligned lines from row 19
// upwards; one at column 50, row 15 gets left-aligned lines from row 0 downwards.
Placement PlacementForPC() {
  Placement placement;
  placement.right_aligned = Game.Vitals.x < MapWidth / 2;
  if (Game.Vitals.y < (MapHeight - 5) / 2) {
    placement.first_row = MapHeight - 6;
    placement.step = -1;
  }
  return placement;
}

void DrawLine(const Placement& placement, int row, const std::string& text) {
  const std::string line = CutToScreen(text);
  const int length = static_cast<int>(line.size());
  // The last column stays free: 30 characters on a width of 80 start at column 49 and end at 78.
  const int x = placement.right_aligned ? std::max(0, MapWidth - 1 - length) : 0;
  MoveCursor(x, MapTopRow() + row);
  SetInverseVideo(true);
  SetTextColor(kBlackColor);
  PrintAtCursor("%s", line.c_str());
  // The row is stored without MapTopRow, because ShowQuickHints passes it to DrawSquare as a map
  // row.
  State().drawn.push_back({x, row, length});
}

bool IsInterruptionShown() {
  return WasWalkInterrupted() && !ConfigIsTrue("Hide_Interruption_Messages") &&
         !WalkInterruptionText().empty();
}

}  // namespace

void SetQuickHintAvailabilityTests(const QuickHintAvailabilityTests& tests) {
  State().tests = tests;
}

const QuickHintAvailabilityTests& GetQuickHintAvailabilityTests() { return State().tests; }

bool CanUseClassPowerNow() {
  return State().tests.can_use_class_power != nullptr && State().tests.can_use_class_power();
}

bool CanFireMissileNow() {
  return State().tests.can_fire_missile != nullptr && State().tests.can_fire_missile();
}

void InitQuickHints() {
  QuickHintState& state = State();
  state.capacity = std::max(0, MapHeight - 6);
  state.box.clear();
  state.box.reserve(static_cast<size_t>(state.capacity));
  state.drawn.clear();
  state.interruption_drawn = false;
  ReadQuickHintFile();
}

// The counters and the keep_file flag survive this, so WriteQuickHintFile still works afterwards.
void FreeQuickHints() {
  QuickHintState& state = State();
  state.box.clear();
  state.box.shrink_to_fit();
  state.drawn.clear();
  state.capacity = 0;
}

void ReadQuickHintFile() {
  // Clearing first means that every early return below leaves all counts at 0.
  ResetCounters();
  const std::string path = QuickHintFilePath();
  const BoundedFile file = ReadBoundedFile(path, kQuickHintFileLimit);
  switch (file.result) {
    case FileReadResult::kMissing:
      return;
    case FileReadResult::kRead:
      break;
    case FileReadResult::kUnreadable:
      LogWarning("Could not read the quick hint data '%s' (%s); the counts start at 0.",
                 path.c_str(), std::strerror(file.error_number));
      return;
    default:
      LogWarning("'%s' is no quick hint data file; the counts start at 0.", path.c_str());
      return;
  }
  StringSource source(file.text);
  int32_t version = 0;
  if (!ReadLittleEndian32(source, version)) {
    LogWarning("Could not read the quick hint version of '%s'; the counts start at 0.",
               path.c_str());
    return;
  }
  // keep_file stays false here, so the next WriteQuickHintFile replaces a file of another version.
  if (version != kQuickHintFileVersion) return;
  // Cannot wrap below zero, since the four version bytes were just read. A file of 84 bytes leaves
  // 80, which is 20 counters.
  const size_t counter_bytes = file.text.size() - sizeof version;
  if (counter_bytes % sizeof(int32_t) != 0) {
    LogWarning("The quick hint data '%s' ends inside a counter (%zu bytes); the counts start at 0.",
               path.c_str(), file.text.size());
    return;
  }
  const size_t counters = counter_bytes / sizeof(int32_t);
  // Must come before the values are read, because counts has room for kQuickHintCommandCount
  // entries and no more.
  if (counters > static_cast<size_t>(kQuickHintCommandCount)) {
    LogWarning("The quick hint data '%s' holds %zu counters, more than the %d commands of this "
               "VARN; the counts start at 0 and the file is kept.",
               path.c_str(), counters, kQuickHintCommandCount);
    State().keep_file = true;
    return;
  }
  // An older build's file lacks the commands added since; they start at 0.
  int32_t counts[kQuickHintCommandCount] = {};
  ReadLittleEndianValues(source, counts, counters);
  std::copy(std::begin(counts), std::end(counts), std::begin(QuickHintCountTable));
}

void WriteQuickHintFile() {
  if (State().keep_file) return;
  StringSink sink;
  WriteLittleEndian32(sink, kQuickHintFileVersion);
  // Writes a counter for every command, so a shorter file from an older build grows to full length
  // here.
  WriteLittleEndianValues(sink, QuickHintCountTable, kQuickHintCommandCount);
  switch (ReplaceTextFile(QuickHintFilePath(), sink.bytes())) {
    case TextWriteResult::Done: return;
    case TextWriteResult::OpenFailed:
      ReportMinorError(0, "Failed to open the quick hint data.");
      return;
    case TextWriteResult::WriteFailed:
      ReportMinorError(0, "Failed to write the quick hint data.");
      return;
    default:
      ReportMinorError(0, "Could not finish writing the quick hint data.");
      return;
  }
}

bool MayShowQuickHint(int command) {
  // Tested ahead of the tutorial case, so even a tutorial game does not offer the same command
  // twice in a turn.
  if (IsCountedCommand(command) && State().offered[command]) return false;
  if (IsTutorialGame()) return true;
  const int limit = QuickHintLimit();
  if (limit <= 0) return false;
  // An id without a counter can't reach the limit, but a limit of 0 has already switched it off
  // above.
  if (!IsCountedCommand(command)) return true;
  if (command == kAscendCommand && CurrentLevelKind() == kLevelKindEncounter &&
      Game.Vitals.turnCounterOnLevel >= kEncounterLeaveHintTurns) {
    return false;
  }
  return QuickHintCountTable[command] < limit;
}

bool AddQuickHint(int command, const std::string& text) {
  QuickHintState& state = State();
  if (command == kQuickHintFreeText) {
    // Cut before comparing, because the held lines are cut too; a long text would otherwise never
    // match its own copy.
    const std::string line = CutToScreen("  " + text + " ");
    for (const QuickHintLine& held : state.box) {
      if (held.command == kQuickHintFreeText && held.text == line) return false;
    }
    // Each new free text goes to the front, so the latest stands first and all of them precede the
    // command lines. The result is false even though a line was added, as true is kept for command
    // lines.
    state.box.insert(state.box.begin(), {kQuickHintFreeText, line});
    return false;
  }
  if (!MayShowQuickHint(command) || IsRefusedHere(command)) return false;
  // For a key text of x and the text "go up" the line reads "  'x' to go up ", with two blanks
  // before and one after. The caller must have checked the room, as nothing here limits the box.
  state.box.push_back({command, CutToScreen("  '" + CommandKeyText(command) + "' to " + text + " ")});
  MarkQuickHintOffered(command);
  return true;
}

void OfferQuickHint(int command, const char* text) {
  if (HasRoom()) AddQuickHint(command, text);
}

void AddQuickHintLine(const std::string& text) {
  if (HasRoom()) AddQuickHint(kQuickHintFreeText, text);
}

void MarkQuickHintOffered(int command) {
  if (IsCountedCommand(command)) State().offered[command] = true;
}

void CountQuickHintUse(int command) {
  if (!IsCountedCommand(command) || IsTutorialGame()) return;
  // Stops at the largest value: a signed overflow is undefined, and a negative count would bring
  // the hint back.
  if (QuickHintCountTable[command] < INT32_MAX) ++QuickHintCountTable[command];
}

void ShowInterruptionLine() {
  QuickHintState& state = State();
  const bool interruption = IsInterruptionShown();
  // Returns before touching the cursor or the colours when there is nothing to draw.
  if (state.box.empty() && !interruption) return;
  const Placement placement = PlacementForPC();
  int row = placement.first_row;
  if (interruption) {
    const char* before = placement.right_aligned ? " " : "  ";
    const char* after = placement.right_aligned ? "  " : " ";
    DrawLine(placement, row,
             std::string(before) + "[! Interrupted: " + WalkInterruptionText() + " !]" + after);
    state.interruption_drawn = true;
    row += placement.step;
  }
  for (const QuickHintLine& line : state.box) {
    // With MapHeight 25 the box holds 19 lines, which together with the interruption fill rows 0
    // to 19 exactly. The check matters when AddQuickHint was called without regard to the room.
    if (row < 0 || row > MapHeight - 6) break;
    DrawLine(placement, row, line.text);
    row += placement.step;
  }
  // Undoes the colours that DrawLine set and puts the cursor back on the PC.
  SetInverseVideo(false);
  SetTextColor(kLightGrayColor);
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
}

void ShowQuickHints() {
  QuickHintState& state = State();
  // The recorded spans are used instead of the box, so that exactly what was painted is restored
  // even if the box has changed since.
  for (const DrawnSpan& span : state.drawn) {
    for (int x = span.x; x < span.x + span.length; ++x) DrawSquare(x, span.y);
  }
  state.drawn.clear();
  // The interruption was told; the next turn shows it no more.
  if (state.interruption_drawn) ClearWalkInterruption();
  state.interruption_drawn = false;
  state.box.clear();
  // Has to precede the loop below: MayShowQuickHint refuses a command still marked as offered, and
  // its flag would then become 1 without a test.
  std::fill(std::begin(state.offered), std::end(state.offered), false);
  for (const AvailabilityTest& entry : kAvailabilityTests) {
    state.available[entry.command] = MayShowQuickHint(entry.command) ? (entry.test() ? 1 : 0) : 1;
  }
  RememberGoldAndDebt();
}

void RememberGoldAndDebt() {
  const Item* gold = GetBackpackGold();
  // Having no gold item counts as 0 pieces.
  State().previous_gold = gold != nullptr ? gold->pieces : 0;
  State().previous_debt = GetPCShopDebt();
}

int64_t QuickHintPreviousGold() { return State().previous_gold; }
int64_t QuickHintPreviousDebt() { return State().previous_debt; }

void OfferLeaveLevelHint() {
  const bool way_up = HasKnownFeatureAnywhere(kFeatureStairsUp) ||
                      HasKnownFeatureAnywhere(kFeatureStairsUpSecond);
  const bool way_down = HasKnownFeatureAnywhere(kFeatureStairsDown) ||
                        HasKnownFeatureAnywhere(kFeatureStairsDownSecond);
  // A walk refused here (in the dark, beside a hostile monster) is no hint.
  if (way_up && CanStartWalkQuietly(kGoUpCommand)) OfferQuickHint(kGoUpCommand, "go up");
  if (way_down && CanStartWalkQuietly(kGoDownCommand)) OfferQuickHint(kGoDownCommand, "go down");
  // Known stairs rule out the border advice even when the walk to them was refused above.
  if (way_up || way_down) return;
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      // One known border square is enough, so the scan ends at the first.
      if (IsKnownBorderAt(x, y)) {
        AddQuickHintLine("Move to the border of the map to leave it.");
        return;
      }
    }
  }
}

// For the commands in kAvailabilityTests this is 0 until ShowQuickHints has run once, since the
// flags start cleared.
int QuickHintAvailableFlag(int command) {
  for (const AvailabilityTest& entry : kAvailabilityTests) {
    if (entry.command == command) return State().available[command];
  }
  return 1;
}

std::vector<std::string> QuickHintLines() {
  std::vector<std::string> lines;
  for (const QuickHintLine& line : State().box) lines.push_back(line.text);
  return lines;
}

int QuickHintBoxCapacity() { return State().capacity; }

}  // namespace varn
