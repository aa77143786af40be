#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class UIGridRoot;

/// A tower's friends, as a popup. The tower screens show their friends' floors themselves, so nothing opens it.
class UIPopupTowerFriends final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTowerFriends>& type);

    /// Empties the list.
    void InitWindow();

private:
    Handle<UIGridRoot> m_gridRoot;
};

/// A row of that popup, which shows nothing by itself.
class UITowerFriendsItem final : public Component {
public:
    static void Describe(Type<UITowerFriendsItem>& type);
};

} // namespace orvex
