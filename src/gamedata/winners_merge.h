// Two copies of the game that save the Best Players one after the other lose
// nothing: each save starts from the table on disk and adds only what its own
// run added.
#pragma once
#include <vector>

#include "gamedata/settings.h"

namespace glimdra {

// The settings a save writes. `onDisk` is the file as another copy saved it
// since this one last saw it, read under the lock; null when no other copy
// saved or the file is missing, damaged or another machine's: then this
// run's table stands as it is. The run's unsaved winners join the table on disk
// one after the other, exactly as the name entry sorts a winner in; one that
// is there already (same name, ignoring letter case, and score) is not added
// twice. The spare entry keeps the name this run typed last, and the sound
// switch is this run's: the last writer's.
SavedSettings MergeSettings(const SavedSettings* onDisk, const SavedSettings& inMemory,
                            const std::vector<TWinner>& unsaved);

}  // namespace glimdra
