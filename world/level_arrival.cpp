// The arrival feelings and the memorial statues. The per-turn effects of
// levels live in level_life.cpp.
#include "world/level_arrival.h"

#include "character/alignment.h"
#include "character/attributes.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/arrival_text_table.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr uint32_t kHigherPowerProtects = 0x400;
constexpr uint32_t kLevelFlagUnvisitedArea = 0x100;

void Say(const char* text) { PrintMessage("%s", text); }
void SayYou(const char* text) { PrintYouMessage("%s", text); }

bool IsFirstVisit() {
  return Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] == 0;
}

bool IsSlot(int row, int column) {
  return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column;
}

// The entrance texts of the dungeons of column 3 and 4 that have no kind of
// their own, and the danger sense after them. False when the slot has none.
bool GreetOrdinaryLevel() {
  if (Game.CurrentLevelColumn == 5 && Game.CurrentLevelRow >= 35 && Game.CurrentLevelRow <= 44) {
    Say("You feel an incredible threat looming in the depths of this cave system!");
  }
  if (IsSlot(40, 3)) {
    Say("These caves are filled with an icy rancor of hate and evil!");
    return false;
  }
  struct Entrance {
    int row;
    int column;
    const char* text;
  };
  constexpr Entrance kEntrances[] = {
      {46, 3, "enter a moldy dungeon."},   {1, 4, "enter a shadowy dungeon."},
      {13, 4, "enter a sinister dungeon."}, {18, 4, "enter an ancient dungeon."},
      {31, 4, "enter a putrid cave."},     {34, 4, "enter a crumbling dungeon."},
  };
  for (const Entrance& entrance : kEntrances) {
    if (!IsSlot(entrance.row, entrance.column)) continue;
    SayYou(entrance.text);
    const int pc_level = Game.Vitals.level;
    const int depth = GetDungeonLevel();
    if (pc_level < depth - 4) {
      SayYou("sense death looming... your sixth sense tells you to leave quickly!");
    } else if (pc_level < depth - 2) {
      SayYou("sense great danger... your sixth sense tells you to be very cautious or even better "
             "to leave quickly!");
    } else if (pc_level < depth) {
      SayYou("sense danger... be careful!");
    }
    return true;
  }
  return false;
}

bool ArrivalTextApplies(ArrivalWhen when, bool blind, bool deaf, bool sees) {
  const int race = Game.Identity.race;
  switch (when) {
    case ArrivalWhen::kAlways:
      return true;
    case ArrivalWhen::kSees:
      return sees;
    case ArrivalWhen::kDoesNotSee:
      return !sees;
    case ArrivalWhen::kBlind:
      return blind;
    case ArrivalWhen::kNotBlind:
      return !blind;
    case ArrivalWhen::kNotDeaf:
      return !deaf;
    case ArrivalWhen::kBlindNotDeaf:
      return blind && !deaf;
    case ArrivalWhen::kDeaf:
      return deaf;
    case ArrivalWhen::kNotBlindOrNotDeaf:
      return !blind || !deaf;
    case ArrivalWhen::kNotBlindNotDeaf:
      return !blind && !deaf;
    case ArrivalWhen::kDoesNotSeeHearsShop:
      return !sees && !deaf && IsShopAttended();
    case ArrivalWhen::kNotColdResistant:
      return !PCHasIntrinsic(kColdResistance);
    case ArrivalWhen::kChaosIncursionGoing:
      return Game.Misc.ChaosIncursionStopped == 0;
    case ArrivalWhen::kUnvisitedArea:
      return HasLevelFlag(kLevelFlagUnvisitedArea) != 0;
    case ArrivalWhen::kMenaced:
      return Game.Identity.classIndex != kBarbarian && race != kTroll && race != kOrc &&
             race != kDrakeling;
    case ArrivalWhen::kFirstVisit:
      return IsFirstVisit();
    case ArrivalWhen::kNotBlindDwarf:
      return !blind && race == kDwarf;
    case ArrivalWhen::kNotBlindNotDwarf:
      return !blind && race != kDwarf;
    case ArrivalWhen::kAncientDwarfAlive:
      return GetMonsterTypeDeathCount(kAntediluvianDwarf) == 0;
    case ArrivalWhen::kFirstTurn:
      return Game.Vitals.turnCounter == 0;
    case ArrivalWhen::kFirstTurnNotDeaf:
      return Game.Vitals.turnCounter == 0 && !deaf;
  }
  return false;
}

// The lines of the kind's arrival texts whose condition holds, in order.
void GreetByKind(int kind, bool blind, bool deaf, bool sees) {
  for (const ArrivalText& line : ArrivalTextTable()) {
    if (kind < line.first_kind || kind > line.last_kind) continue;
    if (!ArrivalTextApplies(line.when, blind, deaf, sees)) continue;
    switch (line.voice) {
      case ArrivalVoice::kPlain:
        Say(line.text);
        break;
      case ArrivalVoice::kYou:
        SayYou(line.text);
        break;
      case ArrivalVoice::kVoice:
        VoiceSays(line.speaker, "%s", line.text);
        break;
    }
    switch (line.after) {
      case ArrivalAfter::kNothing:
        break;
      case ArrivalAfter::kEndLine:
        EndMessageLine();
        break;
      case ArrivalAfter::kRestoreSight:
        Game.StatusCounters.blindness = 0;
        StatusRedrawFlags.all = 1;
        break;
      case ArrivalAfter::kRestoreHearing:
        Game.StatusFlags.EarsPlugged = 0;
        Game.StatusCounters.deafness = 0;
        break;
    }
  }
}

}  // namespace

