/*
 * Prepares a fight against the boss of one slot: the team, the revival of fallen heroes, and tabs
 * for boss, rewards and members. InitWindow is the way in; it resets the screen, loads the raid
 * and its rows, fills the parts, and last asks the server for the member list. That list and the
 * result of a revival come back through guild events, which redraw only their own parts. The slot
 * number, the raid's row and the revival flag are shared by these steps and by the button
 * handlers.
 */
#include "features/guild/raid/UIPanelGuildRaidReady.h"

#include "assets/AssetManager.h"
#include "assets/DeckSaveData.h"
#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/raid/UIGuildRaidMemberItem.h"
#include "features/guild/raid/UIPanelGuildRaid.h"
#include "features/guild/raid/UIPanelGuildRaidSelect.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/team/UIKestrelDeck.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIPanelGuildRaidReady, UIPanelWithGuildCoin)
{
    FIELDS(m_compKestrelDeck, m_txtReviveRemainTime, m_imgReviveBtnIcon, m_objDisableReviveBtn, m_objMonsterTab);
    FIELDS(m_objRewardTab, m_objMemberTab, m_txtTryCount, m_objDisableStartBtn, m_toggleButtons, m_uiRaidMonster);
    FIELDS(m_uiRaidReward, m_memGridRoot, m_memScrollBar);
    METHODS(OnClickRaidReady, OnClickStartRaid, OnClickMemberRevive, OnChangedToggleMonster, OnChangedToggleReward);
    METHODS(OnChangedToggleMember);
}

namespace {

using EGuildRaidContentsType = UIGuildRaidContents::EGuildRaidContentsType;
using DECK_NO = AdventureDeck::DECK_NO;

constexpr auto NoRevivalTime = "00:00:00";

Ref<Sprite> Icon(std::string_view path)
{
    return AssetManager::LoadAsset<Sprite>(path);
}

} // namespace

bool UIPanelGuildRaidReady::CheckKestrel(const Ref<Character>& hero)
{
    // Reads the saved rate, so LoadGuildRaidHP has to run first; a hero at 0 has fallen and fails.
    return hero && hero->savedGuildRaidHpRate() > 0;
}

// ---- Lifetime ----

void UIPanelGuildRaidReady::OnCreate()
{
    UIPanelWithGuildCoin::OnCreate();
    if (!GuildManager::IsInstantiated())
        return;
    // Set only once a guild manager exists, so that OnDestroy does not remove handlers that were
    // never added.
    m_bSubscribed = true;
    const auto guild = GuildManager::Instance();
    guild->onGuildRaidRevive.Add(this, &UIPanelGuildRaidReady::_OnGuildRaidRevive);
    guild->onGuildRaidMemberList.Add(this, &UIPanelGuildRaidReady::_InitMemberTab);
}

void UIPanelGuildRaidReady::OnDestroy()
{
    if (m_bSubscribed && GuildManager::IsInstantiated()) {
        const auto guild = GuildManager::Instance();
        guild->onGuildRaidRevive.Remove(this, &UIPanelGuildRaidReady::_OnGuildRaidRevive);
        guild->onGuildRaidMemberList.Remove(this, &UIPanelGuildRaidReady::_InitMemberTab);
    }
    UIPanelWithGuildCoin::OnDestroy();
}

void UIPanelGuildRaidReady::ClearWindow()
{
    m_txtReviveRemainTime->text(StringData::FormatLocalizedString("STRING_CODE_FREE_REVIVE_TIMER", NoRevivalTime));
    m_imgReviveBtnIcon->sprite(Icon(PATH_ICON_REFRESH));
    // Both buttons stay covered until InitWindow has found the raid and its rows; an early return
    // there leaves them so.
    m_objDisableReviveBtn->SetActive(true);
    m_txtTryCount->text(StringData::FormatLocalizedString("STRING_CODE_RAID_TRY_COUNT", "0"));
    m_objDisableStartBtn->SetActive(true);
    m_memGridRoot->ClearItems();
    ResetTabToggles(m_toggleButtons);
}

