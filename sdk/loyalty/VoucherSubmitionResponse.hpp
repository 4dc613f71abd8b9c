/*
 * Declares the purchase answer as nested read-only records: the response holds a payment record,
 * which holds the customer properties and the discount. Code outside builds a record through its
 * public constructor, and the larger ones take a Fields struct so that values are set by name.
 * Decoding instead starts from the private default constructor and fills the fields as a friend.
 * After that there are getters but no setters, and nested records are held by shared pointer, so
 * copies of a response share them.
 */
#pragma once
// The gateway's answer to a voucher purchase. Every key is required, nested records too.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::coding {
// A declaration is enough for the friend lines below, which keeps the decoder's definition out of
// this header.
template <class T>
struct Strict;
}

namespace vorek {

/// The voucher bought: its coupon code and its discount (a percentage).
class DiscountInfo {
public:
    DiscountInfo(std::string promoCode, std::int64_t discountAmount);
    // The declared destructor allows deletion through a base pointer, but it also suppresses the
    // implicit move operations, so moving a record copies it.
    virtual ~DiscountInfo() = default;
    // Override together with any added fields; to_json reaches the override only if the record is
    // passed by reference or pointer, as a copy by value is cut down to the base.
    virtual void encode(platform::Json& j) const;

    const std::string& promoCode() const { return promoCode_; }
    std::int64_t discountAmount() const { return discountAmount_; }

private:
    // Private so that a blank record cannot be made by outside code; the decoder needs one to fill
    // and gets in as a friend.
    DiscountInfo() = default;
    template <class T>
    friend struct platform::coding::Strict;
    // Writes the private members directly, which is why it must be a friend while to_json, using
    // the public encode(), need not be.
    friend void from_json(const platform::Json& j, DiscountInfo& v);

    std::string promoCode_;
    std::int64_t discountAmount_ = 0;
};

/// The customer properties of the purchase's payment record.
class CustomerProperties {
public:
    struct Fields {
        std::string customerMobile;
        std::string custRefNum;
        // Text, not a boolean, and encoded as text again; callers have to compare strings.
        std::string ignoreBillExpirationCheck;
        std::string trxDate;
    };
    explicit CustomerProperties(Fields fields);
    virtual ~CustomerProperties() = default;
    virtual void encode(platform::Json& j) const;

    const std::string& customerMobile() const { return f_.customerMobile; }
    const std::string& custRefNum() const { return f_.custRefNum; }
    const std::string& ignoreBillExpirationCheck() const { return f_.ignoreBillExpirationCheck; }
    const std::string& trxDate() const { return f_.trxDate; }

private:
    CustomerProperties() = default;
    template <class T>
    friend struct platform::coding::Strict;
    friend void from_json(const platform::Json& j, CustomerProperties& v);

    Fields f_;
};

/// The payment record of a voucher purchase.
class PmtInfoValDataModel {
public:
    // Members left out keep the defaults given here: 0 for numbers, empty strings and null
    // pointers.
    struct Fields {
        std::int64_t amount = 0;
        std::string status;
        /// Milliseconds since 1970-01-01 UTC: when the voucher was bought; absent when an answer
        /// kept only for its coupon code held no readable date.
        std::optional<std::int64_t> transactionCreationDate = 0;
        std::string vcrn;
        std::string dodedUvomentID;
        std::string bankPaymentID;
        std::string gatewayPaymentID;
        // Null unless set by whoever fills the struct, so check it before use.
        std::shared_ptr<CustomerProperties> customerProperties;
        // Has no empty state, unlike the creation date: in a salvaged record, 0 can mean that the
        // value was unreadable.
        std::int64_t gatewayPaymentDate = 0;
        std::string extraBillInfo;
        std::shared_ptr<DiscountInfo> discountInfo;
    };
    explicit PmtInfoValDataModel(Fields fields);
    virtual ~PmtInfoValDataModel() = default;
    virtual void encode(platform::Json& j) const;

