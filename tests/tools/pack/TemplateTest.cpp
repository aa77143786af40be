/*
 * Turns small XML sources into loadable content with a Workshop and checks the results against
 * component and asset types reflected here. The fixture writes a shared theme of constants,
 * definitions and one template. A test adds its own items through Write, opens the workshop and
 * loads a template, an asset or a scene by name, or asks for the errors instead. The XML refers to
 * fields and methods by the names listed in the REFLECT blocks, so the two must change together.
 */
#include "platform/content/TextAsset.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "support/Workshop.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are separate bits, so that names can be joined in XML: ANGRY|SLEEPY is 2 + 4 = 6,
// which is no member by itself.
ENUM(EMood, CALM, ANGRY = 2, SLEEPY = 4);

struct Plaque final : Component {
    static void Describe(Type<Plaque>& type);
    std::string m_text;
    Color m_tint;
    uint8_t m_size = 1;
    BoundEvent<int> onPress;
};

struct Shelf final : Component {
    // One bind on a repeated tile names both fields, and each copy of the tile adds one Place:
    // three tiles give three entries.
    struct Place {
        static void Describe(Type<Place>& type);
        Handle<Node> frame;
        Handle<Plaque> plaque;
    };

    static void Describe(Type<Shelf>& type);
    void OnPick(int index) { calls.push_back("pick " + std::to_string(index)); }
    void OnMood(EMood mood) { calls.push_back(EnumName(mood)); }
    void OnPoint(Handle<Plaque> plaque) { calls.push_back("point " + plaque->m_text); }

    Handle<Plaque> m_title;
    List<Place> m_places;
    // Left out of FIELDS, as it is the log that the three handlers fill in the order of their
    // calls.
    std::vector<std::string> calls;
};

struct Stamp final : Component {
    static void Describe(Type<Stamp>& type);
    void OnWipe() {}
    Handle<Plaque> m_pattern;
    Ref<TextAsset> m_note;
};

struct Deed : Object {
    static void Describe(Type<Deed>& type);
    EMood mood = EMood::CALM;
};

struct Stroll final : Deed {
    static void Describe(Type<Stroll>& type);
    Vector3 goal;
};

struct Habits final : Asset {
    static void Describe(Type<Habits>& type);
    List<Ref<Deed>> deeds;
    Dictionary<std::string, float> weights;
    std::optional<int64_t> limit;
    // The 9 tells whether written hours replace the default or join it: the loaded asset holds 1,
    // 2, 22 and no 9.
    List<int> hours{9};
};

REFLECT(Plaque, Component)
{
    FIELDS(m_text, m_tint, m_size, onPress);
}

REFLECT(Shelf::Place)
{
    FIELDS(frame, plaque);
}

REFLECT(Shelf, Component)
{
    FIELDS(m_title, m_places);
    METHODS(OnPick, OnMood, OnPoint);
}

REFLECT(Stamp, Component)
{
    FIELDS(m_pattern, m_note);
    METHODS(OnWipe);
}

REFLECT(Deed)
{
    FIELDS(mood);
}

REFLECT(Stroll, Deed)
{
    FIELDS(goal);
}

REFLECT(Habits, Asset)
{
    FIELDS(deeds, weights, limit, hours);
}

class TemplateTest : public testing::Test {
protected:
    TemplateTest()
    {
        // The order matters here: warm refers to red before red is defined. Loop and Pool use each
        // other, which is an error only once one of them is used. Sign stands on the fifth line,
        // which one of the expected errors quotes, so a line added above it breaks that case.
        workshop.Write("content/theme.xml", R"xml(<Content folder="Theme">
            <Const name="warm" value="$red"/>
            <Const name="red" value="#ff0000"/>
            <Style name="loud" for="Sign" tint="$warm"/>
            <Define name="Sign" tint="#0000ff"><Plaque m_tint="$tint" anchor="center"/></Define>
            <Define name="Board" title="">
              <Node size="400 200">
                <Sign if="$title" text="$title" bind="m_title" anchor="fill-top" height="40" margin="10 4"/>
                <Node name="Body"><Slot/></Node>
                <Node name="Foot"><Slot name="foot"><Node name="Blank"/></Slot></Node>
              </Node>
            </Define>
            <Define name="Loop"><Node><Pool/></Node></Define>
            <Define name="Pool"><Loop/></Define>
            <Template name="Parts/Tile" caption="plain"><Node><Sign text="$caption"/></Node></Template>
        </Content>)xml");
    }

    void Write(const std::string& items)
    {
        workshop.Write("content/a.xml", "<Content folder='UI'>\n" + items + "</Content>");
    }

