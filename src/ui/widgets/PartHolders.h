#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;

/// Lets a clip of the summoning screen show and hide nodes.
class UIGatchaEventListner final : public Component {
public:
    static void Describe(Type<UIGatchaEventListner>& type);

    void SetActiveTargetObjects(int iActive);

private:
    List<Handle<Node>> m_lstTargetObject;
};

/// One line of another player's records.
class UIPopupOtherUserInfoContentItem final : public Component {
public:
    static void Describe(Type<UIPopupOtherUserInfoContentItem>& type);

    void SetInfo(std::string_view name, std::string_view desc);

private:
    Handle<Label> m_txtName;
    Handle<Label> m_txtDesc;
};

/// The parts of a special skill's tooltip in battle.
class UIInGameHUDToolTip final : public Component {
public:
    static void Describe(Type<UIInGameHUDToolTip>& type);

    Handle<Image> box;
    Handle<Label> text;
};

/// Marks an item of the power pass.
class UIPanelPowerPassItem final : public Component {
public:
    static void Describe(Type<UIPanelPowerPassItem>& type);
};

} // namespace orvex
