/*
 * Keeps loyalty customers in memory and serves their profiles, histories, voucher purchases and
 * point debits. The seed is read on first use and then kept, so balances and histories carry every
 * purchase until a restore. Callers get a copy of a customer from the bearer token and pass it
 * back; the methods look the live record up again by token under the mutex, so an old copy does
 * not decide a balance. Buying and debiting do not load the seed themselves, so a method that does
 * must have run before them.
 */
#include "tools/gateway-sim/src/loyalty/LoyaltyLedger.hpp"

#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace gatewaysim {
namespace {
using nlohmann::json;

// Dates in this ledger are offsets from this fixed moment, not from the clock, so the same seed
// and the same calls give the same replies.
constexpr long long kEpochMillis = 1714550400000LL; // 2024-05-01 08:00 UTC
constexpr long long kHourMillis = 3600000LL;

// A value that is absent or not a string reads as empty, and so does any key of a JSON value that
// is not an object.
std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The loyalty section of the simulator's seed, or the loyalty fixture beside it.
json loyaltySeed(const SeedData& seed) {
    if (const auto& section = seed.section("loyalty"); section.is_object()) return section;
    std::ifstream in(std::string(VOREK_SIM_DATA_DIR) + "/loyalty.json", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // A fixture that cannot be opened leaves the text empty. Parsing then fails without a throw
    // and the result is an empty object, which means a ledger with no customers.
    auto own = json::parse(buffer.str(), nullptr, false);
    return own.is_object() ? own : json::object();
}

// Builds a made-up history entry from its index alone. Each step goes one day further back, and
// every third entry is a redemption: index 0 earns 50 points, index 2 redeems and shows -202
// points on an amount of 125.
json pointsEntry(long index) {
    bool earn = index % 3 != 2;
    return {{"id", 5000 + index},
            {"transactionStatus",
             {{"id", earn ? 1 : 2}, {"code", earn ? "EARN" : "REDEEM"},
              {"nameAr", earn ? "اكتساب" : "استبدال"}, {"nameEn", earn ? "Earned" : "Redeemed"}}},
            {"transactionDate", kEpochMillis - index * 24 * kHourMillis},
            {"amount", 100.0 + index * 12.5},
            {"points", earn ? 50.0 + index : -(200.0 + index)},
            {"expiryDate", kEpochMillis + 365 * 24 * kHourMillis},
            {"readyToUseDate", kEpochMillis - index * 24 * kHourMillis},
            {"branch", {{"code", "BR" + std::to_string(1 + index % 2)}, {"nameAr", "فرع"}, {"nameEn", index % 2 ? "Zamalek" : "Maadi"}}}};
}

// Even indexes are percentage vouchers and odd ones fixed amounts, while the status cycles through
// three values independently of the expiry date. Index 1 is a fixed 50, "consumed", expiring 29
// days after the epoch.
json voucherEntry(long index) {
    static const char* statuses[] = {"ACTIVE", "consumed", "Expired"};
    bool percentage = index % 2 == 0;
    return {{"discountAmount", percentage ? 10.0 : 50.0},
            {"giftDescription", percentage ? "10% off" : "50 EGP voucher"},
            {"couponId", 60000 + index},
            {"maskedCode", "VRK-****" + std::to_string(1000 + index)},
            {"couponExpiry", kEpochMillis + (30 - index) * 24 * kHourMillis},
            {"balanceBefore", 5000.0 + index},
            {"balanceAfter", 3000.0 + index},
            {"point", 2000.0},
            {"creationDate", kEpochMillis - index * 24 * kHourMillis},
            {"status", statuses[index % 3]},
            {"discountType", percentage ? "PERCENTAGE" : "fixed"}};
}

// Pages count from zero. With 25 entries and size 10, page 2 starts at 20 and ends at 25, and page
// 3 is empty.
json page(const json& entries, long pageNumber, long size) {
    json out = json::array();
    if (pageNumber < 0 || size <= 0) return out;
    // Page numbers and sizes come from the query: a page past the end is empty, however large.
    const auto count = static_cast<long>(entries.size());
    // Tested before the multiplication, so that start stays below count and cannot overflow. The
    // first half also catches an empty list, where count - 1 would be negative.
    if (pageNumber >= count || pageNumber > (count - 1) / size) return out;
    const long start = pageNumber * size;
    // Compares with what is left instead of computing start + size first, which could overflow for
    // a huge size.
    const long end = size >= count - start ? count : start + size;
    for (long i = start; i < end; ++i) out.push_back(entries[static_cast<std::size_t>(i)]);
    return out;
}

std::string twoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}
} // namespace

