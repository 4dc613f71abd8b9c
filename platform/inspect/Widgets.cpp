/*
 * Holds one process-wide list of widget entries and answers questions about a view by searching
 * it. Registration goes through `addWidget`, which keeps derived classes ahead of their bases, so
 * the first fitting entry is the most specific one. Rendering, text, opacity and taps all use the
 * same search, each asking for the facet it needs. `Renderer` walks the view tree on top of that,
 * and its output gathers in one stream.
 */
#include "platform/inspect/Widgets.hpp"

#include "platform/uikit/ImageView.hpp"

#include <vector>

namespace platform::inspect {
namespace {

// Most derived classes first: an entry stands before every entry of a base class of its own.
std::vector<detail::WidgetEntry>& entries() {
    // Built on first use, because entries register from initialisers of other source files, whose
    // order against this one is not fixed.
    static std::vector<detail::WidgetEntry> list;
    return list;
}

// The facet is tested together with the class, so an entry lacking it is passed over and a base
// class's entry can answer.
template <class Facet>
const detail::WidgetEntry* entryWith(const View& view, Facet facet) {
    for (auto& e : entries()) {
        if (e.matches(view) && facet(e)) return &e;
    }
    return nullptr;
}

} // namespace

namespace detail {
void addWidget(WidgetEntry entry) {
    auto& list = entries();
    for (auto& existing : list) {
        // A `catch (T*)` also takes pointers to classes derived from T, so only the same class
        // catches in both directions. Registering a class again replaces its entry in place.
        bool same = existing.catchesPointer(entry.throwPointer) && entry.catchesPointer(existing.throwPointer);
        if (same) {
            existing = std::move(entry);
            return;
        }
    }
    // Stops at the first base of the new class. With entries for Label and View, a Button derived
    // only from View goes between them. Classes derived from the new one already stand before that
    // base, so the order holds.
    auto at = list.begin();
    while (at != list.end() && !at->catchesPointer(entry.throwPointer)) ++at;
    list.insert(at, std::move(entry));
}
} // namespace detail

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

void Renderer::line(int depth, const std::string& text) { out_ << std::string(2 * static_cast<std::size_t>(depth), ' ') << text << "\n"; }

void Renderer::view(int depth, View& v) {
    if (v.isHidden() || v.alpha() < 0.01) return;
    if (auto e = entryWith(v, [](const detail::WidgetEntry& e) { return static_cast<bool>(e.render); })) {
        e->render(v, *this, depth);
        return;
    }
    // Depth stays the same, so plain containers add no indentation.
    for (auto& s : v.subviews()) view(depth, *s);
}

std::string Renderer::texts(View& container) {
    std::vector<std::string> found;
    std::function<void(View&)> walk = [&](View& v) {
        if (v.isHidden() || v.alpha() < 0.01) return;
        if (auto text = widgetText(v); !text.empty()) found.push_back(inQuotes(text));
        // A named image (a brand, a selection mark, an arrow) shows by its name.
        if (auto iv = dynamic_cast<ImageView*>(&v); iv && iv->image() && iv->image()->name())
            found.push_back("image " + inQuotes(*iv->image()->name()));
        // Tested after the view's own text is taken: an opaque widget contributes its text, but
        // nothing beneath it.
        if (isOpaque(v)) return;
        for (auto& s : v.subviews()) walk(*s);
    };
    walk(container);
    std::string out;
    for (std::size_t i = 0; i < found.size(); ++i) out += (i ? " | " : "") + found[i];
    return out;
}

bool rendersItself(const View& view) {
    return entryWith(view, [](const detail::WidgetEntry& e) { return static_cast<bool>(e.render); }) != nullptr;
}

std::string widgetText(const View& view) {
    auto e = entryWith(view, [](const detail::WidgetEntry& e) { return static_cast<bool>(e.text); });
    return e ? e->text(view) : std::string();
}

// A false flag counts as a missing facet, so a derived entry cannot switch off the opacity of its
// base.
bool isOpaque(const View& view) {
    return entryWith(view, [](const detail::WidgetEntry& e) { return e.opaque; }) != nullptr;
}

// An empty result means no entry handles taps, while false means one did and the tap did not
// happen.
std::optional<bool> widgetTap(const std::shared_ptr<View>& view) {
    if (!view) return std::nullopt;
    auto e = entryWith(*view, [](const detail::WidgetEntry& e) { return static_cast<bool>(e.tap); });
    if (!e) return std::nullopt;
    return e->tap(view);
}

// The search starts at the superview, so the view's own tap-inside is not considered.
std::optional<bool> enclosingTap(const std::shared_ptr<View>& view) {
    for (auto p = view ? view->superview() : nullptr; p; p = p->superview()) {
        if (auto e = entryWith(*p, [](const detail::WidgetEntry& e) { return static_cast<bool>(e.tapInside); }))
            return e->tapInside(p, view);
    }
    return std::nullopt;
}

} // namespace platform::inspect
