// The Chaos gate and the journey through Primal Chaos: a scripted sequence
// that ends the game for nearly everyone, and leads the few who wear the
// insignia of Chaos to the final battle.
#include <string>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "state/game_events.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// ReopenChaosGate does nothing while the PC's x is below this column.
constexpr int kLeastLeverColumn = 20;
// The value PerishInChaos stores in Game.GameEndState.
constexpr int kDiedInChaos = 2;
// From this level on, a Chaos Knight counts as gate-resistant even without being crowned.
constexpr int kGateResistantLevel = 40;

// One step of the journey: the message, then the swirl of Chaos.
void Say(const char* text) {
  // The text goes in as an argument of "%s", so a percent sign in it would not be read as a
  // format.
  PrintMessage("%s", text);
  ForceMoreNow();
  DrawChaosNoise(1);
}

// As Say, but the text starts with its verb, because PrintYouMessage supplies the subject.
void SayYou(const char* text) {
  PrintYouMessage("%s", text);
  ForceMoreNow();
  DrawChaosNoise(1);
}

void Speak(const char* words) {
  PrintQuotedMessage("%s", words);
  ForceMoreNow();
  DrawChaosNoise(1);
}

// Every journey that does not reach the final battle ends here, and nothing
// brings the PC back from it.
void PerishInChaos(const char* ending) {
  // The death is prepared first: the ending text and the flag that forbids a rescue are in place
  // before the hit points drop to 0, so whatever reacts to that already finds them. The function
  // returns normally, so each caller has to stop the journey itself by returning false or leaving.
  SetEndingDescription(ending);
  Turn.DeathCannotBeSaved = 1;
  AddGhostCreationBonus(-10000);
  SetPCHitPoints(0, kHitPointsByDamage);
  Game.GameEndState = kDiedInChaos;
  GainCorruption(kChaosBeingCorruption);
  NotifyGameEvent(kPCDiedEvent);
}

bool WearsAtNeck(int kind) { return ItemTypeAtBodyPart(kNeckPart) == kind; }

// The hand that holds the kind, or -1.
int HandHolding(int kind) {
  // The right hand is asked first and wins when both hands hold the kind.
  if (ItemTypeAtBodyPart(kRightHandPart) == kind) return kRightHandPart;
  if (ItemTypeAtBodyPart(kLeftHandPart) == kind) return kLeftHandPart;
  return -1;
}

bool IsCrowned() { return Game.PCIsCrowned != 0; }

// How far the trident carries the PC. kDone means no shortcut at all: the traveller still has to
// pass absorption and tentacles. kDeepRealm skips these two and goes on at the denizens, and
// kPresence skips the denizens as well.
enum class Journey { kDone, kDeepRealm, kPresence };

// Two crowned kinds of PC get a shortcut, tested from the better one down. Anyone else who holds
// the trident loses it and goes the long way; without a trident nothing is printed and the result
// is the same kDone.
Journey TryTheTrident() {
  const int hand = HandHolding(kTridentOfTheRedRooster);
  if (hand < 0) return Journey::kDone;
  Say("Suddenly you are surrounded by pure swirling Chaos.");
  Say("For a moment you resist the swirling forces...");
  // The alignment must be 5000 or more. A crowned PC who fails here through a curse or doom drops
  // to the neutral test below, and loses the trident if that fails too.
  if (IsCrowned() && Game.Misc.alignment > 4999 && !PCHasOwnOrInnateIntrinsic(kCursed) &&
      !PCHasOwnOrInnateIntrinsic(kDoomed)) {
    Say("...and then suddenly your weapon erupts into action.");
    SayYou("take up speed... a lot of it...");
    Say("...and race through the swirling Chaos evading strange and terrifying figures...");
    Say("...looming shadows...");
    Say("...and things you don't want to remember.");
    return Journey::kPresence;
  }
  if (IsCrowned() && GetPCAlignmentGroup() == kNeutralGroup) {
    Say("...before endless legions of looming horrors can fall upon you, your weapon catapults "
        "you into the depths of this terrifying realm!");
    return Journey::kDeepRealm;
  }
  Say("...but then your weapon slips from your hand!");
  // The trident removed here no longer counts when FaceThePresence looks at the hands.
  DeleteItemAtBodyPart(hand);
  return Journey::kDone;
}

