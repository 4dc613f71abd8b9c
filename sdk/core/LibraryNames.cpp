#include "sdk/core/LibraryNames.hpp"

namespace vorek {

// Defined here once: an inline definition would be constructed again in every translation unit
// that includes it.
const std::string StoryBoard::merchant = "Merchant";
const std::string StoryBoard::address = "Address";
const std::string StoryBoard::cardDetails = "CardDetails";
const std::string StoryBoard::main = "Main";
const std::string StoryBoard::cartDetails = "CartDetails";
const std::string StoryBoard::myPoints = "MyPoints";
const std::string StoryBoard::createVoucher = "CreateVoucher";

const std::string GoogleAPIs::geoCode = "https://maps.googleapis.com/maps/api/geocode/json?latlng=%f,%f&key=%@";
const std::string GoogleAPIs::autoComplete =
    "https://maps.googleapis.com/maps/api/place/autocomplete/json?input==%@&location=%@&radius=500&sensor=true&language=en&key=%@";

const std::string MerchantConstants::NO_SHIPPMENT = "No_Shippment";

} // namespace vorek