    // Must stay above workshop, which is built with it.
    World world;
    Workshop workshop{world};
};

TEST_F(TemplateTest, ATemplateIsBuiltFromTheThemeAndBoundToItsComponent)
{
    // $i counts the copies from 0 and $n from 1: the names run from Tile0 to Tile2, and n * 5 in
    // two digits gives 05, 10 and 15. The tiles name no slot and land in Body, while the Sign asks
    // for the slot foot.
    Write(R"xml(<Template name="Shelf">
        <Board component="Shelf" title="Tea" layer="UI" width="500">
          <Use template="Tile" count="3" caption="No. ${n * 5:02}" name="Tile$i" bind="m_places.frame m_places.plaque"/>
          <Sign slot="foot" name="Key" style="loud" press="OnPick; OnPick(7); OnMood(ANGRY); OnPoint(@Tile2)"/>
          <Edit node="Tile1" active="false"/>
        </Board>
      </Template>)xml");
    const Ref<Template> source = workshop.Open()->Load<Template>("UI/Shelf");
    EXPECT_FALSE(source->root()->activeInHierarchy());

    const Handle<Node> root = Instantiate(source);
    const Handle<Shelf> shelf = root->GetComponent<Shelf>();
    EXPECT_EQ(root->name(), "Shelf");
    EXPECT_EQ(shelf->m_title->m_text, "Tea");
    EXPECT_EQ(shelf->m_title->m_tint, Color::blue);
    // The use sets a width of 500 over the 400 of the definition, and a margin of 10 on both sides
    // leaves 480. The top of a parent 200 high lies at 100, and 4 less is the 96 below.
    EXPECT_EQ(shelf->m_title->node()->size(), Vector2(480, 40));
    EXPECT_EQ(shelf->m_title->node()->localPosition(), Vector3(0, 96, 0));

    ASSERT_EQ(shelf->m_places.Count(), 3);
    EXPECT_EQ(shelf->m_places[0].plaque->m_text, "No. 05");
    EXPECT_EQ(shelf->m_places[2].frame, root->Find("Body/Tile2"));
    EXPECT_EQ(shelf->m_places[2].plaque->node()->layer(), Layers::UI);
    EXPECT_FALSE(shelf->m_places[1].frame->activeSelf());

    // Blank is what the slot holds when nothing is put there; Key takes its place.
    EXPECT_FALSE(root->Find("Foot/Blank"));
    const Handle<Plaque> key = root->Find("Foot/Key")->GetComponent<Plaque>();
    EXPECT_EQ(key->m_tint, Color::red);
    // OnPick without brackets receives the raised 3, while the other calls use the arguments
    // written in the XML. @Tile2 reaches OnPoint as the Plaque of that node, and the calls run in
    // the order written.
    key->onPress.Raise(3);
    EXPECT_THAT(shelf->calls, ElementsAre("pick 3", "pick 7", "ANGRY", "point No. 15"));
}

TEST_F(TemplateTest, AnyReflectedAssetIsWrittenAsARecord)
{
    // Using Walk puts its deeds entry, and the hours that Extend adds, into the asset around it.
    // Dog is the second round, so $n is 2: the goal becomes 2 2 3, and 2$x is joined as text to
    // 22, after the listed 1 and 2.
    Write(R"xml(<Fragment name="Walk" x="0"><deeds class="Stroll" goal="$x 2 3"/></Fragment>
        <Extend name="Walk"><hours value="2$x"/></Extend>
        <For each="Cat, Dog" as="pet">
          <Asset class="Habits" name="$pet.asset" limit="-5000000000" hours="1, 2" weights.far="0.25">
            <deeds mood="ANGRY|SLEEPY"/>
            <Walk x="$n"/>
            <weights key="near" value="0.5"/>
          </Asset>
        </For>)xml");
    const Ref<Habits> dog = workshop.Open()->Load<Habits>("UI/Dog.asset");

    EXPECT_EQ(dog->name(), "Dog");
    // This lies below the lowest 32-bit value, about -2.1 billion, so a narrower number anywhere
    // on the way would show.
    EXPECT_EQ(dog->limit, -5000000000);
    EXPECT_THAT(dog->hours, ElementsAre(1, 2, 22));
    // One weight is written as an attribute and the other as an element with a key. Both reach the
    // same dictionary, and 0.25 + 0.5 is exact in a float.
    EXPECT_EQ(dog->weights["far"] + dog->weights["near"], 0.75f);
    ASSERT_EQ(dog->deeds.Count(), 2);
    EXPECT_EQ(ToInt(dog->deeds[0]->mood), 6);
    EXPECT_EQ(Cast<Stroll>(dog->deeds[1])->goal, Vector3(2, 2, 3));
}

