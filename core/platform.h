// The thin layer between the game and the operating system: signals, ids,
// sleeping, dates, the playing-time stopwatch, the 64-bit self-test, and the
// offline answers of the online platform and the graphical front end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace varn {

class JsonNode;

void InstallSignalHandlers();
// The signal number of a pending hang-up or termination request, or 0.
int PendingTerminationSignal();
// Notes a termination request as if the signal had arrived; the terminal
// layer uses it (with SIGHUP) when its input has gone for good.
void RequestTermination(int signal_number);

// Sleeps until standard input has something to read (or has gone) or a
// signal arrives. `ready` runs first, with hang-ups, termination requests and
// resizes held back; when it returns true there is no sleep. A signal that
// arrives after `ready` has looked ends the sleep at once, so no request can
// slip in between the look and the sleep. Returns false when a signal ended
// the sleep.
bool SleepUntilInputUnless(const std::function<bool()>& ready);
// The same, but typed input does not end the sleep: only a signal, or a
// standard input that has gone. True only when the input has gone.
bool SleepUntilSignalUnless(const std::function<bool()>& ready);

// Window size changes are noted here and taken by the terminal layer, which
// fits its screen itself. Installed before the screen opens, so that the
// curses library leaves the signal to the game.
void CatchTerminalResizes();
// Whether the window changed its size since the last TakeTerminalResize.
bool IsTerminalResizePending();
bool TakeTerminalResize();
// The size of the window on standard output (standard input when that is
// none); false when there is no such window.
bool ReadTerminalSize(int& rows, int& columns);

// Ctrl+S, Ctrl+Q and Ctrl+C reach the program as keys: the terminal on
// standard input stops flow control and gives up its interrupt character.
// The settings it had are kept and put back by RestoreTerminalControlKeys
// (also from a signal handler). Nothing happens without a terminal.
void PassControlKeysThrough();
void RestoreTerminalControlKeys();

int GetUserId();
int GetEffectiveUserId();
void SetUserId(int id);
int GetProcessId();
// Whether a process of that id exists (also one of another user).
bool IsProcessRunning(int pid);
void SleepHundredths(int hundredths);

int64_t CurrentTime();
int64_t PlatformTime();
#ifdef VARN_TEST_SEAMS
// Tests put the clock that the local date and time are read from at a
// fixed moment (seconds since the epoch); 0 returns to the real clock. A
// program started with VARN_TEST_TIME begins at that moment.
void SetFakedPlatformTime(int64_t seconds);
#endif
void GetLocalDate(int& weekday, int& day, int& day_of_year, int& month, int& year);
void GetLocalDateTime(int& second, int& minute, int& hour, int& weekday, int& day,
                      int& day_of_year, int& month, int& year);
void StartTimer();
int StopTimer();
inline constexpr int kOperatingSystemId = 3;
int OperatingSystemId();
std::string PCNameWithLogin(const std::string& pc_name);

void CheckBitOperations();

// Front-end channel: nothing is attached, so no event is ever created.
JsonNode* CreateFrontEndEvent();
// Takes the event over; with no front end attached it is dropped.
void SendFrontEndEvent(JsonNode* event);
#ifdef VARN_TEST_SEAMS
// Tests attach a front end: `create` makes each event object (null for
// none) and `capture` receives every event sent, owning it from then on.
// Empty functions detach it again.
void SetTestFrontEnd(std::function<std::unique_ptr<JsonNode>()> create,
                     std::function<void(std::unique_ptr<JsonNode>)> capture);
#endif
void NotifyGameEvent(int id);
// Core cannot see the hints or the message history; the game hands them in.
void SetGameEventHook(void (*hook)(int id));
using GameEventHook = void (*)(int id);
GameEventHook GetGameEventHook();

// Online platform service, answered as offline.
bool IsPlatformOffline();
int FriendsPlayingCount();
int FriendsCount();

}  // namespace varn
