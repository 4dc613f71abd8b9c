// The installed library's version is the version its package declares.
#include "sdk/VorekVersion.hpp"

#include <iostream>

int main() {
    const std::string version = vorek::frameworkVersion();
    std::cout << "library " << version << ", package " << VOREK_PACKAGE_VERSION << "\n";
    return version == VOREK_PACKAGE_VERSION ? 0 : 1;
}
