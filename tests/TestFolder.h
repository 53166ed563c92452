#pragma once

#include <filesystem>
#include <string>

#include <wx/image.h>

/// A scratch folder that becomes the working directory for the life of the object, with the
/// images/ and levels/ folders the game reads. The previous working directory comes back after.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    /// Writes a picture as images/<name>.
    void Picture(const std::string& name, const wxImage& picture) const;
    /// Writes any bytes as a file under the folder (for pictures that are not pictures).
    void File(const std::string& relativePath, const std::string& bytes) const;
    /// Writes levels/level<number>.xml.
    void Level(int number, const std::string& text) const;

    const std::filesystem::path& Path() const { return folder; }
    /// The working directory before this folder took its place.
    const std::filesystem::path& Previous() const { return previous; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};
