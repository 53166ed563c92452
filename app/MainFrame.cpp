/*
 * Builds the one game window: the game view filling the client area, the File, Level and Help
 * menus, a status bar, and the handlers for exit, about, closing and activation. Initialize must
 * run once on a default-constructed frame before it is shown, since it creates the native window.
 * The Level menu's commands get no handler here.
 */
#include "app/MainFrame.h"

#include "app/MenuIds.h"
#include "view/GameView.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

void MainFrame::Initialize()
{
    // The default constructor makes no native window, so nothing can be added to the frame before
    // this call.
    Create(nullptr, wxID_ANY, "Bramble Kobold", wxDefaultPosition, wxSize(1000, 800),
           wxDEFAULT_FRAME_STYLE, wxFrameNameStr);

    auto sizer = new wxBoxSizer(wxVERTICAL);

    gameView = new GameView();
    gameView->Initialize(this);

    // Proportion 1 with wxEXPAND and no border gives the view the whole client area.
    sizer->Add(gameView, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
    Layout();

    auto menuBar = new wxMenuBar();
    auto fileMenu = new wxMenu();
    auto levelMenu = new wxMenu();
    auto helpMenu = new wxMenu();
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(levelMenu, "&Level");
    menuBar->Append(helpMenu, "&Help");

    fileMenu->Append(wxID_EXIT, "E&xit\tAlt-X", "Quit this program");
    levelMenu->Append(MenuIds::Level0, "&Level 0", "Go to Level 0");
    levelMenu->Append(MenuIds::Level1, "&Level 1", "Go to Level 1");
    levelMenu->Append(MenuIds::Level2, "&Level 2", "Go to Level 2");
    levelMenu->Append(MenuIds::Level3, "&Level 3", "Go to Level 3");
    helpMenu->Append(wxID_ABOUT, "&About\tF1", "Show about dialog");

    SetMenuBar(menuBar);
    CreateStatusBar(1, wxSTB_SIZEGRIP, wxID_ANY);

    Bind(wxEVT_MENU, &MainFrame::OnExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &MainFrame::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &MainFrame::OnActivate, this);
}

void MainFrame::OnExit(wxCommandEvent&)
{
    // Forcing the close still passes through OnClose, which stops the timer first.
    Close(true);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    wxMessageBox("BrambleKobold", "About Bramble Kobold", wxOK, this);
    // The modal box took the focus; without this the keys would not reach the game.
    gameView->SetFocus();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    // No timer tick may reach a view that is being torn down.
    gameView->GetTimer().Stop();
    Destroy();
}

void MainFrame::OnActivate(wxActivateEvent& event)
{
    // Whenever the window comes back to the front (at start, after a box closes), the arrows
    // and space go to the game without a click.
    if (event.GetActive())
    {
        gameView->SetFocus();
    }
    // Skipping lets the toolkit's own activation handling run as well.
    event.Skip();
}
