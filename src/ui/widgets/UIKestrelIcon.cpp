/*
 * Fills a hero card and handles its selection and presses. InitKestrel clears the card and hands
 * the hero to ShowHero, which stores the ids, fills the parts known from the table row through
 * InitKestrelData and then sets level and experience. The selection is one static id shared by all
 * cards: a change is raised through s_onSelectKestrel, and each selectable card compares the id
 * with its own. A long press runs through several methods: OnPressInput starts it, OnUpdate times
 * it, OnLateUpdate drops it on a release or drag, and OnClickIcon accepts a click only while it is
 * still pending.
 */
#include "ui/widgets/UIKestrelIcon.h"

#include "screens/heroes/UIPanelCharacterInfo.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/RiftEntryPrice.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIKestrelIcon, Component)
{
    FIELDS(m_compKestrelSprite, m_compRarity, m_sprPosition, m_sprPropertyBG, propertyBGPath, m_eNewKestrelBG);
    FIELDS(m_spriteSkillIcon, m_txtGrade, m_txtLevel, m_txtName, m_iLevelSize, m_sliderHP, m_sliderExp);
    FIELDS(m_objSelected, m_objDisable, m_objDead, m_objHaveKestrel, m_objNewSign, m_txtNewCount);
    FIELDS(m_objPiece, m_sliderPiece, m_txtPiece, m_objPieceFull, m_objKestrelGet, m_txtKestrelGetPrice);
    FIELDS(m_compRiftPEnergyPrice, m_txtRiftFreeEnterRemainTime, m_objPushReward, m_txtPushRewardCount);
    FIELDS(m_bSelectable, m_bIsDimWarRewardSelect, m_bUseLongTab, m_fInfoOpenDragDistMax, m_fPressedWaitTime,
           m_infoOpenSound);
    METHODS(OnPressInput, OnExitInput, OnClickIcon, OnClickIconForEventDungeon, OnClickKestrel);
}

namespace {

constexpr auto CardClip = "card-1";

// The badge count for a hero that is not owned is 1 or 0, a plain yes or no: with 30 pieces
// required, 30 held gives 1 and 29 gives 0.
int NewCountOf(const KestrelData& unownedHero)
{
    return unownedHero.holdPieceItemCount() >= unownedHero.m_iKestrelPiece ? 1 : 0;
}

void Blank(const Handle<UIAsyncSprite>& sprite)
{
    if (!sprite)
        return;
    // The load is cancelled before the image is hidden, so that a sprite still on its way does not
    // land in an emptied card.
    sprite->CancelLoad();
    sprite->HideImageByAlpha(true);
}

} // namespace

void UIKestrelIcon::OnCreate()
{
    // The flag is read for the subscription only here, so it has to be set before the card is
    // created. A card made selectable later would change the selection on a click but not follow
    // it with its own frame.
    if (m_bSelectable)
        s_onSelectKestrel.Add(this, &UIKestrelIcon::OnSelectedKestrel);
    UserManager::onItemUpdated.Add(this, &UIKestrelIcon::OnItemUpdated);
}

void UIKestrelIcon::OnDestroy()
{
    // Both events are static and outlive the card, so its entries have to go with it. Removing is
    // done without asking m_bSelectable, which may have changed since OnCreate.
    s_onSelectKestrel.RemoveAll(this);
    UserManager::onItemUpdated.RemoveAll(this);
}

// ---- Fills ----

void UIKestrelIcon::ClearKestrel()
{
    m_lKestrelUID = 0;
    m_iKestrelID = 0;
    m_charKestrel = nullptr;
    bIsShowEmpty = true;
    // Since the callback goes here, SetClickEvent belongs after a fill through InitKestrel, not
    // before it.
    s_onClickKestrelIcon = {};
    m_bIsDimWarRewardSelect = false;

    m_compKestrelSprite->CancelLoad();
    m_compKestrelSprite->RestoreDefaultSprite();
    Blank(m_sprPosition);
    Blank(m_sprPropertyBG);
    HideGrowth();
    SetTextEx(m_txtName, "");
    SetValueEx(m_sliderExp, 0);
    SetValueEx(m_sliderHP, 0);
    // The fallen mark goes with the rest: an emptied cell of the raid team's list kept the skull of the hero it held.
    for (const Handle<Node>& part :
         {m_objSelected, m_objDisable, m_objDead, m_objHaveKestrel, m_objPiece, m_objPushReward})
        SetActiveEx(part, false);
    SetNewCount(0);
    m_txtPushRewardCount->text("");
    ClearRiftPEnergyInfo();
}

