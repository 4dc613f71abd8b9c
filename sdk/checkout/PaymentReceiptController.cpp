/*
 * Turns the charge response held by the view model into the rows of a payment receipt.
 * buildViewModels asks one getter for each section's rows, wraps them with makeSection and
 * publishes the finished list through sectionViewModels. The getters read the response and the
 * shared SDK settings afresh on each build. A missing response is not an error: amounts become 0,
 * the reference number and closing message become empty, and four sections still appear.
 * getStoreListingCellVM stands apart from that path and may return null.
 */
#include "sdk/checkout/PaymentReceiptController.hpp"

#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"
#include "sdk/checkout/cells/OrderNumberTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentBreakUpTableViewCell.hpp"
#include "sdk/checkout/cells/TextOnlyTableViewCell.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

namespace vorek {
namespace {

/// A translated message used as a format: "%@" (or "%1$@") takes the argument, "%%" gives "%";
/// any other directive stays as written, so a translation can never read what is not there.
std::string formatMessage(const std::string& format, const std::optional<std::string>& argument = std::nullopt) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A "%" that ends the text is copied like a plain character; this test also keeps format[i
        // + 1] below within the text.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (format[i + 1] == '@' && argument) {
            out += *argument;
            ++i;
        } else if (format.compare(i + 1, 3, "1$@") == 0 && argument) {
            out += *argument;
            // Moves to the "@", which the loop's own step then passes. With the argument
            // "05/03/2030", "Pay by %1$@, 5%% off" gives "Pay by 05/03/2030, 5% off".
            i += 3;
        } else {
            // Only the "%" is copied; the next character takes the normal path, so "%d" comes out
            // unchanged, as does "%@" when no argument was given.
            out += format[i];
        }
    }
    return out;
}

} // namespace

// Inside the body, viewModel names the parameter, which has already been moved from; use
// this->viewModel for the member. The member must not be null, since the getters dereference it
// unchecked.
PaymentReceiptController::PaymentReceiptController(std::shared_ptr<PaymentReceiptViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    catalogue_.add<TextOnlyCellViewModel, TextOnlyTableViewCell>();
    catalogue_.add<PaymentBreakupCellViewModel, PaymentBreakUpTableViewCell>();
    catalogue_.add<OrderCellViewModel, OrderNumberTableViewCell>();
}

std::shared_ptr<platform::View> PaymentReceiptController::sectionView(const std::shared_ptr<SectionViewModel>& section) {
    // A null section gets no header instead of being dereferenced.
    if (section && section->sectionType == SectionType::textOnly) return ChoosePaymentMethodHeader::createView(section);
    return nullptr;
}

void PaymentReceiptController::buildViewModels() {
    // A vector of pointers to a derived row type does not convert to a vector of RowViewModel
    // pointers, so the list is copied element by element.
    auto rows = [](auto list) {
        return std::vector<std::shared_ptr<RowViewModel>>(list.begin(), list.end());
    };
    PaymentReceiptViewModel::Sections sections;
    sections.push_back(makeSection({.rowViewModels = {getThankYouCellVM()}, .sectionType = SectionType::textOnly}));
    sections.push_back(makeSection({.rowViewModels = rows(getPaymentBreakUpsCellVM()), .sectionType = SectionType::textOnly}));
    sections.push_back(makeSection({.rowViewModels = {getVorekReferenceNumber()},
                                    .isEnable = true,
                                    .sectionHeight = 20,
                                    .sectionType = SectionType::textOnly}));
    sections.push_back(makeSection({.rowViewModels = {getInfoCellVM()}, .sectionType = SectionType::textOnly}));
    // Set once, after the last section is in place, so observers never receive a partly built
    // table.
    viewModel->sectionViewModels.setValue(std::move(sections));
}

std::string PaymentReceiptController::clientName() const {
    auto& style = SDKInitializeModel::shared()->style;
    return style ? style->clientName() : std::string();
}

std::shared_ptr<TextOnlyCellViewModel> PaymentReceiptController::getThankYouCellVM() {
    return std::make_shared<TextOnlyCellViewModel>(Localized::getString("thank_you_for_choosing_us") + clientName());
}

