/*
 * Keeps the heroes of the player, or those of another player during a visit, and answers what can
 * be done with them. The AddCharacter overloads build a hero and pass it on to
 * AddKestrelCharacter, where the visit flag picks the dictionary. Several of the questions about
 * upgrades also leave the hero they found as the target of the lobby tutorial, so asking them has
 * a side effect. The list of needed items is cached and rebuilt on demand once
 * userKestrelUpdatedTime has marked it stale.
 */
#include "state/UserManager.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/VornDefines.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/items/ExpRefineryData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/robots/TitanframeOpenData.h"

namespace orvex {

namespace {

// Stops at the first match in the dictionary's own order, so when several heroes qualify the
// choice does not follow the sorted list. Returns null when none matches.
Ref<Character> FindHero(auto matches)
{
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        if (matches(*hero))
            return hero;
    }
    return nullptr;
}

Ref<Character> Add(const Ref<Character>& hero, bool checkRobots)
{
    UserManager::AddKestrelCharacter(hero, checkRobots);
    return hero;
}

bool CanBeSummoned(const KestrelData& record)
{
    // Holding exactly the required number is enough: with 30 pieces needed, 30 held passes and 29
    // fails. A hero that the player already has is refused whatever the pieces.
    return record.holdPieceItemCount() >= record.m_iKestrelPiece && !UserManager::GetCharacterID(record.TID);
}

bool IsFullyGrown(const Character& hero)
{
    return VornDefines::GetEnchantGrade(hero.m_iEvolution, hero.m_iUpgrade) >= Character::MAX_ENCHANT_GRADE;
}

void PointTutorialAt(int64_t heroUid)
{
    TutorialLobby::s_lTutorialTargetKestrelUid = heroUid;
}

// With no match the previous tutorial target stays as it was.
bool PointTutorialAtFirst(auto matches)
{
    const Ref<Character> hero = FindHero(matches);
    if (hero)
        PointTutorialAt(hero->UID());
    return bool(hero);
}

} // namespace

List<Ref<Character>> UserManager::lstSortedUserKestrels()
{
    List<Ref<Character>> heroes = userKestrels().Values();
    heroes.Sort(Character::Compare);
    return heroes;
}

void UserManager::userKestrelUpdatedTime(float time)
{
    if (std::exchange(s_userKestrelUpdatedTime, time) == time)
        return;
    // Marked stale before the event goes out, so a handler that asks for the needed items gets a
    // fresh list. A second call with the same time has already returned above: two updates at 12.5
    // raise one event.
    s_bKestrelNeedItemListRefresh = true;
    onKestrelUpdated.Raise();
}

Ref<Character> UserManager::GetCharacter(int64_t lUID)
{
    return DicUserCharacters().Get(lUID);
}

Ref<Character> UserManager::GetCharacterID(int iKestrelID)
{
    return FindHero([=](const Character& hero) { return hero.charID() == iKestrelID; });
}

Ref<Character> UserManager::LearderKestrel()
{
    return GetCharacter(s_nLeaderKestrelUID);
}

int UserManager::GetEvolution(int iKestrelID)
{
    const Ref<Character> hero = GetCharacterID(iKestrelID);
    return hero ? hero->m_iEvolution.Value() : 0;
}

std::optional<List<int>> UserManager::GetSeriesKestrelIds(int iSeriesID)
{
    // A negative series gives no list at all, which callers can tell from the empty list of a
    // series without heroes.
    if (iSeriesID < 0)
        return std::nullopt;
    List<int> ids;
    for (const auto& [uid, hero] : DicUserCharacters()) {
        if (hero->m_kestrelData() && hero->m_kestrelData()->m_iSeriesID == iSeriesID)
            ids.Add(hero->charID());
    }
    return ids;
}

// Gaining and losing heroes

