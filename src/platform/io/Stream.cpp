#include "platform/io/Stream.h"

#include "platform/runtime/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace orvex {

namespace {

constexpr size_t ReadStep = 4096;

int OpenFlags(EFileMode mode)
{
    switch (mode) {
    case EFileMode::READ: return O_RDONLY;
    case EFileMode::READ_WRITE: return O_RDWR;
    case EFileMode::CREATE: return O_WRONLY | O_CREAT | O_TRUNC;
    case EFileMode::APPEND: return O_WRONLY | O_CREAT | O_APPEND;
    }
    Fail("Unknown file mode.");
}

int Whence(ESeekOrigin origin)
{
    return origin == ESeekOrigin::BEGIN ? SEEK_SET : origin == ESeekOrigin::CURRENT ? SEEK_CUR : SEEK_END;
}

} // namespace

Bytes Stream::ReadToEnd()
{
    const int64_t expected = CanSeek() ? std::max<int64_t>(Length() - Position(), 0) : 0;
    Bytes bytes(static_cast<size_t>(expected) + ReadStep);
    size_t filled = 0;
    while (const size_t count = Read(std::span(bytes).subspan(filled))) {
        filled += count;
        if (filled == bytes.size())
            bytes.resize(filled * 2);
    }
    bytes.resize(filled);
    return bytes;
}

size_t MemoryStream::Read(std::span<uint8_t> buffer)
{
    RequireOpen();
    if (m_position >= m_bytes.size())
        return 0;

    const size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::copy_n(m_bytes.data() + m_position, count, buffer.data());
    m_position += count;
    return count;
}

void MemoryStream::Write(ByteView bytes)
{
    RequireOpen();
    m_bytes.resize(std::max(m_bytes.size(), m_position + bytes.size()));
    std::ranges::copy(bytes, m_bytes.data() + m_position);
    m_position += bytes.size();
}

int64_t MemoryStream::Seek(int64_t offset, ESeekOrigin origin)
{
    RequireOpen();
    const int64_t base = origin == ESeekOrigin::BEGIN ? 0 : origin == ESeekOrigin::CURRENT ? Position() : Length();
    if (base + offset < 0)
        Fail("Cannot seek before the start of a stream.");
    m_position = static_cast<size_t>(base + offset);
    return Position();
}

void MemoryStream::SetLength(int64_t length)
{
    RequireOpen();
    if (length < 0)
        Fail("A stream cannot have a negative length.");
    m_bytes.resize(static_cast<size_t>(length));
    m_position = std::min(m_position, m_bytes.size());
}

void MemoryStream::RequireOpen() const
{
    if (!m_isOpen)
        Fail("The stream is closed.");
}

FileStream::FileStream(std::string path, EFileMode mode) : m_path(std::move(path)), m_mode(mode)
{
    m_descriptor = open(m_path.c_str(), OpenFlags(mode) | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Checked(m_descriptor, "open");
}

FileStream::~FileStream()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool FileStream::CanRead() const
{
    return m_descriptor >= 0 && (m_mode == EFileMode::READ || m_mode == EFileMode::READ_WRITE);
}

int64_t FileStream::Length() const
{
    struct stat status {};
    Checked(fstat(m_descriptor, &status), "measure");
    return status.st_size;
}

int64_t FileStream::Position() const
{
    return Checked(lseek(m_descriptor, 0, SEEK_CUR), "seek in");
}

size_t FileStream::Read(std::span<uint8_t> buffer)
{
    return static_cast<size_t>(Checked(TEMP_FAILURE_RETRY(read(m_descriptor, buffer.data(), buffer.size())), "read"));
}

void FileStream::Write(ByteView bytes)
{
    while (!bytes.empty()) {
        const int64_t count = Checked(TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size())), "write");
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
}

int64_t FileStream::Seek(int64_t offset, ESeekOrigin origin)
{
    return Checked(lseek(m_descriptor, offset, Whence(origin)), "seek in");
}

void FileStream::SetLength(int64_t length)
{
    Checked(ftruncate(m_descriptor, length), "resize");
}

void FileStream::Close()
{
    if (m_descriptor >= 0)
        Checked(close(std::exchange(m_descriptor, -1)), "close");
}

void FileStream::Sync()
{
    Checked(fsync(m_descriptor), "sync");
}

int64_t FileStream::Checked(int64_t result, const char* action) const
{
    if (result >= 0)
        return result;

    const std::string reason = std::generic_category().message(errno);
    Fail(std::string("Cannot ") + action + " \"" + m_path + "\": " + reason);
}

} // namespace orvex
