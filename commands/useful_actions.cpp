/*
 * Works out which commands make sense on and around the PC, ranks them and runs the one picked
 * from a menu. BuildContextCommands tests one square and turns the order of its tests into
 * priorities. Merges sum those by command number, first over the PC's square and its neighbours,
 * then over the other squares in view; the sum is sorted and described. The lists are shared
 * static objects: a returned reference holds only until the next build, and a sorted list must be
 * initialised again before it takes merges. The menu queues the choice and UsefulActionsCommand
 * dispatches it.
 */
#include "commands/useful_actions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skill_use.h"
#include "character/squares_light.h"
#include "commands/companion_orders.h"
#include "commands/doors.h"
#include "commands/firing.h"
#include "commands/look_mode.h"
#include "commands/operate_feature.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "commands/surroundings.h"
#include "commands/walking.h"
#include "core/colors.h"
#include "core/failure.h"
#include "core/json.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/alchemy.h"
#include "items/dipping.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/use_item.h"
#include "magic/consumables.h"
#include "magic/casting.h"
#include "magic/eating.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/swap_places.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "town/prayer.h"
#include "town/sacrifice.h"
#include "town/dialogue.h"
#include "town/quest_screen.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kTilesDisplayMode = 2;
constexpr int kHighestLevel = 50;
// The frame takes two rows, so 24 leaves at most 22 entries, lettered a to v. At 28 the last of 26
// letters would be z, which UsefulActionsMenu takes as exit.
constexpr int kMaxMenuHeight = 24;
// Leaves 39 columns inside the frame, enough for the help text of kMenuHelpWidth.
constexpr int kMinMenuWidth = 41;
// Length of the help text in DrawMenuFrame with its letter filled in. It centres that line, so it
// must follow any change to the text.
constexpr int kMenuHelpWidth = 37;

// Commands the useful actions never list: moving and walking in a
// direction, going to a position, the inventory and the other screens
// that the keys reach anyway.
constexpr CommandId kNotUsefulCommands[] = {
    1,  2,  4,  8,  9,  10, 19, 24, 29, 30, 32, 33, 34, 35, 38, 40, 41,  42,  43,  44,  45, 46,
    47, 57, 58, 59, 60, 62, 63, 64, 65, 68, 72, 73, 74, 76, 79, 80, 81,  82,  84,  87,  101, 102,
    103, 106,
};

// The lists in use, rebuilt on every use.
ContextCommandList square_list;
// Already sorted when BuildUsefulActionsList reads it, so there it can serve only as the source of
// a merge.
ContextCommandList around_list;
// Stays in command order, because sorting is left to useful_list; merges find their entries here
// by command number.
ContextCommandList working_list;
ContextCommandList useful_list;

// While a whole list is built, the key text of each command is looked up
// once: the keymap cannot change in the middle. So is whether the PC can
// sacrifice, which asks no square of its own but searches the level for
// the altar.
struct KeyTextCache {
  bool active = false;
  // The texts outlive a scope, so this flag alone tells whether one is current.
  std::array<bool, kKeymapCommandCount> known{};
  std::array<std::string, kKeymapCommandCount> texts;
  bool sacrifice_known = false;
  bool can_sacrifice = false;
};
KeyTextCache key_text_cache;

// Switches the cache on for a block. BuildUsefulActionsList opens one scope and then calls
// BuildAroundPCCommandList, which opens another; only the outermost clears and ends the cache, so
// the inner one neither drops texts already found nor switches it off early.
class KeyTextCacheScope {
 public:
  KeyTextCacheScope() : outermost_(!key_text_cache.active) {
    if (outermost_) {
      key_text_cache.active = true;
      key_text_cache.known.fill(false);
      key_text_cache.sacrifice_known = false;
    }
  }
  ~KeyTextCacheScope() {
    if (outermost_) key_text_cache.active = false;
  }
  KeyTextCacheScope(const KeyTextCacheScope&) = delete;
  KeyTextCacheScope& operator=(const KeyTextCacheScope&) = delete;

 private:
  bool outermost_;
};

