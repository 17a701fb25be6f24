/*
 * Feeds script lines to a running game and turns what comes back into JSON lines or an error.
 * RunScript reads lines one at a time, RunLine parses each into a command, and Impl::Run offers
 * that command to the RunPlayer first, handling only what the player declines. The player runs the
 * game through the callbacks that Stage builds, which connect the game's global host, audio device
 * and sound observer to members of Impl. Sound lines, trace lines and answers share one stream, so
 * their order there is the order in which they happened.
 */
#include "replay_engine.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "app/form.h"
#include "app/run_player.h"
#include "game_variables.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/palette_png.h"
#include "gfx/surface.h"
#include "modelled_audio.h"
#include "platform/files.h"
#include "replay_host.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra::replay {

namespace {

// The outer array holds rows and the inner ones columns, while the grid is indexed from 1 with the
// column first: grid(3, 2) is the third number of the second inner array.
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
  // The audio's callback reads `player`, which is constructed after `audio`, so it must not be
  // called until construction is over. Stage likewise only stores callbacks.
  Impl(std::ostream& stream, GameFolders folders, ModuleStartUp startUp, StartUpLeaves leaves)
      : out(stream),
        audio(stream, [this] { return player.Firings(); }),
        player(Stage(std::move(folders), std::move(startUp), leaves)) {}

  // Borrowed from the caller, so the stream has to outlive the engine.
  std::ostream& out;
  ReplayHost host;
  ModelledAudio audio;
  RunPlayer player;  // after what its stage hands the game, so that it leaves first
  bool trace = false;

  // The callbacks capture `this`, so the Impl must stay at one address for as long as the player
  // holds the stage.
  RunStage Stage(GameFolders folders, ModuleStartUp startUp, StartUpLeaves leaves) {
    RunStage stage;
    stage.Folders = std::move(folders);
    stage.Enter = [this] {
      SetHost(&host);
      SetAudioDevice(&audio);
      SetSoundObserver(
          [this](const char* way, int32_t slot) { out << SoundLine(player.Firings(), way, slot) << '\n'; });
    };
    stage.StartUp = std::move(startUp);
    stage.StartUpRunsGame = leaves == StartUpLeaves::RunningGame;
    stage.AfterFiring = [this] {
      // Audio moves on first, so whatever it writes for this firing comes before the firing's
      // state line.
      audio.AdvanceTick();
      if (trace) out << StateLine(player.Firings(), host) << '\n';
    };
    // Undoes Enter in reverse order. The globals point at members of this Impl and would dangle if
    // they were left set after it is gone.
    stage.Leave = [] {
      SetSoundObserver({});
      SetAudioDevice(nullptr);
      SetHost(nullptr);
    };
    return stage;
  }

  LineResult Run(const ScriptCommand& command, std::string& error);
  LineResult WritePicture(const std::string& name, const Surface& picture, std::string& error) const;

  std::string pictureFolder;  // empty: the current folder
};

// A script is no one's to trust with the file system: its pictures are
// plain names in the folder the command line chose, and a link there (to a
// file of the player's, say) is refused rather than written through.
LineResult ReplayEngine::Impl::WritePicture(const std::string& name, const Surface& picture,
                                            std::string& error) const {
  if (!IsPlainFileName(name)) {
    error = "a picture's name is a plain file name (no folder, not '..'), not '" + name +
            "'; --out DIR chooses the folder";
    return LineResult::Malformed;
  }
  const std::string path = pictureFolder.empty() ? name : pictureFolder + "/" + name;
  if (IsLink(path)) {
    error = "cannot write '" + path + "': it is a link, and pictures are never written through one";
    return LineResult::WriteFailed;
  }
  return WritePalettePng(path, picture, error) ? LineResult::Ok : LineResult::WriteFailed;
}

LineResult ReplayEngine::Impl::Run(const ScriptCommand& c, std::string& error) {
  switch (player.Play(c, error)) {
    case RunPlayer::Outcome::Played: return LineResult::Ok;
    case RunPlayer::Outcome::Refused: return LineResult::Malformed;
    case RunPlayer::Outcome::Quit: return LineResult::Quit;
    case RunPlayer::Outcome::NotMine: break;
  }
  // Handled before Start below, so switching the trace does not itself start the game.
  if (c.Kind == Verb::Trace) {
    trace = c.On;
    return LineResult::Ok;
  }

  // Each command that gets this far calls Start again, so it must do no harm in a game already
  // under way.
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
      // Entries count from 1; element 0 of the table is not printed.
      for (int32_t i = 1; i <= WinnerEntries; ++i) {
        const TWinner& entry = Settings.WinnersTable[static_cast<size_t>(i)];
        out << (i > 1 ? "," : "") << "{\"name\":" << JsonString(entry.Name) << ",\"score\":" << entry.Score
            << '}';
      }
      out << "]}\n";
      break;
    case Verb::Set:
      // The parser was given CanSetVariable, but the value can still be refused here, and that
      // counts as a malformed line.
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
      return WritePicture(c.Name, c.Kind == Verb::Screen ? GlimdraForm.Screen : GlimdraForm.EFXScreen, error);
    case Verb::Pixel:
      // The cast makes the pixel print as a number even where its type is character-sized, which
      // the stream would print as a character.
      out << "{\"pixel\":[" << c.X << ',' << c.Y << ','
          << static_cast<int>(PeekPixel(GlimdraForm.Screen, c.X, c.Y)) << "]}\n";
      break;
    default: break;  // the player's own, played above
  }
  return LineResult::Ok;
}

