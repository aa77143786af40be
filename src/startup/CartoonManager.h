#pragma once

#include "foundation/SingletonComponent.h"
#include "tables/records/story/CartoonData.h"

namespace orvex {

class UICartoonCanvas;

/// Plays a cartoon over everything else, with the game paused. The next scene may load beneath it.
class CartoonManager final : public SingletonComponent<CartoonManager> {
public:
    static constexpr auto CARTOON_CANVAS_NAME = "010_Bundles/UI/CartoonCanvas.prefab";

    static void Describe(Type<CartoonManager>& type);

    void Begin(Ref<const CartoonData> data);
    void EnableSkipButton(bool enable);

    /// From `Begin` until the cartoon has faded out.
    static bool IsHaveCartoonData() { return static_cast<bool>(cartoonData); }
    /// It has played or was skipped, or none runs.
    static bool IsCartoonEnd();

private:
    void OnQuit() override { cartoonData = nullptr; }
    Routine CoCheckEndCartoon();

    static inline Ref<const CartoonData> cartoonData;
    static inline Handle<UICartoonCanvas> cartoonCanvas;
};

} // namespace orvex
