#pragma once
// Fetches the bank installment plans the launching merchant offers and keeps them for the rest of
// the run: once a non-empty list is kept, later calls are answered from it at once, without a
// request. The list belongs to one run: a new launch (or another merchant code) fetches again.
#include "sdk/api/VorekError.hpp"
#include "sdk/installments/InstallmentPlansData.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class InstallmentPlansInfo {
public:
    using Plans = std::vector<std::shared_ptr<InstallmentPlansData>>;
    using PlansCompletion = std::function<void(std::optional<Plans>, std::shared_ptr<VorekError>)>;

    static std::shared_ptr<InstallmentPlansInfo> shared();
    virtual ~InstallmentPlansInfo() = default;

    /// The plans of the last successful fetch in this run, absent before one.
    virtual std::optional<Plans> plansData() const;
    virtual void setPlansData(std::optional<Plans> plans);

    /// With kept plans: completes before returning. Otherwise GETs the list; a decoded list is
    /// kept (also when empty) and handed on; an error, a missing body or a body that does not
    /// decode (error 102) leaves the kept list as it was.
    virtual void getInstallmentsPlans(PlansCompletion completion);

private:
    // Which launch's run the kept list belongs to (its merchant's); a list of another run reads
    // as absent.
    std::optional<Plans> plans_;
    std::uint64_t runGeneration_ = 0;
};

} // namespace vorek
