// The creation tables of white and dark necromancy, in the order of their
// menus.
#include "data/necromancy_tables.h"

namespace varn {

const CreatableBeing UnlivingBeingTable[kUnlivingBeingCount] = {
    {2, 71, 2},    // homunculus
    {5, 420, 4},   // clay statue
    {8, 281, 6},   // stone statue
    {12, 54, 10},  // clay golem
    {16, 55, 16},  // stone golem
};

const CreatableBeing UndeadBeingTable[kUndeadBeingCount] = {
    {1, 8, 1},     // skeleton
    {3, 16, 1},    // zombie
    {6, 30, 1},    // ghul
    {10, 32, 2},   // shadow
    {13, 279, 2},  // corpse fiend
    {16, 134, 2},  // wight
    {19, 135, 2},  // wraith
    {25, 276, 3},  // mummy
    {29, 194, 3},  // skeletal warrior
    {33, 50, 3},   // ghost
    {37, 136, 4},  // spectre
    {41, 137, 4},  // vampire
    {46, 255, 5},  // shadow lord
    {50, 114, 8},  // lich
};

}  // namespace varn
