/*
 * Builds sections, makes header views from nibs and renders a section list as text. The
 * constructors only move their arguments into the fields, and makeSection wraps the named-field
 * form in a shared_ptr. describeSections walks sections and rows without touching a view, which
 * lets a builder's result be compared as a string. createSectionView goes the other way, turning a
 * section into a view that has been set up with it.
 */
#include "sdk/ui_base/SectionViewModel.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/ThemeStyle.hpp"

#include <cstdio>
#include <cstdlib>

namespace vorek {

SectionViewModel::SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable,
                                   float sectionHeight, std::optional<SectionModel> sectionModel,
                                   std::optional<SectionType> sectionType, std::shared_ptr<ThemeStyle> themeStyle)
    : rowViewModels(std::move(rowViewModels)), isEnable(isEnable), sectionHeight(sectionHeight),
      sectionModel(std::move(sectionModel)), sectionType(sectionType), themeStyle(std::move(themeStyle)) {}

SectionViewModel::SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable,
                                   float sectionHeight, std::optional<SectionModel> sectionModel,
                                   std::optional<SectionType> sectionType, std::shared_ptr<ThemeStyle> themeStyle,
                                   bool dimmed)
    : SectionViewModel(std::move(rowViewModels), isEnable, sectionHeight, std::move(sectionModel), sectionType,
                       std::move(themeStyle)) {
    // Set in the body because a delegating constructor cannot initialise other members. The
    // parameter hides the field, hence the this. Sections made through the shorter constructor
    // leave dimmed absent.
    this->dimmed = dimmed;
}

SectionViewModel::SectionViewModel(Fields fields)
    : rowViewModels(std::move(fields.rowViewModels)), isEnable(fields.isEnable), sectionHeight(fields.sectionHeight),
      sectionModel(std::move(fields.sectionModel)), sectionType(fields.sectionType),
      themeStyle(std::move(fields.themeStyle)), dimmed(fields.dimmed) {}

std::shared_ptr<SectionViewModel> makeSection(SectionViewModel::Fields fields) {
    return std::make_shared<SectionViewModel>(std::move(fields));
}

std::string sectionTypeName(SectionType type) {
    switch (type) {
    case SectionType::textOnly: return "textOnly";
    case SectionType::textWithArrow: return "textWithArrow";
    case SectionType::noText: return "noText";
    case SectionType::addAddress: return "addAddress";
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can warn when a new kind is left out.
    return "?";
}

namespace {

// Absent text adds nothing, while present but empty text still prints, as title="", so the two can
// be told apart.
void appendQuoted(std::string& out, const char* label, const std::optional<std::string>& text) {
    if (!text) return;
    out += ' ';
    out += label;
    out += "=\"";
    out += *text;
    out += '"';
}

// The %g format drops trailing zeros, so 40 prints as 40 and 40.5 as 40.5. It keeps six
// significant digits, which fits the buffer with room to spare.
std::string heightText(float height) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(height));
    return buffer;
}

} // namespace

// An enabled textOnly section titled Cards with height 40 gives: section 0 textOnly title="Cards"
// height=40. Its rows follow, one per line, indented by two spaces.
std::string describeSections(const std::vector<std::shared_ptr<SectionViewModel>>& sections) {
    std::string out;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& section = sections[i];
        out += "section " + std::to_string(i);
        // A null section still takes a line, so the printed numbers stay equal to the list's
        // indexes.
        if (!section) {
            out += " (none)\n";
            continue;
        }
        out += section->sectionType ? " " + sectionTypeName(*section->sectionType) : std::string(" no-header");
        if (section->sectionModel) {
            appendQuoted(out, "title", section->sectionModel->sectionTitle);
            appendQuoted(out, "subtitle", section->sectionModel->sectionSubTitle);
            appendQuoted(out, "button", section->sectionModel->sectionButtonTitle);
            if (section->sectionModel->sectionImage) out += " image";
        }
        out += " height=" + heightText(section->sectionHeight);
        if (!section->isEnable) out += " hidden";
        if (section->dimmed.value_or(false)) out += " dimmed";
        out += '\n';
        for (const auto& row : section->rowViewModels) {
            out += "  ";
            out += row ? row->className() : std::string("(none)");
            if (row) {
                auto fields = row->rowDescription();
                if (!fields.empty()) out += ": " + fields;
            }
            out += '\n';
        }
    }
    return out;
}

void unexpectedViewModel(const RowViewModel& viewModel) {
    std::string message = "Unexpected view model type: " + viewModel.description();
    // The message goes out on both channels before the abort, because abort unwinds nothing and no
    // caller gets a chance to report the row.
    platform::Console::print(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

std::shared_ptr<platform::View> createSectionView(const std::string& headerClassName,
                                                  const std::shared_ptr<SectionViewModel>& viewModel) {
    auto nib = platform::Nib::load(headerClassName, frameworkBundle());
    if (!nib) return nullptr;
    auto objects = nib->instantiate();
    if (objects.empty()) return nullptr;
    auto view = std::dynamic_pointer_cast<platform::View>(objects.front());
    auto header = std::dynamic_pointer_cast<SectionConfigurable>(objects.front());
    // The first object must be both a view and a configurable header, and its class name must
    // match exactly, so a subclass is refused too. Setup runs only after these checks, so a
    // rejected object never sees the section.
    if (!view || !header || view->className() != headerClassName) return nullptr;
    header->setup(viewModel);
    return view;
}

} // namespace vorek
