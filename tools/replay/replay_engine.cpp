// Being written: placeholder so the tree links.
#include "replay_engine.h"

#include <istream>

namespace glimdra::replay {
struct ReplayEngine::Impl {};
ReplayEngine::ReplayEngine(std::ostream&) : impl_(new Impl) {}
ReplayEngine::~ReplayEngine() { delete impl_; }
LineResult ReplayEngine::RunLine(const std::string&, std::string&) { return LineResult::Ok; }
int ReplayEngine::RunScript(std::istream&, std::ostream&) { return 0; }
int64_t ReplayEngine::Ticks() const { return 0; }
}  // namespace glimdra::replay
