// Advice shown once per player: when a skill is used for something a plain
// command does more directly, a box says which key to press in future.
#pragma once

namespace varn {

// Shows the "Advice" box with the formatted text when the lesson has not
// been shown to this player yet.
void ShowAdviceOnce(int lesson, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace varn
