/*
 * Fills a login record from the current run state and codes it, and a small address-type record,
 * as JSON. A login made from the run has all three fields set, with an empty text for whatever the
 * run lacks, while a default-made one has them absent until decoding fills them.
 */
#include "sdk/shipping/CustomerLogin.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

std::shared_ptr<CustomerLogin> CustomerLogin::fromRunState() {
    auto run = SDKInitializeModel::shared();
    auto login = std::make_shared<CustomerLogin>();
    // The customer is tested before its accessor is called, and the accessor's result before it is
    // dereferenced, so a run with no customer, or a customer with no mobile number, gives "". The
    // next two fields follow the same order of tests.
    login->mobileNumber = run->customer && run->customer->customerMobile() ? *run->customer->customerMobile() : "";
    login->password = run->customer && run->customer->password() ? *run->customer->password() : "";
    login->merchantAccountNumber = run->merchant && run->merchant->merchantCode() ? *run->merchant->merchantCode() : "";
    return login;
}

std::shared_ptr<CustomerLogin> RequestParamsAddressManager::customerLogin() { return CustomerLogin::fromRunState(); }

AddressType::AddressType(std::optional<std::string> id, std::optional<std::string> code,
                         std::optional<std::string> namePrimaryLang, std::optional<std::string> nameSecondaryLang)
    : id(std::move(id)), code(std::move(code)), namePrimaryLang(std::move(namePrimaryLang)),
      nameSecondaryLang(std::move(nameSecondaryLang)) {}

void to_json(Json& j, const CustomerLogin& value) {
    j = Json::object();
    putOptional(j, "mobileNumber", value.mobileNumber);
    putOptional(j, "password", value.password);
    putOptional(j, "merchantAccountNumber", value.merchantAccountNumber);
}

void from_json(const Json& j, CustomerLogin& value) {
    optional(j, "mobileNumber", value.mobileNumber);
    optional(j, "password", value.password);
    optional(j, "merchantAccountNumber", value.merchantAccountNumber);
}

void to_json(Json& j, const AddressType& value) {
    j = Json::object();
    // The id is a text here, unlike the numeric id of KeyDetails, so the two records are not
    // interchangeable although their keys are the same.
    putOptional(j, "id", value.id);
    putOptional(j, "code", value.code);
    putOptional(j, "namePrimaryLang", value.namePrimaryLang);
    putOptional(j, "nameSecondaryLang", value.nameSecondaryLang);
}

void from_json(const Json& j, AddressType& value) {
    optional(j, "id", value.id);
    optional(j, "code", value.code);
    optional(j, "namePrimaryLang", value.namePrimaryLang);
    optional(j, "nameSecondaryLang", value.nameSecondaryLang);
}

} // namespace vorek
