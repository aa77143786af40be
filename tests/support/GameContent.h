#pragma once

#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {

/// The packed content as the game has it after its start-up: every bundle cached, assets and pools ready by path, the
/// texts in English and all tables loaded. It needs no server. The tables are emptied again when it ends.
///
///     World world;
///     GameContent content(world);
class GameContent {
public:
    enum class Tables { Load, Skip };

    /// Raises an error when the content does not load.
    explicit GameContent(World& world, Tables tables = Tables::Load);
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    /// Puts every packed bundle into this world's cache, so that a start-up downloads none.
    static void FillBundleCache();
};

/// A test with a world and the game's content.
class GameContentTest : public testing::Test {
protected:
    World world;
    GameContent content{world};
};

} // namespace orvex
