/*
 * Sets up a customer from the host's three texts and maps the whole record to and from JSON. Both
 * directions go through the virtual accessors, so a subclass's overrides take part in encoding and
 * decoding.
 */
#include "sdk/core/LaunchCustomerModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

// Three fields start as present but empty texts, while customerCif stays absent; the private
// default constructor leaves all seven absent instead.
LaunchCustomerModel::LaunchCustomerModel(std::optional<std::string> customerName, std::optional<std::string> customerEmail,
                                         std::optional<std::string> customerMobile)
    : customerName_(std::move(customerName)),
      customerEmail_(std::move(customerEmail)),
      customerMobile_(std::move(customerMobile)),
      customerProfileId_(std::string()),
      password_(std::string()),
      token_(std::string()) {}

void to_json(platform::Json& j, const LaunchCustomerModel& c) {
    using namespace platform::coding;
    j = platform::Json::object();
    putOptional(j, "customerName", c.customerName());
    putOptional(j, "customerEmail", c.customerEmail());
    putOptional(j, "customerMobile", c.customerMobile());
    putOptional(j, "customerProfileId", c.customerProfileId());
    putOptional(j, "password", c.password());
    putOptional(j, "token", c.token());
    putOptional(j, "customerCif", c.customerCif());
}

void from_json(const platform::Json& j, LaunchCustomerModel& c) {
    using namespace platform::coding;
    // One holder serves every key in turn, so each read must be followed by its own setter before
    // the next read replaces the text.
    std::optional<std::string> v;
    optional(j, "customerName", v);
    c.setCustomerName(v);
    optional(j, "customerEmail", v);
    c.setCustomerEmail(v);
    optional(j, "customerMobile", v);
    c.setCustomerMobile(v);
    optional(j, "customerProfileId", v);
    c.setCustomerProfileId(v);
    optional(j, "password", v);
    c.setPassword(v);
    optional(j, "token", v);
    c.setToken(v);
    optional(j, "customerCif", v);
    c.setCustomerCif(v);
}

} // namespace vorek
