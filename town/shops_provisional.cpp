// For now: no level has a shop, so none is attended and nothing can be paid;
// every keeper is "the shopkeeper" and every shop "the shop"; no keeper
// deals, no shop is restocked and none is built;
// every theft is noticed; alarms, the keeper's tidying, his duty and his
// reaction to changed or destroyed wares do nothing yet.
#include "items/item_list.h"
#include "monsters/monster.h"
#include "town/shops.h"

namespace varn {

bool IsAttendedShopUnseen(int, int) { return false; }
bool ShopRoomHasOtherKnownItem(int, int) { return false; }
bool IsShopAttended() { return false; }
void ReactToWareValueChange(int64_t, int64_t) {}
void CheckWareValueChange(const Item*, int64_t) {}
void ChargeDestroyedWare(const Item*) {}
bool CanPayShopkeeper() { return false; }
std::string ShopkeeperNameForLevel() { return "the shopkeeper"; }
std::string ShopName() { return "the shop"; }
void RaiseShopAlarm() {}
bool IsTheftUnnoticed() { return false; }
void ShopkeeperClearsSquare(Monster*, int, int) {}
void ReopenShop(Monster*) {}

std::string MakeMonsterSerialCode(const Monster* monster) {
  int number = monster->serial + 13 * monster->x + 79 * monster->y;
  std::string code = std::to_string(number);
  while (code.size() < 5) code.insert(code.begin(), '0');
  int letter = (monster->serial + 7 * monster->x + 19 * monster->y) % 26;
  if (letter < 0) letter += 26;
  code += '-';
  code += static_cast<char>('A' + letter);
  return code;
}
void CreateShop(int, int) {}
bool IsMonsterWillingToTalk(Monster*) { return false; }
void RestockShop(Monster*, int, int) {}

int IdentifyShopWares() { return 0; }

}  // namespace varn
