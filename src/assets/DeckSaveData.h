#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/List.h"

#include <cstdint>
#include <string_view>

namespace orvex {

class Character;
class EventDungeonMapListData;
class IDeck;
class SeasonTowerData;
class SeriesData;
class SkillData;
class TowerData;
enum class CHARACTER_PROPERTY : int32_t;

/// A team apart from any deck: built from a deck, an entry rule or saved text, and then handed to a deck or saved.
/// Every factory gives nothing for no deck.
class DeckSaveData final : public Object {
public:
    using Deck = Ref<const IDeck>;
    /// Gets nothing for an empty slot.
    using CheckKestrel = Callback<bool(const Ref<Character>& hero)>;

    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData);
    /// With another hero in one slot.
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, int iPos, int64_t lCharUID);
    /// With another special skill, or none.
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const Ref<const SkillData>& skillData);
    /// Only the slots that pass, moved forward.
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const CheckKestrel& funcChecker);
    /// The owned heroes of a series, in the series' order and in that of the player's sorted list.
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const Ref<const SeriesData>& seriesData);
    static Ref<DeckSaveData> CreateHellModeSaveData(const Deck& deckData, int iSeriesID);

    // These empty the slots of the heroes that an entry rule bars. They give nothing when it bars none.
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const List<CHARACTER_PROPERTY>& lstEntryProperties);
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const Ref<const TowerData>& towerData);
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData, const Ref<const SeasonTowerData>& towerData);
    static Ref<DeckSaveData> CreateSaveData(const Deck& deckData,
                                            const Ref<const EventDungeonMapListData>& eventDungeonMapListData);

    /// Nothing for an empty text. A hero that the player does not own leaves an empty slot.
    static Ref<DeckSaveData> CreateLoadData(std::string_view szLoadData, std::string_view szPositionData = {});
    /// Every owned hero, by hero number.
    static Ref<DeckSaveData> CreateDefaultData();
    static Ref<DeckSaveData> CreateDefaultHellModeData();

    int specialSkillID() const { return m_iSpecialSkillID; }
    const List<int64_t>& listCharUIDs() const { return m_lstCharUIDs; }
    const List<int>& listPositions() const { return m_lstPositions; }
    bool isEmptyDeck() const;

    /// Outside the list these give 0 and do nothing.
    int64_t GetCharacter(int iIndex) const { return m_lstCharUIDs.Get(iIndex); }
    int GetPosition(int iIndex) const { return m_lstPositions.Get(iIndex); }
    void SetPosition(int iIndex, int iPosition);

    void InitPositions(const Deck& deckData);
    void LoadPositions(std::string_view szPosData);
    /// Keeps the special skill while the team has its heroes, and otherwise takes the first that the team can use.
    void CheckSpecialSkillCondition();

    /// 0 for none.
    int m_iSpecialSkillID = 0;
    /// By slot; 0 is an empty one.
    List<int64_t> m_lstCharUIDs;
    /// By slot; only league decks have them.
    List<int> m_lstPositions;
};

} // namespace orvex
