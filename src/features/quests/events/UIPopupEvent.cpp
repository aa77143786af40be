/*
 * Lists the in-game events as numbered rows and keeps each row's countdown current. The popup
 * rebuilds all rows from the event manager, at opening and whenever the manager reports a change
 * while the popup has focus. Each row keeps its own copy of its event, from which a repeating
 * timer writes the time to the start or to the end. Events that have a window of their own are
 * left out.
 */
#include "features/quests/events/UIPopupEvent.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/ui/Label.h"
#include "state/events/InGameEventManager.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupEventItem, Component)
{
    FIELDS(m_txtEventNumber, m_txtEventName, m_txtEndEventRemainTime, m_txtStartEventRemainTime, m_objDisabledEvent,
           m_itemGridRoot);
}

REFLECT(UIPopupEvent, UIPopupWindowBase)
{
    FIELDS(eventGridRoot);
}

namespace {

using enum EInGameEventType;

constexpr float CountdownSeconds = 1;

/// Whole seconds from now to `time`, truncated toward zero.
int SecondsUntil(const DateTime& time)
{
    // With 1.9 seconds left this gives 1, and half a second past the time gives 0.
    return int((time - ServerClock::currentServerTime).totalSeconds());
}

/// These have windows of their own.
bool HasOwnWindow(EInGameEventType type)
{
    // The list passes over these types and gives them no number.
    return type == EET_BM_PASS_EVENT || type == EET_EVENT_QUEST || type == EET_SPEACIAL_ATTENDANCE ||
           type == EET_PUSH_REWARD;
}

} // namespace

// Mission and DOW titles are fixed texts; the other known types put expRate into theirs, whatever
// the rate stands for in that type.
std::string UIPopupEventItem::TitleOf(const InGameEventData& inGameEvent)
{
    const auto formatted = [&](std::string_view key) {
        return StringData::FormatLocalizedString(key, inGameEvent.expRate);
    };
    switch (inGameEvent.eInGameEventType) {
    case EET_MISSION: {
        static constexpr std::array keys = {
            "STRING_CODE_INGAME_EVENT_TITLE_MISSION_EASY", "STRING_CODE_INGAME_EVENT_TITLE_MISSION_NORMAL",
            "STRING_CODE_INGAME_EVENT_TITLE_MISSION_HARD", "STRING_CODE_INGAME_EVENT_TITLE_UNKNOWN"};
        // Difficulties 0, 1 and 2 pick easy, normal and hard. The clamp keeps the index inside the
        // array: 5 becomes 3, the unknown title, and -1 becomes 0, the easy one.
        return StringData::GetLocalizedString(keys[std::clamp(inGameEvent.difficulty, 0, 3)]);
    }
    case EET_DOW: return StringData::GetLocalizedString("STRING_CODE_INGAME_EVENT_TITLE_DOW");
    case EET_EXP_TOWER_EXP: return formatted("STRING_CODE_INGAME_EVENT_TITLE_EXP_TOWER_EXP");
    case EET_EXP_TOWER_GOLD: return formatted("STRING_CODE_INGAME_EVENT_TITLE_EXP_TOWER_GOLD");
    case EET_KESTREL_ENCHANT_GOLD: return formatted("STRING_CODE_INGAME_EVENT_TITLE_KESTREL_ENCHANT_GOLD");
    case EET_QUEST_REWARD: return formatted("STRING_CODE_INGAME_EVENT_TITLE_QUEST_REWARD");
    case EET_MISSION_STAMINA: return formatted("STRING_CODE_INGAME_EVENT_TITLE_MISSION_STAMINA");
    case EET_DOW_ENTRY: return formatted("STRING_CODE_INGAME_EVENT_TITLE_DOW_ENTRY");
    case EET_DIM_WAR_HONOR: return formatted("STRING_CODE_INGAME_EVENT_TITLE_DIM_WAR_HONOR");
    case EET_ATTENDANCE_REWARD: return formatted("STRING_CODE_INGAME_EVENT_TITLE_ATTENDANCE_REWARD");
    case EET_GACHA_PROB: return formatted("STRING_CODE_INGAME_EVENT_TITLE_GACHA_PROB");
    case EET_TITANFRAME_MISSION_STAMINA: return formatted("STRING_CODE_INGAME_EVENT_TITLE_TITANFRAME_MISSION_STAMINA");
    default: return StringData::GetLocalizedString("STRING_CODE_INGAME_EVENT_TITLE_UNKNOWN");
    }
}