TEST_F(TemplateTest, ASceneLoadsWhileItsBundleIsOpenAndItsLinksOutliveIt)
{
    // The links name their targets in different ways: a node that comes later in the scene, a
    // template beside the scene, one text by its short and its full name, and a template that
    // refers to itself.
    Write(R"xml(<Text name="note.txt">Hello</Text>
        <Template name="Self"><Plaque text="mould" component="Stamp" m_pattern="Self" unbound="m_note OnWipe"/></Template>
        <Scene name="Attic">
          <Stamp name="First" m_pattern="@Second" m_note="note.txt"/>
          <Plaque name="Second" component="Stamp" m_pattern="./Self" m_note="UI/note.txt" position="1 2 3"/>
        </Scene>)xml");
    const Ref<Bundle> bundle = workshop.Open();
    ASSERT_TRUE(SceneManager::Load("Attic"));
    // All that is read below is read after the bundle has gone, so it rests on the links that the
    // loaded scene holds.
    bundle->Unload();
    EXPECT_FALSE(SceneManager::CanLoad("Attic"));

    const auto first = SceneManager::FindNode("/First")->GetComponent<Stamp>();
    const auto second = SceneManager::FindNode("/Second")->GetComponent<Stamp>();
    EXPECT_EQ(first->m_pattern->node()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->m_note, second->m_note);
    EXPECT_EQ(first->m_note->text(), "Hello");
    EXPECT_EQ(Instantiate(second->m_pattern)->m_text, "mould");
    // The template's link to itself leads back to the same Plaque and not to a copy.
    EXPECT_EQ(second->m_pattern->GetComponent<Stamp>()->m_pattern, second->m_pattern);
}

TEST_F(TemplateTest, FaultsAreRefusedWithFileAndLine)
{
    // Each pair holds a faulty element and a part of the message that it must give. A fault that
    // shows inside a definition, such as the tint, is reported at the use and quotes the
    // definition's line as well.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node a=1/>", "Error parsing element attribute"},
        {"<Sing/>", "<Sing> is no definition"},
        {"<Node component='Nope'/>", "unknown component 'Nope'"},
        {"<Sign txt='x'/>", "'txt' is no field of Plaque"},
        {"<Sign tint='mauvish'/>", "is no colour (in <Sign>, content/theme.xml:5)"},
        {"<Sign m_size='256'/>", "does not fit"},
        {"<Sign style='quiet'/>", "unknown style 'quiet'"},
        {"<Sign text='$who'/>", "unknown variable '$who'"},
        {"<Sign anchor='middle'/>", "unknown anchor"},
        {"<Board><Sign slot='head'/></Board>", "unknown slot 'head'"},
        {"<Loop/>", "uses itself"},
        {"<Use template='Gone'/>", "there is no template 'Gone.prefab'"},
        {"<Sign bind='m_title'/>", "no enclosing component declares the field 'm_title'"},
        {"<Shelf><Node bind='m_title'/></Shelf>", "nothing for a field of type"},
        {"<Board component='Shelf' title='a'><Sign bind='m_title'/></Board>", "bound twice"},
        {"<Sign press='OnPick'/>", "declares the method 'OnPick'"},
        {"<Shelf><Sign press='OnMood(GLAD)'/></Shelf>", "'GLAD' is no member of EMood"},
        {"<Stamp m_pattern='@nobody'/>", "there is no node @nobody"},
        {"<Stamp m_pattern='Theme/Parts/Tile'/>", "gives no Plaque"},
        {"<Stamp unbound='m_nothing'/>", "'m_nothing' is no member of Stamp"},
        {"<Stamp m_note='gone.txt' unbound='m_pattern OnWipe'/>", "there is no asset 'UI/gone.txt'"},
        {"<Stamp unbound='m_note OnWipe'/>", "Stamp leaves unbound: m_pattern"},
        {"<Stamp unbound='m_note m_pattern'/>", "nothing calls Stamp.OnWipe"},
        {"<Shelf><Node bind='m_places.frame'/></Shelf>", "leaves unbound: m_places.plaque m_title"},
    };
    for (const auto& [xml, reason] : cases) {
        Write(std::string("<Template name='T'><Node>\n") + xml + "\n</Node></Template>");
        const std::string errors = workshop.Errors();
        // The fault at the use must lead the report, so an error placed elsewhere cannot stand in
        // for it.
        EXPECT_THAT(errors, testing::StartsWith("content/a.xml:3: ")) << xml;
        EXPECT_THAT(errors, HasSubstr(reason)) << xml;
    }
}

} // namespace
} // namespace orvex
