#include "sdk/api/Digest.hpp"

#include "platform/crypto/Sha256.hpp"
#include "platform/foundation/Console.hpp"

#include <algorithm>
#include <cstdio>

namespace vorek {

Digest Digest::sha256(const platform::Data& data) {
    Digest digest;
    platform::Data raw = platform::sha256(data);
    std::copy_n(raw.begin(), std::min<std::size_t>(raw.size(), 32), digest.bytes_.begin());
    return digest;
}

std::string Digest::hexStr() const {
    std::string out;
    char pair[3];
    for (std::uint8_t byte : bytes_) {
        std::snprintf(pair, sizeof pair, "%02X", byte);
        out += pair;
    }
    return out;
}

std::string sha256(const platform::Data& data) {
    std::string out;
    char pair[3];
    for (unsigned char byte : platform::sha256(data)) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

std::string signatureDigest(const std::string& signatureText) {
    // Neither the text signed (it holds the secure key) nor the signature may reach the console.
    std::string signature = Digest::sha256(signatureText).hexStr();
    platform::Console::addSecret(signatureText);
    platform::Console::addSecret(signature);
    return signature;
}

} // namespace vorek
