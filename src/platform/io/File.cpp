/*
 * Wraps the system's file and folder calls so that a failure becomes an error naming the path,
 * while the plain existence questions just answer false. Reading and writing go through
 * FileStream; moving, listing and deleting go straight to the system and hand their error code to
 * one checking helper. Atomic writes build on draft names that carry the writer's process id,
 * which is how a later run can tell an abandoned draft from one still being written.
 */
#include "platform/io/File.h"

#include "platform/io/Stream.h"
#include "platform/runtime/Error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <optional>

namespace orvex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view DraftEnding = ".tmp";

/// The process that wrote a draft, from its name: "<file>.<process>-<count>.tmp".
std::optional<pid_t> WriterOfDraft(std::string_view path)
{
    if (!path.ends_with(DraftEnding))
        return std::nullopt;
    path.remove_suffix(DraftEnding.size());
    // "a.txt.812-3.tmp" is now "a.txt.812-3": the last dot and the last dash enclose "812". In
    // "a-b.5.tmp" the dash stands before the dot, so it is no draft.
    const size_t dot = path.rfind('.');
    const size_t dash = path.rfind('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot)
        return std::nullopt;
    pid_t writer = 0;
    const std::string_view digits = path.substr(dot + 1, dash - dot - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    // The id must be positive, because kill() takes zero and negative numbers for groups of
    // processes.
    return error == std::errc() && end == digits.data() + digits.size() && writer > 0 ? std::optional(writer)
                                                                                      : std::nullopt;
}

/// A process that still runs, or that this one may not signal, counts as running.
bool HasEnded(pid_t process)
{
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

void Check(const std::error_code& error, const char* action, const std::string& path)
{
    if (error)
        Fail(std::string("Cannot ") + action + " \"" + path + "\": " + error.message());
}

template <class Iterator>
std::vector<std::string> SortedFiles(const std::string& folder)
{
    std::vector<std::string> files;
    if (!Directory::Exists(folder))
        return files;

    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (File::Exists(entry->path()))
            files.push_back(entry->path());
    }
    // A failed step also ends the loop, so the error is looked at only here; a listing that broke
    // off halfway is never returned as if it were whole.
    Check(error, "list", folder);
    std::ranges::sort(files);
    return files;
}

} // namespace

std::string File::DraftName(const std::string& path)
{
    // The process id keeps processes apart and the counter keeps the threads of one process apart.
    static std::atomic<unsigned> count = 0;
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(count++) + std::string(DraftEnding);
}

void File::DeleteAbandonedDrafts(const std::string& folder)
{
    for (const std::string& file : Directory::Files(folder)) {
        if (const std::optional<pid_t> writer = WriterOfDraft(file); writer && HasEnded(*writer))
            Delete(file);
    }
}

bool File::Exists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

int64_t File::Size(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Check(error, "measure", path);
    return static_cast<int64_t>(size);
}

Bytes File::ReadAllBytes(const std::string& path)
{
    return FileStream(path, EFileMode::READ).ReadToEnd();
}

std::optional<Bytes> File::TryReadAllBytes(const std::string& path)
{
    try {
        // The file can still vanish or prove unreadable after the check, which is why the read is
        // guarded as well.
        return Exists(path) ? std::optional(ReadAllBytes(path)) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string File::ReadAllText(const std::string& path)
{
    const Bytes bytes = ReadAllBytes(path);
    std::string_view text = AsText(bytes);
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return std::string(text);
}

void File::WriteAllBytes(const std::string& path, ByteView bytes)
{
    FileStream file(path, EFileMode::CREATE);
    file.Write(bytes);
    file.Close();
}

void File::WriteAllText(const std::string& path, std::string_view text)
{
    WriteAllBytes(path, AsBytes(text));
}

void File::AppendText(const std::string& path, std::string_view text)
{
    FileStream file(path, EFileMode::APPEND);
    file.Write(AsBytes(text));
    file.Close();
}

void File::WriteAtomically(const std::string& path, ByteView bytes)
{
    const std::string draft = DraftName(path);
    try {
        FileStream file(draft, EFileMode::CREATE);
        file.Write(bytes);
        // The data must be on the disk before the rename: otherwise a power cut could leave the
        // new name on a file whose content never arrived. The draft lies in the target's own
        // folder, as a rename cannot cross volumes.
        file.Sync();
        file.Close();
        Move(draft, path);
    } catch (const Error&) {
        // The result is ignored so that the caller gets the error that stopped the write, not one
        // from tidying up.
        unlink(draft.c_str());
        throw;
    }
}

void File::Move(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move a file to", to);
}

void File::Delete(const std::string& path)
{
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Check({errno, std::generic_category()}, "delete", path);
}

bool Directory::Exists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(const std::string& path)
{
    if (path.empty() || Exists(path))
        return;

    // Recurses up to the first folder that exists, or to an empty path, then creates downwards:
    // for "a/b/c" that is "a", "a/b", "a/b/c".
    Create(Path::Parent(path));
    if (mkdir(path.c_str(), S_IRWXU) == 0)
        return;

    // Taken before Exists() runs, whose own system calls may change errno.
    const std::error_code error(errno, std::generic_category());
    if (!Exists(path)) // Another thread may have been quicker.
        Check(error, "create", path);
}

void Directory::Delete(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "delete", path);
}

std::vector<std::string> Directory::Files(const std::string& path)
{
    return SortedFiles<fs::directory_iterator>(path);
}

std::vector<std::string> Directory::FilesBelow(const std::string& path)
{
    return SortedFiles<fs::recursive_directory_iterator>(path);
}

int64_t Directory::FreeSpace(const std::string& path)
{
    std::error_code error;
    const auto space = fs::space(path, error);
    Check(error, "measure", path);
    // This is the share an ordinary user may fill; blocks reserved for the superuser are left out.
    return static_cast<int64_t>(space.available);
}

std::string Path::Combine(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder adds no slash, since that would turn a relative name into an absolute path.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path.append(name);
}

std::string Path::Parent(std::string_view path)
{
    return fs::path(path).parent_path();
}

std::string Path::FileName(std::string_view path)
{
    return fs::path(path).filename();
}

std::string Path::Stem(std::string_view path)
{
    // Only the last ending goes: "a.tar.gz" gives "a.tar". A name such as ".profile" is all stem
    // and has no extension.
    return fs::path(path).stem();
}

std::string Path::Extension(std::string_view path)
{
    return fs::path(path).extension();
}

bool Path::StaysInside(std::string_view relativePath)
{
    // A zero character would end the path early in a system call, so what was checked would not be
    // what gets opened.
    if (relativePath.empty() || relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos)
        return false;
    // Whole names are compared, so "..a" passes. "a/../b" is refused although it would end up
    // inside.
    return std::ranges::none_of(fs::path(relativePath), [](const fs::path& name) { return name == ".."; });
}

} // namespace orvex
