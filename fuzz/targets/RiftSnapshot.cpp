#include "features/pvp/DimRiftDeckInfo.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "platform/io/Encoding.h"
#include "state/UserManager.h"
#include "state/character/Character.h"

namespace orvex {

// Another player's rift deck, as it comes inside a server's record: the bytes are the snapshot's stream, which
// travels in Base64. A snapshot that is taken becomes an enemy deck whose heroes a battle can field, and writes out
// a snapshot that is taken again.
FUZZ_TARGET(RiftSnapshot)
{
    fuzz::LiveClient::Get();
    const S_DIM_RIFT_DECK record = S_DIM_RIFT_DECK::CreateBuilder()
                                       .SetCombatPower(1000)
                                       .SetNick("Rival")
                                       .SetDeckInfo(Base64::Encode(input))
                                       .Build();
    const Ref<DimRiftDeckInfo> snapshot = DimRiftDeckInfo::RiftDeckInfoToClient(record);
    if (!snapshot)
        return;
    fuzz::Expect(DimRiftDeckInfo::FromBinary(snapshot->ToBinary()) != nullptr,
                 "A taken snapshot is refused once written");

    Guard("Rift enemy deck", [&] {
        if (const Ref<DimRiftEnemyDeck> deck = DimRiftDeckInfo::CreateEnemyDeck(snapshot)) {
            static_cast<void>(deck->GetCombatPower());
            for (int slot = 0; slot < DimRiftDeck::SIZE; ++slot) {
                if (const Ref<Character> hero = deck->GetCharacter(slot))
                    static_cast<void>(hero->RefreshTotalSkillCombatPower());
            }
        }
    });
}

// Snapshots of the veteran's own heroes, one to five at a time.
FUZZ_SEEDS(RiftSnapshot)
{
    fuzz::LiveClient::Get();
    const List<Ref<Character>> heroes = UserManager::lstSortedUserKestrels();
    std::vector<Bytes> seeds;
    for (const int count : {1, 3, 5}) {
        List<Ref<Character>> deck = heroes;
        deck.RemoveRange(std::min(count, deck.Count()), std::max(deck.Count() - count, 0));
        seeds.push_back(Base64::Decode(DimRiftDeckInfo::ToBinary(12345, "Rival", deck)).value());
    }
    return seeds;
}

} // namespace orvex
