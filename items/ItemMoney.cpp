#include "items/ItemMoney.h"

#include "game/Game.h"
#include "game/XmlAttributes.h"

#include <wx/xml/xml.h>

void ItemMoney::XmlLoad(wxXmlNode* node)
{
    const auto& declaration = GetGame()->GetMoneyDeclarations()[node->GetAttribute("id", "")];
    SetImage(GetGame()->LoadPicture(declaration.imageName));
    value = declaration.value;
    SetPosition(XmlAttributes::ReadPosition(node));
}
