/*
 * Tests LevelCheck, which reads a level file and reports findings as text of the form "path:line:
 * message". Each parameterised case makes one text substitution in the clean level, writes it as
 * level 1 in a temporary folder that holds the pictures it names, and expects some finding that
 * starts with that path and line and contains a given phrase. Further tests cover files refused
 * outright (nested too deeply, using entities, absent) and declarations that one LevelCheck object
 * carries from one checked level to the next.
 */
#include "TestFolder.h"
#include "TestPictures.h"

#include "LevelCheck.h"

#include <gtest/gtest.h>

namespace
{
// A clean level: every later case breaks one thing in it. Line numbers count from 1.
const char* const Clean = R"(<level>
<declarations>
<background id="sky" image="sky.png"/>
<platform id="ground" left-image="tile.png" mid-image="tile.png" right-image="tile.png"/>
<wall id="wall" image="tile.png"/>
<money id="coin" image="coin.png" value="100"/>
<door id="door" image="door.png"/>
</declarations>
<items>
<background id="sky" x="512" y="512"/>
<platform id="ground" x="512" y="848" width="1024" height="32"/>
<wall id="wall" x="900" y="800" height="32"/>
<money id="coin" x="700" y="784"/>
<door id="door" x="800" y="784"/>
</items>
</level>
)";

// One way of breaking the clean level: a test name, a substitution, the line the finding must
// name, and a phrase its text must contain.
struct CheckCase
{
    const char* name;
    /// Text replaced in the clean level, and what replaces it.
    const char* from;
    const char* to;
    // The line counts in the edited text, so for PictureMissing the money declaration, the sixth
    // line of Clean, gives 6.
    int line;
    const char* says;
};

// Google Test finds this overload by argument-dependent lookup, so failure messages name the case
// instead of dumping the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class LevelChecking : public ::testing::TestWithParam<CheckCase>
{
protected:
    void SetUp() override
    {
        // The pictures the clean level names; each is a solid colour, and only their sizes matter
        // to the checks, such as a wall's 32-high tile.
        folder.Picture("sky.png", SolidPicture(1024, 1024, 200, 200, 250));
        folder.Picture("tile.png", SolidPicture(32, 32, 90, 60, 30));
        folder.Picture("coin.png", SolidPicture(16, 16, 250, 200, 0));
        folder.Picture("door.png", SolidPicture(60, 80, 120, 60, 0));
        // A file with a picture's name but text inside, used by the PictureUnreadable case.
        folder.File("images/notes.png", "a note, not a picture");
    }

    /// Writes a level and checks it; the findings as text.
    std::vector<wxString> Check(const std::string& text, int number = 1)
    {
        folder.Level(number, text);
        LevelCheck check;
        // The same number picks the file written and the path checked, and that path is the prefix
        // every finding starts with.
        check.Check(wxString::Format("levels/level%d.xml", number));
        std::vector<wxString> found;
        for (const auto& finding : check.Findings())
        {
            found.push_back(finding.Text());
        }
        return found;
    }

    TestFolder folder;
};

TEST_F(LevelChecking, CleanLevelHasNoFindings)
{
    EXPECT_TRUE(Check(Clean).empty());
}

