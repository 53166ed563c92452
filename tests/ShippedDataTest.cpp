/*
 * Checks the shipped levels 0 to 3 and the pictures on disk. Every picture they name, and each
 * kobold sprite, loads as a PNG. Each level declares ids before its items use them. Each level
 * also loads into a Game with no error reports, and the kobold's start lies inside a background.
 * All paths are relative, so the working directory must hold images/ and levels/.
 */
#include "game/Game.h"
#include "items/ItemBackground.h"
#include "player/BrambleKobold.h"

#include <set>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace
{
/// Every picture a shipped level names, and the kobold's, is a PNG file under images/.
TEST(ShippedData, EveryPictureIsAPng)
{
    // A set checks a picture named by several levels or sprites only once.
    std::set<wxString> pictures;
    for (const auto& [name, file] : BrambleKobold::sprites)
    {
        pictures.insert(file);
    }
    // The forest backdrop is added by hand because the level declarations scanned below do not
    // name it.
    pictures.insert("images/backgroundForest.png");
    for (int level = 0; level <= 3; level++)
    {
        wxXmlDocument document;
        ASSERT_TRUE(document.Load(wxString::Format("levels/level%d.xml", level))) << level;
        // Only the root's children named "declarations" are searched. The attribute values in them
        // are names relative to images/.
        for (auto part = document.GetRoot()->GetChildren(); part; part = part->GetNext())
        {
            if (part->GetName() != "declarations")
            {
                continue;
            }
            for (auto declaration = part->GetChildren(); declaration;
                 declaration = declaration->GetNext())
            {
                for (const char* attribute : {"image", "left-image", "mid-image", "right-image"})
                {
                    if (declaration->HasAttribute(attribute))
                    {
                        pictures.insert("images/" + declaration->GetAttribute(attribute));
                    }
                }
            }
        }
    }
    for (const auto& picture : pictures)
    {
        EXPECT_TRUE(wxFileName::FileExists(picture)) << picture;
        // wxLogNull silences the log messages wx gives for a file it cannot read, so the failure
        // is reported once, by the expectation.
        wxLogNull quiet;
        EXPECT_TRUE(wxImage(picture, wxBITMAP_TYPE_PNG).IsOk()) << picture;
    }
}

/// Items look their id up when they are read: a later declaration comes too late.
TEST(ShippedData, DeclarationsComeBeforeTheirItems)
{
    for (int level = 0; level <= 3; level++)
    {
        wxXmlDocument document;
        ASSERT_TRUE(document.Load(wxString::Format("levels/level%d.xml", level))) << level;
        std::set<wxString> declared;
        for (auto part = document.GetRoot()->GetChildren(); part; part = part->GetNext())
        {
            for (auto element = part->GetChildren(); element; element = element->GetNext())
            {
                // Whitespace and other non-element nodes between tags are skipped, because they
                // have no name or id worth matching.
                if (element->GetType() != wxXML_ELEMENT_NODE)
                {
                    continue;
                }
                // An item matches a declaration only when both its tag name and its id attribute
                // agree. A declaration of another kind with the same id does not count.
                auto id = element->GetName() + "/" + element->GetAttribute("id");
                if (part->GetName() == "declarations")
                {
                    declared.insert(id);
                }
                else if (part->GetName() == "items")
                {
                    // The count is checked when each item is reached, so a declaration that comes
                    // later in the file is not yet in the set and fails.
                    EXPECT_EQ(declared.count(id), 1u)
                        << "level " << level << " line " << element->GetLineNumber() << ": " << id;
                }
            }
        }
    }
}

/// Each level loads without a report, every item with its picture, and the kobold's start is
/// inside the level's background.
TEST(ShippedData, LevelsLoadWhole)
{
    for (int level = 0; level <= 3; level++)
    {
        Game game;
        int reports = 0;
        // The reporter only counts calls, so any report during Load fails the level, whatever its
        // text.
        game.SetErrorReporter([&reports](const wxString&, const wxString&) { reports++; });
        game.Load(wxString::Format("levels/level%d.xml", level));
        EXPECT_EQ(reports, 0) << level;
        EXPECT_FALSE(game.Items().empty()) << level;
        bool startCovered = false;
        for (const auto& item : game.Items())
        {
            EXPECT_GT(item->GetWidth(), 0) << level;
            if (dynamic_cast<ItemBackground*>(item.get()) != nullptr)
            {
                const auto& centre = item->GetPosition();
                // An item's position is its centre, so the start is covered when it lies within
                // half the width and half the height of that centre. For example, a background
                // 1000 wide centred at x = 500 covers x from 0 to 1000.
                startCovered |=
                    std::abs(centre.X() - BrambleKobold::StartX) <= item->GetWidth() / 2 &&
                    std::abs(centre.Y() - BrambleKobold::StartY) <= item->GetHeight() / 2;
            }
        }
        EXPECT_TRUE(startCovered) << level;
    }
}
} // namespace
