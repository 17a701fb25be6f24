// The windowed game's start and end, the same on the desktop and on the
// page: SDL, the key bindings, the audio device, the game's session, the
// run recorded or played back, the window and its event router. Each front
// end reads its own options, hands them over here and drives the frame loop
// its own way; what is brought up is taken down in End, last first.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/recorded_run.h"
#include "app/run_playback.h"
#include "platform/game_path.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sdl/sdl_audio.h"

namespace glimdra::sdl {

// Everything a front end's options decide.
struct WindowSetup {
  GameFolders Folders;      // where the game's files are
  std::string OptionsPath;  // the player's options file (the settings folder's)
  LevelChoice Levels;       // Levels.Run is the playback's, when there is one
  std::optional<RecordedRun> Playback;
  // Tells the level loaders' messages, whether or not the levels loaded;
  // for levels that did not, returns the exit status, or 0 to play the
  // built-in levels instead (without the run).
  // `run` is the playback's, when there is one.
  std::function<int(const std::string& report, bool loaded, const RecordedRun* run)> TellLevels;
  std::string PlaybackEnded;  // printed once the run has been played to its end
  // The run to record into, emptied once the modules are up (the caller
  // keeps the file open until End); `RecordName` names it in messages and
  // `PackPath` is the pack the run carries. A recording that cannot begin
  // ends the start when `RecordMustBegin`; otherwise the game plays on
  // unrecorded.
  std::FILE* Record = nullptr;
  std::string Program;  // what recorded the run: "Glimdra II 2.0.0"
  std::string RecordName;
  bool RecordMustBegin = true;
  std::string PackPath;
  std::optional<int32_t> Scale;  // the window's, else the remembered one
  std::optional<bool> FullScreen;
  bool HoldQuickRepaints = false;  // the page shows a dissolve one picture a refresh
};

class WindowSession {
 public:
  WindowSession() = default;
  ~WindowSession() { End(); }
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Brings everything up, in order; 0 when the game is showing, else the
  // program's exit status (2: no window, levels or run file that cannot be
  // used), with the reason told. The levels come first of all: the settings file
  // the modules read is the one of the pack in play.
  int Open(WindowSetup setup);

  GameWindow& Window() { return *window_; }
  EventRouter& Router() { return *router_; }

  // The run's end written (a write that failed was told when it failed);
  // true when a whole run has been recorded. Once; End does it otherwise.
  bool FinishRecording();
  // The recording finished, the game, the window, the devices and SDL
  // taken down; returns the exit status (2 when the run could not be
  // written). Once; later calls return the same.
  int End();

 private:
  bool StartSdl();
  int BeginRecording(uint32_t seed);

  WindowSetup setup_;
  bool sdlUp_ = false;
  bool recordingFinished_ = false;
  bool ended_ = false;
  int status_ = 0;
  bool rememberOptions_ = true;
  std::unique_ptr<MixerAudioDevice> audio_;
  std::unique_ptr<GameSession> game_;
  std::unique_ptr<RunWriter> recorder_;
  std::unique_ptr<GameWindow> window_ = std::make_unique<GameWindow>();
  std::unique_ptr<EventRouter> router_;
  std::unique_ptr<RunPlayback> player_;
};

}  // namespace glimdra::sdl
