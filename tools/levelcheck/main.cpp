// levelcheck: tells a level author what in their level files will not work as expected.
// Usage: levelcheck LEVEL.xml...   Exit status 0 when all is well, 1 when something was found.

#include "LevelCheck.h"

#include <cstdio>

#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: levelcheck LEVEL.xml...\n"
                             "Reports, with file and line, what in each level will not work "
                             "as its author expects.\n");
        return 2;
    }
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "levelcheck: the toolkit would not start\n");
        return 2;
    }
    wxInitAllImageHandlers();

    LevelCheck check;
    size_t before = 0;
    for (int i = 1; i < argc; i++)
    {
        check.Check(wxString::FromUTF8(argv[i]));
        const auto& findings = check.Findings();
        if (findings.size() == before)
        {
            std::printf("%s: no problems\n", argv[i]);
        }
        for (; before < findings.size(); before++)
        {
            std::printf("%s\n", static_cast<const char*>(findings[before].Text().utf8_str()));
        }
    }
    return check.Findings().empty() ? 0 : 1;
}