void UIKestrelIcon::InitKestrel(const Ref<Character>& charKestrel)
{
    ClearKestrel();
    if (!charKestrel)
        return;

    SetActiveEx(m_objHaveKestrel, true);
    bIsShowEmpty = false;
    if (const auto figure = GetComponentInChildren<SkeletonGraphic>())
        figure->Play(CardClip, true);

    ShowHero(charKestrel);
    // This has to follow ShowHero: InitKestrelData has just set the badge from the pieces for
    // summoning, and the owned hero's own upgrades replace that.
    SetNewCount(charKestrel);
    // A maximum of 0 gives an empty bar instead of a division by zero; 300 of 1200 health gives
    // 0.25.
    SetValueEx(m_sliderHP, charKestrel->fMaxHP > 0 ? charKestrel->fCurHP / charKestrel->fMaxHP : 0);
    // The select event is raised only on a change, so a card filled while its hero is already
    // selected has to ask for the current id to get its frame.
    if (m_bSelectable)
        OnSelectedKestrel(selectedKestrel());
}

// With a hero, nothing is cleared first: the click callback, the health bar and the selected,
// disabled and dead marks keep the state they had. Only null runs the full clear.
void UIKestrelIcon::InitFriendKestrel(const Ref<Character>& charKestrel)
{
    if (charKestrel)
        ShowHero(charKestrel);
    else
        ClearKestrel();
}

// Needs a hero that is not null; both callers test for it.
void UIKestrelIcon::ShowHero(const Ref<Character>& charKestrel)
{
    m_lKestrelUID = charKestrel->UID();
    m_charKestrel = charKestrel;
    InitKestrelData(charKestrel->m_kestrelData(), charKestrel->m_iEvolution, charKestrel->m_iUpgrade);
    SetLevelAndExp(charKestrel);
}

// Called on its own for a table row, this leaves m_lKestrelUID and m_charKestrel alone, so a
// reused card still counts as holding its former hero unless ClearKestrel ran before.
void UIKestrelIcon::InitKestrelData(const Ref<const KestrelData>& kestrelData, int iRarity, int iGrade)
{
    if (!kestrelData)
        return;

    m_iKestrelID = kestrelData->TID;
    // One value drives both the rarity display and the background, so the two agree: iRarity 0
    // with m_iGrade 3 gives 3 for both, iRarity 5 gives 5 for both.
    const int rarity = iRarity != 0 ? iRarity : kestrelData->m_iGrade;
    m_compKestrelSprite->SetSpriteAsync(kestrelData->m_szIconPath);
    m_compRarity->InitCharacter(rarity);
    m_txtGrade->text(StringData::FormatUpgradeString(iGrade));
    SetTextEx(m_txtName, StringData::GetLocalizedString(kestrelData->m_szName));
    m_sprPosition->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(kestrelData->m_ePosition));
    if (!propertyBGPath.empty())
        LoadGradeBG(m_sprPropertyBG, propertyBGPath, *kestrelData, m_eNewKestrelBG, rarity);
    if (m_objNewSign || m_txtNewCount)
        SetNewCount(NewCountOf(*kestrelData));
}

// Takes away rarity, upgrade step and level but leaves portrait, name and ids, so a click still
// reports the same hero.
void UIKestrelIcon::HideGrowth()
{
    m_compRarity->InitCharacter(0);
    m_txtGrade->text("");
    m_txtLevel->text("");
}

// ---- The grade background ----

