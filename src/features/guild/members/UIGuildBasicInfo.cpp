/*
 * Shows one guild's details in whichever labels and pictures the layout provides; a missing one is
 * skipped. It works in two ways. With m_bPlayerGuildInfo set, OnStart subscribes to GuildManager
 * and the OnChanged methods keep the block up to date until OnDestroy; otherwise the owner passes
 * a S_GUILD_BASIC_INFO to InitBasicInfo. Both ways end in the same setters. The join type has to
 * be written before the join level, because the two may share one label.
 */
#include "features/guild/members/UIGuildBasicInfo.h"

#include "assets/AssetManager.h"
#include "features/guild/members/UIPopupGuildCountrySelect.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/guild/GuildSymbolData.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UIGuildBasicInfo, Component)
{
    // Nothing in this class assigns m_bPlayerGuildInfo; its value comes in through this list.
    FIELDS(m_bPlayerGuildInfo, m_txtGuildName, m_txtJoinType, m_txtLimitLevel, m_txtGuildIntro, m_txtGuildNotice);
    FIELDS(m_txtMemberCount, m_txtCountry, m_objJoinFree, m_objJoinAccept, m_objJoinInvitation, m_imgGuildSymbol);
}

using enum EGuildType;

void UIGuildBasicInfo::OnStart()
{
    if (!m_bPlayerGuildInfo || !GuildManager::IsInstantiated())
        return;
    const auto guild = GuildManager::Instance();
    // Set only once the subscriptions are about to be made, so OnDestroy does not try to remove
    // handlers that were never added.
    m_bSubscribed = true;
    guild->onGuildName.Add(this, &UIGuildBasicInfo::SetGuildName);
    // The events are followed by a direct call with the present value, so the block is filled
    // before the first change. The observers below pass true instead.
    SetGuildName(guild->GuildName());
    guild->onGuildIntro.Add(this, &UIGuildBasicInfo::OnChangedGuildIntro);
    OnChangedGuildIntro(guild->GuildIntro());
    guild->onGuildNotice.Add(this, &UIGuildBasicInfo::OnChangedGuildNotice);
    OnChangedGuildNotice(guild->GuildNotice());
    guild->onJoinType.Add(this, &UIGuildBasicInfo::OnChangedJoinType);
    OnChangedJoinType(guild->JoinType());
    guild->JoinLevel().AddObserver({this, &UIGuildBasicInfo::OnChangedJoinLevel}, true);
    guild->GuildSymbol().AddObserver({this, &UIGuildBasicInfo::OnChangedGuildSymbol}, true);
    guild->CountryCode().AddObserver({this, &UIGuildBasicInfo::OnChangedCountryCode}, true);
    guild->onGuildMembers.Add(this, &UIGuildBasicInfo::OnChangedGuildMember);
    // This also writes the member count.
    guild->MaxMemberCount().AddObserver({this, &UIGuildBasicInfo::OnChangedMaxMember}, true);
}

void UIGuildBasicInfo::OnDestroy()
{
    if (!m_bSubscribed || !GuildManager::IsInstantiated())
        return;
    const auto guild = GuildManager::Instance();
    // Must mirror OnStart: a handler added there and not removed here would be called on a
    // destroyed component.
    guild->onGuildName.Remove(this, &UIGuildBasicInfo::SetGuildName);
    guild->onGuildIntro.Remove(this, &UIGuildBasicInfo::OnChangedGuildIntro);
    guild->onGuildNotice.Remove(this, &UIGuildBasicInfo::OnChangedGuildNotice);
    guild->onJoinType.Remove(this, &UIGuildBasicInfo::OnChangedJoinType);
    guild->JoinLevel().DelObserver({this, &UIGuildBasicInfo::OnChangedJoinLevel});
    guild->GuildSymbol().DelObserver({this, &UIGuildBasicInfo::OnChangedGuildSymbol});
    guild->CountryCode().DelObserver({this, &UIGuildBasicInfo::OnChangedCountryCode});
    guild->onGuildMembers.Remove(this, &UIGuildBasicInfo::OnChangedGuildMember);
    guild->MaxMemberCount().DelObserver({this, &UIGuildBasicInfo::OnChangedMaxMember});
}

