#include "replay_engine.h"

#include <istream>
#include <ostream>
#include <utility>

#include "app/form.h"
#include "app/run_player.h"
#include "game_variables.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/palette_png.h"
#include "gfx/surface.h"
#include "modelled_audio.h"
#include "replay_host.h"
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
  Impl(std::ostream& stream, ModuleStartUp startUp, StartUpLeaves leaves)
      : out(stream),
        audio(stream, [this] { return player.Firings(); }),
        player(Stage(std::move(startUp), leaves)) {}

  std::ostream& out;
  ReplayHost host;
  ModelledAudio audio;
  RunPlayer player;  // after what its stage hands the game, so that it leaves first
  bool trace = false;

  RunStage Stage(ModuleStartUp startUp, StartUpLeaves leaves) {
    RunStage stage;
    stage.Enter = [this] {
      SetHost(&host);
      SetAudioDevice(&audio);
      SetSoundObserver(
          [this](const char* way, int32_t slot) { out << SoundLine(player.Firings(), way, slot) << '\n'; });
    };
    stage.StartUp = std::move(startUp);
    stage.StartUpRunsGame = leaves == StartUpLeaves::RunningGame;
    stage.AfterFiring = [this] {
      audio.AdvanceTick();
      if (trace) out << StateLine(player.Firings(), host) << '\n';
    };
    stage.Leave = [] {
      SetSoundObserver({});
      SetAudioDevice(nullptr);
      SetHost(nullptr);
    };
    return stage;
  }

  LineResult Run(const ScriptCommand& command, std::string& error);
};

LineResult ReplayEngine::Impl::Run(const ScriptCommand& c, std::string& error) {
  switch (player.Play(c, error)) {
    case RunPlayer::Outcome::Played: return LineResult::Ok;
    case RunPlayer::Outcome::Refused: return LineResult::Malformed;
    case RunPlayer::Outcome::Quit: return LineResult::Quit;
    case RunPlayer::Outcome::NotMine: break;
  }
  if (c.Kind == Verb::Trace) {
    trace = c.On;
    return LineResult::Ok;
  }

  player.Start();
  switch (c.Kind) {
    case Verb::HitTest:
      out << "{\"hittest\":\"" << (FormHitTest(c.X, c.Y) == HitTestResult::Caption ? "caption" : "client")
          << "\"}\n";
      break;
    case Verb::State: out << StateLine(player.Firings(), host) << '\n'; break;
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
      if (!WritePalettePng(c.Name, c.Kind == Verb::Screen ? GlimdraForm.Screen : GlimdraForm.EFXScreen,
                           error))
        return LineResult::WriteFailed;
      break;
    case Verb::Pixel:
      out << "{\"pixel\":[" << c.X << ',' << c.Y << ','
          << static_cast<int>(PeekPixel(GlimdraForm.Screen, c.X, c.Y)) << "]}\n";
      break;
    default: break;  // the player's own, played above
  }
  return LineResult::Ok;
}

ReplayEngine::ReplayEngine(std::ostream& out, ModuleStartUp startUp, StartUpLeaves leaves)
    : impl_(new Impl(out, std::move(startUp), leaves)) {}

ReplayEngine::~ReplayEngine() { delete impl_; }

int64_t ReplayEngine::Ticks() const { return impl_->player.Firings(); }

LineResult ReplayEngine::RunLine(const std::string& line, std::string& error) {
  ScriptCommand command;
  switch (ParseScriptLine(line, CanSetVariable, command, error)) {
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
