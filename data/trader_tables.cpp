/*
 * Fixed data for two traders: item kinds with price factors for one, and two word lists for the
 * other. The array bounds come from the header, so an extra entry fails to compile, but a missing
 * one is silently filled with zero or null.
 */
#include "data/trader_tables.h"

namespace varn {

// Price factors run from 1 to 5 and do not follow the order of the kinds.
const RatlingSnackRow RatlingSnackTable[kRatlingSnackCount] = {
    {254, 4},  // fried bat
    {255, 5},  // cooked lizard
    {256, 1},  // fat worm
    {257, 2},  // rat tail
    {258, 3},  // cooked roach
};

const char* const LedgerVerbTable[kLedgerVerbCount] = {
    "procuring", "revising",    "checking",        "measuring", "evaluating",
    "proofing",  "double-checking", "ordering",    "monitoring", "analyzing",
};

const char* const LedgerObjectTable[kLedgerObjectCount] = {
    "latest orders",
    "back orders",
    "shipments",
    "sales numbers",
    "theft numbers",
    "forecasts",
    "recent complaints",
    "customer feedback reports",
    "thief trials",
    "thief executions",
    "thief guild",
    "thief trial protocols",
    "guild meeting minutes",
    "guild balance sheets",
    "treasure chamber stocking lists",
    "customer complaints",
    "thief torture minutes",
    "executor guild bills",
    "enforcer guild bills",
    "eternium alchemist bills",
    "artifact procurement details",
};

}  // namespace varn
