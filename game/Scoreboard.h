#pragma once

#include <cstdint>
#include <memory>
#include <string>

class wxGraphicsContext;

/// The time played and the money collected, drawn over the game in every frame.
class Scoreboard
{
public:
    void Draw(std::shared_ptr<wxGraphicsContext> graphics);

    /// "mm:ss", with at least two digits of minutes and no limit on them.
    static std::string TimeText(int32_t seconds);
    /// "$" and the amount, no grouping.
    static std::string MoneyText(int32_t money);

    /// Money collected since the level was last restarted.
    int32_t money = 0;
    /// Whole seconds of play shown as the time.
    int32_t seconds = 0;

private:
    /// Where the texts stand on screen (virtual pixels, not scrolled).
    int32_t timeX = 80;
    int32_t moneyX = 1180;
    int32_t textY = 40;

    /// Point size of both texts.
    static constexpr int PointSize = 60;
};