// Outside a scope the known flag stays false and the text is looked up on each call. The reference
// points into the cache slot, which a later lookup of the same command may overwrite, so callers
// copy the text.
const std::string& KeyTextOf(CommandId command) {
  const size_t index = static_cast<size_t>(command);
  if (!key_text_cache.active || !key_text_cache.known[index]) {
    key_text_cache.texts[index] = CommandKeyText(command);
    key_text_cache.known[index] = key_text_cache.active;
  }
  return key_text_cache.texts[index];
}

// BuildContextCommands asks this for each square it is given, even one off the map; within a scope
// only the first question reaches CanSacrifice.
bool CanSacrificeDuringList() {
  if (!key_text_cache.active) return CanSacrifice();
  if (!key_text_cache.sacrifice_known) {
    key_text_cache.can_sacrifice = CanSacrifice();
    key_text_cache.sacrifice_known = true;
  }
  return key_text_cache.can_sacrifice;
}

// The square's list as BuildContextCommands leaves it, in command order:
// what a merge needs.
const ContextCommandList& BuildUnsortedSquareList(int direction, int x, int y) {
  InitContextCommandList(square_list);
  BuildContextCommands(direction, x, y, square_list);
  return square_list;
}

// Filters the useful actions only; the list around the PC still offers these commands.
bool IsNotUseful(CommandId command) {
  return std::find(std::begin(kNotUsefulCommands), std::end(kNotUsefulCommands), command) !=
         std::end(kNotUsefulCommands);
}

// A list build starts its own priority count.
void StartPriorities(ContextCommandList& list) {
  list.priority_counter = 0;
  list.priority_adjustment = 1;
  // Without this, FinishPriorities would also lift entries marked by an earlier build in the same
  // list.
  list.added.fill(0);
}

// At the end of a build the entries it created are lifted above zero: the
// k-th of N places ends with N + 2 - k.
void FinishPriorities(ContextCommandList& list) {
  // With three places whose second test fails, the first entry holds 0 and the third -2. The
  // adjustment has grown from 1 to 4, so they end at 4 and 2.
  for (ContextCommandEntry& entry : list.entries) {
    if (list.added[static_cast<size_t>(entry.command)] != 0) {
      entry.priority = static_cast<int16_t>(entry.priority + list.priority_adjustment);
    }
  }
  list.priority_adjustment = 0;
}

// One place counted without an entry.
void SkipPlaces(ContextCommandList& list, int places) {
  // Counter and adjustment move by the same amount in opposite directions, which keeps the last
  // place at 2 however many places a build counts.
  list.priority_counter = static_cast<int16_t>(list.priority_counter - places);
  list.priority_adjustment = static_cast<int16_t>(list.priority_adjustment + places);
}

// kContextOwnSquare and kContextNoDirection are negative and drop out here, so only real
// neighbours are recorded. The count check keeps the array from overflowing.
void AppendDirection(ContextCommandEntry& entry, int direction) {
  if (direction < 0 || direction >= kDirectionCount || entry.direction_count >= kDirectionCount) {
    return;
  }
  entry.directions[static_cast<size_t>(entry.direction_count)] = direction;
  ++entry.direction_count;
}

// Counts afresh, since a merge may meet an entry that is available already or turn an old one
// primary.
void CountAvailable(ContextCommandList& list) {
  list.available_count = 0;
  list.primary_count = 0;
  for (const ContextCommandEntry& entry : list.entries) {
    if (entry.available == 0) continue;
    ++list.available_count;
    if (entry.primary != 0) ++list.primary_count;
  }
}

// The monster on the square that the PC sees and that is not in disguise.
Monster* VisibleMonsterAt(int x, int y) {
  // With the PC at the edge of the map a neighbour may lie outside it, so this check precedes the
  // lookup.
  if (!IsOnMap(x, y)) return nullptr;
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || !CanPCSeeMonster(monster) || IsMonsterMimicking(monster)) return nullptr;
  return monster;
}

bool IsKnownStairOf(int first_kind, int second_kind) {
  return HasKnownFeatureAnywhere(first_kind) || HasKnownFeatureAnywhere(second_kind);
}

