#pragma once

#include <QString>

namespace Ordane {
namespace Gui {

// Would gather diagnostics into an archive for a support request; this platform has none to gather, so the
// request goes out with an empty attachment.
class FeedbackCollector {
public:
    FeedbackCollector();
    ~FeedbackCollector();

    // The archive's path: always empty here. Safe on any thread: it touches nothing shared.
    QString Collect();

    bool Clean();
    bool CopyLog();
    bool GenerateSysinfo();
    bool ZipData(const QString& archive);

    // The collection's layout.
    static const QString collectionDirectory; // "FeedbackData"
    static const QString logSubdir;           // "LOG"
    static const QString sysinfoSubdir;       // "SysInfo"
    static const QString sysinfoFilename;     // "SysInfo.txt"
    static const QString resultFilename;      // "feedback"
    static const QString resultExtention;     // ".zip"

private:
    QString m_collectionPath;
    QString m_resultPath;
};

} // namespace Gui
} // namespace Ordane
