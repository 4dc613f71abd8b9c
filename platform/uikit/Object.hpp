#pragma once
// The root of the stand-in's reference classes: a class name for the class registry and the
// cell identifiers, and a description for diagnostics.
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

/// The unqualified name of a C++ type as written in source ("vorek::PickerViewController" gives
/// "PickerViewController").
std::string unqualifiedTypeName(const std::type_info& type);

template <class T>
std::string className() {
    return unqualifiedTypeName(typeid(T));
}

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    /// The name of the object's dynamic class, without namespace.
    std::string className() const { return unqualifiedTypeName(typeid(*this)); }
    /// A short text naming the object, for diagnostics and assertion messages.
    virtual std::string description() const;
    /// Runs once after the object was built from a nib, a storyboard or the class registry, when it
    /// is already owned by a shared pointer (so `sharedAs` works here): the place to wire itself.
    virtual void awakeFromNib() {}

    /// This object as a shared pointer of a derived type (null when it is not owned by one).
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }
};

} // namespace platform
