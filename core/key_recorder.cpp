#include "core/key_recorder.h"

#include "core/terminal.h"
#include "core/text.h"

namespace varn {

KeyRecorderState KeyRecorder;

namespace {

// The pause before each replayed key, in hundredths of a second.
constexpr int kReplayDelay = 10;

KeyRecordingBuffer& CurrentBuffer() { return KeyRecorder.buffers[KeyRecorder.current & 1]; }

void RecordForTerminal(int code) { RecordKey(code); }

}  // namespace

int RecordKey(int code) {
  if (!KeyRecorder.recording || KeyRecorder.paused) return code;
  KeyRecordingBuffer& buffer = CurrentBuffer();
  if (buffer.count < kMaxRecordedKeys) buffer.codes[static_cast<size_t>(buffer.count++)] = code;
  return code;
}

void RecordKeyText(const std::string& text) {
  for (char c : text) RecordKey(static_cast<unsigned char>(c));
}

int ReplayKey() {
  // A key the player types stops the replay; the key reader then reads
  // that key as usual. The pause stays, so that a replay can be watched.
  if (!TypedKeyWaiting()) Delay(kReplayDelay);
  if (TypedKeyWaiting()) {
    KeyRecorder.replaying = false;
    return 0;
  }
  KeyRecordingBuffer& buffer = CurrentBuffer();
  if (buffer.count == 0 || KeyRecorder.replay_position >= buffer.count) {
    // Nothing (more) to play: the key reader goes back to the terminal.
    KeyRecorder.replaying = false;
    return 0;
  }
  int code = buffer.codes[static_cast<size_t>(KeyRecorder.replay_position++)];
  if (KeyRecorder.replay_position >= buffer.count) KeyRecorder.replaying = false;
  return code;
}

void StartNewRecording() {
  KeyRecorder.current = 1 - KeyRecorder.current;
  CurrentBuffer().count = 0;
  KeyRecorder.replay_position = 0;
}

void SwitchRecordingBuffer() {
  KeyRecorder.current = 1 - KeyRecorder.current;
  // A replay always plays the whole command.
  KeyRecorder.replay_position = 0;
}

bool HasRecordedKeys() { return CurrentBuffer().count > 0; }

void InitKeyRecorder() {
  KeyRecorder.current = 0;
  for (KeyRecordingBuffer& buffer : KeyRecorder.buffers) buffer.count = 0;
  KeyRecorder.replay_position = 0;
  KeyRecorder.replaying = false;
  KeyRecorder.paused = false;
  KeyRecorderHooks hooks;
  hooks.is_replaying = IsKeyReplayActive;
  hooks.replay_key = ReplayKey;
  hooks.record_key = RecordForTerminal;
  hooks.record_key_text = RecordKeyText;
  SetKeyRecorderHooks(hooks);
}

void SetKeyRecording(bool on) { KeyRecorder.recording = on; }

void SetKeyReplay(bool on) { KeyRecorder.replaying = on; }

bool IsKeyReplayActive() { return KeyRecorder.replaying; }

void PauseKeyRecording(bool paused) { KeyRecorder.paused = paused; }

}  // namespace varn
