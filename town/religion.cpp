// The gods: their favour and its grades, how they react to it, the level's
// altar, the decay of favour and the prayer counters with their chunk.
#include "town/religion.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "character/alignment.h"
#include "character/hit_points.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/chunk_framing.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_record.h"
#include "monsters/monster_speech.h"
#include "monsters/special_effects.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {

// Works out how the gods stand towards the PC and towards the level's altar. GodReaction takes a
// god's favour, picks a band and prints or grants what belongs to it, handing favour below -3000
// to Wrath and favour of 15000 or more to Bless. The altar is one number in the current level's
// info; its alignment group is derived afresh at every reading, so changing the number is enough
// to change its god. DecayGodFavor edits the stored favours in place. The counters are a global
// array that CloseGodText also reads, and the chunk functions save and restore it.
int32_t DivineInterventionCounts[kDivineInterventionKinds];

namespace {

constexpr char kReligionTag[] = "GRLG";

// Every so many turns a favour above its floor fades by a hundredth.
constexpr int32_t kFavorDecayTurns = 220;

// The lower edges of the favour grades 0..6.
constexpr int64_t kGradeEdges[] = {-50, 50, 1000, 3000, 8000, 15000, 30000};

// Indexed by alignment group, so the order must stay chaotic, neutral, lawful.
constexpr const char* kDivineEnergies[] = {"chilling energy", "True Matter", "flaring fire"};

const char* kThunderingVoice = "A thundering voice resounds";

// Worn items the wrath destroys: everything but artifacts. Returns how many.
int DestroyWornNonArtifacts() {
  int destroyed = 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    // Artifacts are skipped without being counted. Wrath calls this only when something is worn,
    // so a result of 0 there means that everything worn was an artifact.
    if (item == nullptr || IsArtifact(item)) continue;
    DeleteItemAtBodyPart(part);
    ++destroyed;
  }
  return destroyed;
}

// Favour far below zero: the god strikes.
void Wrath(int group, int64_t favor) {
  // The bands below are tested from the worst upwards with strict comparisons: exactly -20000 gets
  // the bolt, not the summoning.
  PrintYouMessage("suddenly %shear a thundering voice.", IsPCDeaf() ? "(despite your deafness!) " : "");
  EndMessageLine();
  if (favor < -20000) {
    DivineVoiceSays(kThunderingVoice, "MORTAL, YE HAVE PESTERED ME FOR TOO LONG!");
    if (CurrentLevelKind() == kLevelKindIcy) {
      PrintMessage("A column of %s hits you!", kDivineEnergies[group]);
      EndMessageLine();
      // The ending text and the ghost adjustment are set before the damage, because the 20d12 (20
      // to 240 points) may kill the PC.
      SetEndingDescription("was totally annihilated by divine wrath");
      AddGhostCreationBonus(-10000);
      DamagePC(RollDice("20d12"));
      return;
    }
    // The lawful servant is the default; the other two groups replace it.
    int kind = kSolar;
    if (group == kChaoticGroup) {
      kind = CurrentLevelKind() == kLevelKindRuzazPalace ? kGreaterBalor : kGreaterDaemon;
    } else if (group == kNeutralGroup) {
      kind = kHolySlayer;
    }
    SummonMonsterGroup(Game.Vitals.x, Game.Vitals.y, RollDice("4d4"), kind, 0, 0);
  } else if (favor < -15000) {
    DivineVoiceSays(kThunderingVoice, "Mortal, ye art a pest.");
    PrintMessage("A bolt of %s hits you!", kDivineEnergies[group]);
    EndMessageLine();
    SetEndingDescription("was annihilated by divine wrath");
    AddGhostCreationBonus(-10000);
    DamagePC(RollDice("20d6"));
  } else if (favor < -8000) {
    DivineVoiceSays(kThunderingVoice, "*I* hereby punish thee, puny mortal!");
    if (WearsAnything()) {
      // Doom falls only on a PC who wears nothing. With artifacts alone, the PC gets off with a
      // message.
      if (DestroyWornNonArtifacts() > 0) {
        PrintMessage("Your equipment turns to dust.");
      } else {
        PrintYouQuotingMessage("barely notice some thoughts: \"I can't believe it!\".");
      }
    } else {
      PrintYouMessage("feel bad... very bad.");
      AddPCIntrinsics(kDoomed);
    }
    EndMessageLine();
  } else {
    // Since GodReaction sends only favour below -3000 here, this mildest punishment covers -8000
    // to -3001.
    DivineVoiceSays("A thundering voice in your mind booms", "Take this for yer impudence!");
    PrintMessage("For a second you glow in a dark light.");
    EndMessageLine();
    // The price must be taken before the curse, so that the shop can compare the unpaid goods'
    // worth before and after it.
    const int64_t old_price = UnpaidCarriedItemsPrice();
    CurseCarriedItems();
    ReactToWareValueChange(old_price, UnpaidCarriedItemsPrice());
  }
}

