/*
 * Finds the first visible view of a wanted type, going through `visibleViews` in order and testing
 * each match against an optional text or identifier.
 */
#pragma once
// Template parts of the inspector.
#include <memory>
#include <string>

namespace platform::inspect {

template <class T>
std::shared_ptr<T> findOf(const std::string& textOrIdentifier) {
    for (auto& v : visibleViews()) {
        auto t = std::dynamic_pointer_cast<T>(v);
        if (!t) continue;
        if (textOrIdentifier.empty() || v->accessibilityIdentifier == textOrIdentifier || visibleText(*v) == textOrIdentifier)
            return t;
    }
    return nullptr;
}

} // namespace platform::inspect
