#include "platform/browser.h"

#include <emscripten.h>

#include <cstdint>

namespace glimdra::browser {

namespace {

// Every scheduled call carries the number of its schedule; only the latest
// runs, so a step asked for sooner replaces the one waiting.
void (*pendingStep)() = nullptr;
uintptr_t schedule = 0;

void RunScheduled(void* number) {
  if (reinterpret_cast<uintptr_t>(number) != schedule || !pendingStep) return;
  void (*step)() = pendingStep;
  pendingStep = nullptr;
  step();
}

}  // namespace

void ScheduleStep(uint64_t microseconds, void (*step)()) {
  pendingStep = step;
  ++schedule;
  // The browser's timers count whole milliseconds and never fire early.
  emscripten_async_call(RunScheduled, reinterpret_cast<void*>(schedule),
                        static_cast<int>(microseconds / 1000));
}

bool PageParameter(const std::string& name, std::string& value) {
  // The size first (-1: absent), then the text into a buffer of that size.
  const int size = EM_ASM_INT(
      {
        var value = new URLSearchParams(location.search).get(UTF8ToString($0));
        return value == = null ? -1 : lengthBytesUTF8(value);
      },
      name.c_str());
  if (size < 0) return false;
  std::string text(static_cast<size_t>(size) + 1, '\0');
  EM_ASM(
      {
        var value = new URLSearchParams(location.search).get(UTF8ToString($0)) || "";
        stringToUTF8(value, $1, $2);
      },
      name.c_str(), text.data(), text.size());
  text.resize(static_cast<size_t>(size));
  value = text;
  return true;
}

void NoteTickStarting() {
  EM_ASM({ Module.glimdraPage.tickStarting(); });
}

void KeepFiles(const std::string& path) {
  EM_ASM({ Module.glimdraPage.keep(UTF8ToString($0)); }, path.c_str());
}

void TellProblem(const std::string& line) {
  EM_ASM({ Module.glimdraPage.problem(UTF8ToString($0)); }, line.c_str());
}

void GameShowing() {
  EM_ASM({ Module.glimdraPage.showing(); });
}

void GameEnded(const std::string& runPath) {
  EM_ASM({ Module.glimdraPage.ended(UTF8ToString($0)); }, runPath.c_str());
}

}  // namespace glimdra::browser
