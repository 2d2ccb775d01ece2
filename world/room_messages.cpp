// What the PC meets on walking into a room: the room's permanent feature
// makes itself felt every time, its one-shot event only once.
#include <string>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "state/command_ids.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "records/hints.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "town/fortunes.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Compares the PC's square with the previous one and, when the room has changed, shows the new
// room's feature and then runs its pending event. EnterRoomMessages is the way in: it asks whether
// the PC sees into the room and hands the answer to ShowRoomFeature and RunRoomEvent, which pick a
// text for sight, for hearing or for neither. Events can also change attributes, hit points, power
// or status in Game. The announced bit in the room's flags is what one visit leaves for the next,
// and it decides whether a more prompt is forced around the text.
constexpr int kRoomInterruption = 13;

// The permanent feature's text; true when something was shown.
bool ShowRoomFeature(int feature, bool sight) {
  bool deaf = IsPCDeaf();
  // For features that must be seen. It hands back `sight`, so a case can return the result
  // directly: without sight nothing is printed and the caller neither forces a prompt nor marks
  // the room as announced.
  auto seen = [sight](const char* text) {
    if (sight) PrintMessage("%s", text);
    return sight;
  };
  // For smells, feelings and the like, which reach the PC without sight. The fixed true lets a
  // case print and return in one statement.
  auto told = [](const char* text) {
    PrintMessage("%s", text);
    return true;
  };
  switch (feature) {
    case 0:
      return seen("This room seems to be incredibly ancient.");
    case 1:
      PrintYouMessage("sense the presence of some supernatural entity of benevolent nature.");
      return true;
    case 2:
      PrintYouMessage("sense the presence of some supernatural entity of malevolent disposition.");
      return true;
    case 3:
      return told("The air of this room is filled with a very rich flavor.");
    case 4:
      return told("This room seems to be tainted by evil.");
    case 5:
      return told("The aura of this room seems to be devoid of all life!");
    case 6:
      return seen("The walls and the ceiling of this room are sewn with cracks.");
    case 7:
      return told("This room is very humid.");
    case 8:
      return told("The atmosphere of this room makes your skin tingle!");
    case 9:
      return told("The air in this room is stale in a highly unnatural way.");
    case 10:
      PrintMessage("This room seems to be filled with a deadly and chilling silence.");
      if (!deaf) PrintMessage("All sounds are muffled.");
      return true;
    case 11:
      PrintMessage("This room seems to vibrate with life.");
      // This line needs no sight, so the result of seen() below is dropped and the case reports
      // true even when the insects stay unseen.
      seen(
          "Insects are crawling everywhere, strange mushrooms cover the walls and moss is growing at the "
          "ceiling.");
      return true;
    case 12:
      return seen("The walls of this room seem to be made from pure obsidian.");
    case 13:
      return seen("The floor of this room is covered with puddles of ancient dried blood.");
    case 14:
      return seen("The walls of this room are covered with ancient runes.");
    case 15:
      return seen(
          "The walls of this room are scarred by the signs of many fights. Most parts of the room are "
          "heavily damaged.");
    case 16:
      return told("The air of this room is filled with the smell of carrots.");
    case 17:
      return seen("The walls of this room are covered with leering visages of demons of all kind!");
    case 18:
      return told("The air of this room refreshes you and sharpens your spirits!");
    case 19:
      // Sight wins over hearing: a seeing PC gets the insects, a PC without sight hears the
      // crunch, and one who is also deaf notices nothing, which is reported as false.
      if (sight) {
        PrintMessage(
            "Hundreds of tiny insects are crawling beneath your feet and the whole ground seems to be covered "
            "with tiny white eggs!");
        return true;
      }
      if (deaf) return false;
      PrintYouMessage("hear a crunching sound beneath your feet.");
      return true;
    case 20:
      return told("The floor of this room seems to be very sticky.");
    case 21:
      return seen("Strange lights flicker in this room.");
    case 22:
      return seen(
          "The skulls of many creatures are embedded in the walls. It's almost like being in the grave with "
          "them.");
    case 23:
      return seen(
          "The walls of this room are made of many small stones of uniform height; they almost look like "
          "shelves of books.");
    case 24:
      return told("This room smells of herbs and antiseptics.");
    case 25:
      return told("The air in this room seems to be magically charged.");
    case 26:
      return seen("This seems to be a very dull room.");
    case 27:
      return told("There seems to be a shifting breeze in this room.");
    case 28:
      if (sight) {
        PrintMessage(
            "You get the odd feeling that something is wrong with your perception of this room, but can't "
            "seem to tell what it is from just looking around.");
      } else {
        PrintMessage(
            "Something is oddly wrong with the location you just entered although you aren't yet sure what it "
            "might be.");
      }
      InterruptWalking(kRoomInterruption);
      return true;
    case 29:
      // The same ladder as feature 19: sight first, then the hollow steps, and false for a PC who
      // can neither see nor hear it.
      if (sight) return told("This seems to be some kind of ancient treasure vault.");
      if (deaf) return false;
      return told("Your steps suddenly sound hollow.");
    default:
      return false;
  }
}

