/*
 * Takes over the server's state of the robot battle: reward boxes, the slot being opened, item
 * extraction, map and team robots. A full answer rebuilds the boxes, while the smaller updates
 * change one part and then raise an event. Box updates do so through TitanframeInfoUpdateTime,
 * extraction through an event of its own.
 */
#include "state/UserManager.h"
#include "foundation/VornDefines.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

UserManager::S_TITANFRAME_BOX MakeBox(int slot, int boxId, int endTime)
{
    return UserManager::S_TITANFRAME_BOX::Builder().SetSlot(slot).SetBoxId(boxId).SetEndTime(endTime).Build();
}

void SetHelperTime(UserManager::S_TEAM_TITANFRAME_INFO& robot, int helperTime)
{
    // A record is changed by building a new one; assigning it through the reference updates the
    // list entry.
    robot = robot.ToBuilder().SetHelperTime(helperTime).Build();
}

} // namespace

void UserManager::TitanframeInfoUpdateTime(float time)
{
    // Stores the new time and compares the old one in a single step. Repeated calls with the same
    // time raise the event once.
    if (std::exchange(_fTitanframeInfoUpdateTime, time) != time)
        OnTitanframeInfoUpdated.Raise();
}

void UserManager::SetTitanframeBattleInfo(const P_TITANFRAME_TPS_INFO_ACK& ack)
{
    // The answer carries the whole box list, so slots it does not name must not survive.
    _dictTitanframeRewardBox.Clear();
    int lastTimedSlot = 0;
    for (const auto& box : ack.BoxListList()) {
        _dictTitanframeRewardBox.Set(box.Slot(), box);
        // The field is required, so it is its value that tells a closed box from one that is being opened.
        if (box.EndTime() > 0)
            lastTimedSlot = box.Slot();
    }

    // The fields from here on are optional, and an absent one keeps its former value.
    if (ack.HasExtractionItemCount())
        _iExtractionItemCount = ack.ExtractionItemCount();
    if (ack.HasExtractionItemEndTime())
        _dtExtractionItemEndTime = VornDefines::GetDateTime(ack.ExtractionItemEndTime());
    if (ack.HasExtractionItemId())
        _iExtractionItemId = ack.ExtractionItemId();
    if (ack.HasMapId())
        SetTitanframeMapID(ack.MapId());
    if (ack.HasOpenSlot())
        _iTitanframeRewardOpenSlotNo = ack.OpenSlot();
    // Used when no open slot is known from this answer or from before. With end times 0 in slot 1
    // and 900 in slot 3, slot 3 is taken.
    if (lastTimedSlot > 0 && _iTitanframeRewardOpenSlotNo < 1)
        _iTitanframeRewardOpenSlotNo = lastTimedSlot;
    if (ack.HasSlotCount())
        _iTitanframeRewardSlotCnt = ack.SlotCount();
}

void UserManager::SetTitanframeMapID(int iMapID)
{
    // The map id does not go down here: after 5, an answer with 3 leaves 5.
    _iTitanframeBattleMapId = std::max(_iTitanframeBattleMapId, iMapID);
    if (_iTitanframeBattleMapId > 0)
        SetMapInfo(_iTitanframeBattleMapId, int(DIFFICULTY::NORMAL), /*entries*/ 1, /*resets*/ 0);
}

void UserManager::UpdateTitanframeBoxInfo(int iSlot, int iBoxId)
{
    if (iSlot < 1)
        return;
    _dictTitanframeRewardBox.Set(iSlot, MakeBox(iSlot, iBoxId, 0));
    TitanframeInfoUpdateTime(Time::time());
}

void UserManager::UpdateTitanframeBoxOpenInfo(int iSlot, int iBoxId, int iEndTime)
{
    // Opening needs all three values. Otherwise the open slot is cleared and a valid slot is
    // stored with box id 0; a slot below 1 writes no box.
    const bool isOpening = iSlot >= 1 && iBoxId >= 1 && iEndTime >= 1;
    _iTitanframeRewardOpenSlotNo = isOpening ? iSlot : 0;
    if (iSlot >= 1)
        _dictTitanframeRewardBox.Set(iSlot, MakeBox(iSlot, isOpening ? iBoxId : 0, iEndTime));
    TitanframeInfoUpdateTime(Time::time());
}

void UserManager::UpdateTitanframeBoxSlotCount(int iCount)
{
    _iTitanframeRewardSlotCnt = iCount;
    TitanframeInfoUpdateTime(Time::time());
}

void UserManager::UpdateTitanframeItemExtractInfo(int iItemId, int iEndTime)
{
    _iExtractionItemId = iItemId;
    // The count comes from the account's own items, so they should be up to date before this call.
    _iExtractionItemCount = GetItemCount(iItemId);
    _dtExtractionItemEndTime = VornDefines::GetDateTime(iEndTime);
    OnTitanframeExtractItemUpdated.Raise();
}

void UserManager::SetTitanframeBattleTeamInfo(const P_TITANFRAME_TPS_TEAM_INFO_ACK& ack)
{
    _lstTitanframeTeamFriend = ack.FTitanframeListList();
    _lstTitanframeTeamGuild = ack.GTitanframeListList();
}

void UserManager::SetTitanframeBattleFriendHelperTime(int64_t lGuid, int iHelperTime)
{
    for (auto& robot : _lstTitanframeTeamFriend) {
        if (robot.Guid() == lGuid)
            SetHelperTime(robot, iHelperTime);
    }
}

void UserManager::SetTitanframeBattleGuildHelperTime(int iHelperTime)
{
    for (auto& robot : _lstTitanframeTeamGuild)
        SetHelperTime(robot, iHelperTime);
}

} // namespace orvex
