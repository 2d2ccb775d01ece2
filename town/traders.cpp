/*
 * Runs the talks with traders and hirelings met outside the shops and works out what they charge.
 * Every sale compares the carried gold with the price before PayGold takes it, and the goods or
 * the companion are handed over only after that. Hirelings and the guild's members look at the
 * speaker's attitude first, and a hostile one just threatens. The wyrm's talk turns on
 * Game.ShopDebt: it settles what it can, and GuardGuildHall then posts or removes golems according
 * to the debt that remains.
 */
#include "town/traders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/chat_text_table.h"
#include "data/monster_table.h"
#include "data/trader_tables.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/debts.h"
#include "town/npc_trade.h"
#include "town/shops.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

// This is only the floor. TalkToRatlingDealer asks for all the carried gold when that is more.
constexpr int64_t kClimbingSetLowestPrice = 50000;
// The doctor's offer spells this amount out in its text, so the two have to change together.
constexpr int64_t kGolemServantPrice = 25000;
constexpr uint32_t kGolemServantFlags = kMonsterOwnName | kMonsterBoundServant;
// Marks the golems posted here, so that DismissGuildGuards can tell them from other eternium
// golems.
constexpr int kGuildGuardGroup = 11;
// The column and rows are offsets from BoxLeft() and BoxTop(), not map coordinates. Rows 5 to 13,
// both included, give nine squares.
constexpr int kGuildGuardColumn = 75;
constexpr int kGuildGuardFirstRow = 5;
constexpr int kGuildGuardLastRow = 13;

// Both grades of aggravation count, so a speaker who is only slightly aggravated already refuses
// normal talk.
bool IsHostile(const Monster* monster) {
  return monster->attitude == kAttitudeAggravated ||
         monster->attitude == kAttitudeSlightlyAggravated;
}

// The squares of the guild hall's guard column that lie on the map.
template <typename Visit>
void ForEachGuardSquare(Visit visit) {
  for (int row = kGuildGuardFirstRow; row <= kGuildGuardLastRow; ++row) {
    const int x = BoxLeft() + kGuildGuardColumn;
    const int y = BoxTop() + row;
    if (IsOnMap(x, y)) visit(x, y);
  }
}

void DismissGuildGuards() {
  ForEachGuardSquare([](int x, int y) {
    const Monster* guard = GetMonsterAt(x, y);
    // All four tests must hold before a golem is removed. A guard that has turned hostile is no
    // longer peaceful and therefore stays, even after the debt is settled.
    if (guard != nullptr && guard->attitude == kAttitudePeaceful &&
        guard->type == kEterniumGolem && guard->group == kGuildGuardGroup) {
      DeleteMonsterAt(x, y);
      DrawSquare(x, y);
    }
  });
}

void PostGuildGuards() {
  ForEachGuardSquare([](int x, int y) {
    // The golem is created before the square is tested because CanMonsterEnter needs a monster to
    // ask about. When the square turns out to be unusable, the golem has to be deleted again.
    Monster* golem = CreateMonster(kEterniumGolem);
    // A return inside this lambda gives up one square only; the loop in ForEachGuardSquare goes on
    // with the next row.
    if (golem == nullptr) return;
    const bool pc_there = x == Game.Vitals.x && y == Game.Vitals.y;
    // Squares already holding a monster are passed over, so calling this again while guards stand
    // there fills only the gaps and never doubles a guard.
    if (pc_there || IsMonsterAt(x, y) || !CanMonsterEnter(golem, x, y)) {
      DeleteMonster(&golem);
      return;
    }
    // The attitude, type and group set here are what DismissGuildGuards looks for later. Changing
    // one of them without the other function would leave the guards standing.
    golem->attitude = kAttitudePeaceful;
    golem->group = kGuildGuardGroup;
    golem->extra_flags |= kMonsterKeepsHome;
    golem->flags |= kMonsterOwnName;
    if (PlaceMonster(x, y, golem) == nullptr) return;
    SetMonsterName(golem, "DEBT-" + MakeMonsterSerialCode(golem));
    DrawSquare(x, y);
  });
}

