#pragma once

#include "platform/runtime/TypeInfo.h"
#include "server/core/Services.h"

namespace orvex::server {

/// A payment in the store that the game has not delivered yet.
struct Receipt {
    static void Describe(Type<Receipt>& type);

    /// The paid shop's row.
    int itemSeq = 0;
    float price = 0;
    std::string currency;
    std::string paymentSeq;
    std::string purchaseToken;
};

/// A person's account on the game platform. Its number is also the user number in every server group.
struct PlatformUser {
    static void Describe(Type<PlatformUser>& type);

    std::string userId() const;

    int64_t number = 0;
    /// Only a digest of the access token is kept.
    std::string tokenDigest;
    /// The device by identity provider, in the order in which they were linked.
    Dictionary<std::string, std::string> identities;
    List<Receipt> receipts;
    bool hasLeft = false;
    int bannedUntil = 0;
    int banReason = 0;
};

/// What the platform's SDK holds after a login.
struct Credentials {
    int64_t userNumber = 0;
    std::string userId;
    std::string token;
};

/// The game platform's accounts and its store, in which nothing costs real money.
class Platform {
public:
    explicit Platform(Services& services) : m_services(services), m_users(services.database, "user") {}

    /// Finds or makes the user of an identity and gives a new token. `device` is a secret that the client made up, and
    /// stands for the person at every provider.
    Credentials SignIn(const std::string& provider, const std::string& device);
    /// Nothing unless the token is that user's.
    std::optional<PlatformUser> Authenticate(int64_t number, const std::string& token) const;
    std::optional<PlatformUser> Authenticate(const std::string& userId, const std::string& token) const;
    std::optional<PlatformUser> Find(int64_t number) const { return m_users.Find(number); }
    /// Changes and saves a user, who must exist.
    void Edit(int64_t number, const std::function<void(PlatformUser&)>& change);
    /// False when the identity belongs to another user, or the user has another at that provider.
    bool Link(int64_t number, const std::string& provider, const std::string& device);

    /// The paid shop's rows that cost money.
    List<Row> products() const;
    /// Nothing for an unknown product.
    std::optional<Receipt> Purchase(int64_t number, int itemSeq);
    /// Takes a receipt of that product from the user. False when there is none, as on a second attempt.
    bool Consume(int64_t number, int itemSeq, const std::string& purchaseToken);

    static constexpr auto Currency = "USD";
    static float PriceOf(Row product);

private:
    std::optional<PlatformUser> FindIdentity(const std::string& provider, const std::string& device) const;

    Services& m_services;
    Shelf<PlatformUser> m_users;
};

} // namespace orvex::server
