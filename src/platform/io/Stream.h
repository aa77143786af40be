#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <span>
#include <string>

namespace orvex {

enum class ESeekOrigin { BEGIN, CURRENT, END };

/// A sequence of bytes with a position. Failures raise errors, and so does any use of a closed stream.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;
    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;

    /// Fills the front of `buffer` and returns how much of it; 0 at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;
    /// Returns the new position.
    virtual int64_t Seek(int64_t offset, ESeekOrigin origin) = 0;
    virtual void SetLength(int64_t length) = 0;
    virtual void Flush() {}
    /// Closing twice does no harm. Destruction closes too.
    virtual void Close() {}

    Bytes ReadToEnd();
};

/// A stream over bytes of its own, which grow as they are written.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(Bytes bytes = {}) : m_bytes(std::move(bytes)) {}

    const Bytes& bytes() const { return m_bytes; }

    bool CanRead() const override { return m_isOpen; }
    bool CanSeek() const override { return m_isOpen; }
    bool CanWrite() const override { return m_isOpen; }
    int64_t Length() const override { return static_cast<int64_t>(m_bytes.size()); }
    int64_t Position() const override { return static_cast<int64_t>(m_position); }
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    int64_t Seek(int64_t offset, ESeekOrigin origin) override;
    void SetLength(int64_t length) override;
    void Close() override { m_isOpen = false; }

private:
    void RequireOpen() const;

    Bytes m_bytes;
    size_t m_position = 0;
    bool m_isOpen = true;
};

enum class EFileMode {
    READ,
    READ_WRITE, ///< The file must exist.
    CREATE,     ///< For writing; an existing file is emptied.
    APPEND,     ///< For writing; a missing file is created.
};

/// An unbuffered stream over a file.
class FileStream final : public Stream {
public:
    FileStream(std::string path, EFileMode mode);
    ~FileStream() override;

    bool CanRead() const override;
    bool CanSeek() const override { return m_descriptor >= 0; }
    bool CanWrite() const override { return m_descriptor >= 0 && m_mode != EFileMode::READ; }
    int64_t Length() const override;
    int64_t Position() const override;
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    int64_t Seek(int64_t offset, ESeekOrigin origin) override;
    void SetLength(int64_t length) override;
    void Close() override;

    /// Returns once what was written is on the disk.
    void Sync();

private:
    int64_t Checked(int64_t result, const char* action) const;

    std::string m_path;
    EFileMode m_mode;
    int m_descriptor = -1;
};

/// Passes everything on to another stream, which it neither owns nor closes. A filter overrides `Read` and `Write`.
class FilterStream : public Stream {
public:
    explicit FilterStream(Stream& inner) : m_inner(inner) {}

    Stream& stream() const { return m_inner; }

    bool CanRead() const override { return m_inner.CanRead(); }
    bool CanSeek() const override { return m_inner.CanSeek(); }
    bool CanWrite() const override { return m_inner.CanWrite(); }
    int64_t Length() const override { return m_inner.Length(); }
    int64_t Position() const override { return m_inner.Position(); }
    size_t Read(std::span<uint8_t> buffer) override { return m_inner.Read(buffer); }
    void Write(ByteView bytes) override { m_inner.Write(bytes); }
    int64_t Seek(int64_t offset, ESeekOrigin origin) override { return m_inner.Seek(offset, origin); }
    void SetLength(int64_t length) override { m_inner.SetLength(length); }
    void Flush() override { m_inner.Flush(); }

private:
    Stream& m_inner;
};

} // namespace orvex
