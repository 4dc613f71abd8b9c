#pragma once
#include <string>

namespace vorek {
/// The library's version text.
std::string frameworkVersion();
} // namespace vorek
