#include "modes/raid/RaidScene.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "modes/raid/UIRaidHUD.h"
#include "modes/raid/UIRaidPanel.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "protocol/guild/GuildRaid.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "support/HudParty.h"
#include "support/Journey.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"

namespace orvex {
namespace {

using PLAY_STATUS = RaidScene::PLAY_STATUS;

constexpr int Slot = 1;
constexpr int Boss = 1;

/// The raid's scene, entered as the start reply enters it, with the guild's boss in slot 1 and the mission team as the
/// raid team.
class RaidBattle : public Journey {
protected:
    void SetUp() override
    {
        EnterLobby();
        const auto mission = AdventureDeck::GetDeck();
        const auto raid = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::GUILD_RAID);
        for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
            raid->SetCharacter(slot, mission->GetCharacterId(slot));
    }

    void OpenBoss(int64_t health, int boss = Boss)
    {
        raidStartHp = health;
        GuildManager::Instance()->SetRaidMonster(S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
                                                     .SetRaidNo(Slot)
                                                     .SetId(boss)
                                                     .SetEndTime(int(OrvexRPGNetwork::CurrentLocalTimeStamp()) + 3600)
                                                     .SetCurrHp(health)
                                                     .Build());
    }

    /// Into the fight, once the party has closed in on the boss, with every fighter held where it stands.
    void HoldTheFightAtTheBoss()
    {
        OpenBoss(100'000'000);
        Enter();
        WaitForStatus(PLAY_STATUS::FIGHTING);
        player.Wait(8);
        for (const auto& actor : ActorManager::actorsCopyEnumerator())
            actor->Pause(ActorController::EndlessPause);
    }

    /// Each living hero and the boss, its feet and the height of a head, above the cards and inside the window.
    static void ExpectTheFightAboveTheCards(int width, int height)
    {
        constexpr float Height = 0.9f;
        const Rect cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
        List<Handle<ActorController>> fighters = ActorManager::partyMembers();
        fighters.Add(RaidScene::raidBoss());
        for (const auto& fighter : fighters) {
            if (!fighter || fighter->IsDead())
                continue;
            for (const Vector3 point : {fighter->position(), fighter->position() + Vector3{0, Height, 0}}) {
                const Vector3 onScreen = HudContext::BattleCamera()->WorldToScreenPoint(point);
                EXPECT_TRUE(onScreen.y > cards.yMax() && onScreen.y < float(height) && onScreen.x > 0 &&
                            onScreen.x < float(width))
                    << fighter->node()->name() << " stands at " << onScreen.x << ", " << onScreen.y
                    << ", under the cards, which reach up to " << cards.yMax() << ", or outside the window";
            }
        }
    }

    void Enter()
    {
        ASSERT_TRUE(RaidScene::EnterGuildRaid(Slot, Boss));
        WaitForScene(GameConstants::SCENE_NAME_RAID);
    }

    void WaitForStatus(PLAY_STATUS status, float seconds = 30)
    {
        player.WaitUntil(
            ToText(status), [status] { return RaidScene::playStatus() == status; }, seconds);
    }

    /// Once the fight has begun, nobody moves, so that the test alone changes the boss's health.
    void EnterAndHold(int64_t health)
    {
        OpenBoss(health);
        Enter();
        WaitForStatus(PLAY_STATUS::FIGHTING);
        for (const auto& actor : ActorManager::actorsCopyEnumerator())
            actor->Pause(ActorController::EndlessPause);
    }

    /// The boss's health as a fight's damage leaves it, shown by the next frame.
    void Deal(float damage)
    {
        const auto& boss = RaidScene::raidBoss()->character();
        boss->SetCurHP(float(raidStartHp) - damage);
        player.Step();
    }

