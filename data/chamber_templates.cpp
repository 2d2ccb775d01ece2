// The grids of the elemental chambers and the beings that hold them.
#include "data/chamber_templates.h"

namespace varn {

// clang-format off
const char* const ChamberTemplateTable[kChamberTemplateCount][kChamberRows] = {
    // Water: an island ringed by a moat; trapped passages wrap the walled hall of the master
    {"#########    #################",
     "#============================#",
     "#=  0    0     0    0    0  =#",
     "#= ######################## =#",
     "#= #!!!!!!!!!!!!!!!!!!!!!!# =#",
     "#= #!####################!# =#",
     "#=0#!#  1   3    3   1  #!#0=#",
     "#= S!S  2   4 5  4   2  S!S =#",
     "#=0#!#  1   3    3   1  #!#0=#",
     "#= #!####################!# =#",
     "#= #!!!!!!!!!!!!!!!!!!!!!!# =#",
     "#= ######################## =#",
     "#=  0    0     0    0    0  =#",
     "#============================#",
     "#=====   ==========   =======#",
     "#=========  0 ==  0 =========#",
     "###########          #########"},
    // Air: rings of kin in a diamond around a walled, trapped hall
    {"              !!              ",
     "            ##0 ##            ",
     "          ##  1 1 ##          ",
     "        ## 0 ##S## 0 ##       ",
     "      ##  1 ## !!! ## 1  ##   ",
     "    ## 0  ##  #####  ##  0 ## ",
     "  ## 3  ##  ###   ###  ##  3 #",
     "!! 2  ## 4 S!S  5  S!S 4 ## 2 ",
     "  ## 3  ##  ###   ###  ##  3 #",
     "    ## 0  ##  #####  ##  0 ## ",
     "      ##  1 ## !!! ## 1  ##   ",
     "        ## 0 ##S## 0 ##       ",
     "          ##  1 1 ##          ",
     "            ##0 ##            ",
     "              !!              ",
     "                              ",
     "                              "},
    // Fire: a ragged cave of fire kin; the master sits in a ring of drakes inside a trapped hall
    {"******************************",
     "***   2   ****    ***  1   ***",
     "**  1    **  3  **   **    4**",
     "*  **       **     **    **  *",
     "*   *  ################   * 2*",
     "**    3#!!!!!!!!!!!!!!#      *",
     "***    #!############!# 3  ***",
     "   1   S!#   0 0 0  #!#  **  *",
     "**     #!S   0 5 0  S!S     **",
     "*  4   #!#   0 0 0  #!#   1 **",
     "**   * #!############!#  *   *",
     "***    #!!!!!!!!!!!!!!#  4 ***",
     "*  2   ################   ** *",
     "**  **    3   **   2   **   **",
     "*   1  **   ***  **  0    0 **",
     "**   ****  0  ****  **  ** ***",
     "******************************"},
    // Earth: a fortress of small cells on both flanks, a trapped ring and the inner hall
    {"##############################",
     "#!   #                  #   !#",
     "# 0  S 1              1 S  0 #",
     "#  1 #   ############   # 1  #",
     "######   #!!!!!!!!!!#   ######",
     "#!   #   #          #   #   !#",
     "# 2  S   # 3######3 #   S  2 #",
     "#  1 #   #  # 44 #  #   # 1  #",
     "######   S  S 5  S  S   ######",
     "#!   #   #  # 44 #  #   #   !#",
     "# 3  S   # 3######3 #   S  3 #",
     "#  1 #   #          #   # 1  #",
     "######   #!!!!!!!!!!#   ######",
     "#!   #   ############   #   !#",
     "# 0  S 1              1 S  0 #",
     "#  1 #                  # 1  #",
     "##############  ##############"},
    // Chaos: an unbreakable ring, a trapped passage and one hidden door before rows of eyes
    {"******************************",
     "*############################*",
     "*#!!!!!!!!!!!!!!!!!!!!!!!!!!#*",
     "*#!########################!#*",
     "*#!#  0  0  0  0  0  0  0 #!#*",
     "*#!#                      #!#*",
     "*#!#  2  2  2  2  2  2  2 #!#*",
     "*#!#                      #!#*",
     "*#!#  3  3  3  3  3  3  3 #!#*",
     "*#!#                      #!#*",
     "*#!#  4     1  5  1     4 #!#*",
     "*#!#                      #!#*",
     "*#!##########S#############!#*",
     "*#!!!!!!!!!!!!!!!!!!!!!!!!!!#*",
     "*##########!!!!!!!###########*",
     "                             *",
     "******************************"},
};
// clang-format on

const int16_t ChamberMonsterTable[kChamberTemplateCount][kChamberMonsterColumns] = {
    {156, 157, 158, 159, 94, 160},   // water snake, chaos servant, water demon, water grue, water elemental, Snake from Beyond
    {161, 157, 162, 163, 164, 165},  // vapor rat, chaos servant, air demon, air grue, air elemental, Master Summoner
    {166, 157, 167, 168, 169, 170},  // fire drake, chaos servant, fire demon, fire grue, fire elemental, Ancient Chaos Wyrm
    {171, 157, 55, 172, 173, 174},   // stone snake, chaos servant, stone golem, stone grue, earth elemental, Ancient Stone Beast
    {334, 157, 337, 275, 180, 379},  // magebane eye, chaos servant, magedoom eye, annihilator, chaos wizard, Chaos Archmage
};

}  // namespace varn
