#pragma once

#include <string>

#include <QPixmap>

#include "Gui/Frontkit/CustomizationManager.h"

// The product's customization: the shared settings.ini plus the product file and icon, all in
// <executable dir>/../share/reelforge/customization (the build tree has the same layout as an installed one).
// Made after the application object, whose executable path it reads.
class CustomizationManagerConverter : public Ordane::Gui::CustomizationManager {
public:
    // The command line is accepted for products that read customization from it; this one does not.
    CustomizationManagerConverter(int& argc, char** argv);

    // Reelforge.png of the customization folder; a null pixmap when it is missing.
    QPixmap GetApplicationIcon() const override;
    // "Reelforge.ini".
    std::string GetCustomSettingsFileName() const override;

    static std::string GetCustomizationFolder();
};