void UIKestrelIcon::LoadGradeBG(const Handle<UIAsyncSprite>& sprite, std::string_view basePath,
                                const KestrelData& kestrelData, ENewKestrelBG eKind, int iGrade)
{
    // The shine waits for the end of the load because SetUILayerFXMaterial needs the sprite in
    // place. The lambda keeps a copied flag instead of the row, which is only a reference here.
    // Without a shine the material is reset, or a reused image would keep that of the hero before.
    const auto applyShine = [image = sprite->ImgSprite(), shines = kestrelData.m_iFaceBGFX > 0, eKind, iGrade] {
        if (shines)
            SetKestrelFaceBGFX(image, eKind, iGrade);
        else
            image->material(nullptr);
    };
    sprite->SetSpriteAsync(VornDefines::GetBGPathByKestrelGrade(basePath, iGrade), {sprite, applyShine});
}

void UIKestrelIcon::SetKestrelFaceBGFX(const Handle<Image>& image, ENewKestrelBG eKind, int iGrade)
{
    SetUILayerFXMaterial(image, VornDefines::GetBGFXMaterialPathByKestrelGrade(eKind, iGrade));
}

void UIKestrelIcon::SetUILayerFXMaterial(const Handle<Image>& image, std::string_view materialName)
{
    // Without a sprite there is no uv rectangle to pass on, so the material is left untouched;
    // callers set the sprite first.
    if (!image || !image->sprite())
        return;

    image->material(materialName.empty() ? nullptr : AssetManager::LoadAsset<Material>(materialName));
    if (image->material()) {
        const Rect uv = image->sprite()->uvRect();
        // The vector holds two corners, not a corner and a size: a sprite from (0.25, 0.5) to
        // (0.5, 0.75) in its texture gives (0.25, 0.5, 0.5, 0.75).
        image->material()->SetVector("_Rect", {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()});
    }
}

// ---- Level, badges and marks ----

void UIKestrelIcon::SetLevel(int iLevel)
{
    // A size given to levelTextSize shows from the next call on, as that setter does not redraw
    // the label.
    m_txtLevel->text(m_iLevelSize > 0 ? StringData::FormatLevelSizedString(iLevel, m_iLevelSize)
                                      : StringData::FormatLevelString(iLevel));
}

void UIKestrelIcon::SetLevelAndExp(const Ref<const Character>& charKestrel)
{
    SetLevel(charKestrel->m_iLevel);
    // The row is looked up only for a card with an experience bar. Without a row the bar keeps its
    // value.
    const auto row = m_sliderExp ? KestrelExpData::GetFromExp(charKestrel->m_iExp) : nullptr;
    if (!row)
        return;

    // Experience is a running total, so the bar spans from the previous level's total to this
    // one's. With totals of 100 and 250, a hero at 175 stands at (175 - 100) / (250 - 100) = 0.5.
    // The first level has no previous row and starts at 0.
    const auto previous = KestrelExpData::GetFromLevel(charKestrel->m_iLevel - 1);
    const int levelStart = previous ? previous->m_iExpTotal : 0;
    m_sliderExp->value(
        Math::InverseLerp(float(levelStart), float(row->m_iExpTotal), float(charKestrel->m_iExp.Value())));
}

void UIKestrelIcon::SetNewCount(const Ref<const Character>& charKestrel)
{
    // A card with a number label gets the full count, one with only the sign gets 1 or 0, and one
    // with neither skips the question.
    if (!charKestrel)
        SetNewCount(0);
    else if (m_txtNewCount)
        SetNewCount(charKestrel->GetUpgradableCount());
    else if (m_objNewSign)
        SetNewCount(charKestrel->IsUpgradable() ? 1 : 0);
}

void UIKestrelIcon::SetNewCount(int iCount)
{
    // During a visit to another user the badge keeps the state it had, whatever count comes in.
    if (UserManager::IsVisitOtherUser())
        return;
    // With the limit at 9, a count of 9 shows "9", 10 shows "9+", and 0 empties the text and hides
    // the sign.
    if (iCount > MAX_NEW_COUNT)
        SetTextEx(m_txtNewCount, Format("{0}+", MAX_NEW_COUNT));
    else
        SetTextEx(m_txtNewCount, iCount > 0 ? ToText(iCount) : "");
    SetActiveEx(m_objNewSign, iCount > 0);
}

