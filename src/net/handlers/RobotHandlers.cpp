/*
 * Applies the server's replies about robots: the summon in battle, and obtaining, enchanting,
 * equipping and charging them and their parts in the hangar. The robots and the list of parts
 * under upgrade are held by UserManager; the handlers change them first and then raise an event or
 * call a window to show the result. Parts go through a start, which enters them in the upgrade
 * list, and an end, which completes them and takes them out. Both summon replies meet in
 * AnswerSummon(), so that the battle gets one answer for each.
 */
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/mission/HellMission.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using State = TitanframeInfo::STATE;

// ---- In battle ----

/// The battle has reserved the summon, and waits to hear either way.
void AnswerSummon(bool isGranted)
{
    // A failure releases the reservation without a stamp. Only a granted summon stamps the robots.
    if (!isGranted) {
        AdventureScene::FailedTitanframe();
        return;
    }
    AdventureScene::SummonTitanframe(UserManager::userTitanframe());
    StampRobots();
}

void RECV_P_TITANFRAME_SUMMON_ACK(const P_TITANFRAME_SUMMON_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return AnswerSummon(false);
    // A negative count is raised to zero, so -1 is stored as 0. A reply without a count leaves the
    // old one.
    if (ack.HasTFSummonCount())
        UserManager::UserTitanframeSummon().Value(std::max(ack.TFSummonCount(), 0));
    // An accepted reply without an id still counts as a failed summon, so the battle is answered
    // in that case too.
    AnswerSummon(ack.HasId());
}

void RECV_P_HELL_MISSION_TITANFRAME_SUMMON_ACK(const P_HELL_MISSION_TITANFRAME_SUMMON_ACK& ack)
{
    // A refusal is answered as the ordinary summon's is, or the battle kept the robot reserved for good.
    if (IsRefused(ack.Result()))
        return AnswerSummon(false);
    AnswerSummon(ack.HasTitanframeId());
    // Applied after the battle is answered, and also if the reply named no robot. A refusal
    // returns before this.
    ApplyRobotEnergy(ack);
}

// ---- In the hangar ----

void RECV_P_TITANFRAME_GET_ACK(const P_TITANFRAME_GET_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const Ref<TitanframeInfo> robot = UserManager::ObtainTitanframe(ack.Id());
    // Without a robot nothing is charged, and no cutscene plays.
    if (!robot)
        return;
    // The robot that the guide gives is free.
    if (Vorn5DataManager::isReceivedGuideQuestTitanframe())
        AddGold(-robot->m_TitanframeOpenData->m_iActivatePrice);
    // Energy, its time and the six equipment ids come from the server and replace whatever the new
    // robot started with.
    robot->SetTitanframeEnergy(ack.Energy());
    robot->SetTitanframeEnergyTime(ack.EnergyTime());
    robot->SetTitanframeEquipId(ack.Equip1Id(), ack.Equip2Id(), ack.Equip3Id(), ack.Equip4Id(), ack.Equip5Id(),
                                ack.Equip6Id());
    // The first robot is equipped without the player asking. The 0 stands for no former robot,
    // which the equip handler accepts.
    if (UserManager::IsTitanframeFirstGet())
        NetworkManager::RequestEquipTitanframe(0, ack.Id());
    StampRobots();

    const auto cutscene = TransformationCutSceneManager::Instance();
    cutscene->Init(ack.Id(), true);
    // Added before Play(), so that the end of the cutscene finds its listener in place.
    TransformationCutSceneManager::OnCutSceneFinished.Add(&UIPanelTitanframe::OnCutSceneFinished);
    cutscene->Play();
    UserManager::onRefreshHangerOpen.Raise();
}

void RECV_P_TITANFRAME_ENCHANT_ACK(const P_TITANFRAME_ENCHANT_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Gold and materials are spent before the check below, because they are gone even if the reply
    // names no new level or an unknown robot.
    AddGold(-ack.UseGold());
    OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), true);
    if (!ack.HasEnchant() || !UserManager::GetUserTitanframeInfo(ack.Id()))
        return;
    if (const auto window = UIWindowManager::Find<UIPanelTitanframe>(WindowNames::TITANFRAME_WINDOW_NAME))
        window->OnEnchantTitanframe();
    StampRobots();
}

void RECV_P_TITANFRAME_EQUIP_ACK(const P_TITANFRAME_EQUIP_ACK& ack)
{
    // A reply without the old id, or with the same id twice, describes no change.
    if (IsRefused(ack.Result()) || !ack.HasOldId() || ack.OldId() == ack.NewId())
        return;
    const Ref<TitanframeInfo> former = UserManager::GetUserTitanframeInfo(ack.OldId());
    const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(ack.NewId());
    // Both robots are looked up before either is changed, so an unknown id cannot leave the former
    // robot unequipped with nothing in its place. An old id of 0 needs no former robot; an old id
    // of 7 that is not found ends the handler.
    if (!robot || (ack.OldId() > 0 && !former))
        return;

    // The former robot steps down first, so that two are not equipped at the same time.
    if (former && former->m_eState == State::EQUIPPED)
        former->SetTitanframeState(State::READY);
    // Already equipped, so the leader and the stamps are left alone.
    if (robot->m_eState == State::EQUIPPED)
        return;
    if (robot->m_eState == State::READY)
        robot->SetTitanframeState(State::EQUIPPED);
    // Mended: the flag waited for the next robot list, so a second robot obtained since the login was shown and
    // counted as free while the server, for which every robot after the first equipped one costs gold, charged it.
    if (robot->m_eState == State::EQUIPPED && !Vorn5DataManager::isReceivedGuideQuestTitanframe())
        Vorn5DataManager::isReceivedGuideQuestTitanframe(true);
    UserManager::InitTitanframe();
    UserManager::SetLeaderTitanframeId(robot->TitanframeId());
    StampRobots();
}

