/*
 * Plays the enchant screen, its popups and its manager on the offline test account. Input comes as
 * taps through the player, as direct calls on a window or the manager, and as server replies built
 * in the test; results are read from the screen, the manager's slots and the queued requests. The
 * manager and the packets number the slots from 1, while the nodes and the component list count
 * from 0, so the node Slot2 is the manager's slot 3. What depends on time changes only after the
 * world has run or the server's time has moved.
 */
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/common/PacketId.h"
#include "protocol/hero/TimeEnchant.h"
#include "screens/enchant/UIEnchantIcon.h"
#include "screens/enchant/UIPanelEnchantItem.h"
#include "screens/enchant/UIPanelEnchantList.h"
#include "screens/enchant/UIPopupEnchantComplete.h"
#include "screens/enchant/UIPopupEnchantCompleteNow.h"
#include "screens/enchant/UIPopupEnchantInfo.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "state/EnchantManager.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {
namespace {

using Requests = std::vector<EPacketID>;
using STATUS = EnchantManager::EnchantSlot::STATUS;
// In seconds, the unit of both the world's run time and the server clock's stamps.
constexpr int Hour = 3600;

TEST(EnchantPrice, EachMinuteLeftCostsAboutHalfACrystalTakenUp)
{
    // The cases fit a rate near 0.53 crystals a minute, taken up to a whole crystal: 60 minutes
    // come to about 31.8 and cost 32. The seconds count too: 61 and 119 hold the same whole
    // minutes, rounded up or down, yet cost 1 and 2.
    const struct {
        int seconds;
        int crystals;
    } cases[] = {{1, 1}, {59, 1}, {60, 1}, {61, 1}, {119, 2}, {600, 6}, {3'600, 32}, {86'400, 764}};
    for (const auto& c : cases)
        EXPECT_EQ(UIPopupEnchantCompleteNow::TimeToPrice(c.seconds), c.crystals) << c.seconds << " s";
}

/// The offline test account past the guide step that opens enchanting. Its offline slots: slot 1 empty, slot 2 half
/// an hour into an hour and a half, slot 3 just finished.
class Enchant : public WindowTest {
protected:
    Enchant()
    {
        SpawnTestAccount();
        GuideQuestManager::Instance()->SetGuideQuest(8, 0, false);
    }

    // Opens the window, fills it and lets it run for 0.2 seconds in steps of 0.05, so that a test
    // reads a screen that has been drawn. A test may call it again after closing the windows to
    // see the slots drawn anew.
    Handle<UIPanelEnchantList> OpenEnchant()
    {
        const auto screen = Open<UIPanelEnchantList>(WindowNames::ENCHANT_WINDOW_NAME);
        screen->initWindow();
        world.RunSeconds(0.2f, 0.05f);
        return screen;
    }

    // Takes the index from 0 in the order of the component list, which must reach that far. A slot
    // without a Time node gives an empty text, so the caller's comparison fails with a message.
    static std::string TimeLabelOf(const Handle<UIPanelEnchantList>& screen, int index)
    {
        const auto slots = screen->GetComponentsInChildren<UIPanelEnchantItem>();
        const auto time = slots[index]->node()->FindDescendant("Time");
        return time ? time->GetComponentInChildren<Label>()->text() : std::string();
    }

