/*
 * Hands each problem to the installed listener, or prints it when there is none.
 */
#include "base/problem_report.h"

#include <cstdio>
#include <utility>

namespace glimdra {

namespace {

ProblemListener& Listener() {
  // Built on first use, so it is ready even for a report made during static initialisation.
  static ProblemListener listener;
  return listener;
}

}  // namespace

void ReportProblem(const std::string& problem) {
  if (Listener()) {
    Listener()(problem);
    return;
  }
  std::fprintf(stderr, "glimdra: %s\n", problem.c_str());
}

void SetProblemListener(ProblemListener listener) { Listener() = std::move(listener); }

}  // namespace glimdra
