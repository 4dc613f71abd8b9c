/*
 * Builds the form's controls in code, finds them again by identifier, and turns typing and button
 * taps into validation calls. Each edit passes through shouldChangeCharacters, which either lets
 * the field apply it or rewrites the text itself to keep the separators in place. Tapping add
 * reads the fields, builds a card model and gives it to the view model, whose two outputs both
 * come back through saveCardAction. The check box state and the branded-card flag are set by
 * earlier events and decide which path add takes. The outlets are weak and are filled in set-up,
 * so theming and binding have to come after them.
 */
#include "sdk/card_manager/screens/AddCardView.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <algorithm>

PLATFORM_REGISTER_CLASS(vorek::AddCardView)

namespace vorek {
namespace {

// Compared with the field's formatted text, so it holds the group separator: the match needs the
// seven characters "9818 00", not the six bare digits.
const std::string kMirtalsPrefix = "9818 00";

// An empty string passes, which matters because a deletion arrives as an empty replacement.
bool onlyDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Yields null both when no view has the identifier and when the view found is of another type. The
// outlet then stays empty and the lock() checks elsewhere skip it.
template <class T>
std::shared_ptr<T> named(platform::View& root, const std::string& identifier) {
    return std::dynamic_pointer_cast<T>(root.viewWithIdentifier(identifier));
}

std::shared_ptr<platform::TextField> makeField(double y, const std::string& placeholderKey, const std::string& identifier,
                                               bool secure) {
    auto field = std::make_shared<platform::TextField>(platform::Rect(16, y, 343, 44));
    field->placeholder = Localized::getString(placeholderKey);
    // The number pad only suggests digits; pasted text is held to them by onlyDigits in
    // shouldChangeCharacters.
    field->keyboardType = platform::KeyboardType::numberPad;
    field->isSecureTextEntry = secure;
    field->accessibilityIdentifier = identifier;
    return field;
}

std::shared_ptr<platform::Label> makeLabel(platform::Rect frame, const std::string& key, const std::string& identifier) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(Localized::getString(key));
    label->accessibilityIdentifier = identifier;
    return label;
}


// The controls, laid out in code and named by the identifiers the form connects.
std::shared_ptr<platform::View> makeContent() {
    // Positions are fixed for a width of 375: side margins of 16 leave 343 for the full-width
    // controls (375 - 2 * 16). The identifiers given below must match those in connectOutlets, or
    // a control stays without theme or action.
    auto content = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 520));
    std::vector<std::shared_ptr<platform::View>> parts_;
    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 64));
    header->accessibilityIdentifier = "add-card-header";
    header->addSubview(makeLabel(platform::Rect(16, 20, 280, 28), "add_card_title", "add-card-title"));
    auto dismiss = std::make_shared<platform::Button>(platform::Rect(319, 14, 40, 40));
    dismiss->setImage(ImageClass::getImage("ic_close"));
    dismiss->accessibilityIdentifier = "add-card-dismiss";
    // The button sits inside the header, so its position is relative to the header and not to the
    // content view.
    header->addSubview(dismiss);
    parts_.push_back(header);

    parts_.push_back(makeLabel(platform::Rect(16, 80, 343, 24), "card_details", "add-card-details-title"));
    parts_.push_back(makeField(112, "card_number", "card-number", false));
    parts_.push_back(makeField(168, "expiry_date", "card-expiry", false));
    parts_.push_back(makeLabel(platform::Rect(16, 224, 343, 20), "cvv", "card-cvv-title"));
    parts_.push_back(makeField(248, "cvv", "card-cvv", true));
    parts_.push_back(makeLabel(platform::Rect(16, 304, 343, 20), "confirm_cvv", "card-cvv-confirm-title"));
    parts_.push_back(makeField(328, "confirm_cvv", "card-cvv-confirm", true));

    auto terms = std::make_shared<platform::Button>(platform::Rect(16, 388, 32, 32));
    terms->accessibilityIdentifier = "card-terms";
    parts_.push_back(terms);
    parts_.push_back(makeLabel(platform::Rect(56, 390, 303, 28), "terms_agree", "card-terms-text"));

    auto add = std::make_shared<platform::Button>(platform::Rect(16, 440, 343, 48));
    add->setTitle(Localized::getString("add_card"));
    add->setTitleColor(platform::Color::white());
    add->accessibilityIdentifier = "card-add";
    parts_.push_back(add);
    for (auto& part : parts_) content->addSubview(part);
    return content;
}

} // namespace

