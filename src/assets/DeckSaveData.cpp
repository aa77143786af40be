/*
 * Builds teams as slot lists of hero UIDs plus a special skill and field positions, taken from a
 * deck, an entry rule, saved text or the player's whole collection. The factories that vary a deck
 * first copy it with the plain `CreateSaveData` and then change the copy, so the source deck is
 * never written. Series and default teams start from a hero list in `TeamOf` instead and carry no
 * positions. A UID is turned into a hero through `UserManager` whenever a rule has to look at one.
 * `CheckSpecialSkillCondition` is a separate step, as no factory here tests whether the team can
 * use its skill.
 */
#include "assets/DeckSaveData.h"

#include "modes/EventDungeonManager.h"
#include "modes/TowerManager.h"
#include "platform/runtime/Text.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/skills/SkillData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

namespace {

using Heroes = List<Ref<Character>>;

// The heroes must not be null, so callers drop the missing ones first. Positions stay empty.
Ref<DeckSaveData> TeamOf(const Heroes& heroes, int specialSkillId = 0)
{
    const auto team = MakeRef<DeckSaveData>();
    team->m_lstCharUIDs = heroes.Map([](const auto& hero) { return hero->UID(); });
    team->m_iSpecialSkillID = specialSkillId;
    return team;
}

Heroes OwnedHeroesOfSeries(int seriesId)
{
    return UserManager::lstSortedUserKestrels().FindAll(
        [&](const auto& hero) { return hero->m_kestrelData() && hero->m_kestrelData()->m_iSeriesID == seriesId; });
}

/// The deck without the heroes for which `mayEnter(hero, slot)` is false; nothing when there is none.
template <class Rule>
Ref<DeckSaveData> WithoutBarredHeroes(const DeckSaveData::Deck& deck, Rule mayEnter)
{
    const Ref<DeckSaveData> team = DeckSaveData::CreateSaveData(deck);
    bool hasRemoved = false;
    // Barred slots are emptied in place, so the heroes that stay keep their slots and positions.
    for (int slot = 0; team && slot < team->m_lstCharUIDs.Count(); ++slot) {
        const Ref<Character> hero = UserManager::GetCharacter(team->m_lstCharUIDs[slot]);
        if (hero && mayEnter(hero, slot))
            continue;
        team->m_lstCharUIDs[slot] = 0;
        // Only a real hero counts as removed. With 12 barred, slots 11, 0, 12 become 11, 0, 0 and
        // the team is returned; with nobody barred the empty slot alone gives nothing.
        hasRemoved |= static_cast<bool>(hero);
    }
    return hasRemoved ? team : nullptr;
}

// Takes 64 bits because saved text mixes hero UIDs with skill IDs. Without the range check
// 4294967301 would be cut to 5 and could match a skill.
Ref<const SkillData> SkillOf(int64_t id)
{
    return id != 0 && std::in_range<int>(id) ? SkillData::GetTableData(static_cast<int>(id), 1) : nullptr;
}

// Counts different hero IDs, so a hero present twice fills one need: for a skill that needs 3 and
// 5, a team of 3 and 3 finds one of two and fails. A skill that needs nobody passes.
bool HasHeroesFor(const SkillData& skill, const Heroes& heroes)
{
    HashSet<int> found;
    for (const auto& hero : heroes) {
        if (skill.m_lstSpecialSkillNeedKestrelID.Contains(hero->charID()))
            found.Add(hero->charID());
    }
    return found.Count() == skill.m_lstSpecialSkillNeedKestrelID.Count();
}

// Earlier slots win, and within a hero the order of its skill list. The heroes a skill needs are
// looked for in the whole list passed in, not just in its owner.
int FirstSpecialSkillOf(const Heroes& heroes)
{
    for (const auto& hero : heroes) {
        for (const int id : hero->m_kestrelData()->m_lstSpecialSkillID) {
            const Ref<const SkillData> skill = SkillOf(id);
            if (skill && skill->m_eSkillType == SkillData::TYPE::SPECIAL && HasHeroesFor(*skill, heroes))
                return id;
        }
    }
    return 0;
}

} // namespace

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData)
{
    if (!deckData)
        return nullptr;
    const auto team = MakeRef<DeckSaveData>();
    team->m_lstCharUIDs = deckData->charUIDs();
    team->m_iSpecialSkillID = deckData->specialSkillID();
    // Must follow the UIDs, whose count sets how many positions are read.
    team->InitPositions(deckData);
    return team;
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, int iPos, int64_t lCharUID)
{
    const Ref<DeckSaveData> team = CreateSaveData(deckData);
    // A slot outside the list leaves a plain copy, not an error.
    if (team && team->m_lstCharUIDs.HasIndex(iPos))
        team->m_lstCharUIDs[iPos] = lCharUID;
    return team;
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const Ref<const SkillData>& skillData)
{
    const Ref<DeckSaveData> team = CreateSaveData(deckData);
    if (team)
        team->m_iSpecialSkillID = skillData ? skillData->TID() : 0;
    return team;
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const CheckKestrel& funcChecker)
{
    const Ref<DeckSaveData> team = CreateSaveData(deckData);
    if (team && funcChecker) {
        // The checker sees empty slots too. If it refuses them, 11, 0, 12 becomes 11, 12.
        team->m_lstCharUIDs.RemoveAll([&](int64_t uid) { return !funcChecker(UserManager::GetCharacter(uid)); });
        // The list may now be shorter, so the positions are read again for the slots that remain,
        // counted from the deck's first slot.
        team->InitPositions(deckData);
    }
    return team;
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const Ref<const SeriesData>& seriesData)
{
    if (!deckData || !seriesData)
        return nullptr;
    Heroes heroes = seriesData->listKestrels().Map([](int id) { return UserManager::GetCharacter(id); });
    // Heroes that were not found must go before `TeamOf` asks each one for its UID. The deck
    // itself supplies just the special skill.
    heroes.RemoveAll([](const auto& hero) { return !hero; });
    return TeamOf(heroes, deckData->specialSkillID());
}

