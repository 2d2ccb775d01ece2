// The main of every test program. A program runs many cases in one process
// (ctest starts it as a few shards), so each case starts with the random
// numbers as a fresh process has them: seeding leaves the generator's
// indices where the last case left them, and a case that fixes the seed
// must draw the same numbers whichever cases ran before it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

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
// program's own, which it removes when it ends. A death test's child ends
// through the failure path without running the destructors of its case: in
// the "threadsafe" style it runs its case from the start, with a home of
// its own that nothing else would remove. The child takes TMPDIR from its
// parent, so what it leaves lies in the parent's folder. (Only the end of
// main removes it: a forked child runs the exit handlers of the parent.)
std::string MakeOwnTemporaryFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "varn-test-program-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "";
  // Open to other users, as a temporary folder is (a case may run a program
  // as another user in a home inside).
  std::error_code ignored;
  std::filesystem::permissions(pattern,
                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, ignored);
  setenv("TMPDIR", pattern.c_str(), 1);
  return pattern;
}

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
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRandomNumbers);
  const int result = RUN_ALL_TESTS();
  RemoveOwnTemporaryFolder(temporary_folder);
#ifdef __SANITIZE_ADDRESS__
  // Before the static destructors run, so that what the game's tables
  // still own is reachable and counts as no leak.
  __lsan_do_leak_check();
#endif
  return result;
}
