// The download of every bundle that is not cached, in the background, and its progress display.

#include "assets/BundleManager.h"

#include "assets/WebDownloader.h"
#include "foundation/StringData.h"
#include "net/Prompts.h"
#include "platform/scene/Time.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

constexpr float DisplayInterval = 1.0f / 30;
constexpr float KilobytesPerByte = 1.0f / 1024;
/// The weight of the newest speed in the average.
constexpr float SpeedSmoothing = 0.1f;

// Both routines are started again: after a failed run currentDownloadAllCount has already reached
// totalDownloadAllCount, and the former display loop ends on that.
void Retry()
{
    BundleManager::Instance()->DownloadAllBundles();
    BundleManager::Instance()->DownloadAllBundelsAsyncUI();
}

/// The room that bundles take, in whole megabytes.
int64_t MegabytesOf(const List<Ref<ManagedBundle>>& bundles)
{
    // The sum is rounded up, so 1,048,577 bytes give 2 megabytes. Bundles of unknown size count as
    // 0 bytes, and the floor of 1 keeps the message from asking for no room at all.
    constexpr int64_t Megabyte = 1 << 20;
    int64_t bytes = 0;
    for (const auto& bundle : bundles)
        bytes += BundleManager::Instance()->GetBundleInfoSize(bundle->name());
    return std::max<int64_t>((bytes + Megabyte - 1) / Megabyte, 1);
}

// The list must not be empty. The first bundle's error alone decides which text is shown, while
// the room is summed over all that failed.
std::string FailureText(const List<Ref<ManagedBundle>>& failed)
{
    const ManagedBundle& first = *failed.First();
    // A full disk says so, and how much room the download needs, where it said only that a file failed.
    if (WebDownloader::IsDiskFull(first.error()))
        return FixedStringData::GetLocalizedString("STRING_CODE_NOT_ENOUGH_STORAGE") + "\n" +
               Format(FixedStringData::GetLocalizedString("GAME_INIT_PROGRESS.CHECK_AVAILABLE_SPACE"),
                      MegabytesOf(failed));
    return Format(FixedStringData::GetLocalizedString("STRING_CODE_DOWNLOAD_ERROR_FILE"), first.name());
}

// Without the top UI there is no one to ask, so the failure becomes the manager's ERROR status and
// raises its event. With it, the status stays as it is and the player chooses between Retry and
// logging out.
void ReportFailure(const List<Ref<ManagedBundle>>& failed)
{
    const ManagedBundle& first = *failed.First();
    if (!GlobalTopUI::IsInstantiated())
        return BundleManager::SendError(first.error(), first.name());
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(FailureText(failed)), &Retry, &Prompts::LogOut, true);
}

} // namespace

// Goes through all managed bundles with at most iDownloadCapacity in flight. Each bundle raises
// currentDownloadAllCount once, either here when it is cached by its turn or in CollectFinished,
// failed or not. The count therefore reaches the total in the end, which is what stops the
// progress display.
Routine ManagedBundle::CoDownloadAllAsync(int iDownloadCapacity)
{
    needDownloadBundlesDic = s_dictManagedBundle;
    // A bundle that failed is complete too, and still has to be fetched.
    needDownloadBundlesDic.RemoveAll([](const auto&, const auto& bundle) { return bundle->IsVersionCached(); });
    totalDownloadAllCount = s_dictManagedBundle.Count();
    currentDownloadAllCount = 0;

    Bundles inFlight;
    Bundles failed;
    const Bundles all = s_dictManagedBundle.Values();
    for (const auto& bundle : all) {
        // The capacity must be at least 1, as downloadCapacity() ensures. With 0 this condition
        // would hold even for an empty list, and the loop would never end.
        while (inFlight.Count() >= iDownloadCapacity) {
            CollectFinished(inFlight, failed);
            co_await NextFrame();
        }
        // Asked again at the bundle's turn, since frames may have passed and it may have been
        // fetched for another reason meanwhile.
        if (bundle->IsVersionCached()) {
            ++currentDownloadAllCount;
            needDownloadBundlesDic.Remove(bundle->name());
        } else {
            // This reference is held while the bundle is in flight; CollectFinished gives it back.
            bundle->IncReferenceCounter();
            inFlight.Add(bundle);
        }
    }
    while (!inFlight.IsEmpty()) {
        co_await NextFrame();
        CollectFinished(inFlight, failed);
    }
    // Reported once, after the last bundle has finished, so that one failure does not hold up the
    // others.
    if (!failed.IsEmpty())
        ReportFailure(failed);
}

void ManagedBundle::CollectFinished(Bundles& inFlight, Bundles& failed)
{
    // Runs backwards because RemoveAt moves the later entries down. Removing index 1 of 3 puts the
    // former index 2 at 1, and that one has been checked already.
    for (int i = inFlight.Count() - 1; i >= 0; --i) {
        if (!inFlight[i]->m_isLoadComplete)
            continue;
        const Ref<ManagedBundle> bundle = inFlight.RemoveAt(i);
        ++currentDownloadAllCount;
        currentDownloadSize += bundle->stateDownloadTotalSize;
        // A failed bundle leaves the dictionary too, so currentDownloadCount() moves on; the
        // failed list is what remembers it.
        needDownloadBundlesDic.Remove(bundle->name());
        bundle->DecReferenceCounter(1);
        if (!bundle->m_error.empty())
            failed.Add(bundle);
    }
}

