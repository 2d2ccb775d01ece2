/*
 * Runs the slot machines and the guard who watches what the PC wins. PlaySlotMachine loops over
 * games: it takes the stake, lets PlayOneGame spin and settle the result, and adds both sums to
 * the casino totals kept in Game.Vitals. CasinoGuardUpdate reads those totals, the money spent in
 * the gift shop and the prices of the gifts lying there, then moves the guard. It has to run after
 * the totals change, so a win calls it and so does LeaveMachine.
 */
#include "town/gambling.h"

#include <algorithm>
#include <array>
#include <memory>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/game_events.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/debts.h"
#include "town/shop_prices.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kSymbolCount = 18;
constexpr std::array<const char*, kSymbolCount> kSymbolNames = {
    "kobold", "goblin", "hobgoblin", "gnoll", "ogre", "wizard", "ettin", "giant", "hero", "treasure hoard",
    "magical wand", "magical ring", "magical weapon", "magical armor", "artifact", "ancient hero", "dragon",
    "ancient dragon"};
// A pair of one of the first five pictures only gives the stake back, or little more.
constexpr int kHighestPoorSymbol = 4;
constexpr int kStakeModulus = 25;
constexpr int kReelPause = 3;
constexpr int kStarvingNutrition = -290;
constexpr int64_t kNoCasinoGiftPrice = 100000000;

struct Draw {
  int s1;
  int s2;
  int s3;
};

bool IsTriple(const Draw& d) { return d.s1 == d.s2 && d.s2 == d.s3; }

// The paired picture, or -1 when no two pictures agree.
int PairedSymbol(const Draw& d) {
  if (d.s1 == d.s2 || d.s1 == d.s3) return d.s1;
  if (d.s2 == d.s3) return d.s2;
  return -1;
}

// A low pair does not count here, though PlayOneGame still pays for it.
bool IsWinningDraw(const Draw& d) { return IsTriple(d) || PairedSymbol(d) > kHighestPoorSymbol; }

Draw SpinWheels() {
  Draw d;
  d.s1 = Random(kSymbolCount);
  d.s2 = Random(kSymbolCount);
  d.s3 = Random(kSymbolCount);
  return d;
}

void AnnounceWin(int64_t amount) {
  PrintMessage("You win %lld gold piece%s!", static_cast<long long>(amount), amount == 1 ? "" : "s");
}

// The coins of a jackpot take long to count out: the PC goes hungry waiting.
void WaitForTheCoins(int64_t winnings) {
  PrintMessage("It takes quite some time for the coins to come out of the machine!");
  int& nutrition = Game.Misc.nutrition;
  if (nutrition <= kStarvingNutrition) {
    PrintYouMessage("are stunned due to lack of food.");
    AddPCStun(RollDice("3d6"));
    return;
  }
  // A tenth of the winnings comes off the nutrition, but not below the floor: 1000 less a win of
  // 8000 leaves 200, while a win of 20000 stops at -290.
  const int64_t lower = std::max<int64_t>(kStarvingNutrition, nutrition - winnings / 10);
  nutrition = static_cast<int>(std::min<int64_t>(nutrition, lower));
}

// One game; the winnings (0 for none).
int64_t PlayOneGame(int x, int y, int64_t stake) {
  Draw d = SpinWheels();
  // On this kind of machine one winning draw in a thousand is spun again before anything is shown;
  // the second draw stands, even if it wins.
  if (GetFeature(x, y) == kFeatureMachineSecond && IsWinningDraw(d) && Random(1000) == 0) d = SpinWheels();
  PrintYouMessage("pull the lever on the right side of the machine.");
  PrintMessage("At the front of the machine pictures start to spin.");
  NotifyGameEvent(kGambleSpinEvent);
  PrintYouMessage("get %s,", SlotSymbolName(d.s1).c_str());
  Delay(kReelPause);
  PrintMessage("%s", SlotSymbolName(d.s2).c_str());
  Delay(kReelPause);
  PrintMessage("and %s.", SlotSymbolName(d.s3).c_str());
  // Tested before the pair, because PairedSymbol also answers for three equal pictures.
  if (IsTriple(d)) {
    // The factor is cubed: three ogres (4) at stake 10 pay 10 * 5 * 5 * 5 = 1250.
    const int64_t factor = int64_t{d.s1} + 1;
    const int64_t winnings = stake * factor * factor * factor;
    NotifyGameEvent(kGambleTripleEvent);
    for (int k = 0; k < 10; ++k) PrintMessage("Ding!");
    AnnounceWin(winnings);
    WaitForTheCoins(winnings);
    return winnings;
  }
  const int pair = PairedSymbol(d);
  if (pair >= 0) {
    // Squared for a pair: two kobolds (0) return just the stake, two ogres 25 times as much.
    const int64_t factor = int64_t{pair} + 1;
    const int64_t winnings = stake * factor * factor;
    NotifyGameEvent(kGamblePairEvent);
    for (int k = 0; k < 5; ++k) PrintMessage("Dong!");
    AnnounceWin(winnings);
    return winnings;
  }
  NotifyGameEvent(kGambleLostEvent);
  PrintMessage("The machine continues to glow in happy colors.");
  return 0;
}

