/*
 * Exercises the account popup, its leader list and the level-up popup against a small roster that
 * the fixture puts into UserManager. Choosing a leader is followed in both directions: a tap
 * queues a request, which the test takes from QueuedRequests, and a reply handed to
 * OrvexRPGNetwork then updates the leader and the card. The level-up popup is set up again after
 * each change of level, because the test calls its InitUserLevelUp by hand.
 */
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/account/UIPopupUserInfo.h"
#include "lobby/account/UIPopupUserLevelUp.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/hero/HeroList.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/WindowTest.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

namespace {

class UserPopups : public WindowTest {
protected:
    UserPopups()
    {
        // Raised before each use, so the heroes get the UIDs 101 to 104 and the loop stops at the
        // next record. The tests name 101 and 103 directly and rely on this numbering.
        int64_t uid = 100;
        for (const auto& [id, record] : KestrelData::dataDictionary()) {
            if (uid == 104)
                break;
            const auto hero = Character::CreateKestrelLevel(++uid, id, 10, 2, 1);
            UserManager::userKestrels().Add(hero->UID(), hero);
        }
        // Has to be the UID of a hero added above; 101 is the first.
        UserManager::LeaderKestrelUID().Value(101);
        UserManager::UserLevel().Value(12);
        UserManager::SetUserName("Wren");
        UserManager::IsNeedInitNick(false);
    }

    // The roster is static and outlives the fixture, while each test's constructor adds the same
    // UIDs again, so it must be emptied in between.
    ~UserPopups() override { UserManager::userKestrels().Clear(); }

    static std::string TextOf(const std::string& className, const std::string& field)
    {
        return ByField(className, field).Shown()[0]->GetComponent<Label>()->text();
    }
};

} // namespace

TEST_F(UserPopups, TheAccountShowsItsLeaderAndOffersNoSecondNickname)
{
    const auto info = Open<UIPopupUserInfo>("USER_INFO");
    info->InitUserInfo();
    player.Step();
    EXPECT_EQ(TextOf("UIPopupUserInfo", "m_txtNickName"), "Wren");
    EXPECT_EQ(TextOf("UIPopupUserInfo", "m_txtUserUID"), "");
    // The expected figure comes from the table's row for level 12, the level that the fixture
    // sets, so a change to the table's balance does not break the test.
    EXPECT_EQ(TextOf("UIPopupUserInfo", "m_txtKestrelMaxLevel"),
              ToText(UserExpData::GetTableData(12)->m_iMaxKestrelLevel));
    EXPECT_FALSE(player.Sees(ByMethod("UIPopupUserInfo.OnClickChangeNickname")));
    player.Screenshot("lobby/user-info");

    // The button is hidden, so no tap can reach it; calling the handler directly shows that it
    // answers with a message even then.
    info->OnClickChangeNickname();
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CHANGE_NICKNAME_NOT_AVAILABLE"))));
}