// The PC who is no servant of Chaos; false when it perished.
bool SurviveTheAbsorption() {
  // Called for a PC outside the chaotic group. Just an amulet of resurrection gets it through, and
  // that merely leads on to PassTheTentacles, which judges the alignment score itself.
  SayYou("are immediately absorbed by the forces of Primal Chaos... it's too late to feel remorse.");
  if (WearsAtNeck(kAmuletOfLifeSaving)) {
    Say("Your amulet starts to glow in a silvery light, but before it is able to activate its "
        "magical power, it is completely dissolved by Primal Chaos!");
    DeleteItemAtBodyPart(kNeckPart);
    PerishInChaos("entered the plane of Primal Chaos");
    return false;
  }
  if (!WearsAtNeck(kAmuletOfResurrection)) {
    PerishInChaos("entered the plane of Primal Chaos");
    return false;
  }
  Say("Your amulet starts to glow in a silvery light!");
  Say("Primal Chaos immediately tries to dissolve it but the amulet prevails with an incredible "
      "inner power!");
  Say("Your body is restored and you continue onwards!");
  Say("The amulet is destroyed in the process!");
  // The amulet is used up, which leaves the neck bare for the rest of the journey.
  DeleteItemAtBodyPart(kNeckPart);
  return true;
}

// The gate itself; false when the PC perished.
bool PassTheTentacles() {
  SayYou("stumble into the gate. Swirling Chaos immediately envelops you.");
  SayYou("feel at home...");
  Say("...somewhat.");
  Say("A huge mass of writhing tentacles approaches you.");
  // Passing takes an alignment of -5000 or lower: -5000 passes, -4999 ends the journey. This is
  // stricter than asking for the chaotic group, so a mildly chaotic PC who skipped the absorption
  // can still perish here.
  if (Game.Misc.alignment > -5000) {
    Say("*yEt AnOtHeR oF tHoSe TiNy SeRvAnTs.*");
    Say("*YoUr StAtUs WiLl Be InCrEaSeD!*");
    PerishInChaos("was transformed into a true servant of Chaos");
    return false;
  }
  Say("*PaSs, PuRe OnE!*");
  Say("The writhing mass retreats into the swirling chaos.");
  Say("You float onwards.");
  Say("After a couple of eons a huge chaos knight blocks your passage.");
  // The second test of this stage: a PC of sufficient alignment must also be crowned, or the
  // knight kills it.
  if (IsCrowned()) {
    Speak("I bOw BeFoRe ThEe, My LoRd!");
    Say("The knight disappears in a flash of scintillating colors.");
    return true;
  }
  Speak("Ye ArT nOt My LiEgE lOrD!");
  Say("With that he draws a huge sword and carves you into two pieces.");
  PerishInChaos("was sliced in half by an eternal Chaos guardian");
  return false;
}

bool PassTheDenizens() {
  SayYou("are now very deep in the realms of Chaos.");
  Say("Suddenly you are surrounded by multi-tentacled horrors of unspeakable might.");
  // Corruption level 17 is the least that passes, while a Chaos Knight passes at any level. A
  // neutral PC brought here by the trident meets this test without having met the tentacles.
  if (CorruptionLevel() <= 16 && Game.Identity.classIndex != kChaosKnight) {
    Say("*NoT oNe Of Us, NoT oNe Of Us!*");
    Say("Millions of them shred you to pieces within seconds.");
    PerishInChaos("was shredded to pieces by the inhabitants of the planes of Chaos");
    return false;
  }
  Say("*OnE oF uS, oNe Of Us!*");
  Say("The denizens of terror and chaos allow you to pass.");
  return true;
}

