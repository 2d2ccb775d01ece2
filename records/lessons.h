// Advice shown once per player, not once per character: when a skill is used
// for something a plain command does more directly, a box says which key to
// press in future. The lesson ledger varn.tld in the data folder keeps which
// of the 11 lessons were shown, across games.
#pragma once

namespace varn {

inline constexpr int kLessonCount = 11;

// 1 when the lesson's advice was shown, else 0; loads the ledger on first use.
int ReadLessonLedger(int lesson);
// Marks the lesson as shown and writes the whole ledger.
void WriteLessonLedger(int lesson);
// Shows the "Advice" box with the formatted text when the lesson has not
// been shown to this player yet.
void ShowAdviceOnce(int lesson, const char* format, ...) __attribute__((format(printf, 2, 3)));

#ifdef VARN_TEST_SEAMS
// Forgets the ledger held in memory, so that the next use reads varn.tld
// again, as a new run of the game would.
void ForgetLessonLedger();
#endif

}  // namespace varn
