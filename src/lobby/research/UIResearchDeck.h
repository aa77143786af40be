#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/List.h"
#include "platform/scene/Component.h"
#include "state/IDeck.h"

namespace orvex {

class Label;
class UIGridRoot;

/// The hero picker of a research: the heroes sent on it, at most eight, and those who are free. A tap moves a hero
/// across. Every change rebuilds the slot's deck, which the start request sends, and reports how many seconds the
/// heroes cut from the research.
class UIResearchDeck final : public Component {
public:
    /// The slot's number and the cut in seconds.
    using EventOnChangeReduceTime = Callback<void(int iSlotNo, int iReduceTime)>;

    /// The eight seats of one slot's research.
    class ResearchDeck final : public Object, public IDeck {
    public:
        static constexpr int MAX_DECK_SIZE = 8;

        explicit ResearchDeck(int iSlotNo) : m_iSlotNo(iSlotNo) {}

        int deckNo() const override { return m_iSlotNo; }
        /// Always eight long.
        const List<int64_t>& charUIDs() const override { return m_arrUIDs; }
        int specialSkillID() const override { return 0; }
        /// Nothing raises it.
        EventOnDeck& onChangedDeck() override { return m_onChangedDeck; }
        Ref<Character> GetCharacter(int iPos) const override;
        void SetSpecialSkill(int) override {}
        void SetCharacter(int iPos, int64_t lCharUID) override;
        /// A research deck is never saved.
        void RequestEditDeck(const Ref<DeckSaveData>&) override {}

    private:
        int m_iSlotNo = 0;
        List<int64_t> m_arrUIDs = List<int64_t>::Filled(MAX_DECK_SIZE, 0);
        EventOnDeck m_onChangedDeck;
    };

    static constexpr int SlotCount = 5;

    static void Describe(Type<UIResearchDeck>& type);
    static void RestoreDefaults();

    void InitResearchDeck(int iSlotNo, int iResearchID, EventOnChangeReduceTime onChangeDeck);
    /// The deck last built for the slot. Only the slot initialised last has one.
    static Ref<IDeck> GetResearchDeck(int iSlotNo);
    static const List<Ref<ResearchDeck>>& deckData() { return s_deckData; }

    void OnClickKestrelItem(int64_t lKestrelUID);
    void _RefreshDeck() { _InitKestrelListUI(); }
    /// Higher grade, then more experience, then the lower table id first; heroes that the player lacks go last.
    static int Compare(int64_t lhs, int64_t rhs);

    /// The deck that this picker built last, whichever slot was initialised since.
    const Ref<ResearchDeck>& deck() const { return m_deck; }
    const List<int64_t>& researchKestrels() const { return m_lstResearchKestrelUID; }
    const List<int64_t>& readyKestrels() const { return m_lstReadyKestrelUID; }

private:
    void _InitKestrelListUI();
    void _SetResearchDeck();
    void _SetKestrelResearch(int64_t lKestrelUID);
    void _SetKestrelReady(int64_t lKestrelUID);
    void FillGrid(const Handle<UIGridRoot>& grid, const List<int64_t>& heroes);

    /// At slot number - 1; empty until the first initialisation.
    static inline List<Ref<ResearchDeck>> s_deckData;

    EventOnChangeReduceTime OnChangeDeck;
    Handle<Label> m_txtResearchKestrel;
    Handle<UIGridRoot> m_gridResearchKestrelRoot;
    Handle<Label> m_txtReduceTimeRate;
    Handle<Label> m_txtReadyKestrel;
    Handle<UIGridRoot> m_gridReadyKestrelRoot;
    List<int64_t> m_lstResearchKestrelUID;
    List<int64_t> m_lstReadyKestrelUID;
    int m_iSlotNo = 0;
    int m_iResearchID = 0;
    int m_iDeckIndex = 0;
    Ref<ResearchDeck> m_deck;
};

} // namespace orvex