// The alignment a hireling's pay brings: its own alignment rubs off, a
// little on a PC of the same alignment, more on others.
void ShiftAlignmentByHireling(const Monster* hireling, int64_t price) {
  const int own = GetMonsterAlignment(hireling);
  const bool same = GetPCAlignmentGroup() == own;
  // For a price of 1000 gold the shift is 50 when the PC's group equals the hireling's alignment
  // and 250 when it differs. Integer division makes it 0 for very small prices, below 20 or below
  // 4.
  const int64_t amount = same ? price / 20 : price / 4;
  if (own == kMonsterChaotic) {
    ChangePCAlignment(-amount);
  } else if (own == kMonsterNeutral) {
    // A neutral hireling has no direction to push in, so the amount goes to NeutralizePCAlignment
    // instead of being added or subtracted.
    NeutralizePCAlignment(amount);
  } else {
    ChangePCAlignment(amount);
  }
}

}  // namespace

int64_t RatlingSnackPrice(int price_factor, int charisma) {
  // At Charisma 10 the divisor is 120 and the price equals the factor. Higher Charisma lowers it:
  // factor 10 at Charisma 40 gives 1200 / 150 = 8. The result is never below 1, which also keeps
  // the division by the price in TalkToRatlingTrader valid.
  return std::max<int64_t>(1, int64_t{price_factor} * 120 / (charisma + 110));
}

// Starts from five times the kill experience and applies one percentage after another. Each step
// divides integers and drops the fraction, so changing the order of the steps can change the
// result by a few gold pieces.
int64_t HirelingPrice(const Monster* monster) {
  const int64_t kill_experience = GetKillExperience(monster);
  int64_t price = 5 * kill_experience;
  const int64_t charisma = GetPCAttribute(kCharisma);
  if (charisma > 10) {
    // With a kill experience of 100 the base is 500, and Charisma 20 makes it 500 * 80 / 100 =
    // 400.
    price = price * (100 - charisma) / 100;
  } else {
    price = price * 100 / (100 + 5 * (10 - charisma));
  }
  if (monster->gender != Game.Identity.gender) {
    const int64_t appearance = GetPCAttribute(kAppearance);
    if (appearance > 10) {
      price = price * (100 - appearance / 2) / 100;
    } else {
      price = price * 100 / (120 - 2 * appearance);
    }
  }
  // These factors multiply, so a PC who is both lucky and smiled on by fate pays 500 * 7 / 10 =
  // 350 and then 350 * 9 / 10 = 315.
  if (PCHasIntrinsic(kFateSmiles)) price = price * 7 / 10;
  if (PCHasIntrinsic(kLucky)) price = price * 9 / 10;
  if (PCHasIntrinsic(kCursed)) price = price * 12 / 10;
  if (PCHasIntrinsic(kDoomed)) price = price * 16 / 10;
  const int64_t haggling = GetPCSkill(kSkillHaggling);
  // Three points of Haggling take off one percent: a skill of 30 saves 10 percent, and a skill of
  // 1 or 2 saves nothing.
  if (haggling > 0) price = price * (100 - haggling / 3) / 100;
  // Each step between the PC's alignment group and the monster's adds ten percent, whichever of
  // the two is the larger number.
  const int64_t distance = std::abs(GetPCAlignmentGroup() - GetMonsterAlignment(monster));
  price = price * (100 + 10 * distance) / 100;
  if (IsPCBlessed()) price = price * 98 / 100;
  // However many discounts pile up, the price never drops below the kill experience. This floor
  // also catches a Charisma of 100 or more, where the factor above reaches zero or turns negative.
  return std::max(price, kill_experience);
}

