// Replacing a player's file so that a crash, a full disk or a second copy of
// the game never leaves half of it: the new contents go to a temporary file
// beside the old one ("NAME.tmp-XXXXXX"), which is synced and then renamed
// over it. Every writer of a player's file goes through here.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glimdra {

// The file a save of `path` really changes: the end of its chain of symbolic
// links, or `path` itself when it is no link or names nothing yet (a link to
// a missing file names the file to make). A link loop or a chain too long
// fails with errno ELOOP; `error` is then "cannot save 'PATH': REASON".
bool FollowLinks(const std::string& path, std::string& target, std::string& error);

// True when the file `path` names (through its links) now holds exactly
// `bytes`; the links stay links and an existing file keeps its permissions,
// a new one gets those of an ordinary create. On failure the old file (if
// any) is untouched, no temporary file is left behind, errno says why and
// `error` is "cannot save 'PATH': No space left on device". A file the
// player may not write (by its mode, even for root; Windows' read-only
// attribute) is never replaced, nor a folder, FIFO or device in the file's
// place: errno is then EACCES (EISDIR for a folder) and the reason "the
// file is read-only" or "not a regular file". Temporary files that a killed save left beside the
// target are removed.
bool ReplaceFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// Told the path of every file a save has just replaced, after the rename
// succeeded and never for a failed save: where the files live in a store of
// their own (the page's IndexedDB), this is when that store must be brought
// up to date. An empty listener tells no one.
using ReplacedFileListener = std::function<void(const std::string& path)>;
void SetReplacedFileListener(ReplacedFileListener listener);

// A temporary file of a save that did not finish is only taken for stale
// once it is this old: a living save writes and syncs well within it, and
// saves of other files (or of the options file, which takes no lock) may run
// beside this one at the same time.
constexpr int StaleTemporarySeconds = 60;

}  // namespace glimdra
