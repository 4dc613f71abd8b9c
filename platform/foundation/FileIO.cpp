/*
 * Moves whole files between disk and memory in binary mode, so bytes pass without newline
 * translation, and reports failure through the return value.
 */
#include "platform/foundation/FileIO.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

std::optional<Data> readFileBytes(const std::string& path) {
    std::error_code ec;
    // The error_code overload answers false for a missing path instead of throwing, and the test
    // also turns away directories.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool writeFileBytes(const std::string& path, const Data& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace platform
