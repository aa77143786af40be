/*
 * Opens nine hero growth windows one after another at three screen sizes and takes a picture of
 * each. The fixture's constructor prepares one hero with evolution, weapon grades and orbs, and
 * the windows about a hero are filled from that same object. LookAtAll makes one full pass, and
 * the test resizes the screen between passes. Account state carries over from pass to pass, since
 * setup runs once per test.
 */
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "screens/enchant/UIPanelEnchantList.h"
#include "screens/enchant/UIPopupEnchantComplete.h"
#include "screens/enchant/UIPopupEnchantCompleteNow.h"
#include "screens/enchant/UIPopupEnchantInfo.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "screens/skills/UIPopupSkillInfo.h"
#include "state/EnchantManager.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/EnchantData.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

/// The growth windows on the offline test account, filled as a player sees them, on three shapes of screen: nothing
/// may stand outside the screen, spill out of its row or overlap.
class GrowthShapes : public WindowTest {
protected:
    GrowthShapes()
    {
        SpawnTestAccount();
        GuideQuestManager::Instance()->SetGuideQuest(8, 0, false);
        hero = UserManager::GetCharacter(103210000);
        // The hero is dereferenced at once, so the test account has to hold 103210000 by now.
        hero->SetEvolution(5);
        for (int grade = 0; grade < 11; ++grade)
            hero->IncreaseEquipGrade(KESTREL_EQUIP::WEAPON);
        // This orb is added but not equipped; the next one goes straight onto the hero through the
        // value that AddOrb returns.
        UserManager::AddOrb(1, 600201, false);
        UserManager::EquipOrb(UserManager::AddOrb(2, 603202, false), hero->charID(), false);
    }

    /// Opens each window in turn and looks at it.
    void LookAtAll(const std::string& shape)
    {
        // Runs fill, gives the window 0.3 seconds in steps of 0.05 to settle, then takes the
        // picture, named for example "growth-shapes/hero-4x3". Closing everything and running 0.1
        // seconds more keeps one window out of the next one's picture.
        const auto look = [&](const std::string& name, const std::function<void()>& fill) {
            fill();
            world.RunSeconds(0.3f, 0.05f);
            player.Screenshot("growth-shapes/" + name + "-" + shape);
            UIFocusWindow::CloseAllWindow();
            world.RunSeconds(0.1f, 0.05f);
        };
        look("hero",
             [&] { Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME)->InitUserKestrelInfo(hero); });
        look("equip-info", [&] {
            Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME)->InitToggleInfo(hero, KESTREL_EQUIP::HELMET);
        });
        look("equip-evolution", [&] {
            Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME)
                ->InitPopup(hero, KESTREL_EQUIP::WEAPON);
        });
        look("skill", [&] {
            Open<UIPopupSkillInfo>(WindowNames::SKILL_INFO_WINDOW_NAME)->InitSkill(hero, hero->GetSkillData(1), 1);
        });
        look("orbs", [&] {
            const auto orbs = Open<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME);
            orbs->InitOrbManage(hero);
            orbs->OnClickInvenOrb(1);
        });
        look("enchant", [&] { Open<UIPanelEnchantList>(WindowNames::ENCHANT_WINDOW_NAME)->initWindow(); });
        look("enchant-info", [&] {
            // Asked for before the popup is filled, and again in every pass.
            EnchantManager::Instance()->RequestIngameEnchant();
            Open<UIPopupEnchantInfo>(WindowNames::ENCHANT_INFO_POPUP_NAME)->InitEnchantInfo(1, hero->UID(), {});
        });
        look("enchant-now", [&] {
            Open<UIPopupEnchantCompleteNow>(WindowNames::ENCHANT_NOWCOMPLETE_POPUP_NAME)
                ->InitPopup(EnchantManager::Instance()->GetEnchantSlot(2));
        });
        look("enchant-complete", [&] {
            // The result is filled from a table row, so no enchant has to be finished first.
            Open<UIPopupEnchantComplete>(WindowNames::ENCHANT_COMPLETE_POPUP_NAME)
                ->InitPopup(hero, EnchantData::GetTableData(121200));
        });
    }

    Ref<Character> hero;
};

TEST_F(GrowthShapes, TheGrowthWindowsFitWideFourByThreeAndTallScreens)
{
    // Taken at the size the fixture starts with; each later Resize holds for the whole pass after
    // it.
    LookAtAll("wide");
    Screen::Resize(1024, 768);
    LookAtAll("4x3");
    Screen::Resize(720, 1280);
    LookAtAll("tall");
}

} // namespace
} // namespace orvex
