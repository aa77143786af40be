#include "server/web/Platform.h"

#include "platform/io/Digest.h"
#include "platform/io/Encoding.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"

#include <openssl/rand.h>

namespace orvex::server {

REFLECT(Receipt)
{
    FIELDS(itemSeq, price, currency, paymentSeq, purchaseToken);
}

REFLECT(PlatformUser)
{
    FIELDS(number, tokenDigest, identities, receipts, hasLeft, bannedUntil, banReason);
}

namespace {

/// The numbers below belong to the made-up players.
constexpr int64_t NumbersBeforeFirstUser = 1000;
constexpr std::string_view UserIdPrefix = "user-";

std::string MakeToken()
{
    std::array<uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        Fail("Cannot make a token.");
    return Hex::Lower(bytes);
}

std::string DigestOf(const std::string& secret)
{
    return Hex::Lower(Sha256(AsBytes(secret)));
}

bool IsSoldForMoney(Row product)
{
    return product && product.String("m_ePriceType") == "REAL_MONEY";
}

} // namespace

std::string PlatformUser::userId() const
{
    return std::string(UserIdPrefix) + std::to_string(number);
}

Credentials Platform::SignIn(const std::string& provider, const std::string& device)
{
    PlatformUser user = FindIdentity(provider, device).value_or(PlatformUser());
    if (user.number == 0) {
        user.number = NumbersBeforeFirstUser + m_users.NextKey();
        user.identities.Add(provider, DigestOf(device));
    }
    const std::string token = MakeToken();
    user.tokenDigest = DigestOf(token);
    m_users.Save(user.number, user);
    return {user.number, user.userId(), token};
}

std::optional<PlatformUser> Platform::Authenticate(int64_t number, const std::string& token) const
{
    const auto user = m_users.Find(number);
    return user && user->tokenDigest == DigestOf(token) ? user : std::nullopt;
}

std::optional<PlatformUser> Platform::Authenticate(const std::string& userId, const std::string& token) const
{
    if (!userId.starts_with(UserIdPrefix))
        return std::nullopt;
    return Authenticate(Text::TryParse<int64_t>(userId.substr(UserIdPrefix.size())).value_or(0), token);
}

void Platform::Edit(int64_t number, const std::function<void(PlatformUser&)>& change)
{
    PlatformUser user = m_users.Find(number).value();
    change(user);
    m_users.Save(number, user);
}

bool Platform::Link(int64_t number, const std::string& provider, const std::string& device)
{
    if (const auto owner = FindIdentity(provider, device))
        return owner->number == number;
    bool isAdded = false;
    Edit(number, [&](PlatformUser& user) { isAdded = user.identities.TryAdd(provider, DigestOf(device)); });
    return isAdded;
}

std::optional<PlatformUser> Platform::FindIdentity(const std::string& provider, const std::string& device) const
{
    const std::string digest = DigestOf(device);
    for (const PlatformUser& user : m_users.All()) {
        if (user.identities.Get(provider) == digest)
            return user;
    }
    return std::nullopt;
}

List<Row> Platform::products() const
{
    return m_services.tables["Shop_BM"].rows().FindAll(IsSoldForMoney);
}

float Platform::PriceOf(Row product)
{
    // Every 1,200 of the table's base price make a dollar, and the store takes a cent off.
    constexpr int BasePricePerDollar = 1200;
    return static_cast<float>(std::max(1, product.Int("m_iPriceValue") / BasePricePerDollar)) - 0.01f;
}

std::optional<Receipt> Platform::Purchase(int64_t number, int itemSeq)
{
    const Row product = m_services.tables["Shop_BM"].Find(itemSeq);
    if (!IsSoldForMoney(product))
        return std::nullopt;

    const std::string payment = std::to_string(m_services.database.NextNumber("payment"));
    const Receipt receipt{itemSeq, PriceOf(product), Currency, payment, MakeToken()};
    Edit(number, [&](PlatformUser& user) { user.receipts.Add(receipt); });
    return receipt;
}

bool Platform::Consume(int64_t number, int itemSeq, const std::string& purchaseToken)
{
    const auto matches = [&](const Receipt& receipt) {
        return receipt.itemSeq == itemSeq && receipt.purchaseToken == purchaseToken;
    };
    int consumed = 0;
    Edit(number, [&](PlatformUser& user) { consumed = user.receipts.RemoveAll(matches); });
    return consumed > 0;
}

} // namespace orvex::server
