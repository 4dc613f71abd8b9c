#include "platform/crypto/Sha256.hpp"

#include <openssl/evp.h>

namespace platform {

namespace {

// The digest's implementation, fetched from OpenSSL's providers once: a digest named by
// EVP_sha256() is looked up again (under the provider store's locks) on every call.
const EVP_MD* sha256Method() {
    static const EVP_MD* method = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        return fetched ? fetched : EVP_sha256();
    }();
    return method;
}

} // namespace

Data sha256(const Data& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, sha256Method(), nullptr);
    return Data(reinterpret_cast<const char*>(digest), length);
}

std::array<std::uint8_t, 32> sha256Bytes(const Data& bytes) {
    std::array<std::uint8_t, 32> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, sha256Method(), nullptr);
    return digest;
}

std::string hexString(const Data& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out[2 * i] = digits[b >> 4];
        out[2 * i + 1] = digits[b & 15];
    }
    return out;
}

std::string sha256Hex(const Data& bytes) { return hexString(sha256(bytes)); }

} // namespace platform
