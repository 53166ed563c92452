/*
 * Feeds levels built in memory straight to the game's text loader. Each must either load with the
 * expected item count or be refused with exactly one error report, and whatever loaded is then
 * stepped and drawn. Every case shares a declarations block whose doors name empty, non-picture,
 * outside and directory images, plus a money value of nan. SetUp writes the files those
 * declarations meet into a fresh folder. A separate test checks LevelText::Acceptable on raw
 * strings, covering which constructs count toward nesting depth and which DOCTYPEs are allowed.
 */
#include "TestFolder.h"
#include "TestPictures.h"

#include "game/GamePlay.h"
#include "game/LevelText.h"
#include "player/BrambleKobold.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/log.h>

namespace
{
// Appends piece times times after one reserve; times 0 gives an empty string.
std::string Repeat(const std::string& piece, size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; i++)
    {
        text += piece;
    }
    return text;
}

// Only tile.png and dot.png are real pictures. empty.png is zero bytes and notes.png holds text,
// both made by SetUp. ../secret.png and /etc/passwd point outside images, and sub is a folder,
// made by SetUp writing a file inside it.
const char* const Declarations = R"(<declarations>
    <background id="bg" image="tile.png"/>
    <platform id="p" left-image="tile.png" mid-image="dot.png" right-image="tile.png"/>
    <wall id="w" image="dot.png"/>
    <villain id="v" image="tile.png"/>
    <door id="zero" image="empty.png"/>
    <door id="text" image="notes.png"/>
    <door id="up" image="../secret.png"/>
    <door id="abs" image="/etc/passwd"/>
    <door id="dir" image="sub"/>
    <money id="m" image="tile.png" value="nan"/>
  </declarations>)";

std::string Level(const std::string& items)
{
    return std::string("<level>") + Declarations + "<items>" + items + "</items></level>";
}

// text is a function, so each large level is built only when its own case runs.
struct HostileCase
{
    const char* name;
    /// What the file tries.
    const char* tries;
    std::function<std::string()> text;
    /// False when the file must be refused with the box.
    bool loads;
    /// Items expected when it loads.
    size_t items;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileLevel : public ::testing::TestWithParam<HostileCase>
{
protected:
    // Runs before each case, so every case gets the same pictures and bad files.
    void SetUp() override
    {
        folder.Picture("tile.png", SolidPicture(8, 8, 200, 0, 0));
        folder.Picture("dot.png", SolidPicture(1, 1, 0, 200, 0));
        folder.File("images/empty.png", "");
        folder.File("images/notes.png", "not a picture at all");
        folder.File("secret.png", "outside the images folder");
        folder.File("images/sub/inner.png", "");
    }

    TestFolder folder;
};

TEST_P(HostileLevel, LoadsWhatItCanOrIsRefused)
{
    const auto& c = GetParam();
    wxLogNull quiet;
    GamePlay play;
    int reports = 0;
    play.GetGame().SetErrorReporter([&reports](const wxString&, const wxString&) { reports++; });
    play.GetPlayer()->Stop();

    // Loads the text directly rather than a level file from the folder.
    play.GetGame().LoadText(c.text());

    EXPECT_EQ(reports, c.loads ? 0 : 1) << c.tries;
    // Items are compared only when the level loads. A refused level is still stepped and drawn
    // below.
    if (c.loads)
    {
        EXPECT_EQ(play.GetGame().Items().size(), c.items) << c.tries;
    }
    // Whatever was loaded steps and draws like any level.
    Canvas canvas(1000, 753);
    // Frame times 30 and then 1700, so the second frame is one long step while the player walks
    // right.
    play.Frame(30, canvas.Graphics(), 1000, 753);
    play.GetPlayer()->MoveRight();
    play.Frame(1700, canvas.Graphics(), 1000, 753);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLevel,
    ::testing::Values(HostileCase{"LongIds", "ids of every length, up to a megabyte",
                                  []
                                  {
                                      std::string items;
                                      // Five doors with ids of 0, 1, 100, 10000 and 1000000 'x'
                                      // characters. All five are expected to load, so id length
                                      // alone must not refuse a level.
                                      for (size_t length : {0, 1, 100, 10000, 1000000})
                                      {
                                          items +=
                                              "<door id=\"" + std::string(length, 'x') + "\"/>";
                                      }
                                      return Level(items);
                                  },
                                  true, 5},
                      HostileCase{"DeepNesting", "elements nested a hundred thousand deep",
                                  [] {
                                      // One hundred thousand nested a elements, expected to be
                                      // refused with one report.
                                      return "<level><items>" + Repeat("<a>", 100000) +
                                             Repeat("</a>", 100000) + "</items></level>";
                                  },
                                  false, 0},
                      HostileCase{"NestingJustAllowed", "elements nested as deep as a level may go",
                                  []
                                  {
                                      // level and items are themselves two levels of nesting, so
                                      // MaxDepth - 2 a elements inside them reach MaxDepth
                                      // exactly. Only the door is expected as an item.
                                      int depth = LevelText::MaxDepth - 2;
                                      return "<level><items><door/>" + Repeat("<a>", depth) +
                                             Repeat("</a>", depth) + "</items></level>";
                                  },
                                  true, 1},
                      HostileCase{"TooBig", "a file larger than any level",
                                  [] { return Level(std::string(LevelText::MaxBytes, ' ')); },
                                  false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Self-closing elements, comments, CDATA and attribute values must add no depth, while 300
// unclosed opening tags are refused. A bare DOCTYPE is accepted. One whose internal subset defines
// an entity is refused, even when a comment inside that subset holds a stray ].
TEST(LevelTextChecks, DepthCountsOnlyRealElements)
{
    const std::pair<std::string, bool> cases[] = {
        {"<a>" + Repeat("<b/>", 100000) + "</a>", true},
        {Repeat("<a>", 300), false},
        {"<a><!--" + Repeat("<b>", 1000) + "--></a>", true},
        {"<a><![CDATA[" + Repeat("<b>", 1000) + "]]></a>", true},
        {"<a x='" + Repeat("<b>", 10) + "'/>", true},
        {"<?xml version='1.0'?><!DOCTYPE a><a/>", true},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", false},
        {"<!DOCTYPE a [<!-- ] --><!ENTITY e 'x'>]><a>&e;</a>", false},
    };
    for (const auto& [text, acceptable] : cases)
    {
        // substr(0, 60) keeps failure messages short for the hundred-thousand-element case.
        EXPECT_EQ(LevelText::Acceptable(text), acceptable) << text.substr(0, 60);
    }
}
} // namespace
