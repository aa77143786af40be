#pragma once

#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildRaid.h"
#include "server/game/Guilds.h"
#include "support/RulesFixture.h"

namespace orvex {

/// For the raid rules: a guild that the player founded a day ago, with the other player as its plain member and 50
/// raid stamina, both players prepared.
class GuildRaidFixture : public RulesFixture {
protected:
    GuildRaidFixture()
    {
        BecomeVeteran();
        local.Edit(other.number(), server::MakeVeteran);
        const auto founded = client.Ask<P_GUILD_CREATE_ACK>(
            Whole(New<P_GUILD_CREATE_REQ>().SetName("Lanterns").SetType(EGuildType::EGT_PUBLIC_FREE).SetSymbol(3)));
        guild = founded.GuildInfo().Guid();
        EXPECT_EQ(other.Ask<P_GUILD_JOIN_ACK>(New<P_GUILD_JOIN_REQ>().SetGuildGuid(guild)).Result(),
                  EResultCode::RC_SUCCESS);
        PassDays(1);
        EditGuild([](server::Guild& g) { g.raidStamina = 50; });
    }

    void EditGuild(const std::function<void(server::Guild&)>& change)
    {
        Edit([&](server::Turn& turn) {
            server::Guilds guilds(turn);
            server::Guild g = guilds.Get(guild);
            change(g);
            guilds.Save(g);
        });
    }

    server::Guild Read()
    {
        std::optional<server::Guild> found;
        Edit([&](server::Turn& turn) { found = server::Guilds(turn).Find(guild); });
        return found.value();
    }

    RawClient other{local};
    P_LOGIN_ACK otherLogin = other.LogIn("second device");
    int guild = 0;
};

} // namespace orvex
