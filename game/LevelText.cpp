/*
 * Reads a level file into memory in chunks under a size cap. It then walks the text's tags, which
 * is lighter than a full parse, to measure nesting depth and to look for entity declarations. Read
 * comes first, and Acceptable judges its output before the XML parser sees it.
 */
#include "game/LevelText.h"

#include <wx/stream.h>

namespace LevelText
{
bool Read(wxInputStream& stream, std::string& text)
{
    if (!stream.IsOk())
    {
        return false;
    }
    text.clear();
    // The buffer is on the stack, and the total is checked against MaxBytes after each append, so
    // reading stops at most one chunk past the cap.
    char buffer[64 * 1024];
    while (true)
    {
        stream.Read(buffer, sizeof buffer);
        size_t count = stream.LastRead();
        text.append(buffer, count);
        if (text.size() > MaxBytes)
        {
            return false;
        }
        // A read that returns nothing or reaches the end of the stream ends the loop; any other
        // error state after a read means the text is incomplete.
        if (count == 0 || stream.Eof())
        {
            break;
        }
        if (!stream.IsOk())
        {
            return false;
        }
    }
    return true;
}

namespace
{
/// Position just past the end marker, or npos.
size_t Skip(const std::string& text, size_t from, const char* end)
{
    auto found = text.find(end, from);
    return found == std::string::npos ? std::string::npos
                                      : found + std::char_traits<char>::length(end);
}

bool StartsWith(const std::string& text, size_t at, const char* prefix)
{
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}
} // namespace

bool Acceptable(const std::string& text)
{
    int depth = 0;
    size_t at = 0;
    // Each branch moves at past the construct it recognises. An unterminated comment, section or
    // declaration sets at to npos, which ends the scan and accepts the text.
    while ((at = text.find('<', at)) != std::string::npos)
    {
        if (StartsWith(text, at, "<!--"))
        {
            at = Skip(text, at + 4, "-->");
        }
        else if (StartsWith(text, at, "<![CDATA["))
        {
            at = Skip(text, at + 9, "]]>");
        }
        else if (StartsWith(text, at, "<?"))
        {
            at = Skip(text, at + 2, "?>");
        }
        else if (StartsWith(text, at, "<!"))
        {
            // A document type declaration: refused when it declares entities.
            auto end = text.find('>', at);
            auto subset = text.find('[', at);
            if (subset != std::string::npos && (end == std::string::npos || subset < end))
            {
                // With an internal subset, the declaration runs to the first '>' after its closing
                // ']', so entity declarations inside the brackets fall within the checked text.
                end = Skip(text, subset, "]");
                end = end == std::string::npos ? end : text.find('>', end);
            }
            auto declaration = text.substr(at, end == std::string::npos ? end : end - at);
            if (declaration.find("<!ENTITY") != std::string::npos)
            {
                return false;
            }
            at = end == std::string::npos ? end : end + 1;
        }
        else if (StartsWith(text, at, "</"))
        {
            // End tags are not matched to start tags; depth only counts them.
            depth--;
            at += 2;
        }
        else
        {
            // A start tag: find its end, stepping over quoted attribute values.
            size_t i = at + 1;
            char quote = 0;
            for (; i < text.size(); i++)
            {
                char c = text[i];
                if (quote != 0)
                {
                    quote = c == quote ? 0 : quote;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '>')
                {
                    break;
                }
            }
            // A start tag with no closing '>' ends the scan without being counted.
            if (i >= text.size())
            {
                break;
            }
            // A tag ending in '/>' adds no depth. With MaxDepth 256, the 257th open start tag is
            // refused.
            if (text[i - 1] != '/' && ++depth > MaxDepth)
            {
                return false;
            }
            at = i + 1;
        }
        if (at == std::string::npos)
        {
            break;
        }
    }
    return true;
}
} // namespace LevelText
