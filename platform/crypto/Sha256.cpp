#include "platform/crypto/Sha256.hpp"

#include <openssl/evp.h>

namespace platform {

Data sha256(const Data& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    return Data(reinterpret_cast<const char*>(digest), length);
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
