/*
 * Loads the customization installed beside the test program and compares its folder, names and
 * icon with the product's.
 */
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "Sdk/Mintworks/CustomizationManagerConverter.h"

// The shipped customization, read from where the program itself finds it (build/share/reelforge/customization).
TEST(CustomizationManagerConverterTest, ReadsTheShippedProductCustomization)
{
    int argc = 1;
    // Laid out as main receives them: a writable name, then a null pointer that argc does not
    // count.
    char name[] = "Reelforge";
    char* argv[] = {name, nullptr};
    CustomizationManagerConverter customization(argc, argv);
    customization.InitSettings();

    // Both sides are cleaned, as the expected path holds a ".." that would make equal folders
    // differ as text.
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(CustomizationManagerConverter::GetCustomizationFolder())),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/reelforge/customization"));
    EXPECT_EQ(customization.GetCustomSettingsFileName(), "Reelforge.ini");
    EXPECT_EQ(customization.GetProductName(false), "Reelforge");
    EXPECT_EQ(customization.GetOrganizationName(), "Ordane");
    const QPixmap icon = customization.GetApplicationIcon();
    // Stops the test here, since the size of a null icon would tell nothing more.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(128, 128));
}