    // Hands the reply straight to the manager, past the network. The reset time is the present, so
    // the count belongs to the current day and stays until the date changes. Only the two fields
    // that matter here are set, hence the partial build.
    void SetResets(int count)
    {
        EnchantManager::Instance()->RecvEnchantResetSlot(P_KESTREL_TIME_ENCHANT_RESET_ACK::CreateBuilder()
                                                             .SetInitTime(int(ServerClock::CurrentTimeStamp()))
                                                             .SetResetCount(count)
                                                             .BuildPartial());
    }
};

TEST_F(Enchant, EachSlotShowsTheButtonOfItsStateAndItsTime)
{
    const auto screen = OpenEnchant();
    player.Screenshot("enchant/slots");
    const auto slots = screen->GetComponentsInChildren<UIPanelEnchantItem>();
    ASSERT_EQ(slots.Count(), 3);
    // Half an hour of an hour and a half is 1800 of 5400 seconds, shown as 33%. The hour left
    // reads 00:59:59 because opening the screen has already used a fraction of a second and the
    // rest is cut to whole seconds.
    const struct {
        const char* button;
        STATUS status;
        const char* time;
    } cases[] = {{"Choose", STATUS::EMPTY, "00:00:00(0%)"},
                 {"Hurry", STATUS::ENCHANTING, "00:59:59(33%)"},
                 {"Collect", STATUS::COMPLETE, "00:00:00(100%)"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->enchantSlot()->status(), cases[i].status) << i;
        EXPECT_TRUE(
            player.Sees(InWindow("TIME_ENCHANT", ByName("Slot" + std::to_string(i) + "/Buttons/" + cases[i].button))))
            << i;
        EXPECT_EQ(TimeLabelOf(screen, i), cases[i].time) << i;
    }
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("Slot2/CompleteEffect"))));

    // The running slot turns into a finished one when its time is up.
    world.RunSeconds(float(Hour) + 1, 1);
    // A little under an hour was left, so an hour and a second passes the end. No reply is
    // delivered in between: the slot finishes by the clock alone.
    EXPECT_EQ(slots[1]->enchantSlot()->status(), STATUS::COMPLETE);
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("Slot1/Buttons/Collect"))));
    EXPECT_EQ(TimeLabelOf(screen, 1), "00:00:00(100%)");
}

/// Each slot shows what it holds from its name at the top to its button at the foot in every shape, with a hero in it
/// or none: beside the other slots its part and its bonuses stood at the top over a band of half the slot empty above
/// the time, at 1280x720 and 800x600.
TEST_F(Enchant, EachSlotFillsItsHeightInEveryShape)
{
    const auto screen = OpenEnchant();
    // A band may take a quarter of its slot's room or 64 units, whichever is more: with a room of
    // 200 the limit is 64, with 400 it is 100. The fixed part keeps ordinary gaps from failing a
    // low slot.
    constexpr float MostShare = 0.25f;
    constexpr float LeastBand = 64;
    const auto filled = [&](int, int) {
        for (const auto& slot : screen->GetComponentsInChildren<UIPanelEnchantItem>()) {
            const EmptyBand band = LargestEmptyBand(*slot->node());
            EXPECT_LE(band.height, Math::Max(MostShare * band.room, LeastBand))
                << slot->node()->name() << " leaves " << band.height << " of " << band.room << " " << band.where;
        }
    };
    // A narrow phone's slots scroll, and one cut by the view is looked at whole once it scrolls in.
    player.ScreenshotShapes(
        "enchant/slots-shapes",
        {{1280, 720}, {800, 600, "small"}, {1024, 768, "4x3"}, {720, 1280, "tall"}, {2560, 1080, "ultrawide"}}, filled);
}

/// On a short window between a phone's width and the design's, whose canvas is 720 or 800 units wide, the three slots
/// stand whole beside one another and their bonuses within them, where the third slot ran past the view and each
/// slot's bonuses past its edge.
TEST_F(Enchant, OnAShortWindowTheThreeSlotsAndTheirBonusesStandWhole)
{
    OpenEnchant();
    // Faults of other windows pass; each one found in this window fails with its path and its
    // description. The name here is TimeEnchant, not the TIME_ENCHANT by which the player finds
    // the same screen.
    const auto whole = [](int, int) {
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_NE(fault.window, "TimeEnchant") << fault.path << " " << fault.what;
    };
    player.ScreenshotShapes("enchant/slots-short", {{540, 540, "square"}, {600, 540}}, whole);
}

