#include "replay_engine.h"

#include <istream>
#include <ostream>
#include <utility>

#include "app/form.h"
#include "app/module_reset.h"
#include "game_variables.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/palette_png.h"
#include "gfx/surface.h"
#include "modelled_audio.h"
#include "replay_host.h"
#include "replay_script.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra::replay {

namespace {

std::string GridJson(const Grid& grid) {
  std::string out = "[";
  for (int32_t row = 1; row <= MazeSize; ++row) {
    out += row > 1 ? ",[" : "[";
    for (int32_t col = 1; col <= MazeSize; ++col) {
      if (col > 1) out += ',';
      out += std::to_string(grid(col, row));
    }
    out += ']';
  }
  return out + "]";
}

}  // namespace

struct ReplayEngine::Impl {
  Impl(std::ostream& stream, ModuleStartUp initialise, StartUpLeaves leaves)
      : out(stream),
        audio(stream, [this] { return ticks; }),
        startUp(std::move(initialise)),
        startUpLeaves(leaves) {}

  std::ostream& out;
  ReplayHost host;
  ModelledAudio audio;
  ModuleStartUp startUp;
  StartUpLeaves startUpLeaves;
  int64_t ticks = 0;
  uint32_t seed = 1;
  bool started = false;
  bool anyCommand = false;  // a command other than `seed` has run
  bool trace = false;

  void Start() {
    if (started) return;
    started = true;
    // A start-up that leaves a running game puts back every module itself;
    // resetting them first would only free what it is about to fill again.
    if (startUpLeaves == StartUpLeaves::InitialisedModules) ResetAllModules();
    SetHost(&host);
    SetAudioDevice(&audio);
    SetSoundObserver([this](const char* way, int32_t slot) { out << SoundLine(ticks, way, slot) << '\n'; });
    if (startUp)
      startUp();
    else
      InitialiseModules();
    if (startUpLeaves == StartUpLeaves::RunningGame) return;
    FormCreateWithSeed(seed);
    FormShow();
  }

  void Tick() {
    ++ticks;
    FormTimer();
    audio.AdvanceTick();
    if (trace) out << StateLine(ticks, host) << '\n';
  }

  void Quit() {
    Start();
    FormDestroy();
    SetSoundObserver({});
    SetAudioDevice(nullptr);
    SetHost(nullptr);
  }

  LineResult Run(const ScriptCommand& command, std::string& error);
};

LineResult ReplayEngine::Impl::Run(const ScriptCommand& c, std::string& error) {
  if (c.Kind == Verb::Seed) {
    if (anyCommand) {
      error = "seed must come before every other command";
      return LineResult::Malformed;
    }
    seed = static_cast<uint32_t>(c.Number);
    return LineResult::Ok;
  }
  anyCommand = true;
  if (c.Kind == Verb::Trace) {
    trace = c.On;
    return LineResult::Ok;
  }

  Start();
  switch (c.Kind) {
    case Verb::Seed:
    case Verb::Trace:
    case Verb::Start: break;
    case Verb::KeyDown: FormKeyDown(static_cast<int32_t>(c.Number)); break;
    case Verb::KeyUp: FormKeyUp(static_cast<int32_t>(c.Number)); break;
    case Verb::MouseDown: ScreenMouseDown(c.X, c.Y); break;
    case Verb::MouseUp: ScreenMouseUp(c.X, c.Y); break;
    case Verb::MouseMove: ScreenMouseMove(c.X, c.Y); break;
    case Verb::HitTest:
      out << "{\"hittest\":\"" << (FormHitTest(c.X, c.Y) == HitTestResult::Caption ? "caption" : "client")
          << "\"}\n";
      break;
    case Verb::Deactivate: AppDeactivate(); break;
    case Verb::Tick:
      for (int64_t i = 0; i < c.Number; ++i) Tick();
      break;
    case Verb::State: out << StateLine(ticks, host) << '\n'; break;
    case Verb::Grid:
      out << "{\"Floor\":" << GridJson(Levels.Floor) << ",\"Items\":" << GridJson(Levels.Items) << "}\n";
      break;
    case Verb::Winners:
      out << "{\"winners\":[";
      for (int32_t i = 1; i <= WinnerEntries; ++i) {
        const TWinner& entry = Settings.WinnersTable[static_cast<size_t>(i)];
        out << (i > 1 ? "," : "") << "{\"name\":" << JsonString(entry.Name) << ",\"score\":" << entry.Score
            << '}';
      }
      out << "]}\n";
      break;
    case Verb::Set:
      if (!SetVariable(c.Name, c.Value, host)) {
        error = "cannot set " + c.Name + " to " + c.Value;
        return LineResult::Malformed;
      }
      break;
    case Verb::Floor:
    case Verb::Item:
      (c.Kind == Verb::Floor ? Levels.Floor : Levels.Items)(c.X, c.Y) = static_cast<int32_t>(c.Number);
      break;
    case Verb::Screen:
    case Verb::Backbuffer:
      if (!WritePalettePng(c.Name, c.Kind == Verb::Screen ? GlimdraForm.Screen : GlimdraForm.EFXScreen)) {
        error = "cannot write " + c.Name;
        return LineResult::WriteFailed;
      }
      break;
    case Verb::Pixel:
      out << "{\"pixel\":[" << c.X << ',' << c.Y << ','
          << static_cast<int>(PeekPixel(GlimdraForm.Screen, c.X, c.Y)) << "]}\n";
      break;
    case Verb::Quit: Quit(); return LineResult::Quit;
  }
  return LineResult::Ok;
}

ReplayEngine::ReplayEngine(std::ostream& out, ModuleStartUp startUp, StartUpLeaves leaves)
    : impl_(new Impl(out, std::move(startUp), leaves)) {}

ReplayEngine::~ReplayEngine() {
  if (impl_->started) {
    SetSoundObserver({});
    SetAudioDevice(nullptr);
    SetHost(nullptr);
  }
  delete impl_;
}

int64_t ReplayEngine::Ticks() const { return impl_->ticks; }

LineResult ReplayEngine::RunLine(const std::string& line, std::string& error) {
  ScriptCommand command;
  switch (ParseScriptLine(line, command, error)) {
    case LineKind::Nothing: return LineResult::Ok;
    case LineKind::Malformed: return LineResult::Malformed;
    case LineKind::Command: break;
  }
  return RunCommand(command, error);
}

LineResult ReplayEngine::RunCommand(const ScriptCommand& command, std::string& error) {
  return impl_->Run(command, error);
}

int ReplayEngine::RunScript(std::istream& in, std::ostream& err) {
  int64_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::string error;
    switch (RunLine(line, error)) {
      case LineResult::Ok: break;
      case LineResult::Quit: impl_->out.flush(); return 0;
      case LineResult::Malformed:
        impl_->out.flush();
        err << "glimdra-replay: line " << number << ": " << error << '\n';
        return 1;
      case LineResult::WriteFailed:
        impl_->out.flush();
        err << "glimdra-replay: line " << number << ": " << error << '\n';
        return 2;
    }
  }
  impl_->out.flush();
  return 0;
}

}  // namespace glimdra::replay
