#pragma once
// Text equality as the platform's strings compare: texts that are canonically equivalent in
// Unicode (a precomposed letter and its decomposed form) are equal; case, spaces and
// compatibility forms still count.
#include <string>

namespace platform {

/// The text in Unicode normalisation form C; invalid UTF-8 is returned unchanged.
std::string canonicalForm(const std::string& text);
/// Whether two UTF-8 texts are canonically equivalent.
bool canonicallyEqual(const std::string& a, const std::string& b);

} // namespace platform
