/*
 * Hashes signature texts with SHA-256 and writes the digest in hexadecimal, registering signature
 * material as console secrets on the way.
 */
#include "sdk/api/Digest.hpp"

#include "platform/crypto/Sha256.hpp"
#include "platform/foundation/Console.hpp"

namespace vorek {

Digest Digest::sha256(const platform::Data& data) {
    Digest digest;
    digest.bytes_ = platform::sha256Bytes(data);
    return digest;
}

std::string Digest::hexStr() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(bytes_.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // The high four bits come first: the byte 0xA7 gives 'A', then '7'.
        out[2 * i] = digits[bytes_[i] >> 4];
        out[2 * i + 1] = digits[bytes_[i] & 15];
    }
    return out;
}

std::string sha256(const platform::Data& data) { return platform::sha256Hex(data); }

std::string signatureDigest(const std::string& signatureText) {
    // Neither the text signed (it holds the secure key) nor the signature may reach the console.
    std::string signature = Digest::sha256(signatureText).hexStr();
    // Both are registered before the signature is returned, so no caller can print it earlier.
    platform::Console::addSecret(signatureText);
    platform::Console::addSecret(signature);
    return signature;
}

} // namespace vorek
