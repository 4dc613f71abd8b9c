/*
 * Turns the key window into text and carries out a person's actions on what it shows. Lookups by
 * text, identifier or type walk `visibleViews`, which lays the window out first and starts with
 * the top-most layer, so a presented screen wins over the one beneath it. Typing, taps and row
 * selection then run inside `actOn`, which hands them to `deliverEvent`; `touch` and the scrolling
 * helpers speak to the window or the scroll view directly. Nothing is kept between calls: the
 * views are looked up afresh, since an action may have changed the screen.
 */
#include "platform/inspect/Inspector.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "platform/widgets/Toast.hpp"

#include <algorithm>

namespace platform::inspect {
namespace {

void renderAlert(const AlertController& alert, Renderer& r) {
    std::string head = alert.preferredStyle() == AlertStyle::alert ? "alert" : "action sheet";
    // A missing title still prints empty quotes while a missing message prints nothing, so the
    // first quoted text is the title: an alert with just the message "Sure?" reads alert ""
    // "Sure?".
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
    // Alerts have to be recognised before the general controller case below, which would print
    // them as a screen with all their inner views.
    if (auto alert = std::dynamic_pointer_cast<AlertController>(owner)) {
        renderAlert(*alert, r);
        return;
    }
    if (owner) {
        auto shown = owner;
        // A navigation controller lends its heading to the screen on top of its stack and keeps
        // its own name when the stack is empty. The subviews printed below still come from the
        // whole layer.
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(owner); nav && nav->topViewController())
            shown = nav->topViewController();
        const std::string& title = shown->title;
        r.line(0, "screen " + shown->className() + (title.empty() ? "" : " " + inQuotes(title)));
        for (auto& s : top->subviews()) r.view(1, *s);
        return;
    }
    // A widget with its own rendering goes at depth 0 without a "view" heading; other ownerless
    // views get that heading and their subviews one level deeper.
    if (rendersItself(*top)) {
        r.view(0, *top);
        return;
    }
    r.line(0, "view " + (top->accessibilityIdentifier.empty() ? top->className() : top->accessibilityIdentifier));
    for (auto& s : top->subviews()) r.view(1, *s);
}

// Adds a view before its subviews. A hidden or nearly transparent view (alpha below 0.01) takes
// its whole subtree out with it. Frames are not looked at, so a view scrolled out of sight is
// still collected.
void collect(const std::shared_ptr<View>& v, std::vector<std::shared_ptr<View>>& out) {
    if (v->isHidden() || v->alpha() < 0.01) return;
    out.push_back(v);
    for (auto& s : v->subviews()) collect(s, out);
}

bool isToast(const View& v) { return dynamic_cast<const ToastView*>(&v) != nullptr; }

// Finds the list and index path of the cell that shows `text`: from a matching view up to the
// nearest cell, then up to the nearest list. When that list has no index path for the cell, the
// search goes on with the next matching view.
template <class List, class Cell>
std::optional<std::pair<std::shared_ptr<List>, IndexPath>> placeShowing(const std::string& text) {
    for (auto& v : visibleViews()) {
        if (visibleText(*v) != text) continue;
        // The climb starts at the view itself, so a cell matches by its own joined texts as well
        // as by one label inside it.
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
    // Layout has to be brought up to date first, or the text could describe views as they were
    // before the latest change.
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
    // Subviews are stored bottom first, so the layers are walked backwards to put the top-most one
    // first. Inside a layer the order stays parent first, then subviews as stored.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) collect(*it, out);
    return out;
}

std::shared_ptr<View> find(const std::string& textOrIdentifier) {
    auto views = visibleViews();
    for (auto& v : views) {
        if (v->accessibilityIdentifier == textOrIdentifier) return v;
        // In this pass a toast can match by identifier but not by text, so a button "Saved" is
        // found even while a toast "Saved" lies over it. The second pass takes the toast when
        // nothing else matched.
        if (isToast(*v)) continue;
        if (auto text = visibleText(*v); !text.empty() && text == textOrIdentifier) return v;
    }
    for (auto& v : views) {
        if (isToast(*v) && visibleText(*v) == textOrIdentifier) return v;
    }
    return nullptr;
}

namespace {
/// A person's action on `target`: delivered to the screen it shows on as every event is.
bool actOn(const View& target, const std::function<bool()>& action) {
    // `done` is read as soon as `deliverEvent` returns, so an action that has not run by then
    // counts as failed.
    bool done = false;
    deliverEvent(target, [&] { done = action(); });
    return done;
}
} // namespace

bool tap(const std::shared_ptr<View>& view) {
    if (!view || !view->isVisible()) return false;
    // A view inside one that takes no touches cannot be reached by a finger either. A label or an
    // image that takes none itself passes the touch on to what holds it.
    auto start = view->userInteractionEnabled || std::dynamic_pointer_cast<Control>(view) ? view : view->superview();
    // A control is tested from itself upwards, so one that takes no touches fails here. A label
    // that takes none is judged by the views around it.
    for (auto v = start; v; v = v->superview()) {
        if (!v->userInteractionEnabled) return false;
    }
    return actOn(*view, [&] {
        // The order matters: the view's own widget entry answers first, then a disabled control
        // refuses, and a plain view is offered to the widget around it. What is left gets a touch
        // at its centre.
        if (auto handled = widgetTap(view)) return *handled;
        auto control = std::dynamic_pointer_cast<Control>(view);
        if (control && !control->isEnabled()) return false;
        // Controls skip the enclosing widget, so a tap on a button inside a row is not turned into
        // a selection of the row.
        if (!control) {
            if (auto handled = enclosingTap(view)) return *handled;
        }
        auto window = view->window();
        if (!window) return false;
        Rect r = view->frameInWindow();
        window->sendTouch(view, Point{r.minX() + r.width() / 2, r.minY() + r.height() / 2});
        return true;
    });
}

bool tap(const std::string& textOrIdentifier) { return tap(find(textOrIdentifier)); }

std::shared_ptr<View> touch(Point p) {
    auto w = keyWindow();
    return w ? w->sendTouch(p) : nullptr;
}

// Cuts the frame by each ancestor in turn, then by the window. A row from y 480 to 540 in a list
// that ends at 500 keeps a height of 20.
Rect visibleFrame(const View& view) {
    Rect f = view.frameInWindow();
    double x0 = f.minX(), y0 = f.minY(), x1 = f.maxX(), y1 = f.maxY();
    for (auto v = view.superview(); v && !std::dynamic_pointer_cast<Window>(v); v = v->superview()) {
        Rect b = v->frameInWindow();
        x0 = std::max(x0, b.minX()), y0 = std::max(y0, b.minY());
        x1 = std::min(x1, b.maxX()), y1 = std::min(y1, b.maxY());
    }
    if (auto w = view.window()) {
        Rect b = w->bounds();
        x0 = std::max(x0, b.minX()), y0 = std::max(y0, b.minY());
        x1 = std::min(x1, b.maxX()), y1 = std::min(y1, b.maxY());
    }
    // Edges that meet or cross mean nothing shows; a zero size is returned instead of a negative
    // one, and callers test for it.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::shared_ptr<View> touch(const std::shared_ptr<View>& view) {
    if (!view || !view->isVisible() || !view->window()) return nullptr;
    Rect r = visibleFrame(*view);
    if (r.width() <= 0 || r.height() <= 0) return nullptr;
    // The centre is that of the visible part. For a row from 480 to 540 cut off at 500 it is y
    // 490, whereas the centre of the full frame, 510, lies outside the list.
    return touch(Point{r.minX() + r.width() / 2, r.minY() + r.height() / 2});
}

std::optional<SwipeDirection> swipeDirection(const std::string& name) {
    if (name == "up") return SwipeDirection::up;
    if (name == "down") return SwipeDirection::down;
    if (name == "left") return SwipeDirection::left;
    if (name == "right") return SwipeDirection::right;
    return std::nullopt;
}

namespace {
// The view itself counts, so a caller that wants the next scroll view outwards must pass the
// superview, or it gets the same one again.
std::shared_ptr<ScrollView> enclosingScrollView(const std::shared_ptr<View>& view) {
    for (auto v = view; v; v = v->superview())
        if (auto scroll = std::dynamic_pointer_cast<ScrollView>(v)) return scroll;
    return nullptr;
}

// Moves by 0.75 of the extent, clamped to the content. With extent 400 and content 1000 the offset
// goes 0, 300, 600; the next swipe stays at 600 and returns false, which callers use to stop or to
// try the scroll view outside.
bool swipeScrollView(ScrollView& scroll, SwipeDirection direction) {
    if (!scroll.isScrollEnabled || !scroll.isVisible()) return false;
    const bool vertical = direction == SwipeDirection::up || direction == SwipeDirection::down;
    const double extent = vertical ? scroll.frame().height() : scroll.frame().width();
    const double content = vertical ? scroll.contentSize().height : scroll.contentSize().width;
    const double sign = direction == SwipeDirection::up || direction == SwipeDirection::left ? 1 : -1;
    Point offset = scroll.contentOffset();
    // A reference into `offset`, so changing `along` leaves the other axis as it was when the
    // offset is set back.
    double& along = vertical ? offset.y : offset.x;
    const double before = along;
    // Content smaller than the extent would give a negative upper limit; the inner `max` keeps the
    // range valid for `clamp`.
    along = std::clamp(along + sign * extent * 0.75, 0.0, std::max(0.0, content - extent));
    if (along == before) return false;
    scroll.setContentOffset(offset);
    return true;
}
} // namespace

bool swipe(SwipeDirection direction, const std::shared_ptr<View>& on) {
    auto scroll = on ? enclosingScrollView(on) : findOf<ScrollView>();
    if (!scroll) return false;
    // A scroll view that cannot move that way hands the swipe to the one around it.
    return actOn(*scroll, [&] {
        // The event is delivered for the innermost scroll view even when an outer one ends up
        // moving.
        for (auto s = scroll; s; s = enclosingScrollView(s->superview()))
            if (swipeScrollView(*s, direction)) return true;
        return false;
    });
}

bool scrollIntoView(const std::shared_ptr<View>& view) {
    if (!view) return false;
    // Inner scroll views go first: once the view shows within its own list, moving the outer ones
    // brings that part of the list into sight.
    for (auto scroll = enclosingScrollView(view->superview()); scroll; scroll = enclosingScrollView(scroll->superview())) {
        // The limit ends the loop even if the content keeps growing or shifting while it is
        // scrolled.
        for (int moves = 0; moves < 500; ++moves) {
            Rect r = view->frameInWindow();
            Rect seen = scroll->frameInWindow();
            std::optional<SwipeDirection> way;
            // Both edges must lie off the same way. With 0 to 400 in sight, a view at 500 to 560
            // asks for `up` and lands at 200 to 260 if the content allows the full 300. A view
            // that sticks out at both ends asks for nothing, which avoids swiping back and forth.
            if (r.maxY() > seen.maxY() && r.minY() > seen.minY()) way = SwipeDirection::up;
            else if (r.minY() < seen.minY() && r.maxY() < seen.maxY()) way = SwipeDirection::down;
            else if (r.maxX() > seen.maxX() && r.minX() > seen.minX()) way = SwipeDirection::left;
            else if (r.minX() < seen.minX() && r.maxX() < seen.maxX()) way = SwipeDirection::right;
            if (!way || !swipeScrollView(*scroll, *way)) break;
        }
    }
    Rect shown = visibleFrame(*view);
    // One visible part is enough for success; a view larger than its list could not pass a
    // stricter test.
    return shown.width() > 0 && shown.height() > 0;
}

// An empty name sets no condition in `findOf`, so it gives the first visible field.
std::shared_ptr<TextField> field(const std::string& name) { return findOf<TextField>(name); }

bool type(const std::string& name, const std::string& text) {
    auto f = field(name);
    if (!f || !f->isEnabled()) return false;
    return actOn(*f, [&] {
        // Success means the text was handed to the field; what the field kept of it is not checked
        // here. `replaceText` and `paste` return the answer of `replace` instead.
        f->typeText(text);
        return true;
    });
}

bool replaceText(const std::string& name, TextRange range, const std::string& text) {
    auto f = field(name);
    return f && f->isEnabled() && actOn(*f, [&] { return f->replace(range, text); });
}

bool paste(const std::string& name, const std::string& text) {
    // An empty range at the end makes the edit an insertion. Its position counts UTF-16 units, not
    // bytes: "é1" gives 2, though it takes 3 bytes in UTF-8.
    auto f = field(name);
    return f && f->isEnabled() && actOn(*f, [&] { return f->replace(TextRange{utf16Length(f->text()), 0}, text); });
}

bool paste(const std::string& name) {
    auto text = Pasteboard::general()->string();
    return text && paste(name, *text);
}

bool pressDelete(const std::string& name, std::size_t count) {
    auto f = field(name);
    if (!f || !f->isEnabled()) return false;
    return actOn(*f, [&] {
        for (std::size_t press = 0; press < count; ++press) {
            // Tested before each press, because the text may have changed during the last one.
            // Three presses on "12" delete both characters and then return false; the deletions
            // are not undone. A count of 0 succeeds.
            if (f->text().empty()) return false;
            f->deleteBackward();
        }
        return true;
    });
}

bool pressReturn(const std::string& name) {
    auto f = field(name);
    if (!f || !f->isEnabled()) return false;
    return actOn(*f, [&] {
        f->pressReturn();
        return true;
    });
}

bool touchClearButton(const std::string& name) {
    auto f = field(name);
    if (!f || !f->showsClearButton()) return false;
    const Rect button = f->clearButtonRect();
    const Rect frame = f->frameInWindow();
    // Moves the button's centre from the field's bounds to window coordinates. With the field at x
    // 20, bounds from 0 and a button at 270 of width 20, the centre is x 300.
    const Point centre{frame.minX() + button.minX() - f->bounds().minX() + button.width() / 2,
                       frame.minY() + button.minY() - f->bounds().minY() + button.height() / 2};
    // The field may be partly cut off by a view around it, with the button in the part that does
    // not show.
    if (!visibleFrame(*f).contains(centre)) return false;
    return touch(centre) == f;
}

std::shared_ptr<TableView> topTable() { return findOf<TableView>(); }

bool selectRow(IndexPath indexPath) {
    auto t = topTable();
    return t && actOn(*t, [&] { return t->tapRow(indexPath); });
}

// The match brings its own table along, so the row need not lie in the table that `topTable`
// returns.
bool selectRow(const std::string& text) {
    auto row = placeShowing<TableView, TableViewCell>(text);
    return row && actOn(*row->first, [&] { return row->first->tapRow(row->second); });
}

bool swipeToDelete(const std::string& text) {
    auto row = placeShowing<TableView, TableViewCell>(text);
    return row && actOn(*row->first, [&] { return row->first->swipeToDelete(row->second); });
}

bool scrollToRow(IndexPath indexPath) {
    auto t = topTable();
    // Asking for the cell first makes a row that the table has no cell for return false instead of
    // being scrolled to.
    if (!t || !t->cellForRow(indexPath)) return false;
    t->scrollToRow(indexPath, TableScrollPosition::top, false);
    return true;
}

std::shared_ptr<CollectionView> topCollection() { return findOf<CollectionView>(); }

bool tapItem(const std::string& text) {
    auto item = placeShowing<CollectionView, CollectionViewCell>(text);
    return item && actOn(*item->first, [&] { return item->first->tapItem(item->second); });
}

bool tapItem(IndexPath indexPath) {
    auto c = topCollection();
    return c && actOn(*c, [&] { return c->tapItem(indexPath); });
}

void settle(double seconds) { MainQueue::shared().advance(seconds); }

} // namespace platform::inspect
