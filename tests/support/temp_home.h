// A private home folder for one test: HOME points into a fresh temporary
// folder for the test's lifetime, and the working directory moves to a
// fresh start folder beside it. Both are removed afterwards.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::string& root() const { return root_; }   // holds home/ and start/
  const std::string& home() const { return home_; }
  const std::string& start() const { return start_; }
  std::string data() const { return home_ + "/.varn.data"; }

 private:
  std::string root_;
  std::string home_;
  std::string start_;
  std::string old_home_;
  bool had_home_ = false;
  std::string old_directory_;
};

// The names in the home's save folder, sorted.
std::vector<std::string> SaveFolderNames(const TempHome& home);

// Whole-file helpers for assertions.
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);

}  // namespace varn::test
