/*
 * Keeps two lists of hero UIDs for one research, those sent on it and those free, and redraws the
 * whole picker from them. InitResearchDeck fills the lists from ResearchManager, and a tap moves a
 * UID from one to the other; both paths end in _InitKestrelListUI, which sorts the lists, builds a
 * new deck, refills the grids and reports the time cut. The built deck goes into a static list
 * that all pickers share, where GetResearchDeck finds it by slot number.
 */
#include "lobby/research/UIResearchDeck.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIResearchKestrelItem.h"

namespace orvex {

REFLECT(UIResearchDeck, Component)
{
    FIELDS(m_txtResearchKestrel, m_gridResearchKestrelRoot, m_txtReduceTimeRate, m_txtReadyKestrel,
           m_gridReadyKestrelRoot);
}

namespace {

constexpr auto ResearchKestrelTextId = "STRING_CODE_RESEARCH_DISPATCHED_KESTREL";
constexpr auto ReadyKestrelTextId = "STRING_CODE_RESEARCH_READY_KESTREL";
constexpr auto ReduceTimeTextId = "연구 단축";

// The deck list is static and outlives each picker, so a shutdown step empties it.
const FrameStep restoreDefaults(Phase::Shutdown, "research decks", &UIResearchDeck::RestoreDefaults);

} // namespace

// ---- The deck ----

Ref<Character> UIResearchDeck::ResearchDeck::GetCharacter(int iPos) const
{
    if (iPos < 0 || iPos >= MAX_DECK_SIZE)
        return nullptr;
    // An empty seat holds UID 0, which goes to the lookup like any other.
    return UserManager::GetCharacter(m_arrUIDs[iPos]);
}

void UIResearchDeck::ResearchDeck::SetCharacter(int iPos, int64_t lCharUID)
{
    if (iPos < 0 || iPos >= MAX_DECK_SIZE)
        return;
    if (m_arrUIDs[iPos] != lCharUID)
        m_arrUIDs[iPos] = lCharUID;
}

// ---- The picker ----

void UIResearchDeck::RestoreDefaults()
{
    s_deckData.Clear();
}

Ref<IDeck> UIResearchDeck::GetResearchDeck(int iSlotNo)
{
    // Slot numbers count from 1 and the list from 0, so slot 5 reads entry 4. A slot in range
    // whose deck was not built yields the empty entry.
    if (iSlotNo < 1 || iSlotNo > SlotCount || s_deckData.IsEmpty())
        return nullptr;
    return s_deckData.Get(iSlotNo - 1);
}

void UIResearchDeck::InitResearchDeck(int iSlotNo, int iResearchID, EventOnChangeReduceTime onChangeDeck)
{
    if (iSlotNo < 0 || iResearchID < 0)
        return;
    // These are set before _InitKestrelListUI runs, since it builds the deck, looks up the subject
    // and calls the callback from them.
    m_iSlotNo = iSlotNo;
    m_iResearchID = iResearchID;
    m_iDeckIndex = iSlotNo - 1;
    OnChangeDeck = std::move(onChangeDeck);
    // Only the slot initialised last keeps a deck.
    s_deckData = List<Ref<ResearchDeck>>::Filled(SlotCount);

    m_lstResearchKestrelUID.Clear();
    m_lstReadyKestrelUID.Clear();
    if (ResearchManager::Instance()) {
        const auto laboratory = ResearchManager::Instance();
        const auto slot = laboratory->GetResearch(iSlotNo);
        // Only a running research brings heroes along; in any other state the sent list starts
        // empty.
        if (slot && slot->status() == ResearchSlot::STATUS::RESEARCHING) {
            for (const auto& hero : slot->listKestrels())
                m_lstResearchKestrelUID.Add(hero->UID());
        }
        m_lstReadyKestrelUID = laboratory->GetReadyKestrelList(iResearchID);
    }
    _InitKestrelListUI();
}

int UIResearchDeck::Compare(int64_t lhs, int64_t rhs)
{
    const Ref<Character> left = UserManager::GetCharacter(lhs);
    const Ref<Character> right = UserManager::GetCharacter(rhs);
    // Mended: the order answered -1 both ways for two heroes that the player lacks, which no sort can follow. It is
    // strict now, with those heroes last.
    if (!left || !right)
        return left ? -1 : right ? 1 : 0;
    // A negative result puts the left hero first. Each later test counts only when the earlier
    // ones tie, so with equal grade and experience, table id 101 goes before 205.
    if (const int grade = Character::CompareGradeHigher(left, right); grade != 0)
        return grade;
    if (const int exp = Character::CompareExpHigher(left, right); exp != 0)
        return exp;
    return left->charID() < right->charID() ? -1 : left->charID() > right->charID() ? 1 : 0;
}

void UIResearchDeck::_InitKestrelListUI()
{
    // Sorting comes before _SetResearchDeck because the deck takes its seats from the list's
    // order: the first hero shown sits at position 0.
    m_lstReadyKestrelUID.Sort(&UIResearchDeck::Compare);
    m_lstResearchKestrelUID.Sort(&UIResearchDeck::Compare);
    _SetResearchDeck();

    m_txtResearchKestrel->text(StringData::GetLocalizedString(ResearchKestrelTextId) +
                               Format("({0}/{1})", m_lstResearchKestrelUID.Count(), ResearchDeck::MAX_DECK_SIZE));
    FillGrid(m_gridResearchKestrelRoot, m_lstResearchKestrelUID);
    m_txtReadyKestrel->text(StringData::GetLocalizedString(ReadyKestrelTextId) +
                            Format("({0})", m_lstReadyKestrelUID.Count()));
    FillGrid(m_gridReadyKestrelRoot, m_lstReadyKestrelUID);

    // Labels and grids are already up to date here. Without a table row the callback is not called
    // and the rate label keeps its former text.
    const auto subject = ResearchSubjetData::GetTableData(m_iResearchID);
    if (!subject)
        return;
    // The cut is worked out from the deck just built, so this must stay after _SetResearchDeck.
    const int reduceTime = subject->GetReduceTime(m_deck.get());
    if (OnChangeDeck)
        OnChangeDeck(m_iSlotNo, reduceTime);
    // The casts keep the fraction. A cut of 900 in a period of 3600 gives 0.25, shown as 25.00%.
    const float rate = float(reduceTime) / float(subject->m_iPeriod);
    m_txtReduceTimeRate->text(StringData::GetLocalizedString(ReduceTimeTextId) + Format(": {0:##0.00%}", rate));
}

void UIResearchDeck::FillGrid(const Handle<UIGridRoot>& grid, const List<int64_t>& heroes)
{
    // Each refresh fills the grid from nothing, so cells of heroes who moved across do not linger.
    grid->ClearItems();
    for (const int64_t uid : heroes) {
        if (const auto cell = grid->CreateItem<UIResearchKestrelItem>(true))
            cell->InitKestrel(uid, {this, &UIResearchDeck::OnClickKestrelItem});
    }
}

void UIResearchDeck::_SetResearchDeck()
{
    // A new deck is made each time instead of editing the last one, so a hero taken off leaves no
    // UID in an old seat. Code that still holds the earlier deck keeps the earlier line-up.
    const auto deck = MakeRef<ResearchDeck>(m_iSlotNo);
    m_deck = deck;
    if (s_deckData.IsEmpty())
        s_deckData = List<Ref<ResearchDeck>>::Filled(SlotCount);
    s_deckData[m_iDeckIndex] = deck;
    for (int position = 0; position < m_lstResearchKestrelUID.Count(); ++position) {
        // A UID of 0 or less is not seated; its position stays at 0, the mark of an empty seat.
        if (m_lstResearchKestrelUID[position] > 0)
            deck->SetCharacter(position, m_lstResearchKestrelUID[position]);
    }
}

void UIResearchDeck::OnClickKestrelItem(int64_t lKestrelUID)
{
    if (lKestrelUID < 0)
        return;
    // The list that holds the UID decides the direction. With eight heroes already sent, a tap on
    // a free one changes neither list, though the picker is still redrawn.
    if (m_lstReadyKestrelUID.Contains(lKestrelUID)) {
        if (m_lstResearchKestrelUID.Count() < ResearchDeck::MAX_DECK_SIZE)
            _SetKestrelResearch(lKestrelUID);
    } else {
        _SetKestrelReady(lKestrelUID);
    }
    _InitKestrelListUI();
}

void UIResearchDeck::_SetKestrelResearch(int64_t lKestrelUID)
{
    // Removing from one list and adding to the other keeps a UID in a single list, and the check
    // stops a second entry. The place where it is added does not matter, as the next refresh sorts
    // both lists.
    m_lstReadyKestrelUID.Remove(lKestrelUID);
    if (!m_lstResearchKestrelUID.Contains(lKestrelUID))
        m_lstResearchKestrelUID.Add(lKestrelUID);
}

void UIResearchDeck::_SetKestrelReady(int64_t lKestrelUID)
{
    m_lstResearchKestrelUID.Remove(lKestrelUID);
    if (!m_lstReadyKestrelUID.Contains(lKestrelUID))
        m_lstReadyKestrelUID.Add(lKestrelUID);
}

} // namespace orvex
