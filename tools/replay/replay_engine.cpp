#include "replay_engine.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "game_variables.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/palette_png.h"
#include "gfx/surface.h"
#include "modelled_audio.h"
#include "replay_host.h"
#include "shell/form.h"
#include "shell/module_reset.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra::replay {

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> out;
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  int64_t wide = 0;
  if (!ParseInteger(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
  value = static_cast<int32_t>(wide);
  return true;
}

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
  explicit Impl(std::ostream& stream) : out(stream), audio(stream, [this] { return ticks; }) {}

  std::ostream& out;
  ReplayHost host;
  ModelledAudio audio;
  int64_t ticks = 0;
  uint32_t seed = 1;
  bool started = false;
  bool anyCommand = false;  // a command other than `seed` has run
  bool trace = false;

  void Start() {
    if (started) return;
    started = true;
    ResetAllModules();
    SetHost(&host);
    SetAudioDevice(&audio);
    SetSoundObserver([this](const char* way, int32_t slot) { out << SoundLine(ticks, way, slot) << '\n'; });
    InitialiseModules();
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

  LineResult Run(const std::vector<std::string>& w, std::string& error);
};

LineResult ReplayEngine::Impl::Run(const std::vector<std::string>& w, std::string& error) {
  const std::string& command = w[0];
  const size_t args = w.size() - 1;
  auto malformed = [&error](const std::string& why) {
    error = why;
    return LineResult::Malformed;
  };

  if (command == "seed") {
    int64_t value = 0;
    if (args != 1 || !ParseInteger(w[1], value) || value < 0 || value > UINT32_MAX)
      return malformed("seed takes one number from 0 to 4294967295");
    if (anyCommand) return malformed("seed must come before every other command");
    seed = static_cast<uint32_t>(value);
    return LineResult::Ok;
  }
  anyCommand = true;

  if (command == "trace") {
    if (args != 1 || (w[1] != "on" && w[1] != "off")) return malformed("trace takes on or off");
    trace = w[1] == "on";
    return LineResult::Ok;
  }

  Start();
  if (command == "start") {
    if (args != 0) return malformed("start takes nothing");
  } else if (command == "key") {
    int32_t key = 0;
    if (args != 2 || (w[1] != "down" && w[1] != "up") || !ParseInt32(w[2], key))
      return malformed("key takes down or up and a key code");
    if (w[1] == "down")
      FormKeyDown(key);
    else
      FormKeyUp(key);
  } else if (command == "mouse") {
    int32_t x = 0, y = 0;
    if (args != 3 || !ParseInt32(w[2], x) || !ParseInt32(w[3], y))
      return malformed("mouse takes down, up or move and two coordinates");
    if (w[1] == "down")
      ScreenMouseDown(x, y);
    else if (w[1] == "up")
      ScreenMouseUp(x, y);
    else if (w[1] == "move")
      ScreenMouseMove(x, y);
    else
      return malformed("mouse takes down, up or move and two coordinates");
  } else if (command == "hittest") {
    int32_t x = 0, y = 0;
    if (args != 2 || !ParseInt32(w[1], x) || !ParseInt32(w[2], y))
      return malformed("hittest takes two coordinates");
    out << "{\"hittest\":\"" << (FormHitTest(x, y) == HitTestResult::Caption ? "caption" : "client")
        << "\"}\n";
  } else if (command == "deactivate") {
    if (args != 0) return malformed("deactivate takes nothing");
    AppDeactivate();
  } else if (command == "tick") {
    int64_t count = 1;
    if (args > 1 || (args == 1 && (!ParseInteger(w[1], count) || count < 0)))
      return malformed("tick takes an optional count of 0 or more");
    for (int64_t i = 0; i < count; ++i) Tick();
  } else if (command == "state") {
    if (args != 0) return malformed("state takes nothing");
    out << StateLine(ticks, host) << '\n';
  } else if (command == "grid") {
    if (args != 0) return malformed("grid takes nothing");
    out << "{\"Floor\":" << GridJson(Levels.Floor) << ",\"Items\":" << GridJson(Levels.Items) << "}\n";
  } else if (command == "winners") {
    if (args != 0) return malformed("winners takes nothing");
    out << "{\"winners\":[";
    for (int32_t i = 1; i <= WinnerEntries; ++i) {
      const TWinner& entry = Settings.WinnersTable[static_cast<size_t>(i)];
      out << (i > 1 ? "," : "") << "{\"name\":" << JsonString(entry.Name) << ",\"score\":" << entry.Score
          << '}';
    }
    out << "]}\n";
  } else if (command == "set") {
    if (args < 2) return malformed("set takes a variable name and a value");
    std::string value = w[2];
    for (size_t i = 3; i < w.size(); ++i) value += ' ' + w[i];  // a LevelName may hold spaces
    if (args > 2 && w[1] != "LevelName") return malformed("set takes a variable name and one value");
    if (!SetVariable(w[1], value, host)) return malformed("cannot set " + w[1] + " to " + value);
  } else if (command == "floor" || command == "item") {
    int32_t col = 0, row = 0, kind = 0;
    if (args != 3 || !ParseInt32(w[1], col) || !ParseInt32(w[2], row) || !ParseInt32(w[3], kind))
      return malformed(command + " takes a column, a row and a kind");
    if (!Grid::Inside(col, row)) return malformed("the cell must lie in 1..10 x 1..10");
    (command == "floor" ? Levels.Floor : Levels.Items)(col, row) = kind;
  } else if (command == "screen" || command == "backbuffer") {
    if (args != 1) return malformed(command + " takes a file name");
    const Surface& picture = command == "screen" ? GlimdraForm.Screen : GlimdraForm.EFXScreen;
    if (!WritePalettePng(w[1], picture)) {
      error = "cannot write " + w[1];
      return LineResult::WriteFailed;
    }
  } else if (command == "pixel") {
    int32_t x = 0, y = 0;
    if (args != 2 || !ParseInt32(w[1], x) || !ParseInt32(w[2], y))
      return malformed("pixel takes two coordinates");
    out << "{\"pixel\":[" << x << ',' << y << ',' << static_cast<int>(PeekPixel(GlimdraForm.Screen, x, y))
        << "]}\n";
  } else if (command == "quit") {
    if (args != 0) return malformed("quit takes nothing");
    Quit();
    return LineResult::Quit;
  } else {
    return malformed("unknown command " + command);
  }
  return LineResult::Ok;
}

ReplayEngine::ReplayEngine(std::ostream& out) : impl_(new Impl(out)) {}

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
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty() || words[0][0] == '#') return LineResult::Ok;
  return impl_->Run(words, error);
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
