/*
 * Normalises UTF-8 text to NFC through ICU and compares texts by that form, trying a plain byte
 * comparison first to spare the work. When ICU reports a failure, the input is returned as it
 * came.
 */
#include "platform/foundation/CanonicalText.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace platform {

std::string canonicalForm(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance; it must not be deleted.
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    if (source.isBogus()) return text;
    icu::UnicodeString normalized = nfc->normalize(source, status);
    if (U_FAILURE(status)) return text;
    std::string out;
    normalized.toUTF8String(out);
    return out;
}

bool canonicallyEqual(const std::string& a, const std::string& b) {
    return a == b || canonicalForm(a) == canonicalForm(b);
}

} // namespace platform
