#pragma once

#include "platform/ui/RecyclingList.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"

namespace orvex {

class Label;

/// One place where an item can be had, as a row of the item guide: its name, whether it is open, today's entries,
/// and buttons to go there or to sweep it.
class UIItemGetItem final : public RecyclingCell<Ref<const class ItemFindContentInfo>> {
public:
    /// The guide sorts its rows by this number first.
    ENUM(CONTENT, SHOP_SPECIAL_PACKAGE = 0, SHOP_PACKAGE = 1, SHOP_SUMMON = 2, SHOP = 10, SHOP_HONOR = 11,
         SHOP_GUILD = 12, SHOP_RIFT = 13, GUILD_RAID = 20, MISSION_OPEN = 30, DOW_OPEN = 31, MISSION_LOCKED = 40,
         DOW_LOCKED = 41, EVENT_DUNGEON = 50);

    static void Describe(Type<UIItemGetItem>& type);

    void UpdateContent(const Ref<const ItemFindContentInfo>& contentInfo) override;
    void InitFindContentInfo(const Ref<const ItemFindContentInfo>& contentInfo);

    void InitMissionStage(const Ref<const MapAdventureData>& mapData, int iDifficulty, bool isLocked);
    void InitDOWStage(const Ref<const StageDailyDungeonData>& mapData);
    void InitEventDungeon(bool bIslock);
    void InitGuildRaidSkillBookReward();
    void InitShopItem(CONTENT eContent, bool isLock);
    void OnRefreshMissionEntryCount();
    void OnRefreshDOWEntryCount();
    void UpdateSweepAvailable();

    void OnClickGo();
    void OnClickSweep();

    const Ref<const ItemFindContentInfo>& contentInfo() const { return m_ContentInfo; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _RefreshEntryCount(int iClearCountToday, int iEntryLimitCount);
    void ClearEntryState();
    void OnMapInfo(const Ref<class MapInfo>& mapInfo);
    void OnStaminaChanged();
    void SetName(std::string_view szTextID);
    void GoSpecialShop();
    void GoShop();
    void GoGuildRaid();
    void GoMission();
    void GoDoW();
    void GoEventDungeon();

    Handle<Label> m_txtName;
    Handle<Node> m_objLock, m_objRefreshText;
    Handle<Label> m_txtEntryCount;
    Handle<Node> m_objLockSweep;
    Ref<const ItemFindContentInfo> m_ContentInfo;
};

/// A place where an item can be had, as the item guide lists it.
class ItemFindContentInfo final : public Object {
public:
    using CONTENT = UIItemGetItem::CONTENT;

    static Ref<ItemFindContentInfo> CreateContentInfo(CONTENT eContentType, int iId, int iOption, bool bIsLocked);

    CONTENT ContentType() const { return m_eContentType; }
    /// A paid-shop row, a stage, or an event dungeon; 0 for the shops and the guild raid.
    int ContentId() const { return m_iContentId; }
    /// A mission's difficulty, a day-of-week stage's difficulty or an event dungeon's map list.
    int ContentOption() const { return m_iContentOption; }
    bool IsLocked() const { return m_bIsLocked; }

private:
    CONTENT m_eContentType{};
    int m_iContentId = 0;
    int m_iContentOption = 0;
    bool m_bIsLocked = false;
};

/// The item guide's list of places; the acquisition guide (window "ITEM_FIND") holds it and fills it.
class ItemFindContentInfoController final : public RecyclingList<Ref<const ItemFindContentInfo>> {
public:
    static void Describe(Type<ItemFindContentInfoController>& type);

    /// Without a list it shows the one it holds again.
    void InitItemList(const std::optional<List<Ref<const ItemFindContentInfo>>>& lstContentInfo, bool bIsReset);

protected:
    void OnStart() override;

private:
    std::optional<List<Ref<const ItemFindContentInfo>>> m_lstContentInfo;
};

} // namespace orvex
