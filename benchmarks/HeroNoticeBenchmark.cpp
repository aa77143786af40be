#include "benchmarks/Compare.h"
#include "platform/device/Screen.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPopupKestrelGet.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Content.h"
#include "support/GameContent.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

/// A frame's place among those that a notice stands for: the notice lasts three seconds, and is raised again before
/// it goes, as a second hero who joins does.
constexpr int FramesANotice = 150;

/// A hero's screen as a hero who joins opens it, over the hero list of the offline test account, in a window of this
/// shape: on a narrow phone the notice's corner lies over the hero's skills, and it looks for a clearer place.
template <int Width, int Height>
struct HeroScreen {
    HeroScreen()
    {
        SpawnTestAccount();
        Spawn("Resource/GlobalTopUI");
        Spawn("010_Bundles/UI/Common/AllWindows");
        Screen::Resize(Width, Height);
        UIWindowManager::Open<UIPanelCharacterInven>("CHARACTER_INVEN");
        hero = UserManager::userKestrels().Values()[0];
        if (const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
            screen->InitUserKestrelInfo(hero);
        world.RunSeconds(1);
    }

    World world;
    GameContent content{world};
    Ref<Character> hero;
};

/// Its frames with the hero's notice over it, clear of its controls.
template <int Width, int Height>
void RunHeroScreenWithNotice(benchmark::State& state)
{
    HeroScreen<Width, Height> screen;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FramesANotice == 0)
            UIPopupKestrelGet::NoticeKestrelGet(screen.hero);
        screen.world.Step();
    }
    if (!UIPopupKestrelGet::isShow())
        state.SkipWithError("the notice is not shown");
}

template <int Width, int Height>
void RunHeroScreen(benchmark::State& state)
{
    HeroScreen<Width, Height> screen;
    for (auto _ : state)
        screen.world.Step();
}

constexpr auto NarrowWithNotice = &RunHeroScreenWithNotice<432, 768>;
constexpr auto Narrow = &RunHeroScreen<432, 768>;
constexpr auto UltrawideWithNotice = &RunHeroScreenWithNotice<2560, 1080>;
constexpr auto Ultrawide = &RunHeroScreen<2560, 1080>;

} // namespace

COMPARE("Run a frame of a hero's screen with a hero's notice over it at 432 x 768, against one without",
        NarrowWithNotice, Narrow, 1.5);
COMPARE("Run a frame of a hero's screen with a hero's notice over it at 2560 x 1080, against one without",
        UltrawideWithNotice, Ultrawide, 1.5);

} // namespace orvex
