/*
 * Saves the game, goes on from what was saved, and gives names to monsters and the PC.
 * SaveGameCommand either saves and plays on or saves and ends the session, as a game option
 * decides. Playing on goes through SaveAndContinue, which writes the file, restarts the subsystems
 * and loads the file again, so the state is read back along the way and the callers redraw the
 * screen. NameMonsterCommand leads to NameMonster or, on the PC's own square, to RenamePC, which
 * moves the character's files to the new name.
 */
#include "commands/saving_commands.h"

#include <array>
#include <cstdio>
#include <string>

#include "character/action_guard.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "commands/look_mode.h"
#include "commands/player_turn.h"
#include "core/keymap.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/platform.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "session/game_lock.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kContinueAfterSavingOption = 2;
constexpr int kGameEndDied = 2;
constexpr int kGameEndSaved = 4;
constexpr int kTextDisplayMode = 1;
constexpr uint32_t kOwnNameFlag = 0x1;
constexpr int kLongestPCName = kPCNameSize - 1;
constexpr int kLongestMonsterName = kMonsterNameSize - 1;

bool ContinuesAfterSaving() { return Game.GameOptions[kContinueAfterSavingOption] != 0; }

void SetPCName(const std::string& name) {
  // A name that is too long is cut to fit the array, and the result always ends with a null
  // character.
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", name.c_str());
}

// The names of the files that belong to a character: the save game, the
// backup, the emergency save and the auto-save slots.
struct SaveFileNames {
  std::string save;
  // Index 0 is the backup, 1 the emergency save and 2 onwards the auto-save slots, which leaves
  // room for five of them. RenamePC pairs old and new files by index.
  std::array<std::string, 7> others;
};

// The names follow the PC's current name, so the old set must be gathered before SetPCName and the
// new one after it.
SaveFileNames CurrentSaveFileNames() {
  SaveFileNames names;
  names.save = SaveFileName();
  names.others[0] = PCBackupSaveFileName();
  names.others[1] = PCEmergencySaveFileName();
  for (int slot = 0; slot < kAutoSaveSlots; ++slot) names.others[2 + slot] = PCAutoSaveFileName(slot);
  return names;
}

void NameMonster(Monster* monster) {
  const int type = monster->type;
  if (type == kMadMinstrel || type == kAncientDwarf || type == kDwarvenWeaponmaster) {
    PrintMessage("%s chuckles at your attempt.", GetMonsterSubjectName(monster).c_str());
    return;
  }
  if (type == kDwarvenMystic) {
    const std::string speaker =
        IsPCDeaf() ? std::string("A voice in your head") : GetMonsterSubjectName(monster);
    PrintMessage("%s", speaker.c_str());
    PrintMessage("mumbles: \"Me no longer needs a name.\"");
    return;
  }
  if (IsMonsterFlagSet(monster, kOwnNameFlag)) {
    PrintMessage("But %s already has a name!", GetMonsterDefiniteName(monster).c_str());
    return;
  }
  // The first word is put together from parts: "Ren" or "N" followed by "ame" gives Rename or
  // Name.
  const std::string answer =
      AskText(kLongestMonsterName, "Rename monster", "%same %s:",
              HasMonsterOwnName(monster) ? "Ren" : "N", GetMonsterDefiniteName(monster).c_str());
  // An empty answer keeps the old name.
  if (!answer.empty()) SetMonsterName(monster, answer.substr(0, kLongestMonsterName));
  FlushMessageLine();
}

void RenamePC() {
  PrintMessage("This ugly monster is already named \"%s\".", Game.Identity.name);
  EndMessageLine();
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  if (!AskDoYouWant("rename yourself", 0)) return;

  const std::string old_name = Game.Identity.name;
  const SaveFileNames old_files = CurrentSaveFileNames();
  SetPCName(AskText(kLongestPCName, "Rename yourself", "Enter your new name:"));
  SanitizeCharacterName();
  FlushMessageLine();
  // Read back from the game because cutting and sanitizing may have changed what was typed; the
  // checks below use this form.
  const std::string new_name = Game.Identity.name;

  // No file is touched before the new name has passed every check. A base
  // name that only this character's own files carry is no clash. The lock
  // of the game in play goes with the name.
  const bool same_files = SaveFileBaseName(new_name) == SaveFileBaseName(old_name);
  if (new_name.empty()) {
    PrintMessage("That name is a bit too short.");
    SetPCName(old_name);
  } else if (!same_files && (IsSaveBaseNameInUse(new_name) || !TakeGameLock(new_name, nullptr))) {
    // Reached by a clash of files or by a lock that could not be taken. The lock is tried only for
    // a different base name that is not in use.
    PrintMessage("This name is already in use by another incarnation.");
    SetPCName(old_name);
  } else if (new_name == old_name) {
    PrintYouMessage("are already named \"%s\"!", old_name.c_str());
  } else {
    PrintMessage("So be it.");
    const SaveFileNames new_files = CurrentSaveFileNames();
    if (ContinuesAfterSaving()) {
      // The old save is moved first; SaveAndContinue then writes under the new name and loads the
      // game again.
      RenameSaveFile(old_files.save, new_files.save);
      SaveAndContinue(1, 0);
      RedrawGameScreen();
    }
    for (size_t i = 0; i < old_files.others.size(); ++i) {
      RenameSaveFile(old_files.others[i], new_files.others[i]);
    }
  }
  // Redrawn after a rejected name too, since the name was changed for a while.
  StatusRedrawFlags.all = 1;
  StatusRedrawFlags.name = 1;
}

}  // namespace

