/*
 * Turns a rift deck into a text that another player's client can rebuild, and back. On the way
 * out, heroes are copied into plain records, written as a binary stream and encoded in Base64. On
 * the way in, FromBinary refuses whatever is too long, undecodable or incomplete, and
 * CreateEnemyDeck builds heroes from what is left. The server record carries the combat power and
 * nickname beside the text.
 */
#include "features/pvp/DimRiftDeckInfo.h"

#include "platform/io/Encoding.h"
#include "platform/runtime/Math.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "tables/Serializer.h"

namespace orvex {

namespace {

/// A snapshot of five heroes takes under 3 KB.
constexpr size_t MaxTextLength = 64 * 1024;

// Both lists must have one entry for each orb slot, since InitKestrelInfo writes a 0 for an empty
// slot instead of leaving it out.
bool HasAllOrbSlots(const DimRiftKestrelInfo& hero)
{
    return hero.OrbID.Count() == Character::MAX_ORB_SLOT_COUNT &&
           hero.OrbSerial.Count() == Character::MAX_ORB_SLOT_COUNT;
}

} // namespace

REFLECT(DimRiftDeckInfo)
{
    // The order of the names here is part of the written format; moving one changes the stream
    // that other clients read.
    FIELDS(UID, CombatPower, Nickname, KestrelInfoList);
}

REFLECT(DimRiftDeckInfo::KestrelInfo)
{
    FIELDS(Id, Evolution, Enchant, Equip1Lv, Equip2Lv, Equip3Lv, Equip4Lv, Equip5Lv, Equip6Lv);
    FIELDS(Skill1Lv, Skill2Lv, Skill3Lv, Skill4Lv, Skill5Lv, Skill6Lv, Exp, OrbID, OrbSerial);
}

Ref<DimRiftDeckInfo::KestrelInfo> DimRiftDeckInfo::KestrelInfo::CreateKestrelInfo(const Ref<Character>& hero)
{
    if (!hero)
        return nullptr;
    const auto info = MakeRef<KestrelInfo>();
    info->InitKestrelInfo(*hero);
    return info;
}

void DimRiftDeckInfo::KestrelInfo::InitKestrelInfo(const Character& hero)
{
    Id = hero.charID();
    Evolution = hero.m_iEvolution;
    Enchant = hero.m_iUpgrade;
    Exp = hero.m_iExp;

    int equip = 0;
    // The counter advances with the pointer list, so Equip1Lv takes equipment slot 0 and Equip6Lv
    // slot 5. The order of the list is what ties field to slot.
    for (uint8_t* grade : {&Equip1Lv, &Equip2Lv, &Equip3Lv, &Equip4Lv, &Equip5Lv, &Equip6Lv})
        *grade = hero.GetEquipGrade(Character::EQUIP(equip++));

    // Slot 0 is the normal attack, which has no levels.
    int skill = 1;
    // Counting starts at 1, so Skill1Lv takes m_iSkillLevel[1] and Skill6Lv takes
    // m_iSkillLevel[6].
    for (int* level : {&Skill1Lv, &Skill2Lv, &Skill3Lv, &Skill4Lv, &Skill5Lv, &Skill6Lv})
        *level = hero.m_iSkillLevel[skill++];

    // Cleared first, so that filling the same record again does not double the lists and fail
    // HasAllOrbSlots.
    OrbID.Clear();
    OrbSerial.Clear();
    for (int slot = 0; slot < Character::MAX_ORB_SLOT_COUNT; ++slot) {
        const Ref<Orb> orb = hero.GetEquippedOrb(slot);
        OrbID.Add(orb ? orb->BaseData()->TID : 0);
        OrbSerial.Add(orb ? orb->SerialNo() : 0);
    }
}

Ref<DimRiftDeckInfo> DimRiftDeckInfo::CreateDimRiftDeckInfo(int iCombatPower, std::string_view szNickname,
                                                            const List<Ref<Character>>& lstHeroes)
{
    const auto snapshot = MakeRef<DimRiftDeckInfo>();
    snapshot->CombatPower = iCombatPower;
    snapshot->Nickname = szNickname;
    // Counts null heroes as well, although the loop leaves them out. Five entries with one null
    // give a capacity of 5 and a list of four.
    snapshot->m_listCapacity = lstHeroes.Count();
    for (const auto& hero : lstHeroes) {
        if (hero)
            snapshot->KestrelInfoList.Add(KestrelInfo::CreateKestrelInfo(hero));
    }
    return snapshot;
}

Ref<DimRiftDeckInfo> DimRiftDeckInfo::CreateDimRiftDeckInfo(int iCombatPower, std::string_view szNickname,
                                                            const IDeck& deck)
{
    return CreateDimRiftDeckInfo(iCombatPower, szNickname, deck.charUIDs().Map(&UserManager::GetCharacter));
}

std::string DimRiftDeckInfo::ToBinary() const
{
    // Works on a copy, because the capacity differs from snapshot to snapshot while
    // GameStreamOptions is shared.
    Nrbf::WriteOptions options = GameStreamOptions;
    options.listCapacity = m_listCapacity;
    return Base64::Encode(Nrbf::Write(*this, options));
}

std::string DimRiftDeckInfo::ToBinary(int iCombatPower, std::string_view szNickname,
                                      const List<Ref<Character>>& lstHeroes)
{
    return CreateDimRiftDeckInfo(iCombatPower, szNickname, lstHeroes)->ToBinary();
}

Ref<DimRiftDeckInfo> DimRiftDeckInfo::FromBinary(std::string_view szText)
{
    // The length is tested before decoding, which bounds the work and memory: 65536 characters of
    // Base64 hold at most 49152 bytes.
    const std::optional<Bytes> stream = szText.size() <= MaxTextLength ? Base64::Decode(szText) : std::nullopt;
    if (!stream)
        return nullptr;

    Ref<DimRiftDeckInfo> snapshot;
    try {
        snapshot = Nrbf::Read<Ref<DimRiftDeckInfo>>(*stream);
    } catch (const Error&) {
        // Another player's broken text is no fault of this client.
        return nullptr;
    }
    if (!snapshot || snapshot->KestrelInfoList.IsEmpty())
        return nullptr;
    // A null entry passes, as the list may hold empty slots; a hero with too few or too many orb
    // entries condemns the whole snapshot.
    const auto isMalformed = [](const Ref<KestrelInfo>& hero) { return hero && !HasAllOrbSlots(*hero); };
    return snapshot->KestrelInfoList.Exists(isMalformed) ? nullptr : snapshot;
}

std::optional<S_DIM_RIFT_DECK> DimRiftDeckInfo::RiftDeckInfoToServer(const Ref<const DimRiftDeckInfo>& deckInfo)
{
    if (!deckInfo)
        return std::nullopt;
    // A missing nickname is sent as an empty text, while the text inside DeckInfo is still written
    // from the snapshot itself.
    return S_DIM_RIFT_DECK::CreateBuilder()
        .SetCombatPower(deckInfo->CombatPower)
        .SetNick(deckInfo->Nickname.value_or(""))
        .SetDeckInfo(deckInfo->ToBinary())
        .Build();
}

std::optional<S_DIM_RIFT_DECK> DimRiftDeckInfo::RiftMyDeckInfoToServer(const Ref<const DimRiftDeck>& deck)
{
    if (!deck)
        return std::nullopt;
    // Sent at a fight's end, too: resetting the heroes' stats for their power there took the rift's health amplifier
    // off the heroes still standing and filled them up again, so that their cards on the result read other health
    // figures.
    const int power = Math::TruncateToInt(deck->RestingCombatPower());
    return RiftDeckInfoToServer(CreateDimRiftDeckInfo(power, UserManager::UserName(), *deck));
}

Ref<DimRiftDeckInfo> DimRiftDeckInfo::RiftDeckInfoToClient(const S_DIM_RIFT_DECK& serverDeck)
{
    const Ref<DimRiftDeckInfo> snapshot = FromBinary(serverDeck.DeckInfo());
    // Only a readable snapshot is changed; otherwise the null from FromBinary goes on to the
    // caller.
    if (snapshot) {
        snapshot->CombatPower = serverDeck.CombatPower();
        snapshot->Nickname = serverDeck.Nick();
    }
    return snapshot;
}

Ref<DimRiftEnemyDeck> DimRiftDeckInfo::CreateEnemyDeck(const Ref<const DimRiftDeckInfo>& deckInfo)
{
    if (!deckInfo)
        return nullptr;
    const auto deck = MakeRef<DimRiftEnemyDeck>();
    for (int slot = 0; slot < DimRiftDeck::SIZE; ++slot) {
        // A null hero leaves its slot unset, and the count after the loop then refuses the deck.
        if (const Ref<KestrelInfo> hero = deckInfo->KestrelInfoList.Get(slot))
            deck->SetCharacter(slot, Character::CreateKestrel(*hero));
    }
    // The count takes ids above 0, so a rebuilt hero must carry a positive UID to be counted.
    if (!deck->IsEnoughNeedKestrelCount())
        return nullptr;
    // Needs the full team, so it comes after all slots are set.
    deck->CheckSpecialSkillCondition();
    return deck;
}

} // namespace orvex
