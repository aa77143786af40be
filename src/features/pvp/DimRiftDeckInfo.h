#pragma once

#include "features/pvp/DimRiftDeck.h"
#include "protocol/rift/Rift.h"

namespace orvex {

/// A rift deck with all that a battle needs to rebuild it without its owner. It travels between players as an MS-NRBF
/// stream in Base64, so the fields and their order are a wire format. Every function gives nothing for nothing.
class DimRiftDeckInfo final : public Object {
public:
    static void Describe(Type<DimRiftDeckInfo>& type);

    class KestrelInfo final : public Object, public DimRiftKestrelInfo {
    public:
        static void Describe(Type<KestrelInfo>& type);

        static Ref<KestrelInfo> CreateKestrelInfo(const Ref<Character>& hero);
        void InitKestrelInfo(const Character& hero);
    };

    static Ref<DimRiftDeckInfo> CreateDimRiftDeckInfo(int iCombatPower, std::string_view szNickname,
                                                      const List<Ref<Character>>& lstHeroes);
    /// Of those of the deck's heroes that the player owns.
    static Ref<DimRiftDeckInfo> CreateDimRiftDeckInfo(int iCombatPower, std::string_view szNickname, const IDeck& deck);

    std::string ToBinary() const;
    static std::string ToBinary(const DimRiftDeckInfo& deckInfo) { return deckInfo.ToBinary(); }
    static std::string ToBinary(int iCombatPower, std::string_view szNickname, const List<Ref<Character>>& lstHeroes);
    /// The text comes from another player and may be anything. Nothing unless it is a complete snapshot.
    static Ref<DimRiftDeckInfo> FromBinary(std::string_view szText);

    static std::optional<S_DIM_RIFT_DECK> RiftDeckInfoToServer(const Ref<const DimRiftDeckInfo>& deckInfo);
    static std::optional<S_DIM_RIFT_DECK> RiftMyDeckInfoToServer(const Ref<const DimRiftDeck>& deck);
    /// The record's combat power and nickname win over the snapshot's.
    static Ref<DimRiftDeckInfo> RiftDeckInfoToClient(const S_DIM_RIFT_DECK& serverDeck);
    /// Nothing unless the snapshot fills all five slots.
    static Ref<DimRiftEnemyDeck> CreateEnemyDeck(const Ref<const DimRiftDeckInfo>& deckInfo);

    /// This client leaves it empty.
    std::optional<std::string> UID;
    int CombatPower = 0;
    std::optional<std::string> Nickname;
    /// In slot order. An entry may be empty.
    List<Ref<KestrelInfo>> KestrelInfoList;

private:
    /// The slots of the array behind the list, as it is written.
    int m_listCapacity = 0;
};

} // namespace orvex