TEST_F(Enchant, ATappedSlotIsHighlightedAloneAndClosingTheScreenClearsIt)
{
    const auto screen = OpenEnchant();
    screen->RefreshEnchantList();
    // Gathers every highlighted slot instead of stopping at the first, so that a highlight left
    // behind on another slot makes the list differ.
    const auto highlighted = [&] {
        List<int> shown;
        for (int i = 0; i < 3; ++i) {
            if (player.Sees(InWindow("TIME_ENCHANT", ByName("Slot" + std::to_string(i) + "/Selected"))))
                shown.Add(i);
        }
        return shown;
    };
    player.Tap(InWindow("TIME_ENCHANT", ByName("Slot2")));
    EXPECT_EQ(highlighted(), List<int>{2});
    // A second tap must not work as a toggle: the slot stays selected.
    player.Tap(InWindow("TIME_ENCHANT", ByName("Slot2")));
    EXPECT_EQ(highlighted(), List<int>{2}) << "the same slot again";
    player.Tap(InWindow("TIME_ENCHANT", ByName("Slot0")));
    EXPECT_EQ(highlighted(), List<int>{0});
    screen->OnClickClose();
    // -1 stands for no slot.
    EXPECT_EQ(screen->selectedSlot(), -1);
}

TEST_F(Enchant, TheResetRowCountsFreeResetsThenPricesThemAndStopsAtAHundred)
{
    const auto screen = OpenEnchant();
    const auto covered = [&] { return player.Sees(InWindow("TIME_ENCHANT", ByName("FreeBlock"))); };
    // Both ends of the free range: with none used the label counts 5, with four used it counts 1.
    for (int count : {0, 4}) {
        SetResets(count);
        EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("ResetFree"))));
        EXPECT_TRUE(player.Sees(ByText(StringData::FormatLocalizedString("STRING_CODE_ENCHANT_FREECOUNT", 5 - count))));
        EXPECT_FALSE(covered());
    }
    // The fifth reset uses up the free ones, so from a count of 5 the paid row takes over, at a
    // price of 10.
    SetResets(5);
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("ResetPaid"))));
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByText("10"))));

    // At 100 the cover lies over the row, and asking for a reset brings up the message about the
    // limit.
    SetResets(100);
    EXPECT_TRUE(covered());
    screen->OnClickNotReset();
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_ENCHANT_POPUP_MAXRESET"))));
}

TEST_F(Enchant, ANewLocalDayGivesTheFreeResetsBackWithinASecond)
{
    OpenEnchant();
    SetResets(7);
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("ResetPaid"))));
    // A step of 24 hours reaches the next day from whatever hour the test runs at; a shorter one
    // could end within the same day and leave the count at 7.
    OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + 24 * Hour);
    // Just over a second, to take in a check that is made once a second.
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_EQ(EnchantManager::Instance()->resetCount(), 0);
    EXPECT_TRUE(player.Sees(InWindow("TIME_ENCHANT", ByName("ResetFree"))));
}

TEST_F(Enchant, FinishingARunningSlotNowCostsItsCrystalsOrSaysTheyAreShort)
{
    OpenEnchant();
    player.Tap(InWindow("TIME_ENCHANT", ByName("Slot1/Buttons/Hurry")));
    const auto popup = UIWindowManager::Find<UIPopupEnchantCompleteNow>(WindowNames::ENCHANT_NOWCOMPLETE_POPUP_NAME);
    ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("enchant/finish-now");
    // Some 3599 seconds are left, about 31.8 crystals, so the price is still that of the full
    // hour.
    EXPECT_TRUE(player.Sees(InWindow("POPUP_ENCHANT_NOWCOMPLETE", ByText("32"))));

    // From here on requests are queued for the test to take, so it can tell a refused purchase,
    // which sends nothing, from an accepted one.
    GoOnline();
    // One crystal short of the price, and 32 below is exactly enough: together they pin the
    // comparison at its edge.
    UserManager::UserCrystal().Value(31);
    popup->OnClickYse();
    EXPECT_EQ(QueuedRequests::Take(), Requests{});
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_ENCHANT_LACK_PRICE"))));

    player.Back();
    UserManager::UserCrystal().Value(32);
    player.Tap(InWindow("TIME_ENCHANT", ByName("Slot1/Buttons/Hurry")));
    // The handle found at the first opening is used again, so this relies on the window manager
    // showing the same popup object when Hurry is tapped a second time.
    popup->OnClickYse();
    const auto sent = QueuedRequests::TakeOf<P_KESTREL_TIME_ENCHANT_END_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].IsPaid());
    // The button of the node Slot1 belongs to slot 2 in the packet.
    EXPECT_EQ(sent[0].SlotNo(), 2);
}

