/*
 * Lists what a finger should be able to use on the top screen and checks each target by touching
 * it. `touchTargets` walks the view tree and gives controls and selectable rows; `touchAndCheck`
 * scrolls one into view, touches the middle of its visible part and looks for proof that it
 * answered. The proof is an action that fired, a row tap the list counted or, for a text field,
 * that the spot belongs to it. The touches are real and run the screen's own actions, so targets
 * gathered earlier may be gone by their turn.
 */
#include "platform/inspect/TouchSweep.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/NavigationController.hpp"

#include <cstdio>
#include <typeinfo>

namespace platform::inspect {
namespace {

// The identifier is preferred as the name; otherwise the class name is followed by the visible
// text in quotes, if there is any.
std::string describe(const View& view) {
    if (!view.accessibilityIdentifier.empty()) return view.accessibilityIdentifier;
    std::string text = visibleText(view);
    return view.className() + (text.empty() ? "" : " " + inQuotes(text));
}

bool showsSomething(const View& view) { return view.frame().width() > 0 && view.frame().height() > 0; }

// Searches the subviews at any depth but not the view itself.
bool holdsList(const View& view) {
    for (auto& child : view.subviews())
        if (std::dynamic_pointer_cast<ScrollView>(child) || holdsList(*child)) return true;
    return false;
}

// A cell counts when its direct superview is the list, selection is allowed and the list has an
// index path for it.
template <class List, class Cell>
bool selectable(const std::shared_ptr<View>& view) {
    auto cell = std::dynamic_pointer_cast<Cell>(view);
    if (!cell) return false;
    auto list = std::dynamic_pointer_cast<List>(cell->superview());
    return list && list->allowsSelection && list->indexPathForCell(*cell);
}

void collectTargets(const std::shared_ptr<View>& view, std::vector<TouchTarget>& out) {
    // Leaves out the whole subtree, because a finger cannot reach views inside one that is hidden
    // or takes no touches.
    if (view->isHidden() || view->alpha() < 0.01 || !view->userInteractionEnabled) return;
    // A control ends the descent even when it is disabled or has no size, so its inner labels and
    // views do not become targets of their own.
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        if (control->isEnabled() && showsSomething(*control)) out.push_back({view, describe(*view)});
        return;
    }
    // A row that holds a list of its own (a grid of tiles) is reached through its tiles.
    if ((selectable<TableView, TableViewCell>(view) || selectable<CollectionView, CollectionViewCell>(view)) &&
        showsSomething(*view) && !holdsList(*view)) {
        auto name = view->accessibilityIdentifier.empty() ? "row " + Renderer::texts(*view) : view->accessibilityIdentifier;
        out.push_back({view, name});
    }
    // The walk goes on below a selectable row too, so a button in the row becomes a target beside
    // the row itself.
    for (auto& child : view->subviews()) collectTargets(child, out);
}

std::string where(Point p, const std::shared_ptr<View>& hit) {
    char at[64];
    std::snprintf(at, sizeof at, "(%.0f, %.0f)", p.x, p.y);
    return std::string("the touch at ") + at + " went to " + (hit ? describe(*hit) : std::string("nothing"));
}

/// Whether the row or item of a cell is tapped from now on.
struct RowProbe {
    std::shared_ptr<TableView> table;
    std::shared_ptr<CollectionView> collection;
    std::optional<IndexPath> index;
    // The list's tap count at construction, which is why the probe must be built before the touch
    // is sent.
    int before = 0;

    explicit RowProbe(const std::shared_ptr<View>& cell) {
        if (auto c = std::dynamic_pointer_cast<TableViewCell>(cell)) {
            table = std::dynamic_pointer_cast<TableView>(c->superview());
            if (table) index = table->indexPathForCell(*c), before = table->rowTapCount();
        } else if (auto c = std::dynamic_pointer_cast<CollectionViewCell>(cell)) {
            collection = std::dynamic_pointer_cast<CollectionView>(c->superview());
            if (collection) index = collection->indexPathForCell(*c), before = collection->itemTapCount();
        }
    }
    // Both tests are needed. The last tapped row may be this one from an earlier tap, and a higher
    // count may come from another row. With 3 taps before, it takes a count of at least 4 and the
    // same section and row.
    bool tapped() const {
        if (!index) return false;
        const int count = table ? table->rowTapCount() : collection ? collection->itemTapCount() : 0;
        const auto last = table ? table->lastTappedRow() : collection ? collection->lastTappedItem() : std::nullopt;
        return count > before && last.has_value() && last->section == index->section && last->row == index->row;
    }
};

} // namespace

