#pragma once

#include "platform/scene/Component.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Image;
class Label;

/// One guild's name, join rule, level, introduction, notice, members, country and symbol. The player's own guild's
/// block follows the guild as it changes; a search line is filled once.
class UIGuildBasicInfo final : public Component {
public:
    static void Describe(Type<UIGuildBasicInfo>& type);

    void InitBasicInfo(const S_GUILD_BASIC_INFO& basicInfo);
    void SetGuildName(const std::string& name);
    void SetJoinType(EGuildType eType);
    void SetJoinLevel(int level);
    void SetMemberCount(int count, int max);
    void SetCountryCode(int code);
    void SetGuildSymbol(int symbol);
    void OnChangedGuildIntro(const std::string& intro);
    void OnChangedGuildNotice(const std::string& notice);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnChangedJoinType(EGuildType eType);
    void OnChangedJoinLevel(ObInt& level);
    void OnChangedGuildMember(const GuildManager::Members& members);
    void OnChangedMaxMember(ObInt& max);
    void OnChangedCountryCode(ObInt& code);
    void OnChangedGuildSymbol(ObInt& symbol);

    bool m_bPlayerGuildInfo = false;
    Handle<Label> m_txtGuildName, m_txtJoinType, m_txtLimitLevel, m_txtGuildIntro, m_txtGuildNotice;
    Handle<Label> m_txtMemberCount, m_txtCountry;
    Handle<Node> m_objJoinFree, m_objJoinAccept, m_objJoinInvitation;
    Handle<Image> m_imgGuildSymbol;
    bool m_bSubscribed = false;
};

} // namespace orvex
