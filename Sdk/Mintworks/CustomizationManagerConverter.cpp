/*
 * Points the shared customization code at the product's own folder, from which the settings file
 * name and the icon are resolved.
 */
#include "Sdk/Mintworks/CustomizationManagerConverter.h"

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/DesktopIntegration.h"

namespace {

const char* const kProductFileName = "Reelforge.ini";
const char* const kIconFileName = "Reelforge.png";

} // namespace

// The folder function is static, so it can be called here before the base class is constructed.
CustomizationManagerConverter::CustomizationManagerConverter(int&, char**)
    : CustomizationManager(GetCustomizationFolder())
{
}

QPixmap CustomizationManagerConverter::GetApplicationIcon() const
{
    return QPixmap(Ordane::Gui::Utf8ToQString(GetCustomizationFolder() + "/" + kIconFileName));
}

std::string CustomizationManagerConverter::GetCustomSettingsFileName() const
{
    return kProductFileName;
}

std::string CustomizationManagerConverter::GetCustomizationFolder()
{
    return Ordane::Gui::GetPathToResources() + "/customization";
}