TEST_F(Enchant, AnEndReplyForAHeroMissingHereStillGivesTheSlotItsNewOffer)
{
    OpenEnchant();
    const auto enchants = EnchantManager::Instance();
    const auto finished = enchants->GetEnchantSlot(3);
    ASSERT_TRUE(finished && finished->status() == EnchantManager::EnchantSlot::STATUS::COMPLETE);
    // Borrowed from slot 1, so that the new offer is an id that the enchant table is sure to hold.
    const int newOffer = enchants->GetEnchantSlot(1)->enchantData()->TID;
    // Kestrel 1 is the hero that the account does not have. The slot must be emptied and given its
    // offer even though there is no hero to raise.
    OrvexRPGNetwork::Deliver(P_KESTREL_TIME_ENCHANT_END_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetSlotNo(3)
                                 .SetKestrelId(1)
                                 .SetEnchantId(finished->enchantData()->TID)
                                 .SetNewEnchantId(newOffer)
                                 .Build());
    EXPECT_EQ(finished->status(), EnchantManager::EnchantSlot::STATUS::EMPTY);
    EXPECT_EQ(finished->enchantData()->TID, newOffer);
}

TEST_F(Enchant, ASlotThatTakesASkillOfferDropsThePartThatItShowedBeforeAndNamesTheSkill)
{
    const auto screen = OpenEnchant();
    const auto finished = EnchantManager::Instance()->GetEnchantSlot(3);
    const auto pictures = screen->GetComponentsInChildren<UIPanelEnchantItem>()[2]
                              ->GetComponentInChildren<UIEnchantIcon>()
                              ->GetComponentsInChildren<UIAsyncSprite>();
    ASSERT_EQ(pictures.Count(), 2) << "the frame, then the picture";
    // Reads the sprite at the time of the call, so the same lambda serves before and after the new
    // offer.
    const auto shown = [&](int i) { return pictures[i]->GetComponent<Image>()->sprite(); };
    // The finished slot shows its hero's gloves in their frame; its new offer raises a skill, with a picture of its own
    // and no frame.
    const Ref<Sprite> frame = shown(0);
    // Holding a reference keeps the old sprite alive for the comparison below; otherwise a new
    // sprite could come to lie at its address and seem to be the same one.
    const Ref<Sprite> gloves = shown(1);
    ASSERT_TRUE(frame && gloves);
    constexpr int SkillOffer = 306;
    OrvexRPGNetwork::Deliver(P_KESTREL_TIME_ENCHANT_END_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetSlotNo(3)
                                 .SetKestrelId(finished->enchantCharacter()->charID())
                                 .SetEnchantId(finished->enchantData()->TID)
                                 .SetNewEnchantId(SkillOffer)
                                 .Build());
    // Closing and opening again draws the slot from the manager's new state. The pictures gathered
    // above are read once more afterwards, so the window has to keep its nodes through this.
    UIFocusWindow::CloseAllWindow();
    OpenEnchant();
    ASSERT_EQ(finished->enchantData()->TID, SkillOffer);
    EXPECT_NE(shown(1), gloves);
    EXPECT_NE(shown(0), frame);
    // An empty picture would also differ from the gloves, so the new one is checked to be there.
    // The frame may be empty, as a skill has none.
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(player.Sees(
        InWindow("TIME_ENCHANT", ByText(StringData::FormatLocalizedString("STRING_CODE_ENCHANT_UPGRADE_SKILL",
                                                                          finished->enchantData()->enchantPart())))));
    player.Screenshot("enchant/skill-offer");
}

