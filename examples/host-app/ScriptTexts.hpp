#pragma once
// A customer's script is written once, in English. Run with the platform in another language, the
// library shows its texts from that localisation of its string table; this maps each English text
// of the table that a script names to the text the library shows instead, so that the same script
// drives the run in every language the library ships. Texts the table does not hold (identifiers,
// amounts, the gateway's data, the design's fixed English texts) are left as they are.
#include <functional>
#include <map>
#include <string>
#include <vector>

class ScriptTexts {
public:
    /// The library's own table "Target": English from its "en" localisation, shown texts from the
    /// localisation the platform chose for the bundle. Maps nothing when that choice is English.
    static ScriptTexts forLibrary();
    /// From two tables of the same keys (the English one and the shown one).
    ScriptTexts(const std::map<std::string, std::string>& english, const std::map<std::string, std::string>& shown);

    /// Every text the library may show for `english` (a required row's title may end in "*"): one
    /// per key that reads so in English; `english` itself when no key does.
    std::vector<std::string> candidates(const std::string& english) const;

    /// `line` with the texts of its action in the shown language. A text with several candidates
    /// takes the first that `pick` chooses from the list (it gets all of them).
    std::string translate(const std::string& line,
                          const std::function<std::string(const std::vector<std::string>&)>& pick) const;

private:
    ScriptTexts() = default;
    std::multimap<std::string, std::string> shownByEnglish_;
};
