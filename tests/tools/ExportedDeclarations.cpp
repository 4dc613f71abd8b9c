// Checks that every function an installed header declares, and leaves to the library to define,
// is exported by an installed library: a host that calls it must link.
//
//   exported_declarations EXPORTED_SYMBOLS INCLUDE_ROOT < AST_DUMPS
//
// AST_DUMPS is clang's JSON dump (-Xclang -ast-dump=json -Xclang -ast-dump-filter=NAMESPACE) of a
// source that includes every installed header; EXPORTED_SYMBOLS lists the mangled names the
// installed libraries define (`nm -D --defined-only`, last column), one a line. Only declarations
// written in a file below INCLUDE_ROOT count. A declaration needs the library when it has no body
// in the headers and is not inline, constexpr, defaulted, deleted, pure or a template's.
// Prints each one that no library exports, with its file and line, and exits 1 if there is any.
#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Node = nlohmann::ordered_json;

struct Declaration {
    std::string file;
    long line = 0;
};

class Scan {
public:
    explicit Scan(std::string includeRoot) : includeRoot_(std::move(includeRoot)) {}

    /// One dump: the dumper writes a location's file and line only when they differ from the
    /// previous location it wrote, so each dump starts afresh.
    void dump(const Node& root) {
        file_.clear();
        line_ = 0;
        walk(root, false);
    }

    /// Declarations that need the library's definition, by mangled name.
    const std::map<std::string, Declaration>& needed() const { return needed_; }
    /// Mangled names the headers themselves define (an out-of-line inline definition, say).
    const std::set<std::string>& defined() const { return defined_; }

private:
    /// Walks a value in the order the dumper wrote it, following the last location written.
    void walk(const Node& value, bool ignored) {
        if (value.is_array()) {
            for (const auto& item : value) walk(item, ignored);
        } else if (value.is_object()) {
            if (value.contains("offset")) {
                // A location; its "includedFrom" is no location of its own.
                if (value.contains("file")) file_ = value["file"].get<std::string>();
                if (value.contains("line")) line_ = value["line"].get<long>();
            } else if (value.contains("kind")) {
                visit(value, ignored);
            } else {
                for (const auto& [key, item] : value.items()) walk(item, ignored);
            }
        }
    }

    static bool flag(const Node& node, const char* key) { return node.contains(key) && node[key].is_boolean() && node[key].get<bool>(); }

    static bool hasBody(const Node& node) {
        if (!node.contains("inner")) return false;
        for (const auto& child : node["inner"]) {
            const auto kind = child.value("kind", "");
            if (kind == "CompoundStmt" || kind == "CXXTryStmt") return true;
        }
        return false;
    }

    /// `ignored`: inside a template, an anonymous namespace or a body, where nothing a host links
    /// to is declared.
    void visit(const Node& node, bool ignored) {
        const std::string kind = node.value("kind", "");
        const bool ignoredBelow = ignored || kind == "ClassTemplateDecl" || kind == "FunctionTemplateDecl" ||
                                  kind == "ClassTemplatePartialSpecializationDecl" || kind == "VarTemplateDecl" ||
                                  kind == "TypeAliasTemplateDecl" || kind == "ConceptDecl" ||
                                  (kind == "NamespaceDecl" && !node.contains("name")) ||
                                  kind.find("Stmt") != std::string::npos || kind.find("Expr") != std::string::npos;
        std::string declFile;
        long declLine = 0;
        for (const auto& [key, value] : node.items()) {
            if (key == "inner") {
                if (!ignoredBelow) consider(node, kind, declFile, declLine);
                walk(value, ignoredBelow);
                continue;
            }
            walk(value, ignoredBelow);
            if (key == "loc") {
                declFile = file_;
                declLine = line_;
            }
        }
        if (!ignoredBelow && !node.contains("inner")) consider(node, kind, declFile, declLine);
    }