// A square "Go to position" may lead to: open, remembered, no stair and not
// the border of the area.
bool IsGoToPositionSquare(int x, int y) {
  if (!IsOnMap(x, y) || !IsPassable(x, y) || !HasKnownTile(x, y)) return false;
  const int feature = GetKnownFeature(x, y).feature;
  // Shuts out each code between the two constants, so a feature numbered in that range counts as a
  // stair.
  if (feature >= kFeatureStairsDown && feature <= kFeatureStairsUpSecond) return false;
  return GetKnownTile(x, y).tile != kTileBorder;
}

bool IsHungryOrHasDogFood() {
  return GetPCHungerState() > kNotHungryState || BackpackHoldsDogFood();
}

bool IsWoundedOrDrained() {
  return GetPCPowerPoints() < GetPCMaxPowerPoints() || Game.Vitals.hitPoints < GetPCMaxHitPoints();
}

void QueueChosen(const ContextCommandEntry& entry) {
  ClearPendingCommand();
  if (entry.target_x != -1 && entry.target_y != -1) {
    QueueCommandAt(entry.command, entry.target_x, entry.target_y);
  } else {
    QueueCommand(entry.command);
  }
}

// Undoes the two switches DrawMenuFrame leaves on, map redraw suppression and coloured text, and
// redraws the screen. Both ways out of the menu pass through here.
void CloseMenu() {
  NotifyGameEvent(kUsefulActionsClosedEvent);
  SetMapRedrawSuppressed(false);
  SetColoredText(false);
  RedrawGameScreen();
}

void DrawMenuFrame(const UsefulActionsWindow& layout) {
  SetMapRedrawSuppressed(true);
  DrawWindowFrame(layout.x, layout.y, layout.width, layout.height, "Useful actions");
  SetInverseVideo(true);
  SetTextColor(kBlack);
  MoveCursor(layout.x + 1 + (layout.width - kMenuHelpWidth) / 2, layout.y + layout.height - 1);
  PrintAtCursor("[+-] Paging - [a-%c] Act - [zZ ] Exit ", 'a' + layout.rows - 1);
  SetInverseVideo(false);
  SetColoredText(true);
  SetTextColor(kLightGray);
}

void DrawMenuPage(const UsefulActionsWindow& layout, const ContextCommandList& list, int first) {
  // Blanking the inside of the frame first keeps the tail of a longer description on the previous
  // page from showing behind a shorter one.
  const std::string blank(static_cast<size_t>(layout.width - 2), ' ');
  for (int row = layout.y + 1; row <= layout.y + layout.height - 2; ++row) {
    MoveCursor(layout.x + 1, row);
    PrintAtCursor("%s", blank.c_str());
  }
  for (int k = 0; k < layout.rows; ++k) {
    // Stays among the available entries: rows is at most count, and TurnUsefulActionsPage stops at
    // count - rows.
    const ContextCommandEntry& entry = list.entries[static_cast<size_t>(first + k)];
    MoveCursor(layout.x + 2, layout.y + 1 + k);
    BeginLiteralText();
    PrintScreenText("%s", HighlightKeyHints(Format("%c - %s", 'a' + k, entry.description.c_str())).c_str());
    EndLiteralText();
  }
  // A graphical front end would place its own window there.
  JsonNode* event = CreateFrontEndEvent();
  if (event != nullptr) {
    JsonSetInt32(event, "type", kUsefulActionsOpenedEvent);
    JsonSetInt32(event, "window_x", layout.x);
    JsonSetInt32(event, "window_y", layout.y);
    JsonSetInt32(event, "window_width", layout.width);
    JsonSetInt32(event, "window_height", layout.height);
    SendFrontEndEvent(event);
  }
  RefreshScreen();
}

}  // namespace

