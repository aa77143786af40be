#include "assets/WebDownloader.h"

#include "assets/ClientConfig.h"
#include "platform/io/File.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

namespace orvex {

namespace {

/// Leaves the disk and the processor to the game between two chunks.
constexpr std::chrono::milliseconds ChunkPause{1};

} // namespace

size_t CrcStream::Read(std::span<uint8_t> buffer)
{
    const size_t count = FilterStream::Read(buffer);
    if (count > 0)
        readCrc = Crc32(buffer.first(count), readCrc);
    return count;
}

void CrcStream::Write(ByteView bytes)
{
    FilterStream::Write(bytes);
    if (!bytes.empty())
        writeCrc = Crc32(bytes, writeCrc);
}

WebDownloader::WebDownloader(std::string url, const std::string& destPath, uint32_t diffCRC,
                             OnDownloadComplete onDownloadCompleteHandler, std::string hash, int64_t expectedLength,
                             const std::string& fileName)
    : mostLength(expectedLength > 0 ? expectedLength : LargestUndeclaredFile),
      diffCRC(ClientConfig::UseBundleInfoCRC ? diffCRC : 0), fileHash(std::move(hash)),
      onDownloadCompleteHandler(std::move(onDownloadCompleteHandler))
{
    if (url.find("://") == std::string::npos)
        url = "http://" + url;
    const std::optional<Url> address = Url::Parse(url);
    if (!address) {
        exceptionText = "Not an address: " + url;
        return;
    }
    downloadURL = address->text;
    bundlePathName = destPath + "/" + (fileName.empty() ? Path::FileName(address->path) : fileName);

    const HttpOptions options{.url = downloadURL,
                              .responseTimeout = responseTimeout,
                              .stallTimeout = stallTimeout,
                              .floor = throughputFloor,
                              .isLocalFile = IsLocalFile(url)};
    const HttpReceiver receiver{.onResponse = [this](int64_t length) { BeginFile(length); },
                                .onData = [this](ByteView chunk) { WriteChunk(chunk); },
                                .onEnd = [this](const std::string& failure) { EndFile(failure); }};
    webRequest = MakeRef<HttpRequest>(options, receiver);
}

bool WebDownloader::IsDiskFull(std::string_view error)
{
    return std::ranges::any_of(std::initializer_list<int>{ENOSPC, EDQUOT, EFBIG}, [&](int code) {
        return error.find(std::generic_category().message(code)) != std::string_view::npos;
    });
}

float WebDownloader::progress() const
{
    const int64_t length = contentLength;
    return length > 0 ? static_cast<float>(currentLength) / static_cast<float>(length) : 0;
}

void WebDownloader::Dispose()
{
    if (!webRequest)
        return;
    webRequest->Abort();
    exceptionText = webRequest->error();
    webRequest = nullptr;
    crcStream.reset();
    fileStream.reset();
    // The transfer's thread has ended, and what it left half written is of no use.
    Guard("deleting a stopped download", [this] { DiscardFile(); });
}

Ref<HttpRequest> WebDownloader::Fetch(const std::string& url, const std::string& contentType, size_t mostBytes)
{
    HttpOptions options{.url = url,
                        .headers = {{"Cache-Control", "no-cache"}},
                        .timeout = fetchDeadline,
                        .responseTimeout = stallTimeout,
                        .stallTimeout = stallTimeout,
                        .mostBodyBytes = mostBytes,
                        .isLocalFile = IsLocalFile(url)};
    if (!contentType.empty())
        options.headers.emplace_back("Content-Type", contentType);
    return MakeRef<HttpRequest>(std::move(options));
}

void WebDownloader::BeginFile(int64_t declaredLength)
{
    if (declaredLength > mostLength)
        Fail(Format("The download declares {0} bytes, more than the {1} expected", declaredLength, mostLength));
    contentLength = declaredLength;
    // Written beside its place and moved there only once it is whole and checked, so that whoever opens the place
    // finds a whole file, even while another client on the same data folder fetches it too; where both wrote the
    // place itself, the one that ended first opened the other's half-written file. The move replaces an old file that
    // is a link, and not what it points to.
    draftPathName = File::DraftName(bundlePathName);
    crcStream.emplace(fileStream.emplace(draftPathName, EFileMode::CREATE));
}

void WebDownloader::WriteChunk(ByteView chunk)
{
    if (currentLength + std::ssize(chunk) > mostLength)
        Fail(Format("The download is larger than the {0} bytes expected", mostLength));
    crcStream->Write(chunk);
    currentLength += std::ssize(chunk);
    std::this_thread::sleep_for(ChunkPause);
}

void WebDownloader::EndFile(const std::string& failure)
{
    if (fileStream)
        fileStream->Close();
    if (!failure.empty())
        return DiscardFile();
    if (!crcStream || currentLength < contentLength) {
        DiscardFile();
        Fail("The download ended before its declared length");
    }
    if (!CheckCRC(diffCRC, crcStream->WriteCrc())) {
        DiscardFile();
        Fail(std::string(CheckFailure));
    }
    try {
        File::Move(draftPathName, bundlePathName);
    } catch (const Error&) {
        DiscardFile();
        throw;
    }
    draftPathName.clear();
    if (const OnDownloadComplete handler = std::exchange(onDownloadCompleteHandler, nullptr))
        handler(downloadURL, fileHash, crcStream->WriteCrc());
}

void WebDownloader::DiscardFile()
{
    // Only a file that this download began; nothing vouches for it, and it may be large.
    if (!draftPathName.empty())
        File::Delete(std::exchange(draftPathName, {}));
}

} // namespace orvex
