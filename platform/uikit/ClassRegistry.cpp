/*
 * Maps class names to factories in two layers behind one mutex: lasting registrations, and
 * overrides that a run reset clears. make searches the overrides first, then builds and awakens
 * the object after the lock is released.
 */
#include "platform/uikit/ClassRegistry.hpp"

#include "platform/foundation/RunReset.hpp"

#include <map>
#include <mutex>

namespace platform {

struct ClassRegistry::Impl {
    mutable std::mutex mutex;
    std::map<std::string, Factory> classes;
    std::map<std::string, Factory> overrides;
};

ClassRegistry& ClassRegistry::shared() {
    // Built on first use, so classes registering at load time find it ready in whatever order
    // their sources are initialised.
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry() : impl_(std::make_shared<Impl>()) {
    RunReset::registerHook("platform.uikit.ClassRegistry", [] { ClassRegistry::shared().resetOverrides(); });
}

bool ClassRegistry::registerClass(const std::string& name, Factory factory) {
    std::lock_guard lock(impl_->mutex);
    // A repeated name replaces the earlier factory. The constant true result lets a registration
    // initialise a static flag.
    impl_->classes[name] = std::move(factory);
    return true;
}

bool ClassRegistry::registerClass(const std::type_info& type, std::shared_ptr<Object> (*make)()) {
    return registerClass(unqualifiedTypeName(type), Factory(make));
}

void ClassRegistry::overrideClass(const std::string& name, Factory factory) {
    std::lock_guard lock(impl_->mutex);
    impl_->overrides[name] = std::move(factory);
}

std::shared_ptr<Object> ClassRegistry::make(const std::string& name) const {
    Factory factory;
    {
        std::lock_guard lock(impl_->mutex);
        // An override holding a null factory still ends the search, so it hides a registered class
        // and make returns null.
        if (auto it = impl_->overrides.find(name); it != impl_->overrides.end()) factory = it->second;
        else if (auto c = impl_->classes.find(name); c != impl_->classes.end()) factory = c->second;
    }
    // Called without the lock, since a factory may itself use the registry and std::mutex is not
    // recursive.
    auto object = factory ? factory() : nullptr;
    if (object) object->awakeFromNib();
    return object;
}

bool ClassRegistry::isRegistered(const std::string& name) const {
    std::lock_guard lock(impl_->mutex);
    if (auto it = impl_->overrides.find(name); it != impl_->overrides.end()) return static_cast<bool>(it->second);
    return impl_->classes.count(name) > 0;
}

void ClassRegistry::resetOverrides() {
    std::lock_guard lock(impl_->mutex);
    impl_->overrides.clear();
}

} // namespace platform
