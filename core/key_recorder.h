// The key recorder behind the repeat command: the keys of each command are
// recorded into one of two buffers, so that the other one always holds the
// keys of the command before; the repeat command plays those back.
#pragma once

#include <array>
#include <string>

namespace varn {

inline constexpr int kKeyRecorderSlots = 4096;
// A buffer keeps one slot free, as the recorded count never reaches the size.
inline constexpr int kMaxRecordedKeys = kKeyRecorderSlots - 1;

struct KeyRecordingBuffer {
  std::array<int, kKeyRecorderSlots> codes{};
  int count = 0;
};

struct KeyRecorderState {
  std::array<KeyRecordingBuffer, 2> buffers;
  int current = 0;          // the buffer keys are recorded into and replayed from
  int replay_position = 0;
  bool recording = false;   // on while a game session runs
  bool replaying = false;   // the key reader takes its keys from ReplayKey
  bool paused = false;      // keys read at a "(more)" prompt are not recorded
};
extern KeyRecorderState KeyRecorder;

// Appends the code to the current buffer while recording (and not paused),
// unless the buffer already holds kMaxRecordedKeys codes; returns the code.
int RecordKey(int code);
// Records each character of a typed line.
void RecordKeyText(const std::string& text);
// The next recorded key of the current buffer after a pause of a tenth of a
// second, so that a replay can be watched; 0 when the buffer is empty. The
// replay ends with the buffer's last key, or at once when the player has
// typed a key (0 then, and the key reader reads that key).
int ReplayKey();
// Before each command: the other buffer becomes current and is emptied.
void StartNewRecording();
// The repeat command: the other buffer, which holds the previous command's
// keys, becomes current without being emptied.
void SwitchRecordingBuffer();
// Whether the current buffer holds keys (the repeat command replays only then).
bool HasRecordedKeys();
// Module start-up: buffer 0 current, both empty, no replay. Also plugs the
// recorder into the terminal layer's key reader.
void InitKeyRecorder();
void SetKeyRecording(bool on);
void SetKeyReplay(bool on);
bool IsKeyReplayActive();
// The message line's "(more)" prompt pauses recording while it waits.
void PauseKeyRecording(bool paused);

}  // namespace varn
