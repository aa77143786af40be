/*
 * Checks pieces of the battle HUD one at a time, with no battle running: the damage meter's
 * shortened totals, a floating number's reach and settled place, the saved camera, the skill
 * bubbles and the tooltip's text. Where a test needs a live piece, it spawns it from content,
 * steps the fixture's world by hand and reads the result back from nodes and rectangles. The
 * number formats and tooltip texts come from static calls and need no spawned piece. Order matters
 * in the bubble tests, since what shows depends on the time run and on who spoke first.
 */
#include "hud/UIAdventureHUD.h"
#include "hud/UIBtnDmgMeter.h"
#include "hud/floating/UIFloatingSCT.h"
#include "hud/floating/UISpeechBubble.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Destruction.h"
#include "platform/ui/Canvas.h"
#include "support/Content.h"
#include "support/GameContent.h"
#include "support/Workshop.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/skills/SkillData.h"
#include "tables/records/skills/SkillEffectData.h"

namespace orvex {
namespace {

using HudParts = GameContentTest;

TEST(DamageMeterButton, ShortensLargeTotals)
{
    // Below a thousand the total is rounded up, not to the nearest: 999.2 reads "1000", and takes
    // no K although it now has four digits. Thousands keep one decimal and millions two, with
    // trailing zeros dropped, so 2000000 is "2M".
    const std::pair<float, std::string> cases[] = {{0, "0"},       {999.2f, "1000"},   {1234, "1.2K"},
                                                   {1500, "1.5K"}, {1234567, "1.23M"}, {2000000, "2M"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(UIBtnDmgMeter::ValueToString(value), text) << value;
}

/// A number reaches as high as its clip pops it and as far as the clip moves it from its first key to its last, in the
/// state that plays: a clip that starts above its place, or a state of a layer above with keys of its own, made it
/// reach as high as the highest key of any state.
TEST_F(HudParts, ANumbersReachIsHowFarItsPlayingClipMovesIt)
{
    const Workshop workshop(world);
    for (const char* path : {"theme/Text.xml", "pictures/Theme.yaml"})
        workshop.Borrow(std::string("content/") + path);
    // The keys are chosen so that each wrong reading gives another sum. The right one is 45 + 36 =
    // 81; taking the highest key instead of the distance from first to last gives 45 + 46 = 91,
    // and counting the Flash state's key gives 245.
    workshop.Write("content/Number.xml", R"(<Content><Template name="Number">
      <Node component="UIFloatingSCT" size="0" unbound="m_textDesc m_textSCTOption OnAnimationEnd OnDamageTutorial">
        <Node name="Motion" component="Animator" size="0">
          <controller>
            <states name="Pop">
              <clip length="1">
                <tracks property="Scale" keys="0 0.4 0.4 0.4, 0.1 1.5 1.5 1.5, 0.22 1 1 1"/>
                <tracks property="At" keys="0 0 10, 0.22 0 18, 1 0 46"/>
              </clip>
            </states>
            <states name="Flash" layer="1"><clip length="1"><tracks property="At" keys="0 0 200"/></clip></states>
          </controller>
          <Label name="Value" size="160 30" bind="m_textSCT"/>
        </Node>
      </Node></Template></Content>)");
    const Handle<UIFloatingSCT> number =
        Instantiate(workshop.Open()->Load<Template>("Number.prefab"))->GetComponent<UIFloatingSCT>();
    world.Step();
    // 30 high at its pop's 1.5, then 36 up from where it starts.
    EXPECT_FLOAT_EQ(number->ReachOnScreen(), 30 * 1.5f + 36);
}

/// Where a number stands at the size that it settles at is where its clip draws it at its full size, whatever it scales
/// it by now, as it pops from small to large and back.
TEST_F(HudParts, ANumbersSettledPlaceIsWhereItStandsAtItsFullSize)
{
    const auto number = Spawn<UIFloatingSCT>(UIFloatingSCT::DAMAGE_SCT);
    number->node()->position({300, 200, 0});
    const Handle<Node> motion = number->node()->Find("Motion");
    // Sets the scaled node apart from the number's own node, so that undoing the scale about the
    // wrong one of the two would miss the expected place.
    motion->localPosition({0, 8, 0});
    const Handle<Node> value = motion->Find("Value");
    motion->localScale(Vector3::one);
    // Taken at scale one, before the loop changes it: the expected answer for every scale below.
    const Rect full = Canvas::ScreenRectOf(*value);
    // Alike on both axes, as the clips scale it, and apart, each axis undone on its own.
    for (const Vector3 scale : {Vector3::one * 0.4f, Vector3::one * 0.73f, Vector3::one, Vector3::one * 1.3f,
                                Vector3{0.5f, 1.2f, 1}, Vector3{1.4f, 0.8f, 1}}) {
        SCOPED_TRACE(Format("{0} x {1}", scale.x, scale.y));
        motion->localScale(scale);
        // The input is the rectangle as drawn at this scale. At 0.5 x 1.2 it comes in at half the
        // width and 1.2 times the height, and both must be undone.
        const Rect settled = number->SettledOnScreen(Canvas::ScreenRectOf(*value));
        EXPECT_NEAR(settled.x, full.x, 1e-3f);
        EXPECT_NEAR(settled.y, full.y, 1e-3f);
        EXPECT_NEAR(settled.width, full.width, 1e-3f);
        EXPECT_NEAR(settled.height, full.height, 1e-3f);
    }
    // An empty rectangle could match at every scale and prove nothing.
    EXPECT_GT(full.height, 0);
}

TEST_F(HudParts, AHudThatNeverSawItsBattleLeavesTheSavedCameraAlone)
{
    // A HUD that stored a camera index of its own on its way out would overwrite this 2.
    Vorn5DataManager::SavedCameraIndex(2);
    const auto hud = Spawn<UIAdventureHUD>("010_Bundles/UI/Ingame/AdventureHUD");
    world.Step();
    Destroy(hud->node());
    // Read only after another step, so that anything the HUD does while it is destroyed has
    // happened by then.
    world.Step();
    EXPECT_EQ(Vorn5DataManager::SavedCameraIndex(), 2);
}

TEST_F(HudParts, ASkillBubbleOutlastsItsWarning)
{
    const auto bubble = Spawn<UISpeechBubble>("010_Bundles/UI/Ingame/SkillBubble");
    world.Step();
    const auto shown = [&](const char* part) { return bubble->node()->Find(part)->activeInHierarchy(); };

    // The warning's 2 seconds come first and the 1.2 seconds count from its end. The checks fall
    // at 1.9 s, 2.1 s and 3.3 s, just either side of the warning's end at 2 s and just past the
    // bubble's at 3.2 s.
    bubble->ShowBubble("Quake", 2, 1.2f);
    world.RunSeconds(1.9f);
    EXPECT_TRUE(shown("Bubble/Warning"));
    world.RunSeconds(0.2f);
    EXPECT_FALSE(shown("Bubble/Warning"));
    EXPECT_TRUE(shown("Bubble"));
    world.RunSeconds(1.2f);
    EXPECT_FALSE(shown("Bubble"));

    // With no warning time the bubble shows straight away and its warning part stays hidden.
    bubble->ShowBubble("Slash", 0, 1.2f);
    world.Step();
    EXPECT_TRUE(shown("Bubble"));
    EXPECT_FALSE(shown("Bubble/Warning"));
    bubble->InitBubble();
    EXPECT_FALSE(shown("Bubble"));
}

TEST_F(HudParts, TwoBubblesSideBySideStandApartWhileBothShow)
{
    const auto first = Spawn<UISpeechBubble>("010_Bundles/UI/Ingame/SkillBubble");
    const auto second = Spawn<UISpeechBubble>("010_Bundles/UI/Ingame/SkillBubble");
    const auto third = Spawn<UISpeechBubble>("010_Bundles/UI/Ingame/SkillBubble");
    first->node()->position({400, 300, 0});
    second->node()->position({430, 310, 0});
    third->node()->position({700, 300, 0});
    world.Step();
    // A bubble's position is the middle of its lower edge, so its rectangle reaches half a width
    // to each side and upwards from there.
    const auto place = [](const Handle<UISpeechBubble>& bubble) {
        const Vector3 at = bubble->node()->position();
        const Vector2 size = bubble->node()->size();
        return Rect(at.x - size.x / 2, at.y, size.x, size.y);
    };
    const List<UISpeechBubble::Spoken> all{{first, std::nullopt}, {second, std::nullopt}, {third, std::nullopt}};

    // Shown a step before the others, so that it counts as the earlier speaker and keeps its
    // place.
    first->ShowBubble("Smash", 0, 1.2f);
    world.Step();
    second->ShowBubble("Smash", 0, 1.2f);
    third->ShowBubble("Smash", 0, 1.2f);
    // The one lower on the screen but shown later rises above the first, which keeps its place.
    for (int frame = 0; frame < 3; ++frame)
        UISpeechBubble::Spread(all);
    EXPECT_EQ(place(first).y, 300);
    EXPECT_FALSE(place(first).Overlaps(place(second)));
    EXPECT_GT(place(second).y, place(first).yMax());
    EXPECT_EQ(place(third).y, 300) << "one that covers nobody stays";

    // Spreading must start from the place each bubble was given, not from where the last call
    // moved it, or the second would stay raised.
    first->InitBubble();
    UISpeechBubble::Spread(all);
    EXPECT_EQ(place(second).y, 310) << "it goes back once the other is gone";
    second->InitBubble();
    second->ShowBubble("Slash", 0, 1.2f);
    UISpeechBubble::Spread(all);
    EXPECT_EQ(place(second).y, 310);
}

// Sets just the unit, the reference and the first value; all else keeps its defaults.
Ref<SkillEffectData> Effect(SkillEffectData::EFFECT_VALUE_UNIT unit, SkillEffectData::EFFECT_VALUE_REF reference,
                            double value)
{
    const auto effect = MakeRef<SkillEffectData>();
    effect->m_eEffectValueUnit = unit;
    effect->m_eEffectValueRef = reference;
    effect->m_dEffectValue1 = value;
    return effect;
}

TEST_F(HudParts, ASkillsTextFillsItsTagsWithTheSkillsNumbers)
{
    using UNIT = SkillEffectData::EFFECT_VALUE_UNIT;
    using REF = SkillEffectData::EFFECT_VALUE_REF;
    const auto skill = MakeRef<SkillData>();
    skill->m_eSkillType = SkillData::TYPE::NORMAL;
    // Covers each way a tag can resolve. [v1] counts from one and takes "4", [v3] is past the two
    // strings and vanishes, and [EFFECT_VALUE_2] stays as written because there is one effect.
    skill->m_szDesc = "Hits [EFFECT_VALUE_1] and [EFFECT_VALUE_2] for [v1], [v3][v1]";
    skill->m_arrStringVs = {"4", "5"};
    skill->m_arrEffects = {Effect(UNIT::PERCENTAGE, REF::TARGET_MAX_HP, 12.34)};
    const std::string body = "Hits 12.3% and [EFFECT_VALUE_2] for 4, 4";
    EXPECT_EQ(UISkillTooltipEx::GetLocalizedSkillDesc(skill, nullptr, false),
              "\n\n<color=#FFD166>" + body + "</color>");

    // The type and cool-down lines appear for an active skill; the normal one above had just the
    // two line breaks before its body.
    skill->m_eSkillType = SkillData::TYPE::ACTIVE;
    skill->m_fCoolTime = 2.5f;
    EXPECT_EQ(UISkillTooltipEx::GetLocalizedSkillDesc(skill, nullptr, false),
              "Active skill\nCool-down 2.5s\n\n<color=#FFD166>" + body + "</color>");

    // With both leading arguments null, a share of an attack value or of the target's health still
    // reads as a percentage, while a share of SELF_MAX_HP reads "0". CLONE_COUNT_1 and a null
    // effect give empty text.
    const std::tuple<Ref<SkillEffectData>, std::string> values[] = {
        {Effect(UNIT::ABSOLUTE, REF::NONE, 2), "2"},
        {Effect(UNIT::PERCENTAGE, REF::TARGET_ATTACK_PHYSIC, 15), "15%"},
        {Effect(UNIT::PERCENTAGE, REF::CASTER_ATTACK_PHYSIC, 30), "30%"},
        {Effect(UNIT::PERCENTAGE, REF::SELF_MAX_HP, 10), "0"},
        {Effect(UNIT::PERCENTAGE, REF::CLONE_COUNT_1, 10), ""},
        {nullptr, ""},
    };
    for (const auto& [effect, text] : values)
        EXPECT_EQ(UISkillTooltipEx::GetSkillEffectValueDesc(nullptr, nullptr, effect), text);
}

} // namespace
} // namespace orvex
