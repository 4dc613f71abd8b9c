/*
 * Keeps seven optional texts behind virtual accessors, so a subclass can replace how any of them
 * is read or written. A host builds the object with the three-text constructor and fills in the
 * rest through setters; the JSON decoder starts from the private empty constructor instead and
 * then uses the same setters.
 */
#pragma once
// The paying customer of a launch: identity and access token. The password and token are
// secrets: the library never prints or stores them.
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace platform::coding {
// Declared here just so the class can name it as a friend; the header thus needs no include of the
// JSON helpers.
template <class T>
struct Strict;
}

namespace vorek {

class LaunchCustomerModel {
public:
    /// The host's initialiser: profile id, password and token start as the empty text.
    LaunchCustomerModel(std::optional<std::string> customerName, std::optional<std::string> customerEmail,
                        std::optional<std::string> customerMobile);
    // Virtual, so that deleting a subclass object through a pointer to this class runs the
    // subclass's destructor.
    virtual ~LaunchCustomerModel() = default;
    // With these copies declared there are no implicit moves, so std::move on a customer copies
    // it. Copying a subclass object into a plain customer keeps only the fields below.
    LaunchCustomerModel(const LaunchCustomerModel&) = default;
    LaunchCustomerModel& operator=(const LaunchCustomerModel&) = default;

    virtual const std::optional<std::string>& customerName() const { return customerName_; }
    // Takes the text by value and moves it in, so a caller's own string is untouched unless it was
    // moved; passing nullopt makes the field absent.
    virtual void setCustomerName(std::optional<std::string> v) { customerName_ = std::move(v); }
    virtual const std::optional<std::string>& customerEmail() const { return customerEmail_; }
    virtual void setCustomerEmail(std::optional<std::string> v) { customerEmail_ = std::move(v); }
    virtual const std::optional<std::string>& customerMobile() const { return customerMobile_; }
    virtual void setCustomerMobile(std::optional<std::string> v) { customerMobile_ = std::move(v); }
    virtual const std::optional<std::string>& customerProfileId() const { return customerProfileId_; }
    virtual void setCustomerProfileId(std::optional<std::string> v) { customerProfileId_ = std::move(v); }
    virtual const std::optional<std::string>& password() const { return password_; }
    virtual void setPassword(std::optional<std::string> v) { password_ = std::move(v); }
    virtual const std::optional<std::string>& token() const { return token_; }
    virtual void setToken(std::optional<std::string> v) { token_ = std::move(v); }
    virtual const std::optional<std::string>& customerCif() const { return customerCif_; }
    virtual void setCustomerCif(std::optional<std::string> v) { customerCif_ = std::move(v); }

private:
    LaunchCustomerModel() = default;  // the decoder's starting point: every field absent
    // Gives the decoding helper access to the private default constructor, which host code cannot
    // call.
    friend struct platform::coding::Strict<LaunchCustomerModel>;

    std::optional<std::string> customerName_;
    std::optional<std::string> customerEmail_;
    std::optional<std::string> customerMobile_;
    std::optional<std::string> customerProfileId_;
    std::optional<std::string> password_;
    std::optional<std::string> token_;
    std::optional<std::string> customerCif_;
};

// They sit in the same namespace as the class so that argument-dependent lookup finds them.
void to_json(platform::Json& j, const LaunchCustomerModel& customer);
void from_json(const platform::Json& j, LaunchCustomerModel& customer);

} // namespace vorek
