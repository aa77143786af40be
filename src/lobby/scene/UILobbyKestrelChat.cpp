/*
 * Fills the panel of a speaking hero and composes its line. The hero's state decides which line
 * ids are possible, one is drawn at random, and its bracketed symbols give way to the hero's
 * values. m_szPieceMap is shared on the way: gathering the candidates fills it, and the
 * replacement reads it, so that order must stay. The stored UID lets a later click find the hero
 * again.
 */
#include "lobby/scene/UILobbyKestrelChat.h"

#include "foundation/StringData.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UICharacterRarity.h"

namespace orvex {

REFLECT(UILobbyKestrelChat, CachedComponent)
{
    FIELDS(m_txtLevel, m_txtName, m_txtChat, m_compStar, m_txtUpgrade);
    METHODS(OnClickInfo);
}

namespace {

constexpr auto ChatSample1 = "STRING_CODE_KESTREL_CHAT_SAMPLE_1";
constexpr auto ChatSample2 = "STRING_CODE_KESTREL_CHAT_SAMPLE_2";
constexpr auto ChatPieceMap = "STRING_CODE_KESTREL_CHAT_PIECE_MAP";
constexpr auto ChatUpgrade = "STRING_CODE_KESTREL_CHAT_UPGRADE";
constexpr auto ChatEvolution = "STRING_CODE_KESTREL_CHAT_EVOLUTION";
/// Below this step an upgrade is next; from it on, an evolution up to this one.
constexpr int LastUpgradeStep = 5;
constexpr int LastEvolutionToSuggest = 5;

} // namespace

void UILobbyKestrelChat::OpenKestrelChat(const Ref<Character>& charKestrel)
{
    // Hidden first, so a missing hero leaves the panel closed and a new one is filled in before it
    // shows.
    SetActive(false);
    if (!charKestrel)
        return;
    InitCharacter(charKestrel);
    SetActive(true);
}

void UILobbyKestrelChat::InitCharacter(const Ref<Character>& charKestrel)
{
    if (!charKestrel) {
        // 0 stands for no hero; the labels keep their former text.
        m_lCharUID = 0;
        return;
    }
    m_lCharUID = charKestrel->UID();
    m_txtLevel->text(StringData::FormatLevelString(charKestrel->m_iLevel));
    TextEx::SetLocalizedText(m_txtName, charKestrel->name());
    m_txtUpgrade->text("+" + ToText(charKestrel->m_iUpgrade.Value()));
    m_compStar->InitCharacter(charKestrel->m_iEvolution);

    // Level, name, upgrade and stars are already set here, so without a record or a chat label
    // only the line is left out.
    const auto& record = charKestrel->m_kestrelData();
    if (!record || !m_txtChat)
        return;
    // Zero or less once enough pieces are held: 30 needed and 45 held gives -15, which leaves just
    // the sample lines.
    const int missing = charKestrel->needPieceAmount() - record->holdPieceItemCount();
    const List<std::string> candidates = ChatCandidates(charKestrel, record, missing);
    // The two samples are always candidates, so the range is never empty.
    std::string line = StringData::GetLocalizedString(candidates[Random::Range(0, candidates.Count())]);

    const int evolution = charKestrel->m_iEvolution;
    const int upgrade = charKestrel->m_iUpgrade;
    const std::pair<std::string_view, std::string> values[] = {
        {NAME_SYMBOL, StringData::GetLocalizedString(record->m_szName)},
        {JOB_SYMBOL, StringData::GetLocalizedString(KestrelData::PositionToLocalStringID(record->m_ePosition))},
        {NEED_PIECE_SYMBOL, ToText(missing)},
        {MAP_PIECE_SYMBOL, m_szPieceMap},
        {CURRENT_EVOLUTION_SYMBOL, ToText(evolution)},
        {NEXT_EVOLUTION_SYMBOL, ToText(evolution + 1)},
        {CURRENT_UPGRADE_SYMBOL, ToText(upgrade)},
        {NEXT_UPGRADE_SYMBOL, ToText(upgrade + 1)},
    };
    // Tries each symbol whichever line was drawn; one that does not occur leaves the line
    // unchanged.
    for (const auto& [symbol, value] : values)
        line = Text::Replace(line, symbol, value);
    m_txtChat->text(line);
}

List<std::string> UILobbyKestrelChat::ChatCandidates(const Ref<Character>& hero, const Ref<const KestrelData>& record,
                                                     int missing)
{
    List<std::string> candidates = {ChatSample1, ChatSample2};
    if (missing <= 0)
        return candidates;
    // This call also fills m_szPieceMap, which the map line needs for its text.
    if (!GetPieceMap(record).empty())
        candidates.Add(ChatPieceMap);
    // Upgrade 4 suggests an upgrade; upgrade 5 with evolution 5 suggests an evolution; upgrade 5
    // with evolution 6 adds neither.
    if (hero->m_iUpgrade < LastUpgradeStep)
        candidates.Add(ChatUpgrade);
    else if (hero->m_iEvolution <= LastEvolutionToSuggest)
        candidates.Add(ChatEvolution);
    return candidates;
}

std::string UILobbyKestrelChat::GetPieceMap(const Ref<const KestrelData>& record)
{
    // OnPieceMap appends, so without this the maps of the previous hero would stay in front.
    m_szPieceMap.clear();
    // The text is read as soon as this returns, so only maps reported during the call are
    // included.
    CommonUI::GetPieceMap(record,
                          [this](const Ref<const MapAdventureData>& map, int iDiff) { OnPieceMap(map, iDiff); });
    return m_szPieceMap;
}

void UILobbyKestrelChat::OnPieceMap(const Ref<const MapAdventureData>& map, int iDiff)
{
    if (!map || !map->isMissionStage())
        return;
    const std::string name = StringData::GetTextMapName(map, iDiff, true);
    if (name.empty())
        return;
    // The comma goes in front of each name after the first, and only once the name is known not to
    // be empty: "A" and then "B" give "A, B", and a skipped map leaves no stray comma.
    if (!m_szPieceMap.empty())
        m_szPieceMap += ", ";
    m_szPieceMap += name;
}

void UILobbyKestrelChat::OnClickInfo()
{
    // Looked up afresh by UID, so the click opens nothing if the hero can no longer be found.
    const Ref<Character> hero = UserManager::GetCharacter(m_lCharUID);
    if (!hero)
        return;
    if (const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
        screen->InitUserKestrelInfo(hero);
}

} // namespace orvex
