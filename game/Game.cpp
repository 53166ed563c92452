#include "game/Game.h"

#include "game/LevelText.h"
#include "game/Scoreboard.h"
#include "game/XmlAttributes.h"
#include "items/ItemBackground.h"
#include "items/ItemDoor.h"
#include "items/ItemInvincibility.h"
#include "items/ItemMoney.h"
#include "items/ItemPlatform.h"
#include "items/ItemTuitionUp.h"
#include "items/ItemVillain.h"
#include "items/ItemWall.h"
#include "player/BrambleKobold.h"

#include <algorithm>
#include <iterator>

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

namespace
{
/// Where the level messages stand on screen (virtual pixels, not scrolled).
const wxPoint2DDouble LevelBeginPlace(500, 500);
const wxPoint2DDouble LevelEndPlace(400, 400);

/// Point size of the level messages.
constexpr int MessagePointSize = 60;
} // namespace

Game::Game()
{
    background = std::make_unique<wxImage>("images/backgroundForest.png", wxBITMAP_TYPE_ANY);
    DropOpaqueAlpha(*background);
    levelBegin = true;
}

Game::~Game() = default;

void Game::Load(const wxString& fileName)
{
    std::unique_ptr<wxFileInputStream> stream;
    {
        // A missing file is reported once, by the game; the toolkit would add its own box.
        wxLogNull quiet;
        stream = std::make_unique<wxFileInputStream>(fileName);
    }
    LoadStream(*stream);
}

void Game::LoadText(const wxString& text)
{
    wxStringInputStream stream(text);
    LoadStream(stream);
}

void Game::LoadBytes(const void* data, size_t size)
{
    wxMemoryInputStream stream(data, size);
    LoadStream(stream);
}

void Game::LoadStream(wxInputStream& stream)
{
    std::string text;
    wxXmlDocument document;
    bool loaded;
    {
        // The game reports a bad level itself, in one box; the toolkit's own report of the
        // same failure would be a second one.
        wxLogNull quiet;
        loaded = LevelText::Read(stream, text) && LevelText::Acceptable(text);
        if (loaded)
        {
            wxMemoryInputStream memory(text.data(), text.size());
            loaded = document.Load(memory) && document.GetRoot() != nullptr;
        }
    }
    if (!loaded)
    {
        if (reportError)
        {
            reportError("error", "Message");
        }
        return;
    }

    items.clear();
    indexTaken = false;
    drawnAlways.clear();
    for (auto child = document.GetRoot()->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetName() == "declarations")
        {
            XmlDeclaration(child);
        }
        else if (child->GetName() == "items")
        {
            XmlItem(child);
        }
    }
    // Pictures are shared within one level; the next load reads the files afresh.
    pictures.clear();
    scaledPictures.Prune();
}

void Game::XmlDeclaration(wxXmlNode* node)
{
    for (auto child = node->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
        {
            continue;
        }
        auto name = child->GetName();
        auto id = child->GetAttribute("id", "");
        // An id taken by a simple kind stays taken: later declarations of it in any table, in
        // this level or a later one, are ignored.
        if (itemDeclarations.count(id) != 0)
        {
            continue;
        }
        if (name == "background" || name == "wall" || name == "tuition-up" || name == "door" ||
            name == "villain" || name == "invincibility")
        {
            itemDeclarations[id] = ItemDeclaration{id, child->GetAttribute("image", "")};
        }
        else if (name == "money")
        {
            moneyDeclarations[id] = MoneyDeclaration{id, child->GetAttribute("image", ""),
                                                     XmlAttributes::ReadDecimal(child, "value")};
        }
        else if (name == "platform")
        {
            platformDeclarations[id] = PlatformDeclaration{id, child->GetAttribute("mid-image", ""),
                                                           child->GetAttribute("left-image", ""),
                                                           child->GetAttribute("right-image", "")};
        }
    }
}

namespace
{
/// A new item of the kind an element of "items" names, or nothing for any other name.
std::shared_ptr<Item> MakeItem(const wxString& name, Game* game)
{
    if (name == "money")
    {
        return std::make_shared<ItemMoney>(game);
    }
    if (name == "platform")
    {
        return std::make_shared<ItemPlatform>(game);
    }
    if (name == "background")
    {
        return std::make_shared<ItemBackground>(game);
    }
    if (name == "wall")
    {
        return std::make_shared<ItemWall>(game);
    }
    if (name == "tuition-up")
    {
        return std::make_shared<ItemTuitionUp>(game);
    }
    if (name == "invincibility")
    {
        return std::make_shared<ItemInvincibility>(game);
    }
    if (name == "door")
    {
        return std::make_shared<ItemDoor>(game);
    }
    if (name == "villain")
    {
        return std::make_shared<ItemVillain>(game);
    }
    return nullptr;
}

/// A picture name that stays inside the images directory: relative, and never stepping up.
bool StaysInside(const wxString& fileName)
{
    if (fileName.empty() || fileName.StartsWith("/"))
    {
        return false;
    }
    for (const auto& part : wxSplit(fileName, '/', 0))
    {
        if (part == "..")
        {
            return false;
        }
    }
    return true;
}
} // namespace

void Game::XmlItem(wxXmlNode* node)
{
    for (auto child = node->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
        {
            continue;
        }
        auto item = MakeItem(child->GetName(), this);
        if (item == nullptr)
        {
            continue;
        }
        item->XmlLoad(child);
        items.push_back(std::move(item));
    }
}

