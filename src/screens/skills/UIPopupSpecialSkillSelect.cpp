/*
 * Builds the list of special skills that a deck can use and sends the chosen one off with the
 * deck's save data. initPopup narrows in steps: the deck's heroes to those at the top evolution,
 * their skills to those whose needed heroes are all among them, then a tile for each skill left. A
 * tile's click comes back through OnChangeItem, which only moves the choice inside this popup; the
 * deck is asked to change when OnClickSelect runs.
 */
#include "screens/skills/UIPopupSpecialSkillSelect.h"

#include "assets/DeckSaveData.h"
#include "screens/skills/UIPopupSpecialSkillItem.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupSpecialSkillSelect, UIPopupWindowBase)
{
    FIELDS(m_GridRoot);
    METHODS(OnClickSelect);
}

namespace {

/// The heroes of the deck, in slot order, that the player owns at the top evolution.
List<int> EligibleHeroes(const IDeck& deck)
{
    List<int> eligible;
    // The deck holds uids, while needed heroes are matched by charID, so the list is turned into
    // charIDs here. A uid of 0 gives no hero.
    for (const int64_t uid : deck.charUIDs()) {
        const Ref<Character> hero = uid != 0 ? UserManager::GetCharacter(uid) : nullptr;
        if (hero && hero->m_iEvolution >= Character::MAX_EVOLUTION_COUNT)
            eligible.Add(hero->charID());
    }
    return eligible;
}

/// Every needed hero is eligible: the count of distinct needed ids in the list equals the needed list's length, so a
/// list that names one hero twice is never met.
bool IsMet(const SkillData& skill, const List<int>& eligible)
{
    List<int> shared;
    for (const int id : skill.m_lstSpecialSkillNeedKestrelID) {
        if (eligible.Contains(id) && !shared.Contains(id))
            shared.Add(id);
    }
    // With 11 and 12 needed and 11, 12 and 15 eligible, this is 2 == 2 and the skill is met. An
    // empty needed list gives 0 == 0 and is met too.
    return shared.Count() == skill.m_lstSpecialSkillNeedKestrelID.Count();
}

} // namespace

void UIPopupSpecialSkillSelect::initPopup(const Ref<IDeck>& deck)
{
    if (!deck)
        return;
    m_dicItem.Clear();
    m_currentDeck = deck;
    // -1 means that no tile is highlighted. It stays so when the deck's stored skill is not on
    // offer, while m_iSelectSkillId still holds that stored id until another tile is chosen.
    m_iSelectNo = -1;
    m_iSelectSkillId = deck->specialSkillID();

    const List<int> eligible = EligibleHeroes(*deck);
    List<int> offered;
    for (const int heroId : eligible) {
        const auto row = KestrelData::GetTableData(heroId);
        if (!row)
            continue;
        for (const int skillId : row->m_lstSpecialSkillID) {
            const auto skill = SkillData::GetTableData(skillId, 1);
            // Two heroes can list the same skill; the last test keeps it to one tile.
            if (skill && IsMet(*skill, eligible) && !offered.Contains(skillId))
                offered.Add(skillId);
        }
    }

    m_GridRoot->ClearItems();
    for (int i = 0; i < offered.Count(); ++i) {
        const auto item = m_GridRoot->CreateItem<UIPopupSpecialSkillItem>(true);
        if (!item)
            continue;
        item->initItem(i, offered[i], {this, &UIPopupSpecialSkillSelect::OnChangeItem});
        const bool bSelected = offered[i] == m_iSelectSkillId;
        item->SetSelectEffect(bSelected);
        if (bSelected)
            m_iSelectNo = i;
        m_dicItem.Set(i, item);
    }
}

void UIPopupSpecialSkillSelect::OnChangeItem(int iItemNo, int iSkillId)
{
    if (iItemNo == m_iSelectNo)
        return;
    if (m_iSelectNo >= 0 && m_iSelectNo < m_dicItem.Count())
        m_dicItem[m_iSelectNo]->SetSelectEffect(false);
    m_iSelectNo = iItemNo;
    if (iItemNo >= 0 && iItemNo < m_dicItem.Count()) {
        m_dicItem[iItemNo]->SetSelectEffect(true);
        m_iSelectSkillId = iSkillId;
    }
}

void UIPopupSpecialSkillSelect::OnClickSelect()
{
    if (m_currentDeck)
        m_currentDeck->RequestEditDeck(
            DeckSaveData::CreateSaveData(m_currentDeck, SkillData::GetTableData(m_iSelectSkillId, 1)));
    OnClickClose();
}

} // namespace orvex