void ShowLevelFeeling() {
  DrawPCSquare();
  if (!IsFirstVisit() && !ConfigIsTrue("Verbose_Level_Messages")) return;
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindOrdinary) {
    GreetOrdinaryLevel();
  } else {
    GreetByKind(kind, IsPCBlind(), IsPCDeaf(), PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y));
    if (GetMessageBufferMode() == 2) ForceMoreNow();
  }
  if (HasLevelMessage()) {
    ShowLevelMessage();
    EndMessageLine();
  }
}

// ---- Memorial statues -------------------------------------------------------------------

namespace {

// The place of the current slot, -1 when it is none.
int MemorialPlace() {
  for (int place = 0; place < kMemorialPlaces; ++place) {
    if (Game.MemorialPlaceRow[place] == Game.CurrentLevelRow &&
        Game.MemorialPlaceColumn[place] == Game.CurrentLevelColumn) {
      return place;
    }
  }
  return -1;
}

std::string HeroText(int hero) {
  switch (hero) {
    case 0: {
      const std::string race = RaceName(Game.ManyFacedHeroRace);
      const std::string profession = LowercaseString(ClassName(Game.ManyFacedHeroClass));
      return Format(
          "The statue shows the many-faced hero in the guise of %s %s %s, though the stone "
          "features seem to shift whenever you look away. It is told that he fooled the servants "
          "of Chaos a hundred times by wearing the face of whatever they trusted most.",
          IndefiniteArticle(race).c_str(), race.c_str(), profession.c_str());
    }
    case 1:
      return "The statue shows a gray elven beastfighter resting one hand on the head of a huge "
             "cave bear. The rune of Elemental Earth is carved deep into the plinth beneath them, "
             "and the bear's stone eyes seem strangely watchful.";
    case 2:
      return "The statue shows a gnomish master merchant with a fat purse at his belt and a sly "
             "smile on his lips. Above his head the rune of Elemental Air is cut so finely into "
             "the stone that it seems to stir in a breeze you cannot feel.";
    default:
      return "The statue shows a mist elven archmage, tall and serene, holding a staff crowned "
             "with a drop of carved crystal. The rune of Elemental Water winds around the base "
             "like a wave turned to stone.";
  }
}

}  // namespace

bool IsMemorialStatuePlace() {
  const int place = MemorialPlace();
  return place >= 0 && Game.MemorialHero[place] != -1;
}

int MemorialStatueHero() {
  const int place = MemorialPlace();
  return place < 0 ? -1 : Game.MemorialHero[place];
}

void DescribeMemorialStatue() {
  const int place = MemorialPlace();
  if (place < 0 || Game.MemorialHero[place] == -1) {
    SayYou("stumble upon an unrecognizable statue from the dawn of times.");
    return;
  }
  if (!PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    SayYou("stumble against something hard... it feels like a statue.");
    return;
  }
  SayYou("discover a memorial statue dedicated to an ancient hero of Velmarian lore.");
  EndMessageLine();
  const int hero = Game.MemorialHero[place];
  if (hero < -1 || hero >= kMemorialPlaces) {
    FatalError("Invalid memorial statue index (%d: %d/%d).", hero, Game.CurrentLevelRow,
               Game.CurrentLevelColumn);
  }
  Say(HeroText(hero).c_str());
  Say("He is said to have been part of the adventuring party that six millennia ago defeated "
      "Chaos.");
  EndMessageLine();
  Say("At least that's your recollection from an old fairy tale...");
}

void PrayAtMemorialStatue() {
  const int place = MemorialPlace();
  const bool chaotic = GetPCAlignmentGroup() == 0;
  if (place < 0 || (!chaotic && Game.MemorialHero[place] == -1)) {
    if (chaotic) {
      SayYou("feel refused!");
    } else {
      Say("Nobody seems to be listening anymore.");
    }
    return;
  }
  if (chaotic) {
    SayYou("feel refused!");
    return;
  }
  const int hero = Game.MemorialHero[place];
  int marks = 0;
  for (int p = 0; p < kMemorialPlaces; ++p) marks += Game.MemorialPrayerMark[p] != 0 ? 1 : 0;
  if (marks == 4 || marks == 0 || Game.MemorialPrayerMark[place] != 0) {
    SayYou("feel blessed by some higher power!");
    AddPCBlessing((marks + hero) * 1000 + 1000);
    // The first prayer a hero hears is remembered, so that the heroes prayed
    // to later grant their boons in turn.
    if (marks == 0) Game.MemorialPrayerMark[place] = 1;
    return;
  }
  Game.MemorialPrayerMark[place] = 1;
  switch (marks) {
    case 1:
      if (PCHasIntrinsic(kLucky)) {
        for (int a = 0; a < kAttributeCount; ++a) ChangePCAttribute(a, 1);
        StatusRedrawFlags.all = 1;
        Say("Suddenly it feels as if Fate is repaying you as a compensation for some past cruelty "
            "towards you!");
      } else {
        AddPCIntrinsics(kLucky);
        SayYou("suddenly feel as if Fate will be slightly less cruel towards you in order to repay "
               "an old friendship!");
      }
      break;
    case 2:
      if (PCHasIntrinsic(kFateSmiles)) {
        for (int a = 0; a < kAttributeCount; ++a) ChangePCAttribute(a, 2);
        StatusRedrawFlags.all = 1;
        SayYou("feel empowered by a mighty spirit!");
      } else {
        AddPCIntrinsics(kFateSmiles);
        SayYou("suddenly feel as if you have won a guardian angel!");
      }
      break;
    default:
      SetPCFateFlags(kHigherPowerProtects, 0);
      SayYou("sense that from now on a higher power is protecting your very life!");
      break;
  }
}

}  // namespace varn
