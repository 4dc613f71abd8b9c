#pragma once
// A nib: a file "<name>.nib" in a bundle folder naming the classes of its top-level objects,
// as JSON: {"objects": ["ChoosePaymentMethodHeader"]}. Each object is built through the class
// registry and lays out its own subviews in code.
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Bundle;

class Nib {
public:
    /// The nib `name` in the folder `bundlePath`; null when the file is missing or unreadable.
    static std::shared_ptr<Nib> load(const std::string& name, const std::string& bundlePath);
    /// The nib `name` in `bundle`; null without a bundle or file.
    static std::shared_ptr<Nib> load(const std::string& name, const std::shared_ptr<Bundle>& bundle);
    Nib(std::string name, std::vector<std::string> classNames) : name_(std::move(name)), classes_(std::move(classNames)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& classNames() const { return classes_; }
    /// New top-level objects, in file order; classes the registry does not know are left out.
    std::vector<std::shared_ptr<Object>> instantiate() const;

private:
    std::string name_;
    std::vector<std::string> classes_;
};

} // namespace platform
