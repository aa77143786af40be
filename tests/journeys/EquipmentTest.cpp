#include "screens/enchant/UIPanelEnchantList.h"
#include "screens/enchant/UIPopupEnchantCompleteNow.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/orbs/UIPanelOrbItem.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "server/game/Turn.h"
#include "state/EnchantManager.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

constexpr int FirstAlloy = 500010001;
constexpr int FirstScroll = 500050001;
/// A grade-1 orb of the first kind for slot 1, and the time-enchant row that raises a weapon in slot 1.
constexpr int SlotOneOrb = 600101;
constexpr int WeaponOffer = 100;

} // namespace

/// A veteran opens a hero, upgrades a weapon to its top step and evolves it, levels a skill, puts an orb on, sends the
/// hero's weapon to a time enchant and finishes it early, and finds all of it again after a fresh login.
TEST_F(Journey, Equipment)
{
    PrepareReturningPlayer();
    server.Edit(userNumber, [](server::Turn& turn) {
        const int levelTen = turn.tables["CONTENT_KESTREL_EXP"].Get(9).Int("m_iExpTotal");
        for (auto& [id, hero] : turn.account.heroes) {
            hero.evolution = 3;
            hero.exp = std::max(hero.exp, levelTen);
            hero.equipment[0] = 4;
        }
        for (int grade = 0; grade < 6; ++grade)
            turn.account.items.Set(FirstAlloy + grade, 50);
        turn.account.items.Set(FirstScroll, 20);
        turn.account.orbs.Set(++turn.account.lastOrbSerial, server::OwnedOrb{.id = SlotOneOrb});
        turn.account.enchant.slots = {server::EnchantSlot{.offer = WeaponOffer}};
        turn.account.guideQuest = {};
        turn.account.gold = 500'000;
        turn.account.crystals = 5'000;
    });
    Launch();
    WaitForLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();

    // An owned hero from the inventory.
    player.Tap(ByText("Heroes"));
    OpenFirstOwnedHero(player);
    const auto info = UIWindowManager::Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    const Ref<Character> hero = info->shownKestrel();
    ASSERT_TRUE(hero);
    const int heroId = hero->charID();
    const auto weapon = info->GetComponentsInChildren<UIEquipIcon>()[0];
    player.Wait(1);
    player.Screenshot("equipment/journey-hero");

    // The weapon's last step of its first evolution.
    player.Tap(weapon);
    player.WaitUntil("the equipment info", [] { return IsWindowShown(WindowNames::EQUIP_INFO_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-info");
    player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
    player.WaitUntil("the step", [&] { return hero->GetEquipGrade(KESTREL_EQUIP::WEAPON) == 5; });
    // Every step is done now: the last one covers the button.
    EXPECT_FALSE(player.CanTap(ByMethod("UIPopupEquipInfo.OnClickUpgrade")));
    player.Back();

    // At the top step the icon leads to the evolution, which ends in the growth result.
    player.Tap(weapon);
    player.WaitUntil("the evolution", [] { return IsWindowShown(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME); });
    // Past the second within which a second request is taken for a double tap.
    player.Wait(1);
    player.Screenshot("equipment/journey-evolution");
    player.Tap(ByMethod("UIPopupEquipEvolution.OnClickEvolve"));
    player.WaitUntil("the growth result", [] { return IsWindowShown(WindowNames::UPGRADE_RESULT_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-evolved");
    player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes[heroId].equipment[0], 6);

    // A skill's next level.
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickSkill(0)"));
    player.WaitUntil("the skill", [] { return IsWindowShown(WindowNames::SKILL_INFO_WINDOW_NAME); });
    player.Tap(ByMethod("UIPopupSkillInfo.OnClickUpgrade"));
    player.WaitUntil("the level", [&] { return hero->GetActiveSkillLevelBySkillIndex(1) == 2; });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-skill");
    player.Back();

    // An orb on its slot.
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickManageOrb"));
    player.WaitUntil("the orbs", [] { return IsWindowShown(WindowNames::ORB_MANAGE_WINDOW_NAME); });
    const auto orbs = UIWindowManager::Find<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME);
    Handle<UIPanelOrbItem> cell;
    for (const auto& each : orbs->GetComponentsInChildren<UIPanelOrbItem>()) {
        const Ref<Orb> orb = UserManager::GetOrb(each->SerialNo());
        if (!cell && each->showType() == UIPanelOrbItem::SHOW_TYPE::INVEN && orb && orb->SlotNo() == 1)
            cell = each;
    }
    ASSERT_TRUE(cell);
    const int64_t serial = cell->SerialNo();
    player.Tap(cell);
    player.Tap(InWindow(WindowNames::ORB_MANAGE_WINDOW_NAME, ByMethod("UIPanelOrbDetailInfo.OnClickEquip")));
    player.WaitUntil("the orb worn", [&] { return bool(hero->GetEquippedOrb(1)); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-orbs");
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).orbs[int(serial)].wearer, heroId);
    player.Back();
    player.Back();
    player.Back();

    // The weapon into the time enchant, finished at once for crystals.
    player.ScrollTo(ByText("Enchant"));
    player.Tap(ByText("Enchant"));
    player.WaitUntil("the enchant", [] { return IsWindowShown(WindowNames::ENCHANT_WINDOW_NAME); });
    player.WaitUntil("the slots", [] { return EnchantManager::Instance()->IsInitialized(); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-enchant");
    player.Tap(InWindow(WindowNames::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Choose")));
    const auto picker = UIWindowManager::Find<UIPopupKestrelSelect>(WindowNames::KESTREL_SELECT_WINDOW_NAME);
    player.WaitUntil("the picker", [] { return IsWindowShown(WindowNames::KESTREL_SELECT_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-enchant-picker");
    // The last hero that the picker lists, in full view; every hero's weapon can take the step.
    Handle<UIKestrelIcon> card;
    for (const auto& each : picker->GetComponentsInChildren<UIKestrelIcon>()) {
        if (each->node()->activeInHierarchy() && UserManager::GetCharacter(each->IconKestrelID()))
            card = each;
    }
    ASSERT_TRUE(card);
    const Ref<Character> enchanted = UserManager::GetCharacter(card->IconKestrelID());
    const int enchantedGrade = enchanted->GetEquipGrade(KESTREL_EQUIP::WEAPON) + 1;
    player.Tap(card);
    player.WaitUntil("the confirmation", [] { return IsWindowShown(WindowNames::ENCHANT_INFO_POPUP_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-enchant-confirm");
    player.Tap(ByMethod("UIPopupEnchantInfo.OnClickYes"));
    player.WaitFor(InWindow(WindowNames::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry")));
    const int crystals = server.AccountOf(userNumber).crystals;
    player.Tap(InWindow(WindowNames::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry")));
    player.WaitUntil("the hurry", [] { return IsWindowShown(WindowNames::ENCHANT_NOWCOMPLETE_POPUP_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-enchant-hurry");
    player.Tap(ByMethod("UIPopupEnchantCompleteNow.OnClickYse"));
    player.WaitUntil("the enchant result", [] { return IsWindowShown(WindowNames::ENCHANT_COMPLETE_POPUP_NAME); });
    player.Wait(0.5f);
    player.Screenshot("equipment/journey-enchant-done");
    EXPECT_EQ(enchanted->GetEquipGrade(KESTREL_EQUIP::WEAPON), enchantedGrade);
    player.Tap(InWindow(WindowNames::ENCHANT_COMPLETE_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes[enchanted->charID()].equipment[0], enchantedGrade);
    EXPECT_LT(server.AccountOf(userNumber).crystals, crystals);

    // A fresh login finds what the screens showed.
    Launch();
    WaitForLobby();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    const Ref<Character> again = UserManager::GetCharacterID(heroId);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetEquipGrade(KESTREL_EQUIP::WEAPON), enchanted == hero ? 7 : 6);
    EXPECT_EQ(again->GetActiveSkillLevelBySkillIndex(1), 2);
    EXPECT_TRUE(again->GetEquippedOrb(1));
}

} // namespace orvex
