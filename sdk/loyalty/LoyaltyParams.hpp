#pragma once
// The gateway's loyalty endpoints, their query keys and page size, and the builders of the
// loyalty GET URLs from the configured server address and the run's merchant and customer.
#include <cstdint>
#include <string>

namespace vorek {

/// Loyalty endpoint paths, appended directly to the server address.
struct LoyaltyAPIURLs {
    static inline const std::string pointsHistory = "dodeduvo-api/api/merchant/promo/customer-points";
    static inline const std::string vouchersHistory = "dodeduvo-api/api/merchant/promo/customer-vouchers";
    static inline const std::string programVouchers = "dodeduvo-api/api/merchant/promo/program/vouchers";
    static inline const std::string customerLogin = "dodeduvo-api/api/customers/login";
    static inline const std::string voucherPurchase = "dodeduvo-api/api/merchant/promo/vouchers/buy";
    static inline const std::string customerInformation = "dodeduvo-api/api/customers/auth-data";
};

/// Loyalty query keys and the page size.
struct LoyaltyAPIKeys {
    static inline const std::string mobileNumber = "mobileNo";
    static inline const std::string merchantAccountNumber = "merchantAccNo";
    static inline const std::string size = "size";
    static inline const std::string page = "page";
    static inline const std::string sizeValue = "10";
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
