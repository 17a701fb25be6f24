#include "platform/browser.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdint>

namespace {

// clang-format off
// The page's address: the length in bytes of the value of a parameter (-1:
// absent), then the value itself into a buffer of that size and one more.
EM_JS(int, glimdra_page_parameter_size, (const char* name), {
  var value = new URLSearchParams(location.search).get(UTF8ToString(name));
  return value === null ? -1 : lengthBytesUTF8(value);
});
EM_JS(void, glimdra_page_parameter, (const char* name, char* text, int size), {
  stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "", text, size);
});
EM_JS(void, glimdra_tick_starting, (), { Module.glimdraPage.tickStarting(); });
EM_JS(void, glimdra_keep, (const char* path), { Module.glimdraPage.keep(UTF8ToString(path)); });
EM_JS(void, glimdra_problem, (const char* line), { Module.glimdraPage.problem(UTF8ToString(line)); });
EM_JS(void, glimdra_showing, (), { Module.glimdraPage.showing(); });
EM_JS(void, glimdra_ended, (const char* run), { Module.glimdraPage.ended(UTF8ToString(run)); });
// clang-format on

}  // namespace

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

void UseOrdinaryFileModes() { umask(022); }

void ScheduleStep(uint64_t microseconds, void (*step)()) {
  pendingStep = step;
  ++schedule;
  // The browser's timers count whole milliseconds and never fire early.
  emscripten_async_call(RunScheduled, reinterpret_cast<void*>(schedule),
                        static_cast<int>(microseconds / 1000));
}

bool PageParameter(const std::string& name, std::string& value) {
  const int size = glimdra_page_parameter_size(name.c_str());
  if (size < 0) return false;
  std::string text(static_cast<size_t>(size) + 1, '\0');
  glimdra_page_parameter(name.c_str(), text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(size));
  value = text;
  return true;
}

void NoteTickStarting() { glimdra_tick_starting(); }

void KeepFiles(const std::string& path) { glimdra_keep(path.c_str()); }

void TellProblem(const std::string& line) { glimdra_problem(line.c_str()); }

void GameShowing() { glimdra_showing(); }

void GameEnded(const std::string& runPath) { glimdra_ended(runPath.c_str()); }

}  // namespace glimdra::browser
