// The files of the data and base folders that several programs share: every
// writer puts its file in place through a temporary file of its own, which
// no link planted beside it can redirect; programs starting games at the
// same moment get numbers of their own; and a lock file that is no plain
// file neither hangs a game nor keeps it waiting.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/failure.h"
#include "core/folders.h"
#include "core/json.h"
#include "core/log.h"
#include "core/user_text_file.h"
#include "records/account.h"
#include "records/achievements.h"
#include "records/ghosts.h"
#include "records/highscores.h"
#include "records/lessons.h"
#include "records/quick_hints.h"
#include "records/shared_file_lock.h"
#include "session/game_counter.h"
#include "state/game_state.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

class SharedFiles : public testing::Test {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    OpenLogFile();
  }
  void TearDown() override {
    CloseLogFile();
    CleanUpFolders();
  }

  static std::string Data(const std::string& name) { return GetPathSlot(DataFolder) + "/" + name; }

  TempHome home_;
};

bool IsPlainFile(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

struct Writer {
  const char* file;  // in the data folder, which is also the base folder
  // The temporary names the writer used to take, each followed if a link
  // stood there; the writer's own temporary name is always tried as well.
  std::vector<std::string> old_temporaries;
  std::function<bool()> write;
};

TEST_F(SharedFiles, ALinkAtATemporaryNameLeavesItsTargetAlone) {
  const std::string pid = std::to_string(getpid());
  const std::vector<Writer> writers = {
      {"varn.qhd", {"varn.qhd.new"}, [] { WriteQuickHintFile(); return true; }},
      {"varn.cfg", {"varn.cfg.new"}, [] { return ReplaceTextFile(Data("varn.cfg"), "Name = x\n") ==
                                                  TextWriteResult::Done; }},
      {"varn.clg", {"varn.clg.tmp"}, [] {
         JsonPtr log = JsonDecode("{\"challenge_game_started_2026_9\":1}");
         return SaveJsonObjectFile(DataFolder, "varn.clg", log.get());
       }},
      {"varn.tld", {"varn.tld.tmp"}, [] {
         ForgetLessonLedger();
         WriteLessonLedger(2);
         return true;
       }},
      {"crypt.dat", {"crypt.dat." + pid + ".tmp"}, [] { return WriteCryptFile(); }},
      {"varn.acc", {"varn.acc.tmp" + pid}, [] {
         SetAccountId("wanderer");
         SaveAccountData();
         FreeAccountData();
         return true;
       }},
      // The report used to be written straight through a link at its name.
      {"varn.err", {"varn.err"}, [] { return WriteBugReportFile("first", "second") == 0; }},
      {"HISCORE", {}, [] { return ReplaceBaseFolderFile("HISCORE", "HIG2"); }},
      {"varn.cnt", {"varn.cnt.new"}, [] { IncrementGameCounter(); return true; }},
  };
  const std::string target = home_.root() + "/target";
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.file);
    WriteFileText(target, "not the game's");
    std::vector<std::string> links = writer.old_temporaries;
    links.push_back(fs::path(TemporaryFileNameFor(Data(writer.file))).filename().string());
    for (const std::string& link : links) {
      fs::remove(Data(link));
      fs::create_symlink(target, Data(link));
    }
    ASSERT_TRUE(writer.write());
    EXPECT_EQ(ReadFileText(target), "not the game's");
    EXPECT_TRUE(IsPlainFile(Data(writer.file)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryFileNameFor(Data(writer.file)))));
  }
}

// Each of three programs starts forty games and rewrites varn.cfg between
// them, all at the same moment in one data folder. Every game gets a number
// of its own, and no write fails for a temporary file another program
// renamed away.
TEST_F(SharedFiles, ThreeProgramsStartingGamesAtOnceGetNumbersOfTheirOwn) {
  constexpr int kPrograms = 3;
  constexpr int kGames = 40;
  std::vector<pid_t> programs;
  for (int program = 0; program < kPrograms; ++program) {
    const pid_t pid = fork();
    if (pid == 0) {
      QuietFailure();
      const std::string config = "# program " + std::to_string(program) + "\n" +
                                 std::string(4000, static_cast<char>('a' + program)) + "\n";
      std::string numbers;
      for (int game = 0; game < kGames; ++game) {
        IncrementGameCounter();
        numbers += std::to_string(Game.GameNumber) + "\n";
        if (ReplaceTextFile(Data("varn.cfg"), config) != TextWriteResult::Done) _exit(3);
      }
      WriteFileText(Data("numbers" + std::to_string(program)), numbers);
      _exit(0);
    }
    programs.push_back(pid);
  }
  for (pid_t pid : programs) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  std::set<int> numbers;
  for (int program = 0; program < kPrograms; ++program) {
    const std::string text = ReadFileText(Data("numbers" + std::to_string(program)));
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find('\n', at);
      numbers.insert(std::stoi(text.substr(at, end - at)));
      at = end + 1;
    }
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kPrograms * kGames));
  EXPECT_EQ(ReadGameCounter(), kPrograms * kGames);
  // The file is one program's whole text.
  const std::string config = ReadFileText(Data("varn.cfg"));
  EXPECT_EQ(config.size(), 12u + 4000u + 1u);
  EXPECT_EQ(config.find_first_not_of(config[12], 12), config.size() - 1);
}

// Runs `lock` in a child, which ends with its result; a child still waiting
// after ten seconds is stopped and counts as hung (-1).
int LockResultInChild(int (*lock)(int saving)) {
  const pid_t pid = fork();
  if (pid == 0) {
    QuietFailure();
    _exit(lock(1));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SharedFiles, APipeAtALockFileIsRefusedAtOnceAndLeftAlone) {
  struct Case {
    const char* lock_name;
    int (*lock)(int saving);
  };
  for (const Case& c : {Case{kHighscoreLockName, LockHighscore},
                        Case{kAchievementsLockName, LockAchievements}}) {
    SCOPED_TRACE(c.lock_name);
    const std::string path = GetPathSlot(BaseFolder) + "/" + c.lock_name;
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(LockResultInChild(c.lock), 0);
    struct stat status {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_NE(ReadFileText(Data("varn.log")).find("'" + path + "' is not a plain file"),
              std::string::npos);
    fs::remove(path);
  }
}

}  // namespace
}  // namespace varn::test
