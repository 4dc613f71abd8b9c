#pragma once
// The merchant-information reply: the merchant's payment methods with their fee rules, its
// shipping mode, a merchant-data block, its account types, one flag per card scheme and an account
// summary. Every field is optional; the records are carried to the host as received.
#include "platform/foundation/Json.hpp"
#include "sdk/merchant/PaymentMethods.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One configuration entry of the merchant data block.
struct ConfigParams {
    std::optional<bool> allowAPIPaymentWithout3DS;           // "ALLOW_API_PAYMENT_WITHOUT_3DS"
    std::optional<std::string> merchantNotificationVersion;  // "MERCHANT_NOTIFICATION_VERSION"
};

/// One item category; the gateway's element is not examined.
struct ItemCategoryDataModel {};

/// The block under "merchantData".
class MerchantDataModel {
public:
    virtual ~MerchantDataModel() = default;
    std::optional<std::string> accountNumber;
    std::optional<std::vector<ConfigParams>> configParamsValueMap;
    std::optional<std::vector<ItemCategoryDataModel>> itemCategoryDataModels;
    /// A record made in code starts at 0; a decoded one holds what was received, or nothing.
    std::optional<std::int64_t> monthlyVoulume = 0;
    std::optional<std::string> nameArabic;
    std::optional<std::string> nameEnglish;
    std::optional<bool> royalPartner;
    std::optional<bool> shippingOptionNever;
};

/// The account summary under "merchant".
class MerchantInformation {
public:
    virtual ~MerchantInformation() = default;
    std::optional<std::string> accountNumber;
    std::optional<std::int64_t> monthlyVoulume;
    std::optional<bool> royalPartner;
};

/// One flag per card scheme, under "accountTypeInfo".
class AccountTypeInfo {
public:
    virtual ~AccountTypeInfo() = default;
    std::optional<bool> bmisCard;    // "BMISCARD"
    std::optional<bool> masterCard;  // "MC"
    std::optional<bool> meezaCard;   // "MEEZACARD"
    std::optional<bool> visaCard;    // "VC"
};

/// One element of "accountType".
class AccountType {
public:
    virtual ~AccountType() = default;
    std::optional<std::string> acctTypeCode;
    std::optional<std::string> code;
    std::optional<bool> isDefault;  // "default"
    std::optional<bool> manageByVorek;
    std::optional<std::string> pmtSchemeCode;
    std::optional<std::string> primaryLangDescription;
    std::optional<std::string> secondaryLangName;
    std::optional<bool> threeDSecuredEnabled;
    /// Not on the wire: never decoded, never encoded.
    std::optional<std::string> primaryLangName;
    std::optional<std::string> status;
};

/// The merchant-information record of one checkout run.
class Merchant {
public:
    virtual ~Merchant() = default;
    std::optional<std::string> type;
    /// "Mandatory" or "No_Shippment" as the system names them; any other text is kept as is.
    std::optional<std::string> shippingStatus;
    std::optional<std::vector<std::shared_ptr<PaymentMethods>>> paymentMethods;
    std::shared_ptr<MerchantDataModel> merchantData;
    std::optional<std::vector<std::shared_ptr<AccountType>>> accountType;
    std::optional<bool> cyberSourceEnabled;
    std::optional<std::int64_t> statusCode;
    std::optional<std::string> statusDescription;
    std::shared_ptr<AccountTypeInfo> accountTypeInfo;
    std::optional<std::string> requestUID;
    std::optional<std::string> asyncReqUID;
    std::shared_ptr<MerchantInformation> merchantInfo;  // "merchant"
};

void to_json(platform::Json& j, const ConfigParams& value);
void from_json(const platform::Json& j, ConfigParams& value);
void to_json(platform::Json& j, const ItemCategoryDataModel& value);
void from_json(const platform::Json& j, ItemCategoryDataModel& value);
void to_json(platform::Json& j, const MerchantDataModel& value);
void from_json(const platform::Json& j, MerchantDataModel& value);
void to_json(platform::Json& j, const MerchantInformation& value);
void from_json(const platform::Json& j, MerchantInformation& value);
void to_json(platform::Json& j, const AccountTypeInfo& value);
void from_json(const platform::Json& j, AccountTypeInfo& value);
void to_json(platform::Json& j, const AccountType& value);
void from_json(const platform::Json& j, AccountType& value);
void to_json(platform::Json& j, const Merchant& value);
void from_json(const platform::Json& j, Merchant& value);

} // namespace vorek