void TalkToRatlingTrader(Monster* monster) {
  // The serial may be negative for copies made in play; the row never is.
  const int row_index = ((monster->serial % kRatlingSnackCount) + kRatlingSnackCount) %
                        kRatlingSnackCount;
  const RatlingSnackRow& row = RatlingSnackTable[row_index];
  const int64_t price = RatlingSnackPrice(row.price_factor, GetPCAttribute(kCharisma));
  const std::string snack(GetItemDefinition(row.kind).name);
  MonsterSaysQuoted(monster, "Ye wanna buy sssommme %s for meager %lld gold piece%s?", C(snack),
                    static_cast<long long>(price), price == 1 ? "" : "s");
  if (!AskSpeaker(monster, "buy it", 0)) return;
  const int64_t gold = CarriedGold();
  if (gold <= 0) {
    MonsterSaysQuoted(monster, "Ye don't have any money... don't wassste me time!");
    return;
  }
  // Rounded down, so with 50 gold and a price of 8 the trader offers at most 6.
  const int64_t most = gold / price;
  SetDialogAnchor(monster->x, monster->y);
  int64_t wanted = AskNumber(1, most, C(Format("Buy %s", C(snack))),
                             "How many do you want (max = %lld, ENTER = 1)?",
                             static_cast<long long>(most));
  if (wanted < 1) {
    MonsterSaysQuoted(monster, "Verrry funny!");
    return;
  }
  if (wanted > monster->trader_stock) {
    MonsterSaysQuoted(monster, "I've but %d left!", monster->trader_stock);
    // The request is cut to the stock before the gold is checked, so the PC only has to afford
    // what is really left.
    wanted = monster->trader_stock;
  }
  if (gold < wanted * price) {
    MonsterSaysQuoted(monster, "Ye don't have 'nough gold... sssteal sssome more!");
    return;
  }
  PayGold(wanted * price);
  std::unique_ptr<Item> snacks = CreateRewardItem(row.kind);
  snacks->pieces = wanted;
  MonsterSaysQuoted(monster, "Here ye are, %s.", IsPCFemale() ? "mylady" : "ssire");
  // This has to happen while the pointer still owns the item, because the move into the backpack
  // leaves it empty.
  PoisonItemOnTouch(snacks.get());
  AddItemToBackpack(std::move(snacks));
  monster->trader_stock -= static_cast<int32_t>(wanted);
}

void TalkToCloakedRatling(Monster* monster) {
  const int64_t levels_above_first = Game.Vitals.level - 1;
  // The price depends on the PC's gender and level. At level 10 it is 250 + 5 * 9 = 295 for a
  // female PC and 500 + 30 * 9 = 770 otherwise.
  const int64_t price =
      IsPCFemale() ? 250 + 5 * levels_above_first : 500 + 30 * levels_above_first;
  const int64_t gold = CarriedGold();
  if (gold <= 0) {
    MonsterSaysQuoted(monster, "Come back when you are better situated.");
    return;
  }
  MonsterSaysQuoted(monster,
                    "Well met!\n\nMe's got a grrreaat offer for ye!\n\nDa key to da whole messss "
                    "for but %lld gold pieces!",
                    static_cast<long long>(price));
  if (gold < price) {
    PrintMessage("%s eyes you suspiciously.", C(GetMonsterSubjectName(monster)));
    MonsterSaysQuoted(monster, "Earn dat money and we'll talk again.");
  } else {
    MonsterSaysQuoted(monster, "Wanna buy it?");
    if (AskSpeaker(monster, "buy the key", 1)) {
      PayGold(price);
      MonsterSaysQuoted(monster, "Here ya go!");
      AddItemToBackpack(CreateRewardItem(RandomKeyKind()));
    }
  }
  EndMessageLine();
  MonsterSaysQuoted(monster, "Have a nice day!");
}

