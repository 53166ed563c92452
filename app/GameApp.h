#pragma once

#include <wx/app.h>

/// The program: sets up picture loading and opens the one window.
class GameApp : public wxApp
{
public:
    bool OnInit() override;
};
