// The few file operations the settings file needs that the standard library
// does not offer portably: opening by a path in any script, keeping a file's
// owner when it is replaced, and making sure written bytes have reached the
// disk before the old file is replaced.
#pragma once

#include <cstdio>
#include <filesystem>

namespace vantrel {

// std::fopen on a filesystem path (wide on Windows). Modes as for fopen,
// including "x" (fail if the file exists).
std::FILE* OpenIniFile(const std::filesystem::path& path, const char* mode);

// Flushes a written file to the disk. False when the system reports an error.
bool SyncFileToDisk(std::FILE* file);

// Gives the open `file` the owner and group of the file at `like`, so that a
// file replaced by it keeps them. True when they match afterwards; false when
// they differ and the system does not let this program change them (it is not
// the owner's own process, nor allowed to give files away).
bool TakeOwnerOf(std::FILE* file, const std::filesystem::path& like);

// Makes a rename inside `folder` durable (best effort; nothing to do on
// systems that need no such step).
void SyncFolderToDisk(const std::filesystem::path& folder);

}  // namespace vantrel
