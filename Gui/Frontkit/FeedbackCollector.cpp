/*
 * Gathers nothing: Collect returns m_resultPath, which no method here assigns, and the other steps
 * return false without touching files.
 */
#include "Gui/Frontkit/FeedbackCollector.h"

namespace Ordane {
namespace Gui {

// These are filled during static initialisation, in no fixed order relative to other source files,
// so static initialisers elsewhere must not read them.
const QString FeedbackCollector::collectionDirectory = QStringLiteral("FeedbackData");
const QString FeedbackCollector::logSubdir = QStringLiteral("LOG");
const QString FeedbackCollector::sysinfoSubdir = QStringLiteral("SysInfo");
const QString FeedbackCollector::sysinfoFilename = QStringLiteral("SysInfo.txt");
const QString FeedbackCollector::resultFilename = QStringLiteral("feedback");
const QString FeedbackCollector::resultExtention = QStringLiteral(".zip");

FeedbackCollector::FeedbackCollector() = default;

FeedbackCollector::~FeedbackCollector() = default;

QString FeedbackCollector::Collect()
{
    return m_resultPath;
}

bool FeedbackCollector::Clean()
{
    return false;
}

bool FeedbackCollector::CopyLog()
{
    return false;
}

bool FeedbackCollector::GenerateSysinfo()
{
    return false;
}

bool FeedbackCollector::ZipData(const QString&)
{
    return false;
}

} // namespace Gui
} // namespace Ordane