// Puts the members back to the initial values in the header, so a new member that purchases change
// needs a line here too. Coupon numbers start again as well.
void LoyaltyLedger::restore() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    pointValue_ = kUnloadedPointValue;
    customers_.clear();
    offers_ = json::array();
    nextCoupon_ = kFirstCoupon;
}

// The caller must hold mutex_, as for the other methods ending in Locked. The mutex is not
// recursive, so these must not call a public method that locks it.
void LoyaltyLedger::loadLocked(const SeedData& seed) {
    // Reading again would undo the purchases made since the first load.
    if (loaded_) return;
    loaded_ = true;
    json data = loyaltySeed(seed);
    // A missing or non-numeric value keeps the default of 0.05.
    if (data.contains("pointValue") && data["pointValue"].is_number()) pointValue_ = data["pointValue"].get<double>();
    for (const auto& c : data.value("customers", json::array())) {
        Customer customer;
        customer.token = text(c, "token");
        customer.mobile = text(c, "mobile");
        customer.merchantCode = text(c, "merchantCode");
        customer.profile = c.value("profile", json::object());
        customer.points = c.value("points", 0.0);
        // Without a numeric value cash stays unset, which is different from 0: the customer then
        // has no cash account at all.
        if (c.contains("cash") && c["cash"].is_number()) customer.cash = c["cash"].get<double>();
        customer.minRedemptionPoints = text(c, "minRedemptionPoints");
        // The seed gives only a count, and the entries are generated. Index 0 has the latest date,
        // so appending in this order puts the newest first.
        for (long i = 0; i < c.value("pointsHistoryCount", 0L); ++i) customer.pointsHistory.push_back(pointsEntry(i));
        for (long i = 0; i < c.value("vouchersHistoryCount", 0L); ++i) customer.vouchersHistory.push_back(voucherEntry(i));
        customers_.push_back(std::move(customer));
    }
    offers_ = data.value("programVouchers", json::array());
}

// Returns a pointer into customers_, valid only while the lock is held and the vector is
// unchanged. An empty token matches nobody, even a customer seeded without one; of duplicates the
// first wins.
LoyaltyLedger::Customer* LoyaltyLedger::findLocked(const std::string& token) {
    for (auto& c : customers_)
        if (!token.empty() && c.token == token) return &c;
    return nullptr;
}

