#!/bin/sh
# Runs the screen-read check on small trees: a sound one passes, and a fixed
# pause or an unsettled read for a check fails with its file and line named.
set -eu
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tests/e2e" "$tree/tests/support"

# Waits, settled reads, a screen shown in a failure message, a justified
# pause, and the words in comments and texts.
cat > "$tree/tests/e2e/sound_test.cpp" <<'CODE'
TEST(Sound, Waits) {
  Terminal term(home, {.program = "/bin/sh", .arguments = {"-c", "sleep 1; read x"}});
  ASSERT_TRUE(term.WaitForText("ready")) << term.DescribeScreen();
  EXPECT_TRUE(term.CheckTextAbsent("gone"));
  EXPECT_EQ(term.GetRowText(0), "x")
      << "the screen:\n"
      << term.DescribeScreen();
  // A comment may name sleep_for(1) and DescribeScreen().
  // live: the kill comes at a chosen moment
  std::this_thread::sleep_for(delay);
}
CODE
cat > "$tree/tests/support/terminal_harness.cpp" <<'CODE'
void Pause() { usleep(1000); }
CODE
"$python" "$check" "$tree" > "$tree/out" 2>&1 || { cat "$tree/out"; echo "a sound tree failed"; exit 1; }

expect_fault() {
  # $1 file, $2 its text, $3 the line the fault is on, $4 a word of the message
  printf '%s\n' "$2" > "$tree/$1"
  if "$python" "$check" "$tree" > "$tree/out" 2>&1; then
    echo "not refused: $1"; cat "$tree/$1"; exit 1
  fi
  grep -q "$1:$3: .*$4" "$tree/out" || { cat "$tree/out"; echo "no fault named at $1:$3"; exit 1; }
  rm "$tree/$1"
}

expect_fault tests/e2e/paced_test.cpp 'TEST(Paced, Sleeps) {
  term.SendText("x");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}' 3 'fixed pause (sleep_for)'
expect_fault tests/support/paced_fixture.cpp 'void Step(Terminal& term) {
  usleep(1000);
}' 2 'fixed pause (usleep)'
expect_fault tests/e2e/live_test.cpp 'TEST(Live, Reads) {
  ASSERT_TRUE(term.WaitForText("to eat food"));
  EXPECT_TRUE(Contains(term.DescribeScreen(), "to pray"));
}' 3 'DescribeScreen() read for a check'
expect_fault tests/e2e/kept_test.cpp 'TEST(Kept, Reads) {
  const std::string shown = term.DescribeScreen();
  EXPECT_TRUE(ok) << shown;
}' 2 'DescribeScreen() read for a check'
echo "every fault refused"
