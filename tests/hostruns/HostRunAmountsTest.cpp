// Every shipped host-app run that pays, run as CI runs it (in English, against the in-process
// simulator): the total the checkout showed when the customer confirmed is what the gateway's
// answer charged and what the receipt's total row shows; the sub-total, service-fee and delivery
// rows agree with the answer and the receipt too, to the piastre (a cart with a third decimal
// included: the answer carries no figure half a piastre off what was shown).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAppDir = VOREK_HOST_APP_DIR;

// Shown figures and the answer's are whole piastres: they may differ by a double's noise, never by
// the half piastre of an amount rounded the other way.
constexpr double kPiastreNoise = 1e-6;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runs whose customer confirms a payment that must reach the host.
std::vector<std::string> payingRuns() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAppDir / "scripts")) {
        const std::string script = readFile(entry.path());
        if (script.find("expect success PaymentChargeResponse") != std::string::npos &&
            script.find("checkout-confirm") != std::string::npos)
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> runHostApp(const std::string& name) {
    // The device's clock in UTC, as the runs' own tests keep it: a run may check a scheduled time.
    const std::string command = "LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= TZ=UTC '" + std::string(VOREK_HOST_APP) + "' '" +
                                (kAppDir / "launches" / (name + ".json")).string() + "' --script '" +
                                (kAppDir / "scripts" / (name + ".txt")).string() + "' 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    pclose(pipe);
    return lines;
}

// The amount rows ("Total" | "235.10 EGP") of screen `screen` in the printed screen that starts at
// line `from` (up to the next printed screen or action).
std::map<std::string, double> amountRows(const std::vector<std::string>& lines, std::size_t from, const std::string& screen) {
    static const std::regex row(R"re(^\s+row \d+: "([^"]+)" \| "(-?[0-9]+\.[0-9]{2}) EGP"$)re");
    std::map<std::string, double> rows;
    bool inside = false;
    for (std::size_t i = from + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("> ", 0) == 0 || line == "--- screen ---") break;
        if (line.rfind("screen ", 0) == 0) inside = line == "screen " + screen;
        std::smatch match;
        if (inside && std::regex_match(line, match, row)) rows[match[1]] = std::stod(match[2]);
    }
    return rows;
}

double rowOrZero(const std::map<std::string, double>& rows, const std::string& title) {
    auto it = rows.find(title);
    return it == rows.end() ? 0 : it->second;
}

// The customer's tap (or finger) on the confirm button, also when the host acts right after it
// ("dismiss after tap checkout-confirm and relaunch ...").
bool isConfirm(const std::string& line) {
    if (line.rfind("> ", 0) != 0) return false;
    const std::string action = " checkout-confirm";
    const auto at = line.find(action);
    return at != std::string::npos && (at + action.size() == line.size() || line[at + action.size()] == ' ');
}

// A charge answer on the host's success callback, of the first launch or of a later one
// ({"callback":"onSuccessHandler","launch":3,"type":"PaymentChargeResponse",...}).
bool isChargeAnswer(const std::string& line) {
    static const std::regex answer(R"re(^\{"callback":"onSuccessHandler",("launch":[0-9]+,)?"type":"PaymentChargeResponse".*)re");
    return std::regex_match(line, answer);
}

class HostRunAmounts : public ::testing::TestWithParam<std::string> {};

TEST_P(HostRunAmounts, CheckoutReceiptAndAnswerAgree) {
    const auto lines = runHostApp(GetParam());
    ASSERT_FALSE(lines.empty());

    // The checkout as it showed when the customer confirmed the charge the host heard of last: the
    // last screen printed before. A later Confirm that sends nothing (a wallet request already
    // sent) does not count.
    std::size_t answered = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isChargeAnswer(lines[i])) answered = i;
    std::size_t confirm = lines.size();
    for (std::size_t i = 0; i < std::min(answered, lines.size()); ++i)
        if (isConfirm(lines[i])) confirm = i;
    ASSERT_LT(confirm, lines.size()) << "the run never confirmed";
    std::size_t shown = confirm;
    while (shown > 0 && lines[shown] != "--- screen ---") --shown;
    const auto checkout = amountRows(lines, shown, "PaymentDetailsViewController");
    ASSERT_TRUE(checkout.count("Total")) << "no checkout total before line " << confirm;

    // The gateway's answer, as the host's success callback received it.
    json answer;
    for (std::size_t i = confirm; i < lines.size(); ++i)
        if (isChargeAnswer(lines[i])) answer = json::parse(lines[i], nullptr, false).value("value", json::object());
    ASSERT_TRUE(answer.is_object() && answer.contains("paymentAmount")) << "no charge answer reached the host";
    const double total = checkout.at("Total");
    EXPECT_NEAR(answer.value("paymentAmount", -1.0), total, kPiastreNoise);
    EXPECT_NEAR(answer.value("orderAmount", -1.0), rowOrZero(checkout, "Subtotal"), kPiastreNoise);
    EXPECT_NEAR(answer.value("vorekFees", 0.0), rowOrZero(checkout, "Service fees"), kPiastreNoise);
    EXPECT_NEAR(answer.value("shippingFees", 0.0), rowOrZero(checkout, "Delivery fees"), kPiastreNoise);

    // The receipt, when the run shows one.
    for (std::size_t i = lines.size(); i-- > confirm;) {
        if (lines[i] != "screen PaymentReceiptViewController") continue;
        std::size_t start = i;
        while (start > 0 && lines[start] != "--- screen ---") --start;
        const auto receipt = amountRows(lines, start, "PaymentReceiptViewController");
        EXPECT_NEAR(rowOrZero(receipt, "Total"), total, kPiastreNoise);
        EXPECT_NEAR(rowOrZero(receipt, "Order amount"), rowOrZero(checkout, "Subtotal"), kPiastreNoise);
        EXPECT_NEAR(rowOrZero(receipt, "Service fees"), rowOrZero(checkout, "Service fees"), kPiastreNoise);
        EXPECT_NEAR(rowOrZero(receipt, "Delivery fees"), rowOrZero(checkout, "Delivery fees"), kPiastreNoise);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedRuns, HostRunAmounts, ::testing::ValuesIn(payingRuns()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
