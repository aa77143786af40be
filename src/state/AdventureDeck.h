#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/SortedList.h"
#include "state/IDeck.h"

namespace orvex {

/// The deck of the modes played against monsters, and the registry of those decks. A client deck lives in the local
/// preferences; no edit goes to the server.
class AdventureDeck final : public Object, public IDeck {
public:
    /// `SEASON_TOWER` and `EVNET_DUNGEON` are bases, to which the entry's or the map's id is added.
    ENUM(DECK_NO, MISSION_1, MISSION_2, MISSION_3, ARENA, MAX_DECK_COUNT, HELL = 10, CLIENT_DECK = 100, DOW_1, DOW_2,
         DOW_3, DOW_4, DOW_5, DOW_6, GUILD_WAR_ATTACK = 300, GUILD_RAID, TOWER = 400, TITANFRAME_MISSION = 500,
         SEASON_TOWER = 10000, EVNET_DUNGEON = 100000000);

    static constexpr int SIZE = 5;

    explicit AdventureDeck(int iDeckNo) : m_ideckNo(iDeckNo) {}

    int deckNo() const override { return m_ideckNo; }
    const List<int64_t>& charUIDs() const override { return m_arrUIDs; }
    int specialSkillID() const override { return m_iSpecialSkillID; }
    EventOnDeck& onChangedDeck() override { return m_onChangedDeck; }
    bool isEmptyDeck() const { return DeckCharCount() == 0; }
    int DeckCharCount() const;
    bool isClientDeck() const { return IsClientDeck(m_ideckNo); }

    Ref<Character> GetCharacter(int iIndex) const override;
    int64_t GetCharacterId(int iIndex) const { return m_arrUIDs.Get(iIndex); }
    bool IsCharacterInDeck(int64_t lUID) const { return m_arrUIDs.Contains(lUID); }

    void SetCharacter(int iIndex, int64_t lUID) override;
    void SetSpecialSkill(int iSkillID) override { m_iSpecialSkillID = iSkillID; }
    void SetDeck(const Ref<DeckSaveData>& saveData);
    /// Has no effect on a server deck.
    void RequestEditDeck(const Ref<DeckSaveData>& saveData) override;
    /// Keeps the special skill while the team qualifies for it; otherwise takes the first for which it does, if any.
    void CheckSpecialSkillCondition();

    // The registry

    static bool IsClientDeck(int iDeckNo);
    /// The selected mission deck. A write of a locked deck's number is ignored.
    static int CurrentDeckNo();
    static void CurrentDeckNo(int iDeckNo);

    /// A client deck is loaded on first use. A server deck that was never added gives nothing.
    static Ref<AdventureDeck> GetDeck(int iDeckNo);
    static Ref<AdventureDeck> GetDeck(DECK_NO eDeckNo) { return GetDeck(ToInt(eDeckNo)); }
    static Ref<AdventureDeck> GetDeck() { return GetDeck(CurrentDeckNo()); }
    static Ref<AdventureDeck> GetSeasonTowerDeck(int iEntryID)
    {
        return GetDeck(ToInt(DECK_NO::SEASON_TOWER) + iEntryID);
    }
    static Ref<AdventureDeck> GetEventDungeonDeck(int iMapID)
    {
        return GetDeck(ToInt(DECK_NO::EVNET_DUNGEON) + iMapID);
    }
    /// Monday is day 1.
    static Ref<AdventureDeck> GetDowDeck(int iDailyNo) { return GetDeck(ToInt(DECK_NO::CLIENT_DECK) + iDailyNo); }
    /// A new, empty deck; nothing when the number is taken.
    static Ref<AdventureDeck> AddDeck(int iDeckNo);
    static bool IsCharacterInDeck(int iDeckNo, int64_t lUID);
    static void ClearDeck();

    static EventOnDeckNo s_onChangedSelectedDeck;

private:
    int m_ideckNo;
    List<int64_t> m_arrUIDs = List<int64_t>::Filled(SIZE);
    int m_iSpecialSkillID = 0;
    EventOnDeck m_onChangedDeck;

    static SortedList<int64_t, Ref<AdventureDeck>> s_sltDeckAdventure;
};

/// The saved state of a monster, from which a stage copies its spawn. A level below 1 means that there is none.
struct CharacterSaveData {
    int level() const { return m_iLevel; }
    int enchantGrade() const { return m_iEnchantGrade; }
    float hpRate() const { return m_fHpRate; }

    int m_iLevel = 0;
    int m_iEnchantGrade = 0;
    float m_fHpRate = 0;
};

} // namespace orvex
