#pragma once
// The common type of the loyalty history pages and entries; screens hold items under it and tell
// the kinds apart with a type test (dynamic_cast / dynamic_pointer_cast).

namespace vorek {

/// Marker base of the loyalty history records; it asks nothing of them.
struct HistoryItemProtocol {
    HistoryItemProtocol() = default;
    HistoryItemProtocol(const HistoryItemProtocol&) = default;
    HistoryItemProtocol(HistoryItemProtocol&&) = default;
    HistoryItemProtocol& operator=(const HistoryItemProtocol&) = default;
    HistoryItemProtocol& operator=(HistoryItemProtocol&&) = default;
    virtual ~HistoryItemProtocol() = default;
};

} // namespace vorek
