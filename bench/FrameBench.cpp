// Frame cost, measured in the game's own process: the real frame code drawing through a graphics
// context made on a memory device over a 1000 by 753 bitmap (the client area of the default
// window), as the window's paint handler makes it, while the kobold walks and jumps along each
// level's recorded route. Prints the median CPU time per frame of every shipped level and of a
// long level (level 3's items a hundred times side by side), the floor (a frame that only copies
// one window-sized picture), the time to load each level, and the peak memory.
// Needs a display (scripts/bench starts Xvfb); run from the repository root.

#include "game/GamePlay.h"
#include "player/BrambleKobold.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>

namespace
{
constexpr int Width = 1000;
constexpr int Height = 753;
/// Game time between frames (milliseconds).
constexpr int Interval = 30;

/// CPU time of the whole process so far (milliseconds).
double ProcessMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// CPU time the X server has used so far (milliseconds), when scripts/bench tells its process.
double ServerMilliseconds()
{
    const char* pid = std::getenv("BRAMBLE_XSERVER_PID");
    if (pid == nullptr)
    {
        return -1;
    }
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; i++)
    {
        if (i == 14 || i == 15)
        {
            ticks += std::stol(field);
        }
    }
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct KeyEvent
{
    double time;
    int key;
    bool down;
};

/// The key presses of a recorded route (tests/routes).
std::vector<KeyEvent> Route(const std::string& name)
{
    std::vector<KeyEvent> events;
    std::ifstream file("tests/routes/" + name + ".route");
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        std::string first, key, press;
        if (!(words >> first) || first[0] == '#' || first == "limit")
        {
            continue;
        }
        words >> key >> press;
        int code = key == "left" ? WXK_LEFT : key == "right" ? WXK_RIGHT : WXK_SPACE;
        events.push_back({std::stod(first), code, press == "down"});
    }
    return events;
}

/// One frame as the window draws it: a context on the memory device, the frame, the release.
void Frame(GamePlay& play, wxMemoryDC& dc, long time)
{
    std::shared_ptr<wxGraphicsContext> graphics(wxGraphicsContext::Create(dc));
    play.Frame(time, graphics, Width, Height);
}

/// Every picture through the scaled context.
bool plain = false;

struct Result
{
    double frame;
    double load;
};

/// Plays a level along a route for a number of frames and measures every frame.
Result Measure(wxMemoryDC& dc, const std::string& file, const std::string& route, int frames)
{
    GamePlay play;
    play.GetPlayer()->Stop();
    play.GetGame().GetScaledPictures().SetEnabled(!plain);
    double before = ProcessMilliseconds();
    play.GetGame().Load(file);
    double load = ProcessMilliseconds() - before;

    auto events = Route(route);
    size_t next = 0;
    std::vector<double> costs;
    for (int frame = 1; frame <= frames; frame++)
    {
        long time = frame * Interval;
        while (next < events.size() && events[next].time * 1000 <= time)
        {
            events[next].down ? (void)play.KeyDown(events[next].key) : play.KeyUp(events[next].key);
            next++;
        }
        double start = ProcessMilliseconds();
        Frame(play, dc, time);
        costs.push_back(ProcessMilliseconds() - start);
        // Back at the start after a loss or through the door: the route goes on regardless.
    }
    // The first frames make the pictures at the window's scale; the median is the steady cost.
    return {Median(costs), load};
}

/// A frame that only makes a context, copies one opaque window-sized picture and lets go.
double Floor(wxMemoryDC& dc, int frames)
{
    wxImage opaque(Width, Height);
    opaque.SetRGB(wxRect(0, 0, Width, Height), 60, 40, 80);
    wxGraphicsBitmap picture;
    std::vector<double> costs;
    for (int frame = 0; frame < frames; frame++)
    {
        double start = ProcessMilliseconds();
        std::shared_ptr<wxGraphicsContext> graphics(wxGraphicsContext::Create(dc));
        if (picture.IsNull())
        {
            picture = graphics->CreateBitmapFromImage(opaque);
        }
        graphics->DrawBitmap(picture, 0, 0, Width, Height);
        graphics.reset();
        costs.push_back(ProcessMilliseconds() - start);
    }
    return Median(costs);
}

/// Level 3's items a hundred times side by side, its declarations once.
std::string LongLevel()
{
    std::ifstream file("levels/level3.xml");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    auto open = text.find("<items>") + 7;
    auto close = text.find("</items>");
    std::string items = text.substr(open, close - open);
    std::string all;
    for (int copy = 0; copy < 100; copy++)
    {
        // Every x shifted by the level's length, 10240.
        std::string shifted;
        size_t at = 0, found;
        while ((found = items.find(" x=\"", at)) != std::string::npos)
        {
            auto start = found + 4;
            auto end = items.find('"', start);
            shifted += items.substr(at, start - at);
            shifted += std::to_string(std::stol(items.substr(start, end - start)) + copy * 10240);
            at = end;
        }
        all += shifted + items.substr(at);
    }
    std::string path = "/tmp/bramble-long-level.xml";
    std::ofstream(path) << text.substr(0, open) << all << text.substr(close);
    return path;
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        wxBitmap bitmap(Width, Height, 24);
        wxMemoryDC dc(bitmap);
        double serverBefore = ServerMilliseconds();

        // BRAMBLE_BENCH_FRAMES shortens the run (for a profiler); BRAMBLE_BENCH_PLAIN=1 draws
        // every picture through the scaled context, as the game first did.
        const char* setting = std::getenv("BRAMBLE_BENCH_FRAMES");
        const int frames = setting != nullptr ? std::atoi(setting) : 600;
        plain = std::getenv("BRAMBLE_BENCH_PLAIN") != nullptr;
        double floor = Floor(dc, frames);
        std::printf("floor_ms: %.3f\n", floor);

        double worst = 0;
        double level3 = 0;
        for (int level = 0; level <= 3; level++)
        {
            auto name = "levels/level" + std::to_string(level) + ".xml";
            auto result = Measure(dc, name, "level" + std::to_string(level), frames);
            std::printf("level %d: median_frame_ms %.3f, load_ms %.1f\n", level, result.frame,
                        result.load);
            worst = std::max(worst, result.frame);
            level3 = level == 3 ? result.frame : level3;
        }
        auto longLevel = Measure(dc, LongLevel(), "level3", frames);
        std::printf("long level: median_frame_ms %.3f, load_ms %.1f\n", longLevel.frame,
                    longLevel.load);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_memory_mb: %.1f\n", usage.ru_maxrss / 1024.0);
        if (serverBefore >= 0)
        {
            std::printf("xserver_cpu_ms_during_run: %.0f\n", ServerMilliseconds() - serverBefore);
        }
        std::printf("worst_frame_to_floor_ratio: %.2f\n", worst / floor);
        std::printf("long_level_ratio: %.2f\n", longLevel.frame / level3);
        return false;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