std::optional<LoyaltyLedger::Customer> LoyaltyLedger::customerFor(const RecordedRequest& request, const SeedData& seed) {
    auto auth = request.header("Authorization").value_or("");
    // The prefix is case-sensitive and seven characters long, which is where the token starts
    // below.
    if (auth.rfind("Bearer ", 0) != 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    loadLocked(seed);
    Customer* c = findLocked(auth.substr(7));
    if (!c) return std::nullopt;
    // A copy, because the record itself may change once the lock is released.
    return *c;
}

// Reads pointValue_, so the caller must hold mutex_. The cash account comes first when there is
// one; the points account is always listed.
json LoyaltyLedger::walletAccounts(const Customer& customer) const {
    json accounts = json::array();
    if (customer.cash) {
        accounts.push_back({{"accountTypeCode", "SDA"}, {"accountId", "SDA-" + customer.mobile}, {"accountNumber", "3000" + customer.mobile},
                            {"currencyCode", "EGP"}, {"enabled", true}, {"balance", *customer.cash},
                            {"accountStatusCode", "ACTIVE"}, {"id", 2}, {"name", "Cash account"}});
    }
    // buyVoucher expects this same "1000" + mobile as the account number, so the two must change
    // together. The monetary value is a string: 1000 points at 0.05 give "50.00".
    accounts.push_back({{"accountTypeCode", "LYA"}, {"accountId", "LYA-" + customer.mobile}, {"accountNumber", "1000" + customer.mobile},
                        {"accountNumberEncrypted", "ENC(1000" + customer.mobile + ")"}, {"accountAlias", "Points"},
                        {"currencyCode", "EGP"}, {"enabled", true}, {"balance", customer.points},
                        {"accountStatusCode", "ACTIVE"}, {"id", 1}, {"name", "Loyalty points"}, {"selected", false},
                        {"enable", true}, {"monetaryValue", twoDecimals(customer.points * pointValue_)},
                        {"minRedemptionPoints", customer.minRedemptionPoints}});
    return accounts;
}

json LoyaltyLedger::profileBody(const Customer& customer) {
    std::lock_guard lock(mutex_);
    json body = customer.profile;
    // The given copy may be older than the last purchase. It is used only if a restore has emptied
    // the ledger since it was taken.
    Customer* current = findLocked(customer.token);
    body["walletAccounts"] = walletAccounts(current ? *current : customer);
    body["merchantAccountNumber"] = customer.merchantCode;
    return body;
}

json LoyaltyLedger::pointsPage(const Customer& customer, long pageNumber, long size) {
    std::lock_guard lock(mutex_);
    const Customer* current = findLocked(customer.token);
    const json& entries = (current ? *current : customer).pointsHistory;
    // resultCount is the size of the whole history, not of the page.
    return {{"loyaltyTransactionModels", page(entries, pageNumber, size)}, {"resultCount", entries.size()}};
}

json LoyaltyLedger::vouchersPage(const Customer& customer, long pageNumber, long size) {
    std::lock_guard lock(mutex_);
    const Customer* current = findLocked(customer.token);
    const json& entries = (current ? *current : customer).vouchersHistory;
    return {{"totalElements", entries.size()}, {"vouchers", page(entries, pageNumber, size)}};
}

json LoyaltyLedger::programVouchers(const SeedData& seed) {
    std::lock_guard lock(mutex_);
    loadLocked(seed);
    return offers_;
}

double LoyaltyLedger::pointValue(const SeedData& seed) {
    std::lock_guard lock(mutex_);
    loadLocked(seed);
    return pointValue_;
}

// An empty result means an unknown token, as opposed to a balance of 0.
std::optional<double> LoyaltyLedger::pointsOf(const std::string& token, const SeedData& seed) {
    std::lock_guard lock(mutex_);
    loadLocked(seed);
    Customer* c = findLocked(token);
    if (!c) return std::nullopt;
    return c->points;
}

Reply LoyaltyLedger::buyVoucher(const Customer& who, const json& body, const SeedData&) {
    std::lock_guard lock(mutex_);
    // The balance is checked and debited on the live record under one lock, so two purchases at
    // once cannot both spend the same points. After a restore with no load since, nobody is found
    // and the answer is 401.
    Customer* customer = findLocked(who.token);
    if (!customer) return gatewayError(401, "Unauthorized");
    if (text(body, "customerIdentifier") != customer->mobile) return gatewayError(403, "Customer does not match the token");
    if (text(body, "merchantAccountNumber") != customer->merchantCode) return gatewayError(404, "Merchant not found");
    const json wallet = body.value("walletAccount", json::object());
    if (!wallet.is_object() || text(wallet, "accountTypeCode") != "LYA" || text(wallet, "accountNumber") != "1000" + customer->mobile)
        return gatewayError(400, "Loyalty account not found");
    // Ids are compared as JSON values, so the string "12" does not match the number 12. The
    // contains test must come first, since indexing a const object with an absent key is
    // undefined.
    auto offerIt = std::find_if(offers_.begin(), offers_.end(), [&](const json& o) {
        return body.contains("offerId") && o.value("id", json()) == body["offerId"];
    });
    if (offerIt == offers_.end()) return gatewayError(404, "Offer not found");
    // Every check comes before the debit: a refused body changes no balance.
    json voucherAmount = 0;
    // Absent or null leaves 0. The amount is only echoed in the reply; the price in points comes
    // from the offer.
    if (auto it = body.find("voucherAmount"); it != body.end() && !it->is_null()) {
        if (!it->is_number()) return gatewayError(400, "voucherAmount must be a number");
        voucherAmount = *it;
    }
    const json gift = offerIt->value("gift", json::object());
    double cost = gift.value("loyaltyPointCost", 0.0);
    if (customer->points < cost) return gatewayError(400, "Not enough points");

    customer->points -= cost;
    // The coupon number feeds every identifier of the purchase. The first, 70001, gives code
    // VRK-70001, masked code VRK-**001 and history id 8001.
    long coupon = nextCoupon_++;
    std::string code = "VRK-" + std::to_string(coupon);
    // One millisecond per coupon number, so later purchases have later dates without reading the
    // clock.
    long long now = kEpochMillis + coupon;
    bool percentage = text(gift, "discountType") == "PERCENTAGE";
    // The cast drops any fraction: 12.5 becomes 12. The number is a percentage or a sum of money
    // depending on the type sent with it in the history.
    long long discount = percentage ? static_cast<long long>(gift.value("discountValue", 0.0))
                                    : static_cast<long long>(gift.value("cashAmount", 0.0));
    // Inserted at the front to keep the history newest first, which the paging relies on.
    customer->vouchersHistory.insert(customer->vouchersHistory.begin(),
                                     json{{"discountAmount", static_cast<double>(discount)},
                                          {"giftDescription", text(gift, "nameEn")},
                                          {"couponId", coupon},
                                          {"maskedCode", "VRK-**" + code.substr(code.size() - 3)},
                                          {"couponExpiry", now + 30 * 24 * kHourMillis},
                                          {"point", cost},
                                          {"creationDate", now},
                                          {"status", "ACTIVE"},
                                          {"discountType", percentage ? "percentage" : "fixed"}});
    // A generated entry serves as the template. Its amount, expiry and branch stay as they are,
    // and the fields below are replaced.
    json spent = pointsEntry(0);
    spent["id"] = 8000 + coupon % 1000;
    spent["points"] = -cost;
    spent["transactionStatus"] = {{"id", 2}, {"code", "REDEEM"}, {"nameAr", "استبدال"}, {"nameEn", "Redeemed"}};
    spent["transactionDate"] = now;
    customer->pointsHistory.insert(customer->pointsHistory.begin(), spent);

    // The full code appears only in this reply, as promoCode; the voucher history keeps the masked
    // form.
    json reply = {{"type", "VoucherPurchase"},
                  {"billTypeCode", 305},
                  {"shippingFees", 0},
                  {"cashOnDeliveryExtraFees", 0},
                  {"pmtInfoValDataModel",
                   {{"amount", voucherAmount},
                    {"status", "PAID"},
                    {"transactionCreationDate", now},
                    {"vcrn", "VCRN" + std::to_string(coupon)},
                    {"dodedUvomentId", "PMT" + std::to_string(coupon)},
                    {"bankPaymentId", "BNK" + std::to_string(coupon)},
                    {"gatewayPaymentId", "GW" + std::to_string(coupon)},
                    {"customerProperties",
                     {{"CUSTOMER_MOBILE", customer->mobile}, {"CustRefNum", "CR" + std::to_string(coupon)},
                      {"ignoreBillExpirationCheck", "true"}, {"TrxDate", "2024-05-01T08:00:00"}}},
                    {"gatewayPaymentDate", now},
                    {"extraBillInfo", ""},
                    {"discountInfo", {{"promoCode", code}, {"discountAmount", discount}}}}},
                  {"orderFees", 0},
                  {"statusCode", 200},
                  {"statusDescription", "Operation done successfully"},
                  {"basketPayment", false},
                  {"messagCode", "OK"},
                  {"requestUID", "REQ" + std::to_string(coupon)},
                  {"asyncReqUID", "ASYNC" + std::to_string(coupon)}};
    return Reply{200, "application/json", reply.dump()};
}

// An unknown token also returns false, so the caller cannot tell it from a short balance. A debit
// equal to the balance is allowed and leaves 0.
bool LoyaltyLedger::debitForCharge(const std::string& token, double points, double amount, const std::string& reference) {
    std::lock_guard lock(mutex_);
    // Written as !(points >= 0) so that NaN is refused too, since every comparison with NaN is
    // false.
    Customer* customer = findLocked(token);
    // Negative points would add to the balance.
    if (!customer || !(points >= 0) || customer->points < points) return false;
    customer->points -= points;
    json spent = pointsEntry(0);
    // Numbered from the history length before the insert: five entries give 9005, and the next
    // debit gets a higher number because entries are only added.
    spent["id"] = 9000 + static_cast<long>(customer->pointsHistory.size());
    spent["points"] = -points;
    spent["amount"] = amount;
    spent["transactionStatus"] = {{"id", 2}, {"code", "REDEEM"}, {"nameAr", "استبدال"}, {"nameEn", "Paid with points " + reference}};
    customer->pointsHistory.insert(customer->pointsHistory.begin(), spent);
    return true;
}

// Returns the first refusal found, or nothing when the request may go on. A missing header counts
// as empty and is refused like a wrong one.
std::optional<Reply> loyaltyHeaderRefusal(const RecordedRequest& request) {
    for (const char* name : {"Accept", "Content-Type"}) {
        // The whole value must match, so "application/json; charset=utf-8" is refused.
        if (request.header(name).value_or("") != "application/json")
            return gatewayError(400, std::string("Header ") + name + " must be application/json");
    }
    if (request.header("Accept-Language").value_or("") != "en-gb") return gatewayError(400, "Header Accept-Language must be en-gb");
    return std::nullopt;
}

} // namespace gatewaysim
