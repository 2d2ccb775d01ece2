#include "town/traders.h"

namespace varn {

void TalkToRatlingTrader(Monster*) {}
void TalkToCloakedRatling(Monster*) {}
void TalkToRatlingDealer(Monster*) {}
void TalkToMaliciousDoctor(Monster*) {}
void TalkToHireling(Monster*) {}
void TalkToGrayScribe(Monster*) {}
void TalkToGrayMasterScribe(Monster*) {}
void TalkToGreatGrayWyrm(Monster*) {}
std::string RandomLedgerSubject() { return "Vezavoz"; }
int64_t HirelingPrice(const Monster*) { return 0; }
int64_t RatlingSnackPrice(int, int) { return 1; }

}  // namespace varn