// Take 30 entries, a longest description of 50 and a PC at column 20 on a 120 by 25 screen. The
// width is 58 and the height min(24, 19, 32) = 19, which gives 17 rows. As 58 is below 59, x is
// 120 - 58 - 4 = 58; as 19 is not below 11, y is 2. On 80 columns even the least width, 41, is not
// below 39, so x is 4.
UsefulActionsWindow PlaceUsefulActionsWindow(int count, int longest, int pc_x, int screen_width,
                                             int screen_height) {
  UsefulActionsWindow layout;
  // The eight extra columns are two for the frame, a blank on either side and four for the letter
  // and dash before the text.
  layout.width = std::max(kMinMenuWidth, longest + 8);
  layout.height = std::min({kMaxMenuHeight, screen_height - 6, count + 2});
  layout.rows = layout.height - 2;
  // Beside the PC when it stands in the left half and the window is narrow.
  layout.x = layout.width < screen_width / 2 - 1 && pc_x <= screen_width / 2
                 ? screen_width - layout.width - 4
                 : 4;
  layout.y = layout.height < screen_height / 2 - 1 ? (screen_height - 4 - layout.height) / 2 : 2;
  return layout;
}

// The last page is kept full, so paging back need not retrace the same starts. With 50 entries and
// 17 rows, '+' goes from 0 to 17 to 33, and '-' then goes to 16 and 0.
int TurnUsefulActionsPage(int first, char key, int rows, int count) {
  if (key == '+') return std::max(0, std::min(first + rows, count - rows));
  if (key == '-') return std::max(0, first - rows);
  return first;
}

// Puts entry k back to command k, which a sort has undone, so it must run before a list is built
// again. The directions array keeps its old contents; direction_count at 0 makes them unread.
void InitContextCommandList(ContextCommandList& list) {
  list.available_count = 0;
  list.primary_count = 0;
  list.longest_description = 0;
  for (size_t k = 0; k < list.entries.size(); ++k) {
    ContextCommandEntry& entry = list.entries[k];
    entry.available = 0;
    entry.primary = 0;
    entry.command = static_cast<CommandId>(k);
    entry.key_text.clear();
    entry.description.clear();
    entry.target_x = -1;
    entry.target_y = -1;
    entry.priority = 0;
    entry.direction_count = 0;
    entry.square_count = 0;
  }
  list.added.fill(0);
  list.priority_counter = 0;
  list.priority_adjustment = 0;
}

// A failed test still uses up a place, so the gap between two commands does not depend on whether
// those between them are available. A command already in the list uses none and keeps its
// priority, target and directions; it can only be raised to primary.
void AddContextCommand(int available, int x, int y, int direction, ContextCommandList& list,
                       CommandId command, int primary) {
  ContextCommandEntry& entry = list.entries[static_cast<size_t>(command)];
  if (available == 0) {
    SkipPlaces(list, 1);
    return;
  }
  if (entry.available != 0) {
    if (primary != 0) entry.primary = 1;
    return;
  }
  entry.available = 1;
  // Marks the entry as created by this build, so that FinishPriorities lifts it.
  list.added[static_cast<size_t>(command)] = 1;
  entry.command = command;
  entry.primary = primary;
  AppendDirection(entry, direction);
  entry.priority = list.priority_counter;
  SkipPlaces(list, 1);
  entry.key_text = KeyTextOf(command);
  entry.target_x = x;
  entry.target_y = y;
  entry.square_count = 1;
  ++list.available_count;
}

void AddRangedContextCommands(int own, int direction, int x, int y, ContextCommandList& list) {
  // In tiles mode shooting takes no place, which leaves three places here instead of four.
  // BuildContextCommands skips the same number for a square off the map, so the two must change
  // together.
  if (GetDisplayMode() != kTilesDisplayMode) {
    AddContextCommand(CanFireAt(x, y), x, y, direction, list, kShootCommand, 1);
  }
  AddContextCommand(CanCastSpellAt(x, y), x, y, direction, list, kCastSpellCommand, 1);
  AddContextCommand(CanUseMentalPowerAt(x, y), x, y, direction, list, kMindcraftCommand, 1);
  AddContextCommand(own != 0 && CanUseClassPowersAt(x, y), x, y, direction, list, kClassPowerCommand, 1);
}

