#pragma once

#include "foundation/CachedComponent.h"

namespace orvex {

class Character;
class KestrelData;
class Label;
class MapAdventureData;
class UICharacterRarity;

/// One of the player's heroes speaks in the lobby: its level, name, upgrade and stars, and a line picked at random,
/// some of which tell how to grow the hero.
class UILobbyKestrelChat final : public CachedComponent {
public:
    static constexpr auto NAME_SYMBOL = "[name]";
    static constexpr auto JOB_SYMBOL = "[job]";
    static constexpr auto NEED_PIECE_SYMBOL = "[need_piece]";
    static constexpr auto MAP_PIECE_SYMBOL = "[map_piece]";
    static constexpr auto CURRENT_EVOLUTION_SYMBOL = "[cur_evolution]";
    static constexpr auto NEXT_EVOLUTION_SYMBOL = "[next_evolution]";
    static constexpr auto CURRENT_UPGRADE_SYMBOL = "[cur_upgrade]";
    static constexpr auto NEXT_UPGRADE_SYMBOL = "[next_upgrade]";

    static void Describe(Type<UILobbyKestrelChat>& type);

    void OpenKestrelChat(const Ref<Character>& charKestrel);
    void InitCharacter(const Ref<Character>& charKestrel);
    std::string GetPieceMap(const Ref<const KestrelData>& record);
    void OnPieceMap(const Ref<const MapAdventureData>& map, int iDiff);
    void OnClickInfo();

    int64_t charUID() const { return m_lCharUID; }

private:
    /// The ids of the lines that this hero may say.
    List<std::string> ChatCandidates(const Ref<Character>& hero, const Ref<const KestrelData>& record, int missing);

    Handle<Label> m_txtLevel;
    Handle<Label> m_txtName;
    Handle<Label> m_txtChat;
    Handle<UICharacterRarity> m_compStar;
    Handle<Label> m_txtUpgrade;
    int64_t m_lCharUID = 0;
    std::string m_szPieceMap;
};

} // namespace orvex
