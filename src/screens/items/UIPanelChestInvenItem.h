#pragma once

#include "platform/ui/RecyclingList.h"
#include "state/GameItem.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// A chest in the mailbox's chest tab. A tap shows what it holds, with the action that opens it on the server.
class UIPanelChestInvenItem final : public RecyclingCell<Ref<GameItem>> {
public:
    static void Describe(Type<UIPanelChestInvenItem>& type);

    using EventClick = Callback<>;

    /// The contents list of a chest item; without that window the action runs at once.
    static void OpenChestItemSet(int iItemId, EventClick onClick);

    void UpdateContent(const Ref<GameItem>& item) override { InitChestItem(item); }
    void InitChestItem(const Ref<GameItem>& userItem);
    void OnClickChest();
    /// Asks the server to open the chest, by its kind.
    void UseChest();

private:
    Handle<Label> m_txtChestName, m_txtChestDesc, m_txtChestAmount;
    Handle<UIAsyncSprite> m_sprChestIcon;
    Ref<GameItem> m_ChestItem;
};

} // namespace orvex
