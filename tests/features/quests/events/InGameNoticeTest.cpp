/*
 * Checks that two notices due at the same time are shown one after the other, the second only
 * after the first has had its interval. The test collects both, stalls the world, asks for an
 * update and looks for their texts on the screen.
 */
#include "features/quests/events/InGameNoticeManager.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "support/WindowTest.h"

namespace orvex {
namespace {

using S_INGAME_NOTICE = InGameNoticeManager::S_INGAME_NOTICE;

class InGameNotices : public WindowTest {
protected:
    InGameNotices() { OrvexRPGNetwork::SetServerTime(Now); }

    static S_INGAME_NOTICE Notice(int64_t seq, ENoticeCode code)
    {
        constexpr int Hour = 3600;
        // The window reaches an hour to either side of now, so a notice is due at once and does
        // not expire during the test.
        return S_INGAME_NOTICE::CreateBuilder()
            .SetSeq(seq)
            .SetStartTime(Now - Hour)
            .SetEndTime(Now + Hour)
            .SetTerm(0)
            .SetNotice(code)
            .Build();
    }

    static std::string TextOf(ENoticeCode code)
    {
        return StringData::FormatLocalizedString("STRING_ERROR_" + EnumName(code));
    }

    static constexpr int Now = 1'800'000'000;
    Handle<InGameNoticeManager> notices = InGameNoticeManager::Instance();
};

/// A notice holds the next one back for its time by the frames, also when it was shown after a stall inside a frame.
TEST_F(InGameNotices, ANoticeHoldsTheNextBackForItsTimeNotAStall)
{
    constexpr ENoticeCode First = ENoticeCode::NC_BEFORE_START_1HOUR_SERVER_CHECK;
    constexpr ENoticeCode Next = ENoticeCode::NC_NEW_EVENT_IN_PROGRESS;
    notices->CollectInGameNotice({Notice(1, First), Notice(2, Next)});
    World::Stall();
    notices->UpdateInGameNotice();
    ASSERT_TRUE(player.Sees(ByText(TextOf(First))));

    // One second before the interval ends the next notice must be absent; three more seconds pass
    // the end by two.
    player.Wait(InGameNoticeManager::NOTICE_SHOW_INTERVAL - 1);
    EXPECT_FALSE(player.Sees(ByText(TextOf(Next)))) << "too early";
    player.Wait(3);
    EXPECT_TRUE(player.Sees(ByText(TextOf(Next))));
}

} // namespace
} // namespace orvex