Ref<Character> UserManager::AddCharacter(const sCard& card)
{
    // Cards and list entries skip the robot check, while the overloads that take an id or an
    // S_KESTREL ask for it.
    return Add(Character::CreateKestrel(card), false);
}

Ref<Character> UserManager::AddCharacter(const P_KESTREL_LIST_ACK::Types::S_MY_KESTREL& kestrel)
{
    return Add(Character::CreateKestrel(kestrel), false);
}

Ref<Character> UserManager::AddCharacter(int iKestrelID)
{
    return Add(Character::CreateKestrel(iKestrelID), true);
}

Ref<Character> UserManager::AddCharacter(const S_KESTREL& kestrel)
{
    return Add(Character::CreateKestrel(kestrel), true);
}

void UserManager::AddKestrelCharacter(const Ref<Character>& character, bool bCheckTitanframe)
{
    if (isVisitOtherUser)
        AddOtherCharacter(character);
    else
        AddPlayerCharacter(character, bCheckTitanframe);
}

void UserManager::AddPlayerCharacter(const Ref<Character>& character, bool bCheckTitanframe)
{
    if (!character)
        return;
    character->isPlayerCharacter(true);
    s_dicUserCharacters.Set(character->UID(), character);
    if (bCheckTitanframe)
        CheckNewTitanframeSummonable(character->charID());
}

void UserManager::AddOtherCharacter(const Ref<Character>& character)
{
    if (!character)
        return;
    character->isPlayerCharacter(true);
    s_dicOtherUserCharacters.Set(character->UID(), character);
}

void UserManager::DelCharacter(int64_t lUID)
{
    DicUserCharacters().Remove(lUID);
}

// Empties whichever dictionary is current, so a visit must be over before this can clear the
// player's own heroes.
void UserManager::ClearCharacters()
{
    DicUserCharacters().Clear();
    s_queueNewSummonableTitanframes.clear();
}

void UserManager::CheckNewTitanframeSummonable(int iKestrelID)
{
    if (!AreTutorialsOver())
        return;
    // The hero just added counts as present, so the test is about the other heroes that the row
    // asks for.
    const auto isMissing = [=](int heroId) { return heroId != iKestrelID && !GetCharacter(heroId); };
    const auto unlocked = TitanframeOpenData::Find([&](const TitanframeOpenData& row) {
        return row.m_lstNeedKestrelIds.Contains(iKestrelID) && !row.m_lstNeedKestrelIds.Exists(isMissing);
    });
    if (unlocked)
        s_queueNewSummonableTitanframes.push_back(unlocked->m_iTitanframeId);
}

// What there is to do

bool UserManager::IsKestrelSummonAvilable()
{
    const Ref<const KestrelData> record = KestrelData::Find(CanBeSummoned);
    if (record)
        PointTutorialAt(record->TID);
    return bool(record);
}

bool UserManager::IsKestrelEquipUpgradable(KESTREL_EQUIP& outEquipKind, EEquipUpgradableCheck eCheck,
                                           bool checkMaterial)
{
    // Set beforehand, so the caller reads COUNT when there is no hero to ask.
    outEquipKind = KESTREL_EQUIP::COUNT;
    return PointTutorialAtFirst(
        [&](const Character& hero) { return hero.IsEquipUpgradable(outEquipKind, eCheck, checkMaterial); });
}

bool UserManager::IsKestrelUpgradable()
{
    return PointTutorialAtFirst(std::mem_fn(&Character::IsKestrelUpgradable));
}

bool UserManager::IsKestrelLevelUpAvailable()
{
    return PointTutorialAtFirst([](Character& hero) { return IsLevelUpAvailable(&hero, s_iLevel); });
}

