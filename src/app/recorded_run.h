// A recorded run: everything the game received, in a form the headless
// replay tool runs as it is. The file starts with its version line, then the
// seed, `start` and the settings the game started from, then every input
// with `tick N` lines counting the timer firings between them, and ends with
// a comment holding the summary of the final state:
//
//   # glimdra-run 1
//   seed 1234
//   start
//   set SoundOn false
//   ...
//   tick 31
//   key down 39
//   # summary {"tick":250,"GameState":0,...}
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run_start.h"
#include "app/script_reader.h"
#include "base/flat_json.h"
#include "gfx/surface.h"

namespace glimdra {

// Version 2 adds the level pack a game was played on ("# levels NAME" and
// its text in "# pack LINE" lines, before the seed); version 1 runs do not
// say which levels they were played on.
constexpr int32_t RunFormatVersion = 2;
constexpr const char* RunVersionPrefix = "# glimdra-run ";
constexpr const char* RunSummaryPrefix = "# summary ";
constexpr const char* RunLevelsPrefix = "# levels ";
constexpr const char* RunPackLine = "# pack";

// What a run may hold: far beyond any real game, and small enough that a
// hostile or broken file is refused within a second and in bounded memory.
// A game of nine levels lasts a few hours at most; the timer fires 20 times
// a second, so 24 hours are 1 728 000 firings. A line is an input or a tick:
// a mouse moved without pause for four hours at 250 reports a second makes
// 3.6 million lines, none longer than "mouse move 639 399" (19 bytes with its
// line end), which is 4 million lines and 96 MiB with room to spare.
constexpr int64_t MaxRunFirings = 24 * 60 * 60 * 20;
constexpr int64_t MaxRunLines = 4'000'000;
constexpr size_t MaxRunBytes = 96u * 1024 * 1024;

enum class RunInputKind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Deactivate };

struct RunInput {
  RunInputKind Kind = RunInputKind::KeyDown;
  int32_t A = 0;  // the key code, or the mouse's x
  int32_t B = 0;  // the mouse's y
  // Timer firings before this input: it comes before firing Firing + 1.
  int64_t Firing = 0;
};

// The input a script command gives the window; false for a command that is
// no input. `firing` places it.
bool RunInputOf(const ScriptCommand& command, int64_t firing, RunInput& input);

struct RecordedRun {
  int32_t Version = RunFormatVersion;
  // From version 2: the pack the game was played on; Text is empty for the
  // built-in levels. A version 1 run does not say.
  RunPack Pack;
  uint32_t Seed = 1;
  RunSettings Settings;
  std::vector<RunInput> Inputs;  // in order
  int64_t Firings = 0;           // all firings of the run
  bool HasSummary = false;       // false: the run was cut short
  JsonFields Summary;
};

// Reads a run from its text: a script (app/script_reader.h) with a header
// and only the commands of the window. False with `error` ("line N: why")
// for a file that is not a run, a newer version, a line this version does
// not write, or a run beyond the limits above. Every line of a run ends with
// its line end: a last line without one was cut (a full disk, a copy
// stopped) and may say something else than was written ("tick 1" of "tick
// 12"), so such a run is refused, the message naming the line and how far
// the run is whole.
//
// A run cut at a line end reads, without its summary (HasSummary false):
// it cannot be verified, and says so (RunCutReport).
bool ParseRecordedRun(const std::string& text, RecordedRun& run, std::string& error);

// How far a run without its summary goes, for the player: "the run has no
// summary (it was cut short): N inputs over F firings". Empty for a whole run.
std::string RunCutReport(const RecordedRun& run);

// Puts in play the levels the run was played on: its own pack (version 2),
// the built-in levels, or for a version 1 run, which does not say, the pack
// in `levelsPath` when one is given. False with the messages in `report`
// when the levels do not load, or when `levelsPath` is given for a run that
// names its own levels.
bool UseRunLevels(const RecordedRun& run, const std::string& levelsPath, std::string& report);

// Reads the run file at `path` ("-": standard input) into `text`, stopping
// at MaxRunBytes + 1 bytes, so that an endless stream ends at once; a named
// file must be a regular file (a FIFO or /dev/zero is refused at once).
// False with `error` ("cannot read 'X': REASON", "'X' is larger than ...").
bool ReadRunFile(const std::string& path, std::string& text, std::string& error);

// The run as the script it is, as its writer would write it: seed, start,
// its settings, every input after a tick for the firings before it, and a
// tick for the firings after the last. A headless replay plays these.
std::vector<ScriptCommand> RunCommands(const RecordedRun& run);

// The summary of the game as it is now: firings, state, level, score,
// lives, saved friends, the hero's cell, the pause, the menu's choice, the
// sound switch, the shared generator's state and a digest of the visible
// picture. Values are JSON text.
JsonFields RunSummary();
// A picture's digest as a JSON string of 16 hex digits.
std::string PictureDigest(const Surface& picture);
std::string SummaryJson(const JsonFields& fields);

// Writes a run as it happens. Every line reaches the file at once, with its
// line end in the same write, so a run that ends in a crash or a kill is
// readable up to its last input; a write that fails part-way is taken back,
// so the file always ends with a whole line. The first write that fails is
// reported at once (base/problem_report.h) naming the file and the reason;
// nothing more is written after it.
class RunWriter {
 public:
  // `file` stays the caller's; `program` names what recorded the run and
  // `name` the file in the report of a failed write.
  RunWriter(std::FILE* file, const std::string& program, const std::string& name = "the run file");
  RunWriter(const RunWriter&) = delete;
  RunWriter& operator=(const RunWriter&) = delete;

  // `pack` is the pack in play (see CaptureRunPack); none for the built-in
  // levels.
  void Begin(uint32_t seed, const RunSettings& settings, const RunPack& pack = {});
  void Input(const RunInput& input);
  void Finish(int64_t firings, const JsonFields& summary);
  bool Failed() const { return failed_; }

 private:
  void Line(const std::string& text);
  void TicksUpTo(int64_t firing);

  std::FILE* file_;
  std::string program_;
  std::string name_;
  int64_t written_ = 0;  // firings already written as `tick` lines
  bool begun_ = false;   // the header is out: a failure from now on cuts a game short
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace glimdra
