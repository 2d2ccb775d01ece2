/*
 * Gives a test its own HOME and working directory and puts the old ones back when the object goes.
 * Both belong to the whole process, so overlapping TempHome objects must be destroyed in the
 * reverse order of their making. The helpers after the class read and write whole files and list
 * the save folder.
 */
#include "tests/support/temp_home.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace varn::test {

TempHome::TempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varn-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  home_ = root_ + "/home";
  start_ = root_ + "/start";
  std::filesystem::create_directories(home_);
  std::filesystem::create_directories(start_);
  // An unset HOME is remembered apart from an empty one, so that the destructor can restore
  // either.
  if (const char* home = std::getenv("HOME")) {
    had_home_ = true;
    old_home_ = home;
  }
  setenv("HOME", home_.c_str(), 1);
  old_directory_ = std::filesystem::current_path().string();
  std::filesystem::current_path(start_);
}

TempHome::~TempHome() {
  std::error_code ignored;
  std::filesystem::current_path(old_directory_, ignored);
  if (had_home_) {
    setenv("HOME", old_home_.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
  // Folders a test made unwritable must not stop the clean-up.
  for (auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
    // The iterator enters a folder only when it advances, so rights added here already count for
    // reading its contents.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(root_, ignored);
}

// A file that cannot be opened reads as empty text.
std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> SaveFolderNames(const TempHome& home) {
  std::vector<std::string> names;
  // A save folder not yet made gives an empty list.
  if (DIR* folder = opendir((home.data() + "/savedg").c_str())) {
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace varn::test