Ref<DeckSaveData> DeckSaveData::CreateHellModeSaveData(const Deck& deckData, int iSeriesID)
{
    return deckData ? TeamOf(OwnedHeroesOfSeries(iSeriesID), deckData->specialSkillID()) : nullptr;
}

// An empty property list bars every hero.
Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const List<CHARACTER_PROPERTY>& lstEntryProperties)
{
    return WithoutBarredHeroes(
        deckData, [&](const auto& hero, int) { return lstEntryProperties.Contains(hero->characterProperty()); });
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const Ref<const TowerData>& towerData)
{
    if (!towerData)
        return nullptr;
    return WithoutBarredHeroes(deckData, [&](const auto& hero, int slot) {
        // The entry limit goes by slot number and not by how many heroes are set: with a maximum
        // of 3, a hero in slot 3 is removed even if slot 0 is empty.
        return hero->m_kestrelData() &&
               ToInt(TowerManager::Instance()->IsEntryLimitKestrel(hero->m_kestrelData())) == 0 &&
               slot < towerData->m_iEntryMaxCount;
    });
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData, const Ref<const SeasonTowerData>& towerData)
{
    if (!towerData)
        return nullptr;
    const auto group = EventDungeonEntryGroupData::GetTableData(towerData->m_iEntryTableId);
    // Without a group row nobody may enter, so every hero is removed.
    return WithoutBarredHeroes(deckData,
                               [&](const auto& hero, int) { return group && group->IsContainKestrel(hero->charID()); });
}

Ref<DeckSaveData> DeckSaveData::CreateSaveData(const Deck& deckData,
                                               const Ref<const EventDungeonMapListData>& eventDungeonMapListData)
{
    if (!eventDungeonMapListData)
        return nullptr;
    // The map data is only tested for presence. The rule comes from the manager, which is given
    // the hero alone.
    return WithoutBarredHeroes(deckData, [](const auto& hero, int) {
        return !EventDungeonManager::Instance()->IsEntryLimitByCharacter(hero);
    });
}