// The text of a god that is very fond of the PC; n artifacts given so far.
const char* CloseGodText(int64_t favor) {
  // Each artifact given raises the bar by a growing step: n = 0, 1, 2, 3 gives t = 0, 50000,
  // 150000, 300000. After one gift, favour up to 68750 is "very close", below 76250 "favors you",
  // and from there on "greatly".
  const int64_t n = DivineInterventionCounts[kInterventionArtifactGift];
  const int64_t t = n * (n + 1) / 2 * 50000;
  const char* text = favor <= t + 18750   ? "seems to be very close to you"
                     : favor < t + 26250 ? "favors you"
                                          : "favors you greatly";
  if (favor <= t + 30000 || Game.PCFallenChampionFlag != 0) return text;
  // A crowned PC must also outgrow the artifacts created: with two of them the bound is 3 * 2 + 7
  // = 13, so level 14 is needed to get past this line.
  if (Game.PCIsCrowned != 0 && Game.Vitals.level <= 3 * CountCreatedArtifacts() + 7) return text;
  // Widened before the absolute value is taken, so that the lowest 32-bit alignment cannot
  // overflow.
  const int64_t alignment = std::llabs(int64_t{Game.Misc.alignment});
  return alignment >= 5000 || alignment < 126 ? "seems to be absolutely close to you"
                                              : "seems to be extremely close to you";
}

// The highest grade: the god lifts what weighs on the PC.
void Bless(const std::string& name, int64_t favor) {
  PrintMessage("%s %s.", name.c_str(), CloseGodText(favor));
  EndMessageLine();
  // Both flags are read before they are removed, because the messages depend on what the PC
  // suffered. Doom takes precedence: a PC both cursed and doomed reads only about the gloom.
  const bool cursed = (Game.Misc.PCIntrinsicFlags & kCursed) != 0;
  const bool doomed = (Game.Misc.PCIntrinsicFlags & kDoomed) != 0;
  RemovePCIntrinsics(kCursed | kDoomed);
  if (doomed) {
    PrintYouMessage("feel a terrible gloom being lifted from you.");
    EndMessageLine();
  }
  AddPCIntrinsics(kLucky | kFateSmiles);
  if (cursed && !doomed) {
    PrintYouMessage("feel relieved.");
    EndMessageLine();
  }
  if (IsPCSick()) {
    Game.StatusCounters.sickness = 0;
    PrintMessage("Your health improves.");
    EndMessageLine();
  }
}

}  // namespace

void InitializeReligion() {
  std::fill(std::begin(DivineInterventionCounts), std::end(DivineInterventionCounts), 0);
}

void FinishReligion() {}

int32_t AltarAlignment() {
  // The only altar reader here that insists on the altar flag; AltarAlignmentKind goes by the
  // number alone.
  if (HasLevelFlag(kLevelFlagAltar) == 0) FatalError("No altar on this level.");
  return CurrentLevelInfo().altar_alignment;
}

int AltarAlignmentKind() {
  const int32_t alignment = CurrentLevelInfo().altar_alignment;
  // The neutral band runs from -999 to 999; -1000 is already chaotic and 1000 already lawful.
  if (alignment < -999) return kChaoticGroup;
  return alignment < 1000 ? kNeutralGroup : kLawfulGroup;
}

void SetAltarAlignment(int64_t value) {
  // Clamped while still 64 bits wide, so the narrowing cannot change the value.
  CurrentLevelInfo().altar_alignment =
      static_cast<int32_t>(std::clamp<int64_t>(value, -kMostAltarAlignment, kMostAltarAlignment));
}

void ShiftAltarAlignment(int64_t delta) {
  // Must be read before the new value is stored, or a jump across the neutral band could not be
  // noticed. For example, 1200 shifted by -5000 gives -3800, which is chaotic, so the altar is put
  // at -749.
  const int before = AltarAlignmentKind();
  // Clamped first, so that no sum can overflow.
  delta = std::clamp<int64_t>(delta, -2 * int64_t{kMostAltarAlignment}, 2 * int64_t{kMostAltarAlignment});
  SetAltarAlignment(int64_t{CurrentLevelInfo().altar_alignment} + delta);
  const int after = AltarAlignmentKind();
  if (before == kLawfulGroup && after == kChaoticGroup) SetAltarAlignment(-749);
  if (before == kChaoticGroup && after == kLawfulGroup) SetAltarAlignment(749);
}

void FindAltar(int* x, int* y) {
  for (int column = 0; column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) {
      // Goes by the map square, not by the level's altar flag; callers that need the flag test it
      // themselves.
      if (GetFeature(column, row) == kFeatureAltar) {
        *x = column;
        *y = row;
        return;
      }
    }
  }
  *x = -1;
  *y = -1;
}

int FavorGrade(int64_t favor) {
  // Counts the edges reached, starting from -1: a favour of 1000 reaches -50, 50 and 1000 and so
  // has grade 2, while -51 reaches none.
  int grade = -1;
  for (int64_t edge : kGradeEdges) {
    if (favor < edge) break;
    ++grade;
  }
  return grade;
}

