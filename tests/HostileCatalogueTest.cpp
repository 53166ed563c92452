/*
 * Runs one parameterised test per line of tests/hostile/CATALOGUE. Each named level file goes into
 * a fresh test folder beside the game's own pictures and a few unreadable ones, and is loaded as
 * level 1. The test checks the error reports and items the catalogue line expects, then steps
 * whatever loaded through four frames of walking and jumping. The player's position must stay
 * finite. The catalogue is read once, when the suite is instantiated, and each parsed Entry
 * becomes one test.
 */
#include "TestFolder.h"
#include "TestPictures.h"

#include "game/GamePlay.h"
#include "player/BrambleKobold.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/log.h>

namespace
{
// One parsed catalogue line. items is read from the line only when the outcome word is "loads", so
// a refused file expects zero items.
struct Entry
{
    std::string file;
    bool loads = false;
    size_t items = 0;
    std::string tries;
};

// Lets googletest name a failing parameter by its file instead of dumping the struct's bytes.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.file;
}

/// The catalogue of tests/hostile: one line per file, its outcome and what it tries.
std::vector<Entry> Catalogue()
{
    std::vector<Entry> entries;
    // The path is relative, so the tests must run from the folder holding tests/. If the file
    // cannot be opened, the loop reads nothing and the suite has no cases.
    std::ifstream file("tests/hostile/CATALOGUE");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream words(line);
        Entry entry;
        std::string outcome;
        words >> entry.file >> outcome;
        // Any outcome word other than "loads" counts as refused, which the test expects to raise
        // exactly one error report.
        entry.loads = outcome == "loads";
        if (entry.loads)
        {
            words >> entry.items;
        }
        // std::ws drops the spaces after the last word read, so tries holds the rest of the line
        // as written.
        std::getline(words >> std::ws, entry.tries);
        entries.push_back(entry);
    }
    return entries;
}

class HostileCatalogue : public ::testing::TestWithParam<Entry>
{
};

TEST_P(HostileCatalogue, LoadsWhatItCanOrIsRefused)
{
    const auto& entry = GetParam();
    std::string text;
    // million-items is built here rather than read from disk: a million empty door elements, about
    // seven megabytes of text.
    if (entry.file == "million-items")
    {
        text = "<level><items>";
        for (int i = 0; i < 1000000; i++)
        {
            text += "<door/>";
        }
        text += "</items></level>";
    }
    else
    {
        std::ifstream file("tests/hostile/" + entry.file, std::ios::binary);
        ASSERT_TRUE(file.good()) << entry.file;
        text.assign(std::istreambuf_iterator<char>(file), {});
    }

    // A folder with the game's pictures and the bad ones the files name.
    TestFolder folder;
    // Copies every picture from Previous()'s images folder, so declarations naming the game's
    // pictures still resolve in the new folder.
    for (const auto& picture : std::filesystem::directory_iterator(folder.Previous() / "images"))
    {
        std::filesystem::copy(picture.path(), folder.Path() / "images",
                              std::filesystem::copy_options::overwrite_existing);
    }
    folder.File("images/zero.png", "");
    folder.File("images/notes.png", "a note, not a picture");
    folder.File("images/sub/inside.png", "");
    folder.Picture("one-pixel.png", SolidPicture(1, 1, 0, 128, 0));
    folder.File("levels/level1.xml", text);

    // wxLogNull silences wx logging for the rest of the test. The reporter counts calls instead of
    // showing anything, so a refusal shows as reports == 1.
    wxLogNull quiet;
    GamePlay play;
    play.GetPlayer()->Stop();
    int reports = 0;
    play.GetGame().SetErrorReporter([&reports](const wxString&, const wxString&) { reports++; });
    play.LoadLevel("1");

    EXPECT_EQ(reports, entry.loads ? 0 : 1) << entry.tries;
    EXPECT_EQ(play.GetGame().Items().size(), entry.items) << entry.tries;

    // Whatever loaded plays: a few frames of walking and jumping, one long pause among them.
    play.KeyDown(WXK_RIGHT);
    long time = 0;
    // Times are cumulative (30, 60, 1760, 1790), so the third frame is one jump of 1700 between
    // frames. Space is pressed after every frame.
    for (long step : {30, 30, 1700, 30})
    {
        time += step;
        Canvas canvas(1000, 753);
        play.Frame(time, canvas.Graphics(), 1000, 753);
        play.KeyDown(WXK_SPACE);
    }
    const auto& where = play.GetPlayer()->GetPosition();
    // Only finiteness is checked, not where the player ends up.
    EXPECT_TRUE(std::isfinite(where.X()) && std::isfinite(where.Y())) << entry.tries;
}

// Each name character that is not a letter or digit becomes '_', as googletest names allow only
// those; "million-items" becomes "million_items".
INSTANTIATE_TEST_SUITE_P(Files, HostileCatalogue, ::testing::ValuesIn(Catalogue()),
                         [](const auto& info)
                         {
                             std::string name;
                             for (char c : info.param.file)
                             {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });
} // namespace
