/*
 * Serves as one hero picker for three uses: the refinery, the league's season reward and an
 * enchant slot. Each Init method fills the hero list, sets m_eMode and ends by calling
 * ApplyDefaultSort, which sorts the list and builds the cards through _InitKestrelList; the mode
 * has to be set first, because the card building reads it. Taps come in through the static event
 * of UIKestrelIcon, and _OnSelectedKestrel answers by mode: it runs the caller's callback, frees
 * the confirm button or goes on to the enchant popup. OnClickClose branches on the same mode.
 */
#include "screens/heroes/UIPopupKestrelSelect.h"

#include "screens/enchant/UIPopupEnchantInfo.h"

#include "features/pvp/DimWarManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/versus/DWarRewardKestrelData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupKestrelSelect, UIPopupWindowBase)
{
    FIELDS(m_eDefaultSortType, m_gridRoot, m_scrollBar, m_toggleButtons, m_compSortByPower, m_compSortByLevel,
           m_compSortBySeries, m_compSortByGrade, m_txtDimWarRewardDesc, m_objDisableConfirm, m_bEceptMaxLevel);
    METHODS(OnClickSortPower, OnClickSortLevel, OnClickSortGrade, OnClickSortSeries, OnClickConfirm, OnClickClose);
}

namespace {

using SORT = UIPopupKestrelSelect::ENUM_SORT_TYPE;

constexpr auto CardBgPath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";
constexpr int TopLevel = 60;

// Whole numbers are passed in as floats, which hold them exactly up to 16,777,216; larger
// neighbours could compare as equal.
int Sign(float a, float b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/// The series and element of a hero row, which only a hero has.
struct TieKeys {
    int series = 0;
    int property = 0;
    bool isHero = false;
};

// A hero without a table row yields isHero false, which switches the tie keys off in Compare.
TieKeys TiesOf(const Character& hero)
{
    const auto& row = hero.m_kestrelData();
    return row ? TieKeys{row->m_iSeriesID, row->m_iPropertyID, true} : TieKeys{};
}

} // namespace

// ---- Sorting ----

// The comparers give a strict order: a hero that is missing comes after every present one, and two missing ones are
// equal, where they once compared as greater both ways.
int UIPopupKestrelSelect::Compare(ENUM_SORT_TYPE eSortType, const Ref<Character>& a, const Ref<Character>& b)
{
    if (!a || !b)
        return !a && !b ? 0 : !a ? 1 : -1;
    const TieKeys ta = TiesOf(*a), tb = TiesOf(*b);
    // Both heroes need a row: the zeros of a missing one would otherwise be compared as if they
    // were a real series and element.
    const bool bTies = ta.isHero && tb.isHero;
    // Flips the sign only when the descending form of the key is in force. Powers of 900 and 700
    // give 1, which POWER_DESC turns into -1, so that 900 comes first.
    const auto descending = [eSortType](SORT eDesc, int c) { return eSortType == eDesc ? -c : c; };
    const auto series = [&](SORT eDesc) {
        return bTies ? descending(eDesc, Sign(float(ta.series), float(tb.series))) : 0;
    };
    // The last tie key, which runs upwards whichever way the list is sorted.
    const int property = bTies ? Sign(float(ta.property), float(tb.property)) : 0;
    int c = 0;
    switch (eSortType) {
    case SORT::POWER_ASC:
    case SORT::POWER_DESC:
        c = descending(SORT::POWER_DESC, Sign(a->combatPower(), b->combatPower()));
        if (c == 0)
            c = series(SORT::POWER_DESC);
        break;
    case SORT::LEVEL_ASC:
    case SORT::LEVEL_DESC:
        c = descending(SORT::LEVEL_DESC, Sign(float(a->m_iLevel), float(b->m_iLevel)));
        // Ties follow the direction of the main key: of two heroes at level 40 with series 2 and
        // 5, LEVEL_DESC puts series 5 first and LEVEL_ASC series 2.
        if (c == 0)
            c = series(SORT::LEVEL_DESC);
        break;
    case SORT::GRADE_ASC:
    case SORT::GRADE_DESC:
        c = descending(SORT::GRADE_DESC, Sign(float(a->enchantGrade()), float(b->enchantGrade())));
        if (c == 0)
            c = series(SORT::GRADE_DESC);
        break;
    // Takes both series orders and NONE, which compares upwards because only SERIES_DESC flips the
    // sign.
    default: c = series(SORT::SERIES_DESC); break;
    }
    return c != 0 ? c : property;
}

// Returns without touching the cards when the order is already in force, so a caller that has
// refilled the lists must reset the current order first, as ApplyDefaultSort does.
void UIPopupKestrelSelect::ChangeSort(ENUM_SORT_TYPE eSortType)
{
    if (eSortType == m_eCurrentSortType)
        return;
    m_eCurrentSortType = eSortType;
    if (eSortType != SORT::NONE) {
        const auto compare = [eSortType](const Ref<Character>& a, const Ref<Character>& b) {
            return Compare(eSortType, a, b);
        };
        // The two lists are sorted apart, so that blocked heroes stay behind the others in any
        // order.
        _lstCharKestrel.Sort(compare);
        _lstBlockCharKestrel.Sort(compare);
    }
    _InitKestrelList();
}

void UIPopupKestrelSelect::ApplyDefaultSort()
{
    // Without this, a picker opened again in the order it was closed with would leave ChangeSort
    // at once, and the new list would be neither sorted nor shown.
    m_eCurrentSortType = SORT::NONE;
    // Mends a picker opened again in its default order under the arrows that the last opening left, up over a list
    // that runs down.
    ShowFirstOrder();
    const SORT eDefault = m_eDefaultSortType;
    // ChangeSort does nothing when asked for NONE while NONE is in force, so the cards are built
    // here, in the order in which the list was filled.
    if (eDefault == SORT::NONE)
        _InitKestrelList();
    ChangeSort(eDefault);
}

void UIPopupKestrelSelect::ShowFirstOrder() const
{
    for (const auto& icon : {m_compSortByPower, m_compSortByLevel, m_compSortByGrade, m_compSortBySeries}) {
        if (!icon)
            continue;
        icon->m_bIsDecsOrder = true;
        // Selection follows the tab's own state, so the tabs have to be set by InitToggle before
        // this runs.
        icon->m_bIsSelected = icon->m_objToggle && icon->m_objToggle->isOn();
        icon->SetDecsOrder();
    }
}

void UIPopupKestrelSelect::TapSortKey(const Handle<UISortConditionIcon>& icon, ENUM_SORT_TYPE current,
                                      ENUM_SORT_TYPE eDescending, ENUM_SORT_TYPE eAscending,
                                      const Callback<void(ENUM_SORT_TYPE)>& changeSort)
{
    // A key's tab also reports being switched off when another is chosen.
    if (icon && icon->m_objToggle && !icon->m_objToggle->isOn())
        return;
    // Only a key already in descending order turns to ascending; a tap on a different key starts
    // with descending. From LEVEL_DESC, a tap on power gives POWER_DESC and a second one
    // POWER_ASC.
    const ENUM_SORT_TYPE next = current == eDescending ? eAscending : eDescending;
    changeSort(next);
    if (!icon)
        return;
    // Comes before the arrow is set, because the icon's own flip would otherwise undo it.
    icon->OnClick();
    // The arrow shows the order that the list now has: the key's own flip alone left it pointing the other way after
    // the first tap on the key that sorted the list at its start, and after a change of key.
    icon->m_bIsDecsOrder = next == eDescending;
    icon->SetDecsOrder();
}

void UIPopupKestrelSelect::SortBy(ENUM_SORT_TYPE eDescending, ENUM_SORT_TYPE eAscending,
                                  const Handle<UISortConditionIcon>& icon)
{
    TapSortKey(icon, m_eCurrentSortType, eDescending, eAscending, {this, &UIPopupKestrelSelect::ChangeSort});
}

void UIPopupKestrelSelect::OnClickSortPower()
{
    SortBy(SORT::POWER_DESC, SORT::POWER_ASC, m_compSortByPower);
}

void UIPopupKestrelSelect::OnClickSortLevel()
{
    SortBy(SORT::LEVEL_DESC, SORT::LEVEL_ASC, m_compSortByLevel);
}

void UIPopupKestrelSelect::OnClickSortGrade()
{
    SortBy(SORT::GRADE_DESC, SORT::GRADE_ASC, m_compSortByGrade);
}

void UIPopupKestrelSelect::OnClickSortSeries()
{
    SortBy(SORT::SERIES_DESC, SORT::SERIES_ASC, m_compSortBySeries);
}

// Switches on the first tab that is active and the others off; hidden tabs are passed over and do
// not count as the first.
void UIPopupKestrelSelect::InitToggle() const
{
    bool bFirst = true;
    for (const Handle<Toggle>& toggle : m_toggleButtons) {
        if (!toggle || !toggle->node()->activeSelf())
            continue;
        toggle->isOn(bFirst);
        bFirst = false;
    }
}

// Returns a copy in the order of the cards, with the blocked heroes last. They are added in
// enchant mode only, the one mode that shows them.
List<Ref<Character>> UIPopupKestrelSelect::listedKestrels() const
{
    List<Ref<Character>> listed = _lstCharKestrel;
    if (m_eMode == MODE::KESTREL_ENCHANT)
        listed.AddRange(_lstBlockCharKestrel);
    return listed;
}

// ---- The three lists ----

void UIPopupKestrelSelect::InitExpRefineryKestrelSelect(OnSelected onSelectedKestrel)
{
    InitToggle();
    _lstCharKestrel.Clear();
    for (const auto& [id, hero] : UserManager::userKestrels()) {
        // With the flag set, a hero at level 59 is listed and one at 60 is not.
        if (m_bEceptMaxLevel && hero->m_iLevel >= TopLevel)
            continue;
        _lstCharKestrel.Add(hero);
    }
    // With no hero to offer, the message takes the picker's place: both windows close and the
    // callback is dropped without being called.
    if (_lstCharKestrel.IsEmpty()) {
        GlobalTopUI::OpenOkPopUp("UI_XP_REFINERY_MAX");
        UIWindowManager::Close(WindowNames::KESTREL_SELECT_WINDOW_NAME);
        UIWindowManager::Close(WindowNames::EXP_REFINERY_WINDOW_NAME);
        return;
    }
    m_eMode = MODE::EXP_REFINERY;
    ApplyDefaultSort();
    // Kept for a single use: a pick or a close takes it out before running it.
    m_onSelectedKestrel = std::move(onSelectedKestrel);
}

void UIPopupKestrelSelect::InitDimWarRewardKestrelSelect()
{
    UIPanelCharacterInfo::IsDimWarRewardKestrelInfo(false);
    InitToggle();
    // Without a manager the rotation is 0, which the range test refuses. Rotations count from 1,
    // so a table of 4 entries accepts 1 to 4.
    const int iRotation = DimWarManager::Instance() ? DimWarManager::Instance()->RewardKestrelRotationNo() : 0;
    if (iRotation < 1 || iRotation > DWarRewardKestrelData::dataDictionary().Count())
        return;
    _lstCharKestrel.Clear();
    // Forgets the choice of an earlier opening, so that OnClickConfirm does nothing until a card
    // is picked.
    m_iSelectedKestrelPieceId = 0;
    m_iRotationNo = iRotation;
    const List<int> pieceIds = DWarRewardKestrelData::GetRewardKestrelIdList(iRotation);
    if (pieceIds.IsEmpty())
        return;
    for (const int pieceId : pieceIds) {
        const auto row = ItemData::GetPieceKestrelData(pieceId);
        if (!row)
            continue;
        const auto owned = UserManager::GetCharacterID(row->TID);
        // An owned hero is listed with its real state; for one not owned, a Character is made from
        // the row so that it can have a card too.
        _lstCharKestrel.Add(owned ? owned : Character::CreateKestrel(row->TID));
    }
    m_eMode = MODE::DIM_WAR_REWARD_SELECT;
    ApplyDefaultSort();
}

void UIPopupKestrelSelect::InitEnchantKestrelSelect(int iSlotNo, const Ref<const EnchantData>& enchantData)
{
    InitToggle();
    if (!enchantData)
        return;
    _lstCharKestrel.Clear();
    // CheckKestrelCondition appends to this list in the loop below, so heroes left from an earlier
    // opening would show up twice.
    _lstBlockCharKestrel.Clear();
    // The field is shared: here it carries the enchant slot, which OnSelectedEnchantKestrel passes
    // on, and in league mode the rotation number.
    m_iRotationNo = iSlotNo;
    m_enchantData = enchantData;
    for (const auto& [id, hero] : UserManager::userKestrels()) {
        const auto& row = hero->m_kestrelData();
        if (row && row->IsNewKestrel())
            continue;
        if (CheckKestrelCondition(hero->charID(), enchantData))
            _lstCharKestrel.Add(hero);
    }
    m_eMode = MODE::KESTREL_ENCHANT;
    ApplyDefaultSort();
}

// Sorts a hero into one of three outcomes: true means that it can be picked, false with an entry
// in the blocked list means that it is shown covered, and false without one means that it is not
// shown. Because of that entry it must run once for a hero in each filling of the lists.
bool UIPopupKestrelSelect::CheckKestrelCondition(int iKestrelId, const Ref<const EnchantData>& enchantData)
{
    const Ref<Character> hero = iKestrelId >= 0 ? UserManager::GetCharacterID(iKestrelId) : nullptr;
    if (!enchantData || !hero)
        return false;
    const auto enchants = EnchantManager::IsInstantiated() ? EnchantManager::Instance() : nullptr;
    // A hero that already serves in a slot is left out altogether instead of being blocked.
    if (enchants && enchants->CheckUseSlotKestrel(iKestrelId))
        return false;
    const int iPart = enchantData->enchantPart();
    const ENCHANTTYPE eType = enchantData->enchantType();
    // Ruled out before the level test below, so that a hero without this skill is left out and not
    // shown as blocked.
    if (eType == ENCHANTTYPE::SKILL && !hero->GetSkillData(iPart))
        return false;
    bool bPasses = true;
    switch (eType) {
    case ENCHANTTYPE::EQUIP:
        bPasses =
            VornDefines::GetEquipUpgrade(hero->GetEquipGrade(KESTREL_EQUIP(iPart))) != Character::MAX_UPGRADE_COUNT;
        break;
    case ENCHANTTYPE::SKILL:
        bPasses = hero->GetActiveSkillLevelBySkillIndex(iPart) != Character::MAX_SKILL_LEVEL;
        break;
    case ENCHANTTYPE::KESTREL: {
        const auto& row = hero->m_kestrelData();
        if (!row)
            return false;
        // All three must hold: room left in upgrade and in evolution, and fewer pieces than the
        // next step needs. With 40 needed, a hero with 25 pieces passes and one with 40 is
        // blocked.
        bPasses = hero->m_iUpgrade != Character::MAX_UPGRADE_COUNT &&
                  hero->m_iEvolution != Character::MAX_EVOLUTION_COUNT &&
                  row->holdPieceItemCount() < hero->needPieceAmount();
        break;
    }
    default: return true;
    }
    if (!bPasses)
        _lstBlockCharKestrel.Add(hero);
    return bPasses;
}

// ---- Cards and selection ----

void UIPopupKestrelSelect::_InitKestrelList()
{
    // Each rebuild, a change of sort included, clears the selection and covers the confirm button
    // until a card is tapped again.
    UIKestrelIcon::ClearSelectedKestrel();
    SetActiveEx(m_objDisableConfirm, true);
    m_gridRoot->ClearItems();
    const bool bLeague = m_eMode == MODE::DIM_WAR_REWARD_SELECT;
    for (const Ref<Character>& hero : _lstCharKestrel) {
        const auto card = hero ? m_gridRoot->CreateItem<UIKestrelIcon>(true) : nullptr;
        if (!card)
            continue;
        card->propertyBGPath = CardBgPath;
        card->InitKestrel(hero);
        if (!bLeague)
            continue;
        card->m_bIsDimWarRewardSelect = true;
        // Asked again by id, because the list also holds Characters made only for display; their
        // cards are covered.
        const bool bOwned = bool(UserManager::GetCharacterID(hero->charID()));
        if (hero->m_kestrelData())
            card->SetPieceInfo(hero->m_kestrelData(), bOwned);
        if (!bOwned)
            card->SetDisable(true);
    }
    // Blocked heroes follow the others with covered cards; OnSelectedEnchantKestrel has an answer
    // for a tap on one of them.
    if (m_eMode == MODE::KESTREL_ENCHANT) {
        for (const Ref<Character>& hero : _lstBlockCharKestrel) {
            const auto card = hero ? m_gridRoot->CreateItem<UIKestrelIcon>(true) : nullptr;
            if (!card)
                continue;
            card->propertyBGPath = CardBgPath;
            card->InitKestrel(hero);
            card->SetDisable(true);
        }
    }
    if (node()->activeInHierarchy()) {
        // Sorting twice in quick succession would otherwise leave two scrolls running.
        m_coScroll.Stop();
        m_coScroll = StartRoutine(CoScrollToTop());
    }
}

Routine UIPopupKestrelSelect::CoScrollToTop()
{
    co_await NextFrame();
    co_await NextFrame();
    // 1 is the top of the list, set two frames after the cards were made.
    m_scrollBar->verticalPosition(1);
}

void UIPopupKestrelSelect::_OnSelectedKestrel(int64_t lKestrelId)
{
    // A card chosen in another window, while this one is hidden, is not for it: the hidden picker once opened the
    // enchant confirmation for a tap on a team screen.
    if (!node()->activeInHierarchy())
        return;
    // An id of 0 or less stands for no hero, so there is nothing to confirm.
    if (lKestrelId <= 0) {
        SetActiveEx(m_objDisableConfirm, true);
        return;
    }
    switch (m_eMode) {
    case MODE::DIM_WAR_REWARD_SELECT:
        if (const auto row = KestrelData::GetTableData(int(lKestrelId))) {
            // The piece's item id is kept instead of the hero's, since the confirmation and the
            // request both work with piece ids.
            m_iSelectedKestrelPieceId = row->pieceItemID();
            SetActiveEx(m_objDisableConfirm, false);
        }
        return;
    case MODE::KESTREL_ENCHANT: return OnSelectedEnchantKestrel(lKestrelId);
    default: {
        // Emptied before the call, so that OnClickClose below finds no callback and does not pick
        // the first hero on top of the one tapped.
        const OnSelected picked = std::exchange(m_onSelectedKestrel, nullptr);
        if (picked)
            picked(lKestrelId);
        OnClickClose();
    }
    }
}

void UIPopupKestrelSelect::OnSelectedEnchantKestrel(int64_t lKestrelId)
{
    const Ref<Character> hero = UserManager::GetCharacter(lKestrelId);
    if (!hero || !m_enchantData)
        return;
    if (!_lstBlockCharKestrel.Contains(hero)) {
        // The popup is given this picker's OnClickClose, so that it can close the picker from
        // there.
        if (const auto popup = UIWindowManager::Open<UIPopupEnchantInfo>(WindowNames::ENCHANT_INFO_POPUP_NAME))
            popup->InitEnchantInfo(m_iRotationNo, lKestrelId, {this, &UIPopupKestrelSelect::OnClickClose});
        return;
    }
    // Both lambdas hold the hero by value, because the answer comes after this method has
    // returned. The picker closes only if the hero's window did open.
    const auto askToMove = [hero](std::string_view szMessage) {
        const auto move = [hero] {
            if (CommonUI::OpenKestrelInfoPopup(hero))
                UIWindowManager::Close(WindowNames::KESTREL_SELECT_WINDOW_NAME);
        };
        GlobalTopUI::OpenYesNoPopUp("KestrelSelect", "알 림", PopupText::Id(szMessage), "확 인", "이 동", {},
                                    {Forever, move});
    };
    switch (m_enchantData->enchantType()) {
    case ENCHANTTYPE::KESTREL:
        // Asked first, since a hero at the last evolution has nothing to move on to and gets a
        // plain message.
        if (hero->m_iEvolution >= Character::MAX_EVOLUTION_COUNT)
            return GlobalTopUI::OpenOkPopUp("STRING_CODE_ENCHANT_POPUP_SIXSTAR");
        // The refusal says why: one text for both reasons left a player who held the pieces guessing.
        if (hero->m_iUpgrade != Character::MAX_UPGRADE_COUNT)
            return askToMove("STRING_CODE_ENCHANT_IMPOSSIBLE_KESTREL_READY");
        return askToMove("STRING_CODE_ENCHANT_IMPOSSIBLE_KESTREL");
    case ENCHANTTYPE::SKILL: return askToMove("STRING_CODE_ENCHANT_IMPOSSIBLE_EQUIP");
    case ENCHANTTYPE::EQUIP:
        // Equipment at the highest grade gets a plain message; below that, the player is offered
        // the way to the hero's window.
        if (hero->GetEquipGrade(KESTREL_EQUIP(m_enchantData->enchantPart())) >= Character::MAX_ENCHANT_GRADE)
            return GlobalTopUI::OpenOkPopUp("STRING_CODE_MAX_ENCHANT_EQUIP");
        return askToMove("STRING_CODE_ENCHANT_IMPOSSIBLE_EQUIP");
    default: return;
    }
}

// ---- League confirmation ----

void UIPopupKestrelSelect::OnClickConfirm()
{
    // An id of 0 means that no card has been picked, and the question is not asked.
    const auto row =
        m_iSelectedKestrelPieceId != 0 ? ItemData::GetPieceKestrelData(m_iSelectedKestrelPieceId) : nullptr;
    if (!row)
        return;
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ASK_DIMWAR_REWARD_SELECT",
                                                              StringData::GetLocalizedString(row->m_szName))),
        {this, &UIPopupKestrelSelect::OnClickConfirmSelectRewardKestrel});
}

