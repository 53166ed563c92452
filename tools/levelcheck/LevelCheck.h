#pragma once

#include <map>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxXmlNode;

/// One thing a level author would want to know about a level file.
struct Finding
{
    wxString file;
    /// 0 when it concerns the whole file.
    int line = 0;
    wxString message;

    /// "file:line: message", as compilers write them.
    wxString Text() const;
};

/// Reads level files as the game would and tells what in them will not work as an author
/// expects: broken XML, ids used before or without their declaration, declarations the game
/// will ignore, pictures it cannot read, numbers that are not numbers, platforms and walls that
/// draw nothing, a start the background does not cover, no door.
class LevelCheck
{
public:
    /// Checks a level file. Declarations persist from level to level in the game, so files
    /// checked earlier count as levels played before this one.
    void Check(const wxString& path);

    const std::vector<Finding>& Findings() const { return findings; }

private:
    struct Declared
    {
        wxString file;
        int line;
        /// Picture file names, or the money value, as declared.
        wxString what;
    };

    void Report(int line, const wxString& message);
    void CheckDeclarations(wxXmlNode* node);
    void CheckItems(wxXmlNode* node);
    void CheckPicture(int line, const wxString& attribute, const wxString& name);
    void CheckNumber(wxXmlNode* node, const wxString& attribute, bool whole);
    /// Width and height of a picture of the images folder, or 0 by 0 when it cannot be read.
    wxSize PictureSize(const wxString& name);

    std::vector<Finding> findings;
    /// Picture sizes by path, each picture read once.
    std::map<wxString, wxSize> sizes;
    wxString file;
    wxString imagesFolder;

    /// Declarations as the game keeps them: simple kinds, money and platforms, by id.
    std::map<wxString, Declared> simple;
    std::map<wxString, Declared> money;
    std::map<wxString, Declared> platforms;
    /// Ids declared in the file being checked, by table, with their lines.
    std::map<wxString, int> laterSimple;
    std::map<wxString, int> laterMoney;
    std::map<wxString, int> laterPlatforms;

    bool hasDoor = false;
    bool startCovered = false;
};