int GodFavorLevel() { return FavorGrade(GetPCGodFavor()); }

int64_t ScaleFavor(int64_t a, int64_t b, int64_t c) {
  // The product is formed in 128 bits, so it cannot overflow before the division. The quotient is
  // cut towards zero: 7 * 15 / 10 gives 10. `c` must not be 0.
  const __int128 product = static_cast<__int128>(a) * b / c;
  return static_cast<int64_t>(std::clamp<__int128>(product, std::numeric_limits<int64_t>::min(),
                                                   std::numeric_limits<int64_t>::max()));
}

void GodReaction(int group, int lucky) {
  // Other numbers are ignored, which also keeps Wrath from indexing its energies out of range.
  if (group < kChaoticGroup || group > kLawfulGroup) return;
  const std::string name = group == GetPCAlignmentGroup() ? PCDeityName() : GodName(group);
  const int64_t favor = GetGodFavor(group);
  if (favor < -3000) {
    Wrath(group, favor);
  } else if (favor < -1000) {
    PrintYouMessage("feel %s grumbling in anger.", name.c_str());
  } else if (favor < -50) {
    PrintMessage("For some seconds the ground rumbles.");
  } else if (favor < 50 || lucky != 0) {
    // `lucky` is tested only after the angry bands, so it does not soften displeasure; at -50 or
    // above it withholds every gift.
    PrintMessage("%s %sseems to be unconcerned.", name.c_str(), lucky != 0 ? "luckily otherwise " : "");
  } else if (favor < 1000) {
    PrintMessage("%s seems to be pleased.", name.c_str());
  } else if (favor < 3000) {
    PrintMessage("%s seems to be very pleased with you.", name.c_str());
  } else if (favor < 8000) {
    if (PCHasOwnOrInnateIntrinsic(kLucky)) {
      PrintYouMessage(GetPCAlignmentGroup() == kChaoticGroup ? "burn with the anticipation of power."
                                                             : "feel inner peace.");
    } else {
      PrintYouMessage("feel an inner strength lifting your spirits!");
      AddPCIntrinsics(kLucky);
    }
  } else if (favor < 15000) {
    // Either blessing is enough to get the message alone; only a PC with neither receives both.
    if (PCHasOwnOrInnateIntrinsic(kLucky) || PCHasOwnOrInnateIntrinsic(kFateSmiles)) {
      PrintYouMessage("feel spiritually invincible.");
    } else {
      PrintYouMessage("feel spiritually elated!");
      AddPCIntrinsics(kLucky | kFateSmiles);
    }
  } else {
    // Bless ends its own message lines, hence the return past the common ending.
    Bless(name, favor);
    return;
  }
  EndMessageLine();
}

void GodReactsToPC() { GodReaction(GetPCAlignmentGroup(), 0); }

void DecayGodFavor() {
  const int32_t turn = Game.Vitals.turnCounter;
  // Turn 0 needs its own test, since 0 is also a multiple of 220.
  if (turn <= 0 || turn % kFavorDecayTurns != 0) return;
  for (int group = 0; group < kGodCount; ++group) {
    int64_t& favor = Game.Misc.GodFavor[group];
    const int64_t floor = Game.Misc.godFavourFloor[group];
    // With favour 5000 and floor 4980, the loss of 50 would give 4950, so the floor holds it at
    // 4980. Favour from 1 to 99 does not fade, as the division gives 0.
    if (favor > floor) favor = std::max(floor, favor - favor / 100);
  }
}

int64_t TotalDivineInterventions() {
  // Summed in 64 bits, so the 32-bit counters cannot overflow together.
  int64_t sum = 0;
  for (int32_t count : DivineInterventionCounts) sum += count;
  return sum;
}

bool AnyDivineIntervention() { return TotalDivineInterventions() > 0; }

bool SaveGrlgChunk(ByteSink& file) {
  // The first failed write stops the chain and returns false. The order of fields must match
  // LoadGrlgChunk.
  return WriteChunkHeader(kReligionTag, 1, file) &&
         WriteLittleEndian<int32_t>(file, kDivineInterventionKinds) &&
         WriteLittleEndianValues(file, DivineInterventionCounts, kDivineInterventionKinds);
}

bool LoadGrlgChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kReligionTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the prayer counters.");
  // Checked before reading, because the count decides how much goes into the fixed array below.
  if (count < 0 || count > kDivineInterventionKinds) {
    return RefuseChunk(error, Format("Found %d prayer counters; there are %d.", count,
                                     kDivineInterventionKinds));
  }
  // Read into a zeroed local array first: a failed load leaves the live counters untouched, and a
  // shorter list replaces the rest with zeros.
  int32_t read[kDivineInterventionKinds] = {};
  if (!ReadLittleEndianValues(file, read, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the prayer counters.");
  }
  std::copy(std::begin(read), std::end(read), std::begin(DivineInterventionCounts));
  return true;
}

}  // namespace varn
