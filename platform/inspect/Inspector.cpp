#include "platform/inspect/Inspector.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "platform/widgets/Toast.hpp"

namespace platform::inspect {
namespace {

void renderAlert(const AlertController& alert, Renderer& r) {
    std::string head = alert.preferredStyle() == AlertStyle::alert ? "alert" : "action sheet";
    head += " " + inQuotes(alert.alertTitle().value_or(""));
    if (alert.message()) head += " " + inQuotes(*alert.message());
    r.line(0, head);
    for (auto& f : alert.textFields()) r.view(1, *f);
    for (auto& a : alert.actions()) r.line(1, "button " + inQuotes(a->title().value_or("")) + (a->isEnabled ? "" : " (disabled)"));
}

// One layer of the window: a screen (its controller and subviews), an alert, or an overlay widget.
void renderLayer(const std::shared_ptr<View>& top, Renderer& r) {
    if (!top->isVisible()) return;
    auto owner = top->owningViewController();
    if (auto alert = std::dynamic_pointer_cast<AlertController>(owner)) {
        renderAlert(*alert, r);
        return;
    }
    if (owner) {
        auto shown = owner;
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(owner); nav && nav->topViewController())
            shown = nav->topViewController();
        const std::string& title = shown->title;
        r.line(0, "screen " + shown->className() + (title.empty() ? "" : " " + inQuotes(title)));
        for (auto& s : top->subviews()) r.view(1, *s);
        return;
    }
    if (rendersItself(*top)) {
        r.view(0, *top);
        return;
    }
    r.line(0, "view " + (top->accessibilityIdentifier.empty() ? top->className() : top->accessibilityIdentifier));
    for (auto& s : top->subviews()) r.view(1, *s);
}

void collect(const std::shared_ptr<View>& v, std::vector<std::shared_ptr<View>>& out) {
    if (v->isHidden() || v->alpha() < 0.01) return;
    out.push_back(v);
    for (auto& s : v->subviews()) collect(s, out);
}

bool isToast(const View& v) { return dynamic_cast<const ToastView*>(&v) != nullptr; }

template <class List, class Cell>
std::optional<std::pair<std::shared_ptr<List>, IndexPath>> placeShowing(const std::string& text) {
    for (auto& v : visibleViews()) {
        if (visibleText(*v) != text) continue;
        for (auto p = v; p; p = p->superview()) {
            auto cell = std::dynamic_pointer_cast<Cell>(p);
            if (!cell) continue;
            for (auto l = cell->superview(); l; l = l->superview()) {
                auto list = std::dynamic_pointer_cast<List>(l);
                if (!list) continue;
                if (auto ip = list->indexPathForCell(*cell)) return std::make_pair(list, *ip);
                break;
            }
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<Window> keyWindow() { return Application::shared().keyWindow(); }

std::string render() { return render(keyWindow()); }

std::string render(const std::shared_ptr<Window>& window) {
    if (!window) return "";
    window->layoutIfNeeded();
    Renderer r;
    for (auto& layer : window->subviews()) renderLayer(layer, r);
    return r.text();
}

std::string visibleText(const View& v) { return widgetText(v); }

std::vector<std::shared_ptr<View>> visibleViews() {
    std::vector<std::shared_ptr<View>> out;
    auto w = keyWindow();
    if (!w) return out;
    w->layoutIfNeeded();
    const auto& layers = w->subviews();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) collect(*it, out);
    return out;
}

std::shared_ptr<View> find(const std::string& textOrIdentifier) {
    auto views = visibleViews();
    for (auto& v : views) {
        if (v->accessibilityIdentifier == textOrIdentifier) return v;
        if (isToast(*v)) continue;
        if (auto text = visibleText(*v); !text.empty() && text == textOrIdentifier) return v;
    }
    for (auto& v : views) {
        if (isToast(*v) && visibleText(*v) == textOrIdentifier) return v;
    }
    return nullptr;
}

bool tap(const std::shared_ptr<View>& view) {
    if (!view || !view->isVisible()) return false;
    // A view inside one that takes no touches cannot be reached by a finger either.
    for (auto v = view; v; v = v->superview()) {
        if (!v->userInteractionEnabled) return false;
    }
    if (auto handled = widgetTap(view)) return *handled;
    auto control = std::dynamic_pointer_cast<Control>(view);
    if (control && !control->isEnabled()) return false;
    if (!control) {
        if (auto handled = enclosingTap(view)) return *handled;
    }
    auto window = view->window();
    if (!window) return false;
    Rect r = view->frameInWindow();
    window->sendTouch(view, Point{r.minX() + r.width() / 2, r.minY() + r.height() / 2});
    return true;
}

bool tap(const std::string& textOrIdentifier) { return tap(find(textOrIdentifier)); }

std::shared_ptr<View> touch(Point p) {
    auto w = keyWindow();
    return w ? w->sendTouch(p) : nullptr;
}

std::shared_ptr<TextField> field(const std::string& name) { return findOf<TextField>(name); }

bool type(const std::string& name, const std::string& text) {
    auto f = field(name);
    if (!f || !f->isEnabled()) return false;
    f->typeText(text);
    return true;
}

bool replaceText(const std::string& name, TextRange range, const std::string& text) {
    auto f = field(name);
    return f && f->isEnabled() && f->replace(range, text);
}

bool paste(const std::string& name, const std::string& text) {
    auto f = field(name);
    return f && f->isEnabled() && f->replace(TextRange{utf16Length(f->text()), 0}, text);
}

bool paste(const std::string& name) {
    auto text = Pasteboard::general()->string();
    return text && paste(name, *text);
}

bool pressReturn(const std::string& name) {
    auto f = field(name);
    if (!f || !f->isEnabled()) return false;
    f->pressReturn();
    return true;
}

std::shared_ptr<TableView> topTable() { return findOf<TableView>(); }

bool selectRow(IndexPath indexPath) {
    auto t = topTable();
    return t && t->tapRow(indexPath);
}

bool selectRow(const std::string& text) {
    auto row = placeShowing<TableView, TableViewCell>(text);
    return row && row->first->tapRow(row->second);
}

bool swipeToDelete(const std::string& text) {
    auto row = placeShowing<TableView, TableViewCell>(text);
    return row && row->first->swipeToDelete(row->second);
}

bool scrollToRow(IndexPath indexPath) {
    auto t = topTable();
    if (!t || !t->cellForRow(indexPath)) return false;
    t->scrollToRow(indexPath, TableScrollPosition::top, false);
    return true;
}

std::shared_ptr<CollectionView> topCollection() { return findOf<CollectionView>(); }

bool tapItem(const std::string& text) {
    auto item = placeShowing<CollectionView, CollectionViewCell>(text);
    return item && item->first->tapItem(item->second);
}

bool tapItem(IndexPath indexPath) {
    auto c = topCollection();
    return c && c->tapItem(indexPath);
}

void settle(double seconds) { MainQueue::shared().advance(seconds); }

} // namespace platform::inspect
