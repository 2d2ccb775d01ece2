/*
 * Turns answers about the character's past into base attributes. DetermineAttributesByQuestions
 * shuffles the question numbers, asks the first few of them and lets the answers add their changes
 * to one array of deltas. That array is then topped up, bounded and written to the character, in
 * this order, while the numbers of the questions and answers go to the record in Game.
 */
#include "session/attribute_questions.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "character/attributes.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr int kQuestionShuffleSwaps = 204;
constexpr int kFewestQuestions = 8;

int KnownRace(int race) { return race >= 0 && race < kRaceCount ? race : kHuman; }

}  // namespace

void DetermineAttributesByQuestions() {
  int order[kAttributeQuestionCount];
  std::iota(std::begin(order), std::end(order), 0);
  // Swapping places keeps each number in the array exactly once, so no question can be asked
  // twice.
  for (int swap = 0; swap < kQuestionShuffleSwaps; ++swap) {
    const int first = Random(kAttributeQuestionCount);
    const int second = Random(kAttributeQuestionCount);
    std::swap(order[first], order[second]);
  }
  const int count = std::min(Random(5) + kFewestQuestions, kMostAttributeQuestions);
  AttributeQuestionRecord& record = Game.AttributeQuestions;
  record.questionCount = count;
  int deltas[kAttributeCount] = {};
  for (int i = 0; i < count; ++i) {
    record.questions[i] = order[i];
    record.answers[i] = AskAttributeQuestion(deltas, order[i]);
  }
  record.questionsFlag = 1;
  const int race = Game.Identity.race;
  TopUpAttributeDeltas(race, deltas);
  BoundAttributeDeltas(race, deltas);
  SetAttributesFromDeltas(race, deltas);
}

int AskAttributeQuestion(int (&deltas)[kAttributeCount], int question) {
  const AttributeQuestion& asked = AttributeQuestionTable[question];
  ClearScreen();
  PrintScreenText("%s\n\n", asked.question);
  for (int answer = 0; answer < kAnswersPerQuestion; ++answer) {
    PrintScreenText("[%c] ...%s\n\n", 'A' + answer, asked.answers[answer]);
  }
  PrintScreenText("\tYour choice:_");
  SetCursorVisible(true);
  RefreshScreen();
  const char key = PromptUpperKeyIn("ABCD");
  PutCharAndRefresh(key);
  SetCursorVisible(false);
  const int answer = key - 'A';
  for (int a = 0; a < kAttributeCount; ++a) deltas[a] += asked.deltas[answer][a];
  return answer;
}

void TopUpAttributeDeltas(int race, int (&deltas)[kAttributeCount]) {
  const int* ranges = RaceAttributeRangeTable[KnownRace(race)];
  int total = std::accumulate(deltas, deltas + kAttributeCount, 0);
  // Integer halves: ranges adding up to 45 give 22, so changes adding up to 19 receive three
  // single points, which may land on the same attribute.
  const int half = std::accumulate(ranges, ranges + kAttributeCount, 0) / 2;
  while (total < half) {
    ++deltas[Random(kAttributeCount)];
    ++total;
  }
}

void BoundAttributeDeltas(int race, int (&deltas)[kAttributeCount]) {
  const int* ranges = RaceAttributeRangeTable[KnownRace(race)];
  for (int a = 0; a < kAttributeCount; ++a) {
    // A range of 5 gives a bound of 7 and keeps the change within -6 to 6. As this comes after the
    // topping up, the sum may fall below half again.
    const int bound = 3 * ranges[a] / 2;
    if (deltas[a] >= bound) deltas[a] = bound - 1;
    if (deltas[a] <= -bound) deltas[a] = 1 - bound;
  }
}

void SetAttributesFromDeltas(int race, const int (&deltas)[kAttributeCount]) {
  race = KnownRace(race);
  for (int a = 0; a < kAttributeCount; ++a) {
    SetPCAttribute(a, std::max(1, RaceAttributeBaseTable[race][a] + deltas[a]));
  }
}

}  // namespace varn
