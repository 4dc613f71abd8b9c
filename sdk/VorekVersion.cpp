/*
 * Returns a fixed version text, a new string per call.
 */
#include "sdk/VorekVersion.hpp"

namespace vorek {
std::string frameworkVersion() { return "0.1.0"; }
} // namespace vorek
