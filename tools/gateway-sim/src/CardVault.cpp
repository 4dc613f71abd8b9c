/*
 * Keeps one in-memory vault per seed object, found by the seed's address in a process-wide map and
 * filled from the seed on first use. Card calls read and change a list per merchant and customer.
 * A charge held for authentication gets an id, and the first request with that id moves it from
 * the waiting map to a short history of answers. The map of vaults has its own mutex, and each
 * vault has another for its state.
 */
#include "tools/gateway-sim/src/CardVault.hpp"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace gatewaysim {

struct CardVault::Impl {
    // Guards all the fields below. It is not recursive, so a method that holds it must not call
    // another that locks.
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::vector<VaultCard>> cards;
    std::map<std::string, PendingAuthentication> pending;
    // The access page's answers to the steps it decided, oldest first in `decisionOrder`.
    std::map<std::string, Reply> decided;
    std::deque<std::string> decisionOrder;
    // Access pages sent elsewhere: how many charges more (negative: all), and where.
    int redirectedPages = 0;
    std::string redirectedHost;
    long nextToken = 1;
    long nextTransaction = 1;
};

namespace {
// Gives an empty string for a key that is absent or not a string, so an incomplete seed entry
// loads with blanks.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

namespace {
struct Vaults {
    std::mutex mutex;
    std::map<const SeedData*, std::unique_ptr<CardVault>> bySeed;
};
// Never destroyed: a simulator that is itself a static may forget its vault at exit, after
// statics made later than it are gone.
Vaults& vaults() {
    static Vaults* all = new Vaults;
    return *all;
}
} // namespace

CardVault& CardVault::of(const SeedData& seed) {
    auto& all = vaults();
    std::lock_guard lock(all.mutex);
    auto& vault = all.bySeed[&seed];
    // The map entry is null on first use. Building under the lock keeps two threads from making
    // two vaults for one seed; make_unique cannot reach the private constructor.
    if (!vault) vault.reset(new CardVault(seed));
    return *vault;
}

void CardVault::forget(const SeedData& seed) {
    auto& all = vaults();
    std::lock_guard lock(all.mutex);
    // Destroys the vault, so a reference obtained earlier from of() must not be used after this.
    all.bySeed.erase(&seed);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
CardVault::~CardVault() = default;

CardVault::CardVault(const SeedData& seed) : impl_(std::make_unique<Impl>()) {
    for (const auto& owner : seed.section("savedCards")) {
        // Seed entries that repeat a merchant and customer add to the same list.
        auto& list = impl_->cards[{text(owner, "merchantCode"), text(owner, "customerProfileId")}];
        for (const auto& c : owner.value("cards", nlohmann::json::array()))
            list.push_back({text(c, "token"), text(c, "brand"), text(c, "lastFourDigits"),
                            c.value("creationDate", 0LL), text(c, "cardNumber")});
    }
}

std::vector<VaultCard> CardVault::cards(const std::string& merchantCode, const std::string& profileId) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->cards.find({merchantCode, profileId});
    return it == impl_->cards.end() ? std::vector<VaultCard>{} : it->second;
}

VaultCard CardVault::save(const std::string& merchantCode, const std::string& profileId, const std::string& cardNumber) {
    std::lock_guard lock(impl_->mutex);
    VaultCard card;
    card.token = "ctok-" + std::to_string(impl_->nextToken++) + "-" + profileId;
    card.brand = cardBrandFor(cardNumber);
    card.lastFourDigits = cardNumber.size() >= 4 ? cardNumber.substr(cardNumber.size() - 4) : cardNumber;
    // The counter is shared by all customers and has already moved on here: the first save gets a
    // token starting "ctok-1-" and the date 1700000000002.
    card.creationDate = 1700000000000LL + impl_->nextToken;
    card.cardNumber = cardNumber;
    impl_->cards[{merchantCode, profileId}].push_back(card);
    return card;
}

bool CardVault::remove(const std::string& merchantCode, const std::string& profileId, const std::string& token) {
    std::lock_guard lock(impl_->mutex);
    auto& list = impl_->cards[{merchantCode, profileId}];
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->token == token) {
            // The erase invalidates the iterator, so the loop must end here.
            list.erase(it);
            return true;
        }
    return false;
}

std::optional<VaultCard> CardVault::find(const std::string& merchantCode, const std::string& profileId,
                                         const std::string& token) {
    // The call takes the lock itself and returns a copy, so locking here as well would deadlock;
    // the loop runs on that copy without the lock.
    for (const auto& card : cards(merchantCode, profileId))
        if (card.token == token) return card;
    return std::nullopt;
}

std::string CardVault::holdForAuthentication(PendingAuthentication pending) {
    std::lock_guard lock(impl_->mutex);
    std::string id = "3ds-" + std::to_string(impl_->nextTransaction++);
    impl_->pending[id] = std::move(pending);
    return id;
}

std::optional<Reply> CardVault::authenticate(const std::string& transactionId,
                                             const std::function<Reply(PendingAuthentication&)>& decide) {
    // Decided under the lock: a second request for the step while the first is being decided
    // waits for that decision rather than finding the step gone.
    std::lock_guard lock(impl_->mutex);
    // Looked up before the waiting charges, because a decided id is no longer among them and would
    // otherwise seem unknown.
    if (auto done = impl_->decided.find(transactionId); done != impl_->decided.end()) return done->second;
    auto it = impl_->pending.find(transactionId);
    if (it == impl_->pending.end()) return std::nullopt;
    PendingAuthentication pending = std::move(it->second);
    impl_->pending.erase(it);
    // Runs with the mutex held, so the callback must not call back into this vault.
    Reply answer = decide(pending);
    impl_->decided[transactionId] = answer;
    impl_->decisionOrder.push_back(transactionId);
    // The seventeenth decision drops the oldest one; its id is then in neither map, and a further
    // request for it gets nullopt.
    if (impl_->decisionOrder.size() > keptDecisions) {
        impl_->decided.erase(impl_->decisionOrder.front());
        impl_->decisionOrder.pop_front();
    }
    return answer;
}

void CardVault::redirectAccessPages(int charges, std::string host) {
    std::lock_guard lock(impl_->mutex);
    impl_->redirectedPages = charges;
    impl_->redirectedHost = std::move(host);
}

std::string CardVault::accessPageHost(const std::string& host) {
    std::lock_guard lock(impl_->mutex);
    if (impl_->redirectedPages == 0) return host;
    // Each call uses up one redirection: after a setting of 2, two calls return the other host and
    // the third returns the caller's own. A negative count is left as it is, so it does not run
    // out.
    if (impl_->redirectedPages > 0) --impl_->redirectedPages;
    return impl_->redirectedHost;
}

std::pair<int, std::string> CardVault::accessPageRedirection() {
    std::lock_guard lock(impl_->mutex);
    return {impl_->redirectedPages, impl_->redirectedHost};
}

// Goes by the first digit alone; an empty number or any other first digit gives "Card".
std::string cardBrandFor(const std::string& cardNumber) {
    if (cardNumber.rfind("4", 0) == 0) return "Visa Card";
    if (cardNumber.rfind("5", 0) == 0) return "MasterCard";
    if (cardNumber.rfind("6", 0) == 0) return "Mirtals Card";
    return "Card";
}

} // namespace gatewaysim
