#pragma once

#include <wx/frame.h>

class GameView;

/// The one top-level window: menus, status bar, and the game view filling the rest.
class MainFrame : public wxFrame
{
public:
    MainFrame() = default;
    ~MainFrame() override = default;

    void Initialize();

private:
    void OnExit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    /// The child window the game is drawn in; owned by the window hierarchy.
    GameView* gameView = nullptr;
};
