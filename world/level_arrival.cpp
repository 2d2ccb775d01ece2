// The arrival feelings and the memorial statues. The per-turn effects of
// levels live in level_life.cpp.
#include "world/level_arrival.h"

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/text.h"
#include "core/windows.h"
#include "monsters/monster_creation.h"
#include "session/game_state.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr uint32_t kHigherPowerProtects = 0x400;
constexpr uint32_t kLevelFlagUnvisitedArea = 0x100;
constexpr int kBarbarian = 15;
constexpr int kDwarf = 5;
constexpr int kAntediluvianDwarf = 431;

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

void GreetIceCastle(int kind) {
  constexpr const char* kParts[] = {
      "enter the moat house area of the palace of the ice queen.",
      "enter the small court of the palace of the ice queen.",
      "enter the training grounds of the palace of the queen.",
      "enter the grand hallway of the palace of the ice queen.",
      "enter the inner courtyard of the palace of the ice queen.",
      "enter the frozen garden of the palace of the ice queen.",
      "enter the prison section of the palace of the ice queen.",
      "enter the grand antechamber of the palace of the ice queen. Hot springs and an icy storm "
      "create a deadly environment.",
      "enter the throne room of the palace of the ice queen.",
  };
  SayYou(kParts[kind - 94]);
  if (kind == kLevelKindIceCastleTrainingGrounds && IsFirstVisit())
    Say("You seem to stumble into the middle of a large battle.");
  if (kind == kLevelKindIceCastleThroneRoom && !IsPCBlind() && !IsPCDeaf()) {
    Say("Although it appears empty in its vastness it is filled with whispering and you sense many "
        "eyes resting on you!");
  }
}

void GreetCrystalCaves(bool blind, bool deaf) {
  if (blind) {
    Say("A sudden burst of bright light blows away your blindness... although the searing light "
        "around you almost immediately hurts your eyes to the utmost!");
    Game.StatusCounters.blindness = 0;
    StatusRedrawFlags.all = 1;
  }
  if (deaf) {
    Game.StatusFlags.EarsPlugged = 0;
    Game.StatusCounters.deafness = 0;
    Say("A burst of light seems to blow through your head clearing your hearing!");
  }
  SayYou("have entered a strange area of crystal-filled caves that seem to glow from within with "
         "glistening lights of an almost searing quality.");
  Say("Heavenly choirs resound in the distance!");
}

