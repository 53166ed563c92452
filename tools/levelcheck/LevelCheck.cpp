/*
 * Checks level files the way the game reads them and collects findings with file and line. Check
 * reads the file through LevelText's limits, parses the XML, then walks the root twice: first to
 * note where each id is declared in this file, then to check declarations and items in document
 * order. The simple, money and platforms tables are never cleared, so declarations from files
 * checked earlier still count, while the per-file maps and flags are reset on each call. Report
 * stamps every finding with the current file, and PictureSize caches each picture's size for the
 * whole run.
 */
#include "LevelCheck.h"

#include "game/LevelText.h"
#include "player/BrambleKobold.h"

#include <cmath>
#include <cstdint>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/regex.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

namespace
{
// Kinds that share one declaration table, simple; money and platforms each have their own table.
const wxString SimpleKinds[] = {"background", "wall",    "tuition-up",
                                "door",       "villain", "invincibility"};

bool IsSimpleKind(const wxString& name)
{
    for (const auto& kind : SimpleKinds)
    {
        if (name == kind)
        {
            return true;
        }
    }
    return false;
}

// The eight element names the game accepts, both as declarations and as items.
bool IsItemKind(const wxString& name)
{
    return IsSimpleKind(name) || name == "money" || name == "platform";
}

/// Keeps the toolkit's messages (the XML parser's error among them) instead of showing them.
class Collect : public wxLog
{
public:
    // The constructor installs this target and keeps the one it replaced, so that leaving the
    // scope restores the previous target.
    Collect() : previous(wxLog::SetActiveTarget(this)) {}
    ~Collect() override { wxLog::SetActiveTarget(previous); }

    wxString last;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        // Each message overwrites the one before, so only the last message survives.
        last = message;
    }

private:
    wxLog* previous;
};

/// An id as a message shows it: long ones cut short.
wxString Shown(const wxString& id)
{
    // For example, a 50-character id is shown as its first 40 characters, then "...", all inside
    // quotes.
    return "\"" + (id.length() > 40 ? id.Left(40) + "..." : id) + "\"";
}

/// The whole attribute as a base-10 number that fits 32 bits; false otherwise.
bool WholeNumber(const wxString& text, long& value)
{
    // ToLong fails on trailing text such as "12px" or "1.5". A long can hold values past 32 bits,
    // so "3000000000" parses but is still rejected by the range check.
    value = 0;
    bool whole = text.ToLong(&value, 10);
    return whole && value >= INT32_MIN && value <= INT32_MAX;
}
} // namespace

wxString Finding::Text() const
{
    return line > 0 ? wxString::Format("%s:%d: %s", file, line, message)
                    : wxString::Format("%s: %s", file, message);
}

void LevelCheck::Report(int line, const wxString& message)
{
    findings.push_back({file, line, message});
}

