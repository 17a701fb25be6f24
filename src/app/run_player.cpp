#include "app/run_player.h"

#include "app/form.h"
#include "app/module_reset.h"

namespace glimdra {

void DeliverRunInput(const RunInput& input) {
  switch (input.Kind) {
    case RunInputKind::KeyDown: FormKeyDown(input.A); break;
    case RunInputKind::KeyUp: FormKeyUp(input.A); break;
    case RunInputKind::MouseDown: ScreenMouseDown(input.A, input.B); break;
    case RunInputKind::MouseUp: ScreenMouseUp(input.A, input.B); break;
    case RunInputKind::MouseMove: ScreenMouseMove(input.A, input.B); break;
    case RunInputKind::Deactivate: AppDeactivate(); break;
  }
}

RunPlayer::~RunPlayer() {
  if (started_ && !left_ && stage_.Leave) stage_.Leave();
  // A script that ends without `quit` leaves the game as it stands: the
  // tests and the soak run look at its modules afterwards.
  session_.LeaveAsItIs();
}

void RunPlayer::Start() {
  if (started_) return;
  started_ = true;
  // A start-up that leaves a running game puts back every module itself;
  // resetting them first would only free what it is about to fill again.
  if (!stage_.StartUpRunsGame) ResetAllModules();
  if (stage_.Enter) stage_.Enter();
  // The levels are the ones in play: a script plays whatever pack its
  // program put in use.
  session_.KeepLevels();
  if (stage_.StartUp)
    session_.StartModulesWith(stage_.StartUp, stage_.StartUpRunsGame);
  else
    session_.StartModules(nullptr, nullptr, false);
  if (stage_.StartUpRunsGame) return;
  session_.ShowGame(nullptr, seed_);
}

RunPlayer::Outcome RunPlayer::Play(const ScriptCommand& command, std::string& error) {
  if (command.Kind == Verb::Seed) {
    if (anyCommand_) {
      error = "seed must come before every other command";
      return Outcome::Refused;
    }
    seed_ = static_cast<uint32_t>(command.Number);
    return Outcome::Played;
  }
  anyCommand_ = true;
  RunInput input;
  if (RunInputOf(command, firings_, input)) {
    Start();
    DeliverRunInput(input);
    return Outcome::Played;
  }
  switch (command.Kind) {
    case Verb::Start: Start(); return Outcome::Played;
    case Verb::Tick:
      Start();
      for (int64_t i = 0; i < command.Number; ++i) {
        ++firings_;
        FormTimer();
        if (stage_.AfterFiring) stage_.AfterFiring();
      }
      return Outcome::Played;
    case Verb::Quit:
      Start();
      session_.End();
      left_ = true;
      if (stage_.Leave) stage_.Leave();
      return Outcome::Quit;
    default: return Outcome::NotMine;
  }
}

}  // namespace glimdra
