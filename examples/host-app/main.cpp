// host-app: a merchant's app that embeds the checkout library. It reads a launch description,
// starts a run through the library's entry operations (or its mode launcher), prints every host
// callback as one JSON line and every screen as text, and acts as the customer: interactively
// (actions typed on stdin) or from a script file.
//
//   host-app LAUNCH.json [--script FILE] [--url GATEWAY_URL] [--app-bundle DIR] [--language CODE] [--sweep]
//
// With --sweep (and a script) the run also touches every control and selectable row of each
// screen it opens, each in a replay of its own (examples/host-app/Sweep.hpp), and fails when a
// touch does not reach its target.
//
// --language sets the run's language (as "EN" or "ar-eg") in place of the launch file's. The
// platform's language, which picks the library's string table, comes from the environment (LANG).
// A script is written in English: in another platform language each text it names that the
// library's English table holds is acted on as that table's entry in the shown language.
//
// Without a gateway URL (neither in the launch file nor --url) the gateway simulator is started
// in-process on 127.0.0.1 with its seeded merchants and customers. A launch file's "slowReplies"
// ({"PATH": SECONDS, ...}) has the simulator trickle its replies to PATH out, with a pause of
// SECONDS between pieces of 16 bytes (a slow gateway); "heldReplies" ({"PATH": SECONDS, ...}) has
// it hold the first request to PATH unanswered for SECONDS, then close its connection, and answer
// the later ones (an issuer that recovers); "faultPlans" ({"PATH": PLAN, ...}) sets any fault
// plan, written as the simulator reads one (tools/gateway-sim/src/FaultPlan.hpp: {"faults":
// ["reset-before-reply"], "faultedRequests": 1}); "refusedAccessPages" (N) has the next N 3-D
// Secure charges (-1: every one) send the payer to an access page whose connection is refused;
// "gatewayAnswers" ({"PATH": {"status": STATUS, "body": BODY}, ...}) has it answer PATH with
// STATUS and the JSON BODY from the start, before the launch (as a script's gateway-answers does
// from its step on: a merchant answer of the run's own).
//
// The host's own screen has an "Order again" button: a touch on it launches again.
//
// Actions, one per line ('#' starts a comment):
//   tap TEXT                 tap the control showing TEXT (or with that identifier)
//   type FIELD = TEXT        type TEXT into the field whose placeholder/text/identifier is FIELD
//   delete FIELD = N         press the keyboard's delete key N times in FIELD (the last N
//                            characters go, as the field's typing rules allow)
//   select TEXT              choose the table row showing TEXT
//   wait TEXT                wait (up to 20 s) until TEXT appears on screen
//   wait-callback NAME [TYPE] wait (up to 20 s) until the host callback NAME has been called
//                            (with a result of TYPE, for onSuccessHandler)
//   expect NAME [TYPE]       the callback the run must end with (success, error, completion and
//                            precompletion stand for the four callbacks); the app exits 1 when
//                            the run ends without it
//   touch TEXT               a finger on the centre of what shows of TEXT: the view on top
//                            there gets the touch (a tile's button over its labels)
//   swipe DIR [on TEXT]      a finger swipes (up, down, left, right) the list TEXT lies in, or
//                            the top-most list, so that rows and tiles beyond it come into view
//   pick ROW = CHOICE        open the picker of the table row titled ROW (a finger on its
//                            field), turn the wheel to CHOICE and close it with Done; CHOICE may
//                            name the option in each language, "Cairo | القاهرة"
//   gateway-called PATH [= N] check that the gateway was asked for PATH during the run (with
//                            "= N": exactly N times; the in-process simulator only; with --url
//                            the line is skipped)
//   gateway-sent PATH FIELD = VALUE
//                            check that the last request to PATH carried FIELD = VALUE in its
//                            JSON body (a text, or a number or other value as JSON writes it;
//                            the in-process simulator only)
//   gateway-answers PATH = STATUS BODY
//                            from now on the in-process simulator answers every request to PATH
//                            with STATUS and BODY (JSON) in place of its own answer: a gateway, or
//                            anything in between, that answers otherwise than it should;
//                            "gateway-answers PATH = redirect URL" sends the client on to URL (302);
//                            "{gateway}" in the body or URL stands for the simulator's own address
//                            ("http://127.0.0.1:PORT/"), for a page of its own to send the client to;
//                            "gateway-answers as usual" lets the simulator answer again (the
//                            in-process simulator only; with --url the line is skipped)
//   callbacks NAME [TYPE] [in launch L] = N
//                            check that the host callback NAME (with TYPE; of launch L) was
//                            called N times
//   relaunch [FILE]          the host launches again, from its own screen, with the launch
//                            description FILE (beside the first one; default: the same one);
//                            its callbacks print with "launch": 2 (3, ...)
//   dismiss [after ACTION] [and relaunch [FILE]]
//                            the host closes the library's screens it presented; with `after`,
//                            right after the customer's ACTION, before any reply lands (a host
//                            that closes the checkout while a charge is in flight); ACTION may be
//                            several, "A then B", each right after the other; with
//                            `and relaunch`, the host then launches again at once (as relaunch)
//   hurry ACTION then ACTION ...
//                            the customer's actions one right after the other, nothing landing
//                            in between but what a `wait` among them waits for
//   absent TEXT              check that the screen does not show TEXT now
//   settle SECONDS           let SECONDS of wall time pass with the run loop turning (replies of a
//                            slow gateway land meanwhile; the run loop's clock moves on as in wait)
//   later SECONDS            the run loop's clock moves on SECONDS at once, as a phone's does while
//                            it is left alone: its timers come due, and a reply the gateway is
//                            still sending is still on its way
//   show                     print the screen
//   customer                 print the host's own customer object (name, e-mail, mobile)
//   quit
//
// A scripted run keeps the run loop's own clock, moved on by the customer's actions (so it takes
// no longer than its replies); an interactive run follows the wall clock. The run ends with a
// summary: method, amount, reference and the callbacks received.
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/ColorHex.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include "Sweep.hpp"
#include "ScriptTexts.hpp"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using json = platform::Json;

/// The host app's own first screen, over which the library presents itself, with the app's own
/// "Order again" button, which launches again (as `relaunch` does).
class HostViewController : public platform::ViewController {
public:
    std::function<void()> orderAgain;

