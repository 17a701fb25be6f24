// Troubles the game lives through (a file not saved, no sound) are told in
// one line on standard error, "glimdra: cannot ...", and play goes on. Tests
// listen in instead, to see that the line names the file and the reason.
#pragma once
#include <functional>
#include <string>

namespace glimdra {

// Tells `problem` (without "glimdra: " and without a line end).
void ReportProblem(const std::string& problem);

using ProblemListener = std::function<void(const std::string& problem)>;
// Sends every report to `listener` instead; an empty one restores stderr.
void SetProblemListener(ProblemListener listener);

}  // namespace glimdra
