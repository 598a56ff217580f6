#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QPixmap>

#include "Gui/Frontkit/CustomizationManager.h"
#include "tests/support/TestEnvironment.h"

namespace Ordane {
namespace Testing {

// The customization manager as a product supplies it: a folder, the product file "Product.ini" and an icon.
class TestCustomizationManager : public Gui::CustomizationManager {
public:
    explicit TestCustomizationManager(const std::string& folder) : CustomizationManager(folder) {}

    QPixmap GetApplicationIcon() const override
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        return icon;
    }
    std::string GetCustomSettingsFileName() const override { return "Product.ini"; }
};

inline void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        throw std::runtime_error("Cannot write the test file [" + path + "]");
}

// A new, empty folder of the current test case below the process's temporary folder.
inline std::string CaseFolder(const std::string& name)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(test->test_suite_name()) + "." + test->name() + "-" + name;
    for (char& c : leaf) {
        if (c == '/' || c == ' ')
            c = '_';
    }
    const std::string folder = TemporaryDirectory() + "/" + leaf;
    boost::filesystem::remove_all(folder);
    boost::filesystem::create_directories(folder);
    return folder;
}

// A customization folder with settings.ini and, unless productText is null, Product.ini.
inline std::string WriteCustomization(const std::string& name, const std::string& commonText,
                                      const char* productText)
{
    const std::string folder = CaseFolder(name);
    WriteTextFile(folder + "/settings.ini", commonText);
    if (productText)
        WriteTextFile(folder + "/Product.ini", productText);
    return folder;
}

} // namespace Testing
} // namespace Ordane
