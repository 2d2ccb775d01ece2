#include "core/key_file.h"

#ifdef VARN_TEST_SEAMS

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace varn {

namespace {

// The largest code the terminal layer hands over (its key codes end below
// this).
constexpr int kHighestKeyCode = 0777;
// A line longer than this is no key.
constexpr size_t kLongestLine = 16;

// The file is read a byte at a time straight from its descriptor: its
// position is then exactly the keys taken, which a test watching the game
// can read.
int OpenKeyFile() {
  const char* path = std::getenv("VARN_TEST_KEYS");
  if (path == nullptr || *path == '\0') return -1;
  return open(path, O_RDONLY | O_CLOEXEC);
}

int KeyFile() {
  static const int descriptor = OpenKeyFile();
  return descriptor;
}

// One line without its end; false at the end of the file.
bool ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    char byte = 0;
    const ssize_t got = read(KeyFile(), &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return !line.empty();
    if (byte == '\n') return true;
    if (line.size() <= kLongestLine) line += byte;
  }
}

int KeyOfLine(const std::string& line) {
  if (line.empty() || line.size() > kLongestLine) return -1;
  int code = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return -1;
    code = code * 10 + (c - '0');
    if (code > kHighestKeyCode) return -1;
  }
  return code >= 1 ? code : -1;
}

}  // namespace

bool IsKeyFileInUse() { return KeyFile() >= 0; }

int NextKeyFromFile() {
  if (!IsKeyFileInUse()) return -1;
  std::string line;
  while (ReadLine(line)) {
    const int key = KeyOfLine(line);
    if (key > 0) return key;
  }
  return -1;
}

bool KeyFileHasKeys() {
  if (!IsKeyFileInUse()) return false;
  struct stat status {};
  const off_t at = lseek(KeyFile(), 0, SEEK_CUR);
  return at >= 0 && fstat(KeyFile(), &status) == 0 && at < status.st_size;
}

}  // namespace varn

#endif