    std::int64_t amount() const { return f_.amount; }
    const std::string& status() const { return f_.status; }
    // Test for a value before using it; a salvaged answer may hold none.
    std::optional<std::int64_t> transactionCreationDate() const { return f_.transactionCreationDate; }
    const std::string& vcrn() const { return f_.vcrn; }
    const std::string& dodedUvomentID() const { return f_.dodedUvomentID; }
    const std::string& bankPaymentID() const { return f_.bankPaymentID; }
    const std::string& gatewayPaymentID() const { return f_.gatewayPaymentID; }
    const std::shared_ptr<CustomerProperties>& customerProperties() const { return f_.customerProperties; }
    std::int64_t gatewayPaymentDate() const { return f_.gatewayPaymentDate; }
    const std::string& extraBillInfo() const { return f_.extraBillInfo; }
    // Returns a reference to the pointer itself; copy the pointer to keep the discount beyond the
    // life of this record.
    const std::shared_ptr<DiscountInfo>& discountInfo() const { return f_.discountInfo; }

private:
    PmtInfoValDataModel() = default;
    template <class T>
    friend struct platform::coding::Strict;
    friend void from_json(const platform::Json& j, PmtInfoValDataModel& v);

    Fields f_;
};

/// The envelope of the purchase answer.
class VoucherSubmitionResponse {
public:
    struct Fields {
        std::string type;
        std::int64_t billTypeCode = 0;
        std::int64_t shippingFees = 0;
        std::int64_t cashOnDeliveryExtraFees = 0;
        // May be null when the response is built by hand; couponCode() checks for that, and other
        // readers must do the same.
        std::shared_ptr<PmtInfoValDataModel> pmtInfoValDataModel;
        std::int64_t orderFees = 0;
        std::int64_t statusCode = 0;
        std::string statusDescription;
        bool basketPayment = false;
        std::string messagCode;
        std::string requestUID;
        std::string asyncReqUID;
    };
    // Explicit, so a Fields value never turns into a response by silent conversion.
    explicit VoucherSubmitionResponse(Fields fields);
    virtual ~VoucherSubmitionResponse() = default;
    virtual void encode(platform::Json& j) const;

    /// For an answer that fails strict decoding: a record with every readable value taken as it
    /// came and the rest defaulted, when the answer still names a non-empty coupon code; else null.
    static std::shared_ptr<VoucherSubmitionResponse> salvageCouponCode(const platform::Json& body);

    const std::string& type() const { return f_.type; }
    std::int64_t billTypeCode() const { return f_.billTypeCode; }
    std::int64_t shippingFees() const { return f_.shippingFees; }
    std::int64_t cashOnDeliveryExtraFees() const { return f_.cashOnDeliveryExtraFees; }
    const std::shared_ptr<PmtInfoValDataModel>& pmtInfoValDataModel() const { return f_.pmtInfoValDataModel; }
    std::int64_t orderFees() const { return f_.orderFees; }
    std::int64_t statusCode() const { return f_.statusCode; }
    const std::string& statusDescription() const { return f_.statusDescription; }
    bool basketPayment() const { return f_.basketPayment; }
    const std::string& messagCode() const { return f_.messagCode; }
    const std::string& requestUID() const { return f_.requestUID; }
    const std::string& asyncReqUID() const { return f_.asyncReqUID; }

    /// The coupon code of the voucher bought ("" when the answer carries none).
    std::string couponCode() const;

private:
    VoucherSubmitionResponse() = default;
    template <class T>
    friend struct platform::coding::Strict;
    friend void from_json(const platform::Json& j, VoucherSubmitionResponse& v);

    // Written at construction and by from_json only; a new member also needs its key in encode(),
    // from_json and salvageCouponCode().
    Fields f_;
};

// These live in the records' own namespace so that argument-dependent lookup can find them from
// generic JSON code.
void to_json(platform::Json& j, const DiscountInfo& v);
void from_json(const platform::Json& j, DiscountInfo& v);
void to_json(platform::Json& j, const CustomerProperties& v);
void from_json(const platform::Json& j, CustomerProperties& v);
void to_json(platform::Json& j, const PmtInfoValDataModel& v);
void from_json(const platform::Json& j, PmtInfoValDataModel& v);
void to_json(platform::Json& j, const VoucherSubmitionResponse& v);
void from_json(const platform::Json& j, VoucherSubmitionResponse& v);

} // namespace vorek