AddCardView::AddCardView() : platform::View(platform::Rect()) {}

// The base call comes first because bounds() is read afterwards. The content view is null until
// setUpView has run, hence the check.
void AddCardView::setFrame(platform::Rect frame) {
    platform::View::setFrame(frame);
    if (contentView) contentView->setFrame(bounds());
}

// An empty name loads from the library's bundle, any other name from the application's main
// bundle. A nib that is missing, empty or headed by an object of another type does not fail the
// call: a plain form takes its place. Set-up runs here and not in the constructor, because
// connectOutlets needs a shared pointer to the form and virtual calls made in a constructor would
// not reach a subclass.
std::shared_ptr<AddCardView> AddCardView::create(const std::string& nib_name) {
    auto nib = nib_name.empty() ? platform::Nib::load("AddCardView", frameworkBundle())
                                : platform::Nib::load(nib_name, platform::Bundle::main());
    std::shared_ptr<AddCardView> view;
    if (nib) {
        auto objects = nib->instantiate();
        if (!objects.empty()) view = std::dynamic_pointer_cast<AddCardView>(objects.front());
    }
    if (!view) view = std::make_shared<AddCardView>();
    view->nibName = nib_name;
    view->setUpView();
    return view;
}

// initBinding and the add action must get the same instance; results sent to a second one would
// have no observer.
std::shared_ptr<AddCardViewModel> AddCardView::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<AddCardViewModel>();
    return viewModel_;
}

// The order matters: outlets are looked up in the content view, and setupTheme does nothing for
// outlets that are still empty. Binding comes last, when the controls are in place.
void AddCardView::setUpView() {
    contentView = makeContent();
    contentView->setFrame(frame());
    connectOutlets();
    setupTheme();
    addSubview(contentView);
    setNeedsLayout();
    layoutIfNeeded();
    initBinding();
}

void AddCardView::connectOutlets() {
    auto& root = *contentView;
    cvvLabel = named<platform::Label>(root, "card-cvv-title");
    confirmCVVLabel = named<platform::Label>(root, "card-cvv-confirm-title");
    termsCheckBox = named<platform::Button>(root, "card-terms");
    headerView = named<platform::View>(root, "add-card-header");
    labelHeader = named<platform::Label>(root, "add-card-title");
    labelCardDetailsHeader = named<platform::Label>(root, "add-card-details-title");
    buttonDismiss = named<platform::Button>(root, "add-card-dismiss");
    creditCardNumberTextField = named<platform::TextField>(root, "card-number");
    expirationDateTextField = named<platform::TextField>(root, "card-expiry");
    cvvTextField = named<platform::TextField>(root, "card-cvv");
    confirmPINTextField = named<platform::TextField>(root, "card-cvv-confirm");
    buttonAddCard = named<platform::Button>(root, "card-add");

    auto self = sharedAs<AddCardView>();
    // The fields get a weak delegate, so they do not keep alive the form that owns them.
    std::weak_ptr<platform::TextFieldDelegate> delegate = std::static_pointer_cast<platform::TextFieldDelegate>(self);
    for (auto& weak : {creditCardNumberTextField, expirationDateTextField, cvvTextField, confirmPINTextField})
        if (auto field = weak.lock()) field->setDelegate(delegate);
    if (auto b = buttonAddCard.lock())
        b->addTarget(self, &AddCardView::addNewCardButtonAction, platform::ControlEvent::touchUpInside);
    if (auto b = buttonDismiss.lock())
        b->addTarget(self, &AddCardView::dismissAddCardButtonAction, platform::ControlEvent::touchUpInside);
    if (auto b = termsCheckBox.lock())
        b->addTarget(self, &AddCardView::checkBoxPressed, platform::ControlEvent::touchUpInside);
}

