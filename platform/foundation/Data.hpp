#pragma once
// Raw bytes. A std::string is used as the byte buffer everywhere (files, HTTP bodies, digests):
// it holds any byte, including zero, and converts to and from text without copies of intent.
#include <string>

namespace platform {

using Data = std::string;

} // namespace platform
