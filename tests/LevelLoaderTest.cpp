/*
 * Tests how Game builds its items and declarations from level XML: which declaration serves an
 * item, which wins when an id is declared again, what survives into the next level, and how broken
 * input is reported. Items are told apart by the width of their picture, since a.png to d.png are
 * 2 to 5 wide, and money also by its value. Each case loads one or more levels into the same Game
 * and then checks it. Errors go to an error reporter that the fixture collects as
 * "message|caption". The last tests pin down how XmlAttributes reads whole and decimal numbers
 * from attributes.
 */
#include "TestFolder.h"
#include "TestPictures.h"

#include "game/Game.h"
#include "game/LevelText.h"
#include "game/XmlAttributes.h"
#include "items/ItemBackground.h"
#include "items/ItemDoor.h"
#include "items/ItemInvincibility.h"
#include "items/ItemMoney.h"
#include "items/ItemPlatform.h"
#include "items/ItemTuitionUp.h"
#include "items/ItemVillain.h"
#include "items/ItemWall.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace
{
/// Pictures told apart by their size: a.png is 2 wide, b.png 3, c.png 4, d.png 5.
class Loader : public ::testing::Test
{
public:
    void SetUp() override
    {
        folder.Picture("a.png", SolidPicture(2, 2, 255, 0, 0));
        folder.Picture("b.png", SolidPicture(3, 2, 0, 255, 0));
        folder.Picture("c.png", SolidPicture(4, 2, 0, 0, 255));
        folder.Picture("d.png", SolidPicture(5, 2, 0, 0, 0));
        // Set before any load, so every error of a test reaches this list; joining message and
        // caption lets one comparison check both.
        game.SetErrorReporter([this](const wxString& message, const wxString& caption)
                              { reports.push_back(message + "|" + caption); });
    }

    /// The width of an item's picture, 0 when it has none.
    int PictureWidth(size_t index)
    {
        const auto& image = game.Items().at(index)->GetImage();
        // A picture that is absent or failed to load counts as width 0, which is how an item
        // entered with an empty declaration shows.
        return image != nullptr && image->IsOk() ? image->GetWidth() : 0;
    }

    template <typename Kind> bool Is(size_t index)
    {
        // True for the kind or anything derived from it.
        return dynamic_cast<Kind*>(game.Items().at(index).get()) != nullptr;
    }

    double MoneyValue(size_t index)
    {
        // A cast to a reference throws std::bad_cast when the item is not money, and Google Test
        // reports the exception as a test failure.
        return dynamic_cast<ItemMoney&>(*game.Items().at(index)).GetValue();
    }

    TestFolder folder;
    Game game;
    std::vector<wxString> reports;
    // Silences the toolkit's log for the fixture's lifetime, so that pictures that do not exist
    // make no message boxes or output.
    wxLogNull quiet; // missing pictures are expected here
};

// The levels load in order into one Game; check then inspects the result.
struct RuleCase
{
    const char* name;
    std::vector<const char*> levels;
    std::function<void(Loader&)> check;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

class DeclarationRules : public Loader, public ::testing::WithParamInterface<RuleCase>
{
};

TEST_P(DeclarationRules, Apply)
{
    // Each level replaces the previous one's items while the declarations stay, which the cases on
    // order and carry-over depend on.
    for (const char* level : GetParam().levels)
    {
        game.LoadText(level);
    }
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarationRules,
    ::testing::Values(
        RuleCase{"TheExampleLevel",
                 {R"(<level start-x="100" start-y="500">
                       <declarations>
                         <background id="sky" image="a.png"/>
                         <platform id="ledge" left-image="a.png" mid-image="b.png" right-image="c.png"/>
                         <wall id="brick" image="b.png"/>
                         <money id="coin" image="c.png" value="100"/>
                         <tuition-up id="up" image="d.png"/>
                         <invincibility id="star" image="a.png"/>
                         <door id="exit" image="b.png"/>
                         <villain id="enemy" image="c.png"/>
                       </declarations>
                       <items>
                         <background id="sky" x="1024" y="512"/>
                         <platform id="ledge" x="512" y="776" width="1024" height="32"/>
                         <wall id="brick" x="16" y="512" width="32" height="512"/>
                         <money id="coin" x="600" y="600"/>
                         <tuition-up id="up" x="800" y="600"/>
                         <villain id="enemy" x="900" y="700"/>
                         <door id="exit" x="1000" y="700"/>
                       </items>
                     </level>)"},
                 [](Loader& t)
                 {
                     auto& game = t.game;
                     // Items come in document order, one for each element under items, and villain
                     // comes before door here, as in the text.
                     ASSERT_EQ(game.Items().size(), 7u);
                     EXPECT_TRUE(t.template Is<ItemBackground>(0));
                     EXPECT_TRUE(t.template Is<ItemPlatform>(1));
                     EXPECT_TRUE(t.template Is<ItemWall>(2));
                     EXPECT_TRUE(t.template Is<ItemMoney>(3));
                     EXPECT_TRUE(t.template Is<ItemTuitionUp>(4));
                     EXPECT_TRUE(t.template Is<ItemVillain>(5));
                     EXPECT_TRUE(t.template Is<ItemDoor>(6));
                     // Eight declarations in all: money and platform each have their own map, so
                     // the general map holds the other 6.
                     EXPECT_EQ(game.GetItemDeclarations().size(), 6u);
                     EXPECT_EQ(game.GetMoneyDeclarations().size(), 1u);
                     EXPECT_EQ(game.GetPlatformDeclarations().size(), 1u);
                     EXPECT_EQ(t.PictureWidth(0), 2);
                     EXPECT_EQ(game.Items()[0]->GetPosition().X(), 1024);
                     EXPECT_EQ(game.Items()[0]->GetPosition().Y(), 512);
                     EXPECT_EQ(t.MoneyValue(3), 100);
                     EXPECT_EQ(game.Items()[1]->GetWidth(), 1024);
                     EXPECT_EQ(game.Items()[1]->GetHeight(), 32);
                     // The wall's width of 32 in the level is not used: it takes b.png's width of
                     // 3.
                     EXPECT_EQ(game.Items()[2]->GetWidth(), 3)
                         << "a wall is as wide as its picture";
                     EXPECT_TRUE(t.reports.empty());
                 }},
        RuleCase{"TwoOfEachElementInDocumentOrder",
                 {R"(<level>
                       <declarations><door id="x" image="a.png"/></declarations>
                       <items><door id="x"/><door id="y"/></items>
                       <declarations><door id="y" image="b.png"/></declarations>
                       <items><door id="y"/></items>
                     </level>)"},
                 [](Loader& t)
                 {
                     ASSERT_EQ(t.game.Items().size(), 3u);
                     // x was declared before use, so it has a.png's width of 2.
                     EXPECT_EQ(t.PictureWidth(0), 2);
                     // y was used before its declaration: it was entered empty, and stays so.
                     EXPECT_EQ(t.PictureWidth(1), 0);
                     EXPECT_EQ(t.PictureWidth(2), 0);
                 }},
        RuleCase{"ItemsBeforeDeclarations",
                 {R"(<level>
                       <items><wall id="w"/><money id="m"/><platform id="p" width="10" height="10"/></items>
                       <declarations>
                         <wall id="w" image="a.png"/>
                         <money id="m" image="b.png" value="7"/>
                         <platform id="p" left-image="a.png" mid-image="c.png" right-image="a.png"/>
                       </declarations>
                       <items><wall id="w"/><money id="m"/><platform id="p" width="10" height="10"/></items>
                     </level>)"},
                 [](Loader& t)
                 {
                     // Six items: three from the first items element, read before any declaration,
                     // and three from the second.
                     ASSERT_EQ(t.game.Items().size(), 6u);
                     EXPECT_EQ(t.PictureWidth(0), 0);
                     EXPECT_EQ(t.PictureWidth(1), 0);
                     // Money used before any declaration gets value 0 and no picture.
                     EXPECT_EQ(t.MoneyValue(1), 0);
                     EXPECT_EQ(t.PictureWidth(3), 0) << "the late wall declaration is ignored";
                     EXPECT_EQ(t.PictureWidth(4), 3) << "the late money declaration serves";
                     EXPECT_EQ(t.MoneyValue(4), 7);
                     EXPECT_EQ(t.PictureWidth(5), 4) << "the late platform declaration serves";
                 }},
        RuleCase{"FirstDoorDeclarationWins",
                 {R"(<level><declarations>
                       <door id="d" image="a.png"/><door id="d" image="b.png"/>
                     </declarations><items><door id="d"/><door id="d"/></items></level>)"},
                 [](Loader& t)
                 {
                     // Both items use a.png: the second declaration of d does not replace the
                     // first.
                     EXPECT_EQ(t.PictureWidth(0), 2);
                     EXPECT_EQ(t.PictureWidth(1), 2);
                 }},
        RuleCase{"LastMoneyDeclarationWins",
                 {R"(<level>
                       <declarations><money id="m" image="a.png" value="5"/></declarations>
                       <items><money id="m"/></items>
                       <declarations><money id="m" image="b.png" value="10"/></declarations>
                       <items><money id="m"/></items>
                     </level>)"},
                 [](Loader& t)
                 {
                     // Each money item takes the declaration in force when it is read: 5 for the
                     // first, then 10 with b.png.
                     EXPECT_EQ(t.MoneyValue(0), 5);
                     EXPECT_EQ(t.MoneyValue(1), 10);
                     EXPECT_EQ(t.PictureWidth(1), 3);
                 }},
        RuleCase{"DeclarationsOutliveTheirLevel",
                 {R"(<level><declarations><wall id="w" image="a.png"/></declarations>
                       <items><wall id="w" height="2"/></items></level>)",
                  R"(<level><declarations><wall id="w" image="b.png"/></declarations>
                       <items><wall id="w" height="2"/><wall id="w" height="2"/></items></level>)"},
                 [](Loader& t)
                 {
                     // The second level's two items replace the first's one; both use a.png, since
                     // w from the first level was already declared and keeps that declaration.
                     ASSERT_EQ(t.game.Items().size(), 2u);
                     EXPECT_EQ(t.PictureWidth(0), 2);
                     EXPECT_EQ(t.PictureWidth(1), 2);
                 }},
        RuleCase{"DoorThenMoneyKeepsTheDoor",
                 {R"(<level><declarations>
                       <door id="x" image="a.png"/><money id="x" image="b.png" value="5"/>
                       <platform id="x" mid-image="b.png"/>
                     </declarations></level>)"},
                 [](Loader& t)
                 {
                     // The door claims x first, and the money and platform declarations with the
                     // same id are then dropped.
                     EXPECT_EQ(t.game.GetItemDeclarations().count("x"), 1u);
                     EXPECT_EQ(t.game.GetMoneyDeclarations().count("x"), 0u);
                     EXPECT_EQ(t.game.GetPlatformDeclarations().count("x"), 0u);
                 }},
        RuleCase{"MoneyThenDoorKeepsBoth",
                 {R"(<level><declarations>
                       <money id="x" image="b.png" value="5"/><door id="x" image="a.png"/>
                     </declarations><items><money id="x"/><door id="x"/></items></level>)"},
                 [](Loader& t)
                 {
                     // In the other order both stay: the money item has value 5 and b.png, the
                     // door a.png.
                     EXPECT_EQ(t.MoneyValue(0), 5);
                     EXPECT_EQ(t.PictureWidth(0), 3);
                     EXPECT_EQ(t.PictureWidth(1), 2);
                 }},
        RuleCase{"NamesAreCaseSensitive",
                 {R"(<level><declarations><Money id="m" image="a.png" value="5"/></declarations>
                       <items><Money id="m"/><money id="m"/><Door/></items><Items><door/></Items></level>)"},
                 [](Loader& t)
                 {
                     // Names are matched exactly: only the lowercase money inside the lowercase
                     // items element makes an item, and the capitalised Money declaration does not
                     // serve it, so value and width are 0.
                     ASSERT_EQ(t.game.Items().size(), 1u);
                     EXPECT_EQ(t.MoneyValue(0), 0);
                     EXPECT_EQ(t.PictureWidth(0), 0);
                 }},
        RuleCase{"AnyRootNameAndStrayContent",
                 {R"(<?xml version="1.0"?>
                     <!-- a comment --><anything start-x="oops">
                       text <other><items><door/></items></other>
                       <declarations>text<!-- c --><door id="d" image="a.png" extra="1"/></declarations>
                       <items><![CDATA[ <door/> ]]><door id="d"/></items>
                     </anything>)"},
                 [](Loader& t)
                 {
                     // The root's name and a bad start-x are not checked; text, comments, CDATA
                     // and extra attributes are skipped, and the items inside another element are
                     // not read, leaving the one direct door.
                     ASSERT_EQ(t.game.Items().size(), 1u);
                     EXPECT_EQ(t.PictureWidth(0), 2);
                 }},
        RuleCase{"LevelWithoutItemsEmptiesTheWorld",
                 {R"(<level><items><door/><door/></items></level>)", R"(<level/>)"},
                 [](Loader& t) { EXPECT_TRUE(t.game.Items().empty()); }},
        RuleCase{"BrokenLevelKeepsThePreviousOne",
                 {R"(<level><items><door/><wall/></items></level>)", R"(<level><items>)",
                  R"(not xml at all)", ""},
                 [](Loader& t)
                 {
                     // The first level's door and wall stay through three failed loads, including
                     // the empty text, and each failure makes exactly one report.
                     EXPECT_EQ(t.game.Items().size(), 2u);
                     EXPECT_EQ(t.reports, (std::vector<wxString>{"error|Message", "error|Message",
                                                                 "error|Message"}));
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

/// Counts what reaches the toolkit's log, which in the window becomes a box of its own.
class LogCounter : public wxLog
{
public:
    // Incremented for every record, whatever its level.
    int messages = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { messages++; }
};

TEST_F(Loader, MissingOrBrokenFileIsReportedOnceAndKeepsTheLevel)
{
    folder.Level(1, "<level><items><door/></items></level>");
    folder.Level(2, "<level><items>");
    game.Load("levels/level1.xml");
    ASSERT_EQ(game.Items().size(), 1u);

    LogCounter counter;
    // The previous target is kept and put back afterwards, so later tests log as before.
    auto previous = wxLog::SetActiveTarget(&counter);
    // The fixture's own silence lifted, so that any message of the toolkit is seen.
    bool wasLogging = wxLog::EnableLogging(true);
    // Three ways of failing: a file that does not exist, broken XML, and a folder instead of a
    // file.
    game.Load("levels/level9.xml");
    game.Load("levels/level2.xml");
    game.Load("levels");
    wxLog::EnableLogging(wasLogging);
    wxLog::SetActiveTarget(previous);

    EXPECT_EQ(game.Items().size(), 1u);
    EXPECT_EQ(reports, (std::vector<wxString>(3, "error|Message")));
    // The failures reach the user only through the reporter, each once.
    EXPECT_EQ(counter.messages, 0) << "the toolkit stays quiet: one failure, one box";
}

TEST_F(Loader, FileAndTextLoadAlike)
{
    // The negative y checks that signs survive reading from a file.
    const char* level = R"(<level><declarations><door id="d" image="c.png"/></declarations>
                           <items><door id="d" x="5" y="-6"/></items></level>)";
    folder.Level(2, level);
    game.Load("levels/level2.xml");
    ASSERT_EQ(game.Items().size(), 1u);
    EXPECT_EQ(PictureWidth(0), 4);
    EXPECT_EQ(game.Items()[0]->GetPosition().Y(), -6);
    // The same text through LoadText replaces the loaded item with an identical one.
    game.LoadText(level);
    ASSERT_EQ(game.Items().size(), 1u);
    EXPECT_EQ(PictureWidth(0), 4);
}

TEST(LevelNumbers, IntegersAsWcstolReadsThem)
{
    // Reading stops at the first character that is not a digit, after optional spaces and a sign;
    // values outside the int range give 0 rather than the nearest limit; 0x10 reads as 0 and 010
    // as 10, so the base is always ten.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"12.7", 12},
        {"-30", -30},
        {"40px", 40},
        {" 7", 7},
        {"+8", 8},
        {"", 0},
        {"abc", 0},
        {"px40", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"0x10", 0},
        {"010", 10},
    };
    for (const auto& [text, value] : cases)
    {
        wxXmlNode node(wxXML_ELEMENT_NODE, "door");
        node.AddAttribute("x", text);
        EXPECT_EQ(XmlAttributes::ReadInteger(&node, "x"), value) << '"' << text << '"';
    }
    wxXmlNode bare(wxXML_ELEMENT_NODE, "door");
    // An attribute that is absent reads as 0, like one that holds no number.
    EXPECT_EQ(XmlAttributes::ReadInteger(&bare, "x"), 0) << "absent";
}

TEST(LevelNumbers, MoneyValuesAsDecimals)
{
    // Trailing text is ignored, as in 7.5coins; infinities, NaN and 1e400, which overflows a
    // double, all give 0, while 1e300 is kept.
    const std::pair<const char*, double> cases[] = {
        {"100", 100}, {"2.5", 2.5}, {"-3", -3}, {"7.5coins", 7.5}, {"", 0},          {"abc", 0},
        {"inf", 0},   {"-inf", 0},  {"nan", 0}, {"1e400", 0},      {"1e300", 1e300},
    };
    for (const auto& [text, value] : cases)
    {
        wxXmlNode node(wxXML_ELEMENT_NODE, "money");
        node.AddAttribute("value", text);
        EXPECT_EQ(XmlAttributes::ReadDecimal(&node, "value"), value) << '"' << text << '"';
    }
}
} // namespace
