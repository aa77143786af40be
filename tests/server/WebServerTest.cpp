/*
 * Talks to the local gateway and platform servers over real HTTP requests and checks their JSON
 * replies. A device signs in before each test, and the helpers send that user's id and token with
 * their requests. Tests change the user's state by leaving, banning, linking, withdrawing or
 * buying, then ask again to see the effect, so the order of the requests matters.
 */
#include "platform/io/Http.h"
#include "protocol/account/Account.h"
#include "support/ServerFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class WebServerTest : public ServerFixture {
protected:
    // Blocks until the request has finished, so the caller can read its text, status or network
    // error at once.
    static Ref<HttpRequest> Post(const std::string& url, const std::string& body)
    {
        HttpOptions options;
        options.url = url;
        options.method = "POST";
        options.body = body;
        const auto request = MakeRef<HttpRequest>(options);
        request->Wait();
        return request;
    }

    /// As the user that was last signed in.
    Json AskPlatform(const std::string& path, Json::Members members = {})
    {
        // The token is read from the user member at each call, so a test that stores a newer token
        // there goes on with it.
        members.insert(members.end(), {{"userId", user.userId}, {"token", user.token}});
        return Json::Parse(Post(local.platformUrl() + path, Json::Object(members).ToString())->text());
    }

    Json AskGateway(const std::string& token, const char* restore = "N")
    {
        const Json request = Json::Object({{"Guid", user.userId}, {"Token", token}, {"AccountRestore", restore}});
        return Json::Parse(Post(local.gatewayUrl(), request.ToString())->text());
    }

    // The gateway's reply is an array: the result is in element 1, the user in 0, the server list
    // in 2 and the user's own groups in 3.
    static EResultCode CodeOf(const Json& reply) { return EResultCode(reply[1]["ResultCode"]["ResultCode"].AsInt()); }

    Credentials user = local.SignIn("device");
};

TEST_F(WebServerTest, TheGatewayListsTheGroupsToAValidTokenOnly)
{
    const Json reply = AskGateway(user.token);
    ASSERT_EQ(CodeOf(reply), RC_SUCCESS);
    EXPECT_EQ(reply[0]["Guid"].AsLong(), client.number());
    // Group numbers start at 1 and the list at 0, so entry 1 belongs to group 2.
    EXPECT_EQ(reply[2]["ServerList"][1]["ServerPort"].AsInt(), local.gamePort(2));
    EXPECT_EQ(reply[2]["ServerList"][0]["ChatServerPort"].AsInt(), local.chatPort(1));
    EXPECT_EQ(reply[3]["UserServerList"].ToString(), "[1]");

    EXPECT_EQ(CodeOf(AskGateway("guess")), RC_PLINTH_AUTH_FAIL);
    // Text that is not JSON gets HTTP status 400, whereas a wrong token gets a normal reply with a
    // result code inside.
    EXPECT_EQ(Post(local.gatewayUrl(), "{")->responseCode(), 400);
    HttpRequest::TrustCertificates("");
    EXPECT_TRUE(Post(local.gatewayUrl(), "{}")->isNetworkError());
}

TEST_F(WebServerTest, TheGatewayRestoresALeftAccountAndExplainsABan)
{
    client.Ask<P_PLINTH_ACCOUNT_LEAVE_ACK>(P_PLINTH_ACCOUNT_LEAVE_REQ::CreateBuilder());
    EXPECT_EQ(CodeOf(AskGateway(user.token)), RC_DELETED_ACCOUNT);
    // Asking with "Y" brings the account back, which the plain request after it confirms. The
    // request before it, with the default "N", leaves the account deleted.
    EXPECT_EQ(AskGateway(user.token, "Y")[1]["ResultCode"]["AccountRestore"].AsString(), "Y");
    EXPECT_EQ(CodeOf(AskGateway(user.token)), RC_SUCCESS);

    local.Ban(user.userNumber, TimeSpan::FromDays(1), 5);
    const Json ban = AskGateway(user.token)[1]["ResultCode"];
    // The end is compared to the second, so the server's clock must not be moved between the ban
    // and this check.
    EXPECT_EQ(ban["Endtime"].AsInt(), local.clock().now() + SecondsPerDay);
    EXPECT_EQ(ban["Reason"].AsString(), "5");
}

TEST_F(WebServerTest, ALinkedIdentityLeadsToTheSameUserUntilWithdrawal)
{
    // Takes the facebook identity for a user of its own. The result is dropped on purpose: the
    // user member stays the guest, whose attempt to link that taken identity is refused.
    local.SignIn("device", "facebook");
    EXPECT_TRUE(AskPlatform("/link", {{"provider", "facebook"}, {"device", "device"}}).Contains("error"));
    const Json::Members identity = {{"provider", "google"}, {"device", "device"}};
    EXPECT_EQ(AskPlatform("/link", identity)["mappings"].ToString(), R"(["guest","google"])");

    const Json signedIn = AskPlatform("/login", identity);
    EXPECT_EQ(signedIn["userId"].AsString(), user.userId);
    user.token = signedIn["token"].AsString();
    EXPECT_FALSE(AskPlatform("/withdraw").Contains("error"));
    // Withdrawal ends the use of the token, and the same google identity then leads to a new user
    // id.
    EXPECT_TRUE(AskPlatform("/unconsumed").Contains("error"));
    EXPECT_NE(AskPlatform("/login", identity)["userId"].AsString(), user.userId);
}

TEST_F(WebServerTest, AReceiptIsConsumedOnceAndOnlyForItsProduct)
{
    const int item = AskPlatform("/products")["items"][0]["itemSeq"].AsInt();
    EXPECT_TRUE(AskPlatform("/purchase", {{"itemSeq", -1}}).Contains("error"));
    const std::string token = AskPlatform("/purchase", {{"itemSeq", item}})["purchaseToken"].AsString();
    EXPECT_EQ(AskPlatform("/unconsumed")["receipts"].Count(), 1);

    Edit([&](Turn& turn) {
        // The wrong product is tried first, to show that a refused attempt does not use up the
        // receipt. The repeat after the success shows that the receipt counts once.
        EXPECT_FALSE(turn.platform.Consume(user.userNumber, item + 1, token));
        EXPECT_TRUE(turn.platform.Consume(user.userNumber, item, token));
        EXPECT_FALSE(turn.platform.Consume(user.userNumber, item, token));
    });
    EXPECT_EQ(AskPlatform("/unconsumed")["receipts"].Count(), 0);
}

} // namespace
} // namespace orvex::server