// Weighs the level cap of the account, the gems held and the price of the experience still
// missing. With 500 needed at this level and 120 gained, the refinery row is asked for the gem
// price of 380. A missing level or refinery row means no.
bool UserManager::IsLevelUpAvailable(const Ref<Character>& character, int iUserLevel)
{
    if (!character)
        return false;
    const Ref<const UserExpData> account = UserExpData::GetTableData(iUserLevel);
    // Reaching the cap refuses as well: at a cap of 30, a hero of level 30 is done. Without a row
    // for the user level no cap is applied.
    if (account && character->m_iLevel >= account->m_iMaxKestrelLevel)
        return false;
    const Ref<GameItem> gems = GetItemID(VornDefines::ITEM_ID_EXP_GEM);
    if (!gems || gems->amount() <= 0)
        return false;

    const Ref<const KestrelExpData> level = KestrelExpData::GetTableData(character->m_iLevel);
    const Ref<const ExpRefineryData> refinery = ExpRefineryData::GetTableData(s_iExpRefineryLevel);
    return level && refinery && gems->amount() >= refinery->GetNeedExpGemAmount(level->m_iExpTotal - character->m_iExp);
}

bool UserManager::IsKestrelNew()
{
    return FindHero(std::mem_fn(&Character::IsUpgradable)) || KestrelData::Find(CanBeSummoned);
}

int UserManager::GetKestrelNewCount()
{
    // No hero is counted twice, since CanBeSummoned refuses those already held: 3 upgradable
    // heroes and 2 summonable ones give 5.
    return userKestrels().Values().CountIf([](const Ref<Character>& hero) { return hero->IsUpgradable(); }) +
           KestrelData::FindAll(CanBeSummoned).Count();
}

int UserManager::GetKestrelBookNewCount()
{
    // A set, because two heroes of one series whose saved evolution differs from the present one
    // must count once.
    HashSet<int> series;
    for (const auto& [uid, hero] : userKestrels()) {
        if (hero->m_kestrelData() && Vorn5DataManager::LoadKestrelBook(hero->charID()) != hero->m_iEvolution)
            series.Add(hero->m_kestrelData()->m_iSeriesID);
    }
    return series.Count();
}

bool UserManager::IsKestrelAvaiablePiecePointShop()
{
    return bool(FindHero(IsFullyGrown));
}

List<Ref<const KestrelData>> UserManager::CollectKestrelAvaiablePiecePointShop()
{
    List<Ref<const KestrelData>> records;
    for (const auto& [uid, hero] : userKestrels()) {
        const Ref<const KestrelData>& record = hero->m_kestrelData();
        // Pieces in hand are required too, so this list can be empty while
        // IsKestrelAvaiablePiecePointShop is true.
        if (record && IsFullyGrown(*hero) && record->holdPieceItemCount() > 0)
            records.Add(record);
    }
    return records;
}

// The items that heroes need

const List<int>& UserManager::UserKestrelNeedItemIdList()
{
    // The exchange stands first so that the flag is taken down even when the list is missing;
    // otherwise it would stay up and cause a second rebuild at the next call. The reference
    // returned is to the cache itself, which the next rebuild overwrites and ClearItems drops.
    if (std::exchange(s_bKestrelNeedItemListRefresh, false) || !s_lstUserKestrelNeedItemId)
        s_lstUserKestrelNeedItemId = GetNeedItemList();
    return *s_lstUserKestrelNeedItemId;
}

List<int> UserManager::GetNeedItemList()
{
    HashSet<int> ids;
    for (const auto& [uid, hero] : userKestrels()) {
        for (const int id : hero->GetNeedItemIdList())
            ids.Add(id);
    }
    return List<int>::From(ids);
}

bool UserManager::IsItemNeedKestrelExist(int iItemID)
{
    return iItemID > 0 && UserKestrelNeedItemIdList().Contains(iItemID);
}

bool UserManager::IsItemNeedKestrelExist(const Ref<const ItemData>& itemData)
{
    return itemData && itemData->m_eItemType != ItemData::TYPE::KESTREL_PIECE && IsItemNeedKestrelExist(itemData->TID);
}

} // namespace orvex
