#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class AspectFitter;
class Label;
class SkeletonGraphic;
class UIAsyncSprite;

/// Congratulates the player on a new account level: the level, the stamina maximum and the highest hero level before
/// and after, and the next content on the unlock ladder, opened now or still locked.
class UIPopupUserLevelUp final : public UIPopupWindowBase {
public:
    /// One rung of the ladder of contents that open with the account level.
    struct UnlockStep {
        int level = 0;
        std::string iconPath;
        std::string nameKey;
    };

    static void Describe(Type<UIPopupUserLevelUp>& type);

    /// The ladder in its fixed order, with the levels of the current tables.
    static List<UnlockStep> UnlockLadder();

    void InitUserLevelUp();
    void SetContent(const std::string& iconPath, const std::string& name);
    void SetContentLock(int level, int prevLevel, int nextLevel, const std::string& iconPath);
    void OnLoadComplete();

private:
    Handle<Label> m_txtUserLevel;
    Handle<Label> m_txtPrevMaxStamina, m_txtCurrMaxStamina;
    Handle<Label> m_txtPrevMaxKestrelLv, m_txtCurrMaxKestrelLv;
    Handle<Node> m_objContent;
    Handle<UIAsyncSprite> m_sprContentIcon;
    Handle<Label> m_txtContentHeading;
    Handle<Label> m_txtContentName;
    Handle<Node> m_objLock;
    Handle<UIAsyncSprite> m_sprContentLock;
    Handle<Label> m_txtContentLock;
    Handle<AspectFitter> m_compRatioFitter;
    Handle<Node> m_objUnlockFx;
    Handle<SkeletonGraphic> m_skeletonGraphic;
};

} // namespace orvex
