/*
 * Runs the guild buff tab: a grid of buff icons, the details of the selected buff and the log of
 * its purchases. Each icon builds its own localized texts, and the panel copies its details from
 * the selected icon, so icons have to be refreshed before the panel. The panel listens for
 * language changes and for history changes while it is enabled, and drops both when disabled. A
 * purchase passes a crystal check and a yes/no question before the request is sent.
 */
#include "features/guild/activities/UIPanelGuildBuff.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIGuildBuffIcon, Component)
{
    FIELDS(m_txtName, m_txtRemainTime, m_imgIcon, m_objSelectFrame);
    METHODS(OnClickIcon);
}

REFLECT(UIGuildBuffLog, Component)
{
    FIELDS(m_txtDateBegin, m_txtDateEnd, m_txtUserNick);
}

REFLECT(UIPanelGuildBuff, CachedComponent)
{
    FIELDS(m_objBuffList, m_txtItemName, m_txtDesc, m_txtApplyPeriod, m_txtPrice, m_objLogList);
    METHODS(OnClickBuy);
}

namespace {

bool HasGuild()
{
    // Tested before the panel reaches for GuildManager, both when it is enabled and when it is
    // disabled, as the manager may not exist at either moment.
    return GuildManager::IsInstantiated();
}

std::string Days(int seconds)
{
    return StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DAY);
}

} // namespace

// ---- A buff ----

void UIGuildBuffIcon::InitBuffIcon(const Ref<GuildBuffInfo>& info)
{
    // Stored first, because both refresh methods read the buff without a null check. The buff
    // passed in must therefore exist.
    m_guildBuffInfo = info;
    if (m_imgIcon)
        m_imgIcon->sprite(AssetManager::LoadAsset<Sprite>(info->buffIconPath()));
    refreshNameDesc();
    refreshRemainTime();
    // A new icon starts unselected; the panel turns the frame on through SetSelectedBuff.
    SetSelected(false);
}

void UIGuildBuffIcon::RefreshUI()
{
    refreshNameDesc();
    refreshRemainTime();
}

void UIGuildBuffIcon::SetSelected(bool bSelected)
{
    SetActiveEx(m_objSelectFrame, bSelected);
}

void UIGuildBuffIcon::refreshNameDesc()
{
    // The name carries the strength, so a buff called "Gold" with 10 percent reads "Gold +10%".
    m_szName = Format("{0} +{1}%", m_guildBuffInfo->buffName(), m_guildBuffInfo->buffPercent());
    SetTextEx(m_txtName, m_szName);
    // Three lines in one string: the effect, how it applies and its range. They are kept as
    // finished text in the current language, which is why a language change has to rebuild them.
    m_szDesc = Format("- {0}: {1}\n", StringData::GetLocalizedString("STRING_CODE_GUILD_BUFF_EFFECT"),
                      m_guildBuffInfo->buffDesc()) +
               Format("- {0}\n", m_guildBuffInfo->buffApplyModeDesc()) +
               Format("* {0}", StringData::GetLocalizedString("STRING_CODE_GUILD_BUFF_EFFECT_RANGE"));
    m_szApplyPeriod = Format("{0} +{1}", StringData::GetLocalizedString("STRING_CODE_GUILD_BUFF_APPLY_PERIOD"),
                             Days(m_guildBuffInfo->buffPeriodSec()));
}

void UIGuildBuffIcon::refreshRemainTime()
{
    // A buff that is not running gets a fixed text, and no time is computed for it.
    if (m_txtRemainTime && !m_guildBuffInfo->isBuffApplied())
        return setNotApply();
    // The reset forces the text to be written again. If 500 seconds were on screen when the
    // language changed, an unchanged 500 would otherwise return early and leave the old wording.
    m_iEndRemainSecondsOnUI = -1;
    UpdateRemainSeconds();
}

