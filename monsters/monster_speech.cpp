/*
 * Turns each call for speech into a ShowSpeechV call with a filled-in SpeechSpeaker. The variadic
 * functions differ in the kind of voice and in whether a monster stands behind it; they hand their
 * argument list to SpeakV, which applies the rule for a deaf PC and looks up the monster's name
 * and square. MonsterSaysQuoted differs in that it builds its text first and then goes through
 * Speak.
 */
#include "monsters/monster_speech.h"

#include <cctype>
#include <cstdarg>
#include <string>

#include "character/status.h"
#include "core/text.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "world/level_map.h"

namespace varn {

namespace {

// A deaf PC hears nothing when `name` (a monster's verb or a voice's
// phrase) begins in lower case.
void SpeakV(SpeechKind kind, const Monster* monster, const char* name, const char* format,
            va_list arguments) {
  // The cast is needed because islower is undefined for negative char values. A null name passes
  // even a deaf PC.
  if (name != nullptr && std::islower(static_cast<unsigned char>(name[0])) && IsPCDeaf()) return;
  SpeechSpeaker speaker;
  speaker.name = name;
  if (monster != nullptr) {
    speaker.is_monster = true;
    speaker.monster_name = GetMonsterSubjectName(monster);
    // The coordinates are copied either way, so has_square tells whether they lie on the map.
    speaker.has_square = IsOnMap(monster->x, monster->y);
    speaker.x = monster->x;
    speaker.y = monster->y;
  }
  ShowSpeechV(kind, speaker, format, arguments);
}

}  // namespace

void Speak(SpeechKind kind, const Monster* monster, const char* name, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  SpeakV(kind, monster, name, format, arguments);
  va_end(arguments);
}

void MonsterSays(const Monster* monster, const char* verb, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  SpeakV(SpeechKind::kSpeaker, monster, verb, format, arguments);
  va_end(arguments);
}

void MonsterSaysQuoted(const Monster* monster, const char* format, ...) {
  if (IsPCDeaf()) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatV(format, arguments);
  va_end(arguments);
  const std::string verb = GetMonsterSoundVerb(monster);
  // The finished text goes in as an argument, so a percent sign in it is not read as a format
  // again.
  Speak(SpeechKind::kSpeaker, monster, verb.c_str(), "\"%s\"", text.c_str());
}

void VoiceSays(const char* phrase, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  SpeakV(SpeechKind::kVoice, nullptr, phrase, format, arguments);
  va_end(arguments);
}

void DivineVoiceSays(const char* phrase, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  SpeakV(SpeechKind::kDivineVoice, nullptr, phrase, format, arguments);
  va_end(arguments);
}

void SpeakerSays(const char* name, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  SpeakV(SpeechKind::kSpeaker, nullptr, name, format, arguments);
  va_end(arguments);
}

void MonsterOrVoiceSays(const Monster* monster, const char* verb, const char* phrase,
                        const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Just one branch runs, as a va_list that has been read cannot be read again from its start.
  if (IsPCDeaf()) {
    SpeakV(SpeechKind::kVoice, nullptr, phrase, format, arguments);
  } else {
    SpeakV(SpeechKind::kSpeaker, monster, verb, format, arguments);
  }
  va_end(arguments);
}

}  // namespace varn
