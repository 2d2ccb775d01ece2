// Files and folders that a mode bit closes exist only for an ordinary user:
// the superuser reads and writes them all. A test that needs such a user
// runs the program as "nobody" when it runs as the superuser, through
// setpriv, after giving "nobody" the test's folders.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {

inline constexpr uid_t kOrdinaryUser = 65534;  // nobody
inline constexpr const char* kSetPriv = "/usr/bin/setpriv";

inline bool CanRunAsOrdinaryUser() { return geteuid() != 0 || access(kSetPriv, X_OK) == 0; }

// The program started through a helper program that sets its stage first.
inline TerminalOptions Through(const std::string& program, std::vector<std::string> arguments,
                               TerminalOptions options = {}) {
  arguments.push_back(options.program);
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  options.program = program;
  options.arguments = arguments;
  return options;
}

// The options that start the program as an ordinary user, who is given the
// home's folders as they stand now.
inline TerminalOptions AsOrdinaryUser(const TempHome& home, TerminalOptions options = {}) {
  if (geteuid() != 0) return options;
  lchown(home.root().c_str(), kOrdinaryUser, kOrdinaryUser);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.root())) {
    lchown(entry.path().c_str(), kOrdinaryUser, kOrdinaryUser);
  }
  return Through(kSetPriv,
                 {"--reuid=" + std::to_string(kOrdinaryUser),
                  "--regid=" + std::to_string(kOrdinaryUser), "--clear-groups", "--"},
                 options);
}

}  // namespace varn::test
