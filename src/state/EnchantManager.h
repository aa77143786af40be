#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

class Character;
class EnchantData;
class P_KESTREL_TIME_ENCHANT_END_ACK;
class P_KESTREL_TIME_ENCHANT_INFO_ACK;
class P_KESTREL_TIME_ENCHANT_RESET_ACK;
class P_KESTREL_TIME_ENCHANT_START_ACK;

/// The timed slots in which a hero, or a piece of its equipment, is improved, as the server last sent them.
class EnchantManager final : public SingletonComponent<EnchantManager> {
public:
    static void Describe(Type<EnchantManager>& type);

    using OnEnchantSlotChanged = Event<>;

    static constexpr int TIMEFORMULA_EQUIP_POW = 3;
    static constexpr int TIMEFORMULA_EQUIP_SEC = 600;
    static constexpr int TIMEFORMULA_KESTREL_SEC = 7920;
    static constexpr int MAX_ENCHANT_SLOT_COUNT = 3;
    // Rerolls a day.
    static constexpr int MAX_ENCHANT_FREE_RESET_COUNT = 5;
    static constexpr int MAX_ENCHANT_RESET_COUNT = 100;
    /// The time bonus that takes all of the time away.
    static constexpr int MAX_ENCHANT_PERCENT = 1000000;

    class EnchantSlot final : public Object {
    public:
        ENUM(STATUS, EMPTY, ENCHANTING, COMPLETE);

        /// Times are server seconds. Nothing for an unknown subject.
        static Ref<EnchantSlot> CreateEnchantSlot(int slotNo, int enchantId, int64_t kestrelUID, int startTime,
                                                  int endTime);

        /// An id below 1 takes the hero out; one that the player does not own changes nothing.
        void SetCharacter(int64_t kestrelUID);
        void SetStartTime(int serverTime);
        void SetEndTime(int serverTime);
        /// The status by the clock.
        STATUS CheckStatus() const;
        /// Stores it; true when it changed.
        bool UpdateStatus();
        /// Empties the slot and gives it a new subject, if that is known.
        void RefreshSlot(int enchantId);

        /// As last stored, which may lag behind the clock.
        STATUS status() const { return m_status; }
        int slotNo() const { return m_iSlotNo; }
        DateTime startTime() const { return m_dtStartTime; }
        DateTime endTime() const { return m_dtEndTime; }
        const Ref<Character>& enchantCharacter() const { return m_characterKestrel; }
        const Ref<const EnchantData>& enchantData() const { return m_enchantData; }

    private:
        int m_iSlotNo = 0;
        STATUS m_status = STATUS::EMPTY;
        Ref<const EnchantData> m_enchantData;
        Ref<Character> m_characterKestrel;
        DateTime m_dtStartTime;
        DateTime m_dtEndTime;
    };

    /// The guide has come far enough. Until then replies are ignored.
    static bool IsEnchantAvailable();

    // Seconds, for display only: the server sets the real end.
    static int GetEquipEnchantTime(int upgrade, int evolution, int bonus);
    static int GetSkillEnchantTime() { return 0; }
    static int GetKestrelEnchantTime(int needPieces, int bonus);

    bool IsInitialized() const { return m_bisInitialized; }
    List<Ref<EnchantSlot>> slots() const { return m_dicSlots.Values(); }
    Ref<EnchantSlot> GetEnchantSlot(int slotNo) const { return m_dicSlots.Get(slotNo); }
    int useSlotsCount() const;
    /// The slots that are worth a look. One that has just finished counts from the next call on.
    int GetEnchantSlotNewCount();
    /// Whether a hero may not be put into a slot: it is in one, or there are none.
    bool CheckUseSlotKestrel(int kestrelId) const;
    /// Whether a hero's upgrade, or that piece of its equipment, is being enchanted.
    bool CheckUseSlotKestrel(int kestrelId, ENCHANTTYPE type, int part) const;

    int initTime() const { return m_iInitTime; }
    int resetCount() const { return m_iResetConut; }
    void InitResetCount() { m_iResetConut = 0; }
    bool CheckPaidRefresh() const { return m_iResetConut >= MAX_ENCHANT_FREE_RESET_COUNT; }

    void RequestIngameEnchant();
    void RecvIngameEnchant(const P_KESTREL_TIME_ENCHANT_INFO_ACK& ack);
    void RecvEnchantStartSlot(const P_KESTREL_TIME_ENCHANT_START_ACK& ack);
    void RecvEnchantEndSlot(const P_KESTREL_TIME_ENCHANT_END_ACK& ack);
    void RecvEnchantResetSlot(const P_KESTREL_TIME_ENCHANT_RESET_ACK& ack);
    /// At log-out. Drops the listeners too.
    void ClearEnchant();

    OnEnchantSlotChanged onEnchantSlotChanged;

private:
    void OnAwake() override;
    void OnQuit() override;

    bool m_bisInitialized = false;
    Dictionary<int, Ref<EnchantSlot>> m_dicSlots;
    /// When the reroll count was last reset, in server seconds.
    int m_iInitTime = 0;
    int m_iResetConut = 0;
};

} // namespace orvex