// The order of the add calls is the ranking, earlier meaning higher; moving a line changes the
// menu. The list must be freshly initialised. Where a test needs a real square or a monster,
// on_map or the null check stands before it and keeps it from being called without one.
void BuildContextCommands(int direction, int x, int y, ContextCommandList& list) {
  const bool own = direction == kContextOwnSquare;
  const bool on_map = IsOnMap(x, y);
  const bool tiles = GetDisplayMode() == kTilesDisplayMode;
  Monster* monster = VisibleMonsterAt(x, y);
  const auto add = [&](bool available, CommandId command, int primary) {
    AddContextCommand(available ? 1 : 0, x, y, direction, list, command, primary);
  };
  StartPriorities(list);

  // Stepping towards a monster next to the PC attacks it.
  const int towards = AdjacentDirection(Game.Vitals.x, Game.Vitals.y, x, y);
  // Coming first, the attack gets the highest priority of the square. Without such a monster no
  // place is counted, as the whole call is skipped.
  if (!own && towards >= 0 && monster != nullptr) {
    AddContextCommand(1, x, y, towards, list, DirectionCommand(towards), 1);
  }
  add(own && CarriesAnything(), 34, 1);
  add(own && BackpackIsNotEmpty(), 33, 1);
  add(own, 36, 1);
  // Walking to a known way down is offered only while the PC cannot descend where it stands; the
  // next test does the same for the way up.
  add(own && IsKnownStairOf(kFeatureStairsDown, kFeatureStairsDownSecond) && !CanDescendHere() &&
          CanStartWalk(kGoDownCommand, 1),
      109, 1);
  add(own && IsKnownStairOf(kFeatureStairsUp, kFeatureStairsUpSecond) && !CanAscendHere() &&
          CanStartWalk(kGoUpCommand, 1),
      108, 1);
  if (!tiles) {
    add(own && CanStartWalk(kExploreCommand, 1), 107, 1);
    add(!own && IsGoToPositionSquare(x, y) && CanStartWalk(kGoToPositionCommand, 1), 106, 1);
  }
  if (on_map) {
    AddRangedContextCommands(own ? 1 : 0, direction, x, y, list);
  } else {
    SkipPlaces(list, tiles ? 3 : 4);
  }
  if (!tiles) add(monster != nullptr && IsMonsterHostile(monster) && CanStartWalk(kAttackClosestMonsterCommand, 1), 111, 1);
  add(monster != nullptr && CanOrderCompanion(monster), 89, 1);
  // Asks nothing of the square, so once possible it is offered by each square's list, and its
  // summed priority grows with the number of squares merged.
  add(CanSacrificeDuringList(), 49, BackpackIsNotEmpty() || monster != nullptr ? 1 : 0);
  add(!own && on_map && CanRecallMonsterAt(x, y), 91, 1);
  add(own && CanPickUpAt(x, y), 28, 1);
  add(own && CanEat(), 20, IsHungryOrHasDogFood() ? 1 : 0);
  add(on_map && CanZapAt(x, y), 21, 1);
  add(own && CanDrink(), 25, 1);
  add(own && CanStartWalk(kExtendedWaitCommand, 1), 61, IsWoundedOrDrained() ? 1 : 0);
  // Dropping ranks high while the PC is burdened, low otherwise.
  const bool has_backpack = BackpackIsNotEmpty();
  const int burden = GetPCBurdenLevel();
  // Burdened, dropping takes one place here. Otherwise three are skipped, and with a burden of 0
  // and a filled backpack it takes a later place below. The commands tested above then end 3
  // higher than they would when burdened, those between the two spots 1 higher, and those after
  // the second the same.
  if (has_backpack && burden > 0) {
    add(own && BackpackActionPossible(), 11, 1);
  } else {
    SkipPlaces(list, 3);
  }
  add(own && HasToolInToolSlot(), 14, 1);
  add(own && CanUseAnyItem(), 15, 1);
  add(own && CanRead(), 23, 1);
  add(on_map && IsAnySkillUsableAt(x, y) != 0, 31, 1);
  add(!own && on_map && PCCanSeeSquare(x, y) && HasItemsAt(x, y) && CanStartWalk(kGoToItemsCommand, 1), 110, 1);
  add(own && HasKnownFeatureAnywhere(kFeatureAltar) && CanStartWalk(kGoToAltarCommand, 1), 112, 1);
  add(own && HasKnownFeatureAnywhere(kFeatureForge) && CanStartWalk(kGoToForgeCommand, 1), 113, 1);
  add(own && CanActivateTrapHere(), 69, 1);
  add(!own && on_map && CanCloseDoorAt(x, y), 50, 1);
  add(!own && on_map && CanOpenDoorAt(x, y), 48, 1);
  add(!own && on_map && CanUseKeyOnDoorAt(x, y), 90, 1);
  add(!own && on_map && IsTalkableMonsterAt(x, y, 0), 7, 1);
  add(own && CanSearchNow() && CanStartWalk(kContinuousSearchCommand, 1), 77, 1);
  add(CanPayShopkeeper(), 24, 1);
  add(!own && on_map && CanKickAt(x, y, 0), 56, 1);
  if (!tiles) add(own && CanSearchNow(), 55, 0);
  if (has_backpack && burden == 0) add(own && BackpackActionPossible(), 11, 1);
  add(own, 54, 0);
  if (!tiles) add(own && CanLookNow(), 78, 0);
  add(on_map && CanGiveItemAt(x, y), 85, 1);
  // The call receives the address of the local pointer and could change it; no later test in this
  // build reads monster.
  add(!own && monster != nullptr && CanSwapPositionWith(&monster, 1), 86, 1);
  add(own && CanPray(), 6, 1);
  add(own && CanDip(), 39, 1);
  add(own && CanCleanEars(), 12, 1);
  add(own && CanWipeFace(), 13, 1);
  add(on_map && CanSpitAcidAt(x, y), 18, 1);
  add(own && CanOperateFeatureHere(1), 17, 1);
  add(own, 53, 1);
  add(own, 51, 0);
  FinishPriorities(list);
}

