// The drivers: small programs that drive one part of the game's screen code
// in a real terminal for the end-to-end tests. They are linked as one
// program, varn_driver, which runs the driver named by the name it was
// started under (the build links varn_driver_<name> to it); each driver's
// file defines its function and says what it does and takes.
#pragma once

namespace varn::test {

int RunArenaDriver(int argc, char** argv);
int RunArenaMasterDriver(int argc, char** argv);
int RunBlastsDriver(int argc, char** argv);
int RunChaosDriver(int argc, char** argv);
int RunCharacterCreationDriver(int argc, char** argv);
int RunDoorTrapsDriver(int argc, char** argv);
int RunDwarvenCitySaveDriver(int argc, char** argv);
int RunEndMenuDriver(int argc, char** argv);
int RunFirstLevelSaveDriver(int argc, char** argv);
int RunItemDescriptionDriver(int argc, char** argv);
int RunItemPilesDriver(int argc, char** argv);
int RunItemUseDriver(int argc, char** argv);
int RunLateGameDriver(int argc, char** argv);
int RunLevelDriver(int argc, char** argv);
int RunLevelViewDriver(int argc, char** argv);
int RunMessagesDriver(int argc, char** argv);
int RunMonsterItemsDriver(int argc, char** argv);
int RunMonstersDriver(int argc, char** argv);
int RunMultiTurnDriver(int argc, char** argv);
int RunOldSaveDriver(int argc, char** argv);
int RunPlayerTurnDriver(int argc, char** argv);
int RunQuestScenesDriver(int argc, char** argv);
int RunSavedGamesDriver(int argc, char** argv);
int RunScreenDriver(int argc, char** argv);
int RunShopDriver(int argc, char** argv);
int RunSkillListDriver(int argc, char** argv);
int RunTeleportDriver(int argc, char** argv);
int RunViewersDriver(int argc, char** argv);
int RunVillageSaveDriver(int argc, char** argv);
int RunWildernessLocationsDriver(int argc, char** argv);
int RunWindowsDriver(int argc, char** argv);

}  // namespace varn::test
