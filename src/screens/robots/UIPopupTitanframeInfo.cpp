/*
 * Fills the popup with one robot's texts, stats and model. Both InitTitanframeInfo overloads end
 * in the one that takes table rows, which writes the labels and then leaves the model to
 * ShowModel. The model is on loan from RobotShowcase: ShowModel hands the old one back before it
 * takes the next, and OnClickClose hands back the last. Gaining or losing focus only shows or
 * hides the node the model hangs under, while OnUpdate drives the idle motions as long as a model
 * is held.
 */
#include "screens/robots/UIPopupTitanframeInfo.h"

#include "battle/actors/ActorObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/robots/RobotShowcase.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(UIPopupTitanframeInfo, UIPopupWindowBase)
{
    FIELDS(m_txtTitanframeName, m_txtTitanframeDesc, m_txtTitanframeDetail, m_imgSeriesIcon, m_txtAttack, m_txtDefense,
           m_txtHp, m_txtSpeed, m_txtTitanframeLevel, m_txtTitanframeAtk, m_txtTitanframeDef, m_txtTitanframeHp,
           m_txtTitanframeSpd, m_transTitanframeRoot, m_fTitanframeScale, m_vTitanframePosition, m_vTitanframeRotation,
           m_vIdleMotionInterval);
}

namespace {

/// The popup reads a robot at this level, whatever its parts add up to.
constexpr int ShownLevel = 30;
constexpr auto PanelTitle = "타이탄프레임";

} // namespace

void UIPopupTitanframeInfo::InitTitanframeInfo(int iTitanframeId)
{
    if (iTitanframeId < 0)
        return;
    const auto titanframeData = TitanframeData::GetTableData(iTitanframeId);
    if (titanframeData)
        InitTitanframeInfo(titanframeData, SeriesData::GetTableData(titanframeData->m_iSeriesID));
}

void UIPopupTitanframeInfo::InitTitanframeInfo(const Ref<const TitanframeData>& titanframeData,
                                               const Ref<const SeriesData>& seriesData)
{
    if (!titanframeData)
        return;
    m_txtTitanframeName->text(StringData::GetLocalizedString(titanframeData->m_szName));
    // Series row, image and sprite may each be missing; the icon then keeps the sprite it had.
    if (seriesData && m_imgSeriesIcon) {
        if (const auto mark = LoadSprite(seriesData->m_szIconPath))
            m_imgSeriesIcon->sprite(mark);
    }
    m_txtTitanframeDesc->text(StringData::GetLocalizedString(titanframeData->m_szTitanframeStory));

    // Has to precede SetStatValues, which reads the character stored here.
    m_Titanframe = UserManager::InitTitanframe(titanframeData->TID);
    RobotShowcase::SetStatLabels(m_txtAttack, m_txtDefense, m_txtHp, m_txtSpeed);
    m_txtTitanframeLevel->text(StringData::FormatLevel(ShownLevel));
    RobotShowcase::SetStatValues(m_Titanframe, m_txtTitanframeAtk, m_txtTitanframeDef, m_txtTitanframeHp,
                                 m_txtTitanframeSpd);
    m_txtTitanframeDetail->text(StringData::GetLocalizedString(titanframeData->m_szTitanframeInfoDesc));
    ShowModel(*titanframeData);
}

void UIPopupTitanframeInfo::ShowModel(const TitanframeData& titanframeData)
{
    // The handle is overwritten next, so the old model goes back first; afterwards nothing here
    // could still reach it.
    RobotShowcase::ReturnModel(m_TitanframeActorObject);
    m_TitanframeActorObject = RobotShowcase::TakeModel(titanframeData.m_szModelPath, m_transTitanframeRoot,
                                                       m_vTitanframePosition, m_vTitanframeRotation);
    if (!m_TitanframeActorObject)
        return;
    const Handle<Node> model = m_TitanframeActorObject->node();
    // Multiplies the scale the model arrives with: a node at 1, with a row scale of 1.5 and a
    // popup scale of 2, ends at 3. A second run on the same node would compound, so this belongs
    // right after TakeModel.
    model->localScale(model->localScale() * titanframeData.m_fModelScale * m_fTitanframeScale);
    m_transTitanframeRoot->SetActive(true);
    // Drops the idle timing left by the previous model, since OnUpdate keeps passing this one
    // field on.
    m_fNextIdleMotion = 0;
    m_TitanframeActorObject->PlayAction(ACTOR_ACTION::DROP);
}

void UIPopupTitanframeInfo::OnClickClose()
{
    // Escape ends up here too, so both ways out return the model.
    UIPopupWindowBase::OnClickClose();
    RobotShowcase::ReturnModel(m_TitanframeActorObject);
}

void UIPopupTitanframeInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    m_transTitanframeRoot->SetActive(true);
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPopupTitanframeInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    m_transTitanframeRoot->SetActive(false);
}

void UIPopupTitanframeInfo::OnUpdate()
{
    if (m_TitanframeActorObject)
        RobotShowcase::UpdateIdleMotion(m_TitanframeActorObject, m_fNextIdleMotion, m_vIdleMotionInterval);
}

} // namespace orvex
