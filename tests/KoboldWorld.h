#pragma once

#include "TestFolder.h"
#include "TestPictures.h"

#include "game/Game.h"
#include "game/Scoreboard.h"
#include "player/BrambleKobold.h"

#include <gtest/gtest.h>

/// Writes the five kobold sprites, 20 by 40, each its own colour: standing black, right red
/// and green, left blue and yellow.
void WriteKoboldPictures(const TestFolder& folder);

/// A folder with a 20 by 40 kobold (each sprite its own colour) and the pictures of a few
/// items, a world in it, and the kobold at its start.
class KoboldWorld : public ::testing::Test
{
protected:
    KoboldWorld();
    void SetUp() override;

    /// Loads the items of a level; the declarations are those below.
    void LoadItems(const std::string& items);

    /// The item of the loaded level at an index.
    template <typename Kind> std::shared_ptr<Kind> ItemAt(size_t index)
    {
        return std::dynamic_pointer_cast<Kind>(game->Items().at(index));
    }

    /// Kobold size (virtual pixels).
public:
    static constexpr int KoboldWidth = 20;
    static constexpr int KoboldHeight = 40;

protected:
    TestFolder folder;
    std::unique_ptr<Game> game;
    std::shared_ptr<BrambleKobold> player;
    std::shared_ptr<Scoreboard> scoreboard = std::make_shared<Scoreboard>();
};
