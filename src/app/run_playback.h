// Plays a recorded run back through the window's logic at the game's own
// pace: before each timer firing it hands over the inputs that came before
// that firing in the run. When the run's firings are used up it holds the
// game still on its last picture.
#pragma once
#include <functional>

#include "app/recorded_run.h"

namespace glimdra {

class RunPlayback {
 public:
  explicit RunPlayback(RecordedRun run) : run_(std::move(run)) {}
  ~RunPlayback() { Detach(); }
  RunPlayback(const RunPlayback&) = delete;
  RunPlayback& operator=(const RunPlayback&) = delete;

  // Becomes (and stops being) the form's firing gate.
  void Attach();
  void Detach();

  // Called once, when the run has been played to its end.
  std::function<void()> OnFinished;

 private:
  bool BeforeFiring();

  RecordedRun run_;
  size_t next_ = 0;
  bool finished_ = false;
  bool attached_ = false;
};

}  // namespace glimdra
