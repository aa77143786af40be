#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "protocol/event/InGameEvent.h"

namespace orvex {

/// Shows the server's notices in the top layer's bar, each again every few minutes until it ends.
class InGameNoticeManager final : public SingletonComponent<InGameNoticeManager> {
public:
    static void Describe(Type<InGameNoticeManager>& type);

    using S_INGAME_NOTICE = P_INGAME_NOTICE_ACK::Types::S_INGAME_NOTICE;

    /// Real seconds from one notice to the earliest next.
    static constexpr float NOTICE_SHOW_INTERVAL = 10;

    /// Asks once a login.
    void RequestInGameNotice();
    /// A notice that is already waiting keeps its place and its schedule; one that is no longer listed is withdrawn.
    void CollectInGameNotice(List<S_INGAME_NOTICE> notices);
    void Clear();
    /// Runs once a second.
    void UpdateInGameNotice();

private:
    struct InGameNoticeData {
        /// Leaves the show times alone.
        void ChangeBasicInfo(const S_INGAME_NOTICE& notice);

        int64_t seq = 0;
        ENoticeCode eNoticeCode{};
        DateTime startTime;
        DateTime endTime;
        /// In minutes; 0 shows it once.
        int term = 0;
        /// The real time until which it holds the others back.
        float showTime = 0;
        DateTime nextShowTime;
    };

    void OnAwake() override;
    void OnQuit() override;
    void OnStart() override;

    std::optional<InGameNoticeData> TakeDueNotice();
    void Show(InGameNoticeData& notice);

    /// Asked once a login, and kept by the instance: kept by the class, a restarted game never asked again.
    bool isRequest = false;

    List<InGameNoticeData> inGameNoticeDataList;
    List<InGameNoticeData> inGameNoticeShowList;
    std::optional<InGameNoticeData> currentShowData;
};

} // namespace orvex