std::shared_ptr<ViewController> topScreen() {
    auto window = keyWindow();
    auto top = window ? window->topViewController() : nullptr;
    // Navigation controllers can be nested, so the loop goes down until it meets another kind of
    // controller. One with an empty stack is returned itself.
    while (auto nav = std::dynamic_pointer_cast<NavigationController>(top)) {
        if (!nav->topViewController()) break;
        top = nav->topViewController();
    }
    return top;
}

std::vector<TouchTarget> touchTargets() {
    std::vector<TouchTarget> out;
    auto window = keyWindow();
    auto top = window ? window->topViewController() : nullptr;
    // An alert on top gives no targets, and neither does a screen whose view is not loaded;
    // testing that first keeps the call of `view` below from being the one that loads it.
    if (!top || std::dynamic_pointer_cast<AlertController>(top) || !top->isViewLoaded()) return out;
    window->layoutIfNeeded();
    // Starts at the view of the window's top controller, not at `topScreen`, so controls a
    // navigation controller shows around its screen are included.
    collectTargets(top->view(), out);
    return out;
}

TouchOutcome touchAndCheck(const TouchTarget& target) {
    auto view = target.view;
    // An earlier touch may have closed the screen this target was gathered from.
    if (!view || !view->window()) return {false, "it is not in the window"};
    if (!scrollIntoView(view)) return {false, "no part of it shows, even after swiping"};
    Rect shown = visibleFrame(*view);
    Point p{shown.minX() + shown.width() / 2, shown.minY() + shown.height() / 2};
    auto window = view->window();

    // For a field, owning the spot is the proof. The hit test comes before the touch, so when
    // another view covers the field nothing is sent.
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
        auto hit = window->hitTest(p);
        if (!hit || !hit->isDescendant(*field)) return {false, where(p, hit)};
        window->sendTouch(hit, p);
        return {true, ""};
    }
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        // A plain button acts only through its actions; other controls (a radio button) act on a
        // touch by themselves, and the probe tells whether the touch reached them.
        const Control& touched = *control;
        // Compares the exact class, so a subclass of `Button` is not turned away here and gets its
        // touch like the other controls.
        if (typeid(touched) == typeid(Button) && !control->hasActions(ControlEvent::touchUpInside))
            return {false, "it has no action"};
        // The flag is shared because the actions added below stay on the control after this
        // function returns and may run again on a later touch.
        auto fired = std::make_shared<bool>(false);
        control->addAction(ControlEvent::touchUpInside, [fired](const std::shared_ptr<Object>&) { *fired = true; });
        control->addAction(ControlEvent::valueChanged, [fired](const std::shared_ptr<Object>&) { *fired = true; });
        // The touch is sent by its point alone, so a view lying on top receives it as it would
        // from a finger, and is named in the failure message.
        auto hit = window->sendTouch(p);
        if (*fired) return {true, ""};
        return {false, where(p, hit) + ", and its action did not run"};
    }
    // A row or item: its selection, or a control of the row lying over the spot.
    RowProbe probe(view);
    if (!probe.index) return {false, "it is not a row of a list"};
    auto hit = window->hitTest(p);
    if (hit && hit->isDescendant(*view) && hit.get() != view.get()) {
        // Climbs from the view under the finger to the row, looking for a control on the way.
        // Labels and images are passed over; when no control is met, the row itself is touched
        // further down.
        for (auto v = hit; v && v.get() != view.get(); v = v->superview()) {
            auto control = std::dynamic_pointer_cast<Control>(v);
            if (!control) continue;
            // A field or a button of the row lying over the spot takes the touch, as on the phone.
            if (std::dynamic_pointer_cast<TextField>(control)) {
                window->sendTouch(hit, p);
                return {true, ""};
            }
            const Control& covering = *control;
            // Decided before anything is sent: a disabled control, or a plain button without an
            // action, keeps the touch from selecting the row.
            if (!control->isEnabled() ||
                (typeid(covering) == typeid(Button) && !control->hasActions(ControlEvent::touchUpInside)))
                return {false, where(p, hit) + ", a control of the row that does nothing"};
            auto fired = std::make_shared<bool>(false);
            control->addAction(ControlEvent::touchUpInside, [fired](const std::shared_ptr<Object>&) { *fired = true; });
            control->addAction(ControlEvent::valueChanged, [fired](const std::shared_ptr<Object>&) { *fired = true; });
            window->sendTouch(hit, p);
            // The covering control's own action counts as success for the row, even though the row
            // was not selected.
            if (*fired) return {true, ""};
            return {false, where(p, hit) + ", a control of the row that did not act"};
        }
    }
    window->sendTouch(p);
    // The outcome rests on what the list recorded, not on which view was hit; `hit` serves just
    // for the message.
    if (probe.tapped()) return {true, ""};
    return {false, where(p, hit) + ", and the row was not selected"};
}

} // namespace platform::inspect
