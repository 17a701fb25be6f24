#include "app/run_playback.h"

#include "app/form.h"
#include "app/run_player.h"

namespace glimdra {

void RunPlayback::Attach() {
  GlimdraForm.FiringGate = [this] { return BeforeFiring(); };
  attached_ = true;
}

void RunPlayback::Detach() {
  if (!attached_) return;
  GlimdraForm.FiringGate = nullptr;
  attached_ = false;
}

bool RunPlayback::BeforeFiring() {
  // An input may end the program (the close button); the rest then waits.
  while (next_ < run_.Inputs.size() && run_.Inputs[next_].Firing <= GlimdraForm.Firings)
    DeliverRunInput(run_.Inputs[next_++]);
  if (GlimdraForm.Firings < run_.Firings) return true;
  if (!finished_) {
    finished_ = true;
    if (OnFinished) OnFinished();
  }
  return false;
}

}  // namespace glimdra