// The caller runs this only with sight. An appearance of 18 or less costs a point of perception,
// while 19 or more earns a point of charisma; the shards then hit in both cases.
void RunMirrorEvent() {
  PrintMessage("The walls have mirrors with many distortions of your image.");
  EndMessageLine();
  if (GetPCAttribute(kAppearance) < 19) {
    PrintMessage("You can't stand the sight of your warped self.");
    ChangePCAttribute(kPerception, -1);
  } else {
    PrintMessage("You look great in all of them.");
    ChangePCAttribute(kCharisma, 1);
  }
  EndMessageLine();
  PrintMessage("All the mirrors shatter!");
  // Set before the hit, so that the description is already in place should the one to four points
  // of damage kill the PC.
  SetEndingDescription("was killed by shattering mirrors");
  HitPC(RollDice("1d4"));
}

// `event` is the number taken from the room, and an unknown number does nothing. Some cases tie
// their effect to sight and others apply it regardless, so check which side of the sight test a
// line stands on before moving it.
void RunRoomEvent(int event, bool sight) {
  bool deaf = IsPCDeaf();
  switch (event) {
    case 0:
      if (!deaf) PrintYouMessage("hear an eerie wail for a few seconds...");
      break;
    case 1:
      if (!sight) break;
      PrintYouMessage("notice a pale fading ball of light upon entering this room.");
      EndMessageLine();
      PrintMessage("It quickly disappears.");
      break;
    case 2:
      if (sight) PrintMessage("A rat scurries between your feet and disappears in a small hole in the ground.");
      break;
    case 3:
      if (sight) {
        PrintMessage("The breeze accompanying you causes some ancient bones on the floor to transform into dust.");
        EndMessageLine();
        PrintYouMessage("feel a sense of relief.");
      }
      // Stands outside the sight test: the healing comes even when the bones go unseen. The
      // comparison keeps the extra point from going above the maximum.
      if (Game.Vitals.hitPoints < GetPCMaxHitPoints()) ChangePCHitPoints(1, kHitPointsByHealing);
      break;
    case 4:
      // With no power left there is nothing to drain, so the shock is not mentioned either.
      if (GetPCPowerPoints() <= 0) break;
      PrintMessage("Upon entering this room you feel a strange magical shock!");
      Game.PowerPoints.powerPoints = 0;
      // The counter is changed directly in Game, so the status display has to be told to redraw
      // it.
      StatusRedrawFlags.power = 1;
      break;
    case 5:
      // A PC without a blessing gets no message, although the event is spent all the same.
      if (!IsPCBlessed()) break;
      PrintMessage("This room seems to be particularly unholy!");
      Game.StatusCounters.blessing = 0;
      StatusRedrawFlags.condition = 1;
      break;
    case 6:
      if (!deaf) PrintYouMessage("hear a strange \"*TCHUNK*\" in your vicinity.");
      break;
    case 7:
      if (sight) {
        PrintMessage(
            "For a few seconds you see a looming shade before you. It points its hand towards you in a "
            "threatening manner! Then it disappears.");
      }
      break;
    case 8:
      if (!sight) break;
      // A deaf PC sees the mouth move but learns nothing of what it says, so no fortune is drawn.
      if (deaf) {
        PrintMessage("For a moment a mouth appears on the wall and seems to say something!");
        break;
      }
      PrintQuotingMessage("A mouth appears on the wall and says: \"%s\".", RandomFortune(0).c_str());
      EndMessageLine();
      PrintMessage("Then it disappears.");
      break;
    case 9:
      if (sight) RunMirrorEvent();
      break;
    case 10:
      if (!sight) break;
      PrintMessage("Images of books and comfortable chairs line the walls.");
      // The trade is one point of strength for one of learning, and it happens only when the
      // images are seen.
      ChangePCAttribute(kStrength, -1);
      ChangePCAttribute(kLearning, 1);
      EndMessageLine();
      PrintMessage("Suddenly the images fade away!");
      break;
    case 11:
      if (!sight) break;
      PrintMessage("This room looks like a spa with a mud bath. You are hit in the face by a glob of hot mud!");
      // The flag is set before UpdateView below, so the view is worked out with the mud already in
      // the PC's face.
      Game.MudInFaceFlag = 1;
      StatusRedrawFlags.condition = 1;
      EndMessageLine();
      PrintMessage("Suddenly everything disappears!");
      UpdateView();
      OfferQuickHint(kWipeFaceCommand, "wipe your face");
      break;
    default:
      break;
  }
}

