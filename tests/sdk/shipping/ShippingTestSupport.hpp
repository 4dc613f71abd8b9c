/*
 * Builds the records that shipping tests feed to look-ups, and sets the shared state those
 * look-ups read. The record builders return fresh objects that are not added to any cache, so a
 * test can pass them as records from outside it. The language setter instead changes the
 * process-wide configuration, which outlasts the call.
 */
#pragma once
// Small builders shared by the shipping tests: look-up records and run-state set-up.
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/Governorate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace shiptest {

inline std::shared_ptr<vorek::Governorate> governorate(std::optional<std::string> code, std::optional<std::string> en,
                                                       std::optional<std::string> ar,
                                                       std::optional<long long> id = std::nullopt) {
    // The id is not a constructor argument here, so it is assigned afterwards.
    auto g = std::make_shared<vorek::Governorate>(code, std::nullopt, en, ar, std::nullopt);
    g->id = id;
    return g;
}

// Works for any default-constructible record with these four fields; its child list keeps its
// default value.
template <class Record>
std::shared_ptr<Record> place(std::optional<std::string> code, std::optional<std::string> en,
                              std::optional<std::string> ar, std::optional<long long> id = std::nullopt) {
    auto r = std::make_shared<Record>();
    r->code = code;
    r->namePrimaryLang = en;
    r->nameSecondaryLang = ar;
    r->id = id;
    return r;
}

// Each test should set the language it depends on, since an earlier value stays in the shared
// configuration.
inline void setLanguage(std::optional<std::string> language) {
    vorek::VorekSDKConfigurationManager::shared()->appLanguage = std::move(language);
}

// An absent service type or branch code is still passed to its setter, so both are assigned
// explicitly.
inline std::shared_ptr<vorek::LaunchMerchantModel> merchant(std::optional<std::string> code,
                                                            std::optional<std::string> serviceType = std::nullopt,
                                                            std::optional<std::string> branchCode = std::nullopt) {
    auto m = std::make_shared<vorek::LaunchMerchantModel>(code, "REF-1", "secret-key");
    m->setServiceType(serviceType);
    m->setBranchCode(branchCode);
    return m;
}

} // namespace shiptest
