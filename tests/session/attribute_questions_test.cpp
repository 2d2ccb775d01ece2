// Attributes by questions: the questions asked, the answers kept, and how
// the summed answers are topped up, bounded and turned into attributes.
#include "session/attribute_questions.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "character/attributes.h"
#include "tests/session/creation_fixture.h"

namespace varn {
namespace {

using test::CreationTest;

// The test reads the table alone and needs no game. The expected counts add up to 1836 deltas,
// nine for each of 204 answers, and their sum is 0: 17 * 2 + 278 points down against 274 + 19 * 2
// up.
TEST(AttributeQuestionTable, AnswersMoveAttributesByOneOrTwoPoints) {
  std::map<int, int> counts;
  int silent_answers = 0;
  for (const AttributeQuestion& question : AttributeQuestionTable) {
    for (const auto& deltas : question.deltas) {
      int moved = 0;
      for (int8_t delta : deltas) {
        ++counts[delta];
        moved += delta != 0 ? 1 : 0;
      }
      silent_answers += moved == 0 ? 1 : 0;
    }
  }
  const std::map<int, int> expected = {{-2, 17}, {-1, 278}, {0, 1248}, {1, 274}, {2, 19}};
  // Comparing whole maps also catches a delta outside -2 to 2, which would add a key.
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(silent_answers, 1);
  // The one silent answer is the fourth of the fifth question. The array reference compiles only
  // if an answer has exactly kAttributeCount deltas.
  const int8_t(&none)[kAttributeCount] = AttributeQuestionTable[4].deltas[3];
  EXPECT_TRUE(std::all_of(std::begin(none), std::end(none), [](int8_t d) { return d == 0; }));
}

class AttributeQuestions : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    Game.Identity.race = kHuman;
    for (int a = 0; a < kAttributeCount; ++a) SetPCAttribute(a, RaceAttributeBaseTable[kHuman][a]);
  }
};

TEST_F(AttributeQuestions, EightToTwelveDifferentQuestionsAreAskedAndKept) {
  std::set<int> counts;
  for (int run = 0; run < 100; ++run) {
    // The number of questions is random, so keys for the maximum of 12 are typed. One key answers
    // one question: 8 questions leave 4 keys, which are cleared below so that they do not answer
    // the next run.
    for (int key = 0; key < 12; ++key) Type(run % 2 == 0 ? "b" : "D");
    DetermineAttributesByQuestions();
    const AttributeQuestionRecord& record = Game.AttributeQuestions;
    ASSERT_GE(record.questionCount, 8);
    ASSERT_LE(record.questionCount, 12);
    EXPECT_EQ(static_cast<int>(test::creation_keys.size()), 12 - record.questionCount);
    test::creation_keys.clear();
    counts.insert(record.questionCount);
    EXPECT_EQ(record.questionsFlag, 1);
    std::set<int> asked(record.questions, record.questions + record.questionCount);
    EXPECT_EQ(static_cast<int>(asked.size()), record.questionCount);
    for (int i = 0; i < record.questionCount; ++i) {
      EXPECT_GE(record.questions[i], 0);
      EXPECT_LT(record.questions[i], kAttributeQuestionCount);
      EXPECT_EQ(record.answers[i], run % 2 == 0 ? 1 : 3);
    }
  }
  EXPECT_EQ(counts.size(), 5u) << "every count from 8 to 12 comes up";
}

TEST_F(AttributeQuestions, LowSumsAreToppedUpToHalfTheRaceRanges) {
  // The sum starts at -9 and must rise to 27 / 2 = 13 in whole numbers, by additions alone: no
  // delta may end below its -1.
  int deltas[kAttributeCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  TopUpAttributeDeltas(kHuman, deltas);
  EXPECT_EQ(std::accumulate(std::begin(deltas), std::end(deltas), 0), 27 / 2);
  for (int delta : deltas) EXPECT_GE(delta, -1);
  // A sum at half or above stays as it is.
  int high[kAttributeCount] = {9, 9, 0, 0, 0, 0, 0, 0, 0};
  TopUpAttributeDeltas(kHuman, high);
  EXPECT_EQ(high[0] + high[1], 18);
}

TEST_F(AttributeQuestions, EachChangeIsBoundedByItsRange) {
  // Ratling ranges: 3 3 2 4 4 12 1 2 4, so bounds 4 4 3 6 6 18 1 3 6.
  int deltas[kAttributeCount] = {4, -4, 2, 6, -5, 30, 5, -3, 5};
  // A bound is one and a half times the range, rounded down, and a change stays strictly inside
  // it: 30 against 18 becomes 17, while 2 against 3 is kept. A range of 1 gives bound 1 and so
  // allows no change.
  BoundAttributeDeltas(kRatling, deltas);
  const int expected[kAttributeCount] = {3, -3, 2, 5, -5, 17, 0, -2, 5};
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(deltas[a], expected[a]) << a;
  int negative[kAttributeCount] = {0, 0, 0, 0, 0, 0, -1, 0, 0};
  BoundAttributeDeltas(kRatling, negative);
  EXPECT_EQ(negative[kAppearance], 0);
}

TEST_F(AttributeQuestions, NoAttributeEndsBelowOne) {
  // The -9 for appearance is more than BoundAttributeDeltas would let through, so the floor of 1
  // has to hold in SetAttributesFromDeltas itself.
  const int deltas[kAttributeCount] = {2, 0, 0, 0, 0, -17, -9, 0, 0};
  SetAttributesFromDeltas(kRatling, deltas);
  EXPECT_EQ(GetPCBaseAttribute(kStrength), 12);
  EXPECT_EQ(GetPCBaseAttribute(kCharisma), 1);
  EXPECT_EQ(GetPCBaseAttribute(kAppearance), 1);
  EXPECT_EQ(GetPCBaseAttribute(kToughness), 14);
}

}  // namespace
}  // namespace varn