void UIGuildBasicInfo::InitBasicInfo(const S_GUILD_BASIC_INFO& basicInfo)
{
    // A reply without a guid describes no guild, so the block keeps what it showed.
    if (!basicInfo.HasGuid())
        return;
    SetGuildName(basicInfo.Name());
    SetJoinType(basicInfo.Type());
    // The reply carries the required experience, not a level, so it is converted first.
    // GuildManager's JoinLevel needs no such step.
    SetJoinLevel(UserExpData::ExpToLevel(basicInfo.JoinExp()));
    OnChangedGuildIntro(basicInfo.Intro());
    SetMemberCount(basicInfo.MemberCount(), basicInfo.MaxMemberCount());
    SetCountryCode(basicInfo.CountryCode());
    SetGuildSymbol(basicInfo.Symbol());
}

void UIGuildBasicInfo::SetGuildName(const std::string& name)
{
    if (m_txtGuildName)
        m_txtGuildName->playerName(name);
}

void UIGuildBasicInfo::SetJoinType(EGuildType eType)
{
    // At most one of the three marks is on; a type outside these three turns them all off.
    SetActiveEx(m_objJoinFree, eType == EGT_PUBLIC_FREE);
    SetActiveEx(m_objJoinAccept, eType == EGT_PUBLIC_AUTH);
    SetActiveEx(m_objJoinInvitation, eType == EGT_PRIVATE);
    TextEx::SetLocalizedText(m_txtJoinType, StringData::GetTextIDGuildType(eType));
}

void UIGuildBasicInfo::SetJoinLevel(int level)
{
    if (!m_txtLimitLevel)
        return;
    const std::string str = StringData::FormatLevel(level);
    // With a label of its own, the level is plain text. When the layout uses one label for both,
    // the type's text id is read back from it and the level is put in front, giving the level, a
    // comma and the type. That is why SetJoinType must have run just before.
    if (m_txtLimitLevel != m_txtJoinType)
        m_txtLimitLevel->text(str);
    else
        TextEx::SetLocalizedTextFormat(m_txtLimitLevel, TextEx::GetTextID(m_txtLimitLevel), str + ", {0}");
}

void UIGuildBasicInfo::SetMemberCount(int count, int max)
{
    if (m_txtMemberCount)
        m_txtMemberCount->text(Format("{0}/{1}", count, max));
}

void UIGuildBasicInfo::SetCountryCode(int code)
{
    if (m_txtCountry)
        m_txtCountry->text(StringData::LocalizedCountryNameString(Country(code)));
}

void UIGuildBasicInfo::SetGuildSymbol(int symbol)
{
    if (!m_imgGuildSymbol)
        return;
    const auto row = GuildSymbolData::GetTableData(symbol);
    const auto sprite = row ? AssetManager::LoadAsset<Sprite>(row->m_szImagePath) : nullptr;
    // An unknown symbol or a picture that fails to load leaves the previous one in place.
    if (sprite)
        m_imgGuildSymbol->sprite(sprite);
}

void UIGuildBasicInfo::OnChangedGuildIntro(const std::string& intro)
{
    if (m_txtGuildIntro)
        m_txtGuildIntro->playerText(intro);
}

void UIGuildBasicInfo::OnChangedGuildNotice(const std::string& notice)
{
    if (m_txtGuildNotice)
        m_txtGuildNotice->playerText(notice);
}

void UIGuildBasicInfo::OnChangedJoinType(EGuildType eType)
{
    SetJoinType(eType);
    // SetJoinType overwrites a shared label, so the level has to be added again.
    SetJoinLevel(GuildManager::Instance()->JoinLevel());
}

void UIGuildBasicInfo::OnChangedJoinLevel(ObInt& level)
{
    // Writes the type afresh first, so that the new level is joined to the bare type text and not
    // to the old level.
    SetJoinType(GuildManager::Instance()->JoinType());
    SetJoinLevel(level);
}

void UIGuildBasicInfo::OnChangedGuildMember(const GuildManager::Members& members)
{
    // The label holds both numbers, so the one that did not change is fetched from the manager: 12
    // members of 30 read "12/30".
    SetMemberCount(members.Count(), GuildManager::Instance()->MaxMemberCount());
}

void UIGuildBasicInfo::OnChangedMaxMember(ObInt& max)
{
    SetMemberCount(GuildManager::Instance()->guildMembers().Count(), max);
}

void UIGuildBasicInfo::OnChangedCountryCode(ObInt& code)
{
    SetCountryCode(code);
}

void UIGuildBasicInfo::OnChangedGuildSymbol(ObInt& symbol)
{
    SetGuildSymbol(symbol);
}

} // namespace orvex
