#include "battle/actors/ActorObject.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "protocol/common/PacketId.h"
#include "protocol/hero/HeroList.h"
#include "protocol/store/Purchase.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/heroes/UIPanelKestrelBook.h"
#include "screens/heroes/UIPanelKestrelShop.h"
#include "screens/heroes/UIPopupCharacterDetailInfo.h"
#include "screens/heroes/UIPopupExpRefineryUpgrade.h"
#include "screens/heroes/UIPopupKestrelGet.h"
#include "screens/heroes/UIPopupKestrelReward.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/heroes/UIPopupPieceGacha.h"
#include "screens/heroes/UIPopupUpgrade.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "state/QuestInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/SortKeys.h"
#include "support/WindowTest.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/items/ExpRefineryData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/filters/UISeriesIconItem.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"
#include <gmock/gmock.h>

#include <functional>

namespace orvex {
namespace {

/// The offline test account, with the hero windows a name away.
class Heroes : public WindowTest {
protected:
    Heroes() { SpawnTestAccount(); }

    static Ref<Character> FirstHero()
    {
        for (const auto& [id, hero] : UserManager::userKestrels())
            return hero;
        return nullptr;
    }

    static std::string TextOf(const Handle<Node>& node, std::string_view name)
    {
        const auto found = node->FindDescendant(name);
        const auto label = found ? found->GetComponent<Label>() : nullptr;
        return label ? label->text() : std::string();
    }