void LevelCheck::Check(const wxString& path)
{
    file = path;
    // Only the per-file state is reset here. simple, money, platforms and sizes carry over from
    // earlier calls.
    laterSimple.clear();
    laterMoney.clear();
    laterPlatforms.clear();
    hasDoor = false;
    startCovered = false;

    // The game reads pictures from images/ beside levels/; failing that, from the folder the
    // check runs in.
    wxFileName beside(wxFileName(path).GetPath(), "");
    beside.AppendDir("..");
    beside.AppendDir("images");
    // For "levels/a.xml" this tries "levels/../images". The fallback is resolved against the
    // working directory.
    imagesFolder = beside.DirExists() ? beside.GetPath() : wxString("images");

    std::string text;
    {
        // The toolkit's own messages are silenced; failure is detected through IsOk and reported
        // as a finding instead.
        wxLogNull quiet;
        wxFileInputStream stream(path);
        if (!stream.IsOk())
        {
            Report(0, "cannot be read (the game shows the \"error\" box and keeps the level "
                      "before)");
            return;
        }
        if (!LevelText::Read(stream, text))
        {
            Report(0, wxString::Format("is larger than %zu bytes, more than the game reads",
                                       LevelText::MaxBytes));
            return;
        }
    }
    if (!LevelText::Acceptable(text))
    {
        Report(0, wxString::Format("declares entities, or nests elements deeper than %d: the "
                                   "game refuses it",
                                   LevelText::MaxDepth));
        return;
    }

    wxXmlDocument document;
    {
        // messages captures the parser's error only inside this scope; the previous log target is
        // back before the checks below run.
        Collect messages;
        wxMemoryInputStream memory(text.data(), text.size());
        if (!document.Load(memory) || document.GetRoot() == nullptr)
        {
            // The parser says "... at line N"; the line goes where an editor looks for it.
            wxRegEx at("^(.*) at line ([0-9]+)");
            long line = 0;
            wxString reason =
                messages.last.empty() ? wxString("not well-formed XML") : messages.last;
            if (at.Matches(reason))
            {
                at.GetMatch(reason, 2).ToLong(&line);
                reason = at.GetMatch(reason, 1);
            }
            Report(static_cast<int>(line), "broken XML: " + reason);
            return;
        }
    }

    auto root = document.GetRoot();
    // Every declaration first, so that an item before its declaration can name the line.
    for (auto part = root->GetChildren(); part != nullptr; part = part->GetNext())
    {
        if (part->GetName() != "declarations")
        {
            continue;
        }
        for (auto child = part->GetChildren(); child != nullptr; child = child->GetNext())
        {
            if (child->GetType() != wxXML_ELEMENT_NODE)
            {
                continue;
            }
            auto id = child->GetAttribute("id", "");
            // Any name that is neither a simple kind nor money, including names no kind matches,
            // is recorded in laterPlatforms.
            auto& later = IsSimpleKind(child->GetName()) ? laterSimple
                          : child->GetName() == "money"  ? laterMoney
                                                         : laterPlatforms;
            // When an id repeats in the file, the line of its first declaration is kept.
            if (later.count(id) == 0)
            {
                later[id] = child->GetLineNumber();
            }
        }
    }
    // Parts are checked in order, so an items part sees only declarations from earlier files and
    // from declarations parts above it.
    for (auto part = root->GetChildren(); part != nullptr; part = part->GetNext())
    {
        if (part->GetType() != wxXML_ELEMENT_NODE)
        {
            continue;
        }
        if (part->GetName() == "declarations")
        {
            CheckDeclarations(part);
        }
        else if (part->GetName() == "items")
        {
            CheckItems(part);
        }
        else
        {
            Report(part->GetLineNumber(), "<" + part->GetName() +
                                              "> is neither declarations nor items: the game "
                                              "skips it");
        }
    }

    // hasDoor is set by CheckItems when any door item is seen.
    if (!hasDoor)
    {
        Report(root->GetLineNumber(), "there is no door: the level cannot be finished");
    }
    // startCovered is set by CheckItems; a single declared background around the start is enough.
    if (!startCovered)
    {
        Report(root->GetLineNumber(),
               wxString::Format("the start (%g, %g) is not inside a background item: there the "
                                "kobold rises and never falls",
                                BrambleKobold::StartX, BrambleKobold::StartY));
    }
}

