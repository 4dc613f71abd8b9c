/*
 * Converts between property lists and JSON by way of libplist's node tree. Reading picks the
 * binary or XML parser from the leading bytes, copies the tree into JSON recursively and frees it;
 * writing builds a tree from JSON, prints it as XML and frees it. The mapping loses some types:
 * data becomes Base64 text and dates become numbers, so writing such a value back gives a string
 * and a real.
 */
#include "platform/foundation/PropertyList.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/FileIO.hpp"

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <plist/plist.h>

namespace platform {
namespace {

// Seconds between 1970-01-01 and the property-list epoch 2001-01-01.
constexpr double kPlistEpochOffset = 978307200.0;

Json toJson(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Json(b != 0);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        // A stored -1 arrives as 18446744073709551615, above the signed maximum, and the cast
        // restores -1; a value such as 5 stays unsigned.
        plist_get_uint_val(node, &v);
        // Negative integers come back as their two's complement.
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Json(static_cast<int64_t>(v));
        return Json(v);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Json(d);
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        Json j = std::string(s ? s : "");
        std::free(s);
        return j;
    }
    case PLIST_KEY: {
        char* s = nullptr;
        plist_get_key_val(node, &s);
        Json j = std::string(s ? s : "");
        std::free(s);
        return j;
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        // The explicit length keeps zero bytes inside the data, which a plain C string would cut
        // at the first one.
        Json j = base64Encode(Data(bytes ? bytes : "", bytes ? length : 0));
        std::free(bytes);
        return j;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // The result counts seconds from 1970: one and a half seconds past the 2001 epoch gives
        // 978307201.5.
        return Json(kPlistEpochOffset + sec + usec / 1e6);
    }
    case PLIST_ARRAY: {
        Json arr = Json::array();
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) arr.push_back(toJson(plist_array_get_item(node, i)));
        return arr;
    }
    case PLIST_DICT: {
        Json obj = Json::object();
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        while (true) {
            char* key = nullptr;
            plist_t value = nullptr;
            // The key is a copy that the loop must free, while the value still belongs to the tree
            // and must not be freed here. A null key marks the end.
            plist_dict_next_item(node, it, &key, &value);
            if (!key) break;
            // Should a key occur twice, the later value replaces the earlier one but keeps its
            // position.
            obj[std::string(key)] = toJson(value);
            std::free(key);
        }
        std::free(it);
        return obj;
    }
    default:
        return Json(nullptr);
    }
}

plist_t fromJson(const Json& j) {
    if (j.is_object()) {
        plist_t dict = plist_new_dict();
        // The dictionary takes ownership of each child, as arrays do below, so freeing the root
        // releases the whole tree.
        for (auto it = j.begin(); it != j.end(); ++it) plist_dict_set_item(dict, it.key().c_str(), fromJson(it.value()));
        return dict;
    }
    if (j.is_array()) {
        plist_t arr = plist_new_array();
        for (const auto& e : j) plist_array_append_item(arr, fromJson(e));
        return arr;
    }
    if (j.is_boolean()) return plist_new_bool(j.get<bool>() ? 1 : 0);
    if (j.is_number_integer()) return plist_new_uint(static_cast<uint64_t>(j.get<int64_t>()));
    // Must follow the integer test, because is_number is true for integers too and would turn 3
    // into a real.
    if (j.is_number()) return plist_new_real(j.get<double>());
    if (j.is_string()) return plist_new_string(j.get<std::string>().c_str());
    // Property lists have no null, so a JSON null is written as an empty string and reads back as
    // one.
    return plist_new_string("");
}

} // namespace

std::optional<Json> PropertyList::parse(const Data& bytes) {
    // libplist takes a 32-bit length, so larger input is refused before the casts below could
    // shorten it.
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    plist_t root = nullptr;
    if (bytes.rfind("bplist00", 0) == 0) {
        plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    } else {
        plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    }
    // The root stays null when the parser rejects the bytes.
    if (!root) return std::nullopt;
    Json j = toJson(root);
    plist_free(root);
    return j;
}

std::optional<Json> PropertyList::readFile(const std::string& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return parse(*bytes);
}

Data PropertyList::toXml(const Json& value) {
    plist_t root = fromJson(value);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // With no output from the conversion the result is empty data.
    Data out(xml ? xml : "", xml ? length : 0);
    std::free(xml);
    plist_free(root);
    return out;
}

} // namespace platform