    static std::vector<std::string> LineTexts(const std::string& className, const std::string& field)
    {
        std::vector<std::string> texts;
        for (const auto& node : ByField(className, field).Shown()) {
            if (const auto label = node->GetComponent<Label>())
                texts.push_back(label->text());
        }
        return texts;
    }
};

struct LineCase {
    const char* what;
    float value;
    float added;
    const char* format;
    const char* shownValue;
    const char* shownGain;
};

TEST_F(Heroes, ADetailLineShowsItsValueAndChangeInTheCallersFormat)
{
    const auto popup = Open<UIPopupCharacterDetailInfo>("CHARACTER_DETAIL");
    const auto line = popup->CreateItem();
    ASSERT_TRUE(line);
    const LineCase cases[] = {
        {"whole", 1249.5f, 0, "0", "1250", ""},
        {"two decimals", 12.345f, 0, "0.##", "12.35", ""},
        {"no trailing zeros", 12.5f, 0, "0.##", "12.5", ""},
        {"a stored rate of 7", 0.07f, 0, "0.##%", "7%", ""},
        {"a stored rate of 12.5", 0.125f, 0, "0.##%", "12.5%", ""},
        {"a rate of four digits", 0.1234f, 0, "0.##%", "12.34%", ""},
        {"a loss", 10, -3.5f, "0.##", "10", "(-3.5)"},
        {"a gain", 10, 2, "0", "10", "(+2)"},
    };
    for (const LineCase& c : cases) {
        line->InitDetailStat("Name", c.value, c.added, c.format);
        EXPECT_EQ(TextOf(line->node(), "Value"), c.shownValue) << c.what;
        EXPECT_EQ(TextOf(line->node(), "Gain"), c.shownGain) << c.what;
    }

    // Attack, defence, HP, penetration and resistance in whole numbers, whose gain is that of the numbers shown; the
    // rates and the speed to two decimals.
    struct {
        const char* stat;
        float current, previous;
        const char* value;
        const char* gain;
    } rises[] = {{"STRING_CODE_STAT_HITPOINT", 1250, 1000, "1250", "+250"},
                 {"STRING_CODE_STAT_HITPOINT", 1000, 1000, "1000", ""},
                 {"STRING_CODE_STAT_HITPOINT", 900, 1000, "900", ""},
                 {"STRING_CODE_STAT_HITPOINT", 26109.44f, 25000.5f, "26109", "+1108"},
                 {"STRING_CODE_STAT_PHYSIC_ATTACK", 282.19f, 270.6f, "282", "+11"},
                 {"STRING_CODE_STAT_PHYSIC_DEFENCE", 100.4f, 100.2f, "100", ""},
                 {"STRING_CODE_STAT_CRITICAL_RATE", 12.345f, 10, "12.35", "+2.35"},
                 {"STRING_CODE_STAT_MOVE_SPEED", 3.5f, 3, "3.5", "+0.5"}};
    for (const auto& r : rises) {
        line->InitStatUpgrade(r.stat, r.current, r.previous);
        EXPECT_EQ(TextOf(line->node(), "Name"), StringData::GetLocalizedString(r.stat));
        EXPECT_EQ(TextOf(line->node(), "Value"), r.value) << r.stat << " " << r.current;
        EXPECT_EQ(TextOf(line->node(), "Gain"), r.gain) << r.stat << " " << r.current;
    }

    // A cleared line forgets its background, so a later colour leaves the old background as it was.
    Handle<Node> background;
    for (const auto& node : ByField("UIUpgradeDescItem", "m_imgBackground").Shown()) {
        if (node->IsChildOf(line->node()))
            background = node;
    }
    ASSERT_TRUE(background);
    const Color before = background->GetComponent<Image>()->color();
    line->Clear();
    EXPECT_EQ(TextOf(line->node(), "Value"), "");
    line->SetBackgroundColor(Color(1, 0, 0, 1));
    EXPECT_EQ(background->GetComponent<Image>()->color(), before);
}

TEST_F(Heroes, TheDetailPopupListsTwelveStatsInTheirGroupsAndFormats)
{
    const Ref<Character> hero = FirstHero();
    ASSERT_TRUE(hero);
    const auto popup = Open<UIPopupCharacterDetailInfo>("CHARACTER_DETAIL");
    popup->InitCharacter(hero);
    popup->InitCharacter(hero);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("heroes/detail");

    const std::vector<std::string> values = LineTexts("UIUpgradeDescItem", "m_txtValue");
    ASSERT_EQ(values.size(), 12u);
    const Character::Stats& stat = hero->characterStat();
    const float interval = hero->characterData()->m_fNormalAttackSpeed;
    const float perSecond = interval > 0 ? (stat.m_fAttackPhysic + stat.m_fPenetrate) / interval : stat.m_fAttackPhysic;
    EXPECT_EQ(values[0], ToText(stat.m_fAttackPhysic, "0"));
    EXPECT_EQ(values[2], ToText(interval, "0.##"));
    EXPECT_EQ(values[3], ToText(perSecond, "0"));
    // The rates are stored as percentages and show as they are stored.
    EXPECT_EQ(values[8], ToText(stat.m_fCriticalRate, "0.##") + "%");
    EXPECT_EQ(values[11], ToText(stat.m_fSpeed, "0.##"));

    const std::vector<std::string> names = LineTexts("UIUpgradeDescItem", "m_txtName");
    EXPECT_EQ(names[3], StringData::GetLocalizedString("STRING_CODE_STAT_DAMAGE_PER_SEC"));
    EXPECT_EQ(names[7], StringData::GetLocalizedString("STRING_CODE_STAT_HIT_RATE"));

    std::vector<Color> colours;
    for (const auto& node : ByField("UIUpgradeDescItem", "m_imgBackground").Shown())
        colours.push_back(node->GetComponent<Image>()->color());
    ASSERT_EQ(colours.size(), 12u);
    EXPECT_EQ(colours[3], colours[0]);
    EXPECT_NE(colours[4], colours[3]);
    EXPECT_EQ(colours[6], colours[4]);
    EXPECT_NE(colours[7], colours[6]);
    EXPECT_EQ(colours[11], colours[7]);

    popup->InitCharacter(nullptr);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(ByField("UIUpgradeDescItem", "m_txtValue").Shown().IsEmpty());
}

/// The hero list's fixed texts, its buttons, filters, sort keys and count of heroes, keep their size and their words
/// whole in every language and shape, where the sort keys broke "Pow/er" between characters beside the filters on a
/// short window between a phone's width and the design's, French "Puissance", Indonesian "Kekuatan" and "Semua"
/// shrank to the smallest text on a phone narrower than 432 pixels, and French "Livre des héros" took two lines that
/// filled its button there.
TEST_F(Heroes, TheHeroListsButtonsFiltersAndSortKeysKeepTheirWordsAtTheirSizeInEveryShapeAndLanguage)
{
    const auto screen = Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    const auto whole = [&](int, int) {
        for (const auto& label : screen->GetComponentsInChildren<Label>()) {
            if (!label->node()->activeInHierarchy() || label->GetComponentInParent<ScrollView>())
                continue;
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << '"' << label->plainText() << "\" shrinks";
            EXPECT_FALSE(label->splitsWord()) << label->plainText();
            EXPECT_LT(label->InkArea().height, 2.0f * float(label->fontSize()))
                << '"' << label->plainText() << "\" takes a second line";
        }
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.ScreenshotShapes(
            language == LANGUAGE::ENGLISH ? "" : Format("heroes/list-{0}", EnumName(language)),
            {{1280, 720}, {800, 600}, {432, 768}, {390, 844}, {540, 540}, {600, 540}, {675, 540}, {2560, 1080}}, whole);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// A quest's notice stands for its seconds clear of the hero list's tabs, filters, sort keys and buttons in every
/// shape, where no stretch beside them is free: it lies over the list's cards, which scroll, where on a small 4:3
/// window "Rising Star" lay over the sort keys, and on a narrow phone over the filters.
TEST_F(Heroes, AQuestNoticeStandsClearOfTheHeroListsFixedControlsInEveryShape)
{
    // Every hero owned, as a veteran's, whose cards all take taps.
    for (const auto& row : KestrelData::GetEnumerator()) {
        if (!UserManager::GetCharacterID(row->TID))
            UserManager::AddCharacter(row->TID);
    }
    const auto screen = Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    const auto clear = [&](int width, int height) {
        UIPopupQuestNotice::NoticeSimpleString("Achievement complete!", "Rising Star");
        world.RunFrames(2);
        const auto strip = UIWindowManager::Find<UIPopupQuestNotice>(WindowNames::QUEST_NOTICE_WINDOW_NAME);
        ASSERT_TRUE(strip && strip->activeInHierarchy());
        const Rect notice = Canvas::ScreenRectOf(*strip->node());
        EXPECT_TRUE(Rect(0, 0, float(width), float(height)).Contains(notice.min()) &&
                    Rect(0, 0, float(width), float(height)).Contains(notice.max()))
            << "the notice runs off";
        int fixed = 0;
        for (const auto& control : screen->GetComponentsInChildren<Control>()) {
            if (!control->isUsable() || control->GetComponentInParent<ScrollView>())
                continue;
            ++fixed;
            EXPECT_FALSE(notice.Overlaps(Canvas::ScreenRectOf(*control->node()))) << control->node()->path();
        }
        EXPECT_GT(fixed, 0);
        player.Screenshot(Format("heroes/notice-{0}x{1}", width, height));
        strip->OnClick();
        world.RunFrames(1);
    };
    player.ScreenshotShapes("", {{800, 600}, {432, 768}, {1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}}, clear);
}

/// The notice of a hero who joins stands for its seconds clear of the hero list's tabs, filters, sort keys and buttons
/// and of the hero screen's, in every shape, where at the top of the window it lay over the Hero Book button and the
/// filters.
TEST_F(Heroes, AHerosNoticeStandsClearOfTheHeroScreensFixedControlsInEveryShape)
{
    const Ref<Character> hero = UserManager::userKestrels().Values()[0];
    const auto list = Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    // The hero list's cards scroll, and the banner may lie over them; the hero screen's controls do not move.
    const auto clearOf = [&](const Handle<Node>& screen, bool overEntries, int width, int height) {
        UIPopupKestrelGet::NoticeKestrelGet(hero);
        world.RunFrames(2);
        const auto banner = UIWindowManager::Find<UIPopupKestrelGet>(WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME);
        ASSERT_TRUE(banner && banner->activeInHierarchy());
        const Rect notice = Canvas::ScreenRectOf(*banner->node());
        const Rect window(0, 0, float(width), float(height));
        EXPECT_TRUE(window.Contains(notice.min()) && window.Contains(notice.max())) << "the notice runs off";
        int fixed = 0;
        for (const auto& control : screen->GetComponentsInChildren<Control>()) {
            if (!control->isUsable() || (overEntries && control->GetComponentInParent<ScrollView>()))
                continue;
            ++fixed;
            EXPECT_FALSE(notice.Overlaps(Canvas::ScreenRectOf(*control->node()))) << control->node()->path();
        }
        EXPECT_GT(fixed, 0);
        player.SavePicture(Format("heroes/new-hero-{0}-{1}x{2}", overEntries ? "list" : "screen", width, height));
        banner->node()->SetActive(false);
        world.RunFrames(1);
    };
    player.ScreenshotShapes("", {{800, 600}, {432, 768}, {1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}},
                            [&](int width, int height) {
                                SCOPED_TRACE("the hero list");
                                clearOf(list->node(), true, width, height);
                            });
    const auto info = Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    info->InitUserKestrelInfo(hero);
    world.RunSeconds(0.5f, 0.05f);
    player.ScreenshotShapes("", {{800, 600}, {432, 768}, {1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}},
                            [&](int width, int height) {
                                SCOPED_TRACE("the hero screen");
                                clearOf(info->node(), false, width, height);
                            });
}

/// The notice of a hero who joins keeps its place while the hero list's cards scroll under it, where it looked for the
/// clearest place anew in each frame and went along the cards of a narrow phone; a live resize moves it to the
/// clearest place of the new shape, clear of the list's fixed controls.
TEST_F(Heroes, AHerosNoticeKeepsItsPlaceWhileTheHeroListScrolls)
{
    const auto list = Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    Screen::Resize(432, 768);
    world.RunSeconds(0.5f, 0.05f);
    UIPopupKestrelGet::NoticeKestrelGet(FirstHero());
    world.RunFrames(2);
    const auto banner = UIWindowManager::Find<UIPopupKestrelGet>(WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME);
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    const Rect place = Canvas::ScreenRectOf(*banner->node());
    const auto cards =
        list->node()->GetComponentInChildren<UIScrollKestrelList>()->node()->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(cards);
    for (int step = 1; step <= 10; ++step) {
        cards->verticalPosition(1 - float(step) / 10);
        world.RunFrames(1);
        EXPECT_EQ(Canvas::ScreenRectOf(*banner->node()), place) << "scrolled to " << cards->verticalPosition();
    }

    Screen::Resize(800, 600);
    world.RunFrames(2);
    const Rect resized = Canvas::ScreenRectOf(*banner->node());
    EXPECT_TRUE(Rect(0, 0, 800, 600).Contains(resized.min()) && Rect(0, 0, 800, 600).Contains(resized.max()));
    for (const auto& control : list->node()->GetComponentsInChildren<Control>()) {
        if (control->isUsable() && !control->GetComponentInParent<ScrollView>())
            EXPECT_FALSE(resized.Overlaps(Canvas::ScreenRectOf(*control->node()))) << control->node()->path();
    }
    player.SavePicture("heroes/new-hero-scrolled-800x600");
}

/// A hero's notice and a quest's notice stand in the first frame after a live resize where the next frames leave them,
/// over the hero list from shape to shape, where for that frame they kept the place chosen from the former shape's
/// layout.
TEST_F(Heroes, TheNoticesStandSettledInTheFirstFrameAfterALiveResize)
{
    Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    const struct {
        const char* name;
        const char* window;
        std::function<void()> show;
    } notices[] = {
        // The quest's first, which waits while a hero's shows.
        {"a quest's notice", WindowNames::QUEST_NOTICE_WINDOW_NAME,
         [] { UIPopupQuestNotice::NoticeSimpleString("Achievement complete!", "Rising Star"); }},
        {"a hero's notice", WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME,
         [] { UIPopupKestrelGet::NoticeKestrelGet(FirstHero()); }},
    };
    for (const auto& notice : notices) {
        SCOPED_TRACE(notice.name);
        notice.show();
        world.RunFrames(2);
        const Handle<Node> shown = UIWindowManager::FindInstance(notice.window);
        ASSERT_TRUE(shown && shown->activeInHierarchy());
        for (const auto& [width, height] : {std::pair{432, 768}, std::pair{2560, 1080}, std::pair{720, 1280},
                                            std::pair{1024, 768}, std::pair{1280, 720}}) {
            Screen::Resize(width, height);
            world.RunFrames(1);
            const Rect first = Canvas::ScreenRectOf(*shown);
            world.RunFrames(3);
            EXPECT_EQ(first, Canvas::ScreenRectOf(*shown)) << "at " << width << "x" << height;
        }
        shown->SetActive(false);
        world.RunFrames(1);
    }
}

/// The hero info screen on the first hero of the account.
class HeroInfo : public Heroes {
protected:
    HeroInfo()
    {
        UserManager::UserGold().Value(1'000'000);
        UserManager::ApplyUserGold();
    }

    Handle<UIPanelCharacterInfo> OpenHero(const Ref<Character>& hero)
    {
        EXPECT_TRUE(CommonUI::OpenKestrelInfoPopup(hero));
        world.RunSeconds(0.3f, 0.05f);
        return UIWindowManager::Find<UIPanelCharacterInfo>("CHARACTER");
    }

    static void HoldPieces(const Ref<Character>& hero, int count)
    {
        UserManager::SetItem(hero->m_kestrelData()->pieceItemID(), hero->m_kestrelData()->pieceItemID(), count, true,
                             false);
    }

    static bool Shown(const std::string& field, int index = -1)
    {
        return !(index < 0 ? ByField("UIPanelCharacterInfo", field) : ByField("UIPanelCharacterInfo", field, index))
                    .Shown()
                    .IsEmpty();
    }

    static std::string Text(const std::string& field)
    {
        const auto shown = ByField("UIPanelCharacterInfo", field).Shown();
        return shown.IsEmpty() ? "(hidden)" : shown[0]->GetComponent<Label>()->text();
    }

    Ref<Character> hero = FirstHero();
};

TEST_F(HeroInfo, SkillsAndOrbsOpenWithTheEvolutionAndThePowerIsGrouped)
{
    hero->SetEvolution(2);
    const auto screen = OpenHero(hero);
    ASSERT_TRUE(screen);
    EXPECT_EQ(UIPanelCharacterInfo::CurrentCharacterKestrel(), hero);
    EXPECT_EQ(Text("m_txtCombatPower"), ToText(int(std::floor(hero->combatPower())), "N0"));
    EXPECT_TRUE(Shown("m_objLockOrb"));
    const auto locked = [&screen](int slot) {
        const auto lock = screen->node()->FindDescendant(Concat("Skill", slot))->FindDescendant("Locked");
        return lock->activeInHierarchy();
    };
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_FALSE(Shown("m_objDisableTeamSetBtn"));
    player.Screenshot("heroes/info-16x9");

    // A combination's name stands in the middle of its row.
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_COMBOS")));
    const Handle<Node> combo = screen->node()->FindDescendant("Combo0");
    ASSERT_TRUE(combo && combo->activeInHierarchy());
    const Handle<Node> name = combo->GetComponentsInChildren<Label>()[0]->node();
    EXPECT_NEAR(Canvas::ScreenRectOf(*name).center().y, Canvas::ScreenRectOf(*combo).center().y, 2);
    player.Screenshot("heroes/info-combos");
    player.Tap(ByText(StringData::GetLocalizedString("STRING_HERO_SKILLS")));

    hero->SetEvolution(3);
    screen->RefreshCharacterInfo();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(locked(2));
    EXPECT_FALSE(Shown("m_objLockOrb"));

    // Only a 4:3 screen lowers the model, as soon as a live resize reaches it and leaves it.
    const auto model = screen->node()->GetComponentInChildren<UICharacterModel>();
    const float standing = model->m_vOriginalModelRootPos.y;
    const auto lowered = [&](int width, int) {
        world.RunSeconds(0.2f, 0.05f);
        EXPECT_EQ(model->node()->FindDescendant("Model")->localPosition().y, width == 1024 ? standing - 30 : standing);
    };
    player.ScreenshotShapes("heroes/info", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, lowered, 0);
}

/// Plays the slot's idle strike from its start, as it plays when the slot shows again, and `check`s each frame of it
/// and of the wait after it.
void ThroughAnIdleStrike(World& world, const Handle<UICharacterModel>& model, const std::function<void()>& check)
{
    constexpr float FrameSeconds = 0.05f;
    constexpr float MostSeconds = 4;
    ASSERT_TRUE(model && model->actorObject());
    model->ShowModel(true);
    bool struck = false;
    for (float played = 0; played < MostSeconds; played += FrameSeconds) {
        world.RunSeconds(FrameSeconds, FrameSeconds);
        const bool waits = model->actorObject()->IsPlayAction(ACTOR_ACTION::WAIT);
        struck = struck || !waits;
        check();
        if (struck && waits)
            return;
    }
    EXPECT_TRUE(struck) << "no idle strike played";
}

/// A hero stands whole in its card, between the marks and the previous hero's button on the left and the equipment and
/// the next hero's button on the right, below its name, in every shape and through a live resize, as it waits and
/// through the whole of its idle strike: a hero with a shield and an axe, and one with a shield and a hammer, whose
/// shields lay over the equipment and whose weapons swung past the card.
TEST_F(HeroInfo, AHerosFigureStandsWholeInItsCardClearOfTheEquipmentAndTheButtons)
{
    constexpr int Maren = 103220000;
    constexpr int Bruna = 102720000;
    for (const int id : {Bruna, Maren}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(CommonUI::OpenKestrelInfoPopup(KestrelData::GetTableData(id)));
        world.RunSeconds(0.3f, 0.05f);
        // As for an owned hero among others.
        for (const char* button : {"m_objPrevButton", "m_objNextButton"})
            ByField("UIPanelCharacterInfo", button).find()[0]->SetActive(true);
        const Handle<Node> slot = ByField("UIPanelCharacterInfo", "m_compKestrelModel").Shown()[0];
        const Handle<Node> figure = slot->FindDescendant("Model");
        const auto neighbours = [&] {
            List<Handle<Node>> nodes = ByName("Hero/Equipment/Pieces/EquipIcon").Shown();
            const Handle<Node> marks = ByName("Hero/Marks").Shown()[0];
            for (int i = 0; i < marks->childCount(); ++i)
                nodes.Add(marks->GetChild(i));
            nodes.Add(ByName("Hero/OrbsLine/OrbSlotsRoom/OrbSlots").Shown()[0]);
            for (const char* button : {"m_objPrevButton", "m_objNextButton"})
                nodes.Add(ByField("UIPanelCharacterInfo", button).Shown()[0]);
            return nodes;
        };
        const auto standsWhole = [&](int, int) {
            world.RunSeconds(0.1f, 0.05f);
            const Rect card = Canvas::ScreenRectOf(*ByName("Row/Hero").Shown()[0]);
            const float name = Canvas::ScreenRectOf(*slot->FindDescendant("Name")).yMin();
            // A figure fitted up to its name's edge may lie a rounding past it.
            constexpr float Rounding = 0.01f;
            ThroughAnIdleStrike(world, slot->GetComponent<UICharacterModel>(), [&] {
                const Rect drawn = DrawnRectOf(figure, slot);
                ASSERT_GT(drawn.height, 0);
                EXPECT_EQ(card.Intersection(drawn), drawn) << "the figure runs out of its card";
                EXPECT_LE(drawn.yMax(), name + Rounding) << "the figure reaches into its name";
                for (const auto& neighbour : neighbours())
                    EXPECT_FALSE(drawn.Overlaps(Canvas::ScreenRectOf(*neighbour)))
                        << "the figure lies over " << neighbour->name();
            });
        };
        player.ScreenshotShapes(
            Concat("heroes/info-figure-", id),
            {{1280, 720}, {1024, 768, "4x3"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "ultrawide"}},
            standsWhole, 2);
        player.Back();
        world.RunSeconds(0.3f, 0.05f);
    }
}

/// The shapes in which the card's parts keep clear of one another: a narrow phone, 16:9, 4:3, a tall phone, an
/// ultrawide screen and a short square window, where the card is narrowed beside the details.
std::vector<WindowShape> CardShapes()
{
    return {{432, 768, "narrow"},      {1280, 720},         {1024, 768, "4x3"}, {720, 1280, "tall"},
            {2560, 1080, "ultrawide"}, {540, 540, "square"}};
}

/// The next and the previous hero's buttons keep clear of the equipment's slots and of the new marks on their corners,
/// where on a narrow phone the next hero's button lay on the marks of the vest and the boots.
TEST_F(HeroInfo, TheButtonsToTheNextHeroKeepClearOfTheEquipmentsNewMarksInEveryShape)
{
    OpenHero(hero);
    // Past the moment that the screen takes no tap as it shows.
    world.RunSeconds(1, 0.05f);
    for (const char* button : {"m_objPrevButton", "m_objNextButton"})
        ByField("UIPanelCharacterInfo", button).find()[0]->SetActive(true);
    for (const Handle<Node>& slot : ByName("Hero/Equipment/Pieces/EquipIcon").Shown())
        slot->FindDescendant("New")->SetActive(true);
    const auto clear = [](int, int) {
        for (const LayoutFault& fault : FindLayoutFaults()) {
            const bool ofTheCard = fault.path.find("/Row/Hero/") != std::string::npos;
            EXPECT_FALSE(ofTheCard && fault.what.find("/Row/Hero/") != std::string::npos)
                << fault.path << " " << fault.what;
        }
    };
    player.ScreenshotShapes("heroes/info-marks", CardShapes(), clear, 2);
}

/// The orbs' row keeps a gap as wide as its own from every piece of the equipment in every shape, where on a narrow
/// phone its sixth circle touched the ring's frame.
TEST_F(HeroInfo, TheOrbsKeepClearOfTheEquipmentInEveryShape)
{
    constexpr float OrbsGap = 6, OrbSize = 40;
    OpenHero(hero);
    world.RunSeconds(1, 0.05f);
    const auto clear = [](int, int) {
        const Handle<Node> row = ByName("Hero/OrbsLine/OrbSlotsRoom/OrbSlots").Shown()[0];
        const Rect orbs = Canvas::ScreenRectOf(*row);
        const float gap = OrbsGap * Canvas::ScreenRectOf(*row->GetChild(0)).width / OrbSize;
        const Rect room(orbs.xMin() - gap, orbs.yMin() - gap, orbs.width + 2 * gap, orbs.height + 2 * gap);
        for (const Handle<Node>& piece : ByName("Hero/Equipment/Pieces/EquipIcon").Shown())
            EXPECT_FALSE(room.Overlaps(Canvas::ScreenRectOf(*piece))) << piece->name() << " at the orbs' side";
    };
    player.ScreenshotShapes("heroes/info-orbs", CardShapes(), clear, 2);
}

/// On a tall screen the six pieces of equipment are drawn at least as large as at 16:9 where the card holds them, and
/// as large as the card's height holds them on a narrow phone, where they stood at their design's size at the edge of a
/// card of two thirds of the screen; 16:9 and wider keep theirs.
TEST_F(HeroInfo, OnATallScreenTheEquipmentIsDrawnAsLargeAsAt16x9)
{
    constexpr float DesignedPiece = 56;
    constexpr float Rounding = 1;
    OpenHero(hero);
    world.RunSeconds(1, 0.05f);
    const auto drawn = [](const char* name) { return Canvas::ScreenRectOf(*ByName(name).Shown()[0]); };
    const auto scale = [] { return Canvas::RootOf(*ByName("Row/Hero").Shown()[0])->scaleFactor(); };
    const auto piece = [&] { return drawn("Hero/Equipment/Pieces/EquipIcon").height; };
    world.RunSeconds(0.2f, 0.05f);
    const float at16x9 = piece();
    EXPECT_NEAR(at16x9, DesignedPiece, Rounding);
    enum class Room { Design, CardsHeight };
    const struct {
        int width, height;
        Room room;
    } cases[] = {
        {2560, 1080, Room::Design}, {720, 1280, Room::Design},     {960, 1280, Room::Design},
        {1080, 2340, Room::Design}, {432, 768, Room::CardsHeight}, {414, 736, Room::CardsHeight},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.width, "x", each.height));
        Screen::Resize(each.width, each.height);
        world.RunSeconds(0.3f, 0.05f);
        player.Screenshot(Concat("heroes/info-equipment-", each.width, "x", each.height));
        if (each.width > each.height) {
            EXPECT_NEAR(piece(), DesignedPiece * scale(), Rounding) << "a wide screen's pieces keep their size";
            continue;
        }
        if (each.room == Room::Design) {
            EXPECT_GE(piece(), at16x9 - Rounding);
        } else {
            constexpr float FloatSlack = 0.01f;
            EXPECT_GE(piece(), DesignedPiece * scale() - FloatSlack) << "the pieces are drawn smaller than designed";
            EXPECT_NEAR(drawn("Hero/Equipment/Pieces").height, drawn("Hero/Equipment").height, Rounding)
                << "the pieces leave the card's height unused";
        }
    }
    Screen::Resize(1280, 720);
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_NEAR(piece(), at16x9, 0.01f);
}

/// On a tall screen the hero's details under the card are drawn at the design's size in pixels, where the canvas's
/// scale drew the skills' names at 10 pixels at 720x1280, and the page leaves them the height that they are drawn at; a
/// narrow phone, whose page is no wider than they were designed for, and a wide screen keep them at the canvas's scale.
TEST_F(HeroInfo, OnATallScreenTheDetailsAreDrawnAtTheDesignsSize)
{
    OpenHero(hero);
    world.RunSeconds(1, 0.05f);
    const auto shown = [](const char* name) { return ByName(name).Shown()[0]; };
    const struct {
        int width, height;
        float pixelsPerUnit;
    } cases[] = {
        {720, 1280, 1},    {960, 1280, 1},     {1080, 2340, 1},   {432, 768, 0.75f},
        {390, 844, 0.75f}, {2560, 1080, 1.5f}, {1024, 768, 0.8f}, {1280, 720, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.width, "x", each.height));
        Screen::Resize(each.width, each.height);
        world.RunSeconds(0.3f, 0.05f);
        const Handle<Node> details = shown("Side/Details");
        const Rect drawn = Canvas::ScreenRectOf(*details);
        EXPECT_NEAR(drawn.width / details->size().x, each.pixelsPerUnit, 0.01f);
        EXPECT_NEAR(drawn.height, Canvas::ScreenRectOf(*shown("Row/Side")).height, 1)
            << "the details stand out of their room";
    }
}

/// On a short window between a phone's width and the design's, whose canvas is 720 to 900 units wide and 720 high, the
/// card gives the details beside it the room that they need, and the power's line puts its links under the power: the
/// growth's buttons, the pieces, the links and the skills stand whole in the page, where its viewport cut them off and
/// the power's number shrank.
TEST_F(HeroInfo, OnAShortWindowTheDetailsStandWholeBesideTheFigure)
{
    OpenHero(hero);
    world.RunSeconds(1, 0.05f);
    const auto whole = [](int, int) {
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_NE(fault.window, "HeroInfo") << fault.path << " " << fault.what;
    };
    player.ScreenshotShapes("heroes/info-short", {{540, 540, "square"}, {600, 540}, {675, 540, "5x4"}}, whole, 2);
}

struct GrowthCase {
    const char* what;
    int evolution, step, heldLessNeed;
    bool upgrade, evolve, evolveMark;
};

TEST_F(HeroInfo, TheGrowthButtonsFollowTheStepThePiecesAndTheEvolution)
{
    const GrowthCase cases[] = {
        {"step 4 with the pieces", 3, 4, 0, true, false, false},
        {"step 4 one piece short", 3, 4, -1, false, false, false},
        {"step 5 below the top", 5, 5, 0, false, true, true},
        {"step 5 at the top", 6, 5, 0, false, false, false},
    };
    const auto screen = OpenHero(hero);
    for (const GrowthCase& c : cases) {
        hero->SetEvolution(c.evolution);
        hero->SetUpgrade(c.step);
        HoldPieces(hero, std::max(0, hero->needPieceAmount() + c.heldLessNeed));
        screen->RefreshCharacterInfo();
        world.RunSeconds(0.1f, 0.05f);
        EXPECT_EQ(Shown("m_objUpgradeBtn"), c.upgrade) << c.what;
        EXPECT_EQ(Shown("m_objUpgradeNewMark"), c.upgrade) << c.what;
        EXPECT_EQ(Shown("m_objEvolveBtn"), c.evolve) << c.what;
        EXPECT_EQ(Shown("m_objEvolutionNewMark"), c.evolveMark) << c.what;
    }
    // At the top with nothing more to gather the bar says so.
    EXPECT_EQ(Text("m_textPiece"), "MAX");

    // Both prices are the gold of the step-5 row.
    hero->SetEvolution(5);
    hero->SetUpgrade(5);
    screen->RefreshCharacterInfo();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(Text("m_textEvolvePrice"), StringData::FormatNumberWithCommaString(hero->upgradeData().GetUseGold()));
}

TEST_F(HeroInfo, TheGrowthButtonsKeepTheirMarginsAroundALongWordAndAFiveFigurePriceInEveryShape)
{
    constexpr float Margin = 8;
    StringData::currentLanguage(LANGUAGE::FRENCH);
    const auto screen = OpenHero(hero);
    const struct {
        const char* button;
        int evolution, step;
    } cases[] = {{"m_objUpgradeBtn", 3, 4}, {"m_objEvolveBtn", 5, 5}};
    const auto clearOfTheirEdges = [&](int, int) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            hero->SetEvolution(c.evolution);
            hero->SetUpgrade(c.step);
            HoldPieces(hero, hero->needPieceAmount());
            screen->RefreshCharacterInfo();
            world.RunSeconds(0.1f, 0.05f);
            const Handle<Node> button = ByField("UIPanelCharacterInfo", c.button).Shown()[0];
            const Rect outer = Canvas::ScreenRectOf(*button);
            for (const auto& label : button->GetComponentsInChildren<Label>()) {
                const Rect inner = Canvas::ScreenRectOf(*label->node());
                EXPECT_GE(inner.xMin() - outer.xMin(), Margin) << label->text();
                EXPECT_GE(outer.xMax() - inner.xMax(), Margin) << label->text();
                EXPECT_FALSE(label->overflows()) << label->text();
            }
        }
    };
    player.ScreenshotShapes("heroes/growth-buttons-french", {{1280, 720}, {1024, 768}, {720, 1280}}, clearOfTheirEdges);
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(HeroInfo, TheExpBarShowsTheShareOfTheLevelReached)
{
    const auto screen = OpenHero(hero);
    const auto row = KestrelExpData::GetFromLevel(hero->m_iLevel);
    ASSERT_TRUE(row);
    // A quarter into the level.
    hero->SetExp(row->m_iExpTotal - row->m_iExpNeed * 3 / 4);
    screen->RefreshCharacterInfo();
    world.RunSeconds(0.1f, 0.05f);
    const float share = 1 - float(row->m_iExpTotal - hero->m_iExp) / float(row->m_iExpNeed);
    EXPECT_EQ(Text("m_textExpRate"), ToText(share * 100, "0.##") + "%");
    EXPECT_EQ(Shown("m_objLevelUpBtn"), hero->m_iLevel < 60);
    EXPECT_EQ(Shown("m_objLevelMaxBtn"), hero->m_iLevel >= 60);
}

