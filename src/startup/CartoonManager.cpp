/*
 * Puts a cartoon on screen and keeps the game paused until it is over. `Begin` stores the shared
 * data and canvas and starts a routine, which waits for the end, fades the canvas out, clears both
 * and resumes the game.
 */
#include "startup/CartoonManager.h"

#include "assets/AssetManager.h"
#include "startup/EngineManager.h"
#include "startup/UICartoonCanvas.h"

namespace orvex {

REFLECT(CartoonManager, Component) {}

bool CartoonManager::IsCartoonEnd()
{
    return !cartoonCanvas || cartoonCanvas->IsEnd();
}

void CartoonManager::Begin(Ref<const CartoonData> data)
{
    constexpr Vector3 OutOfSight{-1000, -1000, -1000};

    cartoonData = data;
    const Handle<Node> screen = data ? AssetManager::CreateInstance(CARTOON_CANVAS_NAME, node()) : nullptr;
    if (!screen || !(cartoonCanvas = screen->GetComponent<UICartoonCanvas>()))
        return;

    screen->localPosition(OutOfSight);
    EngineManager::PauseGame(true);
    // When `Init` fails the game resumes at once, but the routine below still runs, to take the
    // canvas away.
    if (!Guard(this, [&] { cartoonCanvas->Init(data); }))
        EngineManager::ResumeGame();
    StartRoutine(CoCheckEndCartoon());
}

void CartoonManager::EnableSkipButton(bool enable)
{
    if (cartoonCanvas)
        cartoonCanvas->EnableSkipButton(enable);
}

Routine CartoonManager::CoCheckEndCartoon()
{
    co_await Until(&IsCartoonEnd);
    if (cartoonCanvas)
        co_await cartoonCanvas->StartDisappear();
    if (cartoonCanvas)
        Destroy(cartoonCanvas->node());
    cartoonCanvas = nullptr;
    cartoonData = nullptr;
    EngineManager::ResumeGame();
}

} // namespace orvex
