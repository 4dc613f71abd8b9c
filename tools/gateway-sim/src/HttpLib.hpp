#pragma once
// cpp-httplib with the features the simulator is built with (TLS, gzip and brotli), whoever
// compiles the including source: the build passes them from the package's own flags, and a source
// compiled alone (a tool, an editor) gets the same ones here, so every includer sees one httplib.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT 1
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT 1
#endif
#include <httplib.h>