void LevelCheck::CheckDeclarations(wxXmlNode* node)
{
    for (auto child = node->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
        {
            continue;
        }
        const auto name = child->GetName();
        const auto id = child->GetAttribute("id", "");
        const int line = child->GetLineNumber();
        // Unknown kinds get no picture check and enter no table.
        if (!IsItemKind(name))
        {
            Report(line, "<" + name + "> declares no kind the game knows: it is skipped");
            continue;
        }

        wxString what;
        // The platform's what becomes its three names, each followed by a space, e.g. "l.png m.png
        // r.png ". PictureSize later uses only the first name.
        if (name == "platform")
        {
            for (const char* attribute : {"left-image", "mid-image", "right-image"})
            {
                CheckPicture(line, attribute, child->GetAttribute(attribute, ""));
                what += child->GetAttribute(attribute, "") + " ";
            }
        }
        else
        {
            CheckPicture(line, "image", child->GetAttribute("image", ""));
            what = child->GetAttribute("image", "");
        }
        // Money's what looks like "coin.png 10", so declarations with the same picture but a
        // different value count as different.
        if (name == "money")
        {
            CheckNumber(child, "value", false);
            what += " " + child->GetAttribute("value", "");
        }

        // Only the simple table is searched, so an id held there also blocks money and platform
        // declarations with that id.
        auto first = simple.find(id);
        if (first != simple.end())
        {
            // An id the simple kinds hold keeps its first declaration, in every table.
            if (first->second.what != what || !IsSimpleKind(name))
            {
                Report(line, wxString::Format("%s %s is ignored: %s:%d declared %s "
                                              "first, and the first declaration wins",
                                              name, Shown(id), first->second.file,
                                              first->second.line, Shown(id)));
            }
            continue;
        }
        // For money and platforms, a later declaration of an id replaces the earlier one without a
        // finding.
        if (IsSimpleKind(name))
        {
            simple[id] = {file, line, what};
        }
        else
        {
            (name == "money" ? money : platforms)[id] = {file, line, what};
        }
    }
}

void LevelCheck::CheckItems(wxXmlNode* node)
{
    for (auto child = node->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
        {
            continue;
        }
        const auto name = child->GetName();
        const auto id = child->GetAttribute("id", "");
        const int line = child->GetLineNumber();
        if (!IsItemKind(name))
        {
            Report(line, "<" + name + "> is no kind of item the game knows: it is skipped");
            continue;
        }

        // These selections match the ones made in the first pass of Check and in
        // CheckDeclarations.
        const auto& table = IsSimpleKind(name) ? simple : name == "money" ? money : platforms;
        const auto& later = IsSimpleKind(name) ? laterSimple
                            : name == "money"  ? laterMoney
                                               : laterPlatforms;
        auto declared = table.find(id);
        if (declared == table.end())
        {
            auto late = later.find(id);
            // A declaration on a later line of this file has not reached the table yet. Anything
            // else, including a declaration on an earlier line of an unknown kind, counts as
            // undeclared.
            if (late != later.end() && late->second > line)
            {
                Report(line, wxString::Format("%s %s comes before its declaration on line "
                                              "%d: it gets no picture",
                                              name, Shown(id), late->second));
            }
            else
            {
                Report(line, wxString::Format("%s %s is not declared: it gets no picture", name,
                                              Shown(id)));
            }
        }

        CheckNumber(child, "x", true);
        CheckNumber(child, "y", true);
        if (name == "door")
        {
            hasDoor = true;
        }
        if (name == "platform")
        {
            // A missing width or height defaults to "0" and so is reported as having no size.
            // CheckNumber skips missing attributes, so it adds no second finding for them.
            long width = 0, height = 0;
            WholeNumber(child->GetAttribute("width", "0"), width);
            WholeNumber(child->GetAttribute("height", "0"), height);
            CheckNumber(child, "width", true);
            CheckNumber(child, "height", true);
            if (width <= 0 || height <= 0)
            {
                Report(line, wxString::Format("platform %s is %ld by %ld: it has no size",
                                              Shown(id), width, height));
            }
        }
        if (name == "wall")
        {
            long height = 0;
            WholeNumber(child->GetAttribute("height", "0"), height);
            CheckNumber(child, "height", true);
            // The height comes from the first picture named in the declaration. An undeclared wall
            // has 0 here, so only the height <= 0 test applies to it. Example: height 20 against a
            // 32-pixel picture is reported.
            int picture = declared != table.end() ? PictureSize(declared->second.what).y : 0;
            if (height <= 0)
            {
                Report(line, wxString::Format("wall %s has height %ld: it draws nothing", Shown(id),
                                              height));
            }
            else if (height < picture)
            {
                Report(line, wxString::Format("wall %s is %ld high, less than its picture's "
                                              "%d: it draws nothing",
                                              Shown(id), height, picture));
            }
        }
        // x and y are taken as the picture's centre. A 400 by 300 picture at (200, 150) covers x 0
        // to 400 and y 0 to 300. Undeclared backgrounds never cover the start.
        if (name == "background" && declared != table.end())
        {
            auto size = PictureSize(declared->second.what);
            long x = 0, y = 0;
            WholeNumber(child->GetAttribute("x", "0"), x);
            WholeNumber(child->GetAttribute("y", "0"), y);
            startCovered |= std::abs(BrambleKobold::StartX - x) <= size.x / 2.0 &&
                            std::abs(BrambleKobold::StartY - y) <= size.y / 2.0;
        }
    }
}

