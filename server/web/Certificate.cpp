#include "server/web/Certificate.h"

#include "platform/io/File.h"

#include <filesystem>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace orvex::server {

namespace {

constexpr long ValidBeforeSeconds = 24 * 3600;
constexpr int ValidDays = 20 * 365;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool hasWorked)
{
    if (!hasWorked)
        Fail("Cannot make the server's certificate.");
}

void AddExtension(X509* certificate, int kind, const char* value)
{
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSign(EVP_PKEY* key)
{
    Owned<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    Check(certificate && X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -ValidBeforeSeconds));
    Check(X509_time_adj_ex(X509_getm_notAfter(certificate), ValidDays, 0, nullptr));

    X509_NAME* name = X509_get_subject_name(certificate);
    const ByteView title = AsBytes("Orvex local server");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title.data(), static_cast<int>(title.size()), -1, 0));
    Check(X509_set_issuer_name(certificate, name));

    // Trusting it vouches for loopback and for nothing else.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    Check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

std::string ToPem(const std::function<int(BIO*)>& write)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    Check(memory && write(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

void WritePrivately(const std::string& path, const std::string& text)
{
    using std::filesystem::perms;
    File::WriteAllText(path, "");
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    File::AppendText(path, text);
}

} // namespace

Certificate Certificate::InFolder(const std::string& folder)
{
    Certificate files{Path::Combine(folder, "certificate.pem"), Path::Combine(folder, "key.pem")};
    if (File::Exists(files.file) && File::Exists(files.keyFile))
        return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr);
    const Owned<X509> certificate = SelfSign(key.get());
    WritePrivately(files.keyFile, ToPem([&](BIO* pem) {
                       return PEM_write_bio_PrivateKey(pem, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                   }));
    File::WriteAtomically(files.file,
                          AsBytes(ToPem([&](BIO* pem) { return PEM_write_bio_X509(pem, certificate.get()); })));
    return files;
}

} // namespace orvex::server
