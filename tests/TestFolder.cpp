/*
 * Each TestFolder gets a fresh folder under the system temp directory. The folder holds images/,
 * levels/ and a white backdrop, and it is the working directory until the object is destroyed.
 */
#include "TestFolder.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

TestFolder::TestFolder()
{
    // The process id keeps apart tests running at the same time in different processes. The atomic
    // counter keeps apart folders made within one process, even across threads.
    static std::atomic<int> made{0};
    folder = std::filesystem::temp_directory_path() /
             ("bramble-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(folder / "images");
    std::filesystem::create_directories(folder / "levels");
    // A plain white backdrop, so that a world made here has one.
    wxImage backdrop(8, 8);
    backdrop.SetRGB(wxRect(0, 0, 8, 8), 255, 255, 255);
    // Picture writes through the folder's own path, so the backdrop can be saved before the
    // working directory moves.
    Picture("backgroundForest.png", backdrop);
    previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
}

TestFolder::~TestFolder()
{
    // The old directory is restored before removal, so the folder being deleted is never the
    // current directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

void TestFolder::Picture(const std::string& name, const wxImage& picture) const
{
    picture.SaveFile((folder / "images" / name).string(), wxBITMAP_TYPE_PNG);
}

void TestFolder::File(const std::string& relativePath, const std::string& bytes) const
{
    auto path = folder / relativePath;
    // Missing parent folders are made first, so a nested relative path such as "levels/a/b.xml"
    // works.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void TestFolder::Level(int number, const std::string& text) const
{
    File("levels/level" + std::to_string(number) + ".xml", text);
}
