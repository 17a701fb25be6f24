// Artwork and sounds that could not be read are named once at start, one
// line each on standard error; the game goes on without them, as it always
// has (hearts simply not drawn, or silence).
#pragma once

namespace glimdra {

// Tells every file the last loading of the artwork and the sound bank could
// not read, through ReportProblem.
void ReportAssetProblems();

}  // namespace glimdra
