#pragma once

#include "platform/io/Cipher.h"
#include "platform/io/Stream.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace orvex {

/// The ciphers of the game's files, with the keys of the settings.
class CryptoAlgorithm {
public:
    enum class ECryptoType { DES, AES };

    /// One direction of a cipher, in CBC mode with PKCS#7 padding.
    using Transform = std::function<Bytes(ByteView input)>;

    /// Scrambles and unscrambles a table file: the byte at position p of the inner stream is combined by XOR with byte
    /// p mod 15 of the key, however the reads and writes are cut.
    class XorStream final : public FilterStream {
    public:
        /// Told of the inner stream's length and position after every read.
        using OnReadCallback = std::function<void(int64_t length, int64_t position)>;

        static constexpr size_t KeyLength = 15;

        explicit XorStream(Stream& stream, OnReadCallback onReadCallback = {});

        size_t Read(std::span<uint8_t> buffer) override;
        void Write(ByteView bytes) override;

    private:
        void Scramble(std::span<uint8_t> bytes, int64_t position) const;

        std::array<uint8_t, KeyLength> key{};
        OnReadCallback onReadCallback;
    };

    CryptoAlgorithm();

    Transform CreateEncryptor(ECryptoType eType);
    Transform CreateDecryptor(ECryptoType eType);
    /// Runs a whole buffer through a transform, in either direction.
    static Bytes Encryption(const Transform& cryptoTransform, ByteView inputBuffer);

    /// Wipes the last cipher made. A transform holds a cipher of its own.
    void Clear() { algorithm.reset(); }
    void Dispose() { Clear(); }

private:
    const Cipher& CreateAlgorithm(ECryptoType eType);

    Bytes desKey;
    Bytes aesKey;
    std::string aesKeystring;
    Bytes iv;
    std::optional<Cipher> algorithm;
};

} // namespace orvex
