/*
 * Defines the assortments of the refreshing shops. All the shops share one row layout,
 * `ShopGroupRow`, which holds a list of `GroupItem` slots. Each shop's class passes that row to
 * `TableData` and adds only its table name, so that code written for `ShopGroupRow` works with the
 * rows of any of them. A change to the shared row or slot affects every one of these tables.
 */
#pragma once

#include "tables/TableData.h"

namespace orvex {

/// One slot of a refreshing shop.
struct GroupItem {
    static void Describe(Type<GroupItem>& type);

    int slotIndex() const { return m_iSlotIndex; }
    int itemID() const { return m_iItemID; }
    int amount() const { return m_iAmount; }
    int priceID() const { return m_iPriceID; }
    // Item id 0 marks a slot with nothing in it, whatever its amount and price say. A default-made
    // slot is therefore empty.
    bool isEmptySlot() const { return m_iItemID == 0; }

    // Stored as data of its own and not derived from the position in `m_arItems`.
    int m_iSlotIndex = 0;
    int m_iItemID = 0;
    int m_iAmount = 0;
    int m_iPriceID = 0;
};

/// One assortment of a refreshing shop. Each shop has a table of these, keyed by group id.
class ShopGroupRow : public TableRow {
public:
    static void Describe(Type<ShopGroupRow>& type);

    // The number of slots that a new row starts with. It sets the initial size and does not by
    // itself limit what is later stored.
    static constexpr int ITEM_COUNT_PER_GROUP = 16;

    const List<GroupItem>& arrItems() const { return m_arItems; }

    // Starts as 16 default slots, each with item id 0, so a row that has not been filled reads as
    // 16 empty slots and not as an empty list.
    Array<GroupItem> m_arItems = List<GroupItem>::Filled(ITEM_COUNT_PER_GROUP);
};

// The third template argument makes `ShopGroupRow` the row type in place of the default; the
// classes below do the same. Being separate types, they each have their own table, so the same
// group id may mean a different assortment in each.
class ShopGroupData final : public TableData<int, ShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SHOP_GROUP";
    static void Describe(Type<ShopGroupData>& type);
};

class HonorShopGroupData final : public TableData<int, HonorShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SHOP_HONOR";
    static void Describe(Type<HonorShopGroupData>& type);
};

class GuildShopGroupData final : public TableData<int, GuildShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_GUILD_SHOP";
    static void Describe(Type<GuildShopGroupData>& type);
};

class PiecePointShopGroupData final : public TableData<int, PiecePointShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SHOP_PIECE";
    static void Describe(Type<PiecePointShopGroupData>& type);
};

class RiftShopGroupData final : public TableData<int, RiftShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "SHOP_RIFT";
    static void Describe(Type<RiftShopGroupData>& type);
};

/// The game does not load this table.
class SkirmishShopGroupData final : public TableData<int, SkirmishShopGroupData, ShopGroupRow> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SHOP_SKIRMISH";
    static void Describe(Type<SkirmishShopGroupData>& type);
};

} // namespace orvex
