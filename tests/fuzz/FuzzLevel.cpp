// Any bytes as a level: loaded into a fresh world, then a few frames stepped and drawn with the
// kobold walking and jumping through it. Run in a folder with the game's images/ (scripts/fuzz
// prepares one, with a small backdrop so that each input starts quickly).

#include "game/GamePlay.h"
#include "player/BrambleKobold.h"

#include <cstddef>
#include <cstdint>

#include <wx/defs.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
/// The client area drawn into: small, so that each input runs quickly (pixels).
constexpr int Width = 200;
constexpr int Height = 150;

bool StartToolkit()
{
    static wxInitializer toolkit;
    wxInitAllImageHandlers();
    // Pictures a level names may be missing; that is reported, not a finding.
    wxLog::EnableLogging(false);
    return toolkit.IsOk();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = StartToolkit();
    if (!started)
    {
        return 0;
    }
    GamePlay play;
    play.GetGame().LoadBytes(data, size);

    wxImage canvas(Width, Height);
    std::shared_ptr<wxGraphicsContext> graphics(wxGraphicsContext::Create(canvas));
    long time = 0;
    play.KeyDown(WXK_RIGHT);
    for (long step : {0, 30, 500, 1200, 30})
    {
        time += step;
        play.Frame(time, graphics, Width, Height);
        play.KeyDown(WXK_SPACE);
    }
    play.KeyUp(WXK_RIGHT);
    return 0;
}
