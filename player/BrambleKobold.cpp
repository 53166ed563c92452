#include "player/BrambleKobold.h"

#include "game/Game.h"
#include "player/HorizontalVisit.h"
#include "player/VerticalVisit.h"

#include <algorithm>
#include <cmath>

double BrambleKobold::horizontalSpeed = 0;

const std::map<std::string, wxString> BrambleKobold::sprites = {
    {"Kobold", "images/kobold.png"},
    {"LeftKoboldOne", "images/kobold-walk-left-1.png"},
    {"LeftKoboldTwo", "images/kobold-walk-left-2.png"},
    {"RightKoboldOne", "images/kobold-walk-right-1.png"},
    {"RightKoboldTwo", "images/kobold-walk-right-2.png"},
};

BrambleKobold::BrambleKobold(Game* game, double x, double y) : Item(game)
{
    for (const auto& [name, file] : sprites)
    {
        pictures[name].image = std::make_shared<wxImage>(file, wxBITMAP_TYPE_ANY);
    }
    // The touch box keeps the standing picture's size whichever sprite is drawn.
    SetImage(pictures["Kobold"].image);
    SetPosition({x, y});
}

BrambleKobold::~BrambleKobold() = default;

void BrambleKobold::MoveLeft()
{
    horizontalSpeed = -WalkingSpeed;
    leftPressed = true;
}

void BrambleKobold::MoveRight()
{
    horizontalSpeed = WalkingSpeed;
    rightPressed = true;
}

void BrambleKobold::Stop()
{
    horizontalSpeed = 0;
}

void BrambleKobold::Reset()
{
    SetPosition({StartX, StartY});
    SetVelocity({0, JumpSpeed});
    jumping = false;
}

void BrambleKobold::Jump()
{
    if (jumping)
    {
        return;
    }
    SetVelocity({0, JumpSpeed});
    jumping = true;
}

void BrambleKobold::Update(double step)
{
    elapsed = step;

    // Standing, the kobold sinks into the ground by its landing speed every step and is put
    // back on top; a long step (a late frame) would sink it right through the ground, or carry
    // it through a wall. A step that would move it further than MaxMove is taken in equal
    // parts, each with its own touch tests; ordinary frames move it less and take one part.
    double vertical = GetVelocity().Y();
    double fastest = std::max({std::abs(horizontalSpeed), std::abs(vertical),
                               std::abs(vertical + (jumping ? Gravity * step : 0))});
    double parts = std::clamp(std::ceil(fastest * step / MaxMove), 1.0, MaxParts);
    for (int part = 0; part < static_cast<int>(parts); part++)
    {
        Move(step / parts);
    }

    // Below the bottom of the world by more than the kobold's own height.
    if (GetPosition().Y() > GetHeight() + Game::VirtualHeight)
    {
        GetGame()->fellOut = true;
    }
}

void BrambleKobold::Move(double step)
{
    Vector start = GetPosition();
    Vector speed(horizontalSpeed, GetVelocity().Y());
    if (jumping)
    {
        speed.SetY(speed.Y() + Gravity * step);
    }
    Vector next = start + speed * step;

    // First along X, pushed out sideways by what it then touches; then along Y, landed or
    // bumped by what it touches there. Each pass asks the world afresh.
    SetPosition({next.X(), start.Y()});
    HorizontalVisit horizontal(this);
    for (const auto& item : GetGame()->CollisionTest(this))
    {
        item->Accept(&horizontal);
    }

    SetPosition({GetPosition().X(), next.Y()});
    VerticalVisit vertical(this);
    for (const auto& item : GetGame()->CollisionTest(this))
    {
        item->Accept(&vertical);
    }

    // The speed of this step is kept whatever the visits stored: standing on a platform, the
    // kobold sinks into it by its landing speed every step and is put back on top.
    SetVelocity(speed);
}

const std::string& BrambleKobold::ChooseSprite()
{
    static const std::string standing = "Kobold";
    static const std::string left[] = {"LeftKoboldOne", "LeftKoboldTwo"};
    static const std::string right[] = {"RightKoboldOne", "RightKoboldTwo"};

    if (horizontalSpeed == 0)
    {
        return standing;
    }
    frameTime += elapsed;
    // Reaching the frame time exactly is enough; at most one change per draw.
    if (frameTime >= frameDuration)
    {
        frameTime -= frameDuration;
        frame = (frame + 1) % 2;
    }
    return horizontalSpeed < 0 ? left[frame] : right[frame];
}

void BrambleKobold::Draw(std::shared_ptr<wxGraphicsContext> graphics)
{
    spriteName = ChooseSprite();
    auto& sprite = pictures[spriteName];
    DrawCentred(*graphics, sprite.image, sprite.bitmap, GetPosition());
}
