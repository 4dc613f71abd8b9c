/*
 * Turns a script line from English into the language the library shows, by way of a multimap from
 * each English text to its distinct shown texts. forLibrary reads both sides of the string table
 * and the constructor joins them by key. translate then splits a line into verb and text, looks
 * the text up through candidates and joins the line again, calling pick when several texts remain.
 * The map does not change after construction.
 */
#include "ScriptTexts.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/inspect/Driver.hpp"
#include "sdk/core/Constants.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

ScriptTexts ScriptTexts::forLibrary() {
    auto bundle = platform::Bundle::forIdentifier(vorek::kFrameworkBundleIdentifier);
    // A bundle that is not found counts as English too: the map stays empty and translate hands
    // each line back untouched, not even trimmed.
    if (!bundle || bundle->preferredLocalization() == "en") return ScriptTexts();
    std::ifstream in(bundle->bundlePath() + "/en.lproj/Target.strings");
    std::stringstream text;
    text << in.rdbuf();
    auto english = platform::parseStringsFile(text.str());
    std::map<std::string, std::string> shown;
    for (const auto& [key, value] : english) shown[key] = bundle->localizedString(key, value, "Target");
    return ScriptTexts(english, shown);
}

ScriptTexts::ScriptTexts(const std::map<std::string, std::string>& english,
                         const std::map<std::string, std::string>& shown) {
    for (const auto& [key, value] : english) {
        auto it = shown.find(key);
        if (it == shown.end()) continue;
        auto range = shownByEnglish_.equal_range(value);
        // Keys that agree in both languages give one entry, so pick is called only where the shown
        // texts really differ.
        const bool known = std::any_of(range.first, range.second, [&](const auto& e) { return e.second == it->second; });
        if (!known) shownByEnglish_.emplace(value, it->second);
    }
}

std::vector<std::string> ScriptTexts::candidates(const std::string& english) const {
    std::vector<std::string> out;
    auto range = shownByEnglish_.equal_range(english);
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    // "Name*" is first looked up as it stands. Failing that, "Name" is looked up and the star put
    // back on each result.
    if (out.empty() && english.size() > 1 && english.back() == '*') {
        for (auto& text : candidates(english.substr(0, english.size() - 1))) out.push_back(text + "*");
    }
    // The list is thus never empty, which lets translate take front() when it holds one text.
    if (out.empty()) out.push_back(english);
    return out;
}

std::string ScriptTexts::translate(const std::string& rawLine,
                                   const std::function<std::string(const std::vector<std::string>&)>& pick) const {
    using platform::inspect::Driver;
    if (shownByEnglish_.empty()) return rawLine;
    auto line = Driver::trim(rawLine);
    auto space = line.find(' ');
    if (space == std::string::npos) return line;
    const std::string verb = line.substr(0, space);
    const std::string rest = Driver::trim(line.substr(space + 1));
    auto shown = [&](const std::string& text) {
        auto options = candidates(text);
        return options.size() == 1 ? options.front() : pick(options);
    };
    // Steps that carry other steps, one right after the other (" then "): each is translated as
    // it would be alone; the host's own texts ("Order again") and what follows " and relaunch"
    // (a launch file) stay.
    auto steps = [&](const std::string& actions) {
        std::string out;
        std::size_t from = 0;
        for (;;) {
            // In "tap A then tap B" the separator is found at 5, so "tap A" is translated and the
            // next step starts at 11.
            const auto at = actions.find(" then ", from);
            out += translate(actions.substr(from, at == std::string::npos ? std::string::npos : at - from), pick);
            if (at == std::string::npos) return out;
            out += " then ";
            from = at + 6;
        }
    };
    if (verb == "hurry") return verb + " " + steps(rest);
    if (verb == "dismiss" && rest.rfind("after ", 0) == 0) {
        const auto relaunch = rest.find(" and relaunch");
        // For "after tap Pay and relaunch b.json" relaunch is 13, so the 7 characters from 6 on,
        // "tap Pay", are translated.
        const std::string actions = rest.substr(6, relaunch == std::string::npos ? std::string::npos : relaunch - 6);
        return verb + " after " + steps(actions) + (relaunch == std::string::npos ? "" : rest.substr(relaunch));
    }
    // Verbs that name one text on the screen, and those that name a field or row, then " = ".
    static const char* const wholeText[] = {"tap", "touch", "select", "item", "wait", "return", "clear", "absent"};
    static const char* const leadingText[] = {"type", "paste", "delete", "pick"};
    if (std::find(std::begin(wholeText), std::end(wholeText), verb) != std::end(wholeText))
        return verb + " " + shown(rest);
    if (std::find(std::begin(leadingText), std::end(leadingText), verb) != std::end(leadingText)) {
        auto eq = rest.find(" = ");
        if (eq == std::string::npos) return line;
        // The tail from " = " on is copied unchanged: what is typed, or the choice of a pick, is
        // not looked up.
        return verb + " " + shown(Driver::trim(rest.substr(0, eq))) + rest.substr(eq);
    }
    return line;
}
