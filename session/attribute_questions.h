// Attributes by questions: between 8 and 12 of 51 questions about the
// character's past, asked in a random order, each with four answers that
// move a few attributes by a point or two. The summed moves are topped up,
// bounded by the race's ranges and added to the race's base values; the
// questions and answers are kept in the GameState.
#pragma once

#include <cstdint>

#include "state/pc_record.h"
#include "data/attribute_question_table.h"

namespace varn {

// Asks the questions and sets the base attributes. The base attributes hold
// the race's base values and the race is known.
void DetermineAttributesByQuestions();
// Shows one question and returns the answer 0..3, whose changes are added
// to the deltas.
int AskAttributeQuestion(int (&deltas)[kAttributeCount], int question);
// The summed changes, made good: a sum below half the race's ranges is
// topped up point by point at random attributes; then each change is
// bounded by its range r (a change of 3r/2 or more becomes 3r/2 - 1, one of
// -3r/2 or less becomes 1 - 3r/2).
void TopUpAttributeDeltas(int race, int (&deltas)[kAttributeCount]);
void BoundAttributeDeltas(int race, int (&deltas)[kAttributeCount]);
// Each base attribute becomes the race's base value plus its change, at
// least 1.
void SetAttributesFromDeltas(int race, const int (&deltas)[kAttributeCount]);

}  // namespace varn
