// How the drivers start and end: through the game's own start-up and
// shut-down phases, in the game's order, so that a scene meets the program
// as the game would have set it up. Only the title screen, which is just
// drawn, is left out: a scene begins on a clear screen.
#pragma once

#include <string>
#include <vector>

#include "session/command_line.h"
#include "session/startup.h"

namespace varn::test {

// `options` are options of the game's command line ("-m" for a monochrome
// screen); no information option, which would end the run.
inline void StartLikeTheGame(const std::vector<std::string>& options = {}) {
  std::vector<const char*> arguments = {"varn"};
  for (const std::string& option : options) arguments.push_back(option.c_str());
  PrepareProgram();
  ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
  OpenSession();
  InitializeModules();
}

inline void EndLikeTheGame() { CloseSession(); }

}  // namespace varn::test
