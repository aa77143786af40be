/*
 * Fills one shared tooltip window in one of two layouts: a single buff with its play modes, or a
 * list with a line for the game's buff and one for the guild's. The static functions find or open
 * the window in s_currentTooltip and pass it the data, while hiding only deactivates it, so the
 * next press reuses it. Both layouts put their lines into m_lstBuffTimeUpdateValue, which the
 * frame update counts down.
 */
#include "features/quests/events/UIEventBuffTooltip.h"

#include "features/quests/events/UIEventBuffTooltipValue.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"

namespace orvex {

REFLECT(UIEventBuffTooltip::LobbyBuffUI)
{
    FIELDS(objRoot, trBg, uiValue, txtApplyContents, yposAdjust);
}

REFLECT(UIEventBuffTooltip::ContentsBuffUI)
{
    FIELDS(objRoot, trBg, objBgBuff1, objBgBuff2, yposAdjust1, yposAdjust2, buffList);
}

REFLECT(UIEventBuffTooltip::AdjustPosUI)
{
    FIELDS(trAdjust, xposLeftToRight, xposRightToLeft);
}

REFLECT(UIEventBuffTooltip, CachedComponent)
{
    FIELDS(m_txtName, m_lobbyBuffInfo, m_contentsBuffInfo, m_adjustPosInfo);
}

// Opening can fail, so callers test s_currentTooltip again after this.
void UIEventBuffTooltip::validateCurrTooltip()
{
    if (s_currentTooltip)
        s_currentTooltip->SetActive(true);
    else
        s_currentTooltip = UIWindowManager::Open<UIEventBuffTooltip>(EVENT_BUFF_TOOLTIP_WINDOW_NAME);
}

void UIEventBuffTooltip::ShowTooltipLobby(const Ref<EventBuff>& buff, const Handle<Node>& parent, bool bLeftToRight)
{
    if (!buff)
        return;
    validateCurrTooltip();
    if (!s_currentTooltip)
        return;
    // Without a parent the tooltip stays under the node that held it last.
    if (parent)
        s_currentTooltip->SetParent(parent, false);
    s_currentTooltip->InitLobbyBuff(buff, bLeftToRight);
}

void UIEventBuffTooltip::ShowTooltip(const Ref<EventBuff>& gameBuff, const Ref<EventBuffGuild>& guildBuff,
                                     Vector3 /*iconPosition*/, bool bLeftToRight)
{
    if (!gameBuff && !guildBuff)
        return;
    // The game's buff goes in first, so when both run it is the one that names the tooltip.
    List<Ref<EventBuff>> running;
    if (gameBuff && gameBuff->isEventOn())
        running.Add(gameBuff);
    if (guildBuff && guildBuff->isEventOn())
        running.Add(guildBuff);
    validateCurrTooltip();
    if (!s_currentTooltip)
        return;
    // With neither running there is no line to show, and no first buff to name.
    if (running.IsEmpty()) {
        // The window was activated a moment ago, so it has to be turned off again here.
        s_currentTooltip->SetActive(false);
        return;
    }
    s_currentTooltip->InitEventBuff(running, bLeftToRight);
}

void UIEventBuffTooltip::HideTooltip()
{
    if (s_currentTooltip)
        s_currentTooltip->SetActive(false);
}

// Switches the window to the layout whose root is passed in: each root is active only if it is
// that one. The name and the background's direction are then set the same way for both layouts.
void UIEventBuffTooltip::initCommon(const EventBuff& buff, const Handle<Node>& root, const Handle<Node>& background,
                                    bool bLeftToRight)
{
    if (m_lobbyBuffInfo.objRoot)
        m_lobbyBuffInfo.objRoot->SetActive(m_lobbyBuffInfo.objRoot == root);
    if (m_contentsBuffInfo.objRoot)
        m_contentsBuffInfo.objRoot->SetActive(m_contentsBuffInfo.objRoot == root);
    m_txtName->text(StringData::GetEventBuffName(buff.buffType));
    if (background) {
        const Vector3 scale = background->localScale();
        // Only the sign of x turns the picture round: 1 for left to right, -1 for mirrored. The x
        // size is overwritten, while y and z keep theirs.
        background->localScale({bLeftToRight ? 1.0f : -1.0f, scale.y, scale.z});
    }
}

void UIEventBuffTooltip::InitLobbyBuff(const Ref<EventBuff>& buff, bool bLeftToRight)
{
    initCommon(*buff, m_lobbyBuffInfo.objRoot, m_lobbyBuffInfo.trBg, bLeftToRight);
    // Drops the lines of the layout shown before, so the update stops touching them.
    m_lstBuffTimeUpdateValue.Clear();
    if (m_lobbyBuffInfo.uiValue) {
        m_lobbyBuffInfo.uiValue->InitData(buff);
        m_lstBuffTimeUpdateValue.Add(m_lobbyBuffInfo.uiValue);
    }
    if (m_lobbyBuffInfo.txtApplyContents)
        m_lobbyBuffInfo.txtApplyContents->text(buff->GetApplyAdventurePlayModeDesc());
}

// Needs at least one buff, because the first one gives the name; ShowTooltip returns before this
// when none runs.
void UIEventBuffTooltip::InitEventBuff(const List<Ref<EventBuff>>& buffs, bool bLeftToRight)
{
    m_lstBuffTimeUpdateValue.Clear();
    if (const auto& list = m_contentsBuffInfo.buffList) {
        list->ClearItems();
        for (const Ref<EventBuff>& buff : buffs) {
            const auto line = list->CreateItem<UIEventBuffTooltipValue>();
            if (!line)
                break;
            line->InitData(buff);
            m_lstBuffTimeUpdateValue.Add(line);
        }
    }
    initCommon(*buffs[0], m_contentsBuffInfo.objRoot, m_contentsBuffInfo.trBg, bLeftToRight);
    // One buff lights the first background, two light the second.
    if (m_contentsBuffInfo.objBgBuff1)
        m_contentsBuffInfo.objBgBuff1->SetActive(buffs.Count() < 2);
    if (m_contentsBuffInfo.objBgBuff2)
        m_contentsBuffInfo.objBgBuff2->SetActive(buffs.Count() > 1);
}

void UIEventBuffTooltip::OnUpdate()
{
    // Goes from the end to the start, so that removing a line doesn't shift those still to be
    // visited. A removed line gets no more updates until the tooltip is filled again.
    for (int i = m_lstBuffTimeUpdateValue.Count() - 1; i >= 0; --i) {
        if (!m_lstBuffTimeUpdateValue[i] || !m_lstBuffTimeUpdateValue[i]->UpdateRemainTime())
            m_lstBuffTimeUpdateValue.RemoveAt(i);
    }
}

} // namespace orvex