TEST_F(HeroInfo, AHeroNotOwnedShowsItsPiecesAndOffersNoGrowth)
{
    const auto strangers = KestrelData::FindAll(
        [](const KestrelData& row) { return !UserManager::GetCharacterID(row.TID) && row.m_iKestrelPiece > 3; });
    ASSERT_FALSE(strangers.IsEmpty());
    const Ref<const KestrelData> stranger = strangers[0];
    UserManager::SetItem(stranger->pieceItemID(), stranger->pieceItemID(), 3, true, false);
    ASSERT_TRUE(CommonUI::OpenKestrelInfoPopup(stranger));
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_EQ(Text("m_textPiece"), Format("{0}/{1}", 3, stranger->m_iKestrelPiece));
    EXPECT_TRUE(Shown("m_objDisableTeamSetBtn"));
    EXPECT_TRUE(Shown("m_objLockOrb"));
    EXPECT_FALSE(Shown("m_objPrevButton"));
    EXPECT_FALSE(Shown("m_objUpgradeBtn"));
    EXPECT_FALSE(Shown("m_objEvolveBtn"));
    EXPECT_FALSE(Shown("m_objLevelMaxBtn"));
    EXPECT_EQ(UIPanelCharacterInfo::CurrentCharacterKestrel(), nullptr);
    player.Screenshot("heroes/info-not-owned");
}

TEST_F(HeroInfo, AnEntryHeroOpensAsTheOwnedHeroOfItsNumberOrElseAsTheTableHeroOfItsIdWithTheTeamButtonCovered)
{
    int64_t number = 0;
    for (const auto& [uid, owned] : UserManager::userKestrels()) {
        if (owned == hero)
            number = uid;
    }
    ASSERT_NE(number, 0);
    const auto strangers =
        KestrelData::FindAll([](const KestrelData& row) { return !UserManager::GetCharacterID(row.TID); });
    ASSERT_FALSE(strangers.IsEmpty());
    const Ref<const KestrelData> stranger = strangers[0];

    UIPanelCharacterInfo::OpenEntryKestrel(number);
    world.RunSeconds(0.3f, 0.05f);
    const auto screen = UIWindowManager::Find<UIPanelCharacterInfo>("CHARACTER");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->shownKestrel(), hero);
    // An owned hero's own screen offers the team; an entry's does not.
    EXPECT_TRUE(Shown("m_objDisableTeamSetBtn"));
    screen->OnClickClose();

    UIPanelCharacterInfo::OpenEntryKestrel(stranger->TID);
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_EQ(screen->shownKestrel(), nullptr);
    EXPECT_EQ(screen->shownKestrelData(), stranger);
    EXPECT_TRUE(Shown("m_objDisableTeamSetBtn"));
}

