#pragma once

#include "platform/runtime/Ref.h"

#include <cstdint>

namespace orvex {

class ItemData;

/// The player's stack of one item. The amount has no bound in either direction.
class GameItem final : public Object {
public:
    GameItem(int64_t lUID, Ref<const ItemData> itemData, int iAmount)
        : m_lUID(lUID), m_itemData(std::move(itemData)), m_iAmount(iAmount)
    {}

    /// Nothing for an item that the table lacks.
    static Ref<GameItem> CreateGameItem(int64_t lUID, int iItemID, int iAmount);

    int64_t UID() const { return m_lUID; }
    const Ref<const ItemData>& data() const { return m_itemData; }
    int amount() const { return m_iAmount; }
    void SetAmount(int iAmount) { m_iAmount = iAmount; }
    void AddAmount(int iAmount) { m_iAmount += iAmount; }

private:
    int64_t m_lUID;
    Ref<const ItemData> m_itemData;
    int m_iAmount;
};

} // namespace orvex