// Can add to a list that already holds merged entries, as long as it is in command order. Commands
// already there keep their priority, and FinishPriorities lifts only the new ones. The target of
// -1 marks them as belonging to no square.
void AddGeneralCommands(int direction, ContextCommandList& list, int primary) {
  StartPriorities(list);
  const auto add = [&](bool available, CommandId command) {
    AddContextCommand(available ? 1 : 0, -1, -1, direction, list, command, primary);
  };
  add(true, 114);
  add(CarriesAnything(), 34);
  add(true, 36);
  add(CorruptionLevel() > 0, 5);
  add(KnowsAnyRecipe(), 3);
  add(HasCurrentQuests(), 19);
  add(HasShownHints(), 105);
  add(IsMessageBufferUsed(), 37);
  add(Game.Vitals.level < kHighestLevel, 29);
  add(true, 91);
  add(CountPCKills() > 0, 84);
  FinishPriorities(list);
}

const ContextCommandList& BuildSquareCommandList(int direction, int x, int y) {
  BuildUnsortedSquareList(direction, x, y);
  SortContextCommands(square_list);
  UpdateLongestContextDescription(square_list);
  return square_list;
}

// Finds the destination entry by command number, so the source may be sorted but the destination
// may not. Priorities and square counts add up over the merges. Directions held by the source are
// not carried over; only the one passed in is recorded.
void MergeContextCommandList(int x, int y, int direction, const ContextCommandList& source,
                             ContextCommandList& destination, int weight) {
  const bool far = IsOnMap(x, y) && (std::abs(x - Game.Vitals.x) >= 2 || std::abs(y - Game.Vitals.y) >= 2);
  for (const ContextCommandEntry& offered : source.entries) {
    if (offered.available == 0) continue;
    ContextCommandEntry& entry = destination.entries[static_cast<size_t>(offered.command)];
    entry.available = 1;
    entry.primary = entry.primary != 0 || offered.primary != 0 ? 1 : 0;
    if (entry.key_text.empty()) entry.key_text = offered.key_text;
    AppendDirection(entry, direction);
    // A later far square replaces the target of an earlier one. Entries offered only from nearby
    // keep -1 and are queued without a square.
    if (far) {
      entry.target_x = x;
      entry.target_y = y;
    }
    entry.square_count = static_cast<int16_t>(entry.square_count + offered.square_count);
    entry.priority = static_cast<int16_t>(entry.priority + offered.priority * weight);
  }
  CountAvailable(destination);
}