void RECV_P_TITANFRAME_ENERGY_CHARGE_ACK(const P_TITANFRAME_ENERGY_CHARGE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Paid whether or not the robot is found, since the server has already charged it.
    Pay(ack.Price());
    if (const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(ack.TitanframeId())) {
        // These are new totals, not differences, so they replace the stored values.
        robot->SetTitanframeEnergy(ack.TitanframeEnergy());
        robot->SetTitanframeEnergyTime(ack.TitanframeEnergyTime());
        robot->SetTitanframeChargeCount(ack.ChargeCount());
    }
    UserManager::onRefreshTitanframeEnergy.Raise();
}

// ---- Parts ----

Ref<TitanframeInfo::PartsInfo> FindPart(int robotId, int partId)
{
    const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(robotId);
    // Gives null for a robot that is not owned, so callers need to test just the one result.
    return robot ? robot->GetPartsIdByParts(partId) : nullptr;
}

void RECV_P_TITANFRAME_PARTS_ENCHANT_INFO_ACK(const P_TITANFRAME_PARTS_ENCHANT_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The tutorial state and the parts are stored before the event, which hands the leader robot
    // to its listeners.
    UserManager::s_iTitanframeTutorial = ack.Tutorial();
    OrvexRPGNetwork::ProcessTitanframePartsEnchantList(ack.TitanframePartsEnchantListList());
    UserManager::onEventInitTitanframe.Raise(UserManager::LeaderTitanframeInfo());
}

void RECV_P_TITANFRAME_PARTS_ENCHANT_START_ACK(const P_TITANFRAME_PARTS_ENCHANT_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Only ever sets the mark here. An ordinary start leaves it as it is.
    if (ack.IsTutorial())
        UserManager::s_iTitanframeTutorial = 1;
    // Entered by part id even if the part itself is not found. The end handler removes it by the
    // same id.
    UserManager::AddUpgradeParts(ack.PartsId());
    // Both times come from the server, so the client does not work out how long the upgrade lasts.
    if (const auto part = FindPart(ack.TitanframeId(), ack.PartsId()))
        part->SetUpgradeTime(ack.StartTime(), ack.EndTime());
    OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), true);
    UserManager::onRefreshPartsUpdate.Raise();
}

void RECV_P_TITANFRAME_PARTS_ENCHANT_END_ACK(const P_TITANFRAME_PARTS_ENCHANT_END_ACK& ack)
{
    if (IsRefused(ack.Result())) {
        // No part changes, so the part window hears nothing else, and its collect button would stay spent.
        if (const auto window =
                UIWindowManager::Find<UIPanelTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME))
            window->OnRefusedEnchantEnd();
        return;
    }
    // The reply says whether the end was bought. If not, its price is ignored.
    if (ack.IsPaid())
        Pay(ack.Price());
    // The part is completed and leaves the upgrade list before the event and the popup, so that
    // both see the finished state.
    if (const auto part = FindPart(ack.TitanframeId(), ack.PartsId()))
        part->UpgradeCompletePartsInfo();
    UserManager::RemoveUpgradeParts(ack.PartsId());
    UserManager::onRefreshPartsUpdate.Raise();
    // Opened, not merely looked for, since the result is shown even if no such popup was there. It
    // is given the ids of the robot and the part.
    if (const auto popup =
            UIWindowManager::Open<UIPopupTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME))
        popup->InitPopup(ack.TitanframeId(), ack.PartsId());
}

void RECV_P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK(const P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK& ack)
{
    if (IsRefused(ack.Result()) || ack.PartsListCount() == 0)
        return;
    // Collects just the parts that were found. If the reply lists 11, 12 and 13 and the robot has
    // no 12, the popup is given 11 and 13.
    List<int> finished;
    for (const int partId : ack.PartsListList()) {
        if (const auto part = FindPart(ack.TitanframeId(), partId)) {
            UserManager::RemoveUpgradeParts(partId);
            part->UpgradeCompletePartsInfo();
            finished.Add(partId);
        }
    }
    // Raised once after the loop, not for each part. It is a different event from the one that a
    // single end raises.
    UserManager::onRefreshHanderParts.Raise();
    if (const auto popup =
            UIWindowManager::Open<UIPopupTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME))
        popup->InitPopup(ack.TitanframeId(), finished);
}

const ReplyHandlers handlers{
    RECV_P_TITANFRAME_SUMMON_ACK,
    RECV_P_HELL_MISSION_TITANFRAME_SUMMON_ACK,
    RECV_P_TITANFRAME_GET_ACK,
    RECV_P_TITANFRAME_ENCHANT_ACK,
    RECV_P_TITANFRAME_EQUIP_ACK,
    RECV_P_TITANFRAME_ENERGY_CHARGE_ACK,
    RECV_P_TITANFRAME_PARTS_ENCHANT_INFO_ACK,
    RECV_P_TITANFRAME_PARTS_ENCHANT_START_ACK,
    RECV_P_TITANFRAME_PARTS_ENCHANT_END_ACK,
    RECV_P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK,
};

} // namespace

} // namespace orvex
