// The game events that core raises (NotifyGameEvent): menus, pagers and the
// message line opened and left. The game's hints react to some of them; the
// events of the game itself are in state/game_events.h, one number each.
#pragma once

namespace varn {

// The settings menu.
inline constexpr int kSettingsMenuOpenedEvent = 127;
inline constexpr int kSettingsChoiceEvent = 128;
// The message line waits for a key: (more).
inline constexpr int kMorePromptEvent = 129;
inline constexpr int kVideoSettingsOpenedEvent = 141;
inline constexpr int kVideoSettingsLeftEvent = 142;
inline constexpr int kAudioSettingsOpenedEvent = 143;
inline constexpr int kAudioSettingsLeftEvent = 144;
inline constexpr int kGameSettingsOpenedEvent = 145;
inline constexpr int kGameSettingsLeftEvent = 146;
inline constexpr int kManualMenuOpenedEvent = 147;
inline constexpr int kManualMenuLeftEvent = 148;
inline constexpr int kManualChapterOpenedEvent = 149;
inline constexpr int kManualChapterClosedEvent = 150;
inline constexpr int kKeyboardControlsOpenedEvent = 161;
inline constexpr int kKeyboardControlsLeftEvent = 162;
inline constexpr int kKeymapOverviewOpenedEvent = 167;
inline constexpr int kKeymapOverviewLeftEvent = 168;
// Pending messages (or a speech bubble) drawn and the prompt ended.
inline constexpr int kMessageLineFlushedEvent = 173;
// A (more) prompt answered with Enter, which skips the next ones.
inline constexpr int kMorePassedWithEnterEvent = 350;
// The message-buffer mode applied: 0, 2 (below the map) or 1.
inline constexpr int kMessageBufferMode0Event = 700;
inline constexpr int kMessageBufferMode2Event = 701;
inline constexpr int kMessageBufferMode1Event = 702;
// A message added to the buffer (or counted again).
inline constexpr int kMessageBufferedEvent = 710;
inline constexpr int kMessageBufferFreedEvent = 712;
inline constexpr int kNewestMessageRemovedEvent = 713;
inline constexpr int kExpertSettingsEnteredEvent = 801;

}  // namespace varn
