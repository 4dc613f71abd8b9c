/*
 * Builds, encodes and decodes the nested records of a voucher purchase answer. Strict decoding
 * goes through the from_json functions, which demand each key and write straight into the private
 * fields. When that fails, salvageCouponCode() can walk the same JSON leniently and rebuild the
 * records from the inside out, provided a coupon code is readable. Encoding takes one path for
 * both kinds of record: to_json calls the virtual encode(). The key strings appear in encoder,
 * strict decoder and salvage, so a renamed key has to change in all three.
 */
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <utility>

namespace vorek {
using platform::Json;
using platform::coding::put;
using platform::coding::putOptional;
using platform::coding::required;

DiscountInfo::DiscountInfo(std::string promoCode, std::int64_t discountAmount)
    : promoCode_(std::move(promoCode)), discountAmount_(discountAmount) {}
// Takes the fields by value and moves them in, so a caller that passes an rvalue avoids copying
// the strings.
CustomerProperties::CustomerProperties(Fields fields) : f_(std::move(fields)) {}
PmtInfoValDataModel::PmtInfoValDataModel(Fields fields) : f_(std::move(fields)) {}
VoucherSubmitionResponse::VoucherSubmitionResponse(Fields fields) : f_(std::move(fields)) {}

void DiscountInfo::encode(Json& j) const {
    j = Json::object();
    put(j, "promoCode", promoCode_);
    put(j, "discountAmount", discountAmount_);
}

void CustomerProperties::encode(Json& j) const {
    j = Json::object();
    put(j, "CUSTOMER_MOBILE", f_.customerMobile);
    put(j, "CustRefNum", f_.custRefNum);
    put(j, "ignoreBillExpirationCheck", f_.ignoreBillExpirationCheck);
    put(j, "TrxDate", f_.trxDate);
}

void PmtInfoValDataModel::encode(Json& j) const {
    j = Json::object();
    put(j, "amount", f_.amount);
    put(j, "status", f_.status);
    // The one optional value of this record: a salvaged answer may have no date, while the other
    // fields have a default to write.
    putOptional(j, "transactionCreationDate", f_.transactionCreationDate);
    put(j, "vcrn", f_.vcrn);
    // The key ends in "Id" while the field ends in "ID"; the key's spelling is what the JSON
    // carries.
    put(j, "dodedUvomentId", f_.dodedUvomentID);
    put(j, "bankPaymentId", f_.bankPaymentID);
    put(j, "gatewayPaymentId", f_.gatewayPaymentID);
    put(j, "customerProperties", f_.customerProperties);
    put(j, "gatewayPaymentDate", f_.gatewayPaymentDate);
    put(j, "extraBillInfo", f_.extraBillInfo);
    put(j, "discountInfo", f_.discountInfo);
}

void VoucherSubmitionResponse::encode(Json& j) const {
    j = Json::object();
    put(j, "type", f_.type);
    put(j, "billTypeCode", f_.billTypeCode);
    put(j, "shippingFees", f_.shippingFees);
    put(j, "cashOnDeliveryExtraFees", f_.cashOnDeliveryExtraFees);
    put(j, "pmtInfoValDataModel", f_.pmtInfoValDataModel);
    put(j, "orderFees", f_.orderFees);
    put(j, "statusCode", f_.statusCode);
    put(j, "statusDescription", f_.statusDescription);
    put(j, "basketPayment", f_.basketPayment);
    put(j, "messagCode", f_.messagCode);
    put(j, "requestUID", f_.requestUID);
    put(j, "asyncReqUID", f_.asyncReqUID);
}

// Both nested pointers are checked because a response built from Fields may leave either one null.
// A response from salvageCouponCode() has both set.
std::string VoucherSubmitionResponse::couponCode() const {
    if (!f_.pmtInfoValDataModel || !f_.pmtInfoValDataModel->discountInfo()) return "";
    return f_.pmtInfoValDataModel->discountInfo()->promoCode();
}

// Forwarding to the virtual encode() lets a subclass passed by base reference write its own keys.
void to_json(Json& j, const DiscountInfo& v) { v.encode(j); }
void to_json(Json& j, const CustomerProperties& v) { v.encode(j); }
void to_json(Json& j, const PmtInfoValDataModel& v) { v.encode(j); }
void to_json(Json& j, const VoucherSubmitionResponse& v) { v.encode(j); }

void from_json(const Json& j, DiscountInfo& v) {
    required(j, "promoCode", v.promoCode_);
    required(j, "discountAmount", v.discountAmount_);
}

// Key spelling is mixed here, "CUSTOMER_MOBILE" beside "CustRefNum" and "TrxDate", and JSON keys
// are case-sensitive, so they must stay exactly as written.
void from_json(const Json& j, CustomerProperties& v) {
    required(j, "CUSTOMER_MOBILE", v.f_.customerMobile);
    required(j, "CustRefNum", v.f_.custRefNum);
    required(j, "ignoreBillExpirationCheck", v.f_.ignoreBillExpirationCheck);
    required(j, "TrxDate", v.f_.trxDate);
}

void from_json(const Json& j, PmtInfoValDataModel& v) {
    required(j, "amount", v.f_.amount);
    required(j, "status", v.f_.status);
    // The field is optional but the key is not: reading into a plain integer keeps the date as
    // mandatory as the rest, and a successful strict decode leaves the field holding a value.
    std::int64_t created = 0;
    required(j, "transactionCreationDate", created);
    v.f_.transactionCreationDate = created;
    required(j, "vcrn", v.f_.vcrn);
    required(j, "dodedUvomentId", v.f_.dodedUvomentID);
    required(j, "bankPaymentId", v.f_.bankPaymentID);
    required(j, "gatewayPaymentId", v.f_.gatewayPaymentID);
    required(j, "customerProperties", v.f_.customerProperties);
    required(j, "gatewayPaymentDate", v.f_.gatewayPaymentDate);
    required(j, "extraBillInfo", v.f_.extraBillInfo);
    required(j, "discountInfo", v.f_.discountInfo);
}

void from_json(const Json& j, VoucherSubmitionResponse& v) {
    required(j, "type", v.f_.type);
    required(j, "billTypeCode", v.f_.billTypeCode);
    required(j, "shippingFees", v.f_.shippingFees);
    required(j, "cashOnDeliveryExtraFees", v.f_.cashOnDeliveryExtraFees);
    required(j, "pmtInfoValDataModel", v.f_.pmtInfoValDataModel);
    required(j, "orderFees", v.f_.orderFees);
    required(j, "statusCode", v.f_.statusCode);
    required(j, "statusDescription", v.f_.statusDescription);
    required(j, "basketPayment", v.f_.basketPayment);
    required(j, "messagCode", v.f_.messagCode);
    required(j, "requestUID", v.f_.requestUID);
    required(j, "asyncReqUID", v.f_.asyncReqUID);
}

namespace {
// Reads a value when it has the right type; anything else leaves the default.
// Returns whether it was read.
template <class T>
bool lenientRead(const Json& j, const char* key, T& out) {
    // Also covers the null value that member() returns for a missing parent, so callers can read
    // from it without checking first.
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    try {
        // The assignment happens only after get() has returned, so a decode failure leaves out
        // with its earlier value. Other exception types are not caught here and reach the caller.
        out = platform::coding::Strict<T>::get(*it);
        return true;
    } catch (const platform::coding::DecodeFailure&) {
        return false;
    }
}
template <class T>
void lenient(const Json& j, const char* key, T& out) {
    (void)lenientRead(j, key, out);
}

// Returns a reference into j, or to a shared null value when j is no object or lacks the key.
// Calls can therefore be chained without checks, but the result must not outlive j.
const Json& member(const Json& j, const char* key) {
    static const Json kNull;
    if (!j.is_object()) return kNull;
    auto it = j.find(key);
    return it == j.end() ? kNull : *it;
}
} // namespace

// Only the coupon code decides whether a record is made; status values are copied without being
// examined. If body is an array, payment and discount both become the shared null, promoCode stays
// empty and the result is null. If body holds just a promoCode "AB12" at its nested place, the
// result carries that code, a discount of 0, no date and defaults elsewhere.
std::shared_ptr<VoucherSubmitionResponse> VoucherSubmitionResponse::salvageCouponCode(const Json& body) {
    const Json& payment = member(body, "pmtInfoValDataModel");
    const Json& discount = member(payment, "discountInfo");
    std::string promoCode;
    lenient(discount, "promoCode", promoCode);
    // Tested before anything else is read, since a record without a code is of no use to
    // couponCode() callers.
    if (promoCode.empty()) return nullptr;

    std::int64_t discountAmount = 0;
    lenient(discount, "discountAmount", discountAmount);

    const Json& props = member(payment, "customerProperties");
    // Each level is filled as a plain Fields value first, because the finished records offer no
    // setters.
    CustomerProperties::Fields p;
    lenient(props, "CUSTOMER_MOBILE", p.customerMobile);
    lenient(props, "CustRefNum", p.custRefNum);
    lenient(props, "ignoreBillExpirationCheck", p.ignoreBillExpirationCheck);
    lenient(props, "TrxDate", p.trxDate);

    PmtInfoValDataModel::Fields m;
    lenient(payment, "amount", m.amount);
    lenient(payment, "status", m.status);
    // No date rather than 1 January 1970 when the answer's date cannot be read.
    m.transactionCreationDate.reset();
    std::int64_t created = 0;
    // Uses the reader that reports success, so a date of 0 that was really sent is kept apart from
    // one that could not be read.
    if (lenientRead(payment, "transactionCreationDate", created)) m.transactionCreationDate = created;
    lenient(payment, "vcrn", m.vcrn);
    lenient(payment, "dodedUvomentId", m.dodedUvomentID);
    lenient(payment, "bankPaymentId", m.bankPaymentID);
    lenient(payment, "gatewayPaymentId", m.gatewayPaymentID);
    // Created even when the answer has no customer properties, so readers find a record of empty
    // strings rather than a null pointer.
    m.customerProperties = std::make_shared<CustomerProperties>(std::move(p));
    lenient(payment, "gatewayPaymentDate", m.gatewayPaymentDate);
    lenient(payment, "extraBillInfo", m.extraBillInfo);
    m.discountInfo = std::make_shared<DiscountInfo>(promoCode, discountAmount);

    Fields f;
    lenient(body, "type", f.type);
    lenient(body, "billTypeCode", f.billTypeCode);
    lenient(body, "shippingFees", f.shippingFees);
    lenient(body, "cashOnDeliveryExtraFees", f.cashOnDeliveryExtraFees);
    // The move empties m, so everything belonging to the payment record has to be set before this
    // step.
    f.pmtInfoValDataModel = std::make_shared<PmtInfoValDataModel>(std::move(m));
    lenient(body, "orderFees", f.orderFees);
    lenient(body, "statusCode", f.statusCode);
    lenient(body, "statusDescription", f.statusDescription);
    lenient(body, "basketPayment", f.basketPayment);
    lenient(body, "messagCode", f.messagCode);
    lenient(body, "requestUID", f.requestUID);
    lenient(body, "asyncReqUID", f.asyncReqUID);
    return std::make_shared<VoucherSubmitionResponse>(std::move(f));
}

} // namespace vorek