void UIGuildBuffIcon::setNotApply()
{
    SetTextEx(m_txtRemainTime, StringData::GetLocalizedString("STRING_CODE_GUILD_BUFF_NOT_APPLY"));
    // Forgets the last drawn second, so a buff that starts later has its time written on the next
    // update.
    m_iEndRemainSecondsOnUI = -1;
}

void UIGuildBuffIcon::UpdateRemainSeconds()
{
    if (!m_txtRemainTime || !m_guildBuffInfo || !m_guildBuffInfo->isBuffApplied())
        return;
    const int seconds = m_guildBuffInfo->GetRemainSeconds();
    // Skips the formatting while the same second is still on screen.
    if (seconds == m_iEndRemainSecondsOnUI)
        return;
    m_iEndRemainSecondsOnUI = seconds;
    // A buff may still report itself as applied when its time has run out; it is then shown as not
    // applied.
    if (seconds < 1)
        return setNotApply();
    m_txtRemainTime->text(StringData::FormatLocalizedString("STRING_CODE_GUILD_N_REMAIN", Days(seconds)));
}

void UIGuildBuffIcon::OnClickBuffIcon()
{
    NetworkManager::RequestGuildBuffBuy(buffID());
}

void UIGuildBuffIcon::OnClickIcon()
{
    // The icon does not select itself. It hands its own handle to the panel above it, which also
    // has to clear the previous selection.
    if (const auto panel = GetComponentInParent<UIPanelGuildBuff>())
        panel->OnClickIcon(GetComponent<UIGuildBuffIcon>());
}

// ---- A purchase ----

void UIGuildBuffLog::InitGuildBuffLog(const GuildBuffLog& log)
{
    m_txtDateBegin->text(log.dateBegin());
    m_txtDateEnd->text(log.dateEnd());
    // A log entry may come without a nickname, and a localized text for a missing member stands in
    // for it.
    if (log.userNick())
        m_txtUserNick->playerName(*log.userNick());
    else
        m_txtUserNick->text(StringData::GetLocalizedString("STRING_CODE_GUILD_NOT_EXIST_MEMBER"));
}

// ---- The tab ----

void UIPanelGuildBuff::OnEnable()
{
    // Added before the guild check and removed without one in OnDisable, so the language
    // subscription stays paired even when there is no manager.
    StringData::s_onLanguage.Add(this, &UIPanelGuildBuff::OnChangedLanguage);
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // Records that the history subscription was made, so that OnDisable removes only what was
    // added here.
    m_bSubscribed = true;
    guild->onGuildBuffHistroy.Add(this, &UIPanelGuildBuff::OnChangedGuildBuffHistory);
    guild->RefreshGuildBuffList();
    // The icons are created once, the first time the panel is enabled with a manager present, and
    // are reused after that.
    if (!m_lstGuildBuffIcon) {
        m_lstGuildBuffIcon.emplace();
        for (const auto& [id, buff] : guild->dicGuildBuffInfoEnumerator()) {
            if (!m_objBuffList)
                break;
            const auto icon = m_objBuffList->CreateItem<UIGuildBuffIcon>();
            // If the grid cannot create an item, the loop stops and keeps the icons made so far.
            if (!icon)
                break;
            icon->InitBuffIcon(buff);
            m_lstGuildBuffIcon->Add(icon);
        }
    }
    // On the first opening the first buff is selected, which also fills the details and the log.
    // Later the earlier selection is kept and only its log is redrawn, since it may have changed
    // while the panel was closed.
    if (!m_selBuffIcon && !m_lstGuildBuffIcon->IsEmpty())
        SetSelectedBuff(m_lstGuildBuffIcon->First());
    else
        refreshHistroyList();
}

void UIPanelGuildBuff::OnDisable()
{
    StringData::s_onLanguage.Remove(this, &UIPanelGuildBuff::OnChangedLanguage);
    // The exchange reads and clears the flag in one step, so a second disable removes nothing. If
    // the manager is already gone, the removal is skipped.
    if (std::exchange(m_bSubscribed, false) && HasGuild())
        GuildManager::Instance()->onGuildBuffHistroy.Remove(this, &UIPanelGuildBuff::OnChangedGuildBuffHistory);
}