void LeaveMachine() {
  NotifyGameEvent(kGambleLeftEvent);
  CasinoGuardUpdate();
}

// The casino map's measure: its gift shop spans a + 7 .. 2a + 6.
int CasinoHalfWidth() { return (MapWidth - 8) / 2; }

int64_t CheapestGiftPrice() {
  const int a = CasinoHalfWidth();
  // A shop without gifts leaves this huge starting price, which an ordinary net win does not
  // reach.
  int64_t cheapest = kNoCasinoGiftPrice;
  for (int x = a + 7; x <= 2 * a + 6; ++x) {
    for (int y = 3; y <= MapHeight - 7; ++y) {
      for (ItemListNode* node = GetItemListAt(x, y); node != nullptr; node = node->next) {
        if (node->item != nullptr) cheapest = std::min(cheapest, ItemShopPrice(node->item));
      }
    }
  }
  return cheapest;
}

void MoveGuard(int from_x, int from_y, int to_x, int to_y) {
  Monster* guard = GetMonsterAt(from_x, from_y);
  // Does nothing unless the guard stands on the square he should leave, so a repeated call with
  // the guard already in place changes nothing.
  if (guard == nullptr || guard->type != kBigCasinoGuard || IsSquareBlockedForMonster(to_x, to_y)) return;
  RemoveMonsterFromMap(from_x, from_y);
  PlaceMonster(to_x, to_y, guard);
  DrawSquare(from_x, from_y);
  DrawSquare(to_x, to_y);
}

}  // namespace

int64_t SlotMachineStake(int x, int y) {
  // At (10, 5) this is 145 % 25 = 20; a remainder of 0, as at (5, 0), becomes 1 below.
  const int64_t stake = (5 * int64_t{x} + 19 * int64_t{y}) % kStakeModulus;
  return std::max<int64_t>(1, stake);
}

std::string SlotSymbolName(int symbol) {
  if (symbol < 0 || symbol >= kSymbolCount) return "a blank";
  const char* name = kSymbolNames[static_cast<size_t>(symbol)];
  const bool vowel = std::string_view("aeiou").find(name[0]) != std::string_view::npos;
  return Format("a%s %s", vowel ? "n" : "", name);
}

void PlaySlotMachine() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int64_t stake = SlotMachineStake(x, y);
  int64_t visit_stakes = 0;
  int64_t visit_winnings = 0;
  for (int game = 1;; ++game) {
    // Every second game costs a corruption point, and the conversion ends the visit before another
    // stake is taken.
    if (game % 2 == 0) {
      AddCorruptionPoints(1);
      if (HasCorruption(kTotalConversionCorruption)) {
        PrintMessage("Your multitude of eyes is greeted by a \"*GaMe OvEr*\" message on your slot machine!");
        NotifyGameEvent(kGambleLeftEvent);
        return;
      }
    }
    if (PCGoldCarried() < stake) {
      PrintYouMessage("don't have enough money to insert the required amount into the machine.");
      LeaveMachine();
      return;
    }
    TakeGoldFromBackpack(stake);
    Game.Vitals.CasinoStakes += stake;
    visit_stakes += stake;
    const int64_t winnings = PlayOneGame(x, y, stake);
    if (winnings > 0) {
      Game.Vitals.CasinoWinnings += winnings;
      visit_winnings += winnings;
      CasinoGuardUpdate();
      // The winnings land on the machine's square as a gold item instead of going into the
      // backpack.
      std::unique_ptr<Item> gold = CreateRewardItem(kGoldPiece);
      gold->pieces = winnings;
      AddItemAt(x, y, std::move(gold));
    }
    // Only a visit that is in profit can turn the machine into the kind PlayOneGame may spin
    // again, one chance in ten per game.
    if (visit_stakes < visit_winnings && Random(10) == 0) PlaceFeature(x, y, kFeatureMachineSecond);
    if (!AskDoYouWant("play another game", 1)) {
      LeaveMachine();
      return;
    }
  }
}

void CasinoGuardUpdate() {
  // The big guard and his gift shop are the casino's alone.
  if (CurrentLevelKind() != kLevelKindFlashyLights) return;
  const int a = CasinoHalfWidth();
  const int block_x = a + 4;
  const int block_y = 2;
  const int side_x = a + 6;
  const int side_y = 1;
  const PCVitals& v = Game.Vitals;
  const int64_t net = v.CasinoWinnings - v.CasinoStakes;
  // Blocks while less than half the net win has been spent in the shop and the net win could buy
  // its cheapest gift. With 5000 won and 1000 staked, net is 4000: the guard can block until 2000
  // is spent.
  if (v.GiftShopSpending < net / 2 && net >= CheapestGiftPrice() && v.CasinoStakes < v.CasinoWinnings) {
    MoveGuard(side_x, side_y, block_x, block_y);
  } else {
    MoveGuard(block_x, block_y, side_x, side_y);
  }
}

}  // namespace varn
