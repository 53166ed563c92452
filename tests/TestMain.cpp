#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Images, XML and graphics contexts on images need the toolkit started, not a display.
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        return 1;
    }
    wxInitAllImageHandlers();
    return RUN_ALL_TESTS();
}