void AddCardView::setupTheme() {
    if (auto v = headerView.lock()) v->setBackgroundColor(lightBackgroundColor());
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
    if (auto l = labelCardDetailsHeader.lock()) l->textColor = customDarkTextColor();
    if (auto b = buttonAddCard.lock()) {
        // The title colour was set in makeContent; only the background and the rounding are
        // applied here.
        b->setBackgroundColor(platform::Color::rgb(255, 81, 0));
        b->layer()->cornerRadius = 15;
    }
    for (auto& weak : {creditCardNumberTextField, expirationDateTextField, cvvTextField, confirmPINTextField}) {
        auto field = weak.lock();
        if (!field) continue;
        field->layer()->cornerRadius = 15;
        field->layer()->borderWidth = 1;
        field->layer()->borderColor = platform::Color::rgb(170, 170, 170);
    }
    // Shows the unticked image without reading checkBoxState, so it relies on that flag still
    // being false at set-up.
    if (auto b = termsCheckBox.lock()) b->setImage(ImageClass::getImage("unselected_card"));
}

// Joins the model's two outputs into the one host callback: an error arrives as (text, null), an
// accepted card as (nullopt, card). The handlers hold the form weakly, since the form owns the
// model and a strong capture would keep both alive. saveCardAction is looked up at call time, so
// the host may set it after create has returned.
void AddCardView::initBinding() {
    auto model = viewModel();
    model->error.addObserver(false, [weak = weakAs<AddCardView>()](const std::string& text) {
        auto self = weak.lock();
        if (self && self->saveCardAction) self->saveCardAction(text, nullptr);
    });
    model->success.observeOnMain([weak = weakAs<AddCardView>()](const std::shared_ptr<CardDetailsModel>& card) {
        auto self = weak.lock();
        if (self && self->saveCardAction) self->saveCardAction(std::nullopt, card);
    }) | disposeBag_;
}

void AddCardView::checkBoxPressed(const std::shared_ptr<platform::Object>&) {
    // The flag is what the add action checks; the image only mirrors it.
    checkBoxState = !checkBoxState;
    if (auto b = termsCheckBox.lock())
        b->setImage(ImageClass::getImage(checkBoxState ? "selected_card" : "unselected_card"));
}

void AddCardView::dismissAddCardButtonAction(const std::shared_ptr<platform::Object>&) {
    if (dismissAddCardViewView) dismissAddCardViewView();
}

// "12/27" gives "12" and "27". With a second slash the year stops there: in "12/27/9" the slashes
// are at 2 and 5, so the year takes 5 - 2 - 1 = 2 characters, "27". Text without a slash gives two
// empty strings, which the view model then refuses as an invalid month.
std::pair<std::string, std::string> AddCardView::getValidUptoMonthAndYear(const std::string& validUpto) {
    const auto slash = validUpto.find('/');
    if (slash == std::string::npos) return {};
    const auto next = validUpto.find('/', slash + 1);
    return {validUpto.substr(0, slash),
            validUpto.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1)};
}

void AddCardView::addNewCardButtonAction(const std::shared_ptr<platform::Object>&) {
    endEditing(true);
    // Checked before anything is read, so without the tick no validation runs and the host hears
    // nothing; the customer sees only the toast.
    if (!checkBoxState) {
        showToastWithMessage(std::string("Please agree to terms and conditions before adding card"));
        return;
    }
    auto text = [](const std::weak_ptr<platform::TextField>& weak) {
        auto field = weak.lock();
        return field ? field->text() : std::string();
    };
    // Takes out the separators that typing put in: "1234 5678 9012 3456" becomes 16 digits.
    const std::string number = removingWhitespaces(text(creditCardNumberTextField));
    const auto [month, year] = getValidUptoMonthAndYear(text(expirationDateTextField));
    const std::string cvv = trim(text(cvvTextField));
    const std::string confirmation = trim(text(confirmPINTextField));
    auto model = viewModel();
    // Two equal entries of three characters go to full validation. Anything else, including equal
    // entries of the wrong length such as "12" and "12", is reported as a mismatch, unless the
    // number is the branded card's; that one is validated without a CVV. The flag is therefore
    // consulted only after this test has failed.
    if (cvv == confirmation && characterCount(cvv) == 3) {
        model->validateCard(std::make_shared<CardDetailsModel>(number, month, year, cvv));
    } else if (!isMirtalsCard) {
        model->error.setValue(Localized::getString(rawValue(AddCardErrorMessages::cvvMismatch)));
    } else {
        model->validateMirtalsCard(std::make_shared<CardDetailsModel>(number, month, year, std::nullopt));
    }
}

