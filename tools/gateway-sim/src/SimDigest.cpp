/*
 * Computes SHA-256 digests as text and compares such texts, as the card charge does to check a
 * request's signature.
 */
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <cctype>
#include <openssl/evp.h>

namespace gatewaysim {

std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first: byte 0xAF becomes "af", so 32 digest bytes give 64 characters.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

bool sameDigest(const std::string& a, const std::string& b) {
    // Unequal lengths never match, and this check keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace gatewaysim