TEST_F(HeroInfo, ClosingALeagueRewardPreviewEndsThePreview)
{
    UIPanelCharacterInfo::IsDimWarRewardKestrelInfo(true);
    const auto screen = OpenHero(hero);
    screen->OnClickClose();
    EXPECT_FALSE(UIPanelCharacterInfo::IsDimWarRewardKestrelInfo());

    // A hero opened afterwards grows again.
    OpenHero(hero);
    hero->SetUpgrade(0);
    HoldPieces(hero, hero->needPieceAmount());
    GoOnline();
    screen->OnClickKestrelUpgrade();
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_KESTREL_ENCHANT_REQ});
}

TEST_F(HeroInfo, AnUpgradeShortOfGoldOrPiecesSendsNothing)
{
    const auto screen = OpenHero(hero);
    hero->SetUpgrade(0);
    GoOnline();

    HoldPieces(hero, hero->needPieceAmount());
    UserManager::UserGold().Value(hero->upgradeData().GetUseGold() - 1);
    screen->OnClickKestrelUpgrade();
    player.WaitFor(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>());
    player.Tap(ByMethod("OnClickNoEvent"));

    UserManager::UserGold().Value(hero->upgradeData().GetUseGold());
    screen->OnClickKestrelUpgrade();
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_KESTREL_ENCHANT_REQ});
}

/// The second tap of a double tap on the summon's OK lands on the hero screen that the summon's reply opens, where the
/// skills stand: the screen takes no tap as it shows, and a tap of its own then opens the skill.
TEST_F(HeroInfo, ASummonedHerosScreenTakesNoTapAsItShows)
{
    const Ref<const KestrelData> newcomer = KestrelData::GetTableData(103510000);
    ASSERT_TRUE(newcomer && !UserManager::GetCharacterID(newcomer->TID));
    OrvexRPGNetwork::Deliver(P_KESTREL_GET_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetKestrelId(newcomer->TID)
                                 .SetUseGold(5000)
                                 .Build());
    world.RunFrames(2);
    const auto skill = ByMethod("UIPanelCharacterInfo.OnClickSkill(1)").Shown();
    ASSERT_EQ(skill.Count(), 1);
    player.TapAt(Canvas::ScreenRectOf(*skill[0]).center());
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::SKILL_INFO_WINDOW_NAME))) << "the second tap opened a skill";

    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickSkill(1)"));
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::SKILL_INFO_WINDOW_NAME)));
}

TEST_F(HeroInfo, AGrowthResultListsOnlyTheStatsThatRose)
{
    const auto popup = Open<UIPopupUpgrade>("UPGRADE_RESULT");
    Character::Stats before = hero->characterStat();
    before.m_fAttackPhysic -= 10;
    before.m_fHP -= 100;
    before.m_fDefencePhysic += 5;
    popup->SetKestrelUpgradeInfo(hero, Character::Stats{});
    popup->SetKestrelUpgradeInfo(hero, before);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(LineTexts("UIUpgradeDescItem", "m_txtName"),
              (std::vector<std::string>{StringData::GetLocalizedString("STRING_CODE_STAT_PHYSIC_ATTACK"),
                                        StringData::GetLocalizedString("STRING_CODE_STAT_HITPOINT")}));
    EXPECT_EQ(LineTexts("UIUpgradeDescItem", "m_txtAddedValue"), (std::vector<std::string>{"+10", "+100"}));
    EXPECT_EQ(ByName("UpgradeEffect(Clone)").Shown().Count() + ByName("UpgradeEffect").Shown().Count(), 1);
    player.Screenshot("heroes/growth-result");
}

/// The growth result's glow and its background stand behind the hero's card, which shows its own colours, where the
/// glow was drawn over it and washed it in blue.
TEST_F(HeroInfo, TheGrowthResultsGlowStandsBehindTheHerosCard)
{
    const auto popup = Open<UIPopupUpgrade>("UPGRADE_RESULT");
    for (const bool evolution : {false, true}) {
        if (evolution)
            popup->SetKestrelEvolutionInfo(hero, Character::Stats{});
        else
            popup->SetKestrelUpgradeInfo(hero, Character::Stats{});
        world.RunSeconds(0.2f, 0.05f);
        const Rect middle = MiddleOf(*ByField("UIPopupUpgrade", "m_compKestrelIcon").Shown()[0]);
        const auto lit = PixelsWithin(middle);
        for (const auto* glow : {"Window/Upgrade", "Window/Evolution", "UpgradeEffect", "EvolutionEffect"}) {
            for (const auto& node : InWindow("UPGRADE_RESULT", ByName(glow)).Shown())
                node->SetActive(false);
        }
        player.Step();
        EXPECT_EQ(DifferingPixels(lit, PixelsWithin(middle)), 0) << (evolution ? "evolution" : "upgrade");
    }
}

TEST_F(HeroInfo, AnEvolutionToTheTopShowsTheOpenedSpecialSkillsBeforeItCloses)
{
    const auto withSpecials = KestrelData::FindAll([](const KestrelData& row) { return row.HasSpecialSkill(); });
    ASSERT_FALSE(withSpecials.IsEmpty());
    const Ref<Character> evolved = Character::CreateKestrelLevel(withSpecials[0]->TID, withSpecials[0]->TID, 30, 6, 0);
    const auto popup = Open<UIPopupUpgrade>("UPGRADE_RESULT");
    popup->SetKestrelEvolutionInfo(evolved, Character::Stats{});
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(popup->type(), UIPopupUpgrade::TYPE::KESTREL);

    popup->OnClickClose();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(popup->node()->activeInHierarchy());
    EXPECT_EQ(popup->type(), UIPopupUpgrade::TYPE::SKILL);
    EXPECT_EQ(popup->specialSkillIds(), withSpecials[0]->m_lstSpecialSkillID);
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("SPECIAL_SKILL_UNLOCK"))));
    player.Screenshot("heroes/special-skills");

    popup->OnClickClose();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

/// The refinery on the first hero, with gems and gold to spare.
/// Which arrows of a sort key of the hero picker show.
std::string PickerArrow(const std::string& key)
{
    const Handle<Node> icon = ByField("UIPopupKestrelSelect", key).Shown()[0];
    return std::string(icon->FindDescendant("Down")->activeSelf() ? "down" : "") +
           (icon->FindDescendant("Up")->activeSelf() ? "up" : "");
}

class Refinery : public HeroInfo {
protected:
    Refinery()
    {
        UserManager::SetItem(GameConstants::ITEM_ID_EXP_GEM, GameConstants::ITEM_ID_EXP_GEM, 1000, true, false);
        UserManager::goldServer(1'000'000);
        UserManager::ExpRefineryLevel().Value(1);
    }

    Handle<UIPanelExpRefinery> OpenRefinery(const Ref<Character>& charData)
    {
        const auto screen = Open<UIPanelExpRefinery>("EXP_REFINERY");
        screen->InitWindow(charData);
        world.RunSeconds(0.2f, 0.05f);
        return screen;
    }

    static int TopLevel() { return UserExpData::GetTableData(UserManager::UserLevel())->m_iMaxKestrelLevel; }
    static int StartOf(int level) { return KestrelExpData::GetFromLevel(level - 1)->m_iExpTotal; }
    static int ExpPerGem() { return ExpRefineryData::GetFromLevel(1)->GetRewardExp(); }

    static std::string RefineryText(const std::string& field)
    {
        const auto shown = ByField("UIPanelExpRefinery", field).Shown();
        return shown.IsEmpty() ? "(hidden)" : shown[0]->GetComponent<Label>()->text();
    }
};

/// On a short window between a phone's width and the design's the hero gives way to the panels' width, where the
/// refinery's level shrank to the smallest text and the levels' buttons ran past the target's edge.
TEST_F(Refinery, OnAShortWindowThePanelsStandWhole)
{
    OpenRefinery(hero);
    player.ExpectWholeOnShortWindows("heroes/refinery-short", "Refinery");
}

TEST_F(Refinery, TheGemsFollowTheTargetLevelAndStopAtTheTopAllowed)
{
    ASSERT_GT(TopLevel(), hero->m_iLevel + 1);
    const int level = hero->m_iLevel;
    // One exp short of the next level: one gem, whatever a gem gives.
    hero->SetExp(StartOf(level + 1) - 1);
    const auto screen = OpenRefinery(hero);
    EXPECT_EQ(screen->gemsToUse(), 0);
    EXPECT_TRUE(!ByField("UIPanelExpRefinery", "m_objDisableStartBtn").Shown().IsEmpty());
    screen->OnClickSliderValueLevel(1);
    EXPECT_EQ(screen->gemsToUse(), 1);
    EXPECT_EQ(screen->goldToUse(), ExpRefineryData::GetFromLevel(1)->GetUseGold());
    EXPECT_TRUE(ByField("UIPanelExpRefinery", "m_objDisableStartBtn").Shown().IsEmpty());
    player.Screenshot("heroes/refinery");

    // 500 exp below the start of the top level: the gem button stops once the preview is there, and the gain with it.
    hero->SetExp(StartOf(TopLevel()) - 500);
    screen->InitWindow(hero);
    for (int i = 0; i < 10; ++i)
        screen->OnClickSliderValueItem(1);
    EXPECT_EQ(screen->gemsToUse(), (500 + ExpPerGem() - 1) / ExpPerGem());
    EXPECT_EQ(RefineryText("m_txtPlusExp"), "+500 EXP");
    EXPECT_EQ(screen->preview()->m_iLevel, TopLevel());
    // At the top a positive step does nothing, a negative one still lowers the count.
    const int chosen = screen->gemsToUse();
    screen->OnClickSliderValueItem(1);
    EXPECT_EQ(screen->gemsToUse(), chosen);
    screen->OnClickSliderValueItem(-1);
    EXPECT_EQ(screen->gemsToUse(), chosen - 1);
}

/// On a tall screen the hero takes the height that the refining panels leave, and stands at least twice as tall; where
/// they leave little, the figure grows only with what is left, and on a wide screen it keeps its size. In every shape
/// the hero stands whole in its slot through the whole of its idle motion, as one with horns and a shield does, whose
/// horns reached into the top bar as it leapt at 1024x768, and stands on its floor's glow wherever the fit puts it.
TEST_F(Refinery, OnATallScreenTheHeroStandsAsTallAsThePanelsLeaveTheRoomFor)
{
    constexpr int Bruna = 102720000;
    // Vesper's staff hangs below her feet, and the fit lifts her and moves her across.
    constexpr int Vesper = 103510000;
    for (const auto& shown : {hero, Character::CreateKestrelLevel(Bruna, Bruna, 1, 1, 0),
                              Character::CreateKestrelLevel(Vesper, Vesper, 1, 1, 0)}) {
        SCOPED_TRACE(shown->charID());
        OpenRefinery(shown);
        const auto slot = ByField("UIPanelExpRefinery", "m_compKestrelModel").Shown();
        ASSERT_EQ(slot.Count(), 1);
        const Handle<Node> figure = slot[0]->FindDescendant("Model");
        ASSERT_TRUE(figure);
        const float designed = figure->localScale().y;
        enum class Room { Designed, Tall, Narrow };
        struct Case {
            int width, height;
            Room slot;
        };
        for (const auto& [width, height, expected] : {
                 Case{1280, 720, Room::Designed},
                 Case{1024, 768, Room::Designed},
                 Case{720, 1280, Room::Tall},
                 Case{2560, 1080, Room::Designed},
                 // A narrow phone leaves it the little that its panels spare, and the figure no more than that.
                 Case{432, 768, Room::Narrow},
             }) {
            SCOPED_TRACE(Format("{0}x{1}", width, height));
            Screen::Resize(width, height);
            world.RunSeconds(0.2f, 0.05f);
            const float room = slot[0]->size().y;
            // The floor stands as high in every slot, so a taller slot leaves the figure a little more than its
            // share of the height.
            constexpr float Rounding = 1e-5f;
            switch (expected) {
            case Room::Designed: EXPECT_EQ(room, 320); break;
            case Room::Narrow:
                EXPECT_GE(room, 320);
                EXPECT_LT(room, 400);
                break;
            case Room::Tall: EXPECT_GT(room, 640); break;
            }
            // A tall slot's figure is held by the slot's width before its height.
            const float growth = expected == Room::Tall ? 2.0f : room / 320;
            EXPECT_GE(figure->localScale().y, designed * growth * (1 - Rounding));
            // The hero stands on the glow of its floor, which moves with the fit, where a tall screen's hero stood
            // beside it and above it.
            const Handle<ActorObject>& actor = slot[0]->GetComponent<UICharacterModel>()->actorObject();
            ASSERT_TRUE(actor);
            const Rect glow = Canvas::ScreenRectOf(*slot[0]->FindDescendant("Floor"));
            const Vector2 feet =
                Canvas::LocalToScreen(*slot[0], slot[0]->InverseTransformPoint(actor->node()->position()).xy());
            EXPECT_NEAR(feet.y, glow.center().y, glow.height / 2) << "the feet stand off the glow";
            EXPECT_NEAR(feet.x, glow.center().x, glow.width / 4) << "the hero stands beside the glow";
            // A figure fitted up to an edge of its slot may lie a rounding past it.
            constexpr float Edge = 0.01f;
            const Rect whole = Canvas::ScreenRectOf(*slot[0]);
            const Rect within{whole.min() - Vector2{Edge, Edge}, whole.size() + Vector2{2 * Edge, 2 * Edge}};
            ThroughAnIdleStrike(world, slot[0]->GetComponent<UICharacterModel>(), [&] {
                const Rect drawn = DrawnRectOf(figure, slot[0]);
                EXPECT_EQ(within.Intersection(drawn), drawn) << "the hero runs out of its slot";
            });
        }
        Screen::Resize(720, 1280);
        world.RunSeconds(0.2f, 0.05f);
        player.Screenshot(Concat("heroes/refinery-tall-", shown->charID()));
        Screen::Resize(1280, 720);
        world.RunSeconds(0.2f, 0.05f);
    }
}