void LevelCheck::CheckNumber(wxXmlNode* node, const wxString& attribute, bool whole)
{
    // A missing attribute gives no finding here; callers that need the attribute check for its
    // absence themselves.
    if (!node->HasAttribute(attribute))
    {
        return;
    }
    auto text = node->GetAttribute(attribute);
    if (whole)
    {
        long value = 0;
        if (!WholeNumber(text, value))
        {
            long read = 0;
            text.ToLong(&read, 10);
            // A reading outside the 32-bit range is shown as 0.
            long kept = read >= INT32_MIN && read <= INT32_MAX ? read : 0;
            Report(node->GetLineNumber(),
                   wxString::Format("%s=\"%s\" is not a whole number: the game reads %ld",
                                    attribute, text, kept));
        }
        return;
    }
    double value = 0;
    // ToCDouble always uses "." as the decimal point, whatever the user's locale. Infinite and NaN
    // readings such as "inf" are rejected and shown as 0.
    if (!text.ToCDouble(&value) || !std::isfinite(value))
    {
        double read = 0;
        text.ToCDouble(&read);
        Report(node->GetLineNumber(),
               wxString::Format("%s=\"%s\" is not a number: the game reads %g", attribute, text,
                                std::isfinite(read) ? read : 0.0));
    }
}

void LevelCheck::CheckPicture(int line, const wxString& attribute, const wxString& name)
{
    if (name.empty())
    {
        Report(line, attribute + " is missing: the item gets no picture");
        return;
    }
    // wxSplit with escape character 0 splits on every '/', so "a/../b.png" yields an exact ".."
    // part. A part such as "..." does not match.
    if (name.StartsWith("/") || wxSplit(name, '/', 0).Index("..") != wxNOT_FOUND)
    {
        Report(line, attribute + " \"" + name +
                         "\" leads outside the images folder: the game refuses it");
        return;
    }
    auto path = imagesFolder + "/" + name;
    if (!wxFileName::FileExists(path))
    {
        Report(line, attribute + " \"" + name + "\": there is no file " + path);
        return;
    }
    // PictureSize returns 0 by 0 for any file that fails to decode as an image.
    if (!wxFileName::IsFileReadable(path) || PictureSize(name) == wxSize(0, 0))
    {
        Report(line,
               attribute + " \"" + name + "\": " + path + " is not a picture the game can read");
    }
}

wxSize LevelCheck::PictureSize(const wxString& name)
{
    // The first word of a what string is taken: "l.png m.png r.png " gives l.png, and "coin.png
    // 10" gives coin.png.
    auto path = imagesFolder + "/" + name.BeforeFirst(' ');
    // Keys are full paths, so the same name under two different images folders is looked up
    // separately.
    auto known = sizes.find(path);
    if (known != sizes.end())
    {
        return known->second;
    }
    wxSize size(0, 0);
    if (wxFileName::FileExists(path))
    {
        wxLogNull quiet;
        wxImage picture(path, wxBITMAP_TYPE_ANY);
        size = picture.IsOk() ? picture.GetSize() : size;
    }
    // Failures are cached as 0 by 0 too, so no path is decoded more than once.
    sizes[path] = size;
    return size;
}
