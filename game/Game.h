#pragma once

#include "game/Declarations.h"
#include "game/ItemSpans.h"
#include "game/ScaledPictures.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <wx/graphics.h>
#include <wx/image.h>

class BrambleKobold;
class Item;
class Scoreboard;
class wxInputStream;
class wxXmlNode;

/// The world of the level being played: its items, the flags through which the items, the
/// player and the view tell each other what happened, and the drawing of a frame.
class Game
{
public:
    /// Shows a failure to the user: message and caption. The window installs a message box;
    /// tests install a recorder.
    using ErrorReporter = std::function<void(const wxString& message, const wxString& caption)>;

    Game();
    ~Game();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Replaces the items by those of a level file. A file that cannot be read or parsed is
    /// reported and leaves the current level as it was.
    void Load(const wxString& fileName);
    /// The same, from the text of a level document.
    void LoadText(const wxString& text);
    /// The same, from the bytes of a level file.
    void LoadBytes(const void* data, size_t size);

    void Update(double elapsed);
    void DrawBackground(wxGraphicsContext& graphics);
    /// Whether the backdrop alone covers a client area of this size with opaque pixels.
    bool BackdropCovers(int width, int height) const;
    void OnDraw(std::shared_ptr<wxGraphicsContext> graphics, int width, int height,
                std::shared_ptr<BrambleKobold> player);
    void DrawLevelState(std::shared_ptr<BrambleKobold> player,
                        std::shared_ptr<wxGraphicsContext> graphics);
    void DrawScoreboard(std::shared_ptr<wxGraphicsContext> graphics,
                        std::shared_ptr<Scoreboard> scoreboard);
    void ResetLevel(std::shared_ptr<BrambleKobold> player);

    /// The items touching the player, in list order.
    std::vector<std::shared_ptr<Item>> CollisionTest(Item* player);

    void SetScoreboard(std::shared_ptr<Scoreboard> value) { scoreboard = std::move(value); }
    const std::shared_ptr<Scoreboard>& GetScoreboard() const { return scoreboard; }

    void SetErrorReporter(ErrorReporter reporter) { reportError = std::move(reporter); }

    const std::vector<std::shared_ptr<Item>>& Items() const { return items; }
    void AddItem(std::shared_ptr<Item> item)
    {
        items.push_back(std::move(item));
        indexTaken = false;
    }

    ItemDeclarations& GetItemDeclarations() { return itemDeclarations; }
    MoneyDeclarations& GetMoneyDeclarations() { return moneyDeclarations; }
    PlatformDeclarations& GetPlatformDeclarations() { return platformDeclarations; }
    const wxString& GetImagesDirectory() const { return imagesDirectory; }

    /// A picture of the images directory, read once per level load however many items show it.
    /// A name that would lead outside the directory, or to anything but a file, is refused and
    /// reported, and gives an invalid picture like a file that cannot be read.
    std::shared_ptr<wxImage> LoadPicture(const wxString& fileName);

    /// The item pictures at the window's scale.
    ScaledPictures& GetScaledPictures() { return scaledPictures; }

    /// Window pixels per virtual pixel in the last frame drawn.
    double GetScale() const { return scale; }

    bool lost = false;
    bool fellOut = false;
    double moneyMultiplier = 1.0;
    bool levelComplete = false;
    bool invincible = false;
    bool levelBegin = false;

    /// Height of the world that every window shows, however tall (virtual pixels).
    static constexpr double VirtualHeight = 1024;

private:
    void LoadStream(wxInputStream& stream);
    void XmlDeclaration(wxXmlNode* node);
    void XmlItem(wxXmlNode* node);
    void DrawMessage(wxGraphicsContext& graphics, const wxString& text, double x, double y);

    /// The fixed backdrop, drawn unscaled and unscrolled behind the level.
    std::unique_ptr<wxImage> background;
    wxGraphicsBitmap backgroundBitmap;

    double scale = 0;

    ItemDeclarations itemDeclarations;
    MoneyDeclarations moneyDeclarations;
    PlatformDeclarations platformDeclarations;
    wxString imagesDirectory = "images";

    std::vector<std::shared_ptr<Item>> items;

    /// Where the items lie along X and which of them move, taken after each change of the list;
    /// which are near is asked each frame.
    ItemSpans spans;
    bool indexTaken = false;
    std::vector<size_t> near;
    /// The items that move, by list position; taken with the spans.
    std::vector<size_t> moving;
    /// Collected things, drawn in every frame wherever they are, by list position.
    std::vector<size_t> drawnAlways;
    /// The items near a stretch of X, in list order.
    const std::vector<size_t>& ItemsNear(double from, double to);
    /// Takes the spans and the moving items after a change of the list.
    void TakeIndex();

    /// The pictures read by the level load under way, by file name.
    std::map<wxString, std::shared_ptr<wxImage>> pictures;

    std::shared_ptr<Scoreboard> scoreboard;
    ErrorReporter reportError;
    ScaledPictures scaledPictures;
};