ReplayEngine::ReplayEngine(std::ostream& out, GameFolders folders, ModuleStartUp startUp,
                           StartUpLeaves leaves)
    : impl_(new Impl(out, std::move(folders), std::move(startUp), leaves)) {}

// Defined here because Impl is only declared in the header, and deleting it needs the full type.
ReplayEngine::~ReplayEngine() { delete impl_; }

int64_t ReplayEngine::Ticks() const { return impl_->player.Firings(); }

LineResult ReplayEngine::RunLine(const std::string& line, std::string& error) {
  ScriptCommand command;
  switch (ParseScriptLine(line, CanSetVariable, command, error)) {
    // Blank lines and comments return before reaching the player, so they cannot start the game.
    case LineKind::Nothing: return LineResult::Ok;
    case LineKind::Malformed: return LineResult::Malformed;
    case LineKind::Command: break;
  }
  return RunCommand(command, error);
}

LineResult ReplayEngine::RunCommand(const ScriptCommand& command, std::string& error) {
  return impl_->Run(command, error);
}

void ReplayEngine::SetPictureFolder(const std::string& folder) { impl_->pictureFolder = folder; }

namespace {

enum class LineRead { Line, End, TooLong, Failed };

// The next line of `in` without its line end, read byte by byte up to the
// limit, so that an endless line costs no more than the limit. Failed: the
// stream broke part-way (errno then says why, when the system told it).
LineRead ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!in || !buffer) return LineRead::End;
  try {
    for (;;) {
      const int ch = buffer->sbumpc();
      if (ch == std::char_traits<char>::eof()) {
        // A stream buffer may tell an error and an end alike; the stream's
        // own peek, which turns a failed read into its bad bit, tells them
        // apart.
        in.peek();
        if (in.bad()) return LineRead::Failed;
        // A last line without a line end still counts: "quit" at the end of the input gives Line,
        // and the next call finds nothing and gives End.
        return line.empty() ? LineRead::End : LineRead::Line;
      }
      // Only the '\n' is dropped; a '\r' before it stays in the line.
      if (ch == '\n') return LineRead::Line;
      // Tested after the line end and before appending, so a line of exactly 1048576 bytes passes
      // and one more byte gives TooLong.
      if (line.size() >= MaxScriptLineBytes) return LineRead::TooLong;
      line += static_cast<char>(ch);
    }
  } catch (const std::exception&) {
    // libstdc++'s file buffer throws when read(2) fails.
    return LineRead::Failed;
  }
}

}  // namespace

int ReplayEngine::RunScript(std::istream& in, std::ostream& err) {
  int64_t number = 0;
  // Flushes the output first, so that results of earlier lines are out before the message that
  // ends the script.
  const auto stop = [&](const std::string& why) {
    impl_->out.flush();
    err << "glimdra-replay: line " << number << ": " << why << '\n';
    return 2;
  };
  for (std::string line;;) {
    // Blank lines and comments count too, so the number reported matches the line's place in the
    // script.
    ++number;
    // Successful calls do not reset errno, so a value left by playing the previous line could
    // otherwise be given as the reason for a failed read.
    errno = 0;
    switch (ReadScriptLine(in, line)) {
      case LineRead::Line: break;
      case LineRead::End: impl_->out.flush(); return 0;
      case LineRead::TooLong:
        return stop("longer than " + std::to_string(MaxScriptLineBytes) + " bytes, which no script line is");
      case LineRead::Failed:
        return stop(std::string("the script cannot be read further") +
                    (errno ? std::string(": ") + std::strerror(errno) : std::string()));
    }
    std::string error;
    switch (RunLine(line, error)) {
      case LineResult::Ok: break;
      case LineResult::Quit: impl_->out.flush(); return 0;
      case LineResult::Malformed:
      case LineResult::WriteFailed: return stop(error);
    }
  }
}

}  // namespace glimdra::replay
