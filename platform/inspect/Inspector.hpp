#pragma once
// Inspect: what the key window shows, as text, and the actions of a person on it. Tests and the
// example host app find controls by their visible text or accessibility identifier and tap,
// type, select rows and swipe through here.
//
// The rendering lists each layer of the window bottom first (the root screen, each presented
// screen, alerts, toasts, the progress HUD), so the top-most screen comes last:
//   screen PaymentDetailsViewController "Checkout"
//     label "Total"
//     field "4111" placeholder "Card number"
//     button "Pay" (disabled)
//     table
//       section 0 header "Payment methods"
//         row 0: "Card" | "Visa"
//         row 1: "xxxx-1111" | image "visa_small"     (a cell's named images by name)
//   alert "Title" "Message"
//     button "OK"
//   toast "Saved"
//
// Each kind of view is known through its registered widget entry (platform/inspect/Widgets.hpp):
// a new widget registers its rendering, text and taps there instead of growing this file.
#include "platform/inspect/Widgets.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/Window.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::inspect {

/// The application's key window (null without one).
std::shared_ptr<Window> keyWindow();
/// The text rendering of the key window (empty without one).
std::string render();
std::string render(const std::shared_ptr<Window>& window);

/// The text a view shows: a label's text, a button's title, a field's text (or placeholder when
/// empty), a cell's or toast's texts joined; empty otherwise.
std::string visibleText(const View& view);

/// The first visible view, top-most layer first, whose own text equals `textOrIdentifier` or
/// whose accessibility identifier does.
std::shared_ptr<View> find(const std::string& textOrIdentifier);
/// The first visible view of type T, top-most layer first (optionally matching the text or identifier).
template <class T>
std::shared_ptr<T> findOf(const std::string& textOrIdentifier = "");
std::vector<std::shared_ptr<View>> visibleViews();

/// Taps the view: a control gets touch-up-inside (when enabled), a field starts editing, a table
/// cell selects its row, a toast hides, another view receives a touch at its centre.
bool tap(const std::shared_ptr<View>& view);
/// Taps what `find` finds.
bool tap(const std::string& textOrIdentifier);
/// A touch that ends at `p` in the key window's coordinates, delivered to the view under it.
std::shared_ptr<View> touch(Point p);
/// The part of `view` that shows, in window coordinates: its frame cut by the bounds of every view
/// around it (a finger reaches nothing outside them). Empty (zero size) when nothing shows.
Rect visibleFrame(const View& view);
/// A finger on the centre of what shows of `view`; returns the view the touch went to (null when
/// nothing of `view` shows or nothing is there).
std::shared_ptr<View> touch(const std::shared_ptr<View>& view);

/// Which way the finger moves: `up` moves the content up and shows what lies below.
enum class SwipeDirection { up, down, left, right };
std::optional<SwipeDirection> swipeDirection(const std::string& name);
/// A finger swipes the scroll view that `on` lies in (or is; the top-most visible scroll view
/// when `on` is null): the content moves by three quarters of the visible extent, within the
/// content. Returns whether it moved.
bool swipe(SwipeDirection direction, const std::shared_ptr<View>& on = nullptr);
/// Swipes the scroll views around `view`, innermost first, until all of it shows or they move no
/// further. Returns whether any of it shows.
bool scrollIntoView(const std::shared_ptr<View>& view);
/// Types `text` into the field whose text, placeholder or identifier is `field`.
bool type(const std::string& field, const std::string& text);
/// Taps the row of the top-most table whose cell shows `text`.
bool selectRow(const std::string& text);
/// Taps row `indexPath` of the top-most table.
bool selectRow(IndexPath indexPath);
/// Swipes to delete the row of the top-most table whose cell shows `text`.
bool swipeToDelete(const std::string& text);
/// The top-most visible table.
std::shared_ptr<TableView> topTable();
/// Scrolls the top-most table so that row `indexPath` is at its top (as far as the content allows).
bool scrollToRow(IndexPath indexPath);
/// The top-most visible collection.
std::shared_ptr<CollectionView> topCollection();
/// Taps the item of a visible collection whose cell shows `text`.
bool tapItem(const std::string& text);
/// Taps item `indexPath` of the top-most collection.
bool tapItem(IndexPath indexPath);

/// The field whose text, placeholder or identifier is `field` (null when none is visible).
std::shared_ptr<TextField> field(const std::string& field);
/// Replaces the UTF-16 `range` of the field's text by `text` in one edit (passing the delegate's question).
bool replaceText(const std::string& field, TextRange range, const std::string& text);
/// Pastes `text` at the end of the field's text, in one edit.
bool paste(const std::string& field, const std::string& text);
/// Pastes the general pasteboard's string at the end of the field's text; false when the pasteboard holds none.
bool paste(const std::string& field);
/// Presses the keyboard's delete key `count` times in the field: each press deletes the last
/// character through the delegate's question, as the field's own `deleteBackward`; the delegate
/// may refuse it or edit the text itself. False when the field is not there or not enabled, or
/// when its text runs out before the last press (a press on an empty field deletes nothing).
bool pressDelete(const std::string& field, std::size_t count = 1);
/// Presses the return key in the field.
bool pressReturn(const std::string& field);
/// A finger on the centre of the field's clear button; false when the button does not show or
/// the touch went to another view (one lying over it).
bool touchClearButton(const std::string& field);
/// Lets animations and transitions finish: advances the run loop's clock.
void settle(double seconds = 1.0);

template <class T>
std::shared_ptr<T> findOf(const std::string& textOrIdentifier) {
    for (auto& v : visibleViews()) {
        auto t = std::dynamic_pointer_cast<T>(v);
        if (!t) continue;
        if (textOrIdentifier.empty() || v->accessibilityIdentifier == textOrIdentifier || visibleText(*v) == textOrIdentifier)
            return t;
    }
    return nullptr;
}

} // namespace platform::inspect
