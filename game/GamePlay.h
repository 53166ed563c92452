#pragma once

#include "game/Game.h"

#include <memory>

class BrambleKobold;
class Scoreboard;
class wxGraphicsContext;

/// A game being played, apart from any window: the world, the kobold, the scoreboard and the
/// clock of the frames. The window hands it the stopwatch reading, a graphics context and the
/// keys; a test hands it the same, chosen.
class GamePlay
{
public:
    GamePlay();

    /// Loads level "0" to "3" from the levels directory, keeping the player as it is.
    void LoadLevel(const wxString& level);

    /// A choice from the Level menu: the level, from its start, with the time measured anew.
    /// The stopwatch that gives Frame its readings must restart from zero with it.
    void ChooseLevel(const wxString& level);

    /// One frame: catch the world up to the stopwatch reading (milliseconds) in steps of at most
    /// half a second, then draw the whole picture for a client area of the given size.
    void Frame(long time, std::shared_ptr<wxGraphicsContext> graphics, int width, int height);

    /// A key pressed; false for a key the game does not use.
    bool KeyDown(int keyCode);
    void KeyUp(int keyCode);
    /// The window lost the keyboard: the key releases it would have seen never arrive.
    void FocusLost();

    Game& GetGame() { return game; }
    const std::shared_ptr<BrambleKobold>& GetPlayer() const { return player; }
    const std::shared_ptr<Scoreboard>& GetScoreboard() const { return scoreboard; }
    int CurrentLevel() const { return currentLevel; }
    double FrameElapsed() const { return frameElapsed; }

    /// The longest step the world is ever moved by at once (seconds).
    static constexpr double MaxStep = 0.5;

private:
    void Step(double elapsed);

    Game game;
    /// Stopwatch reading of the previous frame (milliseconds).
    long lastTime = 0;
    std::shared_ptr<BrambleKobold> player;
    std::shared_ptr<Scoreboard> scoreboard;
    /// Seconds of the current frame not yet simulated.
    double frameElapsed = 0;
    /// The level asked for last, loaded or not.
    int currentLevel = 0;
};
