#pragma once

#include "platform/io/Digest.h"
#include "platform/io/Http.h"
#include "platform/io/Stream.h"
#include "platform/runtime/Ref.h"

#include <atomic>

namespace orvex {

/// Computes the CRC-32 of what passes through it, each way.
class CrcStream final : public FilterStream {
public:
    using FilterStream::FilterStream;

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;

    uint32_t ReadCrc() const { return readCrc; }
    uint32_t WriteCrc() const { return writeCrc; }
    void ResetChecksum() { readCrc = writeCrc = 0; }

private:
    uint32_t readCrc = 0;
    uint32_t writeCrc = 0;
};

/// Downloads one file into a folder on a thread of its own, and checks its length and CRC. It starts as it is made,
/// and is then polled. The file takes its name only once it has passed its checks; one that fails is deleted.
class WebDownloader final : public Object {
public:
    /// Runs on the download's thread, once the file is whole, checked and closed.
    using OnDownloadComplete = std::function<void(const std::string& url, const std::string& hash, uint32_t crc)>;

    /// How long the content server may take to answer, and to go on with an answer.
    static inline std::chrono::milliseconds responseTimeout{3'000};
    static inline std::chrono::milliseconds stallTimeout{30'000};
    /// A file must come at least this fast, about 1 KB a second, or it fails rather than hold the game.
    static inline HttpFloor throughputFloor{30 * 1024, std::chrono::seconds(30)};
    /// How long a small file may take in all, however it trickles.
    static inline std::chrono::milliseconds fetchDeadline{30'000};
    /// The configuration, the indexes and the manifest: a few kilobytes each.
    static constexpr size_t SmallFileBytes = size_t{4} << 20;
    /// The most that a file whose size nobody declares may take, so that a server that streams without end stops.
    static constexpr int64_t LargestUndeclaredFile = int64_t{512} << 20;

    /// A `diffCRC` of 0 accepts any file. `hash` is only handed to the handler. The file is named `fileName`, or after
    /// the address when that is empty, and fails once it grows past `expectedLength` (0: `LargestUndeclaredFile`).
    WebDownloader(std::string url, const std::string& destPath, uint32_t diffCRC,
                  OnDownloadComplete onDownloadCompleteHandler, std::string hash, int64_t expectedLength = 0,
                  const std::string& fileName = {});
    ~WebDownloader() override { Dispose(); }

    bool isDone() const { return !webRequest || webRequest->isDone(); }
    /// Empty until it is done, and after a success.
    std::string error() const { return webRequest ? webRequest->error() : exceptionText; }
    /// Stays 0 when the server declares no length.
    float progress() const;
    /// Stops the transfer, waits for its thread, and deletes what it had written of a file that did not end.
    void Dispose();

    static bool CheckCRC(uint32_t diffCRC, uint32_t CRC) { return diffCRC == 0 || diffCRC == CRC; }

    /// Requests a file into memory, past any cache on the way. It fails past `mostBytes` or `fetchDeadline`.
    static Ref<HttpRequest> Fetch(const std::string& url, const std::string& contentType = {},
                                  size_t mostBytes = SmallFileBytes);
    static bool IsLocalFile(std::string_view url) { return url.starts_with("file://"); }
    /// The failure of a download says that the disk, or the room that the game may take of it, is full.
    static bool IsDiskFull(std::string_view error);
    /// The failure of a download says that the file came with other contents than the bundle list vouches for.
    static bool FailedItsCheck(std::string_view error) { return error.find(CheckFailure) != std::string_view::npos; }
    static constexpr std::string_view CheckFailure = "CRC not match";

private:
    void BeginFile(int64_t declaredLength);
    void WriteChunk(ByteView chunk);
    void EndFile(const std::string& failure);
    void DiscardFile();

    Ref<HttpRequest> webRequest;
    std::string exceptionText;
    std::atomic<int64_t> contentLength = 0;
    std::atomic<int64_t> currentLength = 0;
    int64_t mostLength;

    // These belong to the download's thread while it runs.
    std::string downloadURL;
    std::string bundlePathName;
    /// Where the file is written until it has passed its checks; empty when there is none.
    std::string draftPathName;
    uint32_t diffCRC;
    std::string fileHash;
    OnDownloadComplete onDownloadCompleteHandler;
    std::optional<FileStream> fileStream;
    std::optional<CrcStream> crcStream;
};

} // namespace orvex