/// A hero chosen while the picker lies over the refinery arrives with its model hidden, and stands whole in its slot
/// once the picker has closed, as one shown at once does.
TEST_F(Refinery, AHeroChosenBehindThePickerStandsWholeOnceItShows)
{
    constexpr int Bruna = 102720000;
    const auto screen = OpenRefinery(hero);
    screen->OnClickSelectKestrel();
    world.RunSeconds(0.3f, 0.05f);
    const Handle<Node> slot = ByField("UIPanelExpRefinery", "m_compKestrelModel").find()[0];
    const Handle<Node> figure = slot->FindDescendant("Model");
    ASSERT_FALSE(figure->activeInHierarchy()) << "the picker leaves the model in sight";
    screen->InitWindow(Character::CreateKestrelLevel(Bruna, Bruna, 1, 1, 0));
    world.RunSeconds(0.5f, 0.05f);
    player.Back();
    world.RunSeconds(0.3f, 0.05f);
    ASSERT_TRUE(figure->activeInHierarchy());
    const Rect drawn = DrawnRectOf(figure, slot);
    ASSERT_GT(drawn.height, 0);
    EXPECT_EQ(Canvas::ScreenRectOf(*slot).Intersection(drawn), drawn) << "the hero runs out of its slot";
}

/// Dragging the level slider, which notifies its handler, to each level it offers: whatever the hero's exp, the
/// handler settles at once on the level that the chosen gems reach.
TEST_F(Refinery, TheLevelSliderSettlesWhereverItIsDragged)
{
    const int top = TopLevel();
    const int level = hero->m_iLevel;
    const struct {
        const char* what;
        int exp;
    } Cases[] = {
        {"at the start of its level", StartOf(level)},
        {"one short of the next level", StartOf(level + 1) - 1},
        {"below the top", StartOf(top) - 500},
        {"at the top", StartOf(top)},
        {"past the start of the top", StartOf(top) + 10},
    };
    for (const auto& [what, exp] : Cases) {
        SCOPED_TRACE(what);
        hero->SetExp(exp);
        const auto screen = OpenRefinery(hero);
        const auto slider = ByField("UIPanelExpRefinery", "m_sldKestrelLevel").Shown();
        ASSERT_FALSE(slider.IsEmpty());
        const auto bar = slider[0]->GetComponent<Slider>();
        for (int target = int(bar->minValue()) - 1; target <= int(bar->maxValue()) + 1; ++target) {
            bar->value(float(target));
            EXPECT_EQ(int(bar->value()), screen->preview()->m_iLevel) << "dragged to " << target;
        }
    }
}

TEST_F(Refinery, ACompletionOpensTheResultOnlyForALevelGained)
{
    const auto screen = OpenRefinery(hero);
    screen->OnClickSliderValueLevel(1);
    screen->OnClickStartRefinery();
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_TRUE(UIWindowManager::Find<UIPopupUpgrade>("UPGRADE_RESULT") &&
                UIWindowManager::Find<UIPopupUpgrade>("UPGRADE_RESULT")->node()->activeInHierarchy());
    UIWindowManager::Close("UPGRADE_RESULT");
    EXPECT_EQ(screen->gemsToUse(), 0);

    UIPanelExpRefinery::OnCompleteExpRefinery.Raise(hero, 0);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(UIWindowManager::Find<UIPopupUpgrade>("UPGRADE_RESULT")->node()->activeInHierarchy());
    EXPECT_FALSE(ByField("UIPanelExpRefinery", "m_objLevelUpEffect").Shown().IsEmpty());
}

/// A new refinery tier or account level sets the screen up again for the hero it shows, asking for none.
TEST_F(Refinery, ANewTierOrAccountLevelKeepsTheHero)
{
    const auto screen = OpenRefinery(hero);
    for (const auto& change :
         {std::function<void()>([] { UserManager::ExpRefineryLevel().Value(2); }),
          std::function<void()>([] { UserManager::UserLevel().Value(UserManager::UserLevel() + 1); })}) {
        change();
        world.RunSeconds(0.1f, 0.05f);
        EXPECT_EQ(screen->hero(), hero);
        const auto picker = UIWindowManager::Find<UIPopupKestrelSelect>("KESTREL_SELECT");
        EXPECT_FALSE(picker && picker->node()->activeInHierarchy());
        EXPECT_EQ(RefineryText("m_txtSldBeforeKestrelLevel"), std::to_string(hero->m_iLevel));
    }
}

TEST_F(Refinery, ARefineryWithoutAHeroOpensThePickerAndClosingItPicksTheFirst)
{
    const auto screen = OpenRefinery(nullptr);
    const auto picker = UIWindowManager::Find<UIPopupKestrelSelect>("KESTREL_SELECT");
    ASSERT_TRUE(picker && picker->node()->activeInHierarchy());
    EXPECT_EQ(picker->sortType(), UIPopupKestrelSelect::ENUM_SORT_TYPE::POWER_DESC);
    player.Screenshot("heroes/picker");
    // The list opens at its top: the first card lies wholly inside the scroll view.
    const auto view = picker->GetComponentInChildren<ScrollView>();
    const auto card = picker->GetComponentsInChildren<UIKestrelIcon>()[0];
    const Rect inView = Canvas::ScreenRectOf(*view->viewport()), shown = Canvas::ScreenRectOf(*card->node());
    EXPECT_GE(shown.y, inView.y);
    EXPECT_LE(shown.y + shown.height, inView.y + inView.height);
    // Its lines of cards stand centred across the view.
    float left = inView.xMax(), right = inView.xMin();
    for (const auto& each : picker->GetComponentsInChildren<UIKestrelIcon>()) {
        const Rect rect = Canvas::ScreenRectOf(*each->node());
        left = std::min(left, rect.xMin());
        right = std::max(right, rect.xMax());
    }
    EXPECT_NEAR(left - inView.xMin(), inView.xMax() - right, 1);
    const Ref<Character> first = picker->listedKestrels()[0];
    player.Back();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(screen->hero(), first);
    EXPECT_FALSE(picker->node()->activeInHierarchy());
}

/// A player tells whom they pick and whom they grow by the name under each card and over the hero.
TEST_F(Refinery, ThePickerAndTheHeroScreenNameTheirHeroes)
{
    const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
    picker->InitExpRefineryKestrelSelect({});
    world.RunSeconds(0.1f, 0.05f);
    const auto cards = picker->GetComponentsInChildren<UIKestrelIcon>();
    ASSERT_EQ(cards.Count(), picker->listedKestrels().Count());
    for (int i = 0; i < cards.Count(); ++i) {
        const auto name = cards[i]->node()->FindDescendant("Name");
        ASSERT_TRUE(name && name->activeInHierarchy());
        EXPECT_EQ(name->GetComponent<Label>()->text(),
                  StringData::GetLocalizedString(picker->listedKestrels()[i]->m_kestrelData()->m_szName));
    }
    // The last line's names stand within the list scrolled to its end, in every shape, where they lay past its foot.
    const auto view = picker->GetComponentInChildren<ScrollView>();
    const auto lastName = cards[cards.Count() - 1]->node()->FindDescendant("Name");
    player.ScreenshotShapes("heroes/picker", {{1280, 720}, {720, 1280, "tall"}, {432, 768, "narrow"}}, [&](int, int) {
        view->verticalPosition(0);
        player.Step(2);
        EXPECT_GE(Canvas::ScreenRectOf(*lastName).min().y, Canvas::ScreenRectOf(*view->viewport()).min().y - 1);
        // The sort keys keep their words at their size, where on a narrow phone they shrank.
        for (const auto& key : picker->GetComponentsInChildren<UISortConditionIcon>()) {
            const auto label = key->GetComponentInChildren<Label>();
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->text();
        }
    });
    UIWindowManager::Close("KESTREL_SELECT");

    OpenHero(hero);
    const auto name = UIWindowManager::Find<UIPanelCharacterInfo>("CHARACTER")->node()->FindDescendant("Name");
    ASSERT_TRUE(name && name->activeInHierarchy());
    EXPECT_EQ(name->GetComponent<Label>()->text(), StringData::GetLocalizedString(hero->m_kestrelData()->m_szName));
}

TEST_F(Refinery, ThePickerSortsStrictlyAndTogglesItsKeys)
{
    using SORT = UIPopupKestrelSelect::ENUM_SORT_TYPE;
    const Ref<Character> a = Character::CreateKestrelLevel(hero->charID(), hero->charID(), 10, 3, 0);
    EXPECT_EQ(UIPopupKestrelSelect::Compare(SORT::POWER_DESC, nullptr, nullptr), 0);
    EXPECT_GT(UIPopupKestrelSelect::Compare(SORT::POWER_DESC, nullptr, a), 0);
    EXPECT_LT(UIPopupKestrelSelect::Compare(SORT::LEVEL_ASC, a, nullptr), 0);
    EXPECT_EQ(UIPopupKestrelSelect::Compare(SORT::GRADE_DESC, a, a), 0);

    const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
    picker->InitExpRefineryKestrelSelect({});
    world.RunSeconds(0.1f, 0.05f);
    // Each key's arrow points the way that the list runs once the key sorts it.
    const auto arrow = PickerArrow;
    EXPECT_EQ(arrow("m_compSortByPower"), "down");
    player.Tap(ByText("Power"));
    EXPECT_EQ(picker->sortType(), SORT::POWER_ASC);
    EXPECT_EQ(arrow("m_compSortByPower"), "up");
    player.Tap(ByText("Power"));
    EXPECT_EQ(picker->sortType(), SORT::POWER_DESC);
    EXPECT_EQ(arrow("m_compSortByPower"), "down");
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SORT_LEVEL")));
    EXPECT_EQ(picker->sortType(), SORT::LEVEL_DESC);
    EXPECT_EQ(arrow("m_compSortByLevel"), "down");
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SORT_LEVEL")));
    EXPECT_EQ(picker->sortType(), SORT::LEVEL_ASC);
    EXPECT_EQ(arrow("m_compSortByLevel"), "up");
}

/// The picker's four sort keys keep their words at their size in every language, two and two where one line does not
/// hold them, as French "Puissance" and Indonesian "Kekuatan" on a phone narrower than 432 pixels, where they shrank
/// to the smallest text; split so, they are one group still: a key that sorts turns the others off.
TEST_F(Refinery, ThePickersSortKeysKeepTheirSizeInEveryShapeAndStayOneGroup)
{
    const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
    picker->InitExpRefineryKestrelSelect({});
    world.RunSeconds(0.1f, 0.05f);
    ExpectTheFourSortKeysKeepTheirSizeAndStayOneGroup(player, *picker, "refinery/picker-keys-french");
}

