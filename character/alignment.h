// Alignment, the gods' favour and combat tactics. The PC's moral standing is
// one number (-10000..6000) read as three groups, each with a god whose
// favour towards the PC is kept; the tactic (0 Berserker .. 6 Coward) trades
// defence for attack.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

inline constexpr int kChaoticGroup = 0;
inline constexpr int kNeutralGroup = 1;
inline constexpr int kLawfulGroup = 2;
inline constexpr int kTacticCount = 7;
inline constexpr int kNormalTactic = 3;

struct TacticRow {
  const char* name;
  int toHitFactor;
  int toHitFlat;
  int damageFactor;
  int damageFlat;
  int dvFactor;
};
extern const TacticRow TacticTable[kTacticCount];

// Set when the Law skill has spoken during this action; the turn loop clears
// it after every action of the PC.
extern int32_t LawFeelingFlag;

int GetPCAlignmentGroup();
std::string DescribePCAlignment();
// The status line's code: "L+" .. "C-".
std::string PCAlignmentCode();
// The one way play changes the alignment, with its scaling, caps and the
// consequences of a change of group.
void ChangePCAlignment(int64_t amount);
// Moves the alignment towards 0 by at most `amount`.
void NeutralizePCAlignment(int64_t amount);

int64_t GetGodFavor(int group);
int64_t GetPCGodFavor();
int64_t AddGodFavor(int group, int64_t amount);
// The PC's own god gains; the other two lose a thirtieth of it.
void AddPCGodFavor(int64_t amount);

int GetPCTactic();
std::string GetPCTacticName();
void SetPCTactic(int tactic, int show_box);
void ChangePCTactic(int delta, int show_box);
// The amount a tactic adds to a to-hit, damage or DV value x.
int TacticToHitModifier(int x);
int TacticDamageModifier(int x);
int TacticDVModifier(int x);

}  // namespace varn
