#pragma once
// Names the library alone uses, which no host needs: its storyboards, the map web services' URL
// formats and the merchant's no-shipping mode. Each is defined once, in LibraryNames.cpp.
#include <string>

namespace vorek {

struct StoryBoard {
    static const std::string merchant;
    static const std::string address;
    static const std::string cardDetails;
    static const std::string main;
    static const std::string cartDetails;
    static const std::string myPoints;
    static const std::string createVoucher;
};

/// Map web-service URL formats (printf-style; "%@" stands for a text argument).
struct GoogleAPIs {
    static const std::string geoCode;
    static const std::string autoComplete;
};

struct MerchantConstants {
    static const std::string NO_SHIPPMENT;
};

} // namespace vorek
