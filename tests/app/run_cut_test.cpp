// A run cut short, as a full disk, a kill or a stopped copy leaves it: the
// reader never takes a cut line for another one, and the writer never
// leaves a cut line on disk.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/recorded_run.h"
#include "base/problem_report.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameInput(const RunInput& a, const RunInput& b) {
  return a.Kind == b.Kind && a.A == b.A && a.B == b.B && a.Firing == b.Firing;
}

// A real recording cut at every byte: each cut inside a line is refused as
// cut, naming that line and how far the run is whole; a cut at a line end
// reads as the start of the same run, never as another, and says it is cut.
TEST(RunCutTest, ARecordingCutAtAnyByteIsNeverReadAsAnotherRun) {
  const std::string text = ReadText(std::string(GLIMDRA_SOURCE_DIR) + "/tests/runs/window_game.run");
  RecordedRun whole;
  std::string error;
  ASSERT_TRUE(ParseRecordedRun(text, whole, error)) << error;
  ASSERT_TRUE(whole.HasSummary);
  EXPECT_TRUE(RunCutReport(whole).empty());
  ASSERT_GT(whole.Inputs.size(), 5u);

  size_t refused = 0, shorter = 0;
  for (size_t cut = 1; cut < text.size(); ++cut) {
    SCOPED_TRACE("cut after byte " + std::to_string(cut));
    const std::string part = text.substr(0, cut);
    RecordedRun run;
    const bool read = ParseRecordedRun(part, run, error);
    if (part.back() != '\n') {
      ASSERT_FALSE(read);
      ++refused;
      // Named by the cut line's number and its text; how far the run is
      // whole is what the part up to the line before reads as.
      const size_t lastEnd = part.rfind('\n');
      const size_t number = static_cast<size_t>(std::count(part.begin(), part.end(), '\n')) + 1;
      const std::string cutLine = part.substr(lastEnd == std::string::npos ? 0 : lastEnd + 1);
      EXPECT_EQ(error.rfind("line " + std::to_string(number) + ": the run is cut: its last line \"" +
                                cutLine.substr(0, 40),
                            0),
                0u)
          << error;
      if (lastEnd != std::string::npos) {
        RecordedRun before;
        std::string ignored;
        if (ParseRecordedRun(part.substr(0, lastEnd + 1), before, ignored)) {
          EXPECT_NE(error.find("whole up to line " + std::to_string(number - 1) + " (" +
                               std::to_string(before.Inputs.size()) + " inputs over " +
                               std::to_string(before.Firings) + " firings)"),
                    std::string::npos)
              << error;
        }
      }
      continue;
    }
    if (!read) continue;  // a header cut before it is one: refused as well
    ++shorter;
    EXPECT_FALSE(run.HasSummary);
    EXPECT_FALSE(RunCutReport(run).empty());
    EXPECT_LE(run.Firings, whole.Firings);
    ASSERT_LE(run.Inputs.size(), whole.Inputs.size());
    for (size_t i = 0; i < run.Inputs.size(); ++i)
      EXPECT_TRUE(SameInput(run.Inputs[i], whole.Inputs[i])) << i;
    // A tick cut at its line end is the whole tick: the firings read are
    // those before the next input of the whole run.
    if (run.Inputs.size() < whole.Inputs.size()) {
      EXPECT_LE(run.Firings, whole.Inputs[run.Inputs.size()].Firing);
    }
    ASSERT_LE(run.Settings.size(), whole.Settings.size());
    EXPECT_TRUE(std::equal(run.Settings.begin(), run.Settings.end(), whole.Settings.begin()));
    if (part.find("\nstart\n") != std::string::npos) {
      EXPECT_EQ(run.Seed, whole.Seed);
    }
  }
  EXPECT_GT(refused, text.size() / 2);
  EXPECT_GT(shorter, whole.Inputs.size());
}

#ifndef _WIN32
using testing::FileSizeLimit;

// A short game, written into `path` with at most `limit` bytes of room.
// Returns whether the writer saw a failure; `told` gets what it reported.
bool WriteGame(const std::string& path, rlim_t limit, std::vector<std::string>& told) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  EXPECT_NE(file, nullptr);
  if (!file) return true;
  SetProblemListener([&told](const std::string& problem) { told.push_back(problem); });
  bool failed = false;
  {
    const FileSizeLimit room(limit);
    RunWriter writer(file, "the tests", "full.run");
    writer.Begin(1234, {{"SoundOn", "true"}, {"WinnerName1", "Ann"}});
    RunInput input;
    for (int32_t i = 0; i < 12; ++i) {
      input.Kind = i % 3 == 0 ? RunInputKind::MouseMove : RunInputKind::KeyDown;
      input.A = 100 + 37 * i;
      input.B = 7 * i;
      input.Firing = 3 * i + 1;
      writer.Input(input);
    }
    writer.Finish(50, {{"tick", "50"}, {"Score", "1200"}});
    failed = writer.Failed();
  }
  SetProblemListener(nullptr);
  std::fclose(file);
  return failed;
}

// Whatever room the disk has, the file holds the run's whole lines that fit
// and nothing of the line that did not.
TEST(RunCutTest, AWriteThatFailsPartWayLeavesOnlyWholeLines) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "/game.run";
  std::vector<std::string> told;
  ASSERT_FALSE(WriteGame(path, RLIM_INFINITY, told));
  const std::string full = ReadText(path);
  ASSERT_TRUE(told.empty());
  ASSERT_GT(full.size(), 200u);

  for (size_t room = 0; room < full.size(); ++room) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    told.clear();
    EXPECT_TRUE(WriteGame(path, room, told));
    const std::string kept = ReadText(path);
    const size_t lastEnd = full.rfind('\n', room == 0 ? std::string::npos : room - 1);
    const std::string expected = room == 0 || lastEnd == std::string::npos ? "" : full.substr(0, lastEnd + 1);
    ASSERT_EQ(kept, expected);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("cannot write the run to 'full.run' (File too large)"), std::string::npos)
        << told[0];
    // What is kept reads: whole lines only, no line taken for another.
    if (kept.find("\nstart\n") != std::string::npos) {
      RecordedRun run;
      std::string error;
      EXPECT_TRUE(ParseRecordedRun(kept, run, error)) << error;
      EXPECT_FALSE(run.HasSummary);
    }
  }
}
#endif

}  // namespace
}  // namespace glimdra