Ref<DeckSaveData> DeckSaveData::CreateLoadData(std::string_view szLoadData, std::string_view szPositionData)
{
    if (szLoadData.empty())
        return nullptr;
    const auto team = MakeRef<DeckSaveData>();
    for (const std::string& piece : Text::Split(szLoadData, ',')) {
        const int64_t id = Text::TryParse<int64_t>(piece).value_or(0);
        // Heroes are tried before skills, as the text does not mark which is which. With hero 11
        // owned and 900 a skill, "11,0,900" gives slots 11, 0 and skill 900. A skill takes no
        // slot, and the last one named wins.
        if (UserManager::GetCharacter(id))
            team->m_lstCharUIDs.Add(id);
        else if (SkillOf(id))
            team->m_iSpecialSkillID = static_cast<int>(id);
        else
            team->m_lstCharUIDs.Add(0);
    }
    team->LoadPositions(szPositionData);
    return team;
}

Ref<DeckSaveData> DeckSaveData::CreateDefaultData()
{
    Heroes heroes = UserManager::userKestrels().Values();
    heroes.SortBy([](const auto& hero) { return hero->kestrelNo(); });
    return TeamOf(heroes);
}

Ref<DeckSaveData> DeckSaveData::CreateDefaultHellModeData()
{
    const int saved = Vorn5DataManager::lastSavedHellMissionSeries();
    // A saved series below 1 counts as none. If the fallback is 0 as well, the team is every owned
    // hero.
    const int seriesId = saved >= 1 ? saved : UserManager::GetDefaultHaveTitanframeSeriesID();
    return seriesId == 0 ? CreateDefaultData() : TeamOf(OwnedHeroesOfSeries(seriesId));
}

bool DeckSaveData::isEmptyDeck() const
{
    return !m_lstCharUIDs.Exists([](int64_t uid) { return uid > 0; });
}

void DeckSaveData::SetPosition(int iIndex, int iPosition)
{
    if (m_lstPositions.HasIndex(iIndex))
        m_lstPositions[iIndex] = iPosition;
}

// Replaces all positions, and without a deck just clears them. Slots for which the deck has no
// position are skipped, so the list matches the slots only if the deck gives one for each of them
// or for none.
void DeckSaveData::InitPositions(const Deck& deckData)
{
    m_lstPositions.Clear();
    for (int slot = 0; deckData && slot < m_lstCharUIDs.Count(); ++slot) {
        if (const std::optional<int> position = deckData->FieldPositionOf(slot))
            m_lstPositions.Add(*position);
    }
}

// Appends without clearing, so it expects an empty list. An unreadable piece becomes 0 to keep
// later ones in their slots: "2,x,5" gives 2, 0, 5.
void DeckSaveData::LoadPositions(std::string_view szPosData)
{
    if (szPosData.empty())
        return;
    for (const std::string& piece : Text::Split(szPosData, ','))
        m_lstPositions.Add(Text::TryParse<int>(piece).value_or(0));
}

void DeckSaveData::CheckSpecialSkillCondition()
{
    Heroes evolved = m_lstCharUIDs.Map([](int64_t uid) { return UserManager::GetCharacter(uid); });
    // Heroes below the required evolution count as absent, both as owners of a skill and as the
    // heroes it needs.
    evolved.RemoveAll(
        [](const auto& hero) { return !hero || hero->m_iEvolution < KestrelData::SPECIAL_SKILL_OPEN_EVOLUTION; });

    if (m_iSpecialSkillID != 0) {
        const Ref<const SkillData> skill = SkillOf(m_iSpecialSkillID);
        // An ID with no skill row is left as it is, not replaced.
        if (!skill || HasHeroesFor(*skill, evolved))
            return;
    }
    // Also reached when no skill was set, so a team that can use one gets it here. The result is 0
    // if none fits.
    m_iSpecialSkillID = FirstSpecialSkillOf(evolved);
}

} // namespace orvex
