/*
 * Prints what the PC sees, hears and senses of the surroundings, in one pass per call.
 * UpdateLevelAtmosphere first compares the PC's square with the previous one to choose between a
 * shopkeeper's greeting and farewell, then goes through the level's flags and kind, where random
 * draws and listening checks decide which messages appear. The previous position must therefore
 * still describe the last step when the pass runs. A level's level_sound_flag carries state
 * between calls: while it is nonzero the keeper's full welcome is still due, and giving that
 * welcome clears it.
 */
#include "character/level_atmosphere.h"

#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/hints.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/arena.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// The level flags whose sounds and feelings this module plays.
constexpr uint32_t kShopSoundsFlag = 0x1;
constexpr uint32_t kRoyalTreasureFlag = 0x2;
constexpr uint32_t kPiousAuraFlag = 0x4;
constexpr uint32_t kHowlingWindFlag = 0x8;
constexpr uint32_t kSplashingFlag = 0x20;
constexpr uint32_t kChorusFlag = 0x40;
constexpr uint32_t kTensionFlag = 0x80;
constexpr uint32_t kRushingWaterFlag = 0x800;
constexpr uint32_t kHistoryFlag = 0x2000;
constexpr uint32_t kAnticipationFlag = 0x80000;

// From this alignment upwards a crowned PC no longer gets the chorus, nor the alignment it brings.
constexpr int kSaintlyAlignment = 1000;

constexpr int kPickUpHint = 28;
constexpr int kPayHint = 24;

bool CanPCHear() { return !IsPCDeaf() && !ArePCEarsPlugged(); }

bool Listens(int difficulty) { return PCSkillCheck(kSkillListening, difficulty) != 0; }

// A sound the PC hears now and then: by chance, or else by listening.
bool HearsNowAndThen(int difficulty) { return Random(500) == 0 || Listens(difficulty); }

// True on the step that enters a shop and false while the PC walks about inside it.
bool CameFromOutsideShop() { return !IsShopRoomAt(Game.Vitals.previousX, Game.Vitals.previousY); }

// The keeper's name when the PC sees and hears him, else the voice in the
// PC's head; `verb` follows it.
void KeeperSays(const Monster* keeper, bool seen, const std::string& verb,
                const std::string& text) {
  // A PC who is deaf, has plugged ears or can't see the keeper still gets the text, only from
  // another source.
  if (seen && CanPCHear()) {
    // The text goes in as an argument, not as the format, so a percent sign in a shop's or the
    // PC's name prints as it stands.
    MonsterSays(keeper, verb.c_str(), "\"%s\"", text.c_str());
  } else {
    VoiceSays(("A voice in your head " + verb).c_str(), "\"%s\"", text.c_str());
  }
}

void GreetInShop() {
  int keeper_x = -1;
  int keeper_y = -1;
  Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  if (keeper == nullptr) return;
  LevelInfo& level = CurrentLevelInfo();
  // Worked out before the flag is cleared below. Later turns inside the shop are not arrivals, so
  // they bring no new greeting, only the hints at the end.
  const bool arriving = level.level_sound_flag != 0 || CameFromOutsideShop();
  // This comes before the test for an unnoticed PC, so the skull is described even when the keeper
  // says nothing.
  if (arriving && CurrentLevelKind() == kLevelKindVezavoz && IsSkullOverVillageShop() != 0) {
    PrintMessage("A mummified skull hangs over the door of this shop.");
    EndMessageLine();
  }
  // The keeper can't greet a PC he doesn't notice; the hints are skipped along with the greeting.
  if (IsPCInvisible() && IsTheftUnnoticed()) return;
  if (arriving) {
    const int mode = Game.GameMode;
    // These two modes repeat the full welcome on every arrival. The others give it once per level,
    // while the flag is set, and a short "Welcome back" afterwards.
    if (mode == kGameModeTutorial || mode == kGameModeStandard) {
      MonsterOrVoiceSays(keeper, "booms", "A voice in your head booms",
                         "\"Welcome to %s!\n\nYou can pick any of my wares from the ground, "
                         "inspect them, then pay if you are convinced!\"",
                         ShopName().c_str());
      level.level_sound_flag = 0;
    } else if (level.level_sound_flag != 0) {
      KeeperSays(keeper, CanPCSeeMonster(keeper), "booms",
                 Format("Welcome to %s! You can pick up any of my wares from the ground, inspect "
                        "them, then pay if you are convinced!",
                        ShopName().c_str()));
      level.level_sound_flag = 0;
    } else {
      KeeperSays(keeper, CanPCSeeMonster(keeper), GetMonsterSoundVerb(keeper),
                 Format("Welcome back, %s!", Game.Identity.name));
    }
  }
  // Reached on every turn in the shop, not just on arrival, because the wares lie on squares
  // further in.
  if (HasItemsAt(PCX(), PCY())) OfferQuickHint(kPickUpHint, "pick up items");
  if (GetPCShopDebt() >= 1 && CanPayShopkeeper()) {
    OfferQuickHint(kPayHint, "pay");
  }
}

