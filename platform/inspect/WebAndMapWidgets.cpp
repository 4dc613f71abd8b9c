// Inspect entries of the web view (its current URL and the page's title) and the map view (its
// camera, flags and markers, then the views laid over it).
#include "platform/inspect/Widgets.hpp"
#include "platform/maps/MapView.hpp"
#include "platform/webkit/WebView.hpp"

#include <cstdio>

using namespace platform;

PLATFORM_INSPECT_WIDGET(WebView, {
    .render =
        [](WebView& w, inspect::Renderer& r, int depth) {
            std::string s = "web " + inspect::inQuotes(w.url() ? w.url()->absoluteString() : "");
            if (w.title()) s += " title " + inspect::inQuotes(*w.title());
            if (w.isLoading()) s += " (loading)";
            r.line(depth, s);
        },
    .text = [](const WebView& w) { return w.title().value_or(""); },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(MapView, {
    .render =
        [](MapView& m, inspect::Renderer& r, int depth) {
            char camera[96];
            std::snprintf(camera, sizeof camera, "map %.6f,%.6f zoom %g", m.camera().target.latitude, m.camera().target.longitude,
                          static_cast<double>(m.camera().zoom));
            std::string s = camera;
            if (m.myLocationEnabled) s += " (my location)";
            if (m.mapStyle) s += " (styled)";
            r.line(depth, s);
            for (auto& marker : m.markers()) r.line(depth + 1, "marker " + inspect::inQuotes(marker->title.value_or("")));
            for (auto& sub : m.subviews()) r.view(depth + 1, *sub);
        },
})
