// Reading a fight off the game screen, for end-to-end tests of melee: the
// numbers of the status lines, where the map shows a monster, the step
// towards it, and the messages one turn leaves on the message line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/terminal_harness.h"

namespace varn::test {

// The number after the last `label` on the screen ("H:", "M: "); -1 before
// it shows.
int StatusValue(const Terminal& term, const std::string& label);

// The first square of the glyph on the map rows, as (column, row) of the
// screen, passing over a word of a message that runs on into the first map
// row; (-1, -1) when the map does not show it.
std::pair<int, int> GlyphSquare(const Terminal& term, char glyph);

// The PC's square, as (column, row) of the screen: where the cursor rests
// on an '@' while the game reads a command (a shopkeeper or any other
// person is an '@' too), else the only '@' on the map rows; (-1, -1) when
// neither tells.
std::pair<int, int> PCScreenSquare(const Terminal& term);

// The number-pad key of the PC's step towards the square (of the screen):
// the step onto a floor, door or stairway square that comes closest, or
// into the square itself; "." (waiting) when no step comes closer.
std::string StepTowards(const Terminal& term, std::pair<int, int> target);

// The damage of every "hits you for <n>" in the text, added up.
int ReportedDamage(const std::string& text);

// The hit points lost in one action of the dungeon match the damage shown:
// the blows take exactly that, and the action's own regeneration may give
// back at most one point.
::testing::AssertionResult LossMatchesDamage(int lost, const std::string& messages);

// Whether the PC still bleeds after a turn of these messages: a wound that
// bleeds costs hit points that no message counts.
bool BleedsAfter(bool bled_before, const std::string& messages);

// A PC that is invisible and does not see the invisible is not drawn; the
// condition line says "Invisible" (or "Invs" when it is crowded).
bool ShowsAnUnseenPC(const Terminal& term);

// The game reads the next command: the cursor is shown on the PC (on its
// square's glyph when it is unseen). The status shows the new move count
// before the monsters have moved, and a redraw within a turn (or within a
// walk or a long wait) leaves the cursor on the PC hidden while a message
// (a death, say) may still come: a key sent before the cursor shows would
// answer whatever comes up, or be thrown away when the game drops the keys
// typed ahead.
bool WaitsForACommand(const Terminal& term);
// The same after a quest notice was closed: the box stands over the map,
// without its exit key, until the next command, and where it covers the
// PC's square the cursor shows on the box.
bool WaitsForACommandAfterANotice(const Terminal& term);

// The game waits at a "(more)" on the message rows: the cursor stands right
// after it. A "(more)" left over from the last prompt while the next message
// is half drawn over it does not count, or a second key would go out for
// one prompt and skip whatever the game shows next.
bool WaitsAtMore(const Terminal& term);

// The quick hints over the map stand in black on light gray (background 7).
inline constexpr int kQuickHintBackground = 7;

// A numbered hint of a tutorial game stands in the "Tutorial" window, which
// waits for a key before the game goes on. It shows once its text and its
// exit key are drawn.
inline constexpr const char* kHintWindowTitle = ">>  Tutorial  <<";
bool ShowsHintWindow(const Terminal& term);
// Closes the hint window with z and waits until it is gone or the window
// of the next hint has taken its place.
::testing::AssertionResult CloseHintWindow(Terminal& term);
// Waits for the hint window that a tutorial game opens at this point (a
// screen opened for the first time, say) and closes it.
::testing::AssertionResult PassHintWindow(Terminal& term);

// Passes every "(more)" (a new level's arrival texts, say) and closes every
// hint window until the game reads a command; the screens of those windows
// are added to `hint_screens` when it is given.
::testing::AssertionResult PassMessagesUntilACommand(Terminal& term,
                                                     std::string* hint_screens = nullptr);

// Sends the key and gathers the messages of the turn into `messages`,
// passing every "(more)" and every hint window (with the messages that stand
// above it), until the moves counter ("M: ") stands past `moves_before` or
// `end_text` (what the screen shows once the game is over) appears.
::testing::AssertionResult PlayTurn(Terminal& term, const std::string& key, int moves_before,
                                    const std::string& end_text, std::string* messages);

}  // namespace varn::test
