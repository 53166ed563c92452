#pragma once

#include "game/GamePlay.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/window.h>

class wxFrame;

/// The window the game is drawn in. A timer repaints it; every repaint is one frame of play.
class GameView : public wxWindow
{
public:
    GameView() = default;
    ~GameView() override = default;

    void Initialize(wxFrame* parent);

    wxTimer& GetTimer() { return timer; }

private:
    void LoadLevel(const wxString& level);
    void ChooseLevel(const wxString& level);

    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLevel0(wxCommandEvent& event);
    void OnLevel1(wxCommandEvent& event);
    void OnLevel2(wxCommandEvent& event);
    void OnLevel3(wxCommandEvent& event);

    GamePlay play;
    wxTimer timer;
    /// Time between repaints (milliseconds).
    int timerInterval = 30;
    /// Time played since start-up or the last Level menu choice.
    wxStopWatch stopwatch;
};