void UIKestrelIcon::RefreshNewSign()
{
    // An owned hero's unique id is its hero id.
    const auto heroId = static_cast<int>(m_lKestrelUID);
    // An owned hero is counted by its upgrades, another by the pieces for summoning it. If neither
    // lookup finds anything, the badge stays as it is.
    if (const auto hero = UserManager::GetCharacterID(heroId))
        SetNewCount(hero);
    else if (const auto row = KestrelData::GetTableData(heroId))
        SetNewCount(NewCountOf(*row));
}

int UIKestrelIcon::NeededPieces(const KestrelData& kestrelData, bool bHasKestrel) const
{
    if (!bHasKestrel || !m_charKestrel)
        return kestrelData.m_iKestrelPiece;

    const int need = m_charKestrel->needPieceAmount();
    // A need of 0 below the highest evolution means that the next step belongs to the next
    // evolution: at evolution 3 the amount is that of evolution 4, step 1. A result below 1 tells
    // SetPieceInfo that there is no amount to show.
    if (need == 0 && m_charKestrel->m_iEvolution < Character::MAX_EVOLUTION_COUNT)
        return KestrelPieceData::GetRequirePieceAmount(m_charKestrel->m_iEvolution + 1, 1);
    return need;
}

void UIKestrelIcon::SetPieceInfo(const Ref<const KestrelData>& kestrelData, bool bHasKestrel)
{
    SetActiveEx(m_objPiece, true);
    if (!kestrelData)
        return;

    const int have = kestrelData->holdPieceItemCount();
    const int need = NeededPieces(*kestrelData, bHasKestrel);
    // The test for at least 1 keeps a hero without a further step from counting as ready, since
    // any holding reaches 0.
    const bool isReady = need >= 1 && have >= need;
    // 12 of 30 pieces puts the bar at 12 in a range of 0 to 30. 45 of 30 shows a full bar of range
    // 0 to 1, while the text still says "45/30". A need below 1 takes the same way, which avoids a
    // range without length.
    if (need < 1 || isReady)
        ResetValueEx(m_sliderPiece, 1, 0, 1, true);
    else
        ResetValueEx(m_sliderPiece, float(have), 0, float(need), true);

    if (need >= 1) {
        SetTextEx(m_txtPiece, Format("{0}/{1}", have, need));
    } else {
        const bool isMaxed = need == 0 && m_charKestrel && m_charKestrel->m_iUpgrade == Character::MAX_UPGRADE_COUNT;
        SetTextEx(m_txtPiece, isMaxed ? StringData::GetLocalizedString("STRING_CODE_UI_MAX") : "");
    }
    SetActiveEx(m_objPieceFull, isReady);
    SetActiveEx(m_objKestrelGet, isReady && !bHasKestrel);
    SetTextEx(m_txtKestrelGetPrice, StringData::FormatNumberWithCommaString(VornDefines::KESTREL_SUMMON_GOLD_PRICE));
}

// ClearKestrel hides this part again, so the count is set after InitKestrel.
void UIKestrelIcon::SetPushRewardCount(int iCount)
{
    m_objPushReward->SetActive(true);
    m_txtPushRewardCount->text(StringData::FormatItemCount(iCount));
}

void UIKestrelIcon::SetSkillIcon()
{
    // The skill comes from the stored hero, so a card filled from a table row alone keeps its icon
    // unchanged.
    if (!m_spriteSkillIcon || !m_charKestrel || !m_charKestrel->m_kestrelData())
        return;
    if (const auto skill = m_charKestrel->m_kestrelData()->skillIndexToData(KestrelData::SKILL_INDEX_MANUAL_SKILL))
        m_spriteSkillIcon->SetSpriteAsync(skill->m_szIcon);
}

// InitKestrel switches this mark off, so it is set after the fill.
void UIKestrelIcon::SetDead(bool bDead)
{
    m_objDead->SetActive(bDead);
}

void UIKestrelIcon::SetDisable(bool bDisable)
{
    m_objDisable->SetActive(bDisable);
}

int UIKestrelIcon::ShowRiftPEnergyInfo()
{
    return RiftEntryPrice::Show(m_charKestrel, m_compRiftPEnergyPrice);
}

void UIKestrelIcon::ClearRiftPEnergyInfo()
{
    RiftEntryPrice::Hide(m_compRiftPEnergyPrice);
}