// The feelings of the kinds with more than one line of rules.
void GreetByKind(int kind, bool blind, bool deaf, bool sees) {
  switch (kind) {
    case 0:
      if (sees) {
        Say("These rooms look like the dungeon of an arena. The ground is covered with sand.");
      } else {
        SayYou("feel sand beneath your feet.");
      }
      SayYou("smell the fragrance of sweat and blood.");
      break;
    case 1:
      if (!blind) {
        SayYou("enter a huge cavern. It seems to be larger than anything you have ever seen "
               "before.");
      } else if (!deaf) {
        SayYou("suddenly hear hollow echoes.");
      }
      break;
    case 2: Say("The air of this level is filled with a strange smell."); break;
    case 3:
      if (sees) {
        SayYou("enter a huge cavern, which seems to be hewn from the stone. Several globes of "
               "bright light floating in the air illuminate the cave very efficiently. In the "
               "distance beautiful stone buildings are scattered throughout the cavern. The "
               "workmanship is obviously of dwarven origin. You seem to have entered an ancient "
               "dwarven city!");
      } else {
        Say("This level seems to be filled with fresh air and you feel warmth on your skin.");
        if (!deaf && IsShopAttended()) SayYou("hear the sound of many feet in the distance.");
      }
      break;
    case 4:
      if (blind) {
        SayYou("smell trees!");
        if (!deaf) SayYou("also notice grating and rustling sounds.");
      } else {
        SayYou("enter a huge cavern which seems to be lit by some kind of unnatural light "
               "emanating from the ceiling high above you. The air is moist, but the greatest "
               "surprise of all is, that you are surrounded by a forest! Moments later you are "
               "even more surprised, when you notice, that all trees seem to be animated!");
      }
      break;
    case 6:
      Say("The air suddenly is filled with the stench of death.");
      if (!blind) {
        Say("The stone is colored in strange gray shades and everything seems to be decaying, "
            "rotting and dying slowly.");
      }
      break;
    case 7:
      if (!deaf || !blind) Say("Water seems to be constantly dripping from the ceiling of this level.");
      break;
    case 8:
      Say("This whole level seems to be filled with emotions of terror, sorrow, pain and death...");
      if (!deaf) Say("eery echoes foreshadow death!");
      break;
    case 9:
      Say("This level is very hot.");
      if (!blind) Say("The rocks are glowing in a bright light.");
      break;
    case 10:
      if (!blind) Say("There are flashy lights all over this level.");
      break;
    case 11: Say("Stormy winds howl through these tunnels."); break;
    case 12: SayYou("suddenly sense an intense tension."); break;
    case 13: Say("This level somehow seems to be removed from the rest of the world."); break;
    case 14:
      Say("The air on this level is cold.");
      if (!blind) Say("The level is quite dark and the rocks seem to be closing in upon you.");
      break;
    case 16:
      Say("The ground seems to be covered with a very slippery layer of ice.");
      if (!PCHasIntrinsic(kColdResistance)) Say("It's cold here!");
      break;
    case 17:
      if (Game.Misc.ChaosIncursionStopped == 0) {
        Say("This level is very strange... the walls are hard to see, everything seems to blur "
            "and you feel slightly dizzy.");
      }
      break;
    case 18:
    case 19:
      if (HasLevelFlag(kLevelFlagUnvisitedArea) != 0) {
        PrintYouMessage("feel %sexcited.", kind == kLevelKindGreatSpecialArea ? "truly " : "");
      }
      break;
    case 25:
      if (blind) {
        SayYou("feel that you have entered a safe place.");
      } else {
        SayYou("enter Vezavoz, a tiny hamlet consisting of a few primitive cottages, a shop and a "
               "village hall. Trees grow peacefully between the small homes of the local "
               "populace. You feel at ease.");
      }
      break;
    case 39:
      for (const char* text : {"feel watched.", "shiver.", "shiver really bad!"}) {
        SayYou(text);
        EndMessageLine();
      }
      break;
    case 40: SayYou("smell the reek of sulphur, steel and oil."); break;
    case 42:
      if (!blind) Say("The sun shines much brighter in this part of the forest. Flowers grow everywhere.");
      if (!deaf) Say("Birds sing all over the place.");
      Say("The air is very refreshing. You feel at peace.");
      break;
    case 43: Say("This location reeks with death, decay, corruption and hopelessness."); break;
    case 44:
      if (!blind) {
        SayYou("enter a derelict and muddy settlement populated by equally derelict and muddy "
               "persons.");
      }
      break;
    case 45:
    case 46:
    case 47: Say("The air on this level is searingly hot!"); break;
    case 49: {
      if (!blind) SayYou("have entered a small cave.");
      const int race = Game.Identity.race;
      if (Game.Identity.classIndex != kBarbarian && race != 1 && race != 8 && race != 9) {
        Say("A lingering menace seems to loom over this place. You feel as if you should not stay "
            "for too long.");
      }
      break;
    }
    case 50:
      SayYou(blind ? "feel at peace." : "immediately feel at peace in this beautiful clearing.");
      break;
    case 51:
    case 52: SayYou(blind ? "breathe ancient dry air." : "enter an ancient labyrinth."); break;
    case 53:
      SayYou(blind ? "have entered a center of power." : "enter an ancient large chamber full of runes.");
      break;
    case 54:
      if (!blind) SayYou("enter a very dirty and somewhat dark cave.");
      break;
    case 63:
      if (!blind) SayYou("stand at the bottom of a *very* deep rift.");
      break;
    case 64:
      if (!blind) SayYou("enter the halls of an ancient library.");
      if (!deaf) Say("Everything is dead silent.");
      Say("The air is musty and stale.");
      break;
    case 65: Say("These caverns almost seem to be endless."); break;
    case 67:
      if (!blind) Say("This strange tree dungeon has a very eerie feeling to it.");
      break;
    case 68: Say("This level appears peaceful although it has a very eerie atmosphere."); break;
    case 69:
      Say("This part of infinity seems to be special in a very eerie way. You wonder whether you "
          "would be able to find it ever again...");
      break;
    case 70:
      if (!blind) Say("This dungeon is very dusty.");
      break;
    case 77: SayYou("feel some sinister presence."); break;
    case 78:
      if (!blind) {
        SayYou("enter a bustling village. Beings from all kinds of races abound and are scurrying "
               "about. Everyone seems to be very active.");
      }
      break;
    case 80: Say("Some strange energy fills the air and causes your skin to itch."); break;
    case 82:
      if (!blind) {
        Say("These ancient caves are covered with marks from huge reptiles... hundreds of such "
            "marks.");
      }
      break;
    case 83:
      if (!blind) {
        Say("The walls of this level are covered with black silk, the floor is made from "
            "obsidian. There are almost no lights and except for some whispers emanating from the "
            "shadows and dark corners of this area deadly silence is ruling here.");
      }
      break;
    case 84: Say("You feel touched by the forces of Chaos..."); break;
    case 85:
      SayYou("enter the ancient street of a long-dead and even longer-forgotten city. Various "
             "trees and shrubs have overgrown the monuments of a former civilization. Strange "
             "unknown runes cover what remains of ancient palaces and buildings. Some foreboding "
             "evil seems to lurk beneath the peace of death emanating from this strange place.");
      break;
    case 86:
      if (blind) {
        Say("The ground seems to be shifting beneath your feet in slow but steady motions... as if "
            "this landscape was constantly rearranging itself.");
      } else {
        Say("This strange maze seems to change even while you watch the endless tunnels.");
      }
      break;
    case 87:
      SayYou("feel that this maze level is special in some respect... its convoluted tunnels "
             "remind you of the brain tunnels of some sinister power lurking beneath the surface "
             "of the world, and ready to strike at any intruders!");
      break;
    case 88:
      SayYou("enter the remains of a once proud complex. Its former glory is covered by shrubs, "
             "trees and bushes of all kinds. Beneath the foliage you see myriads of bugs crawling "
             "around.");
      break;
    case 89:
      SayYou("enter ancient halls. The crumbling walls depict the deeds of great heroes in slowly "
             "vanishing colors. The air is moist and bugs seem to be crawling around everywhere.");
      break;
    case 90:
    case 91:
      SayYou("enter a rather unremarkable cave complex. An easy wind is going and you feel that "
             "life is rife with new experiences to make!");
      break;
    case 105:
    case 106:
    case 107:
    case 108:
      Say("These caves reek of danger. Something slithering and vile seems to be lurking in the "
          "dark shadows and around every corner. Broken dwarven bones cover the floor.");
      break;
    case 109:
      Say("The air itself seems to be filled with the smell of an ancient, dry and slithering "
          "death... waiting for you. Myriads of bones cover the ground.");
      break;
    case 110:
      Say("This glade seems to be ancient. You sense an aura of valor, despair and death.");
      break;
    case 111:
      Say("These halls appear vast and ancient.");
      if (!blind) {
        SayYou("are impressed by the ancient stonemasonry that carved these halls from the heart "
               "of the mountains.");
        if (Game.Identity.race == kDwarf) {
          Say("Clearly your ancient forefathers have built these halls. What a marvelous wonder! "
              "And what mysteries might be hidden here?");
        } else {
          SayYou("wonder what race could have been able to create such works at the dawn of "
                 "time...");
        }
      }
      break;
    case 112:
    case 113:
    case 114: SayYou("descend even deeper into these vast and ancient halls..."); break;
    case 115:
      if (!blind) {
        SayYou("stand in the ruined courtyard of an incredibly ancient dwarven palace. Although it "
               "must have been uninhabited for millenia, traces of true greatness still remain and "
               "speak greatly of the skill of the ancient dwarven people that erected this once "
               "splendid place.");
      }
      break;
    case 116:
      if (!blind) SayYou("enter a massive dungeon, obviously built by dwarven hands. It appears to be ancient...");
      break;
    case 117:
      if (!blind) {
        Say("Before you mighty halls of intricate dwarven craftsmanship extend into the depths of "
            "Velmaris. They seem silent and long lost.");
      }
      SayYou("sense some wondrous magic brimming in the air. Ancient. Lurking. Observing.");
      break;
    case 118:
      if (!blind) {
        SayYou("have obviously entered the royal halls of an ancient dwarven people, long left to "
               "the hand of time but still exhibiting the great splendor of its original "
               "majesty.");
      }
      if (GetMonsterTypeDeathCount(kAntediluvianDwarf) == 0) {
        SayYou("sense something truly ancient... somewhere.");
      }
      break;
    case 119:
      SayYou("enter a damp and musky cave system. Water drips from the ceiling and mushrooms seem "
             "to grow in many places.");
      break;
    case 120:
      Say("These caves reek of musk, dampness and general rot. Mushrooms grow everywhere and you "
          "feel slimy tendrils gripping after your neck.");
      break;
    case 121:
      SayYou("have entered a particularly dank part of the cave system. Water is dripping from "
             "mushrooms covering the ceiling, the air is warm and a rotten stench permeates "
             "everything.");
      break;
    case 122:
      SayYou("enter a hidden camp site, reeking of musky oil and unwashed creatures of darkness. "
             "You feel uneasy.");
      break;
    case 123:
      SayYou("feel as if the time has come for a final showdown... maybe your greatest challenge "
             "ever!");
      EndMessageLine();
      SayYou("sense that you will need each and every trick you ever learned to survive in this "
             "nightmare!");
      EndMessageLine();
      VoiceSays("A whispering voice in your mind urges", "%s", "Try to avoid distraction!");
      break;
    case 124:
      SayYou("enter a recently built and wild borderlands settlement. Shoddy buildings have been "
             "carved from the mountains in great haste and all kinds of dubious characters mingle "
             "among some settlers.");
      if (!blind) {
        Say("A small and orderly monastery looks over the settlement.");
      } else if (!deaf) {
        SayYou("hear the bells of a small monastery or church ringing in your ears.");
      }
      break;
    case 125:
      if (!blind) {
        Say("Gray and orderly halls, hewn from solid granite with great care, stretch before your "
            "eyes.");
      }
      Say("The air here is dry and reeks of ancient paper.");
      break;
    case 126:
      SayYou("enter a series of convoluted tunnels with low ceilings. This area is very silent - "
             "all sounds appear muffled!");
      break;
    case 127: GreetCrystalCaves(blind, deaf); break;
    case 128:
      if (Game.Vitals.turnCounter == 0) {
        SayYou("are magically pushed into the arena of ChAoS for your first battle!");
        SayYou("smell the fragrance of sweat and blood.");
        if (!deaf) Say("The crowd is roaring!");
      }
      break;
    default:
      if (kind >= kLevelKindIceCastleFirst && kind <= kLevelKindIceCastleThroneRoom)
        GreetIceCastle(kind);
      break;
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
