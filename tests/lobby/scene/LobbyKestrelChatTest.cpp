/*
 * Checks the chat that a hero opens in the lobby and the row of equipment slots that a tutorial
 * narrows to one. The chat test opens the same window many times with one hero, gathers the
 * distinct lines and then examines them together. The slot test sets a static target, spawns the
 * row and compares each child with the expected index. Both tests put the static state they
 * changed back at their end.
 */
#include "battle/stage/tutorial/TutorialLobby.h"
#include "lobby/scene/UILobbyKestrelChat.h"
#include "lobby/scene/UITutorialKestrelEquipSelect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

class LobbyKestrelChat : public WindowTest {
protected:
    // Reads the first visible match, so the field has to be on screen when this is called.
    std::string TextOf(const std::string& field) const
    {
        return ByField("UILobbyKestrelChat", field).Shown()[0]->GetComponent<Label>()->text();
    }
};

} // namespace

TEST_F(LobbyKestrelChat, AHeroShortOfPiecesTellsWhatItsNextUpgradeTakes)
{
    const auto& [id, record] = *KestrelData::dataDictionary().begin();
    // The hero has UID 77 and stands at upgrade 4, which is where the expected charUID and the
    // text \"+4\" come from.
    const auto hero = Character::CreateKestrelLevel(77, id, 12, 2, 4);
    UserManager::userKestrels().Add(hero->UID(), hero);
    const auto chat = Spawn<UILobbyKestrelChat>("010_Bundles/UI/Lobby/KestrelChat", windows);
    // The line about missing pieces depends on this shortage, so the test stops here if the
    // table's first hero does not have it.
    ASSERT_GT(hero->needPieceAmount(), record->holdPieceItemCount());

    std::set<std::string> lines;
    // The line differs from one opening to the next, and the set keeps each text once. If the four
    // lines are equally likely, 40 openings miss one of them about once in 25,000 runs.
    for (int i = 0; i < 40; ++i) {
        chat->OpenKestrelChat(hero);
        lines.insert(TextOf("m_txtChat"));
    }
    EXPECT_EQ(chat->charUID(), 77);
    EXPECT_EQ(TextOf("m_txtUpgrade"), "+4");
    EXPECT_EQ(lines.size(), 4u) << "the two samples, the maps of the pieces and the upgrade";
    const bool speaksOfTheNextStep = std::any_of(
        lines.begin(), lines.end(), [](const std::string& line) { return line.find("+5") != std::string::npos; });
    EXPECT_TRUE(speaksOfTheNextStep);
    // The text \"), [\" can only appear where one bracketed map name ends and another begins, so
    // finding it shows that more than one map is listed.
    const bool namesTheMaps = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Millbrook Meadow") != std::string::npos && line.find("), [") != std::string::npos;
    });
    EXPECT_TRUE(namesTheMaps) << "several maps, joined by commas";
    for (const auto& line : lines) {
        // A symbol left in a line would mean that its placeholder was not replaced by the hero's
        // own value.
        for (const auto* symbol : {UILobbyKestrelChat::NAME_SYMBOL, UILobbyKestrelChat::JOB_SYMBOL,
                                   UILobbyKestrelChat::NEED_PIECE_SYMBOL, UILobbyKestrelChat::NEXT_UPGRADE_SYMBOL})
            EXPECT_EQ(line.find(symbol), std::string::npos) << line;
    }
    player.Screenshot("lobby/kestrel-chat");

    chat->OpenKestrelChat(nullptr);
    EXPECT_FALSE(chat->activeSelf());
    UserManager::userKestrels().Clear();
}

TEST_F(LobbyKestrelChat, TheEquipmentTutorialOffersOnlyItsSlot)
{
    struct Case {
        KESTREL_EQUIP target;
        int shown;
    };
    // COUNT names no slot of its own, and the row is then expected to show slot 0.
    for (const auto [target, shown] : {Case{KESTREL_EQUIP::GLOVE, 4}, Case{KESTREL_EQUIP::COUNT, 0}}) {
        TutorialLobby::TutorialTargetKestrelEquipKind = target;
        const auto choice = Spawn("010_Bundles/UI/Lobby/TutorialEquipSelect");
        player.Step();
        const Handle<Node> row = choice->GetComponentInChildren<UITutorialKestrelEquipSelect>()->node();
        // Every child is compared, so the expected slot must be active and all the others
        // inactive.
        for (int slot = 0; slot < row->childCount(); ++slot)
            EXPECT_EQ(row->GetChild(slot)->activeSelf(), slot == shown) << EnumName(target) << " " << slot;
        Destroy(choice);
    }
    TutorialLobby::TutorialTargetKestrelEquipKind = KESTREL_EQUIP::COUNT;
}

} // namespace orvex
