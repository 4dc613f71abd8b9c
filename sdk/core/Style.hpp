#pragma once
// The host app's branding: four colours and a client name, read from the host's "Style"
// property list. A value record: each copy computes and keeps its own colours on first read.
#include "platform/foundation/Json.hpp"
#include "platform/uikit/Color.hpp"

#include <optional>
#include <string>

namespace vorek {

class Style {
public:
    /// A style with no texts given; the client name follows the run's language now.
    Style();

    std::optional<std::string> primaryColorHex;
    std::optional<std::string> secondaryColorHex;
    std::optional<std::string> tertiaryColorHex;
    std::optional<std::string> headerColorHex;
    std::optional<std::string> clientNameEn;
    std::optional<std::string> clientNameAr;

    /// The colour from its text, or the default; computed on first read and kept. Absent only
    /// after an absent colour was assigned.
    std::optional<platform::Color> primaryColor();
    std::optional<platform::Color> secondaryColor();
    std::optional<platform::Color> tertiaryColor();
    std::optional<platform::Color> headerColor();
    void setPrimaryColor(std::optional<platform::Color> color) { primaryColor_ = color; }
    void setSecondaryColor(std::optional<platform::Color> color) { secondaryColor_ = color; }
    void setTertiaryColor(std::optional<platform::Color> color) { tertiaryColor_ = color; }
    void setHeaderColor(std::optional<platform::Color> color) { headerColor_ = color; }

    /// "Vorek", or its Arabic form when the run's language was Arabic when the style was made.
    const std::string& clientName() const { return clientName_; }

private:
    using Lazy = std::optional<std::optional<platform::Color>>;
    static std::optional<platform::Color> resolve(Lazy& slot, const std::optional<std::string>& text,
                                                  const char* fallback);
    Lazy primaryColor_;
    Lazy secondaryColor_;
    Lazy tertiaryColor_;
    Lazy headerColor_;
    std::string clientName_;
};

void to_json(platform::Json& j, const Style& style);
void from_json(const platform::Json& j, Style& style);

} // namespace vorek