// True at 4, 9, 14 and 19, the places where a separator is due: typing the fifth digit at location
// 4 gives (4 + 1) % 5 == 0.
bool AddCardView::canInsert(std::size_t location) const { return (location + 1) % (cardNumberLength + 1) == 0; }
// True at 5, 10 and 15, the first digit of each later group, whose deletion must take the
// separator along.
bool AddCardView::canRemove(std::size_t location) const {
    return location != 0 && location % (cardNumberLength + 1) == 0;
}
// The same rule with groups of two: the third digit arrives at location 2, and (2 + 1) % 3 == 0.
bool AddCardView::canInsertForExpiry(std::size_t location) const { return (location + 1) % (expiryLength + 1) == 0; }
// True at 3, the first year digit in "12/3".
bool AddCardView::canRemoveForExpiry(std::size_t location) const {
    return location != 0 && location % (expiryLength + 1) == 0;
}

// Returning true lets the field apply the edit; false drops it, either because it is refused or
// because a helper has already set the new text. Fields are told apart by address, and a field
// that is none of the four accepts no edits.
bool AddCardView::shouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& replacement) {
    if (!onlyDigits(replacement)) return false;
    auto is = [&field](const std::weak_ptr<platform::TextField>& weak) { return weak.lock().get() == &field; };
    if (is(creditCardNumberTextField)) return changeCardNumber(field, range, replacement);
    if (is(expirationDateTextField)) return changeExpiry(field, range, replacement);
    // Three digits fill locations 0 to 2, so a fourth typed at the end is refused while deleting
    // the third, at location 2, still works.
    if (is(cvvTextField) || is(confirmPINTextField)) return range.location != 3;
    return false;
}

// Handles separators first, then watches for the branded prefix. With "1234" in the field, typing
// 5 sets "1234 5"; deleting that 5 at location 5 removes two characters from location 4 and leaves
// "1234". Both cases return false, since the field would otherwise apply the same edit again on
// top of the new text.
bool AddCardView::changeCardNumber(platform::TextField& field, platform::TextRange range, const std::string& replacement) {
    const std::string current = field.text();
    // A full number is 16 digits and 3 separators, 19 characters, so this is the place after the
    // last one. Deleting the last digit happens at 18 and is not blocked.
    if (range.location == 19) return false;
    if (range.length == 0 && canInsert(range.location)) {
        // The separator and the digits go to the end, wherever the cursor stands.
        field.setText(current + intervalString + replacement);
        return false;
    }
    if (range.length == 1 && canRemove(range.location)) {
        // The deleted digit and the separator before it go together.
        field.setText(platform::replacingUtf16Range(current, {range.location - 1, 2}, ""));
        return false;
    }
    // A range reaching past the text is refused before it is used to compute the new text.
    if (range.location + range.length > platform::utf16Length(current)) return false;
    // The field still holds the old text at this point, so the prefix is tested on the text as it
    // will be after the edit. Typing the second 0 of "9818 00" hides the CVV fields at once, and
    // deleting it shows them again.
    const std::string updated = platform::replacingUtf16Range(current, range, replacement);
    const bool mirtals = updated.rfind(kMirtalsPrefix, 0) == 0;
    showCVVFields(!mirtals);
    isMirtalsCard = mirtals;
    return true;
}

// Works like changeCardNumber with "/" as separator: typing 3 after "12" sets "12/3", and deleting
// that 3 removes the slash too, leaving "12". Location 5 is the end of a full "12/34", so nothing
// more is taken there.
bool AddCardView::changeExpiry(platform::TextField& field, platform::TextRange range, const std::string& replacement) {
    const std::string current = field.text();
    if (range.location == 5) return false;
    if (range.length == 0 && canInsertForExpiry(range.location)) {
        field.setText(current + expiryString + replacement);
        return false;
    }
    if (range.length == 1 && canRemoveForExpiry(range.location)) {
        field.setText(platform::replacingUtf16Range(current, {range.location - 1, 2}, ""));
        return false;
    }
    return true;
}

// Hides or shows both fields with their labels; the text in the fields is left as it is.
void AddCardView::showCVVFields(bool shown) {
    if (auto v = cvvTextField.lock()) v->setHidden(!shown);
    if (auto v = confirmPINTextField.lock()) v->setHidden(!shown);
    if (auto v = cvvLabel.lock()) v->setHidden(!shown);
    if (auto v = confirmCVVLabel.lock()) v->setHidden(!shown);
}

const std::string AddCardView::intervalString = " ";
const std::string AddCardView::expiryString = "/";

} // namespace vorek