void UIKestrelIcon::UpdateRiftFreeEnterRemainTime()
{
    RiftEntryPrice::UpdateCountdown(m_charKestrel, m_compRiftPEnergyPrice, m_txtRiftFreeEnterRemainTime);
}

// ---- Selection and input ----

void UIKestrelIcon::selectedKestrel(int64_t lKestrelUID)
{
    // The new id is stored before the event goes out, so a listener that reads selectedKestrel()
    // gets the new one. Setting the same id again raises nothing.
    if (std::exchange(s_lSelectedKestrelUID, lKestrelUID) != lKestrelUID)
        s_onSelectKestrel.Raise(lKestrelUID);
}

void UIKestrelIcon::OnSelectedKestrel(int64_t lKestrelUID)
{
    // A card without a hero has the id that stands for no selection.
    m_objSelected->SetActive(lKestrelUID != 0 && lKestrelUID == m_lKestrelUID);
}

void UIKestrelIcon::OnPressInput()
{
    m_bPressed = true;
    m_fPressedTime = 0;
    m_vPressPosition = Input::pointerPosition();
}

void UIKestrelIcon::OnExitInput()
{
    m_bPressed = false;
    m_fPressedTime = 0;
    m_vPressPosition = {};
}

void UIKestrelIcon::OnUpdate()
{
    // The countdown stands before the return because it also runs on cards without a long press.
    UpdateRiftFreeEnterRemainTime();
    if (!m_bUseLongTab || !m_bPressed)
        return;
    // The time must exceed the wait, not just reach it: with a wait of 0.5 and frames of 0.25
    // seconds, the third update still sees 0.5 and the fourth opens the details.
    if (m_fPressedTime > m_fPressedWaitTime)
        OpenInfoByLongPress();
    else
        m_fPressedTime += Time::deltaTime();
}

void UIKestrelIcon::OnLateUpdate()
{
    if (!m_bUseLongTab || !m_bPressed)
        return;
    // A short scroll ends with neither a click nor an exit.
    if (!Input::pointerHeld() || Vector2::Distance(Input::pointerPosition(), m_vPressPosition) > m_fInfoOpenDragDistMax)
        OnExitInput();
}

void UIKestrelIcon::OpenInfoByLongPress()
{
    // Ending the press first keeps the next update from opening the details again and makes
    // OnClickIcon ignore the click of the release. This holds even if the popup does not open.
    m_bPressed = false;
    if (!CommonUI::OpenKestrelInfoPopup(m_iKestrelID))
        return;

    if (m_bIsDimWarRewardSelect) {
        UIPanelCharacterInfo::IsDimWarRewardKestrelInfo(true);
        if (const auto choice = UIWindowManager::Find<UIFocusWindow>(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME))
            choice->OnClickClose();
    }
    if (m_infoOpenSound)
        SoundManager::Instance()->PlayEffect(m_infoOpenSound);
    ClearSelectedKestrel();
}

void UIKestrelIcon::OnClickIcon()
{
    // A press that was dragged too far or has already opened the details is no longer pending, so
    // its click is dropped.
    if (m_bUseLongTab) {
        if (!m_bPressed)
            return;
        OnExitInput();
    }
    if (m_bSelectable)
        selectedKestrel(selectedKestrel() != m_lKestrelUID ? m_lKestrelUID : 0);
    else
        s_onClickKestrelIcon(m_lKestrelUID);
}

void UIKestrelIcon::OnClickIconForEventDungeon()
{
    // A card filled from a table row has no unique id and reports its table id instead, so the
    // callback may get either.
    s_onClickKestrelIcon(m_lKestrelUID > 0 ? m_lKestrelUID : m_iKestrelID);
}

void UIKestrelIcon::OnClickKestrel()
{
    CommonUI::OpenKestrelInfoPopup(m_iKestrelID);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "hero choice", &UIKestrelIcon::RestoreDefaults);

} // namespace

void UIKestrelIcon::RestoreDefaults()
{
    // Written directly and not through the setter, so no select event reaches a card during
    // shutdown.
    s_lSelectedKestrelUID = 0;
}

} // namespace orvex