void UIPanelGuildRaidReady::InitWindow(int iSlotIdx)
{
    _iSlotIdx = iSlotIdx;
    ClearWindow();
    // Dropped before the early returns, so a slot without a raid cannot keep the permission of the
    // slot shown before.
    _isReviveEnable = false;
    const auto guild = GuildManager::Instance();
    _raidInfo = guild->GetRaidMonster(iSlotIdx);
    if (!_raidInfo)
        return;
    _raidData = GuildRaidData::GetTableData(_raidInfo->monsterId());
    // Looked up only when the raid row exists, so a missing raid row leaves both empty.
    _monData = _raidData ? GuildRaidMonsterData::GetTableData(_raidInfo->monsterId()) : nullptr;
    if (!_raidData || !_monData)
        return;
    _InitDeck();
    _InitReviveBtn();
    m_txtTryCount->text(StringData::FormatLocalizedString("STRING_CODE_RAID_TRY_COUNT", 0));
    // The cover lies over the start button when the raid is cleared or over; only a running raid
    // can be started.
    m_objDisableStartBtn->SetActive(_raidInfo->isClear() || _raidInfo->isEnd());
    m_uiRaidMonster.InitSlot(_raidInfo);
    m_uiRaidReward.InitSlot(_raidData);
    // Asked for last because _InitMemberTab needs _raidData to work out the shares and leaves the
    // list empty without it.
    NetworkManager::RequestGuildRaidMember(iSlotIdx);
}

void UIPanelGuildRaidReady::OnUpdate()
{
    // Only a positive slot number has a time to ask for.
    if (_iSlotIdx > 0)
        m_uiRaidMonster.RefreshRemainTime(VornDefines::GetRaidSlotRemainTime(_iSlotIdx));
    // Written each frame even while _InitReviveBtn hides the text, so it is current when shown
    // again.
    m_txtReviveRemainTime->text(StringData::FormatLocalizedString(
        "STRING_CODE_FREE_REVIVE_TIMER",
        StringData::FormatTimeCount(ClampedSeconds(VornDefines::GetRaidFreeReviveRemainTime()),
                                    StringData::TIME_FORMAT::HH_MM_SS)));
}

void UIPanelGuildRaidReady::OnFocused()
{
    UIPanelWithGuildCoin::OnFocused();
}

void UIPanelGuildRaidReady::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithGuildCoin::OnUnfocused(gotFocusWindow);
    // The board returns when nothing takes the focus or when the boss selection does; another
    // window, such as one opened on top, leaves this screen in place.
    if (!gotFocusWindow || gotFocusWindow->GetComponent<UIPanelGuildRaidSelect>())
        UIPanelGuildLobby::SelectGuildRaidContents<UIPanelGuildRaid>(EGuildRaidContentsType::MAIN);
}

// ---- The team ----

void UIPanelGuildRaidReady::_InitDeck()
{
    // The rates are loaded for all of the user's heroes before the deck is filtered, since
    // CheckKestrel would otherwise judge by older ones.
    for (const auto& [uid, hero] : UserManager::userKestrels())
        hero->LoadGuildRaidHP();
    // The rates above are loaded even without a deck view, but the deck itself is then neither
    // edited nor drawn.
    if (!m_compKestrelDeck)
        return;
    m_compKestrelDeck->SetDisableBySavedHP(true);
    m_compKestrelDeck->InitPropertySelect();
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::GUILD_RAID);
    // CheckKestrel is handed over as the test for the heroes; without a resulting save no edit is
    // requested.
    if (const auto saved = DeckSaveData::CreateSaveData(deck, &UIPanelGuildRaidReady::CheckKestrel)) {
        // Checked before the request, so that the deck sent has been through it.
        saved->CheckSpecialSkillCondition();
        deck->RequestEditDeck(saved);
    }
    m_compKestrelDeck->OnChangedDeck(deck);
}

void UIPanelGuildRaidReady::OnClickRaidReady()
{
    Places::OpenGuildRaidTeamSet(_iSlotIdx);
}

void UIPanelGuildRaidReady::OnClickStartRaid()
{
    GuildManager::RequestRaidStart(_iSlotIdx);
}

// ---- Revival ----

