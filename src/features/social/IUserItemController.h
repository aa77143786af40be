#pragma once

#include "platform/ui/RecyclingList.h"
#include "state/social/GameUser.h"

#include <optional>

namespace orvex {

/// The friends window's scrolling list of players.
class IUserItemController final : public RecyclingList<Ref<IUser>> {
public:
    static void Describe(Type<IUserItemController>& type);

    using Users = List<Ref<IUser>>;

    /// Without a list, shows the one that was given last; nothing when there never was one.
    void InitIUserList(std::optional<Users> lstIUsers, bool bReset);

private:
    void OnStart() override;

    std::optional<Users> m_lstIUsers;
};

} // namespace orvex
