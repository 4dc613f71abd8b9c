#pragma once
// What the address form's input rows share: the fields' look (white text, a white rounded
// border, padding at both sides) and the required marker after a title.
#include "platform/uikit/TextField.hpp"

#include <optional>
#include <string>

namespace vorek {

/// White text, a white border of width 1 with corner radius 15, 20 points of padding each side.
void applyInputFieldLook(platform::TextField& field);

/// The title followed directly by "*" when `isRequired` is true (an absent title counts as
/// empty); otherwise the title unchanged.
std::optional<std::string> titleWithMarker(const std::optional<std::string>& title, std::optional<bool> isRequired);

} // namespace vorek