void SeeOffFromShop() {
  int keeper_x = -1;
  int keeper_y = -1;
  Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  if (keeper == nullptr) return;
  if (IsPCInvisible() && !IsTheftUnnoticed()) return;
  // No farewell comes during the first turn on a level, nor from a keeper who can't see the PC
  // leave.
  if (Game.Vitals.turnCounterOnLevel <= 1 || !MonsterCanSeePC(keeper)) return;
  KeeperSays(keeper, PCCanSeeSquare(keeper->x, keeper->y), GetMonsterSoundVerb(keeper),
             Format("Have a nice expedition, %s!", Game.Identity.name));
}

void PlayArenaCrowd() {
  // The crowd is louder in the right half of the map: only there does chance alone, without a
  // listening check, let the PC hear it.
  const bool right_half = PCX() >= MapWidth / 2;
  const bool in_room = IsRoomAt(PCX(), PCY());
  // When the listening check fails, the right half still gives one chance in 4 inside a room and
  // one in 12 outside.
  if (!Listens(250) && !(right_half && Random(in_room ? 4 : 12) == 0)) return;
  const char* name = Game.Identity.name;
  // The champion's chant wins over the arena master's, so a champion who has also killed the
  // master hears only the plain name.
  if (in_room && right_half && IsPCArenaChampion() != 0) {
    PrintYouMessage("hear the cries of the crowd: \"%s! %s! %s!\"", name, name, name);
  } else if (in_room && right_half && GetMonsterTypeDeathCount(kArenaMaster) > 0) {
    PrintYouMessage(
        "hear the cries of the crowd: \"%s for arena master! %s for arena master! %s for arena "
        "master!\"",
        name, name, name);
  } else {
    PrintYouMessage("hear the ecstatic cries of a large crowd!");
  }
}

void FeelGreed() {
  // Needs the amulet worn at the neck, and then comes up one time in 6. The amulet's status picks
  // the wording.
  if (ItemTypeAtBodyPart(kNeckPart) != kAmuletOfGreed || Random(6) != 0) return;
  switch (StatusAtBodyPart(kNeckPart)) {
    case kCursedStatus: PrintYouMessage("suddenly feel the urge to steal!"); break;
    case kBlessedStatus: PrintYouMessage("suddenly feel the urge to get very rich really soon!"); break;
    default: PrintYouMessage("suddenly feel a lust for gold!"); break;
  }
}

void PlayShopSounds() {
  int keeper_x = -1;
  int keeper_y = -1;
  Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  if (keeper == nullptr) return;
  const bool seen = CanPCSeeMonster(keeper);
  const std::string name = seen ? FormatMonsterDefiniteName(keeper, keeper->type) : "someone";
  // For a poor keeper the draws add up to 2/9 for the cash box or sigh, 4/9 for cursing and 3/9
  // for the bell. A keeper with 6 or more in the account counts money in place of the first draw
  // and curses in 1/3 of the cases.
  int sound = Random(3);
  if (sound == 0) {
    if (CurrentLevelInfo().shop_account >= 6) {
      PrintYouMessage("%s %s counting money.", seen ? "see" : "hear", name.c_str());
      NotifyGameEvent(kCountingMoneySoundEvent);
      return;
    }
    if (Random(3) != 0) {
      if (seen) {
        PrintYouMessage("see %s gloomily looking into %s cash box.", name.c_str(),
                        GetMonsterPossessive(keeper).c_str());
      } else {
        PrintYouMessage("hear a deep sigh.");
      }
      return;
    }
    // One poor keeper in three falls through to the curses below instead of sighing.
    sound = 1;
  }
  if (sound == 1) {
    PrintYouMessage("hear %s cursing shoplifters.", name.c_str());
    NotifyGameEvent(kCursingSoundEvent);
  } else {
    if (seen) {
      PrintYouMessage("see %s happily ringing the cash box bell.", name.c_str());
    } else {
      PrintYouMessage("hear the chime of a tiny bell.");
    }
    NotifyGameEvent(kBellSoundEvent);
  }
}