    /// Boss 1's result steps, for the rest of the test.
    void SetSteps(const List<int>& thresholds)
    {
        const auto row = GuildRaidData::GetMutableTableData(Boss);
        if (!savedSteps)
            savedSteps = row->_lstRewardResult;
        row->_lstRewardResult.Clear();
        for (const int threshold : thresholds) {
            const auto step = MakeRef<RewardRaidHp>();
            step->m_iRewardHp = threshold;
            row->_lstRewardResult.Add(step);
        }
    }

    void TearDown() override
    {
        if (savedSteps)
            GuildRaidData::GetMutableTableData(Boss)->_lstRewardResult = *savedSteps;
    }

    static Handle<UIRaidHUD> Hud() { return SceneManager::FindComponent<UIRaidHUD>(); }

    static std::string TextOf(const std::string& path)
    {
        return ByName(path).Shown().First()->GetComponent<Label>()->text();
    }

    /// The end reply of an attempt that took the boss from `before` to `after`, as the server would send it.
    /// A given-up attempt's reply carries no reward.
    void Reply(int64_t before, int64_t after, bool rewarded = true)
    {
        GuildManager::Instance()->SetRaidMonsterHp(Slot, before);
        auto reply = P_GUILD_RAID_END_ACK::CreateBuilder()
                         .SetResult(EResultCode::RC_SUCCESS)
                         .SetRaidNo(Slot)
                         .SetMonsterCurrHp(after);
        if (rewarded)
            reply.SetDamageReward(MakeReward(ERewardType::RW_GUILD_COIN, 0, 30));
        OrvexRPGNetwork::Deliver(reply.Build());
        player.Step();
    }

