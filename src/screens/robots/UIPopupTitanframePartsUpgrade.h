#pragma once

#include "tables/records/characters/CharacterStats.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class AudioSource;
class Label;
class TitanframeInfo;
class UIAsyncSprite;
class UIGridRoot;

/// The result of finished part upgrades: the robot at its new total level, then each upgraded part in turn with its
/// new level, its stats and their gains. OK moves to the next part, and closes after the last.
class UIPopupTitanframePartsUpgrade final : public UIFocusWindow {
public:
    static void Describe(Type<UIPopupTitanframePartsUpgrade>& type);

    void InitPopup(int iTitanframeId, int iPartsId);
    /// The popup keeps a copy of the list; nothing happens without one.
    void InitPopup(int iTitanframeId, const std::optional<List<int>>& lstPartsId);
    void OnClickOK();
    /// Of the list's entries, those shown or passed over so far.
    int shownCount() const { return m_iPartsCount; }

private:
    void OnCreate() override;
    void ClearPopup();
    void InitTitanframeInfo();
    void InitTitanframePartsInfo(int iIndex);
    void SetPartsStat(const Handle<UIGridRoot>& grid, const CharacterStats& current, const CharacterStats& previous);

    Handle<UIAsyncSprite> m_compTitanframeIcon, m_compSeriesIcon, m_compPartsIcon;
    Handle<Label> m_txtTitanframeName, m_txtTitanframeLevel, m_txtPartsName, m_txtPartsLevel;
    Handle<UIGridRoot> m_gridRootStat;
    Handle<Node> m_objUpgradeEffect;
    Handle<AudioSource> m_audioSource;
    int m_iPartsCount = 0;
    int m_iTitanframeId = 0;
    List<int> m_lstUpgradePartsId;
    Ref<TitanframeInfo> m_titanframeInfo;
    Handle<Node> m_objEffectInstance;
};

} // namespace orvex
