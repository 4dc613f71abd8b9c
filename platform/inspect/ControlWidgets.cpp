// Inspect entries of labels, buttons, text fields, switches and pickers.
#include "platform/inspect/Widgets.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/Switch.hpp"
#include "platform/uikit/TextField.hpp"

namespace platform::inspect {
namespace {

std::string fieldText(const TextField& f) {
    // A secure field shows one asterisk for each unit utf16Length counts, so the output tells the
    // length of the entry but not its content.
    if (f.isSecureTextEntry) return std::string(utf16Length(f.text()), '*');
    return f.text();
}

void renderField(TextField& f, Renderer& r, int depth) {
    std::string s = "field " + inQuotes(fieldText(f));
    // The placeholder is added only while the field is empty, after the empty quotes: field ""
    // placeholder "Name". The state marks follow in a fixed order.
    if (f.text().empty() && f.placeholder) s += " placeholder " + inQuotes(*f.placeholder);
    if (!f.isEnabled()) s += " (disabled)";
    if (f.isEditing()) s += " (editing)";
    if (f.showsClearButton()) s += " (clear button)";
    r.line(depth, s);
}

void renderPicker(PickerView& p, Renderer& r, int depth) {
    r.line(depth, "picker");
    for (int c = 0; c < p.numberOfComponents(); ++c) {
        std::string rows;
        // Each component gets one line of its own below "picker", with the selected row in
        // brackets: with row 1 selected, three rows read "1" ["2"] "3".
        int selected = p.selectedRow(c);
        for (int row = 0; row < p.numberOfRows(c); ++row) {
            // A row without text still appears, as empty quotes, so positions in the line match
            // row numbers.
            std::string text = inQuotes(p.displayedText(row, c).value_or(""));
            rows += (row ? " " : "") + (row == selected ? "[" + text + "]" : text);
        }
        r.line(depth + 1, rows);
    }
}

} // namespace

} // namespace platform::inspect

using namespace platform;

PLATFORM_INSPECT_WIDGET(Label, {
    .render =
        [](Label& l, inspect::Renderer& r, int depth) {
            // A label without text leaves no line at all.
            if (!l.text() || l.text()->empty()) return;
            auto attributed = l.attributedText();
            r.line(depth, "label " + inspect::inQuotes(*l.text()) + (attributed && attributed->hasUnderline() ? " (underlined)" : ""));
        },
    .text = [](const Label& l) { return l.text().value_or(""); },
})

PLATFORM_INSPECT_WIDGET(Button, {
    .render =
        [](Button& b, inspect::Renderer& r, int depth) {
            auto title = b.shownTitle();
            std::string s = "button " + inspect::inQuotes(title.value_or(""));
            // The image's description replaces the quoted text only when there is no title; a
            // title that is set but empty still shows as empty quotes.
            if (!title && b.currentImage()) s = "button " + b.currentImage()->description();
            // The underline is looked up for the button's current state, since each state may have
            // its own attributed title.
            if (auto attributed = b.attributedTitle(b.currentState()); attributed && attributed->hasUnderline()) s += " (underlined)";
            if (!b.isEnabled()) s += " (disabled)";
            if (b.isSelected()) s += " (selected)";
            r.line(depth, s);
        },
    .text = [](const Button& b) { return b.shownTitle().value_or(""); },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(TextField, {
    .render = inspect::renderField,
    .text =
        [](const TextField& f) {
            // The typed text goes through fieldText here too, so a secure entry is masked in
            // searches by text as it is in the rendering; an empty field answers with its
            // placeholder.
            if (!f.text().empty()) return inspect::fieldText(f);
            return f.placeholder.value_or("");
        },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(Switch, {
    .render = [](Switch& s, inspect::Renderer& r, int depth) { r.line(depth, std::string("switch ") + (s.isOn() ? "on" : "off")); },
})

PLATFORM_INSPECT_WIDGET(PickerView, {.render = inspect::renderPicker})
