#pragma once

#include "platform/runtime/Color.h"
#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class KestrelData;
class Label;
class UICharacterModel;

/// The hero won on the power board or bought in the hero shop, or the hero whose pieces came instead, as a model with
/// a line about the pieces. Its model hides while another window is on top.
class UIPopupKestrelReward final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupKestrelReward>& type);

    void InitKestrelReward(const S_GACHA_REWARD& rewardInfo);
    void InitKestrelShopReward(const List<S_REWARD>& lstRewardInfo);
    void ShowModel(bool bShow);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    const Ref<const KestrelData>& shownKestrel() const { return m_shownKestrel; }

private:
    void ShowKestrel(const Ref<const KestrelData>& kestrelData, bool bIdle);
    void ShowPieceLine(const std::string& text, Color colour);

    Handle<UICharacterModel> m_compCharacterModel;
    /// "New Hero", or for pieces of a hero already owned what came instead.
    Handle<Label> m_txtTitle;
    Handle<Label> m_txtAlreadyOwnKestrelDesc;
    Handle<Label> m_txtKestrelPieceCount;
    Color originalDescColor = Color::white;
    Color kestrelShopEventDescColor = Color::white;
    Ref<const KestrelData> m_shownKestrel;
};

} // namespace orvex
