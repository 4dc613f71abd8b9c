#pragma once
// The address service: the customer's saved addresses at the gateway (list, save, change,
// delete), one REST call each, and a courier look-up for one address. It keeps no state; every
// completion runs once, on the main queue.
#include "sdk/api/VorekError.hpp"
#include "sdk/shipping/AddAddressParams.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class AddressList;
class Courier;

class AddressInfo {
public:
    using ErrorPtr = std::shared_ptr<VorekError>;
    using Addresses = std::vector<std::shared_ptr<AddressList>>;
    using AddressesCompletion = std::function<void(std::optional<Addresses>, ErrorPtr)>;
    using AddressCompletion = std::function<void(std::shared_ptr<AddressList>, ErrorPtr)>;
    using CourierCompletion = std::function<void(std::shared_ptr<Courier>, ErrorPtr)>;
    using DeleteCompletion = std::function<void(std::any, ErrorPtr)>;

    /// The one address service.
    static std::shared_ptr<AddressInfo> shared();

    AddressInfo() = default;
    virtual ~AddressInfo() = default;

    /// The customer's saved addresses (possibly none).
    virtual void getUserAddresses(AddressesCompletion completion);
    /// The courier for one address (a reply list gives its first courier).
    virtual void findCouriersPerAddress(const std::shared_ptr<AddressList>& address, CourierCompletion completion);
    /// Saves an address from ids: POST, or PUT when `addressId` is 0 or more.
    virtual void addAddress(const AddAddressParams::WithIds& args, AddressCompletion completion);
    /// Saves an address from the form's look-up records: POST, or PUT when `addressId` is 0 or
    /// more. A missing governorate, city, area or street sends nothing and completes with code 103.
    virtual void addAddress(const AddAddressParams::WithRecords& args, AddressCompletion completion);
    /// Deletes the saved address `id`; success brings no value and no error.
    virtual void deleteAddress(std::int64_t id, DeleteCompletion completion);

private:
    void save(const AddAddressParams& params, std::optional<std::int64_t> addressId, AddressCompletion completion);
};

} // namespace vorek
