/*
 * Works out which combo tiers a team reaches by counting the heroes that share an attribute.
 * PostProcessAfterTables first builds two indexes by key, one of tiers and one of heroes, and the
 * tier lookups depend on them. KeysOf turns a hero into its keys, both for the hero index and for
 * counting deck or owned heroes. The resulting count for a key goes to GetComboData, which picks
 * the matching tier.
 */
#include "tables/records/heroes/KestrelComboData.h"

#include "tables/records/heroes/KestrelData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>

namespace orvex {

REFLECT(KestrelComboData, TableRow)
{
    FIELDS(m_eComboType, m_iComboNo, m_iComboCount, m_iComboSkillID, m_szName, m_szDesc, m_szIcon, m_bKestrelListInfo);
}

Dictionary<ComboKey, KestrelComboData::Tiers> KestrelComboData::s_dicComboKind;
Dictionary<ComboKey, List<Ref<const KestrelData>>> KestrelComboData::s_dicComboKindKestrels;

namespace {

// Any negative count makes GetComboData return the lowest tier; this constant names that request.
constexpr int LowestTier = -1;

/// Every attribute of a hero, in the order in which its combos are listed.
std::array<ComboKey, 8> AttributesOf(const KestrelData& hero)
{
    return {{
        {COMBO_KIND::SERIES, hero.m_iSeriesID},
        {COMBO_KIND::COLOR, int(hero.m_eColor)},
        {COMBO_KIND::ATTACK_TYPE, int(hero.m_eAttackType)},
        {COMBO_KIND::POSITION, int(hero.m_ePosition)},
        {COMBO_KIND::WEAPON, hero.m_iWeaponType},
        {COMBO_KIND::SYMBOL_1, hero.m_iSymbolType1},
        {COMBO_KIND::SYMBOL_2, hero.m_iSymbolType2},
        {COMBO_KIND::ELEMENT, hero.m_iElementType},
    }};
}

List<ComboKey> KeysOf(const KestrelData& hero)
{
    List<ComboKey> keys;
    for (const ComboKey& key : AttributesOf(hero)) {
        // The range test relies on WEAPON, SYMBOL_1, SYMBOL_2 and ELEMENT being neighbours in
        // COMBO_KIND. For these kinds 0 or less yields no key, while the other kinds yield one
        // whatever their number.
        const bool isOptional = key.m_eKind >= COMBO_KIND::WEAPON && key.m_eKind <= COMBO_KIND::ELEMENT;
        if (!isOptional || key.m_iNumber > 0)
            keys.Add(key);
    }
    return keys;
}

int CountOwnedHeroes(ComboKey key)
{
    const auto carriesKey = [&](const RecordContext::OwnedHero& hero) { return KeysOf(*hero.record).Contains(key); };
    return int(std::ranges::count_if(RecordContext::OwnedHeroes(), carriesKey));
}

} // namespace

bool ComboKey::HasComboInKestrel(COMBO_KIND kind, int number, const Ref<const KestrelData>& kestrel)
{
    // Compares with the raw attributes instead of KeysOf, so optional kinds are not filtered out.
    // A negative number is refused even if the hero's field holds the same value.
    return kestrel && number >= 0 && std::ranges::count(AttributesOf(*kestrel), ComboKey{kind, number}) > 0;
}

void KestrelComboData::PostProcessAfterTables()
{
    // Clearing both indexes before filling them keeps a repeated run from listing tiers and heroes
    // twice.
    s_dicComboKind.Clear();
    for (const auto& [id, combo] : dataDictionary())
        AddComboKind(combo);

    s_dicComboKindKestrels.Clear();
    for (const auto& [id, hero] : KestrelData::dataDictionary()) {
        // The keys of one hero differ in kind, so it enters each list at most once.
        for (const ComboKey& key : KeysOf(*hero))
            s_dicComboKindKestrels.GetOrAdd(key).Add(hero);
    }
}

void KestrelComboData::AddComboKind(const Ref<const KestrelComboData>& combo)
{
    if (combo)
        s_dicComboKind.GetOrAdd(combo->comboKey()).Add(combo);
}

Ref<const KestrelComboData> KestrelComboData::GetComboData(ComboKey key, int count)
{
    // The smallest int as the bound lets even a tier that needs 0 heroes qualify as the lowest.
    if (count < 0)
        return GetComboUpperData(key, std::numeric_limits<int>::min());
    Ref<const KestrelComboData> best;
    for (const auto& tier : GetComboList(key.m_eKind, key.m_iNumber)) {
        // The tiers need no sorting. With tiers for 2, 3 and 5 heroes, a count of 4 yields the
        // tier for 3, and a count of 1 yields null.
        if (tier->m_iComboCount <= count && (!best || tier->m_iComboCount > best->m_iComboCount))
            best = tier;
    }
    return best;
}

Ref<const KestrelComboData> KestrelComboData::GetComboData(COMBO_KIND kind, int number, int count)
{
    return GetComboData(ComboKey{kind, number}, count);
}

Ref<const KestrelComboData> KestrelComboData::GetComboData(ComboKey key)
{
    const int count = CountOwnedHeroes(key);
    // A count of 0 would miss each tier that needs a hero, so it is swapped for the request for
    // the lowest tier.
    return GetComboData(key, count > 0 ? count : LowestTier);
}

Ref<const KestrelComboData> KestrelComboData::GetComboUpperData(ComboKey key, int count)
{
    Ref<const KestrelComboData> best;
    for (const auto& tier : GetComboList(key.m_eKind, key.m_iNumber)) {
        // The comparison is strict: with tiers for 2, 3 and 5 heroes, a count of 3 yields the tier
        // for 5, and a count of 5 yields null.
        if (tier->m_iComboCount > count && (!best || tier->m_iComboCount < best->m_iComboCount))
            best = tier;
    }
    return best;
}

bool KestrelComboData::IsComboActive(const Ref<const KestrelComboData>& combo)
{
    const int count = combo ? CountOwnedHeroes(combo->comboKey()) : 0;
    // A null combo has a count of 0, so the first test also guards the dereference after it.
    return count > 0 && GetComboData(combo->comboKey(), count);
}

KestrelComboData::Counts KestrelComboData::GetComboCount(const IDeck* deck)
{
    return deck ? GetComboCount(RecordContext::DeckHeroes(*deck), RecordContext::OwnedHeroes()) : Counts();
}

KestrelComboData::Counts KestrelComboData::GetComboCount(const List<RecordContext::OwnedHero>& deck,
                                                         const List<RecordContext::OwnedHero>& owned)
{
    Counts counts;
    List<int64_t> deckUids;
    for (const auto& hero : deck) {
        deckUids.Add(hero.uid);
        for (const ComboKey& key : KeysOf(*hero.record))
            ++counts.GetOrAdd(key);
    }
    for (const auto& hero : owned) {
        // Deck heroes were counted above; matching by uid keeps them from counting twice, while
        // another copy of the same hero still counts.
        if (deckUids.Contains(hero.uid))
            continue;
        for (const ComboKey& key : KeysOf(*hero.record)) {
            // Find raises just the keys that the deck brought in. A deck with two red heroes and
            // three more red ones owned gives 5 for red, but a colour missing from the deck gets
            // no entry.
            if (int* count = counts.Find(key))
                ++*count;
        }
    }
    return counts;
}

KestrelComboData::Tiers KestrelComboData::GetComboList(const IDeck* deck)
{
    return GetComboList(GetComboCount(deck));
}

KestrelComboData::Tiers KestrelComboData::GetComboList(const Counts& counts, Tiers* subs)
{
    Tiers reached;
    for (const auto& [key, count] : counts) {
        if (const auto tier = GetComboData(key, count)) {
            reached.Add(tier);
        } else if (subs && count > 0) {
            const auto lowest = GetComboData(key, LowestTier);
            // Compares with the heroes that exist in the game, not those owned: a tier for 5
            // heroes is left out when only 4 carry its key.
            if (lowest && lowest->listKestrels().Count() >= lowest->m_iComboCount)
                subs->Add(lowest);
        }
    }
    return reached;
}

KestrelComboData::Tiers KestrelComboData::GetComboList(COMBO_KIND kind, int value)
{
    return s_dicComboKind.Get({kind, value});
}

KestrelComboData::Tiers KestrelComboData::GetComboList(const Ref<const KestrelData>& kestrel)
{
    Tiers lowest;
    if (!kestrel)
        return lowest;
    for (const ComboKey& key : KeysOf(*kestrel)) {
        if (const auto tier = GetComboData(key, LowestTier))
            lowest.Add(tier);
    }
    return lowest;
}

List<Ref<const KestrelData>> KestrelComboData::listKestrels() const
{
    return s_dicComboKindKestrels.Get(comboKey());
}

int ComboSubData::Compare(const ComboSubData& a, const ComboSubData& b)
{
    // If only a lacks a combo this gives 1 - 0 = 1, which puts a last; if both lack one they tie.
    if (!a.m_comboData || !b.m_comboData)
        return int(!a.m_comboData) - int(!b.m_comboData);
    const auto rank = [](const ComboSubData& sub) {
        // Tuples compare in ascending order, so availability is inverted and the tier size negated
        // to put available combos and larger tiers first.
        return std::tuple(!sub.m_bIsAvailable, sub.m_iNeedCount, -sub.m_comboData->m_iComboCount, sub.m_comboData->TID);
    };
    return (rank(a) > rank(b)) - (rank(a) < rank(b));
}

} // namespace orvex