void PlayCasinoSounds() {
  if (Random(5) != 0) return;
  // Drawn only after the one in 5 above, so the jackpot comes about once in 500000 calls.
  if (Random(100000) == 0) {
    PrintYouMessage("hear a chime followed by the sound of many falling coins.");
    NotifyGameEvent(kJackpotSoundEvent);
    return;
  }
  static constexpr const char* kSounds[] = {"chime.", "gong.", "bell."};
  const int sound = Random(3);
  PrintYouMessage("hear a %s", kSounds[sound]);
  // The three chime events must follow each other in the order of kSounds, since the same index
  // picks both the word and the event.
  NotifyGameEvent(kFirstChimeSoundEvent + sound);
}

}  // namespace

void UpdateLevelAtmosphere() {
  const bool attended = IsShopAttended();
  if (attended && IsShopRoomAt(PCX(), PCY())) GreetInShop();
  // Only the step out of the shop counts. On the next turn the previous square is outside as well,
  // so the farewell isn't repeated.
  if (attended && !IsShopRoomAt(PCX(), PCY()) &&
      IsShopRoomAt(Game.Vitals.previousX, Game.Vitals.previousY)) {
    SeeOffFromShop();
  }
  if (HasLevelFlag(kTensionFlag) != 0) {
    const int mana = GetPCAttribute(kMana);
    // The chance grows with Mana: 20 gives 20 in 220, or one in 11, and 0 never passes.
    if (Random(mana + 200) < mana) PrintYouMessage("sense a certain tension.");
  }
  const bool hears = CanPCHear();
  // The listening check stands before the tile and hearing tests, so it is made even when one of
  // those then keeps the message back.
  if (HasLevelFlag(kRushingWaterFlag) != 0 && Listens(2000) &&
      GetTile(PCX(), PCY()) != kTileWater && hears) {
    PrintYouMessage("hear the sound of rushing water!");
  }
  if (hears && CurrentLevelKind() == kLevelKindArenaDungeon) PlayArenaCrowd();
  if (HasLevelFlag(kHistoryFlag) != 0 && Random(800) == 0) {
    PrintYouMessage("sense something of historical significance.");
  }
  if (HasLevelFlag(kAnticipationFlag) != 0 && Random(800) == 0) {
    PrintYouMessage(
        "shiver in anticipation of something special that you feel is going to happen.");
  }
  if (HasLevelFlag(kPiousAuraFlag) != 0 && Random(500) == 0) PrintYouMessage("sense a pious aura.");
  // The hearing and sainthood tests come first, so no chance is drawn for a PC who can't profit
  // from the chorus.
  if (HasLevelFlag(kChorusFlag) != 0 && hears &&
      !(Game.PCIsCrowned != 0 && Game.Misc.alignment >= kSaintlyAlignment) &&
      (Random(750) == 0 || Listens(1000))) {
    PrintYouMessage("hear the holy chants of a chorus %s.",
                    IsTempleRoomAt(PCX(), PCY()) ? "everywhere around you" : "in the distance");
    ChangePCAlignment(1);
    // The change of alignment is followed by a test for death, so that no further sounds play for
    // a dead PC.
    if (Game.Vitals.hitPoints <= 0) return;
  }
  if (HasLevelFlag(kRoyalTreasureFlag) != 0) {
    // A feeling, not a sound, so deafness doesn't matter here, unlike for the guard's steps below.
    FeelGreed();
    // Once a royal guardian has been killed, the steps are never heard again.
    if (hears && HearsNowAndThen(5000) && GetMonsterTypeDeathCount(kRoyalGuardian) == 0) {
      PrintYouMessage("hear the steps of the royal guard.");
    }
  }
  if (HasLevelFlag(kHowlingWindFlag) != 0 && hears && HearsNowAndThen(4000)) {
    PrintYouMessage("hear the wind howling.");
  }
  if (HasLevelFlag(kSplashingFlag) != 0 && hears && HearsNowAndThen(6000)) {
    PrintYouMessage("hear splashing sounds.");
  }
  if (HasLevelFlag(kShopSoundsFlag) != 0 && hears && attended && HearsNowAndThen(3000)) {
    PlayShopSounds();
  }
  if (CurrentLevelKind() == kLevelKindFlashyLights && hears) PlayCasinoSounds();
}

}  // namespace varn