void UIPopupKestrelSelect::OnClickConfirmSelectRewardKestrel()
{
    const List<int> pieceIds = DWarRewardKestrelData::GetRewardKestrelIdList(m_iRotationNo);
    // The request carries the piece's place in the rotation's list, counted from 0: for pieces
    // 501, 502 and 503, a choice of 502 sends 1. A piece that is not in the list gives a negative
    // index and sends nothing.
    const int iIndex = pieceIds.IndexOf(m_iSelectedKestrelPieceId);
    if (iIndex < 0 || !DimWarManager::Instance())
        return;
    NetworkManager::RequestDimWarSeasonRewardSelect(m_iRotationNo, iIndex, m_iSelectedKestrelPieceId,
                                                    DimWarManager::Instance()->weekId());
}

// ---- Closing ----

void UIPopupKestrelSelect::OnClickClose()
{
    switch (m_eMode) {
    case MODE::DIM_WAR_REWARD_SELECT: return UIPopupWindowBase::OnClickClose();
    case MODE::KESTREL_ENCHANT:
        // Reset before the window closes, so that a further call takes the default branch, which
        // returns once the window is hidden.
        m_eMode = MODE::NONE;
        _lstBlockCharKestrel.Clear();
        return UIPopupWindowBase::OnClickClose();
    default:
        // A picker that is already hidden must not run the callback.
        if (!node()->activeInHierarchy())
            return;
        // Closing the refinery's picker without a pick picks the first hero listed.
        if (const OnSelected picked = std::exchange(m_onSelectedKestrel, nullptr); picked && !_lstCharKestrel.IsEmpty())
            picked(_lstCharKestrel[0] ? _lstCharKestrel[0]->charID() : 0);
        UIPopupWindowBase::OnClickClose();
    }
}

// Escape leaves the league picker open. In the other modes it acts as the close button, so in the
// refinery's picker it also picks the first hero.
void UIPopupKestrelSelect::OnEventEscape()
{
    if (m_eMode != MODE::DIM_WAR_REWARD_SELECT)
        OnClickClose();
}

// ---- Lifecycle ----

void UIPopupKestrelSelect::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    UIKestrelIcon::s_onSelectKestrel.Add(this, &UIPopupKestrelSelect::_OnSelectedKestrel);
}

void UIPopupKestrelSelect::OnDestroy()
{
    // The event is static and outlives the window, so the handler is taken off before the window
    // goes.
    UIKestrelIcon::s_onSelectKestrel.RemoveAll(this);
    UIPopupWindowBase::OnDestroy();
}

} // namespace orvex