void SaveGameCommand() {
  Game.PCActionTookTime = 0;
  if (ContinuesAfterSaving()) {
    // The game goes on from what was written; nothing more is asked when
    // nothing could be written.
    if (!SaveAndContinue(1, 0)) return;
    RedrawGameScreen();
    PrintMessage("[The game has been saved.]");
    EndMessageLine();
    if (AskReally("quit playing for now", 0)) {
      Game.GameEndState = kGameEndSaved;
    } else {
      LeaveProgramRequested = 0;
    }
    // Cleared a second time because SaveAndContinue has loaded the game in between.
    Game.PCActionTookTime = 0;
    return;
  }
  // When the program is being left, no question is asked, and the game ends as saved only if the
  // file was written.
  if (LeaveProgramRequested != 0) {
    if (SaveGame(0, 0)) Game.GameEndState = kGameEndSaved;
    return;
  }
  if (!AskReally("save the game", 0)) {
    LeaveProgramRequested = 0;
    return;
  }
  // A dead PC is never saved; the game ends as saved only once it was written.
  if (Game.GameEndState != kGameEndDied && SaveGame(0, 0)) Game.GameEndState = kGameEndSaved;
}

bool SaveAndContinue(int mode, int auto_slot) {
  // Kept across the restart of the subsystems and put back before LoadGame, which is not given a
  // name.
  const std::string name = Game.Identity.name;
  // Each way out has to switch this on again, the two failures included.
  SetFlushInput(false);
  if (!SaveGame(mode == 0 ? 1 : 0, auto_slot)) {
    SetFlushInput(true);
    return false;
  }
  RestartSubsystems(mode);
  SetPCName(name);
  if (!LoadGame(0, mode == 0 ? 1 : 0, auto_slot)) {
    // The file just written cannot be read back: the game state is gone,
    // and the session ends as a saved game, which keeps every file.
    Game.GameEndState = kGameEndSaved;
    SetFlushInput(true);
    return false;
  }
  // Raised only around the sorting of the spells and lowered right after it.
  GameWasRestored = 1;
  SortSpellsByName();
  GameWasRestored = 0;
  UpdateView();
  DrawPCSquare();
  SetFlushInput(true);
  return true;
}

void PauseMenu() {
  NotifyGameEvent(kPauseMenuOpenedEvent);
  char key = 'Z';
  if (GetDisplayMode() == kTextDisplayMode) {
    key = AskQuestion("GQSHZ ", 'Z', "Pause Menu",
                      "[S] Save the game and %s\n[Q] Save the game and quit immediately\n[G] Game "
                      "customization\n[H] Help\n\nYour choice [%s, Z to abort]:",
                      ContinuesAfterSaving() ? "continue" : "quit to the menu", "SQGH");
  } else {
    key = PromptUpperKeyIn("GQSHZ ");
  }
  NotifyGameEvent(kPauseMenuChoiceEvent);
  switch (key) {
    case 'S':
      RedrawGameScreen();
      SaveGameCommand();
      break;
    case 'Q':
      RedrawGameScreen();
      SaveGameCommand();
      LeaveProgramRequested = 1;
      return;
    case 'G': OptionsMenu(""); break;
    case 'H': ShowManual(); break;
    default: break;
  }
  // The screen is not redrawn when the program is about to be left.
  if (LeaveProgramRequested == 0) RedrawGameScreen();
}

void NameMonsterCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  int x = -1;
  int y = -1;
  if (!PickMapPosition(&x, &y, 0)) return;
  // The PC's own square is settled first, so renaming oneself does not depend on the sight check
  // below.
  if (x == Game.Vitals.x && y == Game.Vitals.y) {
    RenamePC();
    return;
  }
  if (!PCCanSeeSquare(x, y)) {
    PrintYouMessage("can't see that place right now.");
    return;
  }
  Monster* monster = GetMonsterAt(x, y);
  // An invisible monster the PC cannot see or a mimicking one gets the same answer as an empty
  // square, so the command does not betray it.
  if (monster == nullptr || (IsMonsterInvisibleToPC(monster) && !PCHasIntrinsic(kSeeInvisible)) ||
      IsMonsterMimicking(monster)) {
    PrintMessage("There's nobody to name.");
    return;
  }
  NameMonster(monster);
}

}  // namespace varn
