/*
 * Applies the real calendar to the game: gifts, moods and small harms when a new game starts, and
 * yes-or-no answers about certain dates for other rules. Each question reads the local clock
 * afresh through Now, so an answer can change while the game runs. ApplyRealDateEvents tries the
 * fixed dates first and falls back to the weekday. The two reaction rolls are separate state, kept
 * unchanged between calls of RollTurnReactionChances.
 */
#include "world/special_dates.h"

#include <memory>

#include "character/attributes.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "state/item_record.h"
#include "state/ending_description.h"
#include "state/game_state.h"

namespace varn {

namespace {

int reaction_roll_1 = 0;
int reaction_roll_2 = 0;

constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kFriday = 5;
constexpr int kExhaustionCause = 8;

struct LocalTime {
  int second = 0;
  int minute = 0;
  int hour = 0;
  int weekday = kSunday;
  int day = 0;
  int month = 0;
};

LocalTime Now() {
  LocalTime now;
  int day_of_year = 0;
  int year = 0;
  GetLocalDateTime(now.second, now.minute, now.hour, now.weekday, now.day, day_of_year, now.month,
                   year);
  return now;
}

// The pieces and status are set while the item is still owned here, since AddItemToBackpack takes
// it over and it may not be touched afterwards.
void GiveStack(int kind, int64_t pieces, int status, bool identified) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->pieces = pieces;
  item->status = status;
  if (identified) {
    item->known = 1;
    IdentifyItem(item.get());
  }
  AddItemToBackpack(std::move(item));
}

// The weekday's mood, for every day without a gift of its own.
void ApplyWeekday(const LocalTime& now) {
  // Friday returns whatever the day of the month, but only the 13th brings the curse.
  if (now.weekday == kFriday) {
    if (now.day == 13) {
      PrintYouMessage("feel unlucky.");
      AddPCIntrinsics(kCursed);
    }
    return;
  }
  if (now.weekday != kMonday) return;
  PrintYouMessage("feel slightly exhausted today.");
  // Costs 2 to 4 hit points.
  ChangePCHitPoints(-RollDice("2d2"), kExhaustionCause);
  SetEndingDescription("died of exhaustion on a bad day");
}

}  // namespace

void ApplyRealDateEvents() {
  // Any turn count but 0 means the game is already under way, so a loaded game gets nothing a
  // second time.
  if (Game.Vitals.turnCounter != 0) return;
  const LocalTime now = Now();
  // The one date here that does not return: a 30 August that falls on a Monday brings both these
  // gifts and the exhaustion below.
  if (now.month == 8 && now.day == 30) {
    ChangePCAttribute(kToughness, 1);
    ChangePCAttribute(kMana, 3);
    AddPCIntrinsics(kLucky);
    PrintYouMessage("feel as if a whole new life is waiting for you!");
  } else if (now.month == 7 && now.day == 2) {
    AddPCIntrinsics(kFateSmiles | kLucky);
    PrintYouMessage("feel that starting your adventure on Creator's Day was a good idea.");
    return;
  } else if (now.month == 12 && now.day == 24) {
    PrintMessage("A lone star leads you to this remote valley.");
    AddPCIntrinsics(kFateSmiles);
    return;
  } else if (now.month == 10 && now.day == 31) {
    GiveStack(kBitOfPlainCandy, Random(6) + 3, kBlessedStatus, false);
    GiveStack(kBitOfGnomishCandy, Random(2) + 1, kBlessedStatus, false);
    PrintYouMessage("feel treated.");
    return;
  } else if (now.month == 12 && now.day == 31) {
    // Dwarves get the same six potions, but uncursed instead of blessed.
    GiveStack(kPotionOfBooze, 6, Game.Identity.race == kDwarf ? kUncursedStatus : kBlessedStatus, true);
    PrintYouMessage("feel well prepared for the coming year.");
    return;
  }
  ApplyWeekday(now);
}

int IsAugust30At1159() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 30 && now.hour == 11 && now.minute == 59 && now.second == 0;
}

int IsAugust30() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 30;
}

int IsAugust22() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 22;
}

void RollTurnReactionChances() {
  reaction_roll_1 = Random(9);
  reaction_roll_2 = Random(4);
}

int TurnReactionRoll1() { return reaction_roll_1; }
int TurnReactionRoll2() { return reaction_roll_2; }

}  // namespace varn