void UIPanelGuildRaidReady::_InitReviveBtn()
{
    // Worked out afresh from false, so only the two cases below can allow a revival.
    _isReviveEnable = false;
    const auto guild = GuildManager::Instance();
    const int paid = guild->RaidPaidRevivalCount();
    const bool isFree = guild->isFreeRaidRevival();
    // A free revival comes first. Without one, a paid count of 0 allows a single revival for
    // crystals, and a count of 1 or more leaves the button covered with its icon unchanged.
    if (isFree) {
        m_imgReviveBtnIcon->sprite(Icon(PATH_ICON_REFRESH));
        _isReviveEnable = true;
    } else if (paid < 1) {
        m_imgReviveBtnIcon->sprite(Icon(PATH_ICON_CRYSTAL));
        _isReviveEnable = true;
    }
    // The timer counts to the next free revival, so it is hidden while one is available.
    m_txtReviveRemainTime->SetActive(!isFree);
    m_objDisableReviveBtn->SetActive(!_isReviveEnable);
}

void UIPanelGuildRaidReady::OnClickMemberRevive()
{
    // The flag dates from the last _InitReviveBtn, so the button answers according to what it
    // showed.
    if (!_isReviveEnable) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RAID_REVIVE_COUNT_ERROR");
        return;
    }
    // Asked again at the click, since a free revival may have come up after the button was drawn;
    // it then goes ahead without the purchase question.
    if (GuildManager::Instance()->isFreeRaidRevival()) {
        _ConfirmRevive();
        return;
    }
    // The request is sent only from the callback, so closing the question without confirming
    // revives nobody.
    CommonUI::OpenConfirmBuy("STRING_CODE_RAID_REVIVE_CONFIRM", RevivalPriceList, 1,
                             {this, &UIPanelGuildRaidReady::_ConfirmRevive});
}

void UIPanelGuildRaidReady::_ConfirmRevive()
{
    NetworkManager::RequestGuildRaidRevive();
}

void UIPanelGuildRaidReady::_OnGuildRaidRevive()
{
    // The deck is built again because revived heroes have new health rates, which decide who may
    // stand in it; the button follows because the revival used up a free or paid chance.
    _InitDeck();
    _InitReviveBtn();
}

// ---- Tabs ----

void UIPanelGuildRaidReady::OnChangedToggleMonster(bool isOn)
{
    // Each toggle reports being switched off as well as on, so every tab follows its own toggle
    // and none has to hide the others.
    m_objMonsterTab->SetActive(isOn);
}

void UIPanelGuildRaidReady::OnChangedToggleReward(bool isOn)
{
    m_objRewardTab->SetActive(isOn);
}

void UIPanelGuildRaidReady::OnChangedToggleMember(bool isOn)
{
    m_objMemberTab->SetActive(isOn);
}

void UIPanelGuildRaidReady::_InitMemberTab()
{
    // Each reply, and each fight's own damage, once added its rows to those shown before, and a member appeared
    // twice; the rows now stand for the latest list alone.
    m_memGridRoot->ClearItems();
    auto members = GuildManager::Instance()->RaidMemberList();
    // Comes after the clearing, so an empty list also removes the old rows.
    if (members.IsEmpty() || !_raidData)
        return;
    // The highest damage goes first, because the row numbers are given out in this order.
    members.Sort([](const auto& a, const auto& b) { return a.AccrueDamage() > b.AccrueDamage(); });
    int position = 0;
    for (const auto& record : members) {
        const auto row = m_memGridRoot->CreateItem<UIGuildRaidMemberItem>();
        // A row that could not be created takes no number, so the next one continues the count.
        if (!row)
            continue;
        // Damage of 250,000 on a boss of 1,000,000 health gives 25. Both are turned to float
        // before dividing, as whole numbers would give 0; no damage or no health gives 0 without
        // dividing.
        const float share = record.AccrueDamage() > 0 && _raidData->m_lHP > 0
                                ? float(record.AccrueDamage()) / float(_raidData->m_lHP) * 100
                                : 0.0f;
        row->InitListItem(record, ++position, share);
    }
    StartRoutine(CoScrollMembersToTop());
}

Routine UIPanelGuildRaidReady::CoScrollMembersToTop()
{
    // Waits a frame so that the new rows can be laid out before the bar is moved; set at once, the
    // position could shift with them.
    co_await NextFrame();
    m_memScrollBar->value(1);
}

} // namespace orvex
