#pragma once
// The library's own resource bundle, for the code that loads its storyboards, nibs, images and
// string tables. Not part of the host's API: a host names the bundle by its identifier
// (kFrameworkBundleIdentifier in sdk/core/Constants.hpp).
#include <memory>

namespace platform {
class Bundle;
}

namespace vorek {

/// The loaded bundle with the library's identifier, looked up anew on every call; null when no
/// such bundle is loaded.
std::shared_ptr<platform::Bundle> frameworkBundle();

} // namespace vorek
