#pragma once
// The gateway's loyalty endpoints, their query keys and page size, and the builders of the
// loyalty GET URLs from the configured server address and the run's merchant and customer.
#include <cstdint>
#include <string>

namespace vorek {

/// Loyalty endpoint paths, appended directly to the server address.
struct LoyaltyAPIURLs {
    static const std::string pointsHistory;
    static const std::string vouchersHistory;
    static const std::string programVouchers;
    static const std::string customerLogin;
    static const std::string voucherPurchase;
    static const std::string customerInformation;
};

/// Loyalty query keys and the page size.
struct LoyaltyAPIKeys {
    static const std::string mobileNumber;
    static const std::string merchantAccountNumber;
    static const std::string size;
    static const std::string page;
    static const std::string sizeValue;
};

/// Builders of the loyalty GET URLs; each returns "" when the joined address is not a URL.
class LoyaltyParams {
public:
    static std::string urlToGetPointsHistory(std::int64_t page);
    static std::string urlToGetVouchersHistory(std::int64_t page);
    static std::string urlToGetProgramVouchers();
    static std::string urlToGetCustomerInformation();

private:
    LoyaltyParams() = default;
    static std::string getMerchantAccountNumber();
    static std::string getCustomerMobileNumber();
    static std::string pagedURL(const std::string& path, std::int64_t page);
};

} // namespace vorek
