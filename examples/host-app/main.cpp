// host-app: a merchant's app that embeds the checkout library. It reads a launch description,
// starts a run through the library's entry operations (or its mode launcher), prints every host
// callback as one JSON line and every screen as text, and acts as the customer: interactively
// (actions typed on stdin) or from a script file.
//
//   host-app LAUNCH.json [--script FILE] [--url GATEWAY_URL] [--app-bundle DIR]
//
// Without a gateway URL (neither in the launch file nor --url) the gateway simulator is started
// in-process on 127.0.0.1 with its seeded merchants and customers.
//
// Actions, one per line ('#' starts a comment):
//   tap TEXT                 tap the control showing TEXT (or with that identifier)
//   type FIELD = TEXT        type TEXT into the field whose placeholder/text/identifier is FIELD
//   select TEXT              choose the table row showing TEXT
//   wait TEXT                wait (up to 10 s) until TEXT appears on screen
//   wait-callback NAME       wait (up to 20 s) until the host callback NAME has been called
//   show                     print the screen
//   customer                 print the host's own customer object (name, e-mail, mobile)
//   quit
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/core/ColorHex.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using json = platform::Json;

/// The host app's own first screen, over which the library presents itself.
class HostViewController : public platform::ViewController {
public:
    void loadView() override {
        auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
        auto title = std::make_shared<platform::Label>(platform::Rect(16, 80, 343, 32));
        title->setText(std::string("Merchant app: your order"));
        root->addSubview(title);
        setView(root);
    }
};

void printLine(const json& line) { std::printf("%s\n", line.dump().c_str()); std::fflush(stdout); }

std::map<std::string, int> callbackCounts;

json errorJson(const std::shared_ptr<vorek::VorekError>& error) {
    if (!error) return nullptr;
    json j = json::object();
    j["errorCode"] = error->errorCode() ? json(*error->errorCode()) : json(nullptr);
    j["message"] = error->message() ? json(*error->message()) : json(nullptr);
    return j;
}

void reportCallback(const std::string& name, json payload) {
    ++callbackCounts[name];
    json line = {{"callback", name}};
    for (auto& [k, v] : payload.items()) line[k] = v;
    printLine(line);
}

/// What the library reported on its success stream, as far as this app knows the kind.
json successJson(const std::any& value) {
    if (!value.has_value()) return {{"value", nullptr}};
    if (auto merchant = std::any_cast<std::shared_ptr<vorek::Merchant>>(&value); merchant && *merchant) {
        auto encoded = platform::coding::encode(**merchant);
        return {{"type", "Merchant"}, {"value", encoded ? *encoded : json(nullptr)}};
    }
    if (auto charge = std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&value); charge && *charge) {
        auto encoded = platform::coding::encode(**charge);
        return {{"type", "PaymentChargeResponse"}, {"value", encoded ? *encoded : json(nullptr)}};
    }
    return {{"type", value.type().name()}};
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

/// Runs the app's run loop for `seconds` of wall time, so transitions and replies land.
void pump(double seconds) { platform::MainQueue::shared().runFor(seconds); }

class Customer {
public:
    std::string lastScreen;

    void showIfChanged() {
        auto screen = platform::inspect::render();
        if (screen == lastScreen) return;
        lastScreen = screen;
        show(screen);
    }
    static void show(const std::string& screen) {
        std::printf("--- screen ---\n%s", screen.c_str());
        if (!screen.empty() && screen.back() != '\n') std::printf("\n");
        std::fflush(stdout);
    }

