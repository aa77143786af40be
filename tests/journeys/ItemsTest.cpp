#include "battle/stage/scenario/ScenarioAction.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Button.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/items/UIPopupChest.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/items/UIPopupItemInfo.h"
#include "screens/items/UIPopupItemSetList.h"
#include "screens/items/UIPopupItemTooltip.h"
#include "screens/orbs/UIPanelOrbFactory.h"
#include "screens/stages/UIItemGetItem.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {
namespace {

constexpr int TreasureChest = 2001;
constexpr int GoldChestRow = 41;
constexpr int ExpGem = 1006;

/// The first or the last shown icon below a node.
Handle<Node> IconIn(const Handle<Node>& root, bool last = false)
{
    Handle<Node> found;
    for (const auto& icon : root->GetComponentsInChildren<UIItemIcon>()) {
        if (icon->node()->activeInHierarchy()) {
            found = icon->node();
            if (!last)
                break;
        }
    }
    return found;
}

Handle<Node> FieldNode(const std::string& className, const std::string& field, int index = 0)
{
    const auto found = ByField(className, field, index).find();
    return found.IsEmpty() ? nullptr : found[0];
}

} // namespace

/// A veteran opens a chest from the mailbox after a look at its contents, opens a drawn chest in its popup and buys it
/// again, fuses orbs in the factory and is refused a
/// fusion, crafts an equipment material from the
/// equipment popup, is refused a craft, follows the material's guide to a stage, and finds it all again after a fresh
/// login.
TEST_F(Journey, Items)
{
    PrepareReturningPlayer();
    // Three free normal orbs of grade 2 beside the veteran's others, so that the factory has a fusion to choose.
    server.Edit(userNumber, [](server::Turn& turn) {
        for (const int orb : {600102, 603202, 608302})
            turn.Grant(ERewardType::RW_ORB, orb, 1);
    });
    Launch();
    WaitForLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();

    // A chest of the mailbox shows its contents, explains one of them, and opens.
    player.Tap(ByText("Mail"));
    player.Tap(ByText("Chests"));
    player.Tap(ByMethod("UIPanelChestInvenItem.OnClickChest"));
    player.WaitUntil("the contents", [] { return IsWindowShown(WindowNames::ITEM_SET_LIST_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("items/journey-contents");
    // The currencies come first; an item's icon tells what it is.
    player.Tap(IconIn(FieldNode("UIPopupItemSetList", "m_itemList"), true));
    player.WaitUntil("the tooltip", [] { return IsWindowShown(UIPopupItemTooltip::POPUP_ITEM_TOOLTIP); });
    player.Screenshot("items/journey-tooltip");
    player.Tap(InWindow(UIPopupItemTooltip::POPUP_ITEM_TOOLTIP, ByText("OK")));
    const int chestsBefore = UserManager::GetItemCount(TreasureChest);
    player.Tap(ByMethod("UIPopupItemSetList.OnClickBuyItem"));
    player.WaitUntil("the chest's rewards", [] { return IsWindowShown(WindowNames::ITEM_USE_TREASURE); });
    player.Wait(1);
    player.Screenshot("items/journey-chest");
    server.Settle();
    EXPECT_EQ(UserManager::GetItemCount(TreasureChest), chestsBefore - 1);
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(TreasureChest), chestsBefore - 1);
    player.Tap(InWindow(WindowNames::ITEM_USE_TREASURE, ByText("OK")));
    player.Back();

    // The lobby guide stages a drawn chest and taps it; the player taps it again, presses back too early, and then
    // buys the same chest again from the popup, which the server draws and charges.
    const auto chest = UIWindowManager::Open<UIPopupChest>(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME);
    ASSERT_TRUE(chest);
    chest->InitGachaResult({S_GACHA_REWARD::CreateBuilder()
                                .SetRewardType(int(ERewardType::RW_ITEM))
                                .SetRewardId(ExpGem)
                                .SetRewardCount(5)
                                .SetRewardEvolution(0)
                                .SetOriginalKestrelId(0)
                                .Build()},
                           GoldChestRow);
    ScenarioAction lobbyGuide;
    lobbyGuide.m_eType = ScenarioAction::TYPE::LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON;
    lobbyGuide.DoAction();
    player.Tap(ByMethod("UIPopupChest.OnClickChestObject"));
    player.Back();
    EXPECT_TRUE(IsWindowShown(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME)) << "the back key waits for the draw";
    player.WaitUntil("the opened chest", [&] { return chest->isFinished(); });
    player.Wait(0.5f);
    player.Screenshot("items/journey-chest-popup");
    server.Settle();
    const int goldBeforeDraw = server.AccountOf(userNumber).gold;
    player.Tap(InWindow(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME, ByText("Open again")));
    EXPECT_FALSE(IsWindowShown(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME));
    player.Tap(ByMethod("OnClickYesEvent"));
    player.WaitUntil("the draw", [] { return IsWindowShown(WindowNames::NORMAL_GACHA_POPUP_NAME); });
    player.Screenshot("items/journey-chest-again");
    player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
    server.Settle();
    const int goldAfterDraw = server.AccountOf(userNumber).gold;
    EXPECT_EQ(goldAfterDraw, goldBeforeDraw - 10000);
    EXPECT_EQ(UserManager::UserGold().Value(), goldAfterDraw);

    // The factory chooses three orbs of one grade and fuses them; the server makes the new orb.
    const Target factoryTile = ByMethod("UILobbyScene.OnClickOrbFactory");
    player.ScrollTo(factoryTile);
    player.Tap(factoryTile);
    const auto factory = UIWindowManager::Find<UIPanelOrbFactory>(WindowNames::ORB_FACTORY_WINDOW_NAME);
    player.WaitUntil("the orb factory", [&] { return factory && factory->node()->activeInHierarchy(); });
    player.Tap(ByMethod("OnClickAutoSelect"));
    const List<int64_t> fused = factory->chosenSerials();
    EXPECT_FALSE(fused.Contains(0)) << "three orbs are chosen";
    player.Wait(0.5f);
    player.Screenshot("items/journey-factory");
    const int orbsBefore = UserManager::UserOrbs().Count();
    player.Tap(ByMethod("OnClickUpgrade"));
    player.WaitUntil("the fused orb", [] { return IsWindowShown(WindowNames::ORB_UPGRADE_POPUP_NAME); });
    player.Wait(0.5f);
    player.Screenshot("items/journey-fused");
    server.Settle();
    const server::Account afterFusion = server.AccountOf(userNumber);
    EXPECT_EQ(afterFusion.orbs.Count(), orbsBefore - 2);
    EXPECT_EQ(UserManager::UserOrbs().Count(), orbsBefore - 2);
    for (const int64_t serial : fused)
        EXPECT_FALSE(afterFusion.orbs.ContainsKey(int(serial))) << serial;
    player.Tap(InWindow(WindowNames::ORB_UPGRADE_POPUP_NAME, ByText("OK")));
    EXPECT_EQ(factory->chosenSerials(), (List<int64_t>{0, 0, 0})) << "the factory empties itself";

    // A refused fusion says why and keeps every orb.
    server.Refuse(EPacketID::PID_ORB_ITEM_UPGRADE_REQ, EResultCode::RC_NOT_ENOUGH_GOLD);
    player.Tap(ByMethod("OnClickAutoSelect"));
    if (!factory->chosenSerials().Contains(0)) {
        player.Tap(ByMethod("OnClickUpgrade"));
        player.WaitFor(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_NOT_ENOUGH_GOLD)));
        player.Tap(ByText("OK"));
        server.Settle();
        EXPECT_EQ(server.AccountOf(userNumber).orbs.Count(), orbsBefore - 2);
        EXPECT_EQ(UserManager::UserOrbs().Count(), orbsBefore - 2);
    } else {
        player.Tap(ByText("OK"));
    }
    player.Back();

    // From a hero's weapon to the material that its next step takes.
    player.Tap(ByText("Adventure"));
    player.Tap(ByMethod("UIStageInfo.OnClickStart"));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    player.WaitUntil("the team screen", [&] { return team && team->node()->activeInHierarchy(); });
    player.Hold(team->kestrelDeck()->scrollKestrel()->cards()[0], 1);
    player.WaitUntil("the hero info", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
    player.Tap(FieldNode("UIPanelCharacterInfo", "m_arEquipIcon", 0));
    player.WaitUntil("the equipment", [] { return IsWindowShown(WindowNames::EQUIP_INFO_WINDOW_NAME); });
    player.Tap(IconIn(FieldNode("UIPopupEquipInfo", "m_gridMaterialRoot")));
    player.WaitUntil("the item info", [] { return IsWindowShown(WindowNames::ITEM_INFO_WINDOW_NAME); });
    const auto info = UIWindowManager::Find<UIPopupItemInfo>(WindowNames::ITEM_INFO_WINDOW_NAME);
    const int material = info->shownItemId();
    const int heldBefore = UserManager::GetItemCount(material);

    // Two crafted at once; the server agrees.
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Wait(0.5f);
    player.Screenshot("items/journey-craft");
    player.Tap(ByMethod("OnClickCraft"));
    player.WaitUntil("the craft", [&] { return UserManager::GetItemCount(material) == heldBefore + 2; });
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(material), heldBefore + 2);

    // A refused craft says why and changes nothing.
    server.Refuse(EPacketID::PID_ITEM_COMBINE_AT_ONCE_REQ, EResultCode::RC_NOT_ENOUGH_ITEM);
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickCraft"));
    player.WaitFor(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_NOT_ENOUGH_ITEM)));
    player.Tap(ByText("OK"));
    server.Settle();
    EXPECT_EQ(UserManager::GetItemCount(material), heldBefore + 2);
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(material), heldBefore + 2);

    // The guide lists where the material is had; an open stage's row leads to the mission map.
    player.Tap(ByMethod("OnClickFindItem"));
    const auto guide = UIWindowManager::Find<UIPopupItemFind>(WindowNames::ITEM_FIND_WINDOW_NAME);
    player.WaitUntil("the guide's list", [&] { return guide && !guide->isBuilding() && !guide->rows().IsEmpty(); });
    EXPECT_EQ(UIPopupItemFind::FindingItemId(), material);
    player.Wait(1);
    player.Screenshot("items/journey-guide");
    Handle<Node> go;
    for (const auto& row : guide->GetComponentsInChildren<UIItemGetItem>()) {
        if (row->node()->activeInHierarchy() && row->contentInfo() &&
            row->contentInfo()->ContentType() == UIItemGetItem::CONTENT::MISSION_OPEN) {
            go = row->node()->GetComponentsInChildren<Button>().Last()->node();
            break;
        }
    }
    ASSERT_TRUE(go) << "a stage gives the material";
    player.Tap(go);
    player.WaitUntil("the mission map", [] { return IsWindowShown(WindowNames::MAP_SELECT_WINDOW_NAME); });
    EXPECT_FALSE(IsWindowShown(WindowNames::ITEM_FIND_WINDOW_NAME));
    player.Wait(1);
    player.Screenshot("items/journey-source");

    // All of it again after a fresh login.
    Launch();
    WaitForLobby();
    EXPECT_EQ(UserManager::GetItemCount(material), heldBefore + 2);
    EXPECT_EQ(UserManager::GetItemCount(TreasureChest), chestsBefore - 1);
    EXPECT_EQ(UserManager::UserOrbs().Count(), orbsBefore - 2);
    EXPECT_EQ(UserManager::UserGold().Value(), server.AccountOf(userNumber).gold);
}

} // namespace orvex
