/*
 * Names gods for altars and for the PC. GodName finds the row by the PC's race and the column by
 * alignment group, 0 chaotic, 1 neutral, 2 lawful; AltarGodName and PCDeityName supply the group
 * from the altar or from the PC.
 */
#include <array>

#include "character/alignment.h"
#include "state/pc_record.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "town/religion.h"

namespace varn {

namespace {

// Each race worships its own three gods: chaotic, neutral and lawful.
constexpr std::array<std::array<const char*, 3>, kRaceCount> kGodNameTable = {{
    {"Ssraxx", "Istaria", "Onn"},
    {"Vagrak", "Ne'Ftrr", "Ka'Omsh"},
    {"Ni'Pregh", "Ayssia", "Corellius"},
    {"Ni'Pregh", "Ayssia", "Corellius"},
    {"Lol'th", "Anssaria", "Elderon"},
    {"Abbad-Undar", "Clamgaddin", "Morodwyn"},
    {"Urglyn", "Berwyn", "Gnarl"},
    {"Fnordjar", "Auroree", "Shalla"},
    {"The One Who Rages", "The One Who Kills", "The One Who Sees"},
    {"Ussrachs", "Issrecht", "Sssracht"},
    {"Chaos", "Balance", "Order"},
    {"Fiit-Yaaar", "Sssaass", "Fiit-Ssaaar"},
}};

}  // namespace

std::string GodName(int group) {
  int race = Game.Identity.race;
  // Checked before the table is indexed, and before the class test, so a bad race gives "n/a" to a
  // chaos knight too.
  if (race < 0 || race >= kRaceCount || group < 0 || group > 2) return "n/a";
  if (group == 0 && Game.Identity.classIndex == kChaosKnight) return "Ruzaz Zizozo";
  return kGodNameTable[static_cast<size_t>(race)][static_cast<size_t>(group)];
}

std::string AltarGodName() { return GodName(AltarAlignmentKind()); }

std::string PCDeityName() {
  // The atheist challenge hides the deity whatever the alignment.
  if (IsChallengeGame() && HasChallengeRule(kChallengeAtheistRule)) return "-";
  return GodName(GetPCAlignmentGroup());
}

}  // namespace varn
