#pragma once

#include <cstddef>
#include <string>

class wxInputStream;

/// The raw text of a level file, read and looked over before the XML parser sees it. A level
/// is outside input: these checks keep a hostile file from exhausting memory or the stack.
namespace LevelText
{
/// Largest level file read (bytes). The biggest real level is a small fraction of this.
constexpr size_t MaxBytes = 8 * 1024 * 1024;
/// Deepest nesting of elements accepted. Levels nest three deep.
constexpr int MaxDepth = 256;

/// Reads the whole stream into text; false when it cannot be read or is over MaxBytes.
bool Read(wxInputStream& stream, std::string& text);

/// False for a document the game refuses to parse: elements nested deeper than MaxDepth, or
/// entity declarations (a level needs none, and they can expand without bound).
bool Acceptable(const std::string& text);
} // namespace LevelText