    void consider(const Node& node, const std::string& kind, const std::string& file, long line) {
        const bool function = kind == "FunctionDecl" || kind == "CXXMethodDecl" || kind == "CXXConstructorDecl" ||
                              kind == "CXXDestructorDecl" || kind == "CXXConversionDecl";
        const bool variable = kind == "VarDecl";
        if (!function && !variable) return;
        if (!node.contains("mangledName") || flag(node, "isImplicit")) return;
        const auto name = node["mangledName"].get<std::string>();
        const auto storage = node.value("storageClass", "");
        bool definedHere = flag(node, "inline") || flag(node, "constexpr") || flag(node, "consteval");
        if (function) {
            definedHere = definedHere || hasBody(node) || node.contains("explicitlyDefaulted") ||
                          flag(node, "explicitlyDeleted") || flag(node, "pure");
            // A free function declared static is the including file's own.
            if (kind == "FunctionDecl" && storage == "static") return;
        } else {
            // Only a static data member or an extern variable is defined elsewhere.
            const bool declaredElsewhere = storage == "extern" || (storage == "static" && !node.contains("inner"));
            definedHere = definedHere || !declaredElsewhere || node.contains("inner");
            if (storage != "extern" && storage != "static") return;
        }
        if (definedHere) {
            defined_.insert(name);
            return;
        }
        if (file.rfind(includeRoot_, 0) != 0) return;
        needed_.emplace(name, Declaration{file, line});
    }

    std::string includeRoot_;
    std::string file_;
    long line_ = 0;
    std::map<std::string, Declaration> needed_;
    std::set<std::string> defined_;
};

std::string demangled(const std::string& name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    std::free(text);
    return result;
}

/// The dumps, one after the other, each an object whose braces stand alone at the start of a line.
std::vector<std::string> dumps(std::istream& in) {
    std::vector<std::string> result;
    std::string current;
    for (std::string line; std::getline(in, line);) {
        current += line;
        current += '\n';
        if (line == "}") {
            result.push_back(std::move(current));
            current.clear();
        }
    }
    if (current.find_first_not_of(" \n") != std::string::npos) result.push_back(std::move(current));
    return result;
}

/// A constructor or destructor is exported as its complete-object or its base-object variant.
bool exported(const std::set<std::string>& symbols, const std::string& name) {
    if (symbols.count(name)) return true;
    for (const auto& [complete, base] : {std::pair{"C1E", "C2E"}, std::pair{"D1E", "D2E"}}) {
        const auto at = name.find(complete);
        if (at == std::string::npos) continue;
        auto other = name;
        other.replace(at, 3, base);
        if (symbols.count(other)) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: exported_declarations EXPORTED_SYMBOLS INCLUDE_ROOT < AST_DUMPS\n";
        return 2;
    }
    std::ifstream symbolFile(argv[1]);
    if (!symbolFile) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    std::set<std::string> symbols;
    for (std::string line; std::getline(symbolFile, line);)
        if (!line.empty()) symbols.insert(line);

    Scan scan(argv[2]);
    const auto texts = dumps(std::cin);
    for (const auto& text : texts) {
        const auto root = Node::parse(text, nullptr, false);
        if (root.is_discarded()) {
            std::cerr << "not a JSON dump: " << text.substr(0, 80) << "\n";
            return 2;
        }
        scan.dump(root);
    }
    if (texts.empty() || symbols.empty()) {
        std::cerr << "nothing to check: " << texts.size() << " dumps, " << symbols.size() << " exported symbols\n";
        return 2;
    }

    int missing = 0;
    std::size_t checked = 0;
    for (const auto& [name, where] : scan.needed()) {
        if (scan.defined().count(name)) continue;
        ++checked;
        if (exported(symbols, name)) continue;
        ++missing;
        std::cout << where.file << ":" << where.line << ": declared but not exported: " << demangled(name) << "\n";
    }
    std::cout << "installed headers: " << checked << " functions and variables the libraries define, "
              << missing << " of them not exported\n";
    return missing == 0 ? 0 : 1;
}
