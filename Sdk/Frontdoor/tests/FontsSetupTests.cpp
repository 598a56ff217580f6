/*
 * Checks against the real fontconfig library that FontsSetup makes a given file the process's
 * current configuration, and that a missing file only causes a warning. The second half builds on
 * the state the first half leaves.
 */
#include <fstream>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/FontsSetup.h"
#include "Sdk/Frontdoor/tests/WarningRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Frontdoor::FontsSetup;
using Ordane::Testing::TemporaryDirectory;
using Ordane::Testing::WarningRecorder;

namespace {

// Whether the current configuration lists that font folder.
bool CurrentConfigHasFontFolder(const std::string& folder)
{
    // A null configuration means the current one to fontconfig, which is what FontsSetup should
    // have replaced.
    FcStrList* folders = FcConfigGetFontDirs(nullptr);
    bool found = false;
    while (FcChar8* listed = FcStrListNext(folders))
        found = found || folder == reinterpret_cast<const char*>(listed);
    FcStrListDone(folders);
    return found;
}

} // namespace

TEST(FontsSetupTest, TheGivenConfigurationBecomesTheCurrentOne)
{
    const std::string fonts = TemporaryDirectory() + "/fonts";
    boost::filesystem::create_directories(fonts);
    const std::string config = TemporaryDirectory() + "/fonts.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before FontsSetup reads it.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                          << "  <dir>" << fonts << "</dir>\n  <cachedir>" << TemporaryDirectory()
                          << "/font-cache</cachedir>\n</fontconfig>\n";
    // Were the folder listed already, the check after the setup would prove nothing.
    ASSERT_FALSE(CurrentConfigHasFontFolder(fonts));
    FontsSetup(config);
    EXPECT_TRUE(CurrentConfigHasFontFolder(fonts));

    // A file that cannot be read leaves it as it was.
    WarningRecorder warnings;
    const std::string missing = TemporaryDirectory() + "/missing.conf";
    FontsSetup(missing);
    EXPECT_NE(warnings.Find({"Cannot set up the fonts of [" + missing + "]"}), "");
    EXPECT_TRUE(CurrentConfigHasFontFolder(fonts));
}
