/*
 * Looks the text up at each call, so it follows the translators installed at that moment.
 */
#include "Sdk/Mintworks/Strings.h"

#include <QCoreApplication>

namespace Strings {

std::string MissingPresetsFile()
{
    return QCoreApplication::translate("Strings",
                                       "The presets file is missing or damaged. Please reinstall the application.")
        .toStdString();
}

} // namespace Strings
