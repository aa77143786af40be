/*
 * Offers a stamina claim in each of two daily windows and builds the quest row for the one to
 * show. RequestOnTimeStamina keeps the time, id and callback of a claim until RecvOnTimeStamina
 * handles the answer, which on success stores the claim time in EncryptPrefs. IsReceivable and
 * CreateCustomQuestData judge from that single stored time whether the open window was already
 * claimed.
 */
#include "features/quests/events/OnTimeRewardManager.h"

#include "assets/EncryptPrefs.h"
#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/quests/QuestData.h"

namespace orvex {

namespace {

using EType = OnTimeRewardManager::EType;
using Window = OnTimeRewardManager::Window;

// GetLastRewardTime parses this text back. If it could not, the result would be the earliest date,
// as if nothing had been claimed.
constexpr auto StoredDatePattern = "yyyy-MM-dd HH:mm:ss";
/// A claim this close to a window counts for it, since the two clocks never quite agree.
constexpr int ToleranceMinutes = 1;

std::optional<EType> WindowOfClaim(int claimId)
{
    // Claim ids are one above the enum's values: 2 becomes EType(1), the evening. Other ids, such
    // as the 0 kept while no claim is in flight, give no window.
    return claimId == 1 || claimId == 2 ? std::optional(EType(claimId - 1)) : std::nullopt;
}

EType Other(EType type)
{
    return type == EType::LAUNCH ? EType::EVENING : EType::LAUNCH;
}

int QuestIdOf(EType type)
{
    return type == EType::LAUNCH ? OnTimeRewardManager::ID_ON_TIME_REWARD_LAUNCH
                                 : OnTimeRewardManager::ID_ON_TIME_REWARD_EVENING;
}

Window Today(EType type)
{
    return OnTimeRewardManager::GetOnTimeRewardDateTime(ServerClock::currentLocalTime(), type);
}

bool Holds(const Window& window, DateTime time, int marginMinutes = 0)
{
    const auto& [start, end] = window;
    // The margin widens both ends: with 1 minute, the window from 12:00 to 15:00 accepts 11:59 to
    // 15:01.
    return start.AddMinutes(-marginMinutes) <= time && time <= end.AddMinutes(marginMinutes);
}

std::optional<EType> OpenWindow()
{
    for (const EType type : {EType::LAUNCH, EType::EVENING}) {
        if (Holds(Today(type), ServerClock::currentLocalTime()))
            return type;
    }
    return std::nullopt;
}

/// While no window is open.
EType NextWindow()
{
    const DateTime now = ServerClock::currentLocalTime();
    // Only the gap between the two windows leads to the evening. Before 12:00 and after 21:00 the
    // midday window comes next.
    const bool isAfternoon = now > Today(EType::LAUNCH)[OnTimeRewardManager::TIME_END] &&
                             now < Today(EType::EVENING)[OnTimeRewardManager::TIME_START];
    return isAfternoon ? EType::EVENING : EType::LAUNCH;
}

Ref<QuestData> MakeRow(EType type)
{
    using Manager = OnTimeRewardManager;
    const bool isMidday = type == EType::LAUNCH;
    const auto row = MakeRef<QuestData>();
    row->SetTID(QuestIdOf(type));
    row->SetType(QuestData::TYPE::DAILY);
    row->SetName(isMidday ? Manager::ON_TIME_REWARD_NAME_LAUNCH : Manager::ON_TIME_REWARD_NAME_EVENING);
    row->SetDesc(isMidday ? Manager::ON_TIME_REWARD_DESC_LAUNCH : Manager::ON_TIME_REWARD_DESC_EVENING);
    row->SetCondition(QuestData::CONDITION::NONE);
    row->SetConditionKey(0);
    row->SetConditionValue(1);
    row->SetQuestRewardID(QuestIdOf(type));
    row->SetReset(QuestData::RESET::NONE);
    row->SetNextQuestID(-1);
    row->SetAccrue(QuestData::EAccurType::NONE);
    row->SetOpenExp(0);
    return row;
}

void SetRowProgress(EType type, int progress, QuestInfo::STATE state)
{
    // Does nothing when the player has no quest under this id.
    if (const auto quest = UserManager::GetQuestInfo(QuestIdOf(type))) {
        quest->SetQuestInfoProgress(progress);
        quest->SetQuestInfoState(state);
    }
}

std::string StoredKey()
{
    // The server and the user are part of the key, so each account keeps its own claim time on
    // each server.
    return Concat(OnTimeRewardManager::KEY_ON_TIME_REWARD_LASTTIME, OrvexRPGNetwork::GetCurrentServerID(),
                  UserManager::UserNo().Value());
}

} // namespace

REFLECT(OnTimeRewardManager, Component) {}

void OnTimeRewardManager::OnAwake()
{
    // Without this, a claim left unanswered at logout would make RequestOnTimeStamina ignore the
    // claims of the next login.
    EngineManager::onLogOut.Add(this, &OnTimeRewardManager::ForgetClaim);
}

Window OnTimeRewardManager::GetOnTimeRewardDateTime(DateTime now, EType eType)
{
    const auto [startHour, endHour] = ON_TIME_REWARD_ARRAY.at(ToInt(eType));
    return {now.date().AddHours(startHour), now.date().AddHours(endHour)};
}

void OnTimeRewardManager::SaveLastRewardTime(DateTime time)
{
    EncryptPrefs::SetString(StoredKey(), time.ToString(StoredDatePattern));
    EncryptPrefs::Save();
}

DateTime OnTimeRewardManager::GetLastRewardTime()
{
    // This key has no server id. Its value is read only on server 0, as the fallback for the key
    // that has one.
    const std::string olderKey = Concat(KEY_ON_TIME_REWARD_LASTTIME, UserManager::UserNo().Value());
    const std::string fallback = OrvexRPGNetwork::GetCurrentServerID() == 0 ? EncryptPrefs::GetString(olderKey) : "";
    return DateTime::TryParse(EncryptPrefs::GetString(StoredKey(), fallback)).value_or(DateTime::MinValue);
}

bool OnTimeRewardManager::IsReceivable()
{
    const auto open = OpenWindow();
    // For the 12:00 window a last claim at 11:58 leaves it receivable, while one at 11:59 or later
    // counts as its claim.
    return open && GetLastRewardTime() < Today(*open)[TIME_START].AddMinutes(-ToleranceMinutes);
}

Ref<const QuestData> OnTimeRewardManager::CreateCustomQuestData()
{
    const auto open = OpenWindow();
    const bool isClaimable = open && !Holds(Today(*open), GetLastRewardTime(), ToleranceMinutes);
    // Once the open window is claimed, the row moves on to the other one: after a claim at 12:30
    // it shows the evening.
    const EType shown = isClaimable ? *open : open ? Other(*open) : NextWindow();

    const auto row = MakeRow(shown);
    // Resets the window that is not shown, so that progress from its earlier turn does not linger
    // in the player's quests.
    SetRowProgress(Other(shown), 0, QuestInfo::STATE::PROGRESS);
    UserManager::SetQuestInfo(QuestInfo::CreateQuestInfo(row, QuestInfo::STATE::PROGRESS, isClaimable ? 1 : 0));
    return row;
}

void OnTimeRewardManager::CompleteCustomQuestData(int claimId)
{
    if (const auto type = WindowOfClaim(claimId))
        SetRowProgress(*type, 1, QuestInfo::STATE::COMPLETE);
}

void OnTimeRewardManager::RequestOnTimeStamina(int claimId, Callback<> onComplete)
{
    // The latest date marks that no claim is in flight; any other value blocks a second request.
    if (lastSendTime != DateTime::MaxValue)
        return;

    OnTimeStaminaComplete = std::move(onComplete);
    lastSendTime = ServerClock::currentLocalTime();
    lastSendOnTimeStaminaID = claimId;
    OrvexRPGNetwork::Instance()->SEND_P_ON_TIME_STAMINA_REQ(claimId);
}

void OnTimeRewardManager::RecvOnTimeStamina(EResultCode eResult)
{
    if (eResult == EResultCode::RC_ALREADY_RECV_REWARD) {
        // The server already counts this claim, so the window's start is stored as its time. That
        // closes the window here too, since 12:00 is not before 11:59.
        if (const auto type = WindowOfClaim(lastSendOnTimeStaminaID))
            SaveLastRewardTime(Today(*type)[TIME_START]);
        OnTimeStaminaComplete();
        UserManager::onQuestUpdated.Raise();
    } else if (eResult == EResultCode::RC_SUCCESS) {
        // Without a claim in flight the send time is the latest date, which would close every window for good.
        SaveLastRewardTime(std::min(lastSendTime, ServerClock::currentLocalTime()));
        OnTimeStaminaComplete();
    }
    // Any answer ends the claim, including failures, for which the callback is not called. It
    // comes after the callback, so a request made from inside the callback is still ignored.
    ForgetClaim();
}

void OnTimeRewardManager::ForgetClaim()
{
    lastSendTime = DateTime::MaxValue;
    lastSendOnTimeStaminaID = 0;
    OnTimeStaminaComplete = nullptr;
}

} // namespace orvex
