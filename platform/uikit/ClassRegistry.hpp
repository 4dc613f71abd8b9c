#pragma once
// The class registry: storyboards and nibs name a class, and the registry builds an object of it.
// Each class registers itself once (PLATFORM_REGISTER_CLASS in its .cpp). Tests may override or
// remove a class for one run; the run-reset hook restores the registered classes.
#include "platform/uikit/Object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;
    static ClassRegistry& shared();

    /// Registers `factory` under `name` for good.
    bool registerClass(const std::string& name, Factory factory);
    template <class T>
    bool registerClass(const std::string& name = className<T>()) {
        return registerClass(name, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    }
    /// Registers the class of `type` under its unqualified name, built by `make`: one call, with no
    /// name or factory object to build, in the registering library's load-time code.
    bool registerClass(const std::type_info& type, std::shared_ptr<Object> (*make)());
    /// A new object of `T`, for `registerClass`.
    template <class T>
    static std::shared_ptr<Object> makeObject() {
        return std::make_shared<T>();
    }
    /// Until the next run reset, `name` builds with `factory` (a null factory: the class is missing).
    void overrideClass(const std::string& name, Factory factory);
    template <class T>
    void overrideClass(const std::string& name) {
        overrideClass(name, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    }
    /// A new object of the class `name`, awoken (`awakeFromNib`) before it is returned; null when no
    /// such class is known.
    std::shared_ptr<Object> make(const std::string& name) const;
    bool isRegistered(const std::string& name) const;
    /// Drops the overrides.
    void resetOverrides();

private:
    ClassRegistry();
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace platform

#define PLATFORM_CONCAT_INNER(a, b) a##b
#define PLATFORM_CONCAT(a, b) PLATFORM_CONCAT_INNER(a, b)
/// Registers a class under its unqualified name, at load time. The flag's name is unique within
/// a translation unit, also when several sources are compiled as one.
#define PLATFORM_REGISTER_CLASS(Type)                                                                     \
    namespace {                                                                                           \
    [[maybe_unused]] const bool PLATFORM_CONCAT(platformRegistered_, __COUNTER__) =                        \
        ::platform::ClassRegistry::shared().registerClass(typeid(Type),                                   \
                                                          &::platform::ClassRegistry::makeObject<Type>);  \
    }
