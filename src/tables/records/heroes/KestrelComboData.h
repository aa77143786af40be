#pragma once

#include "tables/TableData.h"
#include "tables/records/RecordContext.h"

#include <functional>
#include <string>

namespace orvex {

class IDeck;
class KestrelData;

ENUM(COMBO_KIND, COLOR, ATTACK_TYPE, POSITION, WEAPON, SYMBOL_1, SYMBOL_2, ELEMENT, SERIES);

/// An attribute value that heroes can share, such as the colour red.
struct ComboKey {
    /// Whether the hero's attribute of that kind is `number`. Unlike in combos, a weapon or symbol of 0 counts too.
    static bool HasComboInKestrel(COMBO_KIND kind, int number, const Ref<const KestrelData>& kestrel);
    bool HasCombo(const Ref<const KestrelData>& kestrel) const
    {
        return HasComboInKestrel(m_eKind, m_iNumber, kestrel);
    }

    bool operator==(const ComboKey&) const = default;

    COMBO_KIND m_eKind{};
    int m_iNumber = 0;
};

} // namespace orvex

template <>
struct std::hash<orvex::ComboKey> {
    size_t operator()(const orvex::ComboKey& key) const { return size_t(key.m_iNumber) * 31 + size_t(key.m_eKind); }
};

namespace orvex {

/// One tier of a combo: the skill that a team gains when enough heroes share an attribute.
class KestrelComboData final : public TableData<int, KestrelComboData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_KESTREL_COMBO";
    static void Describe(Type<KestrelComboData>& type);

    using COMBO_KIND = orvex::COMBO_KIND;
    using ComboKey = orvex::ComboKey;
    using Tiers = List<Ref<const KestrelComboData>>;
    /// How many heroes carry each key, in the order in which the keys were first met.
    using Counts = Dictionary<ComboKey, int>;

    /// Indexes the tiers and the heroes by key.
    static void PostProcessAfterTables();
    static void AddComboKind(const Ref<const KestrelComboData>& combo);

    /// The highest tier that `count` heroes reach; the lowest tier for a negative count.
    static Ref<const KestrelComboData> GetComboData(ComboKey key, int count);
    static Ref<const KestrelComboData> GetComboData(COMBO_KIND kind, int number, int count);
    /// The tier that the player's heroes reach, or the lowest when none of them carries the key.
    static Ref<const KestrelComboData> GetComboData(ComboKey key);
    /// The lowest tier that needs more than `count` heroes.
    static Ref<const KestrelComboData> GetComboUpperData(ComboKey key, int count);
    /// Whether the player's heroes reach any tier of this combo's key.
    static bool IsComboActive(const Ref<const KestrelComboData>& combo);

    /// For each key that a deck hero carries: the deck's heroes plus the player's other heroes that carry it.
    static Counts GetComboCount(const IDeck* deck);
    static Counts GetComboCount(const List<RecordContext::OwnedHero>& deck,
                                const List<RecordContext::OwnedHero>& owned);

    /// The tiers that a deck reaches.
    static Tiers GetComboList(const IDeck* deck);
    /// The tiers that the counts reach. `subs` receives the lowest tier of each other key that can be reached at all.
    static Tiers GetComboList(const Counts& counts, Tiers* subs = nullptr);
    /// All tiers of a key.
    static Tiers GetComboList(COMBO_KIND kind, int value);
    /// The lowest tier of each key that a hero carries.
    static Tiers GetComboList(const Ref<const KestrelData>& kestrel);

    ComboKey comboKey() const { return {m_eComboType, m_iComboNo}; }
    /// Every hero of the game that carries the key.
    List<Ref<const KestrelData>> listKestrels() const;

    COMBO_KIND m_eComboType{};
    int m_iComboNo = 0;
    /// The heroes needed.
    int m_iComboCount = 0;
    int m_iComboSkillID = 0;
    std::string m_szName;
    std::string m_szDesc;
    std::string m_szIcon;
    bool m_bKestrelListInfo = false;

private:
    static Dictionary<ComboKey, Tiers> s_dicComboKind;
    static Dictionary<ComboKey, List<Ref<const KestrelData>>> s_dicComboKindKestrels;
};

/// A combo that a team has not reached yet.
struct ComboSubData {
    /// Available ones first, then fewer missing heroes, larger tiers and lower ids. Those without a combo come last.
    static int Compare(const ComboSubData& a, const ComboSubData& b);

    int m_iNeedCount = 0;
    bool m_bIsAvailable = false;
    Ref<const KestrelComboData> m_comboData;
};

} // namespace orvex
