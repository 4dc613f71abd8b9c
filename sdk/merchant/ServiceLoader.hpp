#pragma once
// The screen-blocking progress indicator as the gateway services of this folder drive it. Kept
// behind two calls so that the services do not depend on the screen layer; each show is paired
// with one dismiss, and the indicator stays up while any pairing is open.
namespace vorek {

class ServiceLoader {
public:
    static void show();
    static void dismiss();
    /// Whether a show is still waiting for its dismiss.
    static bool isShown();
};

} // namespace vorek
