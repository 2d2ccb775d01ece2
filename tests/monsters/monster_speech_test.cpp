// Monster speech and the voices the PC hears: the speaker's name and cry
// verb on the message line, and deafness, which silences spoken words but
// not a voice in the PC's mind.
#include "monsters/monster_speech.h"

#include <gtest/gtest.h>

#include <string>

#include "core/configuration.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "tests/monsters/monster_fixture.h"

namespace varn::test {
namespace {

class MonsterSpeechTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // With the bubbles hidden, the test can look for all speech in the captured messages.
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
    Floor(1, 1, 5, 3);
  }
  void TearDown() override {
    // Puts the setting back before the base fixture is torn down, so that later tests do not
    // inherit it.
    SetConfigValue("Hide_Speech_Bubbles", "false", true);
    MonsterTest::TearDown();
  }
};

TEST_F(MonsterSpeechTest, SpeechFollowsDeafnessAndNamesTheSpeaker) {
  Monster* goblin = Make(0, 2, 1);
  // The four calls up to the reset are made to a deaf PC: two are dropped, two arrive as voices in
  // the mind.
  Game.StatusCounters.deafness = 5;
  MonsterSays(nullptr, "says", "Nobody hears this.");
  MonsterSaysQuoted(goblin, "Nor this.");
  VoiceSays("A voice in your mind booms", "You hear me.");
  // Deafness picks the voice's lead-in here, in place of the goblin's name and "shouts".
  MonsterOrVoiceSays(goblin, "shouts", "A voice in your mind whispers", "Run.");
  Game.StatusCounters.deafness = 0;
  MonsterSays(goblin, "growls", "\"Go away!\"");
  MonsterSaysQuoted(goblin, "Eek!");
  // With neither speaker nor lead-in, the line falls back to "hear a voice in your mind", and the
  // two line breaks become one space.
  Speak(SpeechKind::kSpeaker, nullptr, nullptr, "Line one\n\nline two");
  const std::string said = Messages();
  const std::string name = GetMonsterSubjectName(goblin);
  EXPECT_EQ(said.find("hears this"), std::string::npos) << said;
  EXPECT_EQ(said.find("Nor this"), std::string::npos) << said;
  EXPECT_NE(said.find("A voice in your mind booms: \"You hear me.\""), std::string::npos) << said;
  EXPECT_NE(said.find("A voice in your mind whispers: \"Run.\""), std::string::npos) << said;
  // MonsterSays prints its text as given, so the caller supplies the quotes; MonsterSaysQuoted
  // adds them itself.
  EXPECT_NE(said.find(name + " growls: \"Go away!\""), std::string::npos) << said;
  EXPECT_NE(said.find(name + " " + GetMonsterSoundVerb(goblin) + ": \"Eek!\""),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("hear a voice in your mind: \"Line one line two\""), std::string::npos)
      << said;
}

}  // namespace
}  // namespace varn::test