std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> PaymentReceiptController::getPaymentBreakUpsCellVM() {
    auto& response = viewModel->paymentChargeResponse;
    // Reads one field through a member pointer; a missing response and a missing field both count
    // as 0.0.
    auto amount = [&](std::optional<double> PaymentChargeResponse::*field) {
        return response ? ((*response).*field).value_or(0.0) : 0.0;
    };
    double orderAmount = amount(&PaymentChargeResponse::orderAmount);
    double fee = amount(&PaymentChargeResponse::vorekFees);
    double total = amount(&PaymentChargeResponse::paymentAmount);
    double shipping = amount(&PaymentChargeResponse::shippingFees);
    double branchFee = amount(&PaymentChargeResponse::branchServiceFees);
    double tax = amount(&PaymentChargeResponse::taxes);

    std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> rows;
    auto merchant = SDKInitializeModel::shared()->merchant;
    auto serviceType = merchant ? merchant->serviceType() : std::nullopt;
    auto line = [&](const std::string& key, double price, bool bold = false) {
        rows.push_back(std::make_shared<PaymentBreakupCellViewModel>(Localized::getString(key), price, bold));
    };
    if (merchant && merchant->branch())
        rows.push_back(std::make_shared<PaymentBreakupCellViewModel>(Localized::getString("branch"), merchant->branch()));
    if (serviceType)
        rows.push_back(std::make_shared<PaymentBreakupCellViewModel>(Localized::getString("serviceType"), serviceType));
    line("order_amount", orderAmount);
    // An empty service type equals none of these values, so neither fee row appears then. When the
    // type does match, its row is shown even at 0, unlike tax and fee below.
    if (serviceType == rawValue(ServiceTypeCode::delivery)) line("deliveryFees", shipping);
    if (serviceType == rawValue(ServiceTypeCode::pickup) || serviceType == rawValue(ServiceTypeCode::dineIn))
        line("pickUpFees", branchFee);
    if (tax > 0) line("tax", tax);
    if (fee > 0) line("Vorek Fees", fee);
    // The total is paymentAmount as the response gives it, not a sum of the rows. For a delivery
    // with order 100, shipping 10, tax 0, fee 2 and payment 112, the price rows are 100, 10, 2 and
    // a bold 112.
    line("total", total, true);
    return rows;
}

std::shared_ptr<OrderCellViewModel> PaymentReceiptController::getVorekReferenceNumber() {
    auto& response = viewModel->paymentChargeResponse;
    std::string value = response ? response->referenceNumber.value_or("") : std::string();
    auto orderNumber = Localized::getString("order_number");
    bool english = VorekSDKConfigurationManager::shared()->getAppLanguage() == AppLanguage::English;
    // The name comes first in English and last in other languages. No separator is added here, so
    // any blank must already be in one of the two texts.
    return std::make_shared<OrderCellViewModel>(english ? clientName() + orderNumber : orderNumber + clientName(), value);
}

std::shared_ptr<TextOnlyCellViewModel> PaymentReceiptController::getInfoCellVM() {
    auto& response = viewModel->paymentChargeResponse;
    auto method = response ? response->paymentMethod : std::nullopt;
    std::string title;
    if (method == rawValue(PaymentMethod::card)) {
        title = formatMessage(Localized::getString("pay_using_cc_receipt_message"));
    } else if (method == rawValue(PaymentMethod::payAtVorek)) {
        // The response can be dereferenced here: without one, method is empty and could not have
        // matched. A method that matches no branch leaves the title empty, but its row is still
        // made.
        double expiry = response->expirationTime.value_or(0.0);
        title = formatMessage(Localized::getString("payment_receipt_info_vorek_pay"), getDateStringFromUTC(expiry, "dd/MM/yyyy"));
    } else if (method == rawValue(PaymentMethod::mWallet)) {
        title = formatMessage(Localized::getString("pay_at_delivery_receipt_message"));
    }
    return std::make_shared<TextOnlyCellViewModel>(title, platform::Color::black(), std::nullopt, platform::TextAlignment::left);
}

std::shared_ptr<TextOnlyCellViewModel> PaymentReceiptController::getStoreListingCellVM() {
    auto& response = viewModel->paymentChargeResponse;
    // An empty paymentMethod also compares unequal, so it gives null too; callers must check the
    // result.
    if (!response || response->paymentMethod != rawValue(PaymentMethod::payAtVorek)) return nullptr;
    return std::make_shared<TextOnlyCellViewModel>(std::nullopt, platform::Color::black(), getAttributedTitle());
}

platform::AttributedString PaymentReceiptController::getAttributedTitle() {
    auto font = platform::Font::systemFont(16);
    platform::AttributedString text;
    text.append(Localized::getString("click_here_for_store_listing"), {.font = font, .foregroundColor = platform::Color::black()});
    text.append("  ", {.font = font, .foregroundColor = platform::Color::black()});
    // Only the colour sets this last run apart; the font is the same for all three.
    text.append(Localized::getString("click_here"), {.font = font, .foregroundColor = affirmationColor()});
    return text;
}

} // namespace vorek
