#include "platform/inspect/Inspector.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/Switch.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/widgets/ProgressHUDView.hpp"
#include "platform/widgets/Toast.hpp"

#include <sstream>

namespace platform::inspect {
namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string fieldText(const TextField& f) {
    if (f.isSecureTextEntry) return std::string(utf16Length(f.text()), '*');
    return f.text();
}

std::string cellTexts(View& cell) {
    std::vector<std::string> texts;
    std::function<void(View&)> walk = [&](View& v) {
        if (v.isHidden() || v.alpha() < 0.01) return;
        if (!dynamic_cast<TableViewCell*>(&v)) {
            if (auto text = visibleText(v); !text.empty()) texts.push_back(inQuotes(text));
        }
        // A cell's or header's named image (a brand, a selection mark, an arrow) shows by its name.
        if (auto iv = dynamic_cast<ImageView*>(&v); iv && iv->image() && iv->image()->name())
            texts.push_back("image " + inQuotes(*iv->image()->name()));
        if (dynamic_cast<Button*>(&v) || dynamic_cast<TextField*>(&v)) return;
        for (auto& s : v.subviews()) walk(*s);
    };
    walk(cell);
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? " | " : "") + texts[i];
    return out;
}

class Renderer {
public:
    std::ostringstream out;

    void line(int depth, const std::string& text) { out << std::string(2 * depth, ' ') << text << "\n"; }

    void layer(const std::shared_ptr<View>& top) {
        if (!top->isVisible()) return;
        if (auto toast = std::dynamic_pointer_cast<ToastView>(top)) {
            line(0, "toast " + inQuotes(toast->message()));
            return;
        }
        if (auto hud = std::dynamic_pointer_cast<ProgressHUDView>(top)) {
            line(0, "hud" + (hud->status() ? " " + inQuotes(*hud->status()) : std::string()) + (hud->isMasked() ? " (masked)" : ""));
            return;
        }
        auto owner = top->owningViewController();
        if (auto alert = std::dynamic_pointer_cast<AlertController>(owner)) {
            std::string head = alert->preferredStyle() == AlertStyle::alert ? "alert" : "action sheet";
            head += " " + inQuotes(alert->alertTitle().value_or(""));
            if (alert->message()) head += " " + inQuotes(*alert->message());
            line(0, head);
            for (auto& f : alert->textFields()) field(1, *f);
            for (auto& a : alert->actions()) line(1, "button " + inQuotes(a->title().value_or("")) + (a->isEnabled ? "" : " (disabled)"));
            return;
        }
        if (owner) {
            std::string title = owner->title;
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(owner); nav && nav->topViewController())
                title = nav->topViewController()->title;
            auto shown = owner;
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(owner); nav && nav->topViewController())
                shown = nav->topViewController();
            line(0, "screen " + shown->className() + (title.empty() ? "" : " " + inQuotes(title)));
        } else {
            std::string id = top->accessibilityIdentifier.empty() ? top->className() : top->accessibilityIdentifier;
            line(0, "view " + id);
        }
        for (auto& s : top->subviews()) view(1, *s);
    }

    void field(int depth, const TextField& f) {
        std::string s = "field " + inQuotes(fieldText(f));
        if (f.text().empty() && f.placeholder) s += " placeholder " + inQuotes(*f.placeholder);
        if (!f.isEnabled()) s += " (disabled)";
        if (f.isEditing()) s += " (editing)";
        line(depth, s);
    }

    void view(int depth, View& v) {
        if (v.isHidden() || v.alpha() < 0.01) return;
        if (auto l = dynamic_cast<Label*>(&v)) {
            if (l->text() && !l->text()->empty()) line(depth, "label " + inQuotes(*l->text()));
            return;
        }
        if (auto b = dynamic_cast<Button*>(&v)) {
            std::string s = "button " + inQuotes(b->currentTitle().value_or(""));
            if (!b->currentTitle() && b->currentImage()) s = "button " + b->currentImage()->description();
            if (!b->isEnabled()) s += " (disabled)";
            if (b->isSelected()) s += " (selected)";
            line(depth, s);
            return;
        }
        if (auto f = dynamic_cast<TextField*>(&v)) {
            field(depth, *f);
            return;
        }
        if (auto sw = dynamic_cast<Switch*>(&v)) {
            line(depth, std::string("switch ") + (sw->isOn() ? "on" : "off"));
            return;
        }
        if (auto p = dynamic_cast<PickerView*>(&v)) {
            picker(depth, *p);
            return;
        }
        if (auto t = dynamic_cast<TableView*>(&v)) {
            table(depth, *t);
            return;
        }
        for (auto& s : v.subviews()) view(depth, *s);
    }

    void picker(int depth, PickerView& p) {
        line(depth, "picker");
        for (int c = 0; c < p.numberOfComponents(); ++c) {
            std::string rows;
            int selected = p.selectedRow(c);
            for (int r = 0; r < p.numberOfRows(c); ++r) {
                std::string text = inQuotes(p.displayedText(r, c).value_or(""));
                rows += (r ? " " : "") + (r == selected ? "[" + text + "]" : text);
            }
            line(depth + 1, rows);
        }
    }

    void table(int depth, TableView& t) {
        line(depth, "table");
        if (t.tableHeaderView) view(depth + 1, *t.tableHeaderView);
        for (int s = 0; s < t.numberOfSections(); ++s) {
            std::string head = "section " + std::to_string(s);
            if (auto title = t.headerTitle(s)) head += " header " + inQuotes(*title);
            else if (auto h = t.headerView(s)) {
                std::string texts = cellTexts(*h);
                head += " header" + (texts.empty() ? std::string() : " " + texts);
            }
            line(depth + 1, head);
            for (int r = 0; r < t.numberOfRows(s); ++r) {
                auto cell = t.cellForRow(IndexPath{s, r});
                std::string texts = cellTexts(*cell);
                line(depth + 2, "row " + std::to_string(r) + ":" + (texts.empty() ? "" : " " + texts) +
                                    (cell->isSelected() ? " (selected)" : ""));
            }
        }
        if (t.tableFooterView) view(depth + 1, *t.tableFooterView);
    }
};