int64_t ManagedBundle::StateDownloadedSize()
{
    int64_t sum = 0;
    for (const auto& bundle : s_listLoadingBundle)
        sum += bundle->stateDownloadedSize;
    return sum;
}

// Each call moves the average one step, so it depends on how often it is asked. With a former
// average of 1000 and a current sum of 2000 it gives 0.1 * 2000 + 0.9 * 1000 = 1100. While nothing
// arrives the last value is kept.
float ManagedBundle::StateDownloadAverageSpeedBytePerSec()
{
    float sum = 0;
    for (const auto& bundle : s_listLoadingBundle)
        sum += bundle->stateDownloadSpeedBytePerSec;
    if (sum > 0)
        s_lastDownloadAverageSpeed = SpeedSmoothing * sum + (1 - SpeedSmoothing) * s_lastDownloadAverageSpeed;
    return s_lastDownloadAverageSpeed;
}

// A time tick of 0 means that measuring has not begun. A second call therefore leaves the running
// figures alone, and UpdateDownloadState does nothing before the first.
void ManagedBundle::InitDownloadState()
{
    if (statePrevDownloadTimeTick != 0)
        return;
    statePrevDownloadTimeTick = Time::realTime();
    stateDownloadTotalSize = BundleManager::Instance()->GetBundleInfoSize(m_bundleName);
    stateDownloadedSize = stateDownloadedPrevSize = 0;
    stateDownloadProgress = stateDownloadSpeedBytePerSec = 0;
}

void ManagedBundle::UpdateDownloadState()
{
    if (statePrevDownloadTimeTick == 0)
        return;
    stateDownloadProgress = m_isLoadComplete ? 1 : downloadProgress();
    stateDownloadedSize = Math::Truncate<int64_t>(static_cast<float>(stateDownloadTotalSize) * stateDownloadProgress);

    const float now = Time::realTime();
    const float elapsed = now - statePrevDownloadTimeTick;
    // Progress that falls back counts as no growth, not as a negative speed.
    const auto growth = static_cast<float>(std::max<int64_t>(stateDownloadedSize - stateDownloadedPrevSize, 0));
    // 3000 bytes in half a second give 6000 per second. When no time has passed the growth itself
    // is taken, which avoids a division by zero.
    stateDownloadSpeedBytePerSec = elapsed > 0 ? growth / elapsed : growth;
    stateDownloadedPrevSize = stateDownloadedSize;
    statePrevDownloadTimeTick = now;
}

void BundleManager::DownloadAllBundles()
{
    StartRoutine(ManagedBundle::CoDownloadAllAsync(downloadCapacity()));
}

void BundleManager::DownloadAllBundelsAsyncUI()
{
    StartRoutine(CoShowDownload());
}

Routine BundleManager::CoShowDownload()
{
    co_await Until(&GlobalTopUI::IsInstantiated);
    GlobalTopUI::ShowInGameDonwloading(true);
    // Counted in a member, as Clear may stop this routine before its last line and must then take
    // the indicator back itself.
    ++m_shownIndicators;
    while (ManagedBundle::currentDownloadAllCount < ManagedBundle::totalDownloadAllCount) {
        ShowDownloadProgress();
        co_await Seconds(DisplayInterval);
    }
    HideDownloadIndicators();
}

void BundleManager::ShowDownloadProgress() const
{
    // A bundle that is fetched again after a failure is counted twice.
    const auto downloaded = static_cast<float>(std::min(ManagedBundle::GetDownloadedSize(), m_totalDownloadSize));
    const auto total = static_cast<float>(m_totalDownloadSize);

    // Adds one to name the bundle being worked on: with 10 to fetch and 7 still missing, 3 are
    // done and the text shows 4/10.
    const std::string message = StringData::GetLocalizedString("STRING_CODE_UI_DOWNLOADING") +
                                Format(" ({0:n0}/{1:n0})", currentDownloadCount() + 1, m_totalDownloadCount);
    const std::string remaining =
        Format("({0:n0} KB/ {1:n0} KB) [{2:0,0.00} KB/S]", Math::Truncate<int64_t>(downloaded * KilobytesPerByte),
               Math::Truncate<int64_t>(total * KilobytesPerByte),
               ManagedBundle::StateDownloadAverageSpeedBytePerSec() * KilobytesPerByte);
    GlobalTopUI::SetInGameDownloading(message, remaining, total > 0 ? downloaded / total : 0);
}

// Takes back every show made so far and leaves the count at 0, so a second call, such as from
// Clear after the display has ended, does nothing.
void BundleManager::HideDownloadIndicators()
{
    for (; m_shownIndicators > 0; --m_shownIndicators)
        GlobalTopUI::ShowInGameDonwloading(false);
}

} // namespace orvex