    static Vector2 OnScreen(Vector3 point)
    {
        const Vector3 screen = HudContext::BattleCamera()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    /// Holds the raid's camera rig and slides it until `point` is seen at `spot`.
    static void BringTo(const std::function<Vector3()>& point, Vector2 spot)
    {
        const auto rig = FollowCamera::currentCamera();
        rig->freezeAction(true);
        const Handle<Node> eye = HudContext::BattleCamera()->node();
        for (int i = 0; i < 50 && Vector2::Distance(OnScreen(point()), spot) > 1; ++i) {
            const float perUnit = Vector2::Distance(OnScreen(point() + eye->right()), OnScreen(point()));
            const Vector2 miss = spot - OnScreen(point());
            rig->node()->position(rig->node()->position() - (eye->right() * miss.x + eye->up() * miss.y) / perUnit);
        }
        ASSERT_LT(Vector2::Distance(OnScreen(point()), spot), 1);
    }

    /// The pieces of the HUD that stand over the field: its top row's panels and buttons, and the party's strip and
    /// the steering buttons at the bottom.
    static List<Rect> HudPiecesOnScreen()
    {
        List<Rect> pieces;
        for (const char* name : {"Attempt", "Options", "Meter", "Strip", "Controls"}) {
            for (const auto& piece : ByName(name).Shown())
                pieces.Add(Canvas::ScreenRectOf(*piece));
        }
        for (const auto& gauge : ByField("UIBossGauge", "m_objHP").Shown())
            pieces.Add(Canvas::ScreenRectOf(*gauge));
        return pieces;
    }

    int64_t raidStartHp = 0;
    std::optional<List<Ref<RewardRaidHp>>> savedSteps;
};

TEST_F(RaidBattle, AnotherBossOfTheSlotLoadsNothing)
{
    OpenBoss(80000, 2);
    EXPECT_FALSE(RaidScene::EnterGuildRaid(Slot, Boss));
    EXPECT_FALSE(RaidScene::EnterGuildRaid(2, 2)) << "An empty slot";
    EXPECT_EQ(RaidScene::raidNo(), 0);
    EXPECT_FALSE(RaidScene::characterRaidBoss());
    player.Wait(1);
    EXPECT_FALSE(SceneManager::FindScene(GameConstants::SCENE_NAME_RAID));
    EXPECT_FALSE(RaidScene::currentRaidScene());
}

TEST_F(RaidBattle, WavesLeftByAnEarlierBattleNeverComeOutInTheRaid)
{
    // A battle that was left before its first wave, which waits for nothing, came out.
    MapManager::SceneData left;
    left.listSpawnLists.Add({MonsterSpawnListData::GetTableData(11001)->PickSpawnInfo()});
    SceneMonsters::CreateMapMonsters({left});
    ASSERT_TRUE(SceneMonsters::IsExistNextGroup(0, false));

    OpenBoss(80000);
    Enter();
    EXPECT_EQ(RaidScene::playStatus(), PLAY_STATUS::APPEAR);
    WaitForStatus(PLAY_STATUS::FIGHTING);
    player.Wait(3);
    player.Screenshot("raid/fight");
    ASSERT_EQ(ActorManager::enemies().Count(), 1) << "The boss alone";
    EXPECT_EQ(ActorManager::enemies()[0], RaidScene::raidBoss());
    EXPECT_EQ(RaidScene::raidBoss()->character()->fMaxHP.Value(), 100000) << "The raid's own health";
    EXPECT_EQ(ActorManager::partyMembers().Count(), 5);
}

TEST_F(RaidBattle, TheDamageIsTheBossesLossRoundedUpAndTheClockStopsAtTheEnd)
{
    EnterAndHold(10'000);
    const auto scene = RaidScene::currentRaidScene();
    Deal(349.5f);
    EXPECT_EQ(scene->dealtDamage(), 350);
    EXPECT_EQ(TextOf("Attempt/Dealt/Amount"), "350");

    // The clock shows whole seconds.
    const float started = scene->playTime();
    player.WaitUntil("a new second", [&] { return int(scene->playTime()) > int(started); });
    player.Step();
    EXPECT_EQ(TextOf("Attempt/ClockLine/Clock"), std::to_string(int(scene->playTime())));

    RaidScene::GiveUpRaid();
    EXPECT_EQ(RaidScene::playStatus(), PLAY_STATUS::END);
    const float fixed = scene->playTime();
    player.Wait(2.5f);
    EXPECT_EQ(scene->playTime(), fixed) << "Fixed at the end";
}

TEST_F(RaidBattle, AFallenBossLeavesItsWholeLossOnTheDealGaugeOnceItsActorIsGone)
{
    EnterAndHold(10'000);
    const auto scene = RaidScene::currentRaidScene();
    Deal(float(raidStartHp));
    ActorManager::DestroyActor(RaidScene::raidBoss());
    player.Step(2);
    EXPECT_EQ(scene->dealtDamage(), raidStartHp);
    EXPECT_EQ(TextOf("Attempt/Dealt/Amount"), std::to_string(raidStartHp));
}

/// The deal gauge of a raid with steps of 100,000, 300,000 and 500,000 damage, and a fourth marker without a step.
TEST_F(RaidBattle, TheDealGaugeMarksEachStepAndLiftsItsShadeFromTheStepOn)
{
    SetSteps({100'000, 300'000, 500'000});
    EnterAndHold(600'000);
    const auto& deal = Hud()->dealInfo();
    ASSERT_EQ(deal.m_arrRankObjects.Count(), 4);
    List<float> places;
    for (int marker = 0; marker < 3; ++marker)
        places.Add(deal.m_arrRankObjects[marker].m_transIcon->anchoredPosition().x);
    EXPECT_EQ(places, (List<float>{60, 180, 300}));
    EXPECT_FALSE(deal.m_arrRankObjects[3].m_transIcon->activeSelf()) << "No step, no marker";

    struct Case {
        float damage;
        const char* shown;
        List<bool> masks;
        float gauge;
    };
    for (const Case& each : {Case{99'999, "99999", {true, true, true, true}, 0.199998f},
                             Case{100'000, "100000", {false, true, true, true}, 0.2f},
                             Case{300'000, "300000", {false, false, true, true}, 0.6f},
                             Case{500'000, "500000", {false, false, false, true}, 1}}) {
        SCOPED_TRACE(each.shown);
        Deal(each.damage);
        EXPECT_EQ(deal.m_txtDealtDamage->text(), each.shown) << "Digits only";
        EXPECT_EQ(deal.m_arrRankObjects.Map([](const auto& rank) { return rank.m_objMask->activeSelf(); }), each.masks);
        EXPECT_FLOAT_EQ(deal.m_sliderDealtDamage->value(), each.gauge);
    }
}

TEST_F(RaidBattle, ARaidWithoutStepsOrWithALargestStepOfNothingShowsAnEmptyGauge)
{
    for (const auto& steps : {List<int>{}, List<int>{0, 0}}) {
        SCOPED_TRACE(steps.Count());
        SetSteps(steps);
        EnterAndHold(90'000);
        const auto& deal = Hud()->dealInfo();
        Deal(5'000);
        EXPECT_EQ(deal.m_txtDealtDamage->text(), "5000");
        EXPECT_EQ(deal.m_sliderDealtDamage->value(), 0);
        for (int marker = 0; marker < deal.m_arrRankObjects.Count(); ++marker) {
            const auto& rank = deal.m_arrRankObjects[marker];
            EXPECT_EQ(rank.m_transIcon->activeSelf(), marker < steps.Count()) << marker;
            if (marker < steps.Count())
                EXPECT_EQ(rank.m_transIcon->anchoredPosition().x, 0) << marker;
        }
        RaidScene::ExitRaid();
        WaitForLobby();
    }
}

TEST_F(RaidBattle, TheEndReplyShowsTheAttemptsDamageAddedUpInSixtyFourBits)
{
    const int64_t health = 30'000'000'001;
    EnterAndHold(health);
    auto members = P_GUILD_RAID_MEMBER_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    using Member = P_GUILD_RAID_MEMBER_ACK::Types::S_MEMBER_RAID_INFO;
    members.AddMemberRaidList(Member::CreateBuilder().SetGuid(UserManager::UserNo()).SetAccrueDamage(16'777'216));
    GuildManager::Instance()->SetRaidMemberList(members.Build());
    List<std::pair<int64_t, int64_t>> results;
    RaidScene::onResultGuildRaid.Add(Forever, [&](const P_GUILD_RAID_END_ACK&, int64_t dealt, int64_t accrued, float) {
        results.Add({dealt, accrued});
    });

    Reply(health, health - 29'999'998);
    RaidScene::onResultGuildRaid.Clear();
    EXPECT_EQ(results, (List<std::pair<int64_t, int64_t>>{{29'999'998, 46'777'214}})) << "Neither loses a unit";
    EXPECT_TRUE(player.Sees(ByText("29,999,998")));
    EXPECT_TRUE(player.Sees(ByText("Attempt over")));
    EXPECT_FALSE(player.Sees(ByText("Boss defeated!")));
    EXPECT_TRUE(player.Sees(ByText("Grade S"))) << "Beyond the last of the raid's three steps";
    EXPECT_EQ(GuildManager::Instance()->GetRaidMonster(Slot)->currentHp(), health - 29'999'998);
    player.Screenshot("raid/result-standing");
}

/// With steps of 100,000, 300,000 and 500,000: the grade is the number of steps reached, counted in the table's order
/// up to the first that the damage falls short of.
TEST_F(RaidBattle, TheResultShowsTheGradeOfTheStepsReachedAndWhetherTheBossFell)
{
    EnterAndHold(90'000);
    struct Case {
        List<int> steps;
        int64_t damage;
        int64_t left;
        const char* grade;
        const char* title;
    };
    for (const Case& each : {Case{{100'000, 300'000, 500'000}, 350'000, 10, "Grade A", "Attempt over"},
                             Case{{100'000, 300'000, 500'000}, 50'000, 10, "No grade reached", "Attempt over"},
                             Case{{100'000, 500'000, 300'000}, 350'000, 10, "Grade B", "Attempt over"},
                             Case{{100'000, 300'000, 500'000}, 300'000, 0, "Grade A", "Boss defeated!"},
                             Case{{100'000, 300'000, 500'000}, 1'234'567, -3, "Grade S", "Boss defeated!"}}) {
        SCOPED_TRACE(each.damage);
        SetSteps(each.steps);
        OpenBoss(each.damage + each.left);
        Reply(each.damage + each.left, each.left);
        EXPECT_TRUE(player.Sees(ByText(each.grade)));
        for (const char* other : {"No grade reached", "Grade B", "Grade A", "Grade S"}) {
            if (other != std::string(each.grade))
                EXPECT_FALSE(player.Sees(ByText(other))) << other;
        }
        EXPECT_TRUE(player.Sees(ByText(each.title)));
        EXPECT_TRUE(player.Sees(ByText(Format("{0:n0}", each.damage))));
    }
    player.Screenshot("raid/result-defeated");
}

/// The reward's heading stands only over a reward: a given-up attempt's result showed it over an empty icon.
TEST_F(RaidBattle, TheResultHeadsARewardOnlyWhenThereIsOne)
{
    EnterAndHold(90'000);
    for (const bool rewarded : {false, true, false}) {
        SCOPED_TRACE(rewarded);
        OpenBoss(100'000);
        Reply(100'000, 60'000, rewarded);
        EXPECT_TRUE(player.Sees(ByText("Attempt over")));
        EXPECT_EQ(player.Sees(ByText("Damage reward")), rewarded);
    }
    player.Screenshot("raid/result-given-up");
}

/// Once the party has closed in on the boss, the view shows every fighter above the cards and within the window, in
/// every shape: the heroes who fight from behind the leader stood under the cards on a wide window.
TEST_F(RaidBattle, TheFightIsFramedAboveTheCards)
{
    HoldTheFightAtTheBoss();
    player.ScreenshotShapes("raid/framed", {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}, {432, 768}},
                            ExpectTheFightAboveTheCards, 3);
}

/// Heroes who fight from far behind the leader, to either side, draw the view back until they stand above the cards
/// and inside the window with the boss, in every shape: the raid's view kept its distance, and they stood under the
/// cards.
TEST_F(RaidBattle, TheViewDrawsBackForHeroesWhoFightFromFarBehind)
{
    HoldTheFightAtTheBoss();
    const auto leader = ActorManager::partyLeader();
    const auto boss = RaidScene::raidBoss();
    ASSERT_TRUE(leader && boss);
    const Vector3 back = (leader->position() - boss->position()).WithY(0).normalized();
    const Vector3 side = Vector3::Cross(Vector3::up, back);
    float away = 4;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (hero == leader)
            continue;
        hero->node()->position(leader->position() + back * away + side * (int(away) % 4 == 0 ? 3.0f : -3.0f));
        away += 2;
    }
    // The heroes were put behind at once; the view eases to them, as a resize would not make it.
    player.Wait(3);
    player.ScreenshotShapes("raid/framed-from-behind",
                            {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}, {432, 768}},
                            ExpectTheFightAboveTheCards, 30);
}

/// A close-up on a hero who casts a skill shows it whole, from its feet to its bar, between the top row's panels and
/// the party's strip and steering buttons, and within the window, in every shape, whichever hero it is, and still once
/// the window takes another shape while the close-up holds: centred between the hero and the boss, it took the hero
/// under the steering buttons on a narrow phone, or out of the window, and a wide window made a tall one's close-up
/// closer still.
TEST_F(RaidBattle, ACloseUpShowsItsHeroBetweenThePanelsAndTheButtons)
{
    EnterAndHold(100'000'000);
    const auto boss = RaidScene::raidBoss();
    const auto bars = UIFloatingCanvas::currentCanvas();
    const auto expectInSight = [&](const Handle<ActorController>& hero) {
        const Rect window({}, Vector2(float(Screen::width()), float(Screen::height())));
        const Vector2 feet = OnScreen(hero->position());
        const Vector2 head = OnScreen(hero->actorObject()->posHeight());
        const float halfBar = Canvas::ScreenRectOf(*bars->FloatingOf(hero)->node()).width / 2;
        const Rect seen =
            Rect::MinMax({Math::Min(feet.x, head.x) - halfBar, feet.y}, {Math::Max(feet.x, head.x) + halfBar, head.y});
        EXPECT_TRUE(window.Contains(seen.min()) && window.Contains(seen.max()))
            << "the hero, seen at " << seen.x << ", " << seen.y << ", leaves the window";
        for (const Rect& piece : HudPiecesOnScreen())
            EXPECT_FALSE(seen.Overlaps(piece))
                << "the hero, seen at " << seen.x << ", " << seen.y << " to " << seen.xMax() << ", " << seen.yMax()
                << ", stands under a piece of the HUD at " << piece.x << ", " << piece.y;
    };
    const auto inSight = [&](int width, int height) {
        for (const auto& hero : ActorManager::partyMembers()) {
            SCOPED_TRACE(hero->node()->name());
            hero->targetController(boss);
            ActorController::FocusActor(hero);
            player.Step(30);
            expectInSight(hero);
            if (hero == ActorManager::partyLeader()) {
                player.Screenshot(Format("raid/close-up-{0}x{1}", width, height));
                SCOPED_TRACE("resized while the close-up holds");
                Screen::Resize(height > width ? 2560 : 432, height > width ? 1080 : 768);
                player.Step(3);
                expectInSight(hero);
                Screen::Resize(width, height);
                player.Step(3);
            }
            ActorController::UnfocusActor(hero);
            player.Step(30);
        }
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, inSight, 3);
}

/// The boss's bar, whose ends reach past the marks around it, stands below the attempt panel when the boss's head is
/// seen just under the panel's end, in every shape: the bar's end slid under the panel on a narrow phone.
TEST_F(RaidBattle, TheBossBarStandsBelowTheAttemptPanel)
{
    EnterAndHold(90'000);
    const auto boss = RaidScene::raidBoss();
    const Handle<UIActorFloating> floating = UIFloatingCanvas::currentCanvas()->FloatingOf(boss);
    ASSERT_TRUE(floating);
    const Handle<Node> bar = floating->node()->Find("BossBar");
    ASSERT_TRUE(bar && bar->activeInHierarchy());
    const auto below = [&](int, int) {
        const Rect panel = Canvas::ScreenRectOf(*ByName("Attempt").Shown().First());
        const float halfMarks = Canvas::ScreenRectOf(*floating->node()).width / 2;
        // The marks clear the panel's end; the bar's end does not.
        BringTo([&] { return boss->actorObject()->posHeight(); }, {panel.xMax() + halfMarks + 2, panel.yMin() + 4});
        player.Step(2);
        const Rect drawn = Canvas::ScreenRectOf(*bar);
        ASSERT_LT(drawn.xMin(), panel.xMax()) << "the bar is no longer than its marks";
        EXPECT_LE(drawn.yMax(), panel.yMin() + 0.5f) << "the bar lies under the panel";
        EXPECT_GT(drawn.yMin(), 0) << "the bar left the window";
    };
    player.ScreenshotShapes("raid/boss-bar", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, below,
                            3);
}

/// The raid keeps its gauges, buttons, party and result within the window and clear of each other in every shape, a
/// narrow phone's included, with the party's record open.
TEST_F(RaidBattle, TheFightAndItsResultFitEveryShape)
{
    EnterAndHold(90'000);
    player.Tap(ByName("Meter"));
    player.ExpectFitsEveryShape("raid/fight");
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            [](int, int) { ExpectCardsWithinTheirStrip(); });
    Reply(90'000, 10);
    player.ExpectFitsEveryShape("raid/result");
}

} // namespace
} // namespace orvex