std::shared_ptr<wxImage> Game::LoadPicture(const wxString& fileName)
{
    auto known = pictures.find(fileName);
    if (known != pictures.end())
    {
        return known->second;
    }

    auto path = imagesDirectory + "/" + fileName;
    auto picture = std::make_shared<wxImage>();
    if (StaysInside(fileName) && wxFileName::FileExists(path))
    {
        picture->LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    else
    {
        wxLogError("Cannot read the picture \"%s\".", path);
    }
    pictures[fileName] = picture;
    return picture;
}

void Game::Update(double elapsed)
{
    TakeIndex();
    // No item's update changes the list, so the items need no extra holder during the call;
    // copying a shared pointer per item per step was a measurable part of a long level's frame.
    for (size_t index : moving)
    {
        items[index]->Update(elapsed);
    }
}

bool Game::BackdropCovers(int width, int height) const
{
    return background->IsOk() && !background->HasAlpha() && 2 * background->GetWidth() >= width &&
           background->GetHeight() >= height;
}

void Game::DrawBackground(wxGraphicsContext& graphics)
{
    if (!background->IsOk())
    {
        return;
    }
    // Whole pixels onto whole pixels: no filtering to do.
    graphics.SetInterpolationQuality(wxINTERPOLATION_NONE);
    if (backgroundBitmap.IsNull())
    {
        backgroundBitmap = graphics.CreateBitmapFromImage(*background);
    }
    int width = background->GetWidth();
    int height = background->GetHeight();
    // Device pixels: the backdrop neither scales nor scrolls.
    graphics.DrawBitmap(backgroundBitmap, 0, 0, width, height);
    graphics.DrawBitmap(backgroundBitmap, width, 0, width, height);
    graphics.SetInterpolationQuality(wxINTERPOLATION_DEFAULT);
}

void Game::OnDraw(std::shared_ptr<wxGraphicsContext> graphics, int width, int height,
                  std::shared_ptr<BrambleKobold> player)
{
    scale = height / VirtualHeight;
    if (scale <= 0)
    {
        // A window with no height shows nothing of the world.
        return;
    }
    graphics->Scale(scale, scale);

    double visibleWidth = width / scale;

    graphics->PushState();
    // Scroll sideways so that the player stays in the middle; never up or down.
    graphics->Translate(visibleWidth / 2 - player->GetPosition().X(), 0);

    // Only the items that can reach the window are drawn, and collected things, whose effects
    // advance at every draw wherever they are; all in list order, later ones in front.
    double middle = player->GetPosition().X();
    const auto& seen = ItemsNear(middle - visibleWidth / 2 - 1, middle + visibleWidth / 2 + 1);
    std::vector<size_t> drawn;
    std::set_union(seen.begin(), seen.end(), drawnAlways.begin(), drawnAlways.end(),
                   std::back_inserter(drawn));
    for (size_t index : drawn)
    {
        items[index]->Draw(graphics);
    }
    player->Draw(graphics);

    // The scale stays for the messages and the scoreboard, the scroll does not.
    graphics->PopState();
}

void Game::DrawMessage(wxGraphicsContext& graphics, const wxString& text, double x, double y)
{
    wxFont font(MessagePointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    graphics.SetFont(font, *wxBLUE);
    graphics.DrawText(text, x, y);
}

void Game::DrawLevelState(std::shared_ptr<BrambleKobold> player,
                          std::shared_ptr<wxGraphicsContext> graphics)
{
    if (levelBegin)
    {
        DrawMessage(*graphics, "Level Begin!", LevelBeginPlace.m_x, LevelBeginPlace.m_y);
        levelBegin = false;
    }
    if (levelComplete)
    {
        // Left set: the view moves on to the next level at the start of the next frame.
        DrawMessage(*graphics, "Level Complete!", LevelEndPlace.m_x, LevelEndPlace.m_y);
    }
    if (fellOut)
    {
        DrawMessage(*graphics, "You Lose!", LevelEndPlace.m_x, LevelEndPlace.m_y);
        ResetLevel(player);
        fellOut = false;
    }
    if (lost)
    {
        DrawMessage(*graphics, "You Lose!", LevelEndPlace.m_x, LevelEndPlace.m_y);
        ResetLevel(player);
        lost = false;
    }
}

void Game::DrawScoreboard(std::shared_ptr<wxGraphicsContext> graphics,
                          std::shared_ptr<Scoreboard> board)
{
    board->Draw(graphics);
    scoreboard = std::move(board);
}

void Game::ResetLevel(std::shared_ptr<BrambleKobold> player)
{
    player->Reset();
    lost = false;
    if (scoreboard != nullptr)
    {
        scoreboard->money = 0;
    }
    moneyMultiplier = 1.0;
    invincible = false;
    levelBegin = true;
}

void Game::TakeIndex()
{
    if (indexTaken)
    {
        return;
    }
    spans.Build(items);
    moving.clear();
    for (size_t index = 0; index < items.size(); index++)
    {
        if (items[index]->Moves())
        {
            moving.push_back(index);
        }
    }
    indexTaken = true;
}

const std::vector<size_t>& Game::ItemsNear(double from, double to)
{
    TakeIndex();
    spans.Find(from, to, near);
    return near;
}

std::vector<std::shared_ptr<Item>> Game::CollisionTest(Item* player)
{
    // An item whose stretch of X does not meet the player's cannot touch it; the rest are
    // tested in list order, the tests with effects among them.
    double x = player->GetPosition().X();
    double half = player->GetWidth() / 2 + 1;
    std::vector<std::shared_ptr<Item>> touching;
    for (size_t index : ItemsNear(x - half, x + half))
    {
        const auto& item = items[index];
        if (item->CollisionTest(player))
        {
            touching.push_back(item);
        }
        if (item->DrawsWhenUnseen() &&
            !std::binary_search(drawnAlways.begin(), drawnAlways.end(), index))
        {
            drawnAlways.insert(std::upper_bound(drawnAlways.begin(), drawnAlways.end(), index),
                               index);
        }
    }
    return touching;
}