// The last stage, and so without a result: it ends either in PerishInChaos or in the location that
// EnterLocationUnderPC opens.
void FaceThePresence() {
  SayYou("venture even deeper into this strange and fascinating realm...");
  Say("Suddenly a huge shadow looms over you.");
  SayYou("sense an almost almighty presence of a very sinister and evil force.");
  Speak("Welcome, tiny mortal!");
  Speak("Or rather... lest ye be confused...");
  Speak("WeLcOmE, tInY mOrTaL!");
  Speak("*snicker*");
  Speak("It's almost surprising that you got this far.");
  if (Game.Identity.classIndex == kChaosKnight) {
    Speak("I am Ruzaz Zizozo, the supreme Overlord of Chaos, the very lord whom you swore to "
          "serve when you first took up your spiked armour.");
  } else {
    Speak("I am Ruzaz Zizozo, the supreme Overlord of Chaos, and every horror you met on your "
          "way here serves at my whim.");
  }
  Speak("Once I was like you, therefore I know ambition.");
  Speak("It will be a pleasure to squash you like a bug, if...");
  Say("The huge form seems to scan you in some indeterminable way.");
  // The hands are looked at now and not remembered from the start, since TryTheTrident may have
  // removed the trident meanwhile.
  const bool trident = HandHolding(kTridentOfTheRedRooster) >= 0;
  const bool sceptre = HandHolding(kSceptreOfChaos) >= 0;
  // All three places must be right: crown on the head, medal at the neck, and trident or sceptre
  // in either hand. The medal needs the same neck slot as the amulets, so a PC who was restored by
  // the amulet of resurrection arrives with nothing there and fails.
  if (ItemTypeAtBodyPart(kHeadPart) != kCrownOfChaos || !WearsAtNeck(kMedalOfChaos) ||
      !(trident || sceptre)) {
    Speak("*YOU DARE TO FACE ME WITHOUT CORRECTLY WEARING THE INSIGNIA OF ABSOLUTE CHAOS?!?*");
    Speak("*yOu WilL sUfFeR fOr ThIs OfFeNsE!*");
    Say("Billions of chaos creatures swarm all over you and completely tear you apart.");
    PerishInChaos("was devoured after failing the final test");
    return;
  }
  // With both weapons in hand the trident decides which speech is heard; the outcome is the same.
  if (trident) {
    Say("Suddenly the huge form seems to shiver!");
    Speak("Uh, you got *that*?");
    Speak("AnYwAyS -- iT wOn'T hElP yOu!");
    Say("The huge form turns upon you with intense rage!");
  } else {
    Speak("Yes, you seem to be wearing the insignia correctly.");
    Speak("It WiLl Be A pLeAsUrE tO sHrEd YoU iN mElEe!");
  }
  Say("The environment changes to a huge landscape...");
  // None of the stages moves the PC, so the square under it is still the one where the journey
  // began.
  EnterLocationUnderPC();
}

// A balor of the level (a greater balor when there is none) that is no
// companion, or null.
Monster* FindLeverGuard() {
  // The whole list is searched for one type before the next, so a greater balor is chosen just
  // when no balor qualifies, whatever their order in the list.
  for (int type : {kBalor, kGreaterBalor}) {
    // The walk starts behind the head, which is not looked at as a monster.
    for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
      Monster* monster = node->monster;
      // A negative x is no map column, and the caller needs the guard's old square to move it
      // from.
      if (monster != nullptr && monster->type == type && monster->attitude != kAttitudeCompanion &&
          monster->x >= 0) {
        return monster;
      }
    }
  }
  return nullptr;
}

// Blocks until '@' is typed. The screen is refreshed first so that the prompt shows while waiting,
// and the line is emptied afterwards for the next message.
void PressAtToContinue() {
  PrintMessage("[Press '@' to continue]");
  RefreshScreen();
  WaitForKeyIn("@");
  FlushMessageLine();
}

}  // namespace

bool IsGateResistant() {
  return IsCrowned() ||
         (Game.Identity.classIndex == kChaosKnight && Game.Vitals.level >= kGateResistantLevel);
}

