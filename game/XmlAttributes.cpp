#include "game/XmlAttributes.h"

#include <cmath>
#include <cstdint>

#include <wx/xml/xml.h>

namespace XmlAttributes
{
int ReadInteger(const wxXmlNode* node, const wxString& name)
{
    // ToLong leaves the value alone when no digit starts the text or the number overflows a
    // long, and stores the leading number when other characters follow it.
    long value = 0;
    node->GetAttribute(name, "0").ToLong(&value, 10);
    if (value < INT32_MIN || value > INT32_MAX)
    {
        return 0;
    }
    return static_cast<int>(value);
}

double ReadDecimal(const wxXmlNode* node, const wxString& name)
{
    double value = 0;
    node->GetAttribute(name, "0").ToCDouble(&value);
    return std::isfinite(value) ? value : 0;
}

Vector ReadPosition(const wxXmlNode* node)
{
    return {static_cast<double>(ReadInteger(node, "x")),
            static_cast<double>(ReadInteger(node, "y"))};
}
} // namespace XmlAttributes