/// A slot that took no time, as a skill's does, reads as done beside its Collect.
TEST_F(Enchant, ASlotThatTookNoTimeReadsAsDone)
{
    const auto screen = OpenEnchant();
    const auto now = int(ServerClock::CurrentTimeStamp());
    // With equal start and end times the enchant has no length to divide the elapsed time by, so
    // the full percentage cannot come from that quotient and needs a case of its own.
    EnchantManager::Instance()->RecvEnchantStartSlot(
        P_KESTREL_TIME_ENCHANT_START_ACK::CreateBuilder()
            .SetSlotNo(1)
            .SetKestrelId(UserManager::DicUserCharacters().Values().First()->charID())
            .SetStartTime(now)
            .SetEndTime(now)
            .BuildPartial());
    // Longer than a second, so that a display renewed once a second has had its turn.
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_EQ(EnchantManager::Instance()->GetEnchantSlot(1)->status(), STATUS::COMPLETE);
    EXPECT_EQ(TimeLabelOf(screen, 0), "00:00:00(100%)");
    const auto bar = screen->GetComponentsInChildren<UIPanelEnchantItem>()[0]->node()->FindDescendant("Time");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetComponentInChildren<Slider>()->normalizedValue(), 1) << "the bar is full too";
}

/// A finished skill enchant raises the skill on the hero as the server does: below its last level only, whether the
/// hero's evolution has opened it or not, as the slots offer it.
TEST_F(Enchant, AFinishedSkillEnchantRaisesASkillBelowItsLastLevel)
{
    OpenEnchant();
    const Ref<Character> hero = UserManager::DicUserCharacters().Values().First();
    ASSERT_TRUE(hero);
    // Climbs while the table has a row for the next level: with rows for levels 1 to 10 it stops
    // at 10. This expects the levels to follow one another without a gap.
    int lastLevel = 1;
    while (SkillData::GetTableData(hero->characterData()->m_arrSkillIDs[1], lastLevel + 1))
        ++lastLevel;
    // With a single level the first case could not rise, and it would start out the same as the
    // last one.
    ASSERT_GT(lastLevel, 1);
    // Enchant 106 raises the first skill, 107 the second, which the first evolution keeps closed.
    const struct {
        const char* what;
        int enchant;
        int slot;
        int level;
        int raised;
    } cases[] = {
        {"an open skill", 106, 1, 1, 2},
        {"a skill that is not open yet", 107, 2, 1, 2},
        {"a skill at its last level", 106, 1, lastLevel, lastLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the evolution and the level afresh, since the replies of the cases before
        // have changed the same hero.
        hero->SetEvolution(1);
        hero->m_iSkillLevel[c.slot].Value(c.level);
        OrvexRPGNetwork::Deliver(P_KESTREL_TIME_ENCHANT_END_ACK::CreateBuilder()
                                     .SetResult(EResultCode::RC_SUCCESS)
                                     .SetSlotNo(1)
                                     .SetKestrelId(hero->UID())
                                     .SetEnchantId(c.enchant)
                                     .SetNewEnchantId(100)
                                     .Build());
        // The level is read back for the closed skill as well, so the getter has to report what is
        // stored whether or not the skill is open.
        EXPECT_EQ(hero->GetActiveSkillLevelBySkillIndex(c.slot), c.raised);
    }
}

TEST_F(Enchant, TheConfirmationStartsTheEnchantAndRunsItsCallerOnce)
{
    OpenEnchant();
    const Ref<Character> hero = UserManager::GetCharacter(103210000);
    const auto popup = Open<UIPopupEnchantInfo>(WindowNames::ENCHANT_INFO_POPUP_NAME);
    // A count rather than a flag, so that a callback run twice fails as well as one never run.
    int calls = 0;
    popup->InitEnchantInfo(1, hero->UID(), {Forever, [&] { ++calls; }});
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("enchant/confirm");
    player.Tap(ByMethod("UIPopupEnchantInfo.OnClickYes"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    // The test delivers no reply itself: offline, the confirmation alone must put the hero into
    // the slot.
    EXPECT_EQ(EnchantManager::Instance()->GetEnchantSlot(1)->enchantCharacter(), hero);
}

TEST_F(Enchant, TheCompletionPopupShowsThePartBeforeAndAfterWithGainsOverGradeZero)
{
    const Ref<Character> hero = UserManager::GetCharacter(103220000);
    // The grade goes up before the popup is filled, as after a finished enchant. The popup is thus
    // given the hero in its later state and has to show the grade below it under Before.
    hero->IncreaseEquipGrade(KESTREL_EQUIP::WEAPON);
    const auto popup = Open<UIPopupEnchantComplete>(WindowNames::ENCHANT_COMPLETE_POPUP_NAME);
    popup->InitPopup(hero, EnchantData::GetTableData(121200));
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("enchant/complete");
    const auto lines = popup->GetComponentsInChildren<UIUpgradeDescItem>();
    ASSERT_FALSE(lines.IsEmpty());
    // Counts the lines on one side whose Gain label has a text. A line without that node, or with
    // an empty label, adds nothing. Grade zero is the base of the gains, so the Before side comes
    // to 0.
    const auto gains = [&](std::string_view side) {
        int count = 0;
        for (const auto& line : popup->node()->FindDescendant(side)->GetComponentsInChildren<UIUpgradeDescItem>()) {
            if (const auto gain = line->node()->FindDescendant("Gain"))
                count += gain->GetComponent<Label>()->text().empty() ? 0 : 1;
        }
        return count;
    };
    EXPECT_EQ(gains("Before"), 0);
    EXPECT_GT(gains("After"), 0);
}

/// A hero that the upgrade slot refuses is told why: the pieces it holds already pay for its next upgrade, or its
/// steps are done.
TEST_F(Enchant, TheUpgradeSlotSaysWhyItRefusesAHero)
{
    // The first row that upgrades a hero will do, as the refusals depend on the hero and not on
    // the row.
    Ref<const EnchantData> upgrade;
    for (const auto& [id, row] : EnchantData::dataDictionary()) {
        if (row->enchantType() == ENCHANTTYPE::KESTREL) {
            upgrade = row;
            break;
        }
    }
    ASSERT_TRUE(upgrade);
    OpenEnchant();
    List<Ref<Character>> heroes;
    // Heroes already in a slot are left out, since they could be refused for that instead of the
    // reason under test.
    for (const auto& [id, hero] : UserManager::userKestrels()) {
        if (!EnchantManager::Instance()->CheckUseSlotKestrel(hero->charID()))
            heroes.Add(hero);
    }
    ASSERT_GE(heroes.Count(), 2);
    const Ref<Character> ready = heroes[0], done = heroes[1];
    // Exactly the pieces that the next upgrade needs, the least at which the hero counts as ready.
    // The other hero is set to the last step instead, so each has one reason only.
    UserManager::SetItem(ready->m_kestrelData()->pieceItemID(), ready->m_kestrelData()->pieceItemID(),
                         ready->needPieceAmount(), true, false);
    done->m_iUpgrade.Value(Character::MAX_UPGRADE_COUNT);

    const struct {
        Ref<Character> hero;
        const char* text;
    } cases[] = {{ready, "STRING_CODE_ENCHANT_IMPOSSIBLE_KESTREL_READY"},
                 {done, "STRING_CODE_ENCHANT_IMPOSSIBLE_KESTREL"}};
    for (const auto& [hero, text] : cases) {
        SCOPED_TRACE(text);
        const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
        picker->InitEnchantKestrelSelect(1, upgrade);
        world.RunSeconds(0.1f, 0.05f);
        // Sets the choice shared by all the icons directly, by the hero's UID, so the hero's icon
        // need not be scrolled into view and tapped.
        UIKestrelIcon::selectedKestrel(hero->UID());
        EXPECT_TRUE(player.Sees(player.WaitFor(ByText(StringData::GetLocalizedString(text)))));
        // Its buttons are OK and Go, so it asks nothing that OK would answer.
        EXPECT_FALSE(StringData::GetLocalizedString(text).ends_with("?"));
        player.Screenshot("enchant/refused");
        // The message is answered and the picker closed before the next case, so that each hero is
        // refused in a newly opened picker.
        player.Tap(ByText(StringData::GetLocalizedString("확 인")));
        UIWindowManager::Close("KESTREL_SELECT");
        world.RunSeconds(0.1f, 0.05f);
    }
}

} // namespace
} // namespace orvex