void StepOnChaosGate() {
  // Taken once at the start: a PC who cannot see the square gets the groping messages and is
  // spared the confusion.
  const bool seen = PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y);
  // A nonzero value means the gate is closed, and the question about entering is not reached.
  // ReopenChaosGate sets it back to 0.
  if (Game.Misc.ChaosIncursionStopped != 0) {
    PrintYouMessage("%s", seen ? "face an empty archway." : "stumble against some kind of arch.");
    return;
  }
  if (seen) {
    PrintYouMessage(
        "face a gate leading into the Primal Plane of Chaos itself. Swirling colors intrude upon "
        "your eyes and your mind.");
    if (IsGateResistant()) {
      PrintYouMessage("easily resist the confusing sight.");
    } else {
      PrintYouMessage("no longer manage to think clearly.");
      // One or two are added, as Random counts from 0.
      AddPCConfusion(Random(2) + 1);
    }
  } else {
    PrintYouMessage("stumble against some kind of opening.");
  }
  // The journey starts from the gate's square, and the final battle is
  // reached through it.
  if (AskDoYouWant("enter it", 0)) TraversePrimalChaos();
}

// Runs the stages in order, with `alive` carrying the result from one to the next. There is no
// early return, so the block of unskippable messages is closed and the screen redrawn after a
// death too.
void TraversePrimalChaos() {
  BeginUnskippableMessages();
  // Life saving is taken away before any stage can kill the PC.
  if (WearsAtNeck(kAmuletOfLifeSaving)) {
    PrintMessage("Your %s suddenly disappears.", ItemName(GetItemAtBodyPart(kNeckPart)).c_str());
    SayYou("hear distant laughter...");
    DeleteItemAtBodyPart(kNeckPart);
  }
  Journey journey = TryTheTrident();
  bool alive = true;
  if (journey == Journey::kDone) {
    if (GetPCAlignmentGroup() != kChaoticGroup) alive = SurviveTheAbsorption();
    if (alive) alive = PassTheTentacles();
    // A PC who took the long way now stands where the neutral trident bearer arrives, so both go
    // through the same denizens test below.
    journey = Journey::kDeepRealm;
  }
  if (alive && journey == Journey::kDeepRealm) alive = PassTheDenizens();
  // Reached directly from the trident when it returned kPresence, as both tests above are skipped
  // then.
  if (alive) FaceThePresence();
  EndUnskippableMessages();
  RedrawGameScreen();
}

// Puts levers back and opens a closed gate again. It acts on the main dungeon's bottom level
// alone, and just while the gate is closed.
void ReopenChaosGate() {
  if (CurrentLevelKind() != kLevelKindMainDungeonBottom || Game.Misc.ChaosIncursionStopped == 0 ||
      Game.Vitals.x < kLeastLeverColumn) {
    return;
  }
  int x = -1;
  int y = -1;
  FindFeature(kFeatureLever, &x, &y);
  // A lever that is still in its ordinary state ends the attempt; x stays negative when there is
  // none. After this both variables serve as loop counters.
  if (x >= 0) return;
  bool changed = false;
  for (x = 0; x < MapWidth; ++x) {
    for (y = 0; y < MapRows(); ++y) {
      // Levers in view or under the PC are left alone, so the PC does not watch one change.
      if (GetFeature(x, y) != kFeatureMagicLever || PCCanSeeSquare(x, y) ||
          (x == Game.Vitals.x && y == Game.Vitals.y)) {
        continue;
      }
      // A monster on the square blocks the change unless it is a balor of either type, which then
      // serves as the guard where it stands.
      const Monster* standing = GetMonsterAt(x, y);
      if (standing != nullptr && standing->type != kBalor &&
          standing->type != kGreaterBalor) {
        continue;
      }
      PlaceFeature(x, y, kFeatureLever);
      changed = true;
      if (standing != nullptr) continue;
      if (Monster* guard = FindLeverGuard()) {
        // Asked before the move, because the message is about the guard vanishing from its old
        // square.
        if (CanPCSeeMonster(guard)) {
          PrintMessage("%s suddenly disappears in a hurry.", GetMonsterSubjectName(guard).c_str());
        }
        MoveMonsterTo(guard->x, guard->y, x, y, guard);
      }
    }
  }
  // With every lever still pulled, the gate stays closed.
  if (!changed) return;
  // From here on StepOnChaosGate offers the journey again.
  Game.Misc.ChaosIncursionStopped = 0;
  NotifyGameEvent(kLeverMovedEvent);
  Beep();
  PrintYouMessage("suddenly feel a surge of corruption washing over the level...");
  PressAtToContinue();
  PrintMessage("...as if someone or something had reopened the gate!");
  PressAtToContinue();
}

}  // namespace varn