void TalkToRatlingDealer(Monster* monster) {
  MonsterSaysQuoted(monster, "Need a nice set of climbing toolsss?");
  if (!AskSpeaker(monster, "buy one", 0)) {
    MonsterSaysQuoted(monster, "Ye'll come back.");
    return;
  }
  // The dealer takes everything the PC carries beyond the floor: 80000 gold means a price of
  // 80000, while 30000 gold means a price of 50000 that cannot be paid. The price is fixed before
  // the second question, so the amount quoted is the amount taken.
  const int64_t price = std::max(kClimbingSetLowestPrice, CarriedGold());
  MonsterSaysQuoted(monster, "It will cossst ya %lld gold piecess!", static_cast<long long>(price));
  EndMessageLine();
  if (!AskSpeaker(monster, "pay", 0)) return;
  if (CarriedGold() < price) {
    MonsterSaysQuoted(monster, "Ya need to earn ssome more money.");
    return;
  }
  MonsterSaysQuoted(monster, "Here ya go.");
  PayGold(price);
  std::unique_ptr<Item> set = CreateRewardItem(kClimbingSet);
  // Set before the item goes into the backpack, so the climbing set arrives cursed.
  set->status = kCursedStatus;
  AddItemToBackpack(std::move(set));
}

void TalkToMaliciousDoctor(Monster* monster) {
  if (GetPCAlignmentGroup() == kLawfulGroup) {
    PrintMessage("%s eyes you with suspicion.", C(GetMonsterSubjectName(monster)));
    EndMessageLine();
    MonsterSaysQuoted(monster, "My office is closed.");
    return;
  }
  MonsterSaysQuoted(monster, "Would you like to buy a powerful servant for but 25000 gold pieces?");
  EndMessageLine();
  if (CarriedGold() < kGolemServantPrice) {
    MonsterSaysQuoted(monster, "Then come back as soon as you can afford him!");
    return;
  }
  int x = 0;
  int y = 0;
  int blocked = 0;
  // A free square is looked for before the question and the payment, so a PC hemmed in on all
  // sides is turned away with the gold untouched. The same x and y are used for the golem below.
  if (!FindFreeSquareNearPC(&x, &y, &blocked)) {
    MonsterSaysQuoted(monster, "Then come back as soon as it's less crowded.");
    return;
  }
  if (!AskSpeaker(monster, "buy one", 0)) {
    MonsterSaysQuoted(monster, "Then I can't do anything for you.");
    return;
  }
  Monster* golem = CreateMonster(kFleshGolem);
  // Creation comes before PayGold, so a failure here costs the PC nothing.
  if (golem == nullptr) return;
  PayGold(kGolemServantPrice);
  golem->attitude = kAttitudeCompanion;
  golem->flags |= kGolemServantFlags;
  SetMonsterName(golem, "Borys");
  PrintMessage("%s screams:", C(GetMonsterSubjectName(monster)));
  EndMessageLine();
  MonsterSaysQuoted(monster, "*BORYS!*");
  PrintMessage("A mighty figure steps out of the shadows.");
  if (PlaceMonster(x, y, golem) != nullptr) DrawSquare(x, y);
}

void TalkToHireling(Monster* monster) {
  if (IsHostile(monster)) {
    MonsterSaysQuoted(monster, "%s", MonsterChatTextTable[monster->type]);
    return;
  }
  // A hireling already in service gives a reminder and is never charged for twice.
  if (monster->attitude == kAttitudeCompanion) {
    MonsterSaysQuoted(monster, "I serve as long as you pay me well and there is enough loot!");
    return;
  }
  if (monster->attitude != kAttitudePeaceful) return;
  // Computed once per talk, so the price in the question, the gold check, the payment and the
  // alignment shift all use the same number.
  const int64_t price = HirelingPrice(monster);
  MonsterSaysQuoted(monster, "I'm available for hire! You need someone to help you?");
  if (!AskSpeaker(monster,
                  Format("hire %s for %lld gold pieces", C(GetMonsterDefiniteName(monster)),
                         static_cast<long long>(price)),
                  0)) {
    return;
  }
  if (CarriedGold() < price) {
    MonsterSaysQuoted(monster, "Seems you are joking, aren't you? Come back if you can pay me!");
    return;
  }
  PayGold(price);
  MonsterSaysQuoted(monster, "At your service!");
  monster->attitude = kAttitudeCompanion;
  ShiftAlignmentByHireling(monster, price);
}

