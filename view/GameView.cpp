/*
 * Shows the game in a window and drives it. The timer calls Refresh every timerInterval
 * milliseconds, and each paint hands the stopwatch time and the client size to GamePlay::Frame.
 * Keys and focus loss are passed to GamePlay, and the frame's Level menu items restart the
 * stopwatch and choose a level.
 */
#include "view/GameView.h"

#include "app/MenuIds.h"

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/msgdlg.h>

void GameView::Initialize(wxFrame* parent)
{
    // wxAutoBufferedPaintDC in OnPaint requires the wxBG_STYLE_PAINT background style.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    // With this window as owner, the timer's events reach the wxEVT_TIMER binding below.
    timer.SetOwner(this);
    timer.Start(timerInterval);

    play.GetGame().SetErrorReporter(
        [this](const wxString& message, const wxString& caption)
        {
            wxMessageBox(message, caption, wxOK | wxCENTRE, nullptr);
            // The box took the keyboard; the arrows belong to the game again.
            SetFocus();
        });

    Bind(wxEVT_PAINT, &GameView::OnPaint, this);
    Bind(wxEVT_TIMER, &GameView::OnTimer, this);
    Bind(wxEVT_KEY_DOWN, &GameView::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &GameView::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &GameView::OnKillFocus, this);

    // Menu events go to the frame, so the bindings are made there, with this view as the handler.
    parent->Bind(wxEVT_MENU, &GameView::OnLevel0, this, MenuIds::Level0);
    parent->Bind(wxEVT_MENU, &GameView::OnLevel1, this, MenuIds::Level1);
    parent->Bind(wxEVT_MENU, &GameView::OnLevel2, this, MenuIds::Level2);
    parent->Bind(wxEVT_MENU, &GameView::OnLevel3, this, MenuIds::Level3);

    // Unlike ChooseLevel, this does not restart the stopwatch, so frame time counts from when the
    // view was constructed.
    LoadLevel("1");
}

void GameView::LoadLevel(const wxString& level)
{
    play.LoadLevel(level);
    Refresh();
}

void GameView::ChooseLevel(const wxString& level)
{
    // Time restarts at 0, so the chosen level's frames count from the moment it was chosen.
    stopwatch.Start(0);
    play.ChooseLevel(level);
    Refresh();
}

void GameView::OnPaint(wxPaintEvent&)
{
    long time = stopwatch.Time();

    // The frame paints every pixel: white where its backdrop does not reach.
    wxAutoBufferedPaintDC dc(this);

    auto size = GetClientSize();
    std::shared_ptr<wxGraphicsContext> graphics(wxGraphicsContext::Create(dc));
    play.Frame(time, graphics, size.GetWidth(), size.GetHeight());
}

void GameView::OnTimer(wxTimerEvent&)
{
    Refresh();
}

void GameView::OnKeyDown(wxKeyEvent& event)
{
    // Keys the game does not use go on to the menus, or Alt-X and F1 would never arrive.
    if (!play.KeyDown(event.GetKeyCode()))
    {
        event.Skip();
    }
    // Any key, even one passed on, triggers a repaint without waiting for the timer.
    Refresh();
}

void GameView::OnKeyUp(wxKeyEvent& event)
{
    play.KeyUp(event.GetKeyCode());
}

void GameView::OnKillFocus(wxFocusEvent& event)
{
    play.FocusLost();
    // Skip lets the toolkit's default focus handling run as well.
    event.Skip();
}

void GameView::OnLevel0(wxCommandEvent&)
{
    ChooseLevel("0");
}

void GameView::OnLevel1(wxCommandEvent&)
{
    ChooseLevel("1");
}

void GameView::OnLevel2(wxCommandEvent&)
{
    ChooseLevel("2");
}

void GameView::OnLevel3(wxCommandEvent&)
{
    ChooseLevel("3");
}
