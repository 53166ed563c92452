#include "app/GameApp.h"

#include "app/MainFrame.h"

#include <wx/image.h>
#include <wx/log.h>

bool GameApp::OnInit()
{
    if (!wxApp::OnInit())
    {
        return false;
    }
    wxInitAllImageHandlers();

    auto frame = new MainFrame();
    frame->Initialize();
    frame->Show(true);
    return true;
}

wxIMPLEMENT_APP_NO_MAIN(GameApp);

int main(int argc, char** argv)
{
    // A player gets no assertion dialogs from the toolkit and no debug messages, whatever
    // the build.
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
