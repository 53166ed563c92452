#pragma once

/// Command ids of the Level menu, shared by the frame that builds the menu and the view that
/// answers it.
namespace MenuIds
{
constexpr int Level0 = 6001;
constexpr int Level1 = 6002;
constexpr int Level2 = 6003;
constexpr int Level3 = 6004;
} // namespace MenuIds