/// Heroes equal in a key stand by series, descending only under that key's descending sort, then by property
/// ascending.
TEST_F(Refinery, ThePickersTiesGoBySeriesThenByProperty)
{
    using SORT = UIPopupKestrelSelect::ENUM_SORT_TYPE;
    const struct {
        char name;
        int level, series, property;
    } heroes[] = {{'A', 10, 2, 3}, {'B', 10, 5, 1}, {'C', 10, 2, 1}, {'D', 10, 5, 4}, {'E', 20, 1, 9}};
    List<Ref<Character>> list;
    std::map<const Character*, char> names;
    const auto ids = UserManager::userKestrels().Keys();
    ASSERT_GE(ids.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const int id = int(ids[i]);
        const Ref<KestrelData> row = KestrelData::GetMutableTableData(id);
        row->m_iSeriesID = heroes[i].series;
        row->m_iPropertyID = heroes[i].property;
        list.Add(Character::CreateKestrelLevel(id, id, heroes[i].level, 1, 0));
        names[list.Last().get()] = heroes[i].name;
    }
    const struct {
        SORT sort;
        const char* order;
    } cases[] = {
        {SORT::LEVEL_DESC, "EBDCA"}, {SORT::LEVEL_ASC, "CABDE"},  {SORT::SERIES_DESC, "BDCAE"},
        {SORT::SERIES_ASC, "ECABD"}, {SORT::GRADE_DESC, "BDCAE"}, {SORT::GRADE_ASC, "ECABD"},
    };
    for (const auto& c : cases) {
        List<Ref<Character>> sorted = list;
        sorted.Sort([&](const Ref<Character>& a, const Ref<Character>& b) {
            return UIPopupKestrelSelect::Compare(c.sort, a, b);
        });
        std::string order;
        for (const auto& hero : sorted)
            order += names[hero.get()];
        EXPECT_EQ(order, c.order) << int(c.sort);
    }
}

TEST_F(Refinery, ThePickerOpenedAgainShowsItsFirstOrderOnEveryArrow)
{
    using SORT = UIPopupKestrelSelect::ENUM_SORT_TYPE;
    const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
    picker->InitExpRefineryKestrelSelect({});
    world.RunSeconds(0.1f, 0.05f);
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SORT_LEVEL")));
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SORT_LEVEL")));
    player.Tap(ByText("Power"));
    player.Tap(ByText("Power"));
    ASSERT_EQ(picker->sortType(), SORT::POWER_ASC);
    UIWindowManager::Close("KESTREL_SELECT");
    world.RunSeconds(0.1f, 0.05f);

    // Opened again, the list is in power's descending order, and every key shows the order it starts with.
    Open<UIPopupKestrelSelect>("KESTREL_SELECT")->InitExpRefineryKestrelSelect({});
    world.RunSeconds(0.1f, 0.05f);
    ASSERT_EQ(picker->sortType(), SORT::POWER_DESC);
    for (const char* key : {"m_compSortByPower", "m_compSortByLevel", "m_compSortByGrade", "m_compSortBySeries"})
        EXPECT_EQ(PickerArrow(key), "down") << key;
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SORT_LEVEL")));
    EXPECT_EQ(picker->sortType(), SORT::LEVEL_DESC);
    EXPECT_EQ(PickerArrow("m_compSortByLevel"), "down");
}

TEST_F(Refinery, AHiddenPickerIgnoresHeroesChosenElsewhere)
{
    const auto enchant = MakeRef<EnchantData>();
    enchant->m_iEnchantType = 10;
    hero->SetEvolution(6);
    const auto picker = Open<UIPopupKestrelSelect>("KESTREL_SELECT");
    picker->InitEnchantKestrelSelect(1, enchant);
    world.RunSeconds(0.1f, 0.05f);
    // As the greyed hero's "move" leaves it: hidden, still in its enchant mode.
    UIWindowManager::Close("KESTREL_SELECT");
    world.RunSeconds(0.1f, 0.05f);
    UIKestrelIcon::selectedKestrel(hero->UID());
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_ENCHANT_POPUP_SIXSTAR"))));
    UIKestrelIcon::ClearSelectedKestrel();
}

TEST_F(Refinery, TheLevelsShowWhatIsAheadAndTheNextIsBoughtForCrystals)
{
    UserManager::crystalServer(1000);
    const auto popup = Open<UIPopupExpRefineryUpgrade>("EXP_REFINERY_UPGRADE");
    popup->InitWindow();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(popup->isMaxLevel());
    EXPECT_EQ(popup->upgradeCost(), ExpRefineryData::GetFromLevel(2)->m_iUpgradeCost);
    const auto covers = ByField("UIPopupExpRefineryUpgradeItem", "m_objDisable").Shown();
    EXPECT_EQ(covers.Count(), ExpRefineryData::dataDictionary().Count() - 1);
    // The first level costs nothing and says nothing of a price.
    EXPECT_EQ(ByField("UIPopupExpRefineryUpgradeItem", "m_txtCost").Shown()[0]->GetComponent<Label>()->text(), "");
    player.Screenshot("heroes/refinery-levels");

    popup->OnClickUpgrade();
    player.Tap(ByMethod("OnClickYesEvent"));
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_EQ(UserManager::ExpRefineryLevel(), 2);
    EXPECT_EQ(ByField("UIPopupExpRefineryUpgradeItem", "m_objDisable").Shown().Count(),
              ExpRefineryData::dataDictionary().Count() - 2);

    UserManager::ExpRefineryLevel().Value(ExpRefineryData::dataDictionary().Count());
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(popup->isMaxLevel());
    EXPECT_FALSE(ByField("UIPopupExpRefineryUpgrade", "m_objDisableUpgrade").Shown().IsEmpty());
}

/// The levels open on the current one, wherever it stands in the list.
/// A wide screen's levels stand in a list of the design's height; a tall screen's show every level at once, where the
/// same list left most of its height empty.
TEST_F(Refinery, OnATallScreenTheLevelsShowEveryLevel)
{
    const auto popup = Open<UIPopupExpRefineryUpgrade>("EXP_REFINERY_UPGRADE");
    popup->InitWindow();
    const auto view = popup->GetComponentInChildren<ScrollView>();
    const auto rows = popup->GetComponentsInChildren<UIPopupExpRefineryUpgradeItem>();
    ASSERT_EQ(rows.Count(), ExpRefineryData::dataDictionary().Count());
    const auto inSight = [&] {
        const Rect viewport = Canvas::ScreenRectOf(*view->viewport());
        return rows
            .FindAll([&](const Handle<UIPopupExpRefineryUpgradeItem>& row) {
                const Rect place = Canvas::ScreenRectOf(*row->node());
                return place.yMin() >= viewport.yMin() - 0.5f && place.yMax() <= viewport.yMax() + 0.5f;
            })
            .Count();
    };
    for (const auto& [width, height, list, shown] :
         {std::tuple{1280, 720, 360.0f, 5}, std::tuple{720, 1280, 614.0f, 10}, std::tuple{432, 768, 614.0f, 10}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.2f, 0.05f);
        EXPECT_EQ(view->node()->size().y, list);
        EXPECT_EQ(inSight(), shown);
    }
    Screen::Resize(1280, 720);
}

TEST_F(Refinery, TheLevelsOpenOnTheCurrentLevel)
{
    const int last = ExpRefineryData::dataDictionary().Count();
    for (const int level : {1, 2, last / 2, last}) {
        SCOPED_TRACE(level);
        UserManager::ExpRefineryLevel().Value(level);
        const auto popup = Open<UIPopupExpRefineryUpgrade>("EXP_REFINERY_UPGRADE");
        popup->InitWindow();
        world.RunSeconds(0.2f, 0.05f);
        const auto view = popup->GetComponentInChildren<ScrollView>();
        const auto rows = popup->GetComponentsInChildren<UIPopupExpRefineryUpgradeItem>();
        ASSERT_GE(rows.Count(), level);
        const Rect inView = Canvas::ScreenRectOf(*view->viewport());
        const Rect shown = Canvas::ScreenRectOf(*rows[level - 1]->node());
        EXPECT_GE(shown.y, inView.y);
        EXPECT_LE(shown.y + shown.height, inView.y + inView.height);
        UIWindowManager::Close("EXP_REFINERY_UPGRADE");
        world.RunSeconds(0.1f, 0.05f);
    }
}

TEST_F(HeroInfo, TheInventoryRefreshesOnlyForAChangedFilterOrAChangedHero)
{
    const auto inven = Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("heroes/inventory-16x9");
    const auto refreshedAt = [&] { return inven->invenUpdatedTime(); };

    world.RunSeconds(0.5f, 0.05f);
    float before = refreshedAt();
    inven->OnClickAll();
    EXPECT_EQ(refreshedAt(), before);
    inven->OnClickTanker();
    EXPECT_GT(refreshedAt(), before);
    EXPECT_EQ(inven->positionFilter(), KESTREL_POSITION::TANKER);
    inven->OnClickPropertyType(9);
    EXPECT_EQ(inven->propertyFilter(), CHARACTER_PROPERTY::NONE);
    inven->OnClickPropertyType(2);
    EXPECT_EQ(inven->propertyFilter(), CHARACTER_PROPERTY::YELLOW);

    // A hero that changes under the hero info screen is shown once the inventory has the focus again.
    CommonUI::OpenKestrelInfoPopup(hero);
    world.RunSeconds(0.5f, 0.05f);
    before = refreshedAt();
    UserManager::userKestrelUpdatedTime(Time::time());
    UserManager::onKestrelUpdated.Raise();
    EXPECT_EQ(refreshedAt(), before);
    player.Back();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_GT(refreshedAt(), before);

    // Back again with nothing changed: no refresh; the screen only takes the heroes' stamp as its own.
    CommonUI::OpenKestrelInfoPopup(hero);
    world.RunSeconds(0.5f, 0.05f);
    player.Back();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(refreshedAt(), UserManager::userKestrelUpdatedTime());

    Screen::Resize(1024, 768);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("heroes/inventory-4x3");
    Screen::Resize(720, 1280);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("heroes/inventory-tall");
}

TEST_F(HeroInfo, TheSortKeysArrowShowsTheOrderOfTheListAndItsFirstTapTurnsBoth)
{
    Open<UIPanelCharacterInven>("CHARACTER_INVEN");
    world.RunSeconds(0.5f, 0.05f);
    const Handle<Node> power = ByField("UIScrollKestrelList", "m_compSortByPower").Shown()[0];
    const auto arrow = [&] {
        return std::string(power->FindDescendant("Down")->activeSelf() ? "down" : "") +
               (power->FindDescendant("Up")->activeSelf() ? "up" : "");
    };
    const auto firstAndLastPower = [] {
        const auto& listed = UIScrollKestrelList::listedKestrels();
        return std::pair{UserManager::GetCharacter(listed[0])->combatPower(),
                         UserManager::GetCharacter(listed[listed.Count() - 1])->combatPower()};
    };
    ASSERT_GE(UIScrollKestrelList::listedKestrels().Count(), 2);
    ASSERT_NE(firstAndLastPower().first, firstAndLastPower().second);

    EXPECT_EQ(arrow(), "down");
    EXPECT_GT(firstAndLastPower().first, firstAndLastPower().second);
    player.Tap(power);
    EXPECT_EQ(arrow(), "up");
    EXPECT_LT(firstAndLastPower().first, firstAndLastPower().second);
    player.Tap(power);
    EXPECT_EQ(arrow(), "down");
    EXPECT_GT(firstAndLastPower().first, firstAndLastPower().second);
}

TEST_F(HeroInfo, ANewHeroBannerHoldsTheNoticesForThreeSecondsFromTheLatestHero)
{
    const Ref<Character> other = Character::CreateKestrel(UserManager::userKestrels().Values()[1]->charID());
    UIPopupKestrelGet::NoticeKestrelGet(hero);
    EXPECT_TRUE(UIPopupKestrelGet::isShow());
    world.RunSeconds(2, 0.05f);
    UIPopupKestrelGet::NoticeKestrelGet(other);
    EXPECT_TRUE(player.Sees(ByText(
        StringData::FormatLocalizedString("STRING_CODE_GET_KESTREL", StringData::GetLocalizedString(other->name())))));
    player.Screenshot("heroes/new-hero");
    world.RunSeconds(2, 0.05f);
    EXPECT_TRUE(UIPopupKestrelGet::isShow());
    world.RunSeconds(1.2f, 0.05f);
    EXPECT_FALSE(UIPopupKestrelGet::isShow());
    EXPECT_FALSE(player.Sees(ByWindow("KESTREL_GET_NOTICE")));
}

