// Monster speech and the other voices the PC hears: the message line and
// the speech bubble (core's ShowSpeechV), with the game's rules on who
// speaks (the monster's name, its cry verb, its square) and who hears (a deaf
// PC hears no spoken words).
#pragma once

#include "core/windows.h"

namespace varn {

struct Monster;

// The common speech path: a message line and, unless Hide_Speech_Bubbles is
// "true", a speech bubble beside the speaker. With a monster `name` is its
// verb ("says"); a deaf PC hears nothing when `name` begins in lower case.
void Speak(SpeechKind kind, const Monster* monster, const char* name, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void MonsterSays(const Monster* monster, const char* verb, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// With the monster's cry verb; nothing while the PC is deaf.
void MonsterSaysQuoted(const Monster* monster, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// A whole line of the monster's, taken as it is (no format).
inline void Say(const Monster* monster, const char* text) { MonsterSaysQuoted(monster, "%s", text); }
void VoiceSays(const char* phrase, const char* format, ...) __attribute__((format(printf, 2, 3)));
void DivineVoiceSays(const char* phrase, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void SpeakerSays(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
// VoiceSays while the PC is deaf, else MonsterSays.
void MonsterOrVoiceSays(const Monster* monster, const char* verb, const char* phrase,
                        const char* format, ...) __attribute__((format(printf, 4, 5)));

}  // namespace varn
