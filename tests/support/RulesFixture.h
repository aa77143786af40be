#pragma once

#include "protocol/account/Account.h"
#include "protocol/league/League.h"
#include "server/game/StartingAccounts.h"
#include "server/rules/ArenaPlaces.h"
#include "support/ServerFixture.h"

namespace orvex {

/// For tests that ask for many kinds of reply, and for tables of requests that must be refused.
class RulesFixture : public ServerFixture {
protected:
    struct RefusalCase {
        const char* name;
        WireMessage request;
        EResultCode code;
        /// Changes the account for this case only.
        std::function<void(server::Account&)> prepare = {};
    };

    template <class Request>
    static auto New()
    {
        return Request::CreateBuilder();
    }

    /// The required fields that were left out become zero.
    static WireMessage Whole(const WireBuilder& request) { return server::Completed(request.BuildPartial()); }

    /// Asks, and expects success.
    template <class Reply>
    Reply Granted(const auto& request)
    {
        const auto reply = client.Ask<Reply>(request);
        EXPECT_EQ(reply.Result(), EResultCode::RC_SUCCESS) << reply.ToString();
        return reply;
    }

    EResultCode ResultOf(const WireBuilder& request) { return ResultOf(Whole(request)); }

    EResultCode ResultOf(const WireMessage& request)
    {
        client.Send(request);
        const WireMessage likeTheReply = server::FailureReply(PacketIdOf(request).value(), {}).value();
        // Every reply has its result in field 1, and this one has nothing else.
        return P_ACCOUNT_LINK_ACK::ParseFrom(client.AwaitFrame(PacketIdOf(likeTheReply).value()).body).Result();
    }

    /// Each request gets its code, and leaves the account as it was.
    void ExpectRefusals(const std::vector<RefusalCase>& cases)
    {
        const server::Account original = client.account();
        for (const RefusalCase& each : cases) {
            SCOPED_TRACE(each.name);
            Edit([&](server::Turn& turn) {
                turn.account = original;
                if (each.prepare)
                    each.prepare(turn.account);
            });
            const Json before = ToJson(client.account());
            EXPECT_EQ(ResultOf(each.request), each.code);
            EXPECT_TRUE(ToJson(client.account()) == before);
        }
        Edit([&](server::Turn& turn) { turn.account = original; });
    }

    /// Places the account's first five heroes as its league defence, the second one off the line.
    void SetLeagueDefence()
    {
        const List<int> team = client.account().heroes.Keys();
        Granted<P_DIM_WAR_DECK_CHANGE_ACK>(New<P_DIM_WAR_DECK_CHANGE_REQ>()
                                               .SetSlot1KestrelId(team[0])
                                               .SetSlot1Position(0)
                                               .SetSlot2KestrelId(team[1])
                                               .SetSlot2Position(server::EncodeArenaPlace({40, 30}))
                                               .SetSlot3KestrelId(team[2])
                                               .SetSlot3Position(0)
                                               .SetSlot4KestrelId(team[3])
                                               .SetSlot4Position(0)
                                               .SetSlot5KestrelId(team[4])
                                               .SetSlot5Position(0));
    }

    void BecomeVeteran() { Edit(server::MakeVeteran); }
    void PassDays(int days) { local.clock().Advance(TimeSpan::FromDays(days)); }
    int leader() const { return login.LeaderId(); }
};

} // namespace orvex
