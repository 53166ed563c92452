#pragma once

#include "items/Item.h"

#include <map>
#include <string>

/// The kobold the player steers: walks with the arrows, jumps with space, falls while in the air.
class BrambleKobold : public Item
{
public:
    BrambleKobold(Game* game, double x, double y);
    ~BrambleKobold() override;

    void Draw(std::shared_ptr<wxGraphicsContext> graphics) override;
    void Update(double elapsed) override;

    void MoveLeft();
    void MoveRight();
    void Stop();
    /// Back to the start of the level; the walk that the held arrows give goes on.
    void Reset();
    /// Space: leaves the ground, unless already in the air.
    void Jump();

    /// The sprite the next draw shows, by name.
    const std::string& SpriteName() const { return spriteName; }
    int Frame() const { return frame; }
    double FrameTime() const { return frameTime; }
    double Elapsed() const { return elapsed; }

    /// Sideways speed of the walk, shared by every kobold (virtual pixels per second).
    static double horizontalSpeed;

    /// Picture file of each sprite, by name.
    static const std::map<std::string, wxString> sprites;

    /// Walking speed (virtual pixels per second).
    static constexpr double WalkingSpeed = 400;
    /// Vertical speed when a jump starts (virtual pixels per second, upwards).
    static constexpr double JumpSpeed = -800;
    /// Gravity while in the air (virtual pixels per second per second).
    static constexpr double Gravity = 1000;
    /// The furthest the kobold moves before it tests what it touches: half its own height
    /// (virtual pixels).
    static constexpr double MaxMove = 48;
    /// The most parts one step is cut into.
    static constexpr double MaxParts = 1000;
    /// Gap left between the kobold and what it was pushed out of, so that the next touch test
    /// no longer finds them touching (virtual pixels).
    static constexpr double Clearance = 0.01;
    /// Where every attempt at a level starts (virtual pixels).
    static constexpr double StartX = 500;
    static constexpr double StartY = 550;

    bool jumping = false;
    bool leftPressed = false;
    bool rightPressed = false;

private:
    struct Sprite
    {
        std::shared_ptr<wxImage> image;
        wxGraphicsBitmap bitmap;
    };

    /// One move along X and then Y, each followed by the touch tests.
    void Move(double step);

    /// The walking sprite the animation is on, or the standing one.
    const std::string& ChooseSprite();

    /// Each sprite decoded once, at construction; their graphics bitmaps made at first use.
    std::map<std::string, Sprite> pictures;

    std::string spriteName = "Kobold";
    /// The step given to the latest update: it also paces the walking animation (seconds).
    double elapsed = 0;
    /// Walking frame, 0 or 1.
    int frame = 0;
    /// Time gathered towards the next walking frame (seconds).
    double frameTime = 0;
    /// Time each walking frame is shown (seconds).
    double frameDuration = 0.2;
};
