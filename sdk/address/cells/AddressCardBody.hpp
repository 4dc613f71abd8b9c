#pragma once
// The body both saved-address cards share: a white rounded card on the cell's content view with a
// title, then the receiver's name, mobile and address, each beside its caption.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"

#include <memory>
#include <string>

namespace vorek {

/// Held as a base by the cards, so their outlets keep the cards' own names.
class AddressCardBody {
public:
    /// Where the card's own parts sit; the rest of the card follows from them.
    struct Layout {
        /// The cell's height; the card leaves 8 points above and below it.
        double cellHeight;
        platform::Rect titleFrame;
        /// The top of the name row; the mobile and address rows follow 22 points apart.
        double firstRowY;
    };

    /// Lays the card out on `cell`'s content view.
    AddressCardBody(platform::TableViewCell& cell, const Layout& layout);
    virtual ~AddressCardBody() = default;

    /// Colours the texts, rounds and shadows the card, and lets the shadow show outside the cell.
    void applyCardTheme(platform::TableViewCell& cell) const;
    void showCardTexts(const std::string& title, const std::string& name, const std::string& phone,
                       const std::string& address) const;

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> addressTypeLabel;
    std::weak_ptr<platform::Label> nameTitleLabel;
    std::weak_ptr<platform::Label> userNameLabel;
    std::weak_ptr<platform::Label> phoneNumberTitleLabel;
    std::weak_ptr<platform::Label> userPhoneNumberLabel;
    std::weak_ptr<platform::Label> addressTitleLabel;
    std::weak_ptr<platform::Label> addressLabel;
};

} // namespace vorek