// Adds reward icons without clearing the grid first, so a second call on the same row would add
// them again; the list calls it once for each row it creates.
void UIPopupEventItem::InitPopupEventItem(int number, const InGameEventData& inGameEvent)
{
    // The timer reads this copy later, when the reference passed in may no longer be valid.
    inGameEventData = inGameEvent;
    SetTextEx(m_txtEventNumber, ToText(number));
    SetTextEx(m_txtEventName, TitleOf(inGameEvent));

    const auto type = inGameEvent.eInGameEventType;
    // Only these two types show boosted rewards as icons. The others with a rate carry it in the
    // title.
    if (m_itemGridRoot && (type == EET_MISSION || type == EET_DOW)) {
        // The percentage goes on after the icon is filled, which would otherwise write its amount over it.
        const auto addIcon = [&](int rate, const auto& fill) {
            if (const auto icon = m_itemGridRoot->CreateItem<UIItemIcon>(true)) {
                fill(*icon);
                icon->SetPercentage(rate);
            }
        };
        // A rate of zero or less means no boost, and so no icon.
        if (inGameEvent.expRate > 0) {
            addIcon(inGameEvent.expRate, [](UIItemIcon& icon) {
                icon.InitMoneyItem(VornDefines::GetMoneyItemSpritePath(ERewardType::RW_USEREXP), 0, 0);
            });
        }
        if (inGameEvent.goldRate > 0) {
            addIcon(inGameEvent.goldRate, [](UIItemIcon& icon) {
                icon.InitMoneyItem(VornDefines::GetMoneyItemSpritePath(ERewardType::RW_GOLD), 0, 0);
            });
        }
        if (inGameEvent.dropAllRate > 0) {
            addIcon(inGameEvent.dropAllRate,
                    [](UIItemIcon& icon) { icon.InitMoneyItem(VornDefines::GetMonyItemSprite_AllDrop(), 0, 0); });
        }
        for (const auto& drop : inGameEvent.dropItemList) {
            if (drop.rate > 0) {
                // Item icons get a tap handler that opens the item's details; the money icons
                // above have none.
                addIcon(drop.rate, [&](UIItemIcon& icon) {
                    icon.InitItemData(drop.id, 0, {this, &UIPopupEventItem::OnClickItemIcon});
                });
            }
        }
    }
    // Writes the times from the new data at once, without waiting for the timer's next tick.
    RefreshRemainTime();
}

void UIPopupEventItem::RefreshRemainTime()
{
    // A start equal to the server's present time counts as started. Exactly one of the two time
    // labels is active, and the disabled mark goes with the one for the start.
    const bool started = inGameEventData.startTime <= ServerClock::currentServerTime;
    SetActiveEx(m_objDisabledEvent, !started);
    SetActiveEx(m_txtStartEventRemainTime, !started);
    SetActiveEx(m_txtEndEventRemainTime, started);
    if (!started) {
        SetTextEx(m_txtStartEventRemainTime,
                  StringData::FormatLocalizedString(
                      "STRING_CODE_INGAME_EVENT_REMAIN_START_TIME",
                      StringData::FormatTimeRemain(SecondsUntil(inGameEventData.startTime), false)));
    } else {
        SetTextEx(m_txtEndEventRemainTime, StringData::FormatTimeRemain(SecondsUntil(inGameEventData.endTime), false));
    }
}

// The countdown refreshes in the frame the row is shown, and each second of game time after.
void UIPopupEventItem::OnEnable()
{
    // The test keeps a single timer running for a row.
    if (!IsInvoking(&UIPopupEventItem::RefreshRemainTime))
        InvokeRepeating(&UIPopupEventItem::RefreshRemainTime, 0, CountdownSeconds);
}

void UIPopupEventItem::OnDisable()
{
    // A hidden row needs no countdown, and showing it again starts the timer afresh.
    CancelInvoke(&UIPopupEventItem::RefreshRemainTime);
}

void UIPopupEventItem::OnClickItemIcon(int itemId)
{
    CommonUI::OpenItemInfoPopup(itemId);
}

void UIPopupEvent::InitPopupEvent()
{
    OnInGameEventChanged();
}

void UIPopupEvent::OnInGameEventChanged()
{
    // Cleared before the manager is looked for, so without a manager the list ends up empty and
    // shows no old rows.
    eventGridRoot->ClearItems();
    if (!InGameEventManager::IsInstantiated())
        return;
    int number = 0;
    for (const auto& event : InGameEventManager::Instance()->InGameEventDataList()) {
        if (HasOwnWindow(event.eInGameEventType))
            continue;
        // The number rises only when a row was made, so skipped events leave no gap: a mission, a
        // pass event and a DOW event give rows 1 and 2.
        if (const auto row = eventGridRoot->CreateItem<UIPopupEventItem>(true))
            row->InitPopupEventItem(++number, event);
    }
}

void UIPopupEvent::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    if (InGameEventManager::IsInstantiated()) {
        // Removing first keeps one subscription however often focus returns; a second one would
        // rebuild the list twice for each change.
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
        InGameEventManager::Instance()->onInGameEventChanged.Add(this, &UIPopupEvent::OnInGameEventChanged);
    }
}

void UIPopupEvent::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    // The manager can be gone by the time focus is lost, so it is tested before use.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
}

} // namespace orvex