    /// Carries out one action; false when the action failed (the run then ends with an error).
    bool act(const std::string& rawLine, const std::shared_ptr<vorek::VorekLaunchModel>& model, bool& quit) {
        auto line = platform::inspect::Driver::trim(rawLine);
        if (line.empty() || line[0] == '#') return true;
        std::printf("> %s\n", line.c_str());
        if (line == "quit") {
            quit = true;
            return true;
        }
        platform::inspect::Driver driver;
        driver.print = [](const std::string& text) {
            if (text.rfind("! ", 0) == 0) {
                std::printf("%s\n", text.c_str());
                std::fflush(stdout);
            } else {
                show(text);
            }
        };
        driver.settle = [] { pump(0.4); };
        driver.extraAction = [&](const std::string& verb, const std::string& rest) -> std::optional<bool> {
            if (verb == "wait-callback")
                return platform::MainQueue::shared().runUntil([&] { return callbackCounts[rest] > 0; }, 20);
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
        if (verb != "show" && verb != "customer") showIfChanged();
        return ok;
    }
};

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

int usage(const char* argv0) {
    std::fprintf(stderr, "usage: %s LAUNCH.json [--script FILE] [--url GATEWAY_URL] [--app-bundle DIR]\n", argv0);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    std::string launchPath = argv[1];
    std::optional<std::string> scriptPath, url, appBundle;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage(argv[0]);
        if (a == "--script") scriptPath = argv[++i];
        else if (a == "--url") url = argv[++i];
        else if (a == "--app-bundle") appBundle = argv[++i];
        else return usage(argv[0]);
    }
    auto description = readJsonFile(launchPath);
    if (!description || !description->is_object()) {
        std::fprintf(stderr, "host-app: cannot read the launch description %s\n", launchPath.c_str());
        return 1;
    }
    const json& d = *description;

    auto& mainQueue = platform::MainQueue::shared();
    mainQueue.setFollowsWallClock(true);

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
    }
    printLine({{"host", "gateway"}, {"url", *url}, {"simulator", simulator != nullptr}});

    // The launch model, in the library's own serialised form.
    std::shared_ptr<vorek::VorekLaunchModel> model;
    if (d.contains("launchModel") && !d["launchModel"].is_null()) {
        auto decoded = platform::coding::decode<vorek::VorekLaunchModel>(d["launchModel"]);
        if (!decoded) {
            std::fprintf(stderr, "host-app: bad launchModel: %s\n", decoded.error().message.c_str());
            return 1;
        }
        model = std::make_shared<vorek::VorekLaunchModel>(*decoded);
    }

    auto window = std::make_shared<platform::Window>();
    auto host = std::make_shared<HostViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();

    vorek::VorekSDKConfigurationManager::shared()->loadConfigurations(*url);

    auto text = [&](const char* key, const char* fallback) {
        return d.contains(key) && d[key].is_string() ? d[key].get<std::string>() : std::string(fallback);
    };
    vorek::LaunchParameters parameters{
        .on = host,
        .isAnimating = true,
        .isMock = d.value("isMock", false),
        .launchModel = model,
        .baseURL = *url,
        .appLanguage = text("language", "EN"),
        .currency = text("currency", "EGP"),
        .themeStyle = themeFrom(d.value("theme", json(nullptr))),
        .enable3Ds = d.value("enable3Ds", false),
        .completionBlock =
            [](std::optional<vorek::VorekSDKStatusCode> status) {
                reportCallback("completionBlock", {{"status", status ? json(vorek::rawValue(*status)) : json(nullptr)}});
            },
        .onPreCompletionHandler =
            [](std::shared_ptr<vorek::VorekError> error) { reportCallback("onPreCompletionHandler", {{"error", errorJson(error)}}); },
        .errorBlock = [](std::shared_ptr<vorek::VorekError> error) { reportCallback("errorBlock", {{"error", errorJson(error)}}); },
        .onSuccessHandler = [](const std::any& value) { reportCallback("onSuccessHandler", successJson(value)); }};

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
            return 1;
        }
        helper->showController(*mode, parameters);
    } else {
        std::fprintf(stderr, "host-app: unknown operation \"%s\"\n", operation.c_str());
        return 1;
    }
    pump(0.4);

    Customer customer;
    customer.showIfChanged();
    bool quit = false;
    int exitCode = 0;
    if (scriptPath) {
        std::ifstream script(*scriptPath);
        if (!script) {
            std::fprintf(stderr, "host-app: cannot read the script %s\n", scriptPath->c_str());
            return 1;
        }
        std::string line;
        while (!quit && std::getline(script, line)) {
            if (!customer.act(line, model, quit)) {
                exitCode = 1;
                break;
            }
        }
    } else {
        if (::isatty(0)) std::printf("(actions: tap TEXT | type FIELD = TEXT | select TEXT | wait TEXT | show | customer | quit)\n");
        std::string pending, line;
        while (!quit && readLineWhilePumping(pending, line)) customer.act(line, model, quit);
    }
    pump(0.2);
    if (simulator) simulator->stop();
    return exitCode;
}
