/*
 * Builds a short certificate chain with OpenSSL and returns it as PEM text. Two fresh P-256 keys
 * are made, then a self-signed authority, then a server certificate signed with the authority's
 * key. The order matters because the server certificate takes its issuer name and key identifier
 * from the finished authority. Smart pointers own the keys, certificates and buffers, so an early
 * return frees them.
 */
#include "tools/gateway-sim/src/TlsIdentity.hpp"

#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace gatewaysim {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key newKey() { return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

bool addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context lets the value texts refer to the certificates: "hash" is computed from the
    // subject's public key, "keyid" is copied from the issuer's subject key identifier.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

// A null issuer makes the certificate its own issuer; issuerKey must then be the private half of
// key.
Certificate newCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
                           bool authority) {
    Certificate certificate(X509_new(), &X509_free);
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Starting a minute in the past tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    bool ok = authority ? addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
                              addExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
                              addExtension(certificate.get(), signer, NID_subject_key_identifier, "hash")
                        : addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
                              addExtension(certificate.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
                              addExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth") &&
                              addExtension(certificate.get(), signer, NID_authority_key_identifier, "keyid");
    // Signing comes last because the signature covers every field and extension set above.
    if (!ok || X509_sign(certificate.get(), issuerKey, EVP_sha256()) <= 0) return Certificate(nullptr, &X509_free);
    return certificate;
}

std::string pem(X509* certificate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), certificate);
    char* data = nullptr;
    // data points into the BIO's own memory, so the text is copied before bio is freed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

// The authority's private key is dropped on return, so nothing more can be signed under this
// authority.
TlsIdentity TlsIdentity::generate() {
    Key authorityKey = newKey();
    Key serverKey = newKey();
    if (!authorityKey || !serverKey) return {};
    Certificate authority = newCertificate(authorityKey.get(), "Gateway Simulator Test Authority", 1, nullptr,
                                           authorityKey.get(), true);
    if (!authority) return {};
    Certificate server = newCertificate(serverKey.get(), "127.0.0.1", 2, authority.get(), authorityKey.get(), false);
    if (!server) return {};
    return TlsIdentity{pem(authority.get()), pem(server.get()), pem(serverKey.get())};
}

} // namespace gatewaysim