    void loadView() override {
        auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
        auto title = std::make_shared<platform::Label>(platform::Rect(16, 80, 343, 32));
        title->setText(std::string("Merchant app: your order"));
        root->addSubview(title);
        auto again = std::make_shared<platform::Button>(platform::Rect(16, 140, 343, 44));
        again->setTitle(std::string("Order again"));
        again->accessibilityIdentifier = "host-order-again";
        root->addSubview(again);
        setView(root);
        again->addTarget(sharedAs<HostViewController>(), &HostViewController::orderAgainTapped,
                         platform::ControlEvent::touchUpInside);
    }
    void orderAgainTapped(const std::shared_ptr<platform::Object>&) {
        if (orderAgain) orderAgain();
    }
};

/// The app's own lines (its callback lines, the gateway it uses) go through the console's masking
/// as the library's lines do: a saved card's token, a password in the gateway's address ("***"
/// for "user:pw" in "https://user:pw@host/", however the address is written) never print.
std::string shown(const std::string& line) { return platform::Console::masked(line); }

/// An address (the gateway's) as one line of text: a control character in it (a line break
/// pasted into its password) written as JSON writes it, so that the line's masking sees the
/// address whole.
std::string oneLine(const std::string& address) {
    const std::string quoted = json(address).dump(-1, ' ', false, json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

/// A screen as this app prints it: a card number that the customer typed or that a screen shows
/// keeps its first six and last four digits at most ("4111 11** **** 1111"), wherever the
/// library's masking reads it as a card number. The rest shows as it is: the screen holds no
/// other secret in clear (a CVV or a one-time code is typed into a secure field, shown as "***").
std::string shownScreen(const std::string& screen) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(screen.size());
    std::size_t i = 0;
    while (i < screen.size()) {
        if (!isDigit(screen[i])) {
            out.push_back(screen[i++]);
            continue;
        }
        // A run of digits in groups of one blank or dash apart, as a card number is written.
        std::size_t end = i, digits = 0;
        while (end < screen.size()) {
            if (isDigit(screen[end])) {
                ++digits;
                ++end;
            } else if ((screen[end] == ' ' || screen[end] == '-') && end + 1 < screen.size() &&
                       isDigit(screen[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        std::string run = screen.substr(i, end - i);
        if (digits >= 13 && digits <= 19 && shown(run) != run) {
            std::size_t seen = 0;
            for (char& c : run)
                if (isDigit(c) && ++seen > 6 && seen <= digits - 4) c = '*';
        }
        out += run;
        i = end;
    }
    return out;
}

void printLine(const json& line) { std::printf("%s\n", shown(line.dump()).c_str()); std::fflush(stdout); }

/// The library's texts as a script names them (in English) and as the shown language has them.
const ScriptTexts& scriptTexts() {
    static const ScriptTexts texts = ScriptTexts::forLibrary();
    return texts;
}

/// An action line as this app prints it (its echo, a failed step's message): masked as every
/// line, and besides what is typed or pasted into a secure field (a CVV, a one-time code) as
/// "***"; a `gateway-answers` line's path and answer each by itself (a path that ends in a
/// secret's name, ".../cardToken", names no value of the answer after it); a `delete` line's
/// count of presses as written; the steps of a `hurry` or `dismiss after` step each as it would
/// print alone.
std::string echoed(const std::string& line) {
    using platform::inspect::Driver;
    const auto space = line.find(' ');
    if (space == std::string::npos) return shown(line);
    const std::string verb = line.substr(0, space), rest = Driver::trim(line.substr(space + 1));
    const auto eq = rest.find(" = ");
    if ((verb == "type" || verb == "paste") && eq != std::string::npos) {
        // The field as named, or as the shown language names it (the line is echoed untranslated).
        const std::string name = Driver::trim(rest.substr(0, eq));
        auto names = scriptTexts().candidates(name);
        names.insert(names.begin(), name);
        for (const auto& candidate : names)
            if (auto field = platform::inspect::field(candidate); field && field->isSecureTextEntry)
                return shown(verb + " " + rest.substr(0, eq)) + " = ***";
    }
    // A delete key's count of presses is no secret, whatever the field: it shows as written.
    if (verb == "delete" && eq != std::string::npos) {
        const std::string presses = Driver::trim(rest.substr(eq + 3));
        if (!presses.empty() && presses.size() <= 6 && presses.find_first_not_of("0123456789") == std::string::npos)
            return shown(verb + " " + rest.substr(0, eq)) + " = " + presses;
    }
    if (verb == "gateway-answers" && eq != std::string::npos)
        return verb + " " + shown(rest.substr(0, eq)) + " = " + shown(rest.substr(eq + 3));
    const bool dismissAfter = verb == "dismiss" && rest.rfind("after ", 0) == 0;
    if (verb != "hurry" && !dismissAfter) return shown(line);
    std::string actions = dismissAfter ? rest.substr(6) : rest, relaunch;
    if (const auto at = actions.find(" and relaunch"); dismissAfter && at != std::string::npos) {
        relaunch = actions.substr(at);
        actions = actions.substr(0, at);
    }
    std::string out = dismissAfter ? "dismiss after " : "hurry ";
    for (std::size_t from = 0;;) {
        const auto at = actions.find(" then ", from);
        out += echoed(actions.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        out += " then ";
        from = at + 6;
    }
    return out + shown(relaunch);
}

/// The message of a failed step ("! could not VERB \"REST\""), as the driver writes it or, with
/// `printed`, as this app prints it.
std::string failureOf(const std::string& line, bool printed) {
    const std::string written = printed ? echoed(line) : line;
    const auto space = written.find(' ');
    return "! could not " + written.substr(0, space) + " \"" +
           (space == std::string::npos ? "" : written.substr(space + 1)) + "\"";
}

/// Every host callback of the run, in order, as printed.
std::vector<json> callbackLog;
std::map<std::string, int> callbackCounts;

/// The four callbacks by their short names in scripts.
std::string callbackName(const std::string& name) {
    if (name == "success") return "onSuccessHandler";
    if (name == "error") return "errorBlock";
    if (name == "completion") return "completionBlock";
    if (name == "precompletion") return "onPreCompletionHandler";
    return name;
}

/// The kind a callback line carries: a success result's type, an error's code, a status.
std::string kindOf(const json& line) {
    if (line.contains("type")) return line.value("type", "");
    if (line.contains("status") && !line["status"].is_null()) return line["status"].dump();
    if (line.contains("error") && line["error"].is_object() && line["error"].contains("errorCode"))
        return line["error"]["errorCode"].dump();
    return "";
}

/// How often the host callback `name` was called (with a result of the kind `type`, when given;
/// by the launch numbered `launch`, when given).
int timesReceived(const std::string& name, const std::string& type, int launch = 0) {
    int times = 0;
    for (const auto& line : callbackLog)
        if (line.value("callback", "") == name && (type.empty() || kindOf(line) == type) &&
            (launch == 0 || line.value("launch", 1) == launch))
            ++times;
    return times;
}

/// Whether the host callback `name` was called (with a result of `type`, when given).
bool received(const std::string& name, const std::string& type) { return timesReceived(name, type) > 0; }

json errorJson(const std::shared_ptr<vorek::VorekError>& error) {
    if (!error) return nullptr;
    json j = json::object();
    j["errorCode"] = error->errorCode() ? json(*error->errorCode()) : json(nullptr);
    j["message"] = error->message() ? json(*error->message()) : json(nullptr);
    if (error->networkError()) {
        j["networkError"] = vorek::descriptionKey(*error->networkError());
        j["networkErrorText"] = vorek::description(*error->networkError());
    }
    return j;
}

void reportCallback(const std::string& name, json payload, int launch = 1) {
    ++callbackCounts[name];
    json line = {{"callback", name}};
    if (launch > 1) line["launch"] = launch;
    for (auto& [k, v] : payload.items()) line[k] = v;
    callbackLog.push_back(line);
    printLine(line);
}

template <class T>
json encoded(const T& value) {
    auto j = platform::coding::encode(value);
    return j ? *j : json(nullptr);
}

/// A saved card as this app prints it: never its full number or security code, should the card
/// carry them; its token is masked with the rest of the line (printLine).
json printableCard(const vorek::SavedCard& card) {
    json j = encoded(card);
    if (j.is_object())
        for (const char* key : {"cardNumber", "cvv", "cardExpiryMonth", "cardExpiryYear"}) j.erase(key);
    return j;
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

/// What the library reported on its success stream, as far as this app knows the kind. A charge
/// answer also carries its status code and reference on the line itself.
json successJson(const std::any& value) {
    if (!value.has_value()) return {{"value", nullptr}};
    if (auto merchant = std::any_cast<std::shared_ptr<vorek::Merchant>>(&value); merchant && *merchant)
        return {{"type", "Merchant"}, {"value", encoded(**merchant)}};
    if (auto charge = std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&value); charge && *charge) {
        const auto& c = **charge;
        return {{"type", "PaymentChargeResponse"},
                {"statusCode", c.statusCode ? json(*c.statusCode) : json(nullptr)},
                {"referenceNumber", c.referenceNumber ? json(*c.referenceNumber) : json(nullptr)},
                {"value", encoded(c)}};
    }
    if (auto card = std::any_cast<vorek::SavedCard>(&value)) return {{"type", "SavedCard"}, {"value", printableCard(*card)}};
    if (auto cards = std::any_cast<std::vector<vorek::SavedCard>>(&value)) {
        json list = json::array();
        for (const auto& card : *cards) list.push_back(printableCard(card));
        return {{"type", "SavedCards"}, {"value", list}};
    }
    if (auto address = std::any_cast<std::shared_ptr<vorek::AddressList>>(&value); address && *address)
        return {{"type", "AddressList"}, {"value", encoded(**address)}};
    if (auto addresses = std::any_cast<std::vector<std::shared_ptr<vorek::AddressList>>>(&value)) {
        json list = json::array();
        for (const auto& address : *addresses) list.push_back(address ? encoded(*address) : json(nullptr));
        return {{"type", "AddressLists"}, {"value", list}};
    }
    if (auto promo = std::any_cast<vorek::PromoCodeResponseModel>(&value))
        return {{"type", "PromoCodeResponseModel"}, {"value", encoded(*promo)}};
    return {{"type", readableTypeName(value.type())}};
}

std::optional<json> readJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::string executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::shared_ptr<vorek::ThemeStyle> themeFrom(const json& theme) {
    if (!theme.is_object()) return nullptr;
    auto color = [&](const char* key) -> std::optional<platform::Color> {
        auto it = theme.find(key);
        if (it == theme.end() || !it->is_string()) return std::nullopt;
        return vorek::colorFromHexString(it->get<std::string>());
    };
    return std::make_shared<vorek::ThemeStyle>(vorek::ThemeStyle::Colors{
        .theme = color("theme"),
        .lightBorder = color("lightBorder"),
        .darkBorder = color("darkBorder"),
        .shadow = color("shadow"),
        .darkBackground = color("darkBackground"),
        .lightBackground = color("lightBackground"),
        .intermidiateBackground = color("intermidiateBackground"),
        .darkText = color("darkText"),
        .lightText = color("lightText"),
        .intermidiateText = color("intermidiateText"),
        .affirmation = color("affirmation"),
        .negation = color("negation")});
}

/// Whether the run loop's clock follows the wall clock (interactive runs) or only the actions'
/// settling moves it (scripted runs).
bool wallClock = true;

/// Runs the app's run loop for `seconds` (of wall time, or of the loop's clock for a script), so
/// that transitions and replies land.
void pump(double seconds) { platform::MainQueue::shared().runFor(seconds); }

/// Lets the screen settle after an action: the loop's clock moves on for transitions and timers,
/// and every request in flight is answered (or fails) before the next action.
void settle() {
    auto& queue = platform::MainQueue::shared();
    if (wallClock) {
        pump(0.4);
        return;
    }
    queue.advance(0.5);
    for (int round = 0; round < 20 && queue.hasSourceWork(); ++round) {
        if (!queue.runUntil([&] { return !queue.hasSourceWork(); }, 10)) break;
        queue.advance(0.5);
    }
}

/// The callback the run must end with, from the script's `expect` line.
struct Expectation {
    std::string callback;
    std::string type;
};
std::optional<Expectation> expected;

/// The in-process simulator, when the run uses it.
gatewaysim::GatewaySimulator* simulated = nullptr;

/// Every request the simulator received so far, as "METHOD path".
std::vector<std::string> gatewayCalls() {
    std::vector<std::string> calls;
    if (!simulated) return calls;
    for (const auto& request : simulated->recordedRequests()) calls.push_back(request.method + " " + request.path);
    return calls;
}

/// The first text field inside `view`, depth first.
std::shared_ptr<platform::TextField> firstField(const std::shared_ptr<platform::View>& view) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(view)) return field;
    for (const auto& sub : view->subviews())
        if (auto field = firstField(sub)) return field;
    return nullptr;
}

/// The options a pick step names: "A | B" names A or B (the same option in two languages).
std::vector<std::string> choiceOptions(const std::string& choice) {
    std::vector<std::string> options;
    std::size_t start = 0;
    for (auto bar = choice.find(" | "); bar != std::string::npos; bar = choice.find(" | ", start)) {
        options.push_back(platform::inspect::Driver::trim(choice.substr(start, bar - start)));
        start = bar + 3;
    }
    options.push_back(platform::inspect::Driver::trim(choice.substr(start)));
    return options;
}

/// Opens the picker of the row titled `row`, turns it to `choice` (one of its options) and closes it.
bool pick(const platform::inspect::Driver& driver, const std::string& row, const std::string& choice) {
    const auto options = choiceOptions(choice);
    auto title = platform::inspect::find(row);
    auto cell = title;
    while (cell && !std::dynamic_pointer_cast<platform::TableViewCell>(cell)) cell = cell->superview();
    auto field = cell ? firstField(cell) : nullptr;
    if (!field || !platform::inspect::tap(field)) return false;
    std::shared_ptr<platform::PickerView> wheel;
    int found = -1;
    driver.waitUntil([&] {
        wheel = platform::inspect::findOf<platform::PickerView>();
        if (!wheel) return false;
        for (int i = 0; i < wheel->numberOfRows(0); ++i)
            if (std::find(options.begin(), options.end(), wheel->displayedText(i, 0).value_or("")) != options.end())
                found = i;
        return found >= 0;
    });
    if (found < 0) return false;
    wheel->spin(found, 0);
    return platform::inspect::tap("picker-done");
}

/// The run's language from --language, in place of each launch description's.
std::optional<std::string> runLanguage;

bool gatewaySent(const std::string& rest);
bool gatewayAnswers(const std::string& rest);
bool launch(const json& d, int number, const std::string& url, const std::shared_ptr<platform::ViewController>& host,
            std::shared_ptr<vorek::VorekLaunchModel>& model);

class Customer {
public:
    std::string lastScreen;
    /// The host's own screen, the gateway and the first launch description, for relaunches.
    std::shared_ptr<platform::ViewController> host;
    std::string url;
    std::string launchPath;
    int launches = 1;

    void showIfChanged() {
        auto screen = platform::inspect::render();
        if (screen == lastScreen) return;
        lastScreen = screen;
        show(screen);
    }
    static void show(const std::string& rawScreen) {
        const std::string screen = shownScreen(rawScreen);
        std::printf("--- screen ---\n%s", screen.c_str());
        if (!screen.empty() && screen.back() != '\n') std::printf("\n");
        std::fflush(stdout);
    }

    /// The host launches again with the description `file` (beside the first; default: the same).
    bool relaunch(const std::string& file) {
        if (!launchAgain(file)) return false;
        settle();
        return true;
    }
    /// Launches again without letting anything else run first (from the host's own button).
    bool launchAgain(const std::string& file) {
        std::filesystem::path path = launchPath;
        if (!file.empty()) path = path.parent_path() / file;
        auto description = readJsonFile(path.string());
        if (!description || !description->is_object()) {
            std::printf("! cannot read the launch description %s\n", path.string().c_str());
            return false;
        }
        std::shared_ptr<vorek::VorekLaunchModel> model;
        return launch(*description, ++launches, url, host, model);
    }

    /// The customer's ACTIONS (separated by " then ") one right after the other: nothing lands
    /// between them but what a `wait` among them waits for.
    static bool hurry(const std::string& actions) {
        platform::inspect::Driver hurried;
        hurried.settle = [] {};
        hurried.extraAction = [](const std::string& verb, const std::string& rest) -> std::optional<bool> {
            if (verb != "later") return std::nullopt;
            platform::MainQueue::shared().advance(std::max(0.0, std::atof(rest.c_str())));
            return true;
        };
        std::string step;
        hurried.print = [&step](const std::string& text) {
            if (text.rfind("! ", 0) != 0)
                std::printf("%s\n", shownScreen(text).c_str());
            else
                std::printf("%s\n",
                            text == failureOf(step, false) ? failureOf(step, true).c_str() : shown(text).c_str());
        };
        std::string rest = actions;
        for (;;) {
            const auto at = rest.find(" then ");
            step = platform::inspect::Driver::trim(rest.substr(0, at));
            if (!hurried.perform(step)) return false;
            if (at == std::string::npos) return true;
            rest = rest.substr(at + 6);
        }
    }

    /// The host closes what it presented; with "after ACTION", right after the customer's action,
    /// before anything queued (a reply) lands.
    bool dismiss(const std::string& line) {
        // "... and relaunch [FILE]": the host launches again in the same turn, before any reply lands.
        std::string rest = line;
        std::optional<std::string> relaunchFile;
        if (auto at = (" " + rest).find(" and relaunch"); at != std::string::npos) {
            relaunchFile = platform::inspect::Driver::trim(rest.substr(std::min(rest.size(), at + 12)));
            rest = platform::inspect::Driver::trim(rest.substr(0, at == 0 ? 0 : at - 1));
        }
        const std::string after = "after ";
        if (!rest.empty() && rest.rfind(after, 0) != 0) return false;
        if (!rest.empty() && !hurry(rest.substr(after.size()))) return false;
        if (!host->presentedViewController()) {
            std::printf("! the host presents nothing to dismiss\n");
            return false;
        }
        host->dismiss(true);
        if (relaunchFile && !launchAgain(*relaunchFile)) return false;
        settle();
        return true;
    }

    /// Carries out one action; false when the action failed (the run then ends with an error).
    bool act(const std::string& rawLine, const std::shared_ptr<vorek::VorekLaunchModel>& model, bool& quit) {
        auto line = platform::inspect::Driver::trim(rawLine);
        if (line.empty() || line[0] == '#') return true;
        // The action as written may hold what the customer types (a card number, a CVV): it is
        // printed masked, as every other line.
        std::printf("> %s\n", echoed(line).c_str());
        std::fflush(stdout);
        if (line == "quit") {
            quit = true;
            return true;
        }
        platform::inspect::Driver driver;
        driver.waitSeconds = 20;
        // An English text that reads as several texts in the shown language: the one on screen.
        auto shownNow = [&](const std::vector<std::string>& options) {
            std::string chosen = options.front();
            driver.waitUntil([&] {
                const auto screen = platform::inspect::render();
                for (const auto& option : options)
                    if (screen.find(option) != std::string::npos) {
                        chosen = option;
                        return true;
                    }
                return false;
            });
            return chosen;
        };
        if (auto translated = scriptTexts().translate(line, shownNow); translated != line) {
            line = translated;
            std::printf("  (shown as: %s)\n", echoed(line).c_str());
            std::fflush(stdout);
        }
        // A failed step names its line again: as it was echoed.
        driver.print = [line](const std::string& text) {
            if (text.rfind("! ", 0) == 0) {
                std::printf("%s\n",
                            text == failureOf(line, false) ? failureOf(line, true).c_str() : shown(text).c_str());
                std::fflush(stdout);
            } else {
                show(text);
            }
        };
        driver.settle = settle;
        driver.extraAction = [&](const std::string& verb, const std::string& rest) -> std::optional<bool> {
            if (verb == "wait-callback" || verb == "expect") {
                auto space = rest.find(' ');
                Expectation e{callbackName(rest.substr(0, space)),
                              space == std::string::npos ? "" : platform::inspect::Driver::trim(rest.substr(space + 1))};
                if (verb == "expect") {
                    expected = e;
                    return true;
                }
                return driver.waitUntil([&] { return received(e.callback, e.type); });
            }
            if (verb == "pick") {
                auto eq = rest.find(" = ");
                return eq != std::string::npos &&
                       pick(driver, platform::inspect::Driver::trim(rest.substr(0, eq)), rest.substr(eq + 3));
            }
            if (verb == "gateway-called") {
                if (!simulated) return true;
                std::string asked = rest;
                std::optional<long> times;
                if (auto eq = rest.find(" = "); eq != std::string::npos) {
                    asked = platform::inspect::Driver::trim(rest.substr(0, eq));
                    times = std::strtol(rest.c_str() + eq + 3, nullptr, 10);
                }
                const std::string path = asked.empty() || asked[0] == '/' ? asked : "/" + asked;
                long count = 0;
                for (const auto& call : gatewayCalls())
                    if (call.size() >= path.size() && call.compare(call.size() - path.size(), path.size(), path) == 0)
                        ++count;
                if (!times) return count > 0;
                if (count != *times)
                    std::fprintf(stderr, "host-app: the gateway was asked for %s %ld times, not %ld\n", path.c_str(), count,
                                 *times);
                return count == *times;
            }
            if (verb == "gateway-sent") return gatewaySent(rest);
            if (verb == "gateway-answers") return gatewayAnswers(rest);
            if (verb == "callbacks") {
                auto eq = rest.find(" = ");
                if (eq == std::string::npos) return false;
                auto what = platform::inspect::Driver::trim(rest.substr(0, eq));
                // "... in launch N": only that launch's callbacks.
                int launch = 0;
                if (auto in = what.find(" in launch "); in != std::string::npos) {
                    launch = std::atoi(what.substr(in + 11).c_str());
                    what = platform::inspect::Driver::trim(what.substr(0, in));
                }
                auto space = what.find(' ');
                const std::string name = callbackName(what.substr(0, space));
                const std::string type = space == std::string::npos ? "" : platform::inspect::Driver::trim(what.substr(space + 1));
                const int times = timesReceived(name, type, launch);
                if (std::to_string(times) == platform::inspect::Driver::trim(rest.substr(eq + 3))) return true;
                std::printf("! %s was called %d times\n", what.c_str(), times);
                return false;
            }
            if (verb == "absent") {
                if (platform::inspect::render().find(rest) == std::string::npos) return true;
                std::printf("! the screen shows %s\n", rest.c_str());
                return false;
            }
            if (verb == "settle") {
                const auto until = std::chrono::steady_clock::now() +
                                   std::chrono::duration<double>(std::max(0.0, std::atof(rest.c_str())));
                auto& queue = platform::MainQueue::shared();
                while (std::chrono::steady_clock::now() < until)
                    queue.runUntil(
                        [&] {
                            if (queue.pendingCount() > 0) queue.advance(0.05);
                            return std::chrono::steady_clock::now() >= until;
                        },
                        0.05);
                return true;
            }
            if (verb == "later") {
                platform::MainQueue::shared().advance(std::max(0.0, std::atof(rest.c_str())));
                return true;
            }
            if (verb == "relaunch") return relaunch(rest);
            if (verb == "dismiss") return dismiss(rest);
            if (verb == "hurry") return hurry(rest);
            if (verb != "customer") return std::nullopt;
            auto customer = model ? model->customer() : nullptr;
            json j = {{"host", "customer"}};
            if (customer) {
                j["customerName"] = customer->customerName() ? json(*customer->customerName()) : json(nullptr);
                j["customerEmail"] = customer->customerEmail() ? json(*customer->customerEmail()) : json(nullptr);
                j["customerMobile"] = customer->customerMobile() ? json(*customer->customerMobile()) : json(nullptr);
            }
            printLine(j);
            return true;
        };
        auto verb = line.substr(0, line.find(' '));
        bool ok = driver.perform(line);
        if (verb != "show" && verb != "customer" && verb != "expect") showIfChanged();
        return ok;
    }
};

/// Whether the last request to PATH carried FIELD = VALUE in its JSON body ("PATH FIELD = VALUE").
bool gatewaySent(const std::string& rest) {
    if (!simulated) return true;
    auto eq = rest.find(" = ");
    auto space = rest.find(' ');
    if (eq == std::string::npos || space >= eq) return false;
    std::string path = rest.substr(0, space);
    if (path.empty() || path[0] != '/') path = "/" + path;
    const std::string field = platform::inspect::Driver::trim(rest.substr(space, eq - space));
    const std::string value = rest.substr(eq + 3);
    std::optional<json> body;
    for (const auto& request : simulated->recordedRequests())
        if (request.path == path) body = json::parse(request.body, nullptr, false);
    if (!body) {
        std::printf("! the gateway was not asked for %s\n", path.c_str());
        return false;
    }
    auto it = body->is_object() ? body->find(field) : body->end();
    if (body->is_object() && it != body->end() && (it->is_string() ? it->get<std::string>() : it->dump()) == value)
        return true;
    // The value sent may be the typed card number or CVV: the line is masked as every other.
    const std::string sent = body->is_object() && it != body->end() ? it->dump() : "(none)";
    std::printf("%s\n", shown("! " + path + " was sent with " + field + " = " + sent).c_str());
    return false;
}

/// Has the simulator answer PATH otherwise ("PATH = STATUS BODY", "PATH = redirect URL"), or
/// as it does itself again ("as usual").
bool gatewayAnswers(const std::string& rest) {
    if (!simulated) return true;
    if (rest == "as usual") {
        simulated->clearScripts();
        return true;
    }
    auto eq = rest.find(" = ");
    if (eq == std::string::npos) return false;
    const std::string path = platform::inspect::Driver::trim(rest.substr(0, eq));
    std::string answer = platform::inspect::Driver::trim(rest.substr(eq + 3));
    static const std::string kGateway = "{gateway}";
    for (auto at = answer.find(kGateway); at != std::string::npos; at = answer.find(kGateway, at))
        answer.replace(at, kGateway.size(), simulated->baseURL());
    gatewaysim::Reply reply;
    if (answer.rfind("redirect ", 0) == 0) {
        reply = {302, "text/html", "<html></html>"};
        reply.headers.emplace_back("Location", platform::inspect::Driver::trim(answer.substr(9)));
    } else {
        const auto space = answer.find(' ');
        reply.status = std::atoi(answer.substr(0, space).c_str());
        if (reply.status < 100 || reply.status > 599) return false;
        reply.body = space == std::string::npos ? "" : platform::inspect::Driver::trim(answer.substr(space + 1));
    }
    if (path.empty()) return false;
    simulated->script(path, std::move(reply));
    return true;
}

/// Reads lines from stdin while the run loop keeps turning.
bool readLineWhilePumping(std::string& pending, std::string& line) {
    for (;;) {
        if (auto nl = pending.find('\n'); nl != std::string::npos) {
            line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            return true;
        }
        pollfd fd{0, POLLIN, 0};
        if (::poll(&fd, 1, 50) > 0) {
            char buffer[4096];
            auto n = ::read(0, buffer, sizeof buffer);
            if (n <= 0) {
                if (pending.empty()) return false;
                line.swap(pending);
                pending.clear();
                return true;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
        } else {
            platform::MainQueue::shared().runFor(0.05);
        }
    }
}

/// The last charge answer the host received, if any.
std::optional<json> lastCharge() {
    for (auto it = callbackLog.rbegin(); it != callbackLog.rend(); ++it)
        if (it->value("callback", "") == "onSuccessHandler" && it->value("type", "") == "PaymentChargeResponse")
            return (*it)["value"];
    return std::nullopt;
}

std::string text(const json& j, const char* key, const std::string& fallback = "-") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

/// Prints what the run came to; returns whether it ended as the script expected.
bool printSummary(const std::string& title, const std::string& currency, const std::string& failedAction) {
    auto charge = lastCharge();
    std::string method = title;
    std::string amount = "-", reference = "-";
    if (charge) {
        const std::string code = text(*charge, "paymentMethod", "");
        if (!code.empty()) method += (method.empty() ? "" : " ") + ("(" + code + ")");
        auto paid = charge->contains("paymentAmount") ? (*charge)["paymentAmount"] : (*charge)["orderAmount"];
        if (paid.is_number()) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.2f %s", paid.get<double>(), currency.c_str());
            amount = buffer;
        }
        reference = text(*charge, "referenceNumber") + " (status " + text(*charge, "statusCode") + ")";
    }
    // Each callback with the kinds of result it carried, in the order they first came.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> kinds;
    for (const auto& line : callbackLog) {
        auto name = line.value("callback", "");
        if (!kinds.count(name)) order.push_back(name);
        auto& list = kinds[name];
        if (auto kind = kindOf(line); !kind.empty()) list.push_back(kind);
    }
    std::string callbacks;
    for (const auto& name : order) {
        if (!callbacks.empty()) callbacks += ", ";
        callbacks += name + " x" + std::to_string(callbackCounts[name]);
        if (!kinds[name].empty()) {
            std::string joined;
            for (const auto& k : kinds[name]) joined += (joined.empty() ? "" : " ") + k;
            callbacks += " [" + joined + "]";
        }
    }
    std::printf("--- summary ---\n");
    std::printf("method:    %s\n", method.empty() ? "-" : method.c_str());
    std::printf("amount:    %s\n", amount.c_str());
    std::printf("reference: %s\n", reference.c_str());
    std::printf("callbacks: %s\n", callbacks.empty() ? "none" : callbacks.c_str());
    if (simulated) {
        std::string calls;
        for (const auto& call : gatewayCalls()) calls += (calls.empty() ? "" : ", ") + call;
        std::printf("gateway:   %s\n", calls.empty() ? "no requests" : calls.c_str());
    }
    bool ok = true;
    if (expected) {
        const std::string want = expected->callback + (expected->type.empty() ? "" : " " + expected->type);
        ok = received(expected->callback, expected->type);
        std::string detail;
        if (ok && (expected->callback == "errorBlock" || expected->callback == "onPreCompletionHandler")) {
            for (const auto& line : callbackLog)
                if (line.value("callback", "") == expected->callback && line["error"].is_object())
                    detail = ": " + text(line["error"], "message") + " (code " + text(line["error"], "errorCode") +
                             (line["error"].contains("networkError") ? ", " + text(line["error"], "networkError") : "") + ")";
        } else if (ok && expected->type == "PaymentChargeResponse" && charge) {
            detail = ": status " + text(*charge, "statusCode") + ", reference " + text(*charge, "referenceNumber");
        }
        std::printf("outcome:   %s %s%s\n", ok ? "ok, ended in" : "FAILED, expected", want.c_str(), detail.c_str());
    }
    if (!failedAction.empty()) {
        std::printf("outcome:   FAILED, the customer could not: %s\n", failedAction.c_str());
        ok = false;
    }
    std::fflush(stdout);
    return ok;
}

/// Launches a run as the description `d` says, from the host's screen `host`; its callbacks print
/// with the launch's `number`. False (with a message) when the description is unusable.
bool launch(const json& d, int number, const std::string& url, const std::shared_ptr<platform::ViewController>& host,
            std::shared_ptr<vorek::VorekLaunchModel>& model) {
    // The launch model, in the library's own serialised form.
    model = nullptr;
    if (d.contains("launchModel") && !d["launchModel"].is_null()) {
        auto decoded = platform::coding::decode<vorek::VorekLaunchModel>(d["launchModel"]);
        if (!decoded) {
            std::fprintf(stderr, "host-app: bad launchModel: %s\n", decoded.error().message.c_str());
            return false;
        }
        model = std::make_shared<vorek::VorekLaunchModel>(*decoded);
    }
    auto text = [&](const char* key, const char* fallback) {
        return d.contains(key) && d[key].is_string() ? d[key].get<std::string>() : std::string(fallback);
    };
    vorek::LaunchParameters parameters{
        .on = host,
        .isAnimating = true,
        .isMock = d.value("isMock", false),
        .launchModel = model,
        .baseURL = url,
        .appLanguage = runLanguage.value_or(text("language", "EN")),
        .currency = text("currency", "EGP"),
        .themeStyle = themeFrom(d.value("theme", json(nullptr))),
        .enable3Ds = d.value("enable3Ds", false),
        .completionBlock =
            [number](std::optional<vorek::VorekSDKStatusCode> status) {
                reportCallback("completionBlock", {{"status", status ? json(vorek::rawValue(*status)) : json(nullptr)}},
                               number);
            },
        .onPreCompletionHandler =
            [number](std::shared_ptr<vorek::VorekError> error) {
                reportCallback("onPreCompletionHandler", {{"error", errorJson(error)}}, number);
            },
        .errorBlock =
            [gateway = url, number](std::shared_ptr<vorek::VorekError> error) {
                reportCallback("errorBlock", {{"error", errorJson(error)}}, number);
                // A gateway that does not answer is the host's setting to fix, not the customer's.
                if (error && error->networkError() && !simulated)
                    std::fprintf(stderr, "%s\n",
                                 shown("host-app: the gateway at " + oneLine(gateway) +
                                       " did not answer: " + vorek::description(*error->networkError()) + " (" +
                                       error->message().value_or("no message") + ")")
                                     .c_str());
            },
        .onSuccessHandler = [number](const std::any& value) {
            reportCallback("onSuccessHandler", successJson(value), number);
        }};

    const std::string operation = text("operation", "launchAnonymousSDK");
    auto helper = vorek::FrameworkHelper::shared();
    if (operation == "launchAnonymousSDK") {
        helper->launchAnonymousSDK(parameters);
    } else if (operation == "launchAVL") {
        helper->launchAVL(parameters);
    } else if (operation == "showController") {
        // The mode by its case name (or its raw value).
        static const char* const names[] = {"addCard",     "choosePaymentMethod", "addressManager", "listAddresses",
                                            "addAddress",  "savedCards",          "cartDetails",    "addressShipping",
                                            "myPoints",    "createVoucher",       "selectAddress"};
        std::optional<vorek::SDKMode> mode;
        std::size_t index = 0;
        for (auto m : vorek::EnumCases<vorek::SDKMode>::all) {
            if (text("mode", "") == names[index++] || text("mode", "") == vorek::rawValue(m)) mode = m;
        }
        if (!mode) {
            std::fprintf(stderr, "host-app: unknown mode \"%s\"\n", text("mode", "").c_str());
            return false;
        }
        helper->showController(*mode, parameters);
    } else {
        std::fprintf(stderr, "host-app: unknown operation \"%s\"\n", operation.c_str());
        return false;
    }
    return true;
}

int usage(const char* argv0) {
    std::fprintf(stderr, "usage: %s LAUNCH.json [--script FILE] [--url GATEWAY_URL] [--app-bundle DIR] [--language CODE] [--sweep]\n",
                 argv0);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    std::string launchPath = argv[1];
    std::optional<std::string> scriptPath, url, appBundle, touchTarget;
    bool sweeping = false;
    std::vector<std::string> replay{std::filesystem::read_symlink("/proc/self/exe").string(), launchPath};
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sweep") {
            sweeping = true;
            continue;
        }
        if (i + 1 >= argc) return usage(argv[0]);
        if (a == "--script") scriptPath = argv[++i];
        else if (a == "--url") url = argv[++i];
        else if (a == "--app-bundle") appBundle = argv[++i];
        else if (a == "--touch-target") touchTarget = argv[++i];  // a sweep's replay: STEP:INDEX
        else if (a == "--language") runLanguage = argv[++i];
        else return usage(argv[0]);
        if (a != "--touch-target") replay.insert(replay.end(), {a, argv[i]});
    }
    if ((sweeping || touchTarget) && !scriptPath) return usage(argv[0]);
    std::optional<hostapp::Sweep> sweep;
    if (sweeping) sweep.emplace(replay);
    std::size_t replayStep = 0, replayIndex = 0;
    if (touchTarget && std::sscanf(touchTarget->c_str(), "%zu:%zu", &replayStep, &replayIndex) != 2) return usage(argv[0]);
    auto description = readJsonFile(launchPath);
    if (!description || !description->is_object()) {
        std::fprintf(stderr, "host-app: cannot read the launch description %s\n", launchPath.c_str());
        return 1;
    }
    const json& d = *description;

    auto& mainQueue = platform::MainQueue::shared();
    wallClock = !scriptPath;
    mainQueue.setFollowsWallClock(wallClock);

    // The app's own bundle: its "Style" list brands the library's screens.
    platform::Bundle::setMain(platform::Bundle::atPath(appBundle.value_or(executableDir() + "/HostApp")));

    // The gateway: the one named, or the simulator on loopback.
    if (!url && d.contains("gatewayURL") && d["gatewayURL"].is_string()) url = d["gatewayURL"].get<std::string>();
    std::unique_ptr<gatewaysim::GatewaySimulator> simulator;
    if (!url) {
        simulator = std::make_unique<gatewaysim::GatewaySimulator>();
        if (!simulator->start(0)) {
            std::fprintf(stderr, "host-app: the gateway simulator did not start\n");
            return 1;
        }
        url = simulator->baseURL();
        simulated = simulator.get();
        if (d.contains("slowReplies") && d["slowReplies"].is_object()) {
            for (const auto& [path, pause] : d["slowReplies"].items()) {
                gatewaysim::FaultPlan plan;
                plan.probability = 1;
                plan.faults = {gatewaysim::Fault::SlowBody};
                plan.slowPause = pause.is_number() ? pause.get<double>() : 0.05;
                simulator->setFaultPlan(plan, path);
            }
            url = simulator->faultBaseURL();
        }
        // "heldReplies": {"PATH": SECONDS}: the first request to PATH is held unanswered for
        // SECONDS, then its connection closes; the gateway answers the later ones (it recovers).
        if (d.contains("heldReplies") && d["heldReplies"].is_object()) {
            for (const auto& [path, hold] : d["heldReplies"].items()) {
                gatewaysim::FaultPlan plan;
                plan.probability = 1;
                plan.faults = {gatewaysim::Fault::NoAnswer};
                plan.noAnswerHold = hold.is_number() ? hold.get<double>() : 1;
                plan.faultedRequests = 1;
                simulator->setFaultPlan(plan, path);
            }
            url = simulator->faultBaseURL();
        }
        // "faultPlans": {"PATH": PLAN}: any fault plan, its fields as the simulator names them
        // (FaultPlan.hpp), every request faulted unless it says otherwise.
        if (d.contains("faultPlans") && d["faultPlans"].is_object()) {
            for (const auto& [path, written] : d["faultPlans"].items()) {
                std::string error;
                auto plan = gatewaysim::faultPlanFromJson(written, &error);
                if (!plan) {
                    std::fprintf(stderr, "host-app: the fault plan for %s: %s\n", path.c_str(), error.c_str());
                    return 1;
                }
                simulator->setFaultPlan(*plan, path);
            }
            url = simulator->faultBaseURL();
        }
        // "refusedAccessPages": N: the next N 3-D Secure charges (-1: all) send the payer to an
        // access page whose connection is refused.
        if (d.contains("refusedAccessPages") && d["refusedAccessPages"].is_number_integer())
            simulator->setRefusedAccessPages(d["refusedAccessPages"].get<int>());
        if (d.contains("gatewayAnswers") && d["gatewayAnswers"].is_object()) {
            for (const auto& [path, answer] : d["gatewayAnswers"].items()) {
                gatewaysim::Reply reply;
                if (answer.is_object()) {
                    if (answer.contains("status") && answer["status"].is_number_integer()) reply.status = answer["status"].get<int>();
                    if (answer.contains("body")) reply.body = answer["body"].dump();
                }
                simulator->script(path, std::move(reply));
            }
        }
    }
    printLine({{"host", "gateway"}, {"url", *url}, {"simulator", simulator != nullptr}});

    auto window = std::make_shared<platform::Window>();
    auto host = std::make_shared<HostViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();

    vorek::VorekSDKConfigurationManager::shared()->loadConfigurations(*url);

    std::shared_ptr<vorek::VorekLaunchModel> model;
    if (!launch(d, 1, *url, host, model)) return 1;
    settle();
    auto text = [&](const char* key, const char* fallback) {
        return d.contains(key) && d[key].is_string() ? d[key].get<std::string>() : std::string(fallback);
    };

    Customer customer;
    customer.host = host;
    customer.url = *url;
    customer.launchPath = launchPath;
    host->orderAgain = [&customer] { customer.launchAgain(""); };
    customer.showIfChanged();
    bool quit = false;
    int exitCode = 0;
    std::string failedAction;
    if (scriptPath) {
        std::ifstream script(*scriptPath);
        if (!script) {
            std::fprintf(stderr, "host-app: cannot read the script %s\n", scriptPath->c_str());
            return 1;
        }
        std::string line;
        for (std::size_t step = 0; !quit && std::getline(script, line); ++step) {
            if (touchTarget && step == replayStep) {
                std::fflush(stdout);
                std::_Exit(hostapp::touchTarget(replayIndex));
            }
            if (sweep) sweep->beforeStep(step, platform::inspect::Driver::trim(line));
            if (!customer.act(line, model, quit)) {
                failedAction = platform::inspect::Driver::trim(line);
                exitCode = 1;
                break;
            }
        }
    } else {
        if (::isatty(0)) std::printf("(actions: tap TEXT | type FIELD = TEXT | select TEXT | item TEXT | touch TEXT | swipe DIR [on TEXT] | pick ROW = CHOICE | wait TEXT | wait-callback NAME | relaunch [FILE] | dismiss [after ACTION] | show | customer | quit)\n");
        std::string pending, line;
        while (!quit && readLineWhilePumping(pending, line)) customer.act(line, model, quit);
    }
    settle();
    if (!printSummary(text("title", ""), text("currency", "EGP"), failedAction)) exitCode = 1;
    if (sweep && !sweep->finish()) exitCode = 1;
    std::fflush(stdout);
    std::fflush(stderr);
    // The run is over: replies still owed are dropped, what was sent runs out, the library's
    // kept-alive connections close, and the simulator stops while everything it reads is there.
    if (simulator) {
        simulator->setCutsDelays(true);
        platform::RunReset::windDown(10);
        platform::RunReset::resetAll();  // closes the kept-alive connections
        simulator->stop();
    }
    // The library's singletons need no teardown: ending the process releases them at once.
    std::_Exit(exitCode);
}
