// Files and folders as the game needs them, each failure told in words: the
// messages name the file and give the system's reason, so that a caller can
// pass them on to the player unchanged.
#pragma once
#include <cstdio>
#include <string>

namespace glimdra {

// Whether anything (file or folder) is at `path`.
bool PathExists(const std::string& path);

bool IsFolder(const std::string& path);

// Makes the folder `path`, whose parent must exist; a folder already there
// is fine. The new folder gets `mode` (ignored on Windows). On failure
// `error` is "cannot make the folder 'X': No such file or directory".
bool MakeFolder(const std::string& path, int mode, std::string& error);

// Makes the folder `path` and any of its parents that are missing, as
// "mkdir -p" does; folders that exist already are fine. Only '/' separates
// folders here.
bool MakeFolders(const std::string& path, int mode, std::string& error);

// The path as the system finds it: absolute, every link on the way followed,
// "." and ".." gone, so that two names of one file give one answer. A part
// that does not exist yet is kept as written; `path` itself when even that
// fails.
std::string ResolvedPath(const std::string& path);

struct FileRead {
  bool Ok = false;
  bool Missing = false;   // nothing is (or can be) at the path: not an error for an optional file
  bool TooLarge = false;  // more than the limit asked for; Bytes holds the first that many
  std::string Bytes;      // all of the file; after a failure part-way, what came before it
  std::string Error;      // "cannot read 'X': Is a directory"
};

constexpr size_t NoSizeLimit = static_cast<size_t>(-1);

// The whole of the file at `path`, byte for byte, or at most `maxBytes` of
// it. Only a regular file is read: a folder, a FIFO or a device is refused at
// open ("cannot read 'X': not a regular file"), never waited on, so that a
// FIFO in a file's place cannot hang the game. A file longer than `maxBytes`
// is refused as TooLarge ("cannot read 'X': larger than N bytes") without
// reading the rest.
FileRead ReadWholeFile(const std::string& path, size_t maxBytes = NoSizeLimit);

// The reason in a message of the functions here and in atomic_file.h and
// file_lock.h, which all read "what 'FILE': REASON": the REASON, for a
// caller that names the file in words of its own.
std::string FailureReason(const std::string& message);

// Opens `path` for appending (made when missing), changing nothing in it.
// Only a regular file is opened: a FIFO, a device or a folder is refused
// at once ("not a regular file"), never waited on. Null with the reason in
// `error` ("cannot write 'X': Permission denied").
std::FILE* OpenForAppending(const std::string& path, std::string& error);

// Cuts the open `file` (named `name` in the message) to nothing. On failure
// `error` is "cannot empty 'X': No space left on device".
bool EmptyFile(std::FILE* file, const std::string& name, std::string& error);

// Whether `a` and `b` name the same existing file or folder, through links
// and other spellings of the path (the same device and file number); false
// when either names nothing.
bool SameFile(const std::string& a, const std::string& b);

// Whether the folder holding `file` is the existing folder `folder`.
bool SameFolderAs(const std::string& file, const std::string& folder);

// Whether `name` (from a web address or a file the player dropped) can name
// a file inside a folder of the game's choosing and nothing else: not
// empty, no folder separator, not "." or "..", no control character, at
// most 200 bytes.
bool IsPlainFileName(const std::string& name);

}  // namespace glimdra

namespace glimdra {

// Whether `path` itself is a symbolic link (to anything, or to nothing).
bool IsLink(const std::string& path);

}  // namespace glimdra