TEST_P(LevelChecking, NamesTheProblemAndItsLine)
{
    const auto& c = GetParam();
    std::string text = Clean;
    auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    // Replaces only the first occurrence, which is why several cases quote the surrounding text,
    // such as y="784"/> followed by <door, to pick out the money item.
    text.replace(at, std::string(c.from).size(), c.to);

    auto found = Check(text);
    auto expected = wxString::Format("levels/level1.xml:%d: ", c.line);
    bool named = false;
    for (const auto& finding : found)
    {
        // Any one matching finding passes; other findings and their order are not checked.
        named |= finding.StartsWith(expected) && finding.Contains(c.says);
    }
    EXPECT_TRUE(named) << "expected \"" << expected << "..." << c.says << "\" among:\n"
                       << [&found]
    {
        std::string all;
        for (const auto& finding : found)
        {
            all += "  " + finding.ToStdString() + "\n";
        }
        return all;
    }();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChecking,
    ::testing::Values(
        CheckCase{"BrokenXml", "</items>", "</itemz>", 15, "broken XML"},
        CheckCase{"UndeclaredId", "<door id=\"door\" x", "<door id=\"exit\" x", 14,
                  "door \"exit\" is not declared"},
        CheckCase{"ItemBeforeItsDeclaration", "</items>\n</level>",
                  "<door id=\"late\"/>\n</items>\n<declarations>\n"
                  "<door id=\"late\" image=\"door.png\"/>\n</declarations>\n</level>",
                  15, "comes before its declaration on line 18"},
        CheckCase{"DeclarationIgnored", "<door id=\"door\" image=\"door.png\"/>",
                  "<door id=\"door\" image=\"door.png\"/><money id=\"door\" image=\"coin.png\"/>",
                  7, "is ignored"},
        CheckCase{"PictureMissing", "image=\"coin.png\"", "image=\"coins.png\"", 6,
                  "there is no file"},
        CheckCase{"PictureUnreadable", "image=\"door.png\"", "image=\"notes.png\"", 7,
                  "not a picture the game can read"},
        CheckCase{"PictureOutside", "image=\"door.png\"", "image=\"../door.png\"", 7,
                  "leads outside the images folder"},
        CheckCase{"NotANumber", "x=\"700\"", "x=\"seven hundred\"", 13,
                  "x=\"seven hundred\" is not a whole number"},
        CheckCase{"NotAWholeNumber", "y=\"784\"/>\n<door", "y=\"784.5\"/>\n<door", 13,
                  "the game reads 784"},
        CheckCase{"ValueNotANumber", "value=\"100\"", "value=\"lots\"", 6,
                  "value=\"lots\" is not a number"},
        CheckCase{"PlatformWithoutSize", "width=\"1024\" height=\"32\"", "width=\"0\"", 11,
                  "has no size"},
        CheckCase{"WallWithoutHeight", "height=\"32\"/>\n<money", "height=\"0\"/>\n<money", 12,
                  "draws nothing"},
        CheckCase{"WallShorterThanItsPicture", "height=\"32\"/>\n<money", "height=\"20\"/>\n<money",
                  12, "less than its picture's 32"},
        CheckCase{"StartNotCovered", "<background id=\"sky\" x=\"512\"",
                  "<background id=\"sky\" x=\"2512\"", 1, "is not inside a background item"},
        CheckCase{"NoDoor", "<door id=\"door\" x=\"800\" y=\"784\"/>", "", 1, "there is no door"},
        CheckCase{"UnknownKind", "<door id=\"door\" x", "<Door id=\"door\"/><door id=\"door\" x",
                  14, "<Door> is no kind of item"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three files refused before any item is looked at, each with a single reason: 300 unclosed
// elements, an entity declaration, and a level 9 that was never written.
TEST_F(LevelChecking, RefusedFilesAreNamed)
{
    std::string nested = "<level><items>";
    for (int i = 0; i < 300; i++)
    {
        nested += "<a>";
    }
    EXPECT_TRUE(Check(nested).front().Contains("nests elements deeper"));
    EXPECT_TRUE(Check("<!DOCTYPE l [<!ENTITY e 'x'>]><l>&e;</l>").front().Contains("entities"));
    LevelCheck check;
    check.Check("levels/level9.xml");
    ASSERT_EQ(check.Findings().size(), 1u);
    EXPECT_TRUE(check.Findings().front().Text().Contains("cannot be read"));
}

TEST_F(LevelChecking, LaterLevelsKeepEarlierDeclarations)
{
    folder.Level(1, Clean);
    std::string second = Clean;
    // Changes door.png, 16 characters with its attribute name and quotes, into coin.png in the
    // door's declaration, so the second level declares door differently from the first.
    second.replace(second.find("image=\"door.png\""), 16, "image=\"coin.png\"");
    folder.Level(2, second);
    LevelCheck check;
    check.Check("levels/level1.xml");
    check.Check("levels/level2.xml");
    // One finding only: level 1 is clean, and level 2's sole problem is the repeated declaration
    // of an id the first level already declared.
    ASSERT_EQ(check.Findings().size(), 1u);
    EXPECT_EQ(check.Findings().front().Text(),
              "levels/level2.xml:7: door \"door\" is ignored: levels/level1.xml:7 declared "
              "\"door\" first, and the first declaration wins");
}
} // namespace
