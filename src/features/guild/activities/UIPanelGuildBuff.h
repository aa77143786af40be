#pragma once

#include "foundation/CachedComponent.h"
#include "foundation/StringData.h"
#include "state/guild/GuildBuffInfo.h"

namespace orvex {

class Image;
class Label;
class UIGridRoot;

/// One buff of the guild: its name with the bonus, and the time it still runs.
class UIGuildBuffIcon final : public Component {
public:
    static void Describe(Type<UIGuildBuffIcon>& type);

    void InitBuffIcon(const Ref<GuildBuffInfo>& info);
    /// After a change of language.
    void RefreshUI();
    void SetSelected(bool bSelected);
    void UpdateRemainSeconds();
    void OnClickBuffIcon();
    /// Reaches the tab that holds the icon.
    void OnClickIcon();

    const Ref<GuildBuffInfo>& guildBuffInfo() const { return m_guildBuffInfo; }
    int buffID() const { return m_guildBuffInfo->buffID(); }
    const std::string& buffName() const { return m_szName; }
    const std::string& buffDesc() const { return m_szDesc; }
    const std::string& buffApplyPeriod() const { return m_szApplyPeriod; }
    int buffPrice() const { return m_guildBuffInfo->buffPrice(); }
    const List<GuildBuffLog>& logList() const { return m_guildBuffInfo->logList(); }

private:
    void OnUpdate() override { UpdateRemainSeconds(); }
    void refreshNameDesc();
    void refreshRemainTime();
    void setNotApply();

    Handle<Label> m_txtName, m_txtRemainTime;
    Handle<Image> m_imgIcon;
    Handle<Node> m_objSelectFrame;
    Ref<GuildBuffInfo> m_guildBuffInfo;
    std::string m_szName, m_szDesc, m_szApplyPeriod;
    int m_iEndRemainSecondsOnUI = -1;
};

/// One purchase of a buff: its period and its buyer.
class UIGuildBuffLog final : public Component {
public:
    static void Describe(Type<UIGuildBuffLog>& type);

    void InitGuildBuffLog(const GuildBuffLog& log);

private:
    Handle<Label> m_txtDateBegin, m_txtDateEnd, m_txtUserNick;
};

/// The buff tab of the guild lobby: every buff, the chosen one's description, price and purchases, and buying it.
class UIPanelGuildBuff final : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildBuff>& type);

    void SetSelectedBuff(const Handle<UIGuildBuffIcon>& uiIcon);
    void OnChangedLanguage(LANGUAGE eLanguage);
    void OnChangedGuildBuffHistory(const Ref<GuildBuffInfo>& info);
    void OnClickIcon(const Handle<UIGuildBuffIcon>& uiIcon);
    void OnClickBuy();

    const Handle<UIGuildBuffIcon>& selectedIcon() const { return m_selBuffIcon; }
    const std::optional<List<Handle<UIGuildBuffIcon>>>& icons() const { return m_lstGuildBuffIcon; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void refreshSelectedBuffInfo();
    void refreshHistroyList();
    void OnBuyConfirmed();

    Handle<UIGridRoot> m_objBuffList, m_objLogList;
    Handle<Label> m_txtItemName, m_txtDesc, m_txtApplyPeriod, m_txtPrice;
    std::optional<List<Handle<UIGuildBuffIcon>>> m_lstGuildBuffIcon;
    Handle<UIGuildBuffIcon> m_selBuffIcon;
    bool m_bSubscribed = false;
};

} // namespace orvex