int CompareContextCommands(const ContextCommandEntry& a, const ContextCommandEntry& b) {
  if (a.available != b.available) return a.available != 0 ? -1 : 1;
  if (a.primary != b.primary) return a.primary != 0 ? -1 : 1;
  if (a.priority != b.priority) return a.priority > b.priority ? -1 : 1;
  // Among equals the longer key text, and then the longer description, comes first.
  if (a.key_text.size() != b.key_text.size()) return a.key_text.size() > b.key_text.size() ? -1 : 1;
  // The builds here sort before they set descriptions, so these are all empty at that time and the
  // tie falls through to the command number.
  if (a.description.size() != b.description.size()) {
    return a.description.size() > b.description.size() ? -1 : 1;
  }
  // Two different entries with the same command would have no defined order, so this stops the
  // program. It is reached only if both are equally available, primary and so on.
  if (a.command == b.command) FatalError("Duplicate command (%d) in context help list.", a.command);
  return a.command < b.command ? -1 : 1;
}

void SortContextCommands(ContextCommandList& list) {
  // A stable merge sort never compares an entry with itself.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const ContextCommandEntry& a, const ContextCommandEntry& b) {
                     return CompareContextCommands(a, b) < 0;
                   });
}

void SetContextCommandDescriptions(ContextCommandList& list) {
  for (ContextCommandEntry& entry : list.entries) {
    if (entry.available == 0) continue;
    entry.description = KeymapCommandDescription(entry.command);
    // These commands are tied to a direction themselves, so a single direction after them would
    // say nothing new.
    const bool stepping = (entry.command >= 40 && entry.command <= 47) ||
                          (entry.command >= 57 && entry.command <= 65);
    // No directions are listed when none were recorded or when all eight neighbours offer the
    // command.
    if (entry.direction_count < 1 || entry.direction_count > 7 ||
        (entry.direction_count == 1 && stepping)) {
      continue;
    }
    std::string directions;
    for (int k = 0; k < entry.direction_count; ++k) {
      if (k > 0) directions += ", ";
      directions += DirectionAbbreviation(entry.directions[static_cast<size_t>(k)]);
    }
    entry.description += " (" + directions + ")";
  }
}

void UpdateLongestContextDescription(ContextCommandList& list) {
  size_t longest = 0;
  for (const ContextCommandEntry& entry : list.entries) {
    if (entry.available != 0) longest = std::max(longest, entry.description.size());
  }
  list.longest_description = static_cast<int16_t>(longest);
}

// The neighbours share one scratch list, so each must be merged before the next is built. The sort
// comes only after the last merge, because it ends the command order.
const ContextCommandList& BuildAroundPCCommandList() {
  const KeyTextCacheScope cache;
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  InitContextCommandList(around_list);
  MergeContextCommandList(px, py, kContextOwnSquare, BuildUnsortedSquareList(kContextOwnSquare, px, py),
                          around_list, 3);
  // Added between the merges, these get places of their own. Command 36, which the PC's square
  // offers at any time, is already there and gains nothing.
  AddGeneralCommands(kContextOwnSquare, around_list, 0);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(px, py, &x, &y, direction);
    MergeContextCommandList(x, y, direction, BuildUnsortedSquareList(direction, x, y), around_list, 1);
  }
  SortContextCommands(around_list);
  SetContextCommandDescriptions(around_list);
  UpdateLongestContextDescription(around_list);
  return around_list;
}

