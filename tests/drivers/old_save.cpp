// Makes a saved game into one of the layout the game wrote before the GEXT
// chunk (tests/session/old_save_layout.h), for the end-to-end test that
// loads such a save in the real game. The words of the chunk that a new
// game changes stood in row 68 (the water elemental's reward countdown, its
// word 41) and row 66 (the herbs' interval).
//
//   varn_driver_old_save <save file>
//
// Exits with 0 once the file is rewritten, 1 when it is not a save of
// today's layout.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/drivers/drivers.h"
#include "tests/session/old_save_layout.h"

int varn::test::RunOldSaveDriver(int argument_count, char** arguments) {
  if (argument_count != 2) return 1;
  std::ifstream in(arguments[1], std::ios::binary);
  const std::string today{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string old = varn::test::OldSaveLayout(today, {{"DragonRewardCountdown", 41}});
  if (old.empty()) {
    std::printf("not a save of today's layout\n");
    return 1;
  }
  std::ofstream out(arguments[1], std::ios::binary | std::ios::trunc);
  out << old;
  out.close();
  std::printf("rewritten\n");
  return out ? 0 : 1;
}
