#pragma once
// How inspect knows a kind of view: each widget type registers how it is rendered, what text it
// shows, and what a tap on it (or on a view inside it) does. A new widget brings its own entry,
// usually from a small file next to the inspector:
//
//   PLATFORM_INSPECT_WIDGET(Switch, {
//       .render = [](Switch& s, inspect::Renderer& r, int depth) { r.line(depth, s.isOn() ? "switch on" : "switch off"); },
//   })
//
// For a view, the entry of its most derived registered class answers; a facet that entry leaves
// empty falls back to the entry of the nearest registered base class.
#include "platform/uikit/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace platform::inspect {

/// `text` in double quotes.
std::string inQuotes(const std::string& text);

/// Writes the text rendering: one line per shown thing, indented two spaces per level.
class Renderer {
public:
    void line(int depth, const std::string& text);
    /// Renders `view` at `depth`: its widget's own lines, or, for a view without a rendering of its
    /// own, its subviews at the same depth. Hidden and transparent views are left out.
    void view(int depth, View& view);
    /// The visible texts of `container` and the views inside it, quoted and joined by " | ".
    static std::string texts(View& container);
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

template <class T>
struct Widget {
    /// Writes the widget's lines; absent: the widget's subviews are rendered in its place.
    std::function<void(T&, Renderer&, int depth)> render = {};
    /// The text the widget shows (what `find` and row texts match); absent: none of its own.
    std::function<std::string(const T&)> text = {};
    /// A tap on the widget itself; absent: the default tap. Returns whether the tap happened.
    std::function<bool(const std::shared_ptr<T>&)> tap = {};
    /// A tap on a view inside the widget that has no tap of its own (a label in a row, in a toast).
    std::function<bool(const std::shared_ptr<T>&, const std::shared_ptr<View>& inner)> tapInside = {};
    /// Whether the texts of a containing row stop at the widget (its subviews belong to it).
    bool opaque = false;
};

namespace detail {
struct WidgetEntry {
    std::function<bool(const View&)> matches;
    std::function<void()> throwPointer;
    std::function<bool(const std::function<void()>&)> catchesPointer;
    std::function<void(View&, Renderer&, int)> render;
    std::function<std::string(const View&)> text;
    std::function<bool(const std::shared_ptr<View>&)> tap;
    std::function<bool(const std::shared_ptr<View>&, const std::shared_ptr<View>&)> tapInside;
    bool opaque = false;
};
void addWidget(WidgetEntry entry);
} // namespace detail

/// Registers (or replaces) the inspect entry of views of class `T`.
template <class T>
bool registerWidget(Widget<T> widget) {
    detail::WidgetEntry e;
    e.matches = [](const View& v) { return dynamic_cast<const T*>(&v) != nullptr; };
    // Thrown and caught pointers tell, at registration, which registered class derives from which.
    e.throwPointer = [] { throw static_cast<T*>(nullptr); };
    e.catchesPointer = [](const std::function<void()>& thrower) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    if (widget.render)
        e.render = [f = std::move(widget.render)](View& v, Renderer& r, int depth) { f(dynamic_cast<T&>(v), r, depth); };
    if (widget.text) e.text = [f = std::move(widget.text)](const View& v) { return f(dynamic_cast<const T&>(v)); };
    if (widget.tap)
        e.tap = [f = std::move(widget.tap)](const std::shared_ptr<View>& v) { return f(std::dynamic_pointer_cast<T>(v)); };
    if (widget.tapInside)
        e.tapInside = [f = std::move(widget.tapInside)](const std::shared_ptr<View>& v, const std::shared_ptr<View>& inner) {
            return f(std::dynamic_pointer_cast<T>(v), inner);
        };
    e.opaque = widget.opaque;
    detail::addWidget(std::move(e));
    return true;
}

/// The widget's rendering, text, taps: what the registered entries say for `view`.
bool rendersItself(const View& view);
/// The text `view` shows by its widget entry (empty without one).
std::string widgetText(const View& view);
/// Whether row texts stop at `view`.
bool isOpaque(const View& view);
/// A tap by the view's own entry; none when no entry has a tap of its own.
std::optional<bool> widgetTap(const std::shared_ptr<View>& view);
/// A tap handled by the nearest enclosing widget with a tap-inside; none when no ancestor has one.
std::optional<bool> enclosingTap(const std::shared_ptr<View>& view);

} // namespace platform::inspect

/// Registers the inspect entry of `Type` at load time: PLATFORM_INSPECT_WIDGET(Label, {.text = ...})
#define PLATFORM_INSPECT_WIDGET(Type, ...)                                                                  \
    namespace {                                                                                             \
    [[maybe_unused]] const bool PLATFORM_INSPECT_CONCAT(inspectWidget_, __COUNTER__) =                      \
        ::platform::inspect::registerWidget<Type>(::platform::inspect::Widget<Type> __VA_ARGS__);           \
    }
#define PLATFORM_INSPECT_CONCAT_INNER(a, b) a##b
#define PLATFORM_INSPECT_CONCAT(a, b) PLATFORM_INSPECT_CONCAT_INNER(a, b)