void TalkToGrayScribe(Monster* monster) {
  if (IsHostile(monster)) {
    MonsterSaysQuoted(monster, "I will punish you for messing up our ledger!");
    return;
  }
  const char* verb = LedgerVerbTable[Random(kLedgerVerbCount)];
  const char* object = LedgerObjectTable[Random(kLedgerObjectCount)];
  const char* joint = Random(2) != 0 ? "of" : "for";
  const std::string subject = RandomLedgerSubject();
  MonsterSaysQuoted(monster, "Please don't disturb me. I am busy %s the %s %s %s...", verb, object,
                    joint, C(subject));
}

// Half of the picks give the first name, the next 35 percent a shopkeeper, and the remaining 15
// percent are split evenly between the last two names.
std::string RandomLedgerSubject() {
  const int r = Random(100);
  if (r < 50) return "Schwarzzahn";
  if (r < 85) return RandomShopkeeperName();
  return Random(2) == 0 ? "Vezavoz" : "Zavidirozedir";
}

void TalkToGrayMasterScribe(Monster* monster) {
  if (IsHostile(monster)) {
    MonsterSaysQuoted(monster,
                      "Disturbing the order of our guild?!?\n\nI can't tolerate that and will "
                      "punish you accordingly!");
    return;
  }
  MonsterSaysQuoted(monster,
                    "Nice meeting you!\n\nUsually I spend my days training junior shopkeepers for "
                    "their duties but today is a day off.");
}

void TalkToGreatGrayWyrm(Monster* monster) {
  if (IsHostile(monster)) {
    MonsterSaysQuoted(monster,
                      "I hate bugs in our well-oiled system. And you are but a bug to me... a bug "
                      "I am going to crush!");
    return;
  }
  if (Game.ShopDebt == 0) {
    MonsterSaysQuoted(monster,
                      "I am very busy running this guild. Come back if you have any interesting "
                      "deals to propose to me!");
    return;
  }
  // A negative debt means the guild owes the PC. The sign must be read before TalkAboutGuildDebt,
  // because that talk can bring the debt to zero and GuardGuildHall could then no longer tell who
  // was the debtor.
  const bool guild_owed_pc = Game.ShopDebt < 0;
  PrintMessage("%s gazes at you intensely. %s eyes seem to pierce your very soul!",
               C(GetMonsterSubjectName(monster)), C(GetMonsterPossessiveCapitalized(monster)));
  ForceMoreNow();
  TalkAboutGuildDebt(monster);
  ForceMoreNow();
  GuardGuildHall(monster, guild_owed_pc);
}

// Acts on the debt as it stands after the talk. Zero removes the guards, a positive amount posts
// them, and a negative amount, with the guild still owing the PC, does nothing at all.
void GuardGuildHall(Monster* monster, bool guild_owed_pc) {
  if (Game.ShopDebt == 0) {
    if (guild_owed_pc) {
      MonsterSaysQuoted(monster,
                        "Now that this is out of the way we should look forward to more deals in "
                        "the future!");
    } else {
      MonsterSaysQuoted(monster,
                        "Well done... we are looking forward to doing future business with you.");
    }
    DismissGuildGuards();
  } else if (Game.ShopDebt > 0) {
    MonsterSaysQuoted(monster, "Debtors don't leave these halls... just that you know it!");
    PostGuildGuards();
  }
}

}  // namespace varn
