// The main of every test program. A program runs many cases in one process
// (ctest starts it as a few shards), so each case starts with the random
// numbers as a fresh process has them: seeding leaves the generator's
// indices where the last case left them, and a case that fixes the seed
// must draw the same numbers whichever cases ran before it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/random.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The leak check runs once, at the end of the program's own process. A
// death test's child ends in the middle of its case, holding whatever the
// case built: checking it for leaks doubled the time of every such case
// and could only report what the case still held.
extern "C" const char* __lsan_default_options() { return "leak_check_at_exit=0"; }
#endif

namespace {

class FreshRandomNumbers : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    varn::SetRandomGeneratorState({});
    varn::ResetLcg();
  }
};

// The program's cases make their temporary homes in a folder of the
// program's own, and must leave nothing there: what a case leaves, the end
// of main removes, names with the case that left it, and fails the run for.
// A death test's child is another matter: one that ends through the failure
// path runs none of its case's destructors, and in the "threadsafe" style
// it runs its case from the start, with a home of its own that nothing else
// would remove. Such a child makes its folder in kChildrenFolder of its
// parent's folder (it takes TMPDIR from its parent), which the parent
// removes without a word. (Only the end of main removes anything: a forked
// child runs the exit handlers of the parent.)
constexpr const char* kChildrenFolder = "death-test-children";

bool IsDeathTestChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

std::string MakeOwnTemporaryFolder() {
  std::filesystem::path parent = std::filesystem::temp_directory_path();
  std::error_code ignored;
  if (IsDeathTestChild()) {
    parent /= kChildrenFolder;
    std::filesystem::create_directory(parent, ignored);
  }
  std::string pattern = (parent / "varn-test-program-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "";
  // Open to other users, as a temporary folder is (a case may run a program
  // as another user in a home inside).
  std::filesystem::permissions(pattern,
                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, ignored);
  setenv("TMPDIR", pattern.c_str(), 1);
  return pattern;
}

// The entries of the folder but the death-test children's.
std::set<std::string> EntriesOf(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name != kChildrenFolder) names.insert(name);
  }
  return names;
}

// Notes which case made what it leaves in the program's folder.
class LeftoverWatch : public testing::EmptyTestEventListener {
 public:
  explicit LeftoverWatch(std::string folder) : folder_(std::move(folder)) {}

  void OnTestStart(const testing::TestInfo&) override { before_ = EntriesOf(folder_); }
  void OnTestEnd(const testing::TestInfo& test) override {
    for (const std::string& name : EntriesOf(folder_)) {
      if (before_.count(name) == 0) {
        left_by_.emplace(name, std::string(test.test_suite_name()) + "." + test.name());
      }
    }
  }

  // Names what lies in the folder and which case left it; false when
  // anything does.
  bool ReportLeftovers() const {
    const std::set<std::string> left = EntriesOf(folder_);
    for (const std::string& name : left) {
      const auto by = left_by_.find(name);
      std::printf("Left in the temporary folder by %s: %s\n",
                  by != left_by_.end() ? by->second.c_str() : "the program outside its cases",
                  name.c_str());
    }
    return left.empty();
  }

 private:
  std::string folder_;
  std::set<std::string> before_;
  std::map<std::string, std::string> left_by_;
};

void RemoveOwnTemporaryFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  // Folders a case made unwritable must not stop the removal.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string temporary_folder = MakeOwnTemporaryFolder();
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new FreshRandomNumbers);
  auto* watch = new LeftoverWatch(temporary_folder);
  listeners.Append(watch);
  int result = RUN_ALL_TESTS();
  if (!temporary_folder.empty() && !IsDeathTestChild() && !watch->ReportLeftovers() &&
      result == 0) {
    result = 1;
  }
  RemoveOwnTemporaryFolder(temporary_folder);
#ifdef __SANITIZE_ADDRESS__
  // Before the static destructors run, so that what the game's tables
  // still own is reachable and counts as no leak.
  __lsan_do_leak_check();
#endif
  return result;
}