// The bit lives in the room's flags, so SaveRoomsChunk stores it with the level. Once it is set
// the flags are no longer zero, and FindPlainLitRoom passes the room over.
bool IsAnnounced(const Room* room) { return (room->flags & kRoomFlagAnnounced) != 0; }

}  // namespace

// Expects Game.Vitals to hold both the new and the previous square. Feature and event are handled
// independently, feature first, so a room with both shows both.
void EnterRoomMessages() {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  int previous_x = Game.Vitals.previousX;
  int previous_y = Game.Vitals.previousY;
  // RoomAt ends the program for a square off the map, so both squares are checked before it is
  // called.
  if (!IsOnMap(x, y) || !IsOnMap(previous_x, previous_y)) return;
  Room* room = RoomAt(x, y);
  // On turn 0 there is no earlier room, so the starting room counts as newly entered even if both
  // squares lie in it.
  const Room* previous = Game.Vitals.turnCounter == 0 ? nullptr : RoomAt(previous_x, previous_y);
  // Steps within one room stay silent unless SessionResumed is set, which lets the current room
  // speak again. Coming back from a square without a room counts as entering, because `previous`
  // is then null.
  if (room == nullptr || (room == previous && SessionResumed == 0)) return;
  if (room->permanent_feature != -1) {
    // Walking stops for any feature, even one that turns out to show nothing.
    InterruptWalking(kRoomInterruption);
    if (ShowRoomFeature(room->permanent_feature, PCSeesIntoRoom(room))) {
      // The prompt is forced on the first showing only; later visits print the text without it.
      // The bit must be tested before the next line sets it.
      if (!IsAnnounced(room)) ForceMoreNow();
      SetRoomFlags(room, kRoomFlagAnnounced);
    }
  }
  if (room->one_shot_event != -1) {
    InterruptWalkingUnlessAttacking(kRoomInterruption);
    // If the feature above has just been shown, the bit is already set and this prompt is left
    // out, even on the first visit.
    if (!IsAnnounced(room)) ForceMoreForNextMessage();
    int event = room->one_shot_event;
    // Cleared before the event runs, so it is spent whatever the PC notices. Mirror event 9, for
    // example, does nothing for a PC who cannot see, and it will not come back on a later visit.
    room->one_shot_event = -1;
    RunRoomEvent(event, PCSeesIntoRoom(room));
    ForceMoreNow();
    SetRoomFlags(room, kRoomFlagAnnounced);
  }
}

}  // namespace varn
