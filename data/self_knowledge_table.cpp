/*
 * Pairs each intrinsic's flag bit with the sentence that reports it. A reader walks the rows in
 * order, tests the bit and fills the one "%s" with a note.
 */
#include "data/self_knowledge_table.h"

namespace varn {

// Row order is display order, not bit order: 0x200 stands before 0x40, so a row's index can't be
// worked out from its bit. A row too few would leave a zero bit and a null line at the end.
const SelfKnowledgeLine SelfKnowledgeTable[kSelfKnowledgeLineCount] = {
    {0x1, "You are fire resistant%s.\n"},
    {0x2, "You are poison resistant%s.\n"},
    {0x4, "You are cold resistant%s.\n"},
    {0x8, "You are acid resistant%s.\n"},
    {0x10, "You are lucky%s.\n"},
    {0x20, "Fate smiles upon you%s.\n"},
    {0x200, "You are doomed%s.\n"},
    {0x40, "You are cursed%s.\n"},
    {0x80, "You are sleep resistant%s.\n"},
    {0x100, "You are petrification resistant%s.\n"},
    {0x400, "You are teleporting%s.\n"},
    {0x1000, "You are able to control teleportation%s.\n"},
    {0x800, "You are invisible%s.\n"},
    {0x2000, "You are stun resistant%s.\n"},
    {0x8000, "You are paralyzation resistant%s.\n"},
    {0x4000, "You are resistant to death rays%s.\n"},
    {0x10000, "You are shock resistant%s.\n"},
    {0x20000, "You are able to see invisible things%s.\n"},
    {0x200000, "You are immune to shock attacks%s.\n"},
    {0x40000, "You are immune to fire attacks%s.\n"},
    {0x80000, "You are immune to acidic attacks%s.\n"},
    {0x100000, "You are immune to ice attacks%s.\n"},
    {0x400000, "You are able to breathe water%s.\n"},
    {0x800000, "You are a natural enemy of undead%s.\n"},
    {0x1000000, "You are able to resist confusion attacks%s.\n"},
    {0x2000000, "You are able to resist diseases%s.\n"},
    {0x4000000, "You are immune to diseases%s.\n"},
};

}  // namespace varn
