#pragma once
// SHA-256 digests of signature texts and their hexadecimal forms. Signatures are written with
// the upper-case form; the lower-case helper serves callers that need it.
#include "platform/foundation/Data.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorek {

class Digest {
public:
    /// The SHA-256 digest of `data`.
    static Digest sha256(const platform::Data& data);

    /// The 32 digest bytes in order.
    std::vector<std::uint8_t> bytes() const { return {bytes_.begin(), bytes_.end()}; }
    /// 64 upper-case hexadecimal digits.
    std::string hexStr() const;

private:
    std::array<std::uint8_t, 32> bytes_{};
};

/// 64 lower-case hexadecimal digits of the SHA-256 digest of `data`.
std::string sha256(const platform::Data& data);

/// The signature of a signature text: its UTF-8 bytes hashed, written in upper case.
std::string signatureDigest(const std::string& signatureText);

} // namespace vorek