void UIPanelGuildBuff::SetSelectedBuff(const Handle<UIGuildBuffIcon>& uiIcon)
{
    // The old icon loses its frame before the handle is replaced, as afterwards nothing would
    // point to it. An empty handle is accepted and leaves no buff selected.
    if (m_selBuffIcon)
        m_selBuffIcon->SetSelected(false);
    m_selBuffIcon = uiIcon;
    if (m_selBuffIcon)
        m_selBuffIcon->SetSelected(true);
    refreshSelectedBuffInfo();
}

void UIPanelGuildBuff::refreshSelectedBuffInfo()
{
    // Without a selection the detail texts stay as they are, while the log below is emptied.
    if (m_selBuffIcon) {
        SetTextEx(m_txtItemName, m_selBuffIcon->buffName());
        SetTextEx(m_txtDesc, m_selBuffIcon->buffDesc());
        SetTextEx(m_txtApplyPeriod, m_selBuffIcon->buffApplyPeriod());
        SetTextEx(m_txtPrice, StringData::FormatNumberWithCommaString(m_selBuffIcon->buffPrice()));
    }
    refreshHistroyList();
}

void UIPanelGuildBuff::refreshHistroyList()
{
    if (!m_objLogList)
        return;
    // Cleared before the selection is checked, so that no selection means an empty list and not
    // the previous buff's log.
    m_objLogList->ClearItems();
    if (!m_selBuffIcon)
        return;
    for (const GuildBuffLog& log : m_selBuffIcon->logList()) {
        const auto line = m_objLogList->CreateItem<UIGuildBuffLog>();
        if (!line)
            return;
        line->InitGuildBuffLog(log);
    }
}

void UIPanelGuildBuff::OnChangedLanguage(LANGUAGE)
{
    if (m_lstGuildBuffIcon) {
        // The icons rebuild their texts first, because the panel then copies the selected icon's
        // texts into its details.
        for (const auto& icon : *m_lstGuildBuffIcon)
            icon->RefreshUI();
    }
    refreshSelectedBuffInfo();
}

void UIPanelGuildBuff::OnChangedGuildBuffHistory(const Ref<GuildBuffInfo>& info)
{
    // A change to another buff needs no drawing, as that buff's log is read when it is selected.
    if (m_selBuffIcon && m_selBuffIcon->guildBuffInfo() == info)
        refreshHistroyList();
}

void UIPanelGuildBuff::OnClickIcon(const Handle<UIGuildBuffIcon>& uiIcon)
{
    // A click on the buff already selected is ignored, which spares a rebuild of its log.
    if (uiIcon != m_selBuffIcon)
        SetSelectedBuff(uiIcon);
}

void UIPanelGuildBuff::OnClickBuy()
{
    if (!m_selBuffIcon)
        return;
    const int price = m_selBuffIcon->buffPrice();
    // Having exactly the price is enough: with a price of 100, 100 crystals lead to the question
    // and 99 to the notice of too few.
    if (UserManager::UserCrystal() < price)
        return CommonUI::OpenNotEnoughPrice(PRICE_TYPE::CRYSTAL);
    // The shared question takes the price before the currency, as every shop passes them; the currency first read
    // "for Crystals 100".
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                    "STRING_CODE_ASK_BUY_SHOP_ITEM", StringData::FormatNumberWithCommaString(price),
                                    StringData::GetTextMoneyName(PRICE_TYPE::CRYSTAL), m_selBuffIcon->buffName())),
                                {this, &UIPanelGuildBuff::OnBuyConfirmed});
}

void UIPanelGuildBuff::OnBuyConfirmed()
{
    // The question carries no buff id, so the buff bought is the one selected when the answer
    // arrives. The selection is checked again because it may be gone by then.
    if (m_selBuffIcon)
        NetworkManager::RequestGuildBuffBuy(m_selBuffIcon->buffID());
}

} // namespace orvex
