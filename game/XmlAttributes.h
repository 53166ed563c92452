#pragma once

#include "common/Vector.h"

#include <wx/string.h>

class wxXmlNode;

/// Reading numbers from level-file attributes. A level file is outside input: a number that is
/// absent, does not begin with digits, or does not fit, reads as 0 rather than as garbage.
namespace XmlAttributes
{
/// A base-10 integer as wcstol reads it ("12.7" gives 12, "40px" gives 40); 0 when the
/// attribute is absent, starts with no digit, or lies outside the 32-bit signed range.
int ReadInteger(const wxXmlNode* node, const wxString& name);

/// A decimal number with a point ("2.5"); 0 when absent, not a number, infinite or NaN.
double ReadDecimal(const wxXmlNode* node, const wxString& name);

/// The "x" and "y" attributes as a position.
Vector ReadPosition(const wxXmlNode* node);
} // namespace XmlAttributes
