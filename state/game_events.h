// The game events (NotifyGameEvent) that the game raises, one name per
// number: what happened, for the hints and the front end that listen. The
// events core raises (menus, the message line) are in core/interface_events.h.
#pragma once

namespace varn {

inline constexpr int kTitleScreenShownEvent = 100;
// The start screens shown and the version file checked.
inline constexpr int kStartUpDoneEvent = 101;
inline constexpr int kMainMenuChoiceEvent = 103;
inline constexpr int kMonsterMemoryPageClosedEvent = 107;
// The end menu after a death, a victory or a quit: shown and answered.
inline constexpr int kEndMenuShownEvent = 110;
inline constexpr int kEndMenuChoiceEvent = 111;
inline constexpr int kVictoryEndMenuShownEvent = 114;
inline constexpr int kVictoryEndMenuChoiceEvent = 115;
inline constexpr int kQuitEndMenuShownEvent = 118;
inline constexpr int kQuitEndMenuChoiceEvent = 119;
inline constexpr int kNewGameStartedEvent = 120;
inline constexpr int kCreditsShownEvent = 131;
inline constexpr int kCreditsLeftEvent = 132;
// A full screen of the character left: the talents, the creation lists' help, the typed name.
inline constexpr int kScreenClosedEvent = 136;
inline constexpr int kHighscoreListChooserEvent = 137;
inline constexpr int kHighscoreListChosenEvent = 138;
inline constexpr int kSavedGameChooserShownEvent = 151;
inline constexpr int kSavedGameChooserLeftEvent = 152;
// The farewell or the game-over screen.
inline constexpr int kGameEndShownEvent = 154;
inline constexpr int kPauseMenuOpenedEvent = 155;
inline constexpr int kPauseMenuChoiceEvent = 156;
inline constexpr int kSkillMenuClosedEvent = 172;
inline constexpr int kPrologueEndedEvent = 179;
inline constexpr int kAnnouncementLeftEvent = 189;
// A saved game read (and its file consumed).
inline constexpr int kGameLoadedEvent = 190;
inline constexpr int kNewCharacterReadyEvent = 191;
inline constexpr int kDoorOpenedEvent = 210;
inline constexpr int kDoorClosedEvent = 211;
inline constexpr int kDoorStuckEvent = 212;
inline constexpr int kDoorLockedEvent = 213;
inline constexpr int kDoorTrappedOnClosingEvent = 214;
inline constexpr int kKickHitSomethingEvent = 215;
inline constexpr int kDoorKickFailedEvent = 216;
inline constexpr int kDoorLockedBySkillEvent = 217;
inline constexpr int kDoorUnlockedBySkillEvent = 218;
// Sounds of the level's atmosphere.
inline constexpr int kBellSoundEvent = 220;
inline constexpr int kCountingMoneySoundEvent = 221;
inline constexpr int kCursingSoundEvent = 222;
inline constexpr int kShopRestockedEvent = 223;
inline constexpr int kAltarConversionEvent = 230;
inline constexpr int kChaoticAltarRoomEnteredEvent = 231;
inline constexpr int kNeutralAltarRoomEnteredEvent = 232;
inline constexpr int kLawfulAltarRoomEnteredEvent = 233;
inline constexpr int kSacrificeEvent = 234;
inline constexpr int kPitBlastedEvent = 240;
// A chime: this plus the sound's number.
inline constexpr int kFirstChimeSoundEvent = 250;
inline constexpr int kJackpotSoundEvent = 253;
inline constexpr int kGambleLostEvent = 254;
inline constexpr int kGamblePairEvent = 255;
inline constexpr int kGambleTripleEvent = 256;
inline constexpr int kGambleSpinEvent = 260;
inline constexpr int kGambleLeftEvent = 262;
inline constexpr int kArenaEnteredEvent = 270;
inline constexpr int kArenaFightWonEvent = 271;
// A level drawn after arriving on it or after a game starts.
inline constexpr int kLevelEnteredEvent = 280;
inline constexpr int kItemDiscoveredEvent = 281;
// A monster seen to threaten the PC.
inline constexpr int kMonsterThreatensEvent = 282;
inline constexpr int kLevelGainedEvent = 300;
// A level gained that brings a power.
inline constexpr int kPowerLevelGainedEvent = 301;
inline constexpr int kPCDiedEvent = 302;
inline constexpr int kLowHitPointWarningEvent = 303;
inline constexpr int kHitPointsRecoveredEvent = 304;
inline constexpr int kStarvationWarningEvent = 305;
inline constexpr int kStartsToFloatEvent = 306;
inline constexpr int kFloatEndedEvent = 307;
inline constexpr int kBossMeetingEvent = 400;
// A lever pushed, or the levers of the chaos gate let go.
inline constexpr int kLeverMovedEvent = 402;
inline constexpr int kQuestWonEvent = 403;
inline constexpr int kGhostArrivedEvent = 404;
inline constexpr int kNewQuestEvent = 407;
inline constexpr int kQuestCompletedEvent = 408;
inline constexpr int kMixtureEvent = 502;
inline constexpr int kForgeEvent = 503;
inline constexpr int kPickUpEvent = 508;
inline constexpr int kDropEvent = 509;
inline constexpr int kToolEquippedEvent = 511;
inline constexpr int kWalkInterruptedEvent = 600;
inline constexpr int kNothingToExploreEvent = 601;
inline constexpr int kCommandReadEvent = 810;
inline constexpr int kUsefulActionsOpenedEvent = 850;
inline constexpr int kUsefulActionsClosedEvent = 851;

}  // namespace varn