// Merges in command order into working_list, copies what is worth listing into useful_list, and
// only then sorts. The scope opened here also covers the build around the PC, so both share the
// key texts.
const ContextCommandList& BuildUsefulActionsList() {
  const KeyTextCacheScope cache;
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  BuildAroundPCCommandList();
  InitContextCommandList(working_list);
  InitContextCommandList(useful_list);
  // The PC's square already had weight 3 in around_list, so a priority of 10 counts 90 from there,
  // 30 from a neighbour and 10 from a square farther off. No directions pass through, so the
  // useful actions name none.
  MergeContextCommandList(px, py, kContextNoDirection, around_list, working_list, 3);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      // The PC's square and its neighbours are in around_list already; taking them again would
      // count them twice.
      if (!PCCanSeeSquare(x, y) || (std::abs(x - px) <= 1 && std::abs(y - py) <= 1)) continue;
      MergeContextCommandList(x, y, kContextNoDirection,
                              BuildUnsortedSquareList(kContextNoDirection, x, y), working_list, 1);
    }
  }
  size_t next = 0;
  for (const ContextCommandEntry& entry : working_list.entries) {
    if (entry.available == 0 || IsNotUseful(entry.command)) continue;
    // Packing the entries leaves commands out of step with their positions. Command 107 copied to
    // entry 0 also still stands, unavailable, at entry 107; the comparison separates the two by
    // availability before it could report a duplicate.
    ContextCommandEntry& copy = useful_list.entries[next++];
    copy = entry;
    // A command offered by several squares has no one square to go to.
    if (copy.square_count > 1) {
      copy.target_x = -1;
      copy.target_y = -1;
    }
  }
  CountAvailable(useful_list);
  SortContextCommands(useful_list);
  SetContextCommandDescriptions(useful_list);
  // The key text must follow SetContextCommandDescriptions, which overwrites the description, and
  // precede the measuring below, so that the window is wide enough for it.
  for (ContextCommandEntry& entry : useful_list.entries) {
    if (entry.available != 0) entry.description += " [" + KeyTextOf(entry.command) + "]";
  }
  UpdateLongestContextDescription(useful_list);
  return useful_list;
}

// The list is not empty: commands 36 and 114 are offered without a condition and are not among
// kNotUsefulCommands. The reference into useful_list is kept while the menu waits for keys, so
// nothing may rebuild that list meanwhile.
CommandId UsefulActionsMenu() {
  const ContextCommandList& list = BuildUsefulActionsList();
  const int count = list.available_count;
  const UsefulActionsWindow layout = PlaceUsefulActionsWindow(
      count, list.longest_description, Game.Vitals.x, GetScreenWidth(), GetScreenHeight());
  DrawMenuFrame(layout);
  int first = 0;
  for (;;) {
    DrawMenuPage(layout, list, first);
    std::string keys = "+-zZ ";
    for (int k = 0; k < layout.rows; ++k) keys += static_cast<char>('a' + k);
    const char key = WaitForKeyIn(keys);
    if (key == '+' || key == '-') {
      first = TurnUsefulActionsPage(first, key, layout.rows, count);
    } else if (key == ' ' || key == 'z' || key == 'Z') {
      CloseMenu();
      Game.PCActionTookTime = 0;
      return kNoCommand;
    } else {
      // Letters count from the top of the page: with first at 13, 'c' picks entry 15.
      const ContextCommandEntry& entry = list.entries[static_cast<size_t>(first + key - 'a')];
      QueueChosen(entry);
      CloseMenu();
      // Looks the description up again, since the one in the entry may already end with the key
      // text in brackets.
      PrintMessage("[You activated the command '%s' which also can be accessed by pressing '\x01%s\x01'.]",
                   KeymapCommandDescription(entry.command), CommandKeyText(entry.command).c_str());
      return entry.command;
    }
  }
}

// Leaves *command unchanged when the menu is left without a choice.
int UsefulActionsCommand(CommandId* command) {
  const CommandId chosen = UsefulActionsMenu();
  if (chosen == kNoCommand) {
    Game.PCActionTookTime = 0;
    return 0;
  }
  *command = chosen;
  // The walk state and the time flag are set before the dispatch; done afterwards, this would
  // overwrite whatever the chosen command left there.
  PCWalk().WalkCommand = kNoCommand;
  Game.PCActionTookTime = 1;
  PCWalk().WalkActive = 0;
  WalkJustStarted = 0;
  // A go-to walk in the dark becomes a single step, which the turn then runs.
  return DispatchCommand(command);
}

}  // namespace varn
