#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// Whole files. A failure raises an error that names the path. New files are readable by their user alone.
namespace File {

bool Exists(const std::string& path);
int64_t Size(const std::string& path);

Bytes ReadAllBytes(const std::string& path);
/// Nothing when the file is missing or unreadable.
std::optional<Bytes> TryReadAllBytes(const std::string& path);
/// The file as UTF-8, without its byte-order mark.
std::string ReadAllText(const std::string& path);

void WriteAllBytes(const std::string& path, ByteView bytes);
void WriteAllText(const std::string& path, std::string_view text);
void AppendText(const std::string& path, std::string_view text);
/// Writes beside the file, syncs and renames: a kill at any moment leaves the old content or the new.
void WriteAtomically(const std::string& path, ByteView bytes);
/// A name beside `path` that no other thread or process is writing, ending in ".tmp".
std::string DraftName(const std::string& path);
/// Deletes the drafts in the folder whose process has ended, as one that was killed while it wrote leaves them.
void DeleteAbandonedDrafts(const std::string& folder);

/// Replaces `to` if it exists.
void Move(const std::string& from, const std::string& to);
/// A missing file is no failure.
void Delete(const std::string& path);

} // namespace File

namespace Directory {

bool Exists(const std::string& path);
/// Creates the folder and its missing parents, open to their user alone.
void Create(const std::string& path);
/// Deletes the folder with all that it holds. A missing folder is no failure.
void Delete(const std::string& path);
/// The paths of the files in the folder, sorted. None for a missing folder.
std::vector<std::string> Files(const std::string& path);
/// The same, with the files of every folder below it.
std::vector<std::string> FilesBelow(const std::string& path);
/// The bytes that can still be written to the folder's volume.
int64_t FreeSpace(const std::string& path);

} // namespace Directory

/// Paths as text, with '/' between the names. Nothing here looks at the disk.
namespace Path {

std::string Combine(std::string_view folder, std::string_view name);
/// "a/b" of "a/b/c.txt".
std::string Parent(std::string_view path);
/// "c.txt" of "a/b/c.txt".
std::string FileName(std::string_view path);
/// "c" of "a/b/c.txt".
std::string Stem(std::string_view path);
/// ".txt" of "a/b/c.txt".
std::string Extension(std::string_view path);
/// Whether the path stays below any folder that it is combined with. Ask this of a name that came from outside.
bool StaysInside(std::string_view relativePath);

} // namespace Path

} // namespace orvex
