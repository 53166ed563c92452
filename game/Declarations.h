#pragma once

#include <map>

#include <wx/string.h>

/// What a level file declares for the id of a background, wall, power-up, door or villain.
struct ItemDeclaration
{
    wxString id;
    wxString imageName;
};

/// What a level file declares for the id of a kind of money.
struct MoneyDeclaration
{
    wxString id;
    wxString imageName;
    /// Face value before the tuition multiplier.
    double value = 0;
};

/// What a level file declares for the id of a platform: its three pieces.
struct PlatformDeclaration
{
    wxString id;
    wxString midImageName;
    wxString leftImageName;
    wxString rightImageName;
};

using ItemDeclarations = std::map<wxString, ItemDeclaration>;
using MoneyDeclarations = std::map<wxString, MoneyDeclaration>;
using PlatformDeclarations = std::map<wxString, PlatformDeclaration>;