TEST_F(HeroInfo, AShopRewardShowsTheLastHeroReadAndItsPieceLine)
{
    const Ref<const KestrelData> row = hero->m_kestrelData();
    const int piece = row->pieceItemID();
    const auto popup = Open<UIPopupKestrelReward>("KESTREL_REWARD_POPUP_NAME");
    const auto line = [] {
        const auto shown = ByField("UIPopupKestrelReward", "m_txtAlreadyOwnKestrelDesc").Shown();
        return shown.IsEmpty() ? std::string("(hidden)") : shown[0]->GetComponent<Label>()->text();
    };
    const std::string pieceName = StringData::GetLocalizedString(ItemData::GetTableData(piece)->m_szName);

    popup->InitKestrelShopReward(
        {MakeReward(ERewardType::RW_KESTREL, row->TID, 1), MakeReward(ERewardType::RW_ITEM, piece, 7)});
    EXPECT_EQ(popup->shownKestrel(), row);
    EXPECT_EQ(line(), StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC_1", pieceName, 7));
    const auto title = [&] {
        world.RunFrames(1);
        return ByField("UIPopupKestrelReward", "m_txtTitle").Shown()[0]->GetComponent<Label>()->text();
    };
    EXPECT_EQ(title(), StringData::GetLocalizedString("STRING_HERO_REWARD_TITLE"));
    world.RunSeconds(0.3f, 0.05f);
    player.Screenshot("heroes/hero-reward");

    // A hero already owned comes as pieces, and the title says so.
    popup->InitKestrelShopReward({MakeReward(ERewardType::RW_ITEM, piece, 7)});
    EXPECT_EQ(line(), StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC_2", pieceName, 3));
    EXPECT_EQ(title(), StringData::GetLocalizedString("STRING_HERO_REWARD_PIECES_TITLE"));
    player.Screenshot("heroes/hero-reward-pieces");
}

/// The hero shop lists the heroes whose product can be bought now, the sale's apart and first, and never a new hero.
TEST_F(HeroInfo, TheHeroShopLeavesOutWhatCannotBeBoughtNowAndNewHeroes)
{
    constexpr int Lumi = 103250000, Coralie = 102750000, Iris = 103550000;
    const Ref<ShopBMData> lumi = ShopBMData::GetMutableTableData(601), iris = ShopBMData::GetMutableTableData(603);
    const ShopBMData lumiAsItWas = *lumi, irisAsItWas = *iris;
    const int level = UserManager::UserLevel();
    const struct {
        const char* what;
        std::function<void()> change;
        List<int> onSale, others;
    } cases[] = {
        {"all on sale", [] {}, {Coralie}, {Iris, Lumi}},
        {"a product at its buy limit",
         [&] {
             lumi->m_iConBuyCount = 1;
             UserManager::SetShopBMBuyInfo(lumi->m_iId, 1, ServerClock::CurrentTimeStamp(), 0, 0, false);
         },
         {Coralie},
         {Iris}},
        {"a product from a level above the player's", [&] { iris->m_iConStartLv = level + 1; }, {Coralie}, {Lumi}},
        {"a product up to a level below the player's", [&] { iris->m_iConEndLv = level - 1; }, {Coralie}, {Lumi}},
        {"a new hero", [&] { KestrelData::GetMutableTableData(Iris)->m_iFaceBGFX = 1; }, {Coralie}, {Lumi}},
    };
    // The sample's Iris is a new hero; here she is not, unless the case says so.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KestrelData::GetMutableTableData(Iris)->m_iFaceBGFX = 0;
        c.change();
        ShopBMData::CheckKestrelShopOnSale();
        const auto shop = Open<UIPanelKestrelShop>("KESTREL_SHOP");
        shop->RefreshKestrelList();
        world.RunSeconds(0.5f, 0.05f);
        EXPECT_EQ(shop->discountKestrels(), c.onSale);
        EXPECT_EQ(shop->kestrels(), c.others);
        UIWindowManager::Close("KESTREL_SHOP");
        world.RunSeconds(0.1f, 0.05f);
        *lumi = lumiAsItWas;
        *iris = irisAsItWas;
        UserManager::SetShopBMBuyInfo(lumi->m_iId, 0, ServerClock::CurrentTimeStamp(), 0, 0, false);
    }
}

TEST_F(HeroInfo, TheHeroShopRebuildsOnlyWhenARecordedSaleRunsOut)
{
    // The sample sale runs: its heroes come first, and only there.
    ShopBMData::CheckKestrelShopOnSale();
    const auto shop = Open<UIPanelKestrelShop>("KESTREL_SHOP");
    world.RunSeconds(0.5f, 0.05f);
    player.Screenshot("heroes/shop");
    player.ScreenshotShapes("heroes/shop", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {}, 12);
    ASSERT_FALSE(shop->discountKestrels().IsEmpty());
    for (const int id : shop->discountKestrels())
        EXPECT_FALSE(shop->kestrels().Contains(id)) << id;

    // The sale runs out: the label empties, the filters go back to all, and the list is rebuilt once.
    const Ref<ShopBMData> sale = ShopBMData::GetMutableTableData(
        ShopBMData::FindAll([](const ShopBMData& row) { return row.IsKestrelShopOnSale(); })[0]->m_iId);
    sale->m_ConEndTime = ServerClock::currentServerTime.AddSeconds(-1);
    player.Tap(ByText(StringData::GetLocalizedString("STRING_HERO_SHOP_CLASS")));
    shop->OnClickClassType(3);
    ShopBMData::KestrelShopEndTime = ServerClock::CurrentTimeStamp() + 1;
    shop->RefreshKestrelList();
    const int withSale = shop->rebuilds();
    ServerClock::currentServerTime = ServerClock::currentServerTime.AddSeconds(2);
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_EQ(shop->rebuilds(), withSale + 1);
    EXPECT_TRUE(shop->discountKestrels().IsEmpty());
    EXPECT_FALSE(player.Sees(ByField("UIPanelKestrelShop", "m_objRemainTime"))) << "no clock without a countdown";

    // Without a sale the countdown leaves the list and its filters alone.
    shop->OnClickClassType(3);
    const int rebuilds = shop->rebuilds();
    world.RunSeconds(3, 0.05f);
    EXPECT_EQ(shop->rebuilds(), rebuilds);
    for (const int id : shop->kestrels())
        EXPECT_EQ(KestrelData::GetTableData(id)->m_ePosition, KESTREL_POSITION::SUPPORTER);
}

TEST_F(HeroInfo, TheHeroShopCountsASalesEndDownAndShowsNoClockForASaleForGood)
{
    ShopBMData::CheckKestrelShopOnSale();
    const auto shop = Open<UIPanelKestrelShop>("KESTREL_SHOP");
    world.RunSeconds(0.5f, 0.05f);
    // The clock shows with its countdown only.
    const auto shown = [this] {
        const auto label = ByField("UIPanelKestrelShop", "m_txtRemainTime").Shown();
        return player.Sees(ByField("UIPanelKestrelShop", "m_objRemainTime")) && !label.IsEmpty()
                   ? label[0]->GetComponent<Label>()->text()
                   : std::string("no clock");
    };
    ASSERT_FALSE(shop->discountKestrels().IsEmpty()) << "the sample's sale runs for good";
    EXPECT_EQ(shown(), "no clock");

    ShopBMData::KestrelShopEndTime = ServerClock::CurrentTimeStamp() + 2 * 86400 + 5;
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(shown(), "Sale ends in 2d 00:00:05");
    ServerClock::currentServerTime = ServerClock::currentServerTime.AddSeconds(1);
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(shown(), "Sale ends in 2d 00:00:04");
}

TEST_F(HeroInfo, TheBookShowsASeriesSlidesToTheNextAndHidesQuestsItDoesNotHave)
{
    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    player.Screenshot("heroes/book");
    // Each hero of the series, owned or not, is named under its place.
    for (const int id : SeriesData::GetSeries(1)->listKestrels())
        EXPECT_FALSE(ByText(StringData::GetLocalizedString(KestrelData::GetTableData(id)->m_szName)).Shown().IsEmpty())
            << id;
    player.ScreenshotShapes("heroes/book", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {}, 30);
    const auto first = SeriesData::GetSeries(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(book->currentSeriesNo(), 1);
    EXPECT_TRUE(book->isQuestCacheComplete());
    const auto layout = [&](int page, int index) {
        return book->node()->FindDescendant(Concat("Page", page))->FindDescendant(Concat("Layout", index));
    };
    const int heroes = first->listKestrels().Count();
    ASSERT_GE(heroes, 1);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(layout(0, index)->FindDescendant("Places")->activeInHierarchy(), index == heroes - 1) << index;
    EXPECT_TRUE(book->currentFormation().m_bLoadComplete);
    EXPECT_FALSE(ByField("UIPanelKestrelBook", "m_objPrevButton").Shown().Count() > 0);

    const auto collectRow = [] { return ByField("UIPanelKestrelBook", "m_compKestrelRewardItem").Shown().Count() > 0; };
    const auto collectText = [] {
        const auto shown = ByField("UIPanelKestrelBook", "m_txtQuestKestrelProgress").Shown();
        return shown.IsEmpty() ? std::string() : shown[0]->GetComponent<Label>()->text();
    };
    EXPECT_TRUE(collectRow());
    EXPECT_THAT(collectText(), testing::EndsWith("/5"));

    // To the next series: the other page stands one page to the right and the root slides one page left.
    const auto root = book->node()->FindDescendant("Models");
    book->OnClickNext();
    EXPECT_EQ(book->currentSeriesNo(), 2);
    EXPECT_EQ(book->node()->FindDescendant("Page1")->localPosition().x, 1280);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_GT(root->localPosition().x, -1280);
    EXPECT_LT(root->localPosition().x, 0);
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(root->localPosition().x, -1280);

    // A series whose quests the player has no record of: no reward row, an empty bar.
    UserManager::ClearQuestInfo();
    book->InitSeries(2);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_FALSE(collectRow());
    EXPECT_EQ(collectText(), "");
    EXPECT_EQ(ByField("UIPanelKestrelBook", "m_sldQuestKestrelProgress").Shown()[0]->GetComponent<Slider>()->value(),
              0);
}

/// The series' icons beside a series' name stand whole, clear of the help button and within the window, in every shape
/// and in French, whose names run longer: on a narrow phone they gave way to the name, one icon of three showing, or
/// in French a sliver of it cut by the help button.
TEST_F(HeroInfo, TheBooksSeriesIconsStandWholeBesideItsNameInEveryShape)
{
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
        book->InitKestrelBook(1);
        world.RunSeconds(1, 0.05f);
        const auto whole = [&](int width, int height) {
            const auto icons = book->node()->GetComponentsInChildren<UISeriesIconItem>();
            const auto help = ByMethod("UIPanelKestrelBook.OnClickTitanframeHelp").Shown();
            ASSERT_EQ(help.Count(), 1);
            const Rect screen(Vector2::zero, Vector2(float(width), float(height)));
            int shown = 0;
            for (const auto& icon : icons) {
                if (!icon->node()->activeInHierarchy())
                    continue;
                ++shown;
                const Rect drawn = Canvas::ScreenRectOf(*icon->node());
                EXPECT_TRUE(drawn.Intersection(screen) == drawn) << "an icon past the window's edge";
                EXPECT_FALSE(drawn.Overlaps(Canvas::ScreenRectOf(*help[0]))) << "an icon under the help button";
            }
            EXPECT_GT(shown, 1);
        };
        player.ScreenshotShapes(
            Concat("heroes/book-series-", ToText(language)),
            {{1280, 720}, {1024, 768, "4x3"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "ultrawide"}},
            whole);
        book->OnClickClose();
        world.RunSeconds(0.5f, 0.05f);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// The models stand in places of a fixed size in the canvas, so a book opened in any shape of window shows them at one
/// size there; a book opened on a tall screen once showed its heroes a third larger, overlapping each other. On a
/// narrow phone, whose places are narrower still, the heroes narrow with them, where each reached over its neighbour.
TEST_F(HeroInfo, TheBooksModelsKeepTheirSizeInTheirPlacesInEveryShape)
{
    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    const auto heroes = [&] {
        List<Handle<ActorObject>> shown;
        for (const auto& model : book->currentFormation().m_lstKestrelModel) {
            if (model && model->node()->parent() != book->currentFormation().m_transTitanframe)
                shown.Add(model);
        }
        return shown;
    };
    const auto firstModelScale = [&] { return heroes().IsEmpty() ? 0.0f : heroes()[0]->node()->localScale().x; };
    const float wide = firstModelScale();
    ASSERT_GT(wide, 0);
    // How much of their places' width the heroes' figures take, weapons and all.
    const auto crowding = [&] {
        float figures = 0, places = 0;
        for (const auto& hero : heroes()) {
            float left = 1e9f, right = -1e9f;
            for (const auto& renderer : hero->GetComponentsInChildren<MeshRenderer>()) {
                left = std::min(left, renderer->bounds().min().x);
                right = std::max(right, renderer->bounds().max().x);
            }
            figures += right - left;
            const Node& place = *hero->node()->parent();
            places += place.TransformPoint({place.rect().xMax(), 0, 0}).x -
                      place.TransformPoint({place.rect().xMin(), 0, 0}).x;
        }
        return figures / places;
    };
    float onATallPhone = 0;
    // The first series again, loaded in each shape.
    const auto reloaded = [&](int width, int) {
        for (const char* slide : {"UIPanelKestrelBook.OnClickNext", "UIPanelKestrelBook.OnClickPrev"}) {
            player.Tap(ByMethod(slide));
            world.RunSeconds(2, 0.05f);
        }
        ASSERT_EQ(book->currentSeriesNo(), 1);
        if (width == 720)
            onATallPhone = crowding();
        if (width == 432) {
            EXPECT_LT(firstModelScale(), wide);
            EXPECT_LE(crowding(), onATallPhone * 1.01f);
        } else {
            EXPECT_FLOAT_EQ(firstModelScale(), wide);
        }
    };
    player.ScreenshotShapes("heroes/book-loaded", {{720, 1280}, {1024, 768}, {432, 768}}, reloaded, 30);
}

/// Each hero of the book stands on its place's floor, just above its stars and name, in every shape, where its feet
/// stood in the place's middle with an empty band as tall as the stars' row and more between them and its stars.
TEST_F(HeroInfo, TheBooksHeroesStandJustAboveTheirStars)
{
    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    const auto onTheirFloors = [&](int, int) {
        int heroes = 0;
        for (const auto& model : book->currentFormation().m_lstKestrelModel) {
            if (!model || model->node()->parent() == book->currentFormation().m_transTitanframe)
                continue;
            ++heroes;
            float feet = 1e9f;
            for (const auto& renderer : model->GetComponentsInChildren<MeshRenderer>())
                feet = std::min(feet, renderer->bounds().min().y);
            const Node& place = *model->node()->parent();
            const float foot = place.TransformPoint({0, place.rect().yMin(), 0}).y;
            const float unit = (place.TransformPoint({0, place.rect().yMax(), 0}).y - foot) / place.rect().height;
            const float above = (feet - foot) / unit;
            EXPECT_TRUE(above >= 0 && above <= 72)
                << place.name() << "'s hero stands " << above << " units above its stars";
        }
        EXPECT_EQ(heroes, SeriesData::GetSeries(1)->listKestrels().Count());
    };
    player.ScreenshotShapes("", {{1280, 720}, {720, 1280}, {432, 768}, {2560, 1080}}, onTheirFloors, 30);
}

/// The book's robot stands within its place, below the heroes' stars and names and above the stage's foot, in every
/// shape, where on a short phone's window, whose place under the heroes is lower than the robot, it stood at its size
/// over the names and stars with its legs cut off. Alone, the book has room at 540x540 for its robot's place; under the
/// hub's top bar of two lines it had not, which the window check sees.
TEST_F(HeroInfo, TheBooksRobotStandsWithinItsPlaceInEveryShape)
{
    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    // Its strike or its wait's bob may reach a little past its box as measured.
    constexpr float Slack = 4;
    const auto withinItsPlace = [&](int, int) {
        const Handle<Node> robot = book->currentFormation().m_transTitanframe;
        ASSERT_TRUE(robot && robot->activeInHierarchy());
        float feet = 1e9f, head = -1e9f;
        for (const auto& renderer : robot->GetComponentsInChildren<MeshRenderer>()) {
            feet = std::min(feet, renderer->bounds().min().y);
            head = std::max(head, renderer->bounds().max().y);
        }
        ASSERT_LT(feet, head) << "no robot is drawn";
        const Node& place = *robot->parent();
        const float foot = place.TransformPoint({0, place.rect().yMin(), 0}).y;
        const float top = place.TransformPoint({0, place.rect().yMax(), 0}).y;
        const float unit = (top - foot) / place.rect().height;
        EXPECT_GE(feet, foot - Slack * unit) << "the robot's feet are cut off by the stage's foot";
        EXPECT_LE(head, top + Slack * unit) << "the robot stands over the heroes' stars and names";
        float left = 1e9f, right = -1e9f;
        for (const auto& renderer : robot->GetComponentsInChildren<MeshRenderer>()) {
            left = std::min(left, renderer->bounds().min().x);
            right = std::max(right, renderer->bounds().max().x);
        }
        const float screenRight = book->node()->TransformPoint({book->node()->rect().xMax(), 0, 0}).x;
        EXPECT_LE(right, screenRight + Slack * unit) << "the robot runs past the screen's right edge";
    };
    player.ScreenshotShapes("heroes/book-robot",
                            {{1280, 720},
                             {1024, 768},
                             {720, 1280},
                             {432, 768},
                             {414, 736},
                             {432, 640},
                             {432, 540},
                             {540, 540},
                             {600, 540},
                             {2560, 1080}},
                            withinItsPlace, 30);
}

/// The page that slid out stands a page aside, which a screen wider than 16:9 still shows: it keeps no model there.
TEST_F(HeroInfo, TheBooksPageThatSlidOutLeavesNoModelAside)
{
    Screen::Resize(2560, 1080);
    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    player.Tap(ByMethod("UIPanelKestrelBook.OnClickNext"));
    world.RunSeconds(2, 0.05f);
    ASSERT_EQ(book->currentSeriesNo(), 2);
    const auto shown = book->GetComponentsInChildren<ActorObject>();
    EXPECT_EQ(shown.Count(), book->currentFormation().m_lstKestrelModel.Count());
    player.Screenshot("heroes/book-next-ultrawide");
    Screen::Resize(1280, 720);
}

TEST_F(HeroInfo, ThePieceDrawGivesTheFirstPickFreeAndPricesTheNext)
{
    constexpr int Draw = 501;
    const auto popup = Open<UIPopupPieceGacha>("POPUP_PIECE_GACHA");
    auto ack = P_BM_SHOP_BUY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetId(Draw);
    const int piece = hero->m_kestrelData()->pieceItemID();
    for (int i = 0; i < 5; ++i)
        ack.AddBuyItemList(MakeReward(ERewardType::RW_ITEM, piece, 5 + i));
    popup->InitGacha(ack.Build());
    world.RunSeconds(0.5f, 0.05f);
    const auto ball = [](int i) { return ByField("UIPopupPieceGacha", "m_arGachaObjects", i); };
    // The ball glows in its hero's element, and an element without an effect of its own takes the first's.
    const int element = hero->m_kestrelData()->m_iPropertyID == 6 ? 0 : hero->m_kestrelData()->m_iPropertyID;
    EXPECT_TRUE(player.Sees(InWindow("POPUP_PIECE_GACHA", ByName(Concat("Ball0/Element", element)))));
    player.Screenshot("heroes/piece-draw");

    // The purchase holds the first pick, so there is no way out before it.
    const Target leave = ByMethod("UIPopupPieceGacha.OnClickClose");
    EXPECT_FALSE(player.Sees(leave));

    // The first pick asks nothing, even without crystals.
    UserManager::UserCrystal().Value(0);
    const int held = CommonUI::GetUserItemAmount(piece);
    player.Tap(ball(2));
    EXPECT_EQ(popup->selectedIndex(), 2);
    // Beside the free pick the crystals are told as the player's own, not as what the pick costs.
    EXPECT_TRUE(player.Sees(InWindow("POPUP_PIECE_GACHA", ByText("You hold"))));
    player.Screenshot("heroes/piece-draw-chosen");
    player.Tap(ByText("Take it"));
    world.RunSeconds(2, 0.05f);
    EXPECT_TRUE(player.Sees(ByField("UIPopupPieceGacha", "m_objResult")));
    EXPECT_EQ(CommonUI::GetUserItemAmount(piece), held + 7);
    player.Screenshot("heroes/piece-draw-result");
    // The prize's name stands clear of OK, which lay over all but the tops of its letters.
    const auto named = InWindow("POPUP_PIECE_GACHA", ByField("UIItemIcon", "m_txtName")).Shown();
    ASSERT_EQ(named.Count(), 1);
    const auto ok = InWindow("POPUP_PIECE_GACHA", ByText("OK")).Shown();
    ASSERT_EQ(ok.Count(), 1);
    const Handle<Label> label = named[0]->GetComponent<Label>();
    const Rect box = Canvas::ScreenRectOf(*named[0]), local = named[0]->rect(), ink = label->InkArea();
    const Vector2 scale{box.width / local.width, box.height / local.height};
    const Rect name{box.x + (ink.x - local.x) * scale.x, box.y + (ink.y - local.y) * scale.y, ink.width * scale.x,
                    ink.height * scale.y};
    EXPECT_FALSE(name.Overlaps(Canvas::ScreenRectOf(*ok[0]))) << "the prize's name under OK";
    player.Tap(InWindow("POPUP_PIECE_GACHA", ByText("OK")));
    world.RunSeconds(0.3f, 0.05f);
    EXPECT_FALSE(player.Sees(ball(2)));
    EXPECT_TRUE(player.CanTap(leave));
    // The second pick, the way out and the crystals held share one line, which a narrow phone cannot hold.
    player.ExpectFitsEveryShape("heroes/piece-draw-again");

    // The second costs the price list's entry 1, which the player lacks: the popup says so and sends nothing.
    GoOnline();
    player.Tap(ball(0));
    player.Tap(ByMethod("UIPopupPieceGacha.OnClickGetReward"));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_NOT_ENOUGH_CRYSTAL")));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>());
    player.Back();
}

/// A draw whose product lacks its price list sells no pick after the first, and its way out stays in reach.
TEST_F(HeroInfo, ADrawWithoutAPriceListEndsAfterItsFirstPickAndStillCloses)
{
    constexpr int Unpriced = 9501;
    auto product = MakeRef<ShopBMData>(*ShopBMData::GetTableData(501));
    product->TID = Unpriced;
    product->m_iPriceValue = 987654;
    ASSERT_FALSE(PriceListData::GetTableData(product->m_iPriceValue));
    ShopBMData::AddTableData(Unpriced, product);

    const auto popup = Open<UIPopupPieceGacha>("POPUP_PIECE_GACHA");
    auto ack = P_BM_SHOP_BUY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetId(Unpriced);
    const int piece = hero->m_kestrelData()->pieceItemID();
    for (int i = 0; i < 5; ++i)
        ack.AddBuyItemList(MakeReward(ERewardType::RW_ITEM, piece, 1));
    popup->InitGacha(ack.Build());
    world.RunSeconds(0.5f, 0.05f);
    const auto ball = [](int i) { return ByField("UIPopupPieceGacha", "m_arGachaObjects", i); };
    player.Tap(ball(1));
    player.Tap(ByText("Take it"));
    world.RunSeconds(2, 0.05f);
    player.Tap(InWindow("POPUP_PIECE_GACHA", ByText("OK")));
    world.RunSeconds(0.3f, 0.05f);

    // A second ball may be chosen, but no pick is offered for it, and a pick asked all the same keeps the scene.
    GoOnline();
    player.Tap(ball(3));
    EXPECT_FALSE(player.Sees(ByField("UIPopupPieceGacha", "m_objSummonAgain")));
    popup->OnClickGetReward();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(player.Sees(ByField("UIPopupPieceGacha", "m_objGachaModel")));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>());
    player.Tap(ByMethod("UIPopupPieceGacha.OnClickClose"));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

TEST_F(HeroInfo, AClaimedBookQuestGivesWayToItsSuccessor)
{
    // The first series' collect quest, claimed, with a successor the player is working on.
    const int seriesId = SeriesData::GetSeries(1)->TID;
    const int claimedId = 750000001 + 100 * seriesId;
    const Ref<QuestData> claimed = QuestData::GetMutableTableData(claimedId);
    ASSERT_TRUE(claimed);
    auto successor = MakeRef<QuestData>(*claimed);
    successor->SetTID(claimedId + 2);
    successor->SetConditionValue(10);
    QuestData::AddTableData(successor->TID, successor);
    claimed->SetNextQuestID(successor->TID);
    UserManager::SetQuestInfo(QuestInfo::CreateQuestInfo(successor, QuestInfo::STATE::PROGRESS, 6));
    UserManager::SetQuestInfo(QuestInfo::CreateQuestInfo(claimed, QuestInfo::STATE::PROGRESS, 5));

    const auto book = Open<UIPanelKestrelBook>("KESTREL_BOOK");
    book->InitKestrelBook(1);
    world.RunSeconds(2, 0.05f);
    const auto collectText = [] {
        return ByField("UIPanelKestrelBook", "m_txtQuestKestrelProgress").Shown()[0]->GetComponent<Label>()->text();
    };
    EXPECT_EQ(collectText(), "5/5");

    // Claimed after the cache was built: the book now shows the successor.
    UserManager::SetQuestInfo(QuestInfo::CreateQuestInfo(claimed, QuestInfo::STATE::COMPLETE, 5));
    UserManager::onQuestUpdated.Raise();
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(collectText(), "6/10");
}

} // namespace
} // namespace orvex
