#!/bin/bash
# Start-up to the title screen: starts the release build in an 80x25
# pseudo-terminal with a fresh HOME (a first start) 15 times and times each
# start, from the fork to the moment the start menu under the title is
# drawn. Prints the median as one row of the benchmark table: benchmark,
# median, goal.
#
# Usage: bench/startup_bench.sh [BUILD_DIR]   (default build/release; the
# game is BUILD_DIR/varn)
#
# A shell and util-linux's script would cost more time than the game on a
# busy machine, so a small probe does the timing: its source is below, and
# the C++ compiler the build needs compiles it into a temporary folder.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
binary=$build/varn
starts=15

if [ ! -x "$binary" ]; then
  echo "startup_bench: no binary at $binary (build the game in $build first)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/probe.cpp" <<'PROBE'
// probe <binary> <folder> <starts>: starts the binary that many times, each
// in an 80x25 pseudo-terminal with a fresh HOME below the folder, and prints
// the microseconds from the fork until the start menu is drawn, one start a
// line. Exits with 1 when a start never draws it.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

// The start menu is the title screen's last line: once it is drawn the game
// waits for the player's first key.
const char kMarker[] = "lay the Game";
const int kLimitMilliseconds = 20000;

long long NowMicroseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

long long TimeOneStart(const char* binary, const std::string& home) {
  if (mkdir(home.c_str(), 0700) != 0) return -1;
  winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  const long long start = NowMicroseconds();
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("TERM", "xterm", 1);
    execl(binary, binary, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string screen;
  long long drawn = -1;
  while (drawn < 0 && NowMicroseconds() - start < kLimitMilliseconds * 1000LL) {
    pollfd ready = {terminal, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(terminal, bytes, sizeof bytes);
    if (count <= 0) break;
    screen.append(bytes, static_cast<size_t>(count));
    if (screen.find(kMarker) != std::string::npos) drawn = NowMicroseconds();
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(terminal);
  return drawn < 0 ? -1 : drawn - start;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int starts = atoi(argv[3]);
  for (int k = 0; k < starts; ++k) {
    const long long taken = TimeOneStart(argv[1], std::string(argv[2]) + "/home" + std::to_string(k));
    if (taken < 0) {
      fprintf(stderr, "startup_bench: start %d did not reach the title screen\n", k);
      return 1;
    }
    printf("%lld\n", taken);
  }
  return 0;
}
PROBE

c++ -std=c++17 -O2 -o "$work/probe" "$work/probe.cpp" -lutil
"$work/probe" "$binary" "$work" "$starts" >"$work/times"
median=$(sort -n "$work/times" | sed -n "$(((starts + 1) / 2))p")
printf '| start-up to title | %d.%d ms | 10 ms |\n' $((median / 1000)) $(((median % 1000) / 100))