void collect(const std::shared_ptr<View>& v, std::vector<std::shared_ptr<View>>& out) {
    if (v->isHidden() || v->alpha() < 0.01) return;
    out.push_back(v);
    for (auto& s : v->subviews()) collect(s, out);
}

std::shared_ptr<TableViewCell> cellOf(const std::shared_ptr<View>& v) {
    for (auto p = v; p; p = p->superview()) {
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(p)) return cell;
    }
    return nullptr;
}

std::shared_ptr<TableView> tableOf(const std::shared_ptr<View>& v) {
    for (auto p = v ? v->superview() : nullptr; p; p = p->superview()) {
        if (auto t = std::dynamic_pointer_cast<TableView>(p)) return t;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Window> keyWindow() { return Application::shared().keyWindow(); }

std::string render() { return render(keyWindow()); }

std::string render(const std::shared_ptr<Window>& window) {
    if (!window) return "";
    window->layoutIfNeeded();
    Renderer r;
    for (auto& layer : window->subviews()) r.layer(layer);
    return r.out.str();
}

std::string visibleText(const View& v) {
    if (auto l = dynamic_cast<const Label*>(&v)) return l->text().value_or("");
    if (auto b = dynamic_cast<const Button*>(&v)) return b->currentTitle().value_or("");
    if (auto f = dynamic_cast<const TextField*>(&v)) {
        if (!f->text().empty()) return fieldText(*f);
        return f->placeholder.value_or("");
    }
    if (auto t = dynamic_cast<const ToastView*>(&v)) return t->message();
    return "";
}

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
    for (auto& v : visibleViews()) {
        if (v->accessibilityIdentifier == textOrIdentifier) return v;
        if (!dynamic_cast<ToastView*>(v.get()) && !visibleText(*v).empty() && visibleText(*v) == textOrIdentifier) return v;
    }
    for (auto& v : visibleViews()) {
        if (auto t = std::dynamic_pointer_cast<ToastView>(v); t && t->message() == textOrIdentifier) return v;
    }
    return nullptr;
}

bool tap(const std::shared_ptr<View>& view) {
    if (!view || !view->isVisible()) return false;
    // A view inside one that takes no touches cannot be reached by a finger either.
    for (auto v = view; v; v = v->superview()) {
        if (!v->userInteractionEnabled) return false;
    }
    if (auto toast = std::dynamic_pointer_cast<ToastView>(view)) {
        Toast::tap(toast);
        return true;
    }
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        if (!control->isEnabled()) return false;
    } else if (auto cell = cellOf(view)) {
        auto table = tableOf(cell);
        auto ip = table ? table->indexPathForCell(*cell) : std::nullopt;
        return ip && table->tapRow(*ip);
    }
    auto window = view->window();
    if (!window) return false;
    Rect r = view->frameInWindow();
    window->sendTouch(view, Point{r.minX() + r.width() / 2, r.minY() + r.height() / 2});
    return true;
}

bool tap(const std::string& textOrIdentifier) {
    auto v = find(textOrIdentifier);
    // A label inside a toast stands for the toast.
    for (auto p = v; p; p = p->superview()) {
        if (auto toast = std::dynamic_pointer_cast<ToastView>(p)) return tap(std::static_pointer_cast<View>(toast));
    }
    return tap(v);
}

std::shared_ptr<View> touch(Point p) {
    auto w = keyWindow();
    return w ? w->sendTouch(p) : nullptr;
}

bool type(const std::string& field, const std::string& text) {
    auto f = findOf<TextField>(field);
    if (!f || !f->isEnabled()) return false;
    f->typeText(text);
    return true;
}

std::shared_ptr<TableView> topTable() { return findOf<TableView>(); }

bool selectRow(IndexPath indexPath) {
    auto t = topTable();
    return t && t->tapRow(indexPath);
}

namespace {
std::optional<std::pair<std::shared_ptr<TableView>, IndexPath>> rowShowing(const std::string& text) {
    for (auto& v : visibleViews()) {
        if (visibleText(*v) != text) continue;
        auto cell = cellOf(v);
        auto table = cell ? tableOf(cell) : nullptr;
        if (auto ip = table ? table->indexPathForCell(*cell) : std::nullopt) return std::make_pair(table, *ip);
    }
    return std::nullopt;
}
} // namespace

bool selectRow(const std::string& text) {
    auto row = rowShowing(text);
    return row && row->first->tapRow(row->second);
}

bool swipeToDelete(const std::string& text) {
    auto row = rowShowing(text);
    return row && row->first->swipeToDelete(row->second);
}

void settle(double seconds) { MainQueue::shared().advance(seconds); }

} // namespace platform::inspect