TEST_F(UserPopups, TappingAnotherHeroMakesItTheLeaderAndTappingTheLeaderDoesNothing)
{
    const auto info = Open<UIPopupUserInfo>("USER_INFO");
    info->InitUserInfo();
    player.Tap(ByMethod("UIPopupUserInfo.OnClickSelectKestrel"));
    player.Step();
    // The list opens with the current leader as the selected hero.
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 101);
    player.Screenshot("lobby/user-leader");

    const auto cardOf = [](int64_t uid) {
        // The search runs when the target is resolved, after this lambda has returned, so the
        // inner lambda holds the UID by value.
        return Target("the card of " + ToText(uid), [uid] {
            List<Handle<Node>> found;
            for (const auto& card : SceneManager::FindComponents<UIKestrelIcon>())
                if (card->isActiveAndEnabled() && card->IconKestrelID() == uid)
                    found.Add(card->node());
            return found;
        });
    };
    // Four heroes, fewer than a line holds, stand centred across the list.
    const Handle<Node> grid = ByField("UIPopupUserInfoKestrels", "m_compGridRoot").Shown()[0];
    // Measured on the viewport, the part of the list that is seen, and in the same screen
    // coordinates as the cards.
    const Rect list = Canvas::ScreenRectOf(*grid->GetComponent<ScrollView>()->viewport());
    // Both start at the opposite edge, so the first active card replaces them. In a list from 0 to
    // 1000, cards spanning 200 to 800 give left 200 and right 800, and so two equal margins of
    // 200.
    float left = list.xMax(), right = list.xMin();
    for (const auto& card : grid->GetComponentsInChildren<UIKestrelIcon>()) {
        // An inactive card would otherwise stretch the measured span.
        if (!card->isActiveAndEnabled())
            continue;
        const Rect rect = Canvas::ScreenRectOf(*card->node());
        left = std::min(left, rect.xMin());
        right = std::max(right, rect.xMax());
    }
    EXPECT_NEAR(left - list.xMin(), list.xMax() - right, 1);
    // Empties the queue of anything sent so far, so that the next Take reports only what the tap
    // on the leader sent.
    QueuedRequests::Take();
    player.Tap(cardOf(101));
    EXPECT_TRUE(player.Sees(ByWindow("USER_INFO_KESTRELS")));
    EXPECT_TRUE(QueuedRequests::Take().empty());

    player.Tap(cardOf(103));
    // Exactly one request goes out. The list closes and the selection returns to 0 before any
    // reply has come.
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_SET_LEADER_KESTREL_REQ});
    EXPECT_FALSE(player.Sees(ByWindow("USER_INFO_KESTRELS")));
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 0);

    // The reply makes it the leader, and the account's card follows.
    OrvexRPGNetwork::Deliver(
        P_SET_LEADER_KESTREL_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetLeaderId(103).Build());
    EXPECT_EQ(UserManager::LeaderKestrelUID().Value(), 103);
    EXPECT_EQ(
        ByField("UIPopupUserInfo", "m_compKestrelIcon").Shown()[0]->GetComponent<UIKestrelIcon>()->IconKestrelID(),
        103);
}

TEST_F(UserPopups, TheLevelUpShowsTheNextContentOfTheLadder)
{
    const List<UIPopupUserLevelUp::UnlockStep> ladder = UIPopupUserLevelUp::UnlockLadder();
    const int guild = VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL;
    const int shop = VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL;
    // Keeps shop - 1, used as a level below, at 1 or more.
    ASSERT_GT(shop, 1);
    const auto popup = Open<UIPopupUserLevelUp>("USER_LEVEL_UP");
    const Target lock = ByField("UIPopupUserLevelUp", "m_objLock");
    const Target unlocked = ByField("UIPopupUserLevelUp", "m_objUnlockFx");

    // Passing through the level before makes the rise to the guild's level a single step, whatever
    // level the fixture set.
    UserManager::UserLevel().Value(guild - 1);
    UserManager::UserLevel().Value(guild);
    popup->InitUserLevelUp();
    player.Wait(0.5f);
    EXPECT_EQ(TextOf("UIPopupUserLevelUp", "m_txtContentName"), "Guild");
    EXPECT_EQ(TextOf("UIPopupUserLevelUp", "m_txtContentHeading"), "Unlocked!");
    EXPECT_TRUE(player.Sees(unlocked));
    EXPECT_FALSE(player.Sees(lock));
    player.Screenshot("lobby/level-up-opened");

    // One level short of the shop, the same popup has to turn from an unlocked content to a locked
    // one that is still to come.
    UserManager::UserLevel().Value(shop - 1);
    popup->InitUserLevelUp();
    player.Wait(0.5f);
    EXPECT_EQ(TextOf("UIPopupUserLevelUp", "m_txtContentName"), "Special Shop");
    EXPECT_EQ(TextOf("UIPopupUserLevelUp", "m_txtContentHeading"), "Coming up");
    EXPECT_TRUE(player.Sees(lock));
    EXPECT_EQ(TextOf("UIPopupUserLevelUp", "m_txtContentLock"), "Opens at level " + ToText(shop));
    player.Screenshot("lobby/level-up-locked");

    int highest = 0;
    for (const auto& step : ladder)
        highest = std::max(highest, step.level);
    // One level past the highest step leaves nothing to announce: with steps at 5, 20 and 12 this
    // would be level 21. Both the content and its lock must then be gone.
    UserManager::UserLevel().Value(highest + 1);
    popup->InitUserLevelUp();
    EXPECT_FALSE(player.Sees(ByField("UIPopupUserLevelUp", "m_objContent")));
    EXPECT_FALSE(player.Sees(lock));
}

} // namespace orvex
